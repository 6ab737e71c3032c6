// The claim of an invoice by a run that issues it (the NF-e XML, the NF-e
// text layout): two runs started together over the same invoices must not
// both issue one of them. A run notes the invoice's issue state (control
// number, lot, access key) when it selects the invoice; inside the
// transaction that records what it wrote, it locks the header row (an
// update that changes nothing: on PostgreSQL the row lock, on SQLite the
// write lock, so another run's recording is waited for) and reads the state
// again. The invoice is this run's only when nothing changed in between:
// otherwise another run issued it meanwhile, and this run records nothing
// of it and says so.
#pragma once

#include <string>
#include <string_view>

#include "runtime/db/context.hpp"

namespace erp::pgms {

struct InvoiceIssueState {
    std::string control, lot, key;
    std::string time;  // the time of day (HHMMSS) its NF-e states it was issued at
    bool operator==(const InvoiceIssueState&) const = default;
};

// Reads the state; false when the invoice is not stored or the read failed.
bool read_issue_state(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                      std::string_view type, std::string_view number, InvoiceIssueState& state);

// Inside the recording's transaction: `ours` when the invoice's state is
// still `read` (the row now locked for this run), `taken` when another run
// changed it (or removed the invoice), `failed` when a statement failed (the
// failure is marked on the connection, so the recording rolls back).
enum class Claim { ours, taken, failed };
Claim claim_invoice(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                   std::string_view type, std::string_view number, const InvoiceIssueState& read);

// Stores the access key an NF-e run gave the invoice (ANFCD_CHAVE_NFE).
// False when the statement failed.
bool store_access_key(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                      std::string_view type, std::string_view number, std::string_view key);

// Stores the time of day (HHMMSS) an NF-e run stated the invoice issued at
// (ANFCD_HORA_EMISSAO), so that its other output states the same moment.
// False when the statement failed.
bool store_issue_time(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                      std::string_view type, std::string_view number, std::string_view time);

// The line of a run's log for an invoice another run issued meanwhile.
inline constexpr std::string_view kIssuedByAnotherRun = "EMITIDA POR OUTRA EXECUCAO AO MESMO TEMPO";

}  // namespace erp::pgms
