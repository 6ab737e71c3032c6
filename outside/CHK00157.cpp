// CHK00157 partner data reader, the partner type (a capital letter) in place
// of a function code: (1) partner type text 1; (2) partner code digits 5; out: (3) company tax id digits 15; (4) person
// tax id digits 11; (5) name text 55; (6) short name text 20; (7) text 2,
// (8) text 5, (9) text 11, (10) text 2 (not filled here); (11) tax-id kind
// text 1; (12) state registration text 15; (13) municipal registration
// text 15;
// (14) street text 40; (15) number digits 5; (16) complement text 10;
// (17) district text 30; (18) postal code digits 8; (19) city text 30;
// (20) state text 2; (21) country identifier text 2; (22)-(32) eleven
// contact texts 20, of which (23) the telephone and (25) the fax are
// filled; (33) digits 8, (34) text 10, (35) text 55 (not filled); (36) RESULT-CODE; (37) database
// type; (38), (39) the handles.
// A partner of that type in SUPAEMPR (a carrier "T", a customer "C", a
// supplier "F" ...). Found: its fields and
// "00000". Not found (or the database refused the read, or the code is not
// all digits): every output above blank or zero and 199 "Empresa
// inexistente no cadastro", since the callers print the outputs whatever
// the answer. A type that is not a capital letter leaves everything as it
// was.
#include <cstring>

#include "messages/0100.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00157.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

namespace {
// The outputs filled here: argument index, digits (true) or text.
struct Output {
    int arg;
    bool digits;
};
constexpr Output kOutputs[] = {{2, true},   {3, true},   {4, false},  {5, false},  {10, false}, {11, false},
                               {12, false}, {13, false}, {14, true},  {15, false}, {16, false}, {17, true},
                               {18, false}, {19, false}, {20, false}, {22, false}, {24, false}};
}  // namespace

class CHK00157 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 5, 15, 11, 55, 20, 2, 5, 11, 2, 1, 15, 15, 40, 5, 10, 30, 8, 30, 2, 2, 20, 20, 20, 20, 20,
                      20, 20, 20, 20, 20, 20, 8, 10, 55, 5, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const char type = args[0].data[0];
        if (type < 'A' || type > 'Z') return 0;
        for (const Output& o : kOutputs) std::memset(args[o.arg].data, o.digits ? '0' : ' ', args[o.arg].size);
        set_result(args[35], messages::kCompanyNotFound);
        const std::string_view code = args[1].str();
        if (code.find_first_not_of("0123456789") != std::string_view::npos) return 0;
        char cgc[15], cpf[11], name[55], short_name[20], kind[1], state_reg[15], street[40], number[20], compl_[10],
            district[30], cep[20], city[30], state[2], country[2], municipal_reg[15], phone[20], fax[20];
        db::SqlBuilder sql;
        sql << "SELECT AEMPR_CGC, AEMPR_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_CGC_CPF, AEMPR_INSC_EST, "
               "AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, "
               "AEMPR_PAIS, AEMPR_INSC_MUN, AEMPR_FONE_CONT1, AEMPR_FAX_CONT1 FROM SUPAEMPR WHERE AEMPR_TIPO = ";
        sql.text(std::string_view(&type, 1)) << " AND AEMPR_CODIGO = ";
        sql.digits(code);
        if (read_row(context(args[36], args[37], args[38]), sql.str(),
                     {db::digits(cgc), db::digits(cpf), db::text(name), db::text(short_name), db::text(kind),
                      db::text(state_reg), db::text(street), db::text(number), db::text(compl_), db::text(district),
                      db::text(cep), db::text(city), db::text(state), db::text(country), db::text(municipal_reg),
                      db::text(phone), db::text(fax)}) != Read::Row)
            return 0;
        put(args[2], {cgc, 15});
        put(args[3], {cpf, 11});
        put(args[4], {name, 55});
        put(args[5], {short_name, 20});
        put(args[10], {kind, 1});
        put(args[11], {state_reg, 15});
        put(args[13], {street, 40});
        numeric_text_to_display({number, sizeof number}, args[14].bytes(), 5, 0);
        put(args[15], {compl_, 10});
        put(args[16], {district, 30});
        numeric_text_to_display({cep, sizeof cep}, args[17].bytes(), 8, 0);
        put(args[18], {city, 30});
        put(args[19], {state, 2});
        put(args[20], {country, 2});
        put(args[12], {municipal_reg, 15});
        put(args[22], {phone, 20});
        put(args[24], {fax, 20});
        set_result(args[35], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00157, routines::CHK00157);

}  // namespace erp::outside
