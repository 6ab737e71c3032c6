// The reversal of stock transactions MTLP0001 through the scripted front
// end, on both back ends: its start and date limit, the transaction list
// and the selection, the checks by the reversal's direction, the save and
// the listing. The stock routines are the real stand-ins; the clock, the
// launcher and the routines a case watches are fakes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0001.hpp"
#include "routines/CHK/CHK00012.hpp"
#include "routines/CHK/CHK00030.hpp"
#include "routines/CHK/CHK00035.hpp"
#include "routines/CHK/CHK00108.hpp"
#include "routines/CHK/CHK00209.hpp"
#include "routines/CHK/CHK00214.hpp"
#include "routines/CHK/CHK00226.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/LKP/LKPW0082.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/STDR/STDR0036.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/MTL/stock_rig.hpp"
#include "tests/support/register_list_pick.hpp"

namespace erp::mtl::testing::mtlp0001_test {
namespace {

using B01 = Mtlp0001Block;
#define AT01(m) offsetof(B01, m)
#define SEL01(m) (offsetof(B01, selected) + offsetof(TransactionFields, m))
inline std::size_t row01(std::size_t n) { return AT01(rows) + (n - 1) * sizeof(TransactionRow); }
#define ROW01(n, m) (row01(n) + offsetof(TransactionFields, m))

// Company 01, unit UNID01, closing date 01/12/2026, exit document TRS and
// entry document TRE. ITEM-A holds 6 in ALM01 L001: an entry of 10 on
// 05/12/2026 (cost 3,50) and an exit of 4 on 06/12/2026; an entry of
// 30/11/2026 lies before the date limit.
std::string reversal_fixture() {
    std::string sql =
        "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
        "('CHK00096', '01', 'UNID01  ', '      20261201');\n"
        "INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, "
        "ADOCU_GENERICO, ADOCU_ESTATISTICA, ADOCU_DEV_ESP, ADOCU_USA_NORMA, ADOCU_CONTA_CONTAB) VALUES "
        "('01', 'UNID01  ', 'TRS  ', 'Saida', '-', 'S', 'N', 'N', 'N', '1          '), "
        "('01', 'UNID01  ', 'TRE  ', 'Entrada', '+', 'S', 'N', 'N', 'N', '1          ');\n"
        "INSERT INTO GRLALOCA (ALOCA_EMPRESA, ALOCA_UNIDADE, ALOCA_CODIGO, ALOCA_DESCRICAO, ALOCA_DESCRICAO2, "
        "ALOCA_BLOQ_CONSUMO, ALOCA_USO, ALOCA_STATUS, ALOCA_LIMITE_1, ALOCA_LIMITE_2, ALOCA_LIMITE_3) VALUES "
        "('01', 'UNID01  ', 'ALM01     ', 'Central', 'A-F', 'N', ' ', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'QUA01     ', 'Quarentena', '', 'S', ' ', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'ANT01     ', 'Antigo', '', 'N', ' ', 'D', 0, 0, 0);\n"
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES "
        "('ITEM-A          ', 'Item A', 'AT', 'PC  ');\n"
        "INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, "
        "AESTQ_PROJETO, AESTQ_DATA, AESTQ_QTD_ESTOQUE) VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'ALM01     ', "
        "'L001           ', '" + pad("", 50) + "', '20261205', 6);\n";
    const auto transaction = [&](const char* date, const char* doc, const char* sign, const char* qty,
                                 const char* cost) {
        sql += "INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, "
               "ATRNS_SEQUENCIA, ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_PROJETO, "
               "ATRNS_MATRICULA, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_01) VALUES ('01', "
               "'UNID01  ', 'ITEM-A          ', '" + std::string(date) + "', '0000080000', 1, '" + pad(doc, 5) +
               "', '0000000001', 'ALM01     ', 'L001           ', '" + pad("", 50) + "', 'ANA            ', '" + sign +
               "', 'ADMIN          ', " + qty + ", " + cost + ");\n";
    };
    transaction("20261130", "TRE", "+", "1", "NULL");
    transaction("20261205", "TRE", "+", "10", "3.50");
    transaction("20261206", "TRS", "-", "-4", "-1.40");
    return sql;
}

class Mtlp0001Test : public StockScreenTest {
protected:
    Mtlp0001Test() : StockScreenTest(kMtlp0001Path, AT01(result), AT01(mode)) {}
    std::string fixture_sql() const override { return reversal_fixture(); }

