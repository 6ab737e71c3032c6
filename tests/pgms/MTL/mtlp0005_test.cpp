// MTLP0005, the returns-by-lot screen, through scripted screens on both back
// ends, with the real reader, document routines, ledger and writers: the
// checks of the note, its line, the invoice and its line, the lot list and
// the lot entry, and the save of each lot in one transaction.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0005.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00038.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/MTL/MTLP0005.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "routines/UPD/DA049C03.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/caller_area.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::mtlp0005_test {
namespace {

using erp::testing::pad;

using B = Mtlp0005Block;
#define AT(m) offsetof(B, m)
constexpr std::size_t lot_at(std::size_t n) { return offsetof(B, lots) + (n - 1) * sizeof(ReturnLotRow); }

// Company 01, unit UNID01, partner "C" 00009. Note 500 (stock document
// DEVOL, a return document) has return lines 001 (received 6.000, material
// 10.00, 1.00, 0.00) and 003 (received 3.000); note 501's document is no
// return document. Invoice "S" 700 (confirmed, authorised) has lines:
//   01 6.000 delivered for 100.00, lots L1 -5 and L2 -1, costs 61.00, 6.10, 0.61
//   02 3.000 for 30.00, lot L3 -3, costs 9.00, 0.90, 0.09
//   03 5.000 delivered, exits of 4.000 only
//   04 2.000, lot L4 -2, returned in full on note 400
//   05 3.000, lots L5 -1 and L6 -2, L6 returned in full on note 400
//   06 2.000 delivered, no stock rows
// Invoices 701 (not authorised), 702 (another customer code), 703 (another
// partner type) and 704 (not confirmed).
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC_CPF, AEMPR_NOME_ABREV) VALUES ('C', '00009', 'J', 'CLIENTE NOVE');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC_CPF, AEMPR_NOME_ABREV) VALUES ('C', '00008', 'J', 'CLIENTE OITO');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC_CPF, AEMPR_NOME_ABREV) VALUES ('F', '00009', 'J', 'FORN NOVE');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO) VALUES ('01', 'UNID01  ', 'DEV', 'DEVOL');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO) VALUES ('01', 'UNID01  ', 'NFE', 'COMPR');
INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, ADOCU_DEV_ESP) VALUES ('01', 'UNID01  ', 'DEVOL', 'DEVOLUCAO DE CLIENTE', '+', 'S');
INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, ADOCU_DEV_ESP) VALUES ('01', 'UNID01  ', 'COMPR', 'COMPRA', '+', 'N');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000500', '20240315', 'C', '00009', 'DEV', '5005      ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000501', '20240315', 'C', '00009', 'NFE', '5015      ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ITEM-DEVOLVIDO-1', 'ITEM DEVOLVIDO', 'PC  ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES ('01', 'UNID01  ', 'ITEM-DEVOLVIDO-1', '0');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DEVOLUCAO) VALUES ('01', 'UNID01  ', '1202', 'S');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_REV_DESC, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL) VALUES ('01', 'UNID01  ', '0000000500', '001', 'ITEM-DEVOLVIDO-1', 'A ', 6.000, 0, 6.000, 1.00, 0, 10.00, '1202');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_REV_DESC, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL) VALUES ('01', 'UNID01  ', '0000000500', '003', 'ITEM-DEVOLVIDO-1', 'A ', 3.000, 0, 3.000, 0, 0, 0, '1202');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000700', 'C', '00009', '20240305', 'K', 'P');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000701', 'C', '00009', '20240305', 'K', 'A');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000702', 'C', '00008', '20240305', 'K', 'P');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000703', 'F', '00009', '20240305', 'K', 'P');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000704', 'C', '00009', '20240305', 'I', 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '01', 'ITEM-DEVOLVIDO-1', 'N', 6.000, 6.000, 16.6, 100.00, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '02', 'ITEM-DEVOLVIDO-1', 'N', 3.000, 3.000, 10, 30.00, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '03', 'ITEM-DEVOLVIDO-1', 'N', 5.000, 5.000, 10, 50.00, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '04', 'ITEM-DEVOLVIDO-1', 'N', 2.000, 2.000, 10, 20.00, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '05', 'ITEM-DEVOLVIDO-1', 'N', 3.000, 3.000, 10, 30.00, 'P');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000700', '06', 'ITEM-DEVOLVIDO-1', 'N', 2.000, 2.000, 10, 20.00, 'P');
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '01', '001', 'L1             ', -5.000, 50.00, 5.00, 0.50);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '01', '002', 'L2             ', -1.000, 11.00, 1.10, 0.11);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '02', '001', 'L3             ', -3.000, 9.00, 0.90, 0.09);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '03', '001', 'L1             ', -4.000, 4.00, 0.40, 0.04);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '04', '001', 'L4             ', -2.000, 2.00, 0.20, 0.02);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '05', '001', 'L5             ', -1.000, 1.00, 0.10, 0.01);
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3) VALUES ('01', 'UNID01  ', 'S', '0000000700', '05', '002', 'L6             ', -2.000, 2.00, 0.20, 0.02);
INSERT INTO ADMANRLD VALUES ('01', 'UNID01  ', '0000000400', '001', 'S', '0000000700', '04', 'L4             ', 'ITEM-DEVOLVIDO-1', 2.000);
INSERT INTO ADMANRLD VALUES ('01', 'UNID01  ', '0000000400', '001', 'S', '0000000700', '05', 'L6             ', 'ITEM-DEVOLVIDO-1', 2.000);
)SQL";

