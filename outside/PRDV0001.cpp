// PRDV0001 time-booking reader: (1) operation text 18 (the screen's event
// name); (2) booking kind text 1 ("R" by resource, "G" by work group); (3)
// resource text 15; (4) work group text 10; (5) start date digits 8
// DDMMYYYY; (6) start time digits 10; (7) closed-order flag text 1 (not
// used); out, after the key: (8) order digits 10, (9) operation digits 5,
// (10) booking date, (11) end date, (12) end time digits 10, (13)
// sub-centre text 15, (14) operator text 15, (15) activity text 3, (16)
// quantity digits 8.3, (17) booking flag text 1, (18) shift digits 1, (19)
// the activity's short text 17, (20) the activity's order use text 1; (21)
// USER-ID text 15; (22) caller id text 8; (23) screen mode text 1; (24)
// RESULT-CODE; (25) company; (26) unit; (27) database type; (28), (29) the
// handles.
// It takes the record locks of what it loads through CHK00250 for the user
// and caller: "GRLAGTRA" + work group for a booking by group, then
// "CPRAAPON" + resource or group (15) + start date + start time, blank-padded
// to 80. Then it reads the booking of the company and unit (for a group,
// that of its first resource): found, the fields after the key come back
// with the mode "A"; not found, they stay as they were and the mode becomes
// "I". A key without resource (or group), start date or start time (or one
// not digits) answers 3 "Registro não cadastrado", a lock held by another
// user 1, a refused read 1599; the fields then stay as they were.
#include <string>

#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/production_reads.hpp"
#include "routines/PRD/PRDV0001.hpp"

namespace erp::outside {
namespace {

// Booking kind "G": by work group (else "R", by resource).
bool by_work_group(const ArgView& kind) { return kind.data[0] == 'G'; }

class PRDV0001 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 1, 15, 10, 8, 10, 1, 10, 5, 8, 8, 10, 15, 15, 3, 11, 1, 1, 17, 1, 15, 8, 1, 5, 2, 8, 15, 4,
                      4>::list();
    }

    int run(Args a) override {
        const ArgView& result = a[23];
        set_result(result, 0);
        const bool group = by_work_group(a[1]);
        const ArgView& owner = group ? a[3] : a[2];
        if (blank(owner) || !all_digits(a[4]) || !all_digits(a[5]) || a[4].str() == "00000000") {
            set_result(result, messages::kRecordNotFound);
            return 0;
        }
        if (group && !lock(a, "GRLAGTRA", std::string(a[3].str()))) return 0;
        Text<15> who(owner.str());
        if (!lock(a, "CPRAAPON", std::string(who.view()) + std::string(a[4].str()) + std::string(a[5].str())))
            return 0;

        Text<10> order;
        Text<5> operation;
        Text<8> booked, end_date;
        Text<10> end_time;
        Text<15> subcentre, operator_id;
        Text<3> activity;
        Text<24> quantity;
        Text<1> flag, shift, order_use;
        Text<17> activity_text;
        db::SqlBuilder sql;
        sql << "SELECT AAPON_NUM_OP, AAPON_NUM_OPERACAO, AAPON_DATA_APON, AAPON_DATA_TERMINO, AAPON_HORA_TERMINO, "
               "AAPON_SUBCENTRO, AAPON_MATRICULA, AAPON_ATIVIDADE, AAPON_QTD_PROD, AAPON_FLAG, AAPON_TURNO, "
               "AATIV_ABREVIADA, AATIV_OP FROM CPRAAPON LEFT OUTER JOIN GRLAATIV ON AATIV_EMPRESA = AAPON_EMPRESA "
               "AND AATIV_UNIDADE = AAPON_UNIDADE AND AATIV_CODIGO = AAPON_ATIVIDADE WHERE AAPON_EMPRESA = ";
        sql.text(a[24].str()) << " AND AAPON_UNIDADE = ";
        sql.text(a[25].str());
        if (group)
            sql << " AND AAPON_GRUPO_TRAB = ";
        else
            sql << " AND AAPON_MAQUINA = ";
        sql.text(owner.str()) << " AND AAPON_DATA_INICIO = ";
        sql.date_dmy(a[4].str()) << " AND AAPON_HORA_INICIO = ";
        sql.digits(a[5].str()) << " ORDER BY AAPON_MAQUINA";
        const Read r = read_row(context(a[26], a[27], a[28]), sql,
                                {db::text(order), db::text(operation), db::text(booked), db::text(end_date),
                                 db::text(end_time), db::text(subcentre), db::text(operator_id), db::text(activity),
                                 db::text(quantity), db::text(flag), db::text(shift), db::text(activity_text),
                                 db::text(order_use)});
        if (r == Read::Failed) {
            set_result(result, messages::kReadFailed);
            return 0;
        }
        if (r == Read::None) {
            put(a[22], "I");
            return 0;
        }
        char q[11];
        if (!numeric_text_to_display(quantity.view(), {q, sizeof q}, 8, 3)) {
            set_result(result, messages::kReadFailed);
            return 0;
        }
        put(a[7], digits_or_zero(order.view(), 10));
        put(a[8], digits_or_zero(operation.view(), 5));
        put_dmy(a[9], booked.view());
        put_dmy(a[10], end_date.view());
        put(a[11], digits_or_zero(end_time.view(), 10));
        put(a[12], subcentre.view());
        put(a[13], operator_id.view());
        put(a[14], activity.view());
        put(a[15], {q, sizeof q});
        put(a[16], flag.view());
        put(a[17], digits_or_zero(shift.view(), 1));
        put(a[18], activity_text.view());
        put(a[19], order_use.view());
        put(a[22], "A");
        return 0;
    }

private:
    // CHK00250 "1" "M" for the user and caller: true when held.
    static bool lock(Args a, std::string_view table, const std::string& key) {
        return hold_lock(table, key, a[20], a[21], a[23], a.subspan(24));
    }
    // A stored number as `width` digits; zeros when none is stored.
    static std::string digits_or_zero(std::string_view stored, std::size_t width) {
        const std::string_view t = trimmed(stored);
        return t.empty() ? std::string(width, '0') : std::string(t);
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(PRDV0001, routines::PRDV0001);
}  // namespace erp::outside
