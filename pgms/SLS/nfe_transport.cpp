// The transport data of an invoice (nfe_transport.hpp).
#include "pgms/SLS/nfe_transport.hpp"

#include <algorithm>
#include <cstring>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00053.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/CHK/CHK00157.hpp"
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
    Text<20> short_name;
    Text<2> x2a, x2b;
    Num<5> n5;
    Text<11> x11;
    Text<15> x15;
    Text<20> x20[11];
    Num<8> n8;
    Text<10> x10;
    Text<55> x55;
    Num<5> result;
    AddressArea& a = c.address;
    call(routines::CHK00157, partner_kind, code, c.cnpj, c.cpf, c.name, short_name, x2a, n5, x11, x2b,
         c.person_type, c.ie, x15, a.street, a.number, a.complement, a.district, a.postal_code, a.city, a.state,
         c.country, x20[0], x20[1], x20[2], x20[3], x20[4], x20[5], x20[6], x20[7], x20[8], x20[9], x20[10], n8, x10,
         x55, result,
         s.database_type, s.env, s.conn);

    // The IE flag starts "N": only a routine that answers otherwise lets
    // the IE be written.
    Text<1> function("5");
    Text<1> f1[5], f7[7], extra1, extra2;
    Text<10> t10a, t10b;
    Text<20> t20;
    Num<3> n3;
    Text<110> t110;
    Num<8> d8;
    Text<15> t15;
    Text<7> t7;
    c.ie_flag.set("N");
    result.clear();
    call(routines::CHK00053, function, partner_kind, code, f1[0], f1[1], f1[2], f1[3], f1[4], t10a, t10b,
         f7[0], f7[1], f7[2], f7[3], f7[4], f7[5], f7[6], t20, n3, t110, d8, t15, t7, c.ie_flag, extra1, extra2,
         result, s.database_type, s.env, s.conn);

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
