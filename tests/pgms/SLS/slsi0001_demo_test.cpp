// SLSI0001 over the demo data: every invoice the demo parameter file lists
// is written, with the outside routines' stand-ins answering from their
// demo rows; with fixed minimal tax and closing groups every file is
// well-formed UTF-8 and valid against the NF-e 4.00 schema. The run itself
// writes them all with its progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <map>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/SLS/SLSI0001.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/SLS/nfe_run_rig.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/nfe_checker.hpp"
#include "tests/support/nfe_schema.hpp"
#include "tests/support/overlapping_runs.hpp"

namespace erp::sls::slsi0001_demo_test {
namespace {

namespace slsi0001_demo {

namespace fs = std::filesystem;
using erp::testing::file_bytes;

class NfeDemo : public nfe_demo_golden::DemoRun {
protected:
    NfeDemo() : DemoRun("SLSI0001") {}
};

TEST_P(NfeDemo, EveryListedInvoiceIsValidAgainstTheSchema) {
    const NfeRunParameters p = nfe_demo_golden::demo_record("VNDLCNFE", work_.path());
    const std::size_t count = std::stoul(p.invoice_count.str());
    ASSERT_GE(count, 12u);
    NfeXmlGenerator gen;
    gen.begin_run(p, work_.path().string(), "20261212101530", nfe_run_rig::session(*db), Decimal(100), Decimal(200));
    std::string all;
    for (std::size_t k = 0; k < count; ++k) {
        const ListedInvoice& listed = p.invoices[k];
        const std::string name = listed.type.str() + " " + listed.number.str();
        DatabaseRowSource rows(ctx(), invoice_selection("01", "MATRIZ  ", listed.type.view(), listed.number.view()));
        WrittenFile file{};
        std::string path;
        ASSERT_EQ(gen.write_invoice(rows, file, path), std::nullopt) << name;
        std::replace(path.begin(), path.end(), '\\', '/');
        // Until a run records it, the file stands under its temporary name.
        const std::string xml = file_bytes(nfe_temporary_file(path));
        EXPECT_EQ(erp::testing::nfe_check::xml_problems(xml), "") << name << "\n" << xml;
        all += xml;
    }
    // What the demo invoices show.
    for (std::string_view piece : {
             "<retirada><CNPJ>45987654000270</CNPJ><xLgr>Rodovia Anhanguera km 104</xLgr><nro>00042</nro>",
             "<xMun>SUMARE</xMun><UF>SP</UF></retirada><entrega><CPF>12345678909</CPF>",
             "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><cPais>0845</cPais><xPais>URUGUAI</xPais>",
             "<xPed>PO</xPed><nItemPed>0010</nItemPed>",
             "<nFCI>B01F70AF-10BF-4B1F-848C-65FF57F616FE</nFCI>",
             "<rastro><nLote>DP2611A</nLote><qLote>60.000</qLote><dFab>2026-11-05</dFab><dVal>2028-11-30</dVal>"
             "</rastro>",
             "<med><cProdANVISA>1058300120016</cProdANVISA><vPMC>12.35</vPMC></med>",
             "<DI><nDI>2612345678</nDI><dDI>2026-12-01</dDI><xLocDesemb>Porto de Santos</xLocDesemb>",
             "<xLocDesemb>Viracopos &amp; Cargas</xLocDesemb>",
             "<uTrib>KG</uTrib><qTrib>20.000</qTrib>",
             "<refNFe>35261200000000000191550010000085001000850000</refNFe>",
             "<cProd>SJ-ROL&amp;6204</cProd>",
         })
        EXPECT_NE(all.find(piece), std::string::npos) << piece;
    // The interstate sale to a consumer: the destination state's shares.
    const ItemEntry& e = gen.items().item(1);
    EXPECT_EQ(e.dest_state_flag.view(), "S");
    EXPECT_EQ(e.v_fcp_uf_dest.value(), Decimal::parse("5.00"));
    EXPECT_EQ(e.v_icms_uf_dest.value(), Decimal::parse("15.00"));
}

TEST_P(NfeDemo, TheRunWritesEveryListedInvoiceWithItsProgress) {
    EXPECT_EQ(run("VNDLCNFE"), "00000");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 13);
    ASSERT_EQ(progress_.size(), 14u);
    EXPECT_EQ(progress_[5], "5/13 E 0000008503");
    EXPECT_EQ(progress_.back(), "13/13 ");
}

// The output register's month, S 8001 to S 8009: each invoice gets an NF-e
// that passes the checker, or is named with why it has none (the printed
// model 01 invoices S 8003 and S 8008), and the run answers 02146.
TEST_P(NfeDemo, EachSaleOfTheRegistersMonthGetsAPassingNfeOrIsNamed) {
    struct Case {
        const char* number;
        const char* named;  // the log's reason; none: written
    };
    const char* printed = "MODELO 01 DO TIPO DE NOTA S01: NAO E NF-E";
    const Case cases[] = {{"0000008001", nullptr}, {"0000008002", nullptr}, {"0000008003", printed},
                          {"0000008004", nullptr}, {"0000008005", nullptr}, {"0000008006", nullptr},
                          {"0000008007", nullptr}, {"0000008008", printed}, {"0000008009", nullptr}};
    NfeRunParameters p = nfe_demo_golden::demo_record("VNDLCNFE", folder());
    p.invoice_count.set(fmt::format("{:03}", std::size(cases)));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        p.invoices[k].type.set("S");
        p.invoices[k].number.set(cases[k].number);
    }
    EXPECT_EQ(nfe_run_rig::RunTest::run(p), "02146");
    const std::string log = file_bytes(print_file());
    std::map<std::string, std::string> file_of_number;  // the invoice's nine digits -> its file
    for (const std::string& f : files_in_folder()) file_of_number[f.substr(25, 9)] = f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const auto file = file_of_number.find(std::string(c.number).substr(1));
        if (c.named) {
            EXPECT_NE(log.find("NOTA FISCAL S " + std::string(c.number) + " NAO GERADA: " + c.named),
                      std::string::npos)
                << log;
            EXPECT_EQ(file, file_of_number.end());
            continue;
        }
        ASSERT_NE(file, file_of_number.end()) << log;
        EXPECT_EQ(erp::testing::nfe_check::xml_problems(file_bytes(folder() / file->second)), "");
    }
}

