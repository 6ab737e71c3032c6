// CHK00028 business-partner reader: (1) function code text 1: "C" by
// code, "G" by company tax number, "P" by person tax number; (2) partner
// type text 1; (3) partner code digits 5; (4) company tax number digits 15;
// (5) person tax number digits 11; out: (6) tax-number kind text 1; (7)
// name text 55; (8) short name text 20; (9) state registration text 15;
// (10) status, (11) state, (12) country, text 2 each; (13) RESULT-CODE;
// (14) database type; (15), (16) the handles.
// Reads SUPAEMPR by type and the code, or the tax number, that the function
// names: "00000" and the fields, the code and both tax numbers among them,
// when the partner is registered, else message 199 "Empresa inexistente no
// cadastro" with the outputs untouched (also when the database refused the
// read). "G" and "P" with a code other than zero (or blank) read by that
// code, and a code not registered is refused the same way, so no caller
// takes a partner nobody registered; a tax number of zeros finds nobody;
// another function code leaves everything as it was.
#include "messages/0100.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00028 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 5, 15, 11, 1, 55, 20, 15, 2, 2, 2, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        char function = args[0].data[0];
        if (function != 'C' && function != 'G' && function != 'P') return 0;
        // By a tax number only for a partner not yet known by its code
        // (zero or blank): a caller that holds a code keeps its partner,
        // read by that code, so its tax numbers and names come back with
        // it; a code that is not registered is refused as by "C".
        if (function != 'C' && args[2].str().find_first_not_of("0 ") != std::string_view::npos) function = 'C';
        const std::string_view key = args[function == 'C' ? 2 : function == 'G' ? 3 : 4].str();
        // Not a number that can be registered; nor a tax number of zeros,
        // which would name every partner registered without one.
        if (key.find_first_not_of("0123456789") != std::string_view::npos ||
            (function != 'C' && key.find_first_not_of('0') == std::string_view::npos)) {
            set_result(args[12], messages::kCompanyNotFound);
            return 0;
        }
        // Read into a row buffer first, so a miss leaves the outputs alone.
        char code[5], cgc[15], cpf[11], kind[1], name[55], short_name[20], state_reg[15], status[2], state[2],
            country[2];
        db::SqlBuilder sql;
        sql << "SELECT AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, "
               "AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS FROM SUPAEMPR WHERE AEMPR_TIPO = ";
        sql.text(args[1].str());
        if (function == 'C') sql << " AND AEMPR_CODIGO = ";
        else if (function == 'G') sql << " AND AEMPR_CGC = ";
        else sql << " AND AEMPR_CPF = ";
        sql.digits(key);
        sql << " ORDER BY AEMPR_CODIGO";
        const Read r = read_row(context(args[13], args[14], args[15]), sql.str(),
                                {db::digits(code), db::digits(cgc), db::digits(cpf), db::text(kind), db::text(name),
                                 db::text(short_name), db::text(state_reg), db::text(status), db::text(state),
                                 db::text(country)});
        if (r != Read::Row) {
            set_result(args[12], messages::kCompanyNotFound);
            return 0;
        }
        put(args[2], {code, 5});
        const std::string_view fields[] = {{cgc, 15},       {cpf, 11},      {kind, 1},
                                           {name, 55},      {short_name, 20}, {state_reg, 15},
                                           {status, 2},     {state, 2},     {country, 2}};
        for (std::size_t i = 0; i < std::size(fields); ++i) put(args[3 + i], fields[i]);
        set_result(args[12], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00028, routines::CHK00028);

}  // namespace erp::outside
