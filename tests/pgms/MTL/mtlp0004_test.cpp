// The inventory adjustment MTLP0004 through the scripted front end, on both
// back ends: its start, the item load and its lock, the field checks over
// the three modes, the save with its list upkeep, the text window, and the
// saves that must write nothing. The stock routines are the real stand-ins;
// the clock, the launcher and the routines a case watches are fakes.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0004.hpp"
#include "routines/CHK/CHK00027.hpp"
#include "routines/CHK/CHK00030.hpp"
#include "routines/CHK/CHK00058.hpp"
#include "routines/CHK/CHK00086.hpp"
#include "routines/CHK/CHK00089.hpp"
#include "routines/CHK/CHK00134.hpp"
#include "routines/CHK/CHK00194.hpp"
#include "routines/CHK/CHK00214.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/GEN/GENP0019.hpp"
#include "routines/LKP/LKPW0050.hpp"
#include "routines/LKP/LKPW0066.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/MTL/screen_rig.hpp"
#include "tests/pgms/MTL/stock_rig.hpp"

namespace erp::mtl::testing::mtlp0004_test {
namespace {

using B4 = Mtlp0004Block;
#define AT4(m) offsetof(B4, m)
inline std::size_t row4(std::size_t n) { return AT4(positions) + (n - 1) * sizeof(AdjustmentRow); }
#define ROW4(n, m) (row4(n) + offsetof(AdjustmentRow, m))

const std::string kBlank50(50, ' ');

// Company 01, unit UNID01, closing date 01/12/2026; application ADMIN
// (movement flag as given), entry document IVE, exit document IVS (unit
// switches positions 34-43), series IVA. ITEM-A in ALM01 lots L001 (10)
// and L003 (7.5) and in QUA01 (blocked for consumption) lot L001 (4);
// ITEM-C without stock. Locations of each kind, LIM01 with a limit.
std::string adjustment_fixture(const std::string& closing, const std::string& movement_flag) {
    std::string sql =
        "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
        "('CHK00096', '01', 'UNID01  ', '      " + closing + "'), "
        "('CHK00142', '01', 'UNID01  ', '" + pad("", 40) + "ADMIN'), "
        "('CHK00097', '01', 'UNID01  ', '" + pad("", 33) + "IVE  IVS  ');\n"
        "INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS, AAPLC_ABREVIADA, AAPLC_CONSUMO, AAPLC_MOVIMENTA) VALUES "
        "('ADMIN          ', 'A', 'Administração', 'N', '" + movement_flag + "');\n"
        "INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES "
        "('01', 'UNID01  ', 'IVA', '0000000041');\n"
        "INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, "
        "ADOCU_GENERICO, ADOCU_ESTATISTICA, ADOCU_DEV_ESP, ADOCU_USA_NORMA, ADOCU_CONTA_CONTAB) VALUES "
        "('01', 'UNID01  ', 'IVS  ', 'Saida', '-', 'N', 'N', 'N', 'N', '1          '), "
        "('01', 'UNID01  ', 'IVE  ', 'Entrada', '+', 'N', 'N', 'N', 'N', '1          ');\n"
        "INSERT INTO GRLALOCA (ALOCA_EMPRESA, ALOCA_UNIDADE, ALOCA_CODIGO, ALOCA_DESCRICAO, ALOCA_DESCRICAO2, "
        "ALOCA_BLOQ_CONSUMO, ALOCA_USO, ALOCA_STATUS, ALOCA_LIMITE_1, ALOCA_LIMITE_2, ALOCA_LIMITE_3) VALUES "
        "('01', 'UNID01  ', 'ALM01     ', 'Central', 'A-F', 'N', ' ', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'ALM02     ', 'Norte', 'G-M', 'N', ' ', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'EXP01     ', 'Expedicao', '', 'N', 'E', 'D', 0, 0, 0), "
        "('01', 'UNID01  ', 'QUA01     ', 'Quarentena', '', 'S', ' ', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'ANT01     ', 'Antigo', '', 'N', ' ', 'D', 0, 0, 0), "
        "('01', 'UNID01  ', 'LIM01     ', 'Limitado', '', 'N', ' ', 'A', 100, 0, 0);\n"
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES "
        "('ITEM-A          ', 'Item A', 'AT', 'PC  '), ('ITEM-C          ', 'Item C', 'AT', 'PC  ');\n";
    const auto position = [&](const char* location, const char* lot, const char* qty) {
        sql += "INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, "
               "AESTQ_PROJETO, AESTQ_DATA, AESTQ_QTD_ESTOQUE) VALUES ('01', 'UNID01  ', 'ITEM-A          ', '" +
               pad(location, 10) + "', '" + pad(lot, 15) + "', '" + kBlank50 + "', '20261201', " + qty + ");\n";
    };
    position("ALM01", "L001", "10");
    position("ALM01", "L003", "7.5");
    position("QUA01", "L001", "4");
    return sql;
}

class Mtlp0004Test : public StockScreenTest {
protected:
    Mtlp0004Test() : StockScreenTest(kMtlp0004Path, AT4(result), AT4(mode)) {}
    std::string fixture_sql() const override { return adjustment_fixture(closing, movement_flag); }

