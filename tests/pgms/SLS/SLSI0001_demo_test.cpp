// SLSI0001 over the demo data: every invoice the demo parameter file lists
// is written, with the outside routines' stand-ins answering from their
// demo rows; with fixed minimal tax and closing groups every file is
// well-formed UTF-8 and valid against the NF-e 4.00 schema. The run itself
// writes them all with its progress.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/common/batch_frame.hpp"
#include "runtime/call/program.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/nfe_schema.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls {
namespace {

namespace slsi0001_demo {

namespace fs = std::filesystem;
using erp::testing::file_bytes;
using erp::testing::source_path;

// Every demo script, in order.
std::string demo_sql() {
    std::vector<fs::path> scripts;
    for (const auto& f : fs::directory_iterator(source_path("schema/demo")))
        if (f.path().extension() == ".sql") scripts.push_back(f.path());
    std::sort(scripts.begin(), scripts.end());
    std::string sql;
    for (const fs::path& p : scripts) sql += file_bytes(p) + "\n";
    return sql;
}

NfeRunParameters demo_parameters(const std::string& folder) {
    NfeRunParameters p;
    const std::string record = file_bytes(source_path("schema/demo/nfe/VNDLCNFE"));
    EXPECT_EQ(record.size(), sizeof p);
    std::copy_n(record.data(), std::min(record.size(), sizeof p), reinterpret_cast<char*>(&p));
    p.xml_folder.set(folder);
    return p;
}

class NfeDemo : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return demo_sql(); }

    NfeSession session() const {
        NfeSession s;
        s.company.set("01");
        s.unit.set("MATRIZ  ");
        s.database_type.set(std::string_view(db->database_type, 15));
        std::copy_n(db->env_handle, 4, s.env);
        std::copy_n(db->conn_handle, 4, s.conn);
        return s;
    }

    erp::testing::TempFolder work_;
};

TEST_P(NfeDemo, EveryListedInvoiceIsValidAgainstTheSchema) {
    const NfeRunParameters p = demo_parameters(work_.path().string());
    const std::size_t count = std::stoul(p.invoice_count.str());
    ASSERT_GE(count, 12u);
    NfeXmlGenerator gen;
    gen.begin_run(p, work_.path().string(), "20261212101530", session(), Decimal(100), Decimal(200));
    std::string all;
    for (std::size_t k = 0; k < count; ++k) {
        const ListedInvoice& listed = p.invoices[k];
        const std::string name = listed.type.str() + " " + listed.number.str();
        DatabaseRowSource rows(ctx(), invoice_selection("01", "MATRIZ  ", listed.type.view(), listed.number.view()));
        WrittenFile file{};
        std::string path;
        ASSERT_EQ(gen.write_invoice(rows, file, path), std::nullopt) << name;
        std::replace(path.begin(), path.end(), '\\', '/');
        const std::string xml = file_bytes(path);
        EXPECT_EQ(erp::testing::nfe_schema::problems(xml), "") << name << "\n" << xml;
        all += xml;
    }
    // What the demo invoices show.
    for (std::string_view piece : {
             "<retirada><CNPJ>45987654000202</CNPJ><xLgr>Rodovia Anhanguera km 104</xLgr><nro>00042</nro>",
             "<xMun>SUMARE</xMun><UF>SP</UF></retirada><entrega><CPF>12345678909</CPF>",
             "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><cPais>0845</cPais><xPais>URUGUAI</xPais>",
             "<xPed>PO</xPed><nItemPed>0010</nItemPed>",
             "<nFCI>B01F70AF-10BF-4B1F-848C-65FF57F616FE</nFCI>",
             "<rastro><nLote>DP2611A</nLote><qLote>60.000</qLote><dFab>2026-11-05</dFab><dVal>2028-11-30</dVal>"
             "</rastro>",
             "<med><cProdANVISA>1058300120016</cProdANVISA><vPMC>12.35</vPMC></med>",
             "<DI><nDI>2612345678</nDI><dDI>2026-12-01</dDI><xLocDesemb>Porto de Santos</xLocDesemb>",
             "<xLocDesemb>Viracopos   Cargas</xLocDesemb>",
             "<uTrib>KG</uTrib><qTrib>20.000</qTrib>",
             "<refNFe>35261200000000000191550010000085001000850006</refNFe>",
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
    const fs::path params = work_.path() / "VNDLCNFE";
    const fs::path folder = work_.path() / "xml";
    fs::create_directories(folder);
    const NfeRunParameters p = demo_parameters(folder.string());
    files::write_parameter_file(params.string(), std::string(reinterpret_cast<const char*>(&p), sizeof p));
    Text<256> print((work_.path() / "VNDRCNFE").string()), param_path(params.string());
    Num<5> result;
    Text<8> kind("C");
    Text<15> user("OPERADOR");
    Text<2> company("01");
    Text<8> unit("MATRIZ  ");
    Text<15> type(std::string_view(db->database_type, 15));
    char env[4], conn[4];
    std::copy_n(db->env_handle, 4, env);
    std::copy_n(db->conn_handle, 4, conn);
    std::vector<std::string> progress;
    pgms::batch_progress_observer() = [&](const pgms::BatchProgress& b) {
        progress.push_back(fmt::format("{}/{} {}", b.done, b.total, b.item));
    };
    call("PGMS\\SLS\\SLSI0001.DLL", kind, print, param_path, result, user, company, unit, type, env, conn);
    pgms::batch_progress_observer() = nullptr;
    EXPECT_EQ(result.view(), "00000");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 12);
    ASSERT_EQ(progress.size(), 13u);
    EXPECT_EQ(progress[5], "5/12 E 0000008503");
    EXPECT_EQ(progress.back(), "12/12 ");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(NfeDemo);

}  // namespace slsi0001_demo
}  // namespace
}  // namespace erp::sls
