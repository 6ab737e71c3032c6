// The transfer between project codes MTLP0012 through the scripted front
// end, on both back ends: its start, the position list and the form, the
// entry checks, the save with its list upkeep and the listing. The stock
// routines are the real stand-ins; the clock, the launcher and the routines
// a case watches are fakes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0012.hpp"
#include "routines/CHK/CHK00035.hpp"
#include "routines/CHK/CHK00037.hpp"
#include "routines/CHK/CHK00058.hpp"
#include "routines/CHK/CHK00085.hpp"
#include "routines/CHK/CHK00101.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/MTL/MTLV0012.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/STDR/STDR0036.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/MTL/stock_rig.hpp"

namespace erp::mtl::testing::mtlp0012_test {
namespace {

using B12 = Mtlp0012Block;
#define AT12(m) offsetof(B12, m)
#define FORM12(m) (offsetof(B12, form) + offsetof(ProjectTransferForm, m))
inline std::size_t row12(std::size_t n) { return AT12(positions) + (n - 1) * sizeof(ProjectPositionRow); }
#define ROW12(n, m) (row12(n) + offsetof(ProjectPositionRow, m))

// Company 01, unit UNID01, closing date 01/12/2026, documents TRE (entry,
// positions 72-76) and TRS (exit, 77-81), application ADMIN. ITEM-A in
// ALM01 lot L001 projects "A" (10) and "B" (4), ALM02 lot L001 project "A"
// (20); ITEM-C without stock. LIM01 has a limit.
std::string project_fixture() {
    std::string sql =
        "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
        "('CHK00096', '01', 'UNID01  ', '      20261201'), "
        "('CHK00142', '01', 'UNID01  ', '" + pad("", 40) + pad("ADMIN", 31) + "TRE  TRS  ');\n"
        "INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, "
        "ADOCU_GENERICO, ADOCU_ESTATISTICA, ADOCU_DEV_ESP, ADOCU_USA_NORMA, ADOCU_CONTA_CONTAB) VALUES "
        "('01', 'UNID01  ', 'TRS  ', 'Saida', '-', 'S', 'N', 'N', 'N', '1          '), "
        "('01', 'UNID01  ', 'TRE  ', 'Entrada', '+', 'S', 'N', 'N', 'N', '1          ');\n"
        "INSERT INTO GRLALOCA (ALOCA_EMPRESA, ALOCA_UNIDADE, ALOCA_CODIGO, ALOCA_DESCRICAO, ALOCA_DESCRICAO2, "
        "ALOCA_BLOQ_CONSUMO, ALOCA_USO, ALOCA_STATUS, ALOCA_LIMITE_1, ALOCA_LIMITE_2, ALOCA_LIMITE_3) VALUES "
        "('01', 'UNID01  ', 'ALM01     ', 'Central', 'A-F', 'N', ' ', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'ALM02     ', 'Norte', 'G-M', 'N', ' ', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'EXP01     ', 'Expedicao', '', 'N', 'E', 'A', 0, 0, 0), "
        "('01', 'UNID01  ', 'ANT01     ', 'Antigo', '', 'N', ' ', 'D', 0, 0, 0), "
        "('01', 'UNID01  ', 'LIM01     ', 'Limitado', '', 'N', ' ', 'A', 100, 0, 0);\n"
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES "
        "('ITEM-A          ', 'Item A', 'AT', 'PC  '), ('ITEM-C          ', 'Item C', 'AT', 'PC  ');\n";
    const auto position = [&](const char* location, const char* project, const char* qty) {
        sql += "INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, "
               "AESTQ_PROJETO, AESTQ_DATA, AESTQ_QTD_ESTOQUE) VALUES ('01', 'UNID01  ', '" + pad("ITEM-A", 16) +
               "', '" + pad(location, 10) + "', '" + pad("L001", 15) + "', '" + pad(project, 50) + "', '20261201', " +
               qty + ");\n";
    };
    position("ALM01", "A", "10");
    position("ALM01", "B", "4");
    position("ALM02", "A", "20");
    return sql;
}

class Mtlp0012Test : public StockScreenTest {
protected:
    Mtlp0012Test() : StockScreenTest(kMtlp0012Path, AT12(result), AT12(mode)) {}
    std::string fixture_sql() const override { return project_fixture(); }

