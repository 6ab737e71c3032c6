// CHK00039: posting of invoice lines to order deliveries (function "1") and
// to other parties' goods (function "2"), with recording stand-ins for the
// two writers and the other parties' check.
#include <cstring>
#include <string>
#include <vector>

#include "routines/CHK/CHK00039.hpp"
#include "routines/CHK/CHK00083.hpp"
#include "routines/INS/DA035N01.hpp"
#include "routines/UPD/DA063C01.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::chk00039_test {
namespace {

constexpr std::string_view CHK00039 = routines::CHK00039;
constexpr std::string_view DA063C01 = routines::DA063C01;
constexpr std::string_view DA035N01 = routines::DA035N01;
constexpr std::string_view CHK00083 = routines::CHK00083;

// Invoice S 10, emitted on 21 May 2013, of customer C 00001. Lines of order
// 77: 01 without a delivery order, 02 of line type "O", 03 shipped by two
// delivery orders (900 and 901); 04 of no order; 05 and 06 of a fiscal code
// that sends goods to other parties' stock; 07 of an unregistered fiscal code.
const char* const kFixture = R"SQL(
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO) VALUES ('01', 'AB      ', 'S', '0000000010', 'C', '00001', '20130521');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_ESTOQUE, ACOFI_EM_TERCEIRO) VALUES ('01', 'AB      ', '5102', 'S', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_ESTOQUE, ACOFI_EM_TERCEIRO) VALUES ('01', 'AB      ', '5949', 'N', 'S');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PEDIDO, ANFLN_LINHA_PED, ANFLN_ENTRE_PED, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_QTD_ENTR, ANFLN_VALOR_LINHA, ANFLN_TIPO_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '01', '0000000077', '01', '001', 'ITEM-A          ', '5102', 5, 50, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PEDIDO, ANFLN_LINHA_PED, ANFLN_ENTRE_PED, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_QTD_ENTR, ANFLN_VALOR_LINHA, ANFLN_TIPO_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '02', '0000000077', '02', '001', 'FRETE           ', '5102', 1, 15, 'O');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PEDIDO, ANFLN_LINHA_PED, ANFLN_ENTRE_PED, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_QTD_ENTR, ANFLN_VALOR_LINHA, ANFLN_TIPO_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '03', '0000000077', '03', '002', 'ITEM-C          ', '5102', 3, 30, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PEDIDO, ANFLN_LINHA_PED, ANFLN_ENTRE_PED, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_QTD_ENTR, ANFLN_VALOR_LINHA, ANFLN_TIPO_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '04', '0000000000', '00', '000', 'ITEM-D          ', '5102', 4, 40, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_QTD_ENTR, ANFLN_VALOR_LINHA, ANFLN_TIPO_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '05', 'ITEM-E          ', '5949', 2, 40, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_QTD_ENTR, ANFLN_VALOR_LINHA, ANFLN_TIPO_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '06', 'ITEM-F          ', '5949', 1.5, 12.34, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PEDIDO, ANFLN_LINHA_PED, ANFLN_ENTRE_PED, ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_QTD_ENTR, ANFLN_VALOR_LINHA, ANFLN_TIPO_LINHA) VALUES ('01', 'AB      ', 'S', '0000000010', '07', '0000000077', '07', '001', 'ITEM-G          ', 'XXXX', 7, 70, 'O');
INSERT INTO VNDAOEPC (EMPRESA, UNIDADE, NUMERO_OE, LINHA_OE, NUMERO_PEDIDO, LINHA_PEDIDO, ENTREGA_PEDIDO, QUANTIDADE_OE, FLAG_ENT_SAIDA_NFF, NUMERO_NFF, LINHA_NFF) VALUES ('01', 'AB      ', '0000000900', '01', '0000000077', '03', '002', 1, 'S', '0000000010', '03');
INSERT INTO VNDAOEPC (EMPRESA, UNIDADE, NUMERO_OE, LINHA_OE, NUMERO_PEDIDO, LINHA_PEDIDO, ENTREGA_PEDIDO, QUANTIDADE_OE, FLAG_ENT_SAIDA_NFF, NUMERO_NFF, LINHA_NFF) VALUES ('01', 'AB      ', '0000000901', '01', '0000000077', '03', '002', 2, 'S', '0000000010', '03');
)SQL";

class PostingInvoiceLines : public WriterTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    // function, invoice type, number, the two posting flags, text 15,
    // RESULT-CODE (set to a value the routine must overwrite).
    std::vector<std::string> params(std::string_view function, std::string_view first = "N",
                                    std::string_view second = "N", std::string_view number = "0000000010") {
        return {std::string(function), "S", std::string(number), std::string(first), std::string(second),
                field("USER01", 15), "99999"};
    }
    int run(std::vector<std::string>& p) { return call(CHK00039, p); }

    // The order line and the two flags of each logged DA063C01 call.
    std::vector<std::string> postings() const {
        std::vector<std::string> out;
        for (const RecordedCall& c : calls)
            if (c.path == DA063C01) out.push_back(c.args[2] + c.args[7] + c.args[8]);
        return out;
    }
    std::size_t calls_to(std::string_view path) const {
        std::size_t n = 0;
        for (const RecordedCall& c : calls) n += c.path == path;
        return n;
    }
    // CHK00083 answers `code`.
    void other_parties_check(std::string code) {
        record({CHK00083}, [code](Args a) {
            std::memcpy(a[23].data, code.data(), 5);
            return 0;
        });
    }
};

