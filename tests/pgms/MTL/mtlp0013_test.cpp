// The transfer between locations MTLP0013 through the scripted front end,
// on both back ends: its start and end, the print options and the listing,
// the entry checks, the locks and the save with its list upkeep. The stock
// routines are the real stand-ins; the clock, the launcher and the
// routines a case watches are fakes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0013.hpp"
#include "routines/CHK/CHK00035.hpp"
#include "routines/CHK/CHK00058.hpp"
#include "routines/CHK/CHK00108.hpp"
#include "routines/CHK/CHK00194.hpp"
#include "routines/CHK/CHK00214.hpp"
#include "routines/CHK/CHK00219.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/STDR/STDR0036.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/screen/scripted.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/MTL/stock_rig.hpp"

namespace erp::mtl::testing::mtlp0013_test {
namespace {

using B13 = Mtlp0013Block;
#define AT13(m) offsetof(B13, m)
#define FORM13(m) (offsetof(B13, form) + offsetof(TransferForm, m))
inline std::size_t row_at(std::size_t n) { return AT13(positions) + (n - 1) * sizeof(PositionRow); }
#define ROW13(n, m) (row_at(n) + offsetof(PositionRow, m))

const std::string kBlank50(50, ' ');

// Company 01, unit UNID01, closing date 01/12/2026, entry document TRE,
// exit document TRS, application ADMIN. Item ITEM-A in ALM01 lots L001 (10)
// and L002 (5) and in ALM02 lot L001 (20); ITEM-B in ALM02 lot L009 (1);
// ITEM-C without stock. Locations of each kind, LIM01 with a limit.
std::string stock_fixture(const std::string& closing) {
    std::string sql =
        "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
        "('CHK00096', '01', 'UNID01  ', '      " + closing + "'), "
        "('CHK00142', '01', 'UNID01  ', '" + pad("", 30) + "TRE  TRS  ADMIN');\n"
        "INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, "
        "ADOCU_GENERICO, ADOCU_ESTATISTICA, ADOCU_DEV_ESP, ADOCU_USA_NORMA, ADOCU_CONTA_CONTAB) VALUES "
        "('01', 'UNID01  ', 'TRS  ', 'Saida', '-', 'S', 'N', 'N', 'N', '1          '), "
        "('01', 'UNID01  ', 'TRE  ', 'Entrada', '+', 'S', 'N', 'N', 'N', '1          ');\n"
        "INSERT INTO GRLALOCA (ALOCA_EMPRESA, ALOCA_UNIDADE, ALOCA_CODIGO, ALOCA_DESCRICAO, ALOCA_DESCRICAO2, "
        "ALOCA_BLOQ_CONSUMO, ALOCA_USO, ALOCA_STATUS, ALOCA_LIMITE_1, ALOCA_LIMITE_2, ALOCA_LIMITE_3) VALUES "
        "('01', 'UNID01  ', 'ALM01     ', 'Central', 'A-F', 'N', ' ', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'ALM02     ', 'Norte', 'G-M', 'N', ' ', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'EXP01     ', 'Expedicao', '', 'N', 'E', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'PRD01     ', 'Producao', '', 'N', 'P', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'QUA01     ', 'Quarentena', '', 'S', ' ', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'ANT01     ', 'Antigo', '', 'N', ' ', 'D', 0, 0, 0), "
        "('01', 'UNID01  ', 'LIM01     ', 'Limitado', '', 'N', ' ', 'A', 100, 0, 0);\n"
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES "
        "('ITEM-A          ', 'Item A', 'AT', 'PC  '), ('ITEM-B          ', 'Item B', 'AT', 'PC  '), "
        "('ITEM-C          ', 'Item C', 'AT', 'PC  ');\n";
    const auto position = [&](const char* item, const char* location, const char* lot, const char* qty) {
        sql += "INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, "
               "AESTQ_PROJETO, AESTQ_DATA, AESTQ_QTD_ESTOQUE) VALUES ('01', 'UNID01  ', '" + pad(item, 16) + "', '" +
               pad(location, 10) + "', '" + pad(lot, 15) + "', '" + kBlank50 + "', '20261201', " + qty + ");\n";
    };
    position("ITEM-A", "ALM01", "L001", "10");
    position("ITEM-A", "ALM01", "L002", "5");
    position("ITEM-A", "ALM02", "L001", "20");
    position("ITEM-B", "ALM02", "L009", "1");
    return sql;
}

class Mtlp0013Test : public StockScreenTest {
protected:
    Mtlp0013Test() : StockScreenTest(kMtlp0013Path, AT13(result), AT13(mode)) {}
    std::string fixture_sql() const override { return stock_fixture(closing); }

