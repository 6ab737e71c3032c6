// Blocks H and K of the fiscal file (blocks_h_k.hpp).
//
// Block H: one cursor over the inventory book (the company's own stock of
// LVFARICD and the goods of or with other parties of LVFARITE, one UNION
// ordered by inventory date, reason, item, participant type and code) with
// three control breaks: an inventory (date and reason) gives one H005, each
// item of it its block-0 unit and item, each participant of the item up to
// three H010 lines in the order own stock "0", goods held by the
// participant "1", goods of the participant held "2". H005 takes its line
// sequence before its H010 lines and is filed after them, with their sum.
//
// Block K: a cursor over the K periods of LVFARACD stays open while, per
// period, the stock scan (K200 at the period's last day, from the
// inventory book), the reclassification scan (K220) and the production
// scan (K230 with its K235 lines) open and read cursors of their own. Every
// K line files under "K100" with the block's next sequence, so the block
// reads in the order the lines took their numbers; K230 takes its number
// when its order starts, before its K235 lines.
//
// From layout "017" the layout wants K010 (the kind of block K) whenever
// K001 says the block has data: "|K010|1|" (the complete layout, the file
// carries K235) follows K001, counted in K990 and block 9.
//
// The scans take their rows by inner joins on the item registers (item,
// unit, fiscal data, class; participant, country and city for goods of
// other parties), so a row whose register row is missing would be gone
// without a word. Before each scan a search of the same rows with those
// registers taken by outer joins names on the run's report each inventory
// line, stock line, reclassification and production order such a row
// leaves out (and the run ends with 02146); a reclassification or an order
// is then left out whole, its line and its items, so that the file never
// declares part of an order or names an item it does not describe.
//
// A production order's sums keep their sign until its totals are complete
// (a reversal subtracts from its posting); the quantities are written
// without sign.
#include "pgms/TXB/efd/blocks_h_k.hpp"

#include <array>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/TXB/efd/registers.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/left_out.hpp"
#include "runtime/fields/date.hpp"

