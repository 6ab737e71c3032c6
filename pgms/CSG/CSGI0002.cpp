// CSGI0002, the synthetic disbursement forecast ("PREVISAO DE DESEMBOLSO
// FINANCEIRO - SINTETICO"): the delivery parcels of the open purchase orders
// of the company and unit that still have an open quantity, each valued in
// the report currency, spread over the installments of the order's payment
// term (CHK00240), placed in the month of each due date and in the
// disbursement event of the item's commodity (CHK00247), summed into one
// record per due year of the work file CSTWDES2, and printed year by year
// into CSTRDES2 as a grid of events by month in two half-year blocks, with
// the monthly totals, the IPI and the ICMS to offset.
//
// Amounts are exact decimals: each installment's products stay whole inside
// one expression and are cut to the cent once, when stored. A rate is
// applied rounded (half up); the division by the installment count is cut.
//
// Choices of this system where the run would otherwise have nothing sound
// to do: an event table without events ends the run as a refusal of
// CHK00247 does (result 00003, the empty-run page); a parcel accepted beyond
// its ordered quantity, or whose unit value with its additions is negative,
// adds nothing; the day counts and installment count are cleared before each
// CHK00240 call, so a term it does not know gives one installment at the
// parcel date rather than the previous order's term.
//
// For speed, the term, the exchange rates, the ICMS rates and STDR0022's
// day numbers and dates are asked once per key in a run, and the records of
// up to 16 due years are summed in memory until the print; the work file
// ends as the installment-by-installment way leaves it.
#include "pgms/CSG/CSGI0002.hpp"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pgms/CSG/cost_report.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/run_memo.hpp"
#include "pgms/common/work_file.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00240.hpp"
#include "routines/CHK/CHK00247.hpp"
#include "routines/CSG/CSGI0002.hpp"
#include "routines/STDR/STDR0022.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/files/indexed_file.hpp"

namespace erp::csg {
namespace {

constexpr std::string_view kParameterName = "CSTLDESE";
constexpr std::string_view kPrintName = "CSTRDES2";
constexpr std::string_view kWorkName = "CSTWDES2";
// "Registro não cadastrado": the event table holds no event.
constexpr int kNoEvents = 3;
// The page is full once more than 50 lines are used.
constexpr int kPageThreshold = 51;
constexpr std::string_view kAmountMask = "ZZZZ.ZZZ.ZZ9,99";

// A number column fetched as text, and its value through STDR0018 kept as
// the row's field keeps it. The converter runs once per text in a run (up
// to kTextsHeld texts kept, then again for each text that changed from the
// row before): the same text gives the same number, and the parcels repeat
// their line's factor, values and IPI and a few quantities.
template <std::size_t N, class Number>
struct NumberColumn {
    Text<N> text;
    Number number;

    void convert() {
        if (known_ && std::memcmp(last_, text.data(), N) == 0) return;
        std::memcpy(last_, text.data(), N);
        known_ = true;
        const auto& kept = numbers_.get(text.view(), [&] {
            Number n;
            n.set(converted(text.view()));
            return std::make_pair(n, n.value());
        });
        number = kept.first;
        value_ = kept.second;
    }
    // The number's value, as the field holds it.
    const Decimal& value() const { return value_; }
    // A new run: nothing converted yet.
    void forget() {
        known_ = false;
        numbers_.clear();
    }

private:
    static constexpr std::size_t kTextsHeld = 4096;
    char last_[N] = {};
    bool known_ = false;
    Decimal value_;
    pgms::RunMemo<std::string, std::pair<Number, Decimal>> numbers_{kTextsHeld};
};

// PARCEL-ROW: the fetched columns as text, and the numbers kept of them.
struct ParcelRow {
    Text<1> order_type;
    Text<10> order;
    Text<2> line;
    NumberColumn<17, Num<8, 7>> factor;
    Text<5> currency;
    NumberColumn<14, Num<10, 2>> unit;
    NumberColumn<14, SNum<10, 2>> value1;
    NumberColumn<14, SNum<10, 2>> value2;
    NumberColumn<6, Num<2, 2>> ipi;
    Text<2> term;
    Text<8> planned_date;
    Text<8> contract_date;
    NumberColumn<13, Num<8, 3>> ordered;
    NumberColumn<13, Num<8, 3>> accepted;
    Text<2> supplier_state;
    Text<2> event_code;
    Text<1> origin;

