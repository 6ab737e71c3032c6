// The output-register run TXBI0003: its selection text, the invoices it
// takes, the header and item rules, the rows per fiscal code, the writes
// and their rollback, refusals and the report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgms/TXB/booked_invoice.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/CHK/CHK00170.hpp"
#include "routines/DEL/DA071R01.hpp"
#include "routines/INS/DA070N01.hpp"
#include "routines/INS/DA071N01.hpp"
#include "routines/INS/DA072N01.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/UPD/DA027C01.hpp"
#include "tests/pgms/LKP/reader_test.hpp"
#include "tests/pgms/TXB/txbi0003_support.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::txb::register_testing::txbi0003_test {
namespace {

// An amount column as whole cents, the same text on both back ends.
std::string cents(std::string_view column) { return fmt::format("CAST(ROUND({} * 100) AS INTEGER)", column); }

// The prints' golden files (ERP_UPDATE_GOLDEN=1 writes them instead).
fs::path golden_path(const std::string& name) { return erp::testing::source_path("tests/pgms/TXB/golden") / name; }

// ---------------------------------------------------------------- selection text

OutputRegisterParameters record(const std::string& bytes) {
    OutputRegisterParameters p;
    std::copy_n(bytes.data(), sizeof p, reinterpret_cast<char*>(&p));
    return p;
}

TEST(RegisterSelection, RangesBecomeEqualitiesOrRangesAndNothingElse) {
    const std::string head =
        "SELECT ANFCD_NUM_NOTA FROM VNDANFCD WHERE ANFCD_EMPRESA = '01' AND ANFCD_UNIDADE = 'UNID01  ' AND "
        "ANFCD_TIPO_NOTA = 'S' AND ";
    const std::string tail =
        "(ANFCD_FLAG_RSCD IS NULL OR ANFCD_FLAG_RSCD = ' ') AND " + std::string(kInvoiceHasBookedLine) +
        " ORDER BY ANFCD_NUM_NOTA";

    struct Case {
        std::string params;
        std::string pieces;  // between the head and the tail
        std::size_t number_piece, date_piece;
    };
    const Case cases[] = {
        {parameters(), "", 0, 0},
        {parameters("0", "01122026", "31122026", "2", "0000000001", "0000000009"), "", 0, 0},
        {parameters(" ", "", "", "1", "0000000123", "0000000123"), " ANFCD_NUM_NOTA = '0000000123' AND ", 35, 0},
        {parameters(" ", "", "", "1", "0000000100", "0000000200"),
         " ANFCD_NUM_NOTA >= '0000000100' AND ANFCD_NUM_NOTA <= '0000000200' AND ", 71, 0},
        {parameters("1", "10122026", "10122026"), " ANFCD_DATA_EMISSAO = '20261210' AND ", 0, 37},
        {parameters("1", "01122026", "31122026"),
         " ANFCD_DATA_EMISSAO >= '20261201' AND ANFCD_DATA_EMISSAO <= '20261231' AND ", 0, 75},
        {parameters("1", "01122026", "31122026", "1", "0000000100", "0000000200"),
         " ANFCD_NUM_NOTA >= '0000000100' AND ANFCD_NUM_NOTA <= '0000000200' AND "
         " ANFCD_DATA_EMISSAO >= '20261201' AND ANFCD_DATA_EMISSAO <= '20261231' AND ",
         71, 75},
    };
    for (const Case& c : cases) {
        const auto sql = register_invoices(record(c.params), kCompany, kUnit);
        ASSERT_TRUE(sql.has_value()) << c.pieces;
        EXPECT_EQ(sql->str(), head + c.pieces + tail);
        EXPECT_EQ(c.pieces.size(), c.number_piece + c.date_piece);
    }

    // The lines of one invoice: by its whole key, joined, nothing sorted.
    const std::string lines = register_invoice_lines(kCompany, kUnit, "0000000123").str();
    EXPECT_TRUE(lines.starts_with("SELECT ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_TIPO_EMPR,"));
    EXPECT_TRUE(lines.ends_with(
        " ELSE '0' END,IND_COND_ENTREGA,MODA_COND_ENTREGA FROM VNDANFCD,GRLATINF, GRLASERI,GRLACPAG,GRLACETR, "
        "VNDANFLN,GRLACOFI,ENGAITCD, VNDAVITM WHERE ANFCD_EMPRESA = '01' AND ANFCD_UNIDADE = 'UNID01  ' AND "
        "ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000000123' AND "
        "(ANFCD_FLAG_RSCD IS NULL OR ANFCD_FLAG_RSCD = ' ') AND ATINF_EMPRESA = ANFCD_EMPRESA AND "
        "ATINF_UNIDADE = ANFCD_UNIDADE AND "
        "ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF AND ACPAG_EMPRESA = ANFCD_EMPRESA "
        "AND ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO AND COND_ENTR_VENDA = ANFCD_FRETE "
        "AND ANFLN_EMPRESA = ANFCD_EMPRESA AND ANFLN_UNIDADE = ANFCD_UNIDADE AND ANFLN_TIPO_NOTA = ANFCD_TIPO_NOTA "
        "AND ANFLN_NUM_NOTA = ANFCD_NUM_NOTA AND AVITM_EMPRESA = ANFLN_EMPRESA AND AVITM_UNIDADE = ANFLN_UNIDADE "
        "AND AVITM_COD_ITEM = ANFLN_PRODUTO AND AITCD_COD_ITEM = ANFLN_PRODUTO AND ACOFI_EMPRESA = ANFLN_EMPRESA "
        "AND ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO = ANFLN_COD_FISCAL AND " +
        std::string(kInvoiceHasBookedLine)))
        << lines;
}

TEST(RegisterSelection, BoundsThatAreNotNumbersOrDaysSelectNothing) {
    struct Case {
        std::string params;
        int fault;
    };
    const Case cases[] = {
        {parameters(" ", "", "", "1", "000000012'", "0000000123"), 102},
        {parameters(" ", "", "", "1", "0000000123", "00000A0123"), 102},
        {parameters(" ", "", "", "1", "", ""), 102},
        {parameters("1", "31022026", "31122026"), 18},
        {parameters("1", "01122026", "3112202'"), 18},
        {parameters("1", "", ""), 18},
        // A range not in use is not looked at.
        {parameters("0", "xxxxxxxx", "", "2", "'", ""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(register_parameter_fault(record(c.params)), c.fault) << c.params.substr(80);
        EXPECT_EQ(register_invoices(record(c.params), kCompany, kUnit).has_value(), c.fault == 0);
    }
}

// ---------------------------------------------------------------- runs

class OutputRegister : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return registers_sql(); }

    void add(const std::string& sql) { ASSERT_EQ(db->exec(sql), ""); }
    // An invoice with one line per entry of `lines`.
    void invoice(const Invoice& i, const std::vector<Line>& lines) {
        std::string sql = invoice_sql(i);
        for (const Line& l : lines) sql += line_sql(i, l);
        add(sql);
    }

    RegisterRun run(const std::string& params = parameters()) {
        last_ = run_register(*db, param_file(), &params, print_file().string());
        return last_;
    }
    std::string printed() const { return file_bytes(print_file()); }
    fs::path param_file() const { return work_.path() / "LVFLGRSA"; }
    fs::path print_file() const { return work_.path() / "LVFRGRSA"; }

    std::vector<std::string> query(const std::string& sql, std::size_t columns) { return rows(ctx(), sql, columns); }
    std::string mark(std::string_view number) {
        const auto r = query(fmt::format("SELECT ANFCD_FLAG_RSCD FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '{}'", number), 1);
        return r.empty() ? "?" : r[0];
    }
    std::vector<std::string> booked_headers() {
        return query("SELECT ARSHD_NUM_NF FROM LVFARSHD ORDER BY ARSHD_NUM_NF", 1);
    }
    // Invoice 1 of one line; invoice 2 of a product line and a freight line.
    void two_invoices() {
        for (const char* table : {"LVFARSHD", "LVFARSIT", "LVFARSCD", "VNDANFLN", "VNDANFCD"})
            add(std::string("DELETE FROM ") + table + ";");
        Invoice whole;
        whole.number = "0000000001";
        invoice(whole, {Line{}});
        Invoice lacking;
        lacking.number = "0000000002";
        Line freight;
        freight.line = "02";
        freight.kind = "O";
        freight.item = "FRETE";
        freight.goods = "40";
        freight.accounting = "40";
        invoice(lacking, {Line{}, freight});
    }
    std::size_t count(std::string_view table) {
        return static_cast<std::size_t>(erp::testing::row_count(ctx(), table));
    }

    Clock clock_;
    TempFolder work_;
    RegisterRun last_;
};

TEST_P(OutputRegister, TakesElectronicInvoicesByStatusAndOthersByTheirFlag) {
    struct Case {
        const char* number;
        const char* kind;
        const char* status;
        const char* flag;
        bool booked;
    };
    const Case cases[] = {
        {"0000000001", "VND", "D", " ", true},  {"0000000002", "VND", "I", " ", true},
        {"0000000003", "VND", "C", " ", true},  {"0000000004", "VND", "P", " ", true},
        {"0000000005", "VND", " ", "I", false}, {"0000000006", "VND", "A", "I", false},
        {"0000000007", "V01", " ", "I", true},  {"0000000008", "V01", "P", " ", false},
    };
    for (const Case& c : cases) {
        Invoice i;
        i.number = c.number;
        i.kind = c.kind;
        i.status = c.status;
        i.flag = c.flag;
        invoice(i, {Line{}});
    }
    // Booked already, or of a fiscal code that is not for the books.
    Invoice done;
    done.number = "0000000009";
    done.booked = "S";
    invoice(done, {Line{}});
    Invoice not_books;
    not_books.number = "0000000010";
    Line l;
    l.code = "5949";
    invoice(not_books, {l});
    // One line for the books is enough: the invoice is booked whole, its
    // line under a code kept out of the books too (as the fiscal file
    // declares it and the NF-e totals it).
    Invoice mixed;
    mixed.number = "0000000011";
    Line out = l;
    out.line = "02";
    invoice(mixed, {Line{}, out});

    // NULL reads as blank, in the booked flag, the NF-e state and the
    // invoice register's flag alike (rows written by hand or an import).
    struct NullCase {
        const char* number;
        const char* kind;
        const char* nulls;  // the columns set to NULL
        bool booked;
    };
    const NullCase null_cases[] = {
        {"0000000012", "VND", "ANFCD_FLAG_RSCD = NULL", true},
        {"0000000013", "VND", "ANFCD_FLAG_RSCD = NULL, ANFCD_STS_NFE = NULL", false},
        {"0000000014", "V01", "ANFCD_FLAG_RSCD = NULL, ANFCD_FLAG_NOTA = NULL, ANFCD_STS_NFE = NULL", false},
        {"0000000015", "V01", "ANFCD_FLAG_RSCD = NULL, ANFCD_STS_NFE = NULL", true},
    };
    for (const NullCase& c : null_cases) {
        Invoice i;
        i.number = c.number;
        i.kind = c.kind;
        invoice(i, {Line{}});
        add(std::string("UPDATE VNDANFCD SET ") + c.nulls + " WHERE ANFCD_NUM_NOTA = '" + c.number + "';");
    }

    const RegisterRun r = run();
    EXPECT_EQ(r.result.view(), "00000");
    // Nothing refused, but the report names each invoice of the range it
    // did not book, and why.
    const std::string report = printed();
    for (const char* named : {"0000000005  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')",
                              "0000000006  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO 'A')",
                              "0000000008  NAO LANCADA: NF NAO IMPRESSA",
                              "0000000010  NAO LANCADA: NENHUM COD. FISCAL DA NF MARCADO PARA OS LIVROS",
                              "0000000013  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')",
                              "0000000014  NAO LANCADA: NF NAO IMPRESSA"})
        EXPECT_NE(report.find(named), std::string::npos) << named << "\n" << report;
    for (const char* booked : {"0000000001", "0000000004", "0000000007", "0000000009", "0000000011", "0000000012",
                               "0000000015"})
        EXPECT_EQ(report.find(std::string(booked) + "  NAO"), std::string::npos) << booked;
    EXPECT_FALSE(fs::exists(param_file()));
    for (const Case& c : cases) {
        EXPECT_EQ(mark(c.number), c.booked ? "S" : "") << c.number;
    }
    for (const NullCase& c : null_cases) {
        EXPECT_EQ(mark(c.number), c.booked ? "S" : "") << c.number;
    }
    EXPECT_EQ(booked_headers(), (std::vector<std::string>{"0000000001", "0000000002", "0000000003", "0000000004",
                                                          "0000000007", "0000000011", "0000000012", "0000000015"}));
    EXPECT_EQ(query("SELECT ARSIT_LINHA_NOTA FROM LVFARSIT WHERE ARSIT_NUM_NF = '0000000011' ORDER BY 1", 1),
              (std::vector<std::string>{"01", "02"}));
    // A booked invoice is not selected again.
    add("DELETE FROM LVFARSHD WHERE ARSHD_NUM_NF = '0000000001';");
    EXPECT_EQ(run().result.view(), "00000");
    EXPECT_EQ(booked_headers().size(), 7u);
}

TEST_P(OutputRegister, RangesLimitTheRun) {
    for (const char* n : {"0000000100", "0000000101", "0000000102"}) {
        Invoice i;
        i.number = n;
        i.emitted = n == std::string("0000000102") ? "20261211" : "20261210";
        invoice(i, {Line{}});
    }
    EXPECT_EQ(run(parameters(" ", "", "", "1", "0000000101", "0000000101")).result.view(), "00000");
    EXPECT_EQ(booked_headers(), (std::vector<std::string>{"0000000101"}));
    EXPECT_EQ(run(parameters("1", "10122026", "10122026")).result.view(), "00000");
    EXPECT_EQ(booked_headers(), (std::vector<std::string>{"0000000100", "0000000101"}));
}

TEST_P(OutputRegister, ParametersThatCannotBeUsedBookNothing) {
    invoice(Invoice{}, {Line{}});
    RecordingFake file_errors(routines::STDR0028, [](Args) { return 0; });
    struct Case {
        const char* why;
        std::optional<std::string> params;  // none: no file
        const char* result;
    };
    const Case cases[] = {
        {"no file", std::nullopt, "01442"},
        {"an empty file", std::string(), "01442"},
        {"a quote in a number", parameters(" ", "", "", "1", "0000000001", "000000010'"), "00102"},
        {"a letter in a number", parameters(" ", "", "", "1", "00000000X1", "0000000100"), "00102"},
        {"no such day", parameters("1", "30022026", "31122026"), "00018"},
    };
    for (const Case& c : cases) {
        fs::remove(param_file());
        RegisterRun r;
        if (c.params) {
            r = run(*c.params);
        } else {
            r = run_register(*db, param_file(), nullptr, print_file().string());
        }
        EXPECT_EQ(r.result.view(), c.result) << c.why;
        EXPECT_EQ(r.print.trimmed(), "") << c.why;
        EXPECT_EQ(mark("0000000100"), "") << c.why;
        EXPECT_EQ(count("LVFARSHD"), 0u) << c.why;
    }
    EXPECT_EQ(file_errors.calls().size(), 1u) << "the missing file is reported";
}

TEST_P(OutputRegister, HeaderSituationPaymentAndFreight) {
    struct Case {
        const char* number;
        const char* kind;
        const char* status;
        const char* flag;
        const char* emitted;
        const char* row;  // situation|payment|freight|cancelled
    };
    const Case cases[] = {
        {"0000000001", "VND", "D", "I", "20261210", "04|2|0|"},
        {"0000000002", "VND", "I", "I", "20261210", "05|2|0|"},
        {"0000000003", "V01", " ", "C", "20261210", "02|2|0|C"},
        {"0000000004", "CMP", "P", "I", "20261210", "06|2|0|"},
        {"0000000005", "VND", "P", "I", "20261210", "00|2|0|"},
        {"0000000006", "VND", "P", "I", "20120630", "00|9|0|"},
        {"0000000007", "VND", "P", "I", "20120701", "00|2|0|"},
        {"0000000008", "VND", "P", "I", "20111231", "00|9|1|"},
    };
    for (const Case& c : cases) {
        Invoice i;
        i.number = c.number;
        i.kind = c.kind;
        i.status = c.status;
        i.flag = c.flag;
        i.emitted = c.emitted;
        invoice(i, {Line{}});
    }
    ASSERT_EQ(run().result.view(), "00000");
    const auto got = query(
        "SELECT ARSHD_NUM_NF, ARSHD_SITUACAO, ARSHD_IND_PGTO, ARSHD_IND_FRETE, ARSHD_FLAG_CANCELADA FROM LVFARSHD "
        "ORDER BY ARSHD_NUM_NF",
        5);
    ASSERT_EQ(got.size(), std::size(cases));
    for (std::size_t n = 0; n < got.size(); ++n)
        EXPECT_EQ(got[n], std::string(cases[n].number) + "|" + cases[n].row);
    // The rest of one header: dates day first in the record, year first in
    // the table; booking date of the run's clock.
    EXPECT_EQ(query("SELECT ARSHD_TIPO_NF, ARSHD_SERIE_NF, ARSHD_DATA_EMISSAO, ARSHD_DATA_LANC, ARSHD_DATA_ENT_SAI, "
                    "ARSHD_TIPO_NOTA, ARSHD_TIPO_EMPR, ARSHD_CLIENTE, ARSHD_UF, ARSHD_SERIE_SINTEGRA, ARSHD_MODELO "
                    "FROM LVFARSHD WHERE ARSHD_NUM_NF = '0000000005'",
                    11),
              (std::vector<std::string>{"NFE|1|20261210|20261213|20261210|S|C|00042|SP|U|55"}));
}

// A payment term stored without its kind (a typed invoice's term, blank
// or NULL) never leaves the payment indicator blank: the invoice's bill
// tells it, as the fiscal file reads it too.
TEST_P(OutputRegister, APaymentTermWithoutItsKindReadsTheBill) {
    struct Case {
        const char* number;
        const char* kind;  // ACPAG_TIPO_PGTO as an SQL value
        std::vector<const char*> due;  // the instalments' due dates
        const char* payment;
    };
    const Case cases[] = {
        {"0000000001", "NULL", {"20270109", "20270208", "20270310"}, "1"},
        {"0000000002", "' '", {"20261210"}, "0"},
        {"0000000003", "NULL", {}, "2"},
        {"0000000004", "'X'", {"20261210", "00000000"}, "1"},
        {"0000000005", "'0'", {"20270109"}, "0"},
    };
    for (const Case& c : cases) {
        for (const char* table : {"LVFARSHD", "LVFARSIT", "LVFARSCD", "VNDANFPC"}) add(std::string("DELETE FROM ") + table + ";");
        add(std::string("UPDATE GRLACPAG SET ACPAG_TIPO_PGTO = ") + c.kind + ";");
        Invoice i;
        i.number = c.number;
        invoice(i, {Line{}});
        int n = 0;
        for (const char* due : c.due)
            add(fmt::format("INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, "
                            "ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_VALOR) VALUES ('01', 'UNID01  ', 'S', '{}', "
                            "'{:02}', '{}', 10);",
                            c.number, ++n, due));
        ASSERT_EQ(run().result.view(), "00000") << c.number;
        EXPECT_EQ(query("SELECT ARSHD_IND_PGTO FROM LVFARSHD", 1), (std::vector<std::string>{c.payment})) << c.number;
    }
}

TEST_P(OutputRegister, TotalsOfFreightInsuranceAndOtherLines) {
    Line product;
    product.freight = "10";
    product.insurance = "2";
    product.expenses = "3";
    Line freight;
    freight.line = "02";
    freight.kind = "O";
    freight.item = "FRETE";
    freight.goods = "40";
    freight.accounting = "45";
    Line ignored;
    ignored.line = "03";
    ignored.kind = "X";
    ignored.freight = "1000";
    invoice(Invoice{}, {product, freight, ignored});
    ASSERT_EQ(run().result.view(), "00000");
    EXPECT_EQ(query(fmt::format("SELECT {}, {}, {} FROM LVFARSHD", cents("ARSHD_VALOR_FRETE"),
                                cents("ARSHD_VALOR_SEGURO"), cents("ARSHD_VALOR_DESPESAS")),
                    3),
              (std::vector<std::string>{"5500|200|300"}));
    // The freight line is an item; the line of another type is not.
    EXPECT_EQ(query("SELECT ARSIT_LINHA_NOTA, ARSIT_TIPO_LINHA, ARSIT_PRODUTO FROM LVFARSIT ORDER BY 1", 3),
              (std::vector<std::string>{"01|P|ROL-6204", "02|O|FRETE"}));
}

TEST_P(OutputRegister, PisAndCofinsFollowTheFiscalCodeFlags) {
    // 5102: PIS recoverable and exempt, ICMS out of its base. 6102: nothing
    // recoverable; PIS both exempt and other, COFINS other alone.
    add("UPDATE GRLACOFI SET ACOFI_ISENTO_PIS = 'S', ACOFI_ICMS_INT_PIS = 'N' WHERE ACOFI_CODIGO = '5102';");
    add("UPDATE GRLACOFI SET ACOFI_ISENTO_IPI = 'S', ACOFI_OUT_COFINS = 'S' WHERE ACOFI_CODIGO = '6102';");
    Line a;  // 1,000.00 less 100.00 discount, ICMS 108.00
    a.discount = "100";
    a.icms_base = "600";
    a.icms = "108";
    a.ipi_base = "700";
    a.pis_base = "500";
    Line b;  // 6102: exempt = base, other = work less base
    b.line = "02";
    b.code = "6102";
    b.icms_rate = "12";
    b.icms_base = "400";
    b.pis_base = "300";
    Line c;  // 6102 again, work below the base: other is zero
    c.line = "03";
    c.code = "6102";
    c.icms_rate = "12";
    c.goods = "100";
    c.icms_base = "400";
    c.pis_base = "300";
    invoice(Invoice{}, {a, b, c});
    ASSERT_EQ(run().result.view(), "00000");
    const std::string sql =
        fmt::format("SELECT ARSIT_LINHA_NOTA, {}, {}, {}, {}, {}, {} FROM LVFARSIT ORDER BY 1", cents("ARSIT_BASE_PIS"),
                    cents("ARSIT_VALOR_PIS"), cents("ARSIT_ISENTO_PIS"), cents("ARSIT_OUTRAS_PIS"),
                    cents("ARSIT_ISENTO_COFINS"), cents("ARSIT_OUTRAS_COFINS"));
    EXPECT_EQ(query(sql, 7), (std::vector<std::string>{
                                 // PIS work 1000 - 100 - 108 = 792, exempt 792 - 500
                                 "01|50000|1650|29200|0|0|0",
                                 // PIS 300 and 700; COFINS other alone: the whole work amount
                                 "02|0|0|30000|70000|0|100000",
                                 // work 100 below the base 400: other zero
                                 "03|0|0|30000|0|0|10000",
                             }));
}

TEST_P(OutputRegister, IpiInTheIcmsBaseAndSubstitution) {
    add("UPDATE GRLACOFI SET ACOFI_INTEGRA_ICMS = 'S', ACOFI_SUBT_INT_PIS = 'S', ACOFI_ICMS_INT_PIS = ' ' "
        "WHERE ACOFI_CODIGO = '5102';");
    Line l;
    l.icms_base = "600";
    l.pis_base = "500";
    l.st_rate = "7";
    l.st_base = "150";
    l.st = "10.5";
    l.accounting = "1060.5";
    // A second line without ICMS: its entry is read back as an ST row.
    Line st = l;
    st.line = "02";
    st.icms_rate = "0";
    st.icms_base = "0";
    st.icms = "0";
    add("UPDATE GRLACOFI SET ACOFI_ISENTO_PIS = 'S' WHERE ACOFI_CODIGO = '5102';");
    invoice(Invoice{}, {l, st});
    ASSERT_EQ(run().result.view(), "00000");
    // ICMS other: the accounting value 1060.50 less the base; PIS work 1000
    // + 10.50 ST, ICMS left in (flag blank): exempt 510.50.
    EXPECT_EQ(query(fmt::format("SELECT {}, {} FROM LVFARSIT ORDER BY ARSIT_LINHA_NOTA", cents("ARSIT_OUTRAS_ICMS"),
                                cents("ARSIT_ISENTO_PIS")),
                    2),
              (std::vector<std::string>{"46050|51050", "106050|51050"}));
    // The reader of the adjustment rows finds the substitution rate.
    lkp::testing::ReaderCall c({1, 1, 5, 3, 3, 10, 4, 10, 2, 5, 66600}, true);
    c.set(1, "2").set(2, "F").set(3, "00002").set(4, "NFE").set(5, "1").set(6, "0000000100");
    c.set(8, "0000000050");
    c.run(routines::CHK00170, *db);
    EXPECT_EQ(c.result(), "00000");
    bool st_rate = false;
    for (std::size_t n = 0; n < std::stoul(c.p(10)); ++n) st_rate |= c.p(11).substr(n * 74 + 46, 4) == "0700";
    EXPECT_TRUE(st_rate) << c.p(11).substr(0, 2 * 74);
}

TEST_P(OutputRegister, WritersRunInOrderForTheLinesPresent) {
    std::vector<Line> lines;
    for (const char* n : {"01", "02", "05"}) {
        Line l;
        l.line = n;
        l.code = n == std::string("02") ? "6102" : "5102";
        l.icms_rate = n == std::string("02") ? "12" : "18";
        lines.push_back(l);
    }
    invoice(Invoice{}, lines);
    std::vector<std::string> order;
    const auto recorder = [&order](std::string name, std::size_t shown) {
        return [&order, name, shown](Args a) {
            order.push_back(name + (shown ? " " + std::string(a[shown].str()) : ""));
            return 0;
        };
    };
    ScopedFake r01(routines::DA071R01, recorder("DA071R01", 0));
    ScopedFake n01(routines::DA071N01, recorder("DA071N01", 0));
    ScopedFake n72(routines::DA072N01, recorder("DA072N01", 3));
    ScopedFake n70(routines::DA070N01, recorder("DA070N01", 4));
    ScopedFake c01(routines::DA027C01, recorder("DA027C01", 1));
    ASSERT_EQ(run().result.view(), "00000");
    EXPECT_EQ(order, (std::vector<std::string>{"DA071R01", "DA071N01", "DA072N01 01", "DA072N01 02", "DA072N01 05",
                                               "DA070N01 5102", "DA070N01 6102", "DA027C01 0000000100"}));
}

TEST_P(OutputRegister, FiscalCodesOfOneInvoiceJoinByCodeAndRate) {
    std::vector<Line> lines;
    for (int n = 1; n <= 4; ++n) {
        Line l;
        l.line = fmt::format("{:02}", n);
        if (n == 4) {
            l.code = "6102";
            l.icms_rate = "12";
        }
        lines.push_back(l);
    }
    invoice(Invoice{}, lines);
    ASSERT_EQ(run().result.view(), "00000");
    EXPECT_EQ(query(fmt::format("SELECT ARSCD_COD_FISCAL, {}, {}, ARSCD_DATA_LANC FROM LVFARSCD ORDER BY 1",
                                cents("ARSCD_PERC_ICMS"), cents("ARSCD_VALOR_CONTABIL")),
                    4),
              (std::vector<std::string>{"5102|1800|300000|20261213", "6102|1200|100000|20261213"}));
    EXPECT_EQ(count("LVFARSIT"), 4u);
}

TEST_P(OutputRegister, TwentyOnePairsRefuseTheInvoice) {
    std::vector<Line> lines;
    for (int n = 1; n <= 21; ++n) {
        Line l;
        l.line = fmt::format("{:02}", n);
        l.code = std::to_string(7000 + n);
        lines.push_back(l);
    }
    Invoice i;
    i.number = "0000004567";
    invoice(i, lines);
    for (int pass = 0; pass < 2; ++pass) {
        const RegisterRun r = run();
        EXPECT_EQ(r.result.view(), "02146") << "the refused invoice is left out";
        EXPECT_EQ(r.print.trimmed(), print_file().string());
        const std::string report = printed();
        const std::size_t at = report.find("0000004567");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(report.substr(at, 71), "0000004567  N\xe3o foi poss\xedvel montar lan\xe7" "amento p/ todas as linhas da NF");
        EXPECT_EQ(report.find("0000004567", at + 1), std::string::npos) << "one line per invoice";
        EXPECT_EQ(mark("0000004567"), "");
        EXPECT_EQ(count("LVFARSHD") + count("LVFARSIT") + count("LVFARSCD"), 0u);
    }
}

// An invoice one of whose registers lacks a row is booked not at all: no
// register rows, no mark; the report names it with its first missing row,
// and the run answers 02146 while the invoice beside it is booked.
TEST_P(OutputRegister, AMissingRegisterRowLeavesTheInvoiceOutWholeAndNamed) {
    struct Case {
        const char* deleted;
        const char* named;
    };
    const Case cases[] = {
        {"DELETE FROM VNDAVITM WHERE RTRIM(AVITM_COD_ITEM) = 'FRETE'",
         "0000000002  NAO LANCADA: LINHA 02 ITEM FRETE SEM DADOS COMERCIAIS (VNDAVITM)"},
        {"DELETE FROM ENGAITCD WHERE RTRIM(AITCD_COD_ITEM) = 'FRETE'",
         "0000000002  NAO LANCADA: LINHA 02 ITEM FRETE NAO CADASTRADO (ENGAITCD)"},
        {"UPDATE VNDANFLN SET ANFLN_COD_FISCAL = '6999' WHERE ANFLN_NUM_NOTA = '0000000002' AND ANFLN_LINHA_NOTA = '02'",
         "0000000002  NAO LANCADA: LINHA 02 COD. FISCAL 6999 NAO CADASTRADO (GRLACOFI)"},
        {"UPDATE VNDANFCD SET ANFCD_TIPO_OPER = 'XYZ' WHERE ANFCD_NUM_NOTA = '0000000002'",
         "0000000002  NAO LANCADA: TIPO DE NF XYZ NAO CADASTRADO (GRLATINF)"},
        {"UPDATE VNDANFCD SET ANFCD_COND_PGTO = '99' WHERE ANFCD_NUM_NOTA = '0000000002'",
         "0000000002  NAO LANCADA: CONDICAO DE PAGAMENTO 99 NAO CADASTRADA (GRLACPAG)"},
        {"DELETE FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000002'", "0000000002  NAO LANCADA: NF SEM LINHAS (VNDANFLN)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        two_invoices();
        add(std::string(c.deleted) + ";");

        const RegisterRun r = run();
        EXPECT_EQ(r.result.view(), "02146");
        EXPECT_EQ(booked_headers(), (std::vector<std::string>{"0000000001"}));
        EXPECT_EQ(query("SELECT ARSIT_NUM_NF FROM LVFARSIT WHERE ARSIT_NUM_NF = '0000000002'", 1).size(), 0u);
        EXPECT_EQ(mark("0000000002"), "");
        const std::string report = printed();
        EXPECT_NE(report.find(c.named), std::string::npos) << report;
        EXPECT_EQ(report.find("0000000002", report.find(c.named) + 1), std::string::npos) << "named once";
        for (const char* table : {"GRLACPAG", "GRLACETR", "GRLACOFI", "ENGAITCD", "VNDAVITM", "GRLATINF", "GRLASERI"})
            add(std::string("DELETE FROM ") + table + ";");
        add(registers_sql());
    }
    // Every register whole, both are booked with every line.
    two_invoices();
    EXPECT_EQ(run().result.view(), "00000");
    EXPECT_EQ(booked_headers(), (std::vector<std::string>{"0000000001", "0000000002"}));
    EXPECT_EQ(query("SELECT ARSIT_LINHA_NOTA FROM LVFARSIT WHERE ARSIT_NUM_NF = '0000000002' ORDER BY 1", 1),
              (std::vector<std::string>{"01", "02"}));
}

// A tax situation the books cannot state (an origin outside 0 to 8, an
// ICMS situation outside its table, an IPI, PIS or COFINS situation stated
// but outside its table) or an amount below zero keeps the invoice out,
// named with the line and the stored value; a cancelled invoice states no
// situation and is booked.
TEST_P(OutputRegister, ASituationTheBooksCannotStateLeavesTheInvoiceOut) {
    struct Case {
        const char* set;  // on line 01 of invoice 2
        const char* named;
    };
    const Case cases[] = {
        {"ANFLN_COD_TRIB = '0 '", "0000000002  NAO LANCADA: LINHA 01 CST DO ICMS '0 ' INVALIDO"},
        {"ANFLN_COD_TRIB = NULL", "0000000002  NAO LANCADA: LINHA 01 CST DO ICMS '  ' INVALIDO"},
        {"ANFLN_COD_TRIB = '99'", "0000000002  NAO LANCADA: LINHA 01 CST DO ICMS '99' INVALIDO"},
        {"ANFLN_COD_ORIG = ' '", "0000000002  NAO LANCADA: LINHA 01 ORIGEM DA MERCADORIA ' ' INVALIDA"},
        {"ANFLN_COD_ORIG = '9'", "0000000002  NAO LANCADA: LINHA 01 ORIGEM DA MERCADORIA '9' INVALIDA"},
        {"ANFLN_CST_IPI = '5 '", "0000000002  NAO LANCADA: LINHA 01 CST DO IPI '5 ' INVALIDO"},
        {"ANFLN_CST_IPI = NULL", "0000000002  NAO LANCADA: LINHA 01 CST DO IPI EM BRANCO NA LINHA COM IPI"},
        {"ANFLN_CST_PIS = 'ZZ'", "0000000002  NAO LANCADA: LINHA 01 CST DO PIS 'ZZ' INVALIDO"},
        {"ANFLN_CST_COFINS = '1 '", "0000000002  NAO LANCADA: LINHA 01 CST DO COFINS '1 ' INVALIDO"},
        // No amount below zero: a discount past the line's goods (named
        // by its figure: the freight of line 02 shared into it, -10.00), an
        // ICMS stored negative.
        {"ANFLN_VALOR_ENTR = 0, ANFLN_VALOR_DSC = 50, ANFLN_VALOR_LINHA = -50",
         "0000000002  NAO LANCADA: LINHA 01 COM VALOR NEGATIVO: VALOR DA LINHA -10.00"},
        {"ANFLN_VALOR_ICMS = -9", "0000000002  NAO LANCADA: LINHA 01 COM VALOR NEGATIVO: ICMS -9.00"},
        // A quantity or unit price stored negative, named as stored, as the
        // NF-e runs and the audit files name them.
        {"ANFLN_QTD_IMP = -2.5", "0000000002  NAO LANCADA: LINHA 01 COM VALOR NEGATIVO: QUANTIDADE -2.50"},
        {"ANFLN_VALOR_UNIT = -0.001", "0000000002  NAO LANCADA: LINHA 01 COM VALOR NEGATIVO: VALOR UNITARIO -0.001"},
        {"ANFLN_QTD_IMP = -1, ANFLN_VALOR_UNIT = -10",
         "0000000002  NAO LANCADA: LINHA 01 COM VALOR NEGATIVO: QUANTIDADE -1.00, VALOR UNITARIO -10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        two_invoices();
        add(std::string("UPDATE VNDANFLN SET ") + c.set +
            " WHERE ANFLN_NUM_NOTA = '0000000002' AND ANFLN_LINHA_NOTA = '01';");
        const RegisterRun r = run();
        EXPECT_EQ(r.result.view(), "02146");
        EXPECT_EQ(booked_headers(), (std::vector<std::string>{"0000000001"}));
        EXPECT_EQ(mark("0000000002"), "");
        const std::string report = printed();
        EXPECT_NE(report.find(c.named), std::string::npos) << report;
    }
    // IPI without IPI, PIS and COFINS not stated (blank) are booked as they
    // are; so is a cancelled invoice whatever its lines state.
    two_invoices();
    add("UPDATE VNDANFLN SET ANFLN_CST_IPI = '  ', ANFLN_VALOR_IPI = 0, ANFLN_CST_PIS = NULL, "
        "ANFLN_CST_COFINS = '  ' WHERE ANFLN_NUM_NOTA = '0000000001';\n"
        "UPDATE VNDANFLN SET ANFLN_COD_TRIB = '0 ' WHERE ANFLN_NUM_NOTA = '0000000002';\n"
        "UPDATE VNDANFCD SET ANFCD_FLAG_NOTA = 'C', ANFCD_STS_NFE = 'C' WHERE ANFCD_NUM_NOTA = '0000000002';");
    EXPECT_EQ(run().result.view(), "00000") << printed();
    EXPECT_EQ(booked_headers(), (std::vector<std::string>{"0000000001", "0000000002"}));
}

TEST_P(OutputRegister, AWriterThatFailsRollsTheInvoiceBack) {
    Invoice first;
    first.number = "0000000001";
    invoice(first, {Line{}});
    Invoice second;
    second.number = "0000000002";
    Line a, b;
    b.line = "02";
    invoice(second, {a, b});
    // The second item of invoice 2 fails; invoice 1 stands.
    int calls = 0;
    ScopedFake failing(routines::DA072N01, [&calls](Args) { return ++calls == 3 ? -1 : 0; });
    const RegisterRun r = run();
    EXPECT_EQ(r.result.view(), "02146");
    EXPECT_EQ(mark("0000000001"), "S");
    EXPECT_EQ(mark("0000000002"), "");
    EXPECT_EQ(booked_headers(), (std::vector<std::string>{"0000000001"}));
    EXPECT_NE(printed().find("0000000002  Falha ao gravar no livro; NF n\xe3o lan\xe7" "ada"), std::string::npos);
}

TEST_P(OutputRegister, LineNumbersOutsideTheSlotsOrRepeatedRefuseTheInvoice) {
    Invoice zero;
    zero.number = "0000000001";
    Line l0;
    l0.line = "00";
    invoice(zero, {l0});
    // Series 9 is in its register twice: every line comes twice.
    Invoice twice;
    twice.number = "0000000002";
    twice.series = "9  ";
    invoice(twice, {Line{}});
    Invoice good;
    good.number = "0000000003";
    invoice(good, {Line{}});
    ASSERT_EQ(run().result.view(), "02146");
    EXPECT_EQ(booked_headers(), (std::vector<std::string>{"0000000003"}));
    const std::string report = printed();
    for (const char* n : {"0000000001", "0000000002"})
        EXPECT_NE(report.find(std::string(n) + "  Linha da NF com n\xfamero fora de 01 a 99 ou repetida"),
                  std::string::npos)
            << n;
}

TEST_P(OutputRegister, ReportPagesAndThePrinter) {
    // 50 refused invoices: 48 lines on page 1, two on page 2.
    std::string sql;
    for (int n = 1; n <= 50; ++n) {
        Invoice i;
        i.number = fmt::format("{:010}", n);
        Line l;
        l.line = "00";
        sql += invoice_sql(i) + line_sql(i, l);
    }
    add(sql);
    const std::string params = parameters("1", "01122026", "31122026");
    ASSERT_EQ(run(params).result.view(), "02146");
    erp::testing::expect_golden(printed(), golden_path("TXBI0003_two_pages.txt"));
    EXPECT_EQ(printed().find('\f'), printed().rfind('\f')) << "one eject, before page 2";

    const fs::path spooled = work_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + spooled.string() + "'").c_str(), 1);
    const RegisterRun lp = run_register(*db, param_file(), &params, ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(lp.print.trimmed(), ":LP:");
    const std::string on_paper = file_bytes(spooled);
    // The same pages, then one eject after the last line.
    EXPECT_EQ(std::count(on_paper.begin(), on_paper.end(), '\f'), 2);
    EXPECT_TRUE(on_paper.ends_with("\f\n") || on_paper.ends_with("\f")) << on_paper.substr(on_paper.size() - 4);
}

TEST_P(OutputRegister, AReportThatCannotBeOpenedStopsTheRun) {
    invoice(Invoice{}, {Line{}});
    RecordingFake file_errors(routines::STDR0028, [](Args) { return 0; });
    const std::string params = parameters();
    const RegisterRun r =
        run_register(*db, param_file(), &params, (work_.path() / "no-such-folder" / "LVFRGRSA").string());
    EXPECT_EQ(r.result.view(), "01472");
    EXPECT_EQ(r.print.trimmed(), "");
    EXPECT_EQ(mark("0000000100"), "");
    EXPECT_TRUE(fs::exists(param_file()));
    EXPECT_EQ(file_errors.calls().size(), 1u);
}

TEST_P(OutputRegister, TheTableHoldsAtMost89999Lines) {
    static_assert(kRegisterLineLimit == 89'999);
    EXPECT_EQ(register_line_limit, kRegisterLineLimit) << "a run applies the table's own limit";
    // The same limit reached with 2,999 lines (three blocks of the table):
    // 30 invoices of 99 lines and one of 30 make 3,000.
    struct LowerLimit {
        LowerLimit() { register_line_limit = 2'999; }
        ~LowerLimit() { register_line_limit = kRegisterLineLimit; }
    } lower;
    std::string sql;
    for (int n = 1; n <= 31; ++n) {
        Invoice i;
        i.number = fmt::format("{:010}", n);
        sql += invoice_sql(i);
    }
    add(sql);
    add("INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, ANFLN_PERC_ICMS, "
        "ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) "
        "SELECT ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, L.N, 'ROL-6204        ', '5102', "
        "'0', '00', 'P', 18, 10, 10 FROM VNDANFCD, (SELECT SUBSTR(CAST(100 + A.D * 10 + B.D AS CHAR(3)), 2, 2) AS N FROM "
        "(SELECT 0 AS D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
        "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) A, (SELECT 0 AS D "
        "UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL "
        "SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) B) L WHERE L.N <> '00' AND "
        "(ANFCD_NUM_NOTA < '0000000031' OR L.N <= '30');");
    ASSERT_EQ(count("VNDANFLN"), 3'000u);
    const RegisterRun over = run();
    EXPECT_EQ(over.result.view(), "00597");
    EXPECT_EQ(over.print.trimmed(), "");
    EXPECT_EQ(count("LVFARSHD"), 0u);

    add("DELETE FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000031' AND ANFLN_LINHA_NOTA = '30';");
    // Every line reaches the item writer (counted here: its inserts are
    // tested above), every invoice is written and marked.
    std::size_t items = 0;
    ScopedFake item_writer(routines::DA072N01, [&items](Args) {
        ++items;
        return 0;
    });
    const RegisterRun full = run();
    EXPECT_EQ(full.result.view(), "00000");
    EXPECT_EQ(items, 2'999u);
    EXPECT_EQ(count("LVFARSHD"), 31u);
    EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFCD WHERE ANFCD_FLAG_RSCD = 'S'", 1).at(0), "31");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(OutputRegister);

}  // namespace
}  // namespace erp::txb::register_testing