    // The quantity of a position in thousandths; "<none>" when not stored.
    std::string stock(const char* location, const char* lot, const char* item = "ITEM-A") {
        return one("SELECT CAST(CAST(AESTQ_QTD_ESTOQUE * 1000 AS INTEGER) AS CHAR(20)) FROM ADMAESTQ WHERE "
                   "AESTQ_COD_ITEM = '" + pad(item, 16) + "' AND AESTQ_LOCALIZACAO = '" + pad(location, 10) +
                   "' AND AESTQ_LOTE = '" + pad(lot, 15) + "'");
    }
    void load(const char* item = "ITEM-A") { event('C', "CODIGO-ITEM", {{AT4(item_code), pad(item, 16)}}); }
    void pick(const char* row) { event('C', "MONTA-TELA", {{AT4(selected_row), row}}); }
    // The quantity checks and the date in a mode, then the save.
    void count_and_save(const char* mode, const std::string& quantity) {
        event('C', "QTD-NOVA", {{AT4(mode), mode}, {AT4(new_quantity), quantity}});
        event('C', "QTD-LOCAL");
        event('C', "CAP-LOCAL");
        event('C', "DATA-LIMITE");
        event('P', "WIN-MTLP0004");
    }
    // A new position: location, lot, project entered.
    void new_position(const char* location, const char* lot) {
        event('C', "LOCAL-ESTOQUE", {{AT4(mode), "I"}, {AT4(location), pad(location, 10)},
                                     {AT4(current_quantity), "00000000000"}});
        event('C', "LOTE-ITEM", {{AT4(lot), pad(lot, 15)}});
        event('C', "COD-PROJETO");
    }
    std::string result_at(std::size_t screen) { return shown(screen, AT4(result), 5); }
    // The ADMATRNS row of a document number: sign, document, quantity in
    // thousandths, location, lot.
    std::string movement(const char* number) {
        return one("SELECT ATRNS_SINAL || ' ' || TRIM(ATRNS_DOCUMENTO) || ' ' || CAST(CAST(ATRNS_QTD_ESTOQUE * 1000 AS INTEGER) "
                   "AS CHAR(20)) FROM ADMATRNS WHERE ATRNS_NUM_DOCUM = '" + std::string(number) + "'");
    }

