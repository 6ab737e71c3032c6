// MTLV0005: the returns-by-lot reader, on both back ends.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0005_reader_call.hpp"
#include "pgms/MTL/MTLV0005.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::mtl::mtlv0005_test {
namespace {

using erp::lkp::testing::pad;
using erp::lkp::testing::ReaderDbTest;

// Company 01, unit UNID01. Note 500's lines: 001 a return line, 002 of a
// fiscal code flagged "N", 003 accepted, 004 with a confirmation date, 005
// of an item without item data, 006 flagged "N" and accepted, 007 of a
// fiscal code whose flag is blank. Note 500 refers to invoice "S" 700.
// Invoice "S" 700's lines: 01 good (100.00 for 3.000), 02 packing list and
// another product, 03 a product differing in its last character, 04 nothing
// delivered, 05 a unit value too large.
const char* const kRows = R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ITEM-DEVOLVIDO-1', 'ITEM DEVOLVIDO', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ITEM-SEM-DADOS  ', 'SEM DADOS', 'PC  ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES ('01', 'UNID01  ', 'ITEM-DEVOLVIDO-1', '0');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DEVOLUCAO) VALUES ('01', 'UNID01  ', '1202', 'S');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DEVOLUCAO) VALUES ('01', 'UNID01  ', '1102', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DEVOLUCAO) VALUES ('01', 'UNID01  ', '1949', ' ');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_REV_DESC, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_DATA_CONF, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL) VALUES ('01', 'UNID01  ', '0000000500', '001', 'ITEM-DEVOLVIDO-1', 'A ', 5.000, 0, 5.500, NULL, 1.25, 2.50, 30.00, '1202');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_REV_DESC, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_DATA_CONF, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL) VALUES ('01', 'UNID01  ', '0000000500', '002', 'ITEM-DEVOLVIDO-1', 'A ', 5.000, 0, 5.500, NULL, 1.25, 2.50, 30.00, '1102');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_REV_DESC, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_DATA_CONF, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL) VALUES ('01', 'UNID01  ', '0000000500', '003', 'ITEM-DEVOLVIDO-1', 'A ', 5.000, 2.000, 5.500, NULL, 1.25, 2.50, 30.00, '1202');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_REV_DESC, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_DATA_CONF, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL) VALUES ('01', 'UNID01  ', '0000000500', '004', 'ITEM-DEVOLVIDO-1', 'A ', 5.000, 0, 5.500, '20240301', 1.25, 2.50, 30.00, '1202');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_REV_DESC, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_DATA_CONF, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL) VALUES ('01', 'UNID01  ', '0000000500', '005', 'ITEM-SEM-DADOS  ', 'A ', 5.000, 0, 5.500, NULL, 1.25, 2.50, 30.00, '1202');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_REV_DESC, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_DATA_CONF, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL) VALUES ('01', 'UNID01  ', '0000000500', '006', 'ITEM-DEVOLVIDO-1', 'A ', 5.000, 2.000, 5.500, NULL, 1.25, 2.50, 30.00, '1102');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_REV_DESC, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_DATA_CONF, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL) VALUES ('01', 'UNID01  ', '0000000500', '007', 'ITEM-DEVOLVIDO-1', 'A ', 5.000, 0, 5.500, NULL, 1.25, 2.50, 30.00, '1949');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000500', 'S', '0000000700', '20240316');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000500', 'E', '0000000701', '20240316');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '01', 'ITEM-DEVOLVIDO-1', 'N', 4.000, 3.000, 99.5, 100.00, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '02', 'OUTRO-PRODUTO   ', 'S', 4.000, 3.000, 99.5, 100.00, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '03', 'ITEM-DEVOLVIDO-2', 'N', 4.000, 3.000, 99.5, 100.00, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '04', 'ITEM-DEVOLVIDO-1', 'N', 4.000, 0, 12.5, 0, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '05', 'ITEM-DEVOLVIDO-1', 'N', 4.000, 0.001, 1.0, 9999999999.99, 'P');
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '01', '001', 'L1             ', -6.000, 60.00, 6.00, 0.60);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '01', '002', 'L1             ', -4.000, 40.00, 4.00, 0.40);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '01', '003', 'L2             ', -5.000, 50.00, 5.00, 0.50);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '01', '004', 'L0             ', -3.000, 30.00, 3.00, 0.30);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '01', '005', 'L0             ', 3.000, 30.00, 3.00, 0.30);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '01', '006', 'L3             ', -2.000, 20.00, 2.00, 0.20);
INSERT INTO ADMANRLD VALUES ('01', 'UNID01  ', '0000000400', '001', 'S', '0000000700', '01', 'L1             ', 'ITEM-DEVOLVIDO-1', 3.000);
INSERT INTO ADMANRLD VALUES ('01', 'UNID01  ', '0000000500', '001', 'S', '0000000700', '01', 'L1             ', 'ITEM-DEVOLVIDO-1', 2.000);
INSERT INTO ADMANRLD VALUES ('01', 'UNID01  ', '0000000400', '001', 'S', '0000000700', '01', 'L0             ', 'ITEM-DEVOLVIDO-1', 1.000);
INSERT INTO ADMANRLD VALUES ('01', 'UNID01  ', '0000000400', '001', 'S', '0000000700', '01', 'L3             ', 'ITEM-DEVOLVIDO-1', 3.000);
INSERT INTO ADMANRLD VALUES ('01', 'UNID01  ', '0000000400', '001', 'S', '0000000700', '01', 'L9             ', 'ITEM-DEVOLVIDO-1', 1.000);
)SQL";

