// erp-setup: creates the embedded SQLite database and its connection file.
//
//   erp-setup --sqlite PATH --conn FILE [--demo]
//
// Creates a new database at PATH with every table of the schema folder,
// with --demo also loads the demo data (schema/demo/*.sql, in name order),
// and writes the connection file FILE (readable by its owner only). An
// existing database is never recreated or changed: the tool says so, writes
// the connection file only when it is missing, and ends successfully.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/db/connection.hpp"
#include "runtime/db/schema.hpp"

namespace fs = std::filesystem;

namespace {

int usage(std::ostream& out, int status) {
    out << "Uso: erp-setup --sqlite CAMINHO --conn ARQUIVO [--demo]\n"
           "\n"
           "Cria o banco de dados SQLite em CAMINHO com todas as tabelas e grava o\n"
           "arquivo de conexão ARQUIVO (legível só pelo dono). Com --demo carrega\n"
           "também os dados de demonstração. Um banco que já existe não é alterado.\n";
    return status;
}

// Writes the connection file with owner-only permissions from the start.
bool write_connection_file(const fs::path& file, const fs::path& database) {
    const std::string text = "# Banco de dados embutido (SQLite), criado por erp-setup\n"
                             "driver=SQLite3\n"
                             "database=" + database.string() + "\n"
                             "database_type=SYBASEANY\n";
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = fchmod(fd, 0600) == 0 &&
                    write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return close(fd) == 0 && ok;
}

// Runs every *.sql of the demo folder in name order. Empty text on success.
std::string load_demo(erp::db::Id conn) {
    const fs::path dir = fs::path(erp::db::schema_dir()) / "demo";
    if (!fs::is_directory(dir)) return {};
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f);
        std::ostringstream text;
        text << in.rdbuf();
        if (std::string why = erp::db::run_script(conn, text.str()); !why.empty())
            return f.filename().string() + ": " + why;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    std::string db_arg, conn_arg;
    bool demo = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sqlite" && i + 1 < argc) db_arg = argv[++i];
        else if (a == "--conn" && i + 1 < argc) conn_arg = argv[++i];
        else if (a == "--demo") demo = true;
        else if (a == "--help") return usage(std::cout, 0);
        else return usage(std::cerr, 2);
    }
    if (db_arg.empty() || conn_arg.empty()) return usage(std::cerr, 2);
    const fs::path database = fs::absolute(db_arg);
    const fs::path conn_file = fs::absolute(conn_arg);
    std::error_code ec;
    if (conn_file.has_parent_path()) fs::create_directories(conn_file.parent_path(), ec);

    if (fs::exists(database)) {
        std::cout << "O banco de dados já existe e não foi alterado: " << database.string() << '\n';
        if (!fs::exists(conn_file)) {
            if (!write_connection_file(conn_file, database)) {
                std::cerr << "erp-setup: não foi possível gravar " << conn_file.string() << '\n';
                return 1;
            }
            std::cout << "Arquivo de conexão gravado: " << conn_file.string() << '\n';
        }
        return 0;
    }
    if (database.has_parent_path()) fs::create_directories(database.parent_path(), ec);
    if (!write_connection_file(conn_file, database)) {
        std::cerr << "erp-setup: não foi possível gravar " << conn_file.string() << '\n';
        return 1;
    }

    erp::db::ConnectionConfig config;
    std::string error;
    std::string failure;
    if (!erp::db::read_connection_file(conn_file.string(), config, error)) {
        failure = error;
    } else {
        const erp::db::Connection c = erp::db::connect(config);
        if (!c.ok()) {
            failure = c.error;
        } else {
            failure = erp::db::create_schema(c.conn);
            if (failure.empty() && demo) failure = load_demo(c.conn);
            erp::db::disconnect(c.env, c.conn);
        }
    }
    if (!failure.empty()) {
        // A half-made database would be taken for a finished one next time.
        fs::remove(database, ec);
        std::cerr << "erp-setup: o banco de dados não foi criado: " << failure << '\n';
        return 1;
    }
    std::cout << "Banco de dados criado: " << database.string() << (demo ? " (com dados de demonstração)" : "")
              << "\nArquivo de conexão: " << conn_file.string() << '\n';
    return 0;
}
