#include "apps/setup_main.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/db/connection.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/table_copy.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/files/byte_stream.hpp"

namespace erp::apps {
namespace {

namespace fs = std::filesystem;

int usage(std::ostream& out, int status) {
    out << "Uso: erp-setup --sqlite CAMINHO --conn ARQUIVO [--demo]\n"
           "     erp-setup --conn ARQUIVO [--demo] [--app-role NOME [--app-password-file SENHA]]\n"
           "     erp-setup --conn ARQUIVO --from-sqlite CAMINHO [--app-role NOME [--app-password-file SENHA]]\n"
           "\n"
           "Prepara o banco de dados de uma instalação nova: todas as tabelas e o primeiro\n"
           "administrador (ADMIN, sem senha: o primeiro acesso leva à troca de senha).\n"
           "Com --demo carrega também a empresa, o menu e os dados de demonstração.\n"
           "\n"
           "Com --sqlite cria o banco embutido em CAMINHO (legível só pelo dono) e grava o\n"
           "arquivo de conexão ARQUIVO quando o banco está pronto. Um banco que já tem a\n"
           "instalação não é alterado.\n"
           "\n"
           "Sem --sqlite prepara o banco já existente (PostgreSQL, por exemplo) que o\n"
           "arquivo de conexão ARQUIVO indica; um banco que já tem a instalação é recusado.\n"
           "\n"
           "--app-role NOME (PostgreSQL): a função (role) com que as estações se conectam\n"
           "recebe SELECT, INSERT, UPDATE e DELETE em todas as tabelas, sem poder criá-las\n"
           "nem removê-las. Uma função que não existe é criada (LOGIN) com a senha da\n"
           "primeira linha do arquivo SENHA (legível só pelo dono); a conexão de ARQUIVO\n"
           "precisa então de CREATEROLE. Num banco que já tem a instalação, só concede os\n"
           "direitos.\n"
           "\n"
           "--from-sqlite CAMINHO copia o banco embutido CAMINHO para o banco PostgreSQL\n"
           "novo e vazio de ARQUIVO: cria as tabelas e copia as linhas de cada tabela numa\n"
           "transação, conferindo as contagens com a origem. Um destino que não está vazio\n"
           "é recusado; uma cópia que falha remove o que criou.\n";
    return status;
}

// The database key of the connection file. The SQLite driver reads a value
// up to the next ';' and knows no quoting, so a path with ';', '=' or braces
// (or with blanks at its end, which the file's reader cuts) is given as a
// "file:" address with those characters percent-encoded.
std::string sqlite_database_value(const std::string& path) {
    const bool plain = path.find_first_of(";={}") == std::string::npos && !path.empty() &&
                       path.back() != ' ' && path.back() != '\t';
    if (plain) return path;
    std::string uri = "file:";
    for (const unsigned char c : path) {
        const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
        if (safe) {
            uri += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xF];
        }
    }
    return uri;
}

std::string sqlite_connection_text(const fs::path& database) {
    return "# Banco de dados embutido (SQLite), criado por erp-setup\n"
           "driver=SQLite3\n"
           "database=" + sqlite_database_value(database.string()) + "\n"
           "database_type=SYBASEANY\n";
}

// Writes the connection file whole or not at all: a temporary file beside
// it, readable by its owner only from the start, renamed over it at the end.
bool write_connection_file(const fs::path& file, const std::string& text) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string temp = file.string() + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fchmod(fd, 0600) == 0 &&
              write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return ok;
}

// Creates an empty database file that only its owner can read or write.
bool create_owner_only_file(const fs::path& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = fchmod(fd, 0600) == 0;
    return close(fd) == 0 && ok;
}

struct Session {
    db::Connection c;
    ~Session() { db::disconnect(c.env, c.conn); }
};