// Invoice "S" 800 line 01 leaves in 50 lots, 801 in 51; each has a return
// of 1.000 of its first lot on note 500 line 001.
std::string many_lots() {
    std::string sql;
    for (int invoice : {800, 801}) {
        const int lots = invoice == 800 ? 50 : 51;
        for (int n = 1; n <= lots; ++n) {
            const std::string lot = pad((n < 10 ? "LOTE0" : "LOTE") + std::to_string(n), 15);
            sql += "INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, "
                   "ANFTR_LINHA_NOTA, "
                   "ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) "
                   "VALUES ('01', 'UNID01  ', 'S', '0000000" + std::to_string(invoice) +
                   "', '01', '" + std::to_string(100 + n) + "', '" + lot + "', -1.000, 1.00, 1.00, 1.00);\n";
        }
        sql += "INSERT INTO ADMANRLD VALUES ('01', 'UNID01  ', '0000000500', '001', 'S', '0000000" +
               std::to_string(invoice) + "', '01', 'LOTE01         ', 'ITEM-DEVOLVIDO-1', 1.000);\n";
    }
    return sql;
}

// The 36 parameters, every output byte '#' where the reader must not write.
struct Call {
    Text<18> op;
    Num<10> nrm{Decimal(500)};
    Num<3> line{Decimal(1)};
    Text<16> item;
    Text<2> revision;
    Num<8, 3> received, gross;
    Num<10, 2> value2, value3, cost;
    Text<4> fiscal;
    Text<1> flag;
    Text<55> description;
    Text<4> unit_of_measure;
    Text<1> origin;
    Text<1> invoice_type{"S"};
    Num<10> invoice{Decimal(700)};
    Num<2> invoice_line{Decimal(1)};
    Text<16> product;
    Text<1> packing;
    Num<8, 3> quantity, delivered;
    Num<8, 9> unit_value;
    Num<10, 2> delivered_value;
    Text<1> line_type;
    Num<2> lot_count;
    ReturnLotTable lots;
    Text<15> user{"ANA"};
    Text<8> caller{"MTLP0005"};
    Text<1> mode;
    Num<5> result;
    Text<2> company{"01"};
    Text<8> unit{"UNID01"};
    Text<15> type{"SYBASEANY"};
    Bin4 env, conn;

