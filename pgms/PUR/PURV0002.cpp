// PURV0002 reader of the import-data screen PURP0002: one import guide of a
// purchase-order installment (SUPAOCDI), 25 parameters, no operation code:
// (1) order type text 1; (2) order number digits 10; (3) line digits 2;
// (4) installment digits 2; (5) guide number text 15; out: (6)-(9) due,
// remittance, loss and shipment dates digits 8 (day, month, year), (10)
// guide code text 10, (11) guide value digits 12 with 2 decimals, (12)
// broker text 10, (13), (14) places of shipment and storage text 20; in:
// (15) the 16 expense names, 10 each; out: (16) the expense table, 16 times
// a percentage digits 5 and a value digits 12, 2 decimals each; (17) the
// caller's program id; (18) USER-ID; (19) record mode; (20) RESULT-CODE;
// company, unit, database type and the two handles.
//
// The order is held first for this user and program under the lock of
// "SUPAOCCD" + type + number: one held elsewhere answers the lock's
// message (1) and nothing changes. A guide that is there fills (6)-(14)
// and mode "A"; the values are cut to two decimals and each named
// expense's percentage of the guide value is derived, cut to two decimals
// (zero for a zero guide value); an unnamed expense stays zero whatever is
// stored. A guide that is not there gives mode "I", zero dates, value and
// expenses, and keeps the code, broker and places the screen showed. A
// percentage beyond 999.99 is never cut: the guide is refused with 01599
// "Falha na Leitura do Registro selecionado" and nothing changes.
#include <cstring>
#include <string>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/PUR/import_guides.hpp"
#include "routines/PUR/PURV0002.hpp"

namespace erp::pur {
namespace {

using namespace erp::lkp;

enum : std::size_t {
    kType = 1, kOrder, kLine, kInstallment, kGuide, kDueDate, kRemittanceDate, kLossDate, kShipmentDate,
    kGuideCode, kGuideValue, kBroker, kShipmentPlace, kStoragePlace, kExpenseNames, kExpenseTable,
    kCaller, kUserId, kRecordMode, kResult,
};

class PURV0002 : public NoteReader<PURV0002, 1, 10, 2, 2, 15, 8, 8, 8, 8, 10, 12, 10, 20, 20, 160, 272, 8, 15, 1,
                                   5> {
public:
    static constexpr NoteTail tail = {kUserId, kCaller, kRecordMode, kResult};

    void read(NoteReading& r) {
        const std::string key = std::string(r.p(kType).str()) + std::string(r.p(kOrder).str());
        lock_record(r, "SUPAOCCD", key);
        if (!r.ok()) return;
        const db::SqlBuilder sql =
            import_guide_statement(r.company().str(), r.unit().str(), r.p(kType).str(), r.p(kOrder).str(),
                                   r.p(kLine).str(), r.p(kInstallment).str(), r.p(kGuide).str());
        std::memset(r.p(kExpenseTable).data, '0', r.p(kExpenseTable).size);
        Row row{date(kDueDate),   date(kRemittanceDate), date(kLossDate),           date(kShipmentDate),
                text(10, kGuideCode), number(kConverterInput, kGuideValue), text(10, kBroker),
                text(20, kShipmentPlace), text(20, kStoragePlace),
                number(kConverterInput), number(kConverterInput), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), number(kConverterInput), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), number(kConverterInput), number(kConverterInput), number(kConverterInput),
                number(kConverterInput), number(kConverterInput), number(kConverterInput), number(kConverterInput)};
        if (!r.read_one(sql, row)) {
            put_text(r.record_mode(), "I");
            for (std::size_t p : {kDueDate, kRemittanceDate, kLossDate, kShipmentDate, kGuideValue})
                std::memset(r.p(p).data, '0', r.p(p).size);
            return;
        }
        r.deliver(row);
        const Decimal guide = value_of(r.p(kGuideValue).bytes(), 2);
        const std::string_view names = r.p(kExpenseNames).str();
        char* table = r.p(kExpenseTable).data;
        for (std::size_t k = 0; k < kImportExpenses; ++k) {
            if (names.substr(k * kExpenseNameWidth, kExpenseNameWidth).find_first_not_of(' ') == std::string_view::npos)
                continue;
            char* entry = table + k * sizeof(ImportExpense);
            put_number({entry + 5, 12}, 2, r.number(row(10 + k)));
            put_checked({entry, 5}, 2, expense_percent(value_of({entry + 5, 12}, 2), guide));
        }
        put_text(r.record_mode(), "A");
    }

    static constexpr void (PURV0002::*every_call)(NoteReading&) = &PURV0002::read;
};
ERP_REGISTER_PROGRAM(PURV0002, routines::PURV0002);

}  // namespace
}  // namespace erp::pur
