// The stand-ins of the readers the invoice proof print calls: instalments
// (CHK00162), volumes (CHK00161), the carrier (CHK00157) and the imported
// content of a line (CHK00071), found and not found.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/common/partner_read_call.hpp"
#include "routines/CHK/CHK00071.hpp"
#include "routines/CHK/CHK00161.hpp"
#include "routines/CHK/CHK00162.hpp"
#include "tests/pgms/SLS/slsi0007_support.hpp"

namespace erp::sls::testing::slsi0007_readers_test {
namespace {

class ProofReaders : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        Invoice inv;
        return registers_sql() + instalment_sql(inv, 1, "20270105", "", "", "100.5") +
               instalment_sql(inv, 2, "20270205", "AV", "A VISTA", "0.25") +
               volume_sql(inv, 1, "CX", "CAIXA", "1/1", "MARCA", 3, "1.5", "2");
    }
    ArgView env() { return {db->env_handle, 4}; }
    ArgView conn() { return {db->conn_handle, 4}; }
    Text<15> type() const { return Text<15>(std::string_view(db->database_type, 15)); }
};

TEST_P(ProofReaders, InstalmentsComeAsDayMonthYearAndUnusedEntriesAsZeros) {
    struct Case {
        std::string number, count, first_entry, third_entry;
    };
    const std::string unused = "00" + std::string(8, '0') + std::string(22, ' ') + std::string(8, '0') +
                               std::string(5, ' ') + std::string(12, '0');
    const Case cases[] = {
        {"0000000123", "02",
         "0105012027" + std::string(22, ' ') + std::string(8, '0') + std::string(5, ' ') + "000000010050", unused},
        {"0000000999", "00", unused, unused},
    };
    for (const Case& c : cases) {
        Text<1> code("1"), inv_type("S");
        Text<10> number(c.number);
        Num<2> count;
        Text<1140> table("lixo");
        Text<2> company(kCompany);
        Text<8> unit(kUnit);
        Text<15> t = type();
        ArgView e = env(), k = conn();
        call(routines::CHK00162, code, inv_type, number, count, table, company, unit, t, e, k);
        EXPECT_EQ(count.view(), c.count) << c.number;
        EXPECT_EQ(table.view().substr(0, 57), c.first_entry) << c.number;
        EXPECT_EQ(table.view().substr(114, 57), c.third_entry) << c.number;
    }
}

TEST_P(ProofReaders, VolumesAnswerTheirCountFlagAndResult) {
    struct Case {
        std::string_view number, count, flag, result;
    };
    const Case cases[] = {{"0000000123", "01", "S", "00000"}, {"0000000999", "00", "N", "00003"}};
    for (const Case& c : cases) {
        Text<1> code("1"), inv_type("S"), flag;
        Text<10> number(c.number);
        Text<4250> table;
        Num<2> count;
        Num<5> result;
        Text<2> company(kCompany);
        Text<8> unit(kUnit);
        Text<15> t = type();
        ArgView e = env(), k = conn();
        call(routines::CHK00161, code, inv_type, number, table, count, flag, result, company, unit, t, e, k);
        EXPECT_EQ(count.view(), c.count);
        EXPECT_EQ(flag.view(), c.flag);
        EXPECT_EQ(result.view(), c.result);
        if (c.count == "01") {
            EXPECT_EQ(table.view().substr(0, 85), "01CX  1/1       MARCA     00003" "00000001500" "00000002000" +
                                                      std::string(11, '0') + "CAIXA                ");
        }
        EXPECT_EQ(table.view().substr(85, 2), "00");
    }
}

TEST_P(ProofReaders, AnUnknownCarrierComesBackBlankAndZero) {
    struct Case {
        std::string_view code, result, name, city, number;
    };
    const Case cases[] = {{"00055", "00000", "TRANSPORTES RAPIDO SUL LTDA", "CURITIBA", "02000"},
                          {"00056", "00199", "", "", "00000"},
                          {"00001", "00199", "", "", "00000"}};  // a customer, not a carrier
    const auto mark = [](auto& field) { std::memset(field.data(), 'x', field.size()); };
    for (const Case& c : cases) {
        // The answers the reader fills, marked first, so that a field it
        // leaves as it came shows.
        pgms::PartnerData p;
        mark(p.cnpj), mark(p.cpf), mark(p.name), mark(p.short_name), mark(p.person_type);
        mark(p.state_registration), mark(p.street), mark(p.number), mark(p.complement), mark(p.district);
        mark(p.postal_code), mark(p.city), mark(p.state);
        Text<1> carrier("T");
        Num<5> code(Decimal::parse(c.code)), result;
        mark(result);
        Text<15> t = type();
        pgms::read_partner(carrier, code, p, result, {arg(t), env(), conn()});
        const auto pad = [](std::string_view s, std::size_t n) {
            std::string out(s);
            out.resize(n, ' ');
            return out;
        };
        EXPECT_EQ(result.view(), c.result) << c.code;
        EXPECT_EQ(p.name.view(), pad(c.name, 55)) << c.code;
        EXPECT_EQ(p.city.view(), pad(c.city, 30)) << c.code;
        EXPECT_EQ(p.number.view(), c.number) << c.code;
        if (c.result != "00000") {
            EXPECT_EQ(p.cnpj.view(), std::string(15, '0'));
            EXPECT_EQ(p.person_type.view(), " ");
            EXPECT_EQ(p.postal_code.view(), "00000000");
        }
    }
}

TEST_P(ProofReaders, ImportedContentOfALineOrNotFound) {
    Invoice inv;
    ASSERT_EQ(db->exec(fci_sql(inv, "03", "FCI-1", "87.5", "40.25")), "");
    struct Case {
        std::string_view line, result, code, share;
    };
    const Case cases[] = {{"03", "00000", "FCI-1", "000000008750"}, {"04", "00003", "lixo", "999999999999"}};
    for (const Case& c : cases) {
        Text<1> code("1"), inv_type("S");
        Text<10> number("0000000123");
        Text<2> line(c.line);
        Text<36> fci("lixo");
        Text<12> share("999999999999"), outgoing("999999999999");
        Text<5> percent("99999");
        Num<5> result;
        Text<2> company(kCompany);
        Text<8> unit(kUnit);
        Text<15> t = type();
        ArgView e = env(), k = conn();
        call(routines::CHK00071, code, inv_type, number, line, fci, share, outgoing, percent, result, company,
             unit, t, e, k);
        EXPECT_EQ(result.view(), c.result);
        EXPECT_EQ(fci.trimmed(), c.code);
        EXPECT_EQ(share.view(), c.share);
        if (c.result == "00000") {
            EXPECT_EQ(percent.view(), "04025");
        }
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ProofReaders);

}  // namespace
}  // namespace erp::sls::testing
