#include "outside/batch_run.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "messages/0200.hpp"
#include "outside/routine.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/shared/program_ids.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {
namespace {

bool batch_program_id(std::string_view id) {
    return id.size() == 8 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

}  // namespace

std::string run_batch_program(const ArgView& kind, const ArgView& id, std::string_view parameter_path,
                              const ArgView& result, const ArgView& user, const ArgView& company,
                              const ArgView& unit, const ArgView& database_type, const ArgView& env,
                              const ArgView& conn) {
    pgms::batch_report_path().clear();
    const std::string_view name = id.str().substr(0, 8);
    const std::string path = batch_program_id(name) ? program_path(program_module(name), name) : "";
    if (path.empty() || !Registry::instance().known(path)) {
        set_result(result, messages::kInvalidOption);
        return {};
    }
    // The output of the run goes to a new file of the temporary folder.
    Text<1> new_file("N");
    Text<8> caller(name), base;
    Text<256> output;
    call(routines::STDR0039, new_file, caller, base, output, database_type, env, conn);
    if (output.trimmed().empty()) {
        set_result(result, messages::kInvalidOption);
        return {};
    }
    Text<8> item1(kind.str());
    Text<256> parameter_file(parameter_path);
    ArgView items[] = {arg(item1), arg(output), arg(parameter_file), result, user, company, unit,
                       database_type, env, conn};
    Registry::instance().call(path, Args(items, 10));
    pgms::batch_report_path() = std::string(trimmed(output.view()));
    return pgms::batch_report_path();
}

std::string run_outcome_text(std::string_view report_path) {
    const std::vector<std::string>& told = pgms::batch_told_lines();
    std::string text;
    for (std::size_t i = 0; i < told.size() && i < kShownToldLines; ++i) text.append(told[i]).append("\n");
    if (told.size() > kShownToldLines)
        text.append("... e mais " + std::to_string(told.size() - kShownToldLines) + " linha(s) no relat\xF3rio\n");
    return text.append("Relat\xF3rio gerado em ").append(report_path);
}

void finish_silent_run(Args args) {
    Text<1> remove("F");
    call(routines::STDR0019, remove, args[2], args[7], args[8], args[9]);
    call(routines::STDR0019, remove, args[1], args[7], args[8], args[9]);
    put(args[1], "");
    set_result(args[3], 0);
}

}  // namespace erp::outside
