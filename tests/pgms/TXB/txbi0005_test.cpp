// The electronic register of issued invoices: the number forms, the
// statement, a period's register (golden, the outside check, and the
// layout's cases at their fields), the one-page print, and the failures
// that leave the earlier register as it was.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "apps/batch_main.hpp"
#include "pgms/TXB/TXBI0005.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/TXB/TXBI0005.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/txbi0004_support.hpp"
#include "tests/pgms/TXB/txbi0005_support.hpp"
#include "tests/support/invoice_register_checker.hpp"
#include "tests/support/lost_connection.hpp"

namespace erp::txb::invoice_register::txbi0005_test {
namespace {

namespace fs = std::filesystem;
namespace check = erp::testing::invoice_register_check;
using erp::testing::file_bytes;
using erp::testing::TempFolder;

fs::path golden_path(std::string_view name) {
    return erp::testing::source_path("tests/pgms/TXB/golden/txbi0005/" + std::string(name));
}

// ---------------------------------------------------------------- forms

TEST(InvoiceRegisterForms, NumbersDatesAndDigits) {
    struct Case {
        Form form;
        const char* value;
        const char* text;  // null: too wide
    };
    for (const Case& c : {Case{Form::V15, "1234.5", "000000001234,50"}, Case{Form::V15, "-10.00", "000000000010,00"},
                          Case{Form::V15, "0.999", "000000000000,99"}, Case{Form::U16, "1.123456789", "00000000001,1234"},
                          Case{Form::P5, "18", "18,00"}, Case{Form::P5, "100", nullptr},
                          Case{Form::Q12, "2.5", "0000002,5000"}, Case{Form::Q12, "12345678.9", nullptr},
                          Case{Form::Q12, "9999999.9999", "9999999,9999"}, Case{Form::W15, "41.25", "00000000041,250"},
                          Case{Form::V15, "999999999999.99", "999999999999,99"},
                          Case{Form::V15, "1000000000000", nullptr}}) {
        const std::optional<std::string> t = number_form(c.form, Decimal::parse(c.value));
        if (c.text) {
            EXPECT_EQ(t.value_or("(largo)"), c.text) << c.value;
        } else {
            EXPECT_FALSE(t.has_value()) << c.value << " gives " << t.value_or("");
        }
    }
    EXPECT_EQ(register_date("20230201"), "01/02/2023");
    EXPECT_EQ(register_date_time("20261231"), "31/12/2026 00:00:00");
    EXPECT_EQ(digits_of("5.102   ", 4), "5102");
    EXPECT_EQ(digits_of("5.1     ", 4), "51");
    EXPECT_EQ(digits_of("(19) 3232-4545", 10), "1932324545");
    EXPECT_EQ(digits_of("ISENTO", 14), "");
}

TEST(InvoiceRegisterStatement, SelectsThePeriodOfTheCompanyAndUnitInInvoiceOrder) {
    const db::SqlBuilder sql = register_statement("01", "UNID01  ", "01022023", "28022023");
    erp::testing::expect_golden(sql.str() + "\n", golden_path("statement.sql"));
    // A quote in a value stays data.
    EXPECT_NE(register_statement("0'", "UNID01  ", "01022023", "28022023").str().find("'0'''"), std::string::npos);
}

TEST(RegisterParameterRecordLayout, OffsetsOfTheHandWrittenRecord) {
    const std::string demo = file_bytes(erp::testing::source_path("schema/demo/sped/LVFLRENF"));
    ASSERT_EQ(demo.size(), sizeof(RegisterParameterRecord));
    RegisterParameterRecord p;
    std::memcpy(&p, demo.data(), sizeof p);
    EXPECT_EQ(p.first_day.view(), "01122026");
    EXPECT_EQ(p.last_day.view(), "31122026");
    EXPECT_EQ(p.file_path.trimmed(), "sped/registro_nf_122026.txt");
}

// ---------------------------------------------------------------- runs

using in86_testing::Line;

struct Invoice {
    std::string type = "S";
    std::string number = "0000000100";
    std::string customer = "00042";
    std::string emitted = "20261210";
    std::string exit = "20261211";
    std::string nature = "5.102   ";
    std::string carrier = "00007";
    std::string flag = "I";
    // The stored total (SQL); none by default: the register states the
    // lines, and an invoice whose stored total differs from them is left
    // out.
    std::string total = "NULL";
};

std::string invoice_sql(const Invoice& i) {
    return fmt::format(
        "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
        "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_INSC_FAZENDA, "
        "ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_TRANSP, ANFCD_FLAG_NOTA, ANFCD_TOT_NOTA) VALUES "
        "('01', 'UNID01  ', '{}', '{}', 'C', '{}', '{}', '{}', 'VND', '1  ', '111.222.330.446', '{}', '01', '07', "
        "'{}', '{}', {});\n",
        i.type, i.number, i.customer, i.emitted, i.nature, i.exit, i.carrier, i.flag, i.total);
}

// One line of an invoice (the IN86 tests' line row).
std::string line_sql(const Invoice& i, const Line& l) {
    return in86_testing::line_sql(in86_testing::Invoice{.type = i.type, .number = i.number}, l);
}

std::string volume_sql(const Invoice& i, std::string_view seq, std::string_view number, std::string_view brand,
                       int quantity, std::string_view net, std::string_view gross, std::string_view species) {
    return fmt::format(
        "INSERT INTO VNDANFVL (ANFVL_EMPRESA, ANFVL_UNIDADE, ANFVL_TIPO_NOTA, ANFVL_NUM_NOTA, ANFVL_SEQUENCIA, "
        "ANFVL_ESPECIE, ANFVL_DESC_ESPECIE, ANFVL_NUMERO, ANFVL_MARCA, ANFVL_QUANTIDADE, ANFVL_PESO_LIQ, "
        "ANFVL_PESO_BRUTO) VALUES ('01', 'UNID01  ', '{}', '{}', '{}', 'CX  ', '{}', '{}', '{}', {}, {}, {});\n",
        i.type, i.number, seq, species, number, brand, quantity, net, gross);
}

// The registers of the TXBI0004 tests, plus the company of the
// installation (country "01"), the commodity of every item, the fiscal
// classification of the lines, the countries, a domestic person and an
// item of 16 characters.
std::string registers_sql() {
    return in86_testing::registers_sql() + R"SQL(
INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('INDUSTRIA DE TESTE S.A.', 'E', '00001', '01', 'UNID01  ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('E', '00001', '123456789000123', '00000000000', 'J', 'INDUSTRIA DE TESTE S.A.', 'SP', '01');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_INSC_EST, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_FONE_CONT1) VALUES ('C', '00044', '000000000000000', '98765432100', 'F', 'ANA PEREIRA', 'ISENTO', 'SP', 'SANTOS', '01', 'RUA XV', 123, 'CENTRO', 11010000, '(13) 3222-1111');
INSERT INTO GRLAPAIS (PAIS, DESCRICAO_PAIS) VALUES ('01', 'BRASIL');
INSERT INTO GRLAPAIS (PAIS, DESCRICAO_PAIS) VALUES ('02', 'ARGENTINA');
INSERT INTO GRLACOMC (ACOMC_COD_COMC, ACOMC_DESCR_COMC) VALUES ('C1        ', 'ROLAMENTOS');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROLAMENTO-6204-Z', 'ROLAMENTO 6204 Z', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('OUTRAS          ', 'OUTRAS DESPESAS', 'UN  ');
UPDATE ENGAITCD SET AITCD_COMMC_CODE = 'C1        ';
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL) VALUES ('01', 'UNID01  ', '84829900       ');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5.102   ', 'VENDA DE PRODUCAO');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5.1     ', 'VENDA');
)SQL";
}

