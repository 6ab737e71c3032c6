// SLSP0009, the invoice observations screen, through scripted screens on
// both back ends with its real reader, editor routine, writers, locks and
// settings store: the start from the invoice header screen and from the
// menu, the status texts, the saves (what they store, that they write only
// for the invoice the screen read and holds, and that a failing writer or
// editor answer leaves the stored observations as they were), the standard
// texts and the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pgms/SLS/SLSP0009.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/CHK/CHK00008.hpp"
#include "routines/DEL/DA036R01.hpp"
#include "routines/GEN/GENP0014.hpp"
#include "routines/INS/DA036N02.hpp"
#include "routines/LKP/LKPW0100.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/STDR/STDR0035.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/terminal_front_end.hpp"
#include "tests/pgms/SLS/sales_screen_rig.hpp"
#include "tests/support/register_list_pick.hpp"

namespace erp::sls::slsp0009_test {
namespace {

using testing::pad;
using B = Slsp0009Block;

// Invoices of customer C 00010: S 1 (status "A") with "ZZ" lines 01, 02, 05
// and a line of invoice line 01; S 5 authorised; S 9 with a blank status and
// no lines; S 12 held by another user.
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV) VALUES ('C', '00010', '012345670001990', '00000000000', 'J', 'CLIENTE DEZ');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_FLAG_RSCD) VALUES
  ('01', 'UNID01  ', 'S', '0000000001', 'C', '00010', '20240704', ' ', 'A', 'N'),
  ('01', 'UNID01  ', 'S', '0000000005', 'C', '00010', '20240704', ' ', 'P', 'N'),
  ('01', 'UNID01  ', 'S', '0000000009', 'C', '00010', '20240705', ' ', ' ', 'N'),
  ('01', 'UNID01  ', 'S', '0000000012', 'C', '00010', '20240704', ' ', ' ', 'N');
INSERT INTO GRLABLOQ VALUES ('VNDANFCD', 'S0000000012                                                                     ', 'BETO           ', 'SLSP0009', 'outro-servidor:1:3');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000001', 'ZZ', '05', 'QUINTA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000001', 'ZZ', '01', 'PRIMEIRA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000001', 'ZZ', '02', 'SEGUNDA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000001', '01', '01', 'DA LINHA UM');
)SQL";

constexpr std::size_t kMode = offsetof(B, mode), kResult = offsetof(B, result), kPage = offsetof(B, page),
                      kType = offsetof(B, invoice_type), kNumber = offsetof(B, invoice_number),
                      kEditorMode = offsetof(B, editor_mode);

class Slsp0009 : public testing::SalesScreenTest {
protected:
    Slsp0009() : SalesScreenTest(kSlsp0009Path) {}
    std::string fixture_sql() const override { return kRows; }
    void SetUp() override {
        SalesScreenTest::SetUp();
        area.start_mode.set("1");
        area.start_key.set("S0000000001");
    }

    // The stored lines of an invoice under a line key, "NN:text".
    std::vector<std::string> stored(std::string_view number = "0000000001", std::string_view line = "ZZ") {
        return column("SELECT ANFOB_LINHA_OBS || ':' || RTRIM(ANFOB_DESCRICAO) FROM VNDANFOB WHERE ANFOB_NUM_NOTA = '" +
                      std::string(number) + "' AND ANFOB_LINHA_NOTA = '" + std::string(line) +
                      "' ORDER BY ANFOB_LINHA_OBS");
    }
    std::string settings() {
        const auto rows = column("SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_PROGRAMA = 'SLSP0009'");
        return rows.empty() ? "<none>" : rows[0];
    }
    static screen::FieldSetting page_line(std::size_t n, std::string_view text) {
        return {kPage + (n - 1) * kTextWidth, pad(text, kTextWidth)};
    }
    screen::ScriptedFrontEnd& read(std::string_view number) {
        return fe.step('C', "NUMERO-NFF", {{kResult, "00000"}, {kType, "S"}, {kNumber, std::string(number)}})
            .step('C', "OBSERVACAO-NFF", {{kResult, "00000"}});
    }
    screen::ScriptedFrontEnd& save(std::vector<screen::FieldSetting> fields = {}) {
        fields.push_back({kResult, "00000"});
        return fe.step('P', "WIN-SLSP0009", std::move(fields));
    }
    screen::ScriptedFrontEnd& end() { return SalesScreenTest::end(kMode); }
};

