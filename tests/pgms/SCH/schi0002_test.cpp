// The planning event run on the database: fixture trees scheduled backwards
// from the due date, the lead time from the economic batch, the minimum
// overlap and its propagation to the parents, the depth limit, events whose
// days are kept, and the run's ends (completion flag, control file, result
// code, progress). The written rows are read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pgms/SCH/SCHI0002.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/LKP/LKPR0015.hpp"
#include "routines/SCH/SCHI0002.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0027.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/UPD/DA010C01.hpp"
#include "routines/UPD/DA010C02.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/files/file_status.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sch::schi0002_test {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kDll = routines::SCHI0002;


// One event row of a fixture tree.
struct Event {
    std::string number;
    std::string parent = "0000000000";
    bool has_children = false;
    int lead_time = 0;
    std::string item = "PECA";
    std::string seq = "00001";
    std::string replan = "S";
    std::string start = "00000000", end = "00000000";
    std::string needed = "0", gross = "0", structure = "0", minimum = "0", percentage = "0";
    std::string unit = "MATRIZ  ";
    std::string type = "F";
    std::string allocated = "0";
};

std::string digits8(std::int64_t v) {
    std::string s = std::to_string(v);
    return std::string(8 - s.size(), '0') + s;
}
std::string digits10(int v) {
    std::string s = std::to_string(v);
    return std::string(10 - s.size(), '0') + s;
}