std::string outside_trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

screen::FieldSetting set(std::size_t offset, std::string bytes) { return {offset, std::move(bytes)}; }
screen::FieldSetting ok() { return set(AT(result), "00000"); }

class Mtlp0005 : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return kRows; }
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
        area = erp::testing::test_caller_area(routines::MTLP0005);
    }
    void TearDown() override {
        cancel(kMtlp0005Path);
        DbTest::TearDown();
    }
    // Runs the script, ended by leaving the screen.
    void run() {
        fe.step(' ', "", {{AT(mode), "F"}});
        call(kMtlp0005Path, area, env, conn);
    }
    // What the screen showed after step n (counted from 0) ran.
    std::string after(std::size_t n, std::size_t offset, std::size_t width) const {
        return fe.screen_at(n + 1).data.substr(offset, width);
    }
    std::string result_after(std::size_t n) const { return after(n, AT(result), 5); }

    // The steps up to the invoice line, each started with RESULT-CODE
    // cleared; 7 steps.
    void up_to_invoice_line(std::string line, std::string invoice_line, std::string invoice = "0000000700") {
        fe.step('C', "NUMERO-NRM", {ok(), set(AT(nrm_number), "0000000500")})
            .step('C', "NUMERO-NRM1")
            .step('C', "LINHA-NRM", {ok(), set(AT(nrm_line), line)})
            .step('C', "MONTA-DEV-NRM")
            .step('C', "NUMERO-NFF", {ok(), set(AT(invoice_number), invoice)})
            .step('C', "LINHA-NFF", {ok(), set(AT(invoice_line), invoice_line)})
            .step('C', "MONTA-DEV-NFF");
    }
    void lot(std::string lot) { fe.step('C', "LOTE-ITEM", {ok(), set(AT(entered_lot), pad(lot, 15))}); }
    void quantity(std::string q) { fe.step('C', "QTD-DEV-LOTE-NRM", {ok(), set(AT(return_quantity), q)}); }
    void save() { fe.step('P', "WIN-MTLP0005", {ok()}); }

    // A value as fetched, trailing blanks cut; a decimal number without its
    // trailing zeros, as the back ends write their decimals differently.
    static std::string canonical(std::string v) {
        v.erase(v.find_last_not_of(' ') + 1);
        if (v.find('.') == std::string::npos) return v;
        v.erase(v.find_last_not_of('0') + 1);
        if (v.back() == '.') v.pop_back();
        return v;
    }
    std::vector<std::string> rows(const std::string& sql, std::size_t columns) {
        std::vector<std::string> out;
        char f[4][24];
        std::memset(f, ' ', sizeof f);
        std::vector<db::Column> cols;
        auto each = [&] {
            std::string row;
            for (std::size_t i = 0; i < columns; ++i) row += (i ? "|" : "") + canonical(std::string(f[i], 24));
            out.push_back(row);
            std::memset(f, ' ', sizeof f);
            return true;
        };
        if (columns == 1) db::for_each_row(ctx(), sql, {db::text(f[0])}, each);
        if (columns == 2) db::for_each_row(ctx(), sql, {db::text(f[0]), db::text(f[1])}, each);
        if (columns == 3) db::for_each_row(ctx(), sql, {db::text(f[0]), db::text(f[1]), db::text(f[2])}, each);
        return out;
    }
    std::vector<std::string> lot_rows() {
        return rows("SELECT ANRLD_LINHA_NRM, ANRLD_LOTE, ANRLD_QTD_DEV FROM ADMANRLD WHERE ANRLD_NRM = '0000000500' "
                    "ORDER BY ANRLD_LINHA_NRM, ANRLD_LOTE",
                    3);
    }
    std::vector<std::string> links() {
        return rows("SELECT ANRDV_LINHA_NOTA, ANRDV_QTD_DEV, ANRDV_VLR_DEV FROM ADMANRDV ORDER BY ANRDV_LINHA_NOTA", 3);
    }
    std::vector<std::string> material(std::string line) {
        return rows("SELECT ANRMI_CUSTO_MAT, ANRMI_VLR_MAT_2, ANRMI_VLR_MAT_3 FROM ADMANRMI WHERE ANRMI_NUM_NRM = "
                    "'0000000500' AND ANRMI_LINHA_NRM = '" + line + "'",
                    3);
    }
    std::vector<std::string> references() {
        return rows("SELECT ANRRF_TIPO_NREF, ANRRF_NUM_NREF FROM ADMANRRF WHERE ANRRF_NUM_NRM = '0000000500'", 2);
    }
    std::vector<std::string> locks() {
        return rows("SELECT ABLOQ_TABELA FROM GRLABLOQ ORDER BY ABLOQ_TABELA", 1);
    }
    // A lot row as shown: lot, invoiced, returned, balance, this line, mode.
    std::string lot_shown(std::size_t n, std::size_t row) const {
        const std::string r = after(n, lot_at(row), sizeof(ReturnLotRow));
        return r.substr(0, 15) + "|" + r.substr(15, 11) + "|" + r.substr(26, 11) + "|" + r.substr(37, 11) + "|" +
               r.substr(48, 11) + "|" + r.substr(59, 1);
    }
    // The three modes: RECORD-MODE, LINK-MODE, LOT-ENTRY-MODE.
    std::string modes(std::size_t n) const { return after(n, AT(mode), 3); }

    CommonArea area;
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    RecordingFake launcher{routines::STDR0038, [](Args a) {
                               const std::string id(a[2].data, 8);
                               if (a[0].data[0] == 'I')
                                   text_store(a[3].bytes(), "PGMS\\" + id.substr(0, 3) + "\\" + id + ".DLL");
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
};

TEST_P(Mtlp0005, NoteAndInvoiceChecks) {
    struct Case {
        const char* name;
        const char* event;
        std::size_t field;
        std::string value;
        const char* result;
    } cases[] = {
        {"note missing", "NUMERO-NRM", AT(nrm_number), "0000000999", "00347"},
        {"not a return document", "NUMERO-NRM1", AT(nrm_number), "0000000501", "01836"},
        {"a return document", "NUMERO-NRM1", AT(nrm_number), "0000000500", "00000"},
        {"invoice missing", "NUMERO-NFF", AT(invoice_number), "0000000799", "00374"},
        {"not authorised", "NUMERO-NFF", AT(invoice_number), "0000000701", "01838"},
        {"not confirmed", "NUMERO-NFF", AT(invoice_number), "0000000704", "01838"},
        {"another customer code", "NUMERO-NFF", AT(invoice_number), "0000000702", "01839"},
        {"another partner type", "NUMERO-NFF", AT(invoice_number), "0000000703", "01839"},
        {"the note's partner", "NUMERO-NFF", AT(invoice_number), "0000000700", "00000"},
    };
    std::size_t n = 0;
    std::vector<std::size_t> at;
    for (const Case& k : cases) {
        const bool invoice = std::string(k.event) == "NUMERO-NFF";
        fe.step('C', "NUMERO-NRM", {ok(), set(AT(nrm_number), invoice ? "0000000500" : k.value)});
        fe.step('C', k.event, invoice ? std::vector<screen::FieldSetting>{ok(), set(k.field, k.value)}
                                      : std::vector<screen::FieldSetting>{});
        n += 2;
        at.push_back(n - 1);
    }
    // The returns so far against the received quantity.
    fe.step('C', "LINHA-NRM", {ok(), set(AT(nrm_line), "001")}).step('C', "QTD-RECEBIDA-NRM");
    run();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(result_after(at[i]), cases[i].result);
    }
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(after(at.back(), AT(invoice_type), 1), "S");
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(after(at.back(), AT(mode), 1), "I") << "the note does not refer to the invoice yet";
    EXPECT_EQ(after(0, AT(supplier_type), 1), " ") << "a missing note fills nothing";
    EXPECT_EQ(after(2, AT(invoice_type_document), 6), "COMPRN");
    EXPECT_EQ(after(4, AT(supplier_type), 6), "C00009");
    EXPECT_EQ(after(4, AT(invoice_type_document), 6), "DEVOLS");
    EXPECT_EQ(result_after(n + 1), "01849") << "nothing returned of 6.000 received";
}

