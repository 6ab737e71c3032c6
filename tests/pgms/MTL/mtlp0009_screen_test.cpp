// MTLP0009, the referenced-documents screen, through scripted screens on
// both back ends, with the real reader, document routines and writers: the
// start on a note, the list's edits and their bounds, the reference checks,
// the document lookup and the save in one transaction.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0009.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00155.hpp"
#include "routines/DEL/DA052R01.hpp"
#include "routines/INS/DA052N01.hpp"
#include "routines/LKP/LKPW0100.hpp"
#include "routines/MTL/MTLP0009.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/caller_area.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::mtlp0009_screen_test {
namespace {

using B = Mtlp0009Block;
#define AT(m) offsetof(B, m)
#define DETAIL(m) (offsetof(B, detail) + offsetof(ReferenceDetail, m))
constexpr std::size_t kRowWidth = sizeof(ReferenceEntry);
constexpr std::size_t row_at(std::size_t n) { return offsetof(B, references) + (n - 1) * kRowWidth; }

// Company 01, unit UNID01. Note 123 refers to invoice "S" 123 and note 45;
// note 46 exists without references; note 70 refers to invoices "S" 201,
// 202 and 203; note 50 refers to a missing invoice. Invoices "S" 300 (no
// flag, status "A"), 301 (status "A"), 302 (status "E") and 303 (status "P")
// check the invoice states.
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_ESTADO, AEMPR_INSC_EST) VALUES ('F', '00002', '012345678000199', '00000000000', 'J', 'FORN DOIS', 'SP', '111222333444   ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_ESTADO, AEMPR_INSC_EST) VALUES ('C', '00009', '000000000000000', '12345678909', 'F', 'CLIENTE NOVE', 'MG', 'ISENTO         ');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA, ATNFC_DESC_ABREV, ATNFC_DUPLICATA) VALUES ('01', 'UNID01  ', 'NFE', '55   ', '1', '1', '55', 'NOTA FISCAL ELETR', 'S');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO) VALUES ('01', 'UNID01  ', 'VEN', '55');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('001', '001', '1  ', 'SERIE UM');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_EMISSAO) VALUES ('01', 'UNID01  ', '0000000123', '20240315', 'F', '00002', 'NFE', '001', '777       ', '20240310');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_EMISSAO) VALUES ('01', 'UNID01  ', '0000000045', '20240201', 'F', '00002', 'NFE', '001', '4545      ', '20240131');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_EMISSAO) VALUES ('01', 'UNID01  ', '0000000046', '20240202', 'F', '00002', 'NFE', '001', '4646      ', '20240201');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF) VALUES ('01', 'UNID01  ', '0000000070', '20240301', 'F', '00002', 'NFE', '001');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF) VALUES ('01', 'UNID01  ', '0000000050', '20240301', 'F', '00002', 'NFE', '001');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000123', 'C', '00009', '20240305', 'VEN', '001', 'MG', 'I', 'P');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000201', 'C', '00009', '20240305', 'VEN', '001', 'MG', 'I', 'P');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000202', 'C', '00009', '20240305', 'VEN', '001', 'MG', 'I', 'P');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000203', 'C', '00009', '20240305', 'VEN', '001', 'MG', 'I', 'P');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000300', 'C', '00009', '20240305', 'VEN', '001', 'MG', ' ', 'A');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000301', 'C', '00009', '20240305', 'VEN', '001', 'MG', 'I', 'A');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000302', 'C', '00009', '20240305', 'VEN', '001', 'MG', 'K', 'E');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_CHAVE_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000303', 'C', '00009', '20240306', 'VEN', '001', 'MG', 'C', 'P', 'CHAVE-303');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000123', 'S', '0000000123', '20240316');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000123', 'N', '0000000045', '20240316');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000070', 'S', '0000000201', '20240316');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000070', 'S', '0000000202', '20240316');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000070', 'S', '0000000203', '20240316');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000050', 'S', '0000000999', '20240316');
)SQL";

screen::FieldSetting set(std::size_t offset, std::string bytes) { return {offset, std::move(bytes)}; }

