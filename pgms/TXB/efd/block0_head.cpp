// Block 0's head: 0000 (the company and the period), 0001, 0002, 0005 (the
// company's complementary data), one 0015 per state where the company is a
// substitute taxpayer, 0100 (the accountant) and the closer 0990.
//
// The company comes from the installation (CHK00144 "L"), its address and
// contacts from the partner register (CHK00157), its fiscal register from
// CHK00053 "5": a taxpayer flag "N" (not registered for ICMS), a state
// registration equal to the parameter record's no-registration text or one
// without a digit ("ISENTO") has no IE to state. The outside routines never
// stop the run: RESULT-CODE goes back to "00000" after each.
//
// The validator refuses a file whose head lacks a value the layout makes
// obligatory: the company's IE and municipality code (0000), its postal
// code, street and district (0005), the accountant's name, CPF, CRC and
// e-mail (0100). A register that lacks one ends the run before any
// document is read (00003, "Registro nao cadastrado"), the failure page
// naming the record, the field and the register row to complete.
#include <algorithm>
#include <cstring>

#include "messages/record_not_found.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/common/accountant_read_call.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/partner_flags_call.hpp"
#include "pgms/common/partner_read_call.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00099.hpp"
#include "routines/CHK/CHK00111.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::txb::efd {

namespace {

using Session = RoutineTail;

std::string trimmed(std::string_view s) { return EfdRun::text(s); }

bool all_blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }
bool all_zero(std::string_view s) { return is_zero(s, Blank::not_zero); }

// A street number 9(5) as mask "1" gives it, empty for zero.
std::string street_number(std::string_view digits) {
    if (all_zero(digits) || digits.find_first_not_of("0123456789") != std::string_view::npos) return {};
    return EfdRun::number('1', display_value(digits, 0, false), 10);
}

// The municipality code of a state and city, empty when unknown.
std::string municipality(Session& s, std::string_view state, std::string_view city) {
    Text<1> code("1");
    Text<2> uf(state);
    Text<30> name(city);
    Text<80> registered;
    Num<7> municipality;
    call(routines::CHK00099, code, uf, name, registered, municipality, s.result, s.database_type, s.env, s.conn);
    const bool found = s.ok();
    s.reset();
    if (!found || all_zero(municipality.view())) return {};
    return std::string(municipality.view());
}

// The company: CHK00144 "L", CHK00157, CHK00111, CHK00053 "5", CHK00099.
// CHK00053 "5" serves where the routine's function "3" once did: "3" keeps
// the substitution flag in (24) for the invoice screens, "5" gives the
// fiscal register's taxpayer flag there.
void read_company(EfdRun& run, Session& s) {
    CompanyData& c = run.company();
    Text<1> op("L"), type, kind;
    Num<5> code;
    Text<55> name;
    Num<15> cnpj;
    Num<11> cpf;
    Text<15> ie;
    Text<2> state, country;
    call(routines::CHK00144, op, type, code, name, cnpj, cpf, kind, ie, state, country, s.result, s.company,
         s.unit, s.database_type, s.env, s.conn);
    c.participant_type = std::string(type.view());
    c.participant_code = std::string(code.view());
    c.name = std::string(name.view());
    c.cnpj = std::string(cnpj.view());
    c.cpf = std::string(cpf.view());
    c.person_type = std::string(kind.view());
    c.state_registration = std::string(ie.view());
    c.state = std::string(state.view());
    c.country = std::string(country.view());

    pgms::PartnerData p;
    pgms::read_partner(type, code, p, pgms::as<Num<5>>(arg(s.result)),
                       {arg(s.database_type), arg(s.env), arg(s.conn)});
    s.reset();
    c.short_name = std::string(p.short_name.view());
    c.municipal_registration = std::string(p.municipal_registration.view());
    c.street = std::string(p.street.view());
    c.number = std::string(p.number.view());
    c.complement = std::string(p.complement.view());
    c.district = std::string(p.district.view());
    c.postal_code = std::string(p.postal_code.view());
    c.city = std::string(p.city.view());
    c.phone = std::string(p.phone().view());
    c.fax = std::string(p.fax().view());

    // The country's code, which tells a domestic participant in 0150.
    Text<80> country_name;
    Text<20> country_text;
    Num<5> country_code;
    call(routines::CHK00111, country, country_name, country_text, country_code, s.result, s.database_type,
         s.env, s.conn);
    s.reset();
    c.country_code = std::string(country_code.view());

    // The partner's fiscal register: SUFRAMA and the taxpayer flag.
    const FiscalRegister fiscal = fiscal_register(s, type.view(), code.view());
    c.suframa = fiscal.suframa;
    c.taxpayer = fiscal.taxpayer;
    c.municipality_code = municipality(s, c.state, c.city);
}