// The note and its line chosen in their pick lists come back into their
// fields and nothing more: the screen then raises the fields' own checks,
// as for a code typed and left (its leave steps run after the key), and
// those read them. A list left with Esc leaves the field and reads nothing.
TEST_P(Mtlp0005, ANoteAndALineChosenInTheirListsAreCheckedAsTyped) {
    constexpr std::size_t kListMode = 130, kListCode = 262;  // the pick lists' block
    auto choose = [&](std::string_view window, std::string code) {
        fe.step('C', window, {ok()})
            .step('C', "CARREGA-GRUPO")
            .step('C', "DEVOLVE", {set(kListCode, pad(code, 20))})
            .step(' ', "", {set(kListMode, "F")});
    };
    choose("WIN-LKPW0094", "0000000500");
    fe.step('C', "NUMERO-NRM", {ok()}).step('C', "NUMERO-NRM1");  // the field's leave steps
    choose("WIN-LKPW0067", "001");
    fe.step('C', "LINHA-NRM", {ok()}).step('C', "MONTA-DEV-NRM").step('C', "QTD-RECEBIDA-NRM");
    fe.step('C', "WIN-LKPW0067", {ok()}).step(' ', "", {set(kListMode, "F")});  // left with Esc
    run();
    std::vector<std::string> own;  // the returns screen as shown after each of its steps
    for (const auto& s : fe.screens())
        if (s.screenset.find("MTLP0005") != std::string::npos) own.push_back(s.data);
    ASSERT_EQ(own.size(), 9u);
    EXPECT_EQ(own[1].substr(AT(nrm_number), 10), "0000000500") << "the pick in its field";
    EXPECT_EQ(own[1].substr(AT(supplier_type), 1), " ") << "not read by the list";
    EXPECT_EQ(own[3].substr(AT(supplier_type), 6), "C00009") << "the note read by its check";
    EXPECT_EQ(own[3].substr(AT(invoice_type_document), 6), "DEVOLS");
    EXPECT_EQ(own[3].substr(AT(result), 5), "00000");
    EXPECT_EQ(own[4].substr(AT(nrm_line), 3), "001");
    EXPECT_EQ(own[7].substr(AT(item_code), 16), "ITEM-DEVOLVIDO-1") << "the line read";
    EXPECT_EQ(own[7].substr(AT(result), 5), "01849") << "nothing returned of 6.000 received";
    EXPECT_EQ(own[8].substr(AT(nrm_line), 3), "001") << "the line as it was after Esc";
    EXPECT_EQ(own[8].substr(AT(result), 5), "00000") << "nothing checked after Esc";
}

