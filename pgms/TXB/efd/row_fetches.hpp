// The rows of the assessment cursors of the fiscal file (periods of
// LVFARACD, the inventory book of block H, the stock, reclassification and
// production scans of block K) and their fetch steps.
//
// Each cursor is a RowCursor: its own statement and its own end state, so
// the K100 period cursor stays open, and keeps its place, while the scans
// of its period open, read and close theirs. Its fetch step clears the row
// (texts to blanks, digit fields and numbers to zeros), fetches the next
// row into the bound fields and turns the numeric columns, fetched as text,
// into numbers through STDR0018 (S9(10)V9(8), then moved into the row's
// number field, which drops what does not fit and, in an unsigned field,
// the sign). With no row the cleared row stays.
//
// A statement the database refused, a fetch that failed or a number
// STDR0018 refused would leave the file short without a word: the run ends
// with 01599 (RunFailure) naming the cursor.
//
// The item, classification, unit and participant columns of every cursor
// go into one shared registry part, which fills the block-0 registers'
// input areas (registers.hpp).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/TXB/efd/registers.hpp"
#include "runtime/db/column.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::db {
class Query;
}

namespace erp::txb::efd {

// PERIOD-ROW: a period of LVFARACD; each cursor binds the columns it selects.
struct PeriodRow {
    Text<1> tax;        // ARACD_IMPOSTO
    Text<2> state;      // ARACD_UF
    Text<1> indicator;  // ARACD_IND_APU
    Num<8> first;       // ARACD_DATA_INI, yyyymmdd
    Num<8> last;        // ARACD_DATA_FIN, yyyymmdd
    void clear();
};
static_assert(sizeof(PeriodRow) == 20);

// INVENTORY-ROW: the inventory-book columns of blocks H and K (and the row
// kind and item of the reclassification and production scans). Each number
// beside the text it is converted from.
struct InventoryRow {
    Text<1> kind;
    Text<16> item;
    Num<8> date;         // ARIHD_DATA_INV, yyyymmdd
    Text<2> reason;      // ARIHD_TIPO_INV
    Text<18> quantity_1_text;
    Num<8, 3> quantity_1;  // own stock
    Text<18> value_1_text;
    Num<10, 2> value_1;
    Text<18> quantity_2_text;
    Num<8, 3> quantity_2;  // goods of others held (ARITE_QTD_DE)
    Text<18> quantity_3_text;
    Num<8, 3> quantity_3;  // goods held by others (ARITE_QTD_EM)
    Text<18> value_2_text;
    Num<10, 2> value_2;    // ARITE_VALOR_DE
    Text<18> value_3_text;
    Num<10, 2> value_3;    // ARITE_VALOR_EM
    void clear();
};

// PRODUCTION-ROW: the reclassification and production columns. The
// quantity keeps its sign (a production order's sums add reversals), the
// writers drop it where they write it.
struct ProductionRow {
    Num<10> order;
    Text<16> first_item;   // origin item / produced item
    Text<16> second_item;  // destination item / the row's item
    Num<8> date;           // yyyymmdd
    Text<18> quantity_text;
    SNum<8, 3> quantity;
    Num<8> effective_start;  // AOPSF_DATA_EFET
    Num<8> planned_start;    // AOPSF_DATA_INI
    Num<8> end;              // AOPSF_DATA_TER
    void clear();
};

// The shared registry fields: item, classification, unit and participant.
struct RegistryPart {
    Text<55> item_description;  // AITCD_DESCRICAO
    Text<4> item_unit;          // AITCD_UNID_MEDIDA
    Text<15> classification;    // ADCIT_CLASS_FISCAL
    Text<2> item_type;          // ADCIT_TIPO_ITEM
    Text<11> stock_account;     // ADCIT_CONTA_ESTQ
    Text<15> ncm;               // ACLFI_NBMSH
    Num<7> cest;                // ACLFI_CEST
    Text<3> ipi_exception;      // ACLFI_EX_IPI
    Text<2> genre;              // ACLFI_COD_GEN
    Num<4> service;             // ACLFI_COD_LST
    Text<80> unit_description;  // AUNIM_DESCRICAO
    Text<6> unit_code;          // AUNIM_COD_FISCAL
    Text<1> participant_type;
    Text<5> participant_code;
    Text<55> name;              // AEMPR_RAZAO_SOCIAL
    Num<5> country_code;        // COD_PAIS_IBGE
    Text<1> person_type;        // AEMPR_CGC_CPF
    Num<15> cnpj;               // AEMPR_CGC
    Num<11> cpf;                // AEMPR_CPF
    Text<15> state_registration;
    Num<7> municipality;        // COD_MUNIC_IBGE
    Text<40> street;
    Text<18> number_text;       // AEMPR_NRO as fetched
    Num<5> number;
    Text<10> complement;
    Text<30> district;
    void clear();

