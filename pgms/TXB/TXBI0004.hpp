// TXBI0004, the IN86 audit-file set: up to 23 fixed-width text files in one
// folder, for a tax audit, chosen by thirteen option flags of the run
// parameters (LVFLIN86). The run only reads the database, inside one read
// transaction; its registries and work files are files.
//
// What the program shares with its tests: the parameter record and its
// check, the period conditions, the table of the 23 files and their names,
// and the replacing of a finished set as a whole.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {

// The run-parameter record LVFLIN86, 371 characters.
struct In86Parameters {
    Text<80> heading;        // 1-80: written by the parameter screen, not read
    Text<1> period_flag;     // 81: "1" limits the documents to the period
    Text<8> date_from;       // 82-89: first day, ddmmyyyy
    Text<8> date_to;         // 90-97: last day, ddmmyyyy
    Text<13> flags;          // 98-110: thirteen option flags, "1" = chosen
    Text<256> folder;        // 111-366: prefix of every output file name
    Text<2> company_state;   // 367-368
    Text<2> country;         // 369-370: compared with the participants' country
    Text<1> stock_code;      // 371

    bool keeps_to_period() const { return period_flag.view() == "1"; }
};
static_assert(sizeof(In86Parameters) == 371);
static_assert(offsetof(In86Parameters, period_flag) == 80 && offsetof(In86Parameters, date_from) == 81 &&
              offsetof(In86Parameters, date_to) == 89 && offsetof(In86Parameters, flags) == 97 &&
              offsetof(In86Parameters, folder) == 110 && offsetof(In86Parameters, company_state) == 366 &&
              offsetof(In86Parameters, country) == 368 && offsetof(In86Parameters, stock_code) == 370);

// The option flags, numbered as in the record (flag n at position 97 + n).
enum In86Flag : int {
    kFlagAccounting = 1,
    kFlagTitles = 2,
    kFlagIssuedInvoices = 3,
    kFlagReceivingNotes = 4,
    kFlagServiceInvoices = 5,
    kFlag6 = 6,
    kFlagExports = 7,
    kFlagImportGuides = 8,
    kFlagStockControl = 9,
    kFlagInventory = 10,
    kFlagBillsOfMaterial = 11,
    kFlagAssets = 12,
    kFlagPayroll = 13,
};
using FlagSet = std::uint16_t;  // bit n: flag n
constexpr FlagSet flags_of(std::initializer_list<int> flags) {
    FlagSet s = 0;
    for (int f : flags) s = static_cast<FlagSet>(s | (1u << f));
    return s;
}
bool flag_chosen(const In86Parameters& p, int flag);
bool any_chosen(const In86Parameters& p, FlagSet flags);

// Why the parameters cannot be used, as a message number, 0 when they can:
// with the period flag "1" each date must be eight digits of a real day
// (18) and the first not after the last (79).
int in86_parameter_fault(const In86Parameters& p);

// PERIOD-CONDITIONS: fourteen entries (1 to 14) of SQL condition text that
// the options put into their queries. Entries 4 (ANFCD_DATA_EMISSAO), 5
// (ANRMC_DATA_EMISSAO), 9 (ARCPE_DATA), 10 (ARIHD_DATA_INV), 11 (AOPTR_DATA)
// and 12 (ACALO_DATA) hold the period; the others stay empty. Each entry
// fits its width (75 for 1 to 8; then 59, 67, 59, 59, 67, 67).
struct PeriodConditions {
    std::array<std::string, 15> entry;  // [0] unused
};
inline constexpr std::array<std::size_t, 15> kPeriodConditionWidths = {0,  75, 75, 75, 75, 75, 75, 75,
                                                                       75, 59, 67, 59, 59, 67, 67};
// Nothing for parameters that fail the check above.
std::optional<PeriodConditions> build_period_conditions(const In86Parameters& p);
// Appends entry `entry` of the period conditions (the same text) to a
// query; nothing when the run has no period. For checked parameters only.
void append_period_condition(db::SqlBuilder& sql, const In86Parameters& p, std::size_t entry);
// The company, then `unit_column` (" AND X_UNIDADE = ") and the unit, then
// entry `entry` of the period conditions, ending with " AND ".
void company_and_period(db::SqlBuilder& sql, const In86Parameters& p, db::Literal unit_column,
                        std::string_view company, std::string_view unit, std::size_t entry);

// The 23 files of the set, in file order.
enum In86FileId : std::size_t {
    kCONT, kMENS, kDUPL, kNFCD, kNFLN, kNRMC, kNRMI, kNSCD, kNSLN, kNFEX, kNFIM, kRCPE,
    kINVE, kESTE, kBENS, kFOLH, kFUNC, kEMPR, kPLCO, kCETR, kNTOP, kITEM, kPROV,
    kIn86FileCount
};
struct In86File {
    std::string_view name;        // "CONT.TXT"
    std::size_t length;           // record length
    std::string_view open_name;   // logical name for reports while writing
    std::string_view close_name;  // logical name for reports when closing
    FlagSet flags;                // the file is written when any is chosen
};
extern const std::array<In86File, kIn86FileCount> kIn86Files;