// The digits of a contact text, at most 11.
std::string contact_digits(std::string_view text) { return EfdRun::digits(text, 11); }

// The run ends naming the record and field a register lacks.
[[noreturn]] void missing(std::string_view field, std::string words) {
    throw RunFailure{messages::kRecordNotFound, std::string(field) + ": " + std::move(words)};
}

// The company as the failure page names it: its partner type and code.
std::string company_named(const CompanyData& c) { return "EMPRESA " + c.participant_type + " " + c.participant_code; }

void write_0000(EfdRun& run) {
    const CompanyData& c = run.company();
    const EfdParameterRecord& p = run.params();
    const bool individual = pgms::person_partner(c.person_type);
    if (pgms::not_icms_taxpayer(c.taxpayer))
        missing("0000 IE", company_named(c) + " NAO CONTRIBUINTE DO ICMS: SEM INSCRICAO ESTADUAL (VNDAEMDF)");
    if (c.state_registration == p.company_data.view() ||
        c.state_registration.find_first_of("0123456789") == std::string::npos)
        missing("0000 IE", "INSCRICAO ESTADUAL DA " + company_named(c) + " NAO CADASTRADA (SUPAEMPR)");
    if (c.municipality_code.empty())
        missing("0000 COD_MUN", "MUNICIPIO " + trimmed(c.city) + "/" + trimmed(c.state) + " DA " + company_named(c) +
                                    " NAO CADASTRADO (GRLAMUNI)");
    auto line = EfdRun::line("0000");
    line.add(p.layout_version.view())
        .add(p.purpose.view())
        .add(p.first_day.view())
        .add(p.last_day.view())
        .add(trimmed(c.name).substr(0, 100))
        .add(individual ? std::string() : std::string(pgms::cnpj_digits(c.cnpj)))
        .add(individual ? c.cpf : std::string())
        .add(c.state)
        .add(EfdRun::digits(c.state_registration, 14))
        .add(c.municipality_code)
        .add(trimmed(c.municipal_registration))
        .add(trimmed(c.suframa.substr(0, 9)))
        .add(p.profile.view())
        .add(p.activity.view());
    run.file(Block::b0, "0000", line);
}

void write_0005(EfdRun& run) {
    const CompanyData& c = run.company();
    const std::string fantasy = all_blank(c.short_name) ? c.name.substr(0, 20) : c.short_name;
    if (all_zero(c.postal_code)) missing("0005 CEP", "CEP DA " + company_named(c) + " NAO CADASTRADO (SUPAEMPR)");
    if (trimmed(c.street).empty())
        missing("0005 END", "ENDERECO DA " + company_named(c) + " NAO CADASTRADO (SUPAEMPR)");
    if (trimmed(c.district).empty())
        missing("0005 BAIRRO", "BAIRRO DA " + company_named(c) + " NAO CADASTRADO (SUPAEMPR)");
    auto line = EfdRun::line("0005");
    line.add(trimmed(fantasy))
        .add(all_zero(c.postal_code) ? std::string() : c.postal_code)
        .add(trimmed(c.street))
        .add(street_number(c.number))
        .add(trimmed(c.complement))
        .add(trimmed(c.district))
        .add(contact_digits(c.phone))
        .add(contact_digits(c.fax))
        .add("");
    run.file(Block::b0, "0005", line);
}

// One 0015 per state of the period's ICMS-ST ("S") and rate-difference
// ("D") assessments where the company holds a substitute registration.
void write_0015_states(EfdRun& run, Session& s) {
    const EfdParameterRecord& p = run.params();
    db::SqlBuilder sql;
    sql << "SELECT ARACD_UF FROM LVFARACD WHERE ARACD_EMPRESA = ";
    sql.text(s.company) << " AND ARACD_UNIDADE = ";
    sql.text(s.unit) << " AND (ARACD_IMPOSTO = 'S' OR ARACD_IMPOSTO = 'D')";
    if (p.keeps_to_period()) {
        if (p.first_day.view() == p.last_day.view()) {
            sql << " AND ARACD_DATA_INI = ";
            sql.date_dmy(p.first_day);
        } else {
            sql << " AND ARACD_DATA_INI >= ";
            sql.date_dmy(p.first_day) << " AND ARACD_DATA_FIN <= ";
            sql.date_dmy(p.last_day);
        }
    }
    sql << " GROUP BY ARACD_UF ORDER BY 1";
    std::vector<std::string> states;
    char state[2];
    db::Query q(run.context());
    q.exec(sql);
    q.bind({state, 2});
    while (true) {
        std::memset(state, ' ', 2);
        if (!q.fetch()) break;
        states.emplace_back(state, 2);
    }
    const bool failed = q.failed();
    q.close();
    if (failed) throw RunFailure{1599, "LVFARACD"};
    for (const std::string& uf : states) {
        Text<1> code("5"), flag("0");
        Text<2> origin(run.company().state), destination(uf);
        Num<2, 7> r1, r2, r3, r4, r5;
        Text<45> t45;
        Text<15> registration;
        Text<1> t1;
        call(routines::CHK00084, code, origin, destination, flag, r1, r2, t45, registration, r3, r4, r5, t1,
             s.result, s.company, s.unit, s.database_type, s.env, s.conn);
        const bool found = s.ok();
        s.reset();
        if (!found || all_blank(registration.view())) continue;
        auto line = EfdRun::line("0015");
        line.add(uf).add(EfdRun::digits(registration.view(), 14));
        run.file(Block::b0, "0015", line, "0015", uf + std::string(registration.view()));
    }
}

}  // namespace

