// The translation table of the electronic-invoice generators (nfe_text.hpp).
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/SLS/text_layout.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "routines/CHK/CHK00183.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

namespace {

// The table as a byte map, built once.
const std::array<char, 256>& translation_map() {
    static const std::array<char, 256> map = [] {
        std::array<char, 256> m{};
        for (int i = 0; i < 256; ++i) m[static_cast<std::size_t>(i)] = static_cast<char>(i);
        for (std::size_t i = 0; i < kTranslationFrom.size(); ++i)
            m[static_cast<unsigned char>(kTranslationFrom[i])] = kTranslationTo[i];
        return m;
    }();
    return map;
}

}  // namespace

// clean_text passes over bytes below 0x80: none of them may be translated.
static_assert(std::all_of(kTranslationFrom.begin(), kTranslationFrom.end(),
                          [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));

void clean_text(std::span<char> field) {
    const auto& map = translation_map();
    // Only bytes with the high bit set change, and most texts have none:
    // plain ASCII is passed over 32 bytes at a time, then eight.
    char* p = field.data();
    const std::size_t n = field.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    // 64 bytes a step: the high bits of four 16-byte loads gathered at once.
    for (; i + 64 <= n; i += 64) {
        const auto at = [p, i](std::size_t k) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + k));
        };
        const __m128i any = _mm_or_si128(_mm_or_si128(at(0), at(16)), _mm_or_si128(at(32), at(48)));
        if (_mm_movemask_epi8(any) == 0) continue;
        for (std::size_t k = i; k < i + 64; ++k) p[k] = map[static_cast<unsigned char>(p[k])];
    }
#endif
    for (; i + 32 <= n; i += 32) {
        std::uint64_t w[4];
        std::memcpy(w, p + i, 32);
        if (((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ULL) == 0) continue;
        for (std::size_t k = i; k < i + 32; ++k) p[k] = map[static_cast<unsigned char>(p[k])];
    }
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if ((word & 0x8080808080808080ULL) == 0) continue;
        for (std::size_t k = i; k < i + 8; ++k) p[k] = map[static_cast<unsigned char>(p[k])];
    }
    for (; i < n; ++i) p[i] = map[static_cast<unsigned char>(p[i])];
}

std::string digits_of(std::string_view s, std::size_t keep) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9' && out.size() < keep) out += c;
    return out;
}

// Every amount of an invoice goes through the formatter: resolved once by
// its path.
std::string number_text(char mask, const Decimal& value, std::size_t keep) {
    static thread_local pgms::NumberFormatter formatter(kNfeTextStyle.formatter);
    return formatter.text(mask, value, keep);
}

std::string nfe_date_time(std::string_view ymd, std::string_view stamp, std::string_view utc_offset) {
    return pgms::dashed_ymd(ymd) + "T" + pgms::coloned_time(pgms::stamp_time(stamp)) + std::string(utc_offset) + ":00";
}

ReferencedDocumentTexts referenced_document_texts(const chk::ReferencedDocumentEntry& ref) {
    ReferencedDocumentTexts t;
    const std::string_view dmy = ref.issue_date.view();
    t.aamm = std::string(pgms::dmy_short_year(dmy)) + std::string(pgms::dmy_month(dmy));
    t.series = number_text('1', ref.nfe_series.value(), 3);
    if (ref.references_note()) {
        t.number = std::string(ref.note_fiscal_number());
    } else {
        t.number = number_text('1', ref.reference.value(), 9);
    }
    return t;
}

void take_row_ide(NfeIde& ide, const InvoiceRow& row, const NfeRunParameters& p, std::string_view invoice_type,
                  std::string_view issue_ymd, std::string_view stamp) {
    ide.dh_emi = nfe_date_time(issue_ymd, stamp, p.utc_offset.view());
    const std::string_view exit = row.text(col::ANFCD_DATA_ENT_SAI);
    const bool no_exit = !all_digits(exit) || exit.find_first_not_of('0') == std::string_view::npos;
    ide.dh_sai_ent = no_exit ? std::string() : nfe_date_time(exit, stamp, p.utc_offset.view());
    ide.tp_nf = pgms::entry_invoice(invoice_type) ? "0" : "1";
    ide.id_dest = std::string(1, nfe_destination(row.text(col::AEMPR_PAIS), row.text(col::AEMPR_ESTADO),
                                                 p.emitter_country.view(), p.emitter_uf.view()));
    ide.fin_nfe = std::string(row.text(col::ATINF_FINALIDADE));
    ide.ind_final = std::string(row.text(col::AEMDF_CONS_FINAL));
    ide.ind_pres = std::string(row.text(col::ATINF_INDPRES));
}

std::optional<std::string> ide_refusal(const NfeIde& ide) {
    const auto one_of = [](const std::string& v, std::string_view allowed) {
        return v.size() == 1 && allowed.find(v[0]) != std::string_view::npos;
    };
    if (!one_of(ide.fin_nfe, "1234")) return "FINALIDADE DA NF-E NAO CADASTRADA NO TIPO DE NOTA";
    if (!one_of(ide.ind_final, "01")) return "INDICADOR DE CONSUMIDOR FINAL NAO CADASTRADO NO CLIENTE";
    if (!one_of(ide.ind_pres, "0123459")) return "INDICADOR DE PRESENCA NAO CADASTRADO NO TIPO DE NOTA";
    return std::nullopt;
}

std::size_t NfeReferencedDocuments::count() const {
    const std::size_t n = count_field.is_numeric() ? static_cast<std::size_t>(count_field.value().to_int64()) : 0;
    return std::min(n, chk::kReferencedDocumentRows);
}

void read_referenced_documents(NfeReferencedDocuments& refs, const Text<1>& invoice_type,
                               const Num<10>& invoice_number, const NfeSession& session) {
    NfeSession s = session;
    Text<1> code("1");
    Text<1> type = invoice_type;
    Num<10> number = invoice_number;
    refs.count_field.clear();
    std::memset(static_cast<void*>(refs.rows), ' ', sizeof refs.rows);
    ArgView table{reinterpret_cast<char*>(refs.rows), sizeof refs.rows};
    call(routines::CHK00183, code, type, number, refs.count_field, table, s.company, s.unit,
         s.database_type, s.env, s.conn);
}

std::string invoice_stamp(std::string_view run_stamp, std::string_view stored_time) {
    std::string stamp(run_stamp);
    const bool valid = stored_time.size() == 6 && all_digits(stored_time) && pgms::time_of_day(stored_time);
    if (valid && stamp.size() >= 14) stamp.replace(8, 6, stored_time);
    return stamp;
}

std::optional<std::string> reference_refusal(NfeReferencedDocuments& refs, const RunKeys& run_keys) {
    for (std::size_t i = 0; i < refs.count(); ++i) {
        chk::ReferencedDocumentEntry& ref = refs.rows[i];
        if (!ref.electronic_invoice()) continue;
        if (ref.access_key.view().find_first_not_of(' ') == std::string_view::npos) {
            const auto earlier = run_keys.find(std::string(ref.reference_type.view()) + std::string(ref.reference.view()));
            if (earlier != run_keys.end()) ref.access_key.set(earlier->second);
        }
        if (ref.access_key.view().size() != 44 || !all_digits(ref.access_key.view()))
            return "NOTA FISCAL REFERENCIADA " + std::string(ref.reference_type.view()) + " " +
                   std::string(ref.reference.view()) + " SEM CHAVE DE ACESSO";
    }
    return std::nullopt;
}

}  // namespace erp::sls
