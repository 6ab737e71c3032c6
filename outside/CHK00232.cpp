// CHK00232 note-type reader: (1) function code text 1 ("1"); (2) note type
// text 3; out: (3) description text 80; (4) short description text 20;
// (5) fiscal document text 5; (6) payables flag text 1; (7) code text 3;
// (8) kind (purpose) text 1; (9) issuer text 1; (10) Sintegra model text 2;
// (11) RESULT-CODE; (12) company text 2; (13) unit text 8; (14) database
// type; (15), (16) the handles.
// "1" reads the company's and unit's note type (GRLATNFC): "00000" with the
// short description in (3) and (4), the type itself in (7) and the other
// columns in their fields; message 3 "Registro não cadastrado" when the type
// is not registered (also when the database refused the read), the outputs
// untouched. "3" (the receiving-interface manager's) reads the same, its
// payables flag (6) telling whether the type requires instalments. Another
// function code leaves everything as it was.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00232.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00232 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 3, 80, 20, 5, 1, 3, 1, 1, 2, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '1' && args[0].data[0] != '3') return 0;
        char name[20], document[5], payables[1], kind[1], issuer[1], model[2];
        db::SqlBuilder sql;
        sql << "SELECT ATNFC_DESC_ABREV, ATNFC_DOCUMENTO, ATNFC_DUPLICATA, ATNFC_FINALIDADE, ATNFC_EMISSOR, "
               "ATNFC_SINTEGRA FROM GRLATNFC WHERE ATNFC_EMPRESA = ";
        sql.text(args[11].str()) << " AND ATNFC_UNIDADE = ";
        sql.text(args[12].str()) << " AND ATNFC_TIPO_NOTA = ";
        sql.text(args[1].str());
        const Read r = read_row(context(args[13], args[14], args[15]), sql.str(),
                                {db::text(name), db::text(document), db::text(payables), db::text(kind),
                                 db::text(issuer), db::text(model)});
        if (r != Read::Row) {
            set_result(args[10], messages::kRecordNotFound);
            return 0;
        }
        put(args[2], {name, 20});
        put(args[3], {name, 20});
        put(args[4], {document, 5});
        put(args[5], {payables, 1});
        put(args[6], args[1].str());
        put(args[7], {kind, 1});
        put(args[8], {issuer, 1});
        put(args[9], {model, 2});
        set_result(args[10], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00232, routines::CHK00232);

}  // namespace erp::outside
