// Block E of the fiscal file (block_e.hpp).
//
// Per ICMS period (LVFARACD, tax "C", in the order of the first day): E100
// with the period's days; E110 with the totals of the tax books (CHK00105:
// entries under ASSESSMENT-CODES 1 to 3 are credits, 4 to 6 debits, a code
// on both sides a credit), the previous credit balance and the adjustments
// of the books (CHK00218, book codes 009, 002, 003, 006, 007, 012) and its
// balances; one E111 per adjustment entry, in book-code order and in the
// order the books return them; one E115 per additional-information code
// that the issued-invoice lines met on a day of the period.
//
// Every line files under "E100" with block E's next sequence; E110 takes
// its number before its E111 and E115 lines and is filed after them, with
// their sums, so the file shows E100, E110, E111..., E115... per period.
//
// The layout's amounts carry no sign and a reversal has its own book code:
// an adjustment entry with a negative amount, or an E110 amount that comes
// out negative, would give a file whose E110 contradicts its E111 lines.
// The run ends with 01599 naming the period, the book code and the entry,
// and no file is written.
#include "pgms/TXB/efd/block_e.hpp"

#include <cstring>
#include <string>

#include "pgms/TXB/efd/row_fetches.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/date.hpp"

namespace erp::txb::efd {

namespace {

constexpr int kMsgReadFailed = 1599;

constexpr std::size_t kTotalsEntries = 99, kTotalsWidth = 76;
constexpr std::size_t kAdjustmentEntries = 99, kAdjustmentWidth = 67;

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

    // WRITE-E100-PERIODS.
    void periods() {
        RowCursor cursor(run_.context(), "LVFARACD E100");
        cursor.bind(db::text(period_.tax));
        cursor.bind(db::digits(period_.first));
        cursor.bind(db::digits(period_.last));
        cursor.open(e100_statement(scan_key(run_)));
        RegistryPart reg;
        fetch_period_row(cursor, period_, reg);
        while (!cursor.ended()) {
            period();
            fetch_period_row(cursor, period_, reg);
        }
        cursor.close();
    }

private:
    void file(std::string_view code, const pgms::RecordLine& line, std::size_t sequence) {
        run_.file(Block::E, code, line, "E100", {}, sequence);
    }

    // The period on the failure page.
    std::string period_text() const { return "PERIODO " + dmy(period_.first) + " A " + dmy(period_.last); }

    // PROCESS-E100-PERIOD.
    void period() {
        run_.has_data(Block::E);
        file("E100", EfdRun::line("E100").add(dmy(period_.first)).add(dmy(period_.last)), run_.next_sequence(Block::E));
        for (Decimal& v : e110_) v = Decimal();
        book_totals();
        write_e110();
    }

    // CHK00105 "1": the totals of the period's books, credits and debits
    // by ASSESSMENT-CODES.
    void book_totals() {
        Text<1> function("1");
        Text<1> tax(period_.tax.view());
        Num<8> first(period_.first.value()), last(period_.last.value());
        Num<3> count;
        Text<kTotalsEntries * kTotalsWidth> list;
        call("PGMS\\CHK\\CHK00105.DLL", function, tax, first, last, count, list, tail_.company, tail_.unit,
             tail_.database_type, tail_.env, tail_.conn);
        const auto& codes = run_.params().block_e_codes;
        const std::size_t n = std::min<std::size_t>(count.value().to_int64(), kTotalsEntries);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view entry = list.view().substr(i * kTotalsWidth, kTotalsWidth);
            Num<10, 2> value;
            std::memcpy(value.data(), entry.data() + 36, 12);
            const std::string_view code = entry.substr(72, 4);
            if (!value.is_numeric())
                throw RunFailure{kMsgReadFailed, period_text() + " CODIGO " + std::string(code) + " VALOR " +
                                                     std::string(entry.substr(36, 12))};
            if (codes[0] == code || codes[1] == code || codes[2] == code)
                e110_[TOT_CREDITOS] += value.value();
            else if (codes[3] == code || codes[4] == code || codes[5] == code)
                e110_[TOT_DEBITOS] += value.value();
        }
    }

    // CHK00218 "1": the entries of one book for the period's last day; an
    // entry with a negative amount ends the run.
    std::vector<Adjustment> adjustments(std::string_view book) {
        Text<1> function("1");
        Text<1> tax("C");
        Num<8> last(period_.last.value());
        Num<3> code(Decimal(static_cast<std::int64_t>(std::stoi(std::string(book)))));
        Text<kAdjustmentEntries * kAdjustmentWidth> list;
        Num<2> count;
        call("PGMS\\CHK\\CHK00218.DLL", function, tax, last, code, list, count, tail_.company, tail_.unit,
             tail_.database_type, tail_.env, tail_.conn);
        std::vector<Adjustment> out;
        const std::size_t n = std::min<std::size_t>(count.value().to_int64(), kAdjustmentEntries);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view entry = list.view().substr(i * kAdjustmentWidth, kAdjustmentWidth);
            SNum<10, 2> value;
            std::memcpy(value.data(), entry.data() + 55, 12);
            const std::string where = period_text() + " LIVRO " + std::string(book) + " LANCAMENTO " +
                                      (i < 9 ? "0" : "") + std::to_string(i + 1);
            if (!value.is_numeric())
                throw RunFailure{kMsgReadFailed, where + " VALOR " + std::string(entry.substr(55, 12))};
            if (value.value().is_negative())
                throw RunFailure{kMsgReadFailed, where + " VALOR NEGATIVO " + value.value().str() + " " +
                                                     EfdRun::text(entry.substr(0, 55))};
            out.push_back({std::string(entry.substr(0, 55)), value.value()});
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
        pgms::RecordLine line = EfdRun::line("E110");
        for (const Decimal& v : e110_) line.add(amount(v));
        file("E110", line, reserved);
    }

    EfdRun& run_;
    RoutineTail tail_;
    PeriodRow period_;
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

void write_block_e(EfdRun& run) {
    run.open(Block::E);
    if (run.params().block_e == "1") BlockE(run).periods();
    run.close(Block::E);
}

}  // namespace erp::txb::efd