// The days written on one event.
struct Written {
    std::string lead, minimum, start, end, parent_start, limit, overlap_day, overlap_days;
    bool operator==(const Written&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Written& w) {
    return os << "lead " << w.lead << " min " << w.minimum << " " << w.start << ".." << w.end << " ps "
              << w.parent_start << " lim " << w.limit << " ov " << w.overlap_day << "/" << w.overlap_days;
}

struct RunOptions {
    std::int64_t due_day = 5000;
    std::string root = "0000000001";
    std::string overlap = "S";
    std::string progress_switch = "N";
    std::string progress_mode = "2";
    std::string flag_record = "02";
    std::string code = "00000";
    std::string control = {};  // the control file's path; empty: the one in the MRP folder
    std::string unit = "MATRIZ  ";
};

class PlanningRun : public erp::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Registry::instance().cancel(std::string(kDll));
        fs::create_directories(mrp_.path() / "mrp");
        const char* old = std::getenv("ERP_MRP_DIR");
        if (old) old_mrp_dir_ = old;
        had_mrp_dir_ = old != nullptr;
        setenv("ERP_MRP_DIR", (mrp_.path() / "mrp").c_str(), 1);
        write_control("000");
    }
    void TearDown() override {
        if (had_mrp_dir_) setenv("ERP_MRP_DIR", old_mrp_dir_.c_str(), 1);
        else unsetenv("ERP_MRP_DIR");
        DbTest::TearDown();
    }

    fs::path control_path() const { return mrp_.path() / "mrp" / "PLNWGNEC"; }
    // The control file: one flag a record.
    void write_control(std::string_view flags) {
        std::ofstream f(control_path(), std::ios::binary);
        for (char c : flags) f << c << '\n';
    }
    std::string control() const {
        std::ifstream f(control_path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        std::string flags;
        for (char c : s.str())
            if (c != '\n') flags += c;
        return flags;
    }

    void insert(const std::vector<Event>& events) {
        db::StatementRunner w(ctx());
        for (const Event& e : events) {
            std::string sql =
                "INSERT INTO PLNAEVEN (AEVEN_EMPRESA, AEVEN_UNIDADE, AEVEN_NUM_EVENTO, AEVEN_P_SUPERIOR, "
                "AEVEN_TIPO_EVENTO, AEVEN_COD_ITEM, AEVEN_QTD_ALOCAR, AEVEN_DATA_TERMINO, AEVEN_DATA_INICIO, "
                "AEVEN_LEAD_TIME, AEVEN_QTD_NEC, AEVEN_QTD_BRUTA, AEVEN_QTD_ESTRUT, AEVEN_QTD_MINIMA, "
                "AEVEN_PERC_MINIMO, AEVEN_P_INFERIOR, AEVEN_FLAG_REPL, AEVEN_SEQ_MONTAGEM) VALUES ('01', '" +
                e.unit + "', '" + e.number + "', '" + e.parent + "', '" + e.type + "', '" +
                std::string(Text<16>(e.item).view()) + "', " + e.allocated + ", '" + e.end +
                "', '" + e.start + "', " + std::to_string(e.lead_time) + ", " + e.needed + ", " + e.gross + ", " +
                e.structure + ", " + e.minimum + ", " + e.percentage + ", '" +
                (e.has_children ? std::string("0000000001") : std::string("0000000000")) + "', '" + e.replan +
                "', '" + e.seq + "')";
            ASSERT_EQ(w.run(sql), 0) << sql;
        }
    }
    void exec(const std::string& sql) { ASSERT_EQ(db::StatementRunner(ctx()).run(sql), 0) << sql; }

    std::string parameters(const RunOptions& o) const {
        OverlapParameterRecord p;
        p.heading.set("EMPRESA DEMONSTRACAO");
        p.progress_switch.set(o.progress_switch);
        p.progress_mode.set(o.progress_mode);
        p.flag_record.set(o.flag_record);
        p.control_path.set(o.control.empty() ? control_path().string() : o.control);
        p.mrp_run.set("MRP 0001");
        p.root_event.set(o.root);
        p.overlap_switch.set(o.overlap);
        p.due_date.set(ymd_to_dmy(date_of_day(static_cast<std::int32_t>(o.due_day))));
        return {reinterpret_cast<const char*>(&p), sizeof p};
    }

    erp::testing::BatchRunItems run(const RunOptions& o = {}) { return run_record(o, parameters(o)); }
    erp::testing::BatchRunItems run_record(const RunOptions& o, const std::string& record) {
        parameter_deletes = 0;
        ScopedFake deleter(routines::STDR0019, [this](Args a) {
            ++parameter_deletes;
            files::delete_file(files::native_path(a[1].str()));
            return 0;
        });
        return erp::testing::run_batch_program(kDll, {"01", o.unit}, *db, out_.path() / "PLNLGNOL", &record,
                                               (out_.path() / "nada").string(), o.code);
    }
    bool parameter_file_kept() const { return fs::exists(out_.path() / "PLNLGNOL"); }

    std::map<std::string, Written> written() {
        std::map<std::string, Written> out;
        char number[10], lead[6], minimum[6], start[8], end[8], ps[8], limit[8], oday[8], odays[6];
        db::for_each_row(ctx(),
                         "SELECT AEVEN_NUM_EVENTO, CAST(AEVEN_LEAD_TIME AS INTEGER), CAST(AEVEN_DIAS_MINIMO AS "
                         "INTEGER), AEVEN_DATA_INICIO, AEVEN_DATA_TERMINO, AEVEN_DATA_INI_PAI, AEVEN_DATA_LIMITE, "
                         "AEVEN_DATA_OVERLAP, CAST(AEVEN_DIAS_OVERLAP AS INTEGER) FROM PLNAEVEN ORDER BY 1",
                         {db::text(number), db::text(lead), db::text(minimum), db::text(start), db::text(end),
                          db::text(ps), db::text(limit), db::text(oday), db::text(odays)},
                         [&] {
                             auto t = [](const char* p, std::size_t n) {
                                 std::string s(p, n);
                                 return s.substr(0, s.find_last_not_of(' ') + 1);
                             };
                             out[std::string(number, 10)] = {t(lead, 6),  t(minimum, 6), t(start, 8),
                                                             t(end, 8),   t(ps, 8),      t(limit, 8),
                                                             t(oday, 8),  t(odays, 6)};
                             return true;
                         });
        return out;
    }
    // Start and end day of one event.
    std::pair<std::int64_t, std::int64_t> days(const std::string& event) {
        const Written w = written().at(event);
        return {std::stoll(w.start), std::stoll(w.end)};
    }

    erp::testing::TempFolder out_, mrp_;
    int parameter_deletes = 0;
    std::string old_mrp_dir_;
    bool had_mrp_dir_ = false;
};

