#include "apps/setup_main.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

#include "runtime/db/connection.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/files/byte_stream.hpp"

namespace erp::apps {
namespace {

namespace fs = std::filesystem;

int usage(std::ostream& out, int status) {
    out << "Uso: erp-setup --sqlite CAMINHO --conn ARQUIVO [--demo]\n"
           "     erp-setup --conn ARQUIVO [--demo]\n"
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
           "arquivo de conexão ARQUIVO indica; um banco que já tem a instalação é recusado.\n";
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
// beside the connection file, each row given the file's whole path so that
// the receiving screen finds it from any working folder. Each file is
// written under a temporary name and then given its own. A path longer than
// the row's column keeps the row as it was. Empty text on success.
std::string place_demo_imports(db::Id conn, const fs::path& conn_file) {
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
        const std::string stored = target.string();
        if (stored.size() > 100) continue;
        const std::string relative = "importacao/ESPERA/" + name;
        db::SqlBuilder sql;
        sql << "UPDATE UTLWRENF SET WRENF_ANEXO = ";
        sql.text(stored) << " WHERE WRENF_ANEXO = ";
        sql.text(relative);
        if (std::string why = db::run_script(conn, sql.str() + ";\n"); !why.empty()) return why;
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
        if (std::string why = place_demo_imports(s.c.conn, conn_file); !why.empty())
            err << "erp-setup: arquivos importados da demonstração: " << why << '\n';
    out << "Banco de dados criado: " << name << (demo ? " (com dados de demonstração)" : "")
        << "\nArquivo de conexão: " << conn_file.string() << '\n';
    return 0;
}

int setup_existing(const fs::path& conn_file, bool demo, std::ostream& out, std::ostream& err) {
    db::ConnectionConfig config;
    std::string error;
    if (!db::read_connection_file(conn_file.string(), config, error)) {
        err << "erp-setup: " << error << '\n';
        return 1;
    }
    Session s{db::connect(config)};
    if (!s.c.ok()) {
        err << "erp-setup: falha na conexão: " << s.c.error << '\n';
        return 1;
    }
    if (db::has_installation(s.c.conn)) {
        err << "erp-setup: o banco de dados de " << conn_file.string()
            << " já contém a instalação e não foi alterado\n";
        return 1;
    }
    // The system's texts are Latin-1 characters; a database in another
    // encoding (SQL_ASCII counts bytes, not characters) would refuse some of
    // them half-way through. It is checked before anything is created.
    if (db::dbms(s.c.conn) == db::Dbms::PostgreSQL &&
        !db::run_script(s.c.conn,
                        "SELECT 1 / (CASE WHEN pg_encoding_to_char(encoding) IN ('UTF8', 'LATIN1') THEN 1 ELSE 0 "
                        "END) FROM pg_database WHERE datname = current_database();\n")
             .empty()) {
        err << "erp-setup: o banco de dados de " << conn_file.string()
            << " deve ter a codificação UTF8 ou LATIN1 (CREATE DATABASE ... ENCODING 'UTF8'); nada foi criado\n";
        return 1;
    }
    if (std::string why = db::install(s.c.conn, demo); !why.empty()) {
        err << "erp-setup: a instalação não foi criada: " << why << '\n';
        return 1;
    }
    if (demo)
        if (std::string why = place_demo_imports(s.c.conn, conn_file); !why.empty())
            err << "erp-setup: arquivos importados da demonstração: " << why << '\n';
    out << "Instalação criada no banco de dados de " << conn_file.string()
        << (demo ? " (com dados de demonstração)" : "") << '\n';
    return 0;
}

}  // namespace

int setup_main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    std::string db_arg, conn_arg;
    bool demo = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sqlite" && i + 1 < argc) db_arg = argv[++i];
        else if (a == "--conn" && i + 1 < argc) conn_arg = argv[++i];
        else if (a == "--demo") demo = true;
        else if (a == "--help") return usage(out, 0);
        else return usage(err, 2);
    }
    if (conn_arg.empty()) return usage(err, 2);
    const fs::path conn_file = fs::absolute(conn_arg);
    if (db_arg.empty()) return setup_existing(conn_file, demo, out, err);
    return setup_sqlite(fs::absolute(db_arg), conn_file, demo, out, err);
}

}  // namespace erp::apps
