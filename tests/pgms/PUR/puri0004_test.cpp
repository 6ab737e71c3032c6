// The price-collection letters PURI0004 on the purchasing batch frame: the
// statement for the filters, printed letters (placeholders, item blocks,
// pages), the empty run, e-mailed letters through the mail sender CHK00196
// (outbox, queue, mail command), the list of letters not sent and a mark
// that fails, on both back ends. Prints are golden files.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "pgms/common/batch_frame.hpp"
#include "pgms/common/mail_sender_call.hpp"
#include "routines/CHK/CHK00080.hpp"
#include "routines/INS/DA007C01.hpp"
#include "routines/PUR/PURI0004.hpp"
#include "routines/STDR/STDR0022.hpp"
#include "routines/STDR/STDR0032.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/overlapping_runs.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur {
std::string puri0004_statement(std::string_view record, std::string_view company, std::string_view unit);
}

namespace erp::pur::puri0004_test {
namespace {

namespace fs = std::filesystem;
using erp::testing::file_bytes;

const fs::path kGolden = fs::path(ERP_PUR_GOLDEN_DIR) / "puri0004";
constexpr std::string_view kDll = routines::PURI0004;

std::string outside_trim(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// The 227-character run-parameter record.
struct Filters {
    std::string buyer = " ", buyer_from, buyer_to;
    std::string collection = " ", collection_from, collection_to;
    std::string requisition = " ", requisition_from, requisition_to;
    std::string supplier = " ", supplier_from, supplier_to;
    std::string blank_path = "0";
    std::string subject = "Coleta de precos";
};

std::string record_of(const Filters& f) {
    return fmt::format("{:<80.80}{:1.1}{:<2.2}{:<2.2}{:1.1}{:<10.10}{:<10.10}{:1.1}{:<10.10}{:<10.10}{:1.1}{:<5.5}"
                       "{:<5.5}{:1.1}{:<2.2}{:<3.3}{:<3.3}{:<80.80}",
                       "EMPRESA DE TESTE", f.buyer, f.buyer_from, f.buyer_to, f.collection, f.collection_from,
                       f.collection_to, f.requisition, f.requisition_from, f.requisition_to, f.supplier,
                       f.supplier_from, f.supplier_to, f.blank_path, "", "SN ", "", f.subject);
}

// ---------------------------------------------------------------- statements

TEST(Puri0004Statement, FiltersOffEqualAndRange) {
    Filters off;
    Filters equal;
    equal.buyer = equal.collection = equal.requisition = equal.supplier = "1";
    equal.buyer_from = equal.buyer_to = "01";
    equal.collection_from = equal.collection_to = "0000000701";
    equal.requisition_from = equal.requisition_to = "0000009501";
    equal.supplier_from = equal.supplier_to = "00310";
    Filters range = equal;
    range.buyer_to = "09";
    range.collection_to = "0000000799";
    range.requisition_to = "0000009599";
    range.supplier_to = "00999";
    std::string all;
    for (const Filters* f : {&off, &equal, &range}) all += puri0004_statement(record_of(*f), "01", "MATRIZ  ") + "\n";
    erp::testing::expect_golden(all, kGolden / "statements.sql");

    const std::string s_off = puri0004_statement(record_of(off), "01", "MATRIZ  ");
    EXPECT_EQ(s_off.find("ACOLE_TIPO_EMPR = 'F'"), std::string::npos);
    EXPECT_NE(s_off.find("WHERE ACOLE_EMPRESA = '01' AND ACOLE_UNIDADE = 'MATRIZ  ' AND  ACOLE_STATUS IN (' ','R') AND "),
              std::string::npos);
    const std::string s_range = puri0004_statement(record_of(range), "01", "MATRIZ  ");
    EXPECT_NE(s_range.find(" ARCCD_COMPRADOR  >= '01' AND ARCCD_COMPRADOR  <= '09' AND "), std::string::npos);
    EXPECT_NE(s_range.find(" ACOLE_TIPO_EMPR = 'F' AND ACOLE_COD_EMPR >= '00310' AND ACOLE_COD_EMPR <= '00999' AND "),
              std::string::npos);
}

TEST(Puri0004Statement, AQuoteStaysDataAndARangeNotOfDigitsIsRefused) {
    Filters f;
    f.buyer = "1";
    f.buyer_from = f.buyer_to = "'X";
    EXPECT_NE(puri0004_statement(record_of(f), "01", "MATRIZ  ").find(" ARCCD_COMPRADOR = '''X' AND "),
              std::string::npos);
    Filters bad;
    bad.collection = "1";
    bad.collection_from = "1' OR '1'='";
    bad.collection_to = "0000000009";
    EXPECT_THROW(puri0004_statement(record_of(bad), "01", "MATRIZ  "), db::SqlValueError);
}

// ---------------------------------------------------------------- routines

TEST(Puri0004Routines, DayNumbersGoBothWaysAndMonthNamesArePortuguese) {
    Text<8> date("20250223");
    char day[4] = {0, 0, 0, 0};
    EXPECT_EQ(call(routines::STDR0022, date, day), 0);
    std::uint32_t n = 0;
    for (char c : day) n = (n << 8) | static_cast<unsigned char>(c);
    n += 10;
    for (int i = 0; i < 4; ++i) day[i] = static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
    Text<8> back("00000000");
    EXPECT_EQ(call(routines::STDR0022, back, day), 0);
    EXPECT_EQ(back.view(), "20250305");
    const char first[4] = {0, 0, 0, 1};
    std::copy_n(first, 4, day);
    back.set("00000000");
    call(routines::STDR0022, back, day);
    EXPECT_EQ(back.view(), "16010101");
    const char none[4] = {0, 0, 0, 0};
    std::copy_n(none, 4, day);
    back.set("00000000");
    EXPECT_EQ(call(routines::STDR0022, back, day), 1);
    EXPECT_EQ(back.view(), "00000000");

    Text<1> code("2");
    Text<3> short_name;
    Text<9> name;
    Text<2> month("03");
    EXPECT_EQ(call(routines::STDR0032, code, short_name, name, month), 0);
    EXPECT_EQ(name.view(), "mar\xe7o    ");
    EXPECT_EQ(short_name.view(), "mar");
    month.set("13");
    EXPECT_EQ(call(routines::STDR0032, code, short_name, name, month), 1);
    EXPECT_EQ(name.view(), "         ");
}

TEST(Puri0004Routines, BodyPathsAreNewFilesForTheUserAlone) {
    erp::testing::TempFolder tmp;
    setenv("ERP_TEMP_DIR", tmp.path().c_str(), 1);
    for (const char* kind : {"T", "H"}) {
        Text<1> k(kind);
        Text<8> caller("PURI0004"), base("SUPREMCP");
        Text<256> path;
        Text<15> type("SYBASEANY");
        char env[4] = {}, conn[4] = {};
        call(routines::STDR0039, k, caller, base, path, type, env, conn);
        const std::string p = outside_trim(path.view());
        EXPECT_TRUE(p.ends_with(kind[0] == 'T' ? ".txt" : ".html")) << p;
        EXPECT_TRUE(fs::is_regular_file(p));
        EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    unsetenv("ERP_TEMP_DIR");
}

// ---------------------------------------------------------------- runs

// Letter text: every placeholder; "&&FORN" followed by too few blanks;
// one placeholder across a line end; two on a line; a "." line.
std::string letter_text_rows(bool with_dot) {
    const auto pad = [](std::string s, std::size_t n) { return s + std::string(n, ' '); };
    std::vector<std::string> lines = {
        "Sao Paulo, " + pad("^XX^", 19) + "|",
        pad("&&FORN", 49) + "|",
        pad("&&FORN", 48) + "X",
        pad("&&NOME", 14) + pad("&&CNT1", 14) + "|",
        pad("&&ENDR", 74),
        "CEP " + pad("&&CEPP", 3) + " " + pad("&&CDDE", 24) + "&&ESTD|",
        "Coleta &&COLE, resposta ate " + pad("~XX~", 6) + "|",
        std::string(74, '-') + "&&CNT1",  // its 14 blanks are the next line's first
        pad("", 14) + "seguinte",
    };
    if (with_dot) lines.push_back(".");
    lines.push_back("Atenciosamente,");
    std::string sql = "INSERT INTO SUPACART (ACART_EMPRESA, ACART_CODIGO, ACART_LINHA, ACART_TEXTO) VALUES ";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string l = lines[i];
        l.resize(80, ' ');
        sql += fmt::format("{}('01', '1', '{:02}', '{}')", i ? ", " : "", i + 1, l);
    }
    return sql + ";\n";
}

constexpr std::string_view kRows = R"(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_RUA_AV, AEMPR_NRO,
  AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_NOME_CONT1) VALUES
  ('F', '00310', 'Acos Paulista Industria e Comercio Ltda', 'ACOS PAULISTA', 'Avenida Paulista', 1578,
   'Conj. 42', 'Bela Vista', 1310100, 'Sao Paulo', 'SP', 'Roberto Almeida'),
  ('F', '00320', 'Ferragens Campinas Ltda', 'FERRAGENS CAMPINAS', 'Rua Barao de Jaguara', 90,
   '', 'Centro', 13015000, 'Campinas', 'SP', 'Marta Lopes'),
  ('F', '00330', 'Usinagem Norte Ltda', 'USINAGEM NORTE', 'Rua Um', 1, '', 'Centro', 69000000, 'Manaus', 'AM', 'Joao');
INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, AMAIL_E_MAIL_WWW) VALUES
  ('F', '00320', 'S', 'CARTA-COLETA01      ', 'cotacao@ferragens.com.br'),
  ('F', '00320', 'S', 'CARTA-COLETA02      ', 'compras@ferragens.com.br'),
  ('F', '00320', 'S', 'CARTA-COLETA03      ', 'sem arroba.com.br'),
  ('F', '00320', 'S', 'ORDEM-COMPRA01      ', 'pedidos@ferragens.com.br'),
  ('F', '00330', 'S', 'QUALIDADE01         ', 'qualidade@norte.com.br');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES
  ('CHAPA-2MM       ', 'Chapa de aco 2 mm', 'AT', 'KG  '),
  ('SUPORTE         ', 'Suporte do motor soldado', 'AT', 'PC  ');
INSERT INTO SUPACMPR (ACMPR_CODIGO, ACMPR_NOME, ACMPR_ATIVO) VALUES ('01', 'Ana Souza', 'S'), ('02', 'Carlos Lima', 'S');
INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, ARCCD_REV_DESC, ARCCD_APLICACAO,
  ARCCD_UM, ARCCD_COMPRADOR) VALUES
  ('01', 'MATRIZ  ', '0000009501', 'CHAPA-2MM       ', '01', 'ESTAMPARIA', 'KG  ', '01'),
  ('01', 'MATRIZ  ', '0000009502', 'SUPORTE         ', '00', 'MONTAGEM', 'PC  ', '02');
INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, ARCPC_QNT_REQ,
  ARCPC_QNT_ATENDIDA) VALUES
  ('01', 'MATRIZ  ', '0000009501', '01', '20250315', 1500, 0),
  ('01', 'MATRIZ  ', '0000009501', '02', '20250415', 1234567.5, 0),
  ('01', 'MATRIZ  ', '0000009501', '03', '20250515', 0.25, 0),
  ('01', 'MATRIZ  ', '0000009502', '01', '20250320', 40, 0);
INSERT INTO ENGAIDES (AIDES_COD_ITEM, AIDES_REV_DESC, AIDES_SEQ, AIDES_TEXTO) VALUES
  ('CHAPA-2MM       ', '01', '001', 'Chapa de aco carbono SAE 1020'),
  ('CHAPA-2MM       ', '01', '002', 'espessura 2,00 mm');
INSERT INTO SUPARCOB (ARCOB_EMPRESA, ARCOB_UNIDADE, ARCOB_RC, ARCOB_SEQ, ARCOB_TEXTO) VALUES
  ('01', 'MATRIZ  ', '0000009501', '01', 'Entregar na portaria 2');
INSERT INTO ENGAIQUA (AIQUA_COD_ITEM, AIQUA_SEQ, AIQUA_TEXTO) VALUES
  ('CHAPA-2MM       ', '001', 'Certificado de qualidade da usina com cada lote');
)";

