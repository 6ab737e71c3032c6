// The IN86 checker's participants: a table file whose tax ids and state
// registrations are the register's, whole and with their check digits,
// passes; each broken copy is named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/in86_checker.hpp"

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
    };
    for (const Case& c : cases) EXPECT_FALSE(participant_problems(c.file, c.registered).empty()) << c.what;
}

}  // namespace