class Mtlp0009Screen : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return kRows; }
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
        area = erp::testing::test_caller_area(routines::MTLP0009);
    }
    void TearDown() override {
        cancel(kMtlp0009Path);
        DbTest::TearDown();
    }
    // Opens the screen on a note (START-MODE "1"), or empty.
    void run(std::string_view note = {}) {
        area.first_call.set("S");
        area.start_mode.set(note.empty() ? "" : "1");
        area.start_key.set(note);
        call(kMtlp0009Path, area, env, conn);
    }
    std::string shown(std::size_t screen, std::size_t offset, std::size_t width) const {
        return fe.screen_at(screen).data.substr(offset, width);
    }
    std::string last(std::size_t offset, std::size_t width) const {
        return fe.screens().back().data.substr(offset, width);
    }
    // The note's references as stored, "kind number" in kind and number order.
    std::vector<std::string> stored(std::string_view note) {
        std::vector<std::string> out;
        char kind[1], number[10];
        db::for_each_row(ctx(),
                         "SELECT ANRRF_TIPO_NREF, ANRRF_NUM_NREF FROM ADMANRRF WHERE ANRRF_NUM_NRM = '" +
                             std::string(note) + "' ORDER BY ANRRF_TIPO_NREF, ANRRF_NUM_NREF",
                         {db::text(kind), db::text(number)}, [&] {
                             out.push_back(std::string(kind, 1) + std::string(number, 10));
                             return true;
                         });
        return out;
    }
    std::size_t locks() {
        char table[8];
        return db::for_each_row(ctx(), "SELECT ABLOQ_TABELA FROM GRLABLOQ", {db::text(table)}, [] { return true; });
    }
    // A new reference typed on the first free row and checked.
    void type_new(std::string_view free_row, std::string_view kind, std::string_view number) {
        fe.step('C', "MONTA-TELA", {set(AT(result), "00000"), set(AT(current_row), std::string(free_row))})
            .step('C', "ENT-SAIDA-REF", {set(DETAIL(kind), std::string(kind)), set(DETAIL(number), std::string(number))})
            .step('C', "NUMERO-NREF");
    }

    CommonArea area;
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    std::vector<std::string> launched;
    RecordingFake launcher{routines::STDR0038, [this](Args a) {
                               const std::string id(a[2].data, 8);
                               if (a[0].data[0] == 'I') {
                                   launched.push_back(id);
                                   text_store(a[3].bytes(), "PGMS\\" + id.substr(0, 3) + "\\" + id + ".DLL");
                               }
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
};

const std::string kRefN45 = "N0000000045";
const std::string kRefN46 = "N0000000046";
const std::string kRefS123 = "S0000000123";

TEST_P(Mtlp0009Screen, StartedOnANoteWithTwoReferences) {
    fe.step(' ', "", {{AT(mode), "F"}});
    run("0000000123");
    ASSERT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(shown(0, AT(mode), 2), "AA") << "the note found and row 1 a stored row";
    EXPECT_EQ(shown(0, AT(result), 5), "00000");
    EXPECT_EQ(shown(0, AT(supplier_type), 34), "F00002FORN DOIS           15032024");
    EXPECT_EQ(shown(0, AT(current_row), 3), "001");
    EXPECT_EQ(shown(0, AT(reference_count), 3), "002");
    EXPECT_EQ(shown(0, row_at(1), 11), kRefN45);
    EXPECT_EQ(shown(0, row_at(2), 11), kRefS123);
    EXPECT_EQ(shown(0, DETAIL(kind), 21), kRefN45 + "4545      ");
    EXPECT_EQ(shown(0, DETAIL(tax_id_text), 18), "12.345.678/0001-99");
    // The note is locked for this user and program while the screen runs;
    // the end releases every lock.
    EXPECT_EQ(locks(), 0u);
}

TEST_P(Mtlp0009Screen, StartedOnAMissingNoteShowsABoxAndNoWindow) {
    run("0000000999");
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"NRM não cadastrada"});
    ASSERT_FALSE(launcher.calls().empty());
    EXPECT_EQ(launcher.calls().back().args[0], "E");
}

TEST_P(Mtlp0009Screen, OnlyAStoredRowMakesANewOneADuplicate) {
    // Row 3 counted but not marked, as a confirmation under a message
    // leaves none, holds invoice "S" 303: typing it again on row 4 is taken.
    std::string unmarked = "S0000000303";
    unmarked.resize(kRowWidth - 1, ' ');
    unmarked += ' ';
    fe.step('C', "MONTA-TELA", {set(AT(current_row), "004"), set(AT(reference_count), "003"), set(row_at(3), unmarked)})
        .step('C', "NUMERO-NREF", {set(DETAIL(kind), "S"), set(DETAIL(number), "0000000303")})
        .step('C', "NUMERO-NREF", {set(DETAIL(kind), "S"), set(DETAIL(number), "0000000123")})
        .step(' ', "", {{AT(mode), "F"}});
    run("0000000123");
    EXPECT_EQ(shown(1, AT(row_mode), 1), "I");
    EXPECT_EQ(shown(2, AT(result), 5), "00000");
    EXPECT_EQ(shown(3, AT(result), 5), "01709");
}