    // Parameters 4 to 15.
    std::string line_outputs() const {
        std::string out;
        for (std::string_view v : {item.view(), revision.view(), received.view(), gross.view(), value2.view(),
                                   value3.view(), cost.view(), fiscal.view(), flag.view(), description.view(),
                                   unit_of_measure.view(), origin.view()})
            out += v;
        return out;
    }
    // Parameters 19 to 25.
    std::string invoice_outputs() const {
        std::string out;
        for (std::string_view v : {product.view(), packing.view(), quantity.view(), delivered.view(),
                                   unit_value.view(), delivered_value.view(), line_type.view()})
            out += v;
        return out;
    }
    std::string row(std::size_t n) const {
        const ReturnLotRow& r = lots.rows[n - 1];
        return std::string(r.lot.view()) + "|" + std::string(r.invoiced.view()) + "|" +
               std::string(r.returned.view()) + "|" + std::string(r.balance.view()) + "|" +
               std::string(r.this_line.view()) + "|" + std::string(r.mode.view());
    }
};

class Mtlv0005 : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return std::string(kRows) + many_lots(); }

    std::unique_ptr<Call> prepared(std::string_view op) {
        auto c = std::make_unique<Call>();
        c->op.set(op);
        std::memset(c->item.data(), '#', offsetof(Call, invoice_type) - offsetof(Call, item));
        std::memset(c->product.data(), '#', offsetof(Call, lot_count) - offsetof(Call, product));
        c->mode.set("#");
        std::memcpy(c->result.data(), "99999", 5);
        std::memcpy(c->env.data(), database().env_handle, 4);
        std::memcpy(c->conn.data(), database().conn_handle, 4);
        return c;
    }
    int run(Call& c) {
        return call_returns_by_lot_read(
            {.operation = c.op, .note = c.nrm, .note_line = c.line, .item = c.item, .revision = c.revision,
             .received = c.received, .gross = c.gross, .value_2 = c.value2, .value_3 = c.value3, .cost = c.cost,
             .fiscal_code = c.fiscal, .return_flag = c.flag, .description = c.description,
             .unit_of_measure = c.unit_of_measure, .origin = c.origin, .invoice_type = c.invoice_type,
             .invoice_number = c.invoice, .invoice_line = c.invoice_line, .product = c.product,
             .packing_list = c.packing, .invoice_quantity = c.quantity, .delivered_quantity = c.delivered,
             .unit_value = c.unit_value, .delivered_value = c.delivered_value, .line_type = c.line_type,
             .lot_count = c.lot_count, .lots = c.lots, .user_id = c.user, .caller = c.caller, .mode = c.mode,
             .result = c.result,
             .tail = {arg(c.company), arg(c.unit), arg(c.type), arg(c.env), arg(c.conn)}});
    }
    std::vector<std::string> locks() {
        std::vector<std::string> out;
        char table[8], key[80], user[15];
        db::for_each_row(ctx(), "SELECT ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_MATRICULA FROM GRLABLOQ ORDER BY 1, 2",
                         {db::text(table), db::text(key), db::text(user)}, [&] {
                             out.push_back(std::string(table, 8) + "|" + std::string(key, 80) + "|" +
                                           std::string(user, 15).substr(0, 4));
                             return true;
                         });
        return out;
    }
    void held_elsewhere(std::string_view table, std::string_view key) {
        ASSERT_EQ(database().exec("INSERT INTO GRLABLOQ VALUES ('" + std::string(table) + "', '" + pad(key, 80) +
                                  "', 'BETO           ', 'MTLP0005', 'outro-servidor:1:3');"),
                  "");
    }
};

const std::string kReturnLine = std::string("ITEM-DEVOLVIDO-1") + "A " + "00000005000" + "00000005500" +
                                "000000000125" + "000000000250" + "000000003000" + "1202" + "S" +
                                pad("ITEM DEVOLVIDO", 55) + "PC  " + "0";