    std::string closing = "20261201";
    std::string movement_flag = "S";
};

// ---------------------------------------------------------------- start and load

class Mtlp0004Start : public Mtlp0004Test {};

TEST_P(Mtlp0004Start, OpeningChecksDecideWhetherTheScreenOpens) {
    struct Case {
        const char* closing;
        const char* movement;
        const char* box;  // empty: the screen opens
    };
    const Case cases[] = {
        {"20261211", "S", "Data do Sistema menor que a do Fechamento, Favor Acertar"},
        {"20261210", "N", "Aplicação não permite Movimentação de Estoque"},
        {"20261210", "S", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.closing) + c.movement);
        ASSERT_EQ(db->exec("UPDATE GRLAPRMS SET APRMS_REGISTRO = '      " + std::string(c.closing) +
                           "' WHERE APRMS_ROTINA = 'CHK00096'"),
                  "");
        ASSERT_EQ(db->exec("UPDATE GRLAAPLC SET AAPLC_MOVIMENTA = '" + std::string(c.movement) + "'"), "");
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd scope{script};
        RecordingFake settings{routines::CHK00194, [](Args a) {
                                   text_store(a[4].bytes(), a[0].data[0] == ' ' ? "00003" : "00000");
                                   return 0;
                               }};
        const bool opens = *c.box == '\0';
        if (opens) script.step(' ', "", {{AT4(observation_flag), "S"}, {AT4(mode), "F"}});
        area.first_call.set("S");
        run();
        if (opens) {
            ASSERT_EQ(script.screens().size(), 1u);
            EXPECT_EQ(script.screen_at(0).data.substr(AT4(observation_flag), 1), "N");
            EXPECT_EQ(script.screen_at(0).data.substr(AT4(entry_doc), 12), "IVE  NIVS  N");
            EXPECT_EQ(script.screen_at(0).data.substr(AT4(default_application), 15), pad("ADMIN", 15));
        } else {
            EXPECT_TRUE(script.screens().empty());
            ASSERT_EQ(script.message_boxes().size(), 1u);
            EXPECT_EQ(script.message_boxes()[0], c.box);
        }
        // The settings: not found, written at the end with "I" and the flag
        // the screen holds ("N" by default, "S" as chosen).
        ASSERT_EQ(settings.calls().size(), 2u);
        EXPECT_EQ(settings.calls()[1].args[0], "I");
        EXPECT_EQ(settings.calls()[1].args[3].substr(0, 1), opens ? "S" : "N");
        cancel(program_path);
    }
}

TEST_P(Mtlp0004Start, LoadFillsTheListInOrderAndLocksTheItem) {
    load();
    load("ITEM-C");
    end();
    EXPECT_EQ(result_at(1), "00000");
    EXPECT_EQ(shown(1, AT4(row_count), 3), "003");
    EXPECT_EQ(shown(1, AT4(item_description), 6), "Item A");
    EXPECT_EQ(shown(1, AT4(item_available_qty), 11), "00000021500");
    EXPECT_EQ(shown(1, ROW4(1, location), 25), pad("ALM01", 10) + pad("L001", 15));
    EXPECT_EQ(shown(1, ROW4(2, lot), 15), pad("L003", 15));
    EXPECT_EQ(shown(1, ROW4(3, location), 10), pad("QUA01", 10));
    EXPECT_EQ(shown(1, ROW4(3, consumption_block), 1), "S");
    EXPECT_EQ(shown(1, ROW4(1, limit_date), 8), "01122026");
    EXPECT_EQ(shown(1, ROW4(3, in_use), 1), "X");
    EXPECT_EQ(shown(1, ROW4(4, in_use), 1), " ");
    // Row 1 shown.
    EXPECT_EQ(shown(1, AT4(selected_row), 3), "001");
    EXPECT_EQ(shown(1, AT4(location), 10), pad("ALM01", 10));
    EXPECT_EQ(shown(1, AT4(current_quantity), 11), "00000010000");
    EXPECT_EQ(shown(1, AT4(new_quantity), 11), "00000010000");
    // An item without positions: an empty list, row 1 shown blank.
    EXPECT_EQ(result_at(2), "00000");
    EXPECT_EQ(shown(2, AT4(row_count), 3), "000");
    EXPECT_EQ(shown(2, AT4(location), 10), pad("", 10));
    EXPECT_EQ(shown(2, AT4(current_quantity), 11), "00000000000");
    EXPECT_EQ(count("GRLABLOQ WHERE ABLOQ_TABELA = 'ADMAESTQ'"), "0");  // released at the end
}

TEST_P(Mtlp0004Start, ItemHeldElsewhereLeavesTheListCleared) {
    load();
    ASSERT_EQ(db->exec("INSERT INTO GRLABLOQ VALUES ('ADMAESTQ', '" + pad("ITEM-C", 80) +
                       "', 'OUTRO          ', 'MTLP0004', 'outro-servidor:1:3');"),
              "");
    load("ITEM-C");
    end();
    EXPECT_EQ(result_at(2), "00574");
    EXPECT_EQ(shown(2, AT4(row_count), 3), "000");
    EXPECT_EQ(shown(2, ROW4(1, in_use), 1), " ");
    EXPECT_EQ(shown(2, AT4(selected_row), 3), "001");
}

TEST_P(Mtlp0004Start, LookupsAndReleases) {
    RecordingFake items{routines::LKPW0050, [](Args a) {
                            CommonArea& w = field_at<CommonArea>(a[0].bytes());
                            EXPECT_EQ(w.start_mode.view(), "1");
                            std::memcpy(w.start_key.data() + 1, "ITEM-C          ", 16);
                            return 0;
                        }};
    std::string lot_key;
    RecordingFake lots{routines::LKPW0066, [&](Args a) {
                           CommonArea& w = field_at<CommonArea>(a[0].bytes());
                           lot_key = std::string(w.start_key.view().substr(0, 92));
                           std::memcpy(w.start_key.data() + 77, "L777           ", 15);
                           return 0;
                       }};
    RecordingFake releases{routines::DA019R01};
    event('C', "WIN-LKPW0050", {{AT4(item_code), pad("ITEM-A", 16)}});
    event('C', "WIN-LKPW0066", {{AT4(item_code), pad("ITEM-A", 16)}, {AT4(item_description), pad("Item A", 55)},
                                {AT4(item_unit), "PC  "}, {AT4(item_flag), "F"}, {AT4(lot), pad("L001", 15)}});
    event('B', "ADMAESTQ");
    event('B', "GRLALOCA");
    end();
    EXPECT_EQ(shown(1, AT4(item_code), 16), pad("ITEM-C", 16));
    EXPECT_EQ(lot_key, " " + pad("ITEM-A", 16) + pad("Item A", 55) + "PC  F" + pad("L001", 15));
    EXPECT_EQ(shown(2, AT4(lot), 15), pad("L777", 15));
    // "ADMAESTQ" frees two names, "GRLALOCA" one; then the end frees all.
    std::vector<std::string> freed;
    for (const RecordedCall& c : releases.calls()) freed.push_back(c.args[0] + c.args[3] + c.args[4]);
    EXPECT_EQ(freed, (std::vector<std::string>{"2ADMAESTQ" + pad("", 80), "2GRLALOCA" + pad("", 80),
                                                "2GRLALOCA" + pad("", 80), "1        " + pad("", 80)}));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0004Start);

// ---------------------------------------------------------------- field checks

class Mtlp0004Checks : public Mtlp0004Test {};

TEST_P(Mtlp0004Checks, NewQuantityOverTheModes) {
    struct Case {
        const char* row;
        const char* mode;
        const char* status;
        const char* quantity;
        const char* result;
    };
    // Rows: 1 ALM01 L001 10, 2 ALM01 L003 7.5, 3 QUA01 L001 4 (blocked).
    const Case cases[] = {
        {"001", "I", "A", "00000000000", "00345"}, {"001", "A", "A", "00000000000", "00345"},
        {"001", "E", "A", "00000000000", "00345"}, {"001", "A", "A", "00000010000", "00829"},
        {"001", "I", "A", "00000010000", "00000"}, {"003", "A", "A", "00000003000", "01035"},
        {"003", "A", "A", "00000005000", "00000"}, {"003", "E", "A", "00000004000", "00000"},
        {"002", "A", "D", "00000008000", "01097"}, {"002", "I", "D", "00000008000", "01097"},
        {"002", "A", "D", "00000002000", "00000"},
    };
    load();
    for (const Case& c : cases) {
        pick(c.row);
        event('C', "QTD-NOVA", {{AT4(mode), c.mode}, {AT4(location_status), c.status}, {AT4(new_quantity), c.quantity}});
    }
    end();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(result_at(3 + 2 * i), cases[i].result);
    }
}

