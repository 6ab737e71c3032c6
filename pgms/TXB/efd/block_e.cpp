// Block E of the fiscal file (block_e.hpp).
//
// Per ICMS period (LVFARACD, tax "C", in the order of the first day): E100
// with the period's days; E110 whose debits and credits are the ICMS of the
// analytic lines the file declares (C190, C590, D190, D590 dated in the
// period: CFOP 5, 6, 7 debits, 1, 2, 3 credits), the previous credit
// balance and the adjustments of the books (CHK00218, book codes 009, 002,
// 003, 006, 007, 012) and its balances; one E111 per adjustment entry, in
// book-code order and in the order the books return them; one E115 per
// additional-information code that the issued-invoice lines met on a day
// of the period. The documents are those the booking runs marked for the
// books, so a new booking changes the assessment with them.
//
// Every line files under "E100" with block E's next sequence; E110 takes
// its number before its E111 and E115 lines and is filed after them, with
// their sums, so the file shows E100, E110, E111..., E115... per period.
//
// Per ST period (tax "S", by first day, then state): E200 and its E210,
// summed from the ST table's slots of the period's state and days. Per
// rate-difference period (tax "D", layout "010" on): E300 and its E310,
// DIFAL and poverty fund, from the DIFAL table. Per IPI period (tax "P",
// by first day, then assessment indicator): E500, one E510 per CFOP and
// IPI situation of the IPI table with IPI in the period, E520 whose debits
// and credits are the IPI of those E510 lines (exits and entries by the
// CFOP's first digit; CHK00218 book 007 the previous balance) and its
// E530 adjustment lines (books 004, 005, 010, 011, 012). The parents
// written after their children (E210, E310, E520) take their sequence
// first; every group files under its head's code, so the file shows the
// ICMS groups, then the ST, DIFAL and IPI groups.
//
// The layout's amounts carry no sign and a reversal has its own book code:
// an adjustment entry with a negative amount, or an E110 amount that comes
// out negative, would give a file whose E110 contradicts its E111 lines
// (and an E520 whose sums contradict its E530 lines). The run ends with
// 01599 naming the period, the book code and the entry, and no file is
// written.
#include "pgms/TXB/efd/block_e.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "messages/0200.hpp"
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/TXB/efd/row_fetches.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00218.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"

namespace erp::txb::efd {

namespace {

// CHK00218: the book's adjustment list (99 entries).
constexpr std::size_t kAdjustmentEntries = 99, kAdjustmentWidth = sizeof(BookAdjustment);

// The E110 amounts, in the line's order.
enum E110Field : std::size_t {
    TOT_DEBITOS, AJ_DEBITOS, TOT_AJ_DEBITOS, ESTORNOS_CRED, TOT_CREDITOS, AJ_CREDITOS, TOT_AJ_CREDITOS,
    ESTORNOS_DEB, SLD_CREDOR_ANT, SLD_APURADO, TOT_DED, ICMS_RECOLHER, SLD_CREDOR_TRANSPORTAR, DEB_ESP,
    kE110Fields
};

// The adjustment books of E111: book code, type digit of COD_AJ_APUR and
// the E110 amount that receives the entries.
struct AdjustmentBook {
    std::string_view book;
    char type;
    E110Field field;
};
constexpr AdjustmentBook kAdjustmentBooks[] = {
    {"002", '0', TOT_AJ_DEBITOS}, {"003", '1', ESTORNOS_CRED}, {"006", '2', TOT_AJ_CREDITOS},
    {"007", '3', ESTORNOS_DEB},   {"012", '4', TOT_DED},
};

std::string dmy(const Num<8>& ymd) { return ymd_to_dmy(ymd.view()); }

std::string amount(const Decimal& v) { return EfdRun::number('3', v, 13); }

// One adjustment entry of CHK00218: description and signed amount.
struct Adjustment {
    std::string description;
    Decimal value;
};

class BlockE {
public:
    explicit BlockE(EfdRun& run) : run_(run), tail_(run) {}

