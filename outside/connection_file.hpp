// The connection file of the session, as the connect routine STDR0012 reads
// it: the database layer's key=value file ($ERP_CONNECTION_FILE), which may
// hold several connections, one section per connection code:
//
//   # keys before the first section apply to every connection
//   database_type=SYBASEANY
//   [PRODUCAO]
//   driver=PostgreSQL Unicode
//   ...
//   [TESTE]
//   driver=SQLite3
//   database=/var/lib/erp/teste.db
//
// A file without sections is one connection, whatever the code.
#pragma once

#include <string>
#include <string_view>

#include "runtime/db/connection.hpp"

namespace erp::outside {

// The lines of `text` that apply to `code` (trailing blanks ignored): the
// lines before the first section plus those of the section "[code]", every
// other line left as an empty line (line numbers are the file's). False
// when the file has sections and none is named `code`.
bool connection_section(std::string_view text, std::string_view code, std::string& out);

// Reads the connection for `code` from the file at `path`. False with the
// reason in error (never a password) when the file is missing or has no
// usable connection for that code.
bool read_connection(const std::string& path, std::string_view code, db::ConnectionConfig& config,
                     std::string& error);

}  // namespace erp::outside
