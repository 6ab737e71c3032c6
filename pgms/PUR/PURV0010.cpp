// PURV0010 reader of the orders-from-requisitions screen PURP0010: a
// buyer's open requisitions, 16 parameters: (1) operation text 18; (2)
// buyer text 2; (3), (4) issue dates from and to, digits 8 day, month,
// year (zeros: no bound); (5) "S" for requisitions with an effective date
// only; out: (6) count digits 4, (7) the requisitions table, 1000 rows of
// 121 characters (requisition-orders.hpp); (8) USER-ID; (9) the caller's
// program id; (10) the caller's mode; (11) RESULT-CODE; company, unit,
// database type and the two handles.
//
// "NUMERO-RC" clears the table and fills it with one row per requisition of
// the buyer whose application allows orders, with its installments summed:
// the quantity still open is the requested less the attended one, zero when
// more was attended than requested (ordering the excess again would be
// wrong). A 1001st requisition answers 597 "Limite Máximo de ocorrências
// excedido" with the first 1000 kept. Any other operation changes nothing.
// The reader takes no lock.

#include "messages/too_many_entries.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/PUR/requisition_orders.hpp"
#include "routines/PUR/PURV0010.hpp"

namespace erp::pur {

namespace {

// The issue-date condition by which bounds are given: both and different,
// both and equal, only the first, only the last, none.
struct DateBounds {
    bool from, to, equal;
};
struct DateCondition {
    DateBounds when;
    db::Literal first;   // before the first date written
    db::Literal second;  // between it and the second, when there is one
};
constexpr DateCondition kDateConditions[] = {
    {{true, true, false}, " ARCCD_DATA_EMISS >= ", " AND ARCCD_DATA_EMISS <= "},
    {{true, true, true}, " ARCCD_DATA_EMISS = ", ""},
    {{true, false, false}, " ARCCD_DATA_EMISS >= ", ""},
    {{false, true, false}, " ARCCD_DATA_EMISS <= ", ""},
};

bool zero_date(std::string_view date) { return date.find_first_not_of('0') == std::string_view::npos; }

}  // namespace

db::SqlBuilder open_requisitions_statement(std::string_view company, std::string_view unit, std::string_view buyer,
                                           std::string_view from, std::string_view to, char effective_only) {
    db::SqlBuilder sql = lkp::Reading::statement();
    sql << "SELECT ARCCD_RC,ARCCD_COD_ITEM,ARCCD_DATA_EMISS,ARCCD_APLICACAO,ARCCD_UM,SUM(ARCPC_QNT_REQ),"
           "SUM(ARCPC_QNT_ATENDIDA),AITDT_PROCEDENCIA,AITCD_DESCRICAO,AAPLC_STATUS FROM SUPARCCD,GRLAAPLC,"
           "GRLAAPDT,ENGAITDT,ENGAITCD,SUPARCPC WHERE ARCCD_EMPRESA = ";
    sql.text(company) << " AND ARCCD_UNIDADE = ";
    sql.text(unit) << " AND ARCCD_COMPRADOR = ";
    sql.text(buyer) << " AND";
    const DateBounds given{!zero_date(from), !zero_date(to), from == to};
    for (const DateCondition& c : kDateConditions) {
        if (c.when.from != given.from || c.when.to != given.to) continue;
        if (given.from && given.to && c.when.equal != given.equal) continue;
        sql << c.first;
        sql.date_dmy(given.from ? from : to);
        if (given.from && given.to && !given.equal) {
            sql << c.second;
            sql.date_dmy(to);
        }
        sql << " AND";
        break;
    }
    if (effective_only == 'S') sql << " ARCCD_DATA_EFET <> '00000000' AND";
    sql << " AAPLC_CODIGO = ARCCD_APLICACAO AND AAPDT_EMPRESA = ARCCD_EMPRESA AND AAPDT_UNIDADE = ARCCD_UNIDADE "
           "AND AAPDT_APLICACAO = ARCCD_APLICACAO AND AAPDT_PERMITE_OC = 'S' AND AITDT_EMPRESA = ARCCD_EMPRESA AND "
           "AITDT_UNIDADE = ARCCD_UNIDADE AND AITDT_COD_ITEM = ARCCD_COD_ITEM AND AITCD_COD_ITEM = AITDT_COD_ITEM "
           "AND ARCPC_EMPRESA = ARCCD_EMPRESA AND ARCPC_UNIDADE = ARCCD_UNIDADE AND ARCPC_RC = ARCCD_RC GROUP BY "
           "ARCCD_RC,ARCCD_COD_ITEM,ARCCD_DATA_EMISS,ARCCD_APLICACAO,ARCCD_UM,AITDT_PROCEDENCIA,AITCD_DESCRICAO,"
           "AAPLC_STATUS";
    return sql;
}

namespace {

using namespace erp::lkp;

enum : std::size_t {
    kBuyer = 2, kFrom, kTo, kEffectiveOnly, kCount, kTable, kUserId, kCaller, kMode, kResult,
};

class PURV0010 : public NoteReader<PURV0010, 18, 2, 8, 8, 1, 4, kRequisitionRows * kRequisitionRowWidth, 15, 8,
                                   1, 5> {
public:
    static constexpr NoteTail tail = {kUserId, kCaller, kMode, kResult};

    void select(NoteReading& r) {
        const auto row_at = [&r](std::size_t n) -> RequisitionRow& {
            return field_at<RequisitionRow>(r.p(kTable).bytes(), n * sizeof(RequisitionRow));
        };
        for (std::size_t n = 0; n < kRequisitionRows; ++n) row_at(n) = RequisitionRow{};
        Num<4>& counted = field_at<Num<4>>(r.p(kCount).bytes());
        counted.clear();
        const db::SqlBuilder sql =
            open_requisitions_statement(r.company().str(), r.unit().str(), r.p(kBuyer).str(), r.p(kFrom).str(),
                                        r.p(kTo).str(), r.p(kEffectiveOnly).data[0]);
        Row row{code(10), text(16), code(8), text(15), text(4), number(kConverterInput),
                number(kConverterInput), text(1), text(55), text(1)};
        std::size_t count = 0;
        r.read_each(sql, row, [&] {
            if (count >= kRequisitionRows) {
                r.set_result(messages::kTooManyEntries);
                return false;
            }
            RequisitionRow& at = row_at(count);
            text_store(at.number.bytes(), row(1));
            text_store(at.item.bytes(), row(2));
            put_date_span(at.issue_date.bytes(), row(3));
            text_store(at.application.bytes(), row(4));
            text_store(at.unit.bytes(), row(5));
            Decimal open = r.number(row(6)).truncated(3) - r.number(row(7)).truncated(3);
            if (open.is_negative()) open = Decimal();
            put_number(at.open_quantity.bytes(), 3, open);
            text_store(at.description.bytes(), row(9));
            text_store(at.origin.bytes(), row(8));
            text_store(at.app_status.bytes(), row(10));
            ++count;
            counted.set(Decimal(static_cast<long long>(count)));
            return true;
        });
    }

    static constexpr NoteOperation<PURV0010> operations[] = {{"NUMERO-RC", &PURV0010::select}};
};
ERP_REGISTER_PROGRAM(PURV0010, routines::PURV0010);

}  // namespace
}  // namespace erp::pur
