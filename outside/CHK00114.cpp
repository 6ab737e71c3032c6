// CHK00114 payables of a receiving note: (1) invoice type text 3; (2) series
// text 3; (3) invoice number text 10; (4) note number digits 10; (5) partner
// type text 1; (6) supplier digits 5; (7) mode text 1; (8) USER-ID text 15;
// (9) RESULT-CODE; then company, unit, database type and the two handles.
// Mode "I" (a new note) writes, inside the caller's transaction, one payable
// (FINATPAG) per instalment of the note (ADMANRDP), owed to the supplier for
// the invoice, with the instalment's number, due date, document, currency,
// value and the supplier's bill numbers; a note without instalments gets
// none. Another mode writes nothing.
// RESULT-CODE: "00000"; message 1599 "Falha na Leitura do Registro
// selecionado" when the payables could not be written (the database's own
// error has been reported, and a payable already there counts as such), with
// the failure returned.
#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00114.hpp"

namespace erp::pgms {
namespace {

class CHK00114 : public Writer<Tail::company_unit, 3, 3, 10, 10, 1, 5, 1, 15, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (is(p(7), "I")) {
            f.statement([&](db::SqlBuilder& sql) {
                sql << "INSERT INTO FINATPAG (ATPAG_EMPRESA,ATPAG_UNIDADE,ATPAG_NUM_NRM,ATPAG_PARCELA,"
                       "ATPAG_TIPO_EMPR,ATPAG_FORNECEDOR,ATPAG_TIPO_NF,ATPAG_SERIE_NF,ATPAG_NUM_NF,ATPAG_DATA_VENC,"
                       "ATPAG_DOCUMENTO,ATPAG_MOEDA,ATPAG_VALOR,ATPAG_USUARIO,ATPAG_NUM_DUP,ATPAG_NUM_FAT) SELECT "
                       "ANRDP_EMPRESA, ANRDP_UNIDADE, "
                       "ANRDP_NUM_NRM, ANRDP_PARCELA, ";
                sql.text(p(5).str()) << ", ";
                sql.digits(p(6).str()) << ", ";
                sql.text(p(1).str()) << ", ";
                sql.text(p(2).str()) << ", ";
                sql.text(p(3).str()) << ", ";
                sql << "ANRDP_DATA_VENC, ANRDP_DOCUMENTO, ANRDP_MOEDA, ANRDP_VALOR, ";
                sql.text(p(8).str()) << ", ANRDP_NUM_DUP, ANRDP_NUM_FAT FROM ADMANRDP WHERE ANRDP_EMPRESA = ";
                sql.text(f.company().str()) << " AND ANRDP_UNIDADE = ";
                sql.text(f.unit().str()) << " AND ANRDP_NUM_NRM = ";
                sql.digits(p(4).str());
            });
        }
        outside::set_result(p(9), f.failed() ? messages::kReadFailed : 0);
    }
};
ERP_REGISTER_PROGRAM(CHK00114, routines::CHK00114);

}  // namespace
}  // namespace erp::pgms
