// MTLP0006, the receiving-note screen: the current line's own fields, kept
// in the screen's data block after the note record. The line's bases, rates
// and values, its number, application, project and order reference are
// items of the note record (NrmReaderRecord items 70 to 105); FISCAL-CODE is
// the screen field Mtlp0006Fields::fiscal_code, which the settings keep.
#pragma once

#include <cstddef>

#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

// FISCAL-CODE-SETTINGS: what CHK00165 returns for a fiscal operation code,
// kept for the current line (the one record of the settings).
using FiscalCodeSettings = pgms::FiscalCodeSettings;
namespace rule = pgms::rule;

// The five base percentages by tax.
enum class BasePct : std::size_t { Ipi = 0, Icms = 1, Pis = 2, Cofins = 3, St = 4 };

// Values the line events take from the header and the start reads.
struct LineHeaderValues {
    Text<5> local_currency;       // the local currency code
    Text<1> order_price_rule;     // "S" or "N": the order lines' price rule
    Num<3> days_early;            // allowed days early of a delivery
    Num<3> days_late;             // allowed days late
    Num<2, 2> company_pis_rate;   // the company's PIS rate
    Num<2, 2> company_cofins_rate;
    Num<2, 2> state_icms_rate;    // ICMS rate for the supplier's state (CHK00084's first four digits)
    Text<1> note_st_flag;         // "S" when the note carries ICMS substitution
    Text<3> supplier_country;
    Text<3> company_country;
    Text<4> group_same_state;     // fiscal-code groups allowed for entries
    Text<4> group_other_state;
    Text<4> group_abroad;

    // "S": a line's unit price is held to the order's when typed ("VALOR-UNIT-NRM");
    // "N": when the order's price is typed ("VALOR-UNIT-OC").
    bool price_held_on_note_price() const { return order_price_rule.view() == "S"; }
    bool price_held_on_order_price() const { return order_price_rule.view() == "N"; }
    bool note_bears_st() const { return note_st_flag.view() == "S"; }
};

// NEW-LINE-CHOICE's two characters: the order type, then the line kind,
// chosen for a new line.
struct NewLineChoice {
    Text<1> order_type;
    Text<1> line_kind;
};
static_assert(sizeof(NewLineChoice) == 2);

// The current line (LINE-MODE, the item, quantities, prices, the line's
// tax codes and what the item and order-line reads gave).
struct CurrentLine {
    Text<1> line_mode;              // LINE-MODE: "I" new, "A" existing, "E" to delete
    Text<2> new_line_choice;        // NEW-LINE-CHOICE: order type, line kind
    Text<1> line_kind;              // LINE-KIND: "C" order line, "I" independent
    Text<16> item_code;             // ITEM-CODE
    Text<2> item_revision;          // ITEM-REVISION
    Text<55> item_description;      // ITEM-DESCRIPTION
    Text<4> item_unit;              // ITEM-UNIT
    Num<8> quotation_date;          // QUOTATION-DATE, DDMMYYYY
    Num<8, 7> conversion_factor;    // CONVERSION-FACTOR
    Num<8, 3> received_qty;         // RECEIVED-QTY
    Num<8, 3> gross_qty;            // GROSS-QTY
    Num<8, 3> confirmed_qty;        // CONFIRMED-QTY
    Num<8> confirmation_date;       // CONFIRMATION-DATE
    Num<10, 2> item_value;          // ITEM-VALUE
    Num<10, 2> saved_item_value;    // SAVED-ITEM-VALUE
    Num<10, 4> unit_price;          // UNIT-PRICE
    Num<10, 2> order_unit_price;    // ORDER-UNIT-PRICE
    Num<2> invoice_line_ref;        // INVOICE-LINE-REF
    Text<10> posting_number;        // POSTING-NUMBER
    Num<8, 3> returned_qty;         // RETURNED-QTY
    Num<10, 2> returned_value;      // RETURNED-VALUE
    Num<10> inspection_number;      // INSPECTION-NUMBER
    Num<8, 3> inspection_qty[3];    // INSPECTION-QTY-1 to 3
    Text<1> item_service_flag;      // ITEM-SERVICE-FLAG
    Num<2, 2> over_delivery_pct;    // OVER-DELIVERY-PCT
    // Tax codes of the line.
    Text<15> fiscal_class;          // FISCAL-CLASS
    Text<1> icms_origin;            // ICMS-ORIGIN
    Text<2> icms_taxation;          // ICMS-TAXATION
    Text<2> ipi_situation;          // IPI-SITUATION
    Text<2> pis_situation;
    Text<2> cofins_situation;
    Num<10, 2> freight;             // the freight the line carries (its own and its share), shown
    Num<3> chosen_line;             // the row chosen in the lines list, shown by Enter

    bool is_new() const { return line_mode.view() == "I"; }
    bool is_loaded() const { return line_mode.view() == "A"; }
    // A stored line, shown or marked for deletion.
    bool existing() const { return is_loaded() || line_mode.view() == "E"; }
    bool order_line() const { return line_kind.view() == "C"; }
    const Text<1>& chosen_order_type() const { return as_record<NewLineChoice>(new_line_choice).order_type; }
    const Text<1>& chosen_line_kind() const { return as_record<NewLineChoice>(new_line_choice).line_kind; }
    // A line of no order ("I"): by the kind chosen for a new line, by its
    // own kind for another.
    bool independent() const { return (is_new() ? chosen_line_kind() : line_kind).view() == "I"; }
    bool references_invoice_line() const { return invoice_line_ref.view() != "00"; }
    bool inspected() const { return inspection_number.view() != "0000000000"; }
    bool service_item() const { return item_service_flag.view() == "S"; }
};

// The program fields of the current line, kept by the program beside its
// data block (the screen neither shows nor enters them): the fiscal code's
// settings, what the item and order-line reads gave and the header values.
struct LineWork {
    FiscalCodeSettings settings;    // FISCAL-CODE-SETTINGS
    Text<1> loaded_flag5;           // the return and stock flags as the line was shown
    Text<1> loaded_flag13;
    Num<3, 7> st_added_value_rate;  // ST-ADDED-VALUE-RATE (CHK00171)
    Num<2, 7> st_reference_rate;    // ST-REFERENCE-RATE (CHK00171)
    Text<1> item_st_flag;           // ITEM-ST-FLAG (item read)
    // What the item read gave besides the fields above.
    Text<2> item_type;              // CHK00002's item type
    Num<8, 3> item_quantity;        // CHK00002's eleventh argument, handed to the line writers
    Text<1> item_flags[2];          // CHK00003's two one-character flags
    Num<2, 2> item_ipi_rate;        // CHK00025's IPI rate
    Text<2> item_revision;          // CHK00002's revision
    Text<15> item_fiscal_class;     // CHK00189's fiscal classification
    Text<1> item_origin;            // CHK00189's origin
    // What the order-line read CHK00115 gave.
    Text<16> order_item_code;
    Num<10, 2> order_price;
    SNum<10, 2> order_adjustment[2];
    Num<2, 2> order_ipi_rate;
    Text<5> order_currency;
    Text<2> order_revision;
    Text<15> order_application;
    Text<4> order_unit;
    Text<1> order_application_status;
    Text<55> order_description;
    // Descriptions of the code checks, shown on the screen.
    Text<80> origin_description;
    Text<80> taxation_description;
    Text<80> ipi_situation_description;
    Text<100> pis_situation_description;
    Text<100> cofins_situation_description;
    // Values from the header and the start reads.
    LineHeaderValues header;

    bool item_bears_st() const { return item_st_flag.view() == "S"; }
};

}  // namespace erp::mtl