    // The quantity of a position; "<none>" when it is not stored.
    std::string stock(const char* item, const char* location, const char* lot) {
        return one("SELECT CAST(CAST(AESTQ_QTD_ESTOQUE * 1000 AS INTEGER) AS CHAR(20)) FROM ADMAESTQ WHERE "
                   "AESTQ_COD_ITEM = '" +
                   pad(item, 16) + "' AND AESTQ_LOCALIZACAO = '" + pad(location, 10) + "' AND AESTQ_LOTE = '" +
                   pad(lot, 15) + "'");
    }
    // List ALM01 and pick row n.
    void list_and_pick(const char* location = "ALM01", const char* row = "001") {
        event('C', "LOCAL-ESTOQUE", {{AT13(location), pad(location, 10)}});
        event('C', "CARREGA-TELA");
        event('C', "MONTA-TELA1", {{AT13(selected_row), row}});
    }
    // The destination and quantity checked, the date taken, the save.
    void transfer_to(const char* location, const char* lot, const char* quantity, const char* mode = "I") {
        event('C', "LOCAL-ESTOQUE2", {{FORM13(dest_location), pad(location, 10)}});
        event('C', "LOTE-ITEM2", {{FORM13(dest_lot), pad(lot, 15)}});
        event('C', "QTD-TRANSACAO2", {{FORM13(transfer_qty), quantity}});
        event('C', "DATA-LIMITE");
        event('P', "WIN2-MTLP0013", {{AT13(mode), mode}});
    }

