// The outside check of the electronic register of issued invoices, written
// from the register's published layout, not from the program that writes
// it: one record per line ended by CR LF, at most 5,514 characters, fields
// separated by "|" with none before the first or after the last; records
// "10" first and "90" last, between them one group per invoice ("20"
// alone for a cancelled invoice, else "20", its "30" lines, "40", "50",
// "60"); every field of its record's form (amounts 12,2 digits, quantities
// 7,4, unit values 11,4, weights 11,3, rates 2,2, dates dd/mm/yyyy that
// are days; the commodity code of a "30" line eight digits or empty); the
// trailer's counts those of the file, and the goods and IPI
// totals of "40" the sums of the invoice's "30" lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace erp::testing::invoice_register_check {

// The problems of a register's bytes; empty when it passes.
std::vector<std::string> problems(std::string_view bytes);

// The records of a register, without their line ends.
std::vector<std::string> records(std::string_view bytes);

// The fields of one record.
std::vector<std::string> fields(std::string_view record);

}  // namespace erp::testing::invoice_register_check
