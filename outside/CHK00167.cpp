// CHK00167 nature of operation of a destination: (1) function code "1" or
// "2"; (2) destination text 2; (3) the other party's state text 2; (4) the
// item's provenance text 1; (5) nature-of-operation code text 3 (out);
// (6) text 8 (out); (7) fiscal operation code text 4 (out); (8) alternative
// fiscal operation code text 4 (out); (9) RESULT-CODE; then company, unit,
// database type and the two handles.
// Function "1" reads the general row of the destination and state in
// GRLANTDS (blank provenance), function "2" the row of the item's
// provenance: "00000" with its data, or message 3 "Registro não cadastrado"
// with the outputs untouched. Another function code changes nothing.
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00167 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 2, 1, 3, 8, 4, 4, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const char function = args[0].data[0];
        if (function != '1' && function != '2') return 0;
        char nature[3], text[8], code[4], alternative[4];
        db::SqlBuilder sql;
        sql << "SELECT ANTDS_NATUREZA,ANTDS_TEXTO,ANTDS_COD_FISCAL,ANTDS_COD_ALTERN FROM GRLANTDS "
               "WHERE ANTDS_EMPRESA = ";
        sql.text(args[9].str()) << " AND ANTDS_UNIDADE = ";
        sql.text(args[10].str()) << " AND ANTDS_DESTINO = ";
        sql.text(args[1].str()) << " AND ANTDS_UF = ";
        sql.text(args[2].str()) << " AND ANTDS_PROCEDENCIA = ";
        sql.text(function == '1' ? std::string_view(" ") : args[3].str());
        if (read_row(context(args[11], args[12], args[13]), sql.str(),
                     {db::text(nature), db::text(text), db::text(code), db::text(alternative)}) !=
            Read::Row) {
            set_result(args[8], kMsgRecordNotFound);
            return 0;
        }
        put(args[4], {nature, sizeof nature});
        put(args[5], {text, sizeof text});
        put(args[6], {code, sizeof code});
        put(args[7], {alternative, sizeof alternative});
        set_result(args[8], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00167, "PGMS\\CHK\\CHK00167.DLL");

}  // namespace erp::outside
