// The list fillers: the table fillers CBXP0001 and CBXP0002 (load of at most
// 90 rows, the operations, an empty table, no database call but for a load)
// and the consult lists CBXP0022, CBXP0023 and CBXP0029.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routines/CBX/CBXP0001.hpp"
#include "routines/CBX/CBXP0002.hpp"
#include "routines/CBX/CBXP0022.hpp"
#include "routines/CBX/CBXP0023.hpp"
#include "routines/CBX/CBXP0029.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::fillers_test {
namespace {

constexpr const char* kDocuments = routines::CBXP0001;
constexpr const char* kQualifications = routines::CBXP0002;

std::string code5(int n) {
    std::string s = std::to_string(n);
    return std::string(5 - s.size(), '0') + s;
}

class TableFillerTest : public WriterTest {
protected:
    void SetUp() override {
        WriterTest::SetUp();
        erp::cancel(kDocuments);
        erp::cancel(kQualifications);
        documents = {"R", field("", 5), field("", 80), " ", " ", " ", " ", " ", field("", 11), "99",
                     std::string(540, '*'), "12345"};
    }
    void TearDown() override {
        erp::cancel(kDocuments);
        erp::cancel(kQualifications);
        WriterTest::TearDown();
    }
    // Qualifying documents 1 to n (description "DOC n", account "ACC n"),
    // inserted in reverse order, and three that do not qualify.
    void seed_documents(int n) {
        std::string sql;
        for (int i = n; i >= 1; --i)
            sql += "INSERT INTO GRLADOCU (ADOCU_EMPRESA,ADOCU_UNIDADE,ADOCU_CODIGO,ADOCU_DESCRICAO,ADOCU_SINAL,ADOCU_GENERICO,ADOCU_ESTATISTICA,ADOCU_DEV_ESP,ADOCU_USA_NORMA,ADOCU_CONTA_CONTAB) VALUES ('01','AB      ','" + code5(i) + "','DOC " + std::to_string(i) +
                   "','-','S','E','D','N','ACC " + std::to_string(i) + "');\n";
        sql += "INSERT INTO GRLADOCU (ADOCU_EMPRESA,ADOCU_UNIDADE,ADOCU_CODIGO,ADOCU_DESCRICAO,ADOCU_SINAL,ADOCU_GENERICO,ADOCU_ESTATISTICA,ADOCU_DEV_ESP,ADOCU_USA_NORMA,ADOCU_CONTA_CONTAB) VALUES ('01','AB      ','00000','MAIS','+','S','E','D','N','X');\n"
               "INSERT INTO GRLADOCU (ADOCU_EMPRESA,ADOCU_UNIDADE,ADOCU_CODIGO,ADOCU_DESCRICAO,ADOCU_SINAL,ADOCU_GENERICO,ADOCU_ESTATISTICA,ADOCU_DEV_ESP,ADOCU_USA_NORMA,ADOCU_CONTA_CONTAB) VALUES ('01','AB      ','0000A','NAO GEN','-','N','E','D','N','X');\n"
               "INSERT INTO GRLADOCU (ADOCU_EMPRESA,ADOCU_UNIDADE,ADOCU_CODIGO,ADOCU_DESCRICAO,ADOCU_SINAL,ADOCU_GENERICO,ADOCU_ESTATISTICA,ADOCU_DEV_ESP,ADOCU_USA_NORMA,ADOCU_CONTA_CONTAB) VALUES ('01','CD      ','00000','OUTRA','-','S','E','D','N','X');\n";
        exec(sql);
    }
    int fill(const char* operation, std::string code = field("", 5)) {
        documents[0] = operation;
        documents[1] = code;
        return call(kDocuments, documents);
    }
    std::vector<std::string> documents;
};

TEST_P(TableFillerTest, ListsTheFirstNinetyInCodeOrderAndAnswersFromTheKeptRows) {
    seed_documents(91);
    documents[1] = "00003";
    EXPECT_EQ(fill("C", "00003"), 0);  // the first call loads, whatever the operation
    EXPECT_EQ(documents[9], "90");
    std::string list;
    for (int i = 1; i <= 90; ++i) list += code5(i) + "\n";
    EXPECT_EQ(documents[10], list);
    // Entry 1's details without searching; the code and RESULT-CODE untouched.
    EXPECT_EQ(documents[1], "00003");
    EXPECT_EQ(documents[2], field("DOC 1", 80));
    EXPECT_EQ(documents[3] + documents[4] + documents[5] + documents[6] + documents[7], "-SEDN");
    EXPECT_EQ(documents[8], field("ACC 1", 11));
    EXPECT_EQ(documents[11], "12345");

    // From here on no call reads the table.
    exec("DROP TABLE GRLADOCU;");
    EXPECT_EQ(fill("C", "00050"), 0);
    EXPECT_EQ(documents[2], field("DOC 50", 80));
    EXPECT_EQ(documents[8], field("ACC 50", 11));
    EXPECT_EQ(documents[11], "00000");
    EXPECT_EQ(fill("C", "00091"), 0);  // not among the 90
    EXPECT_EQ(documents[11], "00336");
    EXPECT_EQ(documents[2], field("DOC 50", 80));  // details as they were
    documents[11] = "12345";
    EXPECT_EQ(fill("D", "99999"), 0);
    EXPECT_EQ(documents[11], "12345");
    EXPECT_EQ(documents[2], field("DOC 50", 80));
    EXPECT_EQ(fill("D", "00090"), 0);
    EXPECT_EQ(documents[2], field("DOC 90", 80));
    documents[10] = std::string(540, '*');
    EXPECT_EQ(fill(" ", "00090"), 0);
    EXPECT_EQ(documents[1], field("", 5));
    EXPECT_EQ(documents[2], field("DOC 1", 80));
    EXPECT_EQ(documents[10], list);
    EXPECT_EQ(fill("X", "00090"), 0);  // any other letter: nothing
    EXPECT_EQ(documents[2], field("DOC 1", 80));
    EXPECT_EQ(reports, 0);

    // "R" reads again: the table is gone, so the list is empty, message
    // 336, and the next call loads again.
    EXPECT_EQ(fill("R"), 0);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(documents[9], "00");
    EXPECT_EQ(documents[10], std::string(540, ' '));
    EXPECT_EQ(documents[11], "00336");
    db::clear_failed(db->conn());
    EXPECT_EQ(fill("D", "00001"), 0);
    EXPECT_EQ(reports, 2);
}

TEST_P(TableFillerTest, AnEmptyTableAnswersItsMessageAndLoadsAgainOnTheNextCall) {
    EXPECT_EQ(fill(" "), 0);
    EXPECT_EQ(documents[9], "00");
    EXPECT_EQ(documents[11], "00336");
    EXPECT_EQ(documents[10], std::string(540, ' '));
    seed_documents(2);
    EXPECT_EQ(fill("D", "00002"), 0);  // loads again: entry 1, no search
    EXPECT_EQ(documents[9], "02");
    EXPECT_EQ(documents[10], "00001\n00002\n" + std::string(528, ' '));
    EXPECT_EQ(documents[2], field("DOC 1", 80));

    // The qualifications: 141, 99 rows of 3, at most 90 loaded.
    std::vector<std::string> q{" ", "  ", field("", 20), "77", std::string(297, '*'), "00000"};
    EXPECT_EQ(call(kQualifications, q, Tail::database_only), 0);
    EXPECT_EQ(q[3], "00");
    EXPECT_EQ(q[5], "00141");
    std::string sql;
    for (int i = 95; i >= 1; --i)
        sql += "INSERT INTO GRLAQUAL (AQUAL_CODIGO, AQUAL_ABREVIADA) VALUES ('" + code5(i).substr(3) + "','QUAL " + std::to_string(i) + "');\n";
    exec(sql);
    q[5] = "00000";
    EXPECT_EQ(call(kQualifications, q, Tail::database_only), 0);
    EXPECT_EQ(q[3], "90");
    EXPECT_EQ(q[4].substr(0, 9), "01\n02\n03\n");
    EXPECT_EQ(q[4].substr(267), "90\n" + std::string(27, ' '));
    EXPECT_EQ(q[2], field("QUAL 1", 20));
    q[0] = "C";
    q[1] = "91";
    EXPECT_EQ(call(kQualifications, q, Tail::database_only), 0);
    EXPECT_EQ(q[5], "00141");
    q[1] = "07";
    EXPECT_EQ(call(kQualifications, q, Tail::database_only), 0);
    EXPECT_EQ(q[5], "00000");
    EXPECT_EQ(q[2], field("QUAL 7", 20));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(TableFillerTest);

// ---------------------------------------------------------------- consult lists

struct Entry {
    std::string text;  // Latin-1
    std::string window;
};

struct ConsultList {
    const char* path;
    std::vector<Entry> entries;
};

const std::vector<ConsultList>& consult_lists() {
    static const std::vector<ConsultList> lists = {
        {routines::CBXP0022,
         {{"Anexos da NRM", "LKPW0178"},
          {"Conhecimento de Frete da NRM", "LKPW0164"},
          {"Consulta Geral da Empresa", "LKPW0051"},
          {"Dados Gerais da Nota de Recebimento de Material", "LKPW0184"},
          {"Documentos Referenciados", "LKPW0033"},
          {"Faturamento da Nota de Recebimento de Material", "LKPW0165"},
          {"Informac\xE7\xF5s Adicionais", "LKPW0030"},
          {"Itens da Nota de Recebimento de Material", "LKPW0067"},
          {"Lan\xE7" "amentos do Registro de Entrada", "LKPW0171"},
          {"Movimenta\xE7\xE3o de Estoque", "LKPW0175"},
          {"Notas Fiscais Devolvidas pela NRM", "LKPW0146"},
          {"Observa\xE7\xE3o da Nota de Recebimento de Material", "LKPW0008"}}},
        {routines::CBXP0023,
         {{"Arquivos Externos Associados a Nota Fiscal", "LKPW0173"},
          {"Dados Adicionais da Nota Fiscal", "LKPW0177"},
          {"Dados Gerais da Nota Fiscal", "LKPW0167"},
          {"Devolu\xE7\xF5" "es Feitas por NRM", "LKPW0147"},
          {"Duplicatas da Nota Fiscal", "LKPW0166"},
          {"Geral da Empresa", "LKPW0051"},
          {"Informa\xE7\xF5" "es Adicionais", "LKPW0031"},
          {"Lan\xE7" "amentos do Registro de Sa\xED" "da", "LKPW0172"},
          {"Linhas da Nota Fiscal", "LKPW0073"},
          {"Movimenta\xE7\xE3o de Estoque", "LKPW0118"},
          {"Notas Fiscais Referenciadas", "LKPW0179"},
          {"Observa\xE7\xE3o da Nota Fiscal", "LKPW0032"},
          {"Reserva de Material", "LKPW0174"},
          {"Romaneios da Nota Fiscal", "LKPW0169"},
          {"Valores Totais da Nota Fiscal", "LKPW0013"},
          {"Volumes da Nota Fiscal", "LKPW0168"}}},
        {routines::CBXP0029,
         {{"Apontamentos da OP", "LKPW0185"},
          {"Apontamentos de N\xE3o Conformidades", "LKPW0170"},
          {"Grupos de Trabalho", "LKPW0176"},
          {"Localiza\xE7\xF5" "es de Estoque", "LKPW0180"},
          {"Paradas Imprevistas", "LKPW0181"},
          {"Paradas Programadas", "LKPW0182"},
          {"Programa\xE7\xE3o de Turnos", "LKPW0183"},
          {"Qualifica\xE7\xE3o do Recurso", "LKPW0028"}}},
    };
    return lists;
}

// Calls a consult list with the fields (operation, row, caller, text,
// window, priority, count, list, RESULT-CODE) and a tail it does not use.
int consult(const char* path, std::vector<std::string>& f) {
    std::vector<std::string> all = f;
    all.insert(all.end(), {"01", "AB      ", "SYBASEANY      ", std::string(4, '\0'), std::string(4, '\0')});
    std::vector<ArgView> views;
    for (std::string& s : all) views.push_back({s.data(), s.size()});
    const int rc = Registry::instance().call(path, Args(views.data(), views.size()));
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = all[i];
    return rc;
}

TEST(ConsultListTest, ListsTheirEntriesAndFindTheChosenText) {
    for (const ConsultList& l : consult_lists()) {
        SCOPED_TRACE(l.path);
        erp::cancel(l.path);
        std::vector<std::string> f{"D", "77", "LKPW0007", field("Geral da Empresa", 55), "XXXXXXXX", "5", "99",
                                   std::string(5544, '*'), "54321"};
        ASSERT_EQ(consult(l.path, f), 0);
        // The first call builds and acts as " ": no search.
        std::string list;
        for (const Entry& e : l.entries) list += field(e.text, 55) + "\n";
        list.resize(5544, ' ');
        const std::string count = (l.entries.size() < 10 ? "0" : "") + std::to_string(l.entries.size());
        EXPECT_EQ(f[6], count);
        EXPECT_EQ(f[7], list);
        EXPECT_EQ(f[3], field("", 55));
        EXPECT_EQ(f[4], l.entries[0].window);
        EXPECT_EQ(f[5], "9");
        EXPECT_EQ(f[1], "77");
        EXPECT_EQ(f[8], "54321");  // never written

        for (std::size_t i = 0; i < l.entries.size(); ++i) {
            f[0] = i % 2 ? "C" : "D";
            f[3] = field(l.entries[i].text, 55);
            f[4] = "XXXXXXXX";
            f[5] = "0";
            ASSERT_EQ(consult(l.path, f), 0);
            EXPECT_EQ(f[1], (i < 9 ? "0" : "") + std::to_string(i + 1));
            EXPECT_EQ(f[4], l.entries[i].window);
            EXPECT_EQ(f[5], "9");
        }
        // Any other difference finds nothing and changes nothing.
        f[3] = field(l.entries[0].text + ".", 55);
        const std::vector<std::string> before = f;
        ASSERT_EQ(consult(l.path, f), 0);
        EXPECT_EQ(f, before);
        f[0] = "X";
        f[3] = field(l.entries[0].text, 55);
        const std::vector<std::string> other = f;
        ASSERT_EQ(consult(l.path, f), 0);
        EXPECT_EQ(f, other);

        // "R" builds again and leaves the chosen fields; " " blanks the text.
        f[0] = "R";
        f[7] = std::string(5544, '*');
        f[6] = "99";
        ASSERT_EQ(consult(l.path, f), 0);
        EXPECT_EQ(f[7], list);
        EXPECT_EQ(f[6], count);
        EXPECT_EQ(f[3], field(l.entries[0].text, 55));
        f[0] = " ";
        f[4] = "XXXXXXXX";
        ASSERT_EQ(consult(l.path, f), 0);
        EXPECT_EQ(f[3], field("", 55));
        EXPECT_EQ(f[4], l.entries[0].window);
        erp::cancel(l.path);
    }
}

}  // namespace
}  // namespace erp::pgms::testing