namespace erp::txb::efd {

namespace {

// A quoted run of N characters C, as a constant piece of a statement.
template <std::size_t N, char C>
struct Repeated {
    char s[N + 3]{};
    constexpr Repeated() {
        s[0] = '\'';
        for (std::size_t i = 1; i <= N; ++i) s[i] = C;
        s[N + 1] = '\'';
    }
    constexpr std::string_view view() const { return {s, N + 2}; }
};
inline constexpr Repeated<55, ' '> kBlank55;
inline constexpr Repeated<15, ' '> kBlank15;
inline constexpr Repeated<40, ' '> kBlank40;
inline constexpr Repeated<10, ' '> kBlank10;
inline constexpr Repeated<30, ' '> kBlank30;

// The company and unit of the run, as the statements compare them.
void company_and_unit(const ScanKey& k, db::SqlBuilder& sql, db::Literal company_column, db::Literal unit_column) {
    sql << company_column << " = ";
    sql.text(k.company) << " AND " << unit_column << " = ";
    sql.text(k.unit);
}

// " AND <column> >= <first day> AND <column> <= <last day>" of the period.
void period_bounds(db::SqlBuilder& sql, db::Literal column, const PeriodRow& period) {
    sql << " AND " << column << " >= ";
    sql.date_ymd(period.first) << " AND " << column << " <= ";
    sql.date_ymd(period.last);
}

// INVENTORY-DATE-CONDITION: the inventories the run declares, the
// condition followed by " AND ".
void inventory_date_condition(db::SqlBuilder& sql, const EfdParameterRecord& p) {
    const bool date = p.h_by_inventory_date(), inside = p.h_inventories_in_period();
    if (date && inside) {
        sql << "((ARIHD_DATA_INV >= ";
        sql.date_dmy(p.first_day) << " AND ARIHD_DATA_INV <= ";
        sql.date_dmy(p.last_day) << ") OR (ARIHD_DATA_INV = ";
        sql.date_dmy(p.inventory_date) << ")) AND ";
    } else if (inside) {
        sql << "ARIHD_DATA_INV >= ";
        sql.date_dmy(p.first_day) << " AND ARIHD_DATA_INV <= ";
        sql.date_dmy(p.last_day) << " AND ";
    } else if (date) {
        sql << "ARIHD_DATA_INV = ";
        sql.date_dmy(p.inventory_date) << " AND ";
    }
}

// The own part's participant columns: blanks and zeros, then a blank.
void own_participant_literals(db::SqlBuilder& sql) {
    sql << db::Literal(kBlank55.view()) << ",'00000',' ','000000000000000','00000000000',"
        << db::Literal(kBlank15.view()) << ",'0000000'," << db::Literal(kBlank40.view()) << ",0,"
        << db::Literal(kBlank10.view()) << "," << db::Literal(kBlank30.view()) << " ";
}

constexpr db::Literal kItemColumnsWithAccount =
    "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ADCIT_CLASS_FISCAL,ADCIT_TIPO_ITEM,ADCIT_CONTA_ESTQ,ACLFI_NBMSH,ACLFI_CEST,"
    "ACLFI_EX_IPI,ACLFI_COD_GEN,ACLFI_COD_LST,AUNIM_DESCRICAO,AUNIM_COD_FISCAL";
constexpr db::Literal kItemColumns =
    "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ADCIT_CLASS_FISCAL,ADCIT_TIPO_ITEM,ACLFI_NBMSH,ACLFI_CEST,ACLFI_EX_IPI,"
    "ACLFI_COD_GEN,ACLFI_COD_LST,AUNIM_DESCRICAO,AUNIM_COD_FISCAL";
constexpr db::Literal kParticipantColumns =
    "AEMPR_RAZAO_SOCIAL,COD_PAIS_IBGE,AEMPR_CGC_CPF,AEMPR_CGC,AEMPR_CPF,AEMPR_INSC_EST,COD_MUNIC_IBGE,AEMPR_RUA_AV,"
    "AEMPR_NRO,AEMPR_COMPL,AEMPR_BAIRRO_DIST";
constexpr db::Literal kOtherPartiesJoins =
    " AND AEMPR_TIPO = ARITE_TIPO_EMP AND AEMPR_CODIGO = ARITE_COD_EMP AND PAIS = AEMPR_PAIS AND "
    "UNIDADE_FEDERACAO = AEMPR_ESTADO AND MUNICIPIO = AEMPR_CIDADE";

// yyyymmdd (digits of a row) as ddmmyyyy.
template <class F>
std::string dmy(const F& ymd) {
    return ymd_to_dmy(ymd.view());
}

// Item types that blocks K take (not "06" or above but "10").
bool qualifying_type(std::string_view t) {
    return t == "00" || t == "01" || t == "02" || t == "03" || t == "04" || t == "05" || t == "10";
}

void register_row_item(EfdRun& run, const RegistryPart& reg, std::string_view item) {
    register_unit(run, reg.unit_input());
    register_item(run, reg.item_input(item));
}

std::string quantity_text(const Decimal& q) { return EfdRun::number('4', q, 12); }

// An unsigned 9(8)V999 quantity, as the K writers hold it.
Decimal unsigned_quantity(const Decimal& v) {
    Num<8, 3> n;
    n.set(v);
    return n.value();
}

// ---------------------------------------------------------------- block H

// The inventory lines the scan's inner joins leave out: the book's own and
// other parties' lines of the chosen inventories with the item, its unit
// and (for goods of or with other parties) the participant with its
// country and city taken by outer joins. Each item and participant whose
// row is missing is named on the run's report with the first missing
// register; block H declares the rest, and H005 sums what it holds.
constexpr db::Literal kHLeftOutOwn =
    "SELECT ARICD_COD_ITEM,' ','     ',AITCD_COD_ITEM,AITCD_UNID_MEDIDA,AUNIM_CODIGO,'X','X ','X ','X ',"
    "'X','X' FROM LVFARIHD INNER JOIN LVFARICD ON ARICD_EMPRESA = ARIHD_EMPRESA AND ARICD_UNIDADE = "
    "ARIHD_UNIDADE AND ARICD_DATA_INV = ARIHD_DATA_INV LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ARICD_COD_ITEM "
    "LEFT OUTER JOIN GRLAUNIM ON AUNIM_CODIGO = AITCD_UNID_MEDIDA WHERE ";
constexpr db::Literal kHLeftOutOwnWhere =
    "(ARICD_QTD_INV <> 0 OR ARICD_QTD_REC <> 0 OR ARICD_QTD_PROC <> 0 OR ARICD_VALOR_1 <> 0 OR "
    "ARICD_VALOR_REC_1 <> 0 OR ARICD_VALOR_PROC1 <> 0) AND (AITCD_COD_ITEM IS NULL OR AUNIM_CODIGO IS NULL)";
constexpr db::Literal kHLeftOutOthers =
    " UNION SELECT ARITE_COD_ITEM,ARITE_TIPO_EMP,ARITE_COD_EMP,AITCD_COD_ITEM,AITCD_UNID_MEDIDA,AUNIM_CODIGO,"
    "AEMPR_CODIGO,AEMPR_PAIS,PAIS,AEMPR_ESTADO,AEMPR_CIDADE,MUNICIPIO FROM LVFARIHD INNER JOIN LVFARITE ON "
    "ARITE_EMPRESA = ARIHD_EMPRESA AND ARITE_UNIDADE = ARIHD_UNIDADE AND ARITE_DATA_INV = ARIHD_DATA_INV "
    "LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ARITE_COD_ITEM LEFT OUTER JOIN GRLAUNIM ON AUNIM_CODIGO = "
    "AITCD_UNID_MEDIDA LEFT OUTER JOIN SUPAEMPR ON AEMPR_TIPO = ARITE_TIPO_EMP AND AEMPR_CODIGO = ARITE_COD_EMP "
    "LEFT OUTER JOIN GRLAPAIS ON PAIS = AEMPR_PAIS LEFT OUTER JOIN GRLAMUNI ON UNIDADE_FEDERACAO = AEMPR_ESTADO "
    "AND MUNICIPIO = AEMPR_CIDADE WHERE ";
constexpr db::Literal kHLeftOutOthersWhere =
    "(AITCD_COD_ITEM IS NULL OR AUNIM_CODIGO IS NULL OR AEMPR_CODIGO IS NULL OR PAIS IS NULL OR MUNICIPIO IS "
    "NULL) ORDER BY 1,2,3";
constexpr std::size_t kHLeftOutWidths[] = {16, 1, 5, 16, 4, 4, 5, 2, 2, 2, 30, 30};
constexpr pgms::JoinedRegister kHLeftOutRegisters[] = {
    {3, "ITEM NAO CADASTRADO (ENGAITCD)"},
    {5, "UNIDADE {} NAO CADASTRADA (GRLAUNIM)", {4}},
    {6, "PARTICIPANTE {} {} NAO CADASTRADO (SUPAEMPR)", {1, 2}},
    {8, "PAIS {} DO PARTICIPANTE NAO CADASTRADO (GRLAPAIS)", {7}},
    {11, "MUNICIPIO {} DO PARTICIPANTE NAO CADASTRADO (GRLAMUNI)", {10}},
};

}  // namespace

namespace blocks_h_k_detail {
namespace {

// Runs the search of what a scan's inner joins leave out
// (pgms/common/left_out.hpp), names each document found on the run's
// report with the line `line` makes of it and gives the documents found
// (each as the search's first `document_columns` columns, blank between).
// The search failing ends the run (01599, `row` naming it).
using LeftOutLine = std::function<std::string(const pgms::LeftOutDocument&)>;

// A left-out stock line's columns: the item, the participant's type and
// its code.
std::string_view left_out_item(std::string_view doc) { return doc.substr(0, 16); }
std::string_view left_out_participant_type(std::string_view doc) { return doc.substr(17, 1); }
std::string_view left_out_participant_code(std::string_view doc) { return doc.substr(19); }
// A left-out reclassification's columns: its day (year first), the item it
// moves from and the item it moves to.
std::string_view left_out_origin_item(std::string_view doc) { return doc.substr(9, 16); }
std::string_view left_out_destination_item(std::string_view doc) { return doc.substr(26, 16); }
std::set<std::string> name_left_out(EfdRun& run, const db::SqlBuilder& sql, std::span<const std::size_t> widths,
                                    std::size_t document_columns, std::span<const pgms::JoinedRegister> registers,
                                    std::string_view row, const LeftOutLine& line,
                                    const std::function<bool(std::span<const std::string_view>)>& keep = {}) {
    const auto found = pgms::find_left_out(run.context(), sql, widths, document_columns, registers, keep);
    if (!found) throw RunFailure{1599, std::string(row)};
    std::set<std::string> documents;
    for (const pgms::LeftOutDocument& d : *found) {
        run.leave_out(line(d));
        documents.insert(d.document);
    }
    return documents;
}

// The line of a stock line left out ("<what> <item> [DO PARTICIPANTE
// <type> <code>] NAO INCLUIDO NO ARQUIVO: <why>"), the search's first
// columns being item, participant type and code.
LeftOutLine stock_line_left_out(std::string_view what) {
    return [what](const pgms::LeftOutDocument& d) {
        const std::string_view doc(d.document);
        std::string line(what);
        line += EfdRun::text(left_out_item(doc));
        std::string why = d.why;
        const std::string code = EfdRun::text(left_out_participant_code(doc));
        if (left_out_participant_type(doc) != " ") {
            line += " DO PARTICIPANTE ";
            line += left_out_participant_type(doc);
            line += ' ';
            line += code;
        } else if (!code.empty() && why.ends_with("(SUPAEMPR)")) {
            // Goods of or with other parties that name no participant.
            line += " DE TERCEIROS";
            why = "SEM PARTICIPANTE";
        }
        return line + " NAO INCLUIDO NO ARQUIVO: " + why;
    };
}

}  // namespace
}  // namespace blocks_h_k_detail

using namespace blocks_h_k_detail;

namespace {

// Names each inventory line left out ("INVENTARIO ITEM ..."); the search
// failing ends the run (01599).
void name_inventory_left_out(EfdRun& run) {
    const ScanKey k = scan_key(run);
    db::SqlBuilder sql;
    sql << kHLeftOutOwn;
    company_and_unit(k, sql, "ARIHD_EMPRESA", "ARIHD_UNIDADE");
    sql << " AND ";
    inventory_date_condition(sql, k.params);
    sql << kHLeftOutOwnWhere << kHLeftOutOthers;
    company_and_unit(k, sql, "ARIHD_EMPRESA", "ARIHD_UNIDADE");
    sql << " AND ";
    inventory_date_condition(sql, k.params);
    sql << kHLeftOutOthersWhere;
    name_left_out(run, sql, kHLeftOutWidths, 3, kHLeftOutRegisters, "H010 REGISTROS",
                  stock_line_left_out("INVENTARIO ITEM "));
}

class InventoryScan {
public:
    explicit InventoryScan(EfdRun& run) : run_(run), cursor_(run.context(), "LVFARIHD") {}

    void run() {
        name_inventory_left_out(run_);
        bind_inventory_columns(cursor_, row_, reg_);
        cursor_.open(inventory_statement(scan_key(run_)));
        fetch();
        while (!cursor_.ended()) inventory();
        cursor_.close();
        name_missing_book();
    }

private:
    bool fetch() { return fetch_inventory_row(cursor_, row_, reg_); }

    // Block H by an inventory date whose book holds nothing to declare (not
    // generated, or without items): the file is written without it, and
    // the run names the book.
    void name_missing_book() {
        const EfdParameterRecord& p = run_.params();
        if (!p.h_by_inventory_date() || dates_.contains(dmy_to_ymd(p.inventory_date.view()))) return;
        const std::string_view d = p.inventory_date.view();
        run_.leave_out("LIVRO DE INVENTARIO DE " + pgms::slashed_dmy(d) +
                       " NAO INCLUIDO NO ARQUIVO: NAO GERADO OU SEM ITENS (TXBI0002)");
    }

