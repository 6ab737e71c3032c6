// CHK00113 additional address of a customer: (1) customer type text 1;
// (2) customer code digits 5; (3) address code text 2; out: (4) street
// text 40, (5) house number digits 5, (6) complement text 10, (7) district
// text 30, (8) postal code digits 8, (9) city text 30, (10) state text 2,
// (11) country text 2, (12) tax-id kind text 1, (13) CNPJ digits 15,
// (14) CPF digits 11, (15) state registration text 15; (16) RESULT-CODE;
// (17) database type; (18), (19) the handles.
// Reads the address in VNDAEMEN: "00000" with its values, or message 3
// "Registro não cadastrado" with the outputs untouched (also when the
// database refused the read).
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00113.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00113 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 5, 2, 40, 5, 10, 30, 8, 30, 2, 2, 1, 15, 11, 15, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[1].str().find_first_not_of("0123456789") != std::string_view::npos) {
            set_result(args[15], messages::kRecordNotFound);
            return 0;
        }
        Text<40> street;
        Num<5> house;
        Text<10> complement;
        Text<30> district, city;
        Num<8> postal;
        Text<2> state, country;
        Text<1> kind;
        Num<15> cnpj;
        Num<11> cpf;
        Text<15> registration;
        db::SqlBuilder sql;
        sql << "SELECT AEMEN_ENDERECO, AEMEN_NUMERO, AEMEN_COMPLEMENTO, AEMEN_BAIRRO, AEMEN_CEP, AEMEN_CIDADE, "
               "AEMEN_ESTADO, AEMEN_PAIS, AEMEN_CGC_CPF, AEMEN_CGC, AEMEN_CPF, AEMEN_INSC_EST FROM VNDAEMEN "
               "WHERE AEMEN_TIPO = ";
        sql.text(args[0].str()) << " AND AEMEN_CODIGO = ";
        sql.digits(args[1].str()) << " AND AEMEN_ENDERECO_COD = ";
        sql.text(args[2].str());
        const Read r = read_row(context(args[16], args[17], args[18]), sql,
                                {db::text(street), db::digits(house), db::text(complement), db::text(district),
                                 db::digits(postal), db::text(city), db::text(state), db::text(country),
                                 db::text(kind), db::digits(cnpj), db::digits(cpf), db::text(registration)});
        if (r != Read::Row) {
            set_result(args[15], messages::kRecordNotFound);
            return 0;
        }
        const std::string_view values[] = {street.view(),  house.view(),   complement.view(), district.view(),
                                           postal.view(),  city.view(),    state.view(),      country.view(),
                                           kind.view(),    cnpj.view(),    cpf.view(),        registration.view()};
        for (std::size_t i = 0; i < std::size(values); ++i) put(args[3 + i], values[i]);
        set_result(args[15], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00113, routines::CHK00113);

}  // namespace erp::outside
