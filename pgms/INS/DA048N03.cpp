// DA048N03: insert writer of the header (ADMANRMC) of a receiving note built
// from an imported invoice: (1) note number digits 10 (in and out); (2)
// USER-ID; (3) note date; (4) entry date (DDMMYYYY); (5) entry time digits
// 10; (6) partner type; (7) supplier digits 5; (8) invoice type text 3; (9)
// series text 3; (10) invoice number text 10; (11) issue date; (12) fiscal
// operation code text 8; (13) delivery condition text 2; (14) access key
// text 44; (15) authorisation protocol digits 15; (16)-(21) the withheld-tax
// bases IRRF, INSS, CSLL, ISS, PIS, COFINS; (22)-(27) their values;
// (28)-(30) the three expenses; (31) freight; (32) insurance (amounts digits
// 12, 2 decimals); (33)-(38) the withheld-tax rates, digits 4, 2 decimals;
// (39) number of lines digits 3; (40) items total and (41) invoice total,
// digits 12, 2 decimals; then company, unit, database type and the two
// handles.
// Note number 0 takes the next number of series "NRM" (CHK00027, inside the
// caller's transaction), written back into argument 1; no number, no row.
// The totals are the invoice's as imported.
#include "pgms/INS/nrm_header_columns.hpp"
#include "routines/INS/DA048N03.hpp"

namespace erp::pgms {
namespace {

class DA048N03 : public Writer<Tail::company_unit, 10, 15, 8, 8, 10, 1, 5, 3, 3, 10, 8, 8, 2, 44, 15, 12, 12, 12, 12,
                               12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 4, 4, 4, 4, 4, 4, 3, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const ArgView& number = p(1);
        if (is_zero(number)) {
            if (!next_note_number(f, number)) return;
        }
        const std::array<Column, 1> protocol = {{{"ANRMC_PROTOCOLO", digits(p(15))}}};
        const std::array<Column, 6> rest = {{{"ANRMC_NRO_LINHAS", decimal(p(39), 0)},
                                             {"ANRMC_VALOR_PRODUTOS", decimal(p(40), 2)},
                                             {"ANRMC_VALOR_NF", decimal(p(41), 2)},
                                             {"ANRMC_FLAG_CTB", constant("'N'")},
                                             {"ANRMC_FLAG_LVF", constant("'N'")},
                                             {"ANRMC_FLAG_FRETE", constant("'N'")}}};
        const auto cols =
            join(join(join(nrm_header_key_columns(p, f, number), protocol), nrm_header_amount_columns(p, 16)), rest);
        f.insert("ADMANRMC", cols);
    }
};
ERP_REGISTER_PROGRAM(DA048N03, routines::DA048N03);

}  // namespace
}  // namespace erp::pgms
