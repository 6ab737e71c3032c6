// The routines of the wider suite that the invoice header screen and its
// lines reader call, as this installation's stand-ins answer them, on both
// back ends: the per-line routines of an output invoice's lines, the
// customer's fiscal data, the proposed operation of a new invoice, the
// payment terms' text and the fiscal settings' tax regime at the insert.
#include "tests/pgms/SLS/slsp0005_rig.hpp"

#include "pgms/SLS/SLSV0008.hpp"

namespace erp::sls::testing::slsp0005_routines_test {
namespace {

// The shared company plus the customer's SUFRAMA registration, the operation
// proposed to a reseller in SP, a unit standard text "U" 001 and the data of
// invoice 90's items.
class Routines : public ScreenOnDb {
protected:
    std::string fixture_sql() const override {
        return fixture_rows() + R"SQL(
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_SUFRAMA, AEMDF_CONTB_ICMS) VALUES ('C', '00140', '200123456      ', 'S');
INSERT INTO GRLANTDS (ANTDS_EMPRESA, ANTDS_UNIDADE, ANTDS_DESTINO, ANTDS_UF, ANTDS_PROCEDENCIA, ANTDS_NATUREZA, ANTDS_TEXTO, ANTDS_COD_FISCAL, ANTDS_COD_ALTERN) VALUES ('01', 'UNID01  ', 'RV', 'SP', ' ', 'V02', '6102    ', '6102', '6101');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('CHAVE-FENDA     ', 'FERRAMENTA', 'LB', 'PC  ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES ('01', 'UNID01  ', 'CHAVE-FENDA     ', 'N');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL) VALUES ('01', 'UNID01  ', 'CHAVE-FENDA     ', '82054000       ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ALICATE         ', 'FERRAMENTA', 'LB', 'PC  ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES ('01', 'UNID01  ', 'ALICATE         ', 'N');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL) VALUES ('01', 'UNID01  ', 'ALICATE         ', '82054000       ');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COD_REDU) VALUES ('01', 'UNID01  ', '82054000       ', '07');
INSERT INTO GRLATPVE (ATPVE_CODIGO, ATPVE_ABREVIADA) VALUES ('RV', 'REVENDA             ');
INSERT INTO GRLATXPD (ATXPD_TIPO, ATXPD_CODIGO, ATXPD_LINHA, ATXPD_TEXTO) VALUES ('U', '001', '01', 'TEXTO PADRAO DA UNIDADE');
)SQL";
    }
    // The unit's fiscal settings: the tax regime at 91, the unit's standard
    // text "U" 001 at 97-100.
    void fiscal_settings(std::string_view regime) {
        const std::string r = record(100, {{91, regime}, {92, "00000"}, {97, "U001"}});
        db->exec("INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
                 "('CHK00241', '01', 'UNID01  ', '" + r + "')");
    }
    void new_invoice_of_customer_00140() {
        load("0000000000");
        fe.step('C', "COD-EMPRESA", {set(AT(customer_type), "C"), set(AT(customer_code), "00140")});
    }
};

// ------------------------------------------------------------ invoice lines

// An output invoice's lines load with the installation's routines: a line
// with a sales order goes to the order link, one without to the source
// key; both leave the row's fields at zeros and the load succeeds.
TEST_P(Routines, AnOutputInvoicesLinesLoadThroughTheLineRoutines) {
    db->exec("UPDATE VNDANFLN SET ANFLN_PEDIDO = '0000004711' WHERE ANFLN_LINHA_NOTA = '01'");
    db->exec("UPDATE VNDANFLN SET ANFLN_PEDIDO = '0000000000' WHERE ANFLN_LINHA_NOTA = '02'");
    db->exec("UPDATE VNDANFLN SET ANFLN_DESTINO = 'RV'");
    auto c = std::make_unique<InvoiceLinesCall>();
    std::memset(static_cast<void*>(c.get()), ' ', sizeof *c);
    c->operation_code.set("WIN-SLSP0008");
    c->invoice_type.set("S");
    std::memcpy(c->invoice_number.data(), "0000000090", 10);
    c->user_id.set("ANA");
    c->caller_program_id.set("SLSP0008");
    std::memcpy(c->result_code.data(), "00000", 5);
    c->company.set("01");
    c->unit.set("UNID01  ");
    c->database_type.set("SYBASEANY");
    std::memcpy(c->henv.data(), env, 4);
    std::memcpy(c->hdbc.data(), conn, 4);
    for (auto* f : {&c->icms_base_total, &c->freight_total, &c->insurance_total, &c->other_charges_total,
                    &c->lines_value_total})
        f->set(Decimal());
    c->last_line_number.set(Decimal());
    c->lines_read.set(Decimal());
    call_slsv0008(*c);
    EXPECT_EQ(c->result_code.view(), "00000");
    EXPECT_EQ(c->lines_read.view(), "02");
    EXPECT_EQ(c->line(1).anfln_pedido.view(), "0000004711");
    for (std::size_t n : {1u, 2u}) {
        const LineRow& row = c->line(n);
        EXPECT_EQ(std::string(row.order_link_number.view()) + std::string(row.order_link_sequence.view()) +
                      std::string(row.source_key_number.view()) + std::string(row.source_key_code.view()) +
                      std::string(row.source_quantity.view()),
                  std::string(36, '0'))
            << n;
    }
}

// ------------------------------------------------------------ customer data

