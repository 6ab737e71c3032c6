// The work-centre resources: the reader PRDV0003 (yield factors, the 199
// cap, the refused lock, the resources GRLAMAQN lacks) and the screen
// PRDP0003 through the scripted front end with the real checks and
// writers, on both back ends: a resource added and removed, the refusals
// (already listed, list full, nothing read) and a writer that fails.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/PRD/PRDP0003.hpp"
#include "pgms/PRD/PRDV0003.hpp"
#include "routines/INS/DA004N01.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::prd::testing::prdp0003_test {
namespace {

using B = Prdp0003Block;
#define AT(m) offsetof(B, m)
#define ROW(n, m) (AT(list) + ((n) - 1) * sizeof(ResourceRow) + offsetof(ResourceRow, m))
using erp::testing::pad;

// Work centre C1, sub-centre S1 of company 01 and unit UNID01: TORNO (kind
// "M", factor 1.5), OPER (kind "H", 1234.5), FRESA (kind "X", 0.8); ALIEN
// is listed in CPRACCTR without a register row. PRENSA is free.
class Prdp0003Test : public erp::testing::RegisterScreenTest<> {
protected:
    Prdp0003Test() : RegisterScreenTest(kPrdp0003Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, ABREV_RECURSO, DESC_RECURSO, STATUS_RECURSO) VALUES "
               "('01', 'UNID01  ', 'TORNO          ', 'Torno', 'Torno CNC', 'M'), "
               "('01', 'UNID01  ', 'OPER           ', 'Operador', 'Operador', 'H'), "
               "('01', 'UNID01  ', 'FRESA          ', 'Fresa', 'Fresadora', 'X'), "
               "('01', 'UNID01  ', 'PRENSA         ', 'Prensa', 'Prensa hidraulica', 'M');\n"
               "INSERT INTO CPRACTRB (ACTRB_EMPRESA, ACTRB_UNIDADE, ACTRB_CENTRO_TRAB, ACTRB_DESCRICAO) VALUES "
               "('01', 'UNID01  ', 'C1             ', 'Centro um');\n"
               "INSERT INTO CPRASUBC (ASUBC_EMPRESA, ASUBC_UNIDADE, ASUBC_SUBCENTRO, ASUBC_DESCRICAO, ASUBC_ABREVIADA) "
               "VALUES ('01', 'UNID01  ', 'S1             ', 'Sub um', 'Sub um'), "
               "('01', 'UNID01  ', 'S2             ', 'Sub dois', 'Sub dois');\n"
               "INSERT INTO CPRACCTR (ACCTR_EMPRESA, ACCTR_UNIDADE, ACCTR_CENTRO_TRAB, ACCTR_SUB_CENTRO, ACCTR_MAQUINA, "
               "ACCTR_FATOR_APROV) VALUES "
               "('01', 'UNID01  ', 'C1             ', 'S1             ', 'TORNO          ', 1.5), "
               "('01', 'UNID01  ', 'C1             ', 'S1             ', 'OPER           ', 1234.5), "
               "('01', 'UNID01  ', 'C1             ', 'S1             ', 'FRESA          ', 0.8), "
               "('01', 'UNID01  ', 'C1             ', 'S1             ', 'ALIEN          ', 1);\n";
    }
    void run_sql(const std::string& sql) { db::StatementRunner(ctx()).run(std::string_view(sql)); }
    void lock_by_another_user() {
        run_sql("INSERT INTO GRLABLOQ (ABLOQ_MATRICULA, ABLOQ_PROGRAMA, ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_SESSAO) "
                "VALUES ('OUTRO          ', 'PRDP0003', 'CPRACCTR', '" + pad("C1", 80) + "', 'x')");
    }
    // The reader called as the screen calls it.
    struct Read {
        std::string result, mode, count;
        ResourceList list;
    };
    Read read_list(const char* subcentre) {
        Text<18> op("SUBCENTRO");
        Text<15> wc("C1"), sub(subcentre), user("ANA");
        Text<8> caller("PRDP0003");
        Text<1> mode("x");
        Num<3> count;
        Num<5> result;
        Read r;
        Text<2> company("01");
        Text<8> unit("UNID01");
        Text<15> type("SYBASEANY");
        call(kPrdv0003Path, op, wc, sub, r.list, count, mode, user, caller, result, company, unit, type, env, conn);
        r.result = std::string(result.view());
        r.mode = std::string(mode.view());
        r.count = std::string(count.view());
        return r;
    }
    void load(const char* subcentre = "S1") {
        event('C', "CENTRO-TRABALHO", {{AT(work_centre), pad("C1", 15)}});
        event('C', "SUBCENTRO", {{AT(subcentre), pad(subcentre, 15)}});
    }
    void add(const char* resource, const char* yield) {
        event('C', "RECURSO", {{AT(resource), pad(resource, 15)}, {AT(yield), yield}});
        event('P', "WIN-PRDP0003", {{AT(mode), "I"}});
    }
    // The removal of a listed row, confirmed when asked.
    void remove(const char* row) {
        fe.answer('S');
        event('C', "MONTA-RECURSO", {{AT(selected), row}});
        event('P', "WIN-PRDP0003", {{AT(mode), "E"}});
    }
    std::string codes(std::size_t n) {
        std::string out;
        for (std::size_t i = 1; i <= ResourceList::kRows; ++i) {
            const std::string code = after(n, ROW(i, code), 15);
            if (code.find_first_not_of(' ') == std::string::npos) continue;
            out += (out.empty() ? "" : " ") + code.substr(0, code.find(' '));
        }
        return out;
    }
    std::string stored(const char* subcentre = "S1") {
        return one("SELECT CAST(COUNT(*) AS CHAR(5)) FROM CPRACCTR WHERE ACCTR_SUB_CENTRO = '" + pad(subcentre, 15) +
                   "'");
    }
};

