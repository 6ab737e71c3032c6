// The start both NF-e generators share: the run-parameter record VNDLCNFE
// read, then the log report opened with the record's heading and the
// server's stamp.
#pragma once

#include <string_view>

#include "pgms/SLS/nfe_parameters.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/report_pages.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

// The generators' parameter file.
inline constexpr std::string_view kNfeParameterFile = "VNDLCNFE";
// The log report's title and the line of a run that lists no invoice.
inline constexpr std::string_view kNfeReportTitle = "REGISTRO ELETRONICO DE NOTAS FISCAIS";
inline constexpr std::string_view kNfeEmptyRun = "* * * * *   NAO HAVIAM REGISTROS A IMPRIMIR   * * * * *";

// Takes the server's stamp into `stamp`, reads `params` and opens `report`
// (a file error of the report ends the run through the batch frame). False,
// with 01442 for a missing, empty or cut record (the batch frame's) or
// 01443 for any other failure and no report, when the record cannot be
// read.
bool start_nfe_run(pgms::BatchRun& run, pgms::ReportPages& report, std::string_view print_file,
                   NfeRunParameters& params, Text<21>& stamp);

// The run's company, unit, database type and handles, as the generators
// hand them to the routines they call.
NfeSession nfe_session(const pgms::BatchRun& run);

}  // namespace erp::sls
