// CHK00159: invoice copy, linked entry invoice and packing-list copy, with
// the numbering routine and the copy writers of this installation.
#include <string>
#include <vector>

#include "routines/CHK/CHK00159.hpp"
#include "routines/DEL/DA038R01.hpp"
#include "routines/INS/DA029N01.hpp"
#include "routines/INS/DA034N01.hpp"
#include "routines/INS/DA036N01.hpp"
#include "routines/INS/DA036N03.hpp"
#include "routines/INS/DA037N01.hpp"
#include "routines/INS/DA038N01.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA034C03.hpp"
#include "routines/UPD/DA058C02.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::chk00159_test {
namespace {

constexpr std::string_view CHK00159 = routines::CHK00159;

// Invoice S 10 with two lines, an observation of line 01 and of the invoice
// as a whole, export data, an import declaration with one addition, and
// three packing lists (501 to 503, stored out of order) with their line
// quantities; a packing list of invoice E 10 that no copy of S 10 takes.
// The series stand at NFF 123, NFE 456 and ROM 700.
const char* const kFixture = R"SQL(
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, ANFCD_TIPO_OPER, ANFCD_DATA_CAD, ANFCD_TOT_NOTA) VALUES ('01', 'AB      ', 'S', '0000000010', 'C', '00001', '20240305', '5102    ', '510', '20240301', 150.25);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_QTD_ENTR, ANFLN_VALOR_LINHA, ANFLN_TIPO_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '01', 'ITEM-A          ', '5102', 2.5, 100.10, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_QTD_ENTR, ANFLN_VALOR_LINHA, ANFLN_TIPO_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '02', 'ITEM-B          ', '5102', 1, 50.15, 'P');
INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'AB      ', 'S', '0000000010', '01', '01', 'OBS DA LINHA 1');
INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'AB      ', 'S', '0000000010', '00', '01', 'OBS DA NOTA');
INSERT INTO VNDANFDE (ANFDE_EMPRESA, ANFDE_UNIDADE, ANFDE_TIPO_NOTA, ANFDE_NUM_NOTA, ANFDE_UF_SAIDA) VALUES ('01', 'AB      ', 'S', '0000000010', 'SP');
INSERT INTO VNDANFDI (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, ANFDI_NUM_NOTA, ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA) VALUES ('01', 'AB      ', 'S', '0000000010', '01', 'DI-1           ');
INSERT INTO VNDANFAI (ANFAI_EMPRESA, ANFAI_UNIDADE, ANFAI_TIPO_NOTA, ANFAI_NUM_NOTA, ANFAI_LINHA_NOTA, ANFAI_NUM_GUIA, ANFAI_NRO_ADICAO, ANFAI_SEQ_ADICAO) VALUES ('01', 'AB      ', 'S', '0000000010', '01', 'DI-1           ', '001', '00001');
INSERT INTO VNDANFRO (ANFRO_EMPRESA, ANFRO_UNIDADE, ANFRO_NUM_ROMANEIO, ANFRO_TIPO_NOTA, ANFRO_NUM_NOTA, ANFRO_DATA_CAD) VALUES ('01', 'AB      ', '0000000503', 'S', '0000000010', '20240301');
INSERT INTO VNDANFRO (ANFRO_EMPRESA, ANFRO_UNIDADE, ANFRO_NUM_ROMANEIO, ANFRO_TIPO_NOTA, ANFRO_NUM_NOTA, ANFRO_DATA_CAD) VALUES ('01', 'AB      ', '0000000501', 'S', '0000000010', '20240301');
INSERT INTO VNDANFRO (ANFRO_EMPRESA, ANFRO_UNIDADE, ANFRO_NUM_ROMANEIO, ANFRO_TIPO_NOTA, ANFRO_NUM_NOTA, ANFRO_DATA_CAD) VALUES ('01', 'AB      ', '0000000502', 'S', '0000000010', '20240301');
INSERT INTO VNDANFRO (ANFRO_EMPRESA, ANFRO_UNIDADE, ANFRO_NUM_ROMANEIO, ANFRO_TIPO_NOTA, ANFRO_NUM_NOTA, ANFRO_DATA_CAD) VALUES ('01', 'AB      ', '0000000504', 'E', '0000000010', '20240301');
INSERT INTO VNDANFRL (ANFRL_EMPRESA, ANFRL_UNIDADE, ANFRL_TIPO_NOTA, ANFRL_NUM_NOTA, ANFRL_LINHA_NOTA, ANFRL_SEQUENCIA, ANFRL_COD_ITEM, ANFRL_QTD_ROMANEIO, ANFRL_NUM_ROMANEIO) VALUES ('01', 'AB      ', 'S', '0000000010', '01', '001', 'ITEM-A          ', 1.5, '0000000501');
INSERT INTO VNDANFRL (ANFRL_EMPRESA, ANFRL_UNIDADE, ANFRL_TIPO_NOTA, ANFRL_NUM_NOTA, ANFRL_LINHA_NOTA, ANFRL_SEQUENCIA, ANFRL_COD_ITEM, ANFRL_QTD_ROMANEIO, ANFRL_NUM_ROMANEIO) VALUES ('01', 'AB      ', 'S', '0000000010', '01', '002', 'ITEM-A          ', 1, '0000000502');
INSERT INTO VNDANFRL (ANFRL_EMPRESA, ANFRL_UNIDADE, ANFRL_TIPO_NOTA, ANFRL_NUM_NOTA, ANFRL_LINHA_NOTA, ANFRL_SEQUENCIA, ANFRL_COD_ITEM, ANFRL_QTD_ROMANEIO, ANFRL_NUM_ROMANEIO) VALUES ('01', 'AB      ', 'S', '0000000010', '02', '001', 'ITEM-B          ', 1, '0000000503');
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES ('01', 'AB      ', 'NFF', '0000000123');
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES ('01', 'AB      ', 'NFE', '0000000456');
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES ('01', 'AB      ', 'ROM', '0000000700');
)SQL";