TEST_P(Mtlp0004Checks, LocationLotAndProject) {
    struct Case {
        const char* event;
        std::size_t offset, width;
        const char* value;
        const char* result;
    };
    const Case cases[] = {
        {"LOCAL-ESTOQUE", AT4(location), 10, "EXP01", "01099"},  // for shipping, before its status
        {"LOCAL-ESTOQUE", AT4(location), 10, "ANT01", "01097"},
        {"LOCAL-ESTOQUE", AT4(location), 10, "ALM01", "00000"},  // listed: no lock
        {"LOCAL-ESTOQUE", AT4(location), 10, "LIM01", "01493"},  // held elsewhere
        {"LOCAL-ESTOQUE", AT4(location), 10, "ALM02", "00000"},  // locked
        {"LOTE-ITEM", AT4(lot), 15, "L005", "00828"},             // in stock since the load
        {"LOTE-ITEM", AT4(lot), 15, "L006", "00000"},
        {"LOTE-ITEM", AT4(lot), 15, "", "00000"},
        {"LOCAL-ESTOQUE", AT4(location), 10, "ALM01", "00000"},
        {"LOTE-ITEM", AT4(lot), 15, "L001", "00828"},             // listed
        {"COD-PROJETO", AT4(project), 50, "", "00000"},           // no project, no project check
    };
    RecordingFake lots{routines::CHK00086, [](Args a) {
                           text_store(a[4].bytes(), "00000");
                           return 0;
                       }};
    RecordingFake lot_dates{routines::CHK00214, [](Args a) {
                                text_store(a[5].bytes(), "31122027");
                                return 0;
                            }};
    std::vector<std::string> capacity_calls;
    RecordingFake capacity{routines::CHK00058, [&](Args a) {
                               capacity_calls.push_back(std::string(a[0].str()) + std::string(a[2].str().substr(0, 5)) +
                                                        std::string(a[4].str()));
                               text_store(a[13].bytes(), "00000");
                               return 0;
                           }};
    ASSERT_EQ(db->exec("INSERT INTO GRLABLOQ VALUES ('GRLALOCA', '" + pad("LIM01", 80) +
                       "', 'OUTRO          ', 'MTLP0004', 'outro-servidor:1:3');"),
              "");
    // A receipt into ALM02 L005 once the list has been read.
    RecordingFake available{routines::CHK00134, [&](Args a) {
                                EXPECT_EQ(db->exec("INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, "
                                                   "AESTQ_LOCALIZACAO, AESTQ_LOTE, AESTQ_PROJETO, AESTQ_DATA, "
                                                   "AESTQ_QTD_ESTOQUE) VALUES ('01', 'UNID01  ', 'ITEM-A          ', "
                                                   "'ALM02     ', 'L005           ', '" + kBlank50 + "', '20261201', 1);"),
                                          "");
                                text_store(a[2].bytes(), "00000");
                                return 0;
                            }};
    load();
    std::string locks;
    RecordingFake settings{routines::CHK00194, [&](Args a) {
                               if (a[0].data[0] != ' ')
                                   locks = one("SELECT MIN(ABLOQ_CHAVE) FROM GRLABLOQ WHERE ABLOQ_TABELA = 'GRLALOCA' "
                                               "AND ABLOQ_MATRICULA = '" + pad("ANA", 15) + "'");
                               text_store(a[4].bytes(), "00003");
                               return 0;
                           }};
    for (const Case& c : cases) event('C', c.event, {{c.offset, pad(c.value, c.width)}, {AT4(mode), "I"}});
    end();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].event) + " " + cases[i].value);
        EXPECT_EQ(result_at(2 + i), cases[i].result);
    }
    // The lot check only for a lot; the lot dates for every lot.
    ASSERT_EQ(lots.calls().size(), 1u);
    EXPECT_EQ(lots.calls()[0].args[2], pad("L006", 15));
    EXPECT_EQ(lot_dates.calls().size(), 2u);
    EXPECT_EQ(shown(8, AT4(lot_limit_date), 8), "31122027");
    // Only ALM02 locked by this user; the capacity with 1.000 on every
    // location and lot, whatever its limits.
    EXPECT_EQ(locks, "ALM02");
    EXPECT_EQ(capacity_calls, (std::vector<std::string>{"CALM0100000001000", "CLIM0100000001000",
                                                        "CALM0200000001000", "DALM0200000001000",
                                                        "DALM0200000001000", "CALM0100000001000"}));
}