    // The input of REGISTER-UNIT and REGISTER-ITEM for `item` (ICMS rate 0).
    UnitInput unit_input() const;
    ItemInput item_input(std::string_view item) const;
    // The input of REGISTER-PARTICIPANT (the row's participant).
    ParticipantInput participant_input() const;
    // A participant to register: a type and a code other than "00000".
    bool has_participant() const;
};

// A cursor of the assessment blocks: one statement, its bound columns, the
// numeric columns to convert and its own end state.
class RowCursor {
public:
    // `name` names the cursor on the failure page.
    RowCursor(const db::DbContext& ctx, std::string name);
    ~RowCursor();

    // Runs the statement (a refused one ends the run with 01599 at the
    // first fetch).
    void open(const db::SqlBuilder& sql);
    // The next column into a field.
    void bind(db::Column c) { columns_.push_back(c); }
    // A numeric column: fetched into `text`, converted into `number`.
    template <class T, class N>
    void bind_number(T& text, N& number) {
        bind(db::text(text));
        numbers_.push_back({{text.data(), text.size()}, [&number](const Decimal& v) { number.set(v); }});
    }
    // The fetch step: every row and number cleared by `clear`, then the next
    // row fetched and its numbers converted. False at the end of the rows,
    // which ended() keeps.
    template <class Clear>
    bool fetch(Clear&& clear) {
        clear();
        return fetch_and_convert();
    }
    bool ended() const { return ended_; }
    void close();

private:
    struct Conversion {
        std::string_view text;
        std::function<void(const Decimal&)> store;
    };
    bool fetch_and_convert();

    std::string name_;
    // Behind a pointer, so the blocks that fetch do not read the statement
    // interface.
    std::unique_ptr<db::Query> query_;
    std::vector<db::Column> columns_;
    std::vector<Conversion> numbers_;
    bool ended_ = false;
};

// The bindings of each cursor, in select order.
void bind_k100_columns(RowCursor& c, PeriodRow& period);                                   // 2
void bind_inventory_columns(RowCursor& c, InventoryRow& row, RegistryPart& reg);           // 35
void bind_k200_columns(RowCursor& c, InventoryRow& row, RegistryPart& reg);                // 31
void bind_k220_columns(RowCursor& c, InventoryRow& row, ProductionRow& p, RegistryPart& reg);  // 17
void bind_k230_columns(RowCursor& c, InventoryRow& row, ProductionRow& p, RegistryPart& reg);  // 20

// The fetch steps.
bool fetch_period_row(RowCursor& c, PeriodRow& period, RegistryPart& reg);
bool fetch_k100_row(RowCursor& c, PeriodRow& period);
bool fetch_inventory_row(RowCursor& c, InventoryRow& row, RegistryPart& reg);
bool fetch_k200_row(RowCursor& c, InventoryRow& row, RegistryPart& reg);
bool fetch_k220_row(RowCursor& c, InventoryRow& row, ProductionRow& p, RegistryPart& reg);
// The production scan's fetch is the reclassification scan's.
inline bool fetch_k230_row(RowCursor& c, InventoryRow& row, ProductionRow& p, RegistryPart& reg) {
    return fetch_k220_row(c, row, p, reg);
}

}  // namespace erp::txb::efd
