// The operation sheet's list of 300 rows: the insert and delete moves of
// an operation save, as a table of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgms/TEC/TECP0001.hpp"

#include "messages/too_many_entries.hpp"

namespace erp::tec::operations_grid_test {
namespace {

OperationRow op(int number) {
    OperationRow r;
    r.operation.set(Decimal(number));
    r.subcentre.set("SC" + std::to_string(number));
    return r;
}

// A list of operations 10, 20, ... (count of them) with the current row.
Tecp0001Block list(int count, int current) {
    Tecp0001Block b;
    for (int i = 0; i < count; ++i) b.rows[i] = op(10 * (i + 1));
    b.count.set(Decimal(count));
    b.current.set(Decimal(current));
    return b;
}

// The operation numbers of rows 1 to `upto`, 0 for a cleared row.
std::vector<int> numbers(const Tecp0001Block& b, int upto) {
    std::vector<int> out;
    for (int i = 0; i < upto; ++i) out.push_back(static_cast<int>(b.rows[i].operation.value().to_int64()));
    return out;
}

bool cleared(const OperationRow& r) {
    const OperationRow empty;
    return std::string(reinterpret_cast<const char*>(&r), sizeof r) ==
           std::string(reinterpret_cast<const char*>(&empty), sizeof empty);
}

TEST(OperationsGrid, InsertAndDeleteMoveTheRowsWithinTheList) {
    struct Case {
        const char* name;
        int count, current;
        char op;  // 'I' insert operation 99, 'E' delete
        int answer;  // insert: its message; delete: 1 done, 0 refused
        int count_after, current_after;
        std::vector<int> first_rows;  // rows 1.. after
    };
    const Case cases[] = {
        {"insert at row 1 of 5", 5, 1, 'I', 0, 6, 2, {99, 10, 20, 30, 40, 50, 0}},
        {"insert after the last row appends", 5, 6, 'I', 0, 6, 7, {10, 20, 30, 40, 50, 99, 0}},
        {"insert into an empty list", 0, 1, 'I', 0, 1, 2, {99, 0}},
        {"insert into a full list", 300, 5, 'I', messages::kTooManyEntries, 300, 5, {10, 20, 30, 40, 50}},
        {"insert past the row after the last", 3, 5, 'I', messages::kTooManyEntries, 3, 5, {10, 20, 30, 0}},
        {"delete row 3 of 5", 5, 3, 'E', 1, 4, 2, {10, 20, 40, 50, 0}},
        {"delete row 1 keeps current 1", 5, 1, 'E', 1, 4, 1, {20, 30, 40, 50, 0}},
        {"delete outside the list", 5, 6, 'E', 0, 5, 6, {10, 20, 30, 40, 50}},
        {"delete from an empty list", 0, 1, 'E', 0, 0, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tecp0001Block b = list(c.count, c.current);
        const int answer = c.op == 'I' ? grid_insert(b, op(99)) : (grid_remove(b) ? 1 : 0);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(b.count.value().to_int64(), c.count_after);
        EXPECT_EQ(b.current.value().to_int64(), c.current_after);
        EXPECT_EQ(numbers(b, static_cast<int>(c.first_rows.size())), c.first_rows);
        if (c.op == 'E' && c.answer == 1) {
            EXPECT_TRUE(cleared(b.rows[c.count - 1]));
        }
    }
}

TEST(OperationsGrid, DeletingTheLastOfAFullListClearsRow300) {
    Tecp0001Block b = list(300, 300);
    ASSERT_TRUE(grid_remove(b));
    EXPECT_EQ(b.count.value().to_int64(), 299);
    EXPECT_EQ(b.current.value().to_int64(), 299);
    EXPECT_EQ(b.rows[298].operation.value().to_int64(), 2990);
    EXPECT_TRUE(cleared(b.rows[299]));
}

TEST(OperationsGrid, InsertingAtRow300OfAListOf299KeepsTheCurrentRow) {
    Tecp0001Block b = list(299, 300);
    EXPECT_EQ(grid_insert(b, op(99)), 0);
    EXPECT_EQ(b.count.value().to_int64(), 300);
    EXPECT_EQ(b.current.value().to_int64(), 300);
    EXPECT_EQ(b.rows[299].operation.value().to_int64(), 99);
}

TEST(OperationsGrid, ARowOutsideTheListIsNone) {
    const Tecp0001Block b = list(2, 1);
    EXPECT_EQ(grid_row(b, 0), nullptr);
    EXPECT_EQ(grid_row(b, 301), nullptr);
    EXPECT_EQ(grid_row(b, 300), &b.rows[299]);
}

}  // namespace
}  // namespace erp::tec
