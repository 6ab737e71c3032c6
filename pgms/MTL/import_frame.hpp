// The import frame: one batch run that takes every "*.XML" file of the
// import folder into the receiving interface, shared by the NF-e and CT-e
// importer MTLI0011 and the CFDI importer ZELI0001.
//
// The frame does everything around one document: the batch list and the run
// parameters (UTLLRECE: heading text, import folder), the company's CNPJ, the
// folder listing, the per-file loop, the refusal of files it never hands on
// (already imported, empty, too large, unreadable, a name it does not open),
// the key of each document's rows, one transaction per document with the
// moves into "ESPERA" or "ERRO", and the import report ADMRRECE.
//
// An importer gives the frame its DocumentReader: it takes one file's bytes
// and answers either faults (the document is refused and each fault printed)
// or the prepared interface rows (interface_rows.hpp). The reader touches no
// database, file or terminal.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/MTL/interface_rows.hpp"
#include "runtime/call/program.hpp"

namespace erp::mtl {

// One reason to refuse a document, printed as one report line: a number of
// the message table (its 62-character text is printed), or a line of our own
// (UTF-8 in the program, printed in Latin-1; at most 62 characters, longer
// text is cut).
struct Fault {
    int message = 0;   // 1 to 99999; 0 when `text` is the line
    std::string text;  // the line of our own when message is 0

    static Fault of(int message) { return {message, {}}; }
    static Fault own(std::string text) { return {0, std::move(text)}; }
    friend bool operator==(const Fault&, const Fault&) = default;
};

// What the reader is given for one file.
struct ReadInput {
    std::string_view bytes;         // the whole file (at most kMaxFileBytes)
    std::string_view company_cnpj;  // 15 digits: the session company's CNPJ
    std::string_view file_name;     // the name alone, as listed (Latin-1)
    std::string_view run_date;      // 8 digits year, month, day: today (WRENF_DATA_CHEGADA)
};

// What the reader answers.
struct ReadResult {
    char document_type = ' ';   // 'N' NF-e, 'C' CT-e; blank when not recognised
    std::vector<Fault> faults;  // in recorded order; any fault refuses the document
    PreparedRows rows;          // written only when there is no fault
    std::string access_key;     // 44 characters: refused when already in UTLWRENF; empty: no check
};

using DocumentReader = std::function<ReadResult(const ReadInput&)>;

// Files larger than this are refused without being read whole.
inline constexpr std::size_t kMaxFileBytes = 5 * 1024 * 1024;

// What one importer runs the frame with.
struct ImportSpec {
    std::string_view program_id;       // report heading: "MTLI0011"
    std::string_view version;          // report heading: "01.07"
    std::size_t file_limit = 1000;     // files taken in one run; the rest wait for the next
    std::size_t error_limit = 1000;    // faults kept per document
    std::size_t printed_limit = 999;   // report lines printed per document
    DocumentReader reader;
    std::string_view key_name = "Chave";  // the access key in the duplicate line: "Chave já existe: ..."
    StatementWidths widths;            // both importers keep the tables' widths
};

// The run, on the ten items of the batch list (pgms/common/batch_frame.hpp).
// Returns 0; the outcome is in RESULT-CODE and the print path.
int run_import(const ImportSpec& spec, Args batch_list);

// A batch program that runs the frame: an importer derives from it and
// passes its spec.
//
//   class MTLI0011 : public ImportProgram {
//   public:
//       MTLI0011() : ImportProgram(nfe_import_spec()) {}
//   };
//   ERP_REGISTER_PROGRAM(MTLI0011, "PGMS\\MTL\\MTLI0011.DLL");
class ImportProgram : public Program {
public:
    explicit ImportProgram(ImportSpec spec) : spec_(std::move(spec)) {}
    std::span<const std::size_t> parameters() const final;
    int run(Args args) final { return run_import(spec_, args); }

private:
    ImportSpec spec_;
};

}  // namespace erp::mtl
