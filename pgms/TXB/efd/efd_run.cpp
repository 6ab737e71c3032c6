// The run context of the fiscal file (efd_run.hpp).
#include "pgms/TXB/efd/efd_run.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "messages/0800.hpp"
#include "messages/1400.hpp"
#include "pgms/common/selection_flag.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::txb::efd {

namespace {

// The period pieces' field widths, NUL included.
constexpr std::size_t kIssuedWidth = 76, kOtherWidth = 68;

std::string piece(std::string text, std::size_t width) {
    // The text and its NUL within the field; the pieces are written from
    // checked dates, so they always fit.
    if (text.size() + 1 > width) text.resize(width - 1);
    return text;
}

}  // namespace

PeriodPieces period_pieces(std::string_view flag, std::string_view first, std::string_view last) {
    PeriodPieces p;
    if (!pgms::selection_on(flag) || first.size() != 8 || last.size() != 8) return p;
    const std::string i = dmy_to_ymd(first), f = dmy_to_ymd(last);
    if (i == f) {
        p.issued_invoice = piece("ANFCD_DATA_EMISSAO = '" + i + "' AND ", kIssuedWidth);
        p.receiving_note = piece("ANRMC_DATA_CHE = '" + i + "' AND ", kOtherWidth);
        p.freight_bill = piece("ANRFE_DATA_CHE = '" + i + "' AND ", kOtherWidth);
        p.assessment = piece(" AND ARACD_DATA_INI = '" + i + "' ", kOtherWidth);
    } else {
        p.issued_invoice = piece("ANFCD_DATA_EMISSAO >= '" + i + "' AND ANFCD_DATA_EMISSAO <= '" + f + "' AND ", kIssuedWidth);
        p.receiving_note = piece("ANRMC_DATA_CHE >= '" + i + "' AND ANRMC_DATA_CHE <= '" + f + "' AND ", kOtherWidth);
        p.freight_bill = piece("ANRFE_DATA_CHE >= '" + i + "' AND ANRFE_DATA_CHE <= '" + f + "' AND ", kOtherWidth);
        p.assessment = piece(" AND ARACD_DATA_INI >= '" + i + "' AND ARACD_DATA_FIN <= '" + f + "' ", kOtherWidth);
    }
    return p;
}

char sort_letter(Block b) {
    static constexpr char kLetters[] = {'0', 'B', 'C', 'D', 'E', 'G', 'H', 'K', 'Y', 'Z'};
    return kLetters[static_cast<std::size_t>(b)];
}

char code_letter(Block b) {
    static constexpr char kLetters[] = {'0', 'B', 'C', 'D', 'E', 'G', 'H', 'K', '1', '9'};
    return kLetters[static_cast<std::size_t>(b)];
}

std::string sort_key(Block block, std::string_view parent, std::string_view key_area, std::size_t sequence) {
    std::string key(1, sort_letter(block));
    key += parent.substr(0, 4);
    key.resize(5, ' ');
    key += key_area.substr(0, 50);
    key.resize(55, ' ');
    char seq[11];
    std::snprintf(seq, sizeof seq, "%010llu", static_cast<unsigned long long>(sequence) % 10000000000ULL);
    key += seq;
    return key;
}

namespace {

// The line store's work file: beside the text file, its name, the process
// and ".sort" (none without a text file).
std::string work_file_path(const EfdParameterRecord& params) {
    if (params.text_file.trimmed().empty()) return {};
    return files::native_path(params.text_file.view()) + "." + std::to_string(::getpid()) + ".sort";
}

}  // namespace

EfdRun::EfdRun(pgms::BatchRun& batch, const EfdParameterRecord& params)
    : batch_(&batch), params_(params),
      period_(period_pieces(params.period_flag.view(), params.first_day.view(), params.last_day.view())),
      store_(work_file_path(params)) {}

bool EfdRun::write_lines(const std::function<bool(std::string_view)>& out) {
    std::string duplicate;
    files::take_failure_cause();  // a cause noted before is not the merge's
    switch (store_.merge(out, duplicate)) {
    case LineStore::Merged::done: return true;
    case LineStore::Merged::stopped: return false;
    case LineStore::Merged::duplicate: throw RunFailure{messages::kDuplicateRecord, duplicate.substr(0, 100)};
    case LineStore::Merged::work_file_failed: break;
    }
    throw work_file_failure("LEITURA");
}

RunFailure EfdRun::work_file_failure(std::string_view operation) {
    const std::string& path = store_.work_path();
    // The files layer's words for the failed call join the run's file
    // failure (UTF-8), which the page prints as the cause.
    batch_->file_failed(std::string(operation == "LEITURA" ? "leitura" : "gravação") + " do arquivo de trabalho " +
                        (path.empty() ? std::string("(sem arquivo-texto)") : path));
    return RunFailure{messages::kPathAccessFailed, std::string(operation) + " DO ARQUIVO DE TRABALHO " +
                                                       utf8_to_latin1(path).substr(0, 70) + " FALHOU"};
}