// Three runs started together over the demo lot, each reaching its
// recording only once all three have selected every invoice: each invoice is
// issued by one run alone (one file, one attachment row, the key stored on
// the invoice that of its file), and the two other runs name it in their
// logs and leave no file of it.
TEST_P(NfeDemo, ThreeRunsAtOnceIssueEachInvoiceOnce) {
    record_ = nfe_demo_golden::demo_record("VNDLCNFE", folder());
    const std::string record = nfe_record_rig::record_of(record_);
    const std::size_t count = std::stoul(record_.invoice_count.str());
    constexpr std::size_t kRuns = 3;
    erp::testing::SharedBarrier walked(kRuns);
    const auto status =
        erp::testing::run_overlapping(db->config(), kRuns, [&](std::size_t i, erp::testing::RunSession& s) {
            pgms::batch_progress_observer() = [&](const pgms::BatchProgress& p) {
                if (p.total > 0 && p.done == p.total) walked.wait();
            };
            const auto items = erp::testing::run_batch_program(
                routines::SLSI0001, {"01", "MATRIZ  "}, std::string_view(db->database_type, 15), s.env,
                s.conn, work_.path() / fmt::format("VNDLCNFE{}", i), &record,
                (work_.path() / fmt::format("REL{}", i)).string());
            const std::string_view r = items.result.view();
            return r == "00000" ? 0 : r == "01444" ? 1 : r == "01443" ? 2 : 3;
        });
    ASSERT_EQ(status.size(), kRuns);
    for (int st : status) EXPECT_TRUE(st >= 0 && st <= 2) << st;

    // One file per invoice, none under a temporary name.
    const std::vector<std::string> files = files_in_folder();
    ASSERT_EQ(files.size(), count);
    std::map<std::string, std::string> key_of_number;  // the invoice's nine digits -> its key
    for (const std::string& f : files) {
        ASSERT_TRUE(f.ends_with("-nfe.XML")) << f;
        key_of_number[f.substr(25, 9)] = f.substr(0, 44);
    }
    EXPECT_EQ(key_of_number.size(), count);
    EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFAN WHERE RTRIM(ANFAN_DESCRICAO) = 'ARQUIVO XML DA NFE EMITIDO'"),
              std::to_string(count) + "|");

    // Each listed invoice: its stored key names its file, its attachment row
    // the file's path; named by every run that did not issue it.
    std::vector<std::string> logs;
    for (std::size_t i = 0; i < kRuns; ++i) logs.push_back(file_bytes(work_.path() / fmt::format("REL{}", i)));
    for (std::size_t k = 0; k < count; ++k) {
        const ListedInvoice& listed = record_.invoices[k];
        const std::string item = listed.type.str() + " " + listed.number.str();
        const std::string where = " WHERE ANFCD_TIPO_NOTA = '" + listed.type.str() + "' AND ANFCD_NUM_NOTA = '" +
                                  listed.number.str() + "'";
        const std::string key = key_of_number[listed.number.str().substr(1)];
        EXPECT_EQ(query("SELECT ANFCD_CHAVE_NFE FROM VNDANFCD" + where), key + "|") << item;
        EXPECT_EQ(query("SELECT ANFAN_ARQUIVO FROM VNDANFAN WHERE ANFAN_TIPO_NOTA = '" + listed.type.str() +
                        "' AND ANFAN_NUM_NOTA = '" + listed.number.str() + "'"),
                  (folder() / (key + "-nfe.XML")).string() + "|")
            << item;
        std::size_t named = 0;
        for (const std::string& log : logs)
            named += log.find("NOTA FISCAL " + item + " NAO GERADA: EMITIDA POR OUTRA EXECUCAO") != std::string::npos;
        EXPECT_EQ(named, kRuns - 1) << item;
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(NfeDemo);

}  // namespace slsi0001_demo
}  // namespace
}  // namespace erp::sls
