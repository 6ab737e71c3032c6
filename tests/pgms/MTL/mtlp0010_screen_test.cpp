// MTLP0010, the receiving screen of imported invoices, through scripted
// screens on both back ends with the real reader and locks: the start
// reads, the supplier and its invoices, the locks of the listed invoices,
// the loads, the header, line, reference and instalment checks, and the
// lookup windows.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "routines/CHK/CHK00250.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/screen/terminal_front_end.hpp"
#include "tests/pgms/MTL/mtlp0010_rig.hpp"
#include "tests/support/first_refusal.hpp"

namespace erp::mtl::mtlp0010_screen_test {
namespace {

using namespace erp::mtl::testing;

// The fiscal code a row of the lines holds (row positions 387-390).
std::string_view line_row_cfop(std::string_view block, std::size_t n) { return block.substr(line_at(n) + 386, 4); }

// The questions the screen asked; with `default_left_out`, without those
// whose default answer is it (the leaving question's "S").
long questions(const screen::ScriptedFrontEnd& script, std::string_view default_left_out = {}) {
    long n = 0;
    for (const screen::ShownDialog& d : script.dialogs())
        n += d.kind == screen::DialogKind::Options && (default_left_out.empty() || d.texts.back() != default_left_out);
    return n;
}

class Mtlp0010Screen : public Mtlp0010OnDb {
protected:
    // A fresh screen with supplier F 00002 listed, then `events`: the screen
    // after the last of them.
    screen::ShownScreen after_listing(std::initializer_list<const char*> events) {
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        list_supplier(script);
        for (const char* e : events) script.step('C', e);
        end(script);
        run();
        return script.screen_at(script.screens().size() - 1);
    }
};

TEST_P(Mtlp0010Screen, StartReadsTheSettingsOrTheFirstStartsDefaults) {
    struct Case {
        std::string stored;
        const char* kind;   // search kind, position 209
        const char* switches;
    } cases[] = {
        {"", "GF", "000000"},
        // Spare switch "1" stored: "0" after the start; the partner type
        // saved in position 3 goes to position 209, not to the type.
        {" CJ    011111" + std::string(67, ' '), "CJ", "110110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        stored_settings = c.stored;
        script.step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        ASSERT_EQ(script.screens().size(), 1u);
        const std::string& d = script.screen_at(0).data;
        EXPECT_EQ(d.substr(AT10(search_kind), 2), c.kind);
        EXPECT_EQ(d.substr(AT10(cnpj_listing), 6), c.switches);
        EXPECT_EQ(d.substr(AT10(supplier_type), 1), " ");
        EXPECT_EQ(d.substr(AT10(cost_date), 8), "01012021");
        // The end writes the settings back, the partner type in position 3.
        ASSERT_EQ(written_settings.size(), 80u);
        EXPECT_EQ(written_settings.substr(8, 1), "0");
    }
}

TEST_P(Mtlp0010Screen, AFailingStartReadEndsWithItsBoxAndNoScreen) {
    rig.at("CHK00096").answer = 1599;
    run();
    EXPECT_TRUE(fe.screens().empty());
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(fe.message_boxes()[0], "Falha na Leitura do Registro selecionado");
}

TEST_P(Mtlp0010Screen, TheSupplierByCodeCnpjOrCpfListsItsInvoices) {
    struct Case {
        const char* event;
        const char* kind;
        std::vector<screen::FieldSetting> fields;
        const char* result;
        const char* count;
    } cases[] = {
        {"COD-EMPRESA", "C", {{AT10(supplier_type), "F"}, {AT10(supplier_code), "00002"}}, "00000", "002"},
        {"CGC-EMPRESA", "G", {{AT10(supplier_type), "F"}, {AT10(supplier_cnpj), "012345678000195"}}, "00000",
         "002"},
        // Wrong check digits: the routine's refusal, no list.
        {"CGC-EMPRESA", "G", {{AT10(supplier_type), "F"}, {AT10(supplier_cnpj), "012345678000199"}}, "", "000"},
        // By CPF: the supplier's invoices carry another CPF.
        {"CPF-EMPRESA", "F", {{AT10(supplier_type), "F"}, {AT10(supplier_cpf), "12345678909"}}, "01142", "000"},
    };
    // The partner reader leaves the fields as typed here.
    rig.at("CHK00028").on_call = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.kind);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        auto fields = c.fields;
        fields.push_back({AT10(search_kind), c.kind});
        script.step('C', c.event, fields).step('C', "GRUPO-NRM").step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        ASSERT_EQ(script.screens().size(), 3u);
        if (*c.result) EXPECT_EQ(script.screen_at(2).data.substr(kResult10, 5), c.result);
        else EXPECT_NE(script.screen_at(2).data.substr(kResult10, 5), "00000");
        EXPECT_EQ(script.screen_at(2).data.substr(AT10(invoice_count), 3), c.count);
        // The partner reader is asked with the search kind as its code.
        if (std::string(c.result) == "00000") {
            const auto& calls = rig.at("CHK00028").calls();
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls.back().args[0], c.kind);
        }
    }
}

// The partner type typed is one the register's partners have (the list
// CBXP0019 answers): another is refused at its field, naming it; a blank
// one is left to the supplier's code.
TEST_P(Mtlp0010Screen, APartnerTypeNoPartnerHasIsRefusedAtItsField) {
    const struct {
        const char* type;
        const char* result;
        const char* message;
    } cases[] = {{"F", "00000", ""}, {" ", "00000", ""}, {"0", "00003", "TIPO DE FORNECEDOR 0 NÃO CADASTRADO"}};
    rig.at("CBXP0019").on_call = [](Args a) {
        text_store(a[3].bytes(), "04");
        text_store(a[4].bytes(), "CEFT");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.type + "]");
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.step('C', "TIPO-EMPRESA", {{AT10(supplier_type), c.type}}).step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        ASSERT_EQ(script.screens().size(), 2u);
        const screen::ShownScreen& shown = script.screen_at(1);
        EXPECT_EQ(shown.data.substr(kResult10, 5), c.result);
        EXPECT_EQ(shown.message, c.message);
        EXPECT_EQ(shown.data.substr(AT10(supplier_type), 1), c.type);  // kept as typed, to be corrected
    }
    rig.at("CBXP0019").on_call = nullptr;
}

// A tax number typed over a supplier shown before names the supplier: the
// reader is asked by the number, with no code, and the code it finds takes
// the old one's place. Searching by code, the code shown stays the key.
TEST_P(Mtlp0010Screen, ATaxNumberTypedOverAnotherSupplierNamesTheSupplier) {
    const struct {
        const char* kind;
        const char* code_asked;
    } cases[] = {{"G", "00000"}, {"C", "00007"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        const std::size_t before = rig.at("CHK00028").calls().size();
        script.step('C', "CGC-EMPRESA",
                    {{AT10(search_kind), c.kind}, {AT10(supplier_type), "F"}, {AT10(supplier_code), "00007"},
                     {AT10(supplier_cnpj), "012345678000195"}})
            .step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        const auto& calls = rig.at("CHK00028").calls();
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back().args[0], c.kind);
        EXPECT_EQ(calls.back().args[2], c.code_asked);
        ASSERT_EQ(script.screens().size(), 2u);
        EXPECT_EQ(script.screen_at(1).data.substr(AT10(supplier_code), 5), "00002");
    }
}

// A supplier the partner reader refuses is named by what was typed, by
// code, CNPJ or CPF as the search kind says, with its type; a refusal for
// another cause keeps the reader's text after that name.
TEST_P(Mtlp0010Screen, ARefusedSupplierIsNamedByItsCodeOrTaxNumber) {
    struct Case {
        const char* event;
        const char* kind;
        std::vector<screen::FieldSetting> fields;
        int answer;
        const char* message;  // the whole message, or its start when it ends with ": "
    } cases[] = {
        {"COD-EMPRESA", "C", {{AT10(supplier_code), "99997"}}, 199, "FORNECEDOR F 99997 NÃO CADASTRADO"},
        {"CGC-EMPRESA", "G", {{AT10(supplier_cnpj), "012345678000195"}}, 199,
         "FORNECEDOR F CNPJ 12.345.678/0001-95 NÃO CADASTRADO"},
        {"CPF-EMPRESA", "P", {{AT10(supplier_cpf), "12345678909"}}, 199,
         "FORNECEDOR F CPF 123.456.789-09 NÃO CADASTRADO"},
        // The field's label offers "F" for the CPF: the reader is asked by
        // its CPF function all the same.
        {"CPF-EMPRESA", "F", {{AT10(supplier_cpf), "12345678909"}}, 199,
         "FORNECEDOR F CPF 123.456.789-09 NÃO CADASTRADO"},
        {"CGC-EMPRESA", "G", {{AT10(supplier_cnpj), "012345678000195"}}, 1599,
         "FORNECEDOR F CNPJ 12.345.678/0001-95: "},
    };
    auto& reader = rig.at("CHK00028");
    reader.on_call = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.kind + " " + std::to_string(c.answer));
        cancel(kMtlp0010Path);
        area = caller_area();
        reader.answer = c.answer;
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        auto fields = c.fields;
        fields.push_back({AT10(search_kind), c.kind});
        fields.push_back({AT10(supplier_type), "F"});
        script.step('C', c.event, fields).step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        ASSERT_EQ(script.screens().size(), 2u);
        const screen::ShownScreen& shown = script.screen_at(1);
        EXPECT_EQ(shown.data.substr(kResult10, 5), dmy_digits(c.answer, 5));
        const std::string_view kind = c.kind;
        ASSERT_EQ(reader.calls().back().args[0], kind == "C" || kind == "G" ? kind : "P");
        const std::string_view expected = c.message;
        if (expected.ends_with(": ")) {
            EXPECT_TRUE(shown.message.starts_with(expected)) << shown.message;
            EXPECT_GT(shown.message.size(), expected.size()) << shown.message;
        } else {
            EXPECT_EQ(shown.message, expected);
        }
    }
    reader.answer = 0;
}