    // WRITE-H005-GROUP: one inventory date and reason.
    void inventory() {
        run_.has_data(Block::H);
        const std::string date(row_.date.view()), reason(row_.reason.view());
        dates_.insert(date);
        total_ = Decimal(0);
        const std::size_t sequence = run_.next_sequence(Block::H);
        while (!cursor_.ended() && row_.date.view() == date && row_.reason.view() == reason) item(date, reason);
        auto line = EfdRun::line("H005");
        line.add(ymd_to_dmy(date)).add(EfdRun::number('3', total_, 13)).add(EfdRun::text(reason));
        run_.file(Block::H, "H005", line, "H005", {}, sequence);
    }

    // WRITE-H010-ITEM: the item's unit and item in block 0, then its
    // participants.
    void item(const std::string& date, const std::string& reason) {
        const std::string code(row_.item.view());
        register_row_item(run_, reg_, code);
        const std::string unit = EfdRun::text(reg_.unit_code.view());
        while (!cursor_.ended() && row_.date.view() == date && row_.reason.view() == reason && row_.item.view() == code)
            participant(date, reason, code, unit);
    }

    // WRITE-H010-PARTICIPANT: the rows of one participant summed, then up
    // to three lines.
    void participant(const std::string& date, const std::string& reason, const std::string& code,
                     const std::string& unit) {
        const std::string type(reg_.participant_type.view()), number(reg_.participant_code.view());
        const std::string account = EfdRun::text(reg_.stock_account.view());
        std::string part;
        if (reg_.has_participant()) {
            part = type + number;
            register_participant(run_, reg_.participant_input());
        }
        Decimal own_q, own_v, with_q, with_v, of_q, of_v;
        while (!cursor_.ended() && row_.date.view() == date && row_.reason.view() == reason &&
               row_.item.view() == code && reg_.participant_type.view() == type &&
               reg_.participant_code.view() == number) {
            if (row_.kind == "0") {
                own_q = own_q + row_.quantity_1.value();
                own_v = own_v + row_.value_1.value();
            } else if (row_.kind == "1") {
                of_q = of_q + row_.quantity_2.value();
                of_v = of_v + row_.value_2.value();
                with_q = with_q + row_.quantity_3.value();
                with_v = with_v + row_.value_3.value();
            }
            fetch();
        }
        const EfdParameterRecord& p = run_.params();
        if (!own_q.is_zero() || !own_v.is_zero()) h010(code, unit, own_q, own_v, "0", {}, account);
        if (!with_q.is_zero() || !with_v.is_zero())
            h010(code, unit, with_q, with_v, "1", part, EfdRun::text(p.h_item_codes[1].view()));
        if (!of_q.is_zero() || !of_v.is_zero())
            h010(code, unit, of_q, of_v, "2", part, EfdRun::text(p.h_item_codes[0].view()));
    }

    // WRITE-H010: the unit value with seven decimals, cut to the mask's
    // six; zero when the quantity is zero.
    void h010(const std::string& code, const std::string& unit, const Decimal& quantity, const Decimal& value,
              std::string_view ownership, const std::string& part, const std::string& account) {
        Num<8, 3> q;
        q.set(quantity);
        Num<10, 2> v;
        v.set(value);
        const Decimal unit_value = q.value().is_zero() ? Decimal(0) : divide(v.value(), q.value(), 7);
        total_ = total_ + v.value();
        auto line = EfdRun::line("H010");
        line.add(EfdRun::text(code))
            .add(unit)
            .add(quantity_text(q.value()))
            .add(EfdRun::number('5', unit_value, 17))
            .add(EfdRun::number('3', v.value(), 13))
            .add(ownership)
            .add(part)
            .add("")
            .add(account)
            .add(EfdRun::number('3', Decimal(0), 13));
        run_.file(Block::H, "H010", line, "H005", {}, run_.next_sequence(Block::H));
    }

