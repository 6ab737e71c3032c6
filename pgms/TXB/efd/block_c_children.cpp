// The child records of a goods document that both sources of block C share
// (block_c.hpp): its complementary information (C110 with its 0450), its
// referenced documents (C110 "NFREF " and C113, with the referenced
// participant's 0150), its billing (C140 and C141) and, for issued
// invoices, the volumes handed to its carrier (C160, with the carrier's
// 0150). Each line is filed under the parent "C100" with the next block-C
// sequence, so it follows its document's C100 in the order written.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "pgms/CHK/document_details.hpp"
#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/registers.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/partner_read_call.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00099.hpp"
#include "routines/CHK/CHK00111.hpp"
#include "routines/CHK/CHK00161.hpp"
#include "routines/CHK/CHK00162.hpp"
#include "runtime/call/program.hpp"

namespace erp::txb::efd {

namespace {

std::string amount(const Decimal& v) { return EfdRun::number('3', v, 13); }
bool all_of(std::string_view s, char c) { return s.find_first_not_of(c) == std::string_view::npos; }

// Entry i (from 0) of a routine's table of R records laid end to end.
template <class R>
const R& table_entry(std::string_view table, std::size_t i) {
    return *std::launder(reinterpret_cast<const R*>(slice(table, i * sizeof(R), sizeof(R)).data()));
}

void file_child(EfdRun& run, std::string_view code, const pgms::RecordLine& line) {
    run.file(Block::C, code, line, "C100", {}, run.next_sequence(Block::C));
}

// A partner read through CHK00157, CHK00111 and CHK00099 as the 0150 line
// wants it, registered once; returns the partner's state.
std::string register_partner(EfdRun& run, std::string_view type, std::string_view code) {
    RoutineTail s(run);
    Text<1> p_type(type);
    Num<5> p_code;
    std::memcpy(p_code.data(), code.data(), std::min<std::size_t>(code.size(), 5));
    pgms::PartnerData d;
    pgms::read_partner(p_type, p_code, d, pgms::as<Num<5>>(arg(s.result)),
                       {arg(s.database_type), arg(s.env), arg(s.conn)});
    s.reset();
    Text<80> country_name;
    Text<20> country_text;
    Num<5> country_code;
    call(routines::CHK00111, d.country, country_name, country_text, country_code, s.result, s.database_type, s.env,
         s.conn);
    s.reset();
    Text<1> function("1");
    Text<80> registered;
    Num<7> municipality;
    call(routines::CHK00099, function, d.state, d.city, registered, municipality, s.result, s.database_type, s.env,
         s.conn);
    s.reset();
    ParticipantInput p;
    p.type = p_type;
    p.code = p_code;
    p.name = d.name;
    p.country_code = country_code;
    p.person_type = d.person_type;
    p.cpf = d.cpf;
    p.cnpj = d.cnpj;
    p.state_registration = d.state_registration;
    p.municipality = municipality;
    p.street = d.street;
    p.number = d.number;
    p.complement = d.complement;
    p.district = d.district;
    register_participant(run, p);
    return std::string(d.state.view());
}

std::string participant_key(std::string_view type, std::string_view code) {
    return EfdRun::text(std::string(type) + std::string(code));
}

// WRITE-C140-LINE and WRITE-C141-LINE.
void write_c140(EfdRun& run, char issuer, const Decimal& title, std::size_t count, const Decimal& total) {
    auto line = EfdRun::line("C140");
    line.add(std::string(1, issuer))
        .add("00")
        .add("")
        .add(EfdRun::number('1', title, 10))
        .add(EfdRun::number('1', Decimal(static_cast<std::int64_t>(count % 100)), 2))
        .add(amount(total));
    file_child(run, "C140", line);
}

void write_c141(EfdRun& run, std::size_t number, std::string_view due_dmy, const Decimal& value) {
    auto line = EfdRun::line("C141");
    line.add(EfdRun::number('1', Decimal(static_cast<std::int64_t>(number % 100)), 2))
        .add(due_dmy)
        .add(amount(value));
    file_child(run, "C141", line);
}

}  // namespace

std::string observation_text(std::string_view lines, std::size_t count) {
    std::string text;
    count = std::min<std::size_t>(count, 99);
    for (std::size_t n = 0; n < count && (n + 1) * 55 <= lines.size(); ++n) {
        const std::string_view l = lines.substr(n * 55, 55);
        const std::size_t end = l.find_last_not_of(' ');
        std::string piece = end == std::string_view::npos ? std::string() : std::string(l.substr(0, end + 1));
        // Every line but the last keeps one blank after its text as the
        // separator; a line full to its end has none to keep.
        if (n + 1 < count && piece.size() < 55) piece += ' ';
        text += piece;
    }
    return text.substr(0, 5445);
}

void write_c110(EfdRun& run, std::string_view code, std::string_view text) {
    InfoInput info;
    info.code.set(code);
    info.text.set(text.substr(0, 5445));
    register_additional_info(run, info);
    file_child(run, "C110", EfdRun::line("C110").add(EfdRun::text(code)).add(""));
}

void write_information_c110(EfdRun& run, std::string_view text) {
    // Documents with the same text share its code and its one 0450.
    write_c110(run, run.info_code(EfdRun::text(text.substr(0, 255))), text);
}

void write_references(EfdRun& run, std::string_view table, std::size_t count) {
    if (count == 0) return;
    write_c110(run, "NFREF ", "NOTAS REFERENCIADAS");
    for (std::size_t i = 0; i < count && i < chk::kReferencedDocumentRows; ++i) {
        const auto& e = table_entry<chk::ReferencedDocumentEntry>(table, i);
        // WRITE-C113.
        const char kind = e.reference_type.view()[0];
        const char ind_oper = kind == 'S' ? '1' : '0';
        const char ind_emit = kind == 'E' || kind == 'S' ? '0' : e.issuer.view()[0];
        const std::string_view type = e.partner_type.view(), code = e.partner.view();
        register_partner(run, type, code);
        std::string number;
        if (kind == 'N') {
            // A receiving note's number as stored; a number of ten
            // characters gives up a leading zero, never its last digit.
            number = EfdRun::text(e.document_number.view());
            while (number.size() > 9 && number.front() == '0') number.erase(0, 1);
            number.resize(std::min<std::size_t>(number.size(), 9));
        }
        else
            number = EfdRun::number(
                '1', Decimal::from_digits(EfdRun::digits(slice(e.document_number, 1, 9), 9), 0, false), 9);
        const std::string_view key = e.access_key.view();
        auto line = EfdRun::line("C113");
        line.add(std::string(1, ind_oper))
            .add(std::string(1, ind_emit))
            .add(participant_key(type, code))
            .add(e.model.view())
            .add(EfdRun::text(e.sintegra_series.view()))
            .add("")
            .add(number)
            .add(e.issue_date.view())
            .add(all_of(key, ' ') || all_of(key, '0') ? std::string() : std::string(key));
        file_child(run, "C113", line);
    }
}

void write_issued_billing(EfdRun& run, std::string_view type, std::string_view number, std::string_view issue_ymd) {
    RoutineTail s(run);
    Text<1> function("1"), t(type);
    Num<10> n;
    std::memcpy(n.data(), number.data(), std::min<std::size_t>(number.size(), 10));
    Num<2> count;
    Text<20 * 57> table;
    call(routines::CHK00162, function, t, n, count, table, s.company, s.unit, s.database_type, s.env, s.conn);
    const auto c = static_cast<std::size_t>(count.value().to_int64());
    if (c == 0) return;
    const auto entry = [&](std::size_t i) -> const InstalmentEntry& {
        return field_at<InstalmentEntry>(table.bytes(), i * sizeof(InstalmentEntry));
    };
    // An instalment of no value bills nothing: C140 and C141 state only
    // those of a value (the file takes no title or instalment of zero).
    const auto billed = [&](std::size_t i) { return !Decimal::from_digits(entry(i).value.view(), 2, false).is_zero(); };
    Decimal total;
    std::size_t billed_count = 0;
    for (std::size_t i = 0; i < c && i < 20; ++i)
        if (billed(i)) total += Decimal::from_digits(entry(i).value.view(), 2, false), ++billed_count;
    if (billed_count == 0) return;
    write_c140(run, '0', Decimal::from_digits(number, 0, false), billed_count, total);
    const std::string issue_dmy = pgms::ymd_as_dmy(issue_ymd);
    for (std::size_t i = 0; i < c && i < 20; ++i) {
        if (!billed(i)) continue;
        const InstalmentEntry& e = entry(i);
        const std::string_view due = e.due.view();
        write_c141(run, static_cast<std::size_t>(Decimal::from_digits(e.sequence.view(), 0, false).to_int64()),
                   all_of(due, '0') ? std::string_view(issue_dmy) : due,
                   Decimal::from_digits(e.value.view(), 2, false));
    }
}

void write_received_billing(EfdRun& run, const Decimal& title, std::string_view table, std::size_t count,
                            const Decimal& total) {
    write_c140(run, '1', title, count, total);
    for (std::size_t i = 0; i < count && i < 20; ++i) {
        const NoteInstalment& e = table_entry<NoteInstalmentEntry>(table, i).instalment;
        write_c141(run, i + 1, e.due.view(), Decimal::from_digits(e.value.view(), 2, false));
    }
}

void write_issued_transport(EfdRun& run, std::string_view carrier_type, std::string_view carrier,
                            std::string_view type, std::string_view number) {
    RoutineTail s(run);
    Text<1> function("1"), t(type), flag;
    Num<10> n;
    std::memcpy(n.data(), number.data(), std::min<std::size_t>(number.size(), 10));
    Text<50 * 85> table;
    Num<2> count;
    call(routines::CHK00161, function, t, n, table, count, flag, s.result, s.company, s.unit, s.database_type,
         s.env, s.conn);
    const auto c = static_cast<std::size_t>(count.value().to_int64());
    if (c == 0 || !s.ok()) return;
    // WRITE-C160: the carrier in 0150, the first 50 volumes summed.
    const std::string state = register_partner(run, carrier_type, carrier);
    Decimal quantity, net, gross;
    for (std::size_t i = 0; i < c && i < 50; ++i) {
        const VolumeEntry& e = field_at<VolumeEntry>(table.bytes(), i * sizeof(VolumeEntry));
        quantity += Decimal::from_digits(e.quantity.view(), 0, false);
        net += Decimal::from_digits(e.net.view(), 3, false);
        gross += Decimal::from_digits(e.gross.view(), 3, false);
    }
    auto line = EfdRun::line("C160");
    line.add(participant_key(carrier_type, carrier))
        .add("")
        .add(EfdRun::number('1', quantity, 5))
        .add(EfdRun::number('3', gross, 11))
        .add(EfdRun::number('3', net, 11))
        .add(state);
    file_child(run, "C160", line);
}

}  // namespace erp::txb::efd