TEST_P(Prdp0003Test, ReaderListsTheRegisteredResourcesWithTheirFactors) {
    const Read r = read_list("S1");
    EXPECT_EQ(r.result, "00000");
    EXPECT_EQ(r.mode, "A");
    EXPECT_EQ(r.count, "003");
    EXPECT_EQ(r.list.rows[0].code.trimmed(), "FRESA");
    EXPECT_EQ(r.list.rows[1].code.trimmed(), "OPER");
    EXPECT_EQ(r.list.rows[1].yield.view(), "23450");  // 1234.5: the thousands dropped
    EXPECT_EQ(r.list.rows[1].abbreviation.trimmed(), "Operador");
    EXPECT_EQ(r.list.rows[2].yield.view(), "00150");  // 1.5
    EXPECT_EQ(r.list.rows[2].mark.view(), "X");
    EXPECT_EQ(r.list.rows[3].mark.view(), " ");

    const Read none = read_list("S2");
    EXPECT_EQ(none.result, "00000");
    EXPECT_EQ(none.count, "000");
    EXPECT_EQ(none.mode, "A");
}

TEST_P(Prdp0003Test, ReaderStopsAt199AndARefusedLockLeavesAnEmptyList) {
    std::string machines, rows;
    for (int i = 0; i < 200; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "R%03d           ", i);
        machines += std::string(machines.empty() ? "" : ", ") + "('01', 'UNID01  ', '" + code + "', 'M')";
        rows += std::string(rows.empty() ? "" : ", ") + "('01', 'UNID01  ', 'C1             ', 'S2             ', '" +
                code + "', 1)";
    }
    run_sql("INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, STATUS_RECURSO) VALUES " + machines);
    run_sql("INSERT INTO CPRACCTR (ACCTR_EMPRESA, ACCTR_UNIDADE, ACCTR_CENTRO_TRAB, ACCTR_SUB_CENTRO, ACCTR_MAQUINA, "
            "ACCTR_FATOR_APROV) VALUES " + rows);
    const Read full = read_list("S2");
    EXPECT_EQ(full.count, "199");
    EXPECT_EQ(full.list.rows[0].code.trimmed(), "R000");
    EXPECT_EQ(full.list.rows[198].code.trimmed(), "R198");

    run_sql("DELETE FROM GRLABLOQ");
    lock_by_another_user();
    const Read refused = read_list("S1");
    EXPECT_EQ(refused.result, "00001");
    EXPECT_EQ(refused.mode, "x");
    EXPECT_EQ(refused.count, "000");
    EXPECT_EQ(refused.list.rows[0].code.trimmed(), "");
}

TEST_P(Prdp0003Test, AddsAndRemovesResourcesAndTheListFollows) {
    load();                 // 1, 2
    add("PRENSA", "00125"); // 3, 4
    load();                 // 5, 6
    remove("002");          // 7, 8: OPER, the middle of FRESA OPER PRENSA TORNO
    run();
    EXPECT_EQ(after(0, AT(setting), 4), "1000");
    EXPECT_EQ(after(2, AT(resource), 5), "FRESA");
    EXPECT_EQ(after(2, AT(kind_text), 7), "       ");  // kind "X"
    EXPECT_EQ(after(3, AT(kind_text), 7), "MAQUINA");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(codes(4), "FRESA OPER TORNO PRENSA");
    EXPECT_EQ(after(4, AT(count), 3), "004");
    EXPECT_EQ(one("SELECT ACCTR_FATOR_APROV FROM CPRACCTR WHERE ACCTR_MAQUINA = 'PRENSA         '").substr(0, 4),
              "1.25");
    EXPECT_EQ(after(7, AT(kind_text), 7), "HOMEM  ");
    EXPECT_EQ(result_after(8), "00000");
    EXPECT_EQ(codes(8), "FRESA PRENSA TORNO");
    EXPECT_EQ(after(8, AT(count), 3), "003");
    EXPECT_EQ(stored(), "4");  // ALIEN stays: it was never listed
}