TEST_P(Mtlp0010Screen, TheFirstInvoiceIsShownWithItsNumberTrimmedWhenAsked) {
    struct Case {
        const char* trimming;
        const char* number;
    } cases[] = {{"0", "000012 345"}, {"1", "12 345    "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trimming);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.step('C', "COD-EMPRESA",
                    {{AT10(search_kind), "C"}, {AT10(number_trimming), c.trimming}, {AT10(supplier_type), "F"},
                     {AT10(supplier_code), "00002"}})
            .step('C', "GRUPO-NRM")
            .step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        const std::string& d = script.screen_at(2).data;
        EXPECT_EQ(d.substr(kResult10, 5), "00000");
        EXPECT_EQ(d.substr(AT10(current_invoice), 3), "001");
        EXPECT_EQ(d.substr(AT10(interface_date), 18), "011220210000123456");
        EXPECT_EQ(d.substr(AT10(invoice_number), 10), c.number);
        // The list keeps the number as imported.
        EXPECT_EQ(d.substr(invoice_at(1) + 24, 10), "000012 345");
    }
}

TEST_P(Mtlp0010Screen, TheCleanUpLockRefusesTheList) {
    hold("UTLWRECE", "LIMPEZA", "GERENTE");
    list_supplier();
    end();
    run();
    EXPECT_EQ(at(2, kResult10, 5), "01598");
    EXPECT_EQ(fe.screen_at(2).message, "Registros sendo Otimizados, função Bloqueada");
    EXPECT_EQ(at(3, AT10(invoice_count), 3), "000");
}

TEST_P(Mtlp0010Screen, AnInvoiceAnotherUserHoldsIsShownInUseAndCannotBeConfirmed) {
    hold("UTLWRECE", "202112010000123456", "BETO");
    list_supplier().step('C', "CONFIRMA-NRM");
    end();
    run();
    const std::string d = fe.screen_at(3).data;
    EXPECT_EQ(d.substr(invoice_at(1) + 96, 7), "EM USOB");
    EXPECT_EQ(d.substr(invoice_at(2) + 96, 7), "      X");
    EXPECT_EQ(at(4, kResult10, 5), "00001");
    EXPECT_EQ(fe.screen_at(4).message, "Registro Sendo Utilizado por outro usuário");
}

TEST_P(Mtlp0010Screen, AnInvoiceWithErrorsIsRefusedInModeIUntilCorrected) {
    // Row 2 is invoice B, status "ER".
    struct Case {
        const char* mode;
        bool corrected;
        const char* result;
    } cases[] = {{"I", false, "01335"}, {"I", true, "00000"}, {"A", false, "00000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.corrected ? " corrected" : ""));
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.step('C', "COD-EMPRESA", {{AT10(search_kind), "C"}, {AT10(supplier_type), "F"},
                                         {AT10(supplier_code), "00002"}})
            .step('C', "GRUPO-NRM")
            .step('C', "MONTA-NRM", {{AT10(current_invoice), "002"}});
        if (c.corrected) script.step('C', "ALTERA-NRM", {{AT10(series), "002"}});
        script.step('C', "CONFIRMA-NRM", {{kMode10, c.mode}}).step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        const std::size_t last = script.screens().size() - 1;
        EXPECT_EQ(script.screen_at(last).data.substr(kResult10, 5), c.result);
        if (c.corrected) {
            EXPECT_EQ(script.screen_at(last).data.substr(invoice_at(2) + 21, 3), "002");
            EXPECT_EQ(script.screen_at(last).data.substr(invoice_at(2) + 94, 2), "  ");
        }
    }
}

// The refusal of an invoice marked "ER" names the errors the interface
// manager logged for its header (its warnings and its lines' messages are
// not the header's errors).
TEST_P(Mtlp0010Screen, AnInvoiceWithErrorsNamesItsHeadersErrors) {
    ASSERT_EQ(db->exec("INSERT INTO UTLWRELG VALUES ('01', 'UNID01  ', '20211202', '0000000002', 'NF', '000', 'E', "
                       "'TIPO DE NOTA FISCAL NÃO INFORMADO');\n"
                       "INSERT INTO UTLWRELG VALUES ('01', 'UNID01  ', '20211202', '0000000002', 'NF', '000', 'E', "
                       "'SÉRIE 009 NÃO CADASTRADA');\n"
                       "INSERT INTO UTLWRELG VALUES ('01', 'UNID01  ', '20211202', '0000000002', 'NF', '000', 'A', "
                       "'AVISO');\n"
                       "INSERT INTO UTLWRELG VALUES ('01', 'UNID01  ', '20211202', '0000000002', 'LN', '001', 'E', "
                       "'DA LINHA');"),
              "");
    list_supplier().step('C', "MONTA-NRM", {{AT10(current_invoice), "002"}}).step('C', "CONFIRMA-NRM", {{kMode10, "I"}});
    end();
    run();
    const auto& shown = fe.screen_at(fe.screens().size() - 1);
    EXPECT_EQ(shown.data.substr(kResult10, 5), "01335");
    // The whole message, past the 62 bytes of the message line.
    EXPECT_EQ(shown.message, "Nota Fiscal possui Erros: SÉRIE 009 NÃO CADASTRADA; TIPO DE NOTA FISCAL NÃO INFORMADO");
}

TEST_P(Mtlp0010Screen, TheLoadsFillHeaderReferencesLinesAndInstalments) {
    list_supplier();
    load();
    end();
    run();
    const std::string d = fe.screen_at(9).data;
    EXPECT_EQ(d.substr(kResult10, 5), "00000");
    EXPECT_EQ(d.substr(AT10(tpnf), 1), "S");
    EXPECT_EQ(d.substr(AT10(invoice_total), 12), "000000015000");
    EXPECT_EQ(d.substr(AT10(attachment), attachment.size()), attachment);
    EXPECT_EQ(d.substr(AT10(reference_count), 3), "001");
    EXPECT_EQ(d.substr(AT10(line_count), 4), "0002");
    EXPECT_EQ(d.substr(AT10(item_lookup_pending), 2), "SS");
    EXPECT_EQ(d.substr(line_at(1) + 150, 12), "000000005000");  // 100.00 / 2
    EXPECT_EQ(d.substr(AT10(instalment_count), 3), "002");
    EXPECT_EQ(d.substr(AT10(billing.total), 12), "000000015000");
    EXPECT_EQ(d.substr(AT10(billing.currency), 5), "00000");
}

// The header checks, each case stopping at its message.
TEST_P(Mtlp0010Screen, TheHeaderChecksStopAtTheirMessage) {
    struct Case {
        const char* name;
        std::vector<screen::FieldSetting> fields;
        const char* result;
    } cases[] = {
        {"passes", {}, "00000"},
        {"blank number", {{AT10(invoice_number), "          "}}, "00210"},
        {"entry before issue", {{AT10(entry_date), "30112021"}}, "00212"},
        {"entry before cost closing", {{AT10(issue_date), "01122020"}, {AT10(entry_date), "31122020"}}, "00147"},
        {"entry after today", {{AT10(entry_date), "06122021"}}, "00023"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.step('C', "COD-EMPRESA", {{AT10(search_kind), "C"}, {AT10(supplier_type), "F"},
                                         {AT10(supplier_code), "00002"}})
            .step('C', "GRUPO-NRM")
            .step('C', "REG-INTERFACE")
            .step('C', "CRITICA-NRM", c.fields)
            .step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        const std::string& d = script.screen_at(4).data;
        EXPECT_EQ(d.substr(kResult10, 5), c.result);
        EXPECT_EQ(d.substr(AT10(note_date), 8), "05122021");
        EXPECT_EQ(d.substr(AT10(work_date), 8), "05122021");
    }
}

TEST_P(Mtlp0010Screen, AZeroEntryDateBecomesTodayAndARefusedNatureIsTriedWithAPoint) {
    RecordingFake lock_calls{routines::CHK00250, [](Args a) {
                                 std::memcpy(a[6].data, "00000", 5);
                                 return 0;
                             }};
    rig.at("CHK00239").on_call = [this](Args a) {
        rig.at("CHK00239").answer = std::string(a[0].str()).starts_with("1.102") ? 0 : 1011;
    };
    list_supplier().step('C', "REG-INTERFACE").step('C', "CRITICA-NRM");
    end();
    run();
    const std::string d = fe.screen_at(5).data;
    EXPECT_EQ(d.substr(kResult10, 5), "00000");
    EXPECT_EQ(d.substr(AT10(nature), 8), "1.102   ");
    EXPECT_EQ(d.substr(AT10(entry_date), 8), "05122021");
    // The supplier's invoice was locked for this user under its key.
    bool locked = false;
    for (const RecordedCall& c : lock_calls.calls())
        locked = locked || (c.args[4] == "ADMANRMC" && c.args[5].starts_with("F00002NFE001000012 345"));
    EXPECT_TRUE(locked);
    const auto& calls = rig.at("CHK00239").calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[0], "1102    ");
}

// Another invoice shown (Enter) over the one F6 loaded: its header, lines,
// references and instalments are dropped, and F5 is refused, naming the
// shown invoice, until F6 loads it; a save never writes one invoice's rows
// under another's number.
TEST_P(Mtlp0010Screen, AnotherInvoiceShownOverALoadedOneIsNotSavedUntilLoaded) {
    list_supplier();
    load();
    fe.step('C', "MONTA-NRM", {{AT10(current_invoice), "002"}}).step('C', "CRITICA-NRM");
    end();
    run();
    const auto& refused = fe.screen_at(fe.screens().size() - 1);
    EXPECT_EQ(refused.data.substr(AT10(line_count), 4), "0000");
    EXPECT_EQ(refused.data.substr(AT10(reference_count), 3), "000");
    EXPECT_EQ(refused.data.substr(AT10(instalment_count), 3), "000");
    EXPECT_EQ(refused.data.substr(kResult10, 5), "00003");
    std::string number = refused.data.substr(AT10(invoice_number), 10);
    number.erase(number.find_last_not_of(" ") + 1);
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(refused.message, "NOTA FISCAL " + number + " NÃO CARREGADA: TECLE F6 PARA CARREGÁ-LA ANTES DE GRAVAR");
}

// The nature typed is checked as it is left: one the register holds in
// neither form is refused, named with the code typed, and stays as typed.
TEST_P(Mtlp0010Screen, ANatureNoRegisterHoldsIsRefusedWhenLeft) {
    rig.at("CHK00239").answer = 274;
    list_supplier().step('C', "NATUREZA-NRM", {{AT10(nature), "5405    "}});
    end();
    run();
    const auto& shown = fe.screen_at(4);
    EXPECT_EQ(shown.data.substr(kResult10, 5), "00274");
    EXPECT_EQ(shown.data.substr(AT10(nature), 8), "5405    ");
    EXPECT_NE(shown.message.find("NATUREZA DE OPERAÇÃO 5405 NÃO CADASTRADA"), std::string::npos) << shown.message;
    const auto& calls = rig.at("CHK00239").calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].args[0], "5.405   ");
}

