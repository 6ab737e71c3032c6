// Runs a registered batch program now, in this process: what the immediate
// run STDR0007 and the batch submit STDR0036 share.
#pragma once

#include <string>
#include <string_view>

#include "runtime/call/program.hpp"

namespace erp::outside {

// The batch program `id` (eight capital letters or digits naming a
// registered program, "PGMS\" + its first three characters + "\" + id +
// ".DLL") called with the ten items of the batch list: the kind (8
// characters, not read by the programs), the output path (a new temporary
// file), the run-parameter file path, the result code, the user, company,
// unit, database type and the two handles. The program's result code comes
// back in `result`. Any other id, or no output file, answers "00254"
// ("Opção Inválida") and runs nothing. Returns the path of the report the
// run left (the output path as the program handed it back), or nothing when
// it left none.
std::string run_batch_program(const ArgView& kind, const ArgView& id, std::string_view parameter_path,
                              const ArgView& result, const ArgView& user, const ArgView& company,
                              const ArgView& unit, const ArgView& database_type, const ArgView& env,
                              const ArgView& conn);

// What the person who started a run from a screen is told when it ends
// (Latin-1, one line per "\n"): the lines the run left for them (what it
// refused and why, batch_told_lines), at most kShownToldLines and then how
// many more the report has, and last where its report is.
std::string run_outcome_text(std::string_view report_path);
inline constexpr std::size_t kShownToldLines = 12;

// The end of a stand-in for a report run of the wider suite that prints
// nothing (the batch list's ten items in `args`): its run-parameter file and
// the output file it was given are deleted, the output path blanked (there
// is no report) and the run answers "00000".
void finish_silent_run(Args args);

}  // namespace erp::outside
