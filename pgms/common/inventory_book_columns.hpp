// The columns of the inventory book's own-item rows (LVFARICD) in the order
// of the writers' arguments and of the existence check CHK00217 "4": per
// group (stock, receipts in transit, work in process) a quantity of three
// decimals and the values in the three currencies of two decimals.
#pragma once

#include <array>
#include <utility>

#include "pgms/common/writer.hpp"

namespace erp::pgms {

inline constexpr std::array<db::Literal, 12> kOwnRowAmounts = {
    "ARICD_QTD_INV",  "ARICD_VALOR_1",     "ARICD_VALOR_2",     "ARICD_VALOR_3",
    "ARICD_QTD_REC",  "ARICD_VALOR_REC_1", "ARICD_VALOR_REC_2", "ARICD_VALOR_REC_3",
    "ARICD_QTD_PROC", "ARICD_VALOR_PROC1", "ARICD_VALOR_PROC2", "ARICD_VALOR_PROC3"};

// Decimals of amount i (0-based): quantities first in each group of four.
inline constexpr std::size_t own_row_decimals(std::size_t i) { return i % 4 == 0 ? 3 : 2; }
// Widths of amount i as the writers take it: 9(8)V9(3) and 9(10)V9(2).
inline constexpr std::size_t own_row_width(std::size_t i) { return i % 4 == 0 ? 11 : 12; }

// The twelve amount columns with their values, parameters `first` to
// `first` + 11.
template <std::size_t... I>
std::array<Column, 12> own_row_amount_columns(const ParamList& p, std::size_t first, std::index_sequence<I...>) {
    return {{Column{kOwnRowAmounts[I], decimal(p(first + I), own_row_decimals(I))}...}};
}
inline std::array<Column, 12> own_row_amount_columns(const ParamList& p, std::size_t first) {
    return own_row_amount_columns(p, first, std::make_index_sequence<12>{});
}

// The key of an own-item row: company, unit, date (parameter `date`, day
// first) and item (parameter `item`).
inline std::array<Column, 4> own_row_key(const ParamList& p, const WriterFrame& f, std::size_t item,
                                         std::size_t date) {
    return {{{"ARICD_EMPRESA", text(f.company())},
             {"ARICD_UNIDADE", text(f.unit())},
             {"ARICD_DATA_INV", date_dmy(p(date))},
             {"ARICD_COD_ITEM", text(p(item))}}};
}

}  // namespace erp::pgms
