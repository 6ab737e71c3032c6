// MTLP0006's line save on both back ends, with the real reader and the line
// writers: a new line is stored in purchase units with the note's count and
// value kept current, a changed line rewritten in the columns that changed
// (its empty columns left NULL), a deleted one removed; a line write the
// database refuses changes neither the database nor LINE-TABLE; a reopened
// line saved unchanged writes nothing; an empty
// line or a number the note already has is refused in words; observation lines changed in the editor are written in the
// line's transaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routines/GEN/GENP0019.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/MTL/screen_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::mtlp0006_line_save_test {
namespace {

using namespace erp::mtl::testing;

#define LINE(m) FIELD(line.m)
std::size_t row_at(std::size_t row, std::size_t offset) { return NOTE(line_table) + (row - 1) * 186 + offset; }

const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_ESTADO) VALUES ('F', '00002', '123456780001990', '00000000000', 'J', 'FORN DOIS', 'SP');
INSERT INTO GRLAUFED VALUES ('SP', '35');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA, ATNFC_DESC_ABREV, ATNFC_DUPLICATA) VALUES ('01', 'UNID01  ', 'NFE', '55   ', '1', '1', '55', 'NOTA FISCAL ELETR', 'S');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('001', '001', '1  ', 'SERIE UM');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F) VALUES ('01', 'UNID01  ', '73181600       ', 'Porcas de ferro ou aço');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('PARAFUSO        ', 'Parafuso'), ('UM              ', 'Um'), ('DOIS            ', 'Dois'), ('CINCO           ', 'Cinco');
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_NBMSH) VALUES ('UM              ', '73181600'), ('DOIS            ', '73181600'), ('CINCO           ', '73181600');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS, AAPLC_ABREVIADA) VALUES ('MANUTENCAO     ', 'A', 'Manutencao');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_FLAG_CTB, ANRMC_FLAG_LVF, ANRMC_NRO_LINHAS, ANRMC_VALOR_NF) VALUES ('01', 'UNID01  ', '0000000007', 'F', '00002', 'NFE', '001', '777       ', 'N', 'N', 3, 30);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_VLR_MATERIAL, ANRMI_VALOR_IPI, ANRMI_VALOR_SUBT) VALUES ('01', 'UNID01  ', '0000000007', '001', 'I', 'UM              ', 1, 10, 0, 0);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_VLR_MATERIAL, ANRMI_VALOR_IPI, ANRMI_VALOR_SUBT) VALUES ('01', 'UNID01  ', '0000000007', '002', 'I', 'DOIS            ', 2, 10, 0, 0);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_VLR_MATERIAL, ANRMI_VALOR_IPI, ANRMI_VALOR_SUBT) VALUES ('01', 'UNID01  ', '0000000007', '005', 'I', 'CINCO           ', 5, 10, 0, 0);
)SQL";

// Columns the fixture's lines leave empty (NULL), of each kind the line
// update writes: a code, digits, a number, a date.
const char* const kEmptyColumns[] = {"ANRMI_CST_PIS", "ANRMI_APLICACAO", "ANRMI_LINHA_NF_AB", "ANRMI_LINHA_OC",
                                     "ANRMI_PARCELA", "ANRMI_PESO_MAT", "ANRMI_BASE_ISS", "ANRMI_QTD_BRUTA",
                                     "ANRMI_DATA_COTACAO"};

class Mtlp0006LineSave : public ScreenOnDb {
protected:
    std::string fixture_sql() const override { return kRows; }
    std::string line_column(const std::string& column, const std::string& line) {
        return one("SELECT CAST(" + column + " AS CHAR(20)) FROM ADMANRMI WHERE ANRMI_NUM_NRM = '0000000007' AND "
                   "ANRMI_LINHA_NRM = '" + line + "'");
    }
    std::string note_column(const std::string& column) {
        return one("SELECT CAST(" + column + " AS CHAR(20)) FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000007'");
    }
    // "NULL" for a column the row leaves empty, "SET" otherwise.
    std::string null_or_set(const std::string& column, const std::string& line) {
        return one("SELECT CASE WHEN " + column + " IS NULL THEN 'NULL' ELSE 'SET' END FROM ADMANRMI WHERE "
                   "ANRMI_NUM_NRM = '0000000007' AND ANRMI_LINHA_NRM = '" + line + "'");
    }
    std::string lines() {
        return one("SELECT CAST(COUNT(*) AS CHAR(5)) FROM ADMANRMI WHERE ANRMI_NUM_NRM = '0000000007'");
    }
    const screen::ShownScreen& last() const { return fe.screens().back(); }
    std::string at(std::size_t offset, std::size_t width) const { return last().data.substr(offset, width); }
    // Note 7 loaded, then the line save with these fields.
    void save_line(std::vector<screen::FieldSetting> fields) {
        for (const auto& f : fields)
            if (f.offset == LINE(line_mode) && f.bytes == "E") fe.answer('S');  // "Confirma a Exclusão ?"
        fe.step('C', "NUMERO-NRM", {{NOTE(nrm_number), "0000000007"}})
            .step('P', "WIN6-MTLP0006", std::move(fields))
            .step(' ', "", {{kMode, "F"}});
        run();
    }

