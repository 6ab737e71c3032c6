// DA049N02: the items of a receiving note built from an invoice: one
// ADMANRMI row (kind "I") per line of the invoice (VNDANFLN), numbered "0"
// followed by the invoice line ("05" gives "005"), with the line's item,
// delivered quantity (received and accepted), value, fiscal codes, bases,
// rates and taxes, and the line's total as ANRMI_VALOR_NF.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA049N02.hpp"

namespace erp::pgms {
namespace {

// The item columns after the key and the line number, each from its invoice
// line column.
constexpr std::array<db::Literal, 2> kFrom[] = {
    {{"ANRMI_COD_ITEM", "ANFLN_PRODUTO"}},       {{"ANRMI_QTD_RECEBIDA", "ANFLN_QTD_ENTR"}},
    {{"ANRMI_QTD_ACEITA", "ANFLN_QTD_ENTR"}},    {{"ANRMI_VLR_MATERIAL", "ANFLN_VALOR_ENTR"}},
    {{"ANRMI_BASE_PIS", "ANFLN_BASE_PIS"}},      {{"ANRMI_BASE_COFINS", "ANFLN_BASE_COFINS"}},
    {{"ANRMI_BASE_SUBT", "ANFLN_BASE_SUBST"}},   {{"ANRMI_BASE_IPI", "ANFLN_BASE_IPI"}},
    {{"ANRMI_BASE_ISS", "ANFLN_BASE_ISS"}},      {{"ANRMI_BASE_ICM", "ANFLN_BASE_ICMS"}},
    {{"ANRMI_BASE_DIF", "ANFLN_BASE_DIF"}},      {{"ANRMI_VALOR_PIS", "ANFLN_VALOR_PIS"}},
    {{"ANRMI_VALOR_COFINS", "ANFLN_VALOR_COFINS"}}, {{"ANRMI_VALOR_SUBT", "ANFLN_VALOR_SUBST"}},
    {{"ANRMI_VALOR_IPI", "ANFLN_VALOR_IPI"}},    {{"ANRMI_VALOR_ISS", "ANFLN_VALOR_ISS"}},
    {{"ANRMI_VALOR_ICM", "ANFLN_VALOR_ICMS"}},   {{"ANRMI_VALOR_DIFER", "ANFLN_VALOR_DIF"}},
    {{"ANRMI_PERC_PIS", "ANFLN_PERC_PIS"}},      {{"ANRMI_PERC_COFINS", "ANFLN_PERC_COFINS"}},
    {{"ANRMI_PERC_SUBT", "ANFLN_PERC_SUBST"}},   {{"ANRMI_PERC_IPI", "ANFLN_PERC_IPI"}},
    {{"ANRMI_PERC_ISS", "ANFLN_PERC_ISS"}},      {{"ANRMI_PERC_ICM", "ANFLN_PERC_ICMS"}},
    {{"ANRMI_PERC_DIF", "ANFLN_PERC_DIF"}},      {{"ANRMI_PERC_FCP", "ANFLN_PERC_FCP"}},
    {{"ANRMI_COD_FISCAL", "ANFLN_COD_FISCAL"}},  {{"ANRMI_COD_ORIG", "ANFLN_COD_ORIG"}},
    {{"ANRMI_COD_TRIB", "ANFLN_COD_TRIB"}},      {{"ANRMI_NBMSH", "ANFLN_NBMSH"}},
    {{"ANRMI_CST_IPI", "ANFLN_CST_IPI"}},        {{"ANRMI_CST_PIS", "ANFLN_CST_PIS"}},
    {{"ANRMI_CST_COFINS", "ANFLN_CST_COFINS"}},  {{"ANRMI_APLICACAO", "ANFLN_APLICACAO"}},
    {{"ANRMI_VALOR_NF", "ANFLN_VALOR_LINHA"}}};

// invoice type, invoice number, note number.
class DA049N02 : public Writer<Tail::company_unit, 1, 10, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const db::Literal join_op = db::concat_operator(f.database_type().str());
        f.statement([&](db::SqlBuilder& sql) {
            sql << "INSERT INTO ADMANRMI (ANRMI_EMPRESA,ANRMI_UNIDADE,ANRMI_NUM_NRM,ANRMI_LINHA_NRM,"
                   "ANRMI_TIPO";
            for (const auto& c : kFrom) sql << "," << c[0];
            sql << ") SELECT ANFLN_EMPRESA,ANFLN_UNIDADE,";
            sql.digits(p(3).str()) << ",'0'" << join_op << "ANFLN_LINHA_NOTA,'I'";
            for (const auto& c : kFrom) sql << "," << c[1];
            sql << " FROM VNDANFLN WHERE ";
            const Column where[] = {{"ANFLN_EMPRESA", text(f.company())},
                                    {"ANFLN_UNIDADE", text(f.unit())},
                                    {"ANFLN_TIPO_NOTA", text(p(1))},
                                    {"ANFLN_NUM_NOTA", digits(p(2))}};
            put_assignments(sql, where, " AND ");
        });
    }
};
ERP_REGISTER_PROGRAM(DA049N02, routines::DA049N02);

}  // namespace
}  // namespace erp::pgms
