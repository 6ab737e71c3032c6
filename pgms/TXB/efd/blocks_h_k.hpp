// Blocks H (inventories of the inventory book) and K (production and stock
// control) of the fiscal file, and the statements of their cursors.
#pragma once

#include <string>

#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/TXB/efd/row_fetches.hpp"
#include "runtime/db/sql.hpp"

namespace erp::txb::efd {

// H001, the inventories (H005 and their H010 lines) when the H choice is
// "1", H990.
void write_block_h(EfdRun& run);
// From layout "010": K001 (and K010 from "017" when the block has data),
// the periods with their scans when the K choice is "1", K990.
void write_block_k(EfdRun& run);

// What the statements are built from: the run's company (2) and unit (8)
// and its parameters.
struct ScanKey {
    std::string company, unit;
    const EfdParameterRecord& params;
};

// The run's company, unit and parameters.
ScanKey scan_key(EfdRun& run);
// ARACD-PERIOD-CONDITION of the LVFARACD period cursors: nothing when the
// period flag is not "1"; the first day alone when both days are equal;
// else the periods inside the run's days.
void assessment_period_condition(db::SqlBuilder& sql, const EfdParameterRecord& p);

// The statements, as the cursors run them.
db::SqlBuilder inventory_statement(const ScanKey& k);                           // block H, 35 columns
db::SqlBuilder k100_statement(const ScanKey& k);                                // the K periods
db::SqlBuilder k200_statement(const ScanKey& k, const PeriodRow& period);     // stock at the period's end
db::SqlBuilder k220_statement(const ScanKey& k, const PeriodRow& period);     // reclassifications
db::SqlBuilder k230_statement(const ScanKey& k, const PeriodRow& period);     // production orders

}  // namespace erp::txb::efd
