// SCHV0001 allocation reader of the allocation screen SCHP0001: (1)
// operation text 18 ("NUMERO-OP", "WIN1-SCHP0001" or "DESC-DADOS-ALOC");
// (2) production order digits 10; out: (3) the order's application text 15,
// (4) item text 16, (5) item description text 55, (6) order kind text 1,
// (7) revision text 2, (8) the item's unit text 4, (9) text 2 (blank),
// (10)-(12) quantity to make, made and the balance digits 8.3, (13) row
// count digits 4, (14) the allocation list (500 rows of 239, allocation_list.hpp);
// (15) list text 1, (16) line digits 3, (17) complement digits 2 (in);
// (18) process-data text 5445 (out); (19) list setting text 1 (not read);
// (20) USER-ID; (21) caller id text 8; (22) screen mode text 1 (left);
// (23) RESULT-CODE; then company, unit, database type and the handles.
// "NUMERO-OP" takes the record lock "CPRAOPSF" + order (CHK00250) and
// reads the order (CPRAOPSF, 195 "Ordem de Produção não cadastrada") and
// its allocations (ADMAALOC) in list, line and complement order, at most
// 500, with the served quantity and the balance; the list is cleared
// first. The two other operations read the text of the allocation given
// by (15)-(17) from ADMADPRC (blank when none). 1599 when a read fails.
#include <algorithm>
#include <string>

#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/SCH/allocation_list.hpp"
#include "pgms/common/numeric_text.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/SCH/SCHV0001.hpp"
#include "runtime/db/statement.hpp"

namespace erp::sch {
namespace schv0001_local {

using routine_kit::trimmed;
using routine_kit::put;
using routine_kit::set_result;
using routine_kit::context;
using routine_kit::read_row;
using routine_kit::Read;
using routine_kit::all_digits;
using routine_kit::hold_lock;
using routine_kit::numeric_text_to_display;

namespace {

using sch::AllocationList;
using sch::AllocationRow;

enum : std::size_t {
    kOperation, kOrder, kApplication, kItem, kItemText, kKind, kRevision, kUnit, kField, kToMake, kMade, kBalance,
    kCount, kList, kListCode, kLine, kComplement, kText, kSetting, kUser, kCaller, kMode, kResult, kCompany,
    kUnitCode, kType, kEnv, kConn
};

// A numeric column's text into display digits; false when it is no number.
bool number(std::string_view text, std::span<char> out, std::size_t integers, std::size_t decimals) {
    return numeric_text_to_display(text, out, integers, decimals);
}

class SCHV0001 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 10, 15, 16, 55, 1, 2, 4, 2, 11, 11, 11, 4, 119500, 1, 3, 2, 5445, 1, 15, 8, 1, 5, 2, 8, 15,
                      4, 4>::list();
    }

    int run(Args a) override {
        set_result(a[kResult], 0);
        const auto ctx = context(a[kType], a[kEnv], a[kConn]);
        if (trimmed(a[kOperation]) != "NUMERO-OP") {
            read_text(a, ctx);
            return 0;
        }
        auto& list = field_at<AllocationList>(a[kList].bytes());
        std::fill(std::begin(list.rows), std::end(list.rows), AllocationRow{});
        put(a[kCount], "0000");
        if (!all_digits(a[kOrder]) || trimmed(a[kOrder]) == "0000000000") {
            set_result(a[kResult], messages::kRecordNotFound);
            return 0;
        }
        if (!hold_lock("CPRAOPSF", a[kOrder].str(), a[kUser], a[kCaller], a[kResult], a.subspan(kCompany)))
            return 0;
        if (!read_order(a, ctx)) return 0;
        read_allocations(a, ctx, list);
        return 0;
    }

private:
    static bool read_order(Args a, const db::DbContext& ctx) {
        Text<16> item;
        Text<55> description;
        Text<4> unit;
        Text<15> application;
        Text<1> kind;
        Text<2> revision;
        Text<24> to_make, made;
        db::SqlBuilder sql;
        sql << "SELECT AOPSF_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA, AOPSF_APLICACAO, AOPSF_TIPO_OP, "
               "AOPSF_REVISAO, AOPSF_QTD_FABRICAR, AOPSF_QTD_FABRICAD FROM CPRAOPSF LEFT OUTER JOIN ENGAITCD ON "
               "AITCD_COD_ITEM = AOPSF_COD_ITEM WHERE AOPSF_EMPRESA = ";
        sql.text(a[kCompany].str()) << " AND AOPSF_UNIDADE = ";
        sql.text(a[kUnitCode].str()) << " AND AOPSF_NUM_OP = ";
        sql.digits(a[kOrder].str());
        const Read r = read_row(ctx, sql,
                                {db::text(item), db::text(description), db::text(unit), db::text(application),
                                 db::text(kind), db::text(revision), db::text(to_make), db::text(made)});
        if (r != Read::Row) {
            set_result(a[kResult], r == Read::None ? 195 : messages::kReadFailed);
            return false;
        }
        Num<8, 3> make_q, made_q;
        if (!number(to_make.view(), make_q.bytes(), 8, 3) || !number(made.view(), made_q.bytes(), 8, 3)) {
            set_result(a[kResult], messages::kReadFailed);
            return false;
        }
        put(a[kItem], item.view());
        put(a[kItemText], description.view());
        put(a[kUnit], unit.view());
        put(a[kApplication], application.view());
        put(a[kKind], kind.view());
        put(a[kRevision], revision.view());
        put(a[kField], "");
        put(a[kToMake], make_q.view());
        put(a[kMade], made_q.view());
        Num<8, 3> balance;
        if (made_q.value() < make_q.value()) balance.set(make_q.value() - made_q.value());
        put(a[kBalance], balance.view());
        return true;
    }

