// The parameter record of a fiscal-file test run (TXBI0001): the period,
// the layout version and the text file; every block choice off.
#pragma once

#include <cstring>
#include <filesystem>
#include <string_view>

#include "pgms/TXB/efd_parameter_record.hpp"

namespace erp::txb {

inline EfdParameterRecord efd_run_record(std::string_view first, std::string_view last, std::string_view version,
                                         const std::filesystem::path& text_file) {
    EfdParameterRecord r;
    r.heading.set("EMPRESA DEMONSTRACAO");
    r.period_flag.set("1");
    std::memcpy(r.first_day.data(), first.data(), 8);
    std::memcpy(r.last_day.data(), last.data(), 8);
    r.layout_version.set(version);
    r.purpose.set("0");
    r.profile.set("A");
    r.activity.set("0");
    r.company_data.set("ISENTO");
    r.text_file.set(text_file.string());
    return r;
}

}  // namespace erp::txb