TEST_P(Mtlp0009Screen, AMissingNumberKeepsTheEarlierNoteAndCannotBeSaved) {
    fe.step('C', "NUMERO-NRM", {set(AT(nrm_number), "0000000999")})
        .step('P', "WIN-MTLP0009", {set(AT(result), "00000")})
        .step(' ', "", {{AT(mode), "F"}});
    run("0000000123");
    EXPECT_EQ(shown(1, AT(result), 5), "00347");
    EXPECT_EQ(shown(1, AT(mode), 1), "A");
    EXPECT_EQ(shown(1, AT(supplier_type), 34), "F00002FORN DOIS           15032024");
    EXPECT_EQ(shown(1, AT(reference_count), 3), "002");
    EXPECT_EQ(shown(2, AT(result), 5), "00347") << "the save refused with the read's code";
    EXPECT_EQ(stored("0000000123"), (std::vector<std::string>{kRefN45, kRefS123}));
    EXPECT_TRUE(stored("0000000999").empty());
}

TEST_P(Mtlp0009Screen, AddingANoteSavesThreeAndTheyComeBack) {
    type_new("003", "N", "0000000046");
    fe.step('P', "WIN1-MTLP0009")
        .step('P', "WIN-MTLP0009")
        .step('C', "NUMERO-NRM")
        .step('C', "REFERENCIADAS")
        .step(' ', "", {{AT(mode), "F"}});
    run("0000000123");
    EXPECT_EQ(shown(1, AT(row_mode), 1), "I");
    EXPECT_EQ(shown(1, DETAIL(kind), 1), "N") << "the kind last shown";
    EXPECT_EQ(shown(1, DETAIL(tax_id_text), 18), std::string(18, ' '));
    EXPECT_EQ(shown(3, AT(result), 5), "00000");
    EXPECT_EQ(shown(3, DETAIL(fiscal_number), 18), "4646      01022024");
    EXPECT_EQ(shown(4, AT(reference_count), 3), "003");
    EXPECT_EQ(shown(4, row_at(3) + 154, 1), "X");
    EXPECT_EQ(shown(5, AT(result), 5), "00000");
    EXPECT_EQ(stored("0000000123"), (std::vector<std::string>{kRefN45, kRefN46, kRefS123}));
    EXPECT_EQ(last(AT(reference_count), 3), "003");
    EXPECT_EQ(last(row_at(2), 11), kRefN46);
}

TEST_P(Mtlp0009Screen, RemovingRowTwoOfThreeMovesRowThreeDown) {
    fe.step('C', "MONTA-TELA", {set(AT(current_row), "002")})
        .step('P', "WIN1-MTLP0009", {set(AT(row_mode), "E")})
        .step(' ', "", {{AT(mode), "F"}});
    run("0000000070");
    EXPECT_EQ(shown(2, AT(reference_count), 3), "002");
    EXPECT_EQ(shown(2, row_at(1), 11), "S0000000201");
    EXPECT_EQ(shown(2, row_at(2), 11), "S0000000203");
    EXPECT_EQ(shown(2, row_at(3), kRowWidth), shown(0, row_at(4), kRowWidth)) << "row 3 cleared";
    EXPECT_EQ(stored("0000000070").size(), 3u) << "nothing written before the save";
}