// The writers of function "1" and "2" that this installation does not
// keep a table for, and those delivered elsewhere (not in this test binary).
const std::initializer_list<std::string_view> kOtherWriters = {
    routines::DA038N01, routines::DA038R01, routines::DA058C02,
    routines::DA034C03, routines::DA036N03};

class InvoiceCopy : public WriterTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    // function, source type, source number, new number, nature, operation
    // type, text 10, text 1, series flag, two fields not used.
    std::vector<std::string> params(std::string_view function, std::string_view type = "S",
                                    std::string_view series_flag = "N",
                                    std::string_view new_number = "0000000000") {
        return {std::string(function), std::string(type), "0000000010", std::string(new_number),
                "1202    ", "DEV", field("", 10), " ", std::string(series_flag), "0", field("", 15)};
    }
    int run(std::vector<std::string>& p) { return call(CHK00159, p); }

    std::string last(std::string_view series) {
        return one("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = '" + std::string(series) + "'");
    }
    // The server's date, as the routine stamps its copies.
    std::string today() {
        Text<21> now;
        std::string company(kCompany), unit(kUnit), type(db->database_type, 15);
        erp::call(routines::STDR0033, now, company, unit, type, db->env_handle, db->conn_handle);
        return std::string(now.view().substr(0, 8));
    }
    // The packing lists of one invoice: number, then the line and sequence
    // of each of its line quantities, in number order.
    std::vector<std::string> lists(std::string_view type, std::string_view number) {
        std::vector<std::string> out;
        for (int n = 501; n <= 703; ++n) {
            if (n == 505) n = 701;
            const std::string list = "0000000" + std::to_string(n);
            const std::string where = "ANFRO_NUM_ROMANEIO = '" + list + "' AND ANFRO_TIPO_NOTA = '" +
                                      std::string(type) + "' AND ANFRO_NUM_NOTA = '" + std::string(number) + "'";
            if (count("VNDANFRO", where) == 0) continue;
            out.push_back(list + ":" +
                          one("SELECT ANFRL_LINHA_NOTA || ANFRL_SEQUENCIA FROM VNDANFRL WHERE ANFRL_NUM_ROMANEIO = '" +
                              list + "' AND ANFRL_TIPO_NOTA = '" + std::string(type) +
                              "' AND ANFRL_NUM_NOTA = '" + std::string(number) + "'"));
        }
        return out;
    }
};