    EfdRun& run_;
    RowCursor cursor_;
    InventoryRow row_;
    RegistryPart reg_;
    Decimal total_;
    std::set<std::string> dates_;  // the inventory dates declared (yyyymmdd)
};

// ---------------------------------------------------------------- block K

// The stock lines at a period's end that the K200 scan's inner joins
// leave out: the scan's rows with the item, its unit, its fiscal data
// (CSTADCIT and its class in GRLACLFI) and the participant with its
// country and city taken by outer joins. An item whose fiscal data give a
// type block K does not carry is left out by intent and not named; one
// without fiscal data is named, since its type cannot be told.
constexpr db::Literal kK200LeftOutOwn =
    "SELECT ARICD_COD_ITEM,' ','     ',AITCD_COD_ITEM,AITCD_UNID_MEDIDA,AUNIM_CODIGO,'X','X ','X ','X ','X','X',"
    "ADCIT_EMPRESA,ADCIT_CLASS_FISCAL,ACLFI_EMPRESA FROM LVFARIHD INNER JOIN LVFARICD ON ARICD_EMPRESA = "
    "ARIHD_EMPRESA AND ARICD_UNIDADE = ARIHD_UNIDADE AND ARICD_DATA_INV = ARIHD_DATA_INV LEFT OUTER JOIN ENGAITCD "
    "ON AITCD_COD_ITEM = ARICD_COD_ITEM LEFT OUTER JOIN GRLAUNIM ON AUNIM_CODIGO = AITCD_UNID_MEDIDA "
    "LEFT OUTER JOIN CSTADCIT ON ADCIT_EMPRESA = ARICD_EMPRESA AND ADCIT_UNIDADE = ARICD_UNIDADE AND "
    "ADCIT_COD_ITEM = ARICD_COD_ITEM LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = "
    "ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL WHERE ";
constexpr db::Literal kK200LeftOutOwnWhere =
    " AND (ARICD_QTD_INV <> 0 OR ARICD_QTD_REC <> 0 OR ARICD_QTD_PROC <> 0)";
constexpr db::Literal kK200LeftOutOthers =
    " UNION SELECT ARITE_COD_ITEM,ARITE_TIPO_EMP,ARITE_COD_EMP,AITCD_COD_ITEM,AITCD_UNID_MEDIDA,AUNIM_CODIGO,"
    "AEMPR_CODIGO,AEMPR_PAIS,PAIS,AEMPR_ESTADO,AEMPR_CIDADE,MUNICIPIO,ADCIT_EMPRESA,ADCIT_CLASS_FISCAL,ACLFI_EMPRESA "
    "FROM LVFARIHD INNER JOIN LVFARITE ON ARITE_EMPRESA = ARIHD_EMPRESA AND ARITE_UNIDADE = ARIHD_UNIDADE AND "
    "ARITE_DATA_INV = ARIHD_DATA_INV LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = ARITE_COD_ITEM LEFT OUTER JOIN "
    "GRLAUNIM ON AUNIM_CODIGO = AITCD_UNID_MEDIDA LEFT OUTER JOIN CSTADCIT ON ADCIT_EMPRESA = ARITE_EMPRESA AND "
    "ADCIT_UNIDADE = ARITE_UNIDADE AND ADCIT_COD_ITEM = ARITE_COD_ITEM LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = "
    "ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL LEFT OUTER JOIN "
    "SUPAEMPR ON AEMPR_TIPO = ARITE_TIPO_EMP AND AEMPR_CODIGO = ARITE_COD_EMP LEFT OUTER JOIN GRLAPAIS ON PAIS = "
    "AEMPR_PAIS LEFT OUTER JOIN GRLAMUNI ON UNIDADE_FEDERACAO = AEMPR_ESTADO AND MUNICIPIO = AEMPR_CIDADE WHERE ";
constexpr db::Literal kK200LeftOutOthersWhere =
    " AND (ARITE_QTD_DE <> 0 OR ARITE_QTD_EM <> 0) AND (AITCD_COD_ITEM IS NULL OR AUNIM_CODIGO IS NULL OR "
    "ADCIT_EMPRESA IS NULL OR ACLFI_EMPRESA IS NULL OR AEMPR_CODIGO IS NULL OR PAIS IS NULL OR MUNICIPIO IS NULL)";
constexpr db::Literal kK200LeftOutWanted =
    " AND (ADCIT_EMPRESA IS NULL OR (ADCIT_TIPO_ITEM >= '00' AND ADCIT_TIPO_ITEM <= '06') OR ADCIT_TIPO_ITEM = "
    "'10')";
constexpr std::size_t kK200LeftOutWidths[] = {16, 1, 5, 16, 4, 4, 5, 2, 2, 2, 30, 30, 2, 15, 2};
constexpr pgms::JoinedRegister kK200LeftOutRegisters[] = {
    {3, "ITEM NAO CADASTRADO (ENGAITCD)"},
    {5, "UNIDADE {} NAO CADASTRADA (GRLAUNIM)", {4}},
    {12, "ITEM SEM DADOS FISCAIS (CSTADCIT)"},
    {14, "CLASSIFICACAO FISCAL {} NAO CADASTRADA (GRLACLFI)", {13}},
    {6, "PARTICIPANTE {} {} NAO CADASTRADO (SUPAEMPR)", {1, 2}},
    {8, "PAIS {} DO PARTICIPANTE NAO CADASTRADO (GRLAPAIS)", {7}},
    {11, "MUNICIPIO {} DO PARTICIPANTE NAO CADASTRADO (GRLAMUNI)", {10}},
};

// Names each stock line of the period's last day left out ("ESTOQUE ITEM
// ..."); the search failing ends the run (01599).
void name_period_stock_left_out(EfdRun& run, const PeriodRow& period) {
    const ScanKey k = scan_key(run);
    const auto day = [&](db::SqlBuilder& sql) {
        company_and_unit(k, sql, "ARIHD_EMPRESA", "ARIHD_UNIDADE");
        sql << " AND ARIHD_DATA_INV = ";
        sql.date_ymd(period.last);
    };
    db::SqlBuilder sql;
    sql << kK200LeftOutOwn;
    day(sql);
    sql << kK200LeftOutOwnWhere << kK200LeftOutWanted
        << " AND (AITCD_COD_ITEM IS NULL OR AUNIM_CODIGO IS NULL OR ADCIT_EMPRESA IS NULL OR ACLFI_EMPRESA IS NULL)"
        << kK200LeftOutOthers;
    day(sql);
    sql << kK200LeftOutOthersWhere << kK200LeftOutWanted << " ORDER BY 1,2,3";
    name_left_out(run, sql, kK200LeftOutWidths, 3, kK200LeftOutRegisters, "K200 REGISTROS",
                  stock_line_left_out("ESTOQUE ITEM "));
}

}  // namespace

namespace blocks_h_k_detail {
namespace {

// A K220 or K230 search row names an item and then its registers as the
// scans join them (item, unit, fiscal data, class), every one read from a
// column of the search (16, 16, 4, 4, 2, 15, 2, 2 wide); the fiscal data's
// item type last.
constexpr db::Literal kItemRegistersLeftOut =
    "AITCD_COD_ITEM,AITCD_UNID_MEDIDA,AUNIM_CODIGO,ADCIT_EMPRESA,ADCIT_CLASS_FISCAL,ACLFI_EMPRESA,ADCIT_TIPO_ITEM";

// The registers of the item in column `item`, whose registers follow it.
constexpr std::array<pgms::JoinedRegister, 4> item_registers_after(std::size_t item) {
    return {{
        {item + 1, "ITEM {} NAO CADASTRADO (ENGAITCD)", {item, 0}},
        {item + 3, "UNIDADE {} DO ITEM {} NAO CADASTRADA (GRLAUNIM)", {item + 2, item}},
        {item + 4, "ITEM {} SEM DADOS FISCAIS (CSTADCIT)", {item, 0}},
        {item + 6, "CLASSIFICACAO FISCAL {} DO ITEM {} NAO CADASTRADA (GRLACLFI)", {item + 5, item}},
    }};
}

// Whether a search row's item is one the scan takes: its fiscal data
// missing (its type is not known then: it counts) or its type one of
// `types`.
bool item_taken(std::span<const std::string_view> columns, std::size_t item,
                const std::function<bool(std::string_view)>& types) {
    return columns[item + 4].find_first_not_of(' ') == std::string_view::npos || types(columns[item + 7]);
}

// The outer joins of the registers of the item in `item`, its fiscal data
// that of company `company` and unit `unit`.
void item_registers_outer_joins(db::SqlBuilder& sql, db::Literal item, db::Literal company, db::Literal unit) {
    sql << " LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = " << item
        << " LEFT OUTER JOIN GRLAUNIM ON AUNIM_CODIGO = AITCD_UNID_MEDIDA LEFT OUTER JOIN CSTADCIT ON ADCIT_EMPRESA = "
        << company << " AND ADCIT_UNIDADE = " << unit << " AND ADCIT_COD_ITEM = " << item
        << " LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND "
           "ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL";
}

// ---------------------------------------------------------------- K220 left out

// A K220 search row: day, origin, destination, side ('1' origin, '2'
// destination), then the side's item and its registers.
constexpr std::size_t kK220LeftOutWidths[] = {8, 16, 16, 1, 16, 16, 4, 4, 2, 15, 2, 2};
constexpr auto kK220LeftOutRegisters = item_registers_after(4);

// A side of a transfer: its kind in the search and the columns of its
// stock transaction.
struct TransferSide {
    db::Literal kind, item, document, number, place, lot;
};
constexpr TransferSide kTransferSides[] = {
    {"'1'", "ATRIT_COD_ITEM_O", "ATRIT_DOCUMENTO_O", "ATRIT_NUM_DOCUM_O", "ATRIT_LOCAL_O", "ATRIT_LOTE_O"},
    {"'2'", "ATRIT_COD_ITEM_D", "ATRIT_DOCUMENTO_D", "ATRIT_NUM_DOCUM_D", "ATRIT_LOCAL_D", "ATRIT_LOTE_D"},
};
// A reclassification row of the origin side (kind '1').
bool origin_side(std::string_view kind) { return kind == "1"; }

// The reclassifications of the period, each side with its item's
// registers taken by outer joins.
db::SqlBuilder k220_left_out_statement(const ScanKey& k, const PeriodRow& period) {
    db::SqlBuilder sql;
    for (const TransferSide& side : kTransferSides) {
        if (&side != kTransferSides) sql << " UNION ";
        sql << "SELECT ATRNS_DATA,ATRIT_COD_ITEM_O,ATRIT_COD_ITEM_D," << side.kind << "," << side.item << ","
            << kItemRegistersLeftOut
            << " FROM ADMATRIT INNER JOIN ADMATRNS ON ATRNS_EMPRESA = ATRIT_EMPRESA AND ATRNS_UNIDADE = ATRIT_UNIDADE "
               "AND ATRNS_COD_ITEM = "
            << side.item << " AND ATRNS_DOCUMENTO = " << side.document << " AND ATRNS_NUM_DOCUM = " << side.number
            << " AND ATRNS_LOCALIZACAO = " << side.place << " AND ATRNS_LOTE = " << side.lot;
        item_registers_outer_joins(sql, side.item, "ATRIT_EMPRESA", "ATRIT_UNIDADE");
        sql << " WHERE ";
        company_and_unit(k, sql, "ATRIT_EMPRESA", "ATRIT_UNIDADE");
        period_bounds(sql, "ATRNS_DATA", period);
    }
    sql << " ORDER BY 1,2,3,4";
    return sql;
}

// Names each reclassification of the period whose line or items a missing
// register row would leave out or cut, and gives their keys (day, origin
// and destination, blank between). The scan writes the line from the
// origin side when its item type qualifies and files each side's item that
// qualifies: the origin side counts when it would write the line, the
// destination side when the line is written and its item would be filed.
// Such a transfer is left out whole, so that no line names an item the
// file does not describe.
std::set<std::string> name_reclassifications_left_out(EfdRun& run, const PeriodRow& period) {
    std::string origin_key;       // the transfer whose origin side came last
    bool origin_writes = false;   // and whether it writes the line
    const auto counts = [&](std::span<const std::string_view> c) {
        const bool taken = item_taken(c, 4, qualifying_type);
        std::string key = std::string(c[0]) + ' ' + std::string(c[1]) + ' ' + std::string(c[2]);
        if (origin_side(c[3])) {
            origin_key = std::move(key);
            origin_writes = taken;
            return taken;
        }
        return taken && origin_writes && key == origin_key;
    };
    const auto line = [](const pgms::LeftOutDocument& d) {
        const std::string_view doc(d.document);
        return "RECLASSIFICACAO DE " + EfdRun::text(left_out_origin_item(doc)) + " PARA " +
               EfdRun::text(left_out_destination_item(doc)) + " EM " + pgms::slashed_ymd(doc) +
               " NAO INCLUIDA NO ARQUIVO: " + d.why;
    };
    return name_left_out(run, k220_left_out_statement(scan_key(run), period), kK220LeftOutWidths, 3,
                         kK220LeftOutRegisters, "ADMATRIT K220", line, counts);
}

// ---------------------------------------------------------------- K230 left out

// A K230 search row: order, row kind ('3', '5', '7' as in the scan), then
// the row's item (the produced item, or the component) and its registers.
constexpr std::size_t kK230LeftOutWidths[] = {10, 1, 16, 16, 4, 4, 2, 15, 2, 2};
constexpr auto kK230LeftOutRegisters = item_registers_after(2);

// Where rows of the production scan come from: the order's postings or its
// consumption, each joined to its order's product row.
struct OrderRowsSource {
    db::Literal table, company, unit, order, day;
};
constexpr OrderRowsSource kOrderPostings{"CPRAOPTR", "AOPTR_EMPRESA", "AOPTR_UNIDADE", "AOPTR_NUM_OP",
                                         "AOPTR_DATA_REF"};
constexpr OrderRowsSource kOrderConsumption{"CSTACALO", "ACALO_EMPRESA", "ACALO_UNIDADE", "ACALO_NUM_OP",
                                            "ACALO_DATA_REF"};

// One part of the K230 search: rows of kind `kind` from `s` in the period,
// with the registers of the item in `item`.
void order_rows_left_out(db::SqlBuilder& sql, const ScanKey& k, const PeriodRow& period, const OrderRowsSource& s,
                         db::Literal kind, db::Literal item) {
    sql << "SELECT " << s.order << "," << kind << "," << item << "," << kItemRegistersLeftOut << " FROM " << s.table
        << " INNER JOIN CPRAOPSF ON AOPSF_EMPRESA = " << s.company << " AND AOPSF_UNIDADE = " << s.unit
        << " AND AOPSF_NUM_OP = " << s.order << " AND AOPSF_TIPO_OP = 'P'";
    item_registers_outer_joins(sql, item, s.company, s.unit);
    sql << " WHERE ";
    company_and_unit(k, sql, s.company, s.unit);
    period_bounds(sql, s.day, period);
}

// The rows of the production scan of the period, each with its item's
// registers taken by outer joins: the order's production postings, an
// order with consumption and no posting, the consumption of an order whose
// product is of type 03 or 04.
db::SqlBuilder k230_left_out_statement(const ScanKey& k, const PeriodRow& period) {
    db::SqlBuilder sql;
    order_rows_left_out(sql, k, period, kOrderPostings, "'3'", "AOPTR_COD_ITEM");
    sql << " UNION ";
    order_rows_left_out(sql, k, period, kOrderConsumption, "'5'", "AOPSF_COD_ITEM");
    sql << " AND NOT EXISTS (SELECT * FROM CPRAOPTR WHERE AOPTR_EMPRESA = ACALO_EMPRESA AND AOPTR_UNIDADE = "
           "ACALO_UNIDADE AND AOPTR_NUM_OP = ACALO_NUM_OP";
    period_bounds(sql, "AOPTR_DATA_REF", period);
    sql << ") UNION ";
    order_rows_left_out(sql, k, period, kOrderConsumption, "'7'", "ACALO_COD_ITEM");
    sql << " AND EXISTS (SELECT * FROM CSTADCIT PRODUCT WHERE PRODUCT.ADCIT_EMPRESA = AOPSF_EMPRESA AND "
           "PRODUCT.ADCIT_UNIDADE = AOPSF_UNIDADE AND PRODUCT.ADCIT_COD_ITEM = AOPSF_COD_ITEM AND "
           "(PRODUCT.ADCIT_TIPO_ITEM = '03' OR PRODUCT.ADCIT_TIPO_ITEM = '04')) ORDER BY 1,2,3";
    return sql;
}

bool produced_type(std::string_view t) { return t == "03" || t == "04"; }
// A production scan row of the consumption of an order whose product is of
// type 03 or 04 (tag '7'): its component's type qualifies.
bool consumption_of_product(std::string_view tag) { return tag == "7"; }

// Names each production order of the period whose K230 or K235 lines or
// items a missing register row would leave out or cut, and gives their
// numbers: a production posting or an order without posting counts when
// its item is of type 03 or 04, a consumption when its component's type
// qualifies (either when its fiscal data is missing). Such an order is left
// out whole, so that no order is declared with part of its production or
// consumption.
std::set<std::string> name_orders_left_out(EfdRun& run, const PeriodRow& period) {
    const auto counts = [](std::span<const std::string_view> c) {
        return item_taken(c, 2, consumption_of_product(c[1]) ? qualifying_type : produced_type);
    };
    const auto line = [](const pgms::LeftOutDocument& d) {
        const std::size_t digit = d.document.find_first_not_of("0 ");
        return "ORDEM DE PRODUCAO " + (digit == std::string::npos ? std::string("0") : d.document.substr(digit)) +
               " NAO INCLUIDA NO ARQUIVO: " + d.why;
    };
    return name_left_out(run, k230_left_out_statement(scan_key(run), period), kK230LeftOutWidths, 1,
                         kK230LeftOutRegisters, "CPRAOPTR K230", line, counts);
}

}  // namespace
}  // namespace blocks_h_k_detail

namespace {

class BlockK {
public:
    explicit BlockK(EfdRun& run) : run_(run) {}