    std::string stock() {
        return one("SELECT CAST(CAST(AESTQ_QTD_ESTOQUE * 1000 AS INTEGER) AS CHAR(20)) FROM ADMAESTQ");
    }
    // The item, its list, row n selected with the document its sign
    // proposes.
    void list(const char* row = nullptr) {
        event('C', "CODIGO-ITEM", {{AT01(item_code), pad("ITEM-A", 16)}});
        event('C', "WIN-MTLP0001");
        if (row) event('C', "EDITA-TELA", {{AT01(selected_row), row}, {AT01(document_code), pad("", 5)}});
    }
    void reverse(const char* location, const char* quantity) {
        event('C', "LOCAL-ESTOQUE", {{AT01(location_code), pad(location, 10)}});
        event('C', "QTD-TRANSACAO", {{AT01(reversal_qty), quantity}});
        event('C', "DATA-LIMITE1");
        event('P', "WIN1-MTLP0001", {{AT01(mode), "I"}});
    }
};

class Mtlp0001Screen : public Mtlp0001Test {};

TEST_P(Mtlp0001Screen, StartDateLimitAndListing) {
    std::string kind, program, title;
    RecordingFake options{routines::GENP0018, [&](Args a) {
                              title = std::string(field_at<CommonArea>(a[0].bytes()).heading.view());
                              return 0;
                          }};
    RecordingFake submit{routines::STDR0036, [&](Args a) {
                             kind = std::string(a[0].str());
                             program = std::string(a[1].str());
                             text_store(a[3].bytes(), "00000");
                             return 0;
                         }};
    event('C', "DATA-LIMITE", {{AT01(date_limit), "30112026"}});
    event('C', "DATA-LIMITE", {{AT01(date_limit), "01122026"}});
    fe.step('I', "OPCOES");
    event('C', "IMPRIMIR", {{AT01(listing_number), "0000000042"}});
    end();
    EXPECT_EQ(shown(0, AT01(setting_1), 3), "SNN");
    EXPECT_EQ(shown(0, AT01(closing_date), 8), "01122026");
    EXPECT_EQ(shown(0, AT01(date_limit), 8), "01122026");
    EXPECT_EQ(shown(0, AT01(selected_row), 3), "000");
    EXPECT_EQ(shown(1, AT01(result), 5), "00147");
    EXPECT_EQ(shown(2, AT01(result), 5), "00000");
    EXPECT_EQ(title, "Rela\xE7\xE3o de Devolu\xE7\xE3o de Transa\xE7oes de Estoque" + std::string(35, ' '));
    EXPECT_EQ(kind, "I12");
    EXPECT_EQ(program, "MTLI0001");
    EXPECT_EQ(last(AT01(listing_number), 10), "0000000000");
}

TEST_P(Mtlp0001Screen, ListSelectionAndDefaultDocument) {
    list();
    event('C', "EDITA-TELA", {{AT01(selected_row), "002"}, {AT01(document_code), pad("", 5)}});
    event('C', "EDITA-TELA", {{AT01(selected_row), "001"}});  // an exit document gives way
    event('C', "DOCUMENTO-ESTOQUE", {{AT01(document_code), "ZZZZZ"}});
    end();
    // Newest first, since the date limit; cleared rows keep zero groups.
    EXPECT_EQ(shown(2, AT01(row_count), 3), "002");
    EXPECT_EQ(shown(2, ROW01(1, document), 5), "TRS  ");
    EXPECT_EQ(shown(2, ROW01(1, quantity), 11), "0000000400p");
    EXPECT_EQ(shown(2, ROW01(1, date), 8), "06122026");
    EXPECT_EQ(shown(2, ROW01(2, cost_groups), 12), "000000000350");
    EXPECT_EQ(shown(2, ROW01(2, cost_groups) + 12, 12), "000000000000");
    EXPECT_EQ(shown(2, ROW01(3, cost_groups), 288), std::string(288, '0'));
    // Row 1 selected: an exit, reversed with the first entry document.
    EXPECT_EQ(shown(2, AT01(selected_row), 3), "001");
    EXPECT_EQ(shown(2, SEL01(sign), 1), "-");
    EXPECT_EQ(shown(2, AT01(document_code), 5), "TRE  ");
    EXPECT_EQ(shown(2, AT01(document_sign), 1), "+");
    EXPECT_EQ(shown(2, AT01(lot), 15), pad("L001", 15));
    // Row 2, an entry: the exit document.
    EXPECT_EQ(shown(3, AT01(document_code), 5), "TRS  ");
    EXPECT_EQ(shown(3, AT01(document_sign), 1), "-");
    // Back to row 1: TRS is not an entry document, the first entry one
    // takes its place.
    EXPECT_EQ(shown(4, AT01(document_code), 5), "TRE  ");
    EXPECT_EQ(shown(4, AT01(document_sign), 1), "+");
    EXPECT_EQ(shown(4, AT01(result), 5), "00000");
    // A document the reversal's side does not list is refused.
    EXPECT_EQ(shown(5, AT01(result), 5), "00336");
}

TEST_P(Mtlp0001Screen, ChecksByDirection) {
    RecordingFake quantity_out{routines::CHK00030, [](Args a) {
                                   text_store(a[13].bytes(), "00000");
                                   return 0;
                               }};
    RecordingFake costs{routines::CHK00012, [](Args a) {
                            text_store(a[15].bytes(), "00000");
                            return 0;
                        }};
    RecordingFake install{routines::CHK00108, [](Args a) {
                              text_store(a[1].bytes(), "                 S  ");
                              text_store(a[2].bytes(), "00000");
                              return 0;
                          }};
    RecordingFake lot_dates{routines::CHK00214};
    list("001");  // the exit of 4: an entry reversal ("+")
    struct Case {
        const char* event;
        std::size_t offset, width;
        std::string value;
        const char* result;
    };
    const Case cases[] = {
        {"LOCAL-ESTOQUE", AT01(location_code), 10, pad("QUA01", 10), "00000"},  // blocked: only for "-"
        {"LOCAL-ESTOQUE", AT01(location_code), 10, pad("ANT01", 10), "01097"},
        {"LOCAL-ESTOQUE", AT01(location_code), 10, pad("ALM01", 10), "00000"},
        {"QTD-TRANSACAO", AT01(reversal_qty), 11, "00000004001", "00663"},
        {"QTD-TRANSACAO", AT01(reversal_qty), 11, "0000000000p", "00345"},
        {"QTD-TRANSACAO", AT01(reversal_qty), 11, "0000000100p", "00309"},
        {"QTD-TRANSACAO", AT01(reversal_qty), 11, "00000004000", "00000"},
        {"DATA-LIMITE1", AT01(result), 5, "00000", "00000"},
        // The entry of 10: the entry document gives way to the first exit
        // one, an exit reversal ("-").
        {"EDITA-TELA", AT01(selected_row), 3, "002", "00000"},
        {"DOCUMENTO-ESTOQUE", AT01(document_code), 5, "TRS  ", "00000"},
        {"LOCAL-ESTOQUE", AT01(location_code), 10, pad("QUA01", 10), "01035"},
        // Deactivated refuses only "+": here the position's stock check
        // answers, the location holds nothing.
        {"LOCAL-ESTOQUE", AT01(location_code), 10, pad("ANT01", 10), "00953"},
        {"LOCAL-ESTOQUE", AT01(location_code), 10, pad("ALM01", 10), "00000"},
        {"QTD-TRANSACAO", AT01(reversal_qty), 11, "00000006001", "00979"},
        {"QTD-TRANSACAO", AT01(reversal_qty), 11, "00000006000", "00000"},
        {"DATA-LIMITE1", AT01(result), 5, "00000", "00000"},
    };
    for (const Case& c : cases) event('C', c.event, {{c.offset, c.value}});
    std::string locks;
    RecordingFake bracket{routines::CHK00035, [&](Args a) {
                              if (a[0].data[0] == 'F') locks = count("GRLABLOQ WHERE ABLOQ_TABELA = 'GRLALOCA'");
                              text_store(a[20].bytes(), "00000");
                              return 0;
                          }};
    end();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].event) + " " + cases[i].value);
        EXPECT_EQ(shown(4 + i, AT01(result), 5), cases[i].result);
    }
    // CHK00012 and CHK00030 only for "-" (flag 18 "S"); CHK00214 only for
    // "+"; the locks only for "+" (QUA01, ALM01).
    ASSERT_EQ(costs.calls().size(), 1u);
    EXPECT_EQ(costs.calls()[0].args[0], "1");
    EXPECT_EQ(costs.calls()[0].args[9], "00000006000");
    EXPECT_EQ(costs.calls()[0].args[10], "00000010000");
    EXPECT_EQ(costs.calls()[0].args[11].substr(0, 12), "000000000350");
    EXPECT_TRUE(quantity_out.calls().empty());  // the unit's flag 83 is not "S"
    EXPECT_EQ(lot_dates.calls().size(), 1u);
    EXPECT_EQ(locks, "2");
}