TEST_P(Mtlp0004Checks, ProjectAndRowsOutsideTheList) {
    // The unit asks for the project checks (UNIT-RECORD-124 position 83).
    ASSERT_EQ(db->exec("UPDATE GRLAPRMS SET APRMS_REGISTRO = '" + pad("", 40) + pad("ADMIN", 42) +
                       "S' WHERE APRMS_ROTINA = 'CHK00142'"),
              "");
    load();
    const std::vector<screen::FieldSetting> listed = {{AT4(location), pad("ALM01", 10)}, {AT4(lot), pad("L001", 15)}};
    std::vector<screen::FieldSetting> blank_project = listed, other_project = listed;
    blank_project.push_back({AT4(project), kBlank50});
    other_project.push_back({AT4(project), pad("P1", 50)});
    event('C', "COD-PROJETO", blank_project);
    event('C', "COD-PROJETO", other_project);
    // A row beyond the list is not shown.
    pick("002");
    pick("005");
    end();
    EXPECT_EQ(result_at(2), "00828");
    EXPECT_EQ(result_at(3), "00000");
    EXPECT_EQ(shown(5, AT4(lot), 15), pad("L003", 15));
    EXPECT_EQ(shown(5, AT4(current_quantity), 11), "00000007500");
}

TEST_P(Mtlp0004Checks, CapacityOnlyWithLimitsAndOnlyForIncreases) {
    std::vector<std::string> calls;
    RecordingFake capacity{routines::CHK00058, [&](Args a) {
                               calls.push_back(std::string(a[0].str()) + std::string(a[4].str()));
                               text_store(a[13].bytes(), "00000");
                               return 0;
                           }};
    load();
    const std::string limit = "00000100000";
    // Zero limits: nothing in mode "I" nor for an increase.
    event('C', "QTD-NOVA", {{AT4(mode), "I"}, {AT4(new_quantity), "00000002000"}});
    event('C', "CAP-LOCAL", {{AT4(mode), "A"}, {AT4(new_quantity), "00000012000"}});
    // With a limit: "B" with the new quantity in "I", the difference for an
    // increase, nothing for a decrease.
    event('C', "QTD-NOVA", {{AT4(mode), "I"}, {AT4(new_quantity), "00000002000"}, {AT4(location_attrs.limits[0]), limit}});
    event('C', "CAP-LOCAL", {{AT4(mode), "A"}, {AT4(new_quantity), "00000012500"}});
    event('C', "CAP-LOCAL", {{AT4(mode), "A"}, {AT4(new_quantity), "00000009000"}});
    end();
    EXPECT_EQ(calls, (std::vector<std::string>{"B00000002000", "B00000002500"}));
}

TEST_P(Mtlp0004Checks, ReservationAndConsumptionOfARemoval) {
    std::vector<std::string> calls;
    RecordingFake out{routines::CHK00030, [&](Args a) {
                          calls.push_back(std::string(a[0].str()) + std::string(a[6].str()) + std::string(a[8].str()));
                          text_store(a[13].bytes(), "00000");
                          return 0;
                      }};
    load();
    pick("002");
    event('C', "DATA-LIMITE");
    event('C', "QTD-LOCAL", {{AT4(mode), "E"}, {AT4(project), pad("P1", 50)}, {AT4(new_quantity), "00000007500"},
                             {AT4(application_flag), "S"}, {AT4(exit_doc_flag), "C"}});
    event('C', "QTD-LOCAL", {{AT4(mode), "A"}, {AT4(project), pad("", 50)}, {AT4(new_quantity), "00000010000"}});
    end();
    // "1" with the date and new minus current (zero here: the removal keeps
    // the new quantity at the current one), "8" with zero date and zero.
    EXPECT_EQ(calls, (std::vector<std::string>{"11012202600000000000", "80000000000000000000"}));
    EXPECT_EQ(result_after(), "00000");
}

