// What the inventory-book generator's tests share: the registers the four
// sources join (items, origins, documents, fiscal natures), rows of each
// source written as SQL, the run parameters, a run of TXBI0002 on its ten
// items with the server clock fixed, and the book as stored.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pgms/TXB/TXBI0002.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/TXB/TXBI0002.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::txb::testing {

namespace fs = std::filesystem;

inline constexpr std::string_view kCompany = "01";
inline constexpr std::string_view kUnit = "MATRIZ  ";
inline constexpr std::string_view kDate = "31122026";  // the inventory date of the tests

// Origins "N" (takes part in the inventory) and "X" (does not); documents
// "ENT" (counts for the book) and "EST" (does not); fiscal natures of
// receipts: "1101" stock and cost, "1102" stock only, "1201" a costed
// return; note type "NF " of document "ENT".
inline std::string registers_sql() {
    return R"SQL(
INSERT INTO GRLAPROC (APROC_CODIGO, APROC_DESCRICAO, APROC_GERA_INV) VALUES ('N', 'NACIONAL', 'S');
INSERT INTO GRLAPROC (APROC_CODIGO, APROC_DESCRICAO, APROC_GERA_INV) VALUES ('X', 'SEM INVENTARIO', 'N');
INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_USA_LIVRO) VALUES ('01', 'MATRIZ  ', 'ENT  ', 'ENTRADA', 'S');
INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_USA_LIVRO) VALUES ('01', 'MATRIZ  ', 'EST  ', 'ESTATISTICA', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_ESTOQUE, ACOFI_CUSTOS, ACOFI_DEVOLUCAO) VALUES ('01', 'MATRIZ  ', '1101', 'S', 'S', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_ESTOQUE, ACOFI_CUSTOS, ACOFI_DEVOLUCAO) VALUES ('01', 'MATRIZ  ', '1102', 'S', 'N', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_ESTOQUE, ACOFI_CUSTOS, ACOFI_DEVOLUCAO) VALUES ('01', 'MATRIZ  ', '1201', 'S', 'S', 'S');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO) VALUES ('01', 'MATRIZ  ', 'NF ', 'ENT  ');
)SQL";
}

// An item with its data in the unit and its costing row.
inline std::string item_sql(std::string_view item, std::string_view origin = "N", std::string_view type = "01",
                            std::string_view commodity = "8482", std::string_view status = "AT") {
    return fmt::format(
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_COMMC_CODE) VALUES ('{:<16}', "
        "'ITEM {}', '{}', '{:<10}');\n"
        "INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES ('01', "
        "'MATRIZ  ', '{:<16}', '{}');\n"
        "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM) VALUES ('01', "
        "'MATRIZ  ', '{:<16}', '{}');\n",
        item, item, status, commodity, item, origin, item, type);
}

// A stock movement; the values go into the first cost component of each
// currency plus `extra` into the second (MOD) of currency 1.
struct Movement {
    std::string item;
    std::string date = "20261201";
    std::string qty = "1";
    std::string v1 = "10", v2 = "2", v3 = "3";
    std::string sign = "+";
    std::string document = "ENT";
    std::string extra = "0";
    std::string number = "0000000001";  // the document number (and the lot's link)
};

inline std::string movement_sql(const Movement& m, int seq) {
    return fmt::format(
        "INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_DOCUMENTO, "
        "ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_01, "
        "ATRNS_VALOR_MOD_01, ATRNS_VALOR_CIF_01, ATRNS_VALOR_BEN_01, ATRNS_VALOR_CEP_01, ATRNS_VALOR_CEI_01, "
        "ATRNS_VALOR_CGQ_01, ATRNS_VALOR_DBD_01, ATRNS_VALOR_MAP_02, ATRNS_VALOR_MOD_02, ATRNS_VALOR_CIF_02, "
        "ATRNS_VALOR_BEN_02, ATRNS_VALOR_CEP_02, ATRNS_VALOR_CEI_02, ATRNS_VALOR_CGQ_02, ATRNS_VALOR_DBD_02, "
        "ATRNS_VALOR_MAP_03, ATRNS_VALOR_MOD_03, ATRNS_VALOR_CIF_03, ATRNS_VALOR_BEN_03, ATRNS_VALOR_CEP_03, "
        "ATRNS_VALOR_CEI_03, ATRNS_VALOR_CGQ_03, ATRNS_VALOR_DBD_03) VALUES ('01', 'MATRIZ  ', '{:<16}', '{}', "
        "'{:010}', '{:<5}', '{}', 'LOC1      ', 'LOTE1          ', '{}', {}, {}, {}, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0, 0, "
        "0, 0, {}, 0, 0, 0, 0, 0, 0, 0);\n",
        m.item, m.date, seq, m.document, m.number, m.sign, m.qty, m.v1, m.extra, m.v2, m.v3);
}