TEST_P(Mtlv0005, LinhaNrmCases) {
    const std::string unwritten(kReturnLine.size(), '#');
    std::string not_return = kReturnLine;
    not_return.replace(76, 5, "1102N");
    std::string blank_flag = kReturnLine;
    blank_flag.replace(76, 5, "1949 ");
    struct Case {
        const char* name;
        int line;
        bool held;
        const char* result;
        std::string outputs;
        bool locked;
    } cases[] = {
        {"a return line", 1, false, "00000", kReturnLine, true},
        {"fiscal code flagged N", 2, false, "01837", not_return, false},
        {"accepted quantity", 3, false, "00311", kReturnLine, false},
        {"confirmation date", 4, false, "00311", kReturnLine, false},
        {"no item data", 5, false, "00432", unwritten, false},
        {"flagged N before accepted", 6, false, "01837", not_return, false},
        {"blank flag passes", 7, false, "00000", blank_flag, true},
        {"missing line", 9, false, "00432", unwritten, false},
        {"held by another user", 1, true, "00001", kReturnLine, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(database().exec("DELETE FROM GRLABLOQ;"), "");
        if (k.held) held_elsewhere("ADMANRMC", "0000000500");
        auto c = prepared("LINHA-NRM");
        c->line.set(Decimal(k.line));
        run(*c);
        EXPECT_EQ(c->result.view(), k.result);
        EXPECT_EQ(c->line_outputs(), k.outputs);
        EXPECT_EQ(c->invoice_outputs(), std::string(69, '#'));
        EXPECT_EQ(c->mode.view(), "#");
        const auto held = locks();
        if (k.locked) {
            EXPECT_EQ(held, std::vector<std::string>{"ADMANRMC|" + pad("0000000500", 80) + "|ANA "});
        } else if (!k.held) {
            EXPECT_TRUE(held.empty());
        }
    }
}

TEST_P(Mtlv0005, NumeroNffOnlyUnderTheSameInvoiceType) {
    struct Case {
        const char* type;
        int invoice;
        char mode;
    } cases[] = {{"S", 700, 'A'}, {"E", 700, 'I'}, {"E", 701, 'A'}, {"S", 701, 'I'}, {"S", 999, 'I'}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.type) + std::to_string(k.invoice));
        auto c = prepared("NUMERO-NFF");
        c->invoice_type.set(k.type);
        c->invoice.set(Decimal(k.invoice));
        run(*c);
        EXPECT_EQ(c->result.view(), "00000");
        EXPECT_EQ(c->mode.view()[0], k.mode);
        EXPECT_EQ(c->line_outputs(), std::string(kReturnLine.size(), '#'));
    }
    EXPECT_TRUE(locks().empty());
}

