// PURV0007 reader of the additional-addresses screen PURP0007, with 22
// parameters: (1) operation text 18; (2) company type text 1; (3) company
// code digits 5; out: (4) CGC digits 15, (5) CPF digits 11, (6) short name
// text 20, (7) status text 2, (8) CGC/CPF flag text 1; (9) access text 1;
// (10) identification text 20 and (11) address text 50 (not used); (12) the
// address rows, 99 of 73 (number digits 2, identification, address, flag
// "X"); (13) their count digits 3; (14) record mode; (15) USER-ID; (16) the
// caller's program id; (17) RESULT-CODE; company, unit, database type and
// the two handles.
//
// "COD-EMPRESA"  as PURV0005's (pgms/PUR/company_mail.hpp): the company's
//                fields and mode "A", held for the user and the caller
//                under "SUPAEMPR" + type + code; 91 when not found.
// "CARREGA-TELA" the company's rows of that access (SUPAMAIL) in
//                identification order into the rows from row 1 on,
//                numbered 01, 02 ... with flag "X", and their count. A
//                100th row answers 597 and is not taken. The rows are not
//                cleared here; the caller does.
// Any other operation changes nothing.
#include <cstring>

#include "messages/too_many_entries.hpp"
#include "pgms/PUR/address_rows.hpp"
#include "pgms/PUR/company_mail.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/PUR/PURV0007.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

using routine_kit::context;
using routine_kit::set_result;
using routine_kit::trimmed;
namespace purv0007_local {
namespace {

using pur::AddressRow;
constexpr std::size_t kRows = pur::kAddressRows, kRowWidth = sizeof(AddressRow);

class PURV0007 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 1, 5, 15, 11, 20, 2, 1, 1, 20, 50, kRows * kRowWidth, 3, 1, 15, 8, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        const std::string_view op = trimmed(a[0]);
        set_result(a[16], 0);
        if (op == "COD-EMPRESA") {
            pur::company_step({a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[13], a[14], a[15], a[16], a[17], a[18],
                               a[19], a[20], a[21]});
        } else if (op == "CARREGA-TELA") {
            rows(a);
        }
        return 0;
    }

private:
    static void rows(Args a) {
        db::SqlBuilder sql;
        try {
            sql << "SELECT AMAIL_IDENTIFICA,AMAIL_E_MAIL_WWW FROM SUPAMAIL WHERE AMAIL_TIPO = ";
            sql.text(a[1].str()) << " AND AMAIL_CODIGO = ";
            sql.digits(a[2].str()) << " AND AMAIL_ACESSO = ";
            sql.text(a[8].str()) << " ORDER BY AMAIL_IDENTIFICA";
        } catch (const db::SqlValueError&) {
            return;
        }
        char id[20], address[50];
        std::size_t n = 0;
        db::for_each_row(context(a[19], a[20], a[21]), sql, {db::text(id), db::text(address)}, [&] {
            if (n == kRows) {
                set_result(a[16], messages::kTooManyEntries);
                return false;
            }
            AddressRow& row = field_at<AddressRow>(a[11].bytes(), n * kRowWidth);
            ++n;
            row.number.set(Decimal(static_cast<long long>(n)));
            text_store(row.identification.bytes(), std::string_view(id, sizeof id));
            text_store(row.address.bytes(), std::string_view(address, sizeof address));
            row.flag.set("X");
            return true;
        });
        field_at<Num<3>>(a[12].bytes()).set(Decimal(static_cast<long long>(n)));
    }
};
ERP_REGISTER_PROGRAM(PURV0007, routines::PURV0007);

}  // namespace
}  // namespace purv0007_local
}  // namespace erp::outside
