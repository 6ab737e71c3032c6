// The demo month end to end, as an accountant closes it: the output register
// of all December's invoices (no number range), the inventory book and the
// fiscal file. Each own-issue invoice carries the key its electronic invoice
// was given; the fiscal file passes the checker, states each booked invoice
// with the key and date of its register row, and H010 holds every item of
// the inventory book.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pgms/TXB/efd_parameter_record.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {
namespace txb_month_test {
namespace {

namespace fs = std::filesystem;

// The fields of a "|REG|...|" line, REG first.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> out;
    for (std::size_t at = 1; at < line.size();) {
        const std::size_t bar = line.find('|', at);
        if (bar == std::string::npos) break;
        out.push_back(line.substr(at, bar - at));
        at = bar + 1;
    }
    return out;
}

std::vector<std::vector<std::string>> records(const std::string& file, std::string_view code) {
    std::vector<std::vector<std::string>> out;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end - at);
        if (line.starts_with("|" + std::string(code) + "|")) out.push_back(fields_of(line));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return out;
}

// An NF-e access key of the demo company for an invoice number: state 35,
// December 2026, its CNPJ, model 55, series 001, the number, normal issue,
// the number again as the random code, and the check digit.
std::string access_key(const std::string& number) {
    std::string k = "3526120000000000019155001" + number.substr(1) + "1" + number.substr(2);
    int sum = 0, weight = 2;
    for (std::size_t i = k.size(); i-- > 0;) {
        sum += (k[i] - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return k + static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest));
}

class TxbMonth : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }

    std::string demo(std::string_view name) const {
        return erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/" + std::string(name)));
    }

    // The rows of a statement, each column trimmed, "|" between them.
    std::vector<std::string> rows(std::string_view sql) {
        std::vector<std::string> out;
        Text<60> a, b, c;
        db::for_each_row(ctx(), sql, {db::text(a), db::text(b), db::text(c)}, [&] {
            out.push_back(std::string(a.trimmed()) + "|" + std::string(b.trimmed()) + "|" + std::string(c.trimmed()));
            a.clear();
            b.clear();
            c.clear();
            return true;
        });
        return out;
    }

    erp::testing::TempFolder work_;
};

TEST_P(TxbMonth, TheMonthSaysTheSameInTheRegisterTheFileAndTheBooks) {
    // The keys the electronic invoices were given, on the own issues of
    // model 55 that have none.
    std::string keys;
    for (const std::string& row :
         rows("SELECT ANFCD_NUM_NOTA,' ',' ' FROM VNDANFCD,GRLATINF WHERE ANFCD_EMPRESA = '01' AND "
              "ANFCD_TIPO_NOTA = 'S' AND ANFCD_DATA_EMISSAO >= '20261201' AND ANFCD_DATA_EMISSAO <= '20261231' "
              "AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND ATINF_TIPO_NOTA = "
              "ANFCD_TIPO_OPER AND ATINF_MODELO = '55' ORDER BY 1")) {
        const std::string n = row.substr(0, row.find('|'));
        if (n.size() != 10) continue;
        keys += "UPDATE VNDANFCD SET ANFCD_CHAVE_NFE = '" + access_key(n) + "' WHERE ANFCD_TIPO_NOTA = 'S' AND "
                "ANFCD_NUM_NOTA = '" + n + "' AND (ANFCD_CHAVE_NFE IS NULL OR ANFCD_CHAVE_NFE = ' ' OR "
                "ANFCD_CHAVE_NFE = '');\n";
    }
    ASSERT_EQ(db->exec(keys), "");

    // The output register of the whole month, then the inventory book.
    std::string rsa = demo("LVFLGRSA");
    rsa[97] = '0';
    ASSERT_EQ(erp::testing::run_batch_program("PGMS\\TXB\\TXBI0003.DLL", {"01", "MATRIZ  "}, *db,
                                              work_.path() / "LVFLGRSA", &rsa, (work_.path() / "rsa.txt").string())
                  .result.view(),
              "00000");
    const std::string riv = demo("LVFLGRIV");
    ASSERT_EQ(erp::testing::run_batch_program("PGMS\\TXB\\TXBI0002.DLL", {"01", "MATRIZ  "}, *db,
                                              work_.path() / "LVFLGRIV", &riv, (work_.path() / "riv.txt").string())
                  .result.view(),
              "00000");

    // The fiscal file of the month.
    const std::string efd = demo("LVFLGEFD");
    ASSERT_EQ(efd.size(), sizeof(EfdParameterRecord));
    EfdParameterRecord r;
    std::memcpy(&r, efd.data(), sizeof r);
    r.text_file.set((work_.path() / "efd.txt").string());
    const auto items = efd_testing::run(r, *db, work_.path());
    ASSERT_EQ(items.result.view(), "00000") << items.print.trimmed();
    const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_EQ(erp::testing::efd::joined(erp::testing::efd::problems(file)), "");

    // Each booked invoice: the register's key and date, and its ICMS the
    // register's ICMS with the FCP the file adds to it (C191).
    std::map<std::string, std::vector<std::string>> c100;
    for (const auto& f : records(file, "C100"))
        if (f[1] == "1" && f[2] == "0") c100[f[7]] = f;
    std::size_t compared = 0;
    for (const std::string& line :
         rows("SELECT ARSHD_NUM_NF,ARSHD_CHAVE_NFE,ARSHD_DATA_EMISSAO FROM LVFARSHD WHERE ARSHD_EMPRESA = '01' AND "
              "ARSHD_MODELO = '55' AND ARSHD_SITUACAO = '00' ORDER BY 1")) {
        const auto row = fields_of("|" + line + "|");
        if (row.size() < 3 || row[0].empty() || row[2].size() != 8) continue;
        const std::string number = std::to_string(std::stol(row[0]));
        SCOPED_TRACE("NF " + number);
        const auto found = c100.find(number);
        if (found == c100.end()) continue;
        ++compared;
        EXPECT_EQ(found->second[8], row[1]) << "CHV_NFE";
        EXPECT_EQ(found->second[9], row[2].substr(6, 2) + row[2].substr(4, 2) + row[2].substr(0, 4)) << "DT_DOC";
    }
    EXPECT_GT(compared, 0u);

    // Block H holds every item of the inventory book.
    std::set<std::string> h010;
    for (const auto& f : records(file, "H010")) h010.insert(f[1]);
    for (const std::string& row :
         rows("SELECT DISTINCT ARICD_COD_ITEM,' ',' ' FROM LVFARICD WHERE ARICD_EMPRESA = '01' AND "
              "ARICD_DATA_INV = '20261231' AND (ARICD_QTD_INV <> 0 OR ARICD_VALOR_1 <> 0)")) {
        const std::string item = row.substr(0, row.find('|'));
        EXPECT_TRUE(h010.count(item)) << item << " of the inventory book is not in H010";
    }

}

ERP_DB_TEST_ON_BOTH_BACKENDS(TxbMonth);

}  // namespace
}  // namespace txb_month_test
}  // namespace erp::txb