// A receiving-note line: its note (arrived on `arrival`) and its line.
struct ReceiptLine {
    std::string item;
    std::string note = "0000000001";
    std::string line = "001";
    std::string nature = "1101";
    std::string arrival = "20261220";
    std::string confirmed = "00000000";
    std::string qty = "10";
    std::string cost = "100", v2 = "20", v3 = "30";
    std::string freight = "0";  // ANRMI_FRETE_MAT; the other five additions 1 each when `additions`
    bool additions = false;
};

inline std::string receipt_sql(const ReceiptLine& r) {
    const char* add = r.additions ? "1" : "0";
    return fmt::format(
        "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO_NF, ANRMC_DATA_CHE) SELECT "
        "'01', 'MATRIZ  ', '{0}', 'NF ', '{1}' WHERE NOT EXISTS (SELECT 1 FROM ADMANRMC WHERE ANRMC_NUM_NRM = '{0}');\n"
        "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO_OC, "
        "ANRMI_COD_ITEM, ANRMI_DATA_COTACAO, ANRMI_QTD_RECEBIDA, ANRMI_DATA_CONF, ANRMI_CUSTO_MAT, ANRMI_VLR_MAT_2, "
        "ANRMI_VLR_MAT_3, ANRMI_COD_FISCAL, ANRMI_FRETE_MAT, ANRMI_VALOR_DSPF, ANRMI_VALOR_DESP1, ANRMI_VALOR_DESP2, "
        "ANRMI_VALOR_FRETE, ANRMI_VALOR_SEGURO) VALUES ('01', 'MATRIZ  ', '{0}', '{2}', 'N', '{3:<16}', '20261215', "
        "{4}, '{5}', {6}, {7}, {8}, '{9}', {10}, {11}, {11}, {11}, {11}, {11});\n",
        r.note, r.arrival, r.line, r.item, r.qty, r.confirmed, r.cost, r.v2, r.v3, r.nature, r.freight, add);
}

// What was posted to stock of a receipt line: the link and the movement.
inline std::string posted_sql(const ReceiptLine& r, const Movement& m, int seq) {
    return fmt::format(
               "INSERT INTO ADMANRTR (ANRTR_EMPRESA, ANRTR_UNIDADE, ANRTR_NUM_NRM, ANRTR_LINHA_NRM, ANRTR_COD_ITEM, "
               "ANRTR_DOCUMENTO, ANRTR_NUM_DOCUM, ANRTR_LOCALIZACAO, ANRTR_LOTE) VALUES ('01', 'MATRIZ  ', '{}', "
               "'{}', '{:<16}', '{:<5}', '{}', 'LOC1      ', 'LOTE1          ');\n",
               r.note, r.line, m.item, m.document, m.number) +
           movement_sql(m, seq);
}

// A production order of `item` open on the inventory date.
struct Order {
    std::string number;
    std::string item;
    std::string type = "P";
    std::string to_make = "100";
    std::string ended = "00000000";
};

inline std::string order_sql(const Order& o) {
    return fmt::format(
        "INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_TIPO_OP, "
        "AOPSF_DATA_EMISSAO, AOPSF_DATA_EFET, AOPSF_DATA_TER, AOPSF_QTD_FABRICAR) VALUES ('01', 'MATRIZ  ', '{}', "
        "'{:<16}', '{}', '20261201', '20261202', '{}', {});\n",
        o.number, o.item, o.type, o.ended, o.to_make);
}