TEST_P(Mtlp0005, LotListChecks) {
    up_to_invoice_line("001", "03");  // exits 4.000 of 5.000 delivered
    up_to_invoice_line("001", "06");  // no stock rows
    up_to_invoice_line("001", "04");  // returned in full elsewhere
    up_to_invoice_line("001", "05");  // first lot picked; L6 returned in full
    lot("L9");
    lot("L6");
    lot("L5");
    quantity("00000000000");
    quantity("00000002000");
    quantity("00000001000");
    run();
    EXPECT_EQ(result_after(5), "00000") << "the invoice line read";
    EXPECT_EQ(result_after(6), "01842");
    EXPECT_EQ(result_after(13), "01842");
    EXPECT_EQ(result_after(20), "01844");
    EXPECT_EQ(result_after(27), "00000");
    EXPECT_EQ(after(27, AT(lot_count), 2), "02");
    EXPECT_EQ(after(27, AT(current_lot_row), 2), "01");
    EXPECT_EQ(after(27, AT(entered_lot), 15), pad("L5", 15));
    EXPECT_EQ(after(27, AT(entry_invoiced_quantity), 55),
              "00000001000" "00000000000" "00000001000" "00000000000" "00000000000");
    EXPECT_EQ(after(27, AT(lot_entry_mode), 1), "I");
    EXPECT_EQ(after(27, AT(stock_exit_quantity), 11), "00000003000");
    EXPECT_EQ(after(27, AT(stock_exit_cost_1), 36), "000000000300" "000000000030" "000000000003");
    EXPECT_EQ(after(27, AT(invoice_returned_total), 11), "00000002000");
    EXPECT_EQ(lot_shown(27, 2), pad("L6", 15) + "|00000002000|00000002000|00000000000|00000000000|I");
    EXPECT_EQ(result_after(28), "01846");
    EXPECT_EQ(after(28, AT(entry_invoiced_quantity), 55), std::string(55, '0'));
    EXPECT_EQ(after(28, AT(current_lot_row), 2), "01") << "the lot picked before stays";
    EXPECT_EQ(result_after(29), "01847");
    EXPECT_EQ(result_after(30), "00000");
    EXPECT_EQ(result_after(31), "00345");
    EXPECT_EQ(result_after(32), "01848");
    EXPECT_EQ(result_after(33), "00000");
    EXPECT_TRUE(locks().empty()) << "the end releases every lock";
}

