// The resource checks of the production registers on both back ends:
// CHK00130 (a resource, or every resource of a work group, qualified on a
// date) and CHK00258 (a machine still named by a table).
#include <string>

#include "routines/CHK/CHK00130.hpp"
#include "routines/CHK/CHK00258.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/testdb.hpp"

namespace erp::chk::testing::chk00130_258_test {
namespace {

// Company 01, unit UNID01. PRENSA holds qualification 02 until 10/12/2026,
// TORNO 02 without limit; group G1 has PRENSA and TORNO, G2 only TORNO.
// Machines named elsewhere: CCTR in a work centre, OPMA by an order's
// material, SUCA in scrap, ALIEN by an operation sheet and both booking
// tables only for another company, TURNO by a shift, LOCAL by a location,
// PARADA by a stop, PLANO by a planned stop, and TORNO by work groups only.
class ResourceChecks : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO CPRAMAQL (AMAQL_EMPRESA, AMAQL_UNIDADE, AMAQL_RECURSO, AMAQL_QUALIFICACAO, AMAQL_DATA_REV) "
               "VALUES ('01', 'UNID01  ', 'PRENSA         ', '02', '20261210'), "
               "('01', 'UNID01  ', 'TORNO          ', '02', '99999999');\n"
               "INSERT INTO CPRAGTRE (EMPRESA, UNIDADE, GRUPO_TRABALHO, RECURSO) VALUES "
               "('01', 'UNID01  ', 'G1        ', 'PRENSA         '), ('01', 'UNID01  ', 'G1        ', 'TORNO          '), "
               "('01', 'UNID01  ', 'G2        ', 'TORNO          ');\n"
               "INSERT INTO CPRACCTR (ACCTR_EMPRESA, ACCTR_UNIDADE, ACCTR_CENTRO_TRAB, ACCTR_SUB_CENTRO, ACCTR_MAQUINA) "
               "VALUES ('01', 'UNID01  ', 'C1             ', 'S1             ', 'CCTR           ');\n"
               "INSERT INTO CPRAOPMA VALUES ('01', 'UNID01  ', '0000000001', 'OPMA           ');\n"
               "INSERT INTO CPRASUCA VALUES ('01', 'UNID01  ', '0000000001', 'SUCA           ');\n"
               "INSERT INTO ENGAFOMA VALUES ('ITEM            ', '00010', 'ALIEN          ');\n"
               "INSERT INTO CPRAAPOD (AAPOD_MAQUINA, AAPOD_DATA_INICIO, AAPOD_HORA_INICIO, AAPOD_DATA_APON) VALUES "
               "('APOD           ', '20261201', '0800000000', '20261201');\n"
               "INSERT INTO CPRAAPON (AAPON_MAQUINA, AAPON_DATA_INICIO, AAPON_HORA_INICIO, AAPON_EMPRESA) VALUES "
               "('APON           ', '20261201', '0800000000', '02');\n"
               "INSERT INTO CPRACTCT VALUES ('01', 'UNID01  ', 'TURNO          ', '1');\n"
               "INSERT INTO CPRACTLO VALUES ('01', 'UNID01  ', 'LOCAL          ', 'ALM01     ');\n"
               "INSERT INTO CPRACTPI VALUES ('01', 'UNID01  ', 'PARADA         ', '20261201');\n"
               "INSERT INTO CPRACTPP VALUES ('01', 'UNID01  ', 'PLANO          ', '001');\n"
               "INSERT INTO CPRACTPP VALUES ('02', 'UNID01  ', 'OUTRA          ', '001');\n";
    }

    std::string qualified(char code, const char* group, const char* resource, const char* date) {
        Text<1> c(std::string_view(&code, 1));
        Text<10> g(group);
        Text<15> r(resource);
        Num<10> order;
        Num<5> operation;
        Text<2> qualification("02");
        Text<8> d(date);
        Num<5> rc;
        Text<2> company("01");
        Text<8> unit("UNID01");
        Text<15> type("SYBASEANY");
        call(routines::CHK00130, c, g, r, order, operation, qualification, d, rc, company, unit, type,
             db->env_handle, db->conn_handle);
        return std::string(rc.view());
    }

    std::string in_use(const char* code, const char* machine) {
        Text<3> c(code);
        Text<15> m(machine);
        Text<5> rc("99999");
        Text<2> company("01");
        Text<8> unit("UNID01");
        Text<15> type("SYBASEANY");
        call(routines::CHK00258, c, m, rc, company, unit, type, db->env_handle, db->conn_handle);
        return std::string(rc.view());
    }
};

TEST_P(ResourceChecks, QualificationOnTheDateOrLater) {
    struct Case {
        char code;
        const char* group;
        const char* resource;
        const char* date;
        const char* result;
    };
    for (const Case c : {
             Case{'1', "", "PRENSA", "10122026", "00000"},  // revision on the day
             Case{'1', "", "PRENSA", "11122026", "02138"},  // the day after the revision
             Case{'1', "", "PRENSA", "09122026", "00000"},
             Case{'1', "", "TORNO", "31122099", "00000"},   // "99999999": no limit
             Case{'1', "", "SERRA", "01012026", "02138"},   // no qualification at all
             Case{'2', "G1", "", "10122026", "00000"},
             Case{'2', "G1", "", "11122026", "02139"},      // PRENSA is no longer qualified
             Case{'2', "G2", "", "11122026", "00000"},
             Case{'3', "G1", "PRENSA", "11122026", "00000"},  // another code checks nothing
         }) {
        SCOPED_TRACE(std::string(1, c.code) + " " + c.group + c.resource + " " + c.date);
        EXPECT_EQ(qualified(c.code, c.group, c.resource, c.date), c.result);
    }
}

TEST_P(ResourceChecks, EachTableStopsWithItsMessage) {
    struct Case {
        const char* code;
        const char* machine;
        const char* result;
    };
    for (const Case c : {
             Case{"001", "PRENSA", "02137"}, Case{"004", "CCTR", "01092"},  Case{"006", "OPMA", "01093"},
             Case{"007", "SUCA", "01091"},   Case{"008", "ALIEN", "01093"}, Case{"009", "APOD", "01089"},
             Case{"010", "APON", "01089"},   Case{"011", "TURNO", "01095"}, Case{"013", "LOCAL", "01090"},
             Case{"014", "PARADA", "01096"}, Case{"015", "PLANO", "01096"}, Case{"016", "TORNO", "01296"},
             // Another company's machine counts only where the table has no company.
             Case{"015", "OUTRA", "00000"},
             // Codes without a table, and codes outside the list, read nothing.
             Case{"002", "PRENSA", "00000"}, Case{"003", "PRENSA", "00000"}, Case{"005", "PRENSA", "00000"},
             Case{"012", "PRENSA", "00000"}, Case{"017", "PRENSA", "00000"}, Case{"000", "PRENSA", "00000"},
             // A machine the table does not name.
             Case{"001", "SERRA", "00000"}, Case{"016", "SERRA", "00000"},
         }) {
        SCOPED_TRACE(std::string(c.code) + " " + c.machine);
        EXPECT_EQ(in_use(c.code, c.machine), c.result);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ResourceChecks);

}  // namespace
}  // namespace erp::chk::testing