// Root due day 5000 with lead time 10, a child of 5 and its child of 0.
TEST_P(PlanningRun, SchedulesBackwardsFromTheDueDate) {
    insert({{.number = "0000000001", .has_children = true, .lead_time = 10},
            {.number = "0000000002", .parent = "0000000001", .has_children = true, .lead_time = 5},
            {.number = "0000000003", .parent = "0000000002", .lead_time = 0}});
    const auto r = run();
    EXPECT_EQ(r.result.view(), "00000");
    const auto w = written();
    EXPECT_EQ(w.at("0000000001"), (Written{"10", "0", "00004991", "00005000", "00005000", "00004991", "00000000", "0"}));
    EXPECT_EQ(w.at("0000000002"), (Written{"5", "0", "00004986", "00004990", "00004990", "00004986", "00000000", "0"}));
    EXPECT_EQ(w.at("0000000003"), (Written{"0", "0", "00004986", "00004985", "00004985", "00004986", "00000000", "0"}));
    EXPECT_EQ(control(), "010");
    EXPECT_EQ(parameter_deletes, 1);
    EXPECT_FALSE(parameter_file_kept());
    EXPECT_TRUE(r.print.trimmed().empty()) << "the run prints nothing";
}

// The lead time of one economic batch scaled to the quantity needed; an
// empty or missing flag keeps the fetched lead time.
TEST_P(PlanningRun, LeadTimeFromTheEconomicBatch) {
    const struct {
        int delivery, cycle;
        const char* needed;
        const char* batch;
        const char* flag;
        const char* lead;
    } cases[] = {
        {2, 3, "100", "40", "S", "13"},     // 500 / 40: 12 remainder 20
        {0, 3, "10.5", "4", "S", "8"},      // 31.5 / 4: 7 remainder 3.5
        {0, 3, "9.5", "4", "S", "7"},       // 28.5 / 4: 7 remainder 0.5
        {0, 1, "6000", "5000", "S", "2"},   // remainder 1000
        {0, 1, "0.001", "5000", "S", "1"},  // at least one day
        {2, 3, "100", "40", "N", "9"},      // the fetched lead time
        {2, 3, "100", "40", "", "9"},       // empty counts as "N"
        {2, 3, "100", "0", "S", "9"},       // no batch
    };
    int n = 0;
    for (const auto& k : cases) {
        ++n;
        const std::string item(Text<16>("ITEM" + std::to_string(n)).view());
        exec("INSERT INTO ADMAPEST (APEST_EMPRESA, APEST_UNIDADE, APEST_COD_ITEM, APEST_PRZ_ENTREGA, "
             "APEST_CICLO_FAB, APEST_LT_ECONOMICO, APEST_TEMPO_LT_ECO) VALUES ('01', 'MATRIZ  ', '" +
             item + "', " + std::to_string(k.delivery) + ", " + std::to_string(k.cycle) + ", " + k.batch + ", '" +
             k.flag + "')");
        insert({{.number = digits10(n), .lead_time = 9, .item = item, .needed = k.needed, .gross = "1"}});
        run({.due_day = 5000, .root = digits10(n)});
        const auto w = written().at(digits10(n));
        EXPECT_EQ(w.lead, k.lead) << n;
        EXPECT_EQ(w.end, "00005000") << n;
        EXPECT_EQ(std::stoll(w.start), 5001 - std::stoll(k.lead)) << n;
    }
    // No planning parameters at all (the outer join's empty columns).
    insert({{.number = "0000000099", .lead_time = 4, .item = "SEMPARAMETRO", .needed = "100"}});
    run({.root = "0000000099"});
    EXPECT_EQ(written().at("0000000099").lead, "4");
}