// The demo's imported NF-e files (schema/demo/importacao) where the demo's
// receiving interface rows say they are: the folder "importacao/ESPERA"
// beside the connection file. The rows keep their relative paths, which the
// receiving screen reads from the connection file's folder, so the demo
// finds its files wherever the system is started and however long the
// installation's own path. Each file is written under a temporary name and
// then given its own. Empty text on success.
std::string place_demo_imports(const fs::path& conn_file) {
    std::error_code ec;
    const fs::path source = fs::path(db::schema_dir()) / "demo" / "importacao";
    const fs::path folder = fs::absolute(conn_file, ec).parent_path() / "importacao" / "ESPERA";
    if (!fs::is_directory(source, ec)) return {};
    fs::create_directories(folder, ec);
    if (ec) return "não foi possível criar a pasta " + folder.string();
    for (const auto& entry : fs::directory_iterator(source, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        const std::string name = entry.path().filename().string();
        const fs::path target = folder / name;
        const fs::path temporary = folder / ("." + name + ".tmp");
        fs::copy_file(entry.path(), temporary, fs::copy_options::overwrite_existing, ec);
        if (ec || files::replace_file(temporary.string(), target.string()) != 0) {
            fs::remove(temporary, ec);
            return "não foi possível gravar " + target.string();
        }
    }
    return {};
}

int setup_sqlite(const fs::path& database, const fs::path& conn_file, bool demo, std::ostream& out,
                 std::ostream& err) {
    const std::string name = database.string();
    if (name.find_first_of("\r\n") != std::string::npos) {
        err << "erp-setup: caminho do banco de dados inválido: " << name << '\n';
        return 1;
    }
    std::error_code ec;
    const fs::file_status st = fs::status(database, ec);
    if (fs::is_directory(st)) {
        err << "erp-setup: " << name << " é uma pasta; informe o arquivo do banco de dados\n";
        return 1;
    }
    const bool existed = fs::exists(st);
    if (existed && !fs::is_regular_file(st)) {
        err << "erp-setup: " << name << " não é um arquivo comum\n";
        return 1;
    }
    if (!existed) {
        if (database.has_parent_path()) fs::create_directories(database.parent_path(), ec);
        if (!create_owner_only_file(database)) {
            err << "erp-setup: não foi possível criar " << name << '\n';
            return 1;
        }
    }
    // A new file that does not become a complete database goes again.
    auto fail = [&](const std::string& why) {
        if (!existed) fs::remove(database, ec);
        err << "erp-setup: o banco de dados não foi criado: " << why << '\n';
        return 1;
    };

    const std::string text = sqlite_connection_text(database);
    db::ConnectionConfig config;
    std::string error;
    if (!db::read_connection_text(text, config, error)) return fail(error);
    Session s{db::connect(config)};
    if (!s.c.ok()) return fail(s.c.error);

    if (db::has_installation(s.c.conn)) {
        out << "O banco de dados já existe e não foi alterado: " << name << '\n';
        if (!fs::exists(conn_file)) {
            if (!write_connection_file(conn_file, text)) {
                err << "erp-setup: não foi possível gravar " << conn_file.string() << '\n';
                return 1;
            }
            out << "Arquivo de conexão gravado: " << conn_file.string() << '\n';
        }
        return 0;
    }
    if (std::string why = db::install(s.c.conn, demo); !why.empty()) {
        db::disconnect(s.c.env, s.c.conn);
        s.c = {};
        return fail(why);
    }
    if (!write_connection_file(conn_file, text)) {
        err << "erp-setup: o banco de dados foi criado, mas não foi possível gravar " << conn_file.string()
            << '\n';
        return 1;
    }
    if (demo)
        if (std::string why = place_demo_imports(conn_file); !why.empty())
            err << "erp-setup: arquivos importados da demonstração: " << why << '\n';
    out << "Banco de dados criado: " << name << (demo ? " (com dados de demonstração)" : "")
        << "\nArquivo de conexão: " << conn_file.string() << '\n';
    return 0;
}

// The application role: the role the workstations' connection files name.
// It reads and writes every table and makes none: the tables stay the
// owner's, who alone may change or drop them.
struct AppRole {
    std::string name;
    std::optional<std::string> password;  // only to create a role that does not exist
};

// A role name as createuser makes one without quoting.
bool plain_role_name(std::string_view name) {
    if (name.empty() || name.size() > 63 || (name[0] >= '0' && name[0] <= '9')) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return !name.starts_with("pg_");
}

// The SCRAM-SHA-256 secret PostgreSQL keeps for a password (RFC 5802 and
// 7677: 4096 iterations, a random 16-byte salt), made here so that the
// password itself never reaches the server, its logs or its statistics,
// as createuser --pwprompt does. The password is printable ASCII, which
// SASLprep leaves as it is.
std::string scram_secret(const std::string& password) {
    if (sodium_init() < 0) return {};
    const auto hmac = [](const unsigned char* key, std::size_t key_size, const unsigned char* message,
                         std::size_t size, unsigned char* out) {
        crypto_auth_hmacsha256_state state;
        crypto_auth_hmacsha256_init(&state, key, key_size);
        crypto_auth_hmacsha256_update(&state, message, size);
        crypto_auth_hmacsha256_final(&state, out);
        sodium_memzero(&state, sizeof state);
    };
    const auto* pw = reinterpret_cast<const unsigned char*>(password.data());
    unsigned char salt[16], block[20], u[32], salted[32];
    randombytes_buf(salt, sizeof salt);
    std::memcpy(block, salt, sizeof salt);
    block[16] = block[17] = block[18] = 0;
    block[19] = 1;
    hmac(pw, password.size(), block, sizeof block, u);
    std::memcpy(salted, u, sizeof u);
    for (int i = 1; i < 4096; ++i) {
        unsigned char next[32];
        hmac(pw, password.size(), u, sizeof u, next);
        std::memcpy(u, next, sizeof u);
        for (std::size_t j = 0; j < sizeof salted; ++j) salted[j] ^= u[j];
    }
    unsigned char client_key[32], stored_key[32], server_key[32];
    static constexpr unsigned char kClient[] = "Client Key", kServer[] = "Server Key";
    hmac(salted, sizeof salted, kClient, sizeof kClient - 1, client_key);
    crypto_hash_sha256(stored_key, client_key, sizeof client_key);
    hmac(salted, sizeof salted, kServer, sizeof kServer - 1, server_key);
    const auto base64 = [](const unsigned char* bytes, std::size_t size) {
        std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(out.data(), out.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
        out.resize(std::strlen(out.c_str()));
        return out;
    };
    std::string secret = "SCRAM-SHA-256$4096:" + base64(salt, sizeof salt) + "$" +
                         base64(stored_key, sizeof stored_key) + ":" + base64(server_key, sizeof server_key);
    sodium_memzero(u, sizeof u);
    sodium_memzero(salted, sizeof salted);
    sodium_memzero(client_key, sizeof client_key);
    return secret;
}

// Creates the application role when it does not exist and grants it the
// rights on every table and sequence of the current schema, inside the
// caller's transaction. The names and the secret go to the server as
// bound parameters; the server quotes them into its own statements.
// Empty text on success.
std::string set_up_app_role(db::Id conn, const AppRole& role) {
    std::vector<db::Value> row;
    std::string error = db::run_with_values(conn, "SELECT set_config('erp.setup_role', ?, true)", {role.name});
    if (error.empty())
        error = db::run_with_values(conn,
                                    "SELECT CASE WHEN rolsuper THEN 'S' ELSE 'N' END, "
                                    "CASE WHEN rolname = current_user THEN 'S' ELSE 'N' END "
                                    "FROM pg_catalog.pg_roles WHERE rolname = current_setting('erp.setup_role')",
                                    {}, &row);
    if (!error.empty()) return "função " + role.name + ": " + error;
    if (row.empty()) {
        if (!role.password)
            return "a função " + role.name +
                   " não existe: crie-a (createuser --pwprompt " + role.name +
                   ") ou informe --app-password-file";
        const std::string secret = scram_secret(*role.password);
        if (secret.empty()) return "não foi possível preparar a senha da função " + role.name;
        error = db::run_with_values(conn, "SELECT set_config('erp.setup_secret', ?, true)", {secret});
        if (error.empty())
            error = db::run_with_values(
                conn,
                "DO $$BEGIN EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L', "
                "current_setting('erp.setup_role'), current_setting('erp.setup_secret')); END$$",
                {});
        db::run_with_values(conn, "SELECT set_config('erp.setup_secret', '', true)", {});
        if (!error.empty()) return "a função " + role.name + " não foi criada: " + error;
    } else if (row[0] == db::Value("S") || row[1] == db::Value("S")) {
        return "a função " + role.name +
               " não pode ser a dona das tabelas nem um superusuário: ela teria direito a criá-las e removê-las";
    }
    error = db::run_with_values(
        conn,
        "DO $$BEGIN "
        "EXECUTE format('GRANT USAGE ON SCHEMA %I TO %I', current_schema(), current_setting('erp.setup_role')); "
        "EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO %I', "
        "current_schema(), current_setting('erp.setup_role')); "
        "EXECUTE format('GRANT USAGE, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO %I', "
        "current_schema(), current_setting('erp.setup_role')); "
        // Before PostgreSQL 15 every role may create tables in the public
        // schema; its owner takes that right back (a warning, not a
        // failure, where the owner is another).
        "EXECUTE format('REVOKE CREATE ON SCHEMA %I FROM PUBLIC', current_schema()); "
        "END$$",
        {});
    if (!error.empty()) return "direitos da função " + role.name + ": " + error;
    error = db::run_with_values(
        conn,
        "SELECT CASE WHEN has_schema_privilege(current_setting('erp.setup_role'), current_schema(), 'CREATE') "
        "OR has_database_privilege(current_setting('erp.setup_role'), current_database(), 'CREATE') "
        "OR pg_has_role(current_setting('erp.setup_role'), current_user, 'MEMBER') THEN 'S' ELSE 'N' END",
        {}, &row);
    if (!error.empty()) return "direitos da função " + role.name + ": " + error;
    if (row.empty() || row[0] != db::Value("N"))
        return "a função " + role.name +
               " ainda pode criar objetos no banco de dados (membro da dona, CREATE no banco ou no esquema); "
               "retire esse direito (como postgres: REVOKE CREATE ON SCHEMA public FROM PUBLIC)";
    return {};
}

// The application role's options, checked: its name and, for a role to
// create, the password from its file. False with the message in err.
bool read_app_role(const std::string& name, const std::string& password_file, AppRole& role,
                   std::ostream& err) {
    if (!plain_role_name(name)) {
        err << "erp-setup: nome de função inválido: " << name
            << " (letras minúsculas, dígitos e _, até 63, sem começar por dígito nem por pg_)\n";
        return false;
    }
    role = {name, std::nullopt};
    if (password_file.empty()) return true;
    std::string password, error;
    if (!db::read_password_file(password_file, password, error)) {
        err << "erp-setup: " << error << '\n';
        return false;
    }
    const bool printable = !password.empty() && std::all_of(password.begin(), password.end(), [](char c) {
        return c >= 0x20 && c <= 0x7E;
    });
    if (!printable) {
        sodium_memzero(password.data(), password.size());
        err << "erp-setup: a senha de " << password_file
            << " deve ter só letras, dígitos e sinais ASCII (ou crie a função com createuser --pwprompt)\n";
        return false;
    }
    role.password = std::move(password);
    return true;
}

bool analyse(db::Id conn, std::ostream& err);

// The rights of the application role on an installation that exists (a
// database restored from a dump among them, whose tables come without
// statistics: they are analysed here too).
int grant_only(db::Id conn, const fs::path& conn_file, const AppRole& role, std::ostream& out,
               std::ostream& err) {
    std::string failure;
    const bool committed = db::run_save(db::DbContext{"SYBASEANY      ", 0, conn}, [&] {
        failure = set_up_app_role(conn, role);
        return failure.empty() ? 0 : 1;
    });
    if (!committed || !failure.empty()) {
        err << "erp-setup: " << (failure.empty() ? "a transação não foi confirmada" : failure) << '\n';
        return 1;
    }
    const bool analysed = analyse(conn, err);
    out << "O banco de dados de " << conn_file.string() << " já contém a instalação; a função " << role.name
        << " recebeu os direitos sobre as tabelas" << (analysed ? "; as estatísticas das tabelas foram calculadas" : "")
        << '\n';
    return analysed ? 0 : 1;
}

// Upper-case table name, as the programs write it.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The database a connection file names, connected. False with the message.
bool open_target(const fs::path& conn_file, Session& s, std::ostream& err) {
    db::ConnectionConfig config;
    std::string error;
    if (!db::read_connection_file(conn_file.string(), config, error)) {
        err << "erp-setup: " << error << '\n';
        return false;
    }
    s.c = db::connect(config);
    if (!s.c.ok()) {
        err << "erp-setup: falha na conexão: " << s.c.error << '\n';
        return false;
    }
    return true;
}

// The system's texts are Latin-1 characters; a database in another
// encoding (SQL_ASCII counts bytes, not characters) would refuse some of
// them half-way through. It is checked before anything is created.
bool encoding_accepted(db::Id conn, const fs::path& conn_file, std::ostream& err) {
    if (db::dbms(conn) != db::Dbms::PostgreSQL ||
        db::run_script(conn,
                       "SELECT 1 / (CASE WHEN pg_encoding_to_char(encoding) IN ('UTF8', 'LATIN1') THEN 1 ELSE 0 "
                       "END) FROM pg_database WHERE datname = current_database();\n")
            .empty())
        return true;
    err << "erp-setup: o banco de dados de " << conn_file.string()
        << " deve ter a codificação UTF8 ou LATIN1 (CREATE DATABASE ... ENCODING 'UTF8'); nada foi criado\n";
    return false;
}

// PostgreSQL plans from statistics that autovacuum takes only once a table
// has changed by a share of its rows; a new installation or a copy would
// wait for them with plans made for empty tables, and a database restored
// from a dump has none. Each is analysed once here; a refusal leaves the
// rows as they are and says what to run.
bool analyse(db::Id conn, std::ostream& err) {
    if (db::dbms(conn) != db::Dbms::PostgreSQL) return true;
    if (std::string why = db::run_script(conn, "ANALYZE;\n"); !why.empty()) {
        err << "erp-setup: aviso: as estatísticas das tabelas não foram calculadas (" << why
            << "); execute ANALYZE no banco de dados\n";
        return false;
    }
    return true;
}

int setup_existing(const fs::path& conn_file, bool demo, const std::optional<AppRole>& role, std::ostream& out,
                   std::ostream& err) {
    Session s;
    if (!open_target(conn_file, s, err)) return 1;
    if (role && db::dbms(s.c.conn) != db::Dbms::PostgreSQL) {
        err << "erp-setup: --app-role só vale para um banco PostgreSQL\n";
        return 1;
    }
    if (db::has_installation(s.c.conn)) {
        // Run again on an installation that exists (after a restore, say):
        // the rights of the application role when one is named, and the
        // tables' statistics either way; the same answer with or without
        // the role.
        if (role) return grant_only(s.c.conn, conn_file, *role, out, err);
        const bool analysed = analyse(s.c.conn, err);
        out << "O banco de dados de " << conn_file.string() << " já contém a instalação e não foi alterado"
            << (analysed ? "; as estatísticas das tabelas foram calculadas" : "") << '\n';
        return analysed ? 0 : 1;
    }
    if (!encoding_accepted(s.c.conn, conn_file, err)) return 1;
    std::function<std::string()> also;
    if (role) also = [&] { return set_up_app_role(s.c.conn, *role); };
    if (std::string why = db::install(s.c.conn, demo, also); !why.empty()) {
        err << "erp-setup: a instalação não foi criada: " << why << '\n';
        return 1;
    }
    if (demo)
        if (std::string why = place_demo_imports(conn_file); !why.empty())
            err << "erp-setup: arquivos importados da demonstração: " << why << '\n';
    analyse(s.c.conn, err);
    out << "Instalação criada no banco de dados de " << conn_file.string()
        << (demo ? " (com dados de demonstração)" : "") << '\n';
    if (role) out << "Função do aplicativo: " << role->name << " (lê e grava as tabelas, sem criá-las)\n";
    return 0;
}

// Copies the embedded database at source into the new, empty PostgreSQL
// database the connection file names: the tables first (with the
// application role's rights, in one transaction), then each table's rows
// in a transaction of its own. A copy that fails drops what it created, so
// the target is empty again and the copy can run once more.
int setup_copy(const fs::path& conn_file, const fs::path& source, const std::optional<AppRole>& role,
               std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        err << "erp-setup: banco de dados de origem inexistente: " << source.string() << '\n';
        return 1;
    }
    Session target;
    if (!open_target(conn_file, target, err)) return 1;
    const db::Id conn = target.c.conn;
    if (db::dbms(conn) != db::Dbms::PostgreSQL) {
        err << "erp-setup: a cópia é para um banco PostgreSQL; " << conn_file.string() << " indica outro\n";
        return 1;
    }
    if (db::has_installation(conn)) {
        err << "erp-setup: o banco de dados de " << conn_file.string()
            << " já contém a instalação; nada foi copiado\n";
        return 1;
    }
    std::vector<std::string> tables;
    std::string error;
    if (!db::list_tables(conn, tables, error)) {
        err << "erp-setup: " << error << '\n';
        return 1;
    }
    if (!tables.empty()) {
        err << "erp-setup: o banco de dados de " << conn_file.string() << " não está vazio (" << tables.size()
            << " tabelas, entre elas " << tables.front() << "); nada foi copiado\n";
        return 1;
    }
    if (!encoding_accepted(conn, conn_file, err)) return 1;

    db::ConnectionConfig source_config;
    if (!db::read_connection_text(sqlite_connection_text(source), source_config, error)) {
        err << "erp-setup: " << error << '\n';
        return 1;
    }
    Session from{db::connect(source_config)};
    if (!from.c.ok() || !db::has_installation(from.c.conn)) {
        err << "erp-setup: " << source.string() << " não é um banco de dados da instalação"
            << (from.c.ok() ? "" : ": " + from.c.error) << '\n';
        return 1;
    }

    // The tables, as a new installation has them, and the role's rights.
    std::string failure;
    const bool created = db::run_save(db::DbContext{"SYBASEANY      ", 0, conn}, [&] {
        failure = db::create_schema(conn);
        if (failure.empty() && role) failure = set_up_app_role(conn, *role);
        return failure.empty() ? 0 : 1;
    });
    if (!created || !failure.empty()) {
        err << "erp-setup: as tabelas não foram criadas: "
            << (failure.empty() ? "a transação não foi confirmada" : failure) << '\n';
        return 1;
    }
    if (!db::list_tables(conn, tables, error)) tables.clear();
    std::size_t done = 0;
    std::uint64_t rows = 0;
    out << "Copiando " << source.string() << " para o banco de dados de " << conn_file.string() << " ("
        << tables.size() << " tabelas)\n";
    error = db::copy_tables(from.c.conn, conn, [&](const db::TableCopy& t) {
        ++done;
        rows += t.rows;
        out << "  [" << done << "/" << tables.size() << "] " << upper(t.table) << ": " << t.rows
            << (t.rows == 1 ? " linha" : " linhas") << (t.missing_in_source ? " (tabela ausente na origem)" : "")
            << '\n'
            << std::flush;
    });
    if (!error.empty()) {
        const std::string dropped = db::drop_tables(conn);
        err << "erp-setup: a cópia não terminou: " << error << '\n'
            << (dropped.empty() ? "erp-setup: as tabelas criadas foram removidas; o banco de dados está vazio\n"
                                : "erp-setup: as tabelas criadas não puderam ser removidas (" + dropped +
                                      "); remova o banco de dados e crie-o de novo antes de outra cópia\n");
        return 1;
    }
    analyse(conn, err);
    out << "Cópia concluída: " << done << " tabelas, " << rows << " linhas, contagens conferidas com a origem\n";
    if (role) out << "Função do aplicativo: " << role->name << " (lê e grava as tabelas, sem criá-las)\n";
    return 0;
}

}  // namespace

