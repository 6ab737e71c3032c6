// CHK00012 cost table of an item: (1) function; (2) digits 10; (3) item
// (text 16); (4) text 5; (5), (6) text 10; (7) text 15; (8) date, digits 8;
// (9) digits 10; (10) the quantity the costs refer to, signed, 11 digits
// with 3 decimals (out); (11) a quantity, 11 digits with 3 decimals;
// (12) cost table, 8 rows of three signed amounts of 12 digits with 2
// decimals (out); (13) text 1; (14) digits 1; (15) digits 4; (16)
// RESULT-CODE; then company, unit, database type and the two handles.
// Function "4" reads the item's costs of the company and unit in CSTAITCU:
// the quantity and, in row k of the table, the cost component k as its first
// amount (the other two amounts zero). Function "6", and an item without
// costs, answer a zero quantity and table. The result is "00000"; message
// 1599 "Falha na Leitura do Registro selecionado" when the costs could not
// be read, with the quantity and table zero. Function "1" (the reversal
// screen's check of the reversed quantity's costs) answers "00000" and
// leaves every argument as it came.
#include <algorithm>

#include "messages/read_failed.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00012.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00012 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 16, 5, 10, 10, 15, 8, 10, 11, 11, 288, 1, 1, 4, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        // Function "1" checks the costs of a reversal against the
        // transaction's: this installation accepts them and changes nothing.
        if (args[0].data[0] == '1') return set_result(args[15], 0), 0;
        std::fill_n(args[9].data, args[9].size, '0');
        std::fill_n(args[11].data, args[11].size, '0');
        set_result(args[15], 0);
        if (args[0].data[0] == '4') return costs(args);
        return 0;
    }

private:
    static constexpr std::size_t kComponents = 8, kAmount = 12, kRow = 3 * kAmount;

    static int costs(Args args) {
        char quantity[18], cost[kComponents][18];
        db::SqlBuilder sql;
        sql << "SELECT AITCU_QUANTIDADE,AITCU_CUSTO_1,AITCU_CUSTO_2,AITCU_CUSTO_3,AITCU_CUSTO_4,"
               "AITCU_CUSTO_5,AITCU_CUSTO_6,AITCU_CUSTO_7,AITCU_CUSTO_8 FROM CSTAITCU WHERE "
               "AITCU_EMPRESA = ";
        sql.text(args[16].str()) << " AND AITCU_UNIDADE = ";
        sql.text(args[17].str()) << " AND AITCU_COD_ITEM = ";
        sql.text(args[2].str());
        const Read read = read_row(context(args[18], args[19], args[20]), sql.str(),
                                   {db::text(quantity), db::text(cost[0]), db::text(cost[1]),
                                    db::text(cost[2]), db::text(cost[3]), db::text(cost[4]),
                                    db::text(cost[5]), db::text(cost[6]), db::text(cost[7])});
        if (read == Read::Failed) set_result(args[15], messages::kReadFailed);
        if (read != Read::Row) return 0;
        numeric_text_to_display({quantity, sizeof quantity}, args[9].bytes(), 8, 3);
        for (std::size_t k = 0; k < kComponents; ++k)
            numeric_text_to_display({cost[k], sizeof cost[k]}, {args[11].data + k * kRow, kAmount}, 10, 2);
        return 0;
    }

};
ERP_REGISTER_PROGRAM(CHK00012, routines::CHK00012);

}  // namespace erp::outside
