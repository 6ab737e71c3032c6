// The transport data of an invoice (nfe_transport.hpp).
#include "pgms/SLS/nfe_transport.hpp"

#include <algorithm>
#include <cstring>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/partner_flags_call.hpp"
#include "pgms/common/partner_read_call.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00161.hpp"
#include "runtime/call/program.hpp"

namespace erp::sls {

namespace {

constexpr std::size_t kVolumeEntry = sizeof(VolumeEntry);

void read_carrier(std::string_view carrier_code, CarrierData& c, const NfeSession& session) {
    NfeSession s = session;
    Text<1> partner_kind("T");
    Num<5> code(text_integer(carrier_code));
    // The outputs the generators use start blank and zero: a carrier the
    // reader does not know must not leave another invoice's data behind.
    c = CarrierData{};
    Num<5> result;
    pgms::PartnerData p;
    pgms::read_partner(partner_kind, code, p, result, {arg(s.database_type), arg(s.env), arg(s.conn)});
    c.cnpj = p.cnpj;
    c.cpf = p.cpf;
    c.name = p.name;
    c.person_type = p.person_type;
    c.ie = p.state_registration;
    c.country = p.country;
    AddressArea& a = c.address;
    a.street = p.street;
    a.number = p.number;
    a.complement = p.complement;
    a.district = p.district;
    a.postal_code = p.postal_code;
    a.city = p.city;
    a.state = p.state;

    // The IE flag starts "N": only a routine that answers otherwise lets
    // the IE be written.
    Text<1> function("5");
    pgms::PartnerFlags flags;
    flags.taxpayer.set("N");
    result.clear();
    pgms::read_partner_flags(function, partner_kind, code, flags, result,
                             {arg(s.database_type), arg(s.env), arg(s.conn)});
    c.ie_flag = flags.taxpayer;

    Text<1> address_fn("1");
    Text<125> key(c.address.view());
    call(routines::CHK00080, address_fn, key, c.address_line, s.company, s.unit, s.database_type, s.env,
         s.conn);

    clean_text(c.name.bytes());
    clean_text(c.address_line.bytes());
    clean_text(a.city.bytes());
}

void read_volumes(const Text<1>& invoice_type, const Num<10>& invoice_number, TransportData& t,
                  const NfeSession& session) {
    NfeSession s = session;
    Text<1> function("1");
    Text<1> type = invoice_type;
    Num<10> number = invoice_number;
    Text<kMaxVolumes * kVolumeEntry> table;
    Num<2> count;
    Text<1> flag;
    Num<5> result;
    call(routines::CHK00161, function, type, number, table, count, flag, result, s.company, s.unit,
         s.database_type, s.env, s.conn);
    const std::size_t n = count.is_numeric() ? static_cast<std::size_t>(count.value().to_int64()) : 0;
    t.volume_count = std::min(n, kMaxVolumes);
    for (std::size_t i = 0; i < t.volume_count; ++i) {
        const VolumeEntry& e = field_at<VolumeEntry>(table.bytes(), i * sizeof(VolumeEntry));
        VolumeData& v = t.volumes[i];
        v.numbering.set(e.number.view());
        v.brand.set(e.brand.view());
        text_store(v.quantity.bytes(), e.quantity.view());
        text_store(v.net_weight.bytes(), e.net.view());
        text_store(v.gross_weight.bytes(), e.gross.view());
        v.species.set(e.description.view());  // its first 20 characters
        // A count or weight that is not digits counts as zero.
        if (!v.quantity.is_numeric()) v.quantity.clear();
        if (!v.net_weight.is_numeric()) v.net_weight.clear();
        if (!v.gross_weight.is_numeric()) v.gross_weight.clear();
        clean_text(v.numbering.bytes());
        clean_text(v.brand.bytes());
        clean_text(v.species.bytes());
    }
}

}  // namespace

TransportData read_transport(std::string_view carrier_code, const Text<1>& invoice_type,
                             const Num<10>& invoice_number, const NfeSession& session) {
    TransportData t;
    const bool digits = !carrier_code.empty() && carrier_code.size() <= 5 &&
                        carrier_code.find_first_not_of("0123456789") == std::string_view::npos;
    t.has_carrier = digits && carrier_code.find_first_not_of('0') != std::string_view::npos;
    if (t.has_carrier) read_carrier(carrier_code, t.carrier, session);
    read_volumes(invoice_type, invoice_number, t, session);
    return t;
}

}  // namespace erp::sls