TEST_P(Mtlp0005, FailedLotListReleasesTheInvoice) {
    RecordingFake release{routines::DA019R01, [](Args) { return 0; }};
    up_to_invoice_line("001", "03");
    run();
    EXPECT_EQ(result_after(6), "01842");
    std::vector<std::string> tables;
    for (const auto& c : release.calls()) tables.push_back(outside_trimmed(c.args[3]));
    ASSERT_FALSE(tables.empty());
    EXPECT_EQ(tables.front(), "VNDANFCD") << "released by the failed lot list, before the end";
    EXPECT_EQ(result_after(6), "01842") << "the code stays after the release";
}

TEST_P(Mtlp0005, SavesLotByLot) {
    up_to_invoice_line("001", "01");  // 0-6: L1 picked, balance 5
    quantity("00000005000");          // 7
    save();                           // 8: first lot
    quantity("00000003000");          // 9
    save();                           // 10: 5 to 3
    quantity("00000006000");          // 11: over 2 + 3
    lot("L2");                        // 12
    quantity("00000001000");          // 13
    save();                           // 14: a second lot
    lot("L1");                        // 15
    quantity("00000005000");          // 16
    save();                           // 17: the whole line: delivered value, uncut shares
    quantity("00000006000");          // 18: balance 0 with 5 returned here
    quantity("00000000000");          // 19: allowed on a lot with a return row
    run();
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(modes(6), "III");
    EXPECT_EQ(result_after(8), "00000");
    EXPECT_EQ(modes(8), "AAA");
    EXPECT_EQ(lot_shown(8, 1), pad("L1", 15) + "|00000005000|00000005000|00000000000|00000005000|A");
    EXPECT_EQ(after(8, AT(nrm_returned_total), 11), "00000005000");
    EXPECT_EQ(after(8, AT(invoice_returned_total), 11), "00000005000");
    EXPECT_EQ(after(8, AT(link_quantity), 23), "00000005000" "000000008333");
    EXPECT_EQ(after(8, AT(material_cost), 36), "000000006083" "000000000608" "000000000050");
    EXPECT_EQ(after(10, AT(link_quantity), 23), "00000003000" "000000004999");
    EXPECT_EQ(after(10, AT(nrm_returned_total), 11), "00000003000");
    EXPECT_EQ(lot_shown(10, 1), pad("L1", 15) + "|00000005000|00000003000|00000002000|00000003000|A");
    // 61.00 / 6 kept to 18 decimals, times 3, cut: 30.49.
    EXPECT_EQ(after(10, AT(material_cost), 36), "000000004049" "000000000404" "000000000030");
    EXPECT_EQ(result_after(11), "01848");
    EXPECT_EQ(lot_shown(14, 2), pad("L2", 15) + "|00000001000|00000001000|00000000000|00000001000|A");
    EXPECT_EQ(after(14, AT(link_quantity), 23), "00000004000" "000000006666");
    EXPECT_EQ(after(14, AT(material_cost), 36), "000000005066" "000000000506" "000000000040");
    EXPECT_EQ(after(17, AT(link_quantity), 23), "00000006000" "000000010000");
    EXPECT_EQ(after(17, AT(material_cost), 36), "000000007100" "000000000710" "000000000061");
    EXPECT_EQ(result_after(18), "01848");
    EXPECT_EQ(result_after(19), "00000");
    EXPECT_EQ(lot_rows(), (std::vector<std::string>{"001|L1|5", "001|L2|1"}));
    EXPECT_EQ(links(), std::vector<std::string>{"01|6|100"});
    EXPECT_EQ(material("001"), std::vector<std::string>{"71|7.1|0.61"});
    EXPECT_EQ(references(), std::vector<std::string>{"S|0000000700"}) << "written once";
}

