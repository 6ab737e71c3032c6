// CHK00183 documents referenced by an invoice (code "1", VNDANFRF) or by a
// receiving note (code "2", ADMANRRF): up to 30 references, each with what a
// fiscal document needs to cite it, sorted by reference type and number. A
// reference to an invoice reads VNDANFCD (issuer "0"), a reference of type
// "N" the receiving note ADMANRMC; a reference whose document, partner,
// document type, series or partner fiscal row is missing is not returned.
// Code "1" for an entry invoice (type "E") reads only the invoice
// references. Every code clears the count and the table first.
//
// The document number (parameter 3) goes into the statement as text: the
// fiscal file passes there a supplier's invoice number, which may hold
// letters.
#include "pgms/CHK/document_details.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/CHK/CHK00183.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace chk00183_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t { kType = 2, kNumber, kCount, kTable };

// A reference of an entry invoice (type "E").
bool entry_invoice(Reading& r) { return r.p(kType).data[0] == 'E'; }

constexpr auto kReferences = table_layout(
    kCount, kTable, kReferencedDocumentRows,
    {text_cell(1), code_cell(10), text_cell(10), date_cell(), text_cell(3), text_cell(3),
     text_cell(2), text_cell(44), text_cell(1), code_cell(5), code_cell(15), code_cell(11),
     text_cell(1), text_cell(15), text_cell(1), text_cell(2), text_cell(3), code_cell(3),
     text_cell(1)});
static_assert(kReferences.width == sizeof(ReferencedDocumentEntry));
static_assert(kReferences.cells[14].offset == offsetof(ReferencedDocumentEntry, issuer));
static_assert(kReferences.cells[18].offset == offsetof(ReferencedDocumentEntry, icms_taxpayer));

