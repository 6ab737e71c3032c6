// CHK00174 inventory-book check: (1) function code text 1 ("1"); (2)
// inventory date digits 8, day, month, year; (3) a second date digits 8 (its
// callers here pass zeros; not read); (4) inventory kind text 2; (5)
// RESULT-CODE; (6) company text 2; (7) unit text 8; (8) database type;
// (9), (10) the handles.
// "1" answers "00000" when the company and unit hold the inventory-book
// header (LVFARIHD) of that date and kind, message 1145 "Registro de
// Inventario não Existe" when not (a date that is not eight digits
// included), 1599 "Falha na Leitura do Registro selecionado" when the
// database refused the read. Another code does nothing.
#include <algorithm>

#include "messages/1100.hpp"
#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00174.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00174 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 8, 8, 2, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        const std::string_view date = args[1].str();
        if (!std::all_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            set_result(args[4], messages::kInventoryRecordNotFound);
            return 0;
        }
        db::SqlBuilder sql;
        sql << "SELECT ARIHD_DATA_INV FROM LVFARIHD WHERE ARIHD_EMPRESA = ";
        sql.text(args[5].str()) << " AND ARIHD_UNIDADE = ";
        sql.text(args[6].str()) << " AND ARIHD_DATA_INV = ";
        sql.date_dmy(date) << " AND ARIHD_TIPO_INV = ";
        sql.text(args[3].str());
        char found[8];
        switch (read_row(context(args[7], args[8], args[9]), sql.str(), {db::text(found)})) {
        case Read::Row: set_result(args[4], 0); break;
        case Read::None: set_result(args[4], messages::kInventoryRecordNotFound); break;
        case Read::Failed: set_result(args[4], messages::kReadFailed); break;
        }
        return 0;
    }

private:
};
ERP_REGISTER_PROGRAM(CHK00174, routines::CHK00174);

}  // namespace erp::outside
