// CHK00203: reads a stock document of the company and unit (GRLADOCU).
// Function "2" (or "1", the stock screens' check of a default document),
// the document code (text 5); out the description (text 80),
// eight flags (text 1 each) and the accounting account (text 11); the result
// code. The flags are the sign, the generic flag, the statistics flag, the
// uses-norm flag, the return flag ADOCU_DEV_ESP ("S" a document of goods
// sent back) and three blanks. A document not stored
// answers 00003 ("Registro não cadastrado") and leaves the outputs as they
// came; any other function answers "00000" and changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00203.hpp"

namespace erp::pgms {
namespace {

class CHK00203 : public Writer<Tail::company_unit, 1, 5, 80, 1, 1, 1, 1, 1, 1, 1, 1, 11, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const ArgView& result = p(13);
        outside::set_result(result, 0);
        if (!is(p(1), "2") && !is(p(1), "1")) return;
        Text<80> description;
        Text<1> sign, generic, statistics, norm, returned;
        Text<11> account;
        db::SqlBuilder select;
        try {
            select << "SELECT ADOCU_DESCRICAO,ADOCU_SINAL,ADOCU_GENERICO,ADOCU_ESTATISTICA,ADOCU_USA_NORMA,"
                      "ADOCU_DEV_ESP,ADOCU_CONTA_CONTAB FROM GRLADOCU WHERE ADOCU_EMPRESA = ";
            select.text(f.company().bytes()) << " AND ADOCU_UNIDADE = ";
            select.text(f.unit().bytes()) << " AND ADOCU_CODIGO = ";
            select.text(p(2).bytes());
        } catch (const db::SqlValueError&) {
            return outside::set_result(result, messages::kRecordNotFound);
        }
        const outside::Read read = outside::read_row(
            f.context(), select.str(),
            {db::text(description), db::text(sign), db::text(generic), db::text(statistics), db::text(norm),
             db::text(returned), db::text(account)});
        if (read != outside::Read::Row) return outside::set_result(result, messages::kRecordNotFound);
        outside::put(p(3), description.view());
        outside::put(p(4), sign.view());
        outside::put(p(5), generic.view());
        outside::put(p(6), statistics.view());
        outside::put(p(7), norm.view());
        outside::put(p(8), returned.view());
        outside::put(p(9), "");
        outside::put(p(10), "");
        outside::put(p(11), "");
        outside::put(p(12), account.view());
    }
};
ERP_REGISTER_PROGRAM(CHK00203, routines::CHK00203);

}  // namespace
}  // namespace erp::pgms