TEST_P(Mtlv0005, LinhaNffCases) {
    const std::string good = std::string("ITEM-DEVOLVIDO-1") + "N" + "00000004000" + "00000003000" +
                             "00000033333333333" + "000000010000" + "P";
    std::string packing = good;
    packing.replace(0, 17, "OUTRO-PRODUTO   S");
    std::string other = good;
    other.replace(0, 16, "ITEM-DEVOLVIDO-2");
    const std::string nothing = std::string("ITEM-DEVOLVIDO-1") + "N" + "00000004000" + "00000000000" +
                                "00000012500000000" + "000000000000" + "P";
    const std::string unwritten(69, '#');
    struct Case {
        const char* name;
        int line;
        bool held;
        const char* result;
        std::string outputs;
        bool locked;
    } cases[] = {
        {"delivered value over delivered quantity", 1, false, "00000", good, true},
        {"packing list before the product", 2, false, "01155", packing, false},
        {"product differs in its sixteenth character", 3, false, "01840", other, false},
        {"nothing delivered", 4, false, "01841", nothing, false},
        {"unit value too large", 5, false, "01599", unwritten, false},
        {"missing line", 9, false, "00459", unwritten, false},
        {"held by another user", 1, true, "00001", good, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(database().exec("DELETE FROM GRLABLOQ;"), "");
        if (k.held) held_elsewhere("VNDANFCD", "S0000000700");
        auto c = prepared("LINHA-NFF");
        c->item.set("ITEM-DEVOLVIDO-1");
        c->invoice_line.set(Decimal(k.line));
        run(*c);
        EXPECT_EQ(c->result.view(), k.result);
        EXPECT_EQ(c->invoice_outputs(), k.outputs);
        const auto held = locks();
        if (k.locked) {
            EXPECT_EQ(held, std::vector<std::string>{"VNDANFCD|" + pad("S0000000700", 80) + "|ANA "});
        } else if (!k.held) {
            EXPECT_TRUE(held.empty());
        }
    }
}

TEST_P(Mtlv0005, LinhaNffWithoutANoteLineItemIsAnotherProduct) {
    auto c = prepared("LINHA-NFF");
    c->item.clear();
    run(*c);
    EXPECT_EQ(c->result.view(), "01840");
}

TEST_P(Mtlv0005, LotTableMergesStockAndReturns) {
    auto c = prepared("MONTA-DEV-NFF");
    run(*c);
    EXPECT_EQ(c->result.view(), "00000");
    EXPECT_EQ(c->lot_count.view(), "03");
    // L0 sums to zero: no row, its return ignored; L9 is no lot of the line.
    EXPECT_EQ(c->row(1), "L1             |00000010000|00000005000|00000005000|00000002000|A");
    EXPECT_EQ(c->row(2), "L2             |00000005000|00000000000|00000005000|00000000000|I");
    // Returns of 3.000 against 2.000 that left: the balance stays at zero.
    EXPECT_EQ(c->row(3), "L3             |00000002000|00000003000|00000000000|00000000000|I");
    for (std::size_t n = 4; n <= kReturnLotRows; ++n) ASSERT_EQ(c->row(n), "               |00000000000|00000000000|00000000000|00000000000| ");
    EXPECT_EQ(c->line_outputs(), std::string(kReturnLine.size(), '#'));
    EXPECT_EQ(c->invoice_outputs(), std::string(69, '#'));
    EXPECT_TRUE(locks().empty());
}

TEST_P(Mtlv0005, LotTableLimit) {
    {
        SCOPED_TRACE("exactly 50 lots");
        auto c = prepared("MONTA-DEV-NFF");
        c->invoice.set(Decimal(800));
        run(*c);
        EXPECT_EQ(c->result.view(), "00000");
        EXPECT_EQ(c->lot_count.view(), "50");
        EXPECT_EQ(c->row(1), "LOTE01         |00000001000|00000001000|00000000000|00000001000|A");
        EXPECT_EQ(c->row(50), "LOTE50         |00000001000|00000000000|00000001000|00000000000|I");
    }
    {
        SCOPED_TRACE("51 lots");
        auto c = prepared("MONTA-DEV-NFF");
        c->invoice.set(Decimal(801));
        run(*c);
        EXPECT_EQ(c->result.view(), "00597");
        EXPECT_EQ(c->lot_count.view(), "50");
        EXPECT_EQ(c->row(1), "LOTE01         |00000001000|00000000000|00000001000|00000000000|I") << "no returns applied";
        EXPECT_EQ(c->row(50), "LOTE50         |00000001000|00000000000|00000001000|00000000000|I");
    }
    {
        SCOPED_TRACE("no stock rows");
        auto c = prepared("MONTA-DEV-NFF");
        c->invoice.set(Decimal(999));
        run(*c);
        EXPECT_EQ(c->result.view(), "00000");
        EXPECT_EQ(c->lot_count.view(), "00");
        EXPECT_EQ(c->row(1), "               |00000000000|00000000000|00000000000|00000000000| ");
    }
}

TEST_P(Mtlv0005, UnknownOrLowerCaseOperationsChangeNothing) {
    for (const char* op : {"linha-nrm", "MONTA-DEV", ""}) {
        SCOPED_TRACE(op);
        auto c = prepared(op);
        std::memset(c->lots.data(), '#', sizeof c->lots);
        run(*c);
        EXPECT_EQ(c->result.view(), "00000");
        EXPECT_EQ(c->line_outputs(), std::string(kReturnLine.size(), '#'));
        EXPECT_EQ(c->invoice_outputs(), std::string(69, '#'));
        EXPECT_EQ(std::string(c->lots.view()), std::string(3000, '#'));
        EXPECT_EQ(c->mode.view(), "#");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Mtlv0005,
                         ::testing::Values(erp::testing::Backend::SQLite, erp::testing::Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

}  // namespace
}  // namespace erp::mtl
