// CHK00231 observation lines of a generated invoice. While an invoice is
// being generated its generator and line builder register with it the sales
// orders and the fiscal operation codes the invoice uses, and, for an issuer
// under the Simples Nacional regime, the ICMS credit the customer may take;
// the routine collects their text lines and writes them when the invoice is
// complete. It keeps its lists between calls:
//
//   "N" starts an invoice: both lists empty;
//   "T" adds the standard text of a fiscal operation code (CHK00102), once
//       per code;
//   "P" adds the text lines of a sales order (CHK00235), once per order,
//       refused with 01157 when they would pass the invoice's observation
//       line limit;
//   "S" adds the three lines of the Simples Nacional credit sentence,
//       refused with 01157 when fewer than three rows are left;
//   "G" writes the order lines as the invoice's observation block "00" and
//       the fiscal lines (and the sentence) as block "ZZ" (DA036N02), with
//       the customer's delivery hours (CHK00053) in place of "&&HORENT".
//       It returns the writers' first failure, so that the generator's
//       transaction rolls back.
//
// Parameters: (1) function code; (2) invoice type text 1; (3) invoice number
// digits 10; (4) customer type text 1; (5) customer code digits 5; (6), (7)
// fiscal operation code text 1 and text 3; (8) sales order number digits
// 10; (9) observation line limit digits 2; (10) Simples Nacional credit rate
// digits 3.2; (11) credit value digits 10.2; then RESULT-CODE (as passed:
// only a refusal writes it), company, unit, database type and the handles.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "messages/1100.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/delivery_hours_call.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00102.hpp"
#include "routines/CHK/CHK00231.hpp"
#include "routines/CHK/CHK00235.hpp"
#include "routines/INS/DA036N02.hpp"
#include "routines/STDR/STDR0025.hpp"
#include "runtime/fields/field.hpp"

namespace erp::chk {
namespace chk00231_local {
namespace {

using lkp::Reading;

constexpr std::string_view kFiscalTexts = routines::CHK00102;
constexpr std::string_view kOrderTexts = routines::CHK00235;
constexpr std::string_view kNumberFormatter = routines::STDR0025;
constexpr std::string_view kObservationWriter = routines::DA036N02;

constexpr std::size_t kRows = 99, kLineWidth = 55;

constexpr std::string_view kPlaceholder = "&&HORENT";
constexpr std::size_t kReplacedRun = 20;

using WorkList = Text<kRows * kLineWidth>;

// The lines a text routine returned, at most 99 of them.
std::size_t lines_of(const Num<2>& count) {
    if (!count.is_numeric()) return 0;
    return std::min<std::size_t>(static_cast<std::size_t>(count.value().to_int64()), kRows);
}

std::string_view line_of(const WorkList& list, std::size_t index) {
    return list.view().substr(index * kLineWidth, kLineWidth);
}

}  // namespace

class CHK00231 : public lkp::Routine<CHK00231, 1, 10, 1, 5, 1, 3, 10, 2, 5, 12> {
public:
    static constexpr lkp::ResultAtEntry result_at_entry = lkp::ResultAtEntry::as_passed;

private:
    struct OrderLine {
        Num<10> order;
        Text<kLineWidth> text;
    };
    struct FiscalLine {
        Text<1> group;
        Text<3> code;
        Text<kLineWidth> text;
    };

    void start(Reading&) {
        order_lines_.fill(OrderLine{});
        fiscal_lines_.fill(FiscalLine{});
        orders_ = fiscals_ = 0;
        work_.clear();
        work_count_.clear();
    }

    void fiscal_code(Reading& r) {
        if (pgms::is_blank(r.p(7))) return;
        for (std::size_t i = 0; i < fiscals_; ++i)
            if (fiscal_lines_[i].group.view() == r.p(6).str() && fiscal_lines_[i].code.view() == r.p(7).str())
                return;
        Text<1> function("3");
        r.call(kFiscalTexts, function, r.p(6), r.p(7), work_count_, work_, r.result(), r.database_type(),
               r.env_handle(), r.conn_handle());
        if (!r.ok()) return;
        const std::size_t n = lines_of(work_count_);
        for (std::size_t i = 0; i < n && fiscals_ < kRows; ++i, ++fiscals_) {
            FiscalLine& row = fiscal_lines_[fiscals_];
            row.group.set(r.p(6).str());
            row.code.set(r.p(7).str());
            row.text.set(line_of(work_, i));
        }
    }

    void order(Reading& r) {
        for (std::size_t i = 0; i < orders_; ++i)
            if (order_lines_[i].order.view() == r.p(8).str()) return;
        Text<1> function("2");
        Text<2> order_line;
        r.call(kOrderTexts, function, r.p(8), order_line, work_count_, work_, r.company(), r.unit(),
               r.database_type(), r.env_handle(), r.conn_handle());
        if (!r.ok()) return;
        const std::size_t n = lines_of(work_count_);
        if (orders_ + n > limit(r)) return r.set_result(messages::kTooManyObservationLines);
        for (std::size_t i = 0; i < n && orders_ < kRows; ++i, ++orders_) {
            OrderLine& row = order_lines_[orders_];
            text_store(row.order.bytes(), r.p(8).str());
            row.text.set(line_of(work_, i));
        }
    }

