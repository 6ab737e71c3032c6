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
#include "routines/TXB/TXBI0002.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "routines/TXB/TXBI0004.hpp"
#include "routines/TXB/TXBI0005.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/pgms/TXB/txbi0003_support.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/in86_checker.hpp"
#include "tests/support/invoice_register_checker.hpp"

namespace erp::txb::books_reconciliation_test {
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

// The four outputs of the month: the invoices each declares, each run's
// result and report.
struct Outputs {
    Numbers booked, c100, nfcd, issued_register;
    std::string results;  // the four results, blank between
    std::string reports;  // the four reports, one after the other
};

class BooksReconciliation : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }

    Numbers query(const std::string& sql) {
        Numbers out;
        for (const std::string& n : register_testing::rows(ctx(), sql, 1)) out.insert(n.substr(n.size() - 6));
        return out;
    }

    // The four outputs of December: the output register of the whole
    // month (the demo record limits it to S 8001 to S 8009) and the
    // inventory book, `after_booking` run, then the fiscal file, IN86 and
    // the register of issued invoices of the demo records.
    Outputs outputs(const std::string& after_booking = {});

    register_testing::Clock clock_;
    erp::testing::TempFolder work_, out_;
};

Outputs BooksReconciliation::outputs(const std::string& after_booking) {
    const fs::path w = work_.path();
    Outputs o;
    const std::string rsa = register_testing::parameters("1", "01122026", "31122026");
    const std::string riv = demo_record("LVFLGRIV");
    o.results = std::string(erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, *db,
                                                            w / "LVFLGRSA", &rsa, (w / "rsa.txt").string())
                                .result.view());
    o.reports = erp::testing::file_bytes(w / "rsa.txt");
    erp::testing::run_batch_program(routines::TXBI0002, {"01", "MATRIZ  "}, *db, w / "LVFLGRIV", &riv,
                                    (w / "riv.txt").string());
    // The demo's register holds nothing before the run: every row is of
    // this month.
    o.booked = query("SELECT ARSHD_NUM_NF FROM LVFARSHD");
    EXPECT_EQ(db->exec(after_booking), "");

    std::string efd_bytes = demo_record("LVFLGEFD");
    EfdParameterRecord efd;
    std::memcpy(&efd, efd_bytes.data(), sizeof efd);
    efd.text_file.set((out_.path() / "efd.txt").string());
    o.results += " " + std::string(efd_testing::run(efd, *db, w).result.view());
    o.reports += erp::testing::file_bytes(w / "print.txt");
    for (const std::string& line : split(erp::testing::file_bytes(out_.path() / "efd.txt"), '\n')) {
        const auto f = split(line, '|');
        if (f.size() > 8 && f[1] == "C100" && f[2] == "1" && f[3] == "0") {
            const std::string n = std::string(6, '0') + f[8];
            o.c100.insert(n.substr(n.size() - 6));
        }
    }

    // IN86: NFCD of the demo record, its folder put in the test's.
    std::string in86 = demo_record("LVFLIN86");
    In86Parameters ip;
    std::memcpy(&ip, in86.data(), sizeof ip);
    ip.folder.set((out_.path() / "in86").string() + "/");
    fs::create_directory(out_.path() / "in86");
    in86.assign(reinterpret_cast<const char*>(&ip), sizeof ip);
    o.results += " " + std::string(erp::testing::run_batch_program(routines::TXBI0004, {"01", "MATRIZ  "}, *db,
                                                                   w / "LVFLIN86", &in86, (w / "in86.txt").string())
                                       .result.view());
    o.reports += erp::testing::file_bytes(w / "in86.txt");
    const std::string nfcd_bytes = erp::testing::file_bytes(out_.path() / "in86" / "NFCD.TXT");
    for (const std::string& r : erp::testing::in86_check::records(nfcd_bytes))
        if (r[0] == 'S') o.nfcd.insert(r.substr(8, 6));

    // The register of issued invoices: its "20" records of exit invoices.
    std::string renf = demo_record("LVFLRENF");
    invoice_register::RegisterParameterRecord rp;
    std::memcpy(&rp, renf.data(), sizeof rp);
    rp.file_path.set((out_.path() / "renf.txt").string());
    renf.assign(rp.view());
    o.results += " " + std::string(erp::testing::run_batch_program(routines::TXBI0005, {"01", "MATRIZ  "}, *db,
                                                                   w / "LVFLRENF", &renf,
                                                                   (w / "renf-print.txt").string())
                                       .result.view());
    o.reports += erp::testing::file_bytes(w / "renf-print.txt");
    const std::string renf_bytes = erp::testing::file_bytes(out_.path() / "renf.txt");
    for (const std::string& r : register_check::records(renf_bytes)) {
        const auto f = register_check::fields(r);
        if (f[0] == "20" && f[8] == "1") o.issued_register.insert(f[5].substr(3));
    }
    return o;
}