// Opened from the invoice header screen: the invoice, its status texts and
// its text at once, the invoice locked; the settings inserted at the end.
TEST_P(Slsp0009, StartedWithAnInvoiceShowsItsTextAndStoresTheSettings) {
    std::vector<std::string> held;
    fe.step('C', "SOBRE");
    end();
    ScopedFake about{routines::STDR0035, [&](Args) {
                         held = locks();
                         return 0;
                     }};
    run();
    ASSERT_EQ(fe.screens().size(), 2u);
    EXPECT_EQ(shown(0, kResult, 5), "00000");
    EXPECT_EQ(shown(0, kMode, 1), "A");
    EXPECT_EQ(shown(0, offsetof(B, short_name), 20), pad("CLIENTE DEZ", 20));
    EXPECT_EQ(shown(0, offsetof(B, issue_date), 8), "04072024");
    EXPECT_EQ(shown(0, offsetof(B, print_text), 10), pad("EMITIDA", 10));
    EXPECT_EQ(shown(0, offsetof(B, nfe_text), 11), pad("ALTERADA", 11));
    EXPECT_EQ(shown(0, kPage, 275),
              pad("PRIMEIRA", 55) + pad("SEGUNDA", 55) + std::string(110, ' ') + pad("QUINTA", 55));
    EXPECT_EQ(shown(0, offsetof(B, editor_counter1), 3), "001");
    EXPECT_EQ(shown(0, offsetof(B, screen_counter1), 9), "000000001");
    EXPECT_EQ(held, std::vector<std::string>{"VNDANFCD|S0000000001"});
    EXPECT_EQ(settings(), "SL");
    EXPECT_TRUE(locks().empty()) << "released at the end";
}

// An invoice that cannot be read at the start: its message in a box, no
// window, the end steps.
TEST_P(Slsp0009, AnInvoiceThatCannotBeReadAtTheStartEndsWithABox) {
    struct Case {
        const char* key;
        const char* box;
    };
    for (const Case& k : {Case{"S0000000005", "Nota Fiscal está Autorizada"},
                          Case{"S0000000012", "Registro Sendo Utilizado por outro usuário"},
                          Case{"S0000000077", "Nota Fiscal não Cadastrada"}}) {
        SCOPED_TRACE(k.key);
        area.start_key.set(k.key);
        launcher.clear();
        const std::size_t boxes = fe.message_boxes().size();
        rerun();
        EXPECT_TRUE(fe.screens().empty());
        ASSERT_EQ(fe.message_boxes().size(), boxes + 1);
        EXPECT_EQ(fe.message_boxes().back(), k.box);
        ASSERT_FALSE(launcher.calls().empty());
        EXPECT_EQ(launcher.calls().back().args[0], "E");
        EXPECT_TRUE(locks().empty());
    }
    EXPECT_EQ(settings(), "SL") << "inserted by the first end, updated by the others";
}

// From the menu: the invoice type last used and a zero number; nothing is
// read until "NUMERO-NFF"; a save before a read writes nothing (374); a
// blank status reads "EMITIDA".
TEST_P(Slsp0009, FromTheMenuNothingIsReadUntilTheInvoiceNumber) {
    ASSERT_EQ(db->exec("INSERT INTO GRLACONF (ACONF_MATRICULA, ACONF_PROGRAMA, ACONF_EMPRESA, ACONF_UNIDADE, "
                       "ACONF_REGISTRO) VALUES ('ANA            ', 'SLSP0009', '01', 'UNID01  ', 'EX')"),
              "");
    area.start_mode.clear();
    area.start_key.clear();
    save({page_line(1, "NADA")});
    read("0000000009");
    end();
    run();
    EXPECT_EQ(shown(0, kType, 11), "E0000000000");
    EXPECT_EQ(shown(0, kEditorMode, 1), "X");
    EXPECT_EQ(shown(0, kMode, 1), " ");
    EXPECT_EQ(shown(1, kResult, 5), "00374");
    EXPECT_EQ(shown(2, kResult, 5), "00000");
    EXPECT_EQ(shown(2, offsetof(B, nfe_text), 11), pad("EMITIDA", 11));
    EXPECT_TRUE(stored("0000000009").empty());
    EXPECT_EQ(settings(), "SX") << "updated with the type on screen";
}

// Saves: a text whose last line is line 7 is stored as 01 to 07 (an
// apostrophe kept); all lines blanked deletes every "ZZ" line and inserts
// none; lines of an invoice line are never touched; a further save needs a
// new read.
TEST_P(Slsp0009, ASaveReplacesTheZzLinesUpToTheLastNonBlankOne) {
    save({page_line(1, "D'AGUA"), page_line(2, ""), page_line(5, ""), page_line(7, "SETIMA")});
    save();
    read("0000000001");
    std::vector<screen::FieldSetting> blank;
    for (std::size_t n = 1; n <= 10; ++n) blank.push_back(page_line(n, ""));
    save(blank);
    end();
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_EQ(shown(2, kResult, 5), "00374") << "a second save without a new read";
    EXPECT_EQ(shown(5, kResult, 5), "00000");
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(stored("0000000001", "01"), std::vector<std::string>{"01:DA LINHA UM"});
    EXPECT_TRUE(locks().empty());
}

