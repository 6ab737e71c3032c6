#include "runtime/db/schema.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "runtime/db/odbc.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/fields/charset.hpp"

#ifndef ERP_SCHEMA_DIR_DEFAULT
#define ERP_SCHEMA_DIR_DEFAULT "schema"
#endif

namespace erp::db {
namespace {

// Runs one statement; empty text on success, else the statement and the
// driver's diagnostics.
std::string exec_utf8(SQLHDBC dbc, Id conn, const std::string& sql) {
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h))) return "no statement handle";
    const Id id = add_handle(HandleKind::Stmt, h, conn);
    read_whole(h, conn);
    const SQLRETURN rc =
        SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
    std::string error;
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        error = sql;
        for (const Diag& d : diagnostics(id, 0, conn))
            error += "\n  " + d.sqlstate + " " + latin1_to_utf8(d.message);
    }
    remove_handle(id);
    SQLFreeHandle(SQL_HANDLE_STMT, h);
    return error;
}

}  // namespace

std::string schema_dir() {
    const char* dir = std::getenv("ERP_SCHEMA_DIR");
    return dir && *dir ? dir : ERP_SCHEMA_DIR_DEFAULT;
}

std::string run_script(Id conn, std::string_view script) {
    SQLHDBC dbc = find_handle(conn, HandleKind::Conn);
    if (!dbc) return "no connection";
    std::string statement;
    auto flush = [&]() -> std::string {
        std::string error;
        if (statement.find_first_not_of(" \t\r\n") != std::string::npos)
            error = exec_utf8(dbc, conn, statement);
        statement.clear();
        return error;
    };
    std::istringstream in{std::string(script)};
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line.compare(first, 2, "--") == 0) continue;
        const auto last = line.find_last_not_of(" \t\r");
        if (line[last] == ';') {
            statement.append(line, 0, last).append("\n");
            if (std::string e = flush(); !e.empty()) return e;
        } else {
            statement.append(line).append("\n");
        }
    }
    return flush();
}

std::vector<std::filesystem::path> folder_scripts(const std::filesystem::path& dir, std::string& error) {
    namespace fs = std::filesystem;
    error.clear();
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".sql") files.push_back(entry.path());
    if (ec) {
        error = "schema folder unreadable: " + dir.string();
        return {};
    }
    std::sort(files.begin(), files.end());
    const fs::path list_file = dir / kScriptList;
    if (!fs::exists(list_file)) return files;
    std::ifstream in(list_file, std::ios::binary);
    std::vector<fs::path> listed;
    std::string line;
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const std::string name = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        const fs::path file = dir / name;
        if (std::find(files.begin(), files.end(), file) == files.end() ||
            std::find(listed.begin(), listed.end(), file) != listed.end()) {
            error = list_file.string() + ": " + name + " is not a script of the folder, or is named twice";
            return {};
        }
        listed.push_back(file);
    }
    for (const fs::path& file : files)
        if (std::find(listed.begin(), listed.end(), file) == listed.end()) {
            error = file.filename().string() + ": not named in " + list_file.string();
            return {};
        }
    return listed;
}

namespace {

// Runs the scripts of the folder in their order (folder_scripts). Empty
// text on success.
std::string run_folder(Id conn, const std::filesystem::path& dir) {
    std::string error;
    const std::vector<std::filesystem::path> files = folder_scripts(dir, error);
    if (!error.empty()) return error;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (std::string e = run_script(conn, text.str()); !e.empty()) return file.filename().string() + ": " + e;
    }
    return {};
}

}  // namespace

std::string create_schema(Id conn) { return run_folder(conn, schema_dir()); }

bool has_installation(Id conn) {
    SQLHDBC dbc = find_handle(conn, HandleKind::Conn);
    return dbc && exec_utf8(dbc, conn, "SELECT AMATR_MATRICULA FROM GRLAMATR WHERE 1 = 0").empty();
}

std::string install(Id conn, bool demo, const std::function<std::string()>& also) {
    const std::filesystem::path dir = schema_dir();
    std::string failure;
    const bool committed = run_save(DbContext{"SYBASEANY      ", 0, conn}, [&] {
        failure = create_schema(conn);
        if (failure.empty()) failure = run_folder(conn, dir / "install");
        if (failure.empty() && demo) failure = run_folder(conn, dir / "demo");
        if (failure.empty() && also) failure = also();
        return failure.empty() ? 0 : 1;
    });
    if (!committed && failure.empty()) failure = "the transaction was not committed";
    return failure;
}

}  // namespace erp::db