TEST_P(InvoiceCopy, CopyTakesEveryChildTableAndThePackingListsInOrder) {
    auto p = params("1");
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(p[3], "0000000124");
    EXPECT_EQ(reports, 0);

    const std::string copy = "ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000000124'";
    EXPECT_EQ(count("VNDANFCD", copy + " AND ANFCD_CLIENTE = '00001' AND ANFCD_TOT_NOTA = 150.25"), 1);
    EXPECT_EQ(one("SELECT ANFCD_DATA_CAD FROM VNDANFCD WHERE " + copy), today());
    EXPECT_EQ(count("VNDANFLN", "ANFLN_NUM_NOTA = '0000000124' AND ANFLN_TIPO_NOTA = 'S'"), 2);
    EXPECT_EQ(count("VNDANFOB", "ANFOB_NUM_NOTA = '0000000124' AND ANFOB_TIPO_NOTA = 'S'"), 2);
    EXPECT_EQ(count("VNDANFDE", "ANFDE_NUM_NOTA = '0000000124' AND ANFDE_UF_SAIDA = 'SP'"), 1);
    EXPECT_EQ(count("VNDANFDI", "ANFDI_NUM_NOTA = '0000000124' AND ANFDI_NUM_GUIA = 'DI-1           '"), 1);
    EXPECT_EQ(count("VNDANFAI", "ANFAI_NUM_NOTA = '0000000124' AND ANFAI_SEQ_ADICAO = '00001'"), 1);

    // Three "ROM" numbers, drawn in the order of the old numbers.
    EXPECT_EQ(lists("S", "0000000124"),
              (std::vector<std::string>{"0000000701:01001", "0000000702:01002", "0000000703:02001"}));
    EXPECT_EQ(last("ROM"), "0000000703");
    EXPECT_EQ(one("SELECT ANFRO_DATA_CAD FROM VNDANFRO WHERE ANFRO_NUM_ROMANEIO = '0000000701'"), today());
    // The source keeps its own.
    EXPECT_EQ(lists("S", "0000000010"),
              (std::vector<std::string>{"0000000501:01001", "0000000502:01002", "0000000503:02001"}));
}

TEST_P(InvoiceCopy, SeriesByFunctionSeriesFlagAndSourceType) {
    record(kOtherWriters);
    struct Case {
        const char* function;
        const char* series_flag;
        const char* type;
        const char* number;  // NFF gives 124, NFE 457
    };
    const Case cases[] = {{"1", "N", "S", "0000000124"}, {"1", "N", "E", "0000000457"},
                          {"1", "S", "E", "0000000124"}, {"1", "S", "S", "0000000124"},
                          {"2", "N", "S", "0000000457"}, {"2", "S", "S", "0000000124"},
                          {"2", "N", "E", "0000000457"}, {"2", "S", "E", "0000000124"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + c.series_flag + c.type);
        exec("UPDATE GRLANUMS SET ANUMS_ULT_NUM = '0000000123' WHERE ANUMS_SERIE = 'NFF';\n"
             "UPDATE GRLANUMS SET ANUMS_ULT_NUM = '0000000456' WHERE ANUMS_SERIE = 'NFE';");
        auto p = params(c.function, c.type, c.series_flag);
        run(p);
        EXPECT_EQ(p[3], c.number);
    }
}

