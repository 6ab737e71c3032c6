// CHK00020 program-start check: (1) operation text 1; (2) program id text 8;
// (3) USER-ID text 15; (4) RESULT-CODE digits 5; (5) company text 2;
// (6) unit text 8; (7) database type; (8), (9) the handles.
//
// "1" (the login, for the program that asked for it) and "2" (the launcher,
// for the program to start): the user may use the program only with a row
// of the rights table GRLADIRE for that user and program. A user without
// any row gets "01385", a user without the row of this program "01386"; a
// failed read refuses too. The login and the password change themselves are
// open to everyone (no user is known yet, or the password must be changed
// before anything else). Another operation does nothing.
#include "messages/1300.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00020.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

class CHK00020 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 8, 15, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const char op = args[0].data[0];
        if (op != '1' && op != '2') return 0;
        const std::string_view program = args[1].str();
        if (program == "GENP0004" || program == "GENP0001") return 0;
        const auto ctx = context(args[6], args[7], args[8]);
        Text<8> found;
        db::SqlBuilder sql;
        sql << "SELECT ADIRE_PROGRAMA FROM GRLADIRE WHERE ADIRE_MATRICULA = ";
        sql.text(args[2].str()) << " AND ADIRE_PROGRAMA = ";
        sql.text(program);
        const Read r = read_row(ctx, sql.str(), {db::text(found)});
        if (r == Read::Row) return 0;
        if (r == Read::Failed) {
            set_result(args[3], messages::kUserRefusedFunction);
            return 0;
        }
        sql.clear();
        sql << "SELECT ADIRE_PROGRAMA FROM GRLADIRE WHERE ADIRE_MATRICULA = ";
        sql.text(args[2].str());
        set_result(args[3], read_row(ctx, sql.str(), {db::text(found)}) == Read::None ? messages::kUserWithoutRights
                                                                                      : messages::kUserRefusedFunction);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00020, routines::CHK00020);

}  // namespace erp::outside