TEST_P(Mtlp0001Screen, ConsumptionChecksAndTheDateOfAnExit) {
    // The unit checks reservations (flag 83 "S"); the transaction's flag T2
    // "S" with a consumption document ("C") adds the consumption check.
    ASSERT_EQ(db->exec("INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
                       "('CHK00142', '01', 'UNID01  ', '" + pad("", 82) + "S');"),
              "");
    RecordingFake quantity_out{routines::CHK00030, [](Args a) {
                                   text_store(a[13].bytes(), "00000");
                                   return 0;
                               }};
    int clock_reads = 0;
    ScopedFake early_clock{routines::STDR0033, [&](Args a) {
                               // The second date taken lies before the closing date.
                               text_store(a[0].bytes(), ++clock_reads == 3 ? "202611300930000000   "
                                                                            : "202612100930000000   ");
                               return 0;
                           }};
    list("002");  // the entry of 10: an exit reversal
    event('C', "LOCAL-ESTOQUE", {{AT01(location_code), pad("ALM01", 10)}});
    event('C', "QTD-TRANSACAO", {{AT01(reversal_qty), "00000002000"}, {SEL01(flag_t2), "S"},
                                 {AT01(document_statistics), "C"}});
    event('C', "DATA-LIMITE1");
    event('C', "DATA-LIMITE1");
    end();
    EXPECT_EQ(shown(5, AT01(result), 5), "00000");
    ASSERT_EQ(quantity_out.calls().size(), 2u);
    EXPECT_EQ(quantity_out.calls()[0].args[0], "1");
    EXPECT_EQ(quantity_out.calls()[0].args[6], "00000000");  // nothing dated yet
    EXPECT_EQ(quantity_out.calls()[1].args[0], "8");
    EXPECT_EQ(quantity_out.calls()[1].args[5], pad("ADMIN", 15));  // the transaction's application
    EXPECT_EQ(quantity_out.calls()[1].args[8], "00000002000");
    EXPECT_EQ(quantity_out.calls()[1].args[9], "00000006000");   // the location's stock
    EXPECT_EQ(shown(6, AT01(result), 5), "00000");
    EXPECT_EQ(shown(6, AT01(reversal_date), 8), "10122026");
    EXPECT_EQ(shown(7, AT01(result), 5), "00518");
}