TEST_P(PostingInvoiceLines, OrderDeliveriesByLineTypeDeliveryOrderAndFlags) {
    record({DA063C01});
    struct Case {
        const char* first;
        const char* second;
        std::vector<std::string> posted;  // order line and the two flags
    };
    const Case cases[] = {
        {"S", "N", {"01SN", "02SS"}},
        {"N", "S", {"01NS", "02SS", "03NS", "03NS"}},
        {"N", "N", {"02SS"}},
        {"S", "S", {"01SS", "02SS", "03NS", "03NS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + c.second);
        calls.clear();
        auto p = params("1", c.first, c.second);
        EXPECT_EQ(run(p), 0);
        EXPECT_EQ(p[6], "00000");
        EXPECT_EQ(postings(), c.posted);
    }
    // The whole argument list of the first posting of the last case.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std::vector<std::string>(calls[0].args.begin(), calls[0].args.end() - 5),
              (std::vector<std::string>{"1", "0000000077", "01", "001", "00000000000", "00000000000",
                                        "00000005000", "S", "S", "0", field("USER01", 15)}));
    EXPECT_EQ(calls[3].args[6], "00000003000");  // each delivery order posts the line's quantity
    EXPECT_EQ(reports, 0);
}

TEST_P(PostingInvoiceLines, ARefusedPostingStopsTheLinesAfterIt) {
    int n = 0;
    record({DA063C01}, [&n](Args) { return ++n == 2 ? -1 : 0; });
    auto p = params("1", "N", "S");
    EXPECT_EQ(run(p), -1);
    EXPECT_EQ(postings(), (std::vector<std::string>{"01NS", "02SS"}));
    EXPECT_EQ(p[6], "01032");
}

TEST_P(PostingInvoiceLines, OtherPartiesGoodsWithDatesDayMonthYear) {
    other_parties_check("00001");
    record({DA035N01});
    auto p = params("2");
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(p[6], "00000");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls[0].args.begin(), calls[0].args.begin() + 6),
              (std::vector<std::string>{"2", "S", "C", "00001", "0000000010", "00"}));
    EXPECT_EQ(calls[0].args[23], "00000");
    EXPECT_EQ(std::vector<std::string>(calls[1].args.begin(), calls[1].args.end() - 5),
              (std::vector<std::string>{"S", "C", "00001", "0000000010", "05", "00000002000", "000000004000",
                                        "21052013", "21052013", field("ITEM-E", 16), "0000000000", "000"}));
    EXPECT_EQ(std::vector<std::string>(calls[2].args.begin() + 4, calls[2].args.begin() + 7),
              (std::vector<std::string>{"06", "00000001500", "000000001234"}));
    EXPECT_EQ(reports, 0);
}

TEST_P(PostingInvoiceLines, OtherPartiesGoodsNotPostedWhenTheCheckAnswersZeros) {
    record({DA035N01});
    auto p = params("2");  // the stand-in of CHK00083 leaves "00000"
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(p[6], "00000");
    EXPECT_TRUE(calls.empty());
}

TEST_P(PostingInvoiceLines, InvoiceWithoutHeaderGives00459) {
    other_parties_check("00001");
    record({DA035N01});
    auto p = params("2", "N", "N", "0000000099");
    run(p);
    EXPECT_EQ(p[6], "00459");
    EXPECT_TRUE(calls.empty());
    // Function "1" of a missing invoice simply finds no lines.
    record({DA063C01});
    p = params("1", "S", "S", "0000000099");
    run(p);
    EXPECT_EQ(p[6], "00000");
    EXPECT_TRUE(calls.empty());
}

TEST_P(PostingInvoiceLines, AFailedOtherPartiesPostingGoesOnAndGives01032) {
    other_parties_check("00001");
    int n = 0;
    record({DA035N01}, [&n](Args) { return ++n == 1 ? 4 : 0; });
    auto p = params("2");
    EXPECT_EQ(run(p), 4);
    EXPECT_EQ(calls_to(DA035N01), 2u);
    EXPECT_EQ(p[6], "01032");
}

TEST_P(PostingInvoiceLines, OtherFunctionsDoNothing) {
    other_parties_check("00001");
    record({DA063C01, DA035N01});
    for (const char* function : {"3", " ", "0"}) {
        auto p = params(function, "S", "S");
        EXPECT_EQ(run(p), 0);
        EXPECT_EQ(p[6], "00000");
    }
    EXPECT_TRUE(calls.empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(PostingInvoiceLines);

}  // namespace
}  // namespace erp::pgms::testing
