// CHK00164 nature of operation: (1) function code "1"; (2) nature code text
// 3; (3) description text 55 (out); (4)-(14) its eleven rule flags, text 1
// each (out); (15) a further code text 3 (out); (16) text 2 (out); (17) its
// type text 1, "E" entry or "S" exit (out); (18) RESULT-CODE; then company,
// unit, database type and the two handles.
// Function "1" reads the nature of the company and unit in GRLANATO:
// "00000" with its data, or message 3 "Registro não cadastrado" with the
// outputs untouched. Another function code changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00164.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00164 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 3, 55, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 1, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        char description[55], flags[11], code[3], text[2], type[1];
        db::SqlBuilder sql;
        sql << "SELECT ANATO_DESCRICAO,ANATO_REGRAS,ANATO_COD_AUX,ANATO_TEXTO,ANATO_TIPO FROM GRLANATO "
               "WHERE ANATO_EMPRESA = ";
        sql.text(args[18].str()) << " AND ANATO_UNIDADE = ";
        sql.text(args[19].str()) << " AND ANATO_CODIGO = ";
        sql.text(args[1].str());
        if (read_row(context(args[20], args[21], args[22]), sql.str(),
                     {db::text(description), db::text(flags), db::text(code), db::text(text),
                      db::text(type)}) != Read::Row) {
            set_result(args[17], messages::kRecordNotFound);
            return 0;
        }
        put(args[2], {description, sizeof description});
        for (std::size_t i = 0; i < 11; ++i) put(args[3 + i], {flags + i, 1});
        put(args[14], {code, sizeof code});
        put(args[15], {text, sizeof text});
        put(args[16], {type, sizeof type});
        set_result(args[17], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00164, routines::CHK00164);

}  // namespace erp::outside
