// Block E of the fiscal file: its opener, the ICMS assessment of every
// period of tax "C" in LVFARACD (E100, E110, E111, E115) and its closer.
#pragma once

#include "pgms/TXB/efd/blocks_h_k.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "runtime/db/sql.hpp"

namespace erp::txb::efd {

// E001, the ICMS periods when the E choice is "1", E990.
void write_block_e(EfdRun& run);

// The period cursor of the ICMS assessment (tax "C"): tax, first and last
// day, in the order of the first day.
db::SqlBuilder e100_statement(const ScanKey& k);

}  // namespace erp::txb::efd
