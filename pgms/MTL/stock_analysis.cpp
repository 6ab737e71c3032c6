// The run both analyses of other parties' stock share (stock_analysis.hpp).
#include "pgms/MTL/stock_analysis.hpp"

#include <algorithm>
#include <cstring>

#include "pgms/common/item_stock_call.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00208.hpp"
#include "routines/CHK/CHK00210.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::mtl::analysis {

// ---------------------------------------------------------------- parameters

void Parameters::adjust() {
    if (!commodity_selected()) commodity_to.set(std::string(10, 'Z'));
    if (!item_selected()) item_to.set(std::string(16, 'Z'));
    if (!planner_selected()) planner_to.set(std::string(2, 'Z'));
}

namespace {
bool within(std::string_view v, const auto& from, const auto& to) { return v >= from.view() && v <= to.view(); }
}  // namespace

bool Parameters::component_passes(std::string_view item, std::string_view commodity, std::string_view planner) const {
    if (item_selected() && !within(item, item_from, item_to)) return false;
    if (commodity_selected() && !within(commodity, commodity_from, commodity_to)) return false;
    if (planner_selected() && !within(planner, planner_from, planner_to)) return false;
    return true;
}

// ---------------------------------------------------------------- statements

namespace {

// The link of a lot's receiving-note line to a fiscal code of other
// parties' goods.
#define ERP_NOTE_LINK                                                                                          \
    "ANRMI_EMPRESA = ANRTR_EMPRESA AND ANRMI_UNIDADE = ANRTR_UNIDADE AND ANRMI_NUM_NRM = ANRTR_NUM_NRM AND "    \
    "ANRMI_LINHA_NRM = ANRTR_LINHA_NRM AND ACOFI_EMPRESA = ANRMI_EMPRESA AND ACOFI_UNIDADE = ANRMI_UNIDADE AND " \
    "ACOFI_CODIGO = ANRMI_COD_FISCAL AND ACOFI_DE_TERCEIRO = 'S'"
#define ERP_MASTER_COLUMNS "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AITCD_COMMC_CODE,APEST_PLANEJADOR"

constexpr db::Literal kOuterJoin{
    " LEFT OUTER JOIN ADMAPEST ON APEST_EMPRESA = AITDT_EMPRESA AND APEST_UNIDADE = AITDT_UNIDADE AND "
    "APEST_COD_ITEM = AITDT_COD_ITEM"};
constexpr db::Literal kOuterJoinTail{
    "AND APEST_EMPRESA (+) = AITDT_EMPRESA AND APEST_UNIDADE (+) = AITDT_UNIDADE AND APEST_COD_ITEM (+) = "
    "AITDT_COD_ITEM "};
constexpr db::Literal kPlannerOpen{
    " AND EXISTS (SELECT * FROM ADMAPEST WHERE APEST_EMPRESA = ENGAITDT.AITDT_EMPRESA AND APEST_UNIDADE = "
    "ENGAITDT.AITDT_UNIDADE AND APEST_COD_ITEM = ENGAITDT.AITDT_COD_ITEM AND "};

struct RangeColumn {
    db::Literal equal, from, to;  // " C = ", " C >= ", " AND C <= "
};

constexpr RangeColumn item_column(ItemColumn c) {
    switch (c) {
        case ItemColumn::anfms:
            return {" ANFMS_CODIGO_ITEM = ", " ANFMS_CODIGO_ITEM >= ", " AND ANFMS_CODIGO_ITEM <= "};
        case ItemColumn::aestq: return {" AESTQ_COD_ITEM = ", " AESTQ_COD_ITEM >= ", " AND AESTQ_COD_ITEM <= "};
        case ItemColumn::aoplo: return {" AOPLO_COD_ITEM = ", " AOPLO_COD_ITEM >= ", " AND AOPLO_COD_ITEM <= "};
        case ItemColumn::anrmi: return {" ANRMI_COD_ITEM = ", " ANRMI_COD_ITEM >= ", " AND ANRMI_COD_ITEM <= "};
        case ItemColumn::none: break;
    }
    return {"", "", ""};
}

constexpr RangeColumn kCommodity{" AITCD_COMMC_CODE = ", " AITCD_COMMC_CODE >= ", " AND AITCD_COMMC_CODE <= "};
constexpr RangeColumn kPlanner{"APEST_PLANEJADOR = ", "APEST_PLANEJADOR >= ", " AND APEST_PLANEJADOR <= "};

void range(db::SqlBuilder& s, const RangeColumn& c, std::string_view from, std::string_view to) {
    if (from == to) {
        s << c.equal;
        s.text(from);
    } else {
        s << c.from;
        s.text(from) << c.to;
        s.text(to);
    }
}

}  // namespace

