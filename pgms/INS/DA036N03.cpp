// DA036N03: copies the observations of one invoice to another inside the
// database: first those of the source invoice's product lines (line type
// "P"), then those of the invoice as a whole (line keys "00" and "ZZ"). The
// copies keep the source rows' company, unit, line keys and line numbers.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA036N03.hpp"

namespace erp::pgms {
namespace {

// source invoice type, source number, target invoice type, target number.
class DA036N03 : public Writer<Tail::company_unit, 1, 10, 1, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto copy_head = [&](db::SqlBuilder& sql) {
            sql << "INSERT INTO VNDANFOB SELECT ANFOB_EMPRESA,ANFOB_UNIDADE,";
            sql.text(p(3).str()) << ",";
            sql.digits(p(4).str()) << ",ANFOB_LINHA_NOTA,ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM ";
        };
        f.statement([&](db::SqlBuilder& sql) {
            copy_head(sql);
            sql << "VNDANFLN,VNDANFOB WHERE ";
            const Column where[] = {{"ANFLN_EMPRESA", text(f.company())},
                                    {"ANFLN_UNIDADE", text(f.unit())},
                                    {"ANFLN_TIPO_NOTA", text(p(1))},
                                    {"ANFLN_NUM_NOTA", digits(p(2))},
                                    {"ANFLN_TIPO_LINHA", constant("'P'")},
                                    {"ANFOB_EMPRESA", constant("ANFLN_EMPRESA")},
                                    {"ANFOB_UNIDADE", constant("ANFLN_UNIDADE")},
                                    {"ANFOB_TIPO_NOTA", constant("ANFLN_TIPO_NOTA")},
                                    {"ANFOB_NUM_NOTA", constant("ANFLN_NUM_NOTA")},
                                    {"ANFOB_LINHA_NOTA", constant("ANFLN_LINHA_NOTA")}};
            put_assignments(sql, where, " AND ");
        });
        f.statement([&](db::SqlBuilder& sql) {
            copy_head(sql);
            sql << "VNDANFOB WHERE ";
            const Column where[] = {{"ANFOB_EMPRESA", text(f.company())},
                                    {"ANFOB_UNIDADE", text(f.unit())},
                                    {"ANFOB_TIPO_NOTA", text(p(1))},
                                    {"ANFOB_NUM_NOTA", digits(p(2))}};
            put_assignments(sql, where, " AND ");
            sql << " AND (ANFOB_LINHA_NOTA = '00' OR ANFOB_LINHA_NOTA = 'ZZ')";
        });
    }
};
ERP_REGISTER_PROGRAM(DA036N03, routines::DA036N03);

}  // namespace
}  // namespace erp::pgms