// The day on which the parent may start, from the minimum percentage or the
// minimum quantity (lead time 10, so start = end - 9).
TEST_P(PlanningRun, MinimumOverlap) {
    const struct {
        const char* percentage;
        const char* structure;
        const char* minimum;
        const char* needed;
        const char* gross;
        const char* overlap;
        int after_start;  // parent-start - start; 9 = the end day
    } cases[] = {
        {"25.00", "1", "1", "0", "0", "S", 2},       // 250: 2 remainder 50, 3 days
        {"12.34", "1", "1", "0", "0", "S", 1},       // 123.4: 1 remainder 23, 2 days
        {"100.00", "4", "4", "0", "0", "S", 9},      // no overlap
        {"0", "4", "4", "0", "0", "S", 9},           // no overlap
        {"25.00", "1", "1", "0", "0", "N", 9},       // switch off
        {"100.00", "4", "2", "8", "8", "S", 2},      // 10 x 2 / 8: 2 remainder 4, 3 days
        {"0", "4", "12", "8", "8", "S", 9},          // 10 x 8 / 8: 10 days, the end day
        {"0", "4", "12", "6", "10", "S", 5},         // 10 x 6 / 10: 6 days
        {"0", "4", "2", "8", "0", "S", 9},           // no work quantity: no overlap
    };
    int n = 0;
    for (const auto& k : cases) {
        ++n;
        insert({{.number = digits10(n), .lead_time = 10, .needed = k.needed, .gross = k.gross,
                 .structure = k.structure, .minimum = k.minimum, .percentage = k.percentage}});
        run({.due_day = 5000, .root = digits10(n), .overlap = k.overlap});
        const auto w = written().at(digits10(n));
        EXPECT_EQ(w.start, "00004991") << n;
        EXPECT_EQ(std::stoll(w.parent_start), 4991 + k.after_start) << n;
        EXPECT_EQ(w.minimum, "0") << n;
    }
}

// A parent takes the earliest overlap its children offer, limited to its
// own end, and is written after its children.
TEST_P(PlanningRun, OverlapPropagatesToTheParent) {
    // Root 1000..1009; children end 999, lead 10: percentage 60 offers 4
    // days (day 1004), 80 offers 2 (day 1002); lead 20 with 25 offers 15.
    const struct {
        std::vector<std::pair<int, const char*>> children;  // lead time, percentage
        const char* day;
        const char* days;
    } cases[] = {
        {{{10, "60"}, {10, "80"}}, "00001002", "2"},
        {{{10, "80"}, {10, "60"}}, "00001002", "2"},
        {{{20, "25"}}, "00001009", "9"},
        {{{10, "100"}}, "00000000", "0"},  // no overlap: nothing written
    };
    int n = 0;
    for (const auto& k : cases) {
        n += 10;
        std::vector<Event> tree{{.number = digits10(n), .has_children = true, .lead_time = 10}};
        int c = n;
        for (const auto& [lead, percentage] : k.children)
            tree.push_back({.number = digits10(++c), .parent = digits10(n), .lead_time = lead,
                            .seq = digits8(c).substr(3), .structure = "1", .minimum = "1",
                            .percentage = percentage});
        insert(tree);
        run({.due_day = 1009, .root = digits10(n)});
        const auto w = written().at(digits10(n));
        EXPECT_EQ(w.start, "00001000") << n;
        EXPECT_EQ(w.overlap_day, k.day) << n;
        EXPECT_EQ(w.overlap_days, k.days) << n;
    }
}

// Of two siblings only the one whose children overlap is written; each
// parent after its children.
TEST_P(PlanningRun, OnlyParentsWithOverlapAreWrittenAfterTheirChildren) {
    insert({{.number = "0000000001", .has_children = true, .lead_time = 10},
            {.number = "0000000002", .parent = "0000000001", .has_children = true, .lead_time = 5, .seq = "00001"},
            {.number = "0000000003", .parent = "0000000001", .has_children = true, .lead_time = 5, .seq = "00002"},
            {.number = "0000000004", .parent = "0000000002", .lead_time = 4, .structure = "1", .minimum = "1",
             .percentage = "50"},
            {.number = "0000000005", .parent = "0000000003", .lead_time = 4}});
    std::vector<std::string> log;
    {
        ScopedFake dates(routines::DA010C02, [&](Args a) {
            log.push_back("D " + std::string(a[0].str()));
            return 0;
        });
        ScopedFake overlap(routines::DA010C01, [&](Args a) {
            log.push_back("O " + std::string(a[0].str()) + " " + std::string(a[1].str()) + " " +
                          std::string(a[2].str()));
            return 0;
        });
        run();
    }
    // 0000000002: 4986..4990; its child 4982..4985 starts the parent after
    // 2 of its 4 days: overlap 2 days, day 4988.
    EXPECT_EQ(log, (std::vector<std::string>{"D 0000000001", "D 0000000002", "D 0000000004",
                                             "O 0000000002 00004988 0002", "D 0000000003", "D 0000000005"}));
}

