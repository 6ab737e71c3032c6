// CHK00099 municipality code, function "1": (1) function code text 1;
// (2) state text 2; (3) municipality name text 30; out: (4) text 80 (the
// registered name), (5) municipality code digits 7; (6) RESULT-CODE;
// (7) database type; (8), (9) the handles.
// Reads GRLAMUNI by state and name (trailing blanks of the name ignored):
// "00000" with the seven-digit code, else the name blank, the code zeros and
// message 3 "Registro não cadastrado" (also when the database refused the
// read). Another function code changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00099.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00099 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 2, 30, 80, 7, 5, 15, 4, 4>::list(); }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        put(a[3], "");
        std::fill_n(a[4].data, a[4].size, '0');
        set_result(a[5], messages::kRecordNotFound);
        const std::string_view name = trimmed(a[2]);
        if (name.empty()) return 0;
        char registered[30];
        Num<7> code;
        db::SqlBuilder sql;
        sql << "SELECT MUNICIPIO, COD_MUNIC_IBGE FROM GRLAMUNI WHERE UNIDADE_FEDERACAO = ";
        sql.text(a[1].str()) << " AND RTRIM(MUNICIPIO) = ";
        sql.text(name);
        if (read_row(context(a[6], a[7], a[8]), sql, {db::text(registered), db::digits(code)}) != Read::Row)
            return 0;
        put(a[3], {registered, sizeof registered});
        put(a[4], code.view());
        set_result(a[5], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00099, routines::CHK00099);

}  // namespace
}  // namespace erp::outside