class CHK00183 : public TableReader<CHK00183, 1, 10, 2,
                                    kReferencedDocumentRows * sizeof(ReferencedDocumentEntry)> {
public:
    void entry(Reading& r) { clear_table(r, kReferences); }

private:
    // <prefix>_EMPRESA = '..' AND <prefix>_UNIDADE = '..' AND ...
    static void invoice_references(Reading& r, db::SqlBuilder& sql) {
        sql << "ANFRF_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANFRF_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANFRF_TIPO_NOTA = ";
        sql.text(r.p(kType).str()) << " AND ANFRF_NUM_NOTA = ";
        sql.text(r.p(kNumber).str());
    }
    static void note_references(Reading& r, db::SqlBuilder& sql) {
        sql << "ANRRF_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANRRF_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANRRF_NUM_NRM = ";
        sql.text(r.p(kNumber).str());
    }

    void of_invoice(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFRF_TIPO_NREF,ANFRF_NUM_NREF,ANFRF_NUM_NREF,ANFCD_DATA_EMISSAO,"
               "ANFCD_TIPO_OPER,ANFCD_SERIE_NF,ANFCD_UF,ANFCD_CHAVE_NFE,ANFCD_TIPO_EMPR,"
               "ANFCD_CLIENTE,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_INSC_EST,'0',ATINF_MODELO,"
               "COD_SERIE_SINTEGRA,COD_SERIE_NFE,AEMDF_CONTB_ICMS FROM VNDANFRF,VNDANFCD,"
               "SUPAEMPR,GRLATINF,GRLASERI,VNDAEMDF WHERE ";
        invoice_references(r, sql);
        sql << " AND ANFCD_EMPRESA = ANFRF_EMPRESA AND ANFCD_UNIDADE = ANFRF_UNIDADE AND "
               "ANFCD_TIPO_NOTA = ANFRF_TIPO_NREF AND ANFCD_NUM_NOTA = ANFRF_NUM_NREF AND "
               "AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND "
               "ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND "
               "ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF AND "
               "AEMDF_TIPO = ANFCD_TIPO_EMPR AND AEMDF_CODIGO = ANFCD_CLIENTE";
        if (!entry_invoice(r)) {
            sql << " UNION SELECT ANFRF_TIPO_NREF,ANFRF_NUM_NREF,ANRMC_NUM_NF,ANRMC_DATA_EMISSAO,"
                   "ANRMC_TIPO_NF,ANRMC_SERIE_NF,AEMPR_ESTADO,ANRMC_CHAVE_NFE,ANRMC_TIPO,"
                   "ANRMC_FORNECEDOR,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_INSC_EST,"
                   "ATNFC_EMISSOR,ATNFC_SINTEGRA,COD_SERIE_SINTEGRA,COD_SERIE_NFE,"
                   "AEMDF_CONTB_ICMS FROM VNDANFRF,ADMANRMC,SUPAEMPR,GRLATNFC,GRLASERI,VNDAEMDF "
                   "WHERE ";
            invoice_references(r, sql);
            sql << " AND ANFRF_TIPO_NREF = 'N' AND ANRMC_EMPRESA = ANFRF_EMPRESA AND "
                   "ANRMC_UNIDADE = ANFRF_UNIDADE AND ANRMC_NUM_NRM = ANFRF_NUM_NREF AND "
                   "AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR AND "
                   "ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND "
                   "ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND SERIE_NOTA_FISCAL = ANRMC_SERIE_NF AND "
                   "AEMDF_TIPO = ANRMC_TIPO AND AEMDF_CODIGO = ANRMC_FORNECEDOR";
        }
        sql << " ORDER BY 1,2";
        fill_table(r, kReferences, sql);
    }

    void of_note(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANRRF_TIPO_NREF,ANRRF_NUM_NREF,ANFCD_NUM_NOTA,ANFCD_DATA_EMISSAO,"
               "ANFCD_TIPO_OPER,ANFCD_SERIE_NF,ANFCD_UF,ANFCD_CHAVE_NFE,ANFCD_TIPO_EMPR,"
               "ANFCD_CLIENTE,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_INSC_EST,'0',ATINF_MODELO,"
               "COD_SERIE_SINTEGRA,COD_SERIE_NFE,AEMDF_CONTB_ICMS FROM ADMANRRF,VNDANFCD,"
               "SUPAEMPR,GRLATINF,GRLASERI,VNDAEMDF WHERE ";
        note_references(r, sql);
        sql << " AND ANFCD_EMPRESA = ANRRF_EMPRESA AND ANFCD_UNIDADE = ANRRF_UNIDADE AND "
               "ANFCD_TIPO_NOTA = ANRRF_TIPO_NREF AND ANFCD_NUM_NOTA = ANRRF_NUM_NREF AND "
               "AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND "
               "ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND "
               "ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND SERIE_NOTA_FISCAL = ANFCD_SERIE_NF AND "
               "AEMDF_TIPO = ANFCD_TIPO_EMPR AND AEMDF_CODIGO = ANFCD_CLIENTE"
               " UNION SELECT ANRRF_TIPO_NREF,ANRRF_NUM_NREF,ANRMC_NUM_NF,ANRMC_DATA_EMISSAO,"
               "ANRMC_TIPO_NF,ANRMC_SERIE_NF,AEMPR_ESTADO,ANRMC_CHAVE_NFE,ANRMC_TIPO,"
               "ANRMC_FORNECEDOR,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_INSC_EST,ATNFC_EMISSOR,"
               "ATNFC_SINTEGRA,COD_SERIE_SINTEGRA,COD_SERIE_NFE,AEMDF_CONTB_ICMS FROM ADMANRRF,"
               "ADMANRMC,SUPAEMPR,GRLATNFC,GRLASERI,VNDAEMDF WHERE ";
        note_references(r, sql);
        sql << " AND ANRRF_TIPO_NREF = 'N' AND ANRMC_EMPRESA = ANRRF_EMPRESA AND "
               "ANRMC_UNIDADE = ANRRF_UNIDADE AND ANRMC_NUM_NRM = ANRRF_NUM_NREF AND "
               "AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR AND "
               "ATNFC_EMPRESA = ANRMC_EMPRESA AND ATNFC_UNIDADE = ANRMC_UNIDADE AND "
               "ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND SERIE_NOTA_FISCAL = ANRMC_SERIE_NF AND "
               "AEMDF_TIPO = ANRMC_TIPO AND AEMDF_CODIGO = ANRMC_FORNECEDOR ORDER BY 1,2";
        fill_table(r, kReferences, sql);
    }

public:
    static constexpr Function<CHK00183> functions[] = {{'1', &CHK00183::of_invoice},
                                                       {'2', &CHK00183::of_note}};
};

ERP_REGISTER_PROGRAM(CHK00183, routines::CHK00183);

}  // namespace
}  // namespace chk00183_local
}  // namespace erp::chk