// Depth 30 is computed and written; its children are never read, though
// 29 children statements are open at once.
TEST_P(PlanningRun, ChainDeeperThanThirtyLevels) {
    std::vector<Event> chain;
    for (int i = 1; i <= 31; ++i)
        chain.push_back({.number = digits10(i), .parent = i == 1 ? "0000000000" : digits10(i - 1),
                         .has_children = true, .lead_time = 1});
    insert(chain);
    const auto r = run({.due_day = 5000});
    EXPECT_EQ(r.result.view(), "00000");
    const auto w = written();
    EXPECT_EQ(w.at(digits10(1)).end, "00005000");
    EXPECT_EQ(w.at(digits10(30)).end, "00004971");
    EXPECT_EQ(w.at(digits10(30)).start, "00004971");
    EXPECT_EQ(w.at(digits10(31)).end, "00000000") << "depth 31 is not visited";
    EXPECT_EQ(control(), "010");
}

// An event flagged "N" keeps its days; its children end the day before its
// stored start.
TEST_P(PlanningRun, KeptEventAnchorsItsChildren) {
    insert({{.number = "0000000001", .has_children = true, .lead_time = 10, .replan = "N", .start = "00002000",
             .end = "00002010"},
            {.number = "0000000002", .parent = "0000000001", .lead_time = 3}});
    run({.due_day = 5000});
    const auto w = written();
    EXPECT_EQ(w.at("0000000001"), (Written{"10", "0", "00002000", "00002010", "00002010", "00002000", "00000000", "0"}));
    EXPECT_EQ(days("0000000002"), (std::pair<std::int64_t, std::int64_t>{1997, 1999}));
}

// No event is written for a root not found or a zero root, nor when the
// caller's result code is not "00000"; the flag is set and the parameter
// file deleted in every one of these runs.
TEST_P(PlanningRun, RunsThatComputeNothingStillEnd) {
    insert({{.number = "0000000001", .lead_time = 10}});
    const RunOptions cases[] = {{.root = "0000000077"}, {.root = "0000000000"}, {.code = "00001"}};
    for (const auto& o : cases) {
        write_control("000");
        const auto r = run(o);
        EXPECT_EQ(r.result.view(), o.code) << o.root;
        EXPECT_EQ(written().at("0000000001").end, "00000000") << o.root;
        EXPECT_EQ(control(), "010") << o.root;
        EXPECT_FALSE(parameter_file_kept()) << o.root;
    }
    // Record "00" or past the end: ignored, the run ends normally.
    for (const char* record : {"00", "09"}) {
        write_control("000");
        const auto r = run({.flag_record = record});
        EXPECT_EQ(r.result.view(), "00000") << record;
        EXPECT_EQ(control(), "000") << record;
        EXPECT_FALSE(parameter_file_kept()) << record;
    }
}

// A due date that is no day, or a root number that is not digits,
// computes nothing; the run ends with its flag set and does not answer
// "00000".
TEST_P(PlanningRun, UnusableRootOrDueDateComputesNothing) {
    insert({{.number = "0000000001", .lead_time = 10}});
    std::string bad_date = parameters({});
    bad_date.replace(393, 8, "31022026");
    const std::string records[] = {bad_date, parameters({.root = "00000A0001"})};
    for (const std::string& record : records) {
        write_control("000");
        const auto r = run_record({}, record);
        EXPECT_EQ(r.result.view(), "01599");
        EXPECT_EQ(written().at("0000000001").end, "00000000");
        EXPECT_EQ(control(), "010");
        EXPECT_FALSE(parameter_file_kept());
    }
}

