// CHK00233: receiving note from an invoice, with the numbering routine, the
// note and item builders of this installation and recording stand-ins for
// the tax routines and the link writers.
#include <cstring>
#include <string>
#include <vector>

#include "routines/CHK/CHK00082.hpp"
#include "routines/CHK/CHK00114.hpp"
#include "routines/CHK/CHK00233.hpp"
#include "routines/CHK/CHK00234.hpp"
#include "routines/INS/DA044N02.hpp"
#include "routines/INS/DA046N01.hpp"
#include "routines/INS/DA050N02.hpp"
#include "routines/INS/DA051N01.hpp"
#include "routines/INS/DA052N01.hpp"
#include "routines/UPD/DA048C02.hpp"
#include "routines/UPD/DA049C02.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::chk00233_test {
namespace {

constexpr std::string_view CHK00233 = routines::CHK00233;

// Invoice S 10 with four lines: 01, 02 and 04 of registered fiscal codes,
// 03 of a code GRLACOFI does not hold. Invoice S 11 has no lines. The
// series "NRM" stands at 41.
const char* const kFixture = R"SQL(
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TOT_NOTA) VALUES ('01', 'AB      ', 'S', '0000000010', 'C', '00001', '20240305', 300);
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TOT_NOTA) VALUES ('01', 'AB      ', 'S', '0000000011', 'C', '00001', '20240305', 0);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS, ANFLN_PERC_ICMS) VALUES ('01', 'AB      ', 'S', '0000000010', '01', 'ITEM-A          ', '5102', '0', 2.5, 100, 110, 100, 18, 18);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '02', 'ITEM-B          ', '5102', '1', 1, 50, 50);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '03', 'ITEM-C          ', '5949', '0', 1, 30, 30);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '04', 'ITEM-D          ', '6102', '2', 4, 120, 120);
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_REVENDA, ACOFI_DEVOLUCAO, ACOFI_IMPORTACAO, ACOFI_DIFERENCIAL, ACOFI_RECU_DIF, ACOFI_RECU_IPI, ACOFI_RECU_ICMS, ACOFI_RECU_PIS, ACOFI_RECU_COFINS) VALUES ('01', 'AB      ', '5102', 'S', 'N', 'N', 'S', 'N', 'S', 'S', 'N', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_REVENDA, ACOFI_DEVOLUCAO, ACOFI_IMPORTACAO, ACOFI_DIFERENCIAL, ACOFI_RECU_DIF, ACOFI_RECU_IPI, ACOFI_RECU_ICMS, ACOFI_RECU_PIS, ACOFI_RECU_COFINS) VALUES ('01', 'AB      ', '6102', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S', 'S');
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES ('01', 'AB      ', 'NRM', '0000000041');
)SQL";

// Recorded: the writers delivered elsewhere (not in this test binary), the
// link writers and header update, and the two routines at the end.
const std::initializer_list<std::string_view> kRecorded = {
    routines::DA050N02, routines::DA044N02, routines::DA052N01,
    routines::DA051N01, routines::DA046N01, routines::DA048C02,
    routines::CHK00114};

// Writes a signed amount digits 10.2 (sign in the last digit).
void put_amount(const ArgView& table, std::size_t row, std::size_t column, std::string_view amount) {
    SNum<10, 2> v;
    v.set(Decimal::parse(amount));
    std::memcpy(table.data + row * 36 + column * 12, v.data(), 12);
}

std::vector<std::string> own(const RecordedCall& c) { return {c.args.begin(), c.args.end() - 5}; }

class ReceivingNoteFromInvoice : public WriterTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    std::vector<std::string> params(std::string_view invoice = "0000000010", std::string_view check = "S") {
        return {"S",   std::string(invoice), "0000000000", "NFE", "001", "1202    ", "ABCDE",
                "S",   "0000000020",         "C",          "00001", std::string(check), "X", "SP",
                field("USER01", 15),         "12345"};
    }
    int run(std::vector<std::string>& p) { return call(CHK00233, p); }

    // The three tax routines: CHK00234 gives, for note line 001, a first
    // column of -20.00 and 7.50 and a second column of 3.00; CHK00082 fills
    // its five amounts with 1.11 to 5.55 and leaves "00077".
    void tax_routines(Registry::FakeFn returns = {}) {
        record({routines::CHK00234}, returns ? returns : [](Args a) {
            if (a[5].str() == "001") {
                put_amount(a[13], 0, 0, "-20.00");
                put_amount(a[13], 1, 0, "7.50");
                put_amount(a[13], 0, 1, "3.00");
            }
            return 0;
        });
        record({routines::CHK00082}, [](Args a) {
            for (std::size_t i = 0; i < 5; ++i) std::memcpy(a[21 + i].data, ("000000000" + std::to_string(111 * (i + 1))).data(), 12);
            std::memcpy(a[31].data, "00077", 5);
            return 0;
        });
    }
    std::vector<RecordedCall> calls_of(std::string_view id) const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : calls)
            if (c.path.find(id) != std::string::npos) out.push_back(c);
        return out;
    }
};