    void forget() {
        factor.forget();
        unit.forget();
        value1.forget();
        value2.forget();
        ipi.forget();
        ordered.forget();
        accepted.forget();
    }

    void convert() {
        factor.convert();
        unit.convert();
        value1.convert();
        value2.convert();
        ipi.convert();
        ordered.convert();
        accepted.convert();
    }
};

std::uint32_t day_number(std::string_view ymd) {
    Text<8> date(ymd);
    char out[4] = {0, 0, 0, 0};
    call(routines::STDR0022, date, out);
    std::uint32_t day = 0;
    for (char c : out) day = (day << 8) | static_cast<unsigned char>(c);
    return day;
}

std::string date_of_day(std::uint32_t day) {
    Text<8> date("00000000");
    char in[4];
    for (int i = 0; i < 4; ++i) in[i] = static_cast<char>((day >> (24 - 8 * i)) & 0xFF);
    call(routines::STDR0022, date, in);
    return date.str();
}

// A due year's sums held in memory until the print: each field of the work
// record as a whole number of its own units (thousandths for the grid
// cells, cents for the totals). A sum keeps below its field's capacity as
// the field does: the amounts are never negative, so the high digits that
// do not fit drop as they would at each store into the field.
struct HeldYear {
    static constexpr std::int64_t kCellCapacity = 10'000'000'000'000;   // Num<10,3>: 10^13 thousandths
    static constexpr std::int64_t kTotalCapacity = 1'000'000'000'000;   // Num<10,2>: 10^12 cents

    std::int64_t cell[12][kDisbursementEvents] = {};
    std::int64_t month_total[12] = {};
    std::int64_t month_ipi[12] = {};
    std::int64_t month_icms[12] = {};
    std::int64_t year_event_total[kDisbursementEvents] = {};
    std::int64_t half_event_total[kDisbursementEvents] = {};

    // `amount` is below `capacity`, and so is `sum`.
    static void add(std::int64_t& sum, std::int64_t amount, std::int64_t capacity) {
        sum += amount;
        if (sum >= capacity) sum -= capacity;
    }

