// The tax-situation codes: the reader GENV0009 on its own (the lock, a row
// found and converted, a missing row's defaults, a key holding a quote)
// and the screen GENP0009 through the scripted front end with the real
// reader, writers and checks, on both back ends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/GEN/GENP0009.hpp"
#include "pgms/GEN/GENV0009.hpp"
#include "routines/CBX/CBXP0004.hpp"
#include "routines/CHK/CHK00166.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/LKP/LKPW0017.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::gen::testing::genp0009_test {
namespace {

using B = Genp0009Block;
#define AT(m) offsetof(B, m)

using erp::testing::pad;

// Company 01, unit UNID01: classification 8536.50.90 with its codes under
// 5101 (PDIF 12.5, IBPT with four decimals), D'AGUA (a quote in the key)
// under 5101, 7326.90.90 under 5101 with a PIS code no table knows; fiscal
// code 5949 is inactive (its second rule flag "N").
const char* const kFixture =
    "INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F) VALUES "
    "('01', 'UNID01  ', '8536.50.90     ', 'Interruptores'), ('01', 'UNID01  ', '7326.90.90     ', 'Obras de ferro');\n"
    "INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO, ACFRG_GRUPO, ACFRG_REGRAS) "
    "VALUES ('01', 'UNID01  ', '5101', 'Venda de producao', '5000', 'NSNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN'), "
    "('01', 'UNID01  ', '5949', 'Outra saida', '5000', 'SNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN');\n"
    "INSERT INTO GRLATCST (ATCST_EMPRESA, ATCST_UNIDADE, ATCST_CLASS_FISCAL, ATCST_COD_FISCAL, ATCST_PDIF, "
    "ATCST_IBPT, ATCST_COD_PIS, ATCST_COD_COF, ATCST_COD_IPI, ATCST_COD_TRIB, ATCST_COD_CSOSN, ATCST_CENQ, "
    "ATCST_INF_ADIC, ATCST_MOTDESICMS, ATCST_PERC_SUBT, ATCST_LUCRO_SUBT, ATCST_TIPO_TOPICO, ATCST_TOPICO) VALUES "
    "('01', 'UNID01  ', '8536.50.90     ', '5101', 12.5, 12.3456, '01', '01', '50', '00', '101', '999', "
    "'INF00001', '09', 1.5, 40.25, 'T', '001'), "
    "('01', 'UNID01  ', 'D''AGUA         ', '5101', 100, 0, '06', '06', '53', '40', '000', '999', "
    "'        ', '00', 0, 0, ' ', '   '), "
    "('01', 'UNID01  ', '7326.90.90     ', '5101', 100, 0, '77', '01', '50', '00', '102', '999', "
    "'        ', '00', 0, 0, ' ', '   ');\n";

// ---------------------------------------------------------------- reader

class Genv0009Test : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    // A call of the reader with every output holding "9"s or "X"s, so that
    // what it leaves untouched shows.
    Genv0009Call call_for(const char* classification, const char* fiscal_code) {
        Genv0009Call c;
        c.classification.set(classification);
        c.fiscal_code.set(fiscal_code);
        c.pdif.set(Decimal(999));
        c.ibpt.set(Decimal(999));
        c.pis.set("XX");
        c.cofins.set("XX");
        c.ipi.set("XX");
        c.icms.set("XX");
        c.csosn.set(Decimal(999));
        c.framing.set(Decimal(999));
        c.additional.set("XXXXXXXX");
        c.relief.set(Decimal(99));
        c.subst_rate.set(Decimal(99));
        c.subst_margin.set(Decimal(99));
        c.topic_kind.set("X");
        c.topic.set("XXX");
        c.caller.set("GENP0009");
        c.user.set("ANA");
        c.mode.set("?");
        c.company.set("01");
        c.unit.set("UNID01");
        c.database_type.set(std::string_view(db->database_type, 15));
        std::memcpy(c.env.data(), db->env_handle, 4);
        std::memcpy(c.conn.data(), db->conn_handle, 4);
        return c;
    }
};

