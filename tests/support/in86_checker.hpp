// The outside check of IN86 audit files, written from the published
// layout of the files (fixed-width records, one per line ended by CR LF;
// text blank-padded, numbers unsigned zero-padded digits, dates ddmmyyyy,
// each a day that exists, never zeros):
// every record of a file has its file's length, and each field of the
// documented layouts holds what its kind allows (a CNPJ/CPF field its
// check digits, or blank where the document has no party for it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace erp::testing::in86_check {

// The problems of one file's bytes, named by the file's name ("NFCD.TXT");
// empty when it passes. A name the checker does not know is a problem.
std::vector<std::string> problems(std::string_view file_name, std::string_view bytes);

// The arithmetic between the issued invoices' headers (NFCD.TXT) and
// their lines (NFLN.TXT), each invoice known by its type, model, series,
// number and date: the header's goods value is the sum of its lines'
// values, and its total is at least the goods less the discount plus
// freight, insurance, other charges, IPI and ST (the services of an invoice
// of goods and services make up the rest). Empty when it holds.
std::vector<std::string> invoice_problems(std::string_view nfcd, std::string_view nfln);

// A participant as its register holds it: its tax id as the audit files
// write it (the 14 digits of a CNPJ, or three blanks and the 11 digits of
// a CPF) and its state registration as stored (formatted or digits).
struct RegisteredParticipant {
    std::string tax_id;
    std::string state_registration;
};

// The participants of the table file (EMPR.TXT): each tax id a CNPJ or CPF
// whose check digits hold (blank only for a party abroad), and written
// once (parties abroad without one each have their own record); each state
// registration digits only (or "ISENTO"), never cut, valid by the rules of
// the participant's state; and each participant of `registered` written
// with the register's tax id and every digit of its registration.
std::vector<std::string> participant_problems(std::string_view empr,
                                              const std::vector<RegisteredParticipant>& registered = {});

// The records of a file, without their line ends (for goldens and
// position checks).
std::vector<std::string> records(std::string_view bytes);

}  // namespace erp::testing::in86_check