// F2 beside the document opens the real document list: for each side it
// offers only the documents the field then accepts (an exit is reversed by
// an entry document, an entry by an exit one), and the code picked there
// passes the field's check.
TEST_P(Mtlp0001Screen, TheDocumentListOffersWhatTheFieldAccepts) {
    list("001");  // an exit: reversed by an entry document
    event('C', "WIN-LKPW0082");
    erp::testing::pick_in_register_list(fe, "TRE");
    event('C', "DOCUMENTO-ESTOQUE");
    event('C', "EDITA-TELA", {{AT01(selected_row), "002"}, {AT01(document_code), pad("", 5)}});  // an entry
    event('C', "WIN-LKPW0082");
    erp::testing::pick_in_register_list(fe, "TRS");
    event('C', "DOCUMENTO-ESTOQUE");
    end();
    // The lists shown, and the screen's own pictures: each step's picture
    // shows what the step before it left, so the pictures after the two
    // checks are the sixth and the ninth.
    std::vector<std::vector<std::string>> lists;
    std::vector<std::string> main;
    bool in_list = false;
    for (const auto& shot : fe.screens()) {
        const bool list_shot = shot.screenset == erp::testing::kRegisterListScreenset;
        if (list_shot && in_list) lists.back() = erp::testing::register_list_codes(shot.data);
        else if (list_shot) lists.push_back(erp::testing::register_list_codes(shot.data));
        else main.push_back(shot.data);
        in_list = list_shot;
    }
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], std::vector<std::string>{"TRE"});
    EXPECT_EQ(lists[1], std::vector<std::string>{"TRS"});
    ASSERT_EQ(main.size(), 9u);
    const std::string checked[] = {main[5], main[8]};
    EXPECT_EQ(checked[0].substr(AT01(document_code), 5), "TRE  ");
    EXPECT_EQ(checked[1].substr(AT01(document_code), 5), "TRS  ");
    for (const std::string& c : checked) EXPECT_EQ(c.substr(AT01(result), 5), "00000");
}

