// The register reads of the receiving-note screen against the database: the
// note type (CHK00232), the series (CHK00237) and the state (CHK00230).
#include <gtest/gtest.h>

#include "routines/CHK/CHK00230.hpp"
#include "routines/CHK/CHK00232.hpp"
#include "routines/CHK/CHK00237.hpp"
#include "runtime/call/program.hpp"
#include "tests/outside/tail.hpp"
#include "tests/support/testdb.hpp"

namespace registers_test {

namespace {

using erp::testing::Field;
using erp::testing::Tail;

class Registers : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, "
               "ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA, ATNFC_DESC_ABREV, ATNFC_DUPLICATA) VALUES "
               "('01', 'UN1     ', 'NFE', '55   ', '4', '1', '55', 'NF-e de devolução', 'S');\n"
               "INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) "
               "VALUES ('001', '001', '1  ', 'Série 1');\n"
               "INSERT INTO GRLAUFED (UNIDADE_FEDERACAO, COD_UF_IBGE) VALUES ('SP', '35'), ('RJ', '33');\n";
    }
};

TEST_P(Registers, NoteTypeOfTheCompanyAndUnit) {
    Tail t(ctx());
    Field<1> op("1"), payables, kind, issuer;
    Field<3> type("NFE"), code("xxx");
    Field<80> description;
    Field<20> name("antes");
    Field<5> document, result;
    Field<2> model;
    auto read = [&] {
        erp::call(erp::routines::CHK00232, op, type, description, name, document, payables, code, kind, issuer,
                  model, result, t.company, t.unit, t.type, t.env, t.conn);
        return std::string(result.view());
    };
    EXPECT_EQ(read(), "00000");
    EXPECT_EQ(name.view(), Field<20>("NF-e de devolu\xe7\xe3o").view());
    EXPECT_EQ(description.view().substr(0, 20), name.view());
    EXPECT_EQ(document.view(), "55   ");
    EXPECT_EQ(payables.view(), "S");
    EXPECT_EQ(kind.view(), "4");
    EXPECT_EQ(issuer.view(), "1");
    EXPECT_EQ(model.view(), "55");
    EXPECT_EQ(code.view(), "NFE");

    // Not registered: another type, another unit, a quote in the type.
    for (const char* other : {"NFS", "N'E"}) {
        type = Field<3>(other);
        name = Field<20>("antes");
        EXPECT_EQ(read(), "00003") << other;
        EXPECT_EQ(name.view(), Field<20>("antes").view());
    }
    type = Field<3>("NFE");
    t.unit[0] = 'X';
    EXPECT_EQ(read(), "00003");
}

TEST_P(Registers, SeriesByItsCodeAlone) {
    Tail t(ctx());
    Field<3> series("001"), sintegra, nfe;
    Field<80> description;
    Field<20> name("antes");
    Field<1> flag("F");
    Field<5> result;
    auto read = [&] {
        erp::call(erp::routines::CHK00237, series, description, name, sintegra, nfe, flag, result, t.type, t.env,
                  t.conn);
        return std::string(result.view());
    };
    EXPECT_EQ(read(), "00000");
    EXPECT_EQ(name.view(), Field<20>("S\xe9rie 1").view());
    EXPECT_EQ(nfe.view(), "001");
    EXPECT_EQ(sintegra.view(), "1  ");
    EXPECT_EQ(flag.view(), "F");

    for (const char* other : {"002", "0'1"}) {
        series = Field<3>(other);
        name = Field<20>("antes");
        EXPECT_EQ(read(), "00003") << other;
        EXPECT_EQ(name.view(), Field<20>("antes").view());
    }
}

TEST_P(Registers, StateIbgeCode) {
    Tail t(ctx());
    Field<1> op(" ");
    Field<2> state("RJ"), ibge("00"), second("77");
    Field<80> name("antes");
    Field<20> t20;
    Field<15> t15;
    Field<5> result;
    auto read = [&] {
        erp::call(erp::routines::CHK00230, op, state, name, t20, ibge, second, t15, result, t.type, t.env, t.conn);
        return std::string(result.view());
    };
    EXPECT_EQ(read(), "00000");
    EXPECT_EQ(ibge.view(), "33");
    EXPECT_EQ(second.view(), "77");
    for (const char* other : {"XX", "'S"}) {
        state = Field<2>(other);
        ibge = Field<2>("00");
        EXPECT_EQ(read(), "00003") << other;
        EXPECT_EQ(ibge.view(), "00");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Registers);

}  // namespace

}  // namespace registers_test