// Leaving with observations typed and not saved asks first, whether the
// typed line is still on the page or an editing key (the next page) took
// it into the text; nothing typed, or a line typed back as it was, asks
// nothing. Answered yes, nothing is stored.
TEST_P(Slsp0009, LeavingWithTypedObservationsAsks) {
    const std::string question = latin1_to_utf8(frame::kLeaveUnsavedText);
    struct Case {
        const char* name;
        std::vector<std::string> typed;  // typed in turn over line 1
        bool next_page;                  // F8 after the typing
        long asked;
    } cases[] = {
        {"nothing typed", {}, false, 0},
        {"a line typed", {"NOVA"}, false, 1},
        {"a line typed, then the next page", {"NOVA"}, true, 1},
        {"a line typed and typed back", {"NOVA", "PRIMEIRA"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fe = screen::ScriptedFrontEnd{};
        fe.use_descriptions(screen::described_keys());
        for (const std::string& t : c.typed) fe.step(' ', "", {page_line(1, t)});
        if (c.next_page) fe.key("F8");
        fe.key("Esc");
        fe.answer('S');
        run();
        const long asked = std::count_if(fe.dialogs().begin(), fe.dialogs().end(), [&](const screen::ShownDialog& d) {
            return d.kind == screen::DialogKind::Options && d.texts.size() > 1 && d.texts[1] == question;
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(stored(), (std::vector<std::string>{"01:PRIMEIRA", "02:SEGUNDA", "05:QUINTA"}));
        cancel(kSlsp0009Path);
    }
}

TEST_P(Slsp0009, LineSevenLastStoresLinesOneToSeven) {
    save({page_line(1, "D'AGUA"), page_line(2, ""), page_line(5, ""), page_line(7, "SETIMA")});
    end();
    run();
    EXPECT_EQ(stored(), (std::vector<std::string>{"01:D'AGUA", "02:", "03:", "04:", "05:", "06:", "07:SETIMA"}));
}

// A writer failing on line 2, or "EFETIVA" answering a code, rolls the
// whole save back: the stored observations stay as they were, the lock
// stays held, and the code shown is the failure's.
TEST_P(Slsp0009, AFailingWriterOrEditorLeavesTheStoredObservationsAsTheyWere) {
    RecordingFake reporter{routines::STDR0015, [](Args) { return 0; }};
    for (const bool editor_refuses : {false, true}) {
        SCOPED_TRACE(editor_refuses ? "EFETIVA answers 00597" : "DA036N02 fails on line 2");
        std::unique_ptr<ScopedFake> editor;
        if (editor_refuses)
            editor = std::make_unique<ScopedFake>(routines::CHK00008, [](Args a) {
                const bool refuse = a[0].str().substr(0, 7) == "EFETIVA";
                std::memcpy(a[8].data, refuse ? "00597" : "00000", 5);
                return 0;
            });
        std::vector<std::string> after_save;
        ScopedFake about{routines::STDR0035, [&](Args) {
                             after_save = locks();
                             return 0;
                         }};
        const std::size_t at = fe.screens().size();
        save({page_line(2, std::string("COM\0NUL", 7)), page_line(3, "TERCEIRA")}).step('C', "SOBRE");
        end();
        rerun();
        EXPECT_EQ(shown(at + 1, kResult, 5), editor_refuses ? "00597" : "00003");
        EXPECT_EQ(stored(), (std::vector<std::string>{"01:PRIMEIRA", "02:SEGUNDA", "05:QUINTA"}));
        EXPECT_EQ(after_save, std::vector<std::string>{"VNDANFCD|S0000000001"});
    }
}

// The save's order and arguments: DA036R01 "3" with "ZZ" and counters "00",
// "EFETIVA", DA036N02 with "ZZ", the release of "VNDANFCD".
TEST_P(Slsp0009, ASaveDeletesRunsEfetivaInsertsAndReleases) {
    std::vector<std::string> order;
    ScopedFake remover{routines::DA036R01, [&](Args a) {
                           order.push_back("R:" + std::string(a[0].str()) + std::string(a[1].str()) +
                                           std::string(a[2].str()) + std::string(a[3].str()) +
                                           std::string(a[4].str()) + std::string(a[5].str()));
                           return 0;
                       }};
    ScopedFake writer{routines::DA036N02, [&](Args a) {
                          order.push_back("N:" + std::string(a[0].str()) + std::string(a[1].str()) +
                                          std::string(a[2].str()) + std::string(a[3].str().substr(0, 8)));
                          return 0;
                      }};
    ScopedFake editor{routines::CHK00008, [&](Args a) {
                          order.push_back("E:" + std::string(a[0].str().substr(0, 10)));
                          std::memcpy(a[8].data, "00000", 5);
                          return 0;
                      }};
    RecordingFake release{std::string(frame::kLockRelease)};
    save({{offsetof(B, lines), pad("PRIMEIRA", kTextLines * kTextWidth)}});
    end();
    run();
    EXPECT_EQ(order, (std::vector<std::string>{"E:INICIALIZA", "R:3S0000000001ZZ0000", "E:EFETIVA   ",
                                               "N:S0000000001ZZPRIMEIRA"}));
    ASSERT_EQ(release.calls().size(), 2u);
    EXPECT_EQ(release.calls()[0].args[0] + release.calls()[0].args[3] + release.calls()[0].args[4],
              "2VNDANFCD" + std::string(80, ' '));
}

// A save writes only for the invoice the screen read: not after a lookup
// that changed the number, not after a lock refusal or a status refusal.
TEST_P(Slsp0009, ASaveWritesOnlyForTheInvoiceTheScreenRead) {
    ScopedFake lookup{routines::LKPW0100, [](Args a) {
                          std::memcpy(a[0].data + 216, "S0000000009", 11);
                          return 0;
                      }};
    fe.step('C', "WIN-LKPW0100");
    save({page_line(1, "DEPOIS DA CONSULTA")});
    read("0000000012");
    save({page_line(1, "SEM BLOQUEIO")});
    read("0000000005");
    save({page_line(1, "AUTORIZADA")});
    end();
    run();
    EXPECT_EQ(shown(1, kNumber, 10), "0000000009") << "the window's invoice";
    EXPECT_EQ(shown(2, kResult, 5), "00374");
    EXPECT_EQ(shown(5, kResult, 5), "00001");
    EXPECT_EQ(shown(8, kResult, 5), "01448");
    EXPECT_TRUE(stored("0000000009").empty());
    EXPECT_TRUE(stored("0000000012").empty());
    EXPECT_TRUE(stored("0000000005").empty());
    EXPECT_EQ(stored().size(), 3u);
}

// A standard text reaches the editor only in editor mode "L"; otherwise it
// is discarded.
TEST_P(Slsp0009, AStandardTextIsTakenOnlyInModeL) {
    std::vector<std::string> events;
    ScopedFake editor{routines::CHK00008, [&](Args a) {
                          events.push_back(std::string(a[0].str().substr(0, 7)) + std::string(a[1].str()) + ":" +
                                           std::string(a[7].str().substr(0, 6)));
                          std::memcpy(a[8].data, "00000", 5);
                          return 0;
                      }};
    ScopedFake texts{routines::GENP0014, [](Args a) {
                         a[4].data[0] = 'S';
                         std::memcpy(a[5].data, "PADRAO", 6);
                         return 0;
                     }};
    fe.step('C', "TOPICO", {{kEditorMode, "X"}}).step('C', "TOPICO", {{kEditorMode, "L"}});
    end();
    run();
    EXPECT_EQ(events, (std::vector<std::string>{"INICIALL:      ", "TOPICO L:PADRAO"}));
    EXPECT_EQ(shown(1, offsetof(B, option2), 1), "S");
    EXPECT_FALSE(Registry::instance().loaded(routines::GENP0014)) << "unloaded after the call";
}

// F2 on the number opens the invoices' pick list: the unit's invoices of
// the type shown, newest first; the one chosen comes back as the screen's
// type and number, and is read only when the screen asks for it.
TEST_P(Slsp0009, TheInvoiceChosenInThePickListComesBackAsTypeAndNumber) {
    ASSERT_EQ(db->exec("INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA) "
                         "VALUES ('01', 'UNID01  ', 'E', '0000000010'), ('01', 'UNID02  ', 'S', '0000000011')"),
              "");
    fe.step('C', "WIN-LKPW0100");
    erp::testing::pick_in_register_list(fe, "S0000000009");
    end();
    run();
    EXPECT_EQ(erp::testing::register_list_codes(fe),
              (std::vector<std::string>{"S0000000012", "S0000000009", "S0000000005", "S0000000001"}));
    ASSERT_FALSE(fe.screens().empty());
    EXPECT_EQ(fe.screens().back().data.substr(kType, 11), "S0000000009");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Slsp0009);

}  // namespace
}  // namespace erp::sls
