#include "pgms/LKP/shared_reads.hpp"

#include <algorithm>

#include "messages/0300.hpp"
#include "routines/CHK/CHK00028.hpp"

namespace erp::lkp {

db::SqlBuilder& invoice_lines(Reading& r, db::SqlBuilder& sql) {
    sql << "ANFLN_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANFLN_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANFLN_TIPO_NOTA = ";
    sql.text(r.p(2).str()) << " AND ANFLN_NUM_NOTA = ";
    return digits_key(sql, r.p(3).str());
}

db::SqlBuilder& invoice_header(Reading& r, db::SqlBuilder& sql) {
    sql << "ANFCD_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANFCD_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANFCD_TIPO_NOTA = ";
    sql.text(r.p(2).str()) << " AND ANFCD_NUM_NOTA = ";
    return digits_key(sql, r.p(3).str())
           << " AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE";
}

db::SqlBuilder& sales_order(Reading& r, db::SqlBuilder& sql) {
    sql << "APECD_EMPRESA = ";
    sql.text(r.company().str()) << " AND APECD_UNIDADE = ";
    sql.text(r.unit().str()) << " AND APECD_PEDIDO = ";
    return digits_key(sql, r.p(2).str());
}

bool read_invoice_party(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_FLAG_NOTA,"
           "ANFCD_STS_NFE,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_NOME_ABREV "
           "FROM VNDANFCD,SUPAEMPR WHERE ";
    invoice_header(r, sql);

    Row row{code(5, 10),  date(8),      text(1, 9),   text(1, 4), text(1, 6),
            code(15, 11), code(11, 12), text(1, 13), text(20, 14)};
    if (!r.read_one(sql, row)) return false;
    r.deliver(row);
    decode(r.p(5), row(4)[0], kInvoiceFlag);
    decode(r.p(7), row(5)[0], kNfeStatus, true);
    return true;
}

std::size_t read_observations(Reading& r, const db::SqlBuilder& sql, const ArgView& area) {
    const auto rows = area.bytes().first(kObservationRows * kObservationWidth);
    std::fill(rows.begin(), rows.end(), ' ');
    Row row{code(2), text(kObservationWidth)};
    std::size_t highest = 0;
    r.read_each(sql, row, [&] {
        place_observation(rows, row(1), row(2), highest);
        return true;
    });
    return highest;
}

void place_observation(std::span<char> rows, std::string_view number, std::string_view text, std::size_t& highest) {
    if (number.size() != 2 || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    const std::size_t line = static_cast<std::size_t>((number[0] - '0') * 10 + (number[1] - '0'));
    if (line < 1 || line > kObservationRows) return;
    text_store(rows.subspan((line - 1) * kObservationWidth, kObservationWidth), text);
    highest = std::max(highest, line);
}

bool read_item(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT AITCD_DESCRICAO,AITDT_PROCEDENCIA,AITCD_STS_DOCUM,AITCD_UNID_MEDIDA "
           "FROM ENGAITDT,ENGAITCD WHERE AITDT_EMPRESA = ";
    sql.text(r.company().str()) << " AND AITDT_UNIDADE = ";
    sql.text(r.unit().str()) << " AND AITDT_COD_ITEM = ";
    sql.text(r.p(2).str()) << " AND AITCD_COD_ITEM = AITDT_COD_ITEM";

    Row row{text(55, 3), text(1, 4), text(2, 5), text(4, 6)};
    if (!r.read_one(sql, row)) return false;
    r.deliver(row);
    return true;
}

void partner_short_name(Reading& r, const ArgView& type, const ArgView& code,
                        const ArgView& short_name) {
    char function[1] = {'C'};
    char company_tax[15], person_tax[11], kind[1], name[55], text15[15], a[2], b[2], c[2];
    r.call(routines::CHK00028, function, type, code, company_tax, person_tax, kind, name,
           short_name, text15, a, b, c, r.result(), r.database_type(), r.env_handle(),
           r.conn_handle());
}

void read_note_supplier(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANRMC_TIPO,ANRMC_FORNECEDOR,ANRMC_TIPO_NF,ANRMC_SERIE_NF,ANRMC_NUM_NF,"
           "AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_NOME_ABREV FROM ADMANRMC,SUPAEMPR "
           "WHERE ANRMC_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRMC_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRMC_NUM_NRM = ";
    digits_key(sql, r.p(2).str()) << " AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR";
    Row row{text(1, 3),  code(5, 4),  text(3, 5),  text(3, 6), text(10, 7),
            code(15, 8), code(11, 9), text(1, 10), text(20, 11)};
    if (!r.read_one(sql, row)) return r.set_result(messages::kReceivingNoteNotFound);
    r.deliver(row);
}

}  // namespace erp::lkp