    std::string closing = "20261201";
};

// ---------------------------------------------------------------- start and end

class Mtlp0013Start : public Mtlp0013Test {};

TEST_P(Mtlp0013Start, ClosingDateDecidesWhetherTheScreenOpens) {
    struct Case {
        const char* closing;
        bool opens;
    };
    for (const Case c : {Case{"20261211", false}, Case{"20261210", true}}) {
        SCOPED_TRACE(c.closing);
        ASSERT_EQ(db->exec("DELETE FROM GRLAPRMS WHERE APRMS_ROTINA = 'CHK00096';"), "");
        ASSERT_EQ(db->exec("INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
                           "('CHK00096', '01', 'UNID01  ', '      " + std::string(c.closing) + "');"),
                  "");
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd scope{script};
        RecordingFake bracket{routines::CHK00035, [](Args a) {
                                  text_store(a[20].bytes(), "00000");
                                  return 0;
                              }};
        RecordingFake releases{routines::DA019R01};
        RecordingFake settings{routines::CHK00194, [](Args a) {
                                   text_store(a[4].bytes(), a[0].data[0] == ' ' ? "00003" : "00000");
                                   return 0;
                               }};
        launcher.clear();
        if (c.opens) {
            script.step(' ', "", {{AT13(mode), "F"}});
        }
        area.first_call.set("S");
        call(program_path, area, env, conn);
        if (c.opens) {
            ASSERT_EQ(script.screens().size(), 1u);
            EXPECT_TRUE(script.message_boxes().empty());
            // The defaults: kept options "I", "N", "N".
            EXPECT_EQ(script.screen_at(0).data.substr(AT13(kept_option_1), 3), "INN");
        } else {
            EXPECT_TRUE(script.screens().empty());
            ASSERT_EQ(script.message_boxes().size(), 1u);
            EXPECT_EQ(script.message_boxes()[0], "Data do Sistema menor que a do Fechamento, Favor Acertar");
        }
        // "N" at the start, "F" at the end.
        ASSERT_EQ(bracket.calls().size(), 2u);
        EXPECT_EQ(bracket.calls()[0].args[0], "N");
        EXPECT_EQ(bracket.calls()[1].args[0], "F");
        // Settings: read, then written with "I" and the defaults "INN12".
        ASSERT_EQ(settings.calls().size(), 2u);
        EXPECT_EQ(settings.calls()[1].args[0], "I");
        EXPECT_EQ(settings.calls()[1].args[3].substr(0, 5), "INN12");
        // The launcher's "E", all locks released.
        ASSERT_FALSE(launcher.calls().empty());
        EXPECT_EQ(launcher.calls().back().args[0], "E");
        ASSERT_EQ(releases.calls().size(), 1u);
        EXPECT_EQ(releases.calls()[0].args[0], "1");
        cancel(program_path);
    }
}

TEST_P(Mtlp0013Start, StoredSettingsAreKeptAndUpdated) {
    RecordingFake settings{routines::CHK00194, [](Args a) {
                               if (a[0].data[0] == ' ') text_store(a[3].bytes(), "SNS34");
                               text_store(a[4].bytes(), "00000");
                               return 0;
                           }};
    fe.step(' ', "", {{AT13(mode), "F"}});
    run();
    EXPECT_EQ(shown(0, AT13(kept_option_1), 3), "SNS");
    ASSERT_EQ(settings.calls().size(), 2u);
    EXPECT_EQ(settings.calls()[1].args[0], "A");
    EXPECT_EQ(settings.calls()[1].args[3].substr(0, 5), "SNS34");
}

TEST_P(Mtlp0013Start, RefusedWindowChangesNothing) {
    RecordingFake refusing{std::string(frame::kLauncher), [](Args a) {
                               text_store(a[5].bytes(), a[0].data[0] == 'I' ? "00356" : "00000");
                               return 0;
                           }};
    event('C', "WIN-LKPW0085", {{AT13(location_lookup_code), pad("ALM01", 10)}});
    end();
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(last(AT13(location_lookup_code), 10), pad("ALM01", 10));
}

// ---------------------------------------------------------------- print options and listing

TEST_P(Mtlp0013Start, PrintOptionsExchangedAndListingSubmitted) {
    std::string given_mode, given_key, given_title;
    RecordingFake options{routines::GENP0018, [&](Args a) {
                              CommonArea& w = field_at<CommonArea>(a[0].bytes());
                              given_mode = std::string(w.start_mode.view());
                              given_key = std::string(w.start_key.view().substr(0, 9));
                              given_title = std::string(w.heading.view());
                              // The window's choice: "3" first, "4" second.
                              w.start_key.data()[0] = '3';
                              w.start_mode.data()[0] = '4';
                              return 0;
                          }};
    std::string kind, program, record;
    RecordingFake submit{routines::STDR0036, [&](Args a) {
                             kind = std::string(a[0].str());
                             program = std::string(a[1].str());
                             std::ifstream in(files::native_path(a[2].str()));
                             std::getline(in, record);
                             text_store(a[3].bytes(), "00000");
                             return 0;
                         }};
    area.heading.set("EMPRESA DEMONSTRACAO LTDA");
    fe.step('I', "OPCOES");
    event('C', "IMPRIMIR", {{AT13(listing_number), "0000000042"}});
    end();
    EXPECT_EQ(given_mode, "2");
    EXPECT_EQ(given_key, "1MTLP0013");
    EXPECT_EQ(given_title, pad("Rela\xE7\xE3o de Material Transferido do Estoque", 80));
    EXPECT_EQ(kind, "I34");
    EXPECT_EQ(program, "MTLI0013");
    EXPECT_EQ(record.substr(0, record.find_last_not_of(' ') + 1), "EMPRESA DEMONSTRACAO LTDA");
    EXPECT_EQ(last(AT13(listing_number), 10), "0000000000");
    EXPECT_EQ(result_after(), "00000");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0013Start);

// ---------------------------------------------------------------- entry checks

class Mtlp0013Checks : public Mtlp0013Test {};

TEST_P(Mtlp0013Checks, ListFilters) {
    struct Case {
        const char* location;
        const char* result;
        const char* flag;
        bool texts;
    };
    const Case cases[] = {
        {"AL%", "00000", "S", false}, {"ALM_1", "00000", "S", false}, {"QUA01", "01035", "N", true},
        {"EXP01", "01099", "N", true}, {"PRD01", "01098", "N", true},  {"ANT01", "00000", "N", true},
        {"ALM01", "00000", "N", true}, {"NADA", "00337", "N", false},
    };
    for (const Case& c : cases) event('C', "LOCAL-ESTOQUE", {{AT13(location), pad(c.location, 10)}});
    event('C', "CODIGO-ITEM", {{AT13(item_code), pad("ITEM-C", 16)}});
    event('C', "CODIGO-ITEM", {{AT13(item_code), pad("ITEM-A", 16)}});
    end();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].location);
        EXPECT_EQ(shown(i + 1, AT13(result), 5), cases[i].result);
        EXPECT_EQ(shown(i + 1, AT13(location_pattern_flag), 1), cases[i].flag);
        EXPECT_EQ(shown(i + 1, AT13(location_text_1), 20) == pad("", 20), !cases[i].texts);
    }
    const std::size_t n = std::size(cases);
    EXPECT_EQ(shown(n + 1, AT13(result), 5), "00532");
    EXPECT_EQ(shown(n + 1, AT13(location_pattern_flag), 1), "N");
    EXPECT_EQ(shown(n + 2, AT13(result), 5), "00000");
    EXPECT_EQ(shown(n + 2, AT13(item_available_qty), 11), "00000035000");
}