// A control file that is missing, or outside the MRP folder, ends the run
// before any event, keeps the parameter file and never makes the file.
TEST_P(PlanningRun, ControlFileMustBeInTheMrpFolder) {
    insert({{.number = "0000000001", .lead_time = 10}});
    mrp_.write("PLNWGNEC", "0\n0\n0\n");  // beside the folder, not in it
    const std::string outside = (mrp_.path() / "PLNWGNEC").string();
    fs::create_symlink(outside, mrp_.path() / "mrp" / "LINK");
    const std::string cases[] = {(mrp_.path() / "mrp" / "NADA").string(), outside,
                                 (mrp_.path() / "mrp" / ".." / "PLNWGNEC").string(),
                                 (mrp_.path() / "mrp" / "LINK").string(), (mrp_.path() / "mrp").string()};
    for (const std::string& path : cases) {
        RecordingFake file_errors(routines::STDR0028);
        const auto r = run({.control = path});
        ASSERT_EQ(file_errors.calls().size(), 1u) << path;
        EXPECT_EQ(file_errors.calls()[0].args[0], "PLNWGNEC") << path;
        EXPECT_EQ(file_errors.calls()[0].args[1], "35") << path;
        EXPECT_NE(r.result.view(), "00000") << path;
        EXPECT_TRUE(parameter_file_kept()) << path;
        EXPECT_EQ(written().at("0000000001").end, "00000000") << path;
    }
    EXPECT_FALSE(fs::exists(mrp_.path() / "mrp" / "NADA"));
    std::ifstream f(outside);
    std::string first;
    std::getline(f, first);
    EXPECT_EQ(first, "0");
}

// Progress goes to STDR0027 only with switch "S": mode "1" the start text
// alone, mode "2" also "Calculando Datas" before each event.
TEST_P(PlanningRun, ProgressReports) {
    insert({{.number = "0000000001", .has_children = true, .lead_time = 10},
            {.number = "0000000002", .parent = "0000000001", .lead_time = 5}});
    const struct {
        const char* progress_switch;
        const char* mode;
        std::vector<std::string> expected;
    } cases[] = {
        {"N", "2", {"D 0000000001", "D 0000000002"}},
        {"S", "1", {"1 0000000000     Verificando o Overlaping, Aguarde !", "D 0000000001", "D 0000000002"}},
        {"S", "2",
         {"1 0000000000     Verificando o Overlaping", "2 0000000001 001 Calculando Datas", "D 0000000001",
          "2 0000000002 001 Calculando Datas", "D 0000000002"}},
    };
    for (const auto& k : cases) {
        std::vector<std::string> log;
        std::vector<std::string> heads;
        ScopedFake progress(routines::STDR0027, [&](Args a) {
            const std::string record(a[4].str());
            std::string text = record.substr(55, 40);
            text.erase(text.find_last_not_of(' ') + 1);
            log.push_back(std::string(a[0].str()) + " " + record.substr(42, 10) + " " + record.substr(52, 3) + " " +
                          text);
            heads.push_back(record.substr(0, 42) + "|" + std::string(a[1].str()) + std::string(a[2].str()) +
                            std::string(a[3].str()) + std::string(a[5].str()) + std::string(a[6].str()));
            return 0;
        });
        ScopedFake dates(routines::DA010C02, [&](Args a) {
            log.push_back("D " + std::string(a[0].str()));
            return 0;
        });
        run({.progress_switch = k.progress_switch, .progress_mode = k.mode});
        EXPECT_EQ(log, k.expected) << k.progress_switch << k.mode;
        for (const auto& h : heads)
            EXPECT_EQ(h, std::string(Text<42>("MRP 0001").view()) + "|01.0010/07/14SCHI0002NOPERADOR       ");
    }
}