    // WRITE-K100-PERIODS: the period cursor, open while its scans run.
    void periods() {
        RowCursor cursor(run_.context(), "LVFARACD");
        bind_k100_columns(cursor, period_);
        cursor.open(k100_statement(scan_key(run_)));
        fetch_k100_row(cursor, period_);
        while (!cursor.ended()) {
            period();
            fetch_k100_row(cursor, period_);
        }
        cursor.close();
    }

private:
    void file(std::string_view code, const pgms::RecordLine& line, std::size_t sequence) {
        run_.file(Block::K, code, line, "K100", {}, sequence);
    }

    // PROCESS-K100-PERIOD.
    void period() {
        if (first_period_) {
            first_period_ = false;
            run_.has_data(Block::K);
            if (run_.version_from("017")) run_.file(Block::K, "K010", EfdRun::line("K010").add("1"));
        }
        file("K100", EfdRun::line("K100").add(dmy(period_.first)).add(dmy(period_.last)),
             run_.next_sequence(Block::K));
        const EfdParameterRecord& p = run_.params();
        if (p.generates_k200()) stock();
        if (p.generates_k220()) reclassifications();
        if (p.generates_k230()) production();
    }

    // ---- K200

    void stock() {
        RowCursor cursor(run_.context(), "LVFARICD K200");
        InventoryRow row;
        RegistryPart reg;
        name_period_stock_left_out(run_, period_);
        bind_k200_columns(cursor, row, reg);
        cursor.open(k200_statement(scan_key(run_), period_));
        fetch_k200_row(cursor, row, reg);
        while (!cursor.ended()) {
            // PROCESS-K200-ITEM
            const std::string item(row.item.view()), date = dmy(row.date);
            register_row_item(run_, reg, item);
            while (!cursor.ended() && row.item.view() == item) {
                // PROCESS-K200-PARTICIPANT
                const std::string type(reg.participant_type.view()), code(reg.participant_code.view());
                std::string part;
                if (reg.has_participant()) {
                    part = type + code;
                    register_participant(run_, reg.participant_input());
                }
                Decimal own, held_by_others, of_others;
                while (!cursor.ended() && row.item.view() == item && reg.participant_type.view() == type &&
                       reg.participant_code.view() == code) {
                    if (row.kind == "0") {
                        own = unsigned_quantity(own + row.quantity_1.value());
                    } else if (row.kind == "1") {
                        of_others = unsigned_quantity(of_others + row.quantity_2.value());
                        held_by_others = unsigned_quantity(held_by_others + row.quantity_3.value());
                    }
                    fetch_k200_row(cursor, row, reg);
                }
                const std::string item_text = EfdRun::text(item);
                const auto k200 = [&](const Decimal& q, std::string_view ind, const std::string& cod_part) {
                    if (q.is_zero()) return;
                    auto line = EfdRun::line("K200");
                    line.add(date).add(item_text).add(quantity_text(q)).add(ind).add(cod_part);
                    file("K200", line, run_.next_sequence(Block::K));
                };
                k200(own, "0", {});
                k200(held_by_others, "1", part);
                k200(of_others, "2", part);
            }
        }
        cursor.close();
    }