    static void read_allocations(Args a, const db::DbContext& ctx, AllocationList& list) {
        Text<1> list_code, item_class, origin;
        Text<3> line, sequence;
        Text<2> complement, revision;
        Text<16> component;
        Text<55> description;
        Text<4> unit;
        Text<50> note;
        Text<5> process;
        Text<24> pieces, length, width, used, allocated, served;
        db::SqlBuilder sql;
        sql << "SELECT AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AITCD_DESCRICAO, AITCD_CLASSE, "
               "AITCD_UNID_MEDIDA, AALOC_REVISAO, AALOC_OBS_PROCESSO, AALOC_NUM_PROCESSO, AALOC_SEQ_PROCESSO, "
               "AALOC_ORIGEM, AALOC_NRO_PECAS, AALOC_COMPRIMENTO, AALOC_LARGURA, AALOC_QTD_UTIL, AALOC_QTD_REQ, "
               "AALOC_QTD_ATENDIDA FROM ADMAALOC LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = AALOC_COD_ITEM "
               "WHERE AALOC_EMPRESA = ";
        sql.text(a[kCompany].str()) << " AND AALOC_UNIDADE = ";
        sql.text(a[kUnitCode].str()) << " AND AALOC_NUM_OP = ";
        sql.digits(a[kOrder].str()) << " ORDER BY AALOC_LISTA, AALOC_LINHA, AALOC_COMPL";
        std::size_t n = 0;
        bool refused = false;
        db::for_each_row(ctx, sql,
                     {db::text(list_code), db::text(line), db::text(complement), db::text(component),
                      db::text(description), db::text(item_class), db::text(unit), db::text(revision), db::text(note),
                      db::text(process), db::text(sequence), db::text(origin), db::text(pieces), db::text(length),
                      db::text(width), db::text(used), db::text(allocated), db::text(served)},
                     [&] {
                         AllocationRow& row = list.rows[n];
                         row.list = list_code;
                         text_store(row.line.bytes(), digits_or_zero(line.view(), 3));
                         text_store(row.complement.bytes(), digits_or_zero(complement.view(), 2));
                         row.component = component;
                         row.description = description;
                         row.item_class = item_class;
                         row.unit = unit;
                         row.revision = revision;
                         row.note = note;
                         text_store(row.process.bytes(), digits_or_zero(process.view(), 5));
                         text_store(row.sequence.bytes(), digits_or_zero(sequence.view(), 3));
                         row.origin = origin;
                         refused |= !number(pieces.view(), row.pieces.bytes(), 5, 0) ||
                                    !number(length.view(), row.length.bytes(), 8, 3) ||
                                    !number(width.view(), row.width.bytes(), 8, 3) ||
                                    !number(used.view(), row.used.bytes(), 8, 9) ||
                                    !number(allocated.view(), row.allocated.bytes(), 8, 3) ||
                                    !number(served.view(), row.served.bytes(), 8, 3);
                         if (row.served.value() < row.allocated.value())
                             row.balance.set(row.allocated.value() - row.served.value());
                         for (auto* t : {&pieces, &length, &width, &used, &allocated, &served}) t->clear();
                         return ++n < AllocationList::kRows;
                     });
        Num<4> count{Decimal(static_cast<long long>(n))};
        put(a[kCount], count.view());
        if (refused) set_result(a[kResult], messages::kReadFailed);
    }

    static void read_text(Args a, const db::DbContext& ctx) {
        put(a[kText], "");
        if (!all_digits(a[kOrder]) || !all_digits(a[kLine]) || !all_digits(a[kComplement])) return;
        std::string text(5445, ' ');
        db::SqlBuilder sql;
        sql << "SELECT ADPRC_TEXTO FROM ADMADPRC WHERE ADPRC_EMPRESA = ";
        sql.text(a[kCompany].str()) << " AND ADPRC_UNIDADE = ";
        sql.text(a[kUnitCode].str()) << " AND ADPRC_NUM_OP = ";
        sql.digits(a[kOrder].str()) << " AND ADPRC_LISTA = ";
        sql.text(a[kListCode].str()) << " AND ADPRC_LINHA = ";
        sql.digits(a[kLine].str()) << " AND ADPRC_COMPL = ";
        sql.digits(a[kComplement].str());
        const Read r = read_row(ctx, sql, {db::Column{std::span<char>(text.data(), text.size())}});
        if (r == Read::Failed) return set_result(a[kResult], messages::kReadFailed);
        if (r == Read::Row) put(a[kText], text);
    }

    static std::string digits_or_zero(std::string_view stored, std::size_t width) {
        const std::string_view t = trimmed(stored);
        std::string out(width, '0');
        if (t.size() <= width && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
            out.replace(width - t.size(), t.size(), t);
        return out;
    }
};
ERP_REGISTER_PROGRAM(SCHV0001, routines::SCHV0001);

}  // namespace
}  // namespace schv0001_local
}  // namespace erp::sch