const Branch kLotStock{
    "SELECT '2',AESTQ_COD_ITEM,AESTQ_LOTE,SUM(AESTQ_QTD_ESTOQUE)," ERP_MASTER_COLUMNS,
    "FROM ADMAESTQ,ENGAITCD,ENGAITDT",
    "FROM ADMAESTQ,ENGAITCD,ENGAITDT,ADMAPEST",
    "WHERE AESTQ_EMPRESA = ",
    " AND AESTQ_UNIDADE = ",
    ItemColumn::aestq,
    "EXISTS (SELECT * FROM ADMANRTR,ADMANRMI,GRLACOFI WHERE ANRTR_EMPRESA = ADMAESTQ.AESTQ_EMPRESA AND "
    "ADMANRTR.ANRTR_UNIDADE = ADMAESTQ.AESTQ_UNIDADE AND ADMANRTR.ANRTR_COD_ITEM = ADMAESTQ.AESTQ_COD_ITEM AND "
    "ADMANRTR.ANRTR_LOTE = ADMAESTQ.AESTQ_LOTE AND " ERP_NOTE_LINK ") AND AITCD_COD_ITEM = AESTQ_COD_ITEM AND ",
    "AITDT_EMPRESA = AESTQ_EMPRESA AND AITDT_UNIDADE = AESTQ_UNIDADE AND AITDT_COD_ITEM = AESTQ_COD_ITEM ",
    "GROUP BY AESTQ_COD_ITEM,AESTQ_LOTE," ERP_MASTER_COLUMNS,
};

const Branch kOrderLots{
    "SELECT '3',AOPLO_COD_ITEM,AOPLO_LOTE_COMP,SUM(AOPLO_QTD_ATENDIDA)," ERP_MASTER_COLUMNS,
    "FROM CGQAOPLO,CPRAOPSF,ENGAITCD,ENGAITDT",
    "FROM CGQAOPLO,CPRAOPSF,ENGAITCD,ENGAITDT,ADMAPEST",
    "WHERE AOPLO_EMPRESA = ",
    " AND AOPLO_UNIDADE = ",
    ItemColumn::aoplo,
    "EXISTS (SELECT * FROM ADMANRTR,ADMANRMI,GRLACOFI WHERE ADMANRTR.ANRTR_EMPRESA = CGQAOPLO.AOPLO_EMPRESA AND "
    "ADMANRTR.ANRTR_UNIDADE = CGQAOPLO.AOPLO_UNIDADE AND ADMANRTR.ANRTR_COD_ITEM = CGQAOPLO.AOPLO_COD_ITEM AND "
    "ADMANRTR.ANRTR_LOTE = CGQAOPLO.AOPLO_LOTE_COMP AND " ERP_NOTE_LINK
    ") AND AOPSF_EMPRESA = AOPLO_EMPRESA AND AOPSF_UNIDADE = AOPLO_UNIDADE AND AOPSF_NUM_OP = AOPLO_NUM_OP AND "
    "AOPSF_DATA_TER = '00000000' AND AITCD_COD_ITEM = AOPLO_COD_ITEM AND ",
    "AITDT_EMPRESA = AOPLO_EMPRESA AND AITDT_UNIDADE = AOPLO_UNIDADE AND AITDT_COD_ITEM = AOPLO_COD_ITEM ",
    "GROUP BY AOPLO_COD_ITEM,AOPLO_LOTE_COMP," ERP_MASTER_COLUMNS,
};