TEST_P(ReceivingNoteFromInvoice, BuildsTheNoteAndWorksOnEachItemInLineOrder) {
    record(kRecorded);
    tax_routines();
    auto p = params();
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(p[2], "0000000042");
    EXPECT_EQ(p[15], "00077");  // what the last CHK00082 call left
    EXPECT_EQ(reports, 0);

    EXPECT_EQ(called(), (std::vector<std::string>{"DA050N02", "DA044N02", "DA052N01",
                                                  "CHK00234", "CHK00082", "DA051N01", "DA046N01",
                                                  "CHK00234", "CHK00082", "DA051N01", "DA046N01",
                                                  "CHK00234", "CHK00082", "DA051N01", "DA046N01",
                                                  "DA048C02", "CHK00114"}));
    const std::string note = "0000000042";
    EXPECT_EQ(own(calls[0]), (std::vector<std::string>{"S", "0000000010", note}));
    EXPECT_EQ(own(calls[1]), (std::vector<std::string>{"S", "0000000020", note, "ABCDE"}));
    EXPECT_EQ(own(calls[2]), (std::vector<std::string>{note, "S", "0000000020"}));

    // The header and the four items built from the invoice.
    EXPECT_EQ(count("ADMANRMC", "ANRMC_NUM_NRM = '0000000042' AND ANRMC_TIPO_NF = 'NFE' AND ANRMC_SERIE_NF = '001'"
                                " AND ANRMC_NUM_NF = '0000000010' AND ANRMC_FORNECEDOR = '00001'"),
              1);
    EXPECT_EQ(count("ADMANRMI", "ANRMI_NUM_NRM = '0000000042'"), 4);

    // Items 001, 002, 004 (003's fiscal code is not registered), each
    // against the same line of the referenced invoice.
    const auto taxes = calls_of("CHK00234");
    const char* lines[] = {"001", "002", "004"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[i]);
        const std::vector<std::string> a = own(taxes[i]);
        EXPECT_EQ(a, (std::vector<std::string>{"1", "S", "0000000020", std::string(lines[i]).substr(1), note,
                                               lines[i], "C", "00001", field("", 16), "99999999", "99999999",
                                               "9999999999", "00000000000", std::string(288, '0'), "00000"}));
        const std::vector<std::string> link = own(calls_of("DA051N01")[i]);
        EXPECT_EQ(std::vector<std::string>(link.begin(), link.begin() + 6),
                  (std::vector<std::string>{note, lines[i], "S", "0000000020",
                                            std::string(lines[i]).substr(1), field("", 15)}));
        EXPECT_EQ(own(calls_of("DA046N01")[i]),
                  (std::vector<std::string>{note, lines[i], "S", "0000000020", std::string(lines[i]).substr(1)}));
    }
    // The fetched quantity and value go on to the link.
    EXPECT_EQ(own(calls_of("DA051N01")[0])[6], "00000002500");
    EXPECT_EQ(own(calls_of("DA051N01")[0])[7], "000000010000");

    // CHK00082 gets the flags of the item's fiscal code in its own order and
    // the item's amounts.
    const std::vector<std::string> first = own(calls_of("CHK00082")[0]);
    std::string flags;
    for (std::size_t i = 1; i <= 9; ++i) flags += first[i];
    EXPECT_EQ(flags, "SNNSNNSSN");
    EXPECT_EQ(first[14], "000000010000");  // material
    EXPECT_EQ(first[15], "000000011000");  // invoice line value
    EXPECT_EQ(first[20], "000000001800");  // ICMS
    EXPECT_EQ(first[26], "1800");          // ICMS rate
    EXPECT_EQ(first[28], "000000010000");  // ICMS base
    EXPECT_EQ(first[29], "0");             // origin
    EXPECT_EQ(first[30], "SP");
    std::string flags4;
    for (std::size_t i = 1; i <= 9; ++i) flags4 += own(calls_of("CHK00082")[2])[i];
    EXPECT_EQ(flags4, "NNNNSSNNS");

    // DA049C02 stored the sums without sign and the five amounts.
    EXPECT_EQ(count("ADMANRMI", "ANRMI_NUM_NRM = '0000000042' AND ANRMI_LINHA_NRM = '001' AND ANRMI_BASE_ICM = 12.5"
                                " AND ANRMI_VALOR_ICM = 3 AND ANRMI_VALOR_IPI = 0 AND ANRMI_CUSTO_MAT = 1.11"
                                " AND ANRMI_CRED_COFINS = 5.55"),
              1);
    EXPECT_EQ(count("ADMANRMI", "ANRMI_LINHA_NRM = '003' AND ANRMI_CUSTO_MAT IS NULL"), 1);

    EXPECT_EQ(own(calls_of("DA048C02")[0]), (std::vector<std::string>{note, "003", "X"}));
    EXPECT_EQ(own(calls_of("CHK00114")[0]),
              (std::vector<std::string>{"NFE", "001", "0000000010", note, "C", "00001", "I", field("USER01", 15),
                                        "00000"}));
}

