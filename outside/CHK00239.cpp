// CHK00239 nature of operation: (1) nature text 8; (2) its description text
// 55 (out); (3) a flag text 1 (out, not filled); (4) RESULT-CODE;
// (5) database type; (6), (7) the handles.
// Reads the nature in the nature register GRLANTOP by its whole key, as the
// nature list (LKPW0105) shows and hands it back ("5101NFE ", "1.102   "):
// "00000" with its description in (2); message 274 "Código ou Tabela de
// Natureza de Operação não cadastrada" when the register does not hold it
// (a blank nature too), 1599 "Falha na Leitura do Registro selecionado" when
// the read failed; the description is then left as it came.
#include "messages/0200.hpp"
#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00239.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00239 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<8, 55, 1, 5, 15, 4, 4>::list(); }

    int run(Args args) override {
        Text<55> description;
        db::SqlBuilder sql;
        sql << "SELECT ANTOP_DESCRICAO FROM GRLANTOP WHERE ANTOP_NAT_OPER = ";
        sql.text(args[0].str());
        const Read r = read_row(context(args[4], args[5], args[6]), sql.str(), {db::text(description)});
        if (r != Read::Row) {
            set_result(args[3], r == Read::Failed ? messages::kReadFailed : messages::kNatureNotFound);
            return 0;
        }
        put(args[1], description.view());
        set_result(args[3], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00239, routines::CHK00239);

}  // namespace erp::outside