TEST_P(Mtlp0013Checks, PickedRowFillsTheForm) {
    list_and_pick("ALM01", "002");
    end();
    EXPECT_EQ(shown(2, AT13(row_count), 3), "002");
    const std::size_t s = fe.screens().size() - 1;
    EXPECT_EQ(shown(s, FORM13(orig_item), 16), pad("ITEM-A", 16));
    EXPECT_EQ(shown(s, FORM13(orig_lot), 15), pad("L002", 15));
    EXPECT_EQ(shown(s, FORM13(dest_lot), 15), pad("L002", 15));
    EXPECT_EQ(shown(s, FORM13(orig_quantity), 11), "00000005000");
    EXPECT_EQ(shown(s, FORM13(transfer_qty), 11), "00000005000");
    EXPECT_EQ(shown(s, FORM13(exit_doc), 6), "TRS  N");
    EXPECT_EQ(shown(s, FORM13(entry_doc), 6), "TRE  N");
    EXPECT_EQ(shown(s, FORM13(orig_application), 15), pad("ADMIN", 15));
    EXPECT_EQ(shown(s, FORM13(dest_application), 15), pad("ADMIN", 15));
    EXPECT_EQ(shown(s, FORM13(orig_available_qty), 11), "00000035000");
}

TEST_P(Mtlp0013Checks, DestinationAndQuantity) {
    list_and_pick();
    struct Case {
        const char* event;
        std::size_t offset, width;
        std::string value;
        const char* result;
    };
    const Case cases[] = {
        {"LOCAL-ESTOQUE2", FORM13(dest_location), 10, pad("EXP01", 10), "01099"},
        {"LOCAL-ESTOQUE2", FORM13(dest_location), 10, pad("PRD01", 10), "01098"},
        {"LOCAL-ESTOQUE2", FORM13(dest_location), 10, pad("ANT01", 10), "01097"},
        {"LOCAL-ESTOQUE2", FORM13(dest_location), 10, pad("QUA01", 10), "00000"},
        {"LOCAL-ESTOQUE2", FORM13(dest_location), 10, pad("ALM01", 10), "00000"},
        {"LOTE-ITEM2", FORM13(dest_lot), 15, pad("L001", 15), "00658"},
        {"LOTE-ITEM2", FORM13(dest_lot), 15, pad("L005", 15), "00000"},
        {"CODIGO-ITEM-DEST", FORM13(dest_item), 16, pad("ITEM-A", 16), "01101"},
        {"CODIGO-ITEM-DEST", FORM13(dest_item), 16, pad("ITEM-B", 16), "00000"},
        {"QTD-TRANSACAO2", FORM13(transfer_qty), 11, "00000010000", "00000"},
        {"QTD-TRANSACAO2", FORM13(transfer_qty), 11, "00000010001", "00346"},
        {"QTD-TRANSACAO2", FORM13(transfer_qty), 11, "00000000000", "00345"},
        {"QTD-TRANSACAO2", FORM13(transfer_qty), 11, "0000000000p", "00345"},
        {"QTD-TRANSACAO2", FORM13(transfer_qty), 11, "0000000100p", "00309"},
    };
    for (const Case& c : cases) event('C', c.event, {{c.offset, c.value}});
    // The locks as they stand when the screen ends, before it releases them.
    std::string location_lock, item_lock;
    RecordingFake bracket{routines::CHK00035, [&](Args a) {
                              if (a[0].data[0] == 'F') {
                                  location_lock = count("GRLABLOQ WHERE ABLOQ_TABELA = 'GRLALOCA' AND ABLOQ_CHAVE = '" +
                                                        pad("ALM01", 80) + "'");
                                  item_lock = count("GRLABLOQ WHERE ABLOQ_TABELA = 'ADMAESTQ' AND ABLOQ_CHAVE = '" +
                                                    pad("ITEM-B", 80) + "'");
                              }
                              text_store(a[20].bytes(), "00000");
                              return 0;
                          }};
    end();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].event) + " " + cases[i].value);
        EXPECT_EQ(shown(4 + i, AT13(result), 5), cases[i].result);
    }
    // The locks: the destination location and item, with their keys.
    EXPECT_EQ(location_lock, "1");
    EXPECT_EQ(item_lock, "1");
    EXPECT_EQ(count("GRLABLOQ"), "0");
}