    std::string stock(const char* location, const char* project) {
        return one("SELECT CAST(CAST(AESTQ_QTD_ESTOQUE * 1000 AS INTEGER) AS CHAR(20)) FROM ADMAESTQ WHERE "
                   "AESTQ_LOCALIZACAO = '" + pad(location, 10) + "' AND AESTQ_PROJETO = '" + pad(project, 50) + "'");
    }
    void list_and_pick(const char* row = "001") {
        event('C', "CODIGO-ITEM", {{AT12(item_code), pad("ITEM-A", 16)}});
        event('C', "CARREGA-TELA");
        event('C', "MONTA-TELA1", {{AT12(selected_row), row}});
    }
    void transfer_to(const char* location, const char* project, const char* quantity, const char* mode = "I") {
        event('C', "LOCAL-ESTOQUE", {{FORM12(dest_location), pad(location, 10)}});
        event('C', "COD-PROJETO-DEST", {{FORM12(dest_project), pad(project, 50)}});
        event('C', "QTD-TRANSACAO", {{FORM12(transfer_qty), quantity}});
        event('C', "DATA-LIMITE");
        event('P', "WIN1-MTLP0012", {{AT12(mode), mode}});
    }
};

// ---------------------------------------------------------------- start, list and form

class Mtlp0012Screen : public Mtlp0012Test {};

TEST_P(Mtlp0012Screen, DefaultsDocumentsAndListing) {
    std::string kind, program, record, title;
    RecordingFake options{routines::GENP0018, [&](Args a) {
                              title = std::string(field_at<CommonArea>(a[0].bytes()).heading.view());
                              return 0;
                          }};
    RecordingFake submit{routines::STDR0036, [&](Args a) {
                             kind = std::string(a[0].str());
                             program = std::string(a[1].str());
                             std::ifstream in(files::native_path(a[2].str()));
                             std::getline(in, record);
                             text_store(a[3].bytes(), "00000");
                             return 0;
                         }};
    area.heading.set("EMPRESA DEMONSTRACAO LTDA");
    fe.step('I', "OPCOES");
    event('C', "IMPRIMIR", {{AT12(listing_number), "0000000042"}});
    end();
    EXPECT_EQ(shown(0, AT12(kept_option_1), 2), "NN");
    EXPECT_EQ(shown(0, AT12(exit_doc_default), 6), "TRS  N");
    EXPECT_EQ(shown(0, AT12(entry_doc_default), 6), "TRE  N");
    EXPECT_EQ(shown(0, FORM12(default_application), 15), pad("ADMIN", 15));
    EXPECT_EQ(title, pad("Rela\xE7\xE3o de Transferencia entre Codigos de Projetos", 80));
    EXPECT_EQ(kind, "I12");
    EXPECT_EQ(program, "MTLI0012");
    EXPECT_EQ(record.substr(0, record.find_last_not_of(' ') + 1), "EMPRESA DEMONSTRACAO LTDA");
    EXPECT_EQ(last(AT12(listing_number), 10), "0000000000");
}

TEST_P(Mtlp0012Screen, ItemListAndForm) {
    RecordingFake reader{routines::MTLV0012, [](Args a) {
                             text_store(a[2].bytes(), "000");
                             text_store(a[6].bytes(), "00000");
                             return 0;
                         }};
    event('C', "CODIGO-ITEM", {{AT12(item_code), pad("ITEM-C", 16)}});
    event('C', "CODIGO-ITEM", {{AT12(item_code), pad("ITEM-A", 16)}, {ROW12(1, location), pad("SUJO", 10)}});
    event('C', "CARREGA-TELA");
    end();
    EXPECT_EQ(shown(1, AT12(result), 5), "00532");
    // The reader gets the table as it stands on CODIGO-ITEM, blanked on
    // CARREGA-TELA.
    ASSERT_EQ(reader.calls().size(), 2u);
    EXPECT_EQ(reader.calls()[0].args[0], pad("CODIGO-ITEM", 18));
    EXPECT_EQ(reader.calls()[0].args[3].substr(0, 10), pad("SUJO", 10));
    EXPECT_EQ(reader.calls()[1].args[0], pad("CARREGA-TELA", 18));
    EXPECT_EQ(reader.calls()[1].args[3].substr(0, 10), pad("", 10));
    EXPECT_EQ(last(AT12(selected_row), 3), "001");
}

TEST_P(Mtlp0012Screen, PickedRowFillsTheForm) {
    event('C', "MONTA-TELA1", {{AT12(selected_row), "001"}, {FORM12(orig_location), pad("X", 10)}});
    list_and_pick("002");
    end();
    // Before any list nothing changes.
    EXPECT_EQ(shown(1, FORM12(orig_location), 10), pad("X", 10));
    EXPECT_EQ(shown(2, AT12(row_count), 3), "003");
    EXPECT_EQ(shown(2, ROW12(3, project), 1), "A");
    const std::size_t s = fe.screens().size() - 1;
    EXPECT_EQ(shown(s, FORM12(orig_location), 10), pad("ALM01", 10));
    EXPECT_EQ(shown(s, FORM12(orig_project), 50), pad("B", 50));
    EXPECT_EQ(shown(s, FORM12(dest_lot), 15), pad("L001", 15));
    EXPECT_EQ(shown(s, FORM12(dest_project), 50), pad("", 50));
    EXPECT_EQ(shown(s, FORM12(transfer_qty), 11), "00000004000");
    EXPECT_EQ(shown(s, FORM12(exit_doc), 6), "TRS  N");
    EXPECT_EQ(shown(s, FORM12(entry_doc), 6), "TRE  N");
    EXPECT_EQ(shown(s, FORM12(orig_application), 15), pad("ADMIN", 15));
}

TEST_P(Mtlp0012Screen, EntryChecks) {
    RecordingFake capacity{routines::CHK00058, [](Args a) {
                               text_store(a[13].bytes(), "00000");
                               return 0;
                           }};
    list_and_pick();
    struct Case {
        const char* event;
        std::size_t offset, width;
        std::string value;
        const char* result;
    };
    const Case cases[] = {
        {"LOCAL-ESTOQUE", FORM12(dest_location), 10, pad("EXP01", 10), "01099"},
        {"LOCAL-ESTOQUE", FORM12(dest_location), 10, pad("ANT01", 10), "01097"},
        {"LOCAL-ESTOQUE", FORM12(dest_location), 10, pad("ALM01", 10), "00000"},  // the origin's: no capacity, no lock
        {"COD-PROJETO-DEST", FORM12(dest_project), 50, pad("A", 50), "00966"},
        {"COD-PROJETO-DEST", FORM12(dest_project), 50, pad("C", 50), "00000"},
        {"QTD-TRANSACAO", FORM12(transfer_qty), 11, "00000010001", "00967"},
        {"QTD-TRANSACAO", FORM12(transfer_qty), 11, "00000000000", "00345"},
        {"QTD-TRANSACAO", FORM12(transfer_qty), 11, "0000000100p", "00309"},
        {"QTD-TRANSACAO", FORM12(transfer_qty), 11, "00000010000", "00000"},
        {"LOCAL-ESTOQUE", FORM12(dest_location), 10, pad("LIM01", 10), "00000"},
        {"QTD-TRANSACAO", FORM12(transfer_qty), 11, "00000001000", "00000"},
    };
    for (const Case& c : cases) event('C', c.event, {{c.offset, c.value}});
    std::string location_lock;
    RecordingFake bracket{routines::CHK00035, [&](Args a) {
                              if (a[0].data[0] == 'F')
                                  location_lock = count("GRLABLOQ WHERE ABLOQ_TABELA = 'GRLALOCA'");
                              text_store(a[20].bytes(), "00000");
                              return 0;
                          }};
    end();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].event) + " " + cases[i].value);
        EXPECT_EQ(shown(4 + i, AT12(result), 5), cases[i].result);
    }
    // Capacity "A" only for a changed place, "B" only with a limit.
    std::string codes;
    for (const RecordedCall& c : capacity.calls()) codes += c.args[0];
    EXPECT_EQ(codes, "AB");
    EXPECT_EQ(location_lock, "1");  // LIM01 only
}

