// erp-register-check CONNECTION_FILE NUMBER NFE_XML [COMPANY UNIT]: the
// outside check of the output register for the terminal tests. Opens the
// database the connection file names, checks every booked row of the
// company and unit (01 MATRIZ unless given) by the register's identities,
// and the booked invoice S NUMBER against the totals of its NF-e file.
// Prints the problems, one a line, and ends with 1 when there is any; 2
// when the file or the database cannot be read.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "runtime/db/connection.hpp"
#include "tests/support/register_check.hpp"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::cerr << "Uso: erp-register-check CONEXAO NUMERO ARQUIVO.xml [EMPRESA UNIDADE]\n";
        return 2;
    }
    std::ifstream in(argv[3], std::ios::binary);
    std::ostringstream xml;
    xml << in.rdbuf();
    namespace check = erp::testing::register_check;
    const auto totals = check::nfe_totals(xml.str());
    if (!in || !totals) {
        std::cerr << "erp-register-check: NF-e ilegível ou sem totais\n";
        return 2;
    }
    erp::db::ConnectionConfig config;
    std::string error;
    if (!erp::db::read_connection_file(argv[1], config, error)) {
        std::cerr << "erp-register-check: " << error << "\n";
        return 2;
    }
    const erp::db::Connection c = erp::db::connect(config);
    if (!c.ok()) {
        std::cerr << "erp-register-check: " << c.error << "\n";
        return 2;
    }
    const std::string company = argc == 6 ? argv[4] : "01";
    std::string unit = argc == 6 ? argv[5] : "MATRIZ";
    unit.resize(8, ' ');
    const erp::db::DbContext ctx{"SYBASEANY", c.env, c.conn};
    const std::string problems = check::joined(check::problems(ctx, company, unit)) +
                                 check::joined(check::against_nfe(ctx, company, unit, argv[2], *totals));
    erp::db::disconnect(c.env, c.conn);
    std::cout << problems;
    return problems.empty() ? 0 : 1;
}
