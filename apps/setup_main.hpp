// erp-setup: sets up a new installation's database.
//
//   erp-setup --sqlite PATH --conn FILE [--demo]
//   erp-setup --conn FILE [--demo]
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
#pragma once

#include <iosfwd>

namespace erp::apps {

// The whole command: parses argv, prints to out and err, returns the exit
// status (0 done or nothing to do, 1 failed, 2 usage error).
int setup_main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace erp::apps