// A direct debit of an order (kind "3"): `value` in the first component of
// currency 1, a tenth of it in currencies 2 and 3.
inline std::string debit_sql(const Order& o, std::string_view doc, std::string_view value) {
    return fmt::format(
        "INSERT INTO CSTADBOP (ADBOP_EMPRESA, ADBOP_UNIDADE, ADBOP_NUMERO, ADBOP_DATA_CAD) VALUES ('01', 'MATRIZ  ', "
        "'{0}', '20261210');\n"
        "INSERT INTO CSTAVDOP (AVDOP_EMPRESA, AVDOP_UNIDADE, AVDOP_NUM_OP, AVDOP_NUM_DOC, AVDOP_VAL_MAP1, "
        "AVDOP_VAL_MOD1, AVDOP_VAL_CIF1, AVDOP_VAL_BEN1, AVDOP_VAL_CEP1, AVDOP_VAL_CEI1, AVDOP_VAL_CGQ1, "
        "AVDOP_VAL_DBD1, AVDOP_VAL_MAP2, AVDOP_VAL_MOD2, AVDOP_VAL_CIF2, AVDOP_VAL_BEN2, AVDOP_VAL_CEP2, "
        "AVDOP_VAL_CEI2, AVDOP_VAL_CGQ2, AVDOP_VAL_DBD2, AVDOP_VAL_MAP3, AVDOP_VAL_MOD3, AVDOP_VAL_CIF3, "
        "AVDOP_VAL_BEN3, AVDOP_VAL_CEP3, AVDOP_VAL_CEI3, AVDOP_VAL_CGQ3, AVDOP_VAL_DBD3) VALUES ('01', 'MATRIZ  ', "
        "'{1}', '{0}', {2}, 0, 0, 0, 0, 0, 0, 0, {2}/10, 0, 0, 0, 0, 0, 0, 0, {2}/10, 0, 0, 0, 0, 0, 0, 0);\n",
        doc, o.number, value);
}

// The output of an order (kind "5"): a movement linked through CPRAOPTR.
inline std::string output_sql(const Order& o, const Movement& m, int seq) {
    return fmt::format(
               "INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_DATA, AOPTR_COD_ITEM, "
               "AOPTR_DOCUMENTO, AOPTR_NUM_DOCUM, AOPTR_LOCALIZACAO, AOPTR_LOTE) VALUES ('01', 'MATRIZ  ', '{}', "
               "'{}', '{:<16}', '{:<5}', '{}', 'LOC1      ', 'LOTE1          ');\n",
               o.number, m.date, m.item, m.document, m.number) +
           movement_sql(m, seq);
}

// An opening movement of goods of ("E") or with ("S") another party, and
// its closing notes.
struct PartyNote {
    std::string item;
    std::string flow = "E";
    std::string party_type = "F";
    std::string party = "00010";
    std::string note = "0000000001";
    std::string arrival = "20261201";
    std::string qty = "10", value = "100";
};

inline std::string party_sql(const PartyNote& n) {
    return fmt::format(
        "INSERT INTO ADMANFMS (ANFMS_EMPRESA, ANFMS_UNIDADE, ANFMS_TIPO, ANFMS_TIPO_EMP, ANFMS_COD_EMPRESA, "
        "ANFMS_NF_ABERTURA, ANFMS_ITEM_NF_AB, ANFMS_CODIGO_ITEM, ANFMS_DATA_CHE, ANFMS_QTD_NF, ANFMS_VLR_MATERIAL) "
        "VALUES ('01', 'MATRIZ  ', '{}', '{}', '{}', '{}', '001', '{:<16}', '{}', {}, {});\n",
        n.flow, n.party_type, n.party, n.note, n.item, n.arrival, n.qty, n.value);
}

inline std::string closing_sql(const PartyNote& n, std::string_view closing, std::string_view date,
                               std::string_view qty, std::string_view value) {
    return fmt::format(
        "INSERT INTO ADMANFDT (ANFDT_EMPRESA, ANFDT_UNIDADE, ANFDT_TIPO, ANFDT_TIPO_EMP, ANFDT_COD_EMPRESA, "
        "ANFDT_NF_ABERTURA, ANFDT_ITEM_NF_AB, ANFDT_NF_FECHAMENTO, ANFDT_DATA_NF_FEC, ANFDT_QTDREF_NF_AB, "
        "ANFDT_VLR_MATERIAL) VALUES ('01', 'MATRIZ  ', '{}', '{}', '{}', '{}', '001', '{}', '{}', {}, {});\n",
        n.flow, n.party_type, n.party, n.note, closing, date, qty, value);
}

// The run parameters: every filter off, the tests' date, kind "01".
inline InventoryParameters parameters() {
    InventoryParameters p;
    p.heading.set("INDUSTRIA DE TESTE S.A. - MATRIZ");
    p.user.set("OPERADOR");
    p.program.set("TXBP0002");
    for (Text<1>* f : {&p.item_filter, &p.commodity_filter, &p.origin_filter, &p.status_filter, &p.type_filter})
        f->set("0");
    p.type_from.set("00");
    p.type_to.set("99");
    p.inventory_date.set(kDate);
    p.currency1.set("R$");
    p.currency2.set("US$");
    p.currency3.set("EUR");
    p.kind.set("01");
    return p;
}

