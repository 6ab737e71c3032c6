// CHK00208 the component lots of a produced lot. Arguments: (1) function
// code; (2) product item text 16; (3) product lot text 15; (4) quantity
// digits 8.3; (5) entry count digits 3 (out); (6) the component table (out:
// 500 entries of 58 characters, each the component item text 16, its lot
// text 15, the quantity digits 8.3 and two dates digits 8); then company,
// unit, database type and the two handles. No result code.
//
// Functions "1" and "2" blank the table (numbers to zeros) and walk the
// lot's composition (CGQAFLOC) downward, depth first, at most 30 levels
// deep. A component's quantity is its parent's (the given quantity at the
// first level) times its AFLOC_QTD_UTL_PRO, cut to a whole number when its
// unit (GRLAUNIM) counts whole units (AUNIM_FLAG_INTEIRA "S"), and never
// more than its AFLOC_QTD_ATENDIDA. A component lot of type "C" (CGQVSELO)
// is entered: added to the entry of the same item and lot, else a new entry,
// at most 500. The dates stay zero: no caller of this system reads them.
// Another function code gives the blank table and count "000". A database
// failure is reported through STDR0015 and ends the walk at that level.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00208.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::chk {

namespace chk00208_local {
namespace {

constexpr std::size_t kEntries = 500;
constexpr std::size_t kEntryWidth = sizeof(ComponentLot);
constexpr int kLevels = 30;

using Arguments = Params<1, 16, 15, 11, 3, kEntries * kEntryWidth, 2, 8, 15, 4, 4>;

enum : std::size_t { kFunction, kItem, kLot, kQuantity, kCount, kTable, kCompany, kUnit, kType, kEnv, kConn };

// AUNIM_FLAG_INTEIRA "S": the unit counts whole pieces.
bool whole_unit(const Text<1>& flag) { return flag == "S"; }
// TIPO_LOTE_ITEM "C": the component's lot is a component lot.
bool component_lot(const Text<1>& type) { return type == "C"; }

Decimal number_of(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) return Decimal();
    try {
        return Decimal::parse(text);
    } catch (const std::exception&) {
        return Decimal();
    }
}

class CHK00208 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Arguments::list(); }

    int run(Args a) override {
        table_ = a[kTable].bytes();
        for (std::size_t i = 0; i < kEntries; ++i) entry(i) = ComponentLot{};
        Num<3>& count = field_at<Num<3>>(a[kCount].bytes());
        count.clear();
        const char f = a[kFunction].data[0];
        if (f != '1' && f != '2') return 0;
        type_ = a[kType].str();
        ctx_ = db::DbContext::from_fields(type_, a[kEnv], a[kConn]);
        company_ = a[kCompany].str();
        unit_ = a[kUnit].str();
        count_ = 0;
        const Num<8, 3> quantity = field_at<Num<8, 3>>(a[kQuantity].bytes());
        walk(std::string(a[kItem].str()), std::string(a[kLot].str()), quantity.is_numeric() ? quantity.value() : Decimal(), 1);
        count.set(Decimal(static_cast<std::int64_t>(count_)));
        return 0;
    }

private:
    struct Component {
        std::string item, lot;
        Decimal quantity;
        bool component_lot = false;
    };

    void walk(const std::string& item, const std::string& lot, const Decimal& parent, int level) {
        if (level > kLevels) return;
        db::SqlBuilder sql;
        sql << "SELECT AFLOC_COD_COMP,AFLOC_NS_MP_COMP,AFLOC_QTD_UTL_PRO,AFLOC_QTD_ATENDIDA,AUNIM_FLAG_INTEIRA,"
               "TIPO_LOTE_ITEM FROM CGQAFLOC LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = AFLOC_COD_COMP "
               "LEFT OUTER JOIN GRLAUNIM ON AUNIM_CODIGO = AITCD_UNID_MEDIDA "
               "LEFT OUTER JOIN CGQVSELO ON CGQVSELO.EMPRESA = AFLOC_EMPRESA AND CGQVSELO.UNIDADE = AFLOC_UNIDADE "
               "AND CGQVSELO.CODIGO_ITEM = AFLOC_COD_COMP AND CGQVSELO.LOTE_ITEM = AFLOC_NS_MP_COMP "
               "WHERE AFLOC_EMPRESA = ";
        sql.text(company_) << " AND AFLOC_UNIDADE = ";
        sql.text(unit_) << " AND AFLOC_COD_ITEM = ";
        sql.text(item) << " AND AFLOC_NS_MP = ";
        sql.text(lot) << " ORDER BY AFLOC_COD_COMP,AFLOC_NS_MP_COMP";
        Text<16> c_item;
        Text<15> c_lot;
        char per_unit[40], served[40];
        Text<1> whole, type;
        std::vector<Component> level_rows;
        db::Query q(ctx_);
        q.exec(sql);
        q.bind(c_item.bytes());
        q.bind(c_lot.bytes());
        q.bind({per_unit, sizeof per_unit});
        q.bind({served, sizeof served});
        q.bind(whole.bytes());
        q.bind(type.bytes());
        while (q.fetch()) {
            Decimal quantity = parent * number_of({per_unit, sizeof per_unit});
            quantity = whole_unit(whole) ? quantity.truncated(0) : quantity.truncated(3);
            const Decimal cap = number_of({served, sizeof served});
            if (quantity > cap) quantity = cap;
            level_rows.push_back({c_item.str(), c_lot.str(), quantity, component_lot(type)});
        }
        q.close();
        if (q.failed()) return;
        for (const Component& c : level_rows) {
            if (c.component_lot) enter(c);
            walk(c.item, c.lot, c.quantity, level + 1);
        }
    }

    void enter(const Component& c) {
        for (std::size_t i = 0; i < count_; ++i) {
            ComponentLot& e = entry(i);
            if (e.item.view() != c.item || e.lot.view() != c.lot) continue;
            e.quantity.set(e.quantity.value() + c.quantity);
            return;
        }
        if (count_ >= kEntries) return;
        ComponentLot& e = entry(count_);
        e.item.set(c.item);
        e.lot.set(c.lot);
        e.quantity.set(c.quantity);
        ++count_;
    }

    ComponentLot& entry(std::size_t i) { return field_at<ComponentLot>(table_, i * kEntryWidth); }

    std::string type_;
    db::DbContext ctx_;
    std::string company_, unit_;
    std::span<char> table_;
    std::size_t count_ = 0;
};

ERP_REGISTER_PROGRAM(CHK00208, routines::CHK00208);

}  // namespace
}  // namespace chk00208_local
}  // namespace erp::chk
