// The inventory book over the whole demo: its documents and origins are
// registered, so the book of 31/12/2026 holds every demo item with stock,
// in transit, in process or of another party, and the run reports nothing
// left out.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/txbi0002_support.hpp"

namespace erp::txb::testing::txbi0002_demo_test {
namespace {

class InventoryBookDemo : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }
    erp::testing::TempFolder dir_;
    Clock clock_;
};

TEST_P(InventoryBookDemo, TheDemoBookHoldsEveryItemAndLeavesNothingOut) {
    const std::string record = record_of(parameters());
    const BookRun r = run_book(*db, dir_.path() / "LVFLGRIV", &record, (dir_.path() / "LVFRGRIV.txt").string());
    const std::string report =
        fs::exists(dir_.path() / "LVFRGRIV.txt") ? file_bytes(dir_.path() / "LVFRGRIV.txt") : std::string();
    EXPECT_EQ(r.result.view(), "00000") << report;
    EXPECT_EQ(report.find("MOVIMENTO FORA DOS CADASTROS"), std::string::npos) << report;
    EXPECT_EQ(report.find("SALDO NEGATIVO"), std::string::npos) << report;
    const std::string none = "0.000 0.00 0.00 0.00";
    const std::map<std::string, std::string> own = {
        // Received 1,200 and 800, 350 issued; the other sheets received.
        {"CHAPA-ACO-2MM", "1650.000 15090.00 3018.00 2778.50 | " + none + " | " + none},
        {"CHAPA-ACO-3MM", "500.000 6750.00 1350.00 1237.50 | " + none + " | " + none},
        // The stock positions the transfers stand on: 43 screws at 0.35.
        {"EST-PARAFUSO", "43.000 15.05 3.01 2.58 | " + none + " | " + none},
        // 15 sheets in transit, 1,200.00 and its freight of 60.00 in every
        // currency (240.00 and 200.00 grown by the same 5 %).
        {"INV-CHAPA", "40.000 3200.00 640.00 533.33 | 15.000 1260.00 252.00 210.00 | " + none},
        // 50 shafts to make, 20 delivered: 30 in process for 1,800.00 less 600.00.
        {"INV-EIXO", "20.000 600.00 120.00 100.00 | " + none + " | 30.000 1200.00 240.00 200.00"},
        {"INV-ROLAMENTO", "100.000 2000.00 400.00 333.33 | " + none + " | " + none},
        {"PARAFUSO-SX-10", "500.000 175.00 35.00 30.00 | " + none + " | " + none},
        {"PARAFUSO-SX-12", "300.000 105.00 21.00 18.00 | " + none + " | " + none},
    };
    EXPECT_EQ(own_rows(ctx()), own);
    // The customer's pallets held in the plant; ten plates with a supplier
    // for processing; the customers' sheet, paint, screws and coil sent for
    // industrialisation (their notes carry no value), each as opened less
    // what closing notes returned.
    EXPECT_EQ(party_rows(ctx()), (std::map<std::string, std::string>{{"INV-CHAPA F 09002", "0.000 10.000 0.00 800.00"},
                                                                     {"INV-PALETE C 00030", "20.000 0.000 1000.00 0.00"},
                                                                     {"TER-BOBINA C 00103", "1200.000 0.000 0.00 0.00"},
                                                                     {"TER-CHAPA C 00101", "580.000 0.000 0.00 0.00"},
                                                                     {"TER-PARAFUSO C 00102", "1000.000 0.000 0.00 0.00"},
                                                                     {"TER-TINTA C 00101", "40.000 0.000 0.00 0.00"}}));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(InventoryBookDemo);

}  // namespace
}  // namespace erp::txb::testing
