// DA034C02: rewrites one invoice line of VNDANFLN from the invoice lines
// screen SLSP0008 (103 parameters, the routine tail included): every column
// the screen holds, the packing-list flag "1"/"0" stored "R"/"P". Columns
// the screen does not hold (FCP, differential, withheld taxes) keep what
// they had.
//
// Parameters: 1-11 as the insert writer DA034N04 (invoice type, number,
// line, order, order line, delivery, item, revision, unit, fiscal code,
// origin code); 12 the origin code the line had; 13-79 as DA034N04's 12-78
// (tax situations and codes, indicators, sale type ... rates, bases and
// values, the line total last); 80-83 the material requisition, its line
// and quantity and the delivered quantity the line had; 84-97 the order
// flags, order quantities and prices, the states, three operation flags
// and two parameter codes; 98 USER-ID.
#include "pgms/common/invoice_columns.hpp"
#include "routines/UPD/DA034C02.hpp"

namespace erp::pgms {
namespace {

using Line = Writer<Tail::company_unit,
                    1, 10, 2, 10, 2, 3, 16, 2, 4, 4, 1, 1,                  // 1-12
                    2, 2, 2, 2, 1, 3, 1, 3, 15, 15, 1, 1, 1, 1, 1,          // 13-27
                    2, 4, 15, 15, 8, 5, 5, 1, 11, 11, 17, 12, 1,            // 28-40
                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5,                        // 41-51 rates
                    12, 12, 12, 12, 12, 12, 12, 12, 12, 12,                 // 52-61 bases
                    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 62-75 values
                    12, 12, 12, 12,                                         // 76-79 ... line total
                    10, 3, 11, 11,                                          // 80-83
                    1, 1, 1, 11, 12, 12, 1, 2, 2, 1, 1, 1, 1, 3,            // 84-97
                    15>;                                                    // 98 USER-ID

class DA034C02 : public Line {
    void write(const ParamList& p, WriterFrame& f) override {
        f.update("VNDANFLN", screen_line_values(p, 1), invoice_line_key(f, p(1), p(2), p(3)));
    }
};
ERP_REGISTER_PROGRAM(DA034C02, routines::DA034C02);

}  // namespace
}  // namespace erp::pgms