TEST_P(InvoiceCopy, OrderWritersOnlyForAnOrderInInsertModeOfAnOutputInvoice) {
    record(kOtherWriters);
    struct Case {
        const char* order;
        const char* mode;
        const char* type;
        bool called;
    };
    const Case cases[] = {{"PED-1", "I", "S", true},
                          {"", "I", "S", false},
                          {"PED-1", "A", "S", false},
                          {"PED-1", "I", "E", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + "/" + c.mode + "/" + c.type);
        calls.clear();
        auto p = params("1", c.type);
        p[6] = field(c.order, 10);
        p[7] = c.mode;
        run(p);
        if (!c.called) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(called(), (std::vector<std::string>{"DA038N01", "DA038R01", "DA058C02"}));
        const std::vector<std::string> deleted(calls[1].args.begin(), calls[1].args.end() - 5);
        EXPECT_EQ(deleted, (std::vector<std::string>{"1", "S", "0000000010", "00", field("", 16),
                                                     field("", 10), field("", 15)}));
        EXPECT_EQ(std::vector<std::string>(calls[2].args.begin(), calls[2].args.end() - 5),
                  (std::vector<std::string>{"S", "0000000010", p[3]}));
    }
}

TEST_P(InvoiceCopy, LinkedEntryInvoiceRefersToTheSource) {
    record(kOtherWriters);
    auto p = params("2");
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(p[3], "0000000457");
    EXPECT_EQ(reports, 0);

    EXPECT_EQ(count("VNDANFCD", "ANFCD_TIPO_NOTA = 'E' AND ANFCD_NUM_NOTA = '0000000457' AND "
                                "ANFCD_NATU_OPER = '1202    ' AND ANFCD_TIPO_OPER = 'DEV' AND ANFCD_CLIENTE = '00001'"),
              1);
    EXPECT_EQ(one("SELECT ANFCD_DATA_CAD FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'E'"), today());
    EXPECT_EQ(count("VNDANFRF", "ANFRF_TIPO_NOTA = 'E' AND ANFRF_NUM_NOTA = '0000000457' AND "
                                "ANFRF_TIPO_NREF = 'S' AND ANFRF_NUM_NREF = '0000000010'"),
              1);
    EXPECT_EQ(count("VNDANFLN", "ANFLN_TIPO_NOTA = 'E' AND ANFLN_NUM_NOTA = '0000000457'"), 2);
    // Export data and import declarations are not part of an entry invoice.
    EXPECT_EQ(count("VNDANFDE"), 1);
    EXPECT_EQ(count("VNDANFDI"), 1);
    ASSERT_EQ(called(), (std::vector<std::string>{"DA034C03", "DA036N03"}));
    EXPECT_EQ(std::vector<std::string>(calls[0].args.begin(), calls[0].args.end() - 5),
              (std::vector<std::string>{"E", "0000000457"}));
    EXPECT_EQ(std::vector<std::string>(calls[1].args.begin(), calls[1].args.end() - 5),
              (std::vector<std::string>{"S", "0000000010", "E", "0000000457"}));
    // The packing lists go to the entry invoice.
    EXPECT_EQ(lists("E", "0000000457"),
              (std::vector<std::string>{"0000000701:01001", "0000000702:01002", "0000000703:02001"}));
}

TEST_P(InvoiceCopy, PackingListsOnlyGoUnderTheSourceType) {
    auto p = params("3", "S", "N", "0000000200");
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(p[3], "0000000200");
    EXPECT_EQ(lists("S", "0000000200"),
              (std::vector<std::string>{"0000000701:01001", "0000000702:01002", "0000000703:02001"}));
    // No invoice number is drawn, no invoice row written.
    EXPECT_EQ(last("NFF"), "0000000123");
    EXPECT_EQ(last("NFE"), "0000000456");
    EXPECT_EQ(count("VNDANFCD"), 1);
    EXPECT_EQ(count("VNDANFLN"), 2);
}

