// The posting run on the database: every part of the movement statement
// selected, posted and flagged, the control date recorded, nothing selected
// twice; the run's ends (bad parameters, a failing start reader, a fatal
// file status, a full table, a failing writer, a failing read).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pgms/ACT/ACTI0001.hpp"
#include "routines/ACT/ACTI0001.hpp"
#include "routines/CHK/CHK00142.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/INS/DA018N01.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA079C01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::act::acti0001_test {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kDll = routines::ACTI0001;

// Company 01, unit MATRIZ, the period after 30/11/2026 up to 31/12/2026.
constexpr std::string_view kFixture = R"SQL(
INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES
  ('CHK00097', '01', 'MATRIZ  ', '                       REQ  DEV                                                  CON  '),
  ('CHK00142', '01', 'MATRIZ  ', '                    OPC       TRE  TRS  ');
INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_GENERICO, ADOCU_USA_NORMA, ADOCU_CONTA_CONTAB, ADOCU_DEVOLUCAO, ADOCU_USA_CONT) VALUES
  ('01', 'MATRIZ  ', 'REQ  ', 'Requisição', 'N', 'S', '2.1.9.01   ', 'N', 'S'),
  ('01', 'MATRIZ  ', 'EXC  ', 'Excluída', 'S', 'S', '2.1.9.01   ', 'N', 'S'),
  ('01', 'MATRIZ  ', 'OFF  ', 'Sem contabilidade', 'S', 'S', '2.1.9.01   ', 'N', 'N'),
  ('01', 'MATRIZ  ', 'OPR  ', 'Produção', 'N', 'N', '2.1.1.01   ', 'N', 'S'),
  ('01', 'MATRIZ  ', 'CAL  ', 'Alocação', 'N', 'S', '2.1.9.01   ', 'N', 'S'),
  ('01', 'MATRIZ  ', 'NFS  ', 'Venda', 'N', 'S', '2.1.9.01   ', 'N', 'S'),
  ('01', 'MATRIZ  ', 'NRM  ', 'Recebimento', 'N', 'S', '2.1.9.01   ', 'N', 'S');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CONTA_REC, ADCIT_CONTA_ESTQ, ADCIT_CONTA_PROC, ADCIT_CONTA_DESP) VALUES
  ('01', 'MATRIZ  ', 'EIXO            ', '1.1.3.01   ', '1.1.4.01   ', '1.1.4.02   ', '3.1.1.01   ');
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_01, ATRNS_VALOR_MOD_01) VALUES
  ('01', 'MATRIZ  ', 'EIXO            ', '20261205', '0800000000', 'REQ  ', '0000000001', 'ALM01     ', '               ', '+', 'MONTADORA      ', 10, 100.50, 20.25),
  ('01', 'MATRIZ  ', 'EIXO            ', '20261205', '0900000000', 'REQ  ', '0000000001', 'ALM02     ', '               ', '+', 'MONTADORA      ', 5, 9.25, 0),
  ('01', 'MATRIZ  ', 'EIXO            ', '20261205', '1000000000', 'EXC  ', '0000000009', 'ALM01     ', '               ', '+', 'MONTADORA      ', 1, 10, 0),
  ('01', 'MATRIZ  ', 'EIXO            ', '20261205', '1100000000', 'OFF  ', '0000000009', 'ALM01     ', '               ', '+', 'MONTADORA      ', 1, 10, 0),
  ('01', 'MATRIZ  ', 'EIXO            ', '20261130', '0800000000', 'REQ  ', '0000000008', 'ALM01     ', '               ', '+', 'MONTADORA      ', 1, 10, 0),
  ('01', 'FILIAL  ', 'EIXO            ', '20261205', '0800000000', 'REQ  ', '0000000001', 'ALM01     ', '               ', '+', 'MONTADORA      ', 1, 10, 0),
  ('01', 'MATRIZ  ', 'EIXO            ', '20261206', '0800000000', 'OPR  ', '0000000002', 'ALM01     ', '               ', '-', 'MONTADORA      ', 3, 50, 0),
  ('01', 'MATRIZ  ', 'EIXO            ', '20261207', '0800000000', 'CAL  ', '0000000003', 'ALM01     ', '               ', '-', 'MONTADORA      ', 2, 40, 0),
  ('01', 'MATRIZ  ', 'EIXO            ', '20261208', '0800000000', 'NFS  ', '0000000004', 'ALM01     ', '               ', '-', 'MONTADORA      ', 1, 70, 0),
  ('01', 'MATRIZ  ', 'EIXO            ', '20261209', '0800000000', 'NRM  ', '0000000005', 'ALM01     ', '               ', '+', 'MONTADORA      ', 4, 200, 0),
  ('01', 'MATRIZ  ', 'EIXO            ', '20261212', '0800000000', 'REQ  ', '0000000006', 'ALM01     ', '               ', '+', 'MONTADORA      ', 2, 0, 0);
INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_DATA, AOPTR_COD_ITEM, AOPTR_DOCUMENTO, AOPTR_NUM_DOCUM, AOPTR_LOCALIZACAO, AOPTR_LOTE) VALUES
  ('01', 'MATRIZ  ', '0000000777', '20261206', 'EIXO            ', 'OPR  ', '0000000002', 'ALM01     ', '               ');
INSERT INTO CSTACALO (ACALO_EMPRESA, ACALO_UNIDADE, ACALO_NUM_OP, ACALO_LISTA, ACALO_LINHA, ACALO_COMPLEMENTO, ACALO_DATA, ACALO_COD_ITEM, ACALO_DOCUMENTO, ACALO_NUM_DOCUM, ACALO_LOCALIZACAO, ACALO_LOTE) VALUES
  ('01', 'MATRIZ  ', '0000000778', '1', '001', '00', '20261207', 'EIXO            ', 'CAL  ', '0000000003', 'ALM01     ', '               ');
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_APLICACAO, AOPSF_TIPO_OP, AOPSF_CONTA_1, AOPSF_CONTA_2, AOPSF_CONTA_3) VALUES
  ('01', 'MATRIZ  ', '0000000777', 'EIXO            ', 'MONTADORA      ', 'N', '1.1.4.07   ', '1.1.4.08   ', '1.1.4.09   '),
  ('01', 'MATRIZ  ', '0000000778', 'EIXO            ', 'MONTADORA      ', 'N', '1.1.4.07   ', '1.1.4.08   ', '1.1.4.10   '),
  ('01', 'MATRIZ  ', '0000000779', 'EIXO            ', 'REPOSICAO      ', 'S', '1.1.4.07   ', '1.1.4.08   ', '1.1.4.11   ');
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_COD_ITEM, ANFTR_DOCUMENTO, ANFTR_NUM_DOCUM, ANFTR_LOCALIZACAO, ANFTR_DATA) VALUES
  ('01', 'MATRIZ  ', 'S', '0000000050', '01', '001', '               ', 'EIXO            ', 'NFS  ', '0000000004', 'ALM01     ', '20261208');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_COD_FISCAL) VALUES
  ('01', 'MATRIZ  ', 'S', '0000000050', '01', '5101');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_CONTABIL) VALUES
  ('01', 'MATRIZ  ', 'EIXO            ', '4.1.1.01   ');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO) VALUES ('01', 'MATRIZ  ', 'E01', 'NRM  ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO_NF) VALUES ('01', 'MATRIZ  ', '0000000060', 'E01');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_COD_FISCAL, ANRMI_APLICACAO) VALUES
  ('01', 'MATRIZ  ', '0000000060', '001', 'EIXO            ', '1101', 'MONTADORA      ');
INSERT INTO ADMANRTR (ANRTR_EMPRESA, ANRTR_UNIDADE, ANRTR_NUM_NRM, ANRTR_LINHA_NRM, ANRTR_COD_ITEM, ANRTR_DOCUMENTO, ANRTR_NUM_DOCUM, ANRTR_LOCALIZACAO, ANRTR_LOTE) VALUES
  ('01', 'MATRIZ  ', '0000000060', '001', 'EIXO            ', 'NRM  ', '0000000005', 'ALM01     ', '               ');
INSERT INTO CSTABENE (ABENE_EMPRESA, ABENE_UNIDADE, ABENE_NUM_OP, ABENE_NUM_NRM, ABENE_LINHA_NRM, ABENE_DATA_CAD, ABENE_VALOR_MAP1, ABENE_VALOR_MOD1) VALUES
  ('01', 'MATRIZ  ', '0000000777', '0000000060', '001', '20261210', 15, 5);
INSERT INTO CSTACOPB (ACOPB_EMPRESA, ACOPB_UNIDADE, ACOPB_NUM_OP, ACOPB_DATA, ACOPB_HORA, ACOPB_QTD_ESTOQUE, ACOPB_VALOR_MAP_01, ACOPB_VALOR_MOD_01) VALUES
  ('01', 'MATRIZ  ', '0000000779', '20261211', '0800000000', 4, 300, 12.5);
INSERT INTO CTBAPLCT (APLCT_CONTA, APLCT_DESCRICAO) VALUES ('1.1.4.01   ', 'Estoques de produtos');
)SQL";

