// DA048N02: the header of a receiving note built from an invoice: one
// ADMANRMC row from the invoice's header (VNDANFCD), with the invoice's
// partner as the note's partner, the invoice number as the partner's
// document number, its emission date and access key, its total as the note's
// value, the note type, series and nature of operation the caller gives, and
// the given date (year, month, day) as arrival and registration date. No row
// when the invoice has no header.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA048N02.hpp"

namespace erp::pgms {
namespace {

// invoice type, invoice number, note number, note type (text 3), series
// (text 3), nature of operation (text 8), date, user (text 15, not stored).
class DA048N02 : public Writer<Tail::company_unit, 1, 10, 10, 3, 3, 8, 8, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::string_view date = p(7).str();
        const Column cols[] = {{"ANRMC_EMPRESA", constant("ANFCD_EMPRESA")},
                               {"ANRMC_UNIDADE", constant("ANFCD_UNIDADE")},
                               {"ANRMC_NUM_NRM", digits(p(3))},
                               {"ANRMC_TIPO", constant("ANFCD_TIPO_EMPR")},
                               {"ANRMC_FORNECEDOR", constant("ANFCD_CLIENTE")},
                               {"ANRMC_TIPO_NF", text(p(4))},
                               {"ANRMC_SERIE_NF", text(p(5))},
                               {"ANRMC_NUM_NF", constant("ANFCD_NUM_NOTA")},
                               {"ANRMC_NAT_OPER", text(p(6))},
                               {"ANRMC_DATA_CHE", date_ymd(date)},
                               {"ANRMC_DATA_EMISSAO", constant("ANFCD_DATA_EMISSAO")},
                               {"ANRMC_CHAVE_NFE", constant("ANFCD_CHAVE_NFE")},
                               {"ANRMC_FLAG_CTB", constant("'N'")},
                               {"ANRMC_DATA_CAD", date_ymd(date)},
                               {"ANRMC_VALOR_NF", constant("ANFCD_TOT_NOTA")},
                               {"ANRMC_NRO_LINHAS", constant("0")}};
        const Column where[] = {{"ANFCD_EMPRESA", text(f.company())},
                                {"ANFCD_UNIDADE", text(f.unit())},
                                {"ANFCD_TIPO_NOTA", text(p(1))},
                                {"ANFCD_NUM_NOTA", digits(p(2))}};
        insert_select(f, "ADMANRMC", cols, "VNDANFCD", where);
    }
};
ERP_REGISTER_PROGRAM(DA048N02, routines::DA048N02);

}  // namespace
}  // namespace erp::pgms