    // WRITE-E100-PERIODS. A month without an ICMS period in LVFARACD still
    // has its assessment: one E100 for the file's days with an E110 of what
    // the documents and the books give (zeros for a month without
    // movement), since the layout wants both in every file.
    // With the E choice off the periods are not read, but the file still
    // has that E100 and E110: the layout wants them in every file.
    void icms_periods(bool read_periods) {
        std::size_t periods = 0;
        if (read_periods)
            each_period("LVFARACD E100", e100_statement(scan_key(run_)), Column::none, [this, &periods] {
                ++periods;
                period();
            });
        if (periods != 0 || !valid_date_dmy(run_.params().first_day.view()) ||
            !valid_date_dmy(run_.params().last_day.view()))
            return;
        period_ = PeriodRow{};
        period_.tax.set("C");
        const std::string first = dmy_to_ymd(run_.params().first_day.view());
        const std::string last = dmy_to_ymd(run_.params().last_day.view());
        text_store(period_.first.bytes(), first);
        text_store(period_.last.bytes(), last);
        // A run without a period declares documents of any day: its
        // assessment is theirs.
        all_dates_ = !run_.params().keeps_to_period();
        period();
        all_dates_ = false;
    }

    // WRITE-E200-PERIODS. A state whose documents carry ST on a day of the
    // file that no ST period of LVFARACD covers for it (a state the company
    // sold to with ST but has no period row for) still has its assessment:
    // one E200 for the file's days with the E210 of those slots, as the
    // layout wants a group for every state the ST of the documents is due
    // to.
    void st_periods() {
        st_covered_.assign(run_.block_e().st_states().size(), false);
        each_period("LVFARACD E200", e200_statement(scan_key(run_), "S"), Column::state, [this] { st_period(); });
        if (!valid_date_dmy(run_.params().first_day.view()) || !valid_date_dmy(run_.params().last_day.view()))
            return;
        const std::string first = dmy_to_ymd(run_.params().first_day.view());
        const std::string last = dmy_to_ymd(run_.params().last_day.view());
        const bool any_day = !run_.params().keeps_to_period();
        std::vector<std::string> states;
        const std::vector<BlockETables::StSlot>& slots = run_.block_e().st_states();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (st_covered_[i] || (!any_day && (slots[i].date < first || slots[i].date > last))) continue;
            if (std::find(states.begin(), states.end(), slots[i].state) == states.end())
                states.push_back(slots[i].state);
        }
        for (const std::string& state : states) {
            period_ = PeriodRow{};
            period_.tax.set("S");
            period_.state.set(state);
            text_store(period_.first.bytes(), first);
            text_store(period_.last.bytes(), last);
            all_dates_ = any_day;
            st_period();
            all_dates_ = false;
        }
    }

    // WRITE-E300-PERIODS.
    void difal_periods() {
        each_period("LVFARACD E300", e200_statement(scan_key(run_), "D"), Column::state, [this] { difal_period(); });
    }

    // WRITE-E500-PERIODS.
    void ipi_periods() {
        each_period("LVFARACD E500", e500_statement(scan_key(run_)), Column::indicator, [this] { ipi_period(); });
    }

private:
    // The column a period cursor selects between the tax and the days.
    enum class Column { none, state, indicator };

    // A period cursor of LVFARACD (`name` on the failure page): tax, the
    // state or the assessment indicator, first and last day; `process` per
    // row.
    void each_period(const std::string& name, const db::SqlBuilder& sql, Column second,
                     const std::function<void()>& process) {
        RowCursor cursor(run_.context(), name);
        cursor.bind(db::text(period_.tax));
        if (second == Column::state) cursor.bind(db::text(period_.state));
        if (second == Column::indicator) cursor.bind(db::text(period_.indicator));
        cursor.bind(db::digits(period_.first));
        cursor.bind(db::digits(period_.last));
        cursor.open(sql);
        RegistryPart reg;
        fetch_period_row(cursor, period_, reg);
        while (!cursor.ended()) {
            process();
            fetch_period_row(cursor, period_, reg);
        }
        cursor.close();
    }

