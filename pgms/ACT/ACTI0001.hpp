// ACTI0001, the accounting postings of stock and cost movements: the
// records of the run and the posting rules, which the tests drive alone.
//
// The run reads its parameters (CTBLGCOP), the company and the two
// settings records, selects the period's unposted movements in one
// seven-part statement into a table held in memory, and posts them one by
// one, each in its own transaction: none, one or two entries (DA018N01)
// chosen by the posting rules below, and the flags of the movement's
// source rows (DA079C01, DA003C01 or DA009C01). A run that posted its
// whole table records the date up to which movements are posted
// (DA062C01).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "pgms/common/batch_frame.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::act {

inline constexpr std::string_view kParameterFile = "CTBLGCOP";
// The most movements one run holds; one more is "Limite Máximo de
// ocorrências excedido".
inline constexpr std::size_t kMaxMovements = 89999;
// "Data Inválida": a parameter file without a record, or dates that are
// not days.
// The statement text area.
inline constexpr std::size_t kStatementSize = 20000;

// POSTING-PARAMETER-RECORD: the one record of CTBLGCOP, 303 bytes; only
// the named fields are read.
struct PostingParameters {
    Text<80> unread1;
    Text<8> posted_up_to;       // 80: DDMMYYYY, last movement date of the run
    Text<8> posted_after;       // 88: DDMMYYYY, movements dated after this day
    Text<16> unread2;
    Text<5> entry_code_a;       // 112
    Text<165> unread3;
    Text<11> rule_account;      // 282: counterpart of rules 1a and 1b
    Text<5> entry_code_b;       // 293
    Text<5> excluded_document;  // 298: a document part 1 leaves out
};
static_assert(sizeof(PostingParameters) == 303);
static_assert(offsetof(PostingParameters, posted_up_to) == 80 && offsetof(PostingParameters, posted_after) == 88 &&
              offsetof(PostingParameters, entry_code_a) == 112 && offsetof(PostingParameters, rule_account) == 282 &&
              offsetof(PostingParameters, entry_code_b) == 293 &&
              offsetof(PostingParameters, excluded_document) == 298);

// MOVEMENT-ROW: one grouped movement, 374 bytes, each of the 26 columns
// of the movement statement in a field of its own.
struct MovementRow {
    Text<1> part;              // 0: query part "1" to "7"
    Text<16> item;             // 1
    Text<5> document;          // 17: stock document code
    Text<10> number;           // 22: order, invoice or receiving-note number
    Text<10> document_number;  // 32
    Text<8> date;              // 42: YYYYMMDD
    Text<15> application;      // 50
    Text<13> quantity_text;    // 65
    SNum<8, 3> quantity;       // 78
    struct Value {
        Text<14> text;
        SNum<10, 2> amount;
    } values[8];               // 89: MAP, MOD, CIF, BEN, CEP, CEI, CGQ, DBD
    Text<1> sign;              // 297
    Text<4> fiscal_code;       // 298
    Text<11> receiving_account;  // 302: ADCIT_CONTA_REC
    Text<11> stock_account;      // 313: ADCIT_CONTA_ESTQ
    Text<11> process_account;    // 324: ADCIT_CONTA_PROC (part 4 AVITM_CNT_CONTABIL)
    Text<11> process_copy;       // 335: its copy, handed to CHK00204 in part 4
    Text<11> expense_account;    // 346: ADCIT_CONTA_DESP
    Text<1> generic;             // 357: ADOCU_GENERICO
    Text<1> return_document;     // 358: ADOCU_DEVOLUCAO
    Text<1> uses_rule;           // 359: ADOCU_USA_NORMA
    Text<11> document_account;   // 360: ADOCU_CONTA_CONTAB
    Text<3> unused;              // 371

    bool generic_document() const { return generic == "S"; }
    bool return_of_goods() const { return return_document == "S"; }
    bool follows_rule_accounts() const { return uses_rule == "S"; }
    bool plus_sign() const { return sign == "+"; }
    bool minus_sign() const { return sign == "-"; }

    // Blanks and zeros, as before each fetch.
    void clear() { *this = MovementRow{}; }
    // After a fetch: the copy of column 21, the numbers from their texts
    // (STDR0018; decimals beyond the field's are dropped).
    void convert();
};
static_assert(sizeof(MovementRow) == 374);
static_assert(offsetof(MovementRow, quantity) == 78 && offsetof(MovementRow, values) == 89 &&
              offsetof(MovementRow, sign) == 297 && offsetof(MovementRow, process_copy) == 335 &&
              offsetof(MovementRow, document_account) == 360);