// The item position (LKPR0015) lists an event on the calendar date of the
// end day the run wrote: the calendar's sequence is the day's number.
TEST_P(PlanningRun, ItemPositionShowsTheWrittenEndDate) {
    Registry::instance().cancel(routines::LKPR0015);
    exec("INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES "
         "('ITEM-P          ', 'PECA', 'AT', 'PC  ')");
    exec("INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-P          ', 'N')");
    for (const char* ymd : {"20240330", "20240331", "20240401", "20240402", "20240403"})
        exec("INSERT INTO CPRACALE VALUES ('" + digits8(day_number(ymd)) + "', '" + ymd + "')");
    // Root due 03/04/2024, lead time 2: it starts on 02/04, so the part it
    // needs ends on 01/04.
    insert({{.number = "0000000001", .has_children = true, .lead_time = 2, .item = "CONJUNTO", .unit = "UNID01  ",
             .type = "P"},
            {.number = "0000000002", .parent = "0000000001", .lead_time = 3, .item = "ITEM-P", .unit = "UNID01  ",
             .allocated = "5"}});
    run({.due_day = day_number("20240403"), .unit = "UNID01  "});

    std::vector<std::size_t> widths = {18, 16, 55, 4, 1, 2, 11, 11, 11, 11, 4, 4, 4, 11, 1, 1, 3058, 9, 9, 9, 15};
    std::vector<std::string> v;
    for (std::size_t w : widths) v.emplace_back(w, '#');
    v[0] = std::string(Text<18>("CARREGA-GRUPO").view());
    v[1] = std::string(Text<16>("ITEM-P").view());
    v[14] = "E";
    v[15] = "P";
    v[17] = "000000000";
    v[20] = std::string(Text<15>("USUARIO").view());
    v.emplace_back("99999");
    v.emplace_back("LKPW0000");
    v.emplace_back("01");
    v.emplace_back("UNID01  ");
    v.emplace_back("SYBASEANY      ");
    v.emplace_back(db->env_handle, 4);
    v.emplace_back(db->conn_handle, 4);
    std::vector<ArgView> views;
    for (std::string& s : v) views.push_back(ArgView{s.data(), s.size()});
    Registry::instance().call(routines::LKPR0015, Args(views.data(), views.size()));
    EXPECT_EQ(v[21], "00000");
    ASSERT_EQ(v[18], "000000001");
    EXPECT_EQ(v[16].substr(0, 8), "01042024");
    EXPECT_EQ(v[16].substr(8 + 6 * 13, 13), "5,000        ") << "the event's quantity";
}