std::string parameters(std::string_view up_to = "31122026", std::string_view after = "30112026") {
    PostingParameters p;
    p.posted_up_to.set(up_to);
    p.posted_after.set(after);
    p.entry_code_a.set("LCA01");
    p.rule_account.set("2.1.5.01");
    p.entry_code_b.set("LCB01");
    p.excluded_document.set("EXC");
    return {reinterpret_cast<const char*>(&p), sizeof p};
}

class PostingRun : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return std::string(kFixture); }

    erp::testing::BatchRunItems run(const std::string* record) {
        parameter_deletes = 0;
        ScopedFake deleter(routines::STDR0019, [this](Args a) {
            ++parameter_deletes;
            files::delete_file(files::native_path(a[1].str()));
            return 0;
        });
        return erp::testing::run_batch_program(kDll, {"01", "MATRIZ  "}, *db, out_.path() / "CTBLGCOP", record,
                                               (out_.path() / "nada").string());
    }

    std::vector<std::string> rows(std::string_view select, std::size_t width) {
        std::vector<std::string> out;
        std::string buffer(width, ' ');
        db::for_each_row(ctx(), select, {db::Column{{buffer.data(), width}, db::Kind::Text}}, [&] {
            out.push_back(buffer);
            return true;
        });
        return out;
    }
    // Side, account, counterpart, document and amount of every entry.
    std::vector<std::string> entries() {
        std::vector<std::string> out;
        Text<1> side;
        Text<11> account, counterpart;
        Text<10> document;
        Text<20> amount;
        db::for_each_row(ctx(),
                         "SELECT ALANC_DEB_CRED,ALANC_CONTA,ALANC_CONTRA,ALANC_DOCUMENTO,ALANC_VALOR FROM CTBALANC "
                         "ORDER BY ALANC_SEQUENCIA",
                         {db::text(side), db::text(account), db::text(counterpart), db::text(document),
                          db::text(amount)},
                         [&] {
                             Num<10, 2> value(Decimal::parse(amount.trimmed()));
                             out.push_back(side.str() + account.str() + counterpart.str() + document.str() +
                                           value.value().str());
                             return true;
                         });
        return out;
    }
    std::string flags(std::string_view select) {
        std::string s;
        for (const auto& r : rows(select, 1)) s += r;
        return s;
    }
    std::string transaction_flags() {
        return flags("SELECT ATRNS_FLAG_CTB FROM ADMATRNS ORDER BY ATRNS_UNIDADE, ATRNS_DATA, ATRNS_HORA");
    }
    std::vector<std::string> control() {
        return rows("SELECT ACTRL_DATA FROM CTBACTRL WHERE ACTRL_EMPRESA = '01' AND ACTRL_ORIGEM = 'TR'", 8);
    }

    void expect_refused_read();

    int parameter_deletes = 0;
    ScopedFake clock_{routines::STDR0033, [](Args a) {
                          text_store(a[0].bytes(), "202612131530000000");
                          return 0;
                      }};
    ScopedFake company_{routines::CHK00144, [](Args a) {
                            text_store(a[1].bytes(), "E");
                            text_store(a[2].bytes(), "00042");
                            text_store(a[10].bytes(), "00000");
                            return 0;
                        }};
    erp::testing::TempFolder out_;
};

std::string trim_all(std::vector<std::string> v) {
    std::string s;
    for (auto& r : v) {
        const auto e = r.find_last_not_of(' ');
        s += r.substr(0, e + 1) + "\n";
    }
    return s;
}