TEST_P(BooksReconciliation, TheDemoMonthsInvoicesAreTheSameInTheFourOutputs) {
    const Outputs o = outputs();
    EXPECT_EQ(o.results, "00000 00000 00000 00000") << o.reports;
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
    EXPECT_EQ(o.booked, issued) << "the output register: the issued invoices";
    EXPECT_EQ(o.c100, o.booked) << "the fiscal file: the output register\n" << o.reports;
    EXPECT_EQ(o.nfcd, every) << "IN86: every invoice of the period";
    EXPECT_EQ(o.issued_register, every) << "the register of issued invoices: every invoice of the period";
}

// An invoice whose stored total is not the sum of its lines: S 8005 before
// the booking (the register refuses it, so the file names it unbooked for
// that reason) and S 8003 once booked (the file's own search finds it).
// Every output leaves each out whole and names it, and answers the
// warning of what was left out.
TEST_P(BooksReconciliation, AnInvoiceWhoseTotalIsNotItsLinesIsLeftOutOfEveryOutput) {
    ASSERT_EQ(db->exec("UPDATE VNDANFCD SET ANFCD_TOT_NOTA = ANFCD_TOT_NOTA + 1 WHERE ANFCD_TIPO_NOTA = 'S' AND "
                       "ANFCD_NUM_NOTA = '0000008005';\n"),
              "");
    const Outputs o = outputs("UPDATE VNDANFCD SET ANFCD_TOT_NOTA = ANFCD_TOT_NOTA - 0.01 WHERE ANFCD_TIPO_NOTA = "
                              "'S' AND ANFCD_NUM_NOTA = '0000008003';\n");
    EXPECT_EQ(o.results, "02146 02146 02146 02146") << o.reports;
    for (const Numbers* n : {&o.booked, &o.c100, &o.nfcd, &o.issued_register}) {
        EXPECT_FALSE(n->contains("008005"));
        EXPECT_FALSE(n->empty());
    }
    for (const Numbers* n : {&o.c100, &o.nfcd, &o.issued_register}) EXPECT_FALSE(n->contains("008003"));
    EXPECT_TRUE(o.booked.contains("008003")) << "booked before its total changed";
    for (const char* named :
         {"NAO LANCADA: VALOR TOTAL DA NF DIFERENTE DA SOMA DAS LINHAS (VNDANFCD)",
          "NF S 0000008005 NAO INCLUIDA NO ARQUIVO: VALOR TOTAL DA NF DIFERENTE DA SOMA DAS LINHAS (VNDANFCD)",
          "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: VALOR TOTAL DA NF DIFERENTE DA SOMA DAS LINHAS (VNDANFCD)",
          "NOTA FISCAL S 0000008003 NAO INCLUIDA: VALOR TOTAL DA NF DIFERENTE DA SOMA DAS LINHAS (VNDANFCD)",
          "NOTA FISCAL S 0000008005 NAO INCLUIDA: VALOR TOTAL DA NF DIFERENTE DA SOMA DAS LINHAS (VNDANFCD)"})
        EXPECT_NE(o.reports.find(named), std::string::npos) << named << "\n" << o.reports;
}

ERP_DB_TEST_ON_BOTH_BACKENDS(BooksReconciliation);

}  // namespace
}  // namespace erp::txb