TEST_P(Mtlp0005, ZeroOnTheOnlyLotRemovesTheLotAndTheLink) {
    up_to_invoice_line("003", "02");  // 0-6: L3
    quantity("00000003000");          // 7
    save();                           // 8
    quantity("00000000000");          // 9
    save();                           // 10
    save();                           // 11: nothing left to save
    run();
    EXPECT_EQ(after(8, AT(link_quantity), 23), "00000003000" "000000003000");
    EXPECT_EQ(after(8, AT(material_cost), 36), "000000000900" "000000000090" "000000000009");
    EXPECT_EQ(result_after(10), "00000");
    EXPECT_EQ(modes(10), "AII");
    EXPECT_EQ(lot_shown(10, 1), pad("L3", 15) + "|00000003000|00000000000|00000003000|00000000000|I");
    EXPECT_EQ(after(10, AT(link_quantity), 23), std::string(23, '0'));
    EXPECT_EQ(after(10, AT(material_cost), 36), std::string(36, '0'));
    EXPECT_TRUE(lot_rows().empty());
    EXPECT_TRUE(links().empty());
    EXPECT_EQ(material("003"), std::vector<std::string>{"0|0|0"});
    EXPECT_EQ(result_after(11), "00345");
    EXPECT_EQ(modes(11), "AII");
}

TEST_P(Mtlp0005, AWriterFailingLeavesDatabaseAndScreenAsBefore) {
    RecordingFake failing{routines::DA049C03, [](Args) { return 9; }};
    up_to_invoice_line("001", "01");
    quantity("00000005000");
    save();  // 8
    run();
    EXPECT_EQ(failing.calls().size(), 1u);
    EXPECT_NE(result_after(8), "00000");
    EXPECT_EQ(fe.screen_at(9).data.substr(AT(own_byte)), fe.screen_at(8).data.substr(AT(own_byte)))
        << "totals, lot row and costs as before the save";
    EXPECT_EQ(modes(8), "III");
    EXPECT_TRUE(lot_rows().empty());
    EXPECT_TRUE(links().empty());
    EXPECT_TRUE(references().empty());
    EXPECT_EQ(material("001"), std::vector<std::string>{"10|1|0"});
}

TEST_P(Mtlp0005, AnUnpreparedSaveWritesNothing) {
    save();                            // 0: nothing prepared
    up_to_invoice_line("001", "01");   // 1-7
    lot("L9");                         // 8: refused
    save();                            // 9
    lot("L1");                         // 10
    save();                            // 11: no quantity accepted yet
    quantity("00000001000");           // 12
    fe.step('C', "LINHA-NFF", {ok(), set(AT(invoice_line), "01")});  // 13: the line again
    save();                            // 14
    run();
    EXPECT_EQ(result_after(0), "01842");
    EXPECT_EQ(result_after(9), "01846");
    EXPECT_EQ(result_after(11), "01842");
    EXPECT_EQ(result_after(14), "01842");
    EXPECT_TRUE(lot_rows().empty());
    EXPECT_TRUE(links().empty());
    EXPECT_TRUE(references().empty());
}

TEST_P(Mtlp0005, LedgerCodesAreNeverShown) {
    RecordingFake ledger{routines::CHK00038, [](Args a) {
                             text_store(a[14].bytes(), "01599");
                             return 0;
                         }};
    fe.step('C', "NUMERO-NRM", {ok(), set(AT(nrm_number), "0000000500")})
        .step('C', "LINHA-NRM", {ok(), set(AT(nrm_line), "001")})
        .step('C', "MONTA-DEV-NRM");
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(ledger.calls().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, Mtlp0005,
                         ::testing::Values(erp::testing::Backend::SQLite, erp::testing::Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

}  // namespace
}  // namespace erp::mtl

// The unity unit goes on with the next test file.
#undef AT
