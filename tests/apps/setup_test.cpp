// erp-setup: a new installation on SQLite (a new file) and on PostgreSQL (an
// empty database named by a connection file) has every table and the first
// administrator, whose first login leads to the password change; the demo
// adds its company and menu, its amounts stored to their columns' decimals,
// its tax ids, state registrations and access keys with their check digits
// and its supplier NF-e files agreeing with the rows that name them; a
// failure leaves nothing behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <random>
#include <sstream>

#include "apps/setup_main.hpp"
#include "pgms/GEN/GENP0001.hpp"
#include "pgms/GEN/GENP0004.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/db/statement.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/state_registration.hpp"
#include "tests/support/tax_id.hpp"
#include "tests/support/test_fields.hpp"
#include "runtime/db/table_copy.hpp"
#include "tests/pgms/GEN/session_fixture.hpp"
#include "tests/support/testdb.hpp"

namespace erp::apps::setup_test {
namespace {

namespace fs = std::filesystem;
using erp::testing::Backend;
using gen::testing::field;
using gen::testing::pad;
using screen::FieldSetting;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome setup(std::vector<std::string> args) {
    std::vector<const char*> argv{"erp-setup"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int status = setup_main(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

int mode_of(const fs::path& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// The key=value pairs of an ODBC connection string (braces taken off).
std::map<std::string, std::string> odbc_pairs(std::string_view s) {
    std::map<std::string, std::string> out;
    while (!s.empty()) {
        const auto eq = s.find('=');
        if (eq == std::string_view::npos) break;
        const std::string key(s.substr(0, eq));
        s.remove_prefix(eq + 1);
        std::string value;
        if (!s.empty() && s.front() == '{') {
            const auto close = s.find('}');
            value = std::string(s.substr(1, close - 1));
            s.remove_prefix(close + 1);
        } else {
            value = std::string(s.substr(0, s.find(';')));
            s.remove_prefix(value.size());
        }
        if (!s.empty() && s.front() == ';') s.remove_prefix(1);
        out[key] = value;
    }
    return out;
}

constexpr const char* kPasswordVariable = "ERP_SETUP_TEST_PG_PASSWORD";

// A temporary folder; on PostgreSQL also an empty database on the test
// server and a connection file naming it, its password in the environment.
class SetupTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        old_umask_ = umask(022);  // what a person's shell usually has
        std::string pattern = (fs::temp_directory_path() / "erp-setup-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        conn_file_ = dir_ / "erp.conn";
        if (GetParam() == Backend::SQLite) return;
        const char* base = std::getenv("ERP_TEST_PG");
        if (!base || !*base) GTEST_SKIP() << "ERP_TEST_PG não definida: testes em PostgreSQL pulados";
        auto pairs = odbc_pairs(base);
        admin_ = db::connect(db::ConnectionConfig{std::string(base) + (std::string(base).ends_with(';') ? "" : ";") +
                                                      "Database=postgres;",
                                                  "SYBASEANY", ""});
        ASSERT_TRUE(admin_.ok()) << admin_.error;
        pg_name_ = "erp_setup_" + std::to_string(getpid()) + "_" + std::to_string(counter_++);
        ASSERT_EQ(db::run_script(admin_.conn, "CREATE DATABASE " + pg_name_ + ";"), "");
        setenv(kPasswordVariable, pairs["Pwd"].c_str(), 1);
        std::ofstream(conn_file_) << "driver=" << pairs["Driver"] << "\nserver=" << pairs["Server"]
                                  << "\nport=" << pairs["Port"] << "\ndatabase=" << pg_name_
                                  << "\nuser=" << pairs["Uid"] << "\npassword_env=" << kPasswordVariable
                                  << "\ndatabase_type=SYBASEANY\n";
    }
    void TearDown() override {
        db::disconnect(session_.env, session_.conn);
        if (!pg_name_.empty()) db::run_script(admin_.conn, "DROP DATABASE " + pg_name_ + " WITH (FORCE);");
        db::disconnect(admin_.env, admin_.conn);
        unsetenv(kPasswordVariable);
        unsetenv("ERP_SCHEMA_DIR");
        std::error_code ec;
        fs::remove_all(dir_, ec);
        umask(old_umask_);
    }

    bool sqlite() const { return GetParam() == Backend::SQLite; }
    fs::path database() const { return dir_ / "erp.db"; }

    // erp-setup as a person runs it on this back end.
    Outcome run_setup(bool demo = false) {
        std::vector<std::string> args;
        if (sqlite()) args = {"--sqlite", database().string()};
        args.insert(args.end(), {"--conn", conn_file_.string()});
        if (demo) args.push_back("--demo");
        return setup(args);
    }

    // A session on the set up database, through its connection file.
    db::DbContext ctx() {
        if (!session_.ok()) {
            db::ConnectionConfig config;
            std::string error;
            EXPECT_TRUE(db::read_connection_file(conn_file_.string(), config, error)) << error;
            session_ = db::connect(config);
            EXPECT_TRUE(session_.ok()) << session_.error;
        }
        return {"SYBASEANY      ", session_.env, session_.conn};
    }
    std::string count(const std::string& table) { return std::to_string(erp::testing::row_count(ctx(), table)); }

    fs::path dir_, conn_file_;
    db::Connection admin_, session_;
    std::string pg_name_;
    mode_t old_umask_ = 022;
    static inline int counter_ = 0;
};

TEST_P(SetupTest, NewInstallationHasTheFirstAdministratorAndNoDemo) {
    const Outcome r = run_setup();
    ASSERT_EQ(r.status, 0) << r.err;
    if (sqlite()) {
        EXPECT_EQ(mode_of(database()), 0600);
        EXPECT_EQ(mode_of(conn_file_), 0600);
    }
    char password[110], renewal[8], priority[1], selector[4], active[1];
    ASSERT_TRUE(db::read_one(ctx(),
                             "SELECT AMATR_SENHA, AMATR_RENOVA, AMATR_PRIORIDADE, AMATR_SELETOR, AMATR_STS_ATIVA "
                             "FROM GRLAMATR WHERE AMATR_MATRICULA = 'ADMIN          '",
                             {db::text(password), db::text(renewal), db::text(priority), db::text(selector),
                              db::text(active)}));
    EXPECT_EQ(std::string(password, 110), std::string(110, ' '));
    EXPECT_EQ(std::string(renewal, 8), "00000000");
    EXPECT_EQ(std::string(priority, 1), "0");
    EXPECT_EQ(std::string(selector, 4), "0001");
    EXPECT_EQ(std::string(active, 1), "S");
    EXPECT_EQ(count("GRLAMATR"), "1");
    EXPECT_EQ(count("GRLADIRE WHERE ADIRE_PROGRAMA IN ('GENP0008', 'GENP0003')"), "2");
    EXPECT_EQ(count("GRLAINST"), "0");  // the demo company and menu only with --demo
    EXPECT_EQ(count("GRLAMENU"), "0");
}

TEST_P(SetupTest, AnInstalledDatabaseIsNeverChanged) {
    ASSERT_EQ(run_setup().status, 0);
    ASSERT_EQ(db::run_script(ctx().conn, "UPDATE GRLAMATR SET AMATR_NOME = 'Mudado';"), "");
    const Outcome again = run_setup(true);
    if (sqlite()) {
        // The embedded database of run.sh: found as it is, a success.
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_NE(again.out.find("já existe e não foi alterado"), std::string::npos) << again.out;
    } else {
        // Found as it is: its statistics taken again, a success.
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_NE(again.out.find("já contém a instalação e não foi alterado; as estatísticas das tabelas foram "
                                 "calculadas"),
                  std::string::npos)
            << again.out;
    }
    EXPECT_EQ(count("GRLAMATR WHERE AMATR_NOME = 'Mudado'"), "1");
    EXPECT_EQ(count("GRLAMENU"), "0");
}

TEST_P(SetupTest, DemoAddsItsCompanyAndMenu) {
    const Outcome r = run_setup(true);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count("GRLAMATR"), "2") << "the administrator and the demo salesperson";
    EXPECT_EQ(count("GRLAINST"), "1");
    EXPECT_EQ(count("GRLAMENU WHERE AMENU_SELETOR = '0001'"), "53");
    // The server's planner knows the demo's rows from the start.
    if (!sqlite()) {
        EXPECT_EQ(count("pg_class WHERE relname = 'grlaclfi' AND reltuples > 0"), "1");
    }
}

// The rows of a SELECT of text columns, each value without its blanks at
// either end (a NULL empty).
std::vector<std::vector<std::string>> text_rows(const db::DbContext& ctx, const std::string& sql,
                                                std::size_t columns) {
    std::vector<std::array<char, 128>> fields(columns);
    db::Query q(ctx);
    q.exec(sql);
    for (auto& f : fields) q.bind(db::text(f));
    std::vector<std::vector<std::string>> out;
    while (q.fetch()) {
        auto& row = out.emplace_back();
        for (const auto& f : fields) {
            const std::string v(f.data(), f.size());
            const std::size_t first = v.find_first_not_of(' ');
            row.push_back(first == std::string::npos ? "" : v.substr(first, v.find_last_not_of(' ') - first + 1));
        }
    }
    EXPECT_FALSE(q.failed()) << sql;
    return out;
}

bool no_number(std::string_view s) { return s.find_first_not_of("0 ") == std::string_view::npos; }

// A CNPJ as the registers store it: 14 digits, or 15 whose first is 0.
std::string cnpj_digits(const std::string& stored) {
    return stored.size() == 15 && stored[0] == '0' ? stored.substr(1) : stored;
}

std::string letters_and_digits(const std::string& s) {
    std::string out;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out;
}

// The tax ids and state registrations of the demo's parties, each by the
// published rules (tests/support/tax_id.hpp, state_registration.hpp): the
// company, suppliers, customers, carriers and representatives, their
// delivery addresses, the accountant, the issuers and carriers of the
// invoices in the receiving interface and the import declarations' third
// parties. A party abroad has none; a CNPJ of zeros where the kind is not
// given is none given.
void check_demo_parties(const db::DbContext& ctx) {
    // name, kind (J, F or none), CNPJ, CPF, country, state, registration
    static const char* const kSources[] = {
        "SELECT AEMPR_TIPO || ' ' || AEMPR_CODIGO, AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_CPF, AEMPR_PAIS, AEMPR_ESTADO, "
        "AEMPR_INSC_EST FROM SUPAEMPR",
        "SELECT AEMEN_TIPO || ' ' || AEMEN_CODIGO || ' endereço ' || AEMEN_ENDERECO_COD, AEMEN_CGC_CPF, AEMEN_CGC, "
        "AEMEN_CPF, AEMEN_PAIS, AEMEN_ESTADO, AEMEN_INSC_EST FROM VNDAEMEN",
        "SELECT 'contador ' || ACONT_EMPRESA, 'F', '', ACONT_CPF, 'BR', '', '' FROM GRLACONT",
        "SELECT 'escritório do contador ' || ACONT_EMPRESA, '', ACONT_CNPJ, '', 'BR', '', '' FROM GRLACONT",
        "SELECT 'emitente da interface ' || WRENF_CHAVE_NFE, WRENF_TIPO_CGC_CPF, WRENF_CGC_EMPRESA, "
        "WRENF_CPF_EMPRESA, 'BR', WRENF_UF, WRENF_IE FROM UTLWRENF",
        "SELECT 'transportador da interface ' || WRENF_CHAVE_NFE, '', WRENF_CGC_FRETE, '', 'BR', '', '' "
        "FROM UTLWRENF",
        "SELECT 'transportador da interface (CPF) ' || WRENF_CHAVE_NFE, CASE WHEN WRENF_CPF_FRETE IS NULL OR "
        "WRENF_CPF_FRETE = '' OR WRENF_CPF_FRETE = '00000000000' THEN '' ELSE 'F' END, '', WRENF_CPF_FRETE, 'BR', "
        "'', '' FROM UTLWRENF",
        "SELECT 'terceiro da DI ' || ANFDI_NUM_NOTA || ' ' || ANFDI_NUM_GUIA, '', ANFDI_CNPJ_TERC, '', 'BR', '', '' "
        "FROM VNDANFDI"};
    std::size_t checked = 0;
    for (const char* sql : kSources) {
        for (const auto& r : text_rows(ctx, sql, 7)) {
            const std::string &name = r[0], &kind = r[1], cnpj = cnpj_digits(r[2]), &cpf = r[3];
            if (!r[4].empty() && r[4] != "BR") continue;  // abroad
            if (kind == "F") {
                EXPECT_TRUE(erp::testing::valid_cpf(cpf)) << name << ": CPF \"" << cpf << "\"";
                ++checked;
            } else if (kind == "J" || !no_number(r[2])) {
                EXPECT_TRUE(erp::testing::valid_cnpj(cnpj)) << name << ": CNPJ \"" << r[2] << "\"";
                ++checked;
            }
            const std::string ie = letters_and_digits(r[6]);
            if (!ie.empty() && ie != "ISENTO") {
                EXPECT_TRUE(erp::testing::valid_state_registration(r[5], ie))
                    << name << ": IE \"" << r[6] << "\" de " << r[5];
            }
        }
    }
    EXPECT_GT(checked, 30u);
}

// Every access key the demo stores (receiving notes and their freight bills,
// sales invoices, the receiving interface and its referenced invoices, the
// output register) has its parts and check digit by the published layout,
// and names as issuer a party of the registers.
void check_demo_access_keys(const db::DbContext& ctx) {
    std::set<std::string> registered;
    for (const auto& r : text_rows(ctx, "SELECT AEMPR_CGC, AEMPR_CPF FROM SUPAEMPR", 2)) {
        registered.insert(cnpj_digits(r[0]));
        registered.insert("000" + r[1]);
    }
    std::size_t keys = 0;
    for (const char* column : {"ANRMC_CHAVE_NFE FROM ADMANRMC", "ANFCD_CHAVE_NFE FROM VNDANFCD",
                               "WRENF_CHAVE_NFE FROM UTLWRENF", "WRERF_REFNFE FROM UTLWRERF",
                               "ARSHD_CHAVE_NFE FROM LVFARSHD", "ANRFE_CHAVE_CTE FROM ADMANRFE"}) {
        for (const auto& r : text_rows(ctx, std::string("SELECT ") + column, 1)) {
            const std::string& key = r[0];
            if (no_number(key)) continue;  // none stored
            ++keys;
            EXPECT_EQ(erp::testing::access_key_problems(key), "") << column << ": " << key;
            if (key.size() == 44) {
                EXPECT_TRUE(registered.count(key.substr(6, 14))) << column << ": " << key << ", emitente sem cadastro";
            }
        }
    }
    EXPECT_GT(keys, 10u);
}

// The values of every <tag> element of a flat XML text, in order.
std::vector<std::string> element_values(const std::string& xml, const std::string& tag) {
    std::vector<std::string> out;
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const std::size_t from = at + open.size(), to = xml.find(close, from);
        if (to == std::string::npos) break;
        out.push_back(xml.substr(from, to - from));
    }
    return out;
}

std::string first_value(const std::string& xml, const std::string& tag, std::size_t from = 0) {
    const std::vector<std::string> all = element_values(xml.substr(std::min(from, xml.size())), tag);
    return all.empty() ? "" : all.front();
}

std::string zero_padded(const std::string& s, std::size_t n) {
    return s.size() >= n ? s : std::string(n - s.size(), '0') + s;
}

// The demo's supplier NF-e files (schema/demo/importacao): each named after
// its key, the key in infNFe's Id and in the authorisation's chNFe the one
// its ide and emit values make, every CNPJ and CPF with its check digits;
// the receiving interface holds each under its key, with the issuer's
// CNPJ, which is the register's, and names the file; and every file the
// interface names is one of them.
void check_demo_sample_files(const db::DbContext& ctx) {
    std::map<std::string, std::vector<std::string>> interface;  // key: file, issuer's CNPJ, register's CNPJ
    for (const auto& r : text_rows(ctx,
                                   "SELECT WRENF_CHAVE_NFE, WRENF_ANEXO, WRENF_CGC_EMPRESA, AEMPR_CGC FROM UTLWRENF "
                                   "LEFT JOIN SUPAEMPR ON AEMPR_TIPO = WRENF_TIPO_EMPRESA AND AEMPR_CODIGO = "
                                   "WRENF_COD_EMPRESA",
                                   4))
        interface[r[0]] = {r[1], cnpj_digits(r[2]), cnpj_digits(r[3])};
    const fs::path folder = fs::path(db::schema_dir()) / "demo" / "importacao";
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        files.insert(name);
        SCOPED_TRACE(name);
        const std::string xml = erp::testing::file_bytes(entry.path());
        ASSERT_TRUE(name.ends_with("-nfe.xml"));
        const std::string key = name.substr(0, name.size() - 8);
        EXPECT_EQ(erp::testing::access_key_problems(key), "");
        EXPECT_NE(xml.find("<infNFe Id=\"NFe" + key + "\""), std::string::npos);
        EXPECT_EQ(element_values(xml, "chNFe"), std::vector<std::string>{key});
        const std::string ide = first_value(xml, "ide"), dh = first_value(ide, "dhEmi");
        const std::string emit = first_value(xml, "CNPJ", xml.find("<emit>"));
        EXPECT_EQ(zero_padded(first_value(ide, "cUF"), 2) + (dh.size() >= 7 ? dh.substr(2, 2) + dh.substr(5, 2) : "") +
                      emit + first_value(ide, "mod") + zero_padded(first_value(ide, "serie"), 3) +
                      zero_padded(first_value(ide, "nNF"), 9) + first_value(ide, "tpEmis") +
                      zero_padded(first_value(ide, "cNF"), 8) + first_value(ide, "cDV"),
                  key);
        for (const std::string& c : element_values(xml, "CNPJ")) EXPECT_TRUE(erp::testing::valid_cnpj(c)) << c;
        for (const std::string& c : element_values(xml, "CPF")) EXPECT_TRUE(erp::testing::valid_cpf(c)) << c;
        ASSERT_TRUE(interface.count(key)) << "sem linha na interface";
        EXPECT_EQ(interface[key], (std::vector<std::string>{"importacao/ESPERA/" + name, emit, emit}));
    }
    EXPECT_GE(files.size(), 2u);
    for (const auto& [key, row] : interface) {
        if (row[0].starts_with("importacao/ESPERA/")) {
            EXPECT_TRUE(files.count(row[0].substr(18))) << key << ": " << row[0];
        }
    }
}

// The checks themselves, on numbers whose digits the Receita's and the
// taxpayer's guide's worked examples give, and on each of them one digit off.
TEST(DemoTaxIdChecks, FollowThePublishedExamples) {
    using erp::testing::access_key_problems;
    using erp::testing::valid_cnpj;
    using erp::testing::valid_cpf;
    EXPECT_TRUE(valid_cnpj("11222333000181"));
    EXPECT_FALSE(valid_cnpj("11222333000182"));
    EXPECT_FALSE(valid_cnpj("11222333000144"));
    EXPECT_FALSE(valid_cnpj("00000000000000")) << "one digit repeated";
    EXPECT_FALSE(valid_cnpj("1122233300018"));
    EXPECT_TRUE(valid_cpf("52998224725"));
    EXPECT_FALSE(valid_cpf("52998224726"));
    EXPECT_FALSE(valid_cpf("11111111111")) << "one digit repeated";
    EXPECT_EQ(access_key_problems("52060433009911002506550120000007800267301615"), "");
    EXPECT_EQ(access_key_problems("52060433009911002506550120000007800267301614"), "dígito verificador 4 em vez de 5");
    EXPECT_EQ(access_key_problems("35261200000000000191550010000080011000080018"), "");
    EXPECT_EQ(access_key_problems("3526120000000000019155001000008001100008001"), "não tem 44 dígitos");
    EXPECT_NE(access_key_problems("35261211222333000144550010000080011000080016").find("emitente"), std::string::npos);
    EXPECT_NE(access_key_problems("99261200000000000191550010000080011000080018").find("cUF 99"), std::string::npos);
}

// Every tax id, state registration and access key of the demo passes the
// checks its authority publishes, and the supplier files it imports agree
// with the rows that name them: a number typed wrong in a demo script stops
// the build here instead of in a fiscal file.
TEST_P(SetupTest, EveryDemoTaxIdAndAccessKeyHasItsCheckDigits) {
    const Outcome r = run_setup(true);
    ASSERT_EQ(r.status, 0) << r.err;
    {
        SCOPED_TRACE("cadastros");
        check_demo_parties(ctx());
    }
    {
        SCOPED_TRACE("chaves de acesso");
        check_demo_access_keys(ctx());
    }
    {
        SCOPED_TRACE("arquivos de importação");
        check_demo_sample_files(ctx());
    }
}

// Every code a demo receiving-note line names is one its register holds,
// as the receiving-note screen checks it when it shows the line and when
// it saves a change to it: the item, the fiscal operation code (active, of the group the note's
// supplier's place takes: 1000 in the company's state, 2000 in another,
// 3000 abroad) and the application, each of the note's company and unit
// where the register is per unit.
TEST_P(SetupTest, EveryDemoNoteLineNamesRegisteredCodes) {
    const Outcome r = run_setup(true);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto unregistered = text_rows(
        ctx(),
        "SELECT ANRMI_NUM_NRM || ' ' || ANRMI_LINHA_NRM, CASE "
        "WHEN NOT EXISTS (SELECT 1 FROM ENGAITCD WHERE AITCD_COD_ITEM = ANRMI_COD_ITEM) "
        "THEN 'item ' || ANRMI_COD_ITEM "
        "WHEN TRIM(COALESCE(ANRMI_COD_FISCAL, '')) = '' THEN '' "
        "WHEN ACFRG_CODIGO IS NULL THEN 'CFOP ' || ANRMI_COD_FISCAL || ' sem cadastro' "
        "WHEN SUBSTR(ACFRG_REGRAS, 2, 1) <> 'S' THEN 'CFOP ' || ANRMI_COD_FISCAL || ' inativo' "
        "WHEN S.AEMPR_CODIGO IS NOT NULL AND ACFRG_GRUPO <> CASE WHEN S.AEMPR_PAIS <> E.AEMPR_PAIS THEN '3000' "
        "WHEN S.AEMPR_ESTADO <> E.AEMPR_ESTADO THEN '2000' ELSE '1000' END "
        "THEN 'CFOP ' || ANRMI_COD_FISCAL || ' do grupo ' || ACFRG_GRUPO "
        "WHEN TRIM(COALESCE(ANRMI_APLICACAO, '')) <> '' AND NOT EXISTS (SELECT 1 FROM GRLAAPLC WHERE "
        "AAPLC_CODIGO = ANRMI_APLICACAO) THEN 'aplicação ' || ANRMI_APLICACAO ELSE '' END "
        "FROM ADMANRMI JOIN ADMANRMC ON ANRMC_EMPRESA = ANRMI_EMPRESA AND ANRMC_UNIDADE = ANRMI_UNIDADE AND "
        "ANRMC_NUM_NRM = ANRMI_NUM_NRM "
        "JOIN GRLAINST ON AINST_EMPRESA = ANRMC_EMPRESA AND AINST_UNIDADE = ANRMC_UNIDADE "
        "JOIN SUPAEMPR E ON E.AEMPR_TIPO = AINST_TIPO AND E.AEMPR_CODIGO = AINST_CODIGO "
        "LEFT JOIN SUPAEMPR S ON S.AEMPR_TIPO = ANRMC_TIPO AND S.AEMPR_CODIGO = ANRMC_FORNECEDOR "
        "LEFT JOIN GRLACFRG ON ACFRG_EMPRESA = ANRMI_EMPRESA AND ACFRG_UNIDADE = ANRMI_UNIDADE AND "
        "ACFRG_CODIGO = ANRMI_COD_FISCAL "
        "ORDER BY 1",
        2);
    ASSERT_GT(unregistered.size(), 20u);
    for (const auto& row : unregistered) EXPECT_EQ(row[1], "") << "NRM " << row[0];
}

// Every demo receiving note opens on the receiving-note screen, which reads
// a note with its supplier, the supplier's state, the invoice type and the
// series: a note the list offers whose register row is missing would open
// as not registered.
TEST_P(SetupTest, EveryDemoNoteHasTheRegistersTheScreenReadsItWith) {
    const Outcome r = run_setup(true);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto missing = text_rows(
        ctx(),
        "SELECT ANRMC_NUM_NRM, CASE "
        "WHEN AEMPR_CODIGO IS NULL THEN 'fornecedor ' || ANRMC_TIPO || ' ' || ANRMC_FORNECEDOR "
        "WHEN NOT EXISTS (SELECT 1 FROM GRLAUFED WHERE UNIDADE_FEDERACAO = AEMPR_ESTADO) "
        "THEN 'estado ' || AEMPR_ESTADO "
        "WHEN NOT EXISTS (SELECT 1 FROM GRLATNFC WHERE ATNFC_EMPRESA = ANRMC_EMPRESA AND "
        "ATNFC_UNIDADE = ANRMC_UNIDADE AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF) THEN 'tipo de nota ' || ANRMC_TIPO_NF "
        "WHEN NOT EXISTS (SELECT 1 FROM GRLASERI WHERE SERIE_NOTA_FISCAL = ANRMC_SERIE_NF) "
        "THEN 'serie ' || ANRMC_SERIE_NF ELSE '' END "
        "FROM ADMANRMC LEFT JOIN SUPAEMPR ON AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR "
        "ORDER BY 1",
        2);
    ASSERT_GT(missing.size(), 20u);
    // Note 0000000751 keeps a series no register holds on purpose: the
    // fiscal file's run names such a note as left out (02146).
    for (const auto& row : missing)
        EXPECT_EQ(row[1], row[0] == "0000000751" ? "serie 002" : "") << "NRM " << row[0];
}

// An amount the demo computes in SQL (a stock value as quantity times unit
// cost) is stored to its column's decimals: SQLite keeps what the product
// gives (0.7000000000000001 for 10 x 0.07), which every report reading it
// would carry on. PostgreSQL's NUMERIC rounds on the write by itself.
TEST_P(SetupTest, EveryDemoAmountHasNoMoreDecimalsThanItsColumn) {
    if (!sqlite()) GTEST_SKIP() << "o PostgreSQL arredonda NUMERIC ao gravar";
    const Outcome r = run_setup(true);
    ASSERT_EQ(r.status, 0) << r.err;
    struct Column {
        std::string table, name;
        int scale;
    };
    std::vector<Column> columns;
    {
        char table[40], name[40], type[40];
        db::Query q(ctx());
        q.exec("SELECT m.name, p.name, p.type FROM sqlite_master m, pragma_table_info(m.name) p "
               "WHERE m.type = 'table' AND p.type LIKE 'DECIMAL(%,%)'");
        q.bind(db::text(table));
        q.bind(db::text(name));
        q.bind(db::text(type));
        const auto trimmed = [](const char* s, std::size_t n) {
            std::string t(s, n);
            return t.substr(0, t.find_last_not_of(' ') + 1);
        };
        while (q.fetch()) {
            const std::string t = trimmed(type, sizeof type);
            columns.push_back({trimmed(table, sizeof table), trimmed(name, sizeof name),
                               std::atoi(t.c_str() + t.find(',') + 1)});
        }
        ASSERT_FALSE(q.failed());
    }
    ASSERT_GT(columns.size(), 100u);
    for (const Column& c : columns) {
        const std::string n = count(c.table + " WHERE " + c.name + " <> ROUND(" + c.name + ", " +
                                    std::to_string(c.scale) + ")");
        EXPECT_EQ(n, "0") << c.table << "." << c.name << " DECIMAL(_," << c.scale << ")";
    }
}

// A demo script that fails half-way: nothing of the installation stays, and
// no connection file names a database that is not there.
TEST_P(SetupTest, AFailureLeavesNothingBehind) {
    const fs::path schema = dir_ / "schema";
    const fs::path list = schema / "demo" / std::string(db::kScriptList);
    fs::copy(db::schema_dir(), schema, fs::copy_options::recursive);
    const std::string listed = erp::testing::file_bytes(list);
    std::ofstream(schema / "demo" / "99-fails.sql") << "INSERT INTO NO_SUCH_TABLE VALUES (1);\n";
    std::ofstream(list, std::ios::app) << "99-fails.sql\n";
    setenv("ERP_SCHEMA_DIR", schema.c_str(), 1);
    const Outcome r = run_setup(true);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("99-fails.sql"), std::string::npos) << r.err;
    if (sqlite()) {
        EXPECT_FALSE(fs::exists(database()));
        EXPECT_FALSE(fs::exists(conn_file_));
    } else {
        EXPECT_FALSE(db::has_installation(ctx().conn));  // not even the tables
        db::disconnect(session_.env, session_.conn);
        session_ = {};
    }
    // Mended, the same command succeeds.
    fs::remove(schema / "demo" / "99-fails.sql");
    std::ofstream(list, std::ios::trunc) << listed;
    const Outcome mended = run_setup(true);
    EXPECT_EQ(mended.status, 0) << mended.err;
    EXPECT_EQ(count("GRLAMENU"), "53");
}

// The first login of ADMIN, whose blank password has expired: the real
// login and connect routine, through the connection file; the password
// change saves "X". The steps' screens are checked; the session's handles
// are closed.
void first_login_changes_the_password(const fs::path& conn_file) {
    setenv("ERP_CONNECTION_FILE", conn_file.c_str(), 1);
    outside::clear_session();
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    const FieldSetting clear{offsetof(gen::LoginScreen, result), "00000"};
    const std::size_t pw_new = offsetof(gen::PasswordScreen, new_password),
                      pw_conf = offsetof(gen::PasswordScreen, confirmation);
    fe.step('C', "INI-MATR",
            {field(offsetof(gen::LoginScreen, user_id), 15, "ADMIN"), field(offsetof(gen::LoginScreen, password), 8, "")})
        .step('C', "CONEXAO")
        .step('C', "MATRICULA")
        .step('C', "SENHA-MATR")
        .step('C', "SENHA-EXP")
        .step('C', "WIN-GENP0001", {clear})
        .step('C', "FINALIZA-SENHA", {field(pw_new, 8, "x"), field(pw_conf, 8, "X")})
        .step('P', "WIN-GENP0001")
        .step(' ', "FECHAR", {{offsetof(gen::PasswordScreen, action), "F"}})
        .step('P', "WIN-GENP0004");
    SessionRecord rec;
    std::memset(rec.data(), ' ', rec.size());
    rec.starter_id.set("GENP0008");
    rec.flag.set("N");
    rec.first_call.set("S");
    rec.start_mode.set(" ");
    rec.login_reply().asking_program.set("GENP0008");
    Bin4 env, conn;
    env.set(std::int32_t{0});
    conn.set(std::int32_t{0});
    call(gen::kLoginPath, rec, env, conn);
    cancel(gen::kLoginPath);
    unsetenv("ERP_CONNECTION_FILE");

    ASSERT_EQ(fe.steps_left(), 0u);
    EXPECT_TRUE(fe.message_boxes().empty()) << fe.message_boxes().front();
    EXPECT_EQ(fe.screen_at(5).data.substr(offsetof(gen::LoginScreen, result), 5), "02145");
    EXPECT_EQ(fe.screen_at(6).screenset, "PGMS\\GEN\\GENP0001");
    EXPECT_EQ(fe.screen_at(8).data.substr(offsetof(gen::PasswordScreen, result), 5), "00000");
    EXPECT_EQ(rec.user_id.view(), pad("ADMIN", 15));
    EXPECT_EQ(rec.user_priority.view(), "0");
    EXPECT_NE(conn.get(), 0);
    db::disconnect(static_cast<db::Id>(env.get()), static_cast<db::Id>(conn.get()));
    outside::clear_session();
}

// The first login of the new administrator, through the connection file
// erp-setup wrote or was given, leads to the password change.
TEST_P(SetupTest, FirstLoginForcesThePasswordChange) {
    ASSERT_EQ(run_setup().status, 0);
    first_login_changes_the_password(conn_file_);
    EXPECT_EQ(count("GRLAMATR WHERE AMATR_RENOVA <> '00000000' AND AMATR_SENHA <> ' '"), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, SetupTest, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

// The embedded database at any path a person may give: characters the
// driver's connection string cannot carry as they are, blanks; a folder is
// refused; a file that is not a database is left as it was.
TEST(SetupSqlite, AnyFilePathButNoFolder) {
    const fs::path root = fs::path(::testing::TempDir()) / ("erp-setup-paths-" + std::to_string(getpid()));
    for (const char* name : {"a;b/erp.db", "a=b/erp.db", "chaves {x}/erp;1.db", "espaço no fim /erp.db ",
                             "100%/erp?.db"}) {
        SCOPED_TRACE(name);
        const fs::path db_path = root / name, conn = root / "c.conn";
        const Outcome r = setup({"--sqlite", db_path.string(), "--conn", conn.string()});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::is_regular_file(db_path));
        db::ConnectionConfig config;
        std::string error;
        ASSERT_TRUE(db::read_connection_file(conn.string(), config, error)) << error;
        db::Connection c = db::connect(config);
        ASSERT_TRUE(c.ok()) << c.error;
        EXPECT_TRUE(db::has_installation(c.conn));
        db::disconnect(c.env, c.conn);
        fs::remove_all(root);
    }
    fs::create_directories(root / "pasta");
    Outcome r = setup({"--sqlite", (root / "pasta").string(), "--conn", (root / "p.conn").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("é uma pasta"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(root / "p.conn"));

    std::ofstream(root / "texto.db") << "não é um banco\n";
    r = setup({"--sqlite", (root / "texto.db").string(), "--conn", (root / "t.conn").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(root / "t.conn"));
    std::ifstream in(root / "texto.db");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "não é um banco");

    EXPECT_EQ(setup({"--sqlite", (root / "x.db").string()}).status, 2);  // no connection file
    fs::remove_all(root);
}

// The application role and the copy are for a PostgreSQL target: on the
// embedded database they are refused, as are options that make no sense
// together, before anything is written.
TEST(SetupSqlite, RoleAndCopyOptionsNeedPostgresql) {
    const fs::path root = fs::path(::testing::TempDir()) / ("erp-setup-options-" + std::to_string(getpid()));
    const std::string db_path = (root / "erp.db").string(), conn = (root / "erp.conn").string();
    ASSERT_EQ(setup({"--sqlite", db_path, "--conn", conn}).status, 0);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{"--sqlite", db_path, "--conn", conn, "--app-role", "erp_app"}, 2, "Uso:"},
        {{"--sqlite", db_path, "--conn", conn, "--from-sqlite", db_path}, 2, "Uso:"},
        {{"--conn", conn, "--from-sqlite", db_path, "--demo"}, 2, "Uso:"},
        {{"--conn", conn, "--app-password-file", conn}, 2, "Uso:"},
        {{"--conn", conn, "--app-role", "erp_app"}, 1, "--app-role só vale para um banco PostgreSQL"},
        {{"--conn", conn, "--from-sqlite", db_path}, 1, "a cópia é para um banco PostgreSQL"},
        {{"--conn", conn, "--from-sqlite", (root / "nada.db").string()}, 1, "banco de dados de origem inexistente"},
        {{"--conn", conn, "--app-role", "erp_app", "--app-password-file", (root / "nada").string()}, 1,
         "arquivo de senha inexistente"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome r = setup(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    fs::remove_all(root);
}

// ---------------------------------------------------------------------------
// PostgreSQL as a company sets it up: the tables' owner (a role that is not
// a superuser, owning an empty database) and the application role the
// workstations connect as.

constexpr const char* kOwnerPasswordVariable = "ERP_SETUP_TEST_OWNER_PASSWORD";
constexpr const char* kAppPasswordVariable = "ERP_SETUP_TEST_APP_PASSWORD";

std::string random_password() {
    std::random_device rd;
    std::string out;
    for (int i = 0; i < 20; ++i) out += "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789"[rd() % 56];
    return out;
}

class PgRolesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("ERP_TEST_PG");
        if (!base || !*base) GTEST_SKIP() << "ERP_TEST_PG não definida: testes em PostgreSQL pulados";
        pairs_ = odbc_pairs(base);
        admin_ = db::connect(db::ConnectionConfig{std::string(base) + (std::string(base).ends_with(';') ? "" : ";") +
                                                      "Database=postgres;",
                                                  "SYBASEANY", ""});
        ASSERT_TRUE(admin_.ok()) << admin_.error;
        std::string pattern = (fs::temp_directory_path() / "erp-setup-roles-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const std::string tag = std::to_string(getpid()) + "_" + std::to_string(counter_++);
        database_ = "erp_roles_" + tag;
        owner_ = "erp_own_" + tag;
        app_ = "erp_app_" + tag;
        owner_password_ = random_password();
        app_password_ = random_password();
        setenv(kOwnerPasswordVariable, owner_password_.c_str(), 1);
        setenv(kAppPasswordVariable, app_password_.c_str(), 1);
        ASSERT_EQ(admin("CREATE ROLE " + owner_ + " LOGIN CREATEROLE PASSWORD '" + owner_password_ + "'"), "");
        ASSERT_EQ(admin("CREATE DATABASE " + database_ + " OWNER " + owner_ + " ENCODING 'UTF8' TEMPLATE template0"),
                  "");
        owner_conn_ = write_conn("owner.conn", owner_, kOwnerPasswordVariable);
        app_conn_ = write_conn("app.conn", app_, kAppPasswordVariable);
    }
    void TearDown() override {
        for (db::Connection* c : {&owner_session_, &app_session_}) db::disconnect(c->env, c->conn);
        if (admin_.ok()) {
            admin("DROP DATABASE IF EXISTS " + database_ + " WITH (FORCE)");
            admin("DROP ROLE IF EXISTS " + app_);
            admin("DROP ROLE IF EXISTS " + owner_);
        }
        db::disconnect(admin_.env, admin_.conn);
        unsetenv(kOwnerPasswordVariable);
        unsetenv(kAppPasswordVariable);
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    std::string admin(const std::string& sql) { return db::run_script(admin_.conn, sql + ";"); }
    fs::path write_conn(const std::string& name, const std::string& user, const char* variable) {
        const fs::path file = dir_ / name;
        std::ofstream(file) << "driver=" << pairs_["Driver"] << "\nserver=" << pairs_["Server"]
                            << "\nport=" << pairs_["Port"] << "\ndatabase=" << database_ << "\nuser=" << user
                            << "\npassword_env=" << variable << "\ndatabase_type=SYBASEANY\n";
        chmod(file.c_str(), 0600);
        return file;
    }
    // A session through a connection file (kept until the test ends).
    db::Connection& session(db::Connection& keep, const fs::path& conn_file) {
        if (!keep.ok()) {
            db::ConnectionConfig config;
            std::string error;
            EXPECT_TRUE(db::read_connection_file(conn_file.string(), config, error)) << error;
            keep = db::connect(config);
            EXPECT_TRUE(keep.ok()) << keep.error;
        }
        return keep;
    }
    db::Connection& owner_session() { return session(owner_session_, owner_conn_); }
    db::Connection& app_session() { return session(app_session_, app_conn_); }
    std::string count(db::Connection& c, const std::string& table) {
        return std::to_string(erp::testing::row_count({"SYBASEANY      ", c.env, c.conn}, table));
    }
    bool role_exists(const std::string& role) {
        return db::run_script(admin_.conn, "SELECT 1 / COUNT(*) FROM pg_roles WHERE rolname = '" + role + "';")
            .empty();
    }
    // The application role's password in a file only its owner reads.
    fs::path app_password_file() {
        const fs::path file = dir_ / "app.pass";
        std::ofstream(file) << app_password_ << '\n';
        chmod(file.c_str(), 0600);
        return file;
    }

    std::map<std::string, std::string> pairs_;
    db::Connection admin_, owner_session_, app_session_;
    fs::path dir_, owner_conn_, app_conn_;
    std::string database_, owner_, app_, owner_password_, app_password_;
    static inline int counter_ = 0;
};

// erp-setup makes the application role (its password sent only as the
// server's SCRAM secret) with the rights to read and write every table and
// none to make or remove one; the programs log in and save through it.
TEST_F(PgRolesTest, TheApplicationRoleReadsAndWritesButMakesNoTable) {
    const Outcome r = setup({"--conn", owner_conn_.string(), "--demo", "--app-role", app_, "--app-password-file",
                             app_password_file().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Função do aplicativo: " + app_), std::string::npos) << r.out;
    EXPECT_EQ((r.out + r.err).find(app_password_), std::string::npos) << "the password is never shown";

    db::Connection& app = app_session();  // logs in with the password of the file
    ASSERT_TRUE(app.ok());
    const db::Id conn = app.conn;
    EXPECT_EQ(count(app, "GRLAMATR"), "2");
    EXPECT_EQ(db::run_script(conn, "UPDATE GRLAINST SET AINST_TITULO = 'Título novo';"), "");
    EXPECT_EQ(db::run_script(conn, "INSERT INTO GRLAMENU SELECT * FROM GRLAMENU WHERE 1 = 0;"), "");
    EXPECT_EQ(db::run_script(conn, "DELETE FROM GRLAMATR WHERE AMATR_MATRICULA = 'NINGUEM';"), "");
    for (const char* ddl : {"CREATE TABLE INTRUSA (X INTEGER);", "DROP TABLE GRLAMATR;",
                            "ALTER TABLE GRLAMATR ADD COLUMN X INTEGER;", "CREATE VIEW V AS SELECT 1 AS X;",
                            "CREATE SCHEMA INTRUSO;", "TRUNCATE GRLAMATR;"}) {
        SCOPED_TRACE(ddl);
        const std::string refused = db::run_script(conn, ddl);
        EXPECT_NE(refused.find("42501"), std::string::npos) << refused;  // insufficient privilege
    }
    EXPECT_EQ(count(app, "GRLAMATR"), "2");

    // A login and a save (the password change) through the role's file.
    first_login_changes_the_password(app_conn_);
    EXPECT_EQ(count(owner_session(), "GRLAMATR WHERE AMATR_MATRICULA = 'ADMIN' AND AMATR_SENHA <> ' '"), "1");
}

// A role the administrator made (createuser) gets the rights, also on a
// database set up before; roles that would be able to make or remove
// tables are refused, and then nothing is created.
TEST_F(PgRolesTest, AnExistingRoleGetsTheRightsAndUnsafeRolesAreRefused) {
    ASSERT_EQ(admin("ALTER ROLE " + owner_ + " NOCREATEROLE"), "");
    ASSERT_EQ(admin("CREATE ROLE " + app_ + "_su LOGIN SUPERUSER"), "");
    struct Case {
        std::string role, password_file, message;
    };
    const Case refused[] = {
        {app_, "", "não existe: crie-a (createuser --pwprompt " + app_ + ")"},
        {app_, app_password_file().string(), "não foi criada"},  // the owner may not create roles
        {owner_, "", "não pode ser a dona das tabelas nem um superusuário"},
        {app_ + "_su", "", "não pode ser a dona das tabelas nem um superusuário"},
        {"Maiusculas", "", "nome de função inválido"},
        {"pg_monitor", "", "nome de função inválido"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.role);
        std::vector<std::string> args{"--conn", owner_conn_.string(), "--app-role", c.role};
        if (!c.password_file.empty()) args.insert(args.end(), {"--app-password-file", c.password_file});
        const Outcome r = setup(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(db::has_installation(owner_session().conn));
    }
    admin("DROP ROLE " + app_ + "_su");

    // Made by the administrator, with its own password.
    ASSERT_EQ(admin("CREATE ROLE " + app_ + " LOGIN PASSWORD '" + app_password_ + "'"), "");
    Outcome r = setup({"--conn", owner_conn_.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(db::run_script(app_session().conn, "SELECT COUNT(*) FROM GRLAMATR;").empty())
        << "no rights before --app-role";
    // As after a pg_restore: the installation is there, its statistics are
    // not (the restore carries none). Setting up the installation that
    // exists analyses every table again.
    char started[40];
    ASSERT_TRUE(db::read_one({"SYBASEANY      ", owner_session().env, owner_session().conn},
                             "SELECT CAST(clock_timestamp() AS VARCHAR(40))", {db::text(started)}));
    r = setup({"--conn", owner_conn_.string(), "--app-role", app_});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("já contém a instalação; a função " + app_ + " recebeu os direitos"), std::string::npos)
        << r.out;
    const std::string since(started, std::string_view(started, sizeof started).find_last_not_of(' ') + 1);
    EXPECT_EQ(count(owner_session(), "pg_stat_user_tables WHERE last_analyze IS NULL OR last_analyze < "
                                     "CAST('" + since + "' AS TIMESTAMP WITH TIME ZONE)"),
              "0");
    EXPECT_EQ(count(app_session(), "GRLAMATR"), "1");
    EXPECT_NE(db::run_script(app_session().conn, "DROP TABLE GRLAMATR;").find("42501"), std::string::npos);
    // Without --app-role the installed database is left as it is, its
    // statistics taken again: the same answer as with the role.
    r = setup({"--conn", owner_conn_.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("já contém a instalação e não foi alterado; as estatísticas das tabelas foram calculadas"),
              std::string::npos)
        << r.out;
}

// ---------------------------------------------------------------------------
// The copy of an embedded database into a new PostgreSQL database.

// Every row of a table as text, the columns joined by a separator, sorted:
// character values without their trailing blanks (PostgreSQL pads CHAR,
// SQLite keeps what was written) and numbers in their shortest form (12.30
// and 12.3 are one value).
std::vector<std::string> table_rows(const db::DbContext& ctx, const std::string& table,
                                    const std::vector<std::pair<std::string, bool>>& columns) {
    constexpr std::size_t kWidth = 6000;
    std::vector<std::string> fields(columns.size(), std::string(kWidth, ' '));
    std::string select = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) select += (i ? ", " : "") + columns[i].first;
    db::Query q(ctx);
    q.exec(select + " FROM " + table);
    for (std::string& f : fields) q.bind(std::span<char>(f.data(), f.size()));
    std::vector<std::string> rows;
    while (q.fetch()) {
        std::string row;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            std::string v = fields[i].substr(0, fields[i].find_last_not_of(' ') + 1);
            if (columns[i].second && v.find('.') != std::string::npos) {
                v.erase(v.find_last_not_of('0') + 1);
                if (v.back() == '.') v.pop_back();
            }
            if (columns[i].second && (v == "-0" || v.empty())) v = v.empty() ? v : "0";
            row += v + '\x1f';
        }
        rows.push_back(std::move(row));
    }
    EXPECT_FALSE(q.failed()) << table;
    std::sort(rows.begin(), rows.end());
    return rows;
}

class PgCopyTest : public PgRolesTest {
protected:
    void SetUp() override {
        PgRolesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(admin("CREATE ROLE " + app_ + " LOGIN PASSWORD '" + app_password_ + "'"), "");
        source_ = dir_ / "origem" / "erp.db";
        source_conn_ = dir_ / "origem" / "erp.conn";
        const Outcome r = setup({"--sqlite", source_.string(), "--conn", source_conn_.string(), "--demo"});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    void TearDown() override {
        db::disconnect(source_session_.env, source_session_.conn);
        PgRolesTest::TearDown();
    }
    Outcome copy() {
        return setup({"--conn", owner_conn_.string(), "--from-sqlite", source_.string(), "--app-role", app_});
    }
    db::Connection& source_session() { return session(source_session_, source_conn_); }
    std::vector<std::string> target_tables() {
        std::vector<std::string> tables;
        std::string error;
        EXPECT_TRUE(db::list_tables(owner_session().conn, tables, error)) << error;
        return tables;
    }

    fs::path source_, source_conn_;
    db::Connection source_session_;
};

// The demo as erp-setup --demo makes it on the embedded database, copied
// as it is.
TEST_F(PgCopyTest, TheCopyHoldsTheSourceRowsTableByTable) {
    // The source as it is after some work: a password set, a row changed.
    first_login_changes_the_password(source_conn_);
    ASSERT_EQ(db::run_script(source_session().conn,
                             "UPDATE GRLAINST SET AINST_TITULO = 'Aspas '' e acentos: ação, çã, º';"),
              "");
    const Outcome r = copy();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("GRLAMATR: 2 linhas"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Cópia concluída"), std::string::npos) << r.out;

    const db::DbContext source{"SYBASEANY      ", source_session().env, source_session().conn};
    const db::DbContext target{"SYBASEANY      ", owner_session().env, owner_session().conn};
    std::size_t tables = 0, rows = 0, filled = 0;
    for (const std::string& table : target_tables()) {
        SCOPED_TRACE(table);
        std::vector<std::pair<std::string, bool>> columns;
        char name[64], type[40];
        db::Query q(target);
        q.exec("SELECT column_name, data_type FROM information_schema.columns WHERE table_schema = "
               "current_schema() AND table_name = '" + table + "' ORDER BY ordinal_position");
        q.bind(db::text(name));
        q.bind(db::text(type));
        while (q.fetch()) {
            const std::string t(type, sizeof type);
            columns.emplace_back(std::string(name, std::string_view(name, sizeof name).find_last_not_of(' ') + 1),
                                 !t.starts_with("character") && !t.starts_with("text") && !t.starts_with("date"));
        }
        ASSERT_FALSE(columns.empty());
        const auto from = table_rows(source, table, columns), to = table_rows(target, table, columns);
        EXPECT_EQ(from.size(), to.size());
        const auto diff = std::mismatch(from.begin(), from.end(), to.begin(), to.end());
        EXPECT_TRUE(diff.first == from.end() && diff.second == to.end())
            << "first difference: " << (diff.first == from.end() ? "-" : *diff.first) << " | "
            << (diff.second == to.end() ? "-" : *diff.second);
        ++tables;
        rows += to.size();
        filled += to.empty() ? 0 : 1;
    }
    EXPECT_GT(tables, 200u);
    EXPECT_GT(filled, 100u) << "the demo fills many tables";
    std::cout << "copied " << rows << " rows of " << filled << " filled tables of " << tables << "\n";
    // Analysed after the copy: the planner knows the copied rows.
    EXPECT_EQ(count(owner_session(), "pg_class WHERE relname = 'grlaclfi' AND reltuples > 0"), "1");
    // The copy is the application role's to read and write.
    EXPECT_EQ(count(app_session(), "GRLAMATR WHERE AMATR_SENHA <> ' '"), "1");
    EXPECT_EQ(db::run_script(app_session().conn, "UPDATE GRLAMATR SET AMATR_NOME = 'Outro';"), "");
}

// A target that holds an installation (or anything else) is refused with
// nothing written; a copy that fails half-way removes what it created.
TEST_F(PgCopyTest, ARefusedOrFailedCopyLeavesTheTargetAsItWas) {
    // Two keys the target takes for one: the embedded database keeps a key
    // written short beside the same key at its full width as two rows.
    // Refused, with the key and the cause.
    ASSERT_EQ(db::run_script(source_session().conn,
                             "INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5101', 'VENDA');"),
              "");
    Outcome r = copy();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("grlantop: linhas 1 a 33 da origem recusadas"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("5101"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("diferem só por brancos no fim"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("o banco de dados está vazio"), std::string::npos) << r.err;
    EXPECT_TRUE(target_tables().empty());
    ASSERT_EQ(db::run_script(source_session().conn, "DELETE FROM GRLANTOP WHERE ANTOP_NAT_OPER = '5101';"), "");

    // A source whose rows the target cannot take: a code too wide for its
    // column (the embedded database does not hold its columns to their width).
    ASSERT_EQ(db::run_script(source_session().conn, "UPDATE GRLAMATR SET AMATR_STS_ATIVA = 'SIM';"), "");
    r = copy();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("grlamatr: linhas 1 a 2 da origem recusadas"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("22001"), std::string::npos) << r.err;  // value too long
    EXPECT_NE(r.err.find("o banco de dados está vazio"), std::string::npos) << r.err;
    EXPECT_TRUE(target_tables().empty());
    ASSERT_EQ(db::run_script(source_session().conn, "UPDATE GRLAMATR SET AMATR_STS_ATIVA = 'S';"), "");

    // A table of the source that the target's tables do not have.
    ASSERT_EQ(db::run_script(source_session().conn, "CREATE TABLE SOBRA (X INTEGER);"), "");
    r = copy();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("a tabela sobra da origem não existe"), std::string::npos) << r.err;
    EXPECT_TRUE(target_tables().empty());
    ASSERT_EQ(db::run_script(source_session().conn, "DROP TABLE SOBRA;"), "");

    // Mended, it copies; once more, the installation there is refused.
    r = copy();
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(db::run_script(owner_session().conn, "UPDATE GRLAMATR SET AMATR_NOME = 'Mudado';"), "");
    r = copy();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("já contém a instalação; nada foi copiado"), std::string::npos) << r.err;
    EXPECT_EQ(count(owner_session(), "GRLAMATR WHERE AMATR_NOME = 'Mudado'"), "2");
    EXPECT_EQ(count(owner_session(), "GRLAMATR"), "2");

    // A database holding other tables is not a new one either.
    ASSERT_EQ(admin("DROP DATABASE " + database_ + " WITH (FORCE)"), "");
    db::disconnect(owner_session_.env, owner_session_.conn);
    owner_session_ = {};
    ASSERT_EQ(admin("CREATE DATABASE " + database_ + " OWNER " + owner_), "");
    ASSERT_EQ(db::run_script(owner_session().conn, "CREATE TABLE OUTRA (X INTEGER);"), "");
    r = copy();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("não está vazio"), std::string::npos) << r.err;
    EXPECT_EQ(target_tables(), std::vector<std::string>{"outra"});
}

}  // namespace
}  // namespace erp::apps