// The run's clock: 02/03/2021 14.30.
class Clock {
public:
    Clock()
        : fake_(routines::STDR0033, [](Args a) {
              text_store(a[0].bytes(), "202103021430000000");
              return 0;
          }) {}

private:
    ScopedFake fake_;
};

class InvoiceRegisterRun : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        std::string sql = registers_sql();
        // S 100: a company, the carrier, two volumes; two product lines, a
        // service line with ISS, freight, insurance and another expense.
        Invoice a;
        sql += invoice_sql(a);
        sql += line_sql(a, {.line = "01", .quantity = "2.5", .unit_value = "1.123456789", .goods = "1234.5",
                            .total = "1234.5", .discount = "10", .freight = "3", .insurance = "2", .ipi = "50"});
        sql += line_sql(a, {.line = "02", .item = "ROL-6205", .code = "6102", .goods = "200", .total = "200",
                            .expenses = "1.5", .ipi = "0", .icms = "36"});
        sql += line_sql(a, {.line = "03", .kind = "O", .item = "FRETE", .goods = "30", .total = "30",
                            .expenses = "4", .ipi = "0", .icms = "0"});
        sql += line_sql(a, {.line = "04", .kind = "O", .item = "SEGURO", .goods = "7", .total = "7", .ipi = "0",
                            .icms = "0"});
        sql += line_sql(a, {.line = "05", .kind = "O", .item = "OUTRAS", .goods = "6", .total = "6", .ipi = "0",
                            .icms = "0"});
        sql += line_sql(a, {.line = "06", .kind = "S", .item = "SERV-MONT", .goods = "100", .total = "100",
                            .ipi = "0", .icms = "0", .iss_rate = "5", .iss_base = "100", .iss = "5"});
        sql += line_sql(a, {.line = "07", .kind = "S", .item = "SERV-MONT", .goods = "50", .total = "50",
                            .ipi = "0", .icms = "0", .iss_rate = "2", .iss_base = "50", .iss = "1"});
        sql += "INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, "
               "ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'UNID01  ', 'S', '0000000100', "
               "'06', '01', 'MONTAGEM NA OBRA');\n";
        sql += volume_sql(a, "01", "1-2", "MARCA", 2, "10.5", "11.25", "CAIXA");
        sql += volume_sql(a, "02", "3", "MARCA", 1, "4", "4.5", "PALETE");
        // E 100: the same number, another type; only other expenses.
        Invoice e{.type = "E", .carrier = "00000"};
        sql += invoice_sql(e);
        sql += line_sql(e, {.line = "01", .kind = "O", .item = "FRETE", .goods = "12", .total = "12", .ipi = "0",
                            .icms = "0"});
        // S 101: cancelled.
        Invoice c{.number = "0000000101", .flag = "C"};
        sql += invoice_sql(c);
        sql += line_sql(c, {});
        // S 102: a foreign customer, no carrier, no exit date, no postal
        // code, nature 5.1, a product code of 16 characters, ISS without
        // ICMS.
        Invoice f{.number = "0000000102", .customer = "00043", .exit = "00000000", .nature = "5.1     ",
                  .carrier = "00000"};
        sql += invoice_sql(f);
        sql += line_sql(f, {.line = "01", .item = "ROLAMENTO-6204-Z", .ipi = "0", .icms = "0", .iss_rate = "5",
                            .iss_base = "100", .iss = "5"});
        // S 103: a domestic person.
        Invoice p{.number = "0000000103", .customer = "00044", .carrier = "00000"};
        sql += invoice_sql(p);
        sql += line_sql(p, {.line = "01", .goods = "10.00", .total = "10.00"});
        // S 300, November: outside the period.
        Invoice d{.number = "0000000300", .emitted = "20261130"};
        sql += invoice_sql(d);
        sql += line_sql(d, {});
        return sql + "UPDATE SUPAEMPR SET AEMPR_CEP = 0 WHERE AEMPR_CODIGO = '00043';\n";
    }

    std::string record(std::string_view first = "01122026", std::string_view last = "31122026") const {
        RegisterParameterRecord p;
        p.heading.set("INDUSTRIA DE TESTE S.A. - MATRIZ");
        p.file_path.set((out_.path() / "registro.txt").string());
        p.first_day.set(first);
        p.last_day.set(last);
        return std::string(p.view());
    }

    erp::testing::BatchRunItems run(const std::string* rec, std::string print = {}) {
        if (print.empty()) {
            std::ofstream(work_.path() / "LVFRRENF");
            print = (work_.path() / "LVFRRENF").string();
        }
        return erp::testing::run_batch_program(routines::TXBI0005, {"01", "UNID01  "}, *db,
                                               work_.path() / "LVFLRENF", rec, print);
    }
    erp::testing::BatchRunItems run(std::string_view first = "01122026", std::string_view last = "31122026") {
        const std::string rec = record(first, last);
        return run(&rec);
    }

    std::string page() const { return file_bytes(work_.path() / "LVFRRENF"); }
    std::string register_bytes() const { return file_bytes(out_.path() / "registro.txt"); }
    std::vector<std::string> recs() const { return check::records(register_bytes()); }
    std::set<std::string> made() const {
        std::set<std::string> s;
        for (const auto& e : fs::directory_iterator(out_.path())) s.insert(e.path().filename().string());
        return s;
    }

    Clock clock_;
    TempFolder work_, out_;
};

