// The allocation process-data screen SCHP0001 through the scripted front
// end with the real reader stand-in, checks and writers, on both back ends:
// the quantity used per structure, the allocation key checks, the row
// shown, the allocated quantity, the saves of an allocation and of its
// text, and a writer that fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "pgms/SCH/SCHP0001.hpp"
#include "routines/CHK/CHK00040.hpp"
#include "routines/GEN/GENP0019.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/UPD/DA001C02.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::sch::testing::schp0001_test {
namespace {

using B = Schp0001Block;
#define AT(m) offsetof(B, m)
#define ROW(n, m) (AT(allocations) + ((n) - 1) * sizeof(AllocationRow) + offsetof(AllocationRow, m))
using erp::testing::pad;

TEST(QuantityUsed, CutsEachStepToNineDecimals) {
    struct Case {
        bool p, l, w;
        const char *pieces, *length, *width, *before, *expected;
    } cases[] = {
        {true, true, true, "4", "2500", "1200", "0", "12.000000000"},
        {false, true, false, "0", "0.5", "0", "0", "0.000500000"},
        {false, false, true, "0", "0", "1234.567", "0", "1.234567000"},
        {false, true, true, "0", "1", "0.001", "0", "0.000000001"},
        {true, true, true, "1", "0.001", "0.999", "0", "0.000000000"},  // 0.000000000999: the ninth decimal cut
        {true, false, false, "7", "10", "10", "3", "7.000000000"},
        {false, false, false, "4", "2500", "1200", "3.5", "3.500000000"},  // no flag: Q kept
    };
    for (const Case& c : cases) {
        const Decimal q = quantity_used(c.p, c.l, c.w, Decimal::parse(c.pieces), Decimal::parse(c.length),
                                        Decimal::parse(c.width), Decimal::parse(c.before));
        Num<8, 9> field;
        field.set(q);
        EXPECT_EQ(field.value(), Decimal::parse(c.expected)) << c.pieces << " " << c.length << " " << c.width;
    }
}

// Order 700 of company 01 and unit UNID01 makes PRODUTO. CHAPA (class "E",
// kind "C", unit M2: pieces, length and width) is allocated on list E line
// 1 (base, programmed, 100 allocated, 30 served) with a complement 01;
// BARRA (class "F", kind "F", unit M: length) on line 2 as complement only
// and line 3 as a manual base allocation.
class Schp0001Test : public erp::testing::RegisterScreenTest<> {
protected:
    Schp0001Test() : RegisterScreenTest(kSchp0001Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override {
        return "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA, AITCD_CLASSE) VALUES "
               "('PRODUTO         ', 'Produto', 'PC  ', 'X'), ('CHAPA           ', 'Chapa de aco', 'M2  ', 'E'), "
               "('BARRA           ', 'Barra redonda', 'M   ', 'F'), ('PARAFUSO        ', 'Parafuso', 'XX  ', 'E');\n"
               "INSERT INTO GRLATPIT (ATPIT_CLASSE, ATPIT_TIPO) VALUES ('E', 'C'), ('F', 'F');\n"
               "INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_DEP_PECAS, AUNIM_DEP_COMPR, AUNIM_DEP_LARG) "
               "VALUES ('M2  ', 'Metro quadrado', 'S', 'S', 'S'), ('M   ', 'Metro', 'N', 'S', 'N');\n"
               "INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_TIPO_OP, "
               "AOPSF_QTD_FABRICAR, AOPSF_QTD_FABRICAD) VALUES ('01', 'UNID01  ', '0000000700', 'PRODUTO         ', 'P', 50, 10);\n"
               "INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, "
               "AALOC_ORIGEM, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA, AALOC_OBS_PROCESSO, "
               "AALOC_NUM_PROCESSO, AALOC_SEQ_PROCESSO, AALOC_NRO_PECAS, AALOC_COMPRIMENTO, AALOC_LARGURA, "
               "AALOC_QTD_UTIL) VALUES "
               "('01', 'UNID01  ', '0000000700', 'E', '001', '00', 'P', 'CHAPA           ', '01', 100, 30, 'Corte', '00012', "
               "'003', 4, 2500, 1200, 12), "
               "('01', 'UNID01  ', '0000000700', 'E', '001', '01', 'P', 'CHAPA           ', '01', 10, 0, 'Corte', '00012', "
               "'003', 2, 2500, 1200, 6), "
               "('01', 'UNID01  ', '0000000700', 'F', '002', '01', 'P', 'BARRA           ', '00', 5, 0, '', '00000', '000', 0, "
               "1000, 0, 1), "
               "('01', 'UNID01  ', '0000000700', 'F', '003', '00', 'M', 'BARRA           ', '00', 8, 0, '', '00000', '000', 0, "
               "2000, 0, 2);\n"
               "INSERT INTO ADMADPRC (ADPRC_EMPRESA, ADPRC_UNIDADE, ADPRC_NUM_OP, ADPRC_LISTA, ADPRC_LINHA, "
               "ADPRC_COMPL, ADPRC_TEXTO) VALUES ('01', 'UNID01  ', '0000000700', 'E', '001', '00', 'Cortar a 45 graus');\n";
    }
    void run_sql(const std::string& sql) { db::StatementRunner(ctx()).run(std::string_view(sql)); }
    void load() { event('C', "NUMERO-OP", {{AT(order), "0000000700"}}); }
    void show(const char* row) { event('C', "MOSTRA-DADOS", {{AT(selected), row}}); }
    std::string lines(std::size_t n) {
        std::string out;
        const std::size_t count = std::stoul(after(n, AT(count), 4));
        for (std::size_t i = 1; i <= count; ++i)
            out += (out.empty() ? "" : " ") + after(n, ROW(i, list), 1) + after(n, ROW(i, line), 3) + "/" +
                   after(n, ROW(i, complement), 2);
        return out;
    }
    std::string stored(const std::string& column, const char* list, const char* line, const char* compl_) {
        return one("SELECT " + column + " FROM ADMAALOC WHERE AALOC_NUM_OP = '0000000700' AND AALOC_LISTA = '" + list +
                   "' AND AALOC_LINHA = '" + line + "' AND AALOC_COMPL = '" + compl_ + "'");
    }
    std::string rows_stored() { return one("SELECT CAST(COUNT(*) AS CHAR(5)) FROM ADMAALOC"); }
};

TEST_P(Schp0001Test, LoadsTheOrderAndShowsTheChosenRow) {
    load();        // 1
    show("0005");  // 2: beyond the count
    show("0001");  // 3
    show("0004");  // 4: BARRA, kind "F", no revision
    show("0501");  // 5: outside the list
    run();
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(after(1, AT(order_item), 7), "PRODUTO");
    EXPECT_EQ(after(1, AT(order_quantity), 11), "00000050000");
    EXPECT_EQ(lines(1), "E001/00 E001/01 F002/01 F003/00");
    EXPECT_EQ(after(1, ROW(1, balance), 11), "00000070000");
    EXPECT_EQ(after(1, ROW(1, used), 17), "00000012000000000");
    EXPECT_EQ(after(1, ROW(1, description), 12), "Chapa de aco");

    EXPECT_EQ(after(2, AT(mode), 1), "I");
    EXPECT_EQ(after(2, AT(complement), 2), "00");
    EXPECT_EQ(after(2, AT(origin), 1), "P");
    EXPECT_EQ(after(2, AT(origin_text), 10), "PROGRAMADA");

    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(after(3, AT(mode), 1), "A");
    EXPECT_EQ(after(3, AT(note), 5), "Corte");
    EXPECT_EQ(after(3, AT(item_kind), 1), "C");
    EXPECT_EQ(after(3, AT(pieces_flag), 1) + after(3, AT(length_flag), 1) + after(3, AT(width_flag), 1), "SSS");

    EXPECT_EQ(result_after(4), "00066");
    EXPECT_EQ(after(4, AT(origin_text), 10), "MANUAL    ");

    EXPECT_EQ(after(5, AT(mode), 1), "A");
    EXPECT_EQ(after(5, AT(line), 3), "003");
}

TEST_P(Schp0001Test, UnitFlagsNeverStopTheRow) {
    run_sql("UPDATE ADMAALOC SET AALOC_COD_ITEM = 'PARAFUSO        ' WHERE AALOC_LINHA = '001' AND AALOC_COMPL = '01'");
    load();
    show("0002");  // unit XX is in no register: CHK00022 answers 3
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(2, AT(pieces_flag), 1) + after(2, AT(length_flag), 1) + after(2, AT(width_flag), 1), "NNN");
}

TEST_P(Schp0001Test, AllocationKeyChecks) {
    struct Case {
        const char *component, *item_class, *line, *complement, *result;
    } cases[] = {
        {"CHAPA", "E", "001", "00", "02010"},  // the base allocation again
        {"BARRA", "F", "002", "02", "00494"},  // a line holding only complements
        {"BARRA", "F", "003", "01", "02009"},  // its base allocation is manual
        {"BARRA", "E", "001", "02", "00499"},  // another item on the line
        {"CHAPA", "E", "001", "02", "00000"},
    };
    load();
    for (const Case& c : cases) {
        show("0006");
        event('C', "CHAVE-ALOC",
              {{AT(component), pad(c.component, 16)}, {AT(item_class), c.item_class}, {AT(line), c.line},
               {AT(complement), c.complement}, {AT(note), pad("", 50)}});
    }
    run();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(result_after(3 + 2 * i), cases[i].result) << i;
    const std::size_t last = 3 + 2 * (std::size(cases) - 1);
    EXPECT_EQ(after(last, AT(revision), 2), "01");
    EXPECT_EQ(after(last, AT(note), 5), "Corte");
    EXPECT_EQ(after(last, AT(process), 5) + after(last, AT(sequence), 3), "00012003");
    EXPECT_EQ(after(last, AT(pieces), 5), "00004");
    EXPECT_EQ(after(last, AT(length), 11), "00002500000");
    EXPECT_EQ(after(last, AT(width), 11), "00001200000");
}

TEST_P(Schp0001Test, AllocatedQuantityChecks) {
    std::string answer = "00000";
    RecordingFake check{routines::CHK00040, [&answer](Args a) {
                            text_store(a[11].bytes(), answer);
                            return 0;
                        }};
    load();                                                                    // 1
    show("0006");                                                              // 2
    event('C', "QTD-ALOCADA", {{AT(allocated), "00000000000"}});               // 3: new, zero
    show("0001");                                                              // 4
    event('C', "QTD-ALOCADA", {{AT(allocated), "00000000000"}});               // 5: CHK00040 "7" has no message
    event('C', "QTD-ALOCADA", {{AT(allocated), "00000020000"}});               // 6: below 30 served
    event('C', "QTD-ALOCADA", {{AT(allocated), "00000045500"}});               // 7
    run();
    EXPECT_EQ(result_after(3), "00495");
    EXPECT_EQ(result_after(5), "00495");
    EXPECT_EQ(result_after(6), "00496");
    EXPECT_EQ(result_after(7), "00000");
    EXPECT_EQ(after(7, AT(balance), 11), "00000015500");

    restart();
    answer = "00231";
    load();
    show("0002");  // nothing served
    event('C', "QTD-ALOCADA", {{AT(allocated), "00000000000"}});  // 3: CHK00040 "7" answers: the zero stands
    run();
    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(after(3, AT(balance), 11), "00000000000");
}

TEST_P(Schp0001Test, InsertAppendsAndAChangedBaseNoteReachesItsComplements) {
    load();        // 1
    show("0005");  // 2: a new allocation
    event('C', "COD-COMPONENTE", {{AT(component), pad("CHAPA", 16)}});   // 3
    event('C', "LINHA-OP", {{AT(line), "004"}});                          // 4
    event('C', "CHAVE-ALOC");                                              // 5
    event('C', "CALCULA-QTD", {{AT(pieces), "00002"}, {AT(length), "00001000000"}, {AT(width), "00000500000"}});  // 6
    event('C', "QTD-ALOCADA", {{AT(allocated), "00000012000"}});          // 7
    event('P', "WIN-SCHP0001");                                            // 8
    show("0001");                                                          // 9
    event('P', "WIN-SCHP0001", {{AT(note), pad("Corte laser", 50)}, {AT(pieces), "00009"}});  // 10
    run();
    EXPECT_EQ(after(3, AT(list), 1), "E");
    EXPECT_EQ(after(3, AT(description), 12), "Chapa de aco");
    EXPECT_EQ(after(6, AT(used), 17), "00000001000000000");
    EXPECT_EQ(result_after(8), "00000");
    EXPECT_EQ(lines(8), "E001/00 E001/01 F002/01 F003/00 E004/00");
    EXPECT_EQ(stored("AALOC_COD_ITEM", "E", "004", "00"), "CHAPA");
    EXPECT_EQ(stored("CAST(AALOC_QTD_UTIL AS CHAR(20))", "E", "004", "00").substr(0, 1), "1");
    EXPECT_EQ(result_after(10), "00000");
    EXPECT_EQ(after(10, ROW(2, note), 11), "Corte laser");
    EXPECT_EQ(after(10, ROW(2, pieces), 5), "00002");
    EXPECT_EQ(stored("AALOC_OBS_PROCESSO", "E", "001", "01"), "Corte laser");
    EXPECT_EQ(stored("CAST(AALOC_NRO_PECAS AS CHAR(5))", "E", "001", "01").substr(0, 1), "2");
    EXPECT_EQ(stored("CAST(AALOC_NRO_PECAS AS CHAR(5))", "E", "001", "00").substr(0, 1), "9");
}

// A component changed by no check (its field left unchecked) is checked
// again by the save: one that is not registered refuses it, named, with its
// description cleared; the corrected component saves, and the re-check
// keeps what was typed over the defaults the check gives (pieces 3).
TEST_P(Schp0001Test, TheSaveChecksTheComponentAgainAndKeepsWhatWasTyped) {
    load();                                                                  // 1
    show("0005");                                                            // 2: a new allocation
    event('C', "COD-COMPONENTE", {{AT(component), pad("CHAPA", 16)}});     // 3
    event('C', "LINHA-OP", {{AT(line), "004"}});                            // 4
    event('C', "CHAVE-ALOC");                                                // 5
    event('C', "CALCULA-QTD", {{AT(pieces), "00003"}, {AT(length), "00001000000"}, {AT(width), "00000500000"}});  // 6
    event('C', "QTD-ALOCADA", {{AT(allocated), "00000012000"}});            // 7
    event('P', "WIN-SCHP0001", {{AT(component), pad("NENHUM", 16)}});       // 8: refused
    event('P', "WIN-SCHP0001", {{AT(component), pad("CHAPA", 16)}});       // 9: saved
    run();
    expect_refused_then_saved(8, "COMPONENTE NENHUM", "ALOCAÇÃO E 004/00 CHAPA");
    EXPECT_EQ(after(8, AT(description), 12), pad("", 12));
    EXPECT_EQ(stored("AALOC_COD_ITEM", "E", "004", "00"), "CHAPA");
    EXPECT_EQ(stored("CAST(AALOC_NRO_PECAS AS CHAR(5))", "E", "004", "00").substr(0, 1), "3");
}

TEST_P(Schp0001Test, RefusedSavesWriteNothing) {
    load();                                                          // 1
    show("0006");                                                    // 2
    event('C', "CHAVE-ALOC", {{AT(component), pad("CHAPA", 16)}, {AT(item_class), "E"}, {AT(line), "001"}});  // 3
    event('P', "WIN-SCHP0001");                                      // 4: 2010 stands
    show("0001");                                                    // 5
    event('P', "WIN-SCHP0001", {{AT(mode), "E"}});                   // 6: no EXCLUSAO
    event('C', "EXCLUSAO", {{AT(mode), "E"}});                       // 7: line 1 has a complement
    event('P', "WIN-SCHP0001", {{AT(mode), "E"}});                   // 8
    run();
    EXPECT_EQ(result_after(4), "02010");
    EXPECT_EQ(result_after(6), "00003");
    EXPECT_EQ(result_after(7), "02011");
    EXPECT_EQ(result_after(8), "00003");
    EXPECT_EQ(rows_stored(), "4");

    restart();
    event('C', "MOSTRA-DADOS", {{AT(selected), "0001"}});  // nothing loaded
    event('P', "WIN-SCHP0001", {{AT(mode), "A"}});
    run();
    EXPECT_EQ(result_after(2), "00003");
}

TEST_P(Schp0001Test, AFullListTakesNoFurtherAllocation) {
    std::string rows;
    for (int i = 4; i < 500; ++i) {
        char line[4];
        std::snprintf(line, sizeof line, "%03d", i);
        rows += std::string(rows.empty() ? "" : ", ") + "('01', 'UNID01  ', '0000000700', 'G', '" + line +
                "', '00', 'P', 'CHAPA           ', 1, 0)";
    }
    run_sql("INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, "
            "AALOC_COMPL, AALOC_ORIGEM, AALOC_COD_ITEM, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA) VALUES " + rows);
    load();        // 1: 500 rows
    show("0500");  // 2: the last, filled
    event('P', "WIN-SCHP0001", {{AT(mode), "I"}, {AT(list), "G"}, {AT(line), "999"}});  // 3
    run();
    EXPECT_EQ(after(1, AT(count), 4), "0500");
    EXPECT_EQ(after(2, AT(mode), 1), "A");
    EXPECT_EQ(result_after(3), "00597");
    EXPECT_EQ(rows_stored(), "500");
}

TEST_P(Schp0001Test, DeletingTheLastRowEmptiesIt) {
    fe.answer('S');
    load();                                           // 1
    show("0004");                                     // 2
    event('C', "EXCLUSAO", {{AT(mode), "E"}});        // 3
    event('P', "WIN-SCHP0001", {{AT(mode), "E"}});    // 4
    run();
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(lines(4), "E001/00 E001/01 F002/01");
    EXPECT_EQ(after(4, AT(count), 4), "0003");
    EXPECT_EQ(after(4, ROW(4, list), 1), " ");
    EXPECT_EQ(after(4, ROW(4, line), 3), "000");
    EXPECT_EQ(rows_stored(), "3");
    // Asked once; the detail fields cleared, the message naming what went.
    EXPECT_EQ(after(4, AT(component), 16), pad("", 16));
    EXPECT_EQ(latin1_to_utf8(after(4, 2, 62)).rfind("ALOCAÇÃO F 003/00", 0), 0u) << latin1_to_utf8(after(4, 2, 62));
}

TEST_P(Schp0001Test, TextIsReplacedAndAnEmptiedTextOnlyDeletes) {
    std::string typed = "Dobrar antes de furar";
    RecordingFake window{routines::GENP0019, [&typed](Args a) {
                             text_store(a[6].bytes(), typed);
                             text_store(a[4].bytes(), "S");
                             return 0;
                         }};
    const auto text = [this] {
        return one("SELECT ADPRC_TEXTO FROM ADMADPRC WHERE ADPRC_LISTA = 'E' AND ADPRC_LINHA = '001' AND "
                   "ADPRC_COMPL = '00'");
    };
    load();                         // 1
    show("0001");                   // 2
    event('C', "WIN1-SCHP0001");    // 3
    event('C', "DESC-DADOS-ALOC");  // 4
    run();
    EXPECT_EQ(after(3, AT(process_text), 17), "Cortar a 45 graus");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(text(), "Dobrar antes de furar");

    restart();
    typed = "";
    load();
    show("0001");
    event('C', "DESC-DADOS-ALOC");
    run();
    EXPECT_EQ(text(), "<none>");
}

TEST_P(Schp0001Test, AFailingWriterLeavesListAndTableAsTheyWere) {
    RecordingFake errors{routines::STDR0015, [](Args) { return 1; }};
    RecordingFake writer{routines::DA001C02, [this](Args) {
                             return db::StatementRunner(ctx()).run(std::string_view("UPDATE NO_SUCH_TABLE SET X = 1"));
                         }};
    load();        // 1
    show("0001");  // 2
    event('P', "WIN-SCHP0001", {{AT(note), pad("Outra", 50)}});  // 3
    run();
    EXPECT_EQ(result_after(3), "00003");
    EXPECT_EQ(after(3, ROW(1, note), 5), "Corte");
    EXPECT_EQ(after(3, ROW(2, note), 5), "Corte");
    EXPECT_EQ(stored("AALOC_OBS_PROCESSO", "E", "001", "00"), "Corte");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Schp0001Test);

}  // namespace
}  // namespace erp::sch::testing

// The unity unit goes on with the next test file.
#undef AT
#undef ROW