// Collection lines: (collection, supplier, requisition, send type, term).
std::string collection_rows(std::initializer_list<std::tuple<const char*, const char*, const char*, const char*, const char*>> rows) {
    std::string sql = "INSERT INTO SUPACOLE (ACOLE_EMPRESA, ACOLE_UNIDADE, ACOLE_NUM_COLETA, ACOLE_TIPO_EMPR, "
                      "ACOLE_COD_EMPR, ACOLE_RC, ACOLE_TIPO_ENV, ACOLE_PRAZO, ACOLE_STATUS) VALUES ";
    bool first = true;
    for (const auto& [c, s, r, t, p] : rows) {
        sql += fmt::format("{}('01', 'MATRIZ  ', '{}', 'F', '{}', '{}', '{}', '{}', ' ')", first ? "" : ", ", c, s, r,
                           t, p);
        first = false;
    }
    return sql + ";\n";
}

class Puri0004Run : public erp::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) return;
        setenv("ERP_TEMP_DIR", (tmp / "temp").c_str(), 1);
        setenv("ERP_MAIL_OUTBOX", (tmp / "outbox").c_str(), 1);
        unsetenv("ERP_MAIL_COMMAND");
        setenv("ERP_MAIL_FROM", "compras@demo.com.br", 1);
        fs::create_directories(tmp / "temp");
        ASSERT_EQ(db->exec(std::string(kRows)), "");
    }
    void TearDown() override {
        unsetenv("ERP_TEMP_DIR");
        unsetenv("ERP_MAIL_OUTBOX");
        unsetenv("ERP_MAIL_COMMAND");
        unsetenv("ERP_MAIL_FROM");
        DbTest::TearDown();
    }

    erp::testing::BatchRunItems run(const Filters& f = {}, const std::string& print = "") {
        const std::string rec = record_of(f);
        return erp::testing::run_batch_program(kDll, {"01", "MATRIZ  ", "OPERADOR"}, *db, tmp / "SUPLEMCP", &rec,
                                               print.empty() ? (tmp / "l.txt").string() : print);
    }

    // Two runs of the letters started together, their prints l0.txt and
    // l1.txt, each reaching its first letter only once both have selected
    // theirs (the address line is asked after the selection); 0 for a run
    // that answered "00000".
    std::vector<int> two_runs_at_once() {
        const std::string rec = record_of({});
        erp::testing::SharedBarrier selected(2);
        return erp::testing::run_overlapping(db->config(), 2, [&](std::size_t i, erp::testing::RunSession& s) {
            ScopedFake address(routines::CHK00080, [&](Args) {
                selected.wait();
                return 0;
            });
            const auto r = erp::testing::run_batch_program(
                kDll, {"01", "MATRIZ  ", "OPERADOR"}, std::string_view(db->database_type, 15), s.env, s.conn,
                tmp / fmt::format("SUPLEMCP{}", i), &rec, (tmp / fmt::format("l{}.txt", i)).string());
            return r.result.view() == "00000" ? 0 : 1;
        });
    }

    std::string statuses() {
        std::string out;
        char coll[11] = {}, rc[11] = {}, st[2] = {};
        db::for_each_row(ctx(),
                         "SELECT ACOLE_NUM_COLETA, ACOLE_RC, ACOLE_STATUS FROM SUPACOLE ORDER BY ACOLE_NUM_COLETA, "
                         "ACOLE_RC",
                         {{std::span<char>(coll, 10)}, {std::span<char>(rc, 10)}, {std::span<char>(st, 1)}}, [&] {
                             out += std::string(coll, 10) + ":" + std::string(rc, 10) + ":" + std::string(st, 1) + "\n";
                             return true;
                         });
        return out;
    }

    // The claims left on collection lines: requisition, process, run.
    std::string claims() {
        std::string out;
        char rc[11] = {}, pid[11] = {}, run[17] = {};
        db::for_each_row(ctx(), "SELECT ACORS_RC, ACORS_PROCESSO, ACORS_EXECUCAO FROM SUPACORS ORDER BY ACORS_RC",
                         {{std::span<char>(rc, 10)}, {std::span<char>(pid, 10)}, {std::span<char>(run, 16)}}, [&] {
                             out += std::string(rc, 10) + ":" + outside_trim(std::string_view(pid, 10)) + ":" +
                                    outside_trim(std::string_view(run, 16)) + "\n";
                             return true;
                         });
        return out;
    }

    // Ends the run's session at the commit to come, as a server restart
    // would (PostgreSQL: the backend ended by another session; SQLite,
    // which never loses its file, has its connection marked lost as the
    // driver's failure would). False when it could not.
    bool end_session() {
        const db::DbContext c = ctx();
        if (db->backend() == erp::testing::Backend::SQLite) {
            db::lose_connection(c.conn);
            return true;
        }
        char pid[12] = {};
        if (!db::read_one(c, "SELECT CAST(pg_backend_pid() AS VARCHAR(11))", {db::text(pid)})) return false;
        char done[2] = {};
        return db::read_one(db->second(), "SELECT pg_terminate_backend(" + std::string(pid, strnlen(pid, 11)) + ")",
                            {db::text(done)});
    }

    // While true, a restore of a lost connection is refused (the server
    // out of reach).
    static bool& refuse_restore() {
        static bool refuse = false;
        [[maybe_unused]] static const bool hooked = [] {
            db::add_restore_hook([](db::Id, db::Id) { return !refuse; });
            return true;
        }();
        return refuse;
    }

    std::string queue() {
        std::string out;
        char state[2] = {}, list[511] = {}, doc[11] = {};
        db::for_each_row(ctx(), "SELECT AOCEM_DOCUMENTO, AOCEM_SITUACAO, AOCEM_DESTINOS FROM SUPAOCEM ORDER BY 1",
                         {{std::span<char>(doc, 10)}, {std::span<char>(state, 1)}, {std::span<char>(list, 510)}},
                         [&] {
                             std::string l(list, 510);
                             l.erase(l.find_last_not_of(' ') + 1);
                             out += std::string(doc, 10) + " " + std::string(state, 1) + " " + l + "\n";
                             return true;
                         });
        return out;
    }

    std::set<std::string> outbox() const {
        std::set<std::string> out;
        if (!fs::exists(tmp / "outbox")) return out;
        for (const auto& e : fs::directory_iterator(tmp / "outbox")) out.insert(e.path().string());
        return out;
    }

    erp::testing::TempFolder tmp;
    // The server's clock: 23 February 2025, 09.30.
    ScopedFake clock_{routines::STDR0033, [](Args a) {
                          text_store(a[0].bytes(), "202502230930000000");
                          return 0;
                      }};
};

