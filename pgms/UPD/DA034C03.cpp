// DA034C03: sets the IPI, PIS and COFINS tax situation codes of every line of
// an invoice from GRLATCST, looked up by the line's fiscal classification and
// fiscal operation code; lines without a GRLATCST row keep their codes.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA034C03.hpp"

namespace erp::pgms {
namespace {

// The line column set and the GRLATCST column it comes from, in the order
// of the three statements.
struct TaxCode {
    db::Literal line_column;
    db::Literal table_column;
};
constexpr TaxCode kTaxCodes[] = {{"ANFLN_CST_IPI", "ATCST_COD_IPI"},
                                 {"ANFLN_CST_PIS", "ATCST_COD_PIS"},
                                 {"ANFLN_CST_COFINS", "ATCST_COD_COF"}};

constexpr db::Literal kMatchingRow{
    " FROM GRLATCST WHERE ATCST_EMPRESA = ANFLN_EMPRESA AND ATCST_UNIDADE = ANFLN_UNIDADE"
    " AND ATCST_CLASS_FISCAL = ANFLN_NBMSH AND ATCST_COD_FISCAL = ANFLN_COD_FISCAL"};

// invoice type, invoice number.
class DA034C03 : public Writer<Tail::company_unit, 1, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column invoice[] = {{"ANFLN_EMPRESA", text(f.company())},
                                  {"ANFLN_UNIDADE", text(f.unit())},
                                  {"ANFLN_TIPO_NOTA", text(p(1))},
                                  {"ANFLN_NUM_NOTA", digits(p(2))}};
        for (const TaxCode& code : kTaxCodes) {
            f.statement([&](db::SqlBuilder& sql) {
                sql << "UPDATE VNDANFLN SET " << code.line_column << " = (SELECT " << code.table_column
                    << kMatchingRow << ") WHERE ";
                put_assignments(sql, invoice, " AND ");
                sql << " AND EXISTS (SELECT *" << kMatchingRow << ")";
            });
        }
    }
};
ERP_REGISTER_PROGRAM(DA034C03, routines::DA034C03);

}  // namespace
}  // namespace erp::pgms