TEST_P(Genv0009Test, LocksTheClassificationAndConvertsTheFourNumbers) {
    RecordingFake locks{routines::CHK00250, [](Args a) { return text_store(a[6].bytes(), "00000"), 0; }};
    Genv0009Call c = call_for("8536.50.90", "5101");
    lkp::call_note_reader(kGenv0009Path, c);
    ASSERT_EQ(locks.calls().size(), 1u);
    EXPECT_EQ(locks.calls()[0].args[4], "GRLACLFI");
    EXPECT_EQ(locks.calls()[0].args[5], pad("8536.50.90", 80));
    EXPECT_EQ(locks.calls()[0].args[2], pad("ANA", 15));
    EXPECT_EQ(locks.calls()[0].args[3], "GENP0009");
    EXPECT_EQ(c.result.view(), "00000");
    EXPECT_EQ(c.mode.view(), "A");
    EXPECT_EQ(c.pdif.view(), "0125000");   // 012.5000
    EXPECT_EQ(c.ibpt.view(), "01234");     // 012.34: the further decimals dropped
    EXPECT_EQ(c.subst_rate.view(), "015000000");
    EXPECT_EQ(c.subst_margin.view(), "0402500000");
    EXPECT_EQ(std::string(c.pis.view()) + std::string(c.cofins.view()) + std::string(c.ipi.view()) +
                  std::string(c.icms.view()),
              "01015000");
    EXPECT_EQ(c.csosn.view(), "101");
    EXPECT_EQ(c.framing.view(), "999");
    EXPECT_EQ(c.additional.view(), "INF00001");
    EXPECT_EQ(c.relief.view(), "09");
    EXPECT_EQ(std::string(c.topic_kind.view()) + std::string(c.topic.view()), "T001");
}

TEST_P(Genv0009Test, AMissingRowGivesModeIAndTheDefaultsOnly) {
    Genv0009Call c = call_for("8536.50.90", "6101");
    lkp::call_note_reader(kGenv0009Path, c);
    EXPECT_EQ(c.result.view(), "00000");
    EXPECT_EQ(c.mode.view(), "I");
    EXPECT_EQ(c.pdif.view(), "1000000");
    EXPECT_EQ(c.subst_rate.view(), "000000000");
    EXPECT_EQ(c.subst_margin.view(), "0000000000");
    // The rest as passed.
    EXPECT_EQ(c.ibpt.view(), "00999");
    EXPECT_EQ(c.pis.view(), "XX");
    EXPECT_EQ(c.csosn.view(), "999");
    EXPECT_EQ(c.additional.view(), "XXXXXXXX");
    EXPECT_EQ(c.relief.view(), "99");
    EXPECT_EQ(c.topic.view(), "XXX");
}

TEST_P(Genv0009Test, AClassificationLockedByAnotherUserReadsNothing) {
    RecordingFake locks{routines::CHK00250, [](Args a) { return text_store(a[6].bytes(), "00001"), 0; }};
    Genv0009Call c = call_for("8536.50.90", "5101");
    lkp::call_note_reader(kGenv0009Path, c);
    EXPECT_EQ(c.result.view(), "00001");
    EXPECT_EQ(c.mode.view(), "?");
    EXPECT_EQ(c.pdif.view(), "0000999");
    EXPECT_EQ(c.pis.view(), "XX");
}

TEST_P(Genv0009Test, AClassificationHoldingAQuoteIsData) {
    Genv0009Call c = call_for("D'AGUA", "5101");
    lkp::call_note_reader(kGenv0009Path, c);
    EXPECT_EQ(c.result.view(), "00000");
    EXPECT_EQ(c.mode.view(), "A");
    EXPECT_EQ(c.ipi.view(), "53");
    EXPECT_EQ(c.csosn.view(), "000");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Genv0009Test);

// ---------------------------------------------------------------- screen