FiscalRegister fiscal_register(RoutineTail& s, std::string_view partner_type, std::string_view partner_code) {
    Text<1> f5("5"), type(partner_type);
    Num<5> code;
    std::memcpy(code.data(), partner_code.data(), std::min<std::size_t>(partner_code.size(), 5));
    pgms::PartnerFlags p;
    pgms::read_partner_flags(f5, type, code, p, pgms::as<Num<5>>(arg(s.result)),
                             {arg(s.database_type), arg(s.env), arg(s.conn)});
    s.reset();
    return {std::string(p.suframa_registration.view()), std::string(p.taxpayer.view())};
}

void write_block0_head(EfdRun& run) {
    Session s(run);
    read_company(run, s);
    write_0000(run);
    run.file(Block::b0, "0001", EfdRun::line("0001").add("0"));
    run.file(Block::b0, "0002", EfdRun::line("0002").add("09"));
    write_0005(run);
    write_0015_states(run, s);
}

void write_0100(EfdRun& run) {
    Session s(run);
    Text<1> code("1");
    Num<8> key;
    Text<55> name;
    Num<11> cpf;
    Num<15> cnpj;
    Text<11> crc;
    Text<40> street;
    Num<5> number;
    Text<10> complement;
    Text<30> district, city;
    Num<8> postal, unused_14, unused_19;
    Text<2> state;
    Text<10> unused_15;
    Text<20> phone, fax;
    Text<50> email;
    pgms::call_accountant_read({
        .function = code,
        .key = key,
        .name = name,
        .cpf = cpf,
        .cnpj = cnpj,
        .crc = crc,
        .street = street,
        .number = number,
        .complement = complement,
        .district = district,
        .postal_code = postal,
        .city = city,
        .state = state,
        .unused_14 = unused_14,
        .unused_15 = unused_15,
        .phone = phone,
        .fax = fax,
        .email = email,
        .unused_19 = unused_19,
        .result = pgms::as<Num<5>>(arg(s.result)),
        .tail = {arg(s.company), arg(s.unit), arg(s.database_type), arg(s.env), arg(s.conn)},
    });
    const bool found = s.ok();
    s.reset();
    if (!found) missing("0100", "CONTADOR DA EMPRESA NAO CADASTRADO (GRLACONT)");
    if (trimmed(name.view()).empty()) missing("0100 NOME", "NOME DO CONTADOR NAO CADASTRADO (GRLACONT)");
    if (all_zero(cpf.view())) missing("0100 CPF", "CPF DO CONTADOR NAO CADASTRADO (GRLACONT)");
    if (trimmed(crc.view()).empty()) missing("0100 CRC", "CRC DO CONTADOR NAO CADASTRADO (GRLACONT)");
    if (trimmed(email.view()).empty()) missing("0100 EMAIL", "E-MAIL DO CONTADOR NAO CADASTRADO (GRLACONT)");
    auto line = EfdRun::line("0100");
    line.add(trimmed(name.view()))
        .add(std::string(cpf.view()))
        .add(trimmed(crc.view()))
        .add(all_zero(cnpj.view()) ? std::string() : std::string(pgms::cnpj_digits(cnpj.view())))
        .add(all_zero(postal.view()) ? std::string() : std::string(postal.view()))
        .add(trimmed(street.view()))
        .add(street_number(number.view()))
        .add(trimmed(complement.view()))
        .add(trimmed(district.view()))
        .add(contact_digits(phone.view()))
        .add(contact_digits(fax.view()))
        .add(trimmed(email.view()))
        .add(municipality(s, state.view(), city.view()));
    run.file(Block::b0, "0100", line);
}

void write_0990(EfdRun& run) {
    const std::size_t count = run.block_count(Block::b0) + 1;
    run.file(Block::b0, "0990", EfdRun::line("0990").add(EfdRun::number('1', Decimal(static_cast<std::int64_t>(count)), 10)));
}

}  // namespace erp::txb::efd
