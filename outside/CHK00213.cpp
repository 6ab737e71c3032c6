// CHK00213 delivery place text: (1) function code text 1 ("1"); (2) place
// code text 2; (3) the place's text 80 out (its address as the forms print
// it); (4) its short text 20 out; (5) RESULT-CODE; (6) database type; (7),
// (8) the handles. Reads SUPALOCL; a place not found gives blank texts and
// 3 "Registro não cadastrado". Another code changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00213.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00213 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 2, 80, 20, 5, 15, 4, 4>::list(); }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        put(a[2], "");
        put(a[3], "");
        set_result(a[4], messages::kRecordNotFound);
        char text[80], short_text[20];
        db::SqlBuilder sql;
        sql << "SELECT ALOCL_ENDERECO, ALOCL_DESCRICAO FROM SUPALOCL WHERE ALOCL_CODIGO = ";
        sql.text(a[1].str());
        if (read_row(context(a[5], a[6], a[7]), sql, {db::text(text), db::text(short_text)}) != Read::Row) return 0;
        put(a[2], {text, sizeof text});
        put(a[3], {short_text, sizeof short_text});
        set_result(a[4], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00213, routines::CHK00213);

}  // namespace
}  // namespace erp::outside
