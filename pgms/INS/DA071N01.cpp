// DA071N01: inserts the output-register header of one booked invoice
// (LVFARSHD) from its 27 fields: invoice type, series, number, emission
// date, booking date, exit date (day, month, year), invoice kind, partner
// type and code, state, state registration, SINTEGRA series, sub-series,
// model, document situation, payment and freight indicators, access key,
// SUFRAMA amount, freight, insurance and other-expense totals, four flags
// and the cancellation mark.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA071N01.hpp"

namespace erp::pgms {
namespace {

class DA071N01 : public Writer<Tail::company_unit, 3, 3, 10, 8, 8, 8, 1, 1, 5, 2, 15, 3, 3, 2, 2, 1, 1, 44, 12, 12,
                               12, 12, 1, 1, 1, 1, 1> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column row[] = {
            {"ARSHD_EMPRESA", text(f.company())},
            {"ARSHD_UNIDADE", text(f.unit())},
            {"ARSHD_TIPO_NF", text(p(1))},
            {"ARSHD_SERIE_NF", text(p(2))},
            {"ARSHD_NUM_NF", text(p(3))},
            {"ARSHD_DATA_EMISSAO", date_dmy(p(4))},
            {"ARSHD_DATA_LANC", date_dmy(p(5))},
            {"ARSHD_DATA_ENT_SAI", date_dmy(p(6))},
            {"ARSHD_TIPO_NOTA", text(p(7))},
            {"ARSHD_TIPO_EMPR", text(p(8))},
            {"ARSHD_CLIENTE", digits(p(9))},
            {"ARSHD_UF", text(p(10))},
            {"ARSHD_INSC_FAZENDA", text(p(11))},
            {"ARSHD_SERIE_SINTEGRA", text(p(12))},
            {"ARSHD_SUB_SERIE", text(p(13))},
            {"ARSHD_MODELO", text(p(14))},
            {"ARSHD_SITUACAO", text(p(15))},
            {"ARSHD_IND_PGTO", text(p(16))},
            {"ARSHD_IND_FRETE", text(p(17))},
            {"ARSHD_CHAVE_NFE", text(p(18))},
            {"ARSHD_VALOR_SUF", decimal(p(19), 2)},
            {"ARSHD_VALOR_FRETE", decimal(p(20), 2)},
            {"ARSHD_VALOR_SEGURO", decimal(p(21), 2)},
            {"ARSHD_VALOR_DESPESAS", decimal(p(22), 2)},
            {"ARSHD_FLAG_1", text(p(23))},
            {"ARSHD_FLAG_2", text(p(24))},
            {"ARSHD_FLAG_3", text(p(25))},
            {"ARSHD_FLAG_4", text(p(26))},
            {"ARSHD_FLAG_CANCELADA", text(p(27))},
        };
        f.insert("LVFARSHD", row);
    }
};
ERP_REGISTER_PROGRAM(DA071N01, routines::DA071N01);

}  // namespace
}  // namespace erp::pgms
