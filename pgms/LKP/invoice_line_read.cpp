#include "pgms/LKP/invoice_line_read.hpp"

#include "messages/0300.hpp"

#include <vector>

namespace erp::lkp {

void read_invoice_line(Reading& r, std::size_t first, bool values) {
    auto sql = Reading::statement();
    if (values)
        sql << "SELECT ANFLN_PRODUTO,ANFLN_REVISAO,ANFLN_BASE_II,ANFLN_VALOR_DSPADU,ANFLN_VALOR_II,"
               "ANFLN_VALOR_IOF,";
    else
        sql << "SELECT ANFLN_PRODUTO,ANFLN_REVISAO,";
    sql << "ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_FLAG_NOTA,ANFCD_STS_NFE,"
           "AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_NOME_ABREV,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,"
           "AITDT_PROCEDENCIA,AITCD_STS_DOCUM FROM VNDANFLN,VNDANFCD,SUPAEMPR,ENGAITDT,ENGAITCD "
           "WHERE ANFLN_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANFLN_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANFLN_TIPO_NOTA = ";
    sql.text(r.p(2).str()) << " AND ANFLN_NUM_NOTA = ";
    digits_key(sql, r.p(3).str()) << " AND ANFLN_LINHA_NOTA = ";
    digits_key(sql, r.p(4).str())
        << " AND ANFCD_EMPRESA = ANFLN_EMPRESA AND ANFCD_UNIDADE = ANFLN_UNIDADE "
           "AND ANFCD_TIPO_NOTA = ANFLN_TIPO_NOTA AND ANFCD_NUM_NOTA = ANFLN_NUM_NOTA "
           "AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE "
           "AND AITDT_EMPRESA = ANFLN_EMPRESA AND AITDT_UNIDADE = ANFLN_UNIDADE "
           "AND AITDT_COD_ITEM = ANFLN_PRODUTO AND AITCD_COD_ITEM = AITDT_COD_ITEM";

    // Outputs, counted from the invoice flag.
    auto out = [first](std::size_t n) { return first + n; };
    std::vector<Column> columns{text(16, out(11)), text(2, out(12))};
    if (values)
        for (std::size_t v = 17; v <= 20; ++v) columns.push_back(number(14, out(v)));
    const std::size_t flag_column = columns.size() + 4;
    columns.insert(columns.end(),
                   {code(5, out(6)), date(out(4)), text(1, out(5)), text(1, out(0)),
                    text(1, out(2)), code(15, out(7)), code(11, out(8)), text(1, out(9)),
                    text(20, out(10)), text(55, out(13)), text(4, out(16)), text(1, out(14)),
                    text(2, out(15))});
    Row row(columns);
    if (!r.read_one(sql, row)) return r.set_result(messages::kInvoiceNotFound);
    r.deliver(row);
    decode(r.p(out(1)), row(flag_column)[0], kInvoiceFlag);
    decode(r.p(out(3)), row(flag_column + 1)[0], kNfeStatus, true);
}

}  // namespace erp::lkp
