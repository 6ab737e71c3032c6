// DA068N01 and DA068C01: insert and update writers of the inventory-book
// header of a date (LVFARIHD): (1) inventory date and (2) generation date,
// both DDMMYYYY; (3) inventory kind text 2; then company, unit, database
// type and the two handles. The update of a header that is not there is a
// failure.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA068N01.hpp"
#include "routines/UPD/DA068C01.hpp"

namespace erp::pgms {
namespace {

std::array<Column, 3> header_key(const ParamList& p, const WriterFrame& f) {
    return {{{"ARIHD_EMPRESA", text(f.company())},
             {"ARIHD_UNIDADE", text(f.unit())},
             {"ARIHD_DATA_INV", date_dmy(p(1))}}};
}
std::array<Column, 2> header_values(const ParamList& p) {
    return {{{"ARIHD_DATA_GER", date_dmy(p(2))}, {"ARIHD_TIPO_INV", text(p(3))}}};
}

class DA068N01 : public Writer<Tail::company_unit, 8, 8, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.insert("LVFARIHD", join(header_key(p, f), header_values(p)));
    }
};
ERP_REGISTER_PROGRAM(DA068N01, routines::DA068N01);

class DA068C01 : public Writer<Tail::company_unit, 8, 8, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.update("LVFARIHD", header_values(p), header_key(p, f));
    }
};
ERP_REGISTER_PROGRAM(DA068C01, routines::DA068C01);

}  // namespace
}  // namespace erp::pgms
