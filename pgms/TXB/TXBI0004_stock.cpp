// TXBI0004: the inventory (INVE.TXT) and the product structures
// (ESTE.TXT).
//
// The inventory runs in three steps: the own stock of the inventory book
// (LVFARICD) per item and inventory date, then the goods of other parties
// (LVFARITE, summed over the parties), both gathered per item and date in
// the indexed work file LVFW0452, then INVE.TXT from the work file in key
// order: per item and date a record of kind "1" (own stock), "2" (the
// company's goods held by others) and "3" (others' goods held by the
// company), each when its quantity is not zero: an item held at cost 0 is
// still in the inventory and is written with value 0, as the inventory
// book books it; a value without a quantity holds no item and is named on
// the run's report instead.
//
// The product structures are the structure lines (ENGAESTE) of the product
// and revision of each production order with a stock posting in the period,
// and those reached by a costed consumption of a material allocation; each
// distinct line once. The component's unit and description come from the
// item register (CHK00002); a component it does not know gets a blank unit
// and a blank description, never another row's.
#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "messages/1400.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/TXB/TXBI0004_run.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/negative_amounts.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::txb::in86 {

namespace {

using pgms::fixed_date;
using pgms::fixed_digits;
using pgms::fixed_text;

using namespace column_forms;

constexpr RowColumn kOwnColumns[] = {
    T("ARICD_COD_ITEM", PRODUTO, 16), T("AITCD_UNID_MEDIDA", UNID_MEDIDA, 4), D("ARIHD_DATA_INV", DATA_EMISSAO, 8),
    N("(ARICD_QTD_INV+ARICD_QTD_REC+ARICD_QTD_PROC)", QTD_IMP, 8, 3),
    N("(ARICD_VALOR_1+ARICD_VALOR_REC_1+ARICD_VALOR_PROC1)", VALOR_ENTR, 10, 2),
    T("AITCD_DESCRICAO", AITCD_DESCRICAO, 55),
};
constexpr std::string_view kOwnSelect =
    "SELECT ARICD_COD_ITEM,AITCD_UNID_MEDIDA,ARIHD_DATA_INV,(ARICD_QTD_INV+ARICD_QTD_REC+ARICD_QTD_PROC),"
    "(ARICD_VALOR_1+ARICD_VALOR_REC_1+ARICD_VALOR_PROC1),AITCD_DESCRICAO";
static_assert(db::select_list_matches_columns(kOwnSelect, kOwnColumns));

constexpr RowColumn kOtherColumns[] = {
    T("ARITE_COD_ITEM", PRODUTO, 16), T("AITCD_UNID_MEDIDA", UNID_MEDIDA, 4), D("ARIHD_DATA_INV", DATA_EMISSAO, 8),
    N("SUM(ARITE_QTD_DE)", QTD_DE, 8, 3), N("SUM(ARITE_QTD_EM)", QTD_EM, 8, 3),
    N("SUM(ARITE_VALOR_DE)", VALOR_DE, 10, 2), N("SUM(ARITE_VALOR_EM)", VALOR_EM, 10, 2),
    T("AITCD_DESCRICAO", AITCD_DESCRICAO, 55),
};
constexpr std::string_view kOtherSelect =
    "SELECT ARITE_COD_ITEM,AITCD_UNID_MEDIDA,ARIHD_DATA_INV,SUM(ARITE_QTD_DE),SUM(ARITE_QTD_EM),"
    "SUM(ARITE_VALOR_DE),SUM(ARITE_VALOR_EM),AITCD_DESCRICAO";
static_assert(db::select_list_matches_columns(kOtherSelect, kOtherColumns));

// The quantity per unit comes with up to ten decimals; the converter takes
// its first 18 characters and the file three decimals.
constexpr RowColumn kStructureColumns[] = {
    T("AESTE_COD_PRODUTO", PRODUTO, 16), T("AITCD_UNID_MEDIDA", UNID_MEDIDA, 4), T("AESTE_COD_COMP", COD_COMP, 16),
    {"AESTE_QNT_UTIL", QNT_UTIL, 20, Conv::stdr18, 8, 3}, N("AESTE_PORC_REFUGO", PORC_REFUGO, 2, 2),
    T("AITCD_DESCRICAO", AITCD_DESCRICAO, 55),
};
constexpr std::string_view kStructureSelect =
    "SELECT AESTE_COD_PRODUTO,AITCD_UNID_MEDIDA,AESTE_COD_COMP,AESTE_QNT_UTIL,AESTE_PORC_REFUGO,AITCD_DESCRICAO";
static_assert(db::select_list_matches_columns(kStructureSelect, kStructureColumns));

// An order of the period whose product row (CPRAOPSF) is missing.
constexpr std::size_t kOrderOmissionWidths[] = {10, 10};
constexpr pgms::JoinedRegister kOrderOmissionRegister[] = {{1, "SEM O PRODUTO DA ORDEM (CPRAOPSF)"}};

constexpr pgms::FixedField kInveFields[] = {fixed_date(1), fixed_text(9, 1), fixed_text(10, 20), fixed_text(30, 3),
                                            fixed_digits(33, 17, 3), fixed_digits(50, 17, 2)};
static_assert(pgms::layout_covers(kInveFields, 66));
enum { V_DATE, V_KIND, V_ITEM, V_UNIT, V_QUANTITY, V_VALUE };

constexpr pgms::FixedField kEsteFields[] = {fixed_text(1, 20),       fixed_text(21, 3),     fixed_text(24, 20),
                                            fixed_digits(44, 17, 3), fixed_digits(61, 5, 2), fixed_text(66, 3),
                                            fixed_text(69, 8),       fixed_text(77, 8)};
static_assert(pgms::layout_covers(kEsteFields, 84));
enum { B_PRODUCT, B_UNIT, B_COMPONENT, B_QUANTITY, B_SCRAP, B_COMPONENT_UNIT, B_FROM, B_TO };

// The work record of LVFW0452.
struct InventoryWork {
    Text<16> item;
    Text<8> date;  // yyyymmdd
    Text<55> description;
    Text<4> unit;
    Num<8, 3> quantity_own, quantity_de, quantity_em;
    Num<10, 2> value_own, value_de, value_em;
};
static_assert(sizeof(InventoryWork) == kInventoryWorkSize);

}  // namespace

