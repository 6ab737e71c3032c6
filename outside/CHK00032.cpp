// CHK00032 requester, code "1": (1) code; (2) requester text 8; (3) name
// text 80 (out); (4) sector text 20 (out); (5) RESULT-CODE; then company,
// unit, database type and the two handles. The requester in SUPAREQT:
// "00000" with its name and sector, or 3 "Registro não cadastrado" with
// the outputs untouched. Another code changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00032.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00032 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 8, 80, 20, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        set_result(a[4], messages::kRecordNotFound);
        Text<80> name;
        Text<20> sector;
        db::SqlBuilder sql;
        sql << "SELECT AREQT_NOME, AREQT_SETOR FROM SUPAREQT WHERE AREQT_CODIGO = ";
        sql.text(a[1].str());
        if (read_row(context(a[7], a[8], a[9]), sql, {db::text(name), db::text(sector)}) != Read::Row) return 0;
        put(a[2], name.view());
        put(a[3], sector.view());
        set_result(a[4], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00032, routines::CHK00032);

}  // namespace
}  // namespace erp::outside
