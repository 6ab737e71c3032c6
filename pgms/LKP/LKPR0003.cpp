// LKPR0003 item data, the reader of the item data window LKPW0003:
// (1) operation; (2) item code text 16; out: (3) description text 55, (4) unit
// of measure text 4, (5) origin code text 1, (6) to (10) further codes and a
// value, (11) a setting the window passes, (12) to (59) 48 quantities or
// values 9(8)V9(3), (60) a signed value, (61) to (64) four values, (65) to
// (67) three two-digit settings and (70) a zero value the window passes, (68)
// and (69) two values; then the reader tail.
// "INICIALIZA" reads the item's header (ENGAITDT for the session's company
// and unit with ENGAITCD): description, unit of measure, origin; 5 "Código de
// Item não cadastrado" when the item is not there. This installation keeps
// none of the further values: "CARREGA-DADOS" leaves them as the window
// passed them (zeros and blanks). Any other operation changes nothing.
#include "messages/0000.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/LKP/LKPR0003.hpp"

namespace erp::lkp {

class LKPR0003 : public Reader<LKPR0003,
                               18, 16, 55, 4, 1, 16, 10, 2, 20, 11, 1, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
                               11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
                               11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 2, 2, 2, 11,
                               11, 11> {
public:
    void header(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA "
               "FROM ENGAITDT,ENGAITCD WHERE AITDT_EMPRESA = ";
        sql.text(r.company().str()) << " AND AITDT_UNIDADE = ";
        sql.text(r.unit().str()) << " AND AITDT_COD_ITEM = ";
        sql.text(r.p(2).str()) << " AND AITCD_COD_ITEM = AITDT_COD_ITEM";
        Row row{text(55, 3), text(4, 4), text(1, 5)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kItemNotFound);
        r.deliver(row);
    }

    void load(Reading&) {}

    static constexpr Operation<LKPR0003> operations[] = {{"INICIALIZA", &LKPR0003::header},
                                                         {"CARREGA-DADOS", &LKPR0003::load}};
};
ERP_REGISTER_PROGRAM(LKPR0003, routines::LKPR0003);

}  // namespace erp::lkp