const pgms::FixedLayout kInveLayout{"INVE.TXT", 66, kInveFields};
const pgms::FixedLayout kEsteLayout{"ESTE.TXT", 84, kEsteFields};

// ---------------------------------------------------------------- inventory

void In86Run::export_inventory() {
    find_left_out(inventory_omissions(params_, run_.company().str(), run_.unit().str()), kItemOmissionWidths, 1,
                  kItemOmissionRegister, "ITEM ", "ITEM", "NAO INCLUIDO");
    if (failed()) return;
    document_loop(own_inventory_query(params_, run_.company().str(), run_.unit().str()), kOwnColumns,
                  &In86Run::add_inventory_row, "ITEM ", 1);
    if (failed()) return;
    document_loop(other_parties_inventory_query(params_, run_.company().str(), run_.unit().str()), kOtherColumns,
                  &In86Run::add_other_parties_row, "ITEM ", 1);
    if (failed()) return;
    write_inventory_file();
}

bool In86Run::inventory_work_status(const files::FileStatus& st) {
    if (!st.is_error()) return true;
    run_.file_ok(st, kIn86Files[kINVE].close_name);
    fail(messages::kPathAccessFailed, {"arquivo de trabalho " + inventory_work_path_});
    return false;
}

void In86Run::add_inventory_amounts(bool own) {
    invoice_ = "ITEM " + std::string(row_[PRODUTO]);
    InventoryWork w;  // texts blank, amounts zero
    w.item.set(row_[PRODUTO]);
    w.date.set(row_[DATA_EMISSAO]);
    const std::span<char> record(reinterpret_cast<char*>(&w), sizeof w);
    files::FileStatus st = inventory_work_->read(record);
    while (st.locked()) st = inventory_work_->read(record);
    const bool found = st.ok();
    if (!found && st != files::FileStatus("23") && !inventory_work_status(st)) return;
    if (!found) {
        w.description.set(row_[AITCD_DESCRICAO]);
        w.unit.set(row_[UNID_MEDIDA]);
    }
    // Each amount added without its sign, the first one below zero kept
    // with its item and date: no field of INVE carries a sign, so the item
    // is left out of that date's inventory and named. A sum too wide for
    // the work record ends the run.
    const auto add = [&](auto& field, RowField f, std::size_t digits) {
        if (row_.num(f).is_negative())
            negative_inventory_.try_emplace(std::string(w.item.view()) + std::string(w.date.view()),
                                            inventory_amount_words(own, f, row_.num(f)));
        const Decimal sum = field.value() + row_.num(f).abs();
        if (!pgms::fits_integer_digits(sum, digits)) {
            fail(messages::kTooManyEntries,
                 {"soma " + sum.str() + " do item " + std::string(row_[PRODUTO]) + " maior que o campo"});
            return false;
        }
        field.set(sum);
        return true;
    };
    const bool ok = own ? add(w.quantity_own, QTD_IMP, 8) && add(w.value_own, VALOR_ENTR, 10)
                        : add(w.quantity_de, QTD_DE, 8) && add(w.quantity_em, QTD_EM, 8) &&
                              add(w.value_de, VALOR_DE, 10) && add(w.value_em, VALOR_EM, 10);
    if (!ok) return;
    st = found ? inventory_work_->rewrite(record) : inventory_work_->write(record);
    inventory_work_->unlock();
    if (!inventory_work_status(st)) return;
    register_item(row_[PRODUTO], row_[AITCD_DESCRICAO]);
    invoice_.clear();
}