class Genp0009Test : public erp::testing::RegisterScreenTest<> {
protected:
    Genp0009Test() : RegisterScreenTest(kGenp0009Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override { return kFixture; }

    void read(const char* classification, const char* fiscal_code) {
        event('C', "CHAVE", {{AT(classification), pad(classification, 15)}, {AT(fiscal_code), pad(fiscal_code, 4)}});
    }
    std::string stored(const char* column, const char* classification, const char* fiscal_code) {
        return one(std::string("SELECT ") + column + " FROM GRLATCST WHERE ATCST_EMPRESA = '01' AND "
                   "ATCST_CLASS_FISCAL = '" + pad(classification, 15) + "' AND ATCST_COD_FISCAL = '" + fiscal_code +
                   "'");
    }
};

TEST_P(Genp0009Test, AnInactiveFiscalCodeIsRefusedThoughItsRoutineAccepted) {
    event('C', "COD-FISCAL", {{AT(fiscal_code), "5949"}});  // 1
    event('C', "COD-FISCAL", {{AT(fiscal_code), "5101"}});  // 2
    event('C', "COD-FISCAL", {{AT(fiscal_code), "5555"}});  // 3
    run();
    EXPECT_EQ(result_after(1), "00840");
    EXPECT_EQ(after(1, AT(fiscal_text), 11), "Outra saida");
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(result_after(3), "00003");
}

TEST_P(Genp0009Test, CodeChecksGiveTheirTextsAndCsosn000AsksNothing) {
    RecordingFake csosn{routines::CHK00166, [](Args a) { return text_store(a[4].bytes(), "00000"), 0; }};
    event('C', "COD-CSOSN", {{AT(csosn), "000"}});        // 1
    event('C', "COD-CSOSN", {{AT(csosn), "101"}});        // 2
    event('C', "COD-SIT-PIS", {{AT(pis), "01"}});         // 3
    event('C', "COD-SIT-IPI", {{AT(ipi), "77"}});         // 4
    event('C', "COD-CENQ-IPI", {{AT(framing), "999"}});   // 5
    event('C', "COD-CENQ-IPI", {{AT(framing), "998"}});   // 6
    event('C', "CLASS-FISCAL", {{AT(classification), pad("7326.90.90", 15)}});  // 7
    event('C', "CLASS-FISCAL", {{AT(classification), pad("0000.00.00", 15)}});  // 8
    run();
    ASSERT_EQ(csosn.calls().size(), 1u);
    EXPECT_EQ(csosn.calls()[0].args[1], "101");
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(after(3, AT(pis_text), 8), "Opera\xe7\xe3o");  // Latin-1

    EXPECT_EQ(result_after(4), "01438");
    EXPECT_EQ(result_after(5), "00000");
    EXPECT_EQ(result_after(6), "00003");
    EXPECT_EQ(after(7, AT(classification_text), 14), "Obras de ferro");
    EXPECT_EQ(result_after(8), "00003");
}

TEST_P(Genp0009Test, ARowReadShowsItsTextsAndARefusedPisLoadsSilently) {
    read("7326.90.90", "5101");  // PIS 77: no table knows it
    read("8536.50.90", "5101");
    run();
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(after(1, AT(mode), 1), "A");
    EXPECT_EQ(after(1, AT(pis_text), 10), pad("", 10));
    EXPECT_EQ(after(1, AT(cofins_text), 10), pad("", 10));  // the checks stopped at PIS
    EXPECT_EQ(after(1, AT(csosn_text), 10), "Tributada ");   // CSOSN runs after them
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(2, AT(topic), 4), "T001");
    EXPECT_EQ(after(2, AT(pdif), 7), "0125000");
    EXPECT_NE(after(2, AT(ipi_text), 10), pad("", 10));
}

TEST_P(Genp0009Test, SavesStorePdif100AndWriteOnlyTheKeyRead) {
    read("8536.50.90", "6101");                                                        // 1: new
    event('P', "WIN-GENP0009", {{AT(pdif), "0500000"}, {AT(pis), "01"}, {AT(cofins), "01"}, {AT(ipi), "50"}, {AT(icms), "00"}, {AT(csosn), "000"},
                                 {AT(framing), "999"}, {AT(subst_rate), "025000000"}, {AT(topic), "T002"}});  // 2
    read("8536.50.90", "5101");                                                        // 3
    event('P', "WIN-GENP0009", {{AT(pdif), "0010000"}, {AT(icms), "60"}});             // 4
    event('P', "WIN-GENP0009", {{AT(icms), "90"}});                                    // 5: not read again
    read("8536.50.90", "5101");                                                        // 6
    event('P', "WIN-GENP0009", {{AT(fiscal_code), "5949"}});                           // 7: another key
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(2, AT(pdif), 7), "1000000");
    EXPECT_EQ(stored("CASE WHEN ATCST_PDIF = 100 THEN 'S' ELSE 'N' END", "8536.50.90", "6101"), "S");
    EXPECT_EQ(stored("CASE WHEN ATCST_PERC_SUBT = 2.5 THEN 'S' ELSE 'N' END", "8536.50.90", "6101"), "S");
    EXPECT_EQ(stored("ATCST_TOPICO", "8536.50.90", "6101"), "002");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(stored("CASE WHEN ATCST_PDIF = 100 THEN 'S' ELSE 'N' END", "8536.50.90", "5101"), "S");
    EXPECT_EQ(stored("ATCST_COD_TRIB", "8536.50.90", "5101"), "60");
    EXPECT_EQ(result_after(5), "00003");
    EXPECT_EQ(result_after(7), "00003");
    EXPECT_EQ(stored("ATCST_COD_TRIB", "8536.50.90", "5101"), "60");
}