void EfdRun::file(Block block, std::string_view code, const pgms::RecordLine& line, std::string_view parent,
                  std::string_view key_area, std::size_t sequence) {
    file_text(block, code, line.text(), parent, key_area, sequence);
}

void EfdRun::file_text(Block block, std::string_view code, std::string text, std::string_view parent,
                       std::string_view key_area, std::size_t sequence) {
    // A document of a block not chosen files neither its lines nor what
    // it registers in block 0.
    if (muted_ && (block == Block::b0 || block == Block::C || block == Block::D)) return;
    const std::string key = sort_key(block, parent.empty() ? code : parent, key_area, sequence);
    std::string row = text.substr(0, 100);
    switch (store_.add(block == Block::b0, key, std::move(text))) {
    case LineStore::Added::added: break;
    case LineStore::Added::duplicate: throw RunFailure{messages::kDuplicateRecord, std::move(row)};
    case LineStore::Added::work_file_failed: throw work_file_failure("GRAVACAO");
    }
    ++record_counts_[std::string(code)];
    ++block_lines_[static_cast<std::size_t>(block)];
}

RoutineTail::RoutineTail(EfdRun& run)
    : company(run.batch().company().str()), unit(run.batch().unit().str()),
      database_type(run.batch().database_type().str()) {
    std::memcpy(env.data(), run.batch().env().data, 4);
    std::memcpy(conn.data(), run.batch().conn().data, 4);
}

bool EfdRun::has(Block block, std::string_view parent, std::string_view key_area, std::size_t sequence) const {
    return store_.has(sort_key(block, parent, key_area, sequence));
}

std::size_t EfdRun::record_count(std::string_view code) const {
    const auto it = record_counts_.find(code);
    return it == record_counts_.end() ? 0 : it->second;
}

void EfdRun::open(Block b) { opener_pending_[static_cast<std::size_t>(b)] = true; }

namespace {
std::string opener_code(Block b) { return std::string(1, code_letter(b)) + "001"; }
std::string closer_code(Block b) { return std::string(1, code_letter(b)) + "990"; }
}  // namespace

bool EfdRun::chosen(Block b) const {
    if (b == Block::C) return params_.generates_block_c();
    if (b == Block::D) return params_.generates_block_d();
    return true;
}

void EfdRun::begin_document(Block b) {
    muted_ = !chosen(b);
    if (!muted_) has_data(b);
}

void EfdRun::has_data(Block b) {
    bool& pending = opener_pending_[static_cast<std::size_t>(b)];
    if (!pending) return;
    pending = false;
    const std::string code = opener_code(b);
    file(b, code, line(code).add("0"));
}

void EfdRun::close(Block b) {
    if (opener_pending_[static_cast<std::size_t>(b)]) {
        const std::string code = opener_code(b);
        file(b, code, line(code).add("1"));
    }
    const std::string code = closer_code(b);
    const std::size_t count = block_count(b) + 1;  // the closer counts itself
    file(b, code, line(code).add(number('1', Decimal(static_cast<std::int64_t>(count)), 10)));
    progress(code);
}

std::string EfdRun::info_code(std::string_view written_text) {
    if (const auto found = info_code_of_text_.find(written_text); found != info_code_of_text_.end())
        return found->second;
    char code[7];
    std::snprintf(code, sizeof code, "%06zu", ++info_codes_ % 1000000);
    return info_code_of_text_.emplace(std::string(written_text), code).first->second;
}

std::string EfdRun::text(std::string_view s) {
    std::string t(s.substr(0, s.find('\0')));
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == '|' || c == 0x7f) c = ' ';
    const std::size_t first = t.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = t.find_last_not_of(' ');
    return t.substr(first, last - first + 1);
}

std::string EfdRun::number(char mask, const Decimal& value, std::size_t keep) {
    return pgms::number_text(kEfdStyle, mask, value, keep);
}

std::string EfdRun::number_or_empty(char mask, const Decimal& value, std::size_t keep) {
    return pgms::number_or_empty(kEfdStyle, mask, value, keep);
}

std::string EfdRun::digits(std::string_view s, std::size_t keep) {
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9' && d.size() < keep) d.push_back(c);
    return d;
}

// One step per block: block 0's head, B (from "013"), C, D, E, G, H, K
// (from "010"), 1, and the file written.
void EfdRun::stop_at_lost_connection(std::string_view document) {
    const std::string doc(document);
    if (batch_->stop_at_lost_connection("ao gerar o arquivo, no documento " + latin1_to_utf8(doc)))
        throw RunFailure{1599, pgms::lost_connection_line(doc)};
}

void EfdRun::progress(std::string_view what) {
    const std::size_t blocks = 8 + (version_from("013") ? 1 : 0) + (version_from("010") ? 1 : 0);
    batch_->progress(++steps_, blocks, what);
}

}  // namespace erp::txb::efd
