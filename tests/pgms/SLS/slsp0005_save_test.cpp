// SLSP0005, the invoice header screen: its saves on both back ends with the
// real writers (insert, change, delete, totals) in the save bracket, the
// guards that keep every write to the invoice the screen holds, the record
// lock and its release, and the figures of the totals window.
#include "routines/CHK/CHK00034.hpp"
#include "routines/DEL/DA027R01.hpp"
#include "routines/SLS/SLSP0011.hpp"
#include "routines/SLS/SLSP0012.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/SLS/slsp0005_rig.hpp"
#include "tests/support/test_fields.hpp"

#include <algorithm>

#include "pgms/frame/screen_frame.hpp"
#include "runtime/screen/terminal_front_end.hpp"

namespace erp::sls::testing::slsp0005_save_test {
namespace {

class Saves : public ScreenOnDb {
protected:
    // A sub-screen standing in for a moment inside the run: it notes the
    // invoice locks as they stand then.
    std::vector<std::string> seen_locks;
    RecordingFake launcher{routines::STDR0038, [](Args a) {
                               const std::string id(a[2].data, 8);
                               if (a[0].data[0] == 'I')
                                   text_store(a[3].bytes(), "PGMS\\" + id.substr(0, 3) + "\\" + id + ".DLL");
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
    RecordingFake peek{routines::SLSP0011, [this](Args) {
                           seen_locks.push_back(locks());
                           return 0;
                       }};
    void look_at_locks() { fe.step('C', "WIN-SLSP0011", {set(AT(result), "00000")}); }

    // A new invoice of customer 00140 with nature 5101 and type V01.
    void new_invoice(std::string_view number = "0000000000") {
        load(number);
        fe.step('C', "COD-EMPRESA", {set(AT(customer_type), "C"), set(AT(customer_code), "00140")})
            .step('C', "TIPO-NOTA-FISCAL", {set(AT(operation_nature), "5101    "), set(AT(operation_type), "V01"),
                                            set(AT(invoice_subseries), "XYZ"), set(AT(pickup_address_code), "07"),
                                            set(AT(redispatch_carrier_code), "00142")});
    }
    void save() { fe.step('P', "WIN-SLSP0005", {set(AT(result), "00000")}); }
    // The invoice's instalments as "sequence|due|value;" each.
    std::string bill(const std::string& number) {
        std::string rows;
        char seq[2], due[8], value[20];
        db::for_each_row(ctx(),
                         "SELECT ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_VALOR FROM VNDANFPC WHERE ANFPC_TIPO_NOTA = "
                         "'S' AND ANFPC_NUM_NOTA = '" + number + "' ORDER BY ANFPC_SEQUENCIA",
                         {db::text(seq), db::text(due), db::text(value)}, [&] {
                             rows += std::string(seq, 2) + "|" + std::string(due, 8) + "|" +
                                     Decimal::parse(std::string_view(value, sizeof value)).rounded(2).str() + ";";
                             return true;
                         });
        return rows;
    }
    std::size_t count(const std::string& from_where) {
        return static_cast<std::size_t>(erp::testing::row_count(ctx(), from_where));
    }
};

// ------------------------------------------------------------------ insert

TEST_P(Saves, NumberZeroTakesTheNextNumberLockedInTheSameSave) {
    new_invoice();
    save();
    look_at_locks();
    load("0000000101");  // the description reads the new number back
    close();
    run();
    EXPECT_EQ(shown(3, AT(result), 5), "00000");
    EXPECT_EQ(shown(4, AT(invoice_number), 10), "0000000101");
    EXPECT_EQ(seen_locks, std::vector<std::string>{"S0000000101/SLSP0005 "});
    EXPECT_EQ(one("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFF'"), "0000000101");
    // The unit's document type and series, no subseries, redispatch or
    // pick-up address, the operation type's deduction flags.
    EXPECT_EQ(header("ANFCD_TIPO_NF || ANFCD_SERIE_NF", "0000000101"), "NFE001");
    EXPECT_EQ(header("ANFCD_SUB_SERIE", "0000000101"), "");
    EXPECT_EQ(header("ANFCD_REDESPACHO || ANFCD_END_RETI || ANFCD_ABT_QTD_PED || ANFCD_ABT_VLR_PED", "0000000101"),
              "0000000SS");
    EXPECT_EQ(header("ANFCD_CLIENTE || ANFCD_TRANSP || ANFCD_REPRE || ANFCD_COND_PGTO || ANFCD_FRETE", "0000000101"),
              "00140001420014163CF");
    EXPECT_EQ(shown(6, AT(mode), 1), "A");
}

// A save re-checks the customer by its code: what was typed over the
// customer's proposals (terms 30 over 63, carrier 00142) is stored as typed,
// nothing proposed again; a customer code no register holds, put on the
// screen by any path, refuses the save naming the register and the code,
// and nothing is stored.
TEST_P(Saves, ASaveRechecksTheCustomerWithoutProposingAnythingAgain) {
    new_invoice();
    fe.step('C', "TRANSPORTADORA", {set(AT(payment_terms), "30"), set(AT(carrier_code), "00142")});
    save();
    load("0000000101");
    new_invoice();
    fe.step('C', "TRANSPORTADORA", {set(AT(customer_code), "00999")});
    save();
    close();
    run();
    EXPECT_EQ(header("ANFCD_CLIENTE || ANFCD_COND_PGTO || ANFCD_TRANSP", "0000000101"), "001403000142");
    EXPECT_EQ(last(AT(result), 5), "00003");
    bool named = false;
    for (const auto& shown_screen : fe.screens())
        if (shown_screen.message.find("CLIENTE C 00999 NÃO CADASTRADO") != std::string::npos) named = true;
    EXPECT_TRUE(named);
    EXPECT_EQ(count("VNDANFCD"), 4u);  // the three of the fixture and 101
    EXPECT_EQ(one("SELECT COUNT(*) FROM VNDANFCD WHERE ANFCD_CLIENTE = '00999'"), "0");
}

TEST_P(Saves, ATypedNumberIsStoredWithoutALockFromTheSave) {
    new_invoice("0000000777");
    save();
    look_at_locks();
    close();
    run();
    EXPECT_EQ(shown(4, AT(result), 5), "00000");
    EXPECT_EQ(header("ANFCD_CLIENTE", "0000000777"), "00140");
    EXPECT_EQ(seen_locks, std::vector<std::string>{""});
    EXPECT_EQ(one("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFF'"), "0000000777");
}

TEST_P(Saves, ANewInvoiceIsInsertedOnceUntilItIsReadBack) {
    new_invoice("0000000777");
    save();
    save();
    close();
    run();
    EXPECT_EQ(shown(4, AT(result), 5), "00000");
    EXPECT_EQ(shown(5, AT(result), 5), "00003");
    EXPECT_EQ(count("VNDANFCD"), 4u);
}

TEST_P(Saves, AFailingInsertLeavesNoRowAndNoDrawnNumber) {
    // The next number would be 90, which is taken: the insert fails.
    db->exec("UPDATE GRLANUMS SET ANUMS_ULT_NUM = '0000000089'");
    new_invoice();
    save();
    close();
    run();
    EXPECT_EQ(shown(4, AT(result), 5), "00003");
    EXPECT_EQ(shown(4, AT(invoice_number), 10), "0000000000") << "the screen shows no number that was not kept";
    EXPECT_EQ(one("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFF'"), "0000000089");
    EXPECT_EQ(header("ANFCD_CLIENTE || ANFCD_TIPO_OPER", "0000000090"), "00140V01") << "the stored invoice untouched";
    EXPECT_EQ(count("VNDANFCD"), 3u);
}

TEST_P(Saves, ANewNumberLockedElsewhereRollsTheInsertBack) {
    db->exec("INSERT INTO GRLABLOQ VALUES ('VNDANFCD', '" + pad("S0000000101", 80) +
             "', 'BRUNO          ', 'SLSP0005', 'outro-host:1:1')");
    new_invoice();
    save();
    close();
    run();
    EXPECT_EQ(shown(4, AT(result), 5), "00001");
    EXPECT_EQ(header("ANFCD_CLIENTE", "0000000101"), "<none>");
    EXPECT_EQ(one("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFF'"), "0000000100");
}

// ------------------------------------------------------------------ change and delete

TEST_P(Saves, AChangeIsStoredAndLoadsBackUnchanged) {
    load("0000000090");
    fe.step('C', "TIPO-NOTA-FISCAL", {set(AT(operation_type), "V02"), set(AT(transport_remark), pad("ENTREGAR A D'\xC1VILA", 45)),
                                      set(AT(vehicle_plate), "XYZ9A87 "), set(AT(invoice_series), "999")});
    save();
    load("0000000090");
    close();
    run();
    EXPECT_EQ(shown(3, AT(result), 5), "00000");
    EXPECT_EQ(header("ANFCD_TIPO_OPER || ANFCD_ABT_QTD_PED || ANFCD_ABT_VLR_PED || ANFCD_SERIE_NF", "0000000090"),
              "V02NN001");
    EXPECT_EQ(shown(4, AT(transport_remark), 45), pad("ENTREGAR A D'\xC1VILA", 45));
    EXPECT_EQ(shown(4, AT(vehicle_plate), 8), "XYZ9A87 ");
    EXPECT_EQ(shown(4, AT(deduct_order_quantity), 2), "NN");
}

// A header save registers the bill again by the term it stores, in its own
// transaction. Invoice 90 (emitted 2024-11-05, lines 1560.00, type V01
// bearing instalments) holds the bill of term 63 (30/60/90 days: three of
// 520.00). Changed to term 28 (one instalment at 28 days) the bill is one
// instalment of 1560.00 due 2024-12-03. A term of 21 instalments, more
// than a bill holds, refuses the save: the header keeps term 28 and the
// bill stays as it was. Changed to term 45, which has no days, the bill of
// term 28 goes and none is made. A save that keeps term 45 keeps the
// instalments entered for it.
TEST_P(Saves, AChangedPaymentTermRegistersTheBillInTheSameSave) {
    std::string sql =
        "INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_DUPLICATA) VALUES "
        "('01', 'UNID01  ', 'V01', 'S');\n"
        "INSERT INTO GRLACPDI (ACPDI_EMPRESA, ACPDI_UNIDADE, ACPDI_PRAZO_PAG, ACPDI_PARCELA, ACPDI_DIAS) VALUES "
        "('01', 'UNID01  ', '63', '01', '030'), ('01', 'UNID01  ', '63', '02', '060'), "
        "('01', 'UNID01  ', '63', '03', '090'), ('01', 'UNID01  ', '28', '01', '028');\n"
        "INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, "
        "ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES "
        "('01', 'UNID01  ', 'S', '0000000090', '01', '20241205', '  ', ' ', 520.00), "
        "('01', 'UNID01  ', 'S', '0000000090', '02', '20250104', '  ', ' ', 520.00), "
        "('01', 'UNID01  ', 'S', '0000000090', '03', '20250203', '  ', ' ', 520.00);\n";
    for (int i = 1; i <= 21; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        sql += "INSERT INTO GRLACPDI (ACPDI_EMPRESA, ACPDI_UNIDADE, ACPDI_PRAZO_PAG, ACPDI_PARCELA, ACPDI_DIAS) "
               "VALUES ('01', 'UNID01  ', '99', '" + n + "', '0" + n + "');\n";
    }
    ASSERT_EQ(db->exec(sql), "");
    const std::string before = bill("0000000090");
    ASSERT_EQ(before, "01|20241205|520.00;02|20250104|520.00;03|20250203|520.00;");

    load("0000000090");
    fe.step('P', "WIN-SLSP0005", {set(AT(result), "00000"), set(AT(payment_terms), "28")});
    load("0000000090");
    fe.step('P', "WIN-SLSP0005", {set(AT(result), "00000"), set(AT(payment_terms), "99")});
    close();
    run();
    EXPECT_EQ(shown(2, AT(result), 5), "00000");
    EXPECT_EQ(shown(4, AT(result), 5), "00003");
    EXPECT_EQ(header("ANFCD_COND_PGTO", "0000000090"), "28");
    EXPECT_EQ(bill("0000000090"), "01|20241203|1560.00;");

    // A run of its own that loads invoice 90 and saves it with one field typed.
    const auto save_typed = [&](std::size_t offset, const char* typed) {
        cancel(kSlsp0005Path);
        fe = screen::ScriptedFrontEnd{};
        load("0000000090");
        fe.step('P', "WIN-SLSP0005", {set(AT(result), "00000"), set(offset, typed)});
        close();
        run();
        EXPECT_EQ(shown(2, AT(result), 5), "00000");
    };
    save_typed(AT(payment_terms), "45");
    EXPECT_EQ(header("ANFCD_COND_PGTO", "0000000090"), "45");
    EXPECT_EQ(bill("0000000090"), "");

    ASSERT_EQ(db->exec("INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, "
                       "ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES "
                       "('01', 'UNID01  ', 'S', '0000000090', '01', '20241220', '  ', ' ', 1560.00);"),
              "");
    save_typed(AT(vehicle_plate), "XYZ9A87 ");
    EXPECT_EQ(bill("0000000090"), "01|20241220|1560.00;");
}

// Writes go only to the invoice the screen holds, as loaded.
TEST_P(Saves, RefusedSaves) {
    struct Case {
        const char* name;
        const char* number;        // loaded first ("" for none)
        const char* saved_number;  // on screen at the save
        const char* mode;
        const char* result;
    };
    const Case cases[] = {
        {"confirmed invoice", "0000000091", "0000000091", "A", "00847"},
        {"denied invoice", "0000000092", "0000000092", "A", "01713"},
        {"another number typed after loading", "0000000090", "0000000091", "A", "00003"},
        {"never loaded", "", "0000000090", "A", "00003"},
        {"a new invoice never prepared", "", "0000000555", "I", "00003"},
        {"deleting the confirmed invoice", "0000000091", "0000000091", "E", "00847"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fe = screen::ScriptedFrontEnd{};
        if (*c.number) load(c.number);
        fe.step('P', "WIN-SLSP0005", {set(AT(result), "00000"), set(AT(invoice_type), "S"),
                                      set(AT(invoice_number), c.saved_number), set(AT(mode), c.mode),
                                      set(AT(customer_code), "00150"), set(AT(operation_type), "V02")});
        close();
        run();
        EXPECT_EQ(last(AT(result), 5), c.result);
        cancel(kSlsp0005Path);
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM VNDANFCD WHERE ANFCD_CLIENTE = '00140' AND ANFCD_TIPO_OPER = 'V01'"), "3");
    EXPECT_EQ(count("VNDANFCD"), 3u);
}

TEST_P(Saves, ADeleteTakesTheHeaderAndItsLinesAndTheNumberOpensEmpty) {
    load("0000000090");
    fe.step('C', "EXCLUIR", {set(AT(mode), "E")});
    save();
    fe.answer('S');  // "Confirma a Exclusão ?"
    load("0000000090");
    close();
    run();
    EXPECT_EQ(shown(3, AT(result), 5), "00000");
    EXPECT_EQ(header("ANFCD_CLIENTE", "0000000090"), "<none>");
    EXPECT_EQ(count("VNDANFLN"), 0u);
    EXPECT_EQ(shown(4, AT(mode), 1), "I");
    EXPECT_EQ(shown(4, AT(customer_code), 5), "00000");
}

TEST_P(Saves, AFailingDeleteWriterRollsBackAndSaysNothingWasStored) {
    ScopedFake remover{routines::DA027R01, [](Args) { return -1; }};
    load("0000000090");
    fe.step('C', "EXCLUIR", {set(AT(mode), "E")});
    save();
    fe.answer('S');
    close();
    run();
    EXPECT_EQ(shown(3, AT(result), 5), "00003");
    EXPECT_EQ(fe.screen_at(3).message, "NOTA FISCAL S 0000000090 NÃO EXCLUÍDA");
    EXPECT_EQ(header("ANFCD_CLIENTE", "0000000090"), "00140");
    EXPECT_EQ(count("VNDANFLN"), 2u);
}

// A delete is asked once: declined, nothing goes and the message says so;
// with no invoice read, nothing is asked and nothing deleted.
TEST_P(Saves, ADeleteIsAskedOnceAndNoInvoiceReadDeletesNothing) {
    load("0000000090");
    fe.step('C', "EXCLUIR", {set(AT(mode), "E")});
    save();
    fe.answer('N');
    load("0000000000");
    fe.step('C', "EXCLUIR", {set(AT(result), "00000")});
    close();
    run();
    EXPECT_EQ(shown(3, AT(result), 5), "00003");
    EXPECT_EQ(fe.screen_at(3).message, "EXCLUSÃO NÃO CONFIRMADA: NOTA FISCAL S 0000000090 MANTIDA");
    EXPECT_EQ(header("ANFCD_CLIENTE", "0000000090"), "00140");
    EXPECT_EQ(count("VNDANFLN"), 2u);
    EXPECT_EQ(fe.screen_at(5).message, "NENHUMA NOTA FISCAL LIDA: NADA EXCLUÍDO");
    EXPECT_EQ(count("VNDANFCD"), 3u);
}

// A customer without its commercial row: the save names the register and
// writes nothing, however often it is asked.
TEST_P(Saves, ACustomerWithoutCommercialDataIsNamedAndNothingIsWritten) {
    ASSERT_EQ(db->exec("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, "
                       "AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('C', '00160', "
                       "'055666777000120', '00000000000', 'J', 'SEM COMERCIAL       ', 'AT', 'SP', 'BR')"),
              "");
    new_invoice();
    fe.step('C', "COD-EMPRESA", {set(AT(result), "00000"), set(AT(customer_code), "00160")});
    save();
    save();
    close();
    run();
    EXPECT_EQ(last(AT(result), 5), "00003");
    for (std::size_t at : {5u, 6u})
        EXPECT_EQ(fe.screen_at(at).message, "CLIENTE C 00160 SEM DADOS COMERCIAIS (VNDAEMCM)");
    EXPECT_EQ(count("VNDANFCD"), 3u);
    EXPECT_EQ(one("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFF'"), "0000000100");
}

// A code a field check refused is checked again by the save: the
// representative 00000 refused, F5 writes nothing; a valid one typed, it saves.
// The vehicle's plate is what the NF-e can state: 7 letters and digits (6
// for an older plate). One with a hyphen, a blank inside or an eighth
// character is refused by its field and by the save, which writes nothing:
// the NF-e would cut it or be refused for it.
TEST_P(Saves, APlateTheNfeCannotStateIsRefusedByItsFieldAndTheSave) {
    const struct {
        const char* plate;
        bool taken;
    } cases[] = {{"XYZ9A87 ", true}, {"ABC1234 ", true}, {"AB1234  ", true}, {"        ", true},
                 {"QRS-4E2U", false}, {"QRS4E2UF", false}, {"ABC 123 ", false}, {"ABC12   ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plate);
        fe = screen::ScriptedFrontEnd{};
        load("0000000090");
        fe.step('C', "PLACA-VEICULO", {set(AT(result), "00000"), set(AT(vehicle_plate), c.plate)});
        save();
        close();
        run();
        const std::string plate = std::string(c.plate).substr(0, std::string(c.plate).find_last_not_of(' ') + 1);
        const std::string said = "PLACA " + plate + ": informe 7 letras e algarismos, sem hífen nem espaço";
        EXPECT_EQ(fe.screen_at(2).message, c.taken ? "" : said);
        EXPECT_EQ(fe.screen_at(3).message, c.taken ? "" : said);
        EXPECT_EQ(shown(3, AT(result), 5), c.taken ? "00000" : "00003");
        EXPECT_EQ(header("RTRIM(SUBSTR(ANFCD_OBS_TRNS, 1, 8))", "0000000090") == plate, c.taken);
        cancel(kSlsp0005Path);
    }
}

TEST_P(Saves, ACodeTheFieldCheckRefusedIsCheckedAgainByTheSave) {
    new_invoice();
    fe.step('C', "REPRESENTANTE", {set(AT(result), "00000"), set(AT(representative_code), "00000")});
    save();
    fe.step('C', "REPRESENTANTE", {set(AT(result), "00000"), set(AT(representative_code), "00141")});
    save();
    close();
    run();
    EXPECT_EQ(fe.screen_at(5).message.substr(0, 20), "REPRESENTANTE 00000:") << fe.screen_at(5).message;
    EXPECT_EQ(shown(5, AT(result), 5), "00094");
    EXPECT_EQ(shown(7, AT(result), 5), "00000");
    EXPECT_EQ(count("VNDANFCD"), 4u);
    EXPECT_EQ(header("ANFCD_REPRE", "0000000101"), "00141");
}

// ------------------------------------------------------------------ a lock let go

// A load refused by another session's lock: F5 asks the lock again. While
// the other session holds it the save stays refused; once it lets go, the
// save writes what was typed, under this screen's lock. Had the other
// session changed the invoice before letting go, the save writes nothing:
// the screen keeps what was typed where the other session changed nothing
// (the plate), shows the other session's value where both changed (the
// carrier), names that field, and the next F5 saves.
TEST_P(Saves, ASaveAfterTheOtherSessionLetTheInvoiceGoTakesTheLock) {
    const std::string other = "INSERT INTO GRLABLOQ VALUES ('VNDANFCD', '" + pad("S0000000090", 80) +
                              "', 'BRUNO          ', 'SLSP0005', 'outro-host:1:1')";
    for (const bool changed_meanwhile : {false, true}) {
        SCOPED_TRACE(changed_meanwhile ? "changed by the other session" : "left as it was");
        db->exec("DELETE FROM GRLABLOQ");
        db->exec("UPDATE VNDANFCD SET ANFCD_TRANSP = '00142' WHERE ANFCD_NUM_NOTA = '0000000090'");
        db->exec(other);
        // The other session lets go (and may have changed the invoice).
        ScopedFake lets_go{routines::SLSP0012, [&](Args) {
                               if (changed_meanwhile)
                                   db->exec("UPDATE VNDANFCD SET ANFCD_TRANSP = '00145' WHERE ANFCD_NUM_NOTA = "
                                            "'0000000090'");
                               db->exec("DELETE FROM GRLABLOQ WHERE ABLOQ_SESSAO = 'outro-host:1:1'");
                               return 0;
                           }};
        const auto f5 = [&] { fe.step('P', "WIN-SLSP0005", {set(AT(result), "00000")}); };
        fe = screen::ScriptedFrontEnd{};
        seen_locks.clear();
        load("0000000090");
        // typed once: the plate, and another carrier
        fe.step('P', "WIN-SLSP0005",
                {set(AT(result), "00000"), set(AT(vehicle_plate), "XYZ9A87 "), set(AT(carrier_code), "00143")});
        fe.step('C', "WIN-SLSP0012", {set(AT(result), "00000")});
        f5();
        look_at_locks();
        f5();
        close();
        run();
        EXPECT_EQ(shown(1, AT(result), 5), "00001");
        EXPECT_EQ(shown(2, AT(result), 5), "00001");
        EXPECT_NE(latin1_to_utf8(shown(2, 2, 62)).find("NOTA FISCAL S 0000000090"), std::string::npos);
        EXPECT_EQ(shown(4, AT(result), 5), changed_meanwhile ? "00003" : "00000");
        if (changed_meanwhile) {
            // The field by its label where a description gave one, else by its name.
            const auto named = [](std::string_view field) {
                const std::string label = screen::field_label("PGMS\\SLS\\SLSP0005", field);
                return label.empty() ? std::string(field) : latin1_to_utf8(label);
            };
            const std::string said = fe.screen_at(4).message;
            EXPECT_NE(said.find("ALTERADA POR OUTRO USUÁRIO"), std::string::npos) << said;
            EXPECT_NE(said.find(named("CARRIER-CODE")), std::string::npos) << said << ": the field both changed";
            EXPECT_EQ(said.find(named("VEHICLE-PLATE")), std::string::npos) << said;
            EXPECT_EQ(shown(4, AT(carrier_code), 5), "00145") << "the other session's value where both changed";
            EXPECT_EQ(shown(4, AT(vehicle_plate), 8), "XYZ9A87 ") << "what was typed where only this screen changed";
        }
        EXPECT_EQ(seen_locks, std::vector<std::string>{"S0000000090/SLSP0005 "});
        EXPECT_EQ(shown(6, AT(result), 5), "00000");
        EXPECT_EQ(header("ANFCD_OBS_TRNS", "0000000090").substr(0, 8), "XYZ9A87 ");
        EXPECT_EQ(header("ANFCD_TRANSP", "0000000090"), changed_meanwhile ? "00145" : "00143");
        cancel(kSlsp0005Path);
    }
}

// ------------------------------------------------------------------ lock release

TEST_P(Saves, BReleasesTheInvoiceLockOnlyForVNDANFCD) {
    load("0000000090");
    fe.step('B', "ADMANRMC");
    look_at_locks();
    fe.step('B', "VNDANFCD");
    look_at_locks();
    close();
    run();
    EXPECT_EQ(seen_locks, (std::vector<std::string>{"S0000000090/SLSP0005 ", ""}));
}

// ------------------------------------------------------------------ totals

class Totals : public Saves {
protected:
    void open() { fe.step('C', "WIN1-SLSP0005", {set(AT(result), "00000")}); }
    static std::string amount(std::string_view digits) { return std::string(12 - digits.size(), '0') + std::string(digits); }
};

TEST_P(Totals, TheWindowSumsTheLinesByTax) {
    load("0000000090");
    open();
    fe.step('C', "DET-ICMS");
    close();
    run();
    EXPECT_EQ(shown(2, TOT(icms_base), 12), amount("156000"));
    EXPECT_EQ(shown(2, TOT(icms_value), 12), amount("24720"));
    EXPECT_EQ(shown(2, TOT(ipi_base), 12), amount("0"));
    EXPECT_EQ(shown(2, TOT(products_total), 12), amount("156000"));
    EXPECT_EQ(shown(2, TOT(lines_total), 12), amount("156000"));
    EXPECT_EQ(shown(2, TOT(invoice_total), 12), amount("156000"));
    EXPECT_EQ(shown(2, TOT(grid), 28), "0000" + amount("0") + amount("156000")) << "code T: products in row 1";
    // The ICMS detail: one row per rate, the rest zeros.
    const std::string detail = shown(3, TOT(grid), 84);
    EXPECT_NE(detail.find("1800" + amount("100000") + amount("18000")), std::string::npos) << detail;
    EXPECT_NE(detail.find("1200" + amount("56000") + amount("6720")), std::string::npos) << detail;
    EXPECT_EQ(detail.substr(56), "0000" + amount("0") + amount("0"));
}

TEST_P(Totals, AnEleventhRateIsNeitherShownNorSummed) {
    std::string lines;
    for (int i = 1; i <= 11; ++i) {
        char n[3];
        std::snprintf(n, sizeof n, "%02d", i + 2);
        lines += "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
                 "ANFLN_TIPO_LINHA, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS, ANFLN_VALOR_LINHA) VALUES "
                 "('01', 'UNID01  ', 'S', '0000000090', '" + std::string(n) + "', 'P', " + std::to_string(i) +
                 ", 100, " + std::to_string(i) + ", 0);\n";
    }
    db->exec("DELETE FROM VNDANFLN;\n" + lines);
    load("0000000090");
    open();
    close();
    run();
    // Ten of the eleven rates: 1000.00 of base, whatever rate is left out.
    EXPECT_EQ(shown(2, TOT(icms_base), 12), amount("100000"));
}

TEST_P(Totals, SufrumaDiscount) {
    struct Case {
        const char* name;
        const char* rate;
        const char* base;
        const char* event;
        const char* discount;
        const char* total;
        const char* result;
    };
    const Case cases[] = {
        {"7.00 on 1000.00", "0700", "000000100000", "BASE-SUF-NFF", "000000007000", "000000149000", "00000"},
        {"7.50 on 100.10 rounds", "0750", "000000010010", "VALOR-SUF-NFF", "000000000751", "000000155249", "00000"},
        {"equal to the lines", "1000", "000001560000", "VALOR-SUF-NFF", "000000156000", "000000000000", "00000"},
        {"above the lines", "5000", "000000400000", "VALOR-SUF-NFF", "000000200000", "000000156000", "01562"},
        {"above the lines, from the base", "5000", "000000400000", "BASE-SUF-NFF", "000000200000", "000000156000",
         "00000"},
        {"zero rate", "0000", "000000100000", "BASE-SUF-NFF", "000000000000", "000000156000", "00000"},
        {"recalculated on the ICMS base", "0500", "000000000001", "RECALCULA", "000000007800", "000000148200",
         "00000"},
        {"recalculated without a rate", "0000", "000000000001", "RECALCULA", "000000000000", "000000156000",
         "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fe = screen::ScriptedFrontEnd{};
        load("0000000090");
        open();
        fe.step('C', c.event, {set(TOT(suframa_percent), c.rate), set(TOT(suframa_base), c.base)});
        close();
        run();
        EXPECT_EQ(shown(3, TOT(suframa_value), 12), c.discount);
        EXPECT_EQ(shown(3, TOT(invoice_total), 12), c.total);
        EXPECT_EQ(shown(3, AT(result), 5), c.result);
        cancel(kSlsp0005Path);
    }
}

TEST_P(Totals, ATotalBelowTheMinimumGives536WithoutACreditCheck) {
    RecordingFake credit{routines::CHK00034, [](Args) { return 0; }};
    db->exec("UPDATE VNDAEMFD SET AEMFD_LIM_CREDITO = 50000");
    load("0000000090");
    open();
    fe.step('C', "VALOR-TOTAL-NFF");
    close();
    run();
    EXPECT_EQ(shown(3, AT(result), 5), "00536");
    EXPECT_TRUE(credit.calls().empty());
}

TEST_P(Totals, TheTotalsSaveWritesTheHeldInvoiceOnly) {
    load("0000000090");
    open();
    fe.step('C', "BASE-SUF-NFF", {set(TOT(suframa_percent), "0700"), set(TOT(suframa_base), "000000100000")})
        .step('P', "WIN1-SLSP0005");
    load("0000000090");
    load("0000000000");
    fe.step('P', "WIN1-SLSP0005", {set(AT(result), "00000")});
    close();
    run();
    EXPECT_EQ(shown(4, AT(result), 5), "00000");
    EXPECT_EQ(latin1_to_utf8(shown(4, 2, 62)), latin1_to_utf8(pad(utf8_to_latin1(
                                                   "TOTAIS DA NOTA FISCAL S 0000000090 GRAVADOS"), 62)));
    EXPECT_EQ(header("ANFCD_TOT_NOTA", "0000000090").substr(0, 4), "1490");
    EXPECT_EQ(shown(5, AT(suframa_percent), 4), "0700");
    EXPECT_EQ(shown(5, AT(header_amounts) + 24, 12), "000000007000") << "the discount comes back";
    EXPECT_EQ(shown(7, AT(result), 5), "00003") << "a new invoice has no totals to write";
    EXPECT_EQ(latin1_to_utf8(shown(7, 2, 62)), latin1_to_utf8(pad(utf8_to_latin1(
                                                   "NENHUMA NOTA FISCAL LIDA: TOTAIS NÃO GRAVADOS"), 62)));
    EXPECT_EQ(count("VNDANFCD WHERE ANFCD_VALOR_SUF > 0"), 1u);
}

// Esc on the totals window (F7) asks before a value typed there and not
// saved is given up: "N" stays on the window with it, "S" goes back with
// the stored value put back, so that leaving the screen then asks nothing
// more. Nothing typed, or a value typed and typed back, asks nothing.
TEST_P(Totals, EscOnTheWindowAsksBeforeATypedValueIsGivenUp) {
    const std::string question = latin1_to_utf8(frame::kLeaveUnsavedText);
    struct Case {
        const char* name;
        std::vector<std::string> percents;  // typed in turn into "% SUFRAMA"
        char answer;                        // to the question on Esc, if asked
        long asked;                         // questions in all, the screen's close included
        const char* percent_after;          // "% SUFRAMA" as the screen ends
    } cases[] = {
        {"nothing typed", {}, 'S', 0, "0000"},
        {"a rate typed, stay", {"0700"}, 'N', 2, "0700"},
        {"a rate typed, leave", {"0700"}, 'S', 1, "0000"},
        {"a rate typed and typed back", {"0700", "0000"}, 'S', 0, "0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fe = screen::ScriptedFrontEnd{};
        fe.use_descriptions(screen::described_keys());
        load("0000000090");
        fe.key("F7");
        for (const std::string& v : c.percents) fe.step(' ', "", {set(TOT(suframa_percent), v)});
        fe.key("Esc");
        fe.answer(c.answer);
        close();
        fe.answer('S');
        run();
        const long asked = std::count_if(fe.dialogs().begin(), fe.dialogs().end(), [&](const screen::ShownDialog& d) {
            return d.kind == screen::DialogKind::Options && d.texts.size() > 1 && d.texts[1] == question;
        });
        EXPECT_EQ(asked, c.asked);
        const std::string before_close = fe.screens().back().data;
        EXPECT_EQ(before_close.substr(TOT(suframa_percent), 4), c.percent_after);
        EXPECT_EQ(count("VNDANFCD WHERE ANFCD_PERC_SUF > 0"), 0u) << "nothing saved";
        cancel(kSlsp0005Path);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Saves);
ERP_DB_TEST_ON_BOTH_BACKENDS(Totals);

}  // namespace
}  // namespace erp::sls::testing