void In86Run::add_inventory_row(db::Query& query, std::vector<char>& buffer) {
    add_inventory_amounts(true);
    if (!failed()) fetch(query, kOwnColumns, buffer);
}

void In86Run::add_other_parties_row(db::Query& query, std::vector<char>& buffer) {
    add_inventory_amounts(false);
    if (!failed()) fetch(query, kOtherColumns, buffer);
}

void In86Run::write_inventory_file() {
    InventoryWork w;
    w.date.set("00000000");
    const std::span<char> record(reinterpret_cast<char*>(&w), sizeof w);
    if (!inventory_work_->start(record, files::StartOp::not_less).ok()) return;
    std::size_t written = 0;
    while (!failed()) {
        files::FileStatus st = inventory_work_->read_next(record);
        while (st.locked()) st = inventory_work_->read_next(record);
        if (st.at_end()) break;
        if (!st.ok()) {
            inventory_work_status(st.is_error() ? st : files::FileStatus("30"));
            return;
        }
        if (const auto negative = negative_inventory_.find(std::string(w.item.view()) + std::string(w.date.view()));
            negative != negative_inventory_.end()) {
            name_inventory_row(w.item.view(), w.date.view(), negative->second);
            continue;
        }
        const auto put = [&](const char* kind, const Decimal& quantity, const Decimal& value) {
            if (quantity.is_zero()) {
                if (!value.is_zero()) name_value_without_quantity(w.item.view(), w.date.view(), kind, value);
                return true;
            }
            pgms::FixedRecord r(kInveLayout);
            r.date(V_DATE, w.date.view());
            r.text(V_KIND, kind);
            r.text(V_ITEM, w.item.view());
            r.text(V_UNIT, w.unit.view());  // its first 3 characters
            if (!put_number(r, V_QUANTITY, quantity) || !put_number(r, V_VALUE, value)) return false;
            return write(kINVE, r);
        };
        if (!put("1", w.quantity_own.value(), w.value_own.value()) ||
            !put("2", w.quantity_em.value(), w.value_em.value()) ||
            !put("3", w.quantity_de.value(), w.value_de.value()))
            return;
        register_item(w.item.view(), w.description.view());
        if (++written % 1000 == 0) run_.progress(written, 0, fmt::format("INVE.TXT {}", written));
    }
}