TEST_P(Mtlp0012Screen, DocumentsLocationStockLocksAndReleases) {
    // The origin location holds 5 by CHK00085 "2"; ALM02 is held by another
    // session.
    RecordingFake position{routines::CHK00085, [](Args a) {
                               text_store(a[6].bytes(), "00000005000");
                               text_store(a[10].bytes(), "00000");
                               return 0;
                           }};
    RecordingFake numbers{routines::CHK00101, [](Args a) {
                              text_store(a[12].bytes(), "00000");
                              return 0;
                          }};
    RecordingFake releases{routines::DA019R01};
    ASSERT_EQ(db->exec("INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, "
                       "ADOCU_SINAL, ADOCU_GENERICO, ADOCU_ESTATISTICA, ADOCU_DEV_ESP, ADOCU_USA_NORMA, "
                       "ADOCU_CONTA_CONTAB) VALUES ('01', 'UNID01  ', 'DEV  ', 'Devolucao', '-', 'S', 'N', 'N', "
                       "'N', '1          ');\n"
                       "INSERT INTO GRLABLOQ VALUES ('GRLALOCA', '" + pad("ALM02", 80) +
                       "', 'OUTRO          ', 'MTLP0012', 'outro-servidor:1:3');"),
              "");
    list_and_pick();
    event('C', "DOCUMENTO-TRCPS", {{AT12(option_code_1), "R"}, {FORM12(exit_doc), "DEV  "}});  // the list read again
    event('C', "DOCUMENTO-TRCPS", {{AT12(option_code_1), "C"}, {FORM12(exit_doc), "TRS  "}});
    event('C', "QTD-TRANSACAO", {{FORM12(transfer_qty), "00000006000"}});
    event('C', "QTD-TRANSACAO", {{FORM12(transfer_qty), "00000005000"}});
    event('C', "LOCAL-ESTOQUE", {{FORM12(dest_location), pad("ALM02", 10)}});
    event('B', "GRLALOCA");
    event('B', "ADMAESTQ");
    end();
    EXPECT_EQ(shown(4, AT12(result), 5), "00000");
    EXPECT_EQ(shown(5, AT12(result), 5), "00000");
    EXPECT_EQ(shown(6, AT12(result), 5), "00346");
    EXPECT_EQ(shown(7, AT12(result), 5), "00000");
    EXPECT_EQ(shown(8, AT12(result), 5), "01493");
    // CHK00101 "X" for the default exit document only; "4" on the location.
    std::string codes;
    for (const RecordedCall& c : numbers.calls()) codes += c.args[0];
    EXPECT_EQ(codes, "X4");
    // Releases by table with blank keys, then the end's.
    ASSERT_EQ(releases.calls().size(), 4u);
    const char* tables[] = {"GRLALOCA", "ADMAESTQ", "GRLALOCA", "        "};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(releases.calls()[i].args[0], i < 3 ? "2" : "1");
        EXPECT_EQ(releases.calls()[i].args[2], "MTLP0012");
        EXPECT_EQ(releases.calls()[i].args[3], tables[i]);
        EXPECT_EQ(releases.calls()[i].args[4], pad("", 80));
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0012Screen);