using erp::testing::record_of;

// The server clock of the runs: 05/01/2027 15:30.
class Clock {
public:
    Clock()
        : clock_(routines::STDR0033, [](Args a) {
              text_store(a[0].bytes(), "202701051530000000");
              return 0;
          }) {}

private:
    ScopedFake clock_;
};

using BookRun = erp::testing::BatchRunItems;

// Runs TXBI0002 with `record` in its parameter file (none when null), the
// print path `print` and RESULT-CODE `code` on entry.
inline BookRun run_book(const erp::testing::TestDatabase& db, const fs::path& param_file, const std::string* record,
                        const std::string& print, std::string_view code = "00000") {
    return erp::testing::run_batch_program(routines::TXBI0002, {kCompany, kUnit}, db, param_file, record, print,
                                           code);
}

// A written file's bytes.
using erp::testing::file_bytes;

// A stored number with its field's decimals ("5.500"), whatever the back end
// delivers.
inline std::string number(std::string_view text, int decimals) {
    const std::string t(text.substr(0, text.find_last_not_of(' ') + 1));
    return Decimal::parse(t.empty() ? "0" : t).rounded(decimals).str();
}

// The own-item rows of the test date: item -> "INV q v1 v2 v3 | REC ... | PROC ...".
inline std::map<std::string, std::string> own_rows(const db::DbContext& ctx) {
    std::map<std::string, std::string> rows;
    Text<16> item;
    std::array<Text<40>, 12> a;
    db::for_each_row(ctx,
                     "SELECT ARICD_COD_ITEM,ARICD_QTD_INV,ARICD_VALOR_1,ARICD_VALOR_2,ARICD_VALOR_3,ARICD_QTD_REC,"
                     "ARICD_VALOR_REC_1,ARICD_VALOR_REC_2,ARICD_VALOR_REC_3,ARICD_QTD_PROC,ARICD_VALOR_PROC1,"
                     "ARICD_VALOR_PROC2,ARICD_VALOR_PROC3 FROM LVFARICD WHERE ARICD_DATA_INV = '20261231'",
                     {db::text(item), db::text(a[0]), db::text(a[1]), db::text(a[2]), db::text(a[3]), db::text(a[4]),
                      db::text(a[5]), db::text(a[6]), db::text(a[7]), db::text(a[8]), db::text(a[9]), db::text(a[10]),
                      db::text(a[11])},
                     [&] {
                         std::string s;
                         for (int i = 0; i < 12; ++i) {
                             if (i == 4 || i == 8) s += " |";
                             if (i > 0) s += " ";
                             s += number(a[i].view(), i % 4 == 0 ? 3 : 2);
                         }
                         rows[std::string(item.trimmed())] = s;
                         return true;
                     });
    return rows;
}

// The other-party rows of the test date: "item kind code" -> "qty-of qty-with value-of value-with".
inline std::map<std::string, std::string> party_rows(const db::DbContext& ctx) {
    std::map<std::string, std::string> rows;
    Text<16> item;
    Text<1> type;
    Text<5> code;
    std::array<Text<40>, 4> a;
    db::for_each_row(ctx,
                     "SELECT ARITE_COD_ITEM,ARITE_TIPO_EMP,ARITE_COD_EMP,ARITE_QTD_DE,ARITE_QTD_EM,ARITE_VALOR_DE,"
                     "ARITE_VALOR_EM FROM LVFARITE WHERE ARITE_DATA_INV = '20261231'",
                     {db::text(item), db::text(type), db::text(code), db::text(a[0]), db::text(a[1]),
                      db::text(a[2]), db::text(a[3])},
                     [&] {
                         rows[std::string(item.trimmed()) + " " + std::string(type.view()) + " " +
                              std::string(code.view())] = number(a[0].view(), 3) + " " + number(a[1].view(), 3) +
                                                          " " + number(a[2].view(), 2) + " " +
                                                          number(a[3].view(), 2);
                         return true;
                     });
    return rows;
}

// The header of the test date: "generation kind", or empty.
inline std::string header_row(const db::DbContext& ctx) {
    Text<8> generated;
    Text<2> kind;
    if (!db::read_one(ctx,
                      "SELECT ARIHD_DATA_GER,ARIHD_TIPO_INV FROM LVFARIHD WHERE ARIHD_EMPRESA = '01' AND "
                      "ARIHD_DATA_INV = '20261231'",
                      {db::text(generated), db::text(kind)}))
        return {};
    return std::string(generated.view()) + " " + std::string(kind.view());
}

}  // namespace erp::txb::testing