TEST_P(ReceivingNoteFromInvoice, SumsOfTheReturnTableGoOnWithoutSign) {
    struct Case {
        std::vector<std::pair<std::size_t, std::string>> first_column;  // row, amount
        std::string sum;
    };
    const std::vector<Case> cases = {
        {{{0, "-20.00"}, {1, "7.50"}}, "000000001250"},
        {{{0, "5.00"}}, "000000000500"},
        {{{0, "1.10"}, {3, "2.20"}, {7, "-0.30"}}, "000000000300"},
        {{{0, "-0.01"}}, "000000000001"}};
    record({routines::DA049C02});
    record(kRecorded);
    for (const Case& c : cases) {
        calls.clear();
        tax_routines([&c](Args a) {
            for (const auto& [row, amount] : c.first_column) put_amount(a[13], row, 0, amount);
            return 0;
        });
        auto p = params();
        run(p);
        const auto stored = calls_of("DA049C02");
        ASSERT_EQ(stored.size(), 3u);
        EXPECT_EQ(own(stored[0]), (std::vector<std::string>{p[2], "001", c.sum, "000000000000", "000000000000",
                                                            "000000000111", "000000000222", "000000000333",
                                                            "000000000444", "000000000555"}));
        fakes.pop_back();
        fakes.pop_back();
    }
}

TEST_P(ReceivingNoteFromInvoice, NoItemsAndNoCheck) {
    record(kRecorded);
    tax_routines();
    auto p = params("0000000011", "N");
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(p[2], "0000000042");
    EXPECT_EQ(p[15], "12345");  // as the caller passed it
    EXPECT_EQ(called(), (std::vector<std::string>{"DA050N02", "DA044N02", "DA052N01", "DA048C02"}));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(own(calls.back()), (std::vector<std::string>{"0000000042", "000", "X"}));
    EXPECT_EQ(count("ADMANRMC", "ANRMC_NUM_NRM = '0000000042'"), 1);
}

TEST_P(ReceivingNoteFromInvoice, NothingIsWrittenWithoutANumber) {
    record(kRecorded);
    tax_routines();
    exec("UPDATE GRLANUMS SET ANUMS_ULT_NUM = '9999999999' WHERE ANUMS_SERIE = 'NRM';");
    auto p = params();
    EXPECT_NE(run(p), 0);
    EXPECT_EQ(p[2], "0000000000");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(count("ADMANRMC"), 0);
    EXPECT_EQ(count("ADMANRMI"), 0);
}

TEST_P(ReceivingNoteFromInvoice, ReturnsTheFirstWriterFailureAndRunsEveryStep) {
    record(kRecorded);
    // Installed later, these take over their paths.
    record({routines::DA044N02}, [](Args) { return 7; });
    record({routines::DA052N01}, [](Args) { return 9; });
    tax_routines();
    auto p = params();
    EXPECT_EQ(run(p), 7);
    EXPECT_EQ(calls_of("DA051N01").size(), 3u);
    EXPECT_EQ(calls_of("DA048C02").size(), 1u);
    EXPECT_EQ(calls_of("CHK00114").size(), 1u);
}

// Inside the save bracket a failed writer leaves no note and no drawn number.
TEST_P(ReceivingNoteFromInvoice, AFailedWriterRollsBackTheCallersSave) {
    record(kRecorded);
    record({routines::DA050N02}, [](Args) { return -1; });
    tax_routines();
    auto p = params();
    EXPECT_FALSE(db::run_save(ctx(), [&] { return run(p); }));
    EXPECT_EQ(count("ADMANRMC"), 0);
    EXPECT_EQ(count("ADMANRMI"), 0);
    EXPECT_EQ(one("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NRM'"), "0000000041");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingNoteFromInvoice);

}  // namespace
}  // namespace erp::pgms::testing