TEST_P(Mtlp0004Checks, MovementDateNotBeforeTheClosingDate) {
    // The server's clock at the start, then on each "DATA-LIMITE".
    const char* days[] = {"20261210", "20261210", "20261130", "20261201"};
    std::size_t calls = 0;
    ScopedFake moving_clock{routines::STDR0033, [&](Args a) {
                                text_store(a[0].bytes(), std::string(days[std::min<std::size_t>(calls++, 3)]) +
                                                             "0930000000   ");
                                return 0;
                            }};
    event('C', "DATA-LIMITE");
    event('C', "DATA-LIMITE");
    event('C', "DATA-LIMITE");
    end();
    EXPECT_EQ(shown(1, AT4(movement_date), 18), "101220260930000000");
    EXPECT_EQ(result_at(2), "00518");
    EXPECT_EQ(shown(2, AT4(movement_date), 18), "101220260930000000");
    EXPECT_EQ(result_at(3), "00000");  // the closing date itself
    EXPECT_EQ(shown(3, AT4(movement_date), 8), "01122026");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0004Checks);

// ---------------------------------------------------------------- save

class Mtlp0004Save : public Mtlp0004Test {
protected:
    std::string last_number() {
        return one("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'IVA'");
    }
};

TEST_P(Mtlp0004Save, ChangedQuantitiesPostTheirDifference) {
    load();
    pick("001");
    count_and_save("A", "00000007500");
    pick("002");
    count_and_save("A", "00000010000");
    end();
    EXPECT_EQ(result_at(7), "00000");
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(stock("ALM01", "L001"), "7500");
    EXPECT_EQ(stock("ALM01", "L003"), "10000");
    // One number of the series per save; the exit and the entry.
    EXPECT_EQ(movement("0000000042"), "- IVS -2500");
    EXPECT_EQ(movement("0000000043"), "+ IVE 2500");
    EXPECT_EQ(last_number(), "0000000043");
    EXPECT_EQ(count("ADMATRNS WHERE ATRNS_DATA = '20261210' AND ATRNS_HORA = '0930000000' AND ATRNS_MATRICULA = '" +
                    pad("ANA", 15) + "' AND ATRNS_APLICACAO = '" + pad("ADMIN", 15) + "'"),
              "2");
    // The rows hold the counted quantities; the shown row is current again.
    EXPECT_EQ(shown(7, ROW4(1, quantity), 11), "00000007500");
    EXPECT_EQ(shown(7, AT4(current_quantity), 11), "00000007500");
    EXPECT_EQ(last(ROW4(2, quantity), 11), "00000010000");
    EXPECT_EQ(last(AT4(current_quantity), 11), "00000010000");
    EXPECT_EQ(last(AT4(new_quantity), 11), "00000010000");
    EXPECT_EQ(last(AT4(movement_quantity), 11), "00000002500");
}

TEST_P(Mtlp0004Save, RemovalClosesTheGap) {
    fe.answer('S');
    load();
    pick("002");
    count_and_save("E", "00000007500");
    end();
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(stock("ALM01", "L003"), "<none>");
    EXPECT_EQ(movement("0000000042"), "- IVS -7500");
    EXPECT_EQ(last(AT4(row_count), 3), "002");
    EXPECT_EQ(last(ROW4(2, location), 10), pad("QUA01", 10));
    EXPECT_EQ(last(ROW4(3, in_use), 1), " ");
    EXPECT_EQ(last(AT4(selected_row), 3), "002");
    EXPECT_EQ(last(AT4(location), 10), pad("QUA01", 10));
}

TEST_P(Mtlp0004Save, RemovingTheLastRowSelectsTheNewLast) {
    fe.answer('S');
    load();
    pick("003");
    count_and_save("E", "00000004000");
    end();
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(stock("QUA01", "L001"), "<none>");
    EXPECT_EQ(movement("0000000042"), "- IVS -4000");
    EXPECT_EQ(last(AT4(row_count), 3), "002");
    EXPECT_EQ(last(AT4(selected_row), 3), "002");
}

TEST_P(Mtlp0004Save, NewPositionSortsIntoTheList) {
    load();
    new_position("ALM01", "L002");
    count_and_save("I", "00000003000");
    end();
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(stock("ALM01", "L002"), "3000");
    EXPECT_EQ(movement("0000000042"), "+ IVE 3000");
    EXPECT_EQ(last(AT4(row_count), 3), "004");
    EXPECT_EQ(last(AT4(selected_row), 3), "002");
    EXPECT_EQ(last(ROW4(2, lot), 15), pad("L002", 15));
    EXPECT_EQ(last(ROW4(2, quantity), 11), "00000003000");
    EXPECT_EQ(last(ROW4(2, in_use), 1), "X");
    EXPECT_EQ(last(ROW4(3, lot), 15), pad("L003", 15));
    EXPECT_EQ(last(ROW4(4, location), 10), pad("QUA01", 10));
}