// The record of `code` whose field `n` (from 1) is `value`; empty when none.
std::vector<std::string> find(const std::vector<std::string>& recs, std::string_view code, std::size_t n,
                              std::string_view value) {
    for (const std::string& r : recs) {
        const std::vector<std::string> f = check::fields(r);
        if (f[0] == code && f.size() >= n && f[n - 1] == value) return f;
    }
    return {};
}

TEST_P(InvoiceRegisterRun, ThePeriodsInvoicesInTheirGroups) {
    const auto r = run();
    ASSERT_EQ(r.result.view(), "00000") << page();
    const std::string bytes = register_bytes();
    EXPECT_EQ(check::problems(bytes), std::vector<std::string>{});
    erp::testing::expect_golden(bytes, golden_path("period.txt"));
    const std::vector<std::string> rs = recs();
    EXPECT_EQ(rs.front(), "10|1,00|23456789000123|01/12/2026|31/12/2026");
    EXPECT_FALSE(fs::exists(work_.path() / "LVFLRENF")) << "the parameter file is deleted";

    // The groups in type and number order: E 100, S 100, S 101, S 102, S 103.
    std::vector<std::string> codes;
    for (const std::string& x : rs) codes.push_back(x.substr(0, 2));
    EXPECT_EQ(codes, (std::vector<std::string>{"10", "20", "40", "50", "60", "20", "30", "30", "30", "30", "40", "50",
                                               "60", "20", "20", "30", "40", "50", "60", "20", "30", "40", "50", "60",
                                               "90"}));
    ASSERT_FALSE(rs.empty());
    EXPECT_EQ(rs.back(), "90|00005|00006|00004|00004|00004");

    // S 100: header, domestic company, carrier, volumes, totals.
    const auto h = check::fields(rs[5]);
    ASSERT_EQ(h.size(), 24u);
    const auto e = check::fields(rs[1]);
    EXPECT_EQ(e[8], "0") << "an entry invoice is 0";
    EXPECT_EQ(h[8], "1");
    EXPECT_EQ(h[1], "I");
    EXPECT_EQ(h[6], "10/12/2026 00:00:00");
    EXPECT_EQ(h[7], "11/12/2026 00:00:00");
    EXPECT_EQ(h[9], "5102");
    EXPECT_EQ(h[10], "111222330446") << "the exit invoice's tax office registration, its digits";
    EXPECT_EQ(h[12], "12345678000195");
    EXPECT_EQ(h[15], "01500");
    EXPECT_EQ(rs[6], "30|ROL-6204|ROLAMENTO DE ESFERAS 6204 BLINDADO DOS DOIS LADOS C3    5102AA|84829900|PC|"
                     "0000002,5000|00000000001,1234|000000001234,50|000|18,00|05,00|000000000050,00");
    // Service lines take their first observation line; in line order.
    EXPECT_EQ(check::fields(rs[8])[2].substr(0, 16), "MONTAGEM NA OBRA");
    EXPECT_EQ(check::fields(rs[8])[3], "") << "no classification on a service line";
    EXPECT_EQ(check::fields(rs[9])[2].substr(0, 19), "SERVICO DE MONTAGEM") << "no observation: the item's";
    // Totals, as the invoice figures state them: the ICMS base with the
    // charge lines' bases (1584,50 + 30 + 7 + 6), the ICMS with the 18 % of
    // the 43,00 of charges line 02 takes in the NF-e (7,74), goods
    // and services, freight 3 + 30, insurance 2 + 7, other 1.5 + 4 + 6, the
    // total the sum of the lines (not the header's stale 1234,50), ISS (both
    // ISS and ICMS) at the first rate.
    EXPECT_EQ(rs[10], "40|000000001627,50|000000000223,74|000000000000,00|000000000000,00|000000001584,50|"
                      "000000000033,00|000000000009,00|000000000010,00|000000000050,00|000000000011,50|"
                      "000000001627,50|000000000006,00|05,00|000000000006,00");
    EXPECT_EQ(rs[11], "50|0|98765432000198|TRANSPORTADORA RAPIDA LTDA|222333440556|"
                      "ROD ANHANGUERA KM 100 - JARDIM - CAMPINAS/SP - CEP 13000-000|CAMPINAS|SP||SP|"
                      "000000000000003|CAIXA               PALETE|MARCA     MARCA|1-2       3|"
                      "00000000014,500|00000000015,750");
    EXPECT_EQ(rs[12], "60|||");
    // E 100: only other expenses, no "30".
    EXPECT_EQ(check::fields(rs[2])[6], "000000000012,00") << "freight of the entry";
    EXPECT_EQ(rs[3].substr(0, 12), "50|0||||||  ") << "no carrier: the states keep two spaces";

    // S 101: cancelled, "20" alone.
    EXPECT_EQ(rs[13].substr(0, 28), "20|C|PREENCHIMENTO INDEVIDO|");
    // S 102: foreign.
    const auto x = find(rs, "20", 6, "000000102");
    ASSERT_EQ(x.size(), 24u);
    EXPECT_EQ(x[7], "") << "no exit date";
    EXPECT_EQ(x[9], "51  ");
    EXPECT_EQ(x[12], "");
    EXPECT_EQ(x[18], "EXTERIOR");
    EXPECT_EQ(x[19], "EX");
    EXPECT_EQ(x[20], "") << "no postal code";
    EXPECT_EQ(x[21], "ARGENTINA");
    EXPECT_EQ(rs[15].substr(0, 20), "30|ROLAMENTO-6204-Z|");
    EXPECT_TRUE(rs[16].ends_with("|000000000000,00|00,00|000000000000,00")) << "ISS without ICMS: zeros";
    // S 103: a person at home.
    const auto y = find(rs, "20", 6, "000000103");
    ASSERT_EQ(y.size(), 24u);
    EXPECT_EQ(y[12], "98765432100");
    EXPECT_EQ(y[22], "1332221111");
    EXPECT_EQ(check::fields(rs[20])[7], "000000000010,00");

    // The page: heading and the empty-run line, whatever the register holds.
    erp::testing::expect_golden(page(), golden_path("page.txt"));
}