    // The record of `year` with these sums.
    void store(std::string_view year, DisbursementWorkRecord& r) const {
        r = DisbursementWorkRecord{};
        r.year.set(year);
        const auto put = [](auto& field, std::int64_t units, int scale) {
            field.set(Decimal(Decimal::Int(units), scale));
        };
        for (std::size_t m = 0; m < 12; ++m) {
            for (std::size_t e = 0; e < kDisbursementEvents; ++e)
                if (cell[m][e] != 0) put(r.cell[m][e], cell[m][e], 3);
            put(r.month_total[m], month_total[m], 2);
            put(r.month_ipi[m], month_ipi[m], 2);
            put(r.month_icms[m], month_icms[m], 2);
        }
        for (std::size_t e = 0; e < kDisbursementEvents; ++e) {
            put(r.year_event_total[e], year_event_total[e], 2);
            put(r.half_event_total[e], half_event_total[e], 2);
        }
    }
};

// The cents of an amount field (its twelve digits).
std::int64_t cents(const Num<10, 2>& amount) {
    std::int64_t units = 0;
    for (char c : amount.view()) units = units * 10 + (c - '0');
    return units;
}

}  // namespace

db::SqlBuilder disbursement_statement(const DisbursementParameters& p, db::FieldBytes company, db::FieldBytes unit) {
    db::SqlBuilder sql(kStatementSize);
    sql << "SELECT AOCIT_TIPO_OC,AOCIT_OC,AOCIT_LINHA_OC,AOCIT_FCNV_EST_CMP,AOCIT_MOEDA,AOCIT_VALOR_UNI,"
           "AOCIT_VALOR_1,AOCIT_VALOR_2,AOCIT_IPI,AOCCD_PRAZO_PAG,AOCPC_DATA_PREV,AOCPC_DATA_CONT,"
           "AOCPC_QNT_ENC,AOCPC_QNT_ACEITA,AEMPR_ESTADO,ACOMC_DESEMB_COMC,ADCIT_COD_ORIG "
           "FROM SUPAOCIT,SUPAOCCD,SUPAOCPC,ENGAITCD,SUPAEMPR,GRLACOMC,CSTADCIT "
           "WHERE AOCIT_EMPRESA = ";
    sql.text(company) << " AND AOCIT_UNIDADE = ";
    sql.text(unit) << " AND ";
    // BUILD-WHERE-APPLICATION: nothing unless the flag is "1"; "=" when the
    // two codes are equal over all 15 characters, else the range.
    if (p.by_application()) {
        if (p.first_application.view() == p.last_application.view()) {
            sql << " AOCIT_APLICACAO = ";
            sql.text(p.first_application.view()) << " AND ";
        } else {
            sql << " AOCIT_APLICACAO >= ";
            sql.text(p.first_application.view()) << " AND AOCIT_APLICACAO <= ";
            sql.text(p.last_application.view()) << " AND ";
        }
    }
    sql << "AOCCD_EMPRESA = AOCIT_EMPRESA AND AOCCD_UNIDADE = AOCIT_UNIDADE AND AOCCD_TIPO_OC = AOCIT_TIPO_OC "
           "AND AOCCD_OC = AOCIT_OC AND AOCCD_DATA_FECHA = '00000000' AND AOCPC_EMPRESA = AOCIT_EMPRESA AND "
           "AOCPC_UNIDADE = AOCIT_UNIDADE AND AOCPC_TIPO_OC = AOCIT_TIPO_OC AND AOCPC_OC = AOCIT_OC AND "
           "AOCPC_LINHA_OC = AOCIT_LINHA_OC AND AOCPC_QNT_ENC <> AOCPC_QNT_ACEITA AND AITCD_COD_ITEM = "
           "AOCIT_ITEM AND ADCIT_EMPRESA = AOCIT_EMPRESA AND ADCIT_UNIDADE = AOCIT_UNIDADE AND "
           "ADCIT_COD_ITEM = AOCIT_ITEM AND AEMPR_TIPO = AOCCD_TIPO_FORN AND AEMPR_CODIGO = AOCCD_FORN AND "
           "ACOMC_COD_COMC = AITCD_COMMC_CODE "
           "ORDER BY AOCIT_TIPO_OC,AOCIT_OC,AOCIT_LINHA_OC,AOCPC_PARCELA";
    return sql;
}

namespace {

class CSGI0002 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return "CSGI0002"; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        parcels_ = 0;
        held_.clear();
        rates_.clear();
        icms_rates_.clear();
        terms_.clear();
        days_of_dates_.clear();
        dates_of_days_.clear();
        row_.forget();
        run.server_stamp(stamp_);
        if (!run.read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterName)) {
            run.no_report();
            return;
        }
        const pgms::PageHeading heading{"CSGI0002", "01.04", "PREVISAO DE DESEMBOLSO FINANCEIRO - SINTETICO"};
        // The report with its own threshold; a file error (reported) ends
        // the run there: no report left, the work file and the parameter
        // file as they stand.
        pgms::run_report_with_work_file(
            run, heading, work_,
            [&](pgms::ReportPages& report) {
                report_ = &report;
                forecast();
            },
            132, kPageThreshold);
        report_ = nullptr;
    }