TEST_P(Puri0004Run, PrintsTwoLettersWithTheirPlaceholdersAndBlocksAndMarksTheirLines) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000701", "00310", "0000009501", "C", "010"},
                                        {"0000000701", "00310", "0000009502", "C", "010"},
                                        {"0000000702", "00330", "0000009502", "X", "000"}})),
              "");
    const auto r = run();
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(outside_trim(r.print.view()), (tmp / "l.txt").string());
    erp::testing::expect_golden(file_bytes(tmp / "l.txt"), kGolden / "two-letters.txt");
    EXPECT_EQ(statuses(), "0000000701:0000009501:E\n0000000701:0000009502:E\n0000000702:0000009502:E\n");
    EXPECT_FALSE(fs::exists(tmp / "SUPLEMCP"));
    // Issued lines leave the selection: the next run is empty.
    const auto again = run();
    EXPECT_EQ(again.result.view(), "00000");
    erp::testing::expect_golden(file_bytes(tmp / "l.txt"), kGolden / "empty-run.txt");
}

TEST_P(Puri0004Run, OnThePrinterOnlyTheEmptyRunAndTheListEjectTheLastPage) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    const std::string printed = (tmp / "printed.txt").string();
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > \"$0\"' " + printed).c_str(), 1);
    const std::string lp = ":LP:" + std::string(252, ' ');
    EXPECT_EQ(run({}, lp).result.view(), "00000");
    std::string empty = file_bytes(printed);
    EXPECT_TRUE(empty.ends_with("* * * * *\n\f\n")) << empty;

    ASSERT_EQ(db->exec(letter_text_rows(true) + collection_rows({{"0000000702", "00330", "0000009502", "C", "000"}})),
              "");
    EXPECT_EQ(run({}, lp).result.view(), "00000");
    const std::string letter = file_bytes(printed);
    EXPECT_TRUE(letter.ends_with("Atenciosamente,\n")) << letter.substr(letter.size() - 40);

    ASSERT_EQ(db->exec(collection_rows({{"0000000704", "00330", "0000009501", "E", "010"}})), "");
    EXPECT_EQ(run({}, lp).result.view(), "02146");  // the letter not sent is left out
    const std::string list = file_bytes(printed);
    EXPECT_TRUE(list.ends_with("F00330-USINAGEM NORTE         Empresa n\xe3o possui C\xf3" "digo de EMail\n\f\n"))
        << list;
    unsetenv("ERP_PRINTER_COMMAND");
}

TEST_P(Puri0004Run, ALetterTextWithoutADotLineIsWrittenWholeBeforeTheBlocks) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(false) +
                       collection_rows({{"0000000702", "00330", "0000009502", "C", "000"}})),
              "");
    EXPECT_EQ(run().result.view(), "00000");
    erp::testing::expect_golden(file_bytes(tmp / "l.txt"), kGolden / "no-dot-line.txt");
}

TEST_P(Puri0004Run, ARangeNotOfDigitsSelectsNothing) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) + collection_rows({{"0000000701", "00310", "0000009501", "C", "010"}})),
              "");
    Filters f;
    f.collection = "1";
    f.collection_from = "1' OR '1'='";
    f.collection_to = "0000000009";
    const auto r = run(f);
    EXPECT_EQ(r.result.view(), "00254");
    erp::testing::expect_golden(file_bytes(tmp / "l.txt"), kGolden / "empty-run.txt");
    EXPECT_EQ(statuses(), "0000000701:0000009501: \n");
}

TEST_P(Puri0004Run, ARefusedStatementEndsTheReportAsIncomplete) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) + collection_rows({{"0000000701", "00310", "0000009501", "C", "010"}}) +
                       "DROP VIEW GRLVCMPR;"),
              "");
    const auto r = run();
    EXPECT_EQ(r.result.view(), "01599");
    const std::string print = file_bytes(tmp / "l.txt");
    const std::size_t empty = print.find("NAO HAVIA REGISTROS A IMPRIMIR");
    ASSERT_NE(empty, std::string::npos) << print;
    EXPECT_TRUE(print.ends_with("* * * * *\n\n* * * * *   RELATORIO INCOMPLETO: FALHA NA LEITURA DO BANCO DE DADOS   "
                                "* * * * *\n"))
        << print;
    EXPECT_EQ(statuses(), "0000000701:0000009501: \n");
}