// The five blank texts stand for the master data, which the components
// bring themselves.
const Branch kFinishedLots{
    "SELECT '4',AESTQ_COD_ITEM,AESTQ_LOTE,SUM(AESTQ_QTD_ESTOQUE),'"
    "                                                       ','    ',' ','          ','  '",
    "FROM ADMAESTQ,CGQVSELO",
    "FROM ADMAESTQ,CGQVSELO",
    "WHERE AESTQ_EMPRESA = ",
    " AND AESTQ_UNIDADE = ",
    ItemColumn::none,
    "CGQVSELO.EMPRESA = ADMAESTQ.AESTQ_EMPRESA AND CGQVSELO.UNIDADE = ADMAESTQ.AESTQ_UNIDADE AND "
    "CGQVSELO.CODIGO_ITEM = ADMAESTQ.AESTQ_COD_ITEM AND CGQVSELO.LOTE_ITEM = ADMAESTQ.AESTQ_LOTE AND "
    "CGQVSELO.TIPO_LOTE_ITEM = 'F' GROUP BY AESTQ_COD_ITEM,AESTQ_LOTE",
    "",
    "",
    false,
};

Branch invoice_branch(db::Literal select, db::Literal group_by) {
    return Branch{
        select,
        "FROM ADMANFMS,ENGAITCD,ENGAITDT",
        "FROM ADMANFMS,ENGAITCD,ENGAITDT,ADMAPEST",
        "WHERE ANFMS_EMPRESA = ",
        " AND ANFMS_UNIDADE = ",
        ItemColumn::anfms,
        "ANFMS_TIPO = 'E' AND ANFMS_DATA_ENC = '00000000' AND ANFMS_QTD_NF > ANFMS_QTD_DEV AND AITCD_COD_ITEM = "
        "ANFMS_CODIGO_ITEM AND ",
        "AITDT_EMPRESA = ANFMS_EMPRESA AND AITDT_UNIDADE = ANFMS_UNIDADE AND AITDT_COD_ITEM = ANFMS_CODIGO_ITEM ",
        group_by,
    };
}

Branch receipt_branch(db::Literal select, db::Literal from, db::Literal from_other, db::Literal tail,
                      db::Literal group_by) {
    return Branch{
        select,
        from,
        from_other,
        "WHERE ANRMI_EMPRESA = ",
        " AND ANRMI_UNIDADE = ",
        ItemColumn::anrmi,
        "ANRMI_DATA_CONF = '00000000' AND ACOFI_EMPRESA = ANRMI_EMPRESA AND ACOFI_UNIDADE = ANRMI_UNIDADE AND "
        "ACOFI_CODIGO = ANRMI_COD_FISCAL AND ACOFI_DE_TERCEIRO = 'S' AND AITCD_COD_ITEM = ANRMI_COD_ITEM AND ",
        tail,
        group_by,
    };
}

StatementBuilder::StatementBuilder(const Parameters& p, std::string_view database_type, std::string_view company,
                                   std::string_view unit)
    : p_(p), ansi_(db::uses_left_outer_join(database_type)), company_(company), unit_(unit) {}

void StatementBuilder::item(db::SqlBuilder& s, ItemColumn c) const {
    if (c == ItemColumn::none || !p_.item_selected()) return;
    range(s, item_column(c), p_.item_from.view(), p_.item_to.view());
    s << " AND ";
}

void StatementBuilder::branch(db::SqlBuilder& s, const Branch& b) const {
    s << b.select << " ";
    if (!b.master_data) s << b.from;
    else if (ansi_) s << b.from << kOuterJoin;
    else s << b.from_other;
    s << " " << b.company;
    s.text(company_) << b.unit;
    s.text(unit_) << " AND ";
    item(s, b.item);
    s << b.middle;
    if (!b.master_data) return;
    if (p_.commodity_selected()) {
        range(s, kCommodity, p_.commodity_from.view(), p_.commodity_to.view());
        s << " AND ";
    }
    s << b.tail;
    if (!ansi_) s << kOuterJoinTail;
    if (p_.planner_selected()) {
        s << kPlannerOpen;
        range(s, kPlanner, p_.planner_from.view(), p_.planner_to.view());
        s << ") ";
    }
    s << b.group_by;
}

db::SqlBuilder StatementBuilder::statement(std::span<const Branch* const> branches, db::Literal order_by) const {
    db::SqlBuilder s(kStatementBuffer);
    bool first = true;
    for (const Branch* b : branches) {
        if (!first) s << " UNION ";
        first = false;
        branch(s, *b);
    }
    s << order_by;
    return s;
}

