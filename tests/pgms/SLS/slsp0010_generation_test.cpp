// SLSP0010 with the real reader, routines and document generators on the
// demo installation: the demo shipping order becomes one invoice in one
// commit, priced and taxed by the line builder; a refusal by the
// generator's checks or a writer failing midway leaves no invoice row and
// no number drawn.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "routines/UPD/DA027C07.hpp"
#include "runtime/db/schema.hpp"
#include "tests/pgms/SLS/slsp0010_rig.hpp"
#include "tests/support/golden.hpp"

namespace erp::sls::testing::shipping_rig::slsp0010_generation_test {
namespace {

class ShippingGeneration : public SalesScreenTest {
protected:
    ShippingGeneration() : SalesScreenTest(kSlsp0010Path) {}
    std::string fixture_sql() const override { return erp::testing::demo_installation_sql(); }
    void SetUp() override {
        SalesScreenTest::SetUp();
        area.unit.set("MATRIZ");
        area.user_id.set("ADMIN");
    }

    void event(std::string_view name, std::vector<screen::FieldSetting> fields = {}, char letter = 'C') {
        fields.insert(fields.begin(), {B10(result), "00000"});
        fe.step(letter, name, std::move(fields));
    }
    void prepare_and_generate() {
        event("NUMERO-OE", {{B10(shipping_order_number), "0000000610"}});
        for (const char* e : {"COD-EMPRESA", "LINHA-OE", "MONTA-TABELAS", "CLASS-FISCAL", "TABELA-PRECO"})
            fe.step('C', e);
        event("WIN-SLSP0010", {}, 'P');
        fe.step(' ', "", {{B10(mode), "F"}});
        run();
    }
    std::string last(std::size_t offset, std::size_t width) const {
        return fe.screens().back().data.substr(offset, width);
    }
    // What the save left: invoice headers, invoice lines, the NFF series.
    std::string invoices() { return column("SELECT CAST(COUNT(*) AS CHAR(5)) FROM VNDANFCD").at(0); }
    std::string lines() { return column("SELECT CAST(COUNT(*) AS CHAR(5)) FROM VNDANFLN").at(0); }
    std::string series() {
        return column("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_EMPRESA = '01' AND ANUMS_UNIDADE = 'MATRIZ  '"
                      " AND ANUMS_SERIE = 'NFF'")
            .at(0);
    }
};

TEST_P(ShippingGeneration, TheDemoOrderBecomesOneInvoiceWithItsLinesAndFreight) {
    const std::string before_invoices = invoices(), before_lines = lines(), before_series = series();
    prepare_and_generate();
    ASSERT_FALSE(fe.screens().empty());
    ASSERT_EQ(last(B10(result), 5), "00000") << fe.screens().back().message;
    const std::string number = last(B10(invoice_number), 10);
    EXPECT_NE(number, "0000000000");
    EXPECT_EQ(last(B10(invoice_direction), 1), "S");
    EXPECT_EQ(std::stoi(invoices()), std::stoi(before_invoices) + 1);
    EXPECT_EQ(std::stoi(lines()), std::stoi(before_lines) + 3);  // two products and the freight
    EXPECT_NE(series(), before_series);
    const auto kinds = column("SELECT ANFLN_TIPO_LINHA FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '" + number +
                              "' ORDER BY ANFLN_LINHA_NOTA");
    EXPECT_EQ(kinds, (std::vector<std::string>{"P", "P", "O"}));
    // Priced by the line builder: 100 x 25,00, 50 x 32,00 and the freight.
    const auto values = column("SELECT CAST(ANFLN_VALOR_ENTR AS CHAR(20)) FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '" +
                               number + "' ORDER BY ANFLN_LINHA_NOTA");
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(std::stod(values[0]), 2500.0);
    EXPECT_EQ(std::stod(values[1]), 1600.0);
    EXPECT_EQ(std::stod(values[2]), 80.0);

    // Taxed by the line builder under the order's destination: ICMS 18 %
    // on the goods and the freight, IPI 10 % on the goods, PIS 1.65 % and
    // COFINS 7.6 % on each line less its ICMS, each cut to cents.
    struct Taxes {
        const char *code, *cst, *icms_base, *icms, *ipi_base, *ipi, *pis_base, *pis, *cofins, *line_total;
    };
    const Taxes expected[] = {
        {"5104", "00", "2500", "450", "2500", "250", "2050", "33.82", "155.8", "2750"},  // 33.825, 155.80
        {"5104", "00", "1600", "288", "1600", "160", "1312", "21.64", "99.71", "1760"},  // 21.648, 99.712
        {"5104", "00", "80", "14.4", "0", "0", "65.6", "0", "0", "80"},  // no PIS or COFINS rate
    };
    const auto money = [](const std::string& v) { return std::stod(v.empty() ? "0" : v); };
    const std::vector<std::string> got = column(
        "SELECT ANFLN_COD_FISCAL || '|' || ANFLN_COD_TRIB || '|' || CAST(ANFLN_BASE_ICMS AS CHAR(14)) || '|' || "
        "CAST(ANFLN_VALOR_ICMS AS CHAR(14)) || '|' || CAST(ANFLN_BASE_IPI AS CHAR(14)) || '|' || "
        "CAST(ANFLN_VALOR_IPI AS CHAR(14)) || '|' || CAST(ANFLN_BASE_PIS AS CHAR(14)) || '|' || "
        "CAST(ANFLN_VALOR_PIS AS CHAR(14)) || '|' || CAST(ANFLN_VALOR_COFINS AS CHAR(14)) || '|' || "
        "CAST(ANFLN_VALOR_LINHA AS CHAR(14)) FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '" + number +
        "' ORDER BY ANFLN_LINHA_NOTA");
    ASSERT_EQ(got.size(), std::size(expected));
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(got[i]);
        std::vector<std::string> f;
        std::stringstream in(got[i]);
        for (std::string part; std::getline(in, part, '|');) f.push_back(part);
        f.resize(10);
        const Taxes& t = expected[i];
        EXPECT_EQ(f[0], t.code);
        EXPECT_EQ(f[1], t.cst);
        const char* amounts[] = {t.icms_base, t.icms, t.ipi_base, t.ipi, t.pis_base, t.pis, t.cofins, t.line_total};
        for (std::size_t k = 0; k < std::size(amounts); ++k) EXPECT_EQ(money(f[2 + k]), std::stod(amounts[k])) << k;
    }
    // The total shown: goods, freight and IPI (the ICMS is inside the prices).
    EXPECT_EQ(last(B10(totals.invoice_total), 12), "000000459000");
}

TEST_P(ShippingGeneration, ARefusalOrAFailingWriterLeavesNoInvoiceAndNoNumber) {
    struct Case {
        const char* name;
        const char* arrange_sql;
        const char* result;
        const char* restore_sql = nullptr;
    } cases[] = {
        {"below the customer's minimum billing value",
         "INSERT INTO VNDAEMFD (AEMFD_EMPRESA, AEMFD_UNIDADE, AEMFD_TIPO, AEMFD_CODIGO, AEMFD_MIN_FAT, "
         "AEMFD_LIM_CREDITO, AEMFD_QUADRO, AEMFD_DSCNT_NF) VALUES ('01', 'MATRIZ  ', 'C', '00140', 99999.99, 0, "
         "'  ', 'N')",
         "00536", "DELETE FROM VNDAEMFD WHERE AEMFD_TIPO = 'C' AND AEMFD_CODIGO = '00140'"},
        {"line limit",
         // One line at most (positions 79-80), not 99 (151 "N").
         "UPDATE GRLAPRMS SET APRMS_REGISTRO = SUBSTR(APRMS_REGISTRO, 1, 78) || '01' || "
         "SUBSTR(APRMS_REGISTRO, 81, 70) || 'N' WHERE APRMS_ROTINA = 'CHK00158' AND APRMS_EMPRESA = '01' "
         "AND APRMS_UNIDADE = 'MATRIZ  '",
         "00987"},
        {"header update fails", nullptr, nullptr, nullptr},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before_invoices = invoices(), before_lines = lines(), before_series = series();
        if (c.arrange_sql) {
            ASSERT_EQ(erp::db::run_script(db->conn(), c.arrange_sql), "");
        }
        std::unique_ptr<RecordingFake> failing;
        if (!c.result)
            failing = std::make_unique<RecordingFake>(routines::DA027C07, [](Args) { return -1; });
        prepare_and_generate();
        if (c.result) {
            EXPECT_EQ(last(B10(result), 5), c.result);
        }
        EXPECT_NE(last(B10(result), 5), "00000");
        EXPECT_EQ(last(B10(invoice_number), 10), "0000000000");
        EXPECT_EQ(invoices(), before_invoices);
        EXPECT_EQ(lines(), before_lines);
        EXPECT_EQ(series(), before_series);
        if (c.restore_sql) {
            ASSERT_EQ(erp::db::run_script(db->conn(), c.restore_sql), "");
        }
        cancel(kSlsp0010Path);
        area.first_call.set("S");
        fe = screen::ScriptedFrontEnd{};
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ShippingGeneration);

}  // namespace
}  // namespace erp::sls::testing::shipping_rig
