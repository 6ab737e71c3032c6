// The register-once records of block 0: participants (0150), units (0190),
// items (0200), item compositions (0210), natures of operation (0400),
// additional-information texts (0450) and observations (0460).
//
// A document, inventory or production writer that meets such a reference
// fills the input area of its kind and calls the register function. The
// line store itself is the list of references already filed: each line is
// filed under its record code and the reference (table below), so a keyed
// look-up tells whether it stands there; only a new reference is read and
// written. Block 0 thus comes out in order of record code and reference,
// whatever the order in which the documents met them.
//
//   0150  "0150"  participant type and code
//   0190  "0190"  unit code (6)
//   0200  "0200"  item code (16)
//   0210  "0200"  produced item (16), "0210", component (16): each 0210
//                 stands right behind its item's 0200, in component order
//   0400  "0400"  nature code (4)
//   0450  "0450"  information code (6)
//   0460  "0460"  observation code (6)
//
// The input areas are fixed-width records, as their writers fill them;
// the register functions only read them.
#pragma once

#include "pgms/TXB/efd/efd_run.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb::efd {

// REGISTER-PARTICIPANT's input: the key (type and code) and the data.
struct ParticipantInput {
    Text<1> type;           // participant type
    Num<5> code;            // participant code
    Text<55> name;
    Num<5> country_code;    // zero: COD_PAIS empty
    Text<1> person_type;    // "F" individual
    Num<11> cpf;
    Num<15> cnpj;
    Text<15> state_registration;
    Num<7> municipality;    // zero: COD_MUN empty
    Text<40> street;
    Num<5> number;
    Text<10> complement;
    Text<30> district;
};
static_assert(sizeof(ParticipantInput) == 6 + 55 + 5 + 1 + 11 + 15 + 15 + 7 + 40 + 5 + 10 + 30);

// REGISTER-UNIT's input.
struct UnitInput {
    Text<6> code;
    Text<80> description;
};

// REGISTER-ITEM's input; the unit is the one REGISTER-UNIT files.
struct ItemInput {
    Text<2> type;             // TIPO_ITEM, both characters as they stand
    Text<16> code;
    Text<55> description;
    Text<6> unit;
    Text<15> classification;  // the fiscal classification as entered, points included
    Num<7> cest;              // zero: CEST empty
    Text<3> ipi_exception;
    Text<2> genre;
    Num<4> service_list;      // 1401 is item 14.01 of the service list; zero: empty
    Num<2, 2> icms_rate;
};

// REGISTER-ITEM-CONSUMPTION's input.
struct ConsumptionInput {
    Text<16> produced_item;
    Text<16> component;
    Num<8, 6> quantity;  // per unit produced; zero is written as 1
    Num<2, 4> loss;      // percentage
};

// REGISTER-OPERATION-NATURE's input.
struct NatureInput {
    Text<4> code;
    Text<55> description;
};

// REGISTER-ADDITIONAL-INFO's and REGISTER-OBSERVATION's input: the code and
// its text, of which the line takes the first 255 characters.
struct InfoInput {
    Text<6> code;
    Text<5445> text;
};

void register_participant(EfdRun& run, const ParticipantInput& in);        // 0150
void register_unit(EfdRun& run, const UnitInput& in);                      // 0190
void register_item(EfdRun& run, const ItemInput& in);                      // 0200
void register_item_consumption(EfdRun& run, const ConsumptionInput& in);  // 0210
void register_operation_nature(EfdRun& run, const NatureInput& in);       // 0400
void register_additional_info(EfdRun& run, const InfoInput& in);          // 0450
void register_observation(EfdRun& run, const InfoInput& in);              // 0460

}  // namespace erp::txb::efd