// ---------------------------------------------------------------- numbers

std::optional<Decimal> quantity_of(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) return Decimal();
    try {
        Decimal v = Decimal::parse(text).abs();
        return v.scale() > 3 ? v.rounded(3) : v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string quantity_text(const Decimal& v) { return edit(v, "ZZZZZ.ZZ9,999"); }
std::string difference_text(const Decimal& v) { return edit(v, "------.--9,999"); }

// ---------------------------------------------------------------- heading

void set_heading(pgms::ReportPages& report, const Parameters& p, std::string_view line6_left) {
    std::string l3(132, ' '), l4(132, ' '), l5(132, ' '), l6(132, ' '), l7(132, ' ');
    pgms::place_at(l3, 27, "COD. ITEM INI:");
    pgms::place_at(l3, 42, p.item_from.view());
    pgms::place_at(l3, 59, "COMMC.CODE INI:");
    pgms::place_at(l3, 75, p.commodity_from.view());
    pgms::place_at(l3, 86, "PLANEJADOR INI:");
    pgms::place_at(l3, 102, p.planner_from.view());
    pgms::place_at(l3, 109, "'*'-EM PROCESSO");
    for (std::size_t col : {37, 70, 97}) pgms::place_at(l4, col, "FIN:");
    pgms::place_at(l4, 42, p.item_to.view());
    pgms::place_at(l4, 75, p.commodity_to.view());
    pgms::place_at(l4, 102, p.planner_to.view());
    pgms::place_at(l5, 1, "CODIGO ITEM");
    pgms::place_at(l5, 18, "DESCRICAO");
    pgms::place_at(l5, 74, "U/M");
    pgms::place_at(l6, 1, line6_left);
    pgms::place_at(l6, 48, std::string(33, '-') + " E S T O Q U E S " + std::string(35, '-'));
    pgms::place_at(l7, 50, "RECEBIMENTO        FISICO    EM PRODUTO          TOTAL        FISCAL      DIFERENCA");
    report.set_caption_lines(l3, l4);
    report.set_more_heading_lines({{l5, 2}, {l6, 1}, {l7, 1}, {"", 1}});
}

// ---------------------------------------------------------------- queries

bool run_query(const db::DbContext& ctx, const db::SqlBuilder& sql, std::initializer_list<db::Column> fields,
               const std::function<void()>& row) {
    db::Query q(ctx);
    q.exec(sql);
    for (const db::Column& c : fields) q.bind(c);
    while (q.fetch()) row();
    q.close();
    return !q.failed();
}

// ---------------------------------------------------------------- the run

AnalysisRun::AnalysisRun(pgms::BatchRun& run, std::string_view work_name, std::size_t work_record,
                         std::size_t work_key)
    : run_(run), work_name_(work_name), work_record_(work_record), work_key_(work_key) {}

StatementBuilder AnalysisRun::statements() const {
    return StatementBuilder(params_, run_.database_type().str(), run_.company().str(), run_.unit().str());
}

void AnalysisRun::overflow(std::string_view item) {
    if (overflowed_.insert(std::string(item)).second)
        run_.work_failed("quantidade acima de 8 digitos no item " + std::string(item));
}

void AnalysisRun::run(const pgms::PageHeading& heading, std::string_view line6_left, std::string_view print_name,
                      const std::function<void(pgms::ReportPages&)>& body) {
    print_name_ = print_name;
    Text<21> stamp;
    run_.server_stamp(stamp);
    if (!run_.read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterFile)) {
        run_.no_report();
        return;
    }
    // The ranges' last values as the heading shows them.
    params_.adjust();
    const bool ended = pgms::run_with_report(run_, heading, [&](pgms::ReportPages& report) {
        report.set_heading_text(params_.heading.view());
        report.set_run_stamp(stamp.view());
        set_heading(report, params_, line6_left);
        check_print(report.open());
        // A new empty work file in the temporary folder.
        Text<1> kind("N");
        Text<8> program(run_.program_id()), base(work_name_);
        Text<256> path;
        call(routines::STDR0039, kind, program, base, path, run_.database_type(), run_.env(), run_.conn());
        work_ = std::make_unique<files::IndexedFile>(files::native_path(path.view()), work_record_,
                                                     files::KeySpec{0, work_key_, false});
        check_work(work_->open(files::OpenMode::output));
        check_work(work_->close());
        check_work(work_->open(files::OpenMode::io));
        if (run_.result_is(0)) body(report);
        // The end step.
        // A query that stopped early: the frame ends the report with its
        // incomplete-report line and the run does not answer "00000".
        if (query_failed_) {
            run_.report_incomplete("falha na leitura do banco de dados");
        } else if (!report.printed()) {
            check_print(report.page_check());
            check_print(report.write(kEmptyRun, 1));
        }
        check_work(work_->close());
        Text<1> mode("D");
        call(routines::STDR0019, mode, path, run_.database_type(), run_.env(), run_.conn());
        if (!run_.finish_report(report, print_name_)) throw pgms::FileError{};
    });
    if (!ended) return;
    run_.delete_parameters();
}