// ---------------------------------------------------------------- save

class Mtlp0012Save : public Mtlp0012Test {};

TEST_P(Mtlp0012Save, PartToAnotherProjectThenWholeToAListedOne) {
    list_and_pick();  // ALM01 L001 "A", 10
    transfer_to("ALM01", "C", "00000003000", "P");
    // Row 3 (ALM02 "A", 20) whole to ALM01 "B" (row 2), which gains once.
    event('C', "MONTA-TELA1", {{AT12(selected_row), "003"}});
    transfer_to("ALM01", "B", "00000020000");
    end();
    EXPECT_EQ(result_after(), "00000");
    EXPECT_EQ(stock("ALM01", "A"), "7000");
    EXPECT_EQ(stock("ALM01", "C"), "3000");
    EXPECT_EQ(stock("ALM02", "A"), "<none>");
    EXPECT_EQ(stock("ALM01", "B"), "24000");
    // After the first save: row 1 reduced, row 2 selected ("P").
    const std::size_t first = 8;
    EXPECT_EQ(shown(first, ROW12(1, quantity), 11), "00000007000");
    EXPECT_EQ(shown(first, AT12(selected_row), 3), "002");
    EXPECT_EQ(last(AT12(row_count), 3), "002");
    EXPECT_EQ(last(ROW12(2, quantity), 11), "00000024000");
    EXPECT_EQ(count("ADMATRNS WHERE ATRNS_SINAL = '-'"), "2");
    EXPECT_EQ(count("ADMATRNS WHERE ATRNS_SINAL = '+' AND ATRNS_SEQUENCIA = 4"), "1");
    EXPECT_EQ(count("GRLABLOQ WHERE ABLOQ_TABELA = 'GRLALOCA'"), "0");
}