TEST_P(PostingRun, PostsEveryPartFlagsItsSourcesAndRecordsTheDate) {
    const std::string p = parameters();
    const auto r = run(&p);
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(parameter_deletes, 1);
    // In the order of date, document, number: REQ (1a), OPR (2, the
    // document's account), CAL (3, the order's third account), NFS (4, the
    // item's sales account), NRM (6, receiving account), the receiving
    // note's costs (5), the order's costs (7); the zero movement nothing.
    EXPECT_EQ(trim_all(entries()),
              "D1.1.4.01   2.1.5.01   REQ       130.00\n"
              "C2.1.5.01   1.1.4.01   REQ       130.00\n"
              "C1.1.4.01   2.1.1.01   OPR       50.00\n"
              "D2.1.1.01   1.1.4.01   OPR       50.00\n"
              "C1.1.4.01   1.1.4.10   CAL       40.00\n"
              "D1.1.4.10   1.1.4.01   CAL       40.00\n"
              "C1.1.4.01   4.1.1.01   NFS       70.00\n"
              "D4.1.1.01   1.1.4.01   NFS       70.00\n"
              "D1.1.4.01   1.1.3.01   NRM       200.00\n"
              "C1.1.3.01   1.1.4.01   NRM       200.00\n"
              "C1.1.3.01   1.1.4.09   NRM       20.00\n"
              "D1.1.4.09   1.1.3.01   NRM       20.00\n"
              "D3.1.1.01   1.1.4.02   OPC       312.50\n"
              "C1.1.4.02   3.1.1.01   OPC       312.50\n");
    // FILIAL's row, then MATRIZ by date and time: 30/11 (before the
    // period), REQ twice, EXC, OFF, OPR, CAL, NFS, NRM, the zero REQ.
    EXPECT_EQ(transaction_flags(), "  SS  SSSSS");
    EXPECT_EQ(flags("SELECT ABENE_FLAG_CTB FROM CSTABENE"), "S");
    EXPECT_EQ(flags("SELECT ACOPB_FLAG_CTB FROM CSTACOPB"), "S");
    EXPECT_EQ(control(), std::vector<std::string>{"20261231"});
    EXPECT_EQ(rows("SELECT ALANC_HISTORICO FROM CTBALANC WHERE ALANC_SEQUENCIA = 1", 55)[0],
              "Estoques de produtos" + std::string(35, ' '));

    // A second run selects nothing.
    const auto again = run(&p);
    EXPECT_EQ(again.result.view(), "00000");
    EXPECT_EQ(entries().size(), 14u);
}

TEST_P(PostingRun, AnAfterDateAtOrPastTheUpToDateSelectsNothingAndStillRecordsTheDate) {
    const std::string p = parameters("05122026", "05122026");
    EXPECT_EQ(run(&p).result.view(), "00000");
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(transaction_flags(), std::string(11, ' '));
    EXPECT_EQ(control(), std::vector<std::string>{"20261205"});
}

TEST_P(PostingRun, ParametersWithoutDaysEndTheRunBeforeTheStatement) {
    for (const std::string& p : {parameters("31132026"), parameters("31122026", "        ")}) {
        const auto r = run(&p);
        EXPECT_EQ(r.result.view(), "00018");
        EXPECT_EQ(parameter_deletes, 1);
    }
    // An empty record: 01442, the file kept.
    const std::string empty;
    EXPECT_EQ(run(&empty).result.view(), "01442");
    EXPECT_EQ(parameter_deletes, 0);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(control().empty());
}

TEST_P(PostingRun, AFailingStartReaderStopsEverythingButDeletesTheParameterFile) {
    ScopedFake settings(routines::CHK00142, [](Args a) {
        text_store(a[2].bytes(), "01599");
        return 0;
    });
    const std::string p = parameters();
    EXPECT_EQ(run(&p).result.view(), "01599");
    EXPECT_EQ(parameter_deletes, 1);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(control().empty());
}

TEST_P(PostingRun, AFatalStatusOnTheParameterFileKeepsIt) {
    int reported = 0;
    ScopedFake file_error(routines::STDR0028, [&](Args a) {
        EXPECT_EQ(a[0].str(), "CTBLGCOP");
        ++reported;
        return 0;
    });
    // A folder where the parameter file should be: the run refuses it before
    // its first step, naming the path, and so reports no file status.
    fs::create_directory(out_.path() / "CTBLGCOP");
    const auto r = run(nullptr);
    EXPECT_EQ(r.result.view(), "01472");
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(parameter_deletes, 0);
    EXPECT_EQ(r.print.view(), std::string(256, ' '));
    EXPECT_TRUE(entries().empty());
}

