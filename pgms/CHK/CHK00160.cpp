// CHK00160 observation lines of an invoice line (VNDANFOB): code "1" puts
// each line's text into the entry its line number gives and returns the
// highest line number placed; code "2" returns only the highest line number.
// Every code first clears the line number ("00") and the 99 entries.
#include "pgms/LKP/shared_reads.hpp"
#include "routines/CHK/CHK00160.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace chk00160_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t { kType = 2, kNumber, kLine, kHighest, kObservations };

class CHK00160
    : public TableReader<CHK00160, 1, 10, 2, 2, kObservationRows * kObservationWidth> {
public:
    void entry(Reading& r) {
        put_text(r.p(kHighest), "00");
        put_text(r.p(kObservations), {});
    }

private:
    // ANFOB_EMPRESA = '..' AND ... AND ANFOB_LINHA_NOTA = '{line}'
    static void invoice_line(Reading& r, db::SqlBuilder& sql) {
        sql << "ANFOB_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANFOB_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANFOB_TIPO_NOTA = ";
        sql.text(r.p(kType).str()) << " AND ANFOB_NUM_NOTA = ";
        digits_key(sql, r.p(kNumber).str()) << " AND ANFOB_LINHA_NOTA = ";
        sql.text(r.p(kLine).str());
    }

    void lines(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB WHERE ";
        invoice_line(r, sql);
        sql << " ORDER BY ANFOB_LINHA_OBS";
        const std::size_t highest = read_observations(r, sql, r.p(kObservations));
        put_number(r.p(kHighest).bytes(), 0, Decimal(static_cast<long long>(highest)));
    }

    void highest_line(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT MAX(ANFOB_LINHA_OBS) FROM VNDANFOB WHERE ";
        invoice_line(r, sql);
        // A line without observations has a null maximum: the field keeps
        // its "00". A stored number that is not two digits is no line number.
        Row row{code(2)};
        if (!r.read_one(sql, row)) return;
        if (row(1).find_first_not_of("0123456789") == std::string_view::npos)
            put_text(r.p(kHighest), row(1));
    }

public:
    static constexpr Function<CHK00160> functions[] = {{'1', &CHK00160::lines},
                                                       {'2', &CHK00160::highest_line}};
};

ERP_REGISTER_PROGRAM(CHK00160, routines::CHK00160);

}  // namespace
}  // namespace chk00160_local
}  // namespace erp::chk
