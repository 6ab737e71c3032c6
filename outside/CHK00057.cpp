// CHK00057 accountant reader, function "1": (1) function code text 1;
// (2) key digits 8 (not read: the session's company and unit name the
// accountant); out: (3) name text 55; (4) CPF digits 11; (5) CNPJ digits
// 15; (6) accountant registration (CRC) text 11; (7) street text 40;
// (8) number digits 5; (9) complement text 10; (10) district text 30;
// (11) postal code digits 8; (12) city text 30; (13) state text 2;
// (14) digits 8, (15) text 10 (not filled); (16) telephone text 20;
// (17) fax text 20; (18) e-mail text 50; (19) digits 8 (not filled);
// (20) RESULT-CODE; (21) company; (22) unit; (23) database type; (24),
// (25) the handles.
// Reads GRLACONT of the company and unit: "00000" with the fields, or
// message 3 "Registro não cadastrado" with the outputs blank and zero (also
// when the database refused the read). Another function code changes
// nothing.
#include <cstring>

#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00057.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00057 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 8, 55, 11, 15, 11, 40, 5, 10, 30, 8, 30, 2, 8, 10, 20, 20, 50, 8, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        static constexpr bool kDigits[] = {false, true, true, false, false, true, false, false, true, false, false};
        static constexpr int kArgs[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        for (std::size_t i = 0; i < std::size(kArgs); ++i)
            std::memset(a[kArgs[i]].data, kDigits[i] ? '0' : ' ', a[kArgs[i]].size);
        for (int i : {15, 16, 17}) put(a[i], "");
        set_result(a[19], messages::kRecordNotFound);
        char name[55], cpf[11], cnpj[15], crc[11], street[40], number[5], compl_[10], district[30], cep[8], city[30],
            state[2], phone[20], fax[20], email[50];
        db::SqlBuilder sql;
        sql << "SELECT ACONT_NOME, ACONT_CPF, ACONT_CNPJ, ACONT_CRC, ACONT_RUA, ACONT_NRO, ACONT_COMPL, ACONT_BAIRRO, "
               "ACONT_CEP, ACONT_CIDADE, ACONT_ESTADO, ACONT_FONE, ACONT_FAX, ACONT_EMAIL FROM GRLACONT "
               "WHERE ACONT_EMPRESA = ";
        sql.text(a[20].str()) << " AND ACONT_UNIDADE = ";
        sql.text(a[21].str());
        if (read_row(context(a[22], a[23], a[24]), sql,
                     {db::text(name), db::digits(cpf), db::digits(cnpj), db::text(crc), db::text(street),
                      db::digits(number), db::text(compl_), db::text(district), db::digits(cep), db::text(city),
                      db::text(state), db::text(phone), db::text(fax), db::text(email)}) != Read::Row)
            return 0;
        const std::string_view values[] = {{name, 55},   {cpf, 11},      {cnpj, 15},     {crc, 11},
                                           {street, 40}, {number, 5},    {compl_, 10},   {district, 30},
                                           {cep, 8},     {city, 30},     {state, 2}};
        for (std::size_t i = 0; i < std::size(values); ++i) put(a[kArgs[i]], values[i]);
        put(a[15], {phone, 20});
        put(a[16], {fax, 20});
        put(a[17], {email, 50});
        set_result(a[19], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00057, routines::CHK00057);

}  // namespace
}  // namespace erp::outside
