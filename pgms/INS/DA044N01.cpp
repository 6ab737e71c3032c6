// DA044N01: insert writer of one instalment (ADMANRDP) of a receiving note:
// (1) note number digits 10; (2) due date (DDMMYYYY); (3) document text 5;
// (4) currency text 5; (5) value digits 12, 2 decimals; (6) text 48; (7)
// the supplier's bill number (nDup) and (8) invoice bill number (nFat),
// text 60 each, kept without their trailing blanks; then company, unit,
// database type and the two handles.
// The instalment takes the next number of the note's instalments (1 for the
// first), so the instalments keep the order in which they were written.
#include "pgms/common/routine_kit.hpp"
#include "pgms/common/writer.hpp"
#include "routines/INS/DA044N01.hpp"

namespace erp::pgms {
namespace {

class DA044N01 : public Writer<Tail::company_unit, 10, 8, 5, 5, 12, 48, 60, 60> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.statement([&](db::SqlBuilder& sql) {
            sql << "INSERT INTO ADMANRDP (ANRDP_EMPRESA,ANRDP_UNIDADE,ANRDP_NUM_NRM,ANRDP_PARCELA,ANRDP_DATA_VENC,"
                   "ANRDP_DOCUMENTO,ANRDP_MOEDA,ANRDP_VALOR,ANRDP_TEXTO,ANRDP_NUM_DUP,ANRDP_NUM_FAT) SELECT ";
            sql.text(f.company().str()) << ", ";
            sql.text(f.unit().str()) << ", ";
            sql.digits(p(1).str()) << ", COALESCE(MAX(ANRDP_PARCELA), 0) + 1, ";
            sql.date_dmy(p(2).bytes()) << ", ";
            sql.text(p(3).str()) << ", ";
            sql.text(p(4).str()) << ", ";
            sql.decimal(p(5).str(), 2) << ", ";
            sql.text(p(6).str()) << ", ";
            sql.text(routine_kit::trimmed(p(7))) << ", ";
            sql.text(routine_kit::trimmed(p(8))) << " FROM ADMANRDP WHERE ANRDP_EMPRESA = ";
            sql.text(f.company().str()) << " AND ANRDP_UNIDADE = ";
            sql.text(f.unit().str()) << " AND ANRDP_NUM_NRM = ";
            sql.digits(p(1).str());
        });
    }
};
ERP_REGISTER_PROGRAM(DA044N01, routines::DA044N01);

}  // namespace
}  // namespace erp::pgms