// The document codes of the two settings records the rules compare with.
struct SettingsCodes {
    StockSettings stock;            // CHK00097 "1"
    PurchasingDefaults purchasing;  // CHK00142 "1"
};

// POSTING-ENTRY: the 22 items DA018N01 takes before the routine tail.
struct PostingEntry {
    Text<10> document;          // 1: stock document code and 5 blanks
    Text<10> document_number;   // 2
    Text<5> entry_code_a;       // 3
    Text<11> account;           // 4
    Text<11> counterpart;       // 5: blank in the one-entry rules
    Text<1> side;               // 6: "D" debit, "C" credit
    Text<2> origin{"TR"};       // 7
    Text<1> kind{"G"};          // 8
    Text<15> application;       // 9
    Text<5> entry_code_b;       // 10
    Num<10, 2> amount;          // 11
    Num<8> run_date;            // 12
    Num<8> movement_date;       // 13
    Text<16> item;              // 14
    Num<2> currency{Decimal(1)};  // 15: "01"
    Text<55> history;           // 16
    Num<3> history_sequence;    // 17: "000"
    Text<1> company_letter;     // 18: as CHK00144 left it
    Num<5> company_number;      // 19
    Text<1> status;             // 20: blank
    Num<10> batch;              // 21: zeros
    Num<2> instalment;          // 22: "00"
};

// The company's fields the entries carry, from CHK00144 "L".
struct CompanyFields {
    Text<1> letter;
    Num<5> number;
};

// What a posting rule takes an account from.
enum class Source : unsigned char {
    blank,
    stock,          // ADCIT_CONTA_ESTQ
    expense,        // ADCIT_CONTA_DESP
    receiving,      // ADCIT_CONTA_REC
    process,        // column 21 (ADCIT_CONTA_PROC)
    process_copy,   // the copy of column 21 as CHK00204 left it (part 4)
    rule_account,   // RULE-ACCOUNT of the parameters
    document,       // ADOCU_CONTA_CONTAB
    order_third,    // the third account of the order (CHK00107)
    lookup_first,   // the first account CHK00204 or CHK00073 returned (part 6)
};

// Which side the first entry takes: always debit, always credit, or by the
// movement's sign ("+" debit first, "-" credit first, another sign: no entry).
enum class FirstSide : unsigned char { debit, credit, by_sign };

// The reader a rule calls before its entries.
enum class Lookup : unsigned char {
    none,
    order,             // CHK00107 for the order of column 4; not "00000": no entry
    item_fiscal,       // CHK00204 on the copy of column 21; its result is ignored
    item_fiscal_sales  // CHK00204, then CHK00073 "2"; neither "00000": no entry
};

// One posting rule: its entries' side order and accounts, "S" the
// document's ADOCU_USA_NORMA "S", "other" any other value.
struct PostingRule {
    std::string_view name;
    Lookup lookup;
    FirstSide first;
    bool pair;  // two entries, else one with a blank counterpart
    Source account_s, account_other;
    Source counterpart_s, counterpart_other;
};

// The rules, by name ("1a" ... "7", "6r").
const PostingRule* posting_rule(std::string_view name);
// The rule of a movement (CHOOSE-POSTING-RULE): none when a part-1
// document matches no settings code and is not generic.
const PostingRule* choose_posting_rule(const MovementRow& row, const SettingsCodes& codes);

// ENTRY-AMOUNT: the exact sum of the eight values, without its sign.
Decimal entry_amount(const MovementRow& row);

// The outside calls the rules make: "tail" is the routine tail of the run.
struct PostingContext {
    const PostingParameters* params = nullptr;
    const SettingsCodes* codes = nullptr;
    const CompanyFields* company = nullptr;
    std::string_view run_date;  // YYYYMMDD
    // The routine tail: company, unit, database type, handles.
    ArgView tail[5];
};

// The readers' work fields that outlive a movement.
struct LookupFields {
    Num<8> date;
    Text<11> accounts[10];
    Text<11> own_first;  // the first account of part 6, kept between movements
};

// Writes a movement's entries (none, one or two). Returns the first
// failure of DA018N01 (0 when none failed): the caller rolls the movement
// back.
int write_movement_entries(const MovementRow& row, const PostingContext& ctx, LookupFields& work);

// The movement statement: seven parts joined by " UNION ", ordered by
// date, document code and document number.
db::SqlBuilder movement_statement(std::string_view company, std::string_view unit, const PostingParameters& params,
                                  const SettingsCodes& codes);

}  // namespace erp::act
