// The rows and fetch steps of the assessment cursors (row_fetches.hpp).
#include "pgms/TXB/efd/row_fetches.hpp"

#include <cstring>

#include "messages/read_failed.hpp"
#include "pgms/TXB/text_exports.hpp"
#include "runtime/db/statement.hpp"

namespace erp::txb::efd {

namespace {

template <class F>
void blank(F& f) {
    std::memset(f.data(), ' ', f.size());
}
template <class F>
void zero(F& f) {
    f.clear();
}

}  // namespace

void PeriodRow::clear() {
    blank(tax);
    blank(state);
    blank(indicator);
    zero(first);
    zero(last);
}

void InventoryRow::clear() {
    blank(kind);
    blank(item);
    zero(date);
    blank(reason);
    for (auto* t : {&quantity_1_text, &value_1_text, &quantity_2_text, &quantity_3_text, &value_2_text, &value_3_text})
        blank(*t);
    zero(quantity_1);
    zero(quantity_2);
    zero(quantity_3);
    zero(value_1);
    zero(value_2);
    zero(value_3);
}

void ProductionRow::clear() {
    zero(order);
    blank(first_item);
    blank(second_item);
    zero(date);
    blank(quantity_text);
    zero(quantity);
    zero(effective_start);
    zero(planned_start);
    zero(end);
}

void RegistryPart::clear() {
    *this = RegistryPart{};  // texts blank, numbers zero
}

UnitInput RegistryPart::unit_input() const {
    UnitInput u;
    u.code.set(unit_code.view());
    u.description.set(unit_description.view());
    return u;
}

ItemInput RegistryPart::item_input(std::string_view item) const {
    ItemInput i;
    i.type.set(item_type.view());
    i.code.set(item);
    i.description.set(item_description.view());
    i.unit.set(unit_code.view());
    // The NCM code of the classification; where the classification row
    // holds none, the classification as entered (whose digits are the NCM).
    const bool no_ncm = ncm.view().find_first_not_of(' ') == std::string_view::npos;
    i.classification.set(no_ncm ? classification.view() : ncm.view());
    i.cest = cest;
    i.ipi_exception.set(ipi_exception.view());
    i.genre.set(genre.view());
    i.service_list = service;
    i.icms_rate.set(Decimal(0));
    return i;
}

ParticipantInput RegistryPart::participant_input() const {
    ParticipantInput p;
    p.type.set(participant_type.view());
    text_store(p.code.bytes(), participant_code.view());
    p.name.set(name.view());
    p.country_code = country_code;
    p.person_type.set(person_type.view());
    p.cpf = cpf;
    p.cnpj = cnpj;
    p.state_registration.set(state_registration.view());
    p.municipality = municipality;
    p.street.set(street.view());
    p.number = number;
    p.complement.set(complement.view());
    p.district.set(district.view());
    return p;
}

bool RegistryPart::has_participant() const {
    return participant_type.data()[0] != ' ' && std::string_view(participant_code.data(), 5) != "00000";
}

RowCursor::RowCursor(const db::DbContext& ctx, std::string name)
    : name_(std::move(name)), query_(std::make_unique<db::Query>(ctx)) {}

RowCursor::~RowCursor() { query_->close(); }

void RowCursor::open(const db::SqlBuilder& sql) {
    ended_ = false;
    query_->exec(sql);
    for (const db::Column& c : columns_) query_->bind(c);
}

bool RowCursor::fetch_and_convert() {
    if (ended_) return false;
    if (!query_->fetch()) {
        ended_ = true;
        if (query_->failed()) throw RunFailure{messages::kReadFailed, name_};
        return false;
    }
    for (const Conversion& n : numbers_) {
        Decimal v;
        if (fetched_number(n.text, false, v) != 0)
            throw RunFailure{messages::kReadFailed, name_ + " " + std::string(n.text)};
        n.store(v);
    }
    return true;
}

void RowCursor::close() { query_->close(); }

// ---------------------------------------------------------------- bindings

namespace {

// The item, classification and unit columns; the stock account only where
// the cursor selects it.
void bind_item(RowCursor& c, RegistryPart& r, bool account) {
    c.bind(db::text(r.item_description));
    c.bind(db::text(r.item_unit));
    c.bind(db::text(r.classification));
    c.bind(db::text(r.item_type));
    if (account) c.bind(db::text(r.stock_account));
    c.bind(db::text(r.ncm));
    c.bind(db::digits(r.cest));
    c.bind(db::text(r.ipi_exception));
    c.bind(db::text(r.genre));
    c.bind(db::digits(r.service));
    c.bind(db::text(r.unit_description));
    c.bind(db::text(r.unit_code));
}

void bind_participant(RowCursor& c, RegistryPart& r) {
    c.bind(db::text(r.name));
    c.bind(db::digits(r.country_code));
    c.bind(db::text(r.person_type));
    c.bind(db::digits(r.cnpj));
    c.bind(db::digits(r.cpf));
    c.bind(db::text(r.state_registration));
    c.bind(db::digits(r.municipality));
    c.bind(db::text(r.street));
    c.bind_number(r.number_text, r.number);
    c.bind(db::text(r.complement));
    c.bind(db::text(r.district));
}

}  // namespace

void bind_k100_columns(RowCursor& c, PeriodRow& period) {
    c.bind(db::digits(period.first));
    c.bind(db::digits(period.last));
}

void bind_inventory_columns(RowCursor& c, InventoryRow& row, RegistryPart& reg) {
    c.bind(db::text(row.kind));
    c.bind(db::text(row.item));
    c.bind(db::digits(row.date));
    c.bind(db::text(row.reason));
    c.bind(db::text(reg.participant_type));
    c.bind(db::text(reg.participant_code));
    c.bind_number(row.quantity_1_text, row.quantity_1);
    c.bind_number(row.value_1_text, row.value_1);
    c.bind_number(row.quantity_2_text, row.quantity_2);
    c.bind_number(row.quantity_3_text, row.quantity_3);
    c.bind_number(row.value_2_text, row.value_2);
    c.bind_number(row.value_3_text, row.value_3);
    bind_item(c, reg, true);
    bind_participant(c, reg);
}

void bind_k200_columns(RowCursor& c, InventoryRow& row, RegistryPart& reg) {
    c.bind(db::text(row.kind));
    c.bind(db::text(row.item));
    c.bind(db::digits(row.date));
    c.bind(db::text(reg.participant_type));
    c.bind(db::text(reg.participant_code));
    c.bind_number(row.quantity_1_text, row.quantity_1);
    c.bind_number(row.quantity_2_text, row.quantity_2);
    c.bind_number(row.quantity_3_text, row.quantity_3);
    bind_item(c, reg, true);
    bind_participant(c, reg);
}

void bind_k220_columns(RowCursor& c, InventoryRow& row, ProductionRow& p, RegistryPart& reg) {
    c.bind(db::text(row.kind));
    c.bind(db::text(p.first_item));
    c.bind(db::text(p.second_item));
    c.bind(db::digits(p.date));
    c.bind_number(p.quantity_text, p.quantity);
    c.bind(db::text(row.item));
    bind_item(c, reg, false);
}

void bind_k230_columns(RowCursor& c, InventoryRow& row, ProductionRow& p, RegistryPart& reg) {
    c.bind(db::text(row.kind));
    c.bind(db::digits(p.order));
    c.bind(db::text(p.first_item));
    c.bind(db::text(p.second_item));
    c.bind(db::digits(p.date));
    c.bind_number(p.quantity_text, p.quantity);
    c.bind(db::digits(p.effective_start));
    c.bind(db::digits(p.planned_start));
    c.bind(db::digits(p.end));
    bind_item(c, reg, false);
}

// ---------------------------------------------------------------- fetches

bool fetch_period_row(RowCursor& c, PeriodRow& period, RegistryPart& reg) {
    return c.fetch([&] {
        reg.clear();
        period.clear();
    });
}

bool fetch_k100_row(RowCursor& c, PeriodRow& period) {
    return c.fetch([&] { period.clear(); });
}

bool fetch_inventory_row(RowCursor& c, InventoryRow& row, RegistryPart& reg) {
    return c.fetch([&] {
        reg.clear();
        row.clear();
    });
}

bool fetch_k200_row(RowCursor& c, InventoryRow& row, RegistryPart& reg) { return fetch_inventory_row(c, row, reg); }

bool fetch_k220_row(RowCursor& c, InventoryRow& row, ProductionRow& p, RegistryPart& reg) {
    return c.fetch([&] {
        reg.clear();
        row.clear();
        p.clear();
    });
}

}  // namespace erp::txb::efd
