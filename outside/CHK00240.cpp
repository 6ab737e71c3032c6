// CHK00240 a payment term of purchasing (GRLAPZPG, its full text and
// installments in GRLAPZPX), 12 arguments, no
// function code: (1) the term text 2; (2) its full text 80 (out); (3) its
// short text 20 (out); (4) its payment kind text 1 (out); (5) the days of
// its installments, six times digits 3 (out); (6) how many installments,
// digits 2 (out, at most 6); (7) RESULT-CODE; company, unit, database type
// and the two handles.
// A term of the register fills the five outputs and answers "00000"; one
// that is not there (a blank term too) answers 00003 "Registro não
// cadastrado" with the outputs as they were, as does a read the database
// refused (reported already).
#include <string>

#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00240.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

namespace {

// A stored count of digits, or zeros of its width when it holds anything else.
std::string stored_digits(std::string_view v) {
    return v.find_first_not_of("0123456789") == std::string_view::npos ? std::string(v) : std::string(v.size(), '0');
}

}  // namespace

class CHK00240 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<2, 80, 20, 1, 18, 2, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        set_result(a[6], messages::kRecordNotFound);
        if (blank(a[0])) return 0;
        Text<80> text;
        Text<20> short_text;
        Text<1> kind;
        Text<2> count;
        Text<3> days[6];
        db::SqlBuilder sql;
        sql << "SELECT APZPX_DESCRICAO, APZPG_DESC_ABREV, APZPG_TIPO_PGTO, APZPX_QTD_PARC, APZPX_DIAS_01, "
               "APZPX_DIAS_02, APZPX_DIAS_03, APZPX_DIAS_04, APZPX_DIAS_05, APZPX_DIAS_06 "
               "FROM GRLAPZPG LEFT JOIN GRLAPZPX ON APZPX_PRAZO_PAG = APZPG_PRAZO_PAG WHERE APZPG_PRAZO_PAG = ";
        sql.text(a[0].str());
        if (read_row(context(a[9], a[10], a[11]), sql,
                     {db::text(text), db::text(short_text), db::text(kind), db::text(count), db::text(days[0]),
                      db::text(days[1]), db::text(days[2]), db::text(days[3]), db::text(days[4]),
                      db::text(days[5])}) != Read::Row)
            return 0;
        std::string all;
        for (const Text<3>& d : days) all += stored_digits(d.view());
        put(a[1], text.view());
        put(a[2], short_text.view());
        put(a[3], kind.view());
        put(a[4], all);
        put(a[5], stored_digits(count.view()));
        set_result(a[6], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00240, routines::CHK00240);

}  // namespace erp::outside