TEST_P(PostingRun, AFailingEntryRollsItsMovementBackAndStopsPosting) {
    int calls = 0;
    ScopedFake writer(routines::DA018N01, [&](Args a) {
        ++calls;
        if (calls == 6) return -1;  // the second entry of the third movement
        db::StatementRunner w(db::DbContext::from_fields(a[24].str(), a[25], a[26]));
        db::SqlBuilder s;
        s << "INSERT INTO CTBALANC (ALANC_EMPRESA,ALANC_UNIDADE,ALANC_SEQUENCIA,ALANC_DOCUMENTO,ALANC_DEB_CRED) "
             "VALUES ('01','MATRIZ  ',";
        s.digits(std::to_string(calls)) << ",";
        s.text(a[0].str()) << ",";
        s.text(a[5].str()) << ")";
        return w.run(s);
    });
    const std::string p = parameters();
    const auto r = run(&p);
    EXPECT_NE(r.result.view(), "00000");
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(trim_all(rows("SELECT ALANC_DOCUMENTO FROM CTBALANC ORDER BY ALANC_SEQUENCIA", 10)),
              "REQ\nREQ\nOPR\nOPR\n");
    // REQ and OPR flagged; CAL (the third) and everything after untouched.
    EXPECT_EQ(transaction_flags(), "  SS  S    ");
    EXPECT_EQ(flags("SELECT ABENE_FLAG_CTB FROM CSTABENE"), " ");
    EXPECT_TRUE(control().empty());
    EXPECT_EQ(parameter_deletes, 1);
}

// A run whose read of the movements the database refused: 01599, nothing
// posted or flagged, no date recorded, the parameter file deleted.
void PostingRun::expect_refused_read() {
    const std::string p = parameters();
    EXPECT_EQ(run(&p).result.view(), "01599");
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(transaction_flags(), std::string(11, ' '));
    EXPECT_TRUE(control().empty());
    EXPECT_EQ(parameter_deletes, 1);
}

TEST_P(PostingRun, AStatementTheDatabaseRefusesPostsNothing) {
    ASSERT_EQ(db->exec("DROP TABLE CSTACOPB;"), "");
    expect_refused_read();
}

TEST_P(PostingRun, AFetchTheDatabaseRefusesPostsNothing) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "a sum that overflows fails only on SQLite";
    // Two quantities whose sum overflows SQLite's integers: the read of
    // the grouped rows fails after the statement ran.
    ASSERT_EQ(db->exec("UPDATE ADMATRNS SET ATRNS_QTD_ESTOQUE = 9223372036854775807 WHERE ATRNS_DOCUMENTO = 'REQ  ' "
                       "AND ATRNS_NUM_DOCUM = '0000000001';"),
              "");
    expect_refused_read();
}

// A table of `rows` movements of their own (zero values: no entries), the
// flag writer counting its calls.
class FullTable : public PostingRun {
protected:
    void fill(int rows) {
        const std::string sql =
            "DELETE FROM ADMATRNS;\nDELETE FROM CSTABENE;\nDELETE FROM CSTACOPB;\n"
            "INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, "
            "ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_APLICACAO, "
            "ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_01, ATRNS_SEQUENCIA) WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N "
            "WHERE I < " + std::to_string(rows) + ") SELECT '01', 'MATRIZ  ', 'EIXO            ', '20261205', "
            "'0800000000', 'REQ  ', SUBSTR('0000000000' || I, LENGTH('0000000000' || I) - 9, 10), 'ALM01     ', "
            "'               ', '+', 'MONTADORA      ', 1, 0, I FROM N;";
        ASSERT_EQ(db->exec(sql), "");
    }
    int flagged = 0;
    ScopedFake flagger{routines::DA079C01, [this](Args) {
                           ++flagged;
                           return 0;
                       }};
};

TEST_P(FullTable, HoldsAtMost89999Movements) {
    fill(89999);
    const std::string p = parameters();
    EXPECT_EQ(run(&p).result.view(), "00000");
    EXPECT_EQ(flagged, 89999);
    EXPECT_EQ(control(), std::vector<std::string>{"20261231"});

    fill(90000);
    flagged = 0;
    ASSERT_EQ(db->exec("DELETE FROM CTBACTRL;"), "");
    const auto r = run(&p);
    EXPECT_EQ(r.result.view(), "00597");
    EXPECT_EQ(flagged, 0);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(control().empty());
    EXPECT_EQ(parameter_deletes, 1);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(FullTable);

ERP_DB_TEST_ON_BOTH_BACKENDS(PostingRun);

}  // namespace
}  // namespace erp::act
