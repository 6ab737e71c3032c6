// DA018N01: insert writer of an accounting entry (CTBALANC): (1) document
// text 10, (2) document number text 10, (3) entry code text 5, (4) account
// text 11, (5) counterpart account text 11, (6) "D" debit or "C" credit,
// (7) origin text 2, (8) kind text 1, (9) application text 15, (10) entry
// code text 5, (11) amount digits 10.2, (12) date of generation digits 8,
// (13) movement date digits 8 (both year, month, day), (14) item text 16,
// (15) currency digits 2, (16) history text 55, (17) history sequence
// digits 3, (18) company letter text 1, (19) company number digits 5, (20)
// status text 1, (21) batch digits 10, (22) instalment digits 2. The entry
// takes the next number of the company and unit, drawn by the insert
// itself inside the caller's transaction.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA018N01.hpp"

namespace erp::pgms {
namespace {

class DA018N01 : public Writer<Tail::company_unit, 10, 10, 5, 11, 11, 1, 2, 1, 15, 5, 12, 8, 8, 16, 2, 55, 3, 1, 5,
                               1, 10, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.statement([&](db::SqlBuilder& s) {
            s << "INSERT INTO CTBALANC (ALANC_EMPRESA,ALANC_UNIDADE,ALANC_SEQUENCIA,ALANC_DOCUMENTO,ALANC_NUM_DOCUM,"
                 "ALANC_CODIGO_A,ALANC_CONTA,ALANC_CONTRA,ALANC_DEB_CRED,ALANC_ORIGEM,ALANC_TIPO,ALANC_APLICACAO,"
                 "ALANC_CODIGO_B,ALANC_VALOR,ALANC_DATA_GERACAO,ALANC_DATA_MOVTO,ALANC_COD_ITEM,ALANC_MOEDA,"
                 "ALANC_HISTORICO,ALANC_SEQ_HIST,ALANC_EMPR_TIPO,ALANC_EMPR_NUMERO,ALANC_SITUACAO,ALANC_LOTE,"
                 "ALANC_PARCELA) SELECT ";
            s.text(f.company().str()) << ", ";
            s.text(f.unit().str()) << ", COALESCE(MAX(ALANC_SEQUENCIA), 0) + 1";
            for (std::size_t i = 1; i <= 10; ++i) {
                s << ", ";
                s.text(p(i).str());
            }
            s << ", ";
            s.decimal(p(11).str(), 2);
            for (std::size_t i : {12, 13}) {
                s << ", ";
                s.date_ymd(p(i).str());
            }
            for (std::size_t i = 14; i <= 22; ++i) {
                s << ", ";
                s.text(p(i).str());
            }
            s << " FROM CTBALANC WHERE ALANC_EMPRESA = ";
            s.text(f.company().str()) << " AND ALANC_UNIDADE = ";
            s.text(f.unit().str());
        });
    }
};
ERP_REGISTER_PROGRAM(DA018N01, routines::DA018N01);

}  // namespace
}  // namespace erp::pgms
