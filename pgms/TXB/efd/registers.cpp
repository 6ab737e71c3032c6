// The register-once records of block 0 (registers.hpp).
#include "pgms/TXB/efd/registers.hpp"

#include <string>

#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/item_master_call.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "routines/STDR/STDR0024.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::txb::efd {

namespace {

// COD_LST is edited by the second formatter, which writes the service-list
// item with its point ("14.01").
constexpr pgms::LineStyle kServiceListStyle{10000, pgms::Framing::framed, routines::STDR0024};

// The service-list item of its four digits, the group before the point:
// 1401 is 14.01.
Decimal service_list_item(std::string_view digits) {
    return Decimal::parse(std::string(digits.substr(0, 2)) + "." + std::string(digits.substr(2, 2)));
}

bool all_blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }
bool all_zero(std::string_view s) { return is_zero(s, Blank::not_zero); }

template <std::size_t N>
std::string text(const Text<N>& t) {
    return EfdRun::text(t.view());
}

// The digits of a number field, empty when zero.
template <class F>
std::string digits_or_empty(const F& f) {
    return all_zero(f.view()) ? std::string() : std::string(f.view());
}

// The bar code of an item: CHK00043 "1" answers its GTIN (blanks when the
// item has none).
std::string bar_code(EfdRun& run, std::string_view item) {
    RoutineTail tail(run);
    Text<1> function("1");
    Text<16> code(item);
    pgms::ItemMasterAnswers master;
    pgms::call_item_master(master.call(function, code, pgms::as<Num<5>>(arg(tail.result)),
                                       pgms::DatabaseTail{arg(tail.database_type), arg(tail.env), arg(tail.conn)}));
    tail.reset();
    return text(master.gtin);
}

void write_0150(EfdRun& run, const ParticipantInput& in, const std::string& key) {
    const bool domestic = !all_zero(in.country_code.view()) &&
                          std::string_view(in.country_code.view()) == run.company().country_code;
    const bool individual = pgms::person_partner(in.person_type.view());
    auto line = EfdRun::line("0150");
    line.add(EfdRun::text(key))
        .add(text(in.name))
        .add(digits_or_empty(in.country_code))
        .add(domestic && !individual ? std::string(pgms::cnpj_digits(in.cnpj.view())) : std::string())
        .add(domestic && individual ? std::string(in.cpf.view()) : std::string());
    // IE after CNPJ and CPF: none for a partner not registered for ICMS, nor
    // for the text that stands for "no registration", nor for a text without
    // a digit ("ISENTO"): the field holds a registration number only, its
    // digits without the points and dashes it may be stored with.
    RoutineTail tail(run);
    const FiscalRegister fiscal = fiscal_register(tail, in.type.view(), in.code.view());
    const std::string ie = text(in.state_registration);
    const bool no_ie = pgms::not_icms_taxpayer(fiscal.taxpayer) ||
                       ie == EfdRun::text(run.params().company_data.view()) ||
                       ie.find_first_of("0123456789") == std::string::npos;
    line.add(no_ie ? std::string() : EfdRun::digits(in.state_registration.view(), 14))
        .add(digits_or_empty(in.municipality))
        .add(EfdRun::text(std::string_view(fiscal.suframa).substr(0, 9)))
        .add(text(in.street))
        .add(all_zero(in.number.view()) ? std::string() : EfdRun::number('1', in.number.value(), 10))
        .add(text(in.complement))
        .add(text(in.district));
    run.file(Block::b0, "0150", line, "0150", key);
}

void write_0200(EfdRun& run, const ItemInput& in) {
    const bool unclassified = all_blank(in.classification.view());
    std::string service;
    if (!all_zero(in.service_list.view())) {
        service = pgms::number_text(kServiceListStyle, '6', service_list_item(in.service_list.view()), 5);
    }
    // COD_NCM only when the class holds a whole NCM code of eight digits:
    // the "00" an electronic invoice gives a service is no NCM, and the
    // validator refuses it.
    std::string ncm = unclassified ? std::string() : EfdRun::digits(in.classification.view(), 8);
    if (ncm.size() != 8) ncm.clear();
    auto line = EfdRun::line("0200");
    line.add(text(in.code))
        .add(text(in.description))
        .add(bar_code(run, in.code.view()))
        .add("")
        .add(text(in.unit))
        .add(in.type.view())
        .add(ncm)
        .add(text(in.ipi_exception))
        .add(unclassified ? std::string() : text(in.genre))
        .add(service)
        .add(EfdRun::number('3', in.icms_rate.value(), 6))
        .add(digits_or_empty(in.cest));
    run.file(Block::b0, "0200", line, "0200", in.code.view());
}

// 0450 and 0460: the code and the first 255 characters of its text.
void register_text(EfdRun& run, std::string_view code, const InfoInput& in) {
    if (run.has(Block::b0, code, in.code.view())) return;
    auto line = EfdRun::line(code);
    line.add(text(in.code)).add(EfdRun::text(in.text.view().substr(0, 255)));
    run.file(Block::b0, code, line, code, in.code.view());
}

}  // namespace

void register_participant(EfdRun& run, const ParticipantInput& in) {
    const std::string key = std::string(in.type.view()) + std::string(in.code.view());
    if (run.has(Block::b0, "0150", key)) return;
    write_0150(run, in, key);
}

void register_unit(EfdRun& run, const UnitInput& in) {
    if (run.has(Block::b0, "0190", in.code.view())) return;
    auto line = EfdRun::line("0190");
    line.add(text(in.code)).add(text(in.description));
    run.file(Block::b0, "0190", line, "0190", in.code.view());
}

void register_item(EfdRun& run, const ItemInput& in) {
    if (run.has(Block::b0, "0200", in.code.view())) return;
    write_0200(run, in);
}

void register_item_consumption(EfdRun& run, const ConsumptionInput& in) {
    const std::string key = std::string(in.produced_item.view()) + "0210" + std::string(in.component.view());
    if (run.has(Block::b0, "0200", key)) return;
    // A consumption is never stated as zero.
    const Decimal quantity = all_zero(in.quantity.view()) ? Decimal(1) : in.quantity.value();
    auto line = EfdRun::line("0210");
    line.add(text(in.component))
        .add(EfdRun::number('5', quantity, 15))
        .add(EfdRun::number('2', in.loss.value(), 7));
    run.file(Block::b0, "0210", line, "0200", key);
}

void register_operation_nature(EfdRun& run, const NatureInput& in) {
    if (run.has(Block::b0, "0400", in.code.view())) return;
    auto line = EfdRun::line("0400");
    line.add(text(in.code)).add(text(in.description));
    run.file(Block::b0, "0400", line, "0400", in.code.view());
}

void register_additional_info(EfdRun& run, const InfoInput& in) { register_text(run, "0450", in); }

void register_observation(EfdRun& run, const InfoInput& in) { register_text(run, "0460", in); }

}  // namespace erp::txb::efd