TEST_P(Mtlp0013Checks, CapacityCheckedOnlyWithALimit) {
    RecordingFake capacity{routines::CHK00058, [](Args a) {
                               text_store(a[13].bytes(), "00000");
                               return 0;
                           }};
    list_and_pick();
    event('C', "LOCAL-ESTOQUE2", {{FORM13(dest_location), pad("ALM02", 10)}});
    event('C', "QTD-TRANSACAO2", {{FORM13(transfer_qty), "00000001000"}});
    event('C', "LOCAL-ESTOQUE2", {{FORM13(dest_location), pad("LIM01", 10)}});
    event('C', "QTD-TRANSACAO2", {{FORM13(transfer_qty), "00000001000"}});
    end();
    std::string codes;
    for (const RecordedCall& c : capacity.calls()) codes += c.args[0];
    EXPECT_EQ(codes, "CCB");
}

TEST_P(Mtlp0013Checks, LocationHeldByAnotherSession) {
    ASSERT_EQ(db->exec("INSERT INTO GRLABLOQ VALUES ('GRLALOCA', '" + pad("ALM02", 80) +
                       "', 'OUTRO          ', 'MTLP0013', 'outro-servidor:1:3');"),
              "");
    list_and_pick();
    event('C', "LOCAL-ESTOQUE2", {{FORM13(dest_location), pad("ALM02", 10)}});
    end();
    EXPECT_EQ(result_after(), "01493");
}