TEST_P(Mtlp0010Screen, InstalmentsRequiredWithoutInstalmentsGive880) {
    ASSERT_EQ(db->exec("DELETE FROM UTLWREDP;"), "");
    list_supplier().step('C', "REG-INTERFACE").step('C', "GRUPO-DUPL").step('C', "CRITICA-NRM").step('C', "VALIDA-NRM");
    end();
    run();
    EXPECT_EQ(at(7, kResult10, 5), "00880");
}

// The line checks on the edited line, as tables of cases.
class Mtlp0010Lines : public Mtlp0010OnDb {
protected:
    void SetUp() override {
        Mtlp0010OnDb::SetUp();
        // An order line at 50.00 a unit; ordered 100, 40 received; a
        // tolerance of 10 %; fiscal code flags: all "S" but "inactive"
        // (2) "S", PIS/COFINS: keep ICMS (31/32) "N", IPI (22/23) "S",
        // substitution (18/19) "N", recompute (38/43) "S"; base factors
        // 100 %.
        rig.at("CHK00115").on_call = [](Args a) {
            text_store(a[4].bytes(), "ITEM-A");
            std::memcpy(a[9].data, "000000010000000", 15);
            std::memcpy(a[11].data, "000000005000", 12);
            std::memcpy(a[12].data, "000000000000", 12);
            std::memcpy(a[13].data, "000000000000", 12);
        };
        rig.at("CHK00078").on_call = [](Args a) {
            std::memcpy(a[13].data, "01122021", 8);
            std::memcpy(a[14].data, "00000100000", 11);
            std::memcpy(a[15].data, "00000040000", 11);
        };
        rig.at("CHK00016").on_call = [](Args a) { std::memcpy(a[2].data, "1000", 4); };
        rig.at("CHK00165").on_call = [this](Args a) {
            text_store(a[4].bytes(), group);
            for (std::size_t k = 0; k < 48; ++k) a[8 + k].data[0] = flags[k];
            for (std::size_t k = 0; k < 5; ++k) std::memcpy(a[56 + k].data, "1000000000", 10);
        };
        flags.assign(48, 'S');
        flags[2] = 'N';   // flag 3: no order demanded
        flags[4] = 'N';   // flag 5: no service
        flags[17] = flags[18] = 'N';
        flags[30] = flags[31] = 'N';
    }
    // From the empty screen through the terminal's keys: invoice A shown,
    // loaded (F6) and saved (F5); then the close.
    void script_save() {
        fe.use_descriptions(screen::described_keys());
        key_to_loaded_invoice(fe);
        fe.key("F5");     // saved
        end();
        run();
    }
    // From the empty screen to line 1 in the edit area, with `fields` set
    // before CRITICA-NRMI.
    void check_line(std::vector<screen::FieldSetting> fields) {
        list_supplier().step('C', "REG-INTERFACE").step('C', "GRUPO-LINHA");
        fe.step('C', "DESEDITA-NRMI", {{AT10(current_line), "001"}}).step('C', "CRITICA-NRMI", std::move(fields));
        end();
        run();
    }
    // One check of line 1 on a fresh screen, for tables of cases: the
    // screen after CRITICA-NRMI.
    screen::ShownScreen line_checked(std::vector<screen::FieldSetting> fields) {
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        list_supplier(script).step('C', "REG-INTERFACE").step('C', "GRUPO-LINHA");
        script.step('C', "DESEDITA-NRMI", {{AT10(current_line), "001"}}).step('C', "CRITICA-NRMI", std::move(fields));
        end(script);
        run();
        return script.screen_at(7);
    }
    std::string flags;
    std::string group;
};

