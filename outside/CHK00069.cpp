// CHK00069 customer address and representative: (1) customer type text 1;
// (2) customer code digits 5; (3) text 20 (out, the customer's short name);
// (4) status text 2 (out); (5) text 2 (out, the partner's expediter, which
// the purchase-order screen takes for a new order); (6) representative digits 5 (out);
// (7) street text 40; (8) house number digits 5; (9) complement text 10;
// (10) district text 30; (11) postal code digits 8; (12) city text 30;
// (13) state text 2; (14) country text 2 (all out); (15) RESULT-CODE;
// (16) database type; (17), (18) the handles.
// Reads the customer's register row (SUPAEMPR): "00000" with its values, or
// message 199 "Empresa inexistente no cadastro" with the outputs untouched
// (also when the database refused the read).
#include "messages/0100.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00069.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00069 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 5, 20, 2, 2, 5, 40, 5, 10, 30, 8, 30, 2, 2, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[1].str().find_first_not_of("0123456789") != std::string_view::npos) {
            set_result(args[14], messages::kCompanyNotFound);
            return 0;
        }
        Text<20> short_name;
        Text<2> status, state, country, expediter;
        Num<5> representative, house;
        Text<40> street;
        Text<10> complement;
        Text<30> district, city;
        Num<8> postal;
        db::SqlBuilder sql;
        sql << "SELECT AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_REPRE, AEMPR_RUA_AV, AEMPR_NRO, "
               "AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_PAIS, AEMPR_DILI "
               "FROM SUPAEMPR WHERE AEMPR_TIPO = ";
        sql.text(args[0].str()) << " AND AEMPR_CODIGO = ";
        sql.digits(args[1].str());
        const Read r = read_row(context(args[15], args[16], args[17]), sql.str(),
                                {db::text(short_name), db::text(status), db::digits(representative),
                                 db::text(street), db::digits(house), db::text(complement), db::text(district),
                                 db::digits(postal), db::text(city), db::text(state), db::text(country),
                                 db::text(expediter)});
        if (r != Read::Row) {
            set_result(args[14], messages::kCompanyNotFound);
            return 0;
        }
        put(args[2], short_name.view());
        put(args[3], status.view());
        put(args[4], expediter.view());
        put(args[5], representative.view());
        put(args[6], street.view());
        put(args[7], house.view());
        put(args[8], complement.view());
        put(args[9], district.view());
        put(args[10], postal.view());
        put(args[11], city.view());
        put(args[12], state.view());
        put(args[13], country.view());
        set_result(args[14], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00069, routines::CHK00069);

}  // namespace erp::outside