// ---------------------------------------------------------------- outside routines

std::vector<Component> AnalysisRun::components(std::string_view item, std::string_view lot, const Decimal& quantity) {
    std::vector<Component> out;
    Text<1> function("1");
    Text<16> product(item);
    Text<15> product_lot(lot);
    Num<8, 3> qty(quantity);
    Num<3> count;
    std::string table(500 * sizeof(ComponentLot), ' ');
    call(routines::CHK00208, function, product, product_lot, qty, count, table, run_.company(), run_.unit(),
         run_.database_type(), run_.env(), run_.conn());
    const auto n = std::min<std::int64_t>(count.value().to_int64(), 500);
    for (std::int64_t i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i) * sizeof(ComponentLot);
        const ComponentLot& e = field_at<ComponentLot>(std::span<char>(table), at);
        Component c;
        c.item = e.item.view();
        c.lot = e.lot.view();
        c.quantity = e.quantity.is_numeric() ? e.quantity.value() : Decimal();
        // The component's master data.
        Text<1> f3("3"), f1("1");
        Text<16> code(c.item), t16a, t16b;
        Text<55> description;
        Text<4> unit;
        Text<2> type;
        Text<10> commodity;
        Text<40> t40;
        Num<8, 3> n1, n2, n3;
        Num<5> rc;
        call(routines::CHK00002, f3, code, description, unit, type, t16a, commodity, t16b, t40, n1, n2, n3, rc,
             run_.company(), run_.unit(), run_.database_type(), run_.env(), run_.conn());
        Text<1> origin, a1, a4;
        Text<15> a15;
        Text<2> a2, a5, a6, user;
        Text<3> a3;
        call(routines::CHK00003, f1, code, origin, a15, a2, a4, a3, a5, a6, user, rc, run_.company(),
             run_.unit(), run_.database_type(), run_.env(), run_.conn());
        pgms::ItemStockAnswers stock;
        pgms::call_item_stock(
            stock.call(f3, code, rc, {run_.company(), run_.unit(), run_.database_type(), run_.env(), run_.conn()}));
        c.description = description.str();
        c.unit = unit.str();
        c.commodity = commodity.str();
        c.planner = stock.planner.str();
        c.origin = origin.str();
        if (!params_.component_passes(c.item, c.commodity, c.planner)) continue;
        if (c.quantity.is_zero() || c.lot.find_first_not_of(' ') == std::string::npos) continue;
        out.push_back(std::move(c));
    }
    return out;
}

std::optional<LotReceipt> AnalysisRun::lot_receipt(std::string_view item, std::string_view lot) {
    Text<1> function("2"), supplier_type;
    Text<16> code(item);
    Text<15> lot_code(lot);
    Num<10> note;
    Num<3> line;
    Text<5> supplier;
    Text<10> invoice;
    Num<8, 3> quantity;
    Num<8> date;
    Num<5> rc;
    call(routines::CHK00210, function, code, lot_code, note, line, supplier_type, supplier, invoice, quantity,
         date, rc, run_.company(), run_.unit(), run_.database_type(), run_.env(), run_.conn());
    if (!succeeded(rc)) return std::nullopt;
    return LotReceipt{note.str(), supplier_type.str(), supplier.str(), invoice.str()};
}

}  // namespace erp::mtl::analysis
