// The translation of the electronic-invoice generators: every text that
// reaches the invoice files is first cleaned by one fixed table of 30
// characters (the Portuguese accented letters become plain letters; "º"
// becomes "o", "³" a blank). "&", "<", ">" and the quotes stay: the XML
// writer escapes them, the text layout carries them as they are. One
// character for one: a field keeps its width, and cleaning twice changes
// nothing more.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pgms/CHK/document_details.hpp"
#include "pgms/SLS/nfe_parameters.hpp"
#include "pgms/SLS/nfe_row.hpp"
#include "pgms/SLS/register_digits.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::sls {

// Source and replacement characters, paired by position (Latin-1).
inline constexpr std::string_view kTranslationFrom =
    "\xE1\xE9\xED\xF3\xFA\xE3\xF5\xE2\xEA\xF4\xFC\xE7\xC1\xC9\xCD\xD3\xDA\xC3\xD5\xC2\xCA\xD4\xDC\xC7\xC0\xC4\xC5\xD6"
    "\xBA\xB3";
inline constexpr std::string_view kTranslationTo = "aeiouaoaeoucAEIOUAOAEOUCAAAOo ";
static_assert(kTranslationFrom.size() == 30 && kTranslationTo.size() == 30);

// Cleans a field in place.
void clean_text(std::span<char> field);

// The text STDR0024 makes of `value` with `mask`, its first `keep`
// characters up to the first zero byte.
std::string number_text(char mask, const Decimal& value, std::size_t keep);

// A date of the invoice (YYYYMMDD) with the run's clock (the stamp's
// HHMMSS at 8-13) and offset: "YYYY-MM-DDTHH:MM:SS-03:00".
std::string nfe_date_time(std::string_view ymd, std::string_view stamp, std::string_view utc_offset);

// The identification values of an invoice (the ide group of the XML file,
// record B of the text layout).
struct NfeIde {
    std::string nat_op, model, series, number, dh_emi, dh_sai_ent, tp_nf, id_dest, fin_nfe, ind_final, ind_pres;

    // finNFe 3, an adjustment; 4, goods returned.
    bool adjustment() const { return fin_nfe == "3"; }
    bool goods_returned() const { return fin_nfe == "4"; }
    // idDest 2, to another state; 3, abroad.
    bool interstate() const { return id_dest == "2"; }
    bool abroad() const { return id_dest == "3"; }
};

// Why the identification values would make a file the authority rejects:
// the purpose (finNFe 1-4) or the presence indicator (indPres 0-5, 9) of
// the invoice's type, or the final-consumer indicator (indFinal 0, 1) of its
// customer, missing or outside the layout's values. None when all hold.
std::optional<std::string> ide_refusal(const NfeIde& ide);

// The values both generators take alike from the invoice's first row: the
// issue and exit date-times (none for a zero exit date), tpNF by the invoice
// type ("E" an entry), idDest (3 abroad, 2 another state, 1 the issuer's),
// finNFe, indFinal and indPres. The nature, model, series and number are
// each generator's own.
// The invoice's referenced documents (CHK00183 "1"), at most
// chk::kReferencedDocumentRows; the table starts blank before the call.
struct NfeReferencedDocuments {
    Num<2> count_field;
    chk::ReferencedDocumentEntry rows[chk::kReferencedDocumentRows];
    // The entries the count names, never beyond the table.
    std::size_t count() const;
};
void read_referenced_documents(NfeReferencedDocuments& refs, const Text<1>& invoice_type,
                               const Num<10>& invoice_number, const NfeSession& session);

// The access keys a run gave the invoices it wrote so far, by invoice type
// and ten-digit number ("S0000000123").
using RunKeys = std::map<std::string, std::string>;

// Why an invoice cannot be written for its referenced documents: an
// electronic invoice it references (model 55 or 65) without an access key
// yet, named. An own invoice written earlier in the same run (`run_keys`)
// lends it the key it was given. None when every reference has its key.
std::optional<std::string> reference_refusal(NfeReferencedDocuments& refs, const RunKeys& run_keys);

// The date and time (YYYYMMDDHHMMSS) an invoice is stated issued at: the
// run's, its time of day the one a run stated for the invoice before
// (`stored_time`, HHMMSS) when there is one, so that both outputs of one
// invoice state one moment.
std::string invoice_stamp(std::string_view run_stamp, std::string_view stored_time);

void take_row_ide(NfeIde& ide, const InvoiceRow& row, const NfeRunParameters& p, std::string_view invoice_type,
                  std::string_view issue_ymd, std::string_view stamp);

// A referenced document's texts as both generators write them: the year
// and month of its issue date (AAMM), its series and its number (a number
// kept as text: its last nine characters when it fills the ten, else its
// first nine).
struct ReferencedDocumentTexts {
    std::string aamm, series, number;
};
ReferencedDocumentTexts referenced_document_texts(const chk::ReferencedDocumentEntry& ref);

// The digits of a text, in order, at most `keep` of them.
std::string digits_of(std::string_view s, std::size_t keep);

}  // namespace erp::sls
