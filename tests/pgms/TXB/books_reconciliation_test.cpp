// The books of the demo month agree: the invoices of own issue of December
// 2026 in the output register (TXBI0003), in the fiscal file's C100 of own
// issue (TXBI0001), in the IN86 NFCD (TXBI0004) and in the register of
// issued invoices (TXBI0005) are the same set, apart from each program's
// own rule:
//   - the output register and so the fiscal file take an invoice once it
//     is issued: an NF-e authorised, denied, voided or cancelled, another
//     model once its state is set; the fiscal file takes the register;
//   - IN86 and the register of issued invoices take every invoice of the
//     period, whatever its state.
// Every run ends "00000": the demo month lacks no register row.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "pgms/TXB/TXBI0004.hpp"
#include "pgms/TXB/TXBI0005.hpp"
#include "routines/TXB.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/txbi0003_support.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/in86_checker.hpp"
#include "tests/support/invoice_register_checker.hpp"

namespace erp::txb {
namespace {

namespace fs = std::filesystem;
namespace register_check = erp::testing::invoice_register_check;
using Numbers = std::set<std::string>;  // the last six digits of each invoice number

std::string demo_record(std::string_view name) {
    return erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/" + std::string(name)));
}

std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == sep) out.emplace_back();
        else if (c != '\r') out.back() += c;
    }
    return out;
}

class BooksReconciliation : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }

    Numbers query(const std::string& sql) {
        Numbers out;
        for (const std::string& n : register_testing::rows(ctx(), sql, 1)) out.insert(n.substr(n.size() - 6));
        return out;
    }

    register_testing::Clock clock_;
    erp::testing::TempFolder work_, out_;
};

TEST_P(BooksReconciliation, TheDemoMonthsInvoicesAreTheSameInTheFourOutputs) {
    const fs::path w = work_.path();
    // The output register of the whole month (the demo record limits it to
    // S 8001 to S 8009) and the inventory book, then the fiscal file.
    const std::string rsa = register_testing::parameters("1", "01122026", "31122026");
    const std::string riv = demo_record("LVFLGRIV");
    ASSERT_EQ(erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, *db, w / "LVFLGRSA", &rsa,
                                              (w / "rsa.txt").string())
                  .result.view(),
              "00000")
        << erp::testing::file_bytes(w / "rsa.txt");
    erp::testing::run_batch_program(routines::TXBI0002, {"01", "MATRIZ  "}, *db, w / "LVFLGRIV", &riv,
                                    (w / "riv.txt").string());
    // The demo's register holds nothing before the run: every row is of
    // this month.
    const Numbers booked = query("SELECT ARSHD_NUM_NF FROM LVFARSHD");

    std::string efd_bytes = demo_record("LVFLGEFD");
    EfdParameterRecord efd;
    std::memcpy(&efd, efd_bytes.data(), sizeof efd);
    efd.text_file.set((out_.path() / "efd.txt").string());
    ASSERT_EQ(efd_testing::run(efd, *db, w).result.view(), "00000");
    Numbers c100;
    for (const std::string& line : split(erp::testing::file_bytes(out_.path() / "efd.txt"), '\n')) {
        const auto f = split(line, '|');
        if (f.size() > 8 && f[1] == "C100" && f[2] == "1" && f[3] == "0") {
            const std::string n = std::string(6, '0') + f[8];
            c100.insert(n.substr(n.size() - 6));
        }
    }

    // IN86: NFCD of the demo record, its folder put in the test's.
    std::string in86 = demo_record("LVFLIN86");
    In86Parameters ip;
    std::memcpy(&ip, in86.data(), sizeof ip);
    ip.folder.set((out_.path() / "in86").string() + "/");
    fs::create_directory(out_.path() / "in86");
    in86.assign(reinterpret_cast<const char*>(&ip), sizeof ip);
    ASSERT_EQ(erp::testing::run_batch_program(routines::TXBI0004, {"01", "MATRIZ  "}, *db, w / "LVFLIN86",
                                              &in86, (w / "in86.txt").string())
                  .result.view(),
              "00000");
    Numbers nfcd;
    const std::string nfcd_bytes = erp::testing::file_bytes(out_.path() / "in86" / "NFCD.TXT");
    for (const std::string& r : erp::testing::in86_check::records(nfcd_bytes))
        if (r[0] == 'S') nfcd.insert(r.substr(8, 6));

    // The register of issued invoices: its "20" records of exit invoices.
    std::string renf = demo_record("LVFLRENF");
    invoice_register::RegisterParameterRecord rp;
    std::memcpy(&rp, renf.data(), sizeof rp);
    rp.file_path.set((out_.path() / "renf.txt").string());
    renf.assign(rp.view());
    ASSERT_EQ(erp::testing::run_batch_program(routines::TXBI0005, {"01", "MATRIZ  "}, *db, w / "LVFLRENF",
                                              &renf, (w / "renf-print.txt").string())
                  .result.view(),
              "00000");
    Numbers issued_register;
    const std::string renf_bytes = erp::testing::file_bytes(out_.path() / "renf.txt");
    for (const std::string& r : register_check::records(renf_bytes)) {
        const auto f = register_check::fields(r);
        if (f[0] == "20" && f[8] == "1") issued_register.insert(f[5].substr(3));
    }

    // The rules, read from the invoices themselves.
    const std::string month =
        "FROM VNDANFCD LEFT OUTER JOIN GRLATINF ON ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE "
        "AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER WHERE ANFCD_EMPRESA = '01' AND ANFCD_UNIDADE = 'MATRIZ  ' AND "
        "ANFCD_TIPO_NOTA = 'S' AND ANFCD_DATA_EMISSAO >= '20261201' AND ANFCD_DATA_EMISSAO <= '20261231'";
    const Numbers every = query("SELECT ANFCD_NUM_NOTA " + month);
    const Numbers issued = query("SELECT ANFCD_NUM_NOTA " + month +
                                 " AND ((ATINF_MODELO = '55' AND ANFCD_STS_NFE IN ('D', 'I', 'C', 'P')) OR "
                                 "(COALESCE(ATINF_MODELO, '  ') <> '55' AND COALESCE(ANFCD_FLAG_NOTA, ' ') <> ' '))");
    EXPECT_FALSE(issued.empty());
    EXPECT_EQ(booked, issued) << "the output register: the issued invoices";
    EXPECT_EQ(c100, booked) << "the fiscal file: the output register\n" << erp::testing::file_bytes(w / "print.txt");
    EXPECT_EQ(nfcd, every) << "IN86: every invoice of the period";
    EXPECT_EQ(issued_register, every) << "the register of issued invoices: every invoice of the period";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(BooksReconciliation);

}  // namespace
}  // namespace erp::txb