    Routines rig{{"MTLV0006"}};
    RecordingFake launcher{std::string(frame::kLauncher), [](Args a) {
                               if (a[0].data[0] == 'I') text_store(a[3].bytes(), routines::GENP0019);
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
};

// Stored as a new line 3: received 10 and gross 12 in stock units with
// factor 2, material 123.46 and IPI 10.00.
std::vector<screen::FieldSetting> new_line_3() {
    return {{LINE(line_mode), "I"},
            {NOTE(line_number), "003"},
            {LINE(line_kind), "C"},
            {LINE(item_code), pad("PARAFUSO", 16)},
            {NOTE(po_type), "N"},
            {NOTE(po_number), "0000000123"},
            {NOTE(po_line), "01"},
            {NOTE(po_instalment), "01"},
            {LINE(quotation_date), "14032024"},
            {LINE(conversion_factor), "000000020000000"},
            {LINE(received_qty), "00000010000"},
            {LINE(gross_qty), "00000012000"},
            {LINE(item_value), "000000012346"},
            {NOTE(line_value_ipi), "000000001000"},
            {NOTE(line_rate_ipi), "0810"},
            {FIELD(fiscal_code), "1102"}};
}

TEST_P(Mtlp0006LineSave, ANewLineIsStoredInPurchaseUnitsAndTheNoteKeptCurrent) {
    save_line(new_line_3());
    EXPECT_EQ(at(kResult, 5), "00000");
    EXPECT_EQ(lines(), "4");
    EXPECT_EQ(line_column("ANRMI_COD_ITEM", "003"), "PARAFUSO");
    EXPECT_EQ(line_column("ANRMI_OC", "003"), "0000000123");
    EXPECT_EQ(line_column("ANRMI_COD_FISCAL", "003"), "1102");
    EXPECT_EQ(line_column("ANRMI_DATA_COTACAO", "003"), "20240314");
    EXPECT_EQ(std::stod(line_column("ANRMI_QTD_RECEBIDA", "003")), 5.0);
    EXPECT_EQ(std::stod(line_column("ANRMI_QTD_BRUTA", "003")), 6.0);
    EXPECT_EQ(std::stod(line_column("ANRMI_VLR_MATERIAL", "003")), 123.46);
    EXPECT_EQ(std::stod(line_column("ANRMI_PERC_IPI", "003")), 8.10);
    EXPECT_EQ(std::stod(note_column("ANRMC_NRO_LINHAS")), 4.0);
    // 3 x 10.00 + 123.46 + 10.00
    EXPECT_EQ(std::stod(note_column("ANRMC_VALOR_NF")), 163.46);
    // The table: row 3 marked, four lines, line 4 ready.
    EXPECT_EQ(at(row_at(3, 185), 1), "X");
    EXPECT_EQ(at(NOTE(line_table_count), 3), "004");
    EXPECT_EQ(at(NOTE(line_number), 3), "004");
}

TEST_P(Mtlp0006LineSave, AChangedLineIsRewrittenAndADeletedOneRemoved) {
    save_line({{LINE(line_mode), "A"},
               {NOTE(line_number), "002"},
               {LINE(line_kind), "I"},
               {LINE(item_code), pad("DOIS", 16)},
               {LINE(conversion_factor), "000000010000000"},
               {LINE(received_qty), "00000004000"},
               {LINE(item_value), "000000002000"}});
    EXPECT_EQ(at(kResult, 5), "00000");
    EXPECT_EQ(std::stod(line_column("ANRMI_QTD_RECEBIDA", "002")), 4.0);
    EXPECT_EQ(std::stod(note_column("ANRMC_VALOR_NF")), 40.0);
    EXPECT_EQ(at(row_at(2, 60), 11), "00000004000");

    cancel(kMtlp0006Path);
    save_line({{LINE(line_mode), "E"}, {NOTE(line_number), "005"}});
    EXPECT_EQ(at(kResult, 5), "00000");
    EXPECT_EQ(lines(), "2");
    EXPECT_EQ(line_column("ANRMI_COD_ITEM", "005"), "<none>");
    EXPECT_EQ(std::stod(note_column("ANRMC_NRO_LINHAS")), 2.0);
    EXPECT_EQ(at(row_at(5, 185), 1), " ");
    EXPECT_EQ(at(NOTE(line_table_count), 3), "002");
    EXPECT_EQ(at(NOTE(line_number), 3), "002");
}

TEST_P(Mtlp0006LineSave, ARefusedLineWriteChangesNeitherTheDatabaseNorTheTable) {
    // Line 1 exists: the new line is refused in words before the database
    // is asked.
    auto fields = new_line_3();
    fields[1] = {NOTE(line_number), "001"};
    save_line(fields);
    EXPECT_NE(at(kResult, 5), "00000");
    EXPECT_EQ(last().message, "LINHA 001 DA NOTA DE RECEBIMENTO 0000000007 JÁ EXISTE");
    EXPECT_EQ(lines(), "3");
    EXPECT_EQ(line_column("ANRMI_COD_ITEM", "001"), "UM");
    EXPECT_EQ(std::stod(note_column("ANRMC_NRO_LINHAS")), 3.0);
    EXPECT_EQ(std::stod(note_column("ANRMC_VALOR_NF")), 30.0);
    EXPECT_EQ(at(row_at(1, 4), 16), pad("UM", 16));
    EXPECT_EQ(at(NOTE(line_table_count), 3), "003");
    EXPECT_EQ(at(NOTE(line_number), 3), "001");
    EXPECT_EQ(at(FIELD(lines_written), 1), " ");
}

// A line without an item or without a received quantity is refused in words
// naming what is missing, new or changed; nothing is written.
TEST_P(Mtlp0006LineSave, AnEmptyLineIsRefusedNamingWhatIsMissing) {
    struct Case {
        const char* name;
        const char* mode;
        const char* line;
        std::vector<screen::FieldSetting> blanks;
        const char* message;
    };
    const Case cases[] = {
        {"new, no item", "I", "003", {{LINE(item_code), pad("", 16)}},
         "LINHA 003 DA NOTA DE RECEBIMENTO 0000000007 NÃO GRAVADA: ITEM NÃO INFORMADO"},
        {"new, nothing typed", "I", "003", {{LINE(item_code), pad("", 16)}, {LINE(received_qty), "00000000000"}},
         "LINHA 003 DA NOTA DE RECEBIMENTO 0000000007 NÃO GRAVADA: ITEM NÃO INFORMADO"},
        {"new, no quantity", "I", "003", {{LINE(received_qty), "00000000000"}},
         "LINHA 003 DA NOTA DE RECEBIMENTO 0000000007 NÃO GRAVADA: QUANTIDADE RECEBIDA ZERO"},
        {"changed, item cleared", "A", "002", {{LINE(item_code), pad("", 16)}},
         "LINHA 002 DA NOTA DE RECEBIMENTO 0000000007 NÃO GRAVADA: ITEM NÃO INFORMADO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fields = new_line_3();
        fields[0] = {LINE(line_mode), c.mode};
        fields[1] = {NOTE(line_number), c.line};
        for (const auto& b : c.blanks) fields.push_back(b);
        save_line(fields);
        EXPECT_EQ(at(kResult, 5) == "00000", false);
        EXPECT_EQ(last().message, c.message);
        EXPECT_EQ(lines(), "3");
        EXPECT_EQ(line_column("ANRMI_COD_ITEM", "002"), "DOIS");
        EXPECT_EQ(std::stod(note_column("ANRMC_VALOR_NF")), 30.0);
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

TEST_P(Mtlp0006LineSave, ObservationLinesChangedInTheEditorAreWrittenWithTheLine) {
    rig.stored_settings = "GF01100SN";
    std::vector<std::string> editor_calls;
    ScopedFake editor{routines::GENP0019, [&](Args a) {
                          editor_calls.push_back(std::string(a[6].str().substr(0, 55)));
                          text_store(a[4].bytes(), "S");
                          text_store(a[6].bytes(), pad("PRIMEIRA LINHA", 55) + "SEGUNDA LINHA");
                          return 0;
                      }};
    save_line(new_line_3());
    EXPECT_EQ(at(kResult, 5), "00000");
    ASSERT_EQ(editor_calls.size(), 1u);
    EXPECT_EQ(editor_calls[0], pad("", 55));  // a new line opens with an empty text
    EXPECT_EQ(one("SELECT CAST(COUNT(*) AS CHAR(5)) FROM ADMANRMO WHERE ANRMO_NUM_NRM = '0000000007' AND "
                  "ANRMO_LINHA_NRM = '003'"),
              "2");
    EXPECT_EQ(lines(), "4");
}

TEST_P(Mtlp0006LineSave, ADeletedLineDoesNotOpenTheEditor) {
    rig.stored_settings = "GF01100SN";
    int opened = 0;
    ScopedFake editor{routines::GENP0019, [&](Args) {
                          ++opened;
                          return 0;
                      }};
    save_line({{LINE(line_mode), "E"}, {NOTE(line_number), "002"}});
    EXPECT_EQ(at(kResult, 5), "00000");
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(lines(), "2");
}

// A typed item line (no application) reopened with Enter and saved with
// nothing changed writes nothing: its taxes, cost and codes stay as stored,
// its empty columns stay NULL, the note's total is not recomputed, and the
// save says there was nothing to write.
TEST_P(Mtlp0006LineSave, AReopenedLineSavedUnchangedWritesNothing) {
    ASSERT_TRUE(db->exec("UPDATE ADMANRMI SET ANRMI_QTD_RECEBIDA = 10, ANRMI_QTD_BRUTA = 10, ANRMI_VLR_MATERIAL = "
                         "123.46, ANRMI_CUSTO_MAT = 123.46, ANRMI_PESO_MAT = 1.5, ANRMI_BASE_IPI = 123.46, "
                         "ANRMI_PERC_IPI = 5, ANRMI_VALOR_IPI = 6.17, ANRMI_BASE_ICM = 123.46, ANRMI_PERC_ICM = 18, "
                         "ANRMI_VALOR_ICM = 22.22, ANRMI_BASE_SUBT = 20, ANRMI_PERC_SUBT = 10, ANRMI_VALOR_SUBT = 2, "
                         "ANRMI_BASE_PIS = 123.46, ANRMI_PERC_PIS = 1.65, ANRMI_VALOR_PIS = 2.04, ANRMI_BASE_COFINS = "
                         "123.46, ANRMI_PERC_COFINS = 7.6, ANRMI_VALOR_COFINS = 9.38, ANRMI_COD_FISCAL = '1102', "
                         "ANRMI_COD_ORIG = '0', ANRMI_COD_TRIB = '00', ANRMI_NBMSH = '73181600', ANRMI_CST_IPI = '00', "
                         "ANRMI_CST_PIS = '50', ANRMI_CST_COFINS = '50', ANRMI_DATA_COTACAO = '20240331', "
                         "ANRMI_APLICACAO = '               ' WHERE ANRMI_NUM_NRM = '0000000007' AND ANRMI_LINHA_NRM = "
                         "'001'")
                    .empty());
    const char* const columns[] = {
        "ANRMI_TIPO", "ANRMI_COD_ITEM", "ANRMI_DATA_COTACAO", "ANRMI_QTD_RECEBIDA", "ANRMI_QTD_BRUTA",
        "ANRMI_VLR_MATERIAL", "ANRMI_CUSTO_MAT", "ANRMI_PESO_MAT", "ANRMI_BASE_PIS", "ANRMI_BASE_COFINS",
        "ANRMI_BASE_SUBT", "ANRMI_BASE_IPI", "ANRMI_BASE_ICM", "ANRMI_VALOR_PIS", "ANRMI_VALOR_COFINS",
        "ANRMI_VALOR_SUBT", "ANRMI_VALOR_IPI", "ANRMI_VALOR_ICM", "ANRMI_PERC_PIS", "ANRMI_PERC_COFINS",
        "ANRMI_PERC_SUBT", "ANRMI_PERC_IPI", "ANRMI_PERC_ICM", "ANRMI_COD_FISCAL", "ANRMI_COD_ORIG",
        "ANRMI_COD_TRIB", "ANRMI_NBMSH", "ANRMI_CST_IPI", "ANRMI_CST_PIS", "ANRMI_CST_COFINS", "ANRMI_APLICACAO"};
    std::vector<std::string> before;
    for (const char* c : columns) before.push_back(line_column(c, "001"));
    const std::string total = note_column("ANRMC_VALOR_NF");

    fe.step('C', "NUMERO-NRM", {{NOTE(nrm_number), "0000000007"}})
        .step('C', "MONTA-NRM", {{LINE(line_mode), "A"}, {NOTE(line_number), "001"}})
        .step('P', "WIN6-MTLP0006")
        .step(' ', "", {{kMode, "F"}});
    run();
    // What Enter showed: the stored taxes.
    const std::string shown = fe.screen_at(2).data;
    EXPECT_EQ(shown.substr(NOTE(line_value_ipi), 12), "000000000617");
    EXPECT_EQ(shown.substr(NOTE(line_value_icm), 12), "000000002222");
    EXPECT_EQ(shown.substr(NOTE(line_rate_icm), 4), "1800");
    EXPECT_EQ(at(kResult, 5), "00000");
    EXPECT_EQ(fe.screen_at(3).message, "LINHA 001 DA NOTA DE RECEBIMENTO 0000000007 SEM ALTERAÇÕES");
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        SCOPED_TRACE(columns[i]);
        EXPECT_EQ(line_column(columns[i], "001"), before[i]);
    }
    for (const char* c : {"ANRMI_LINHA_NF_AB", "ANRMI_LINHA_OC", "ANRMI_PARCELA", "ANRMI_BASE_ISS"})
        EXPECT_EQ(null_or_set(c, "001"), "NULL") << c;
    EXPECT_EQ(note_column("ANRMC_VALOR_NF"), total);
}

// A stored line changed on screen writes the columns that changed and leaves
// the others as stored: its empty columns stay NULL, and its material cost
// moves only with its material value.
TEST_P(Mtlp0006LineSave, AChangedLineWritesOnlyWhatChanged) {
    ASSERT_TRUE(db->exec("UPDATE ADMANRMI SET ANRMI_CUSTO_MAT = 9.5, ANRMI_COD_FISCAL = '1102' WHERE ANRMI_NUM_NRM "
                         "= '0000000007' AND ANRMI_LINHA_NRM = '002'")
                    .empty());
    struct Case {
        const char* name;
        std::vector<screen::FieldSetting> typed;
        const char* received;  // stored afterwards
        const char* value;
        const char* cost;
        const char* message;
    };
    const Case cases[] = {
        {"nothing typed", {}, "2", "10", "9.5", "LINHA 002 DA NOTA DE RECEBIMENTO 0000000007 SEM ALTERAÇÕES"},
        {"quantity", {{LINE(received_qty), "00000003000"}}, "3", "10", "9.5",
         "LINHA 002 DA NOTA DE RECEBIMENTO 0000000007 ALTERADA"},
        {"quantity and value",
         {{LINE(received_qty), "00000003000"}, {LINE(item_value), "000000001500"}},
         "3", "15", "15", "LINHA 002 DA NOTA DE RECEBIMENTO 0000000007 ALTERADA"},
        {"typed back as stored", {{LINE(received_qty), "00000002000"}, {LINE(item_value), "000000001000"}}, "2",
         "10", "9.5", "LINHA 002 DA NOTA DE RECEBIMENTO 0000000007 SEM ALTERAÇÕES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(db->exec("UPDATE ADMANRMI SET ANRMI_QTD_RECEBIDA = 2, ANRMI_VLR_MATERIAL = 10, ANRMI_CUSTO_MAT = "
                             "9.5 WHERE ANRMI_NUM_NRM = '0000000007' AND ANRMI_LINHA_NRM = '002'")
                        .empty());
        screen::ScriptedFrontEnd each;
        screen::ScopedFrontEnd in{each};
        each.step('C', "NUMERO-NRM", {{NOTE(nrm_number), "0000000007"}})
            .step('C', "MONTA-NRM", {{LINE(line_mode), "A"}, {NOTE(line_number), "002"}})
            .step('P', "WIN6-MTLP0006", c.typed)
            .step(' ', "", {{kMode, "F"}});
        run();
        EXPECT_EQ(each.screen_at(3).data.substr(kResult, 5), "00000");
        EXPECT_EQ(each.screen_at(3).message, c.message);
        EXPECT_EQ(std::stod(line_column("ANRMI_QTD_RECEBIDA", "002")), std::stod(c.received));
        EXPECT_EQ(std::stod(line_column("ANRMI_VLR_MATERIAL", "002")), std::stod(c.value));
        EXPECT_EQ(std::stod(line_column("ANRMI_CUSTO_MAT", "002")), std::stod(c.cost));
        EXPECT_EQ(line_column("ANRMI_COD_ITEM", "002"), "DOIS");
        EXPECT_EQ(line_column("ANRMI_COD_FISCAL", "002"), "1102");
        for (const char* col : kEmptyColumns) EXPECT_EQ(null_or_set(col, "002"), "NULL") << col;
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

// The line's fiscal classification is one of the unit's (GRLACLFI): a class
// the register does not hold is refused when the field is left and again by
// the line save, which names it, puts the cursor on it and writes nothing;
// a registered one passes both.
TEST_P(Mtlp0006LineSave, ALineClassTheRegisterDoesNotHoldIsRefusedAtTheFieldAndAtTheSave) {
    const std::string registered = pad("73181600", 15), unregistered = pad("99999997", 15);
    struct Case {
        const char* name;
        char letter;
        const char* event;
        std::vector<screen::FieldSetting> typed;
        const char* result;
        const char* message;
        const char* line_count;  // lines of the note afterwards
    };
    std::vector<screen::FieldSetting> new_registered = new_line_3(), new_unregistered = new_line_3();
    new_registered.push_back({LINE(fiscal_class), registered});
    new_unregistered.push_back({LINE(fiscal_class), unregistered});
    const Case cases[] = {
        {"field, registered", 'C', "CLASS-FISCAL", {{LINE(fiscal_class), registered}}, "00000", "", "3"},
        {"field, not registered", 'C', "CLASS-FISCAL", {{LINE(fiscal_class), unregistered}}, "00085",
         "CLASSIFICAÇÃO FISCAL 99999997 NÃO CADASTRADA", "3"},
        {"new line, not registered", 'P', "WIN6-MTLP0006", new_unregistered, "00085",
         "LINHA 003 DA NOTA DE RECEBIMENTO 0000000007 NÃO GRAVADA: CLASSIFICAÇÃO FISCAL 99999997 NÃO CADASTRADA",
         "3"},
        {"stored line changed, not registered", 'P', "WIN6-MTLP0006",
         {{LINE(line_mode), "A"}, {NOTE(line_number), "002"}, {LINE(fiscal_class), unregistered}}, "00085",
         "LINHA 002 DA NOTA DE RECEBIMENTO 0000000007 NÃO GRAVADA: CLASSIFICAÇÃO FISCAL 99999997 NÃO CADASTRADA",
         "3"},
        {"new line, registered", 'P', "WIN6-MTLP0006", new_registered, "00000",
         "LINHA 003 DA NOTA DE RECEBIMENTO 0000000007 INCLUÍDA", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen::ScriptedFrontEnd each;
        screen::ScopedFrontEnd in{each};
        each.step('C', "NUMERO-NRM", {{NOTE(nrm_number), "0000000007"}});
        if (c.letter == 'P' && c.typed.front().bytes == "A")
            each.step('C', "MONTA-NRM", {{LINE(line_mode), "A"}, {NOTE(line_number), "002"}});
        each.step(c.letter, c.event, c.typed).step(' ', "", {{kMode, "F"}});
        run();
        const screen::ShownScreen& shown = each.screens().back();
        EXPECT_EQ(shown.data.substr(kResult, 5), c.result) << shown.message;
        if (*c.message) {
            EXPECT_EQ(shown.message, c.message);
        }
        EXPECT_EQ(lines(), c.line_count);
        const bool refused_save = c.letter == 'P' && std::string_view(c.result) != "00000";
        ASSERT_EQ(shown.refused_field.has_value(), refused_save);
        if (refused_save) {
            EXPECT_EQ(shown.refused_field->offset, LINE(fiscal_class));
            EXPECT_EQ(null_or_set("ANRMI_NBMSH", "002"), "NULL");
        }
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
    EXPECT_EQ(line_column("ANRMI_NBMSH", "003"), "73181600");
}

// The item, the fiscal code and the application a written line names are
// checked again by the line save: one its register does not hold refuses
// the line named, the cursor on its field, and nothing is written.
TEST_P(Mtlp0006LineSave, ALineSaveRefusesAnItemFiscalCodeOrApplicationNoRegisterHolds) {
    struct Case {
        const char* name;
        screen::FieldSetting typed;
        int fiscal_code_answer;  // the fiscal-code reader's answer
        const char* result;
        const char* message;
        std::size_t field;
    };
    const Case cases[] = {
        {"item", {LINE(item_code), pad("XYZ", 16)}, 0, "00005",
         "LINHA 003 DA NOTA DE RECEBIMENTO 0000000007 NÃO GRAVADA: ITEM XYZ NÃO CADASTRADO", LINE(item_code)},
        {"fiscal code", {FIELD(fiscal_code), "9999"}, 3, "00003",
         "LINHA 003 DA NOTA DE RECEBIMENTO 0000000007 NÃO GRAVADA: CFOP 9999 NÃO CADASTRADO", FIELD(fiscal_code)},
        {"application", {NOTE(line_application), pad("9999", 15)}, 0, "00016",
         "LINHA 003 DA NOTA DE RECEBIMENTO 0000000007 NÃO GRAVADA: APLICAÇÃO 9999 NÃO CADASTRADA",
         NOTE(line_application)},
        {"all registered", {NOTE(line_application), pad("MANUTENCAO", 15)}, 0, "00000",
         "LINHA 003 DA NOTA DE RECEBIMENTO 0000000007 INCLUÍDA", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.at("CHK00165").answer = c.fiscal_code_answer;
        screen::ScriptedFrontEnd each;
        screen::ScopedFrontEnd in{each};
        std::vector<screen::FieldSetting> typed = new_line_3();
        typed.push_back(c.typed);
        each.step('C', "NUMERO-NRM", {{NOTE(nrm_number), "0000000007"}})
            .step('P', "WIN6-MTLP0006", typed)
            .step(' ', "", {{kMode, "F"}});
        run();
        const screen::ShownScreen& shown = each.screens().back();
        EXPECT_EQ(shown.data.substr(kResult, 5), c.result) << shown.message;
        EXPECT_EQ(shown.message, c.message);
        const bool refused = c.field != 0;
        EXPECT_EQ(lines(), refused ? "3" : "4");
        ASSERT_EQ(shown.refused_field.has_value(), refused);
        if (refused) {
            EXPECT_EQ(shown.refused_field->offset, c.field);
        }
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
    EXPECT_EQ(line_column("ANRMI_APLICACAO", "003"), "MANUTENCAO");
}

// A stored line whose item or fiscal code the register no longer holds is
// shown with the line and the code named.
TEST_P(Mtlp0006LineSave, AStoredLineOfACodeNoLongerRegisteredNamesIt) {
    ASSERT_TRUE(db->exec("UPDATE ADMANRMI SET ANRMI_COD_FISCAL = '1202' WHERE ANRMI_LINHA_NRM = '001'").empty());
    ASSERT_TRUE(db->exec("DELETE FROM ENGAITCD WHERE AITCD_COD_ITEM = 'DOIS            '").empty());
    Routine& fiscal_codes = rig.at("CHK00165");
    fiscal_codes.on_call = [&fiscal_codes](Args a) { fiscal_codes.answer = a[1].str() == "1202" ? 3 : 0; };
    const std::pair<const char*, const char*> cases[] = {{"002", "LINHA 002: ITEM DOIS NÃO CADASTRADO"},
                                                         {"001", "LINHA 001: CFOP 1202 NÃO CADASTRADO"}};
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        screen::ScriptedFrontEnd each;
        screen::ScopedFrontEnd in{each};
        each.step('C', "NUMERO-NRM", {{NOTE(nrm_number), "0000000007"}})
            .step('C', "MONTA-NRM", {{LINE(line_mode), "A"}, {NOTE(line_number), line}})
            .step(' ', "", {{kMode, "F"}});
        run();
        EXPECT_EQ(each.screens().back().message, message);
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

// The note's freight of 50.00 spread over the four lines by material value
// (10.00, 10.00, 123.46, 10.00): 3.25 each cut, 40.22, and the three cents
// left to the largest parts cut off; the total carries the freight.
TEST_P(Mtlp0006LineSave, ALineWriteSpreadsTheNotesFreightToTheCentAndTheTotalCarriesIt) {
    ASSERT_TRUE(db->exec("UPDATE ADMANRMC SET ANRMC_VALOR_FRETE = 50 WHERE ANRMC_NUM_NRM = '0000000007'").empty());
    save_line(new_line_3());
    EXPECT_EQ(at(kResult, 5), "00000");
    const std::pair<const char*, double> shares[] = {{"001", 3.26}, {"002", 3.26}, {"003", 40.22}, {"005", 3.26}};
    for (const auto& [line, share] : shares) {
        SCOPED_TRACE(line);
        EXPECT_EQ(std::stod(line_column("ANRMI_FRETE_MAT", line)), share);
    }
    // A typed line carries no freight of its own; its material cost is its
    // material value, the freight kept beside it.
    EXPECT_EQ(std::stod(line_column("ANRMI_VALOR_FRETE", "003")), 0.0);
    EXPECT_EQ(std::stod(line_column("ANRMI_CUSTO_MAT", "003")), 123.46);
    // 3 x 10.00 + 123.46 + IPI 10.00 + freight 50.00, on screen too.
    EXPECT_EQ(std::stod(note_column("ANRMC_VALOR_NF")), 213.46);
    EXPECT_EQ(at(NOTE(nrm_value_invoice), 12), "000000021346");
    EXPECT_EQ(at(LINE(freight), 12), "000000004022");
}

// The note's insurance (7.00), first expense (1.00) and third expense (2.00)
// spread by a typed line write over the four lines by material value, each
// to the cent into its own column (the second and third expenses together),
// the material cost left alone; the total carries them.
TEST_P(Mtlp0006LineSave, ALineWriteSpreadsInsuranceAndExpensesIntoTheirColumns) {
    ASSERT_TRUE(db->exec("UPDATE ADMANRMC SET ANRMC_VALOR_SEGURO = 7, ANRMC_VALOR_DESP1 = 1, ANRMC_VALOR_DESP3 = 2 "
                         "WHERE ANRMC_NUM_NRM = '0000000007'")
                    .empty());
    save_line(new_line_3());
    EXPECT_EQ(at(kResult, 5), "00000");
    struct Spread {
        const char* line;
        double insurance, expense1, expenses23;
    };
    for (const Spread& e : {Spread{"001", 0.46, 0.07, 0.13}, Spread{"002", 0.46, 0.07, 0.13},
                            Spread{"003", 5.63, 0.80, 1.61}, Spread{"005", 0.45, 0.06, 0.13}}) {
        SCOPED_TRACE(e.line);
        EXPECT_EQ(std::stod(line_column("ANRMI_VALOR_SEGURO", e.line)), e.insurance);
        EXPECT_EQ(std::stod(line_column("ANRMI_VALOR_DESP1", e.line)), e.expense1);
        EXPECT_EQ(std::stod(line_column("ANRMI_VALOR_DESP2", e.line)), e.expenses23);
    }
    EXPECT_EQ(std::stod(line_column("ANRMI_CUSTO_MAT", "003")), 123.46);
    EXPECT_EQ(std::stod(note_column("ANRMC_VALOR_NF")), 173.46);
}

// A line write spreads the note's charges again, but a line whose share and
// charges come out as stored (NULL counted as zero) is not written, and a
// line that is written takes only the charge columns that moved: saving
// line 2 leaves the empty charge columns of the other lines empty.
TEST_P(Mtlp0006LineSave, ALineWriteLeavesTheChargesOfLinesThatDidNotMoveAsStored) {
    const char* const charge_columns[] = {"ANRMI_FRETE_MAT", "ANRMI_VALOR_FRETE", "ANRMI_VALOR_SEGURO",
                                          "ANRMI_VALOR_DESP1", "ANRMI_VALOR_DESP2"};
    struct Case {
        const char* name;
        const char* note_insurance;
        const char* line1_insurance;  // stored before the save; NULL for none
        const char* insurance[3];     // lines 001, 002, 005 afterwards; "" for NULL
    };
    const Case cases[] = {
        {"a note without charges", "0", "NULL", {"", "", ""}},
        {"insurance of 3.00, line 1 already carrying its 1.00", "3", "1", {"1", "1", "1"}},
    };
    const char* const numbers[] = {"001", "002", "005"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(db->exec(std::string("UPDATE ADMANRMC SET ANRMC_VALOR_SEGURO = ") + c.note_insurance +
                             " WHERE ANRMC_NUM_NRM = '0000000007'")
                        .empty());
        ASSERT_TRUE(db->exec("UPDATE ADMANRMI SET ANRMI_QTD_RECEBIDA = 2, ANRMI_VALOR_SEGURO = NULL WHERE "
                             "ANRMI_NUM_NRM = '0000000007'")
                        .empty());
        ASSERT_TRUE(db->exec(std::string("UPDATE ADMANRMI SET ANRMI_VALOR_SEGURO = ") + c.line1_insurance +
                             " WHERE ANRMI_NUM_NRM = '0000000007' AND ANRMI_LINHA_NRM = '001'")
                        .empty());
        screen::ScriptedFrontEnd each;
        screen::ScopedFrontEnd in{each};
        each.step('C', "NUMERO-NRM", {{NOTE(nrm_number), "0000000007"}})
            .step('C', "MONTA-NRM", {{LINE(line_mode), "A"}, {NOTE(line_number), "002"}})
            .step('P', "WIN6-MTLP0006", {{LINE(received_qty), "00000003000"}})
            .step(' ', "", {{kMode, "F"}});
        run();
        EXPECT_EQ(each.screen_at(3).data.substr(kResult, 5), "00000") << each.screen_at(3).message;
        EXPECT_EQ(std::stod(line_column("ANRMI_QTD_RECEBIDA", "002")), 3.0);
        for (std::size_t i = 0; i < std::size(numbers); ++i) {
            SCOPED_TRACE(numbers[i]);
            const std::string insurance = line_column("ANRMI_VALOR_SEGURO", numbers[i]);
            if (*c.insurance[i] == '\0') {
                EXPECT_EQ(null_or_set("ANRMI_VALOR_SEGURO", numbers[i]), "NULL");
            } else {
                EXPECT_EQ(std::stod(insurance), std::stod(c.insurance[i]));
            }
            for (const char* col : charge_columns) {
                if (std::string_view(col) != "ANRMI_VALOR_SEGURO") {
                    EXPECT_EQ(null_or_set(col, numbers[i]), "NULL") << col;
                }
            }
        }
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

// "Rateio de frete" spreads the freight the lines do not carry themselves
// (60.00 less line 1's own 20.00) and leaves the note's total as it was;
// before any line was written it does nothing. A header save with the
// insurance brings the total up to date with freight and insurance.
TEST_P(Mtlp0006LineSave, TheFreightApportionmentSpreadsWhatTheLinesDoNotCarry) {
    ASSERT_TRUE(db->exec("UPDATE ADMANRMC SET ANRMC_VALOR_FRETE = 60 WHERE ANRMC_NUM_NRM = '0000000007'").empty());
    ASSERT_TRUE(db->exec("UPDATE ADMANRMI SET ANRMI_VALOR_FRETE = 20 WHERE ANRMI_NUM_NRM = '0000000007' AND "
                         "ANRMI_LINHA_NRM = '001'").empty());
    fe.step('C', "NUMERO-NRM", {{NOTE(nrm_number), "0000000007"}})
        .step('P', "RATEIO-FRETE")
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(fe.screen_at(2).data.substr(kResult, 5), "00000");
    EXPECT_EQ(line_column("ANRMI_FRETE_MAT", "001"), "");

    cancel(kMtlp0006Path);
    area.first_call.set("S");
    screen::ScriptedFrontEnd again;
    screen::ScopedFrontEnd in{again};
    again.step('C', "NUMERO-NRM", {{NOTE(nrm_number), "0000000007"}})
        .step('P', "RATEIO-FRETE", {{FIELD(lines_written), "S"}, {LINE(line_mode), "A"}, {NOTE(line_number), "001"}})
        .step('P', "WIN-MTLP0006", {{NOTE(nrm_value_insurance), "000000000500"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(again.screen_at(2).data.substr(kResult, 5), "00000");
    const std::pair<const char*, double> shares[] = {{"001", 13.34}, {"002", 13.33}, {"005", 13.33}};
    for (const auto& [line, share] : shares) {
        SCOPED_TRACE(line);
        EXPECT_EQ(std::stod(line_column("ANRMI_FRETE_MAT", line)), share);
    }
    EXPECT_EQ(std::stod(line_column("ANRMI_VALOR_FRETE", "001")), 20.0);
    // The line shown carries its own 20.00 and its share; the total is the
    // stored one until the header is saved.
    EXPECT_EQ(again.screen_at(2).data.substr(LINE(freight), 12), "000000003334");
    EXPECT_EQ(again.screen_at(2).data.substr(NOTE(nrm_value_invoice), 12), "000000003000");
    // 3 x 10.00 + freight 60.00 + insurance 5.00
    EXPECT_EQ(again.screen_at(3).data.substr(kResult, 5), "00000");
    EXPECT_EQ(std::stod(note_column("ANRMC_VALOR_NF")), 95.0);
    EXPECT_EQ(again.screen_at(3).data.substr(NOTE(nrm_value_invoice), 12), "000000009500");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0006LineSave);

}  // namespace
}  // namespace erp::mtl

// The unity unit goes on with the next test file.
#undef LINE