TEST_P(Prdp0003Test, RemovingTheOnlyRowEmptiesTheList) {
    run_sql("INSERT INTO CPRACCTR (ACCTR_EMPRESA, ACCTR_UNIDADE, ACCTR_CENTRO_TRAB, ACCTR_SUB_CENTRO, ACCTR_MAQUINA, "
            "ACCTR_FATOR_APROV) VALUES ('01', 'UNID01  ', 'C1             ', 'S2             ', 'PRENSA         ', 1)");
    load("S2");      // 1, 2
    remove("001");   // 3, 4
    run();
    EXPECT_EQ(codes(2), "PRENSA");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(codes(4), "");
    EXPECT_EQ(after(4, AT(count), 3), "000");
    EXPECT_EQ(stored("S2"), "0");
}

TEST_P(Prdp0003Test, RefusesAListedResourceAFullListAndASaveWithoutRead) {
    load();                  // 1, 2
    add("TORNO", "00100");   // 3, 4: listed
    add("PRENSA", "00100");  // 5, 6: the refused save kept the list and its lock
    event('P', "WIN-PRDP0003", {{AT(mode), "I"}});  // 7: the committed save released them
    run();
    EXPECT_EQ(result_after(3), "00002");
    EXPECT_EQ(result_after(4), "00002");
    EXPECT_EQ(latin1_to_utf8(after(4, 2, 62)).rfind("RECURSO TORNO: ", 0), 0u);
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(latin1_to_utf8(after(6, 2, 62)).rfind("RECURSO PRENSA INCLUÍDO NO SUBCENTRO S1", 0), 0u);
    EXPECT_EQ(result_after(7), "00003");
    EXPECT_EQ(stored(), "5");

    restart();
    std::string rows;
    for (int i = 0; i < 199; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "R%03d           ", i);
        run_sql(std::string("INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, STATUS_RECURSO) VALUES ('01', "
                            "'UNID01  ', '") + code + "', 'M')");
        rows += std::string(rows.empty() ? "" : ", ") + "('01', 'UNID01  ', 'C1             ', 'S2             ', '" +
                code + "', 1)";
    }
    run_sql("INSERT INTO CPRACCTR (ACCTR_EMPRESA, ACCTR_UNIDADE, ACCTR_CENTRO_TRAB, ACCTR_SUB_CENTRO, ACCTR_MAQUINA, "
            "ACCTR_FATOR_APROV) VALUES " + rows);
    load("S2");              // 1, 2
    add("PRENSA", "00100");  // 3, 4: the 200th
    run();
    EXPECT_EQ(after(2, AT(count), 3), "199");
    EXPECT_EQ(result_after(4), "00597");
    EXPECT_EQ(stored("S2"), "199");
}

TEST_P(Prdp0003Test, AFailingWriterLeavesTableAndListAsTheyWere) {
    RecordingFake errors{routines::STDR0015, [](Args) { return 1; }};
    RecordingFake writer{routines::DA004N01, [this](Args) {
                             db::StatementRunner r(ctx());
                             r.run(std::string_view(
                                 "INSERT INTO CPRACCTR (ACCTR_EMPRESA, ACCTR_UNIDADE, ACCTR_CENTRO_TRAB, "
                                 "ACCTR_SUB_CENTRO, ACCTR_MAQUINA) VALUES ('01', 'UNID01  ', 'C1             ', "
                                 "'S1             ', 'PRENSA         ')"));
                             return r.run(std::string_view("UPDATE NO_SUCH_TABLE SET X = 1"));
                         }};
    load();                  // 1, 2
    add("PRENSA", "00100");  // 3, 4
    run();
    EXPECT_EQ(result_after(4), "00003");
    EXPECT_EQ(codes(4), "FRESA OPER TORNO");
    EXPECT_EQ(stored(), "4");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Prdp0003Test);

}  // namespace
}  // namespace erp::prd::testing

// The unity unit goes on with the next test file.
#undef AT
#undef ROW