TEST_P(Mtlp0004Save, NewPositionOfAnEmptyAndOfAFullList) {
    std::string many = "INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, "
                       "AESTQ_LOTE, AESTQ_PROJETO, AESTQ_DATA, AESTQ_QTD_ESTOQUE) VALUES ";
    for (int i = 0; i < 99; ++i)
        many += std::string(i ? ", " : "") + "('01', 'UNID01  ', 'ITEM-B          ', 'ALM01     ', '" +
                pad("M" + std::to_string(100 + i), 15) + "', '" + kBlank50 + "', '20261201', 1)";
    ASSERT_EQ(db->exec(many), "") << "";
    ASSERT_EQ(db->exec("INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) "
                       "VALUES ('ITEM-B          ', 'Item B', 'AT', 'PC  ')"),
              "");
    load("ITEM-C");
    new_position("ALM02", "L001");
    count_and_save("I", "00000002000");
    load("ITEM-B");
    new_position("ALM02", "L001");
    count_and_save("I", "00000001000");
    end();
    EXPECT_EQ(result_at(9), "00000");
    EXPECT_EQ(shown(9, AT4(row_count), 3), "001");
    EXPECT_EQ(shown(9, AT4(selected_row), 3), "001");
    EXPECT_EQ(shown(9, ROW4(1, location), 10), pad("ALM02", 10));
    EXPECT_EQ(stock("ALM02", "L001", "ITEM-C"), "2000");
    // 99 rows: recorded, the list as it was, its last row selected.
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(stock("ALM02", "L001", "ITEM-B"), "1000");
    EXPECT_EQ(last(AT4(row_count), 3), "099");
    EXPECT_EQ(last(AT4(selected_row), 3), "099");
    EXPECT_EQ(last(ROW4(99, lot), 15), pad("M198", 15));
    EXPECT_EQ(last(AT4(location), 10), pad("ALM01", 10));
}

TEST_P(Mtlp0004Save, MovementArgumentsInOrder) {
    RecordingFake movement_call{routines::CHK00089, [](Args a) {
                                    text_store(a[21].bytes(), "00000");
                                    return 0;
                                }};
    load();
    pick("001");
    count_and_save("A", "00000007500");
    end();
    ASSERT_EQ(movement_call.calls().size(), 1u);
    const std::vector<std::string>& a = movement_call.calls()[0].args;
    ASSERT_EQ(a.size(), 27u);
    const std::vector<std::string> expected = {
        "1", pad("ITEM-A", 16), "IVS  ", "0000000042", pad("ALM01", 10), pad("L001", 15), "01122026", "10122026",
        "0930000000", "0000000250p", "00000010000", "00000021500", "-", "N", "IV", pad("ANA", 15), pad("ADMIN", 15),
        kBlank50, "S", std::string(288, '0'), std::string(5445, ' '), "00000", "01", pad("UNID01", 8)};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(a[i], expected[i]);
    }
}