TEST_P(Mtlp0012Save, PostArgumentsInOrder) {
    RecordingFake post{routines::CHK00037, [](Args a) {
                           text_store(a[31].bytes(), "00000");
                           return 0;
                       }};
    list_and_pick();
    transfer_to("ALM02", "B", "00000004000");
    end();
    ASSERT_EQ(post.calls().size(), 1u);
    const std::vector<std::string>& a = post.calls()[0].args;
    ASSERT_EQ(a.size(), 37u);
    EXPECT_EQ(a[0], "1");
    EXPECT_EQ(a[1], pad("ITEM-A", 16));
    EXPECT_EQ(a[5], "TRS  ");
    EXPECT_EQ(a[8], pad("ALM01", 10));
    EXPECT_EQ(a[11], pad("A", 50));
    EXPECT_EQ(a[12], "TRE  ");
    EXPECT_EQ(a[15], pad("ALM02", 10));
    EXPECT_EQ(a[18], pad("B", 50));
    EXPECT_EQ(a[20], "10122026");
    EXPECT_EQ(a[21], "0930000000");
    EXPECT_EQ(a[25], "00000004000");
    EXPECT_EQ(a[29], "MTLP0012");
    EXPECT_EQ(a[30], pad("ANA", 15));
    EXPECT_EQ(a[32], "01");
}

TEST_P(Mtlp0012Save, RefusedOrUnpreparedPostWritesNothing) {
    // The third reading of the clock (the second date taken) finds the
    // origin shrunk to 1 after the list was read.
    int clock_reads = 0;
    ScopedFake shrinking_clock{routines::STDR0033, [&](Args a) {
                                   if (++clock_reads == 3) {
                                       EXPECT_EQ(db->exec("UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = 1 WHERE "
                                                          "AESTQ_LOCALIZACAO = 'ALM01     ' AND AESTQ_PROJETO = '" +
                                                          pad("A", 50) + "';"),
                                                 "");
                                   }
                                   text_store(a[0].bytes(), "202612100930000000   ");
                                   return 0;
                               }};
    list_and_pick();
    event('C', "LOCAL-ESTOQUE", {{FORM12(dest_location), pad("ALM02", 10)}});
    event('C', "COD-PROJETO-DEST", {{FORM12(dest_project), pad("B", 50)}});
    event('C', "QTD-TRANSACAO", {{FORM12(transfer_qty), "00000004000"}});
    event('C', "DATA-LIMITE");
    // Unprepared: the quantity changed since its check.
    event('P', "WIN1-MTLP0012", {{AT12(mode), "I"}, {FORM12(transfer_qty), "00000003000"}});
    event('C', "QTD-TRANSACAO", {{FORM12(transfer_qty), "00000004000"}});
    event('C', "DATA-LIMITE");
    // Refused: CHK00037 finds too little stock.
    event('P', "WIN1-MTLP0012", {{AT12(mode), "I"}});
    std::string lock_at_end;
    RecordingFake bracket{routines::CHK00035, [&](Args a) {
                              if (a[0].data[0] == 'F') lock_at_end = count("GRLABLOQ WHERE ABLOQ_TABELA = 'GRLALOCA'");
                              text_store(a[20].bytes(), "00000");
                              return 0;
                          }};
    end();
    EXPECT_EQ(shown(8, AT12(result), 5), "00003");
    EXPECT_EQ(shown(8, AT12(row_count), 3), "003");
    EXPECT_EQ(result_after(), "00975");
    EXPECT_EQ(last(AT12(row_count), 3), "000");
    EXPECT_EQ(stock("ALM01", "A"), "1000");
    EXPECT_EQ(stock("ALM02", "B"), "<none>");
    EXPECT_EQ(count("ADMATRNS"), "0");
    EXPECT_EQ(lock_at_end, "1");  // the rolled-back save kept the location's lock
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0012Save);

}  // namespace
}  // namespace erp::mtl::testing

// The unity unit goes on with the next test file.
#undef AT12
#undef FORM12
#undef ROW12
