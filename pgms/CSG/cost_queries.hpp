// The detail queries of the production-order cost reports, after the order
// headers: materials and transfers ('1', '7'), direct debits and outside
// processing ('4', '5'), booked and standard times ('2', '3') and the cost
// paid out ('8', from which the program writes the balance '9').
//
// Each query has its statement, the binding of its columns into
// COST-QUERY-ROW in select-list order and the conversion of its numbers
// after a fetch. `run_cost_queries` runs the five steps of a report with
// its writers: the records of the two reports carry the same fields and
// differ only in their amounts (CSGI0003 the 24 amounts of a row one to
// one, CSGI0004 one amount per currency slot, the sum of the slot's eight
// components) and in the cost component of a direct debit (CSGI0003 only).
#pragma once

#include <string_view>

#include "pgms/CSG/cost_report.hpp"

namespace erp::csg {

// Which report a statement serves: CSGI0003 keeps the direct debits of a
// document apart per cost component and fetches materials by date and
// time; CSGI0004 sums a document's debits whatever their component and
// fetches materials by sum flag, origin, item and document.
enum class CostVariant { components, currencies };

// Requisitions of the order's allocations and its production transfers,
// summed per document and stock movement. Inner joins only: one form for
// every database type.
db::SqlBuilder material_statement(const SelectionConditions& where, std::string_view company,
                                  std::string_view unit, CostVariant variant = CostVariant::components);
void bind_material(db::Query& query, CostQueryRow& row);
// Quantity and values through STDR0018; a requisition ('1') changes their
// sign, a transfer keeps it.
void convert_material(CostQueryRow& row);

// Direct debits summed per debit document (and its cost component, for
// CSGI0003), and the outside processing of receiving-note lines charged to
// the order. One form for every database type.
db::SqlBuilder debit_statement(const SelectionConditions& where, std::string_view company, std::string_view unit,
                               CostVariant variant = CostVariant::components);
// The component column only for CSGI0003; CSGI0004 leaves it blank.
void bind_debit(db::Query& query, CostQueryRow& row, CostVariant variant = CostVariant::components);
// The values through STDR0018, signs kept.
void convert_debit(CostQueryRow& row);

// Booked times with their cost history, accountable bookings not yet
// costed, and standard times with the history of their posting (an outer
// join: LEFT OUTER JOIN or "(+)" as the database type writes it).
db::SqlBuilder booked_time_statement(const SelectionConditions& where, std::string_view company,
                                     std::string_view unit, db::FieldBytes database_type);
void bind_booked_time(db::Query& query, CostQueryRow& row);
// Hours and amounts through STDR0018 into unsigned fields: magnitudes,
// high-order digits dropped.
void convert_booked_time(CostQueryRow& row);

// The five query steps of a run, in this order: the order headers and
// totals ('0', '6'), materials and transfers ('1', '7'), direct debits and
// outside processing ('4', '5'), booked and standard times ('2', '3') and
// the cost paid out with the balance ('8', '9'), last because the balance
// reads the totals. Each writes its rows into the work file of the
// report's record layout.
template <class Record>
void run_cost_queries(pgms::BatchRun& run, const SelectionConditions& where, BasicCostWorkFile<Record>& work,
                      CostQueryRow& row);

// The cost paid out of each selected order from CSGV0005, one row per
// order (an outer join: NULL sums for an order without rows).
db::SqlBuilder paid_out_statement(const SelectionConditions& where, std::string_view company,
                                  std::string_view unit, db::FieldBytes database_type);
void bind_paid_out(db::Query& query, CostQueryRow& row);
// The sums through STDR0018 into unsigned fields.
void convert_paid_out(CostQueryRow& row);

}  // namespace erp::csg