TEST_P(Puri0004Run, AnEmailGoesToTheQueueAndTheOutboxWithBothAddresses) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000703", "00320", "0000009502", "E", "010"}})),
              "");
    Filters f;
    f.subject = "Cota\xe7\xe3o 703\rBcc: x@y";
    const auto r = run(f);
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(outside_trim(r.print.view()), "");  // every letter sent: no print
    EXPECT_FALSE(fs::exists(tmp / "l.txt"));
    EXPECT_EQ(queue(), "0000000703 P cotacao@ferragens.com.br,compras@ferragens.com.br\n");
    EXPECT_EQ(statuses(), "0000000703:0000009502:E\n");
    EXPECT_TRUE(fs::is_empty(tmp / "temp"));  // the sender took the body file
    const auto box = outbox();
    ASSERT_EQ(box.size(), 1u);
    const std::string message = file_bytes(*box.begin());
    EXPECT_EQ(fs::status(*box.begin()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    const std::size_t blank = message.find("\n\n");
    ASSERT_NE(blank, std::string::npos);
    const std::string headers = message.substr(0, blank + 1);
    EXPECT_NE(headers.find("To: cotacao@ferragens.com.br, compras@ferragens.com.br\n"), std::string::npos);
    EXPECT_EQ(headers.find("\nBcc:"), std::string::npos);
    EXPECT_NE(headers.find("Content-Type: text/plain; charset=ISO-8859-1\n"), std::string::npos);
    erp::testing::expect_golden(message.substr(blank + 2), kGolden / "email-body.txt");

    // A standard parser reads the message back.
    if (std::system("python3 -c 'import email' >/dev/null 2>&1") == 0) {
        const std::string script = (tmp / "read.py").string();
        tmp.write("read.py",
                  "import email, sys\n"
                  "m = email.message_from_binary_file(open(sys.argv[1], 'rb'))\n"
                  "open(sys.argv[2], 'w', encoding='utf-8').write(m['To'] + '\\n' + "
                  "str(email.header.make_header(email.header.decode_header(m['Subject']))) + '\\n' + "
                  "m.get_payload(decode=True).decode('iso-8859-1'))\n");
        const std::string out = (tmp / "read.txt").string();
        ASSERT_EQ(std::system(("python3 " + script + " '" + *box.begin() + "' " + out).c_str()), 0);
        const std::string read = file_bytes(out);
        EXPECT_EQ(read.substr(0, read.find('\n')), "cotacao@ferragens.com.br, compras@ferragens.com.br");
        const std::string rest = read.substr(read.find('\n') + 1);
        EXPECT_EQ(rest.substr(0, rest.find('\n')), "Cota\xc3\xa7\xc3\xa3o 703 Bcc: x@y");
        EXPECT_EQ(utf8_to_latin1(rest.substr(rest.find('\n') + 1)), message.substr(blank + 2));
    }
}

TEST_P(Puri0004Run, ASubjectWithALineEndAddsNoHeaderLine) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    Text<1> purpose("6"), doc_type(" "), partner_type("F"), o7("S"), o8("N"), o9, o10, o13;
    Num<10> document;
    document.set(Decimal(703));
    Num<5> partner(Decimal(320));
    Text<2> buyer("01");
    Text<80> subject("Oferta\r\nBcc: x@y");
    Text<44> reserved;
    Text<3> o14;
    Text<256> path;  // blank: an empty body
    Num<5> result;
    Text<2> company("01");
    Text<8> unit("MATRIZ  ");
    const pgms::SessionTail tail{arg(company), arg(unit), {db->database_type, 15}, arg(db->env_handle),
                                 arg(db->conn_handle)};
    const auto send = [&](Num<5>& to) {
        pgms::call_mail_sender({.purpose = purpose, .document_type = doc_type, .document = document,
                                .partner_type = partner_type, .partner = to, .buyer = buyer, .option_7 = o7,
                                .option_8 = o8, .option_9 = o9, .option_10 = o10, .subject = subject,
                                .reserved = reserved, .option_13 = o13, .option_14 = o14, .body_path = path,
                                .result = result, .tail = tail});
    };
    send(partner);
    EXPECT_EQ(result.view(), "00000");
    const auto box = outbox();
    ASSERT_EQ(box.size(), 1u);
    const std::string message = file_bytes(*box.begin());
    EXPECT_NE(message.find("\nSubject: Oferta  Bcc: x@y\n"), std::string::npos);
    EXPECT_EQ(message.find("\nBcc:"), std::string::npos);

    Num<5> nobody(Decimal(330));  // no price-collection address: 163
    send(nobody);
    EXPECT_EQ(result.view(), "00163");
    EXPECT_EQ(outbox().size(), 1u);
}

TEST_P(Puri0004Run, ASupplierWithoutAddressIsListedAndItsLinesStay) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000703", "00320", "0000009502", "E", "010"},
                                        {"0000000704", "00330", "0000009501", "E", "010"}})),
              "");
    // The letter not sent is left out of the run, named with why.
    const auto r = run();
    EXPECT_EQ(r.result.view(), "02146");
    erp::testing::expect_golden(file_bytes(tmp / "l.txt"), kGolden / "not-sent.txt");
    EXPECT_EQ(statuses(), "0000000703:0000009502:E\n0000000704:0000009501: \n");
    EXPECT_TRUE(fs::is_empty(tmp / "temp"));  // the refused body file is gone
    // The next run selects the letter again.
    run();
    EXPECT_NE(file_bytes(tmp / "l.txt").find(" 0000000704        F00330-USINAGEM NORTE"), std::string::npos);
}

TEST_P(Puri0004Run, AMailCommandGetsTheMessageAndAFailingOneLeavesTheLetterUnsent) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000703", "00320", "0000009502", "E", "010"}})),
              "");
    const std::string stored = (tmp / "sent.eml").string();
    setenv("ERP_MAIL_COMMAND", ("sh -c 'cat > \"$0\"' " + stored).c_str(), 1);
    EXPECT_EQ(run().result.view(), "00000");
    EXPECT_EQ(queue(), "0000000703 E cotacao@ferragens.com.br,compras@ferragens.com.br\n");
    EXPECT_EQ(file_bytes(stored), file_bytes(*outbox().begin()));

    ASSERT_EQ(db->exec("UPDATE SUPACOLE SET ACOLE_STATUS = 'R';"), "");
    setenv("ERP_MAIL_COMMAND", "sh -c 'exit 1'", 1);
    EXPECT_EQ(run().result.view(), "02146");
    EXPECT_EQ(statuses(), "0000000703:0000009502:R\n");
    EXPECT_NE(queue().find("0000000703 F "), std::string::npos);
    EXPECT_EQ(outbox().size(), 2u);  // the failed message is kept
    EXPECT_NE(file_bytes(tmp / "l.txt").find("RELATORIO DAS COLETAS QUE NAO PUDERAM SER ENVIADAS POR EMAIL"),
              std::string::npos);
}

// An outbox that is a link: nothing is written through it, each letter is
// left out and named with why, and no line is marked issued.
TEST_P(Puri0004Run, AnOutboxThatIsALinkLeavesEachLetterOutWithWhy) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000703", "00320", "0000009502", "E", "010"}})),
              "");
    fs::create_directories(tmp / "elsewhere");
    fs::create_directory_symlink(tmp / "elsewhere", tmp / "outbox");
    const auto r = run();
    EXPECT_EQ(r.result.view(), "02146");
    EXPECT_TRUE(fs::is_empty(tmp / "elsewhere"));
    EXPECT_EQ(statuses(), "0000000703:0000009502: \n");
    EXPECT_EQ(queue(), "");
    const std::string print = file_bytes(tmp / "l.txt");
    EXPECT_NE(print.find(" 0000000703        F00320-FERRAGENS CAMPINAS"), std::string::npos) << print;
    // The cause may wrap with the length of the test's folder.
    EXPECT_NE(print.find(utf8_to_latin1("uma ligação simbólica")), std::string::npos) << print;
}