    void file(std::string_view code, const pgms::RecordLine& line, std::size_t sequence,
              std::string_view parent = "E100") {
        run_.file(Block::E, code, line, parent, {}, sequence);
    }

    // The slot's day lies in the period (yyyymmdd compared as text).
    bool in_period(std::string_view date) const {
        return date >= period_.first.view() && date <= period_.last.view();
    }

    // The period on the failure page.
    std::string period_text() const { return "PERIODO " + dmy(period_.first) + " A " + dmy(period_.last); }

    // PROCESS-E100-PERIOD.
    void period() {
        run_.has_data(Block::E);
        file("E100", EfdRun::line("E100").add(dmy(period_.first)).add(dmy(period_.last)), run_.next_sequence(Block::E));
        for (Decimal& v : e110_) v = Decimal();
        // The debits and credits of the documents the file declares: the
        // ICMS of their analytic lines dated in the period.
        for (const BlockETables::IcmsDate& d : run_.block_e().icms_totals()) {
            if (!all_dates_ && !in_period(d.date)) continue;
            e110_[TOT_DEBITOS] += d.debits;
            e110_[TOT_CREDITOS] += d.credits;
        }
        write_e110();
    }

    // CHK00218 "1": the entries of one book of a tax for the period's last
    // day; an entry with a negative amount ends the run.
    std::vector<Adjustment> adjustments(std::string_view book, std::string_view tax_code = "C") {
        Text<1> function("1");
        Text<1> tax(tax_code);
        Num<8> last(period_.last.value());
        Num<3> code(Decimal(static_cast<std::int64_t>(std::stoi(std::string(book)))));
        Text<kAdjustmentEntries * kAdjustmentWidth> list;
        Num<2> count;
        call(routines::CHK00218, function, tax, last, code, list, count, tail_.company, tail_.unit,
             tail_.database_type, tail_.env, tail_.conn);
        std::vector<Adjustment> out;
        const std::size_t n = std::min<std::size_t>(count.value().to_int64(), kAdjustmentEntries);
        for (std::size_t i = 0; i < n; ++i) {
            const BookAdjustment& entry = field_at<BookAdjustment>(list.bytes(), i * kAdjustmentWidth);
            const SNum<10, 2>& value = entry.amount;
            const std::string where = period_text() + " LIVRO " + std::string(book) + " LANCAMENTO " +
                                      (i < 9 ? "0" : "") + std::to_string(i + 1);
            if (!value.is_numeric())
                throw RunFailure{messages::kReadFailed, where + " VALOR " + value.str()};
            if (value.value().is_negative())
                throw RunFailure{messages::kReadFailed, where + " VALOR NEGATIVO " + value.value().str() + " " +
                                                     EfdRun::text(entry.description.view())};
            out.push_back({entry.description.str(), value.value()});
        }
        return out;
    }

    // WRITE-E110 with its E111 and E115 lines.
    void write_e110() {
        const std::size_t reserved = run_.next_sequence(Block::E);
        for (const Adjustment& a : adjustments("009")) e110_[SLD_CREDOR_ANT] += a.value;
        const std::string state = run_.company().state.substr(0, 2);
        for (const AdjustmentBook& b : kAdjustmentBooks) {
            const std::string cod_aj = state + "0" + b.type + "9999";
            for (const Adjustment& a : adjustments(b.book)) {
                e110_[b.field] += a.value;
                file("E111", EfdRun::line("E111").add(cod_aj).add(EfdRun::text(a.description)).add(amount(a.value)),
                     run_.next_sequence(Block::E));
            }
        }
        const std::string first(period_.first.view()), last(period_.last.view());
        for (const BlockETables::E115Entry& e : run_.block_e().e115_codes()) {
            if (e.date < first || e.date > last) continue;
            file("E115", EfdRun::line("E115").add(e.code).add(amount(Decimal())).add(""), run_.next_sequence(Block::E));
        }
        const Decimal credits = e110_[TOT_CREDITOS] + e110_[AJ_CREDITOS] + e110_[TOT_AJ_CREDITOS] +
                                e110_[ESTORNOS_DEB] + e110_[SLD_CREDOR_ANT];
        const Decimal debits =
            e110_[TOT_DEBITOS] + e110_[AJ_DEBITOS] + e110_[TOT_AJ_DEBITOS] + e110_[ESTORNOS_CRED];
        const AssessmentBalance b = assessment_balance(credits, debits, e110_[TOT_DED]);
        e110_[SLD_APURADO] = b.before_deductions;
        e110_[ICMS_RECOLHER] = b.to_pay;
        e110_[SLD_CREDOR_TRANSPORTAR] = b.carry;
        // The amount due (to pay and extra-assessment debits) under the
        // company state's revenue code.
        obligation("E116", "E100", run_.company().state.substr(0, 2), 'C',
                   e110_[ICMS_RECOLHER] + e110_[DEB_ESP]);
        pgms::RecordLine line = EfdRun::line("E110");
        for (const Decimal& v : e110_) line.add(amount(v));
        file("E110", line, reserved);
    }


