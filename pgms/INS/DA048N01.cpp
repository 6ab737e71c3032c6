// DA048N01: insert writer of a receiving-note header (ADMANRMC), as the
// receiving-note screen saves a new note: (1) note number digits 10 (in and
// out); (2) USER-ID; (3) registration date; (4) arrival date (DDMMYYYY);
// (5) arrival time digits 10; (6) partner type; (7) supplier digits 5; (8)
// note type text 3; (9) series text 3; (10) supplier's invoice number text
// 10; (11) issue date; (12) nature of operation text 8; (13) freight terms
// text 2; (14) access key text 44; (15)-(20) the withheld-tax bases IRRF,
// INSS, CSLL, ISSRF, PISRF, COFRF; (21)-(26) their values; (27)-(29) the
// three other expenses; (30) freight; (31) insurance (amounts digits 12, 2
// decimals); (32)-(37) the withheld-tax rates, digits 4, 2 decimals; then
// company, unit, database type and the two handles.
// Note number 0 takes the next number of series "NRM" (CHK00027), written
// back into argument 1. The note starts without lines and with value zero.
#include "pgms/INS/nrm_header_columns.hpp"
#include "routines/INS/DA048N01.hpp"

namespace erp::pgms {
namespace {

class DA048N01 : public Writer<Tail::company_unit, 10, 15, 8, 8, 10, 1, 5, 3, 3, 10, 8, 8, 2, 44, 12, 12, 12, 12,
                               12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 4, 4, 4, 4, 4, 4> {
    void write(const ParamList& p, WriterFrame& f) override {
        const ArgView& number = p(1);
        if (is_zero(number)) {
            if (!next_note_number(f, number)) return;
        }
        const std::array<Column, 5> rest = {{{"ANRMC_VALOR_NF", constant("0")},
                                             {"ANRMC_NRO_LINHAS", constant("0")},
                                             {"ANRMC_FLAG_CTB", constant("'N'")},
                                             {"ANRMC_FLAG_LVF", constant("'N'")},
                                             {"ANRMC_FLAG_FRETE", constant("'N'")}}};
        const auto cols = join(join(nrm_header_key_columns(p, f, number), nrm_header_amount_columns(p, 15)), rest);
        f.insert("ADMANRMC", cols);
    }
};
ERP_REGISTER_PROGRAM(DA048N01, routines::DA048N01);

}  // namespace
}  // namespace erp::pgms