TEST_P(Mtlp0013Checks, ReleasesByTable) {
    RecordingFake releases{routines::DA019R01};
    list_and_pick();
    event('B', "GRL1LOCA", {{FORM13(dest_location), pad("ALM02", 10)}});
    event('B', "ADMAESTQ", {{AT13(item_lookup_code), pad("ITEM-B", 16)}});
    event('B', "GRLALOCA");
    end();
    struct Release {
        const char* operation;
        const char* table;
        std::string key;
    };
    const Release expected[] = {
        {"3", "GRLALOCA", pad("ALM02", 80)}, {"3", "ADMAESTQ", pad("ITEM-B", 80)},
        {"3", "GRLALOCA", pad("ALM02", 80)}, {"1", "        ", pad("", 80)},
        {"1", "        ", pad("", 80)},  // the end step
    };
    ASSERT_EQ(releases.calls().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string>& a = releases.calls()[i].args;
        EXPECT_EQ(a[0], expected[i].operation);
        EXPECT_EQ(a[1], pad("ANA", 15));
        EXPECT_EQ(a[2], "MTLP0013");
        EXPECT_EQ(a[3], expected[i].table);
        EXPECT_EQ(a[4], expected[i].key);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0013Checks);

// ---------------------------------------------------------------- save

class Mtlp0013Save : public Mtlp0013Test {};

TEST_P(Mtlp0013Save, PartOfAPositionToANewOne) {
    list_and_pick();
    transfer_to("ALM02", "L003", "00000004000", "P");
    end();
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(stock("ITEM-A", "ALM01", "L001"), "6000");
    EXPECT_EQ(stock("ITEM-A", "ALM02", "L003"), "4000");
    // The list: row 1 reduced, the next row offered; the new position is not
    // listed until the list is loaded again.
    EXPECT_EQ(last(ROW13(1, quantity), 11), "00000006000");
    EXPECT_EQ(last(AT13(selected_row), 3), "002");
    EXPECT_EQ(last(AT13(row_count), 3), "002");
    // One exit and one entry, numbered 1 and 2 in their second.
    EXPECT_EQ(count("ADMATRNS WHERE ATRNS_DATA = '20261210' AND ATRNS_HORA = '0930000000' AND ATRNS_SEQUENCIA = 1 "
                    "AND ATRNS_SINAL = '-' AND ATRNS_LOCALIZACAO = 'ALM01     '"),
              "1");
    EXPECT_EQ(count("ADMATRNS WHERE ATRNS_DATA = '20261210' AND ATRNS_HORA = '0930000000' AND ATRNS_SEQUENCIA = 2 "
                    "AND ATRNS_SINAL = '+' AND ATRNS_LOCALIZACAO = 'ALM02     ' AND ATRNS_LOTE = 'L003           '"),
              "1");
    EXPECT_EQ(one("SELECT CAST(CAST(SUM(ATRNS_QTD_ESTOQUE) * 1000 AS INTEGER) AS CHAR(20)) FROM ADMATRNS"), "0");
}

TEST_P(Mtlp0013Save, WholePositionToAListedOne) {
    // ALM% lists ALM01 L001, ALM01 L002, ALM02 L001 and ITEM-B's ALM02 L009;
    // row 3 goes whole to ALM01 L001 (row 1), which gains once.
    event('C', "LOCAL-ESTOQUE", {{AT13(location), pad("ALM%", 10)}});
    event('C', "CARREGA-TELA");
    event('C', "MONTA-TELA1", {{AT13(selected_row), "003"}});
    transfer_to("ALM01", "L001", "00000020000");
    end();
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(stock("ITEM-A", "ALM02", "L001"), "<none>");
    EXPECT_EQ(stock("ITEM-A", "ALM01", "L001"), "30000");
    EXPECT_EQ(last(AT13(row_count), 3), "003");
    EXPECT_EQ(last(AT13(selected_row), 3), "003");
    EXPECT_EQ(last(ROW13(1, quantity), 11), "00000030000");
    EXPECT_EQ(last(ROW13(3, item), 16), pad("ITEM-B", 16));
    EXPECT_EQ(last(ROW13(4, item), 16), pad("", 16));
}

TEST_P(Mtlp0013Save, LastRowMovedWholeKeepsTheSelectionInTheList) {
    event('C', "LOCAL-ESTOQUE", {{AT13(location), pad("ALM%", 10)}, {AT13(grid_state), "1"}});
    event('C', "CARREGA-TELA");
    event('C', "MONTA-TELA1", {{AT13(selected_row), "004"}});
    transfer_to("ALM01", "L010", "00000001000");
    end();
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(stock("ITEM-B", "ALM01", "L010"), "1000");
    EXPECT_EQ(last(AT13(row_count), 3), "003");
    EXPECT_EQ(last(AT13(selected_row), 3), "003");
}

TEST_P(Mtlp0013Save, AfterSaveFlagEmptiesTheList) {
    list_and_pick();
    event('C', "LOCAL-ESTOQUE2", {{FORM13(dest_location), pad("ALM02", 10)}, {AT13(after_save_flag), "X"}});
    event('C', "LOTE-ITEM2", {{FORM13(dest_lot), pad("L004", 15)}});
    event('C', "QTD-TRANSACAO2", {{FORM13(transfer_qty), "00000001000"}});
    event('C', "DATA-LIMITE");
    event('P', "WIN2-MTLP0013", {{AT13(mode), "I"}});
    end();
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(last(AT13(row_count), 3), "000");
    EXPECT_EQ(stock("ITEM-A", "ALM02", "L004"), "1000");
}

TEST_P(Mtlp0013Save, RefusedPostRollsBack) {
    // The origin changes after the list was read: too little stock left, or
    // the position gone. The post refuses and nothing of it stays.
    struct Case {
        const char* change;
        const char* result;
        const char* origin_after;
    };
    const Case cases[] = {
        {"UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = 2", "00975", "2000"},
        {"DELETE FROM ADMAESTQ", "00953", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd scope{script};
        ScopedFake lot_dates{routines::CHK00214, [&](Args) {
                                 EXPECT_EQ(db->exec(std::string(c.change) +
                                                    " WHERE AESTQ_LOCALIZACAO = 'ALM01     ' AND AESTQ_LOTE = "
                                                    "'L001           ';"),
                                           "");
                                 return 0;
                             }};
        const auto ev = [&](char letter, const char* name, std::vector<screen::FieldSetting> fields = {}) {
            fields.insert(fields.begin(), {AT13(result), "00000"});
            script.step(letter, name, std::move(fields));
        };
        ev('C', "LOCAL-ESTOQUE", {{AT13(location), pad("ALM01", 10)}});
        ev('C', "CARREGA-TELA");
        ev('C', "MONTA-TELA1", {{AT13(selected_row), "001"}});
        ev('C', "LOCAL-ESTOQUE2", {{FORM13(dest_location), pad("ALM02", 10)}});
        ev('C', "LOTE-ITEM2", {{FORM13(dest_lot), pad("L003", 15)}});
        ev('C', "QTD-TRANSACAO2", {{FORM13(transfer_qty), "00000004000"}});
        ev('C', "DATA-LIMITE");
        ev('P', "WIN2-MTLP0013", {{AT13(mode), "I"}});
        script.step(' ', "", {{AT13(mode), "F"}});
        area.first_call.set("S");
        run();
        const screen::ShownScreen& s = script.screens().back();
        EXPECT_EQ(s.data.substr(AT13(result), 5), c.result);
        EXPECT_EQ(stock("ITEM-A", "ALM01", "L001"), c.origin_after);
        EXPECT_EQ(stock("ITEM-A", "ALM02", "L003"), "<none>");
        EXPECT_EQ(count("ADMATRNS"), "0");
        EXPECT_EQ(s.data.substr(ROW13(1, quantity), 11), "00000010000");
        EXPECT_EQ(s.data.substr(FORM13(transfer_qty), 11), "00000004000");
        EXPECT_EQ(s.data.substr(AT13(row_count), 3), "002");
        cancel(program_path);
        ASSERT_EQ(db->exec("DELETE FROM ADMAESTQ WHERE AESTQ_LOCALIZACAO = 'ALM01     ' AND AESTQ_LOTE = "
                           "'L001           ';"),
                  "");
        ASSERT_EQ(db->exec("INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, "
                           "AESTQ_LOTE, AESTQ_PROJETO, AESTQ_DATA, AESTQ_QTD_ESTOQUE) VALUES ('01', 'UNID01  ', "
                           "'ITEM-A          ', 'ALM01     ', 'L001           ', '" + kBlank50 + "', '20261201', 10);"),
                  "");
    }
}

TEST_P(Mtlp0013Save, UncheckedQuantityIsNotPosted) {
    list_and_pick();
    event('C', "LOCAL-ESTOQUE2", {{FORM13(dest_location), pad("ALM02", 10)}});
    event('C', "LOTE-ITEM2", {{FORM13(dest_lot), pad("L003", 15)}});
    event('C', "QTD-TRANSACAO2", {{FORM13(transfer_qty), "00000004000"}});
    event('C', "DATA-LIMITE");
    event('P', "WIN2-MTLP0013", {{AT13(mode), "I"}, {FORM13(transfer_qty), "00000003000"}});
    end();
    EXPECT_EQ(result_after(), "00003");
    EXPECT_EQ(stock("ITEM-A", "ALM01", "L001"), "10000");
    EXPECT_EQ(count("ADMATRNS"), "0");
    EXPECT_EQ(last(ROW13(1, quantity), 11), "00000010000");
}

// A document its side's list does not hold is refused when left (the
// list filler alone would keep the flags of the last document it knew),
// and again at the save when typed over without its check: nothing is
// posted.
TEST_P(Mtlp0013Save, ADocumentTheSideDoesNotListIsRefusedAtTheFieldAndAtTheSave) {
    list_and_pick();
    event('C', "DOCUMENTO-TRNS", {{FORM13(exit_doc), "TRE  "}});   // an entry document as the exit's
    event('C', "DOCUMENTO-TRNE", {{FORM13(entry_doc), "ZZZZZ"}});  // no document at all
    event('C', "DOCUMENTO-TRNS", {{FORM13(exit_doc), "TRS  "}});
    event('C', "DOCUMENTO-TRNE", {{FORM13(entry_doc), "TRE  "}});
    event('C', "LOCAL-ESTOQUE2", {{FORM13(dest_location), pad("ALM02", 10)}});
    event('C', "LOTE-ITEM2", {{FORM13(dest_lot), pad("L003", 15)}});
    event('C', "QTD-TRANSACAO2", {{FORM13(transfer_qty), "00000004000"}});
    event('C', "DATA-LIMITE");
    event('P', "WIN2-MTLP0013", {{AT13(mode), "I"}, {FORM13(exit_doc), "ZZZZZ"}});
    event('P', "WIN2-MTLP0013", {{AT13(mode), "I"}, {FORM13(exit_doc), "TRS  "}});
    end();
    // The screens after the four document checks and the two saves.
    const std::size_t n = fe.screens().size();
    const auto result = [&](std::size_t back) { return shown(n - back, AT13(result), 5); };
    const auto message = [&](std::size_t back) { return latin1_to_utf8(shown(n - back, 2, 62)); };
    std::string trace;
    for (std::size_t b = n; b >= 1; --b) trace += result(b) + " ";
    SCOPED_TRACE(trace);
    EXPECT_EQ(result(10), "00336");
    EXPECT_EQ(result(9), "00336");
    EXPECT_EQ(result(8), "00000");
    EXPECT_EQ(result(7), "00000");
    EXPECT_EQ(result(2), "00336");
    EXPECT_EQ(message(2).rfind("DOC. SAÍDA ZZZZZ: ", 0), 0u) << message(2);
    EXPECT_EQ(result(1), "00000");
    EXPECT_EQ(stock("ITEM-A", "ALM02", "L003"), "4000");
}

TEST_P(Mtlp0013Save, PostArgumentsInOrder) {
    RecordingFake install{routines::CHK00108, [](Args a) {
                              text_store(a[1].bytes(), "ABCDEFGHIJKLMNOPQRST");
                              text_store(a[2].bytes(), "00000");
                              return 0;
                          }};
    RecordingFake post{routines::CHK00219, [](Args a) {
                           text_store(a[38].bytes(), "00000");
                           return 0;
                       }};
    list_and_pick();
    transfer_to("ALM02", "L003", "00000004000");
    end();
    ASSERT_EQ(post.calls().size(), 1u);
    const std::vector<std::string>& a = post.calls()[0].args;
    ASSERT_EQ(a.size(), 44u);
    EXPECT_EQ(a[0], "1");
    EXPECT_EQ(a[1], pad("ITEM-A", 16));
    EXPECT_EQ(a[8], pad("ALM01", 10));
    EXPECT_EQ(a[9], pad("L001", 15));
    EXPECT_EQ(a[13], "00000010000");
    EXPECT_EQ(a[22], pad("ALM02", 10));
    EXPECT_EQ(a[23], pad("L003", 15));
    EXPECT_EQ(a[28], "10122026");
    EXPECT_EQ(a[29], "0930000000");
    EXPECT_EQ(a[31], "00000004000");
    EXPECT_EQ(a[32], "R");  // character 18 of the installation text
    EXPECT_EQ(a[36], "MTLP0013");
    EXPECT_EQ(a[37], pad("ANA", 15));
    EXPECT_EQ(a[39], "01");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0013Save);

}  // namespace
}  // namespace erp::mtl::testing

// The unity unit goes on with the next test file.
#undef AT13
#undef FORM13
#undef ROW13
