// DA050N02: copies the observations of an invoice (VNDANFOB) into a
// receiving note (ADMANRMO) inside the database. The invoice's line keys up
// to "99" become the note's line keys "0" followed by the invoice's ("00",
// the invoice as a whole, becomes "000"); its additional observations, key
// "ZZ", become the note's additional information, "ZZZ". Both statements
// always run, in this order.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA050N02.hpp"

namespace erp::pgms {
namespace {

// invoice type, invoice number, receiving-note number.
class DA050N02 : public Writer<Tail::company_unit, 1, 10, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const db::Literal join_op = db::concat_operator(f.database_type().str());
        const auto copy = [&](db::Literal prefix, db::Literal keys) {
            f.statement([&](db::SqlBuilder& sql) {
                sql << "INSERT INTO ADMANRMO SELECT ANFOB_EMPRESA,ANFOB_UNIDADE,";
                sql.digits(p(3).str()) << "," << prefix << join_op
                                       << "ANFOB_LINHA_NOTA,ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB WHERE ";
                const Column where[] = {{"ANFOB_EMPRESA", text(f.company())},
                                        {"ANFOB_UNIDADE", text(f.unit())},
                                        {"ANFOB_TIPO_NOTA", text(p(1))},
                                        {"ANFOB_NUM_NOTA", digits(p(2))}};
                put_assignments(sql, where, " AND ");
                sql << " AND " << keys;
            });
        };
        copy("'0'", "ANFOB_LINHA_NOTA <= '99'");
        copy("'Z'", "ANFOB_LINHA_NOTA = 'ZZ'");
    }
};
ERP_REGISTER_PROGRAM(DA050N02, routines::DA050N02);

}  // namespace
}  // namespace erp::pgms
