// Every outside routine the two NF-e generators call, each replaced by a
// recording fake that hands its call to the test's `respond` (by the
// routine's name, "CHK00197"). Both generators' test rigs build on it, so a
// routine a generator starts calling is faked for both in one place.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/call/program.hpp"

namespace erp::sls::nfe_routine_fakes {

inline constexpr const char* kRoutines[] = {
    "CHK00017", "CHK00022", "CHK00043", "CHK00053", "CHK00071", "CHK00080", "CHK00084", "CHK00099",
    "CHK00112", "CHK00113", "CHK00118", "CHK00122", "CHK00125", "CHK00157", "CHK00160", "CHK00161",
    "CHK00162", "CHK00171", "CHK00172", "CHK00183", "CHK00197", "CHK00260"};

class Fakes {
public:
    using Respond = std::function<int(const std::string& routine, Args)>;

    explicit Fakes(Respond respond) {
        for (const char* id : kRoutines) {
            const std::string name = id;
            fakes_[name] = std::make_unique<RecordingFake>("PGMS\\CHK\\" + name + ".DLL",
                                                           [respond, name](Args a) { return respond(name, a); });
        }
    }
    Fakes(const Fakes&) = delete;
    Fakes& operator=(const Fakes&) = delete;

    // The fake of `routine`, with the calls it recorded.
    RecordingFake& fake(std::string_view routine) const { return *fakes_.at(std::string(routine)); }

private:
    std::map<std::string, std::unique_ptr<RecordingFake>> fakes_;
};

}  // namespace erp::sls::nfe_routine_fakes
