// CHK00111 country routine: (1) country text 2; out: (2) country name text
// 80; (3) text 20 (blank); (4) country code digits 5 (the code of the
// electronic documents, GRLAPAIS.COD_PAIS_IBGE); (5) RESULT-CODE;
// (6) database type; (7), (8) the handles. "00000" with the name and code
// of a registered country; message 3 "Registro não cadastrado" with the
// name blank and the code zeros when it is not registered or the database
// refused the read.
#include <cstring>

#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00111.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00111 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<2, 80, 20, 5, 5, 15, 4, 4>::list(); }
    int run(Args a) override {
        put(a[1], "");
        put(a[2], "");
        std::memset(a[3].data, '0', a[3].size);
        set_result(a[4], messages::kRecordNotFound);
        char name[80], code[5];
        db::SqlBuilder sql;
        sql << "SELECT DESCRICAO_PAIS, COD_PAIS_IBGE FROM GRLAPAIS WHERE PAIS = ";
        sql.text(a[0].str());
        if (read_row(context(a[5], a[6], a[7]), sql, {db::text(name), db::digits(code)}) != Read::Row) return 0;
        put(a[1], {name, sizeof name});
        put(a[3], {code, sizeof code});
        set_result(a[4], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00111, routines::CHK00111);

}  // namespace
}  // namespace erp::outside