    void credit_sentence(Reading& r) {
        if (fiscals_ > kRows - 3) return r.set_result(messages::kTooManyObservationLines);
        const std::string value = edited(r, r.p(11), 2, 13);
        const std::string rate = edited(r, r.p(10), 2, 5);
        Text<149> sentence;
        std::string text = "PERMITE O APROVEITAMENTO DO ";
        text += "CR\xC9" "DITO DE ICMS NO VALOR DE R$ ";
        text += value;
        text += "; CORRESPONDENTE \xC0 AL\xCDQUOTA DE ";
        text += rate;
        text += "%, NOS TERMOS DO ART. 23 ";
        text += "DA LC 123/2006.";
        sentence.set(text);
        for (std::size_t part = 0; part < 3; ++part, ++fiscals_) {
            FiscalLine& row = fiscal_lines_[fiscals_];
            row.group.clear();
            row.code.clear();
            row.text.set(sentence.view().substr(part * kLineWidth, part == 2 ? 148 - 2 * kLineWidth : kLineWidth));
        }
    }

    // A number edited through STDR0025 with mask "3": the first `keep`
    // characters of its text, up to the first NUL.
    static std::string edited(Reading& r, const ArgView& field, int decimals, std::size_t keep) {
        Text<1> mask("3");
        Text<20> text;
        SNum<10, 8> number(lkp::value_of(field.bytes(), decimals));
        SNum<8, 10> unused;
        r.call(kNumberFormatter, mask, text, number, unused);
        const std::string_view kept = text.view().substr(0, keep);
        return std::string(kept.substr(0, kept.find('\0')));
    }

    void write(Reading& r) {
        ArgView tail[] = {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()};
        pgms::WriterFrame frame(Args(tail, std::size(tail)), pgms::Tail::company_unit);

        work_.clear();
        for (std::size_t i = 0; i < kRows; ++i)
            text_store(work_.bytes().subspan(i * kLineWidth, kLineWidth), order_lines_[i].text.view());
        write_block(r, frame, "00", orders_);

        work_.clear();
        for (std::size_t i = 0; i < kRows; ++i)
            text_store(work_.bytes().subspan(i * kLineWidth, kLineWidth), fiscal_lines_[i].text.view());
        write_block(r, frame, "ZZ", fiscals_);

        r.rc = frame.failed() ? frame.result() : 0;
    }

    // Writes the work list as one observation block of the invoice.
    void write_block(Reading& r, pgms::WriterFrame& frame, std::string_view block, std::size_t count) {
        work_count_.set(Decimal(static_cast<int>(count)));
        if (count == 0 || work_.trimmed().empty()) return;
        replace_placeholders(r);
        Text<2> code(block);
        Num<2> header_counter;
        frame.call_writer(kObservationWriter, r.p(2), r.p(3), code, work_, header_counter, work_count_);
    }

    // "&&HORENT" followed by twelve blanks becomes the customer's delivery
    // hours; a placeholder followed by anything else is left as it is.
    void replace_placeholders(Reading& r) {
        const std::string_view all = work_.view();
        std::size_t found = 0;
        for (std::size_t at = 0; at + kPlaceholder.size() <= all.size();) {
            if (all.substr(at, kPlaceholder.size()) == kPlaceholder) {
                ++found;
                at += kPlaceholder.size();
            } else {
                ++at;
            }
        }
        if (found == 0) return;

        Text<1> function("5");
        pgms::DeliveryHoursAnswers customer;
        r.rc = pgms::call_delivery_hours(customer.call(function, pgms::as<Text<1>>(r.p(4)),
                                                       pgms::as<Num<5>>(r.p(5)), pgms::as<Num<5>>(r.result()),
                                                       {r.database_type(), r.env_handle(), r.conn_handle()}));
        if (!r.ok()) return r.set_result(0);
        const Text<20>& hours = customer.delivery_hours;

        for (std::size_t at = 0; at + kReplacedRun <= all.size();) {
            const std::string_view run = all.substr(at, kReplacedRun);
            if (run.starts_with(kPlaceholder) &&
                run.find_first_not_of(' ', kPlaceholder.size()) == std::string_view::npos) {
                std::copy_n(hours.data(), kReplacedRun, work_.data() + at);
                at += kReplacedRun;
            } else {
                ++at;
            }
        }
    }

    static std::size_t limit(Reading& r) {
        return static_cast<std::size_t>(lkp::value_of(r.p(9).bytes(), 0).to_int64());
    }

    std::array<OrderLine, kRows> order_lines_{};
    std::array<FiscalLine, kRows> fiscal_lines_{};
    std::size_t orders_ = 0, fiscals_ = 0;
    WorkList work_;
    Num<2> work_count_;

public:
    static constexpr lkp::Function<CHK00231> functions[] = {{'N', &CHK00231::start},
                                                          {'T', &CHK00231::fiscal_code},
                                                          {'P', &CHK00231::order},
                                                          {'S', &CHK00231::credit_sentence},
                                                          {'G', &CHK00231::write}};
};
ERP_REGISTER_PROGRAM(CHK00231, routines::CHK00231);

}  // namespace chk00231_local
}  // namespace erp::chk