// An empty or cut record selects nothing: nothing printed, queued or
// marked, and the run answers 01442.
TEST_P(Puri0004Run, AnEmptyOrCutRecordIssuesNothing) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000701", "00310", "0000009501", "C", "010"},
                                        {"0000000703", "00320", "0000009502", "E", "010"}})),
              "");
    for (const std::string& record : {std::string(), std::string("Industria")}) {
        const auto r = erp::testing::run_batch_program(kDll, {"01", "MATRIZ  ", "OPERADOR"}, *db, tmp / "SUPLEMCP",
                                                       &record, (tmp / "l.txt").string());
        EXPECT_EQ(r.result.view(), "01442") << record;
        EXPECT_EQ(statuses(), "0000000701:0000009501: \n0000000703:0000009502: \n") << record;
        EXPECT_EQ(queue(), "") << record;
        EXPECT_FALSE(fs::exists(tmp / "outbox")) << record;
    }
}

TEST_P(Puri0004Run, AMarkFailingOnTheSecondLineUndoesTheLetterAndFailsTheRun) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000701", "00310", "0000009501", "C", "010"},
                                        {"0000000701", "00310", "0000009502", "C", "010"},
                                        {"0000000702", "00330", "0000009502", "C", "000"}})),
              "");
    int calls = 0;
    const db::DbContext c = ctx();
    ScopedFake mark(routines::DA007C01, [&](Args a) {
        if (++calls == 2) return -1;
        db::SqlBuilder sql;
        sql << "UPDATE SUPACOLE SET ACOLE_STATUS = 'E' WHERE ACOLE_NUM_COLETA = ";
        sql.digits(a[1].str()) << " AND ACOLE_RC = ";
        sql.digits(a[4].str());
        db::StatementRunner(c).run(sql);
        return 0;
    });
    const auto r = run();
    EXPECT_NE(r.result.view(), "00000");
    // Both letters were printed; the one whose mark failed stays unissued
    // (a later run prints it again, as the run says), the other is issued.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(statuses(), "0000000701:0000009501: \n0000000701:0000009502: \n0000000702:0000009502:E\n");
    EXPECT_EQ(claims(), "");
}

// DA007C01 itself: a mark issues the line with the user and the server's
// date, read once per save (every line of a letter gets the same date);
// outside a save each mark reads the clock; a given date is taken as is.
TEST_P(Puri0004Run, AMarkIssuesTheLineWithTheUserAndOneServerDateASave) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(collection_rows({{"0000000701", "00310", "0000009501", "C", "010"},
                                        {"0000000701", "00310", "0000009502", "C", "010"},
                                        {"0000000702", "00330", "0000009502", "C", "000"}})),
              "");
    // The server's clock moves on a day at every reading.
    int readings = 0;
    ScopedFake clock(routines::STDR0033, [&](Args a) {
        text_store(a[0].bytes(), fmt::format("202503{:02}0930000000", 10 + readings++));
        return 0;
    });
    const auto mark = [&](std::string_view collection, std::string_view partner, std::string_view requisition,
                          std::string_view date = "00000000") {
        Text<1> mode("1"), type("F"), send("C");
        Text<10> coll(collection), rc(requisition);
        Text<5> code(partner);
        Text<8> day(date);
        Text<3> number("000");
        Text<15> user("OPERADOR");
        Text<2> company("01");
        Text<8> unit("MATRIZ  ");
        return call(routines::DA007C01, mode, coll, type, code, rc, day, number, send, user, company, unit,
                    db->database_type, db->env_handle, db->conn_handle);
    };
    const auto issued = [&] {
        std::string out;
        char rc[11] = {}, st[2] = {}, user[16] = {}, date[9] = {};
        db::for_each_row(ctx(),
                         "SELECT ACOLE_RC, ACOLE_STATUS, ACOLE_USUARIO, ACOLE_DATA_EMISSAO FROM SUPACOLE "
                         "ORDER BY ACOLE_NUM_COLETA, ACOLE_RC",
                         {{std::span<char>(rc, 10)}, {std::span<char>(st, 1)}, {std::span<char>(user, 15)},
                          {std::span<char>(date, 8)}},
                         [&] {
                             out += fmt::format("{}:{}:{}:{}\n", rc, st, outside_trim(user), date);
                             return true;
                         });
        return out;
    };

    EXPECT_TRUE(db::run_save(ctx(), [&] { return mark("0000000701", "00310", "0000009501") +
                                                 mark("0000000701", "00310", "0000009502"); }));
    EXPECT_TRUE(db::run_save(ctx(), [&] { return mark("0000000702", "00330", "0000009502"); }));
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(issued(), "0000009501:E:OPERADOR:20250310\n0000009502:E:OPERADOR:20250310\n"
                        "0000009502:E:OPERADOR:20250311\n");

    ASSERT_EQ(db->exec("UPDATE SUPACOLE SET ACOLE_STATUS = 'R';"), "");
    EXPECT_EQ(mark("0000000701", "00310", "0000009501"), 0);
    EXPECT_EQ(mark("0000000701", "00310", "0000009502"), 0);
    EXPECT_EQ(mark("0000000702", "00330", "0000009502", "01042025"), 0);
    EXPECT_EQ(readings, 4);
    EXPECT_EQ(issued(), "0000009501:E:OPERADOR:20250312\n0000009502:E:OPERADOR:20250313\n"
                        "0000009502:E:OPERADOR:20250401\n");
    // An issued line is left as it is.
    EXPECT_EQ(mark("0000000702", "00330", "0000009502"), 0);
    EXPECT_EQ(issued().substr(issued().rfind(':') + 1), "20250401\n");
}

// A print that cannot be written whole (the disk full: files over 256 bytes
// refused in the run's process): the run fails and the letters it claimed
// are given back: their claims dropped, their lines as they were (a line
// sent back for review keeps its "R", its user and date), so every one
// stays selectable.
TEST_P(Puri0004Run, APrintThatFailsMarksNoLetter) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000701", "00310", "0000009501", "C", "010"},
                                        {"0000000704", "00330", "0000009502", "C", "000"}}) +
                       "UPDATE SUPACOLE SET ACOLE_STATUS = 'R', ACOLE_USUARIO = 'ANA', ACOLE_DATA_EMISSAO = "
                       "'20250110' WHERE ACOLE_NUM_COLETA = '0000000704';"),
              "");
    const std::string rec = record_of({});
    const auto status = erp::testing::run_overlapping(db->config(), 1, [&](std::size_t, erp::testing::RunSession& s) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{256, 256};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const auto r = erp::testing::run_batch_program(kDll, {"01", "MATRIZ  ", "OPERADOR"},
                                                       std::string_view(db->database_type, 15), s.env, s.conn,
                                                       tmp / "SUPLEMCP", &rec, (tmp / "l.txt").string());
        return r.result.view() == "00000" ? 0 : 1;
    });
    EXPECT_EQ(status, std::vector<int>{1});
    EXPECT_EQ(statuses(), "0000000701:0000009501: \n0000000704:0000009502:R\n");
    EXPECT_EQ(claims(), "");
    char user[16] = {}, date[9] = {};
    ASSERT_TRUE(db::read_one(ctx(), "SELECT ACOLE_USUARIO, ACOLE_DATA_EMISSAO FROM SUPACOLE WHERE ACOLE_NUM_COLETA = "
                                    "'0000000704'",
                             {{std::span<char>(user, 15)}, {std::span<char>(date, 8)}}));
    EXPECT_EQ(std::string(user, 3) + std::string(date, 8), "ANA20250110");
}