private:
    void forecast() {
        run_->check_file(report_->open(), kPrintName);
        work_.create(*run_, "CSGI0002", sizeof(DisbursementWorkRecord), DisbursementWorkRecord::kKeySize);
        report_->set_heading_form([this](int page, int) { return heading_lines(page); });
        events_ = DisbursementEvents{};
        event_code_known_ = false;
        event_count_.set(Decimal(0));
        ArgView area{reinterpret_cast<char*>(&events_), sizeof events_};
        call(routines::CHK00247, area, event_count_, run_->result_code(), run_->database_type(),
             run_->env(), run_->conn());
        if (run_->result_is(0) && event_count_.value().is_zero()) run_->set_result(kNoEvents);
        if (params_.by_due_date()) {
            first_due_ = dmy_to_ymd(params_.first_due.view());
            last_due_ = dmy_to_ymd(params_.last_due.view());
        } else {
            first_due_ = "00000000";
            last_due_ = "99999999";
        }
        if (run_->result_is(0)) {
            select_open_parcels();
            write_held();
            print_forecast();
        }
        end_of_run();
    }

    // The page heading: three lines, the count 4 after them.
    std::vector<pgms::HeadingLine> heading_lines(int page) const {
        std::string l1(132, ' '), l2(132, ' '), l3(132, ' ');
        pgms::place_at(l1, 1, "CSGI0002");
        pgms::place_at(l1, 10, "01.04");
        pgms::place_at(l1, 26, params_.heading.view());
        pgms::place_at(l1, 121, "PAGINA:");
        char number[8];
        std::snprintf(number, sizeof number, "%04d", page % 10000);
        pgms::place_at(l1, 129, number);
        const std::string_view st = stamp_.view();
        pgms::place_at(l2, 1, "PREVISAO DE DESEMBOLSO FINANCEIRO - SINTETICO");
        pgms::place_at(l2, 106, "DATA:");
        pgms::place_at(l2, 111, pgms::slashed_ymd(st));
        pgms::place_at(l2, 123, "HORA:");
        pgms::place_at(l2, 128, std::string(pgms::stamp_hours(st)) + "." + std::string(pgms::stamp_minutes(st)));
        pgms::place_at(l3, 53, "ANO:");
        pgms::place_at(l3, 58, year_);
        pgms::place_at(l3, 67, "MOEDA:");
        pgms::place_at(l3, 74, params_.currency.view());
        return {{l1, 0}, {l2, 1}, {l3, 2}};
    }

    // ------------------------------------------------------------ work file

    std::span<char> work_bytes() { return {reinterpret_cast<char*>(&record_), sizeof record_}; }

    // ------------------------------------------------------------ the query

    db::SqlBuilder statement() const {
        return disbursement_statement(params_, run_->company().bytes(), run_->unit().bytes());
    }

    void select_open_parcels() {
        run_->progress(0, 0, "PARCELAS EM ABERTO");
        pgms::ReportQuery query(
            *run_, statement(),
            {db::text(row_.order_type), db::text(row_.order), db::text(row_.line), db::text(row_.factor.text),
             db::text(row_.currency), db::text(row_.unit.text), db::text(row_.value1.text),
             db::text(row_.value2.text), db::text(row_.ipi.text), db::text(row_.term),
             db::text(row_.planned_date), db::text(row_.contract_date), db::text(row_.ordered.text),
             db::text(row_.accepted.text), db::text(row_.supplier_state), db::text(row_.event_code),
             db::text(row_.origin)},
            /*streamed=*/true);  // the loop only reads, and writes its own files
        bool more = fetch(query);
        std::size_t orders = 0;
        while (more) {
            // PROCESS-ORDER: the term of the order, then its parcels.
            order_term();
            const std::string type = row_.order_type.str(), order = row_.order.str();
            ++orders;
            run_->progress(orders, 0, "OC " + order);
            while (more && row_.order_type.view() == type && row_.order.view() == order) {
                process_parcel();
                more = fetch(query);
            }
        }
        run_->progress(orders, orders, "ORDENS LIDAS: " + std::to_string(orders) +
                                           "  PARCELAS: " + std::to_string(parcels_));
    }

    // The order's term: its day counts and installment count through
    // CHK00240, cleared before the call; asked once per term in a run (up
    // to kHeld terms kept), since the register does not change meanwhile.
    void order_term() {
        const auto& term = terms_.get(row_.term.str(), [&] {
            days_ = Text<18>("000000000000000000");
            installments_.set(Decimal(0));
            Text<80> text;
            Text<20> short_text;
            Text<1> kind;
            Num<5> result;
            call(routines::CHK00240, row_.term, text, short_text, kind, days_, installments_, result,
                 run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
            return std::make_pair(days_, installments_);
        });
        days_ = term.first;
        installments_ = term.second;
        installment_count_ = installments_.value();
    }

    bool fetch(pgms::ReportQuery& query) {
        if (!query.next()) return false;
        row_.convert();
        return true;
    }

    void process_parcel() {
        ++parcels_;
        const Decimal value = row_.unit.value() + row_.value1.value() + row_.value2.value();
        if (value.is_negative() || row_.accepted.value() > row_.ordered.value()) return;
        unit_value_.set(value);
        if (row_.currency.view() != params_.currency.view()) {
            unit_value_.set((unit_value_.value() * rate(row_.currency)).rounded(2));
            unit_value_.set(divide(unit_value_.value(), rate(params_.currency), 2, Rounding::half_away_from_zero));
        }
        const Decimal& count = installment_count_;
        if (!count.is_zero()) unit_value_.set(divide(unit_value_.value(), count, 2));
        event_ = event_of(row_.event_code);
        open_quantity_.set(row_.ordered.value() - row_.accepted.value());
        const std::size_t n = count.is_zero() ? 1 : static_cast<std::size_t>(count.to_int64());
        parcel_day_ = day_of(row_.planned_date.view());
        amounts_known_ = false;
        for (std::size_t i = 1; i <= n && i <= kTermInstallments; ++i) process_installment(i);
    }

    // The event of a commodity's code: the first with that code, else the
    // last event. The parcels of an order line share their code, so the
    // last one found is kept.
    std::size_t event_of(const Text<2>& code) {
        if (event_code_known_ && code == event_code_) return event_of_code_;
        const std::size_t events = static_cast<std::size_t>(event_count_.value().to_int64());
        std::size_t event = events;
        for (std::size_t e = 1; e <= events; ++e)
            if (events_.code[e - 1].view() == code.view()) {
                event = e;
                break;
            }
        event_code_ = code;
        event_code_known_ = true;
        event_of_code_ = event;
        return event;
    }

    // CHK00042's rate of a currency on the parcel's contract date, asked
    // once per currency and date in a run (up to kHeld of them kept).
    Decimal rate(const Text<5>& currency) {
        return rates_.get(currency.str() + row_.contract_date.str(), [&] {
            Num<5, 4> r;
            Num<8> date;
            date.set(Decimal(0));
            const std::string_view d = row_.contract_date.view();
            if (d.find_first_not_of("0123456789") == std::string_view::npos)
                text_store(date.bytes(), d);
            Text<5> code(currency.view());
            call(routines::CHK00042, code, date, r, run_->database_type(), run_->env(), run_->conn());
            return r.value().is_zero() ? Decimal(1) : r.value();
        });
    }

    // STDR0022's day number of a date, and its date of a day number: asked
    // once per date and per day in a run (up to kDatesHeld of each kept), as
    // the parcels of a run fall on few days.
    std::uint32_t day_of(std::string_view ymd) {
        std::uint64_t key = 0;
        std::memcpy(&key, ymd.data(), 8);
        return days_of_dates_.get(key, [&] { return day_number(ymd); });
    }
    std::string_view date_of(std::uint32_t day) {
        return dates_of_days_.get(day, [&] { return Text<8>(date_of_day(day)); }).view();
    }

    void process_installment(std::size_t i) {
        const std::string_view days = slice(days_, 3 * (i - 1), 3);
        std::uint32_t add = 0;
        for (char c : days) add = add * 10 + static_cast<std::uint32_t>(c >= '0' && c <= '9' ? c - '0' : 0);
        const std::string_view due = date_of(parcel_day_ + add);
        if (due < first_due_ || due > last_due_) return;
        accumulate(due);
    }

    // ACCUMULATE-INSTALLMENT: the due year's record, created on its first
    // installment and summed into on every later one. The records of the
    // first kYearsHeld years are summed in memory and written to the work
    // file once, before the print (write_held); a year beyond them has its
    // record read and rewritten in the file installment by installment.
    // Either way the file ends with the same records.
    void accumulate(std::string_view due) {
        const std::string_view year = pgms::ymd_year(due);
        const std::size_t m = static_cast<std::size_t>((due[4] - '0') * 10 + (due[5] - '0'));
        auto held = held_.find(year);
        if (held == held_.end() && held_.size() < kYearsHeld)
            held = held_.emplace(std::string(year), std::make_unique<HeldYear>()).first;
        if (held != held_.end()) {
            add_installment(*held->second, m);
            return;
        }
        record_.year.set(year);
        files::FileStatus st;
        do {
            st = work_.file().read(work_bytes());
        } while (st.locked());
        const bool fresh = st == files::FileStatus("23");
        if (!fresh) work_.check(*run_, st);
        if (fresh) {
            record_ = DisbursementWorkRecord{};
            record_.year.set(year);
        }
        add_installment(record_, m);
        work_.check(*run_, fresh ? work_.file().write(work_bytes()) : work_.file().rewrite(work_bytes()));
        work_.file().unlock();
    }

    // The years summed in memory into the work file: none of them is there
    // yet, since a year goes to the file only once the memory is full.
    void write_held() {
        for (const auto& [year, sums] : held_) {
            sums->store(year, record_);
            work_.check(*run_, work_.file().write(work_bytes()));
            work_.file().unlock();
        }
        held_.clear();
    }

    // The ICMS rate from the supplier's state for the item's origin
    // (CHK00084 "4"), asked once per state and origin in a run (up to kHeld
    // kept); none when the routine has no rate.
    struct IcmsRate {
        bool found = false;
        Decimal rate;
    };
    IcmsRate icms_rate() {
        return icms_rates_.get(row_.supplier_state.str() + row_.origin.str(), [&] {
            Num<2, 7> icms_rate, second;
            Text<45> text;
            Text<15> rate_text;
            Num<2, 7> r3, r4, r5;
            Text<1> flag;
            Text<1> function("4");
            Num<5> result;
            call(routines::CHK00084, function, row_.supplier_state, params_.icms_state, row_.origin, icms_rate,
                 second, text, rate_text, r3, r4, r5, flag, result, run_->company(), run_->unit(),
                 run_->database_type(), run_->env(), run_->conn());
            return IcmsRate{result.value().is_zero(), icms_rate.value()};
        });
    }

    // COMPUTE-TAX-CREDITS: the amounts of one installment of the parcel,
    // each cut to the cent as stored. They are the same for every
    // installment of the parcel, so they are worked out at its first
    // installment that lands in the grid.
    void compute_amounts() {
        if (amounts_known_) return;
        amounts_known_ = true;
        const Decimal base = unit_value_.value() * open_quantity_.value() * row_.factor.value();
        const Decimal hundredth(1, 2);
        const IcmsRate icms_rate = this->icms_rate();
        icms_.set(icms_rate.found ? base * icms_rate.rate * hundredth : Decimal(0));
        const Decimal ipi = base * row_.ipi.value() * hundredth;
        ipi_.set(ipi);
        value_.set(base + ipi);
    }

    // ADD-TO-GRID for month m, into a record of the work file; nothing for
    // a month outside 1-12 (a due date STDR0022 could not give).
    void add_installment(DisbursementWorkRecord& record, std::size_t m) {
        if (m < 1 || m > 12) return;
        compute_amounts();
        record.month_ipi[m - 1].set(record.month_ipi[m - 1].value() + ipi_.value());
        record.month_icms[m - 1].set(record.month_icms[m - 1].value() + icms_.value());
        const std::size_t e = event_;
        const Decimal value = value_.value();
        Num<10, 3>& cell = record.amount(m, e);
        cell.set(cell.value() + value);
        record.month_total[m - 1].set(record.month_total[m - 1].value() + value);
        record.year_event_total[e - 1].set(record.year_event_total[e - 1].value() + value);
        if (m <= 6) record.half_event_total[e - 1].set(record.half_event_total[e - 1].value() + value);
    }

    // The same into a year held in memory.
    void add_installment(HeldYear& year, std::size_t m) {
        if (m < 1 || m > 12) return;
        compute_amounts();
        const std::int64_t value = cents(value_);
        constexpr std::int64_t kTotals = HeldYear::kTotalCapacity;
        HeldYear::add(year.month_ipi[m - 1], cents(ipi_), kTotals);
        HeldYear::add(year.month_icms[m - 1], cents(icms_), kTotals);
        const std::size_t e = event_;
        HeldYear::add(year.cell[m - 1][e - 1], value * 10, HeldYear::kCellCapacity);
        HeldYear::add(year.month_total[m - 1], value, kTotals);
        HeldYear::add(year.year_event_total[e - 1], value, kTotals);
        if (m <= 6) HeldYear::add(year.half_event_total[e - 1], value, kTotals);
    }

    // ------------------------------------------------------------ print

    void print_forecast() {
        DisbursementWorkRecord low;
        low.year.set("0000");
        if (work_.file().start({reinterpret_cast<const char*>(&low), sizeof low}, files::StartOp::not_less) !=
            files::FileStatus("00"))
            return;
        std::size_t years = 0;
        while (read_next()) {
            year_ = record_.year.str();
            print_year();
            run_->progress(++years, 0, "ANO " + year_);
        }
    }

    bool read_next() {
        files::FileStatus st;
        do {
            st = work_.file().read_next(work_bytes());
        } while (st.locked());
        if (st.at_end()) return false;
        work_.check(*run_, st);
        return st.ok();
    }

    static std::string amount(const Decimal& v) { return edit(v.truncated(2), kAmountMask); }

    std::string grid_line(std::string_view label, const Decimal (&months)[6], const Decimal& last) const {
        std::string l(132, ' ');
        pgms::place_at(l, 1, label.substr(0, 20));
        for (std::size_t k = 0; k < 6; ++k) pgms::place_at(l, 22 + 16 * k, amount(months[k]));
        pgms::place_at(l, 118, amount(last));
        return l;
    }

    std::string column_heading(bool second) const {
        if (!second)
            return pgms::line_of({{1, "E V E N T O S"}, {30, "JANEIRO"}, {44, "FEVEREIRO"}, {64, "MARCO"},
                                  {80, "ABRIL"}, {97, "MAIO"}, {112, "JUNHO"}, {123, "SUB-TOTAIS"}});
        return pgms::line_of({{1, "E V E N T O S"}, {32, "JULHO"}, {47, "AGOSTO"}, {61, "SETEMBRO"},
                              {78, "OUTUBRO"}, {93, "NOVEMBRO"}, {109, "DEZEMBRO"}, {127, "TOTAIS"}});
    }

    void write(std::string_view text, int after) { run_->check_file(report_->write(text, after), kPrintName); }

    void block_heading(bool second) {
        write(column_heading(second), 2);
        write("", 1);
    }

    void print_year() {
        for (int block = 0; block < 2; ++block) {
            const bool second = block == 1;
            const std::size_t offset = second ? 6 : 0;
            report_->break_page();
            run_->check_file(report_->page_check(), kPrintName);
            block_heading(second);
            const std::size_t events = static_cast<std::size_t>(event_count_.value().to_int64());
            for (std::size_t e = 1; e <= events; ++e) {
                Decimal months[6];
                for (std::size_t k = 0; k < 6; ++k) months[k] = record_.amount(offset + k + 1, e).value();
                const Decimal last =
                    second ? record_.year_event_total[e - 1].value() : record_.half_event_total[e - 1].value();
                run_->check_file(report_->page_check(), kPrintName);
                if (report_->page_begun()) block_heading(second);
                write(grid_line(events_.name[e - 1].view(), months, last), 1);
            }
            print_totals(offset, second);
        }
    }

    void print_totals(std::size_t offset, bool second) {
        const std::string separator = [] {
            std::string s;
            for (int i = 0; i < 66; ++i) s += i < 65 ? "- " : "-";
            return s + " ";
        }();
        const auto totals = [&](const Num<10, 2>(&values)[12], Num<10, 2>& sum, std::string_view label) {
            Decimal months[6];
            for (std::size_t k = 0; k < 6; ++k) {
                months[k] = values[offset + k].value();
                sum.set(sum.value() + months[k]);
            }
            return grid_line(label, months, sum.value());
        };
        write(separator, 1);
        write(totals(record_.month_total, block_total_, "TOTAL  MENSAL"), 1);
        write(separator, 1);
        write(totals(record_.month_ipi, block_ipi_, "IPI A COMPENSAR"), 1);
        write(totals(record_.month_icms, block_icms_, "ICMS A COMPENSAR"), 1);
        if (second) {
            block_total_.set(Decimal(0));
            block_ipi_.set(Decimal(0));
            block_icms_.set(Decimal(0));
        }
    }

    // END-OF-RUN: the empty-run page when nothing was printed, the report's
    // end (":LP:" ejects), the work file closed and deleted.
    void end_of_run() {
        if (!report_->printed()) {
            year_ = "0000";
            run_->check_file(report_->page_check(), kPrintName);
            write(pgms::kEmptyRunLine, 2);
        }
        pgms::end_report_and_work_file(*run_, *report_, kPrintName, work_);
    }

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    DisbursementParameters params_;
    DisbursementEvents events_;
    Num<3> event_count_;
    Text<21> stamp_;
    pgms::RunWorkFile work_{kWorkName};
    DisbursementWorkRecord record_;
    ParcelRow row_;
    Text<18> days_;
    Num<2> installments_;
    Num<10, 2> unit_value_;
    Num<8, 3> open_quantity_;
    std::size_t event_ = 1;
    std::string first_due_, last_due_;
    std::string year_ = "0000";
    Num<10, 2> block_total_, block_ipi_, block_icms_;
    std::size_t parcels_ = 0;
    std::uint32_t parcel_day_ = 0;
    Decimal installment_count_;  // of the order's term
    Text<2> event_code_;         // the last commodity event code looked up,
    bool event_code_known_ = false;
    std::size_t event_of_code_ = 0;  // and its event
    bool amounts_known_ = false;  // icms_, ipi_ and value_ are the parcel's
    Num<10, 2> icms_, ipi_, value_;
    static constexpr std::size_t kHeld = 1000;
    static constexpr std::size_t kYearsHeld = 16;
    std::map<std::string, std::unique_ptr<HeldYear>, std::less<>> held_;
    pgms::RunMemo<std::string, Decimal> rates_{kHeld};
    pgms::RunMemo<std::string, IcmsRate> icms_rates_{kHeld};
    pgms::RunMemo<std::string, std::pair<Text<18>, Num<2>>> terms_{kHeld};
    static constexpr std::size_t kDatesHeld = 10000;
    pgms::RunMemo<std::uint64_t, std::uint32_t> days_of_dates_{kDatesHeld};
    pgms::RunMemo<std::uint32_t, Text<8>> dates_of_days_{kDatesHeld};
};

ERP_REGISTER_PROGRAM(CSGI0002, routines::CSGI0002);

}  // namespace
}  // namespace erp::csg