int setup_main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    std::string db_arg, conn_arg, from_arg, role_arg, role_password_arg;
    bool demo = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sqlite" && i + 1 < argc) db_arg = argv[++i];
        else if (a == "--conn" && i + 1 < argc) conn_arg = argv[++i];
        else if (a == "--from-sqlite" && i + 1 < argc) from_arg = argv[++i];
        else if (a == "--app-role" && i + 1 < argc) role_arg = argv[++i];
        else if (a == "--app-password-file" && i + 1 < argc) role_password_arg = argv[++i];
        else if (a == "--demo") demo = true;
        else if (a == "--help") return usage(out, 0);
        else return usage(err, 2);
    }
    if (conn_arg.empty()) return usage(err, 2);
    // The embedded database takes no role; a copy brings its own rows.
    if (!db_arg.empty() && (!from_arg.empty() || !role_arg.empty())) return usage(err, 2);
    if (!from_arg.empty() && demo) return usage(err, 2);
    if (role_arg.empty() && !role_password_arg.empty()) return usage(err, 2);
    const fs::path conn_file = fs::absolute(conn_arg);
    if (!db_arg.empty()) return setup_sqlite(fs::absolute(db_arg), conn_file, demo, out, err);
    std::optional<AppRole> role;
    if (!role_arg.empty()) {
        role.emplace();
        if (!read_app_role(role_arg, role_password_arg, *role, err)) return 1;
    }
    int status = from_arg.empty() ? setup_existing(conn_file, demo, role, out, err)
                                  : setup_copy(conn_file, fs::absolute(from_arg), role, out, err);
    if (role && role->password) sodium_memzero(role->password->data(), role->password->size());
    return status;
}

}  // namespace erp::apps
