// TLSP0002: the steps of the validation run (see validation.hpp), in files of
// one concern each: validation_header.cpp the header cursor, lock and checks;
// validation_lines.cpp the line cursor and checks, validation_line_reads.cpp
// the routine reads they make; validation_lots.cpp and
// validation_instalments.cpp the lots and instalments; validation_log.cpp the
// status writes and the message log. What they share stands in
// validation_steps.hpp.
//
// This file: the run's database context and the message lists every check
// adds to, and the conversion of a fetched numeric text.
#include "pgms/TLS/validation_steps.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0029.hpp"

namespace erp::tls {

db::DbContext ValidationRun::context() const {
    return db::DbContext::from_fields(run_.session.database_type.view(), arg(run_.env), arg(run_.conn));
}

bool ValidationRun::ok() const { return succeeded(s_.result); }

void ValidationRun::clear(MessageList& list) {
    list = MessageList{};
    std::erase_if(own_words_, [&](const OwnWords& w) { return w.list == &list; });
}

void ValidationRun::add_result_naming(MessageList& list, std::string_view what, std::string_view code,
                                      bool feminine, int missing_code) {
    if (ok()) return;
    const bool missing = s_.result.value().to_int64() == missing_code;
    add_result(list);
    if (!missing) return;
    const std::size_t last = code.find_last_not_of(' ');
    // The code as the row holds it (Latin-1), among words written in UTF-8.
    const std::string c =
        latin1_to_utf8(last == std::string_view::npos ? std::string_view{} : code.substr(0, last + 1));
    const std::string ending = feminine ? "A" : "O";
    const std::string words = c.empty() ? std::string(what) + " NÃO INFORMAD" + ending
                                        : std::string(what) + " " + c + " NÃO CADASTRAD" + ending;
    word_last(list, utf8_to_latin1(words));
}

void ValidationRun::word_last(MessageList& list, std::string latin1) {
    own_words_.push_back({&list, static_cast<int>(list.count.value().to_int64()) - 1, std::move(latin1)});
}

void ValidationRun::add_result_with_code(MessageList& list, std::string_view code) {
    if (ok()) return;
    Num<5> number = s_.result;
    add_result(list);
    Text<62> message;
    call(routines::STDR0029, number, message);
    const std::string_view text = message.trimmed();
    std::size_t at = std::string_view::npos;
    for (std::string_view words : {std::string_view("n\xE3o cadastrad"), std::string_view("N\xC3O CADASTRAD")})
        at = std::min(at, text.find(words));
    const std::size_t last = code.find_last_not_of(' ');
    if (at == std::string_view::npos || last == std::string_view::npos) return;
    std::string named(text.substr(0, at));
    named.append(code.substr(0, last + 1)).append(" ").append(text.substr(at));
    if (named.size() <= 80) word_last(list, std::move(named));  // the log's width; else the text alone
}

std::string ValidationRun::item_named() const {
    if (!line_.item.trimmed().empty()) return std::string(line_.item.view());
    const std::string_view supplier = line_.quoted_item.trimmed();
    return supplier.empty() ? std::string() : "do fornecedor " + std::string(supplier);
}

std::string ValidationRun::lot_item() const {
    return std::string(line_.item.trimmed().empty() ? line_.quoted_item.trimmed() : line_.item.trimmed());
}

void ValidationRun::add_naming_cfop(MessageList& list, int number) {
    add(list, number);
    name_last_after(list, number, "Fiscal", line_.cfop.view());  // "Codificação Fiscal ..."
}

void ValidationRun::name_last_after(MessageList& list, int number, std::string_view subject, std::string_view code) {
    const std::size_t last = code.find_last_not_of(' ');
    if (last == std::string_view::npos) return;
    Num<5> n;
    n.set(Decimal(number));
    Text<62> message;
    call(routines::STDR0029, n, message);
    const std::string_view text = message.trimmed();
    const std::size_t at = text.find(subject);
    if (at == std::string_view::npos) return;
    std::string named(text.substr(0, at + subject.size()));
    named.append(" ").append(code.substr(0, last + 1)).append(text.substr(at + subject.size()));
    if (named.size() <= 80) word_last(list, std::move(named));  // the log's width; else the text alone
}

// ADD-MESSAGE: count + 1, the number at that position, RESULT-CODE reset.
void ValidationRun::add(MessageList& list, int number) {
    const int count = static_cast<int>(list.count.value().to_int64());
    if (count < 100) {
        list.numbers[count].set(Decimal(number));
        list.count.set(Decimal(count + 1));
    }
    s_.result.set(Decimal(0));
}

// A routine's refusal, left in RESULT-CODE, goes into the list.
void ValidationRun::add_result(MessageList& list) {
    if (ok()) return;
    add(list, static_cast<int>(s_.result.value().to_int64()));
}

// A fetched numeric text through STDR0018 into a field of `integer_digits`
// and `decimals` digits: decimals beyond it cut, high digits cut, sign
// dropped.
void ValidationRun::convert(std::string_view text, std::span<char> value, int integer_digits, int decimals) {
    Text<18> work(text);
    SNum<10, 8> number;
    call(routines::STDR0018, work, number);
    const char* d = number.data();
    std::memcpy(value.data(), d + 10 - integer_digits, static_cast<std::size_t>(integer_digits));
    std::memcpy(value.data() + integer_digits, d + 10, static_cast<std::size_t>(decimals));
}

}  // namespace erp::tls
