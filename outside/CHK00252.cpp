// CHK00252 purchasing terms of a supplier (SUPAEMCP), 15 arguments, no
// function code: (1) supplier type text 1; (2) supplier code digits 5;
// (3) payment term text 2 (out); (4) transport condition text 3 (out);
// (5) text 2 (not written); (6) carrier digits 5 (out); (7) digits 8 (not
// written); (8) least and (9) most order value, digits 10 with 2 decimals
// (out, zero: no limit); (10) RESULT-CODE; company, unit, database type and
// the two handles.
// A supplier with terms gets them and "00000". One without terms (or a code
// that is not digits) answers "00003" with every output as it was; so does
// a read the database refused (reported already). The callers that only take
// defaults from it (the purchase-order and receiving screens) go on without
// them.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00252.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

// A value read as text ("1000.00", "1000", blank for none).
inline Decimal amount(const Text<18>& v) {
    const std::string_view t = v.trimmed();
    return t.empty() ? Decimal() : Decimal::parse(t);
}

class CHK00252 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 5, 2, 3, 2, 5, 8, 12, 12, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        set_result(a[9], messages::kRecordNotFound);
        if (a[1].str().find_first_not_of("0123456789") != std::string_view::npos) return 0;
        Text<2> term;
        Text<3> transport;
        Text<5> carrier;
        Text<18> least, most;  // the values as the driver gives them
        db::SqlBuilder sql;
        sql << "SELECT AEMCP_PRAZO_PAG, AEMCP_COND_TRANSP, AEMCP_TRANS, AEMCP_VALOR_MIN, AEMCP_VALOR_MAX "
               "FROM SUPAEMCP WHERE AEMCP_TIPO = ";
        sql.text(a[0].str()) << " AND AEMCP_CODIGO = ";
        sql.digits(a[1].str());
        if (read_row(context(a[12], a[13], a[14]), sql.str(),
                     {db::text(term), db::text(transport), db::text(carrier), db::text(least),
                      db::text(most)}) != Read::Row)
            return 0;
        set_result(a[9], 0);
        put(a[2], term.view());
        put(a[3], transport.view());
        std::string code(carrier.view());
        for (char& c : code)
            if (c == ' ') c = '0';
        put(a[5], code);
        put(a[7], Num<10, 2>(amount(least)).view());
        put(a[8], Num<10, 2>(amount(most)).view());
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00252, routines::CHK00252);

}  // namespace erp::outside