    // ---- K220

    void reclassifications() {
        RowCursor cursor(run_.context(), "ADMATRIT K220");
        InventoryRow row;
        ProductionRow p;
        RegistryPart reg;
        const std::set<std::string> left_out = name_reclassifications_left_out(run_, period_);
        bind_k220_columns(cursor, row, p, reg);
        cursor.open(k220_statement(scan_key(run_), period_));
        fetch_k220_row(cursor, row, p, reg);
        while (!cursor.ended()) {
            if (!left_out.empty() && left_out.contains(std::string(p.date.view()) + ' ' +
                                                       std::string(p.first_item.view()) + ' ' +
                                                       std::string(p.second_item.view()))) {
                fetch_k220_row(cursor, row, p, reg);
                continue;
            }
            const bool qualifies = qualifying_type(reg.item_type.view());
            const bool origin = row.item.view() == p.first_item.view();
            if (origin && qualifies) {
                const std::string q = quantity_text(unsigned_quantity(p.quantity.value()));
                auto line = EfdRun::line("K220");
                line.add(dmy(p.date))
                    .add(EfdRun::text(p.first_item.view()))
                    .add(EfdRun::text(p.second_item.view()))
                    .add(q)
                    .add(q);
                file("K220", line, run_.next_sequence(Block::K));
            }
            if (qualifies)
                register_row_item(run_, reg, origin ? p.first_item.view() : p.second_item.view());
            fetch_k220_row(cursor, row, p, reg);
        }
        cursor.close();
    }

    // ---- K230 and K235

    void production() {
        RowCursor cursor(run_.context(), "CPRAOPTR K230");
        InventoryRow row;
        ProductionRow p;
        RegistryPart reg;
        const std::set<std::string> left_out = name_orders_left_out(run_, period_);
        bind_k230_columns(cursor, row, p, reg);
        cursor.open(k230_statement(scan_key(run_), period_));
        fetch_k230_row(cursor, row, p, reg);
        while (!cursor.ended()) {
            // PROCESS-K230-ORDER
            const std::string order(p.order.view()), produced(p.first_item.view());
            if (left_out.contains(order)) {
                while (!cursor.ended() && p.order.view() == order) fetch_k230_row(cursor, row, p, reg);
                continue;
            }
            const std::string start = dmy(p.effective_start);
            const bool open = p.end.view() == "00000000" || p.end.view() > period_.last.view();
            const std::string end = open ? std::string() : dmy(p.end);
            const std::string document = EfdRun::number('1', p.order.value(), 20);
            const std::size_t sequence = run_.next_sequence(Block::K);
            Decimal produced_total;
            while (!cursor.ended() && p.order.view() == order) {
                // PROCESS-K230-ROW
                if (row.kind == "3") {
                    produced_total = produced_total + p.quantity.value();
                    register_row_item(run_, reg, produced);
                } else if (row.kind == "5") {
                    register_row_item(run_, reg, produced);
                } else if (row.kind == "7" && qualifying_type(reg.item_type.view())) {
                    const Decimal component = p.quantity.value();
                    if (!component.is_zero()) k235(p, reg, produced, produced_total, component);
                }
                fetch_k230_row(cursor, row, p, reg);
            }
            auto line = EfdRun::line("K230");
            line.add(start)
                .add(end)
                .add(document)
                .add(EfdRun::text(produced))
                .add(quantity_text(unsigned_quantity(produced_total.abs())));
            file("K230", line, sequence);
        }
        cursor.close();
    }

    // WRITE-K235: the component in block 0 (and, below "016", its
    // consumption per unit produced in 0210), then its line.
    void k235(const ProductionRow& p, const RegistryPart& reg, const std::string& produced, const Decimal& produced_total,
              const Decimal& component) {
        const std::string item(p.second_item.view());
        register_row_item(run_, reg, item);
        if (!run_.version_from("016")) {
            ConsumptionInput c;
            c.produced_item.set(produced);
            c.component.set(item);
            c.quantity.set(produced_total.is_zero() ? component.abs() : divide(component, produced_total, 6).abs());
            c.loss.set(Decimal(0));
            register_item_consumption(run_, c);
        }
        auto line = EfdRun::line("K235");
        line.add(dmy(p.date))
            .add(EfdRun::text(item))
            .add(quantity_text(unsigned_quantity(component.abs())))
            .add("");
        file("K235", line, run_.next_sequence(Block::K));
    }

