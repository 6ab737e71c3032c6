// erp-setup: sets up a new installation's database.
//
//   erp-setup --sqlite PATH --conn FILE [--demo]
//   erp-setup --conn FILE [--demo] [--app-role NAME [--app-password-file PW]]
//   erp-setup --conn FILE --from-sqlite PATH [--app-role NAME [--app-password-file PW]]
//
// Every new installation gets every table of the schema folder and the first
// administrator (ADMIN, no password: the first login leads to the password
// change); --demo adds the demo company, menu and data. All of it goes in
// one transaction: a failure leaves nothing half made.
//
// With --sqlite: the embedded database at PATH, created readable by its
// owner only; FILE, the connection file naming it, is written (owner-only)
// once the database is complete. A database at PATH that already holds the
// installation is never changed: the tool says so, writes FILE only when it
// is missing, and ends successfully. A folder is refused.
//
// Without --sqlite: the existing database that FILE names (a PostgreSQL
// database created for the installation, say); FILE is only read. A
// database that already holds the installation is refused.
//
// --app-role NAME (PostgreSQL): FILE names the tables' owner, who creates
// them; NAME is the role the workstations' connection files name. It gets
// SELECT, INSERT, UPDATE and DELETE on every table (USAGE and UPDATE on any
// sequence) and no right to create, change or drop anything: a role that
// owns the tables, is a member of their owner or is a superuser is refused.
// A role that does not exist is created (LOGIN) with the password of the
// first line of PW, a file only its owner may read; only the server's SCRAM
// secret of it leaves this process, as createuser --pwprompt sends it, and
// the password is never shown. Creating one needs CREATEROLE; a role the
// administrator made with createuser needs no password here. The role and
// its rights go in the installation's transaction. On a database that holds
// the installation already, --app-role only grants the rights.
//
// --from-sqlite PATH: copies the embedded database at PATH into the new,
// empty PostgreSQL database FILE names (table_copy.hpp): the tables (and the
// role's rights) in one transaction, then each table's rows in one of its
// own, their count checked against the source, one progress line per
// table. A database holding the installation or any table is refused with
// nothing written; a copy that fails drops the tables it created, leaving
// the database empty for another attempt.
#pragma once

#include <iosfwd>

namespace erp::apps {

// The whole command: parses argv, prints to out and err, returns the exit
// status (0 done or nothing to do, 1 failed, 2 usage error).
int setup_main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace erp::apps