// A record of INVE holds an item's quantity: a value without a quantity
// (own stock, goods with or of other parties) is left out of the file and
// named on the run's report, so the run answers 02146 and the file's sum of
// values is known to fall short of the inventory book's.
namespace {
std::string_view stock_words(std::string_view kind) {
    return kind == "1"   ? "ESTOQUE PROPRIO"
           : kind == "2" ? "ESTOQUE EM PODER DE TERCEIROS"
                         : "ESTOQUE DE TERCEIROS EM NOSSO PODER";
}
}  // namespace

void In86Run::name_value_without_quantity(std::string_view item, std::string_view date, std::string_view kind,
                                          const Decimal& value) {
    std::string amount = value.rounded(2).str();
    std::replace(amount.begin(), amount.end(), '.', ',');
    name_inventory_row(item, date, fmt::format("{} COM VALOR {} E SEM QUANTIDADE", stock_words(kind), amount));
}

std::string In86Run::inventory_amount_words(bool own, RowField field, const Decimal& amount) const {
    const bool quantity = field == QTD_IMP || field == QTD_DE || field == QTD_EM;
    const std::string_view kind = own ? "1" : field == QTD_EM || field == VALOR_EM ? "2" : "3";
    return fmt::format("{} COM {} {}", stock_words(kind), quantity ? "QUANTIDADE NEGATIVA" : "VALOR NEGATIVO",
                       pgms::negative_amount_text(amount));
}

void In86Run::name_inventory_row(std::string_view item, std::string_view date, const std::string& why) {
    const std::size_t end = item.find_last_not_of(' ');
    left_out_lines_.push_back(fmt::format("{}: ITEM {} EM {}/{}/{} NAO INCLUIDO: {}", option_,
                                          end == std::string_view::npos ? item : item.substr(0, end + 1),
                                          pgms::ymd_day(date), pgms::ymd_month(date), pgms::ymd_year(date), why));
}

// ---------------------------------------------------------------- bills of material

void In86Run::export_bills_of_material() {
    // A product the item register lacks has none of its structure lines
    // written; an order without its product row reaches no structure.
    find_left_out(bills_of_material_omissions(params_, run_.company().str(), run_.unit().str()),
                  kItemOmissionWidths, 1, kItemOmissionRegister, "ITEM ", "ESTRUTURA DO ITEM");
    if (failed()) return;
    find_left_out(production_order_omissions(params_, run_.company().str(), run_.unit().str()),
                  kOrderOmissionWidths, 1, kOrderOmissionRegister, "OP ", "ORDEM DE PRODUCAO");
    if (failed()) return;
    document_loop(bills_of_material_query(params_, run_.company().str(), run_.unit().str()), kStructureColumns,
                  &In86Run::write_bill_of_material_line, "ITEM ", 1);
}

void In86Run::write_bill_of_material_line(db::Query& query, std::vector<char>& buffer) {
    invoice_ = "ITEM " + std::string(row_[PRODUTO]);
    pgms::FixedRecord r(kEsteLayout);
    r.text(B_PRODUCT, row_[PRODUTO]);
    r.text(B_UNIT, row_[UNID_MEDIDA].substr(0, 3));
    r.text(B_COMPONENT, row_[COD_COMP]);
    if (!put_number(r, B_QUANTITY, row_.num(QNT_UTIL)) || !put_number(r, B_SCRAP, row_.num(PORC_REFUGO))) return;
    r.text(B_FROM, params_.date_from.view());
    r.text(B_TO, params_.date_to.view());
    register_item(row_[PRODUTO], row_[AITCD_DESCRICAO]);

    // The component's unit and description, cleared before the call; a
    // component the register does not know keeps them blank.
    Text<1> function("1");
    Text<16> component(row_[COD_COMP]);
    Text<55> description;
    Text<4> unit;
    Text<2> o1;
    Text<16> o2, o4;
    Text<10> o3;
    Text<40> o5;
    Num<8, 3> q1, q2, q3;
    Num<5> result;
    call(routines::CHK00002, function, component, description, unit, o1, o2, o3, o4, o5, q1, q2, q3, result,
         run_.company(), run_.unit(), run_.database_type(), run_.env(), run_.conn());
    if (!result.value().is_zero()) {
        description.set("");
        unit.set("");
    }
    r.text(B_COMPONENT_UNIT, unit.view());  // its first 3 characters
    if (!write(kESTE, r)) return;
    register_item(component.view(), description.view());
    invoice_.clear();
    document_progress("ESTE.TXT");
    fetch(query, kStructureColumns, buffer);
}

}  // namespace erp::txb::in86

