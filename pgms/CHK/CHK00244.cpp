// CHK00244 observation lines of a receiving-note line (ADMANRMO): code "1"
// puts each line's text into the entry its line number gives and returns
// the highest line number placed. Every code first clears the line number
// ("00") and the 99 entries. RESULT-CODE is part of the list but is never
// written: the caller finds there what it put in.
#include "pgms/LKP/shared_reads.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace {

// Parameters, counted from 1.
enum : std::size_t { kNote = 2, kNoteLine, kHighest, kObservations };

class CHK00244 : public Routine<CHK00244, 10, 3, 2, kObservationRows * kObservationWidth> {
public:
    static constexpr ResultAtEntry result_at_entry = ResultAtEntry::as_passed;

    void entry(Reading& r) {
        put_text(r.p(kHighest), "00");
        put_text(r.p(kObservations), {});
    }

private:
    void lines(Reading& r) {
        // A note number holding letters is no stored note: no row.
        const auto sql = statement_for([&] {
            auto s = Reading::statement();
            s << "SELECT ANRMO_LINHA,ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_EMPRESA = ";
            s.text(r.company().str()) << " AND ANRMO_UNIDADE = ";
            s.text(r.unit().str()) << " AND ANRMO_NUM_NRM = ";
            digits_key(s, r.p(kNote).str()) << " AND ANRMO_LINHA_NRM = ";
            s.text(r.p(kNoteLine).str()) << " ORDER BY ANRMO_LINHA";
            return s;
        });
        if (!sql) return;
        const std::size_t highest = read_observations(r, *sql, r.p(kObservations));
        put_number(r.p(kHighest).bytes(), 0, Decimal(static_cast<long long>(highest)));
    }

public:
    static constexpr Function<CHK00244> functions[] = {{'1', &CHK00244::lines}};
};

ERP_REGISTER_PROGRAM(CHK00244, ERP_CHK_PATH("CHK00244"));

}  // namespace
}  // namespace erp::chk