TEST_P(Mtlp0009Screen, ReferenceChecks) {
    struct Case {
        const char* name;
        const char* kind;
        const char* number;
        const char* result;
    } cases[] = {
        {"kind outside E, S, N", "Z", "0000000046", "02083"},
        {"the note itself", "N", "0000000123", "01712"},
        {"the note's number as an invoice", "E", "0000000123", "00374"},
        {"a stored reference again", "S", "0000000123", "01709"},
        {"a missing invoice", "S", "0000000999", "00374"},
        {"an invoice neither printed nor authorized", "S", "0000000300", "01710"},
        {"an invoice altered", "S", "0000000301", "01711"},
        {"an invoice sent", "S", "0000000302", "01711"},
        {"an authorized invoice", "S", "0000000303", "00000"},
        {"a missing note", "N", "0000000099", "00347"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen::ScriptedFrontEnd one_run;
        screen::ScopedFrontEnd in{one_run};
        one_run.step('C', "MONTA-TELA", {set(AT(current_row), "003")})
            .step('C', "ENT-SAIDA-REF", {set(DETAIL(kind), c.kind), set(DETAIL(number), c.number)})
            .step('C', "NUMERO-NREF", {set(AT(result), "00000")})
            .step(' ', "", {{AT(mode), "F"}});
        run("0000000123");
        const std::string code = std::string(c.result) == "02083" ? one_run.screen_at(2).data.substr(AT(result), 5)
                                                                  : one_run.screen_at(3).data.substr(AT(result), 5);
        EXPECT_EQ(code, c.result);
        const std::string detail = one_run.screen_at(3).data.substr(DETAIL(kind), sizeof(ReferenceDetail));
        if (std::string(c.kind) == "S" && std::string(c.result) != "01709") {
            EXPECT_EQ(detail.substr(11, 10), c.number) << "an invoice's number is its document number";
        }
        if (std::string(c.result) == "00000") {
            EXPECT_EQ(detail.substr(21, 8), "06032024");
            EXPECT_EQ(detail.substr(114, 18), "123.456.789-09    ");
        } else {
            EXPECT_EQ(detail.substr(114, 18), std::string(18, ' ')) << "no tax id formatted";
        }
        cancel(kMtlp0009Path);
    }
}

TEST_P(Mtlp0009Screen, AStoredRowShownAgainIsReadAgainWithoutTheNewRowChecks) {
    // Row 1 is note 45, row 2 invoice "S" 123: shown again, neither is "the
    // note itself" nor "already listed".
    fe.step('C', "NUMERO-NREF")
        .step('C', "MONTA-TELA", {set(AT(current_row), "002")})
        .step('C', "NUMERO-NREF")
        .step(' ', "", {{AT(mode), "F"}});
    run("0000000123");
    EXPECT_EQ(shown(1, AT(result), 5), "00000");
    EXPECT_EQ(shown(3, AT(result), 5), "00000");
    EXPECT_EQ(shown(3, DETAIL(kind), 11), kRefS123);
}

TEST_P(Mtlp0009Screen, TableBounds) {
    struct Case {
        const char* name;
        const char* current_row;
        const char* row_mode;
        const char* count;   // REFERENCE-COUNT set before the confirmation
        const char* result;  // RESULT-CODE before the confirmation
        const char* count_after;
        const char* result_after;
    } cases[] = {
        {"a new row on the first free row", "003", "I", "002", "00000", "003", "00000"},
        {"row 000", "000", "I", "002", "00000", "002", "00000"},
        {"row 031", "031", "I", "002", "00000", "002", "00000"},
        {"a new row past the first free one", "004", "I", "002", "00000", "002", "00000"},
        {"a new row over a stored one", "002", "I", "002", "00000", "002", "00000"},
        {"a 31st row", "030", "I", "030", "00000", "030", "00597"},
        {"a new row while a message stands", "003", "I", "002", "00374", "002", "00374"},
        {"a removal with none", "001", "E", "000", "00000", "000", "00000"},
        {"a removal above the rows in use", "003", "E", "002", "00000", "002", "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen::ScriptedFrontEnd one_run;
        screen::ScopedFrontEnd in{one_run};
        one_run
            .step('P', "WIN1-MTLP0009",
                  {set(AT(current_row), c.current_row), set(AT(row_mode), c.row_mode),
                   set(AT(reference_count), c.count), set(AT(result), c.result)})
            .step(' ', "", {{AT(mode), "F"}});
        run("0000000123");
        const std::string& before = one_run.screen_at(0).data;
        const std::string& after = one_run.screen_at(1).data;
        EXPECT_EQ(after.substr(AT(reference_count), 3), c.count_after);
        EXPECT_EQ(after.substr(AT(result), 5), c.result_after);
        if (std::string(c.count_after) == c.count) {
            EXPECT_EQ(after.substr(AT(references), sizeof(ReferenceTable)),
                      before.substr(AT(references), sizeof(ReferenceTable)))
                << "no row changed";
        }
        cancel(kMtlp0009Path);
    }
}

TEST_P(Mtlp0009Screen, TheDocumentLookupGetsKindAndNumberAndGivesBackTheNumber) {
    std::string mode, key;
    RecordingFake window{routines::LKPW0100, [&](Args a) {
                             auto& w = field_at<CommonArea>(a[0].bytes());
                             mode = std::string(w.start_mode.view());
                             key = std::string(w.start_key.view().substr(0, 11));
                             std::memcpy(w.start_key.data(), "E0000000303", 11);
                             return 0;
                         }};
    fe.step('C', "WIN-LKPW0100", {set(DETAIL(kind), "S"), set(DETAIL(number), "0000000123")})
        .step(' ', "", {{AT(mode), "F"}});
    run("0000000123");
    EXPECT_EQ(launched, std::vector<std::string>{"LKPW0100"});
    EXPECT_EQ(mode, "2");
    EXPECT_EQ(key, kRefS123);
    EXPECT_EQ(shown(1, DETAIL(kind), 11), "S0000000303") << "only the number comes back";
}

TEST_P(Mtlp0009Screen, AFailingInsertLeavesTheStoredReferences) {
    int inserts = 0;
    RecordingFake writer{routines::DA052N01, [&](Args) { return ++inserts == 2 ? 1 : 0; }};
    fe.step('P', "WIN-MTLP0009").step(' ', "", {{AT(mode), "F"}});
    run("0000000123");
    ASSERT_EQ(writer.calls().size(), 2u);
    EXPECT_EQ(shown(1, AT(result), 5), "00003");
    EXPECT_EQ(stored("0000000123"), (std::vector<std::string>{kRefN45, kRefS123})) << "the delete rolled back";
}

// The save reads each listed reference's document again: one deleted since
// it was listed refuses the save, and the stored references stay.
TEST_P(Mtlp0009Screen, AReferenceWhoseDocumentIsGoneRefusesTheSave) {
    RecordingFake writer{routines::DA052N01};
    // The invoice header check finds no invoice any more.
    RecordingFake invoices{routines::CHK00155, [](Args a) {
                               text_store(a[25].bytes(), "00003");
                               return 0;
                           }};
    fe.step('P', "WIN-MTLP0009").step(' ', "", {{AT(mode), "F"}});
    run("0000000123");
    EXPECT_TRUE(writer.calls().empty());
    EXPECT_NE(shown(1, AT(result), 5), "00000");
    EXPECT_EQ(stored("0000000123"), (std::vector<std::string>{kRefN45, kRefS123}));
}

TEST_P(Mtlp0009Screen, TheSaveDeletesOnceAndInsertsInListOrder) {
    RecordingFake remover{routines::DA052R01};
    RecordingFake writer{routines::DA052N01};
    fe.step('P', "WIN-MTLP0009").step(' ', "", {{AT(mode), "F"}});
    run("0000000070");
    ASSERT_EQ(remover.calls().size(), 1u);
    EXPECT_EQ(remover.calls()[0].args[0] + remover.calls()[0].args[1], "10000000070");
    std::vector<std::string> inserted;
    for (const auto& c : writer.calls()) inserted.push_back(c.args[0] + c.args[1] + c.args[2]);
    const std::vector<std::string> expected = {"0000000070S0000000201", "0000000070S0000000202",
                                               "0000000070S0000000203"};
    EXPECT_EQ(inserted, expected);
    EXPECT_EQ(shown(1, AT(result), 5), "00000");
}

TEST_P(Mtlp0009Screen, AListThatLeavesReferencesOutCannotBeSaved) {
    fe.step('C', "NUMERO-NRM", {set(AT(nrm_number), "0000000050")})
        .step('C', "REFERENCIADAS")
        .step('P', "WIN-MTLP0009", {set(AT(result), "00000")})
        .step(' ', "", {{AT(mode), "F"}});
    run();
    EXPECT_EQ(shown(2, AT(result), 5), "00597");
    EXPECT_EQ(shown(3, AT(result), 5), "00597");
    EXPECT_EQ(stored("0000000050"), std::vector<std::string>{"S0000000999"});
}

INSTANTIATE_TEST_SUITE_P(Backends, Mtlp0009Screen,
                         ::testing::Values(erp::testing::Backend::SQLite, erp::testing::Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

}  // namespace
}  // namespace erp::mtl

// The unity unit goes on with the next test file.
#undef AT
#undef DETAIL
