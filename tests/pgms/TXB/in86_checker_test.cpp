// The IN86 checker's participants: a table file whose tax ids and state
// registrations are the register's, whole and with their check digits,
// passes; each broken copy is named. Its dates and CNPJ/CPF fields.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/in86_checker.hpp"

namespace in86_checker_test {

namespace {

// One EMPR.TXT record (264 characters): tax id twice, state registration,
// name, state.
std::string empr(const std::string& tax_id, const std::string& ie, const std::string& state) {
    std::string r(264, ' ');
    r.replace(0, 8, "01122026");
    r.replace(8, 14, tax_id);
    r.replace(22, 14, tax_id);
    r.replace(36, ie.size(), ie);
    r.replace(64, 7, "CLIENTE");
    r.replace(234, 2, state);
    r.replace(256, 8, "13015000");
    return r + "\r\n";
}

// One NFCD.TXT record: every field of digits zeros, the emission date at
// 15, the customer's tax id at 23, the exit date at 37, the carrier's at
// 210 (blank: none).
std::string nfcd(const std::string& emission, const std::string& exit, const std::string& customer = "12345678000195",
                 const std::string& carrier = std::string(14, ' ')) {
    std::string r(349, '0');
    r.replace(0, 8, "S55001  ");
    r.replace(14, 8, emission);
    r.replace(22, 14, customer);
    r.replace(36, 8, exit);
    r.replace(180, 104, std::string(104, ' '));
    r.replace(209, 14, carrier);
    r.replace(223, 17, std::string(17, '0'));
    r.replace(250, 34, std::string(34, '0'));
    r.replace(284, 3, "CIF");
    r.replace(302, 2, "N1");
    return r + "\r\n";
}

using erp::testing::in86_check::participant_problems;
using erp::testing::in86_check::RegisteredParticipant;

TEST(In86Checker, TheParticipantsAreTheRegistersWholeAndValid) {
    // A company (SP registration 110.042.490.114) and a person (CPF
    // 529.982.247-25) exempt of registration.
    const std::string good = empr("12345678000195", "110042490114", "SP") + empr("   52998224725", "ISENTO", "MG");
    const std::vector<RegisteredParticipant> registered = {{"12345678000195", "110.042.490.114"},
                                                           {"   52998224725", "ISENTO"}};
    EXPECT_EQ(participant_problems(good, registered), std::vector<std::string>{});

    struct Case {
        const char* what;
        std::string file;
        std::vector<RegisteredParticipant> registered;
    } const cases[] = {
        {"a registration cut to 14 characters", empr("12345678000195", "244.555.666.11", "SP"),
         {{"12345678000195", "244.555.666.117"}}},
        {"a registration other than the register's", empr("12345678000195", "110042490114", "SP"),
         {{"12345678000195", "244555666117"}}},
        {"a registration whose check digits fail", empr("12345678000195", "110042490115", "SP"), {}},
        {"a CNPJ whose check digits fail", empr("12345678000190", "110042490114", "SP"), {}},
        {"a CPF whose check digits fail", empr("   52998224724", "ISENTO", "MG"), {}},
        {"a participant of the register missing", empr("12345678000195", "110042490114", "SP"),
         {{"11222333000181", "110042490114"}}},
        {"a participant written twice", good + empr("12345678000195", "110042490114", "SP"), {}},
    };
    for (const Case& c : cases) EXPECT_FALSE(participant_problems(c.file, c.registered).empty()) << c.what;
    // Two parties abroad without a tax id: each its own record, both blank.
    const std::string abroad = empr(std::string(14, ' '), "", "EX");
    EXPECT_EQ(participant_problems(good + abroad + abroad), std::vector<std::string>{});
}

// A CNPJ/CPF field of a document holds a CNPJ or a CPF whose check digits
// hold, or nothing: blank for an invoice without a carrier, never zeros.
TEST(In86Checker, ATaxIdFieldIsACnpjACpfOrBlank) {
    using erp::testing::in86_check::problems;
    struct Case {
        std::string customer, carrier;
        bool good;
    } const cases[] = {
        {"12345678000195", std::string(14, ' '), true},
        {"   52998224725", "98765432000198", true},
        {std::string(14, ' '), "   52998224725", true},
        {"12345678000195", std::string(14, '0'), false},
        {"12345678000195", "98765432000155", false},
        {"   12345678901", std::string(14, ' '), false},
        {"00000000000000", std::string(14, ' '), false},
        {"12345678000195", "   00000000000", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(problems("NFCD.TXT", nfcd("10122026", "10122026", c.customer, c.carrier)).empty(), c.good)
            << "'" << c.customer << "' '" << c.carrier << "'";
}

// Every date field holds a day that exists: zeros (no date) are refused
// like 31/02 or a month 13, in the invoice headers as in the table files.
TEST(In86Checker, EveryDateIsADayThatExists) {
    using erp::testing::in86_check::problems;
    EXPECT_EQ(problems("NFCD.TXT", nfcd("10122026", "29022024")), std::vector<std::string>{});
    const std::pair<std::string, std::string> bad[] = {
        {"00000000", "NFCD.TXT record 1: position 37 holds \"00000000\""},
        {"31022027", "NFCD.TXT record 1: position 37 holds \"31022027\""},
        {"29022027", "NFCD.TXT record 1: position 37 holds \"29022027\""},
        {"01132026", "NFCD.TXT record 1: position 37 holds \"01132026\""},
        {"00122026", "NFCD.TXT record 1: position 37 holds \"00122026\""},
    };
    for (const auto& [exit, named] : bad)
        EXPECT_EQ(problems("NFCD.TXT", nfcd("10122026", exit)), std::vector<std::string>{named}) << exit;
    EXPECT_EQ(problems("NFCD.TXT", nfcd("00000000", "10122026")),
              std::vector<std::string>{"NFCD.TXT record 1: position 15 holds \"00000000\""});
    // A table file's date of its data.
    std::string empr_record = empr("12345678000195", "110042490114", "SP");
    EXPECT_EQ(problems("EMPR.TXT", empr_record), std::vector<std::string>{});
    empr_record.replace(0, 8, "00000000");
    EXPECT_EQ(problems("EMPR.TXT", empr_record),
              std::vector<std::string>{"EMPR.TXT record 1: position 1 holds \"00000000\""});
}

}  // namespace

}  // namespace in86_checker_test