// The save that queues a letter's e-mail fails after the message was
// queued (the connection lost at the mark): the letter stays selectable,
// nothing is left in the queue nor in the outbox, and the run fails.
TEST_P(Puri0004Run, AFailedSaveAfterTheMailIsQueuedLeavesNoMessage) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000703", "00320", "0000009502", "E", "010"}})),
              "");
    ScopedFake mark(routines::DA007C01, [&](Args) {
        db::mark_failed(ctx().conn);  // as a lost connection marks it
        return -1;
    });
    const auto r = run();
    EXPECT_NE(r.result.view(), "00000");
    EXPECT_EQ(statuses(), "0000000703:0000009502: \n");
    EXPECT_EQ(queue(), "");
    EXPECT_TRUE(outbox().empty());
    EXPECT_TRUE(fs::is_empty(tmp / "temp"));
}

// Two runs started together over the same e-mail letter, each reaching the
// letter only once both have selected it: the letter is mailed once, and
// the other run lists it as issued by another run, leaving no body file.
TEST_P(Puri0004Run, TwoRunsAtOnceMailALetterOnce) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000703", "00320", "0000009502", "E", "010"}})),
              "");
    // The run that finds the letter issued leaves it out (02146).
    auto status = two_runs_at_once();
    std::sort(status.begin(), status.end());
    EXPECT_EQ(status, (std::vector<int>{0, 1}));
    EXPECT_EQ(queue(), "0000000703 P cotacao@ferragens.com.br,compras@ferragens.com.br\n");
    EXPECT_EQ(outbox().size(), 1u);
    EXPECT_EQ(statuses(), "0000000703:0000009502:E\n");
    EXPECT_TRUE(fs::is_empty(tmp / "temp"));
    std::size_t listed = 0;
    for (const char* l : {"l0.txt", "l1.txt"})
        if (fs::exists(tmp / l)) listed += file_bytes(tmp / l).find("EMITIDA POR OUTRA EXECUCAO") != std::string::npos;
    EXPECT_EQ(listed, 1u);
}

// The same for a printed letter: it is claimed before it goes to the print
// file, so one run prints it and the other lists it as issued by another
// run; its lines are marked once.
TEST_P(Puri0004Run, TwoRunsAtOncePrintALetterOnce) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(letter_text_rows(true) +
                       collection_rows({{"0000000701", "00310", "0000009501", "C", "010"},
                                        {"0000000701", "00310", "0000009502", "C", "010"}})),
              "");
    auto status = two_runs_at_once();
    std::sort(status.begin(), status.end());
    EXPECT_EQ(status, (std::vector<int>{0, 1}));
    EXPECT_EQ(statuses(), "0000000701:0000009501:E\n0000000701:0000009502:E\n");
    std::size_t printed = 0, listed = 0;
    for (const char* l : {"l0.txt", "l1.txt"}) {
        if (!fs::exists(tmp / l)) continue;
        const std::string p = file_bytes(tmp / l);
        printed += p.find("NR.RC") != std::string::npos;
        // Met while the other run held it, or once it had issued it.
        listed += p.find("POR OUTRA EXECUCAO") != std::string::npos;
    }
    EXPECT_EQ(printed, 1u);
    EXPECT_EQ(listed, 1u);
    EXPECT_EQ(claims(), "");
}

// Claims left on a letter's lines by other runs: a run that is gone (its
// process dead on this machine, a run of this process that has ended, or
// its claim older than twelve hours) has
// its letter printed once by the next run, which says whose claim it took
// over; a run still alive (this machine's live process, another machine's
// recent claim) keeps it: the letter is not printed, named in the list,
// its lines and the claim untouched.
TEST_P(Puri0004Run, AClaimOfAGoneRunIsTakenOverAndALiveOneIsLeft) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    char host[65] = {};
    ASSERT_EQ(::gethostname(host, 64), 0);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // a process number no run holds any more
    struct Case {
        std::string host, pid, start;
        bool gone;
    };
    const Case cases[] = {
        {host, std::to_string(child), "20250223090000", true},
        {"outra-maquina", "4242", "20250222212959", true},  // twelve hours and a minute before the run
        {host, std::to_string(::getpid()), "20250223090000", true},  // a run of this process that ended
        {host, std::to_string(::getppid()), "20250223090000", false},
        {"outra-maquina", "4242", "20250222213000", false},
        // A name that carries the list's line past the page: named whole.
        {"servidor-de-impressao-do-almoxarifado-da-filial-de-joinville-02", "4242", "20250222213000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host + " " + c.pid + " " + c.start);
        ASSERT_EQ(db->exec("DELETE FROM SUPACOLE;\nDELETE FROM SUPACORS;\nDELETE FROM SUPACART;\n"), "");
        std::string claim_rows;
        for (const char* rc : {"0000009501", "0000009502"})
            claim_rows += fmt::format("INSERT INTO SUPACORS VALUES ('01', 'MATRIZ  ', '0000000701', 'F', '00310', "
                                      "'{}', '{}', '{}', 'ANTIGA', '{}');\n",
                                      rc, c.host, c.pid, c.start);
        ASSERT_EQ(db->exec(letter_text_rows(true) +
                           collection_rows({{"0000000701", "00310", "0000009501", "C", "010"},
                                            {"0000000701", "00310", "0000009502", "C", "010"}}) +
                           claim_rows),
                  "");
        std::vector<std::string> progress;
        pgms::batch_progress_observer() = [&](const pgms::BatchProgress& p) { progress.emplace_back(p.item); };
        const auto r = run();
        pgms::batch_progress_observer() = nullptr;
        // A letter another live run holds is left out of this one.
        EXPECT_EQ(r.result.view(), c.gone ? "00000" : "02146");
        const std::string printed = file_bytes(tmp / "l.txt");
        const std::string holder = "processo " + c.pid + " em " + c.host;
        if (c.gone) {
            EXPECT_NE(printed.find("NR.RC"), std::string::npos);
            EXPECT_EQ(statuses(), "0000000701:0000009501:E\n0000000701:0000009502:E\n");
            EXPECT_EQ(claims(), "");
            EXPECT_NE(std::find(progress.begin(), progress.end(),
                                "0000000701 F00310 impressa (retomada da execucao interrompida: " + holder +
                                    ", inicio " + c.start + ")"),
                      progress.end());
            // Printed once: the next run finds nothing.
            run();
            EXPECT_NE(file_bytes(tmp / "l.txt").find("NAO HAVIA REGISTROS A IMPRIMIR"), std::string::npos);
        } else {
            EXPECT_EQ(printed.find("NR.RC"), std::string::npos);
            std::string joined = printed;  // continuation lines joined to the line they carry on
            for (std::size_t at; (at = joined.find("\n    ")) != std::string::npos;) joined.replace(at, 5, " ");
            EXPECT_NE(joined.find("EM EMISSAO POR OUTRA EXECUCAO: PROCESSO " + c.pid + " EM " + c.host),
                      std::string::npos)
                << printed;
            EXPECT_EQ(statuses(), "0000000701:0000009501: \n0000000701:0000009502: \n");
            EXPECT_EQ(claims(), "0000009501:" + c.pid + ":ANTIGA\n0000009502:" + c.pid + ":ANTIGA\n");
            EXPECT_NE(std::find(progress.begin(), progress.end(),
                                "0000000701 F00310 em emissao por outra execucao (" + holder + ")"),
                      progress.end());
        }
    }
}

