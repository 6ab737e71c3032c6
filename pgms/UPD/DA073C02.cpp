// DA073C02: registers a document number that the caller chose in its
// series (GRLANUMS): the series' last number becomes that number when it is
// higher, so that the numbers drawn later through CHK00027 follow it. A
// series without a row gets one.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA073C02.hpp"

namespace erp::pgms {
namespace {

// series (text 3), number (digits 10).
class DA073C02 : public Writer<Tail::company_unit, 3, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column key[] = {{"ANUMS_EMPRESA", text(f.company())},
                              {"ANUMS_UNIDADE", text(f.unit())},
                              {"ANUMS_SERIE", text(p(1))}};
        f.statement([&](db::SqlBuilder& sql) {
            sql << "INSERT INTO GRLANUMS (ANUMS_EMPRESA,ANUMS_UNIDADE,ANUMS_SERIE,ANUMS_ULT_NUM) SELECT ";
            sql.text(f.company().str()) << ", ";
            sql.text(f.unit().str()) << ", ";
            sql.text(p(1).str()) << ", ";
            sql.digits(p(2).str()) << " WHERE NOT EXISTS (SELECT * FROM GRLANUMS WHERE ";
            put_assignments(sql, key, " AND ");
            sql << ")";
        });
        f.statement([&](db::SqlBuilder& sql) {
            const Column set[] = {{"ANUMS_ULT_NUM", digits(p(2))}};
            update_text(sql, "GRLANUMS", set, key);
            sql << " AND ANUMS_ULT_NUM < ";
            sql.digits(p(2).str());
        });
    }
};
ERP_REGISTER_PROGRAM(DA073C02, routines::DA073C02);

}  // namespace
}  // namespace erp::pgms