    // The revenue code of a state and tax (LVFARECE): obligation code,
    // revenue code and due day; none ends the run (00003) naming both, so
    // no file declares an amount due that cannot be paid.
    struct RevenueCode {
        std::string obligation, revenue;
        int due_day = 0;
    };
    RevenueCode revenue_code(std::string_view state, char tax) {
        static constexpr std::string_view kTaxNames[] = {"ICMS PROPRIO", "ICMS SUBSTITUICAO TRIBUTARIA",
                                                         "DIFERENCIAL DE ALIQUOTAS", "FUNDO DE COMBATE A POBREZA"};
        const std::string_view name = kTaxNames[tax == 'C' ? 0 : tax == 'S' ? 1 : tax == 'D' ? 2 : 3];
        const std::string where = "LVFARECE UF " + std::string(state) + " IMPOSTO " + std::string(1, tax) + " " +
                                  std::string(name);
        Text<3> obligation;
        Text<20> revenue;
        Text<2> day;
        db::SqlBuilder sql;
        try {
            sql << "SELECT ARECE_COD_OR,ARECE_COD_REC,ARECE_DIA_VENC FROM LVFARECE WHERE ARECE_UF = ";
            sql.text(Text<2>(state)) << " AND ARECE_IMPOSTO = ";
            sql.text(Text<1>(std::string_view(&tax, 1)));
        } catch (const db::SqlValueError&) {
            throw RunFailure{messages::kRecordNotFound, where};
        }
        if (!db::read_one(run_.context(), sql, {db::text(obligation), db::text(revenue), db::text(day)}))
            throw RunFailure{messages::kRecordNotFound, where};
        RevenueCode code{EfdRun::text(obligation.view()), EfdRun::text(revenue.view()), 0};
        const std::string d = EfdRun::text(day.view());
        if (code.obligation.size() != 3 || code.revenue.empty() || d.size() != 2 ||
            d.find_first_not_of("0123456789") != std::string::npos)
            throw RunFailure{messages::kRecordNotFound,
                             where + " COD_OR " + code.obligation + " COD_REC " + code.revenue + " DIA " + d};
        code.due_day = std::stoi(d);
        if (code.due_day < 1 || code.due_day > 31)
            throw RunFailure{messages::kRecordNotFound, where + " DIA " + d};
        return code;
    }

