// LKPW0024 import declarations of an invoice line: the data block of its
// screen "PGMS\LKP\LKPW0024", and the invoice line's part of it that the
// additions window LKPW0025 shares.
#pragma once

#include <array>
#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0024.hpp"

namespace erp::lkp {

// The invoice line as both import windows hold it: the key taken from
// START-KEY-AREA (type, number, line) and the header their readers return
// at "INICIALIZA". 184 characters.
struct InvoiceLineHeader {
    Text<1> type;              //   0 key, position 1
    Num<10> number;            //   1 key, positions 2-11
    Text<1> customer_type;     //  11 the invoice's party
    Num<5> customer;           //  12
    Text<7> screen_fields;     //  17 the screen's own
    Num<15> cgc;               //  24
    Num<11> cpf;               //  39
    Text<1> cgc_cpf;           //  50 which of the two applies
    Text<20> short_name;       //  51
    Num<8> issue_date;         //  71
    Text<1> status;            //  79 the invoice's status and its text
    Text<10> status_text;      //  80
    Text<1> nfe_status;        //  90 the electronic invoice's status and its text
    Text<11> nfe_text;         //  91
    Num<2> line;               // 102 key, positions 47-48
    Text<16> item;             // 104 the line's product
    Text<2> revision;          // 120
    Text<55> item_description; // 122
    Text<1> origin;            // 177
    Text<2> document_status;   // 178
    Text<4> unit;              // 180 unit of measure
};
static_assert(sizeof(InvoiceLineHeader) == 184);

// The invoice line's key positions of START-KEY-AREA, for a block whose
// member `invoice` is the header.
template <class Block>
constexpr std::array<KeyField, 3> invoice_line_start_keys() {
    return {{{1, 1, offsetof(Block, invoice.type)},
             {2, 10, offsetof(Block, invoice.number)},
             {47, 2, offsetof(Block, invoice.line)}}};
}

// The invoice line's key as both readers take it first: type, number, line.
template <class Block>
constexpr std::array<BlockField, 3> invoice_line_keys() {
    return {{{offsetof(Block, invoice.type), 1}, {offsetof(Block, invoice.number), 10},
             {offsetof(Block, invoice.line), 2}}};
}

// What both readers take after the invoice line's key (and, in LKPR0025,
// the declaration): the header from the status to the unit, in their order.
template <class Block>
constexpr std::array<BlockField, 17> invoice_line_outputs() {
    return {{{offsetof(Block, invoice.status), 1},        {offsetof(Block, invoice.status_text), 10},
             {offsetof(Block, invoice.nfe_status), 1},    {offsetof(Block, invoice.nfe_text), 11},
             {offsetof(Block, invoice.issue_date), 8},    {offsetof(Block, invoice.customer_type), 1},
             {offsetof(Block, invoice.customer), 5},      {offsetof(Block, invoice.cgc), 15},
             {offsetof(Block, invoice.cpf), 11},          {offsetof(Block, invoice.cgc_cpf), 1},
             {offsetof(Block, invoice.short_name), 20},   {offsetof(Block, invoice.item), 16},
             {offsetof(Block, invoice.revision), 2},      {offsetof(Block, invoice.item_description), 55},
             {offsetof(Block, invoice.origin), 1},        {offsetof(Block, invoice.document_status), 2},
             {offsetof(Block, invoice.unit), 4}}};
}

// Two field lists one after the other.
template <class F, std::size_t A, std::size_t B>
constexpr std::array<F, A + B> join(const std::array<F, A>& a, const std::array<F, B>& b) {
    std::array<F, A + B> out{};
    for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
    return out;
}

// SCREEN-DATA-BLOCK of LKPW0024, 3065 characters.
struct ImportDeclarationsWindow : RecordBytes<ImportDeclarationsWindow> {
    ListWindowHead head;       //    0
    Text<1> call_mode;         //  163 copy of the caller's START-MODE
    Num<9> position;           //  164 position counter
    Num<9> group_size;         //  173
    Num<9> loaded;             //  182 loaded-row count
    Num<2> current_row;        //  191 row (1 to 22) selected in the rows
    InvoiceLineHeader invoice; //  193
    Num<10, 2> tax_base;       //  377 import-tax base
    Num<10, 2> customs;        //  389 customs expenses
    Num<10, 2> import_tax;     //  401
    Num<10, 2> iof;            //  413
    Text<2640> rows;           //  425 22 rows of 120, each beginning with the declaration number (15)
};
static_assert(sizeof(ImportDeclarationsWindow) == 3065);
static_assert(offsetof(ImportDeclarationsWindow, current_row) == 191);
static_assert(offsetof(ImportDeclarationsWindow, invoice) == 193);
static_assert(offsetof(ImportDeclarationsWindow, invoice.line) == 295);
static_assert(offsetof(ImportDeclarationsWindow, tax_base) == 377);
static_assert(offsetof(ImportDeclarationsWindow, rows) == 425);

inline constexpr std::string_view kImportDeclarationsScreenset = "PGMS\\LKP\\LKPW0024";
inline constexpr std::string_view kImportDeclarationsPath = routines::LKPW0024;

}  // namespace erp::lkp