// A save checks every situation code again: each cleared in turn after the
// read refuses the save naming it, its description cleared with it, what
// was typed kept; the code typed back saves without a new read.
TEST_P(Genp0009Test, AClearedCodeRefusesTheSaveNamingItAndKeepsTheRead) {
    struct Case {
        const char* label;
        std::size_t at, width, text_at;
        const char* good;
    } cases[] = {
        {"SITUAÇÃO PIS", AT(pis), 2, AT(pis_text), "01"},
        {"SITUAÇÃO COFINS", AT(cofins), 2, AT(cofins_text), "01"},
        {"SITUAÇÃO IPI", AT(ipi), 2, AT(ipi_text), "50"},
        {"TRIBUTAÇÃO ICMS", AT(icms), 2, AT(icms_text), "00"},
    };
    for (const Case& c : cases) {
        read("8536.50.90", "5101");                                                         // n
        event('P', "WIN-GENP0009", {{c.at, pad("", c.width)}, {AT(subst_rate), "030000000"}});  // n + 1
        event('P', "WIN-GENP0009", {{c.at, c.good}});                                        // n + 2
    }
    run();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        const std::size_t refused = 3 * i + 2;
        expect_refused_then_saved(refused, std::string(c.label) + ": ", "NCM 8536.50.90 CFOP 5101 ALTERADA");
        EXPECT_EQ(after(refused, c.at, c.width), pad("", c.width));
        EXPECT_EQ(after(refused, c.text_at, 10), pad("", 10));  // no description beside a refused code
        EXPECT_EQ(after(refused, AT(subst_rate), 9), "030000000");
    }
    EXPECT_EQ(stored("CASE WHEN ATCST_PERC_SUBT = 3 THEN 'S' ELSE 'N' END", "8536.50.90", "5101"), "S");
    EXPECT_EQ(stored("ATCST_COD_PIS", "8536.50.90", "5101"), "01");
}

TEST_P(Genp0009Test, ADeletionRemovesTheRowRead) {
    fe.answer('S');
    read("8536.50.90", "5101");
    event('P', "WIN-GENP0009", {{AT(mode), "E"}});
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(stored("ATCST_COD_PIS", "8536.50.90", "5101"), "<none>");
}

TEST_P(Genp0009Test, ALockHeldByAnotherUserShowsItsMessageAndStopsTheSave) {
    RecordingFake locks{routines::CHK00250, [](Args a) { return text_store(a[6].bytes(), "00001"), 0; }};
    read("8536.50.90", "5101");
    event('P', "WIN-GENP0009", {{AT(mode), "A"}, {AT(icms), "90"}});
    run();
    EXPECT_EQ(result_after(1), "00001");
    EXPECT_EQ(after(1, AT(mode), 1), " ");
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(stored("ATCST_COD_TRIB", "8536.50.90", "5101"), "00");
}

TEST_P(Genp0009Test, StartModeOneTakesTheClassificationFromTheCaller) {
    area.start_mode.set("1");
    area.start_key.set(pad("8536.50.90", 15) + pad("Interruptores", 40) + "resto");
    run();
    EXPECT_EQ(after(0, AT(classification), 55), pad("8536.50.90", 15) + pad("Interruptores", 40));
    EXPECT_EQ(after(0, AT(start_mode), 1), "1");
    restart();
    area.start_mode.set("2");
    run();
    EXPECT_EQ(after(0, AT(classification), 55), pad("", 55));
}

TEST_P(Genp0009Test, ABlankTopicAsksNoList) {
    RecordingFake topics{routines::CBXP0004, [](Args a) { return text_store(a[4].bytes(), "00000"), 0; }};
    event('C', "TOPICO", {{AT(topic), "    "}});
    event('C', "TOPICO", {{AT(topic), "T001"}});
    event('R', "WIN-GENP0009");
    run();
    EXPECT_EQ(topics.calls().size(), 3u);  // the start, the topic typed and the window's R
}

TEST_P(Genp0009Test, ReleaseFreesTheClassificationLocks) {
    RecordingFake release{routines::DA019R01};
    event('B', "GRLATCST");
    run();
    ASSERT_GE(release.calls().size(), 1u);
    EXPECT_EQ(release.calls()[0].args[0], "2");
    EXPECT_EQ(release.calls()[0].args[3], "GRLACLFI");
    EXPECT_EQ(release.calls()[0].args[4], pad("", 80));
}

TEST_P(Genp0009Test, TheClassificationWindowHandsTheClassificationBack) {
    RecordingFake window{routines::LKPW0017, [](Args a) {
                             std::memcpy(a[0].data + 216, "7326.90.90     ", 15);
                             return 0;
                         }};
    event('C', "WIN-LKPW0017", {{AT(classification), pad("8536", 15)}});
    run();
    ASSERT_EQ(window.calls().size(), 1u);
    EXPECT_EQ(window.calls()[0].args[0].substr(215, 16), "1" + pad("8536", 15));
    EXPECT_EQ(after(1, AT(classification), 15), pad("7326.90.90", 15));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Genp0009Test);

}  // namespace
}  // namespace erp::gen::testing

// The unity unit goes on with the next test file.
#undef AT