// The customer's fiscal data: the SUFRAMA registration of its register
// reaches the screen and the new invoice's header; flags and delivery hours
// are not kept and come back blank; a customer without a register row
// answers blanks and still succeeds.
TEST_P(Routines, TheCustomersSuframaRegistrationReachesTheScreenAndTheInvoice) {
    load("0000000000");
    fe.step('C', "COD-EMPRESA", {set(AT(customer_type), "C"), set(AT(customer_code), "00140"),
                                 set(AT(customer_flags), "XXXXX"), set(AT(customer_delivery_hours), "OLD")});
    fe.step('C', "TIPO-NOTA-FISCAL", {set(AT(operation_nature), "5101    "), set(AT(operation_type), "V01")});
    fe.step('P', "WIN-SLSP0005", {set(AT(result), "00000")});
    close();
    run();
    EXPECT_EQ(shown(2, AT(result), 5), "00000");
    EXPECT_EQ(shown(2, AT(suframa_registration), 15), "200123456      ");
    EXPECT_EQ(shown(2, AT(customer_flags), 5), "     ");
    EXPECT_EQ(shown(2, AT(customer_delivery_hours), 20), pad("", 20));
    EXPECT_EQ(shown(4, AT(result), 5), "00000");
    EXPECT_EQ(header("ANFCD_SUFRAMA", "0000000101"), "200123456");

    cancel(kSlsp0005Path);
    fe = screen::ScriptedFrontEnd{};
    db->exec("DELETE FROM VNDAEMDF");
    fe.step('C', "COD-EMPRESA", {set(AT(result), "00000"), set(AT(customer_type), "C"),
                                 set(AT(customer_code), "00140"), set(AT(suframa_registration), "OLD")});
    close();
    run();
    EXPECT_EQ(shown(1, AT(result), 5), "00000");
    EXPECT_EQ(shown(1, AT(suframa_registration), 15), pad("", 15));
}

// ------------------------------------------------------------ proposed operation

// A new invoice's customer brings the operation of its category and state:
// the type and the nature of operation; without a row of its own the
// nature the user last used stays and no message shows.
TEST_P(Routines, ANewInvoicesCustomerBringsTheOperationOfItsCategoryAndState) {
    new_invoice_of_customer_00140();
    close();
    run();
    EXPECT_EQ(shown(2, AT(result), 5), "00000");
    EXPECT_EQ(shown(2, AT(operation_nature), 8), "6102    ");
    EXPECT_EQ(shown(2, AT(operation_type), 3), "V02");

    cancel(kSlsp0005Path);
    fe = screen::ScriptedFrontEnd{};
    db->exec("DELETE FROM GRLANTDS");
    new_invoice_of_customer_00140();
    close();
    run();
    EXPECT_EQ(shown(2, AT(result), 5), "00000");
    EXPECT_EQ(shown(2, AT(operation_nature), 8), shown(1, AT(operation_nature), 8));
    EXPECT_EQ(shown(2, AT(operation_type), 3), shown(1, AT(operation_type), 3));
}

// ------------------------------------------------------------ payment terms

TEST_P(Routines, PaymentTermsShowTheirText) {
    struct Case {
        const char* terms;
        const char* result;
        std::string text;
    };
    // An unregistered term leaves no text of the one before beside it.
    for (const Case& c : {Case{"63", "00000", pad("30/60/90 DIAS", 20)}, Case{"99", "00003", pad("", 20)}}) {
        SCOPED_TRACE(c.terms);
        fe = screen::ScriptedFrontEnd{};
        fe.step('C', "COND-PGTO-NFF", {set(AT(result), "00000"), set(AT(payment_terms), c.terms),
                                       set(AT(payment_terms_text), pad("KEPT", 20))});
        close();
        run();
        EXPECT_EQ(shown(1, AT(result), 5), c.result);
        EXPECT_EQ(shown(1, AT(payment_terms_text), 20), c.text);
        cancel(kSlsp0005Path);
    }
}

// ------------------------------------------------------------ tax regime

// The stored fiscal settings reach the insert: their position 91 is also
// the switch of the unit's standard text, which a new invoice gets as its
// observation line "ZZ" under regime "1" and not under the normal regime
// "3".
TEST_P(Routines, TheTaxRegimeOfTheFiscalSettingsDecidesTheUnitsText) {
    for (const char* regime : {"1", "3"}) {
        SCOPED_TRACE(regime);
        db->exec("DELETE FROM GRLAPRMS WHERE APRMS_ROTINA = 'CHK00241'");
        db->exec("DELETE FROM VNDANFOB");
        db->exec("DELETE FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000101'");
        db->exec("UPDATE GRLANUMS SET ANUMS_ULT_NUM = '0000000100'");
        db->exec("DELETE FROM GRLABLOQ");
        fiscal_settings(regime);
        fe = screen::ScriptedFrontEnd{};
        new_invoice_of_customer_00140();
        fe.step('C', "TIPO-NOTA-FISCAL", {set(AT(operation_nature), "5101    "), set(AT(operation_type), "V01")});
        fe.step('P', "WIN-SLSP0005", {set(AT(result), "00000")});
        close();
        run();
        EXPECT_EQ(shown(4, AT(result), 5), "00000");
        EXPECT_EQ(header("ANFCD_NUM_NOTA", "0000000101"), "0000000101");
        EXPECT_EQ(one("SELECT ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_NUM_NOTA = '0000000101'"),
                  std::string(regime) == "1" ? "TEXTO PADRAO DA UNIDADE" : "<none>");
        cancel(kSlsp0005Path);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Routines);

}  // namespace
}  // namespace erp::sls::testing