// S 100's items and totals are its invoice figures, as its NF-e states
// them: the ST this invoice charges (situation 10) counts, the ST an
// earlier link withheld (situation 60) does not, and a type that reduces
// by 10 % reduces every amount of every line (each to the cent), the
// unit value following from the reduced value, before the charges are
// shared over the items, as the NF-e reads its rows; the ISS is not
// reduced.
TEST_P(InvoiceRegisterRun, TheTotalsAreTheInvoiceFigures) {
    const auto forty = [](std::string_view icms_base, std::string_view icms, std::string_view st_base,
                          std::string_view st, std::string_view goods, std::string_view freight,
                          std::string_view insurance, std::string_view discount, std::string_view ipi,
                          std::string_view other, std::string_view total) {
        return fmt::format("40|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|000000000006,00|05,00|000000000006,00", icms_base,
                           icms, st_base, st, goods, freight, insurance, discount, ipi, other, total);
    };
    const std::string line_02 = " WHERE ANFLN_NUM_NOTA = '0000000100' AND ANFLN_LINHA_NOTA = '02'";
    struct Case {
        const char* what;
        std::string change, undo, forty, item;
    };
    const std::string item = "30|ROL-6204|ROLAMENTO DE ESFERAS 6204 BLINDADO DOS DOIS LADOS C3    5102AA|84829900|PC|"
                             "0000002,5000|";
    const Case cases[] = {
        {"ST charged", "UPDATE VNDANFLN SET ANFLN_COD_TRIB = '10', ANFLN_BASE_SUBST = 100, ANFLN_VALOR_SUBST = 20, "
                       "ANFLN_VALOR_LINHA = 220" + line_02,
         "UPDATE VNDANFLN SET ANFLN_COD_TRIB = '00', ANFLN_BASE_SUBST = 0, ANFLN_VALOR_SUBST = 0, "
         "ANFLN_VALOR_LINHA = 200" + line_02,
         forty("000000001627,50", "000000000223,74", "000000000100,00", "000000000020,00", "000000001584,50",
               "000000000033,00", "000000000009,00", "000000000010,00", "000000000050,00", "000000000011,50",
               "000000001647,50"),
         item + "00000000001,1234|000000001234,50|000|18,00|05,00|000000000050,00"},
        {"ST withheld earlier", "UPDATE VNDANFLN SET ANFLN_COD_TRIB = '60', ANFLN_BASE_SUBST = 100, "
                                "ANFLN_VALOR_SUBST = 20" + line_02,
         "UPDATE VNDANFLN SET ANFLN_COD_TRIB = '00', ANFLN_BASE_SUBST = 0, ANFLN_VALOR_SUBST = 0" + line_02,
         forty("000000001627,50", "000000000223,74", "000000000000,00", "000000000000,00", "000000001584,50",
               "000000000033,00", "000000000009,00", "000000000010,00", "000000000050,00", "000000000011,50",
               "000000001627,50"),
         item + "00000000001,1234|000000001234,50|000|18,00|05,00|000000000050,00"},
        {"a type that reduces by 10 %", "UPDATE GRLATINF SET ATINF_PERC_REDUTOR = 10",
         "UPDATE GRLATINF SET ATINF_PERC_REDUTOR = 0",
         forty("000000001464,75", "000000000201,37", "000000000000,00", "000000000000,00", "000000001426,05",
               "000000000029,70", "000000000008,10", "000000000009,00", "000000000045,00", "000000000010,35",
               "000000001464,75"),
         item + "00000000444,4200|000000001111,05|000|18,00|05,00|000000000045,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(db->exec(c.change + ";"), "");
        const auto r = run();
        ASSERT_EQ(r.result.view(), "00000") << page();
        EXPECT_EQ(check::problems(register_bytes()), std::vector<std::string>{});
        const std::vector<std::string> rs = recs();
        ASSERT_GT(rs.size(), 10u);
        EXPECT_EQ(rs[6], c.item);
        EXPECT_EQ(rs[10], c.forty);
        ASSERT_EQ(db->exec(c.undo + ";"), "");
    }
}

TEST_P(InvoiceRegisterRun, APeriodWithoutInvoicesAndTheSamePage) {
    const std::string with = (run(), page());
    const auto r = run("01022023", "28022023");
    ASSERT_EQ(r.result.view(), "00000");
    EXPECT_EQ(register_bytes(), "10|1,00|23456789000123|01/02/2023|28/02/2023\r\n90|00000|00000|00000|00000|00000\r\n");
    EXPECT_EQ(check::problems(register_bytes()), std::vector<std::string>{});
    EXPECT_EQ(page(), with);
    EXPECT_EQ(std::count(with.begin(), with.end(), '\n'), 3) << "the heading and the empty-run line";
}

TEST_P(InvoiceRegisterRun, ManyLinesAndRowsOfOneNumberAndTwoTypes) {
    std::string sql;
    Invoice big{.number = "0000000500"};
    sql += invoice_sql(big);
    Invoice entry{.type = "E", .number = "0000000500", .carrier = "00000"};
    sql += invoice_sql(entry);
    for (int i = 1; i <= 99; ++i) {
        sql += line_sql(big, {.line = fmt::format("{:02d}", i), .goods = "1", .total = "1"});
        if (i % 10 == 0) sql += line_sql(entry, {.line = fmt::format("{:02d}", i), .goods = "2", .total = "2"});
    }
    // Line numbers past 99 in the two characters of the line number.
    for (char tens : {'A', 'B', 'C'})
        for (char unit = '0'; unit <= '9' && !(tens == 'C' && unit > '0'); ++unit)
            sql += line_sql(big, {.line = std::string{tens, unit}, .goods = "1", .total = "1"});
    ASSERT_EQ(db->exec(sql), "");
    const auto r = run();
    ASSERT_EQ(r.result.view(), "00000") << page();
    EXPECT_EQ(check::problems(register_bytes()), std::vector<std::string>{});
    std::size_t lines_500 = 0, groups_500 = 0, groups_e500 = 0;
    std::string current;
    for (const std::string& rec : recs()) {
        const auto f = check::fields(rec);
        if (f[0] == "20") {
            current = f[8] + f[5];
            if (current == "1000000500") ++groups_500;
            if (current == "0000000500") ++groups_e500;
        }
        if (f[0] == "30" && current == "1000000500") ++lines_500;
    }
    EXPECT_EQ(groups_500, 1u) << "one whole group per type and number";
    EXPECT_EQ(groups_e500, 1u);
    EXPECT_EQ(lines_500, 120u);
}

TEST_P(InvoiceRegisterRun, AFailureLeavesTheOldRegisterAndItsLineOnThePage) {
    std::ofstream(out_.path() / "registro.txt", std::ios::binary) << "antigo\r\n";
    const auto unchanged = [&](const char* what) {
        EXPECT_EQ(register_bytes(), "antigo\r\n") << what;
        EXPECT_EQ(made(), std::set<std::string>{"registro.txt"}) << what << ": no temporary left";
    };
    struct Case {
        const char* what;
        std::string first, last, sql, undo;
        const char* result;
        const char* on_page;
    };
    const std::vector<Case> cases{
        {"a date that is no day", "31022023", "31032023", "", "", "00018", "31022023"},
        {"first after last", "01042023", "31032023", "", "", "00079", "01042023 31032023"},
        {"a quantity too wide", "01122026", "31122026",
         "UPDATE VNDANFLN SET ANFLN_QTD_IMP = 12345678.9 WHERE ANFLN_NUM_NOTA = '0000000102'",
         "UPDATE VNDANFLN SET ANFLN_QTD_IMP = 10 WHERE ANFLN_NUM_NOTA = '0000000102'", "02147", "S 0000000102"},
        {"a state registration of 15 digits", "01122026", "31122026",
         "UPDATE SUPAEMPR SET AEMPR_INSC_EST = '123456789012345' WHERE AEMPR_CODIGO = '00042'",
         "UPDATE SUPAEMPR SET AEMPR_INSC_EST = '110.042.490.114' WHERE AEMPR_CODIGO = '00042'", "02147",
         "INSCRICAO ESTADUAL 123456789012345 COM MAIS"},
        {"a refused statement", "01122026", "31122026", "DROP TABLE GRLACOMC", "", "01599", "MENSAGEM 01599"},
        {"no company", "01122026", "31122026", "DELETE FROM GRLAINST", "", "00199", "MENSAGEM 00199"},
    };
    {  // A value the database gives that cannot be read ends the rows: 01599.
        ScopedFake refuse(routines::STDR0018, [](Args a) {
            if (a[0].str().starts_with("200")) return 1;
            std::memset(a[1].data, '0', a[1].size);
            return 0;
        });
        const auto r = run();
        EXPECT_EQ(r.result.view(), "01599");
        EXPECT_NE(page().find("ANFLN_VALOR_ENTR = 200"), std::string::npos) << page();
        unchanged("a value that cannot be read");
    }
    for (const Case& c : cases) {
        if (!c.sql.empty()) { ASSERT_EQ(db->exec(c.sql), "") << c.what; }
        const auto r = run(c.first, c.last);
        EXPECT_EQ(r.result.view(), c.result) << c.what;
        const std::string p = page();
        EXPECT_NE(p.find(std::string("MENSAGEM ") + c.result), std::string::npos) << c.what << "\n" << p;
        EXPECT_NE(p.find(c.on_page), std::string::npos) << c.what << "\n" << p;
        // A failed run is no empty one: its page names the failure only.
        EXPECT_EQ(p.find("NAO HAVIAM REGISTROS A IMPRIMIR"), std::string::npos) << c.what;
        unchanged(c.what);
        if (!c.undo.empty()) { ASSERT_EQ(db->exec(c.undo), ""); }
    }
    // No parameter file.
    const auto r = run(nullptr);
    EXPECT_EQ(r.result.view(), "01442");
    EXPECT_NE(page().find("MENSAGEM 01442"), std::string::npos) << page();
    unchanged("no parameter file");
}

// A blank register path and one that cannot be written say so: 01472,
// "Erro ao tentar Acessar o Caminho Informado", with what was asked; a
// path too long for the line is carried on, never cut.
TEST_P(InvoiceRegisterRun, ARegisterPathBlankOrUnwritableIsNamed) {
    struct Case {
        std::string path;
        const char* on_page;
    };
    const std::string missing = (out_.path() / "nao-existe" / "registro.txt").string();
    const std::string long_missing =
        (out_.path() / "nao-existe" / std::string(120, 'p') / "registro-de-notas-fiscais.txt").string();
    ASSERT_GT(long_missing.size(), 132u);
    for (const Case& c : {Case{"", "CAMINHO DO REGISTRO NAO INFORMADO"}, Case{missing, "ARQUIVO"},
                          Case{long_missing, "ARQUIVO"}}) {
        RegisterParameterRecord p;
        p.heading.set("INDUSTRIA DE TESTE S.A. - MATRIZ");
        p.file_path.set(c.path);
        p.first_day.set("01122026");
        p.last_day.set("31122026");
        const std::string rec(p.view());
        const auto r = run(&rec);
        EXPECT_EQ(r.result.view(), "01472") << c.path;
        const std::string text = page();
        EXPECT_NE(text.find("MENSAGEM 01472 Erro ao tentar Acessar o Caminho Informado - " + std::string(c.on_page)),
                  std::string::npos)
            << text;
        // The path has no blank: its continuation lines join it whole.
        std::string joined = text;
        for (std::size_t at; (at = joined.find("\n    ")) != std::string::npos;) joined.erase(at, 5);
        EXPECT_NE(joined.find(c.path), std::string::npos) << text;
        EXPECT_EQ(made(), std::set<std::string>{}) << "no temporary left";
    }
}

// An invoice whose register rows are missing is left out whole, never with
// part of its lines: the page names it with its first missing row, the
// register of the others is written and the run answers 02146.
TEST_P(InvoiceRegisterRun, AnInvoiceLackingARegisterRowIsLeftOutWholeAndNamed) {
    struct Case {
        const char* change;
        const char* undo;
        const char* named;
    };
    const Case cases[] = {
        {"UPDATE ENGAITCD SET AITCD_COMMC_CODE = 'C9' WHERE RTRIM(AITCD_COD_ITEM) = 'SERV-MONT'",
         "UPDATE ENGAITCD SET AITCD_COMMC_CODE = 'C1        '",
         "NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 06 ITEM SERV-MONT SEM CODIGO DE MERCADORIA (GRLACOMC)"},
        {"UPDATE VNDANFLN SET ANFLN_NBMSH = '99999999' WHERE ANFLN_NUM_NOTA = '0000000100' AND ANFLN_LINHA_NOTA = '02'",
         "UPDATE VNDANFLN SET ANFLN_NBMSH = '84829900       ' WHERE ANFLN_NUM_NOTA = '0000000100' AND ANFLN_LINHA_NOTA = '02'",
         "NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 02 ITEM ROL-6205 SEM CLASSIFICACAO FISCAL (GRLACLFI)"},
        {"UPDATE VNDANFCD SET ANFCD_NATU_OPER = '5.999' WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000000100'",
         "UPDATE VNDANFCD SET ANFCD_NATU_OPER = '5.102   ' WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000000100'",
         "NOTA FISCAL S 0000000100 NAO INCLUIDA: NATUREZA DE OPERACAO 5.999 NAO CADASTRADA (GRLANTOP)"},
        {"DELETE FROM GRLACOFI WHERE ACOFI_CODIGO = '6102'",
         "INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_ESTOQUE, ACOFI_NAT_OPER_RED, "
         "ACOFI_RECU_IPI, ACOFI_ISENTO_IPI, ACOFI_OUTRAS_IPI, ACOFI_RECU_ICMS, ACOFI_ISENTO_ICMS, ACOFI_OUTRAS_ICMS) "
         "VALUES ('01', 'UNID01  ', '6102', 'N', '6102BB  ', 'N', 'N', 'N', 'N', 'S', 'N')",
         "NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 02 COD. FISCAL 6102 NAO CADASTRADO (GRLACOFI)"},
        // An amount below zero, which no field states.
        {"UPDATE VNDANFLN SET ANFLN_VALOR_DSC = -1 WHERE ANFLN_NUM_NOTA = '0000000100' AND ANFLN_LINHA_NOTA = '02'",
         "UPDATE VNDANFLN SET ANFLN_VALOR_DSC = 0 WHERE ANFLN_NUM_NOTA = '0000000100' AND ANFLN_LINHA_NOTA = '02'",
         "NOTA FISCAL S 0000000100 NAO INCLUIDA: LINHA 02 COM VALOR NEGATIVO: DESCONTO (VNDANFLN)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_EQ(db->exec(std::string(c.change) + ";"), "");
        const auto r = run();
        EXPECT_EQ(r.result.view(), "02146");
        const std::string text = page();
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
        EXPECT_EQ(check::problems(register_bytes()), std::vector<std::string>{});
        const std::vector<std::string> rs = recs();
        for (const std::string& rec : rs) {
            const auto f = check::fields(rec);
            EXPECT_FALSE(f[0] == "20" && f[5] == "000000100" && f[8] == "1") << "S 100 is not in the register";
        }
        ASSERT_FALSE(rs.empty());
        EXPECT_EQ(rs.back(), "90|00004|00002|00003|00003|00003") << "E 100, S 101, S 102, S 103";
        ASSERT_EQ(db->exec(std::string(c.undo) + ";"), "");
    }
    EXPECT_EQ(run().result.view(), "00000");
    ASSERT_FALSE(recs().empty());
    EXPECT_EQ(recs().back(), "90|00005|00006|00004|00004|00004");
}

// The run's database session ended under it (tests/support/lost_connection)
// as it comes to S 102, the fourth of five invoices: the run stops there
// with 01599 and one line naming S 102, reads nothing after it, and the
// earlier register stays as it was, with no temporary left.
TEST_P(InvoiceRegisterRun, ALostConnectionStopsTheRunAtTheInvoiceThatMetIt) {
    std::ofstream(out_.path() / "registro.txt", std::ios::binary) << "antigo\r\n";
    struct StopWatching {
        ~StopWatching() { pgms::batch_progress_observer() = nullptr; }
    } stop_watching;
    std::vector<std::string> seen;
    bool dropped = false;
    pgms::batch_progress_observer() = [&](const pgms::BatchProgress& p) {
        seen.emplace_back(p.item);
        if (dropped || p.item != "S 0000000102") return;
        dropped = true;
        erp::testing::drop_connection(*db);
    };
    const auto r = run();
    pgms::batch_progress_observer() = nullptr;
    ASSERT_TRUE(dropped) << "S 0000000102 never came";
    EXPECT_EQ(r.result.view(), "01599");
    const std::string text = page();
    EXPECT_NE(text.find("MENSAGEM 01599"), std::string::npos) << text;
    EXPECT_NE(text.find("CONEXAO COM O BANCO DE DADOS PERDIDA NA NF S 0000000102"), std::string::npos) << text;
    EXPECT_EQ(text.find("0000000103"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << "the heading and the failure's line";
    EXPECT_EQ(seen, (std::vector<std::string>{"E 0000000100", "S 0000000100", "S 0000000101", "S 0000000102"}))
        << "nothing read after the loss";
    EXPECT_EQ(register_bytes(), "antigo\r\n");
    EXPECT_EQ(made(), std::set<std::string>{"registro.txt"}) << "no temporary left";
}

TEST_P(InvoiceRegisterRun, OnThePrinterThePageEndsWithAnEjectAndABlankLine) {
    const fs::path printed = work_.path() / "printed.txt";
    ::setenv("ERP_PRINTER_COMMAND", fmt::format("sh -c 'cat >> {}'", printed.string()).c_str(), 1);
    const std::string rec = record();
    const auto r = run(&rec, ":LP:");
    ::unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(r.result.view(), "00000");
    const std::string text = file_bytes(printed);
    EXPECT_TRUE(text.ends_with("\f\n") || text.ends_with("\f\r\n")) << text;
    EXPECT_NE(text.find("NAO HAVIAM REGISTROS A IMPRIMIR"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(InvoiceRegisterRun);

// ---------------------------------------------------------------- demo

class InvoiceRegisterDemo : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }
    Clock clock_;
    TempFolder work_, out_;
};

TEST_P(InvoiceRegisterDemo, TheDemoRecordWritesDecember2026) {
    const auto r = invoice_register_testing::run_demo_register(
        *db, work_.path(), out_.path() / "registro_nf_122026.txt", work_.path() / "LVFRRENF");
    ASSERT_EQ(r.result.view(), "00000") << file_bytes(work_.path() / "LVFRRENF");
    const std::string bytes = file_bytes(out_.path() / "registro_nf_122026.txt");
    EXPECT_EQ(check::problems(bytes), std::vector<std::string>{});
    erp::testing::expect_golden(bytes, golden_path("demo_122026.txt"));
}

// By hand, as the README shows: erp-batch on a copy of the demo record, the
// register written beside the folder the run starts in, with progress.
TEST_P(InvoiceRegisterDemo, ErpBatchWritesTheDemoRegisterWithProgress) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "the connection file names the SQLite file";
    const std::string conn = (work_.path() / "erp.conn").string();
    std::ofstream(conn) << "driver=SQLite3\ndatabase=" << db->sqlite_file() << "\n";
    fs::create_directory(out_.path() / "sped");
    const std::string params = fs::absolute(erp::testing::source_path("schema/demo/sped/LVFLRENF")).string();
    const std::string print = (work_.path() / "renf.txt").string();
    const fs::path before = fs::current_path();
    fs::current_path(out_.path());
    ::setenv("ERP_TEMP_DIR", work_.path().c_str(), 1);
    // The demo's rows without the installation's administrator: the run's
    // user is given.
    const char* argv[] = {"erp-batch", "--conn", conn.c_str(), "--user", "ADMIN", "--params", params.c_str(), "--print", print.c_str(),
                          "TXBI0005"};
    std::ostringstream out, err;
    const int status = apps::batch_main(10, argv, out, err);
    ::unsetenv("ERP_TEMP_DIR");
    fs::current_path(before);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(), "TXBI0005: 00000\nRelatório: " + print + "\n");
    EXPECT_NE(err.str().find("TXBI0005 30/30 REGISTRO ELETRONICO"), std::string::npos) << err.str();
    EXPECT_TRUE(fs::exists(params)) << "the demo record stays: the run deletes its copy";
    const std::string bytes = file_bytes(out_.path() / "sped" / "registro_nf_122026.txt");
    EXPECT_EQ(check::problems(bytes), std::vector<std::string>{});
    erp::testing::expect_golden(bytes, golden_path("demo_122026.txt"));
    EXPECT_NE(file_bytes(print).find("NAO HAVIAM REGISTROS A IMPRIMIR"), std::string::npos);
}

// A copy of the demo without the nature row of S 9831: erp-batch answers
// the warning, prints how many were left out and exits with status 3; the
// register of the others is written.
TEST_P(InvoiceRegisterDemo, ErpBatchPrintsTheWarningAndTheCountOfWhatWasLeftOut) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "the connection file names the SQLite file";
    ASSERT_EQ(db->exec("DELETE FROM GRLANTOP WHERE RTRIM(ANTOP_NAT_OPER) = '5.102RG';"), "");
    const std::string conn = (work_.path() / "erp.conn").string();
    std::ofstream(conn) << "driver=SQLite3\ndatabase=" << db->sqlite_file() << "\n";
    std::string record = file_bytes(erp::testing::source_path("schema/demo/sped/LVFLRENF"));
    RegisterParameterRecord p;
    std::memcpy(&p, record.data(), sizeof p);
    p.file_path.set((out_.path() / "registro.txt").string());
    const std::string params = (work_.path() / "params").string();
    std::ofstream(params, std::ios::binary) << p.view();
    const std::string print = (work_.path() / "renf.txt").string();
    ::setenv("ERP_TEMP_DIR", work_.path().c_str(), 1);
    // The demo's rows without the installation's administrator: the run's
    // user is given.
    const char* argv[] = {"erp-batch", "--conn", conn.c_str(), "--user", "ADMIN", "--params", params.c_str(), "--print", print.c_str(),
                          "TXBI0005"};
    std::ostringstream out, err;
    const int status = apps::batch_main(10, argv, out, err);
    ::unsetenv("ERP_TEMP_DIR");
    EXPECT_EQ(status, 3) << err.str();
    EXPECT_EQ(out.str(), "TXBI0005: 02146 Documentos ou itens n\xc3\xa3o inclu\xc3\xad" "dos: ver o relat\xc3\xb3rio\n"
                         "N\xc3\xa3o inclu\xc3\xad" "dos: 3\nRelat\xc3\xb3rio: " + print + "\n");
    const std::string page = file_bytes(print);
    for (const char* n : {"S 0000009831", "S 0000009832", "S 0000009835"})
        EXPECT_NE(page.find(std::string("NOTA FISCAL ") + n + " NAO INCLUIDA: NATUREZA DE OPERACAO 5.102RG NAO "
                                                             "CADASTRADA (GRLANTOP)"),
                  std::string::npos)
            << page;
    const std::string bytes = file_bytes(out_.path() / "registro.txt");
    EXPECT_EQ(check::problems(bytes), std::vector<std::string>{});
    EXPECT_EQ(bytes.find("|000009831|"), std::string::npos);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(InvoiceRegisterDemo);

}  // namespace
}  // namespace erp::txb::invoice_register