    // An obligation line (E116, E250, E316) for an amount due in the
    // period's state and tax, filed under the group's head after its
    // assessment line; nothing when nothing is due. Due on the code's day
    // of the month after the period (a shorter month: its last day).
    void obligation(std::string_view code, std::string_view parent, std::string_view state, char tax,
                    const Decimal& due) {
        if (due.is_zero() || due.is_negative()) return;
        const RevenueCode r = revenue_code(state, tax);
        const std::string last(period_.last.view());
        int year = std::stoi(std::string(pgms::ymd_year(last)));
        int month = std::stoi(std::string(pgms::ymd_month(last))) + 1;
        if (month > 12) {
            month = 1;
            ++year;
        }
        const int day = std::min(r.due_day, days_in_month(year, month));
        const auto two = [](int v) { return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)}; };
        const std::string due_date = two(day) + two(month) + std::to_string(year);
        const std::string first(period_.first.view());
        const std::string month_ref = std::string(pgms::ymd_month(first)) + std::string(pgms::ymd_year(first));
        file(code, EfdRun::line(code).add(r.obligation).add(amount(due)).add(due_date).add(r.revenue).add("").add("")
                       .add("").add("").add(month_ref),
             run_.next_sequence(Block::E), parent);
    }

    // The head line of a state's group (E200, E300): state and days, filed
    // under its own code.
    void state_head(std::string_view code) {
        run_.has_data(Block::E);
        file(code, EfdRun::line(code).add(period_.state.view()).add(dmy(period_.first)).add(dmy(period_.last)),
             run_.next_sequence(Block::E), code);
    }

    // Every slot of a state table for the period's state and days to `add`;
    // true when one matched (the movement indicator).
    // `covered`, when given, marks the slots summed and skips those summed
    // by an earlier group.
    template <class Slot, class Add>
    bool sum_slots(const std::vector<Slot>& table, Add&& add, std::vector<bool>* covered = nullptr) const {
        bool moved = false;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Slot& s = table[i];
            if (s.state != period_.state.view() || (!all_dates_ && !in_period(s.date))) continue;
            if (covered && i < covered->size()) {
                if ((*covered)[i]) continue;
                (*covered)[i] = true;
            }
            moved = true;
            add(s);
        }
        return moved;
    }

    // The assessment line of a state's group (E210, E310): the movement
    // indicator and the amounts, under the sequence reserved before them.
    template <std::size_t N>
    void state_assessment(std::string_view code, std::string_view parent, bool moved, std::size_t reserved,
                          const Decimal (&amounts)[N]) {
        pgms::RecordLine line = EfdRun::line(code);
        line.add(moved ? "1" : "0");
        for (const Decimal& v : amounts) line.add(amount(v));
        file(code, line, reserved, parent);
    }

    // PROCESS-E200-PERIOD: E200 and its E210 from the ST slots of the
    // period's state and days (SUM-E210-SLOT).
    void st_period() {
        state_head("E200");
        Decimal returns, reimbursements, other_credits, retained, special;
        const bool moved = sum_slots(run_.block_e().st_states(), [&](const BlockETables::StSlot& s) {
            returns += s.returns;
            reimbursements += s.reimbursements;
            other_credits += s.other_credits;
            retained += s.retained;
            special += s.special_debits;
        }, &st_covered_);
        // WRITE-E210: the sequence before the balances.
        const std::size_t reserved = run_.next_sequence(Block::E);
        const Decimal zero;
        const AssessmentBalance b = assessment_balance(returns + reimbursements + other_credits, retained, zero);
        const Decimal amounts[] = {zero, returns, reimbursements, other_credits, zero, retained, zero,
                                   zero, b.before_deductions, zero, b.to_pay, b.carry, special};
        state_assessment("E210", "E200", moved, reserved, amounts);
        obligation("E250", "E200", period_.state.view(), 'S', b.to_pay + special);
    }

    // PROCESS-E300-PERIOD: E300 and its E310 from the DIFAL slots of the
    // period's state and days (SUM-E310-SLOT), DIFAL and poverty fund each
    // balanced on its own.
    void difal_period() {
        state_head("E300");
        Decimal fund_credits, fund_debits, difal_credits, difal_debits;
        const bool moved = sum_slots(run_.block_e().difal_states(), [&](const BlockETables::DifalSlot& s) {
            fund_credits += s.fund_credits;
            fund_debits += s.fund_debits;
            difal_credits += s.difal_credits;
            difal_debits += s.difal_debits;
        });
        // WRITE-E310.
        const std::size_t reserved = run_.next_sequence(Block::E);
        const Decimal zero;
        const AssessmentBalance difal = assessment_balance(difal_credits, difal_debits, zero);
        const AssessmentBalance fund = assessment_balance(fund_credits, fund_debits, zero);
        const Decimal amounts[] = {zero, difal_debits, zero, difal_credits, zero, difal.before_deductions, zero,
                                   difal.to_pay, difal.carry, zero,
                                   zero, fund_debits, zero, fund_credits, zero, fund.before_deductions, zero,
                                   fund.to_pay, fund.carry, zero};
        state_assessment("E310", "E300", moved, reserved, amounts);
        obligation("E316", "E300", period_.state.view(), 'D', difal.to_pay);
        obligation("E316", "E300", period_.state.view(), 'F', fund.to_pay);
    }

    // The E520 amounts, in the line's order.
    enum E520Field : std::size_t { SD_ANT, DEB, CRED, OD, OC, SC, SD, kE520Fields };

    // PROCESS-IPI-PERIOD: E500, its E510 lines, E520 and its E530 lines.
    void ipi_period() {
        run_.has_data(Block::E);
        file("E500", EfdRun::line("E500").add(EfdRun::text(period_.indicator.view())).add(dmy(period_.first))
                         .add(dmy(period_.last)),
             run_.next_sequence(Block::E), "E500");
        Decimal e520[kE520Fields];
        // SUM-E510-SLOT and WRITE-E510: a pair with IPI in the period.
        for (const BlockETables::IpiPair& p : run_.block_e().ipi_totals()) {
            Decimal value, base, ipi;
            for (const BlockETables::IpiDate& d : p.dates) {
                if (!in_period(d.date)) continue;
                value += d.value;
                base += d.base;
                ipi += d.amount;
            }
            if (ipi.is_zero()) continue;
            // The IPI of the exits is the period's debit, that of the
            // entries its credit.
            const char kind = p.cfop.empty() ? ' ' : p.cfop.front();
            if (kind >= '5' && kind <= '7') e520[DEB] += ipi;
            else if (kind >= '1' && kind <= '3') e520[CRED] += ipi;
            file("E510", EfdRun::line("E510").add(p.cfop).add(p.situation).add(amount(value)).add(amount(base))
                             .add(amount(ipi)),
                 run_.next_sequence(Block::E), "E500");
        }
        // WRITE-E520: its sequence before its E530 lines.
        const std::size_t reserved = run_.next_sequence(Block::E);
        for (const Adjustment& a : adjustments("007", "P")) e520[SD_ANT] += a.value;
        write_e530_groups(e520);
        const Decimal credits = e520[SD_ANT] + e520[CRED] + e520[OC];
        const Decimal debits = e520[DEB] + e520[OD];
        if (credits > debits) e520[SC] = credits - debits;
        else if (debits > credits) e520[SD] = debits - credits;
        pgms::RecordLine line = EfdRun::line("E520");
        for (const Decimal& v : e520) line.add(amount(v));
        file("E520", line, reserved, "E500");
    }

    // WRITE-E530-GROUPS: the IPI adjustment books in this order, each entry
    // an E530 line with the book's code and indicator ("1" other credits,
    // "0" other debits), document indicator "9" and no document number.
    void write_e530_groups(Decimal (&e520)[kE520Fields]) {
        struct Group {
            std::string_view book, code;
            char indicator;
        };
        static constexpr Group kGroups[] = {
            {"004", "001", '1'}, {"005", "099", '1'}, {"010", "101", '0'}, {"011", "103", '0'}, {"012", "199", '0'},
        };
        for (const Group& g : kGroups) {
            for (const Adjustment& a : adjustments(g.book, "P")) {
                e520[g.indicator == '1' ? OC : OD] += a.value;
                file("E530", EfdRun::line("E530").add(std::string(1, g.indicator)).add(amount(a.value)).add(g.code)
                                 .add("9").add("").add(EfdRun::text(a.description)),
                     run_.next_sequence(Block::E), "E500");
            }
        }
    }

    EfdRun& run_;
    RoutineTail tail_;
    PeriodRow period_;
    bool all_dates_ = false;  // the E110 of a run without a period: every document's day
    std::vector<bool> st_covered_;  // the ST slots an E210 has summed
    Decimal e110_[kE110Fields];
};

}  // namespace

