// CHK00197 e-mail address of a party for a purpose, function "3":
// (1) function code text 1; (2) party type text 1; (3) party code digits 5;
// (4) purpose pattern text 20 (a LIKE pattern, such as "NFE-ENVIO%");
// out: (5) e-mail address text 50, (6) the group's list text 500;
// (7) RESULT-CODE; then company, unit, database type and the two handles.
// Reads the company's purpose-group addresses (SUPAMAIL, access "S"): the
// address of the first identification (in identification order) that
// matches the pattern, left-justified, and in (6) every address of the
// group in identification order, one slot of 50 characters each (a group
// holds the entries "01" to "10", so ten slots fill the list), with
// "00000"; else both outputs blank and message 3 "Registro não cadastrado"
// (also when the database refused the read or the party code is not all
// digits). Another function code changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00197.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {
namespace {

class CHK00197 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 5, 20, 50, 500, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '3') return 0;
        put(a[4], "");
        put(a[5], "");
        set_result(a[6], messages::kRecordNotFound);
        const std::string_view pattern = trimmed(a[3]);
        if (pattern.empty() || a[2].str().find_first_not_of("0123456789") != std::string_view::npos) return 0;
        char email[50];
        db::SqlBuilder sql;
        sql << "SELECT AMAIL_E_MAIL_WWW FROM SUPAMAIL WHERE AMAIL_TIPO = ";
        sql.text(a[1].str()) << " AND AMAIL_CODIGO = ";
        sql.digits(a[2].str()) << " AND AMAIL_ACESSO = 'S' AND AMAIL_IDENTIFICA LIKE ";
        sql.text(pattern) << " ORDER BY AMAIL_IDENTIFICA";
        constexpr std::size_t kSlot = sizeof email;
        std::string list;
        std::size_t found = 0;
        db::for_each_row(context(a[9], a[10], a[11]), sql, {db::text(email)}, [&] {
            std::string_view address(email, sizeof email);
            address.remove_prefix(std::min(address.size(), address.find_first_not_of(' ')));
            if (found++ == 0) put(a[4], address);
            std::string slot(address);
            slot.resize(kSlot, ' ');
            list += slot;
            return list.size() + kSlot <= a[5].size;
        });
        if (found == 0) return 0;
        put(a[5], list);
        set_result(a[6], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00197, routines::CHK00197);

}  // namespace
}  // namespace erp::outside
