// The operation sheet's list of 300 operations: the moves of an operation
// save, kept inside the list, and the copies between a row and the
// operation being edited.
#include <cstring>

#include "pgms/TEC/TECP0001.hpp"

#include "messages/too_many_entries.hpp"

namespace erp::tec {
namespace {

long number(const Num<5>& n) { return static_cast<long>(n.value().to_int64()); }
void set_number(Num<5>& n, long v) { n.set(Decimal(static_cast<std::int64_t>(v))); }

}  // namespace

const OperationRow* grid_row(const Tecp0001Block& b, long n) {
    if (n < 1 || n > static_cast<long>(kGridRows)) return nullptr;
    return &b.rows[n - 1];
}

int grid_insert(Tecp0001Block& b, const OperationRow& row) {
    const long count = number(b.count), current = number(b.current);
    if (count >= static_cast<long>(kGridRows)) return messages::kTooManyEntries;
    if (current < 1 || current > count + 1) return messages::kTooManyEntries;
    for (long r = count; r >= current; --r) b.rows[r] = b.rows[r - 1];
    b.rows[current - 1] = row;
    set_number(b.count, count + 1);
    if (current < static_cast<long>(kGridRows)) set_number(b.current, current + 1);
    return 0;
}

bool grid_change(Tecp0001Block& b, const OperationRow& row) {
    const long current = number(b.current);
    if (current < 1 || current > number(b.count)) return false;
    b.rows[current - 1] = row;
    return true;
}

bool grid_remove(Tecp0001Block& b) {
    const long count = number(b.count), current = number(b.current);
    if (count < 1 || count > static_cast<long>(kGridRows) || current < 1 || current > count) return false;
    for (long r = current; r < count; ++r) b.rows[r - 1] = b.rows[r];
    b.rows[count - 1] = OperationRow{};
    set_number(b.count, count - 1);
    if (current > 1) set_number(b.current, current - 1);
    return true;
}

OperationRow row_of(const OperationDetail& d) {
    OperationRow r;
    r.operation = d.operation;
    r.sub_number = d.sub_number;
    r.subcentre = d.subcentre;
    r.subcentre_text = d.subcentre_text;
    r.qualification = d.qualification;
    r.qualification_text = d.qualification_text;
    r.first_time = d.first_time;
    r.execution_time = d.execution_time;
    r.lot = d.lot;
    r.quantity = d.quantity;
    r.percentage = d.percentage;
    r.value = d.value;
    return r;
}

void show_row(const OperationRow& r, OperationDetail& d) {
    d.operation = r.operation;
    d.sub_number = r.sub_number;
    d.subcentre = r.subcentre;
    d.subcentre_text = r.subcentre_text;
    d.qualification = r.qualification;
    d.qualification_text = r.qualification_text;
    d.first_time = r.first_time;
    d.execution_time = r.execution_time;
    d.lot = r.lot;
    d.quantity = r.quantity;
    d.percentage = r.percentage;
    d.value = r.value;
}

}  // namespace erp::tec