TEST_P(Mtlp0001Screen, EventNamesCompareWhole) {
    std::vector<std::string> modes;
    RecordingFake documents{routines::LKPW0082, [&](Args a) {
                                CommonArea& w = field_at<CommonArea>(a[0].bytes());
                                modes.push_back(std::string(w.start_mode.view()) + w.start_key.view().substr(0, 6).data());
                                text_store(w.start_key.bytes().first(6), "DEV  -");
                                return 0;
                            }};
    RecordingFake location{routines::CHK00209};
    list("001");                     // an exit ("-"): "WIN-LKPW0082" in mode "6", the entry documents
    event('C', "WIN-LKPW0082");
    event('C', "WIN-LKPW00825");     // mode "5" whatever the sign
    event('C', "EDITA-TELA", {{AT01(selected_row), "002"}});
    event('C', "WIN-LKPW0082");      // an entry ("+"): mode "5", the exit documents
    event('C', "LOCAL-ESTOQUE1", {{AT01(location_code), pad("ALM01", 10)}});
    end();
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes[0].substr(0, 7), "6TRE  +");
    EXPECT_EQ(modes[1].substr(0, 1), "5");
    EXPECT_EQ(modes[2].substr(0, 1), "5");
    EXPECT_EQ(shown(4, AT01(document_code), 6).substr(0, 5), "DEV  ");
    EXPECT_EQ(shown(4, AT01(document_sign), 1), "-");
    EXPECT_TRUE(location.calls().empty());  // LOCAL-ESTOQUE1 is not LOCAL-ESTOQUE
    EXPECT_EQ(result_after(), "00000");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0001Screen);

class Mtlp0001Save : public Mtlp0001Test {};

TEST_P(Mtlp0001Save, ReversalPostedOnceAndTheListReadAgain) {
    list("001");  // the exit of 4, reversed by an entry of 3
    reverse("ALM01", "00000003000");
    event('P', "WIN1-MTLP0001", {{AT01(mode), "I"}});
    end();
    EXPECT_EQ(shown(7, AT01(result), 5), "00000");
    EXPECT_EQ(stock(), "9000");
    EXPECT_EQ(count("ADMATRNS WHERE ATRNS_DOCUMENTO = 'TRE  ' AND ATRNS_SINAL = '+' AND ATRNS_DATA = '20261210'"),
              "1");
    // The list read again: the reversal first.
    EXPECT_EQ(shown(7, AT01(row_count), 3), "003");
    EXPECT_EQ(shown(7, ROW01(1, date), 8), "10122026");
    EXPECT_EQ(shown(7, ROW01(1, quantity), 11), "00000003000");
    // The same save again posts nothing.
    EXPECT_EQ(result_after(), "00003");
    EXPECT_EQ(stock(), "9000");
}

TEST_P(Mtlp0001Save, RefusedPostLeavesEverything) {
    // The exit reversal of the entry of 10 finds the position shrunk by the
    // time the date is taken.
    int clock_reads = 0;
    ScopedFake shrinking_clock{routines::STDR0033, [&](Args a) {
                                   if (++clock_reads == 2) {
                                       EXPECT_EQ(db->exec("UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = 1;"), "");
                                   }
                                   text_store(a[0].bytes(), "202612100930000000   ");
                                   return 0;
                               }};
    list("002");
    reverse("ALM01", "00000005000");
    end();
    EXPECT_EQ(result_after(), "00975");
    EXPECT_EQ(stock(), "1000");
    EXPECT_EQ(count("ADMATRNS"), "3");
    EXPECT_EQ(last(AT01(row_count), 3), "002");
    EXPECT_EQ(last(AT01(reversal_qty), 11), "00000005000");
}

TEST_P(Mtlp0001Save, PostArgumentsInOrder) {
    RecordingFake post{routines::CHK00226, [](Args a) {
                           text_store(a[31].bytes(), "00000");
                           return 0;
                       }};
    list("001");
    reverse("ALM01", "00000002000");
    end();
    ASSERT_EQ(post.calls().size(), 1u);
    const std::vector<std::string>& a = post.calls()[0].args;
    ASSERT_EQ(a.size(), 37u);
    EXPECT_EQ(a[0], "1");
    EXPECT_EQ(a[1], pad("ITEM-A", 16));
    EXPECT_EQ(a[5], "TRS  ");
    EXPECT_EQ(a[7], pad("ALM01", 10));
    EXPECT_EQ(a[11], "0000000400p");  // the transaction's quantity, signed
    EXPECT_EQ(a[13].substr(0, 12), "00000000014p");
    EXPECT_EQ(a[14], "TRE  ");
    EXPECT_EQ(a[15], "+");
    EXPECT_EQ(a[18], pad("ALM01", 10));
    EXPECT_EQ(a[21], "10122026");
    EXPECT_EQ(a[22], "0930000000");
    EXPECT_EQ(a[24], "00000002000");
    EXPECT_EQ(a[29], "MTLP0001");
    EXPECT_EQ(a[30], pad("ANA", 15));
    EXPECT_EQ(a[32], "01");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0001Save);

}  // namespace
}  // namespace erp::mtl::testing

// The unity unit goes on with the next test file.
#undef AT01
#undef SEL01
#undef ROW01