// The save that queues an e-mail loses its connection at the commit
// (PostgreSQL: the server ends the run's session; SQLite, which never
// loses its file, has its connection marked lost as the driver's failure
// would). The run stops there and fails. With the connection back, the
// queue tells the save did not stand: the message goes and the letter is
// listed. With no connection (the restore refused), whether the queue row
// and the marks stand cannot be told: the message stays in the outbox and
// the list says the outcome is unknown, naming the message kept.
TEST_P(Puri0004Run, AMailWhoseCommitIsLostIsCheckedOrItsMessageKept) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    db::set_restore_policy({2, std::chrono::milliseconds(20)});
    const db::DbContext c = ctx();
    int marks = 0;
    ScopedFake mark(routines::DA007C01, [&](Args) {
        ++marks;
        return end_session() ? 0 : -1;
    });
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "restore refused" : "restored");
        refuse_restore() = refused;
        marks = 0;
        ASSERT_EQ(db->exec("DELETE FROM SUPACOLE;\nDELETE FROM SUPACART;\n" + letter_text_rows(true) +
                           collection_rows({{"0000000703", "00320", "0000009502", "E", "010"},
                                            {"0000000705", "00320", "0000009501", "E", "010"}})),
                  "");
        const auto r = run();
        refuse_restore() = false;
        db::restore(c.conn);
        EXPECT_EQ(r.result.view(), "01599");
        EXPECT_EQ(marks, 1);  // the run stops at the letter
        const std::string printed = file_bytes(tmp / "l.txt");
        if (!refused) {
            EXPECT_TRUE(outbox().empty());
            EXPECT_EQ(queue(), "");
            EXPECT_EQ(statuses(), "0000000703:0000009502: \n0000000705:0000009501: \n");
            EXPECT_NE(printed.find("CONEXAO PERDIDA NA GRAVACAO: NAO GRAVADA"), std::string::npos) << printed;
        } else {
            const std::set<std::string> kept = outbox();
            ASSERT_EQ(kept.size(), 1u);
            const std::string name = fs::path(*kept.begin()).filename().string();
            EXPECT_NE(printed.find("RESULTADO INCERTO (CONEXAO PERDIDA): MANTIDO " + name), std::string::npos)
                << printed;
        }
        EXPECT_TRUE(fs::is_empty(tmp / "temp"));
    }
    db::set_restore_policy({});
}

// The save that marks a printed letter issued loses its connection at the
// commit (as above). With the connection back, the run finds the marks
// did not stand and makes them again: the letter is issued once and its
// claim dropped. With no connection, the run says the outcome is unknown
// and the letter keeps its claim, which the next run takes over.
TEST_P(Puri0004Run, APrintedLetterWhoseMarkCommitIsLostIsCheckedAgain) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    db::set_restore_policy({2, std::chrono::milliseconds(20)});
    const db::DbContext c = ctx();
    int marks = 0;
    ScopedFake mark(routines::DA007C01, [&](Args a) {
        if (++marks == 1) return end_session() ? 0 : -1;
        db::SqlBuilder sql;
        sql << "UPDATE SUPACOLE SET ACOLE_STATUS = 'E' WHERE ACOLE_NUM_COLETA = ";
        sql.digits(a[1].str()) << " AND ACOLE_RC = ";
        sql.digits(a[4].str());
        db::StatementRunner(c).run(sql);
        return 0;
    });
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "restore refused" : "restored");
        refuse_restore() = refused;
        marks = 0;
        ASSERT_EQ(db->exec("DELETE FROM SUPACOLE;\nDELETE FROM SUPACORS;\nDELETE FROM SUPACART;\n" +
                           letter_text_rows(true) +
                           collection_rows({{"0000000702", "00330", "0000009502", "C", "000"}})),
                  "");
        const auto r = run();
        refuse_restore() = false;
        db::restore(c.conn);
        EXPECT_EQ(r.result.view(), "01599");
        EXPECT_NE(file_bytes(tmp / "l.txt").find("NR.RC"), std::string::npos);
        if (!refused) {
            EXPECT_EQ(marks, 2);
            EXPECT_EQ(statuses(), "0000000702:0000009502:E\n");
            EXPECT_EQ(claims(), "");
        } else {
            EXPECT_EQ(marks, 1);
            EXPECT_EQ(statuses(), "0000000702:0000009502: \n");
            EXPECT_EQ(claims().substr(0, 11), "0000009502:");
        }
    }
    db::set_restore_policy({});
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Puri0004Run);

}  // namespace
}  // namespace erp::pur