    EfdRun& run_;
    PeriodRow period_;
    bool first_period_ = true;
};

}  // namespace

// ---------------------------------------------------------------- statements

db::SqlBuilder inventory_statement(const ScanKey& k) {
    db::SqlBuilder sql;
    sql << "SELECT '0',ARICD_COD_ITEM,ARIHD_DATA_INV,ARIHD_TIPO_INV,' ','00000',"
           "(ARICD_QTD_INV+ARICD_QTD_REC+ARICD_QTD_PROC),(ARICD_VALOR_1+ARICD_VALOR_REC_1+ARICD_VALOR_PROC1),0,0,0,0,"
        << kItemColumnsWithAccount << ",";
    own_participant_literals(sql);
    // An item of the book without its fiscal data (no CSTADCIT row, or a
    // class without its GRLACLFI row) is still in the inventory: it is
    // written with those fields blank, so H010 holds every line the
    // inventory book holds.
    sql << "FROM LVFARIHD INNER JOIN LVFARICD ON ARICD_EMPRESA = ARIHD_EMPRESA AND ARICD_UNIDADE = ARIHD_UNIDADE AND "
           "ARICD_DATA_INV = ARIHD_DATA_INV INNER JOIN ENGAITCD ON AITCD_COD_ITEM = ARICD_COD_ITEM "
           "INNER JOIN GRLAUNIM ON AUNIM_CODIGO = AITCD_UNID_MEDIDA LEFT OUTER JOIN CSTADCIT ON "
           "ADCIT_EMPRESA = ARICD_EMPRESA AND ADCIT_UNIDADE = ARICD_UNIDADE AND ADCIT_COD_ITEM = ARICD_COD_ITEM "
           "LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND "
           "ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL WHERE ";
    company_and_unit(k, sql, "ARIHD_EMPRESA", "ARIHD_UNIDADE");
    sql << " AND ";
    inventory_date_condition(sql, k.params);
    sql << "(ARICD_QTD_INV <> 0 OR ARICD_QTD_REC <> 0 OR ARICD_QTD_PROC <> 0 OR ARICD_VALOR_1 <> 0 OR "
           "ARICD_VALOR_REC_1 <> 0 OR ARICD_VALOR_PROC1 <> 0) UNION SELECT '1',ARITE_COD_ITEM,ARIHD_DATA_INV,"
           "ARIHD_TIPO_INV,ARITE_TIPO_EMP,ARITE_COD_EMP,0,0,ARITE_QTD_DE,ARITE_QTD_EM,ARITE_VALOR_DE,ARITE_VALOR_EM,"
        << kItemColumnsWithAccount << "," << kParticipantColumns
        << " FROM LVFARIHD INNER JOIN LVFARITE ON ARITE_EMPRESA = ARIHD_EMPRESA AND ARITE_UNIDADE = ARIHD_UNIDADE AND "
           "ARITE_DATA_INV = ARIHD_DATA_INV INNER JOIN ENGAITCD ON AITCD_COD_ITEM = ARITE_COD_ITEM "
           "INNER JOIN GRLAUNIM ON AUNIM_CODIGO = AITCD_UNID_MEDIDA LEFT OUTER JOIN CSTADCIT ON "
           "ADCIT_EMPRESA = ARITE_EMPRESA AND ADCIT_UNIDADE = ARITE_UNIDADE AND ADCIT_COD_ITEM = ARITE_COD_ITEM "
           "LEFT OUTER JOIN GRLACLFI ON ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND "
           "ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL,SUPAEMPR,GRLAPAIS,GRLAMUNI WHERE ";
    company_and_unit(k, sql, "ARIHD_EMPRESA", "ARIHD_UNIDADE");
    sql << " AND ";
    inventory_date_condition(sql, k.params);
    sql << "AEMPR_TIPO = ARITE_TIPO_EMP AND AEMPR_CODIGO = ARITE_COD_EMP AND PAIS = AEMPR_PAIS AND "
           "UNIDADE_FEDERACAO = AEMPR_ESTADO AND MUNICIPIO = AEMPR_CIDADE ORDER BY 3,4,2,5,6";
    return sql;
}

ScanKey scan_key(EfdRun& run) {
    return {std::string(run.batch().company().str().substr(0, 2)), std::string(run.batch().unit().str().substr(0, 8)),
            run.params()};
}

db::SqlBuilder k100_statement(const ScanKey& k) {
    const EfdParameterRecord& p = k.params;
    db::SqlBuilder sql;
    sql << "SELECT ARACD_DATA_INI,ARACD_DATA_FIN FROM LVFARACD WHERE ";
    company_and_unit(k, sql, "ARACD_EMPRESA", "ARACD_UNIDADE");
    sql << " AND ARACD_IMPOSTO = ";
    sql.text(p.k_period_kind) << " ";
    assessment_period_condition(sql, p);
    sql << " ORDER BY 1,2";
    return sql;
}

void assessment_period_condition(db::SqlBuilder& sql, const EfdParameterRecord& p) {
    if (!p.keeps_to_period()) return;
    if (p.first_day.view() == p.last_day.view()) {
        sql << " AND ARACD_DATA_INI = ";
        sql.date_dmy(p.first_day) << " ";
    } else {
        sql << " AND ARACD_DATA_INI >= ";
        sql.date_dmy(p.first_day) << " AND ARACD_DATA_FIN <= ";
        sql.date_dmy(p.last_day) << " ";
    }
}

db::SqlBuilder k200_statement(const ScanKey& k, const PeriodRow& period) {
    constexpr db::Literal kTypes = " AND ((ADCIT_TIPO_ITEM >= '00' AND ADCIT_TIPO_ITEM <= '06') OR ADCIT_TIPO_ITEM = '10')";
    db::SqlBuilder sql;
    sql << "SELECT '0',ARICD_COD_ITEM,ARIHD_DATA_INV,' ','00000',(ARICD_QTD_INV+ARICD_QTD_REC+ARICD_QTD_PROC),0,0,"
        << kItemColumnsWithAccount << ",";
    own_participant_literals(sql);
    sql << "FROM LVFARIHD,LVFARICD,ENGAITCD,CSTADCIT,GRLACLFI,GRLAUNIM WHERE ";
    company_and_unit(k, sql, "ARIHD_EMPRESA", "ARIHD_UNIDADE");
    sql << " AND ARIHD_DATA_INV = ";
    sql.date_ymd(period.last) << " AND ARICD_EMPRESA = ARIHD_EMPRESA AND ARICD_UNIDADE = ARIHD_UNIDADE AND "
                                 "ARICD_DATA_INV = ARIHD_DATA_INV AND (ARICD_QTD_INV <> 0 OR ARICD_QTD_REC <> 0 OR "
                                 "ARICD_QTD_PROC <> 0) AND AITCD_COD_ITEM = ARICD_COD_ITEM AND ADCIT_EMPRESA = "
                                 "ARICD_EMPRESA AND ADCIT_UNIDADE = ARICD_UNIDADE AND ADCIT_COD_ITEM = ARICD_COD_ITEM"
                              << kTypes
                              << " AND ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND "
                                 "ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL AND AUNIM_CODIGO = AITCD_UNID_MEDIDA UNION "
                                 "SELECT '1',ARITE_COD_ITEM,ARIHD_DATA_INV,ARITE_TIPO_EMP,ARITE_COD_EMP,0,"
                                 "ARITE_QTD_DE,ARITE_QTD_EM,"
                              << kItemColumnsWithAccount << "," << kParticipantColumns
                              << " FROM LVFARIHD,LVFARITE,ENGAITCD,CSTADCIT,GRLACLFI,GRLAUNIM,SUPAEMPR,GRLAPAIS,"
                                 "GRLAMUNI WHERE ";
    company_and_unit(k, sql, "ARIHD_EMPRESA", "ARIHD_UNIDADE");
    sql << " AND ARIHD_DATA_INV = ";
    sql.date_ymd(period.last) << " AND ARITE_EMPRESA = ARIHD_EMPRESA AND ARITE_UNIDADE = ARIHD_UNIDADE AND "
                                 "ARITE_DATA_INV = ARIHD_DATA_INV AND AITCD_COD_ITEM = ARITE_COD_ITEM AND "
                                 "ADCIT_EMPRESA = ARITE_EMPRESA AND ADCIT_UNIDADE = ARITE_UNIDADE AND ADCIT_COD_ITEM = "
                                 "ARITE_COD_ITEM"
                              << kTypes
                              << " AND ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND "
                                 "ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL AND AUNIM_CODIGO = AITCD_UNID_MEDIDA"
                              << kOtherPartiesJoins << " ORDER BY 3,2,4,5";
    return sql;
}

namespace {

constexpr db::Literal kK220GroupBy =
    " GROUP BY ATRIT_COD_ITEM_O,ATRIT_COD_ITEM_D,ATRNS_DATA,AITCD_COD_ITEM,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,"
    "ADCIT_CLASS_FISCAL,ADCIT_TIPO_ITEM,ACLFI_NBMSH,ACLFI_CEST,ACLFI_EX_IPI,ACLFI_COD_GEN,ACLFI_COD_LST,"
    "AUNIM_DESCRICAO,AUNIM_COD_FISCAL";

// One side of the reclassification pair: kind '1' joins the origin's stock
// transaction and item, kind '2' the destination's.
void k220_side(const ScanKey& k, db::SqlBuilder& sql, const PeriodRow& period, bool origin) {
    sql << (origin ? db::Literal("SELECT '1'") : db::Literal("SELECT '2'"))
        << ",ATRIT_COD_ITEM_O,ATRIT_COD_ITEM_D,ATRNS_DATA,SUM(ATRIT_QTD_ESTOQUE),AITCD_COD_ITEM," << kItemColumns
        << " FROM ADMATRIT,ADMATRNS,ENGAITCD,CSTADCIT,GRLACLFI,GRLAUNIM WHERE ";
    company_and_unit(k, sql, "ATRIT_EMPRESA", "ATRIT_UNIDADE");
    if (origin)
        sql << " AND ATRNS_EMPRESA = ATRIT_EMPRESA AND ATRNS_UNIDADE = ATRIT_UNIDADE AND ATRNS_COD_ITEM = "
               "ATRIT_COD_ITEM_O AND ATRNS_DOCUMENTO = ATRIT_DOCUMENTO_O AND ATRNS_NUM_DOCUM = ATRIT_NUM_DOCUM_O AND "
               "ATRNS_LOCALIZACAO = ATRIT_LOCAL_O AND ATRNS_LOTE = ATRIT_LOTE_O AND ATRNS_DATA >= ";
    else
        sql << " AND ATRNS_EMPRESA = ATRIT_EMPRESA AND ATRNS_UNIDADE = ATRIT_UNIDADE AND ATRNS_COD_ITEM = "
               "ATRIT_COD_ITEM_D AND ATRNS_DOCUMENTO = ATRIT_DOCUMENTO_D AND ATRNS_NUM_DOCUM = ATRIT_NUM_DOCUM_D AND "
               "ATRNS_LOCALIZACAO = ATRIT_LOCAL_D AND ATRNS_LOTE = ATRIT_LOTE_D AND ATRNS_DATA >= ";
    sql.date_ymd(period.first) << " AND ATRNS_DATA <= ";
    sql.date_ymd(period.last);
    if (origin)
        sql << " AND AITCD_COD_ITEM = ATRIT_COD_ITEM_O AND AUNIM_CODIGO = AITCD_UNID_MEDIDA AND ADCIT_EMPRESA = "
               "ATRIT_EMPRESA AND ADCIT_UNIDADE = ATRIT_UNIDADE AND ADCIT_COD_ITEM = ATRIT_COD_ITEM_O";
    else
        sql << " AND AITCD_COD_ITEM = ATRIT_COD_ITEM_D AND AUNIM_CODIGO = AITCD_UNID_MEDIDA AND ADCIT_EMPRESA = "
               "ATRIT_EMPRESA AND ADCIT_UNIDADE = ATRIT_UNIDADE AND ADCIT_COD_ITEM = ATRIT_COD_ITEM_D";
    sql << " AND ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL = "
           "ADCIT_CLASS_FISCAL"
        << kK220GroupBy;
}

constexpr db::Literal kK230ItemGroup =
    "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ADCIT_CLASS_FISCAL,ADCIT_TIPO_ITEM,ACLFI_NBMSH,ACLFI_CEST,ACLFI_EX_IPI,"
    "ACLFI_COD_GEN,ACLFI_COD_LST,AUNIM_DESCRICAO,AUNIM_COD_FISCAL";

}  // namespace

db::SqlBuilder k220_statement(const ScanKey& k, const PeriodRow& period) {
    db::SqlBuilder sql;
    k220_side(k, sql, period, true);
    sql << " UNION ";
    k220_side(k, sql, period, false);
    sql << " ORDER BY 4,2,3";
    return sql;
}

db::SqlBuilder k230_statement(const ScanKey& k, const PeriodRow& period) {
    db::SqlBuilder sql;
    // '3': the order's production postings in the period.
    sql << "SELECT '3',AOPTR_NUM_OP,AOPSF_COD_ITEM,AOPTR_COD_ITEM,'00000000',SUM(AOPTR_QTD_ESTOQUE),AOPSF_DATA_EFET,"
           "AOPSF_DATA_INI,AOPSF_DATA_TER,"
        << kItemColumns << " FROM CPRAOPTR,CPRAOPSF,ENGAITCD,CSTADCIT,GRLACLFI,GRLAUNIM WHERE ";
    company_and_unit(k, sql, "AOPTR_EMPRESA", "AOPTR_UNIDADE");
    period_bounds(sql, "AOPTR_DATA_REF", period);
    sql << " AND AOPSF_EMPRESA = AOPTR_EMPRESA AND AOPSF_UNIDADE = AOPTR_UNIDADE AND AOPSF_NUM_OP = AOPTR_NUM_OP AND "
           "AOPSF_TIPO_OP = 'P' AND AITCD_COD_ITEM = AOPTR_COD_ITEM AND AUNIM_CODIGO = AITCD_UNID_MEDIDA AND "
           "ADCIT_EMPRESA = AOPTR_EMPRESA AND ADCIT_UNIDADE = AOPTR_UNIDADE AND ADCIT_COD_ITEM = AOPTR_COD_ITEM AND "
           "(ADCIT_TIPO_ITEM = '03' OR ADCIT_TIPO_ITEM = '04') AND ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = "
           "ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL GROUP BY AOPTR_NUM_OP,AOPSF_COD_ITEM,"
           "AOPTR_COD_ITEM,AOPSF_DATA_EFET,AOPSF_DATA_INI,AOPSF_DATA_TER,"
        << kK230ItemGroup;
    // '5': an order with consumption and no production posting in the period.
    sql << " UNION SELECT '5',ACALO_NUM_OP,AOPSF_COD_ITEM,AOPSF_COD_ITEM,'00000000',0,AOPSF_DATA_EFET,AOPSF_DATA_INI,"
           "AOPSF_DATA_TER,"
        << kItemColumns << " FROM CSTACALO,CPRAOPSF,ENGAITCD,CSTADCIT,GRLACLFI,GRLAUNIM WHERE ";
    company_and_unit(k, sql, "ACALO_EMPRESA", "ACALO_UNIDADE");
    period_bounds(sql, "ACALO_DATA_REF", period);
    sql << " AND AOPSF_EMPRESA = ACALO_EMPRESA AND AOPSF_UNIDADE = ACALO_UNIDADE AND AOPSF_NUM_OP = ACALO_NUM_OP AND "
           "AOPSF_TIPO_OP = 'P' AND NOT EXISTS (SELECT * FROM CPRAOPTR WHERE AOPTR_EMPRESA = ACALO_EMPRESA AND "
           "AOPTR_UNIDADE = ACALO_UNIDADE AND AOPTR_NUM_OP = ACALO_NUM_OP";
    period_bounds(sql, "AOPTR_DATA_REF", period);
    sql << ") AND AITCD_COD_ITEM = AOPSF_COD_ITEM AND AUNIM_CODIGO = AITCD_UNID_MEDIDA AND ADCIT_EMPRESA = "
           "AOPSF_EMPRESA AND ADCIT_UNIDADE = AOPSF_UNIDADE AND ADCIT_COD_ITEM = AOPSF_COD_ITEM AND "
           "(ADCIT_TIPO_ITEM='03' OR ADCIT_TIPO_ITEM='04') AND ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = "
           "ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL GROUP BY ACALO_NUM_OP,AOPSF_COD_ITEM,"
           "AOPSF_COD_ITEM,AOPSF_DATA_EFET,AOPSF_DATA_INI,AOPSF_DATA_TER,"
        << kK230ItemGroup;
    // '7': the order's consumption per component.
    sql << " UNION SELECT '7',ACALO_NUM_OP,AOPSF_COD_ITEM,ACALO_COD_ITEM,MIN(ACALO_DATA),SUM(ACALO_QTD_ESTOQUE),"
           "AOPSF_DATA_EFET,AOPSF_DATA_INI,AOPSF_DATA_TER,"
        << kItemColumns << " FROM CSTACALO,CPRAOPSF,ENGAITCD,CSTADCIT,GRLACLFI,GRLAUNIM WHERE ";
    company_and_unit(k, sql, "ACALO_EMPRESA", "ACALO_UNIDADE");
    period_bounds(sql, "ACALO_DATA_REF", period);
    sql << " AND AOPSF_EMPRESA = ACALO_EMPRESA AND AOPSF_UNIDADE = ACALO_UNIDADE AND AOPSF_NUM_OP = ACALO_NUM_OP AND "
           "AOPSF_TIPO_OP = 'P' AND EXISTS (SELECT * FROM CSTADCIT WHERE ADCIT_EMPRESA = AOPSF_EMPRESA AND "
           "ADCIT_UNIDADE = AOPSF_UNIDADE AND ADCIT_COD_ITEM = AOPSF_COD_ITEM AND (ADCIT_TIPO_ITEM = '03' OR "
           "ADCIT_TIPO_ITEM = '04')) AND AITCD_COD_ITEM = ACALO_COD_ITEM AND AUNIM_CODIGO = AITCD_UNID_MEDIDA AND "
           "ADCIT_EMPRESA = ACALO_EMPRESA AND ADCIT_UNIDADE = ACALO_UNIDADE AND ADCIT_COD_ITEM = ACALO_COD_ITEM AND "
           "ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL = "
           "ADCIT_CLASS_FISCAL GROUP BY ACALO_NUM_OP,AOPSF_COD_ITEM,ACALO_COD_ITEM,AOPSF_DATA_EFET,AOPSF_DATA_INI,"
           "AOPSF_DATA_TER,"
        << kK230ItemGroup << " ORDER BY 2,1,4,5";
    return sql;
}

// ---------------------------------------------------------------- blocks

void write_block_h(EfdRun& run) {
    run.open(Block::H);
    if (run.params().generates_block_h()) InventoryScan(run).run();
    run.close(Block::H);
}

void write_block_k(EfdRun& run) {
    if (!run.version_from("010")) return;
    run.open(Block::K);
    if (run.params().generates_block_k()) BlockK(run).periods();
    run.close(Block::K);
}

}  // namespace erp::txb::efd
