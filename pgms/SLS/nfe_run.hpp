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

// Whether a generator's refusal of an invoice is a failure of the run's own
// work (a read, a file, a number drawn, the installments' registration)
// rather than something the invoice's stored data lacks: the invoice is
// then not written (01444, or 01443 when nothing is), where one left out
// for its data makes the run answer 02146 beside the others written.
inline bool nfe_refusal_is_failure(std::string_view why) {
    for (std::string_view failure :
         {"ERRO NA LEITURA DA NOTA FISCAL", "ERRO NA LEITURA DAS LINHAS DA NOTA FISCAL",
          "NUMERO DE CONTROLE NAO PODE SER OBTIDO", "ERRO AO CRIAR O ARQUIVO XML", "ERRO AO GRAVAR O ARQUIVO XML",
          "ERRO NO REGISTRO DAS PARCELAS DA NOTA FISCAL", "PARCELAS DA NOTA FISCAL NAO REGISTRADAS"})
        if (why == failure) return true;
    return false;
}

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
