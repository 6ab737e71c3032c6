// The transport data of an invoice as both electronic-invoice generators
// read it (the XML file and the text layout format the same record): the
// carrier named by the invoice, through the partner reader CHK00157 "T",
// the IE flag of CHK00053 "5" and the address line of CHK00080 "1"; and the
// invoice's volumes through CHK00161 "1". The texts a generator writes
// (name, address line, city, species, brand, numbering) come back cleaned
// by the generators' translation table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "pgms/SLS/address_area.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

struct NfeSession;

inline constexpr std::size_t kMaxVolumes = 50;

// The carrier's fields the generators use, as CHK00157 returns them.
struct CarrierData {
    Num<15> cnpj;
    Num<11> cpf;
    Text<55> name;
    Text<1> person_type;  // "F" natural person
    Text<15> ie;
    AddressArea address;
    Text<2> country;
    Text<1> ie_flag;       // "N": the carrier's IE is not written
    Text<80> address_line;

    std::string_view city() const { return address.city.view(); }
    std::string_view state() const { return address.state.view(); }

    bool natural_person() const { return person_type.view() == "F"; }
    bool ie_omitted() const { return ie_flag.view() == "N"; }
};

// One volume of the invoice.
struct VolumeData {
    Text<10> numbering;   // nVol
    Text<10> brand;       // marca
    Num<5> quantity;      // qVol
    Num<8, 3> net_weight;
    Num<8, 3> gross_weight;
    Text<20> species;     // esp
};

struct TransportData {
    bool has_carrier = false;  // the invoice names a carrier (code not zero)
    CarrierData carrier;
    std::size_t volume_count = 0;  // never above kMaxVolumes
    std::array<VolumeData, kMaxVolumes> volumes;
};

// Reads the carrier `carrier_code` (five digits; zero or not digits: no
// carrier and no call) and the volumes of the invoice. The carrier's
// outputs start blank and zero, so a carrier the reader does not know gives
// blanks and zeros, never another invoice's carrier; the IE flag starts
// "N". A volume count beyond the table stops at its 50 entries.
TransportData read_transport(std::string_view carrier_code, const Text<1>& invoice_type,
                             const Num<10>& invoice_number, const NfeSession& session);

}  // namespace erp::sls