TEST_P(Mtlp0004Save, RefusedSavesStoreNothing) {
    struct Case {
        const char* what;
        int number_answer;    // CHK00027 faked with this code; -1 real
        int movement_answer;  // CHK00089 faked with this code; -1 real
        bool stock_moved;     // a receipt into the position after the load
        bool dated;           // the date taken before the save
        const char* result;
    };
    const Case cases[] = {
        {"number refused", 102, -1, false, true, "00102"},
        {"movement refused", -1, 975, false, true, "00975"},
        {"stock moved since the load", -1, -1, true, true, "00001"},
        {"date not taken", -1, -1, false, false, "00003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd scope{script};
        std::optional<Routine> number, post;
        if (c.number_answer >= 0) {
            number.emplace(routines::CHK00027, 3);
            number->answer = c.number_answer;
        }
        if (c.movement_answer >= 0) {
            post.emplace(routines::CHK00089, 21);
            post->answer = c.movement_answer;
        }
        RecordingFake available{routines::CHK00134, [&](Args a) {
                                    if (c.stock_moved) {
                                        EXPECT_EQ(db->exec("UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = 12 WHERE "
                                                           "AESTQ_LOCALIZACAO = 'ALM01     ' AND AESTQ_LOTE = "
                                                           "'L001           ';"),
                                                  "");
                                    }
                                    text_store(a[2].bytes(), "00000");
                                    return 0;
                                }};
        const auto ev = [&](char letter, const char* name, std::vector<screen::FieldSetting> fields = {}) {
            fields.insert(fields.begin(), {AT4(result), "00000"});
            script.step(letter, name, std::move(fields));
        };
        ev('C', "CODIGO-ITEM", {{AT4(item_code), pad("ITEM-A", 16)}});
        ev('C', "MONTA-TELA", {{AT4(selected_row), "001"}});
        ev('C', "QTD-NOVA", {{AT4(mode), "A"}, {AT4(new_quantity), "00000007500"}});
        ev('C', "QTD-LOCAL");
        ev('C', "CAP-LOCAL");
        if (c.dated) ev('C', "DATA-LIMITE");
        ev('P', "WIN-MTLP0004");
        script.step(' ', "", {{AT4(mode), "F"}});
        area.first_call.set("S");
        run();
        const std::string shown_last = script.screens().back().data;
        EXPECT_EQ(shown_last.substr(AT4(result), 5), c.result);
        EXPECT_EQ(count("ADMATRNS"), "0");
        EXPECT_EQ(last_number(), "0000000041");
        EXPECT_EQ(stock("ALM01", "L001"), c.stock_moved ? "12000" : "10000");
        EXPECT_EQ(shown_last.substr(ROW4(1, quantity), 11), "00000010000");
        EXPECT_EQ(shown_last.substr(AT4(current_quantity), 11), "00000010000");
        cancel(program_path);
        ASSERT_EQ(db->exec("UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = 10 WHERE AESTQ_LOCALIZACAO = 'ALM01     ' AND "
                           "AESTQ_LOTE = 'L001           ';"),
                  "");
    }
}

TEST_P(Mtlp0004Save, NoMovementAfterAFailedNumber) {
    Routine number{routines::CHK00027, 3};
    number.answer = 102;
    Routine post{routines::CHK00089, 21};
    load();
    pick("001");
    count_and_save("A", "00000007500");
    end();
    EXPECT_EQ(result_after(), "00102");
    EXPECT_EQ(number.calls().size(), 1u);
    EXPECT_TRUE(post.calls().empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0004Save);

// ---------------------------------------------------------------- the observation

class Mtlp0004Observation : public Mtlp0004Test {
protected:
    std::string stored_observation() {
        return one("SELECT ATRNS_OBSERVACAO FROM ADMATRNS WHERE ATRNS_NUM_DOCUM = '0000000042'");
    }
};

TEST_P(Mtlp0004Observation, TextWindowByTheFlag) {
    struct Case {
        const char* flag;
        bool refused;        // the launcher refuses the window
        const char* answer;  // the window's confirmation
        const char* stored;
    };
    const Case cases[] = {
        {"S", false, "S", "Contagem d'\xE1gua"},
        {"S", false, "N", ""},
        {"S", true, "", "Texto anterior"},
        {"N", false, "", "Texto anterior"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + c.answer + (c.refused ? "refused" : ""));
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd scope{script};
        std::vector<std::string> given;
        RecordingFake window{routines::GENP0019, [&](Args a) {
                                 for (std::size_t i = 0; i < 8; ++i) given.push_back(std::string(a[i].str()));
                                 text_store(a[6].bytes(), "Contagem d'\xE1gua");
                                 text_store(a[4].bytes(), c.answer);
                                 return 0;
                             }};
        RecordingFake refusing{std::string(frame::kLauncher), [&](Args a) {
                                   const std::string target(a[2].str().substr(0, 8));
                                   if (a[0].data[0] == 'I')
                                       text_store(a[3].bytes(), "PGMS\\" + target.substr(0, 3) + "\\" + target + ".DLL");
                                   text_store(a[5].bytes(), c.refused && target == "GENP0019" ? "00356" : "00000");
                                   return 0;
                               }};
        const auto ev = [&](char letter, const char* name, std::vector<screen::FieldSetting> fields = {}) {
            fields.insert(fields.begin(), {AT4(result), "00000"});
            script.step(letter, name, std::move(fields));
        };
        ev('C', "CODIGO-ITEM", {{AT4(item_code), pad("ITEM-A", 16)}});
        ev('C', "MONTA-TELA", {{AT4(selected_row), "001"}});
        ev('C', "QTD-NOVA", {{AT4(mode), "A"}, {AT4(new_quantity), "00000007500"}});
        ev('C', "QTD-LOCAL");
        ev('C', "CAP-LOCAL");
        ev('C', "DATA-LIMITE");
        ev('P', "WIN-MTLP0004",
           {{AT4(observation_flag), c.flag}, {AT4(observation_text), pad("Texto anterior", kObservationWidth)}});
        script.step(' ', "", {{AT4(mode), "F"}});
        area.first_call.set("S");
        run();
        ASSERT_FALSE(script.screens().empty());
        EXPECT_EQ(script.screens().back().data.substr(AT4(result), 5), "00000");
        EXPECT_EQ(stored_observation(), c.stored);
        const bool opened = *c.flag == 'S' && !c.refused;
        ASSERT_EQ(given.size(), opened ? 8u : 0u);
        if (opened) {
            EXPECT_EQ(given[0], "MTLP0004");
            EXPECT_EQ(given[1], pad("ANA", 15));
            EXPECT_EQ(given[2], pad("Atualiza Observa\xE7\xE3o da Transa\xE7\xE3o de Estoque", 80));
            EXPECT_EQ(given[3], "S");
            EXPECT_EQ(given[4], "N");
            EXPECT_EQ(given[5], "05445");
            EXPECT_EQ(given[6], std::string(5445, ' '));
            EXPECT_EQ(given[7], "0450");
        }
        cancel(program_path);
        ASSERT_EQ(db->exec("DELETE FROM ADMATRNS"), "");
        ASSERT_EQ(db->exec("UPDATE GRLANUMS SET ANUMS_ULT_NUM = '0000000041'"), "");
        ASSERT_EQ(db->exec("UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = 10 WHERE AESTQ_LOCALIZACAO = 'ALM01     ' AND "
                           "AESTQ_LOTE = 'L001           '"),
                  "");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0004Observation);


}  // namespace
}  // namespace erp::mtl::testing

// The unity unit goes on with the next test file.
#undef AT4
#undef ROW4
