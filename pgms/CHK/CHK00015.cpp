// CHK00015 the product structure of a product revision for a quantity:
// (1) product text 16; (2) revision text 2; (3) the quantity made, digits
// 11 with 3 decimals; out: (4) the count of entries, digits 3; (5) the
// structure table, 500 entries of 198 bytes (the entry of SCHI0003.hpp);
// (6) the structure option text 1 and (7)-(11) five flags text 1 (not
// read: the structure lines stand for every option); (12) user text 15 (not
// read); (13) RESULT-CODE; then company, unit, database type and the two
// handles.
//
// The entries are the structure lines of ENGAESTE for the product and
// revision, in the order of sequence, component and component revision:
// the sequence, component, revision, the component's unit and description
// from the item register (blank for a component it does not know), the
// planned quantity (the quantity made times the quantity per unit, cut to
// three decimals) and the scrap percentage. Entries past the table are
// cleared. It answers "00000", also for a product without structure (count
// zero); a structure of more than 500 lines fills the table with its first
// 500 and answers 597 "Limite Máximo de ocorrências excedido", so the
// caller can tell that the plan is not whole.
#include <cstring>

#include "messages/too_many_entries.hpp"
#include "pgms/SCH/SCHI0003.hpp"
#include "pgms/common/numeric_text.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00015.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::chk::chk00015_local {

using routine_kit::set_result;
using routine_kit::context;
using routine_kit::numeric_text_to_display;

namespace {

using List = Params<16, 2, 11, 3, sizeof(sch::StructureTable), 1, 1, 1, 1, 1, 1, 15, 5, 2, 8, 15, 4, 4>;

class CHK00015 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return List::list(); }
    int run(Args a) override {
        set_result(a[12], 0);
        auto* table = reinterpret_cast<sch::StructureTable*>(a[4].data);
        // The table cleared in one copy of a cleared one (99,000 bytes).
        static const sch::StructureTable kCleared{};
        std::memcpy(static_cast<void*>(table), &kCleared, sizeof kCleared);
        Num<8, 3> made;
        std::memcpy(made.b, a[2].data, sizeof made.b);
        const Decimal quantity = made.is_numeric() ? made.value() : Decimal(0);

        db::SqlBuilder sql;
        sql << "SELECT AESTE_SEQUENCIA,AESTE_COD_COMP,AESTE_REV_COMP,AESTE_QNT_UTIL,AESTE_PORC_REFUGO,"
               "AITCD_UNID_MEDIDA,AITCD_DESCRICAO FROM ENGAESTE LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = "
               "AESTE_COD_COMP WHERE AESTE_COD_PRODUTO = ";
        sql.text(a[0].str()) << " AND AESTE_REV_PRODUTO = ";
        sql.text(a[1].str()) << " ORDER BY AESTE_SEQUENCIA,AESTE_COD_COMP,AESTE_REV_COMP";
        sch::StructureEntry row;
        char per_unit_text[24], scrap_text[12];
        std::size_t count = 0;
        bool full = false;
        db::for_each_row(context(a[15], a[16], a[17]), sql,
                         {db::text(row.sequence), db::text(row.component), db::text(row.revision),
                          db::text(per_unit_text), db::text(scrap_text), db::text(row.unit),
                          db::text(row.description)},
                         [&] {
                             if (count == sch::kStructureEntries) {
                                 full = true;
                                 return false;
                             }
                             SNum<8, 10> per_unit;
                             SNum<2, 2> scrap;
                             numeric_text_to_display({per_unit_text, sizeof per_unit_text}, per_unit.bytes(), 8, 10);
                             numeric_text_to_display({scrap_text, sizeof scrap_text}, scrap.bytes(), 2, 2);
                             sch::StructureEntry& e = table->entry[count++];
                             e.sequence = row.sequence;
                             e.component = row.component;
                             e.revision = row.revision;
                             e.unit = row.unit;
                             e.description = row.description;
                             e.planned.set((quantity * per_unit.value()).truncated(3));
                             e.scrap.set(scrap.value());
                             return true;
                         });
        Num<3> n;
        n.set(Decimal(static_cast<std::int64_t>(count)));
        std::memcpy(a[3].data, n.b, sizeof n.b);
        if (full) set_result(a[12], messages::kTooManyEntries);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00015, routines::CHK00015);

}  // namespace
}  // namespace erp::chk::chk00015_local
