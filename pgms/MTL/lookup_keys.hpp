// The start keys the receiving screens hand to the note and invoice lookup
// windows, laid over the session area's start key (field_at): the windows
// read the fields they know and leave the other bytes as they were.
#pragma once

#include <cstddef>

#include "runtime/fields/field.hpp"

namespace erp {

// A receiving note and its supplier (LKPW0094 reads only the number).
struct NoteKey {
    Num<10> number;                 //  0
    Text<1> supplier_type;          // 10
    Num<5> supplier_code;           // 11
    Text<20> supplier_short_name;   // 16
};
static_assert(sizeof(NoteKey) == 36 && offsetof(NoteKey, supplier_type) == 10 &&
              offsetof(NoteKey, supplier_code) == 11 && offsetof(NoteKey, supplier_short_name) == 16);

// A line of a note (LKPW0067; LKPW0146 also takes a quantity, zero).
struct NoteLineKey {
    NoteKey note;                   //  0
    Num<3> line;                    // 36
    Text<15> kept_39;
    Num<11> returned_quantity;      // 54
};
static_assert(sizeof(NoteLineKey) == 65 && offsetof(NoteLineKey, line) == 36 &&
              offsetof(NoteLineKey, returned_quantity) == 54);

// A document by its kind and number (LKPW0100).
struct DocumentKey {
    Text<1> kind;                   //  0
    Num<10> number;                 //  1
};
static_assert(sizeof(DocumentKey) == 11 && offsetof(DocumentKey, number) == 1);

// An issued invoice and its customer (LKPW0073).
struct InvoiceKey {
    DocumentKey document;           //  0
    Text<1> status_flag;            // 11
    Num<8> issue_date;              // 12  DDMMYYYY
    Text<1> supplier_type;          // 20
    Num<5> supplier_code;           // 21
    Text<20> supplier_short_name;   // 26
};
static_assert(sizeof(InvoiceKey) == 46 && offsetof(InvoiceKey, status_flag) == 11 &&
              offsetof(InvoiceKey, issue_date) == 12 && offsetof(InvoiceKey, supplier_type) == 20 &&
              offsetof(InvoiceKey, supplier_code) == 21 && offsetof(InvoiceKey, supplier_short_name) == 26);

// A line of an invoice and a lot of it (LKPW0147, LKPW0118).
struct InvoiceLineKey {
    InvoiceKey invoice;             //  0
    Num<2> line;                    // 46
    Text<15> lot;                   // 48
};
static_assert(sizeof(InvoiceLineKey) == 63 && offsetof(InvoiceLineKey, line) == 46 &&
              offsetof(InvoiceLineKey, lot) == 48);

}  // namespace erp
