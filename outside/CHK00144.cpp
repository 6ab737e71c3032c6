// CHK00144 company reader: (1) operation text 1, "I" or "L"; (2) company code
// letter text 1; (3) company number digits 5; out: (4) name text 55;
// (5) company tax number digits 15; (6) person tax number digits 11;
// (7) tax-number kind text 1; (8) state registration text 15; (9) status
// text 2; (10) state text 2; (11) RESULT-CODE; then the routine tail:
// (12) company text 2, (13) unit text 8, (14) database type, (15), (16) the
// handles.
// A company is a business partner of SUPAEMPR, its code letter the partner
// type and its number the partner code. "00000" with the fields when it is
// registered; message 199 "Empresa inexistente no cadastro" with the outputs
// untouched when not (or when the database refused the read). A blank letter
// and number (no company named for the installation) is "00000" with blank
// outputs. Another operation leaves everything as it was.
// "L" reads the session's own company instead: the partner that the
// installation (GRLAINST) names for the company code of the routine tail,
// (2) and (3) not read. "00000" with its fields (the batch importers take
// its CNPJ); 199 with the outputs untouched when the installation names no
// partner for that company, or the partner is not registered. For "L" the
// state goes into (9) and the country into (10): the sales-order windows and
// the receiving-interface manager read the company's state from the first
// two-character output (no status is given), the manager its country from
// the second, and the installation's partner type and code go into (2)
// and (3).
#include "messages/0100.hpp"
#include "outside/routine.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00144 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 5, 55, 15, 11, 1, 15, 2, 2, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] == 'L') return own_company(args);
        if (args[0].data[0] != 'I') return 0;
        const std::string_view number = args[2].str();
        if (blank(args[1]) && (blank(args[2]) || number == "00000")) {
            for (int i = 3; i <= 9; ++i) put(args[i], "");
            set_result(args[10], 0);
            return 0;
        }
        if (number.find_first_not_of("0123456789") != std::string_view::npos) {
            set_result(args[10], messages::kCompanyNotFound);
            return 0;
        }
        db::SqlBuilder sql;
        sql << "SELECT " << kColumns << " FROM SUPAEMPR WHERE AEMPR_TIPO = ";
        sql.text(args[1].str()) << " AND AEMPR_CODIGO = ";
        sql.digits(number);
        return answer(args, sql);
    }

private:
    static constexpr std::string_view kColumns =
        "AEMPR_RAZAO_SOCIAL, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO";

    static int own_company(Args args) {
        db::SqlBuilder sql;
        sql << "SELECT " << kColumns
            << " FROM GRLAINST, SUPAEMPR WHERE AINST_EMPRESA = ";
        sql.text(args[11].str()) << " AND AEMPR_TIPO = AINST_TIPO AND AEMPR_CODIGO = AINST_CODIGO";
        answer(args, sql);
        if (!succeeded(args[10].str())) return 0;
        put(args[8], args[9].str());
        char country[2];
        sql.clear();
        sql << "SELECT AEMPR_PAIS FROM GRLAINST, SUPAEMPR WHERE AINST_EMPRESA = ";
        sql.text(args[11].str()) << " AND AEMPR_TIPO = AINST_TIPO AND AEMPR_CODIGO = AINST_CODIGO";
        if (read_row(context(args[13], args[14], args[15]), sql.str(), {db::text(country)}) == Read::Row)
            put(args[9], std::string_view(country, 2));
        // The installation's partner type and code, for the readers of the
        // partner's other registers (the fiscal file's record 0000).
        char type[1], code[5];
        sql.clear();
        sql << "SELECT AINST_TIPO, AINST_CODIGO FROM GRLAINST WHERE AINST_EMPRESA = ";
        sql.text(args[11].str());
        if (read_row(context(args[13], args[14], args[15]), sql.str(), {db::text(type), db::digits(code)}) == Read::Row) {
            put(args[1], std::string_view(type, 1));
            put(args[2], std::string_view(code, 5));
        }
        return 0;
    }

    // Reads the partner's row into the outputs: "00000", or 199 with the
    // outputs untouched.
    static int answer(Args args, const db::SqlBuilder& sql) {
        char name[55], cgc[15], cpf[11], kind[1], state_reg[15], status[2], state[2];
        const Read r = read_row(context(args[13], args[14], args[15]), sql.str(),
                                {db::text(name), db::digits(cgc), db::digits(cpf), db::text(kind),
                                 db::text(state_reg), db::text(status), db::text(state)});
        if (r != Read::Row) {
            set_result(args[10], messages::kCompanyNotFound);
            return 0;
        }
        const std::string_view fields[] = {{name, 55},      {cgc, 15},   {cpf, 11}, {kind, 1},
                                           {state_reg, 15}, {status, 2}, {state, 2}};
        for (std::size_t i = 0; i < std::size(fields); ++i) put(args[3 + i], fields[i]);
        set_result(args[10], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00144, routines::CHK00144);

}  // namespace erp::outside
