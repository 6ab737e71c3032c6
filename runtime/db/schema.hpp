// Creating the tables. The schema is a folder of files NN-family.sql, run in
// name order; each holds statements portable between SQLite and PostgreSQL,
// each ending with ';' at the end of a line. Lines starting with "--" are
// comments. Files are UTF-8 and go to the driver as they are.
//
// Its subfolder install/ holds the rows every new installation starts with
// (the first administrator), demo/ the demo company, menu and data. A folder
// may name its scripts in a list, scripts.txt, in the order they run: the
// demo's files build on one another, and the list keeps that order whatever
// their names.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/db/handles.hpp"

namespace erp::db {

// The schema folder: $ERP_SCHEMA_DIR, else the source tree's schema/.
std::string schema_dir();

// Runs a script of statements (as above) on the connection, stopping at the
// first failure. Returns an empty text on success, else what failed.
std::string run_script(Id conn, std::string_view script);

// Runs every *.sql of schema_dir() in name order. Empty text on success.
std::string create_schema(Id conn);

// The list of a folder's scripts in their order.
inline constexpr std::string_view kScriptList = "scripts.txt";

// The scripts of a schema folder in the order they run: those its list
// (kScriptList) names, in its order, when it has one (blank lines and lines
// starting with "#" aside), else every *.sql in name order. A name of the
// list that is not a script of the folder or is named twice, or a script
// the list does not name, gives an empty list and says so in `error`.
std::vector<std::filesystem::path> folder_scripts(const std::filesystem::path& dir, std::string& error);

// True when the database already holds an installation: its user register
// exists. Asks without reporting anything.
bool has_installation(Id conn);

// Sets up a new installation on an open connection, in one transaction:
// every table, the rows of install/ and, with demo, those of demo/. On a
// failure nothing of it stays. Empty text on success, else what failed.
// also, when given, runs last in the same transaction (the set-up tool's
// application role) and answers what failed, if anything.
std::string install(Id conn, bool demo, const std::function<std::string()>& also = {});

}  // namespace erp::db