namespace erp::txb {

using namespace in86;

namespace txbi0004_stock_detail {
namespace {

// Each statement below takes the item register either joined (`item_tables`
// ",ENGAITCD", `item_condition` the join: the rows it has) or by an outer
// join (its key "IS NULL": the rows it lacks, for the search of what an
// option leaves out).

// The own stock of the inventory book in the period.
void own_stock_rows(db::SqlBuilder& sql, const In86Parameters& p, std::string_view company, std::string_view unit,
                    db::Literal select, db::Literal item_tables, db::Literal item_condition) {
    sql << select << " FROM LVFARIHD,LVFARICD" << item_tables << " WHERE ARIHD_EMPRESA = ";
    company_and_period(sql, p, " AND ARIHD_UNIDADE = ", company, unit, 10);
    sql << "ARICD_EMPRESA = ARIHD_EMPRESA AND ARICD_UNIDADE = ARIHD_UNIDADE AND ARICD_DATA_INV = ARIHD_DATA_INV AND "
           "(ARICD_QTD_INV <> 0 OR ARICD_QTD_REC <> 0 OR ARICD_QTD_PROC <> 0 OR ARICD_VALOR_1 <> 0 OR "
           "ARICD_VALOR_REC_1 <> 0 OR ARICD_VALOR_PROC1 <> 0) AND "
        << item_condition;
}

// The goods of other parties of the inventory book in the period.
void party_stock_rows(db::SqlBuilder& sql, const In86Parameters& p, std::string_view company,
                      std::string_view unit, db::Literal select, db::Literal item_tables,
                      db::Literal item_condition) {
    sql << select << " FROM LVFARIHD,LVFARITE" << item_tables << " WHERE ARIHD_EMPRESA = ";
    company_and_period(sql, p, " AND ARIHD_UNIDADE = ", company, unit, 10);
    sql << "ARITE_EMPRESA = ARIHD_EMPRESA AND ARITE_UNIDADE = ARIHD_UNIDADE AND ARITE_DATA_INV = ARIHD_DATA_INV AND "
        << item_condition;
}

// The structure lines of the orders with a posting in the period, then
// (UNION) those reached by a costed consumption of an allocation.
void structure_rows(db::SqlBuilder& sql, const In86Parameters& p, std::string_view company, std::string_view unit,
                    db::Literal select, db::Literal item_tables, db::Literal item_condition) {
    sql << select << " FROM CPRAOPTR,CPRAOPSF,ENGAESTE" << item_tables << " WHERE AOPTR_EMPRESA = ";
    company_and_period(sql, p, " AND AOPTR_UNIDADE = ", company, unit, 11);
    sql << "AOPSF_EMPRESA = AOPTR_EMPRESA AND AOPSF_UNIDADE = AOPTR_UNIDADE AND AOPSF_NUM_OP = AOPTR_NUM_OP AND "
           "AESTE_COD_PRODUTO = AOPSF_COD_ITEM AND AESTE_REV_PRODUTO = AOPSF_REVISAO AND "
        << item_condition << " UNION " << select << " FROM CSTACALO,ADMAALOC,CPRAOPSF,ENGAESTE" << item_tables
        << " WHERE ACALO_EMPRESA = ";
    company_and_period(sql, p, " AND ACALO_UNIDADE = ", company, unit, 12);
    sql << "AALOC_EMPRESA = ACALO_EMPRESA AND AALOC_UNIDADE = ACALO_UNIDADE AND AALOC_NUM_OP = ACALO_NUM_OP AND "
           "AALOC_LISTA = ACALO_LISTA AND AALOC_LINHA = ACALO_LINHA AND AALOC_COMPL = ACALO_COMPLEMENTO AND "
           "AOPSF_EMPRESA = ACALO_EMPRESA AND AOPSF_UNIDADE = ACALO_UNIDADE AND AOPSF_NUM_OP = ACALO_NUM_OP AND "
           "AESTE_COD_PRODUTO = AOPSF_COD_ITEM AND AESTE_REV_PRODUTO = AOPSF_REVISAO AND AESTE_SEQUENCIA = "
           "AALOC_SEQ_MONTAGEM AND AESTE_COD_COMP = AALOC_COD_ITEM AND AESTE_REV_COMP = AALOC_REVISAO AND "
        << item_condition;
}

}  // namespace
}  // namespace txbi0004_stock_detail

using namespace txbi0004_stock_detail;

db::SqlBuilder own_inventory_query(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    own_stock_rows(sql, p, company, unit, kOwnSelect, ",ENGAITCD", "AITCD_COD_ITEM = ARICD_COD_ITEM");
    sql << " ORDER BY 1,3";
    return sql;
}

db::SqlBuilder other_parties_inventory_query(const In86Parameters& p, std::string_view company,
                                             std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    party_stock_rows(sql, p, company, unit, kOtherSelect, ",ENGAITCD", "AITCD_COD_ITEM = ARITE_COD_ITEM");
    sql << " GROUP BY ARITE_COD_ITEM,AITCD_UNID_MEDIDA,ARIHD_DATA_INV,AITCD_DESCRICAO ORDER BY 1,3";
    return sql;
}

// Lines of one product and component come by quantity and scrap, so that
// every database gives the same file.
db::SqlBuilder bills_of_material_query(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    structure_rows(sql, p, company, unit, kStructureSelect, ",ENGAITCD", "AITCD_COD_ITEM = AESTE_COD_PRODUTO");
    sql << " ORDER BY 1,3,4,5";
    return sql;
}

db::SqlBuilder inventory_omissions(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    own_stock_rows(sql, p, company, unit, "SELECT ARICD_COD_ITEM,AITCD_COD_ITEM",
                   " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ARICD_COD_ITEM", "AITCD_COD_ITEM IS NULL");
    sql << " UNION ";
    party_stock_rows(sql, p, company, unit, "SELECT ARITE_COD_ITEM,AITCD_COD_ITEM",
                     " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ARITE_COD_ITEM", "AITCD_COD_ITEM IS NULL");
    sql << " ORDER BY 1";
    return sql;
}

db::SqlBuilder bills_of_material_omissions(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    structure_rows(sql, p, company, unit, "SELECT AESTE_COD_PRODUTO,AITCD_COD_ITEM",
                   " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = AESTE_COD_PRODUTO", "AITCD_COD_ITEM IS NULL");
    sql << " ORDER BY 1";
    return sql;
}

db::SqlBuilder production_order_omissions(const In86Parameters& p, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kQueryBuffer);
    sql << "SELECT AOPTR_NUM_OP,AOPSF_NUM_OP FROM CPRAOPTR LEFT OUTER JOIN CPRAOPSF ON AOPSF_EMPRESA = AOPTR_EMPRESA "
           "AND AOPSF_UNIDADE = AOPTR_UNIDADE AND AOPSF_NUM_OP = AOPTR_NUM_OP WHERE AOPTR_EMPRESA = ";
    company_and_period(sql, p, " AND AOPTR_UNIDADE = ", company, unit, 11);
    sql << "AOPSF_NUM_OP IS NULL UNION SELECT ACALO_NUM_OP,AOPSF_NUM_OP FROM CSTACALO LEFT OUTER JOIN CPRAOPSF ON "
           "AOPSF_EMPRESA = ACALO_EMPRESA AND AOPSF_UNIDADE = ACALO_UNIDADE AND AOPSF_NUM_OP = ACALO_NUM_OP WHERE "
           "ACALO_EMPRESA = ";
    company_and_period(sql, p, " AND ACALO_UNIDADE = ", company, unit, 12);
    sql << "AOPSF_NUM_OP IS NULL ORDER BY 1";
    return sql;
}

}  // namespace erp::txb