TEST_P(Mtlp0010Lines, AnOrderLineIsCheckedAgainstItsOrder) {
    struct Case {
        const char* name;
        const char* issuer;        // "0": own issue
        const char* quantity;      // digits 8.3
        const char* unit_value;    // digits 10.2
        char price_match;
        const char* result;
        const char* warning6;
    } cases[] = {
        {"own issue", "0", "00000066000", "000000005000", 'S', "01654", "00000"},
        {"at the tolerance", "1", "00000066000", "000000005000", 'S', "00000", "00000"},
        {"past the tolerance", "1", "00000066001", "000000005000", 'S', "01658", "00000"},
        {"price differs, flag S", "1", "00000010000", "000000004999", 'S', "00313", "00000"},
        {"price differs, flag N", "1", "00000010000", "000000004999", 'N', "00000", "00313"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        price_match = c.price_match;
        rig.at("CHK00232").on_call = [&](Args a) {
            text_store(a[7].bytes(), "1");
            text_store(a[8].bytes(), c.issuer);
            text_store(a[9].bytes(), "55");
        };
        script.step('C', "COD-EMPRESA", {{AT10(search_kind), "C"}, {AT10(supplier_type), "F"},
                                         {AT10(supplier_code), "00002"}})
            .step('C', "GRUPO-NRM")
            .step('C', "REG-INTERFACE")
            .step('C', "GRUPO-LINHA")
            .step('C', "CRITICA-NRM")
            .step('C', "DESEDITA-NRMI", {{AT10(current_line), "001"}})
            .step('C', "CRITICA-NRMI",
                  {{AT10(line.kind), "C"}, {AT10(line.order_type), "N"}, {AT10(line.order_number), "0000000006"},
                   {AT10(line.order_line), "01"}, {AT10(line.order_instalment), "01"}, {AT10(line.quantity), c.quantity},
                   {AT10(line.unit_value), c.unit_value}})
            .step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        const std::string& d = script.screen_at(7).data;
        EXPECT_EQ(d.substr(kResult10, 5), c.result);
        EXPECT_EQ(d.substr(AT10(warnings) + 5 * 5, 5), c.warning6);
        db->exec("DELETE FROM GRLABLOQ;");
    }
}

// The instalment is read by the order's type, number, line and instalment,
// each in its own place of the routine's list.
TEST_P(Mtlp0010Lines, TheInstalmentIsReadByTheOrdersLineAndInstalment) {
    std::string type, number, line, instalment;
    rig.at("CHK00078").on_call = [&](Args a) {
        type = std::string(a[1].str()), number = std::string(a[2].str());
        line = std::string(a[6].str()), instalment = std::string(a[10].str());
        std::memcpy(a[13].data, "01122021", 8);
        std::memcpy(a[14].data, "00000100000", 11);
        std::memcpy(a[15].data, "00000040000", 11);
    };
    check_line({{AT10(line.kind), "C"}, {AT10(line.order_type), "N"}, {AT10(line.order_number), "0000000006"},
                {AT10(line.order_line), "01"}, {AT10(line.order_instalment), "02"}});
    EXPECT_EQ(type, "N");
    EXPECT_EQ(number, "0000000006");
    EXPECT_EQ(line, "01");
    EXPECT_EQ(instalment, "02");
}

TEST_P(Mtlp0010Lines, AnOrderAnotherUserHoldsGives573) {
    hold("SUPAOCCD", "N0000000006", "BETO");
    check_line({{AT10(line.kind), "C"}, {AT10(line.order_type), "N"}, {AT10(line.order_number), "0000000006"}});
    EXPECT_EQ(at(7, kResult10, 5), "00573");
    EXPECT_EQ(fe.screen_at(7).message, "LINHA 001: Ordem de Compra Sendo Utilizada por outro usuário");
}

TEST_P(Mtlp0010Lines, AnItemLineWarnsAndRecomputesPisAndCofins) {
    // Goods 1000.00, ICMS 180.00, IPI 50.00: PIS base 870.00 at 1.65 %
    // gives 14.36; COFINS at 7.60 % gives 66.12.
    check_line({{AT10(line.quantity), "00000010000"},
                {AT10(line.unit_value), "000000010000"},
                {AT10(line.item_value), "000000100000"},
                {AT10(line.taxes) + 10 * 12, "000000018000"},
                {AT10(line.taxes) + 11 * 12, "000000005000"}});
    const std::string d = fe.screen_at(7).data;
    EXPECT_EQ(d.substr(kResult10, 5), "00000");
    EXPECT_EQ(d.substr(AT10(warnings), 5), "01333");
    EXPECT_EQ(d.substr(AT10(line.taxes), 12), "000000087000");
    EXPECT_EQ(d.substr(AT10(line.taxes) + 7 * 12, 12), "000000001436");
    EXPECT_EQ(d.substr(AT10(line.rates), 4), "0165");
    EXPECT_EQ(d.substr(AT10(line.taxes) + 12, 12), "000000087000");
    EXPECT_EQ(d.substr(AT10(line.taxes) + 8 * 12, 12), "000000006612");
}

TEST_P(Mtlp0010Lines, TheFiscalCodesGroupMustSuitAnEntryFromWhereTheSupplierIs) {
    // The company in SP, Brazil; entries in the state "1", from another
    // state "2", from abroad "3"; the supplier in SP.
    rig.at("CHK00143").on_call = [](Args a) {
        std::string rec(157, ' ');
        rec.replace(112, 12, "1   2   3   ");
        text_store(a[1].bytes(), rec);
    };
    rig.at("CHK00144").on_call = [](Args a) {
        text_store(a[8].bytes(), "SP");
        text_store(a[9].bytes(), "BR");
    };
    rig.at("CHK00028").on_call = [](Args a) {
        text_store(a[1].bytes(), "F");
        std::memcpy(a[2].data, "00002", 5);
        text_store(a[10].bytes(), "SP");
        text_store(a[11].bytes(), "BR");
    };
    flags[9] = 'N';  // flag 10: the state's group is checked
    struct Case {
        const char* group;
        const char* result;
        const char* warning3;
    } cases[] = {{"1", "00000", "00000"}, {"2", "00000", "01315"}, {"9", "01177", "00000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        cancel(kMtlp0010Path);
        area = caller_area();
        group = c.group;
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        list_supplier(script).step('C', "REG-INTERFACE").step('C', "GRUPO-LINHA");
        script.step('C', "DESEDITA-NRMI", {{AT10(current_line), "001"}}).step('C', "CRITICA-NRMI");
        end(script);
        run();
        EXPECT_EQ(script.screen_at(7).data.substr(kResult10, 5), c.result);
        EXPECT_EQ(script.screen_at(7).data.substr(AT10(warnings) + 2 * 5, 5), c.warning3);
    }
}

TEST_P(Mtlp0010Lines, AnUnknownLineKindIsRefused) {
    check_line({{AT10(line.kind), "X"}});
    EXPECT_EQ(at(7, kResult10, 5), "01331");
}

TEST_P(Mtlp0010Lines, TheItemFiscalAndSituationRoutinesDecideOrAreIgnored) {
    // Each case: one routine refuses with 1234; the others answer "00000".
    // The routines whose answer does not stop the checks leave "00000".
    struct Case {
        const char* routine;
        std::size_t flag_s;  // a fiscal-code flag set to "S" first (0: none)
        const char* csosn;
        const char* result;
    } cases[] = {
        {"CHK00003", 0, "000", "01234"}, {"CHK00018", 0, "000", "01234"}, {"CHK00019", 0, "000", "01234"},
        {"CHK00189", 0, "000", "01234"}, {"CHK00098", 0, "000", "01234"}, {"CHK00025", 0, "000", "01234"},
        {"CHK00067", 0, "000", "00000"}, {"CHK00171", 0, "000", "00000"}, {"CHK00137", 0, "000", "01234"},
        {"CHK00135", 0, "000", "01234"}, {"CHK00073", 0, "000", "00000"}, {"CHK00073", 5, "000", "01234"},
        {"CHK00092", 0, "000", "01234"}, {"CHK00090", 0, "000", "01234"}, {"CHK00166", 0, "000", "00000"},
        {"CHK00166", 0, "101", "01234"}, {"CHK00229", 0, "000", "00000"}, {"CHK00229", 5, "000", "01234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.routine) + " flag " + std::to_string(c.flag_s) + " csosn " + c.csosn);
        const std::string before = flags;
        if (c.flag_s) flags[c.flag_s - 1] = 'S';
        rig.at(c.routine).answer = 1234;
        const auto screen = line_checked({{AT10(line.csosn), c.csosn}});
        rig.at(c.routine).answer = 0;
        flags = before;
        EXPECT_EQ(screen.data.substr(kResult10, 5), c.result);
    }
}

TEST_P(Mtlp0010Lines, TheItemsOwnClassificationWarnsWhenTheLineCarriesAnother) {
    rig.at("CHK00025").on_call = [](Args a) {
        if (a[0].data[0] == '3') text_store(a[12].bytes(), "84713012");
    };
    struct Case {
        const char* line_ncm;
        const char* warning2;
    } cases[] = {{"", "00000"}, {"84713012", "00000"}, {"84713019", "01334"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line_ncm);
        const auto screen = line_checked({{AT10(line.ncm), pad(c.line_ncm, 15)}});
        EXPECT_EQ(screen.data.substr(kResult10, 5), "00000");
        EXPECT_EQ(screen.data.substr(AT10(warnings) + 5, 5), c.warning2);
        EXPECT_EQ(screen.data.substr(AT10(line.ncm), 15), pad(c.line_ncm, 15));
    }
}

TEST_P(Mtlp0010Lines, ProposedDefaultsComeBeforeTheFiscalCodesSituations) {
    // CHK00171 gives PIS 50, COFINS 51, IPI 02; CHK00067 proposes, when
    // asked to, fiscal code 1949, IPI 03, PIS 70, COFINS 71 and the
    // application code APLIC-PROP.
    bool propose = false;
    rig.at("CHK00171").on_call = [](Args a) {
        text_store(a[5].bytes(), "50");
        text_store(a[6].bytes(), "51");
        text_store(a[7].bytes(), "02");
    };
    rig.at("CHK00067").on_call = [&](Args a) {
        if (a[0].data[0] != '0' || !propose) return;
        text_store(a[25].bytes(), "1949");
        text_store(a[26].bytes(), "03");
        text_store(a[27].bytes(), "70");
        text_store(a[28].bytes(), "71");
        text_store(a[29].bytes(), "APLIC-PROP");
    };
    struct Case {
        bool propose;
        const char* cfop;
        const char* ipi_pis_cofins;
        const char* application;
    } cases[] = {{false, nullptr, "025051", ""}, {true, "1949", "037071", "APLIC-PROP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.propose);
        propose = c.propose;
        rig.at("CHK00165").fake->clear();
        const auto screen = line_checked({});
        EXPECT_EQ(screen.data.substr(kResult10, 5), "00000");
        EXPECT_EQ(screen.data.substr(AT10(line.cst_ipi), 6), c.ipi_pis_cofins);
        if (c.cfop) {
            EXPECT_EQ(screen.data.substr(AT10(line.cfop), 4), c.cfop);
            ASSERT_EQ(rig.at("CHK00165").calls().size(), 1u);  // one lookup of the proposal
        }
        if (*c.application) {
            EXPECT_EQ(screen.data.substr(AT10(line.application), 15), pad(c.application, 15));
        }
    }
}

// The supplier's invoice states the situations of its own exit; the note
// books an entry and keeps the entry situations: IPI fifty below, PIS and
// COFINS by the entry table (taxed 50, single-phase 70, exempt 71,
// suspended 72, zero rate 73, no incidence 74, other 98). Entry codes and
// codes of no table stay.
TEST_P(Mtlp0010Lines, TheSuppliersExitSituationsBecomeTheNotesEntrySituations) {
    struct Case {
        const char* given;     // IPI, PIS, COFINS as the invoice gives them
        const char* expected;  // as the note keeps them
    } cases[] = {
        {"500101", "005050"}, {"510202", "015050"}, {"520303", "025050"}, {"530404", "037070"},
        {"540505", "045050"}, {"550606", "057373"}, {"990707", "497171"}, {"500808", "007474"},
        {"500909", "007272"}, {"504949", "009898"}, {"005073", "005073"}, {"499999", "499999"},
        {"  9898", "  9898"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const auto screen = line_checked({{AT10(line.cst_ipi), c.given}});
        EXPECT_EQ(screen.data.substr(kResult10, 5), "00000");
        EXPECT_EQ(screen.data.substr(AT10(line.cst_ipi), 6), c.expected);
    }
}

// "Criticar" right after typing a CFOP in the shown line keeps it: the
// typed value goes into the row before the row is shown again. A value in
// the edit area of another row is not written into this one.
TEST_P(Mtlp0010Lines, ACfopTypedInTheShownLineIsKeptByCriticar) {
    for (const char* shown_row : {"001", "002"}) {
        SCOPED_TRACE(shown_row);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        list_supplier(script).step('C', "REG-INTERFACE").step('C', "GRUPO-LINHA");
        script.step('C', "TELA-NRMI", {{AT10(current_line), shown_row}})
            .step('C', "GUARDA-NRMI", {{AT10(line.cfop), "2102"}, {AT10(current_line), "001"}})
            .step('C', "DESEDITA-NRMI");
        end(script);
        // The screen closed with the kept code asks once.
        const bool same = std::string_view(shown_row) == "001";
        if (same) script.answer('S');
        run();
        const std::string& d = script.screen_at(script.screens().size() - 1).data;
        EXPECT_EQ(d.substr(AT10(line.cfop), 4), same ? "2102" : "    ");
        EXPECT_EQ(d.substr(line_at(1) + 386, 4), same ? "2102" : "    ");
    }
}

// "Mostrar" on the lines window asks before it shows another line over a
// fiscal code typed and not kept: "N" keeps the typing and the line it was
// typed on stays the current one; "S" shows the other line. Showing it
// again without a change asks nothing.
TEST_P(Mtlp0010Lines, MostrarAsksBeforeItShowsAnotherLineOverTyping) {
    for (const char answer : {'N', 'S'}) {
        SCOPED_TRACE(answer);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        list_supplier(script).step('C', "REG-INTERFACE").step('C', "GRUPO-LINHA");
        script.step('C', "TELA-NRMI", {{AT10(current_line), "001"}})
            .step('C', "TELA-NRMI", {{AT10(line.cfop), "2102"}, {AT10(current_line), "002"}})
            .step('C', "TELA-NRMI")
            .answer(answer);
        end(script);
        // Kept, the typing is asked about again by the next "Mostrar" and by
        // the close.
        if (answer == 'N') script.answer('N').answer('S');
        run();
        const std::string& asked = script.screen_at(script.screens().size() - 2).data;
        const std::string& again = script.screen_at(script.screens().size() - 1).data;
        const bool kept = answer == 'N';
        EXPECT_EQ(asked.substr(AT10(line.cfop), 4), kept ? "2102" : std::string(line_row_cfop(asked, 2)));
        EXPECT_EQ(asked.substr(AT10(current_line), 3), kept ? "001" : "002");
        EXPECT_EQ(asked.substr(AT10(line.sequence), 3), asked.substr(line_at(kept ? 1 : 2) + 3, 3));
        EXPECT_EQ(again.substr(AT10(line.cfop), 4), asked.substr(AT10(line.cfop), 4));
    }
}

// A fiscal code typed on the line the lines window shows, with the list's
// cursor moved to another line since: "Criticar" (F5) asks before it
// shows the other line over it ("N" keeps the typing in the line it was
// typed on, which stays the one checked; "S" shows the other as stored),
// and "Corrigir" (F4) takes it into the line it was typed on, never into
// the other. Through the terminal's keys.
TEST_P(Mtlp0010Lines, TypingOnAShownLineGoesToThatLineWhereverTheListsCursorIs) {
    struct Case {
        const char* name;
        const char* key;
        char answer;  // ' ': nothing asked
        const char* line1;
        const char* current;
        const char* edit;
    } cases[] = {
        {"Criticar, digitação mantida", "F5", 'N', "2102", "001", "2102"},
        {"Criticar, digitação abandonada", "F5", 'S', "    ", "002", "    "},
        {"Corrigir", "F4", ' ', "2102", "001", "2102"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        key_to_loaded_invoice(script);
        script.key("F8");  // its lines, the first shown
        script.step(' ', "", {{AT10(line.cfop), "2102"}});
        script.step(' ', "", {{AT10(current_line), "002"}});
        script.key(c.key);
        if (c.answer != ' ') script.answer(c.answer);
        script.step(' ', "", {});
        end(script);
        script.answer('S').answer('S');
        run();
        const long asked_at_key = questions(script, "S");
        const std::vector<screen::ShownScreen>& shown = script.screens();
        const std::string said = erp::testing::transcript(shown);
        const std::string& after = shown[shown.size() - 2].data;
        EXPECT_EQ(asked_at_key, c.answer == 'N') << said;
        EXPECT_EQ(line_row_cfop(after, 1), std::string_view(c.line1)) << said;
        EXPECT_EQ(line_row_cfop(after, 2), std::string_view("    ")) << said;
        EXPECT_EQ(after.substr(AT10(current_line), 3), c.current) << said;
        EXPECT_EQ(after.substr(AT10(line.cfop), 4), c.edit) << said;
    }
}

// A line's fiscal code corrected (F4 "Corrigir") is kept in the invoice's
// lines: Esc on the lines window asks nothing; Esc on the invoice, which
// drops it, asks. "N" stays on the invoice with the correction (and the
// screen's close asks again); "S" puts the line's code back as loaded.
TEST_P(Mtlp0010Lines, LeavingTheInvoiceAsksAboutACorrectedLine) {
    for (const char answer : {'N', 'S'}) {
        SCOPED_TRACE(answer);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        key_to_loaded_invoice(script);
        script.key("F8");     // its lines
        script.step(' ', "", {{AT10(line.cfop), "2102"}});
        script.key("F4");
        script.key("Esc");    // back to the invoice: nothing asked
        script.key("Esc");    // the invoice left
        script.answer(answer);
        script.step(' ', "", {{kMode10, "F"}}).answer('S');
        run();
        const long asked = questions(script);
        const bool stays = answer == 'N';
        EXPECT_EQ(asked, stays ? 2 : 1);
        const std::string& before_close = script.screens().back().data;
        EXPECT_EQ(line_row_cfop(before_close, 1), stays ? "2102" : "    ");
    }
}

// F6 over the invoice it loaded reads it anew from the interface: a line's
// fiscal code corrected (F4 "Corrigir") or an entry date typed over the
// header is asked about first, as leaving the invoice asks. "N" keeps it
// and reads nothing (the close then asks again); "S" reads the invoice
// again, as loaded. With nothing changed, F6 reads it again without a
// question.
TEST_P(Mtlp0010Lines, LoadingTheInvoiceAgainAsksAboutACorrectionOrTyping) {
    struct Case {
        const char* change;  // "line", "date" or none
        char answer;         // ' ': nothing asked
    };
    std::string loaded_date;
    for (const Case c : {Case{"", ' '}, {"line", 'N'}, {"line", 'S'}, {"date", 'N'}, {"date", 'S'}}) {
        const std::string said = std::string(c.change) + " " + c.answer;
        SCOPED_TRACE(said);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        key_to_loaded_invoice(script);
        const std::string change = c.change;
        if (change == "line") {
            script.key("F8");
            script.step(' ', "", {{AT10(line.cfop), "2102"}});
            script.key("F4");
            script.key("Esc");  // back to the invoice: nothing asked
        } else if (change == "date") {
            script.step(' ', "", {{AT10(entry_date), "04122021"}});
        }
        script.key("F6");
        if (c.answer != ' ') script.answer(c.answer);
        script.step(' ', "", {{kMode10, "F"}}).answer('S');
        run();
        const long asked = questions(script);
        long loads = 0;
        for (const screen::ShownScreen& shown : script.screens())
            loads += shown.data.substr(AT10(event), 18).starts_with("REG-INTERFACE ");
        const bool kept = c.answer == 'N';
        EXPECT_EQ(asked, kept ? 2 : c.answer == 'S' ? 1 : 0);
        EXPECT_EQ(loads, kept ? 1 : 2);
        const screen::ShownScreen& before_close = script.screens().back();
        EXPECT_EQ(line_row_cfop(before_close.data, 1), kept && change == "line" ? "2102" : "    ");
        if (loaded_date.empty()) loaded_date = before_close.data.substr(AT10(entry_date), 8);
        EXPECT_EQ(before_close.data.substr(AT10(entry_date), 8), kept && change == "date" ? "04122021" : loaded_date);
        EXPECT_EQ(before_close.message.find("NÃO RECARREGADA") != std::string::npos, kept) << before_close.message;
    }
}

// "Gravar" on an invoice whose line carries a classification the
// company's register (GRLACLFI) does not hold stops at that line, and the
// message names the line, the field and the code, as the field's own check
// does; line 1, whose item has a registered classification, passes. The
// classification routine is the real one.
TEST_P(Mtlp0010Lines, TheSaveNamesTheLineWhoseClassificationIsNotRegistered) {
    for (const char* sql : {"INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_NBMSH) VALUES ('ITEM-A          ', '72085100')",
                            "INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, "
                            "ACLFI_DESC_CLASS_F) VALUES ('01', 'UNID01  ', '72085100', 'CHAPAS DE FERRO')",
                            "UPDATE UTLWRELN SET WRELN_NBMSH = '99999999' WHERE WRELN_LINHA = '002'"})
        ASSERT_EQ(db->exec(sql), "");
    std::erase_if(rig.r, [](const auto& r) { return r.first.find("CHK00025") != std::string::npos; });
    script_save();
    const screen::ShownScreen& shown = fe.screens().back();
    EXPECT_EQ(shown.message, "LINHA 002: NCM 99999999 NÃO CADASTRADO");
    EXPECT_EQ(shown.data.substr(AT10(current_line), 3), "002");
    EXPECT_EQ(shown.data.substr(kResult10, 5), "00085");
}

// "Gravar" refused by a line's check puts the person where the cause is:
// the lines window opens over the invoice on the refused line, the cursor
// on the field the message names (an NCM the register does not hold; a
// fiscal code the register marks inactive), and the refused line stays
// the current one once the rest of the key's steps have run (Esc then
// leaves the lines window, showing the line it was on). Through the
// terminal's keys, on the screen's description.
TEST_P(Mtlp0010Lines, ASaveRefusedByALineCheckComesBackOnTheLinesField) {
    for (const char* sql : {"INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_NBMSH) VALUES ('ITEM-A          ', '72085100')",
                            "INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, "
                            "ACLFI_DESC_CLASS_F) VALUES ('01', 'UNID01  ', '72085100', 'CHAPAS DE FERRO')",
                            "UPDATE UTLWRELN SET WRELN_NBMSH = '99999999' WHERE WRELN_LINHA = '002'"})
        ASSERT_EQ(db->exec(sql), "");
    std::erase_if(rig.r, [](const auto& r) { return r.first.find("CHK00025") != std::string::npos; });
    struct Case {
        const char* name;
        char active;  // the fiscal code's flag 2
        const char* message;
        const char* field;
        std::size_t offset;
        const char* line;
    } cases[] = {
        {"an NCM not registered", 'S', "LINHA 002: NCM 99999999 NÃO CADASTRADO", "LINE-NCM", AT10(line.ncm), "002"},
        {"an inactive fiscal code", 'N', "LINHA 001: Codificação Fiscal Inativa", "LINE-CFOP", AT10(line.cfop),
         "001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cancel(kMtlp0010Path);
        area = caller_area();
        flags[1] = c.active;
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        key_to_loaded_invoice(script);
        script.key("F5").key("Esc");
        end(script);
        script.answer('S');
        run();
        const std::vector<screen::ShownScreen>& shown = script.screens();
        const auto [refused, said] = erp::testing::first_refusal(
            shown, [](const screen::ShownScreen& s) { return s.data.substr(AT10(current_line), 3); });
        ASSERT_NE(refused, 0u) << "no refusal named a field:" << said;
        ASSERT_LT(refused + 1, shown.size()) << said;
        const screen::ShownScreen& after = shown[refused];
        EXPECT_EQ(after.message, c.message);
        EXPECT_EQ(after.refused_field->offset, c.offset);
        EXPECT_EQ(after.focus, c.field) << said;
        EXPECT_EQ(after.data.substr(AT10(current_line), 3), c.line);
        // Esc on the lines window: the key's remaining steps kept the line.
        EXPECT_EQ(shown[refused + 1].data.substr(AT10(current_line), 3), c.line) << said;
    }
}

// "Gravar" refused by a reference or an instalment puts the person where
// the cause is, as a refused line does: the window that holds the row
// opens over the invoice on the refused row, shown in its edit area, the
// cursor on the field to correct, and the message names the row. A header
// field the save refuses (the entry date after today, the invoice type
// that wants instalments on an invoice without any) gets the cursor on the
// invoice. Through the terminal's keys, on the screen's description.
TEST_P(Mtlp0010Screen, ASaveRefusedByAReferenceOrInstalmentComesBackOnItsField) {
    // The registers hold neither the note 9999999997, the document ZZ nor
    // the series 009 (each routine's argument that carries the code).
    for (const auto& [name, at, code, not_found] :
         {std::tuple{"CHK00066", 1, "9999999997", 347}, {"CHK00186", 1, "ZZ   ", 3}, {"CHK00237", 0, "009", 3}}) {
        auto& routine = rig.at(name);
        routine.on_call = [&routine, at, code, not_found](Args a) {
            routine.answer = a[at].str() == code ? not_found : 0;
        };
    }
    const std::string reset = "DELETE FROM UTLWRENF;\nDELETE FROM UTLWRELN;\nDELETE FROM UTLWREDP;\n"
                              "DELETE FROM UTLWRERF;\n" + interface_rows(attachment);
    struct Case {
        const char* name;
        const char* sql;                         // the interface rows changed before the load
        std::vector<screen::FieldSetting> typed; // changed after the load, before F5
        const char* message;
        const char* field;
        std::size_t offset;
        std::size_t current_at = 0;              // where the refused row's number shows; 0: none
        const char* current = "";
        bool elsewhere = true;                   // the cursor stood on another field at F5
    } cases[] = {
        {"referência com erros", "UPDATE UTLWRERF SET WRERF_STATUS = 'ER'", {},
         "REFERÊNCIA 001: Nota Fiscal Referenciada possui Erros, não pode Efetivar", "REFERENCE-KIND",
         AT10(reference.kind), AT10(reference.current), "001"},
        {"NRM referenciada não cadastrada", "",
         {{reference_at(1) + offsetof(ReferencedKeyRow, kind), "N"},
          {reference_at(1) + offsetof(ReferencedKeyRow, number), "9999999997"}},
         "NRM 9999999997 NÃO CADASTRADA", "REFERENCE-NOTE-NUMBER", AT10(reference.note_number),
         AT10(reference.current), "001"},
        {"referência não montada", "", {{AT10(reference_warning), "1"}},
         "REFERÊNCIA 001: Não foi possível montar todas as Notas referenciadas", "REFERENCE-KIND",
         AT10(reference.kind), AT10(reference.current), "001"},
        {"duplicata com erros", "UPDATE UTLWREDP SET WREDP_STATUS = 'ER' WHERE WREDP_LINHA = '002'", {},
         "DUPLICATA 002: Duplicata da Nota Fiscal possui Erros, não pode Efetivar", "BILLING-DUE-DATE",
         AT10(billing.due_date), AT10(current_instalment), "002"},
        {"documento da duplicata não cadastrado", "",
         {{instalment_at(2) + offsetof(InstalmentRow, document), "ZZ   "}}, "DOCUMENTO ZZ NÃO CADASTRADO",
         "BILLING-DOCUMENT", AT10(billing.document), AT10(current_instalment), "002"},
        {"série não cadastrada", "", {{AT10(series), "009"}}, "SÉRIE 009 NÃO CADASTRADA", "SERIES", AT10(series)},
        {"entrada depois de hoje", "", {{AT10(entry_date), "06122021"}}, "Data não pode ser maior que a data de hoje",
         "ENTRY-DATE", AT10(entry_date)},
        {"tipo que exige duplicatas", "DELETE FROM UTLWREDP", {}, "Tipo de Nota Fiscal exige Duplicata",
         "INVOICE-TYPE", AT10(invoice_type), 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec(reset + (*c.sql ? std::string(c.sql) + ";\n" : "")), "");
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        key_to_loaded_invoice(script);
        if (!c.typed.empty()) script.step(' ', "", c.typed);
        script.key("F5").key("Esc");
        end(script);
        script.answer('S').answer('S');
        run();
        const std::vector<screen::ShownScreen>& shown = script.screens();
        const auto [refused, said] = erp::testing::first_refusal(shown);
        ASSERT_NE(refused, 0u) << "no refusal named a field:" << said;
        const screen::ShownScreen& after = shown[refused];
        EXPECT_EQ(after.message, c.message) << said;
        EXPECT_EQ(after.refused_field->offset, c.offset);
        if (c.elsewhere) {
            EXPECT_NE(shown[refused - 1].focus, c.field) << said;
        }
        EXPECT_EQ(after.focus, c.field) << said;
        if (c.current_at) {
            EXPECT_EQ(after.data.substr(c.current_at, 3), c.current);
        }
    }
}

// "Alterar" on the instalments window refused (a value of zero, a due date
// another instalment has, a date that is none) puts the cursor on the field
// refused, wherever it stood when the key was pressed.
TEST_P(Mtlp0010Screen, AnInstalmentRefusedByAlterarComesBackOnItsField) {
    struct Case {
        const char* name;
        std::vector<screen::FieldSetting> typed;
        const char* result;
        const char* field;
        std::size_t offset;
    } cases[] = {
        {"valor zero", {{AT10(billing.value), "000000000000"}}, "00184", "BILLING-VALUE", AT10(billing.value)},
        {"vencimento de outra duplicata", {{AT10(billing.due_date), "20012022"}}, "00279", "BILLING-DUE-DATE",
         AT10(billing.due_date)},
        {"vencimento inexistente", {{AT10(billing.due_date), "31022022"}}, "", "BILLING-DUE-DATE",
         AT10(billing.due_date)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        key_to_loaded_invoice(script);
        script.key("F9");     // its instalments
        script.key("Enter");  // the first shown
        script.step(' ', "", c.typed);
        script.key("F4");
        script.key("Esc");
        script.answer('S');
        end(script);
        script.answer('S').answer('S');
        run();
        const std::vector<screen::ShownScreen>& shown = script.screens();
        const auto [refused, said] = erp::testing::first_refusal(shown);
        ASSERT_NE(refused, 0u) << "no refusal named a field:" << said;
        const screen::ShownScreen& after = shown[refused];
        if (*c.result) {
            EXPECT_EQ(after.data.substr(kResult10, 5), c.result) << said;
        }
        EXPECT_NE(after.data.substr(kResult10, 5), "00000") << said;
        EXPECT_EQ(after.refused_field->offset, c.offset);
        EXPECT_NE(shown[refused - 1].focus, c.field) << said;
        EXPECT_EQ(after.focus, c.field) << said;
    }
}

// The shown line carries its value as the list shows it, not zero.
TEST_P(Mtlp0010Lines, TheShownLineCarriesItsValue) {
    for (const char* shown_row : {"001", "002"}) {
        SCOPED_TRACE(shown_row);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        list_supplier(script).step('C', "REG-INTERFACE").step('C', "GRUPO-LINHA");
        script.step('C', "TELA-NRMI", {{AT10(current_line), shown_row}});
        end(script);
        run();
        const std::string& d = script.screen_at(script.screens().size() - 1).data;
        const std::size_t row = line_at(std::stoi(shown_row));
        EXPECT_NE(d.substr(row + 162, 12), std::string(12, '0'));
        EXPECT_EQ(d.substr(AT10(line.item_value), 12), d.substr(row + 162, 12));
    }
}

TEST_P(Mtlp0010Lines, TheItemCheckSetsTheLinesCheckFlag) {
    // Record 103 position 33 switches the check on; flag 13 "S", flag 5
    // "N"; the destination's classification flag from CHK00098.
    char switch33 = 'S';
    rig.at("CHK00103").on_call = [&](Args a) {
        std::string rec(50, ' ');
        rec[32] = switch33;
        text_store(a[1].bytes(), rec);
    };
    const char* classified = "N";
    rig.at("CHK00098").on_call = [&](Args a) { text_store(a[5].bytes(), classified); };
    struct Case {
        char switch33;
        const char* classified;
        int answer;
        std::size_t calls;
        const char* flag;
    } cases[] = {{'S', "N", 0, 1, "S"}, {'S', "N", 3, 1, "N"}, {'N', "N", 0, 0, "N"}, {'S', "S", 0, 0, "N"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.switch33) + c.classified + std::to_string(c.answer));
        switch33 = c.switch33;
        classified = c.classified;
        rig.at("CHK00212").answer = c.answer;
        rig.at("CHK00212").fake->clear();
        const auto screen = line_checked({});
        EXPECT_EQ(screen.data.substr(kResult10, 5), "00000");
        EXPECT_EQ(rig.at("CHK00212").calls().size(), c.calls);
        EXPECT_EQ(screen.data.substr(AT10(line.check_flag), 1), c.flag);
        EXPECT_EQ(screen.data.substr(AT10(line.flags) + 12, 1), c.classified);
    }
}

TEST_P(Mtlp0010Screen, AnUnresolvedReferenceWarnsOnlyWithTheSwitchOn) {
    struct Case {
        const char* warning;
        const char* result;
    } cases[] = {{"1", "02143"}, {"0", "00000"}};
    rig.at("CHK00066").answer = 2141;  // no receiving note with the key
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.step('C', "COD-EMPRESA", {{AT10(search_kind), "C"}, {AT10(supplier_type), "F"},
                                         {AT10(supplier_code), "00002"}, {AT10(reference_warning), c.warning}})
            .step('C', "GRUPO-NRM")
            .step('C', "REG-INTERFACE", {{AT10(finnfe), "2"}})
            .step('C', "GRUPO-REFNFE")
            .step('C', "DESEDITA-REF", {{AT10(reference.current), "001"}, {AT10(finnfe), "2"}})
            .step('C', "CRITICA-REF")
            .step('C', "AVISO-REF")
            .step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        EXPECT_EQ(script.screen_at(6).data.substr(kResult10, 5), "00000");  // never a message
        EXPECT_EQ(script.screen_at(6).data.substr(AT10(reference.kind), 11), " 0000000000");
        EXPECT_EQ(script.screen_at(7).data.substr(kResult10, 5), c.result);
    }
}

// An instalment corrected before the header checks (no working date yet)
// is compared with today's date all the same. A due date already past is
// kept as typed, with a box naming the instalment and its due date; a date
// another instalment has
// is refused.
TEST_P(Mtlp0010Screen, InstalmentChecksKeepAPastDueDateAndRefuseATakenOne) {
    struct Case {
        const char* row;
        const char* due;
        const char* result;
        bool header_checked;
        bool past = false;
    } cases[] = {
        {"001", "05122021", "00000", true},         // today
        {"001", "04122021", "00000", true, true},   // yesterday
        {"001", "20012022", "00279", true},         // instalment 2's date
        {"002", "20012022", "00000", true},         // its own date
        {"001", "06122021", "00000", false},        // tomorrow, before the header checks
        {"001", "04122021", "00000", false, true},  // yesterday, before the header checks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.due + (c.header_checked ? "" : " sem crítica do cabeçalho"));
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.step('C', "COD-EMPRESA", {{AT10(search_kind), "C"}, {AT10(supplier_type), "F"},
                                         {AT10(supplier_code), "00002"}})
            .step('C', "GRUPO-NRM")
            .step('C', "GRUPO-DUPL")
            .step('C', c.header_checked ? "CRITICA-NRM" : "TELA-NRM")
            .step('C', "DESEDITA-NRFA", {{AT10(current_instalment), c.row}})
            .step('C', "CRITICA-NRFA", {{AT10(billing.due_date), c.due}})
            .step('C', "DATA-DUP-NRM")
            .step(' ', "", {{kMode10, "F"}});
        call(program_path, area, env, conn);
        const std::size_t last = script.screens().size() - 1;
        EXPECT_EQ(script.screen_at(last).data.substr(kResult10, 5), c.result);
        // The box names the instalment and the date it means.
        EXPECT_EQ(script.message_boxes(),
                  c.past ? std::vector<std::string>{"DUPLICATA 001: Vencimento 04/12/2021 menor que a Data de hoje"}
                         : std::vector<std::string>{});
    }
}

// "Mostrar" on the instalments window asks before it shows another
// instalment over a value typed in the edit area and not taken (F4): "N"
// keeps the typing and the instalment it was typed on stays the current
// one; "S" shows the other. A value typed back as it was is no change, and
// F4 after the list's cursor moved takes the typing into the instalment
// the edit area holds.
TEST_P(Mtlp0010Screen, MostrarAsksBeforeItShowsAnotherInstalmentOverTyping) {
    struct Case {
        const char* name;
        std::vector<const char*> typed;  // due dates typed in turn on instalment 1
        char answer;                     // ' ': nothing asked
        bool altered = false;            // F4 with the cursor on instalment 2, not "Mostrar"
    } cases[] = {
        {"sem alteração", {}, ' '},
        {"digitado e desfeito", {"01022022", "20122021"}, ' '},
        {"N mantém", {"01022022"}, 'N'},
        {"S mostra a outra", {"01022022"}, 'S'},
        {"F4 na mostrada", {"01022022"}, ' ', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        list_supplier(script).step('C', "GRUPO-DUPL").step('C', "DESEDITA-NRFA", {{AT10(current_instalment), "001"}});
        for (const char* due : c.typed) script.step('C', "DOCUMENTO-NRFA", {{AT10(billing.due_date), due}});
        if (c.altered) {
            script.step('C', "CRITICA-NRFA", {{AT10(current_instalment), "002"}})
                .step('C', "DATA-DUP-NRM")
                .step('C', "EDITA-NRFA")
                .step('C', "ALTERA-NRFA");
        } else {
            script.step('C', "DESEDITA-NRFA", {{AT10(current_instalment), "002"}});
        }
        if (c.answer != ' ') script.answer(c.answer);
        script.step(' ', "", {{kMode10, "F"}}).answer('S');
        run();
        const long asked = questions(script);
        // The close asks about what F4 kept for the save.
        EXPECT_EQ(asked, (c.answer != ' ') + c.altered);
        const bool typing_left = c.answer == 'N' || c.altered;
        const std::string& d = script.screens().back().data;
        const bool other = !c.altered && c.answer != 'N';
        EXPECT_EQ(d.substr(AT10(current_instalment), 3), other ? "002" : "001");
        EXPECT_EQ(d.substr(AT10(billing.due_date), 8), other ? "20012022" : typing_left ? "01022022" : "20122021");
        EXPECT_EQ(d.substr(instalment_at(1) + 3, 8), c.altered ? "01022022" : "20122021");
        EXPECT_EQ(d.substr(instalment_at(2) + 3, 8), "20012022");
    }
}

// F9 opens the instalments window on its first instalment, shown whole in
// the edit area (due date, document and value) before any Enter.
TEST_P(Mtlp0010Screen, TheInstalmentsWindowOpensOnItsFirstInstalment) {
    screen::ScriptedFrontEnd script;
    screen::ScopedFrontEnd installed{script};
    script.use_descriptions(screen::described_keys());
    key_to_loaded_invoice(script);
    script.key("F9");
    script.step(' ', "", {{kMode10, "F"}});
    run();
    const std::string& d = script.screens().back().data;
    EXPECT_EQ(d.substr(AT10(billing.shown), 3), "001");
    EXPECT_EQ(d.substr(AT10(billing.due_date), 8), d.substr(instalment_at(1) + offsetof(InstalmentRow, due_date), 8));
    EXPECT_EQ(d.substr(AT10(billing.value), sizeof(Billing::value)),
              d.substr(instalment_at(1) + offsetof(InstalmentRow, amount), sizeof(Billing::value)));
    EXPECT_NE(d.substr(AT10(billing.value), sizeof(Billing::value)), std::string(sizeof(Billing::value), '0'));
}

// Esc on the instalments window over a due date typed and not taken asks:
// "N" keeps the typing; "S" gives it up, the edit area holding the
// instalment's date as it was.
TEST_P(Mtlp0010Screen, LeavingTheInstalmentsWindowAsksAboutTyping) {
    for (const char answer : {'N', 'S'}) {
        SCOPED_TRACE(answer);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        key_to_loaded_invoice(script);
        script.key("F9");     // its instalments
        script.key("Enter");  // the first shown
        script.step(' ', "", {{AT10(billing.due_date), "01022022"}});
        script.key("Esc");
        script.answer(answer);
        script.step(' ', "", {{kMode10, "F"}}).answer('S');
        run();
        const long asked = questions(script);
        const bool stays = answer == 'N';
        // Kept, the typing is asked about again when the screen closes.
        EXPECT_EQ(asked, stays ? 2 : 1);
        const screen::ShownScreen& last = script.screens().back();
        EXPECT_EQ(last.data.substr(AT10(billing.due_date), 8), stays ? "01022022" : "20122021");
        EXPECT_EQ(last.data.substr(instalment_at(1) + 3, 8), "20122021");
    }
}

// "Resolver" on the references window acts on what was typed in its edit
// area, never on the row as stored: a kind and note number typed (the
// note number's field not left) go into the reference they were typed on,
// checked as leaving the note number checks them; a note the register does
// not hold is refused, named, and stays as typed with the cursor on it.
// Typed over the first reference with the list's cursor moved to the
// second, Resolver asks: "N" keeps the typing in the first, "S" resolves
// the second as stored. Through the terminal's keys.
TEST_P(Mtlp0010Screen, ResolverTakesWhatWasTypedInTheReferencesWindow) {
    auto& notes = rig.at("CHK00066");
    notes.on_call = [&notes](Args a) { notes.answer = a[1].str() == "9999999997" ? 347 : 0; };
    ASSERT_EQ(db->exec("INSERT INTO UTLWRERF VALUES ('01', 'UNID01  ', '20211201', '0000123456', '" +
                       std::string(44, '5') + "', 'TESTE', '  ');"),
              "");
    struct Case {
        const char* name;
        const char* number;        // typed with the kind "N" on the first reference
        const char* chosen;        // the list's cursor at Enter
        char answer;               // ' ': nothing asked
        const char* row1;          // kind and note number of reference 1 after Enter
        const char* edit;          // what the edit area shows after Enter
        const char* current;
        const char* message = "";
    } cases[] = {
        {"digitado e resolvido", "0000000045", "001", ' ', "N0000000045", "N0000000045", "001"},
        {"NRM não cadastrada", "9999999997", "001", ' ', " 0000000000", "N9999999997", "001",
         "NRM 9999999997 NÃO CADASTRADA"},
        {"outra escolhida, digitação mantida", "0000000045", "002", 'N', "N0000000045", "N0000000045", "001"},
        {"outra escolhida, digitação abandonada", "0000000045", "002", 'S', " 0000000000", " 0000000000", "002"},
    };
    const std::size_t kind = offsetof(ReferencedKeyRow, kind);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        key_to_loaded_invoice(script);
        script.key("F7");  // its references, the first shown
        script.step(' ', "", {{AT10(reference.kind), "N"}, {AT10(reference.note_number), c.number}});
        script.step(' ', "", {{AT10(reference.current), c.chosen}});
        script.key("Enter");
        if (c.answer != ' ') script.answer(c.answer);
        script.step(' ', "", {});
        end(script);
        script.answer('S').answer('S');
        run();
        const long asked_at_enter = questions(script, "S");
        const std::vector<screen::ShownScreen>& shown = script.screens();
        const std::string said = erp::testing::transcript(shown);
        // The screen after the last of Enter's steps.
        const screen::ShownScreen& after = shown[shown.size() - 2];
        EXPECT_EQ(asked_at_enter, c.answer == 'N') << said;
        EXPECT_EQ(after.data.substr(reference_at(1) + kind, 11), c.row1) << said;
        EXPECT_EQ(after.data.substr(reference_at(2) + kind, 11), " 0000000000") << said;
        EXPECT_EQ(after.data.substr(AT10(reference.kind), 11), c.edit) << said;
        EXPECT_EQ(after.data.substr(AT10(reference.current), 3), c.current) << said;
        EXPECT_EQ(after.message, c.message) << said;
        if (*c.message) {
            EXPECT_EQ(after.focus, "REFERENCE-NOTE-NUMBER") << said;
        }
    }
}

// The NRM left (its check, then ALTERA-REF) goes into the reference the
// edit area shows, not into the one the list's cursor has moved to since.
TEST_P(Mtlp0010Screen, AnNrmLeftGoesIntoTheReferenceShown) {
    ASSERT_EQ(db->exec("INSERT INTO UTLWRERF VALUES ('01', 'UNID01  ', '20211201', '0000123456', '" +
                       std::string(44, '5') + "', 'TESTE', '  ');"),
              "");
    fe.use_descriptions(screen::described_keys());
    key_to_loaded_invoice(fe);
    fe.key("F7");  // its references, the first shown
    fe.step('C', "NRM-REF",
            {{AT10(reference.kind), "N"}, {AT10(reference.note_number), "0000000045"}, {AT10(reference.current), "002"}})
        .step('C', "ALTERA-REF");
    fe.step(' ', "", {});
    end();
    fe.answer('S').answer('S');
    run();
    const std::string& after = fe.screens()[fe.screens().size() - 2].data;
    const std::size_t kind = offsetof(ReferencedKeyRow, kind);
    EXPECT_EQ(after.substr(reference_at(1) + kind, 11), "N0000000045");
    EXPECT_EQ(after.substr(reference_at(2) + kind, 11), " 0000000000");
    EXPECT_EQ(after.substr(AT10(reference.current), 3), "001");
}

// The loaded invoice is held as stored: a series typed over it asks when
// the invoice is left (Esc); once left, the screen holds no invoice, and a
// supplier typed on the main window is nothing to ask about at the close.
TEST_P(Mtlp0010Screen, ALoadedInvoiceAsksWhenLeftAndNothingAfter) {
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        script.use_descriptions(screen::described_keys());
        key_to_loaded_invoice(script);
        if (typed) script.step(' ', "", {{AT10(series), "002"}});
        script.key("Esc");    // the invoice left
        if (typed) script.answer('S');
        script.step(' ', "", {{AT10(supplier_code), "00003"}});
        script.step(' ', "", {{kMode10, "F"}});
        run();
        const long asked = questions(script);
        // The close asked nothing: the script ended with it.
        EXPECT_EQ(asked, typed ? 1 : 0);
    }
}

// The load ends with a warning when a due date is already past: the
// message line names the instalment and its date, and the dates stay as
// the invoice gives them.
TEST_P(Mtlp0010Screen, APastDueDateIsAWarningAfterTheLoad) {
    for (const char* today : {"20211205", "20211221"}) {
        SCOPED_TRACE(today);
        ScopedFake later{routines::STDR0033, [today](Args a) {
                             text_store(a[0].bytes(), std::string(today) + "0930000000   ");
                             return 0;
                         }};
        const auto shown = after_listing({"GRUPO-DUPL", "AVISO-DUPL"});
        const bool past = std::string_view(today) == "20211221";
        EXPECT_EQ(shown.data.substr(kResult10, 5), past ? "00106" : "00000");
        EXPECT_EQ(shown.message, past ? "DUPLICATA 001: Vencimento 20/12/2021 menor que a Data de hoje" : "");
        EXPECT_EQ(shown.data.substr(instalment_at(1) + 3, 8), "20122021");
    }
}

// "Registro não cadastrado" from the header checks names the register and
// the code.
TEST_P(Mtlp0010Screen, AnUnregisteredSeriesOrTypeIsNamed) {
    struct Case {
        const char* routine;
        const char* message;
    } cases[] = {{"CHK00237", "SÉRIE 001 NÃO CADASTRADA"}, {"CHK00232", "TIPO DE NOTA FISCAL NFE NÃO CADASTRADO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        rig.at(c.routine).answer = 3;
        const auto shown = after_listing({"REG-INTERFACE", "CRITICA-NRM"});
        rig.at(c.routine).answer = 0;
        EXPECT_EQ(shown.data.substr(kResult10, 5), "00003");
        EXPECT_EQ(shown.message, c.message);
    }
}

// Every code a field of the screen checks when it is left is checked again
// before the save writes: a code its register does not hold (the check
// refuses it), put in after its field (a row loaded as it came, a value
// left unchecked), is refused by the save's checks with the field, the
// register and the code named (a line's refusal with the line's number),
// and the refused reference or instalment becomes the current one.
TEST_P(Mtlp0010Screen, TheSaveChecksEveryCodeAgain) {
    struct Case {
        const char* routine;
        int not_found;
        std::size_t code_arg;  // the argument that carries the code
        const char* code;
        std::vector<const char*> loads;
        const char* check;
        std::vector<screen::FieldSetting> fields;
        const char* message;
        std::size_t current_at = 0;  // where the refused row's number shows; 0: none
        const char* current = "";
    } cases[] = {
        {"CHK00028", 199, 2, "99997", {}, "CRITICA-NRM", {{AT10(supplier_code), "99997"}}, "FORNECEDOR F 99997 NÃO CADASTRADO"},
        {"CHK00066", 347, 1, "9999999997", {"GRUPO-REFNFE"}, "VERIFICA-REF",
         {{reference_at(1) + offsetof(ReferencedKeyRow, kind), "N"},
          {reference_at(1) + offsetof(ReferencedKeyRow, number), "9999999997"}},
         "NRM 9999999997 NÃO CADASTRADA", AT10(reference.current), "001"},
        {"CHK00186", 3, 1, "ZZ   ", {"GRUPO-DUPL"}, "VERIFICA-NRFA",
         {{instalment_at(2) + offsetof(InstalmentRow, document), "ZZ   "}}, "DOCUMENTO ZZ NÃO CADASTRADO",
         AT10(current_instalment), "002"},
        {"CHK00165", 3, 1, "5999", {"GRUPO-LINHA", "DESEDITA-NRMI"}, "CRITICA-NRMI", {{AT10(line.cfop), "5999"}},
         "LINHA 001: CFOP 5999 NÃO CADASTRADO"},
        {"CHK00025", 3, 2, "99999999       ", {"GRUPO-LINHA", "DESEDITA-NRMI"}, "CRITICA-NRMI", {{AT10(line.ncm), "99999999       "}},
         "LINHA 001: NCM 99999999 NÃO CADASTRADO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        cancel(kMtlp0010Path);
        area = caller_area();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd installed{script};
        list_supplier(script).step('C', "REG-INTERFACE");
        for (const char* e : c.loads) script.step('C', e, {{AT10(current_line), "001"}});
        script.step('C', c.check, c.fields);
        end(script);
        // The register does not hold the code (the supplier's own code is
        // found as before).
        auto& routine = rig.at(c.routine);
        const auto kept = routine.on_call;
        routine.on_call = [&, kept](Args a) {
            const bool refusing = a[c.code_arg].str() == c.code;
            if (!refusing && kept) kept(a);
            routine.answer = refusing ? c.not_found : 0;
        };
        run();
        routine.on_call = kept;
        routine.answer = 0;
        const screen::ShownScreen& shown = script.screen_at(script.screens().size() - 1);
        EXPECT_NE(shown.data.substr(kResult10, 5), "00000");
        EXPECT_EQ(shown.message, c.message);
        if (c.current_at) {
            EXPECT_EQ(shown.data.substr(c.current_at, 3), c.current);
        }
    }
}

// The lookup windows: the launcher's path is called with a fresh area
// holding the window's start mode and key; the key positions the window
// hands back land in their fields.
TEST_P(Mtlp0010Screen, TheWindowsGetTheirKeyAndHandItBack) {
    std::vector<std::string> areas;
    RecordingFake launcher_path{std::string(frame::kLauncher), [](Args a) {
                                    text_store(a[5].bytes(), "00000");
                                    text_store(a[3].bytes(), "PGMS\\LKP\\JANELA.DLL");
                                    return 0;
                                }};
    ScopedFake window{"PGMS\\LKP\\JANELA.DLL", [&](Args a) {
                          areas.push_back(std::string(a[0].str()));
                          auto& w = field_at<CommonArea>(a[0].bytes());
                          if (w.start_mode.view() == "3") std::memcpy(w.start_key.data(), "F00007", 6);
                          if (w.start_mode.view() == "2") std::memcpy(w.start_key.data() + 1, "0000000045", 10);
                          return 0;
                      }, unregistered_path};
    list_supplier()
        .step('C', "GRUPO-LINHA")
        .step('C', "WIN-LKPW0005")
        .step('C', "WIN-LKPW0122")
        .step('C', "WIN-LKPW0122LN", {{AT10(current_line), "002"}})
        .step('C', "WIN-LKPW0100", {{AT10(reference.kind), "N"}})
        .step('C', "WIN-LKPW0122DP");  // no current instalment: nothing opens
    end();
    run();
    ASSERT_EQ(areas.size(), 4u);
    const auto key = [&](std::size_t i) { return areas[i].substr(215, 25); };
    EXPECT_EQ(areas[0].substr(93, 2), "NS");
    EXPECT_EQ(areas[0].substr(0, 19), "PGMS\\LKP\\JANELA.DLL");
    EXPECT_EQ(key(0), "3F00002012345678000195000");
    EXPECT_EQ(key(1), "1011220210000123456NF000 ");
    EXPECT_EQ(key(2), "1011220210000123456LN002 ");
    EXPECT_EQ(key(3), "2N0000000000" + std::string(13, ' '));
    // The supplier window hands back its positions 1-32; LKPW0100 only
    // the number.
    EXPECT_EQ(at(5, AT10(supplier_type), 6), "F00007");
    EXPECT_EQ(at(8, AT10(reference.kind), 11), "N0000000045");
    EXPECT_EQ(at(8, kResult10, 5), "00000");
}

TEST_P(Mtlp0010Screen, ARefusedWindowChangesNothing) {
    RecordingFake refusing{std::string(frame::kLauncher), [](Args a) {
                               text_store(a[5].bytes(), "00356");
                               return 0;
                           }};
    list_supplier().step('C', "WIN-LKPW0081", {{AT10(invoice_type), "XYZ"}});
    end();
    run();
    EXPECT_EQ(at(4, AT10(invoice_type), 3), "XYZ");
    EXPECT_EQ(at(4, kResult10, 5), "00000");
    EXPECT_EQ(fe.screen_at(4).message, "");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0010Screen);
ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0010Lines);

}  // namespace
}  // namespace erp::mtl
