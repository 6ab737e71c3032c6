// DA064N01 and DA064C01: the writers of the planning and production
// parameters record (124 characters) of the company and unit, kept as the
// GRLAPRMS row of the routine CHK00142 that reads it
// (company_parameters.hpp): (1) the record; then company, unit, database
// type and the two handles. DA064N01 inserts the row; DA064C01 replaces
// it, inserting it when the company and unit have none yet (the reader
// answers a company without a row with its defaults, which the screen
// then saves as a change).
#include "pgms/common/writer.hpp"
#include "routines/INS/DA064N01.hpp"
#include "routines/UPD/DA064C01.hpp"

namespace erp::pgms {
namespace {

std::array<Column, 4> parameter_row(const WriterFrame& f, const ParamList& p) {
    return {{{"APRMS_ROTINA", constant("'CHK00142'")},
             {"APRMS_EMPRESA", text(f.company())},
             {"APRMS_UNIDADE", text(f.unit())},
             {"APRMS_REGISTRO", text(p(1))}}};
}

class DA064N01 : public Writer<Tail::company_unit, 124> {
    void write(const ParamList& p, WriterFrame& f) override { f.insert("GRLAPRMS", parameter_row(f, p)); }
};
class DA064C01 : public Writer<Tail::company_unit, 124> {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto row = parameter_row(f, p);
        f.remove("GRLAPRMS", Columns(row).first(3));
        f.insert("GRLAPRMS", row);
    }
};
ERP_REGISTER_PROGRAM(DA064N01, routines::DA064N01);
ERP_REGISTER_PROGRAM(DA064C01, routines::DA064C01);

}  // namespace
}  // namespace erp::pgms