// A file's name: the folder text up to its last character that is not a
// blank, then the file's name, no separator added ("C:\IN86\" gives
// "C:\IN86\NFCD.TXT", "C:\IN86" gives "C:\IN86NFCD.TXT"), at most 256
// characters. A path as the programs hold it (Latin-1, backslashes).
std::string in86_file_name(std::string_view folder, std::string_view file_name);

// The statements of the issued-invoice and service-invoice options for
// checked parameters (the benchmark runs them bare).
db::SqlBuilder issued_invoice_query(const In86Parameters& p, std::string_view company, std::string_view unit);
// The search of the issued invoices of the same period that the query above
// would leave out or cut for want of a register row (every register by an
// outer join, one row per line).
db::SqlBuilder issued_invoice_omissions(const In86Parameters& p, std::string_view company, std::string_view unit);
db::SqlBuilder service_invoice_query(const In86Parameters& p, std::string_view company, std::string_view unit);
db::SqlBuilder service_invoice_omissions(const In86Parameters& p, std::string_view company, std::string_view unit);
// The statements of the other options, for checked parameters.
db::SqlBuilder receiving_note_query(const In86Parameters& p, std::string_view company, std::string_view unit);
// The same search for the receiving notes of the period.
db::SqlBuilder receiving_note_omissions(const In86Parameters& p, std::string_view company, std::string_view unit);
db::SqlBuilder import_guide_query(const In86Parameters& p, std::string_view company, std::string_view unit);
// The notes of the period with an import guide whose note type is missing.
db::SqlBuilder import_guide_omissions(const In86Parameters& p, std::string_view company, std::string_view unit);
db::SqlBuilder stock_control_query(const In86Parameters& p, std::string_view company, std::string_view unit);
db::SqlBuilder own_inventory_query(const In86Parameters& p, std::string_view company, std::string_view unit);
db::SqlBuilder other_parties_inventory_query(const In86Parameters& p, std::string_view company,
                                             std::string_view unit);
db::SqlBuilder bills_of_material_query(const In86Parameters& p, std::string_view company, std::string_view unit);
// The items of the period's stock rows, inventories and structures that the
// item register lacks (the queries above join it), and the production
// orders whose product row is missing: each search gives the item or order
// and a blank key.
db::SqlBuilder stock_control_omissions(const In86Parameters& p, std::string_view company, std::string_view unit);
db::SqlBuilder inventory_omissions(const In86Parameters& p, std::string_view company, std::string_view unit);
db::SqlBuilder bills_of_material_omissions(const In86Parameters& p, std::string_view company, std::string_view unit);
db::SqlBuilder production_order_omissions(const In86Parameters& p, std::string_view company, std::string_view unit);

// The width of a state or municipal registration in the files: a longer
// one is refused (registration_text), never cut.
inline constexpr std::size_t kRegistrationWidth = 14;

// The exit date of an issued invoice's header (yyyymmdd): the stored one,
// or, when none is stored (NULL, blank, zeros), the emission date, the
// day the goods left when the invoice names no other.
std::string_view exit_date(std::string_view exit, std::string_view emission);

// A document number of up to ten characters as ten digits: the text up to
// its last character that is not a blank, right-aligned, each character
// that is not a digit (a letter, a dash, an inner blank) turned into "0",
// zeros in front ("A-12" gives "0000000012", blanks give ten zeros).
std::string number_to_digits(std::string_view text);

// ---------------------------------------------------------------- the set

// The file operations that replace a set (the files layer's; a test may
// put its own in, to make one of them fail). Each answers 0 when done.
struct SetFileOps {
    std::function<int(const std::string& from, const std::string& to)> rename;   // never over a file
    std::function<int(const std::string& from, const std::string& to)> replace;  // over the file at `to`
    std::function<int(const std::string& path)> remove;
    std::function<bool(const std::string& path)> exists;
};
SetFileOps files_layer_ops();

// One file of a set: written complete under `temp`, to stand at `final`;
// an existing file at `final` is kept under `backup` until the set stands.
struct SetMember {
    std::string temp, final, backup;  // native paths
};

// How a replacement went. On failure `lines` say what happened (UTF-8),
// and when the old set could not be put back whole, which files are new,
// which old, and the backups left.
struct SetOutcome {
    bool ok = true;
    std::vector<std::string> lines;
};

// Puts a finished set in place: each existing file is first kept under
// its backup name, then the new file takes its name. A failure puts the
// backups back and removes the new files that had no old one, so the old
// set stays whole. Temporaries and backups are then deleted.
SetOutcome replace_set(const std::vector<SetMember>& members, const SetFileOps& ops);
// Removes the temporaries of a set that is not put in place.
void discard_set(const std::vector<SetMember>& members, const SetFileOps& ops);

}  // namespace erp::txb
