// Block E of the fiscal file: its opener, the ICMS assessment of every
// period of tax "C" in LVFARACD (E100, E110, E111, E115), the ST, rate
// difference and IPI assessments (E200 to E530) and its closer.
#pragma once

#include "pgms/TXB/efd/blocks_h_k.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "runtime/db/sql.hpp"

namespace erp::txb::efd {

// E001; when the E choice is "1" the ICMS periods, the ST periods, the
// rate-difference periods (layout "010" on) and the IPI periods; E990. A
// run with a period and no ICMS period (none in LVFARACD, or the E choice
// off) still writes one E100 of its days with its E110: every file of the
// layout has them.
void write_block_e(EfdRun& run);

// The period cursor of the ICMS assessment (tax "C"): tax, first and last
// day, in the order of the first day.
db::SqlBuilder e100_statement(const ScanKey& k);
// The period cursor of the ST (tax "S") and rate-difference (tax "D")
// assessments: tax, state, first and last day, by first day, then state.
db::SqlBuilder e200_statement(const ScanKey& k, std::string_view tax);
// The period cursor of the IPI assessment (tax "P"): tax, assessment
// indicator, first and last day, by first day, then indicator.
db::SqlBuilder e500_statement(const ScanKey& k);

}  // namespace erp::txb::efd
