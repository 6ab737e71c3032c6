// The cascading deletes whose callers commit whatever they return: when
// their own delete or one further writer fails, every call is still made,
// the first failure is returned and the save around them commits nothing.
#include <set>

#include "routines/CHK/CHK00119.hpp"
#include "routines/CHK/CHK00169.hpp"
#include "routines/DEL/DA001R01.hpp"
#include "routines/DEL/DA006R01.hpp"
#include "routines/DEL/DA012R01.hpp"
#include "routines/DEL/DA035R01.hpp"
#include "routines/DEL/DA039R01.hpp"
#include "routines/DEL/DA044R01.hpp"
#include "routines/DEL/DA045R01.hpp"
#include "routines/DEL/DA047R01.hpp"
#include "routines/DEL/DA048R01.hpp"
#include "routines/DEL/DA050R01.hpp"
#include "routines/DEL/DA051R01.hpp"
#include "routines/DEL/DA052R01.hpp"
#include "routines/DEL/DA054R01.hpp"
#include "routines/DEL/DA057R01.hpp"
#include "routines/DEL/DA059R01.hpp"
#include "routines/DEL/DA065R01.hpp"
#include "routines/DEL/DA067R01.hpp"
#include "routines/DEL/DA068R01.hpp"
#include "routines/DEL/DA069R01.hpp"
#include "routines/DEL/DA074R01.hpp"
#include "routines/UPD/DA027C06.hpp"
#include "routines/UPD/DA056C02.hpp"
#include "runtime/db/handles.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::cascade_test {
namespace {

struct Cascade {
    const char* name;
    const char* path;
    std::vector<std::string> fields;
    const char* own_table;               // the table of its own delete
    std::vector<std::string> further;    // every further program, in call order
    std::string seed;                    // a row its delete removes
};

const std::vector<Cascade>& cascades() {
    static const std::vector<Cascade> all = {
        {"DA048R01", routines::DA048R01, {"1", "0000000042", "F", "98765", field("NF-1", 10)}, "ADMANRMC",
         {routines::DA027C06, routines::DA047R01, routines::DA044R01, routines::DA050R01,
          routines::DA039R01, routines::DA045R01, routines::DA052R01, routines::DA052R01,
          routines::DA074R01, routines::DA035R01, routines::DA065R01},
         "INSERT INTO ADMANRMC (ANRMC_EMPRESA,ANRMC_UNIDADE,ANRMC_NUM_NRM) VALUES ('01','AB      ','0000000042');"},
        {"DA057R01", routines::DA057R01,
         {"3", "I", "0000000123", "01", "02", "04", "31012024", "T2", "K", "00077", field("", 8), field("", 10),
          field("", 15), "00000000000", "15022024", "000000000000", "000000000000000", field("", 5), field("", 5)},
         "SUPAOCPC",
         {routines::CHK00119, routines::DA012R01, routines::DA054R01, routines::DA056C02,
          routines::DA006R01, routines::CHK00169},
         "INSERT INTO SUPAOCPC (AOCPC_EMPRESA,AOCPC_UNIDADE,AOCPC_TIPO_OC,AOCPC_OC,AOCPC_LINHA_OC,AOCPC_PARCELA) VALUES ('01','AB      ','I','0000000123','01','02');"},
        {"DA052R01 mode 1", routines::DA052R01, {"1", "0000000042", "N", "0000000042"}, "ADMANRRF",
         {routines::DA051R01},
         "INSERT INTO ADMANRRF VALUES ('01','AB      ','0000000042','E','0000000777','20240101');"},
        {"DA001R01", routines::DA001R01,
         {"2", "0000000005", "A", "010", "01", field("", 16), "00000000000"}, "ADMAALOC", {routines::DA059R01},
         "INSERT INTO ADMAALOC (AALOC_EMPRESA,AALOC_UNIDADE,AALOC_NUM_OP,AALOC_LISTA,AALOC_LINHA,AALOC_COMPL,AALOC_ORIGEM) VALUES ('01','AB      ','0000000005','A','010','01','P');"},
        {"DA068R01", routines::DA068R01,
         {"1", "0", field("", 16), field("", 16), "0", field("", 10), field("", 10), "0", " ", " ", "0", "  ", "  ",
          "0", "00", "00", "31122023"},
         "LVFARIHD", {routines::DA067R01, routines::DA069R01},
         "INSERT INTO LVFARIHD (ARIHD_EMPRESA,ARIHD_UNIDADE,ARIHD_DATA_INV) VALUES ('01','AB      ','20231231');"},
    };
    return all;
}

using CascadeTest = WriterTest;

TEST_P(CascadeTest, AFailureMakesEveryCallAndTheSaveCommitsNothing) {
    for (const Cascade& c : cascades()) {
        // Each further program failing in turn, then the own delete failing.
        for (std::size_t failing = 0; failing <= c.further.size(); ++failing) {
            const bool own = failing == c.further.size();
            SCOPED_TRACE(std::string(c.name) + (own ? " own delete" : " call " + std::to_string(failing + 1)));
            exec(std::string("DELETE FROM ") + c.own_table + ";\n" + c.seed);
            calls.clear();
            fakes.clear();
            reports = 0;
            std::size_t n = 0;
            const std::set<std::string> paths(c.further.begin(), c.further.end());
            for (const std::string& p : paths)
                record({p}, [&](Args) { return n++ == failing ? 5 : 0; });
            if (own) exec(std::string("DROP TABLE ") + c.own_table + ";");

            int rc = 0;
            // The screen ignores the result and commits: only the connection's
            // mark can make the save roll back.
            const bool committed = db::run_save(ctx(), [&] {
                std::vector<std::string> f = c.fields;
                rc = call(c.path, f);
                return 0;
            });
            EXPECT_EQ(rc, own ? kReported : 5);
            EXPECT_FALSE(committed);
            EXPECT_EQ(calls.size(), c.further.size());  // every call made, in order
            for (std::size_t i = 0; i < calls.size() && i < c.further.size(); ++i)
                EXPECT_EQ(calls[i].path, c.further[i]);
            db::clear_failed(db->conn());
            if (own) {
                EXPECT_EQ(reports, 1);
                // The schema's table again, for the next cascade.
                fakes.clear();
                db.reset();
                DbTest::SetUp();
            } else {
                EXPECT_EQ(count(c.own_table), 1);  // rolled back
            }
        }
    }
}

// Without a failure the same saves commit.
TEST_P(CascadeTest, WithoutAFailureTheSaveCommits) {
    for (const Cascade& c : cascades()) {
        SCOPED_TRACE(c.name);
        exec(c.seed);
        fakes.clear();
        for (const std::string& p : std::set<std::string>(c.further.begin(), c.further.end())) record({p});
        int rc = -99;
        EXPECT_TRUE(db::run_save(ctx(), [&] {
            std::vector<std::string> f = c.fields;
            rc = call(c.path, f);
            return 0;
        }));
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(count(c.own_table), 0);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CascadeTest);

}  // namespace
}  // namespace erp::pgms::testing
