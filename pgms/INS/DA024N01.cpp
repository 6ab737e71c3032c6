// DA024N01: inserts a new user into the user register GRLAMATR, with no
// password yet and the renewal date "00000000", so that the first login
// leads to the password change.
#include "pgms/common/user_columns.hpp"
#include "routines/INS/DA024N01.hpp"

namespace erp::pgms {
namespace {

// user, name, short name, priority, selector, department, group, the ten
// marks in one field, start programs 1 to 5, e-mail, the four
// classification codes and the active flag.
class DA024N01 : public Writer<Tail::database_only, 15, 80, 20, 1, 4, 8, 2, 10, 8, 8, 8, 8, 8, 50, 2, 2, 2, 2,
                               1> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::array<Column, 5> head = {{{"AMATR_MATRICULA", text(p(1))},
                                             {"AMATR_NOME", text(p(2))},
                                             {"AMATR_ABREVIADA", text(p(3))},
                                             {"AMATR_SENHA", constant("'        '")},
                                             {"AMATR_RENOVA", constant("'00000000'")}}};
        const std::array<Column, 1> active = {{{"AMATR_STS_ATIVA", text(p(19))}}};
        const auto cols = join(join(head, user_columns(p)), active);
        // This insert separates its values by a comma alone.
        f.insert("GRLAMATR", cols, ",");
    }
};
ERP_REGISTER_PROGRAM(DA024N01, routines::DA024N01);

}  // namespace
}  // namespace erp::pgms