db::SqlBuilder e100_statement(const ScanKey& k) {
    db::SqlBuilder sql;
    sql << "SELECT ARACD_IMPOSTO,ARACD_DATA_INI,ARACD_DATA_FIN FROM LVFARACD WHERE ARACD_EMPRESA = ";
    sql.text(k.company) << " AND ARACD_UNIDADE = ";
    sql.text(k.unit) << " AND ARACD_IMPOSTO = 'C' ";
    assessment_period_condition(sql, k.params);
    sql << " ORDER BY 1,2";
    return sql;
}

db::SqlBuilder e200_statement(const ScanKey& k, std::string_view tax) {
    db::SqlBuilder sql;
    sql << "SELECT ARACD_IMPOSTO,ARACD_UF,ARACD_DATA_INI,ARACD_DATA_FIN FROM LVFARACD WHERE ARACD_EMPRESA = ";
    sql.text(k.company) << " AND ARACD_UNIDADE = ";
    sql.text(k.unit) << " AND ARACD_IMPOSTO = ";
    sql.text(Text<1>(tax)) << " ";
    assessment_period_condition(sql, k.params);
    sql << " ORDER BY 1,3,2";
    return sql;
}

db::SqlBuilder e500_statement(const ScanKey& k) {
    db::SqlBuilder sql;
    sql << "SELECT ARACD_IMPOSTO,ARACD_IND_APU,ARACD_DATA_INI,ARACD_DATA_FIN FROM LVFARACD WHERE ARACD_EMPRESA = ";
    sql.text(k.company) << " AND ARACD_UNIDADE = ";
    sql.text(k.unit) << " AND ARACD_IMPOSTO = 'P' ";
    assessment_period_condition(sql, k.params);
    sql << " ORDER BY 1,3,2";
    return sql;
}

