// DA024C02: changes a user of the user register GRLAMATR: the parameters
// of DA024N01 without the active flag (user, name, short name, priority,
// selector, department, group, the ten marks in one field, start programs 1
// to 5, e-mail, the four classification codes). The password, its renewal
// date and the active flag stay as they are.
#include "pgms/common/user_columns.hpp"
#include "routines/UPD/DA024C02.hpp"

namespace erp::pgms {
namespace {

class DA024C02 : public Writer<Tail::database_only, 15, 80, 20, 1, 4, 8, 2, 10, 8, 8, 8, 8, 8, 50, 2, 2, 2, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::array<Column, 2> names = {{{"AMATR_NOME", text(p(2))}, {"AMATR_ABREVIADA", text(p(3))}}};
        const auto set = join(names, user_columns(p));
        const Column where[] = {{"AMATR_MATRICULA", text(p(1))}};
        f.update("GRLAMATR", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA024C02, routines::DA024C02);

}  // namespace
}  // namespace erp::pgms