TEST_P(InvoiceCopy, OtherFunctionsAndInvoicesWithoutPackingListsDrawNothing) {
    for (const char* function : {"4", " "}) {
        auto p = params(function, "S", "N", "0000000777");
        run(p);
        EXPECT_EQ(p[3], "0000000777");
    }
    EXPECT_EQ(last("NFF"), "0000000123");
    EXPECT_EQ(count("VNDANFCD"), 1);

    exec("DELETE FROM VNDANFRO;\nDELETE FROM VNDANFRL;");
    auto p = params("1");
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(p[3], "0000000124");
    EXPECT_EQ(last("ROM"), "0000000700");
}

TEST_P(InvoiceCopy, NothingIsWrittenUnderANumberNotHandedOut) {
    // No invoice number left in the series: parameter 4 holds zeros, nothing
    // is copied and no packing-list number is drawn.
    exec("UPDATE GRLANUMS SET ANUMS_ULT_NUM = '9999999999' WHERE ANUMS_SERIE = 'NFF';");
    auto p = params("1");
    EXPECT_NE(run(p), 0);
    EXPECT_EQ(p[3], "0000000000");
    EXPECT_EQ(count("VNDANFCD"), 1);
    EXPECT_EQ(count("VNDANFLN"), 2);
    EXPECT_EQ(count("VNDANFRO"), 4);
    EXPECT_EQ(last("ROM"), "0000000700");

    // One packing-list number left: the first list is copied, the two
    // others are not, and the failure is returned.
    exec("UPDATE GRLANUMS SET ANUMS_ULT_NUM = '0000000123' WHERE ANUMS_SERIE = 'NFF';\n"
         "UPDATE GRLANUMS SET ANUMS_ULT_NUM = '9999999998' WHERE ANUMS_SERIE = 'ROM';");
    p = params("1");
    EXPECT_NE(run(p), 0);
    EXPECT_EQ(p[3], "0000000124");
    EXPECT_EQ(count("VNDANFRO", "ANFRO_NUM_NOTA = '0000000124'"), 1);
    EXPECT_EQ(count("VNDANFRO", "ANFRO_NUM_ROMANEIO = '9999999999' AND ANFRO_NUM_NOTA = '0000000124'"), 1);
    EXPECT_EQ(count("VNDANFRL", "ANFRL_NUM_ROMANEIO = '9999999999' AND ANFRL_SEQUENCIA = '001'"), 1);
}

TEST_P(InvoiceCopy, ReturnsTheFirstWriterFailureAndCallsEveryWriter) {
    std::vector<std::string> order;
    const auto fail = [&](std::string_view path, int rc) {
        fakes.emplace_back(std::string(path), [&order, path = std::string(path), rc](Args) {
            order.push_back(path);
            return rc;
        });
    };
    fail(routines::DA034N01, 3);
    fail(routines::DA029N01, 5);
    fail(routines::DA037N01, 0);
    auto p = params("1");
    EXPECT_EQ(run(p), 3);
    EXPECT_EQ(order, (std::vector<std::string>{routines::DA034N01, routines::DA029N01,
                                               routines::DA037N01, routines::DA037N01,
                                               routines::DA037N01}));
    EXPECT_EQ(count("VNDANFAI", "ANFAI_NUM_NOTA = '0000000124'"), 1);
}

// Inside the save bracket a failed copy leaves no row and no drawn number.
TEST_P(InvoiceCopy, AFailedCopyRollsBackTheCallersSave) {
    fakes.emplace_back(routines::DA036N01, [](Args) { return -1; });
    auto p = params("1");
    EXPECT_FALSE(db::run_save(ctx(), [&] { return run(p); }));
    EXPECT_EQ(count("VNDANFCD"), 1);
    EXPECT_EQ(count("VNDANFRO"), 4);
    EXPECT_EQ(last("NFF"), "0000000123");
    EXPECT_EQ(last("ROM"), "0000000700");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(InvoiceCopy);

}  // namespace
}  // namespace erp::pgms::testing