// The statements' texts: the ANSI join on the three named types, "(+)" on
// any other.
TEST(PlanningStatements, BothJoinForms) {
    const std::string columns =
        "SELECT AEVEN_NUM_EVENTO,AEVEN_COD_ITEM,AEVEN_REVISAO_ITEM,AEVEN_DATA_INICIO,AEVEN_PROCEDENCIA,"
        "AEVEN_LEAD_TIME,AEVEN_DIAS_MINIMO,AEVEN_DATA_TERMINO,AEVEN_DATA_INI_PAI,AEVEN_DATA_LIMITE,AEVEN_QTD_NEC,"
        "AEVEN_QTD_BRUTA,AEVEN_QTD_ESTRUT,AEVEN_QTD_MINIMA,AEVEN_PERC_MINIMO,AEVEN_P_SUPERIOR,AEVEN_P_INFERIOR,"
        "AEVEN_FLAG_REPL,APEST_PRZ_ENTREGA,APEST_CICLO_FAB,APEST_LT_ECONOMICO,APEST_TEMPO_LT_ECO";
    const std::string ansi =
        " FROM PLNAEVEN LEFT OUTER JOIN ADMAPEST ON APEST_EMPRESA = AEVEN_EMPRESA AND APEST_UNIDADE = "
        "AEVEN_UNIDADE AND APEST_COD_ITEM = AEVEN_COD_ITEM WHERE AEVEN_EMPRESA = '01' AND AEVEN_UNIDADE = "
        "'MATRIZ  '";
    const std::string plus = " FROM PLNAEVEN,ADMAPEST WHERE AEVEN_EMPRESA = '01' AND AEVEN_UNIDADE = 'MATRIZ  '";
    const std::string joins =
        " AND APEST_EMPRESA (+) = AEVEN_EMPRESA AND APEST_UNIDADE (+) = AEVEN_UNIDADE AND APEST_COD_ITEM (+) = "
        "AEVEN_COD_ITEM";
    const std::string order = " ORDER BY AEVEN_SEQ_MONTAGEM,AEVEN_COD_ITEM,AEVEN_REVISAO_ITEM,AEVEN_NUM_EVENTO";
    const Text<2> company("01");
    const Text<8> unit("MATRIZ");
    const Text<10> event("0000000042");
    for (const char* type : {"SYBASEANY", "SQLSERVER", "SYBASESRV"}) {
        const Text<15> t(type);
        EXPECT_EQ(event_statement(EventQuery::root, t, company, unit, event).str(),
                  columns + ansi + " AND AEVEN_NUM_EVENTO = '0000000042'")
            << type;
        EXPECT_EQ(event_statement(EventQuery::children, t, company, unit, event).str(),
                  columns + ansi + " AND AEVEN_P_SUPERIOR = '0000000042'" + order)
            << type;
    }
    const Text<15> oracle("ORACLE");
    EXPECT_EQ(event_statement(EventQuery::root, oracle, company, unit, event).str(),
              columns + plus + " AND AEVEN_NUM_EVENTO = '0000000042'" + joins);
    EXPECT_EQ(event_statement(EventQuery::children, oracle, company, unit, event).str(),
              columns + plus + " AND AEVEN_P_SUPERIOR = '0000000042'" + joins + order);
    EXPECT_THROW(event_statement(EventQuery::root, oracle, company, unit, Text<10>("00000'0001")), db::SqlValueError);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(PlanningRun);

// The demo: its parameter file schedules the demo tree under event 9001.
class PlanningDemo : public PlanningRun {
protected:
    std::string fixture_sql() const override { return erp::testing::demo_sql(); }
    static std::string contents(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_P(PlanningDemo, TheDemoParameterFileSchedulesTheDemoTree) {
    std::string record = contents(erp::testing::source_path("schema/demo/sch/PLNLGNOL"));
    ASSERT_EQ(record.size(), sizeof(OverlapParameterRecord) + 1);
    EXPECT_EQ(record.substr(84, 16), "var/mrp/PLNWGNEC");
    // The control file of this test's MRP folder in place of var/mrp.
    record.replace(84, 256, std::string(Text<256>(control_path().string()).view()));
    std::vector<std::string> shown;
    pgms::batch_progress_observer() = [&](const pgms::BatchProgress& p) {
        shown.push_back(std::string(p.program) + " " + std::to_string(p.done) + " " + std::string(p.item));
    };
    const auto r = run_record({}, record);
    pgms::batch_progress_observer() = nullptr;
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(control(), "010");
    const auto w = written();
    EXPECT_EQ(w.at("0000009001"), (Written{"5", "0", "00155589", "00155593", "00155593", "00155589", "00155591", "2"}));
    EXPECT_EQ(w.at("0000009002"), (Written{"4", "0", "00155585", "00155588", "00155586", "00155585", "00000000", "0"}));
    EXPECT_EQ(w.at("0000009003"), (Written{"6", "0", "00155583", "00155588", "00155588", "00155583", "00000000", "0"}));
    EXPECT_EQ(w.at("0000009004"), (Written{"13", "0", "00155572", "00155584", "00155584", "00155572", "00000000", "0"}));
    EXPECT_EQ(w.at("0000009005"), (Written{"7", "0", "00155565", "00155571", "00155571", "00155565", "00000000", "0"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"SCHI0002 0 Verificando o Overlaping",
                                               "SCHI0002 1 Calculando Datas 0000009001",
                                               "SCHI0002 2 Calculando Datas 0000009002",
                                               "SCHI0002 3 Calculando Datas 0000009004",
                                               "SCHI0002 4 Calculando Datas 0000009005",
                                               "SCHI0002 5 Calculando Datas 0000009003", "SCHI0002 5 EVENTOS"}));
    // The calendar's sequence is the day's number: the door ends 26/12/2026.
    char date[8];
    ASSERT_TRUE(db::read_one(ctx(), "SELECT ACALE_DATA FROM CPRACALE WHERE ACALE_DATA_SEQ = '00155588'",
                             {db::text(date)}));
    EXPECT_EQ(std::string(date, 8), "20261226");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(PlanningDemo);

}  // namespace
}  // namespace erp::sch