namespace {

// What the documents of the file carry that only the block-E choice
// assesses (E200/E210, E300/E310, E500-E530): the states of ST, the states
// of the rate difference and IPI, in words; empty when they carry none.
std::string taxes_of_block_e(const BlockETables& t) {
    std::string st, difal;
    for (const BlockETables::StSlot& s : t.st_states())
        if ((!s.returns.is_zero() || !s.reimbursements.is_zero() || !s.other_credits.is_zero() ||
             !s.retained.is_zero() || !s.special_debits.is_zero()) &&
            st.find(s.state) == std::string::npos)
            st += (st.empty() ? "" : " ") + s.state;
    for (const BlockETables::DifalSlot& s : t.difal_states())
        if ((!s.fund_credits.is_zero() || !s.fund_debits.is_zero() || !s.difal_credits.is_zero() ||
             !s.difal_debits.is_zero()) &&
            difal.find(s.state) == std::string::npos)
            difal += (difal.empty() ? "" : " ") + s.state;
    bool ipi = false;
    for (const BlockETables::IpiPair& pair : t.ipi_totals())
        for (const BlockETables::IpiDate& d : pair.dates) ipi = ipi || !d.amount.is_zero();
    std::string words;
    if (!st.empty()) words += "ST (" + st + ")";
    if (!difal.empty()) words += (words.empty() ? "" : ", ") + std::string("DIFAL (") + difal + ")";
    if (ipi) words += (words.empty() ? "" : ", ") + std::string("IPI");
    return words;
}

}  // namespace

void write_block_e(EfdRun& run) {
    // Without the block-E choice the file would leave out the assessments
    // of the ST, rate difference and IPI its documents carry: refused, by
    // name, rather than written short.
    if (!run.params().generates_block_e())
        if (const std::string taxes = taxes_of_block_e(run.block_e()); !taxes.empty())
            throw RunFailure{messages::kInvalidOption, "BLOCO E NAO ESCOLHIDO E OS DOCUMENTOS TEM " + taxes};
    run.open(Block::E);
    BlockE e(run);
    e.icms_periods(run.params().generates_block_e());
    if (run.params().generates_block_e()) {
        e.st_periods();
        if (run.version_from("010")) e.difal_periods();
        e.ipi_periods();
    }
    run.close(Block::E);
}

}  // namespace erp::txb::efd
