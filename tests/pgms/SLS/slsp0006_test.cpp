// SLSP0006, the import-declaration screen, through scripted screens on both
// back ends with its real reader, invoice and declaration routines, line
// check, list fillers, writers, locks and lock remover.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/SLS/SLSP0006.hpp"
#include "routines/CBX/CBXP0009.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/LKP/LKPW0024.hpp"
#include "routines/LKP/LKPW0025.hpp"
#include "routines/LKP/LKPW0100.hpp"
#include "routines/STDR/STDR0003.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/UPD/DA030C02.hpp"
#include "tests/pgms/SLS/sales_screen_rig.hpp"
#include "tests/support/register_list_pick.hpp"

namespace erp::sls::slsp0006_test {
namespace {

using testing::pad;
using B = Slsp0006Block;

// Invoices of type E from the foreign supplier F/00020:
//   1 open: line 01 (foreign goods) with declaration 2401 and its addition
//     001/00001, line 02 (foreign goods) with declaration 2402, line 03
//     national goods;
//   2 open, held by another user, declaration OUTRA on line 01;
//   3 authorised; 4 cancelled (flag and NF-e status "C"); 5 printed and
//     authorised; 6 cancelled, with rows of 2401 and CANCELADA; 7 denied; 8
//     sent; 9 voided.
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV) VALUES ('F', '00020', 'FORNECEDOR EXTERNO');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV) VALUES ('F', '00030', 'EXPORTADOR');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV) VALUES ('T', '00031', 'FABRICANTE');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('PARAFUSO        ', 'PARAFUSO IMPORTADO', 'PC  ');
INSERT INTO GRLACTRN (ACTRN_CODIGO, ACTRN_ABREVIADA) VALUES ('01', 'MARITIMA');
INSERT INTO GRLACTRN (ACTRN_CODIGO, ACTRN_ABREVIADA) VALUES ('04', 'RODOVIARIA');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES
  ('01', 'UNID01  ', 'E', '0000000001', 'F', '00020', '20240520', ' ', ' '),
  ('01', 'UNID01  ', 'E', '0000000002', 'F', '00020', '20240521', ' ', ' '),
  ('01', 'UNID01  ', 'E', '0000000003', 'F', '00020', '20240522', ' ', 'P'),
  ('01', 'UNID01  ', 'E', '0000000004', 'F', '00020', '20240522', 'C', 'C'),
  ('01', 'UNID01  ', 'E', '0000000005', 'F', '00020', '20240522', 'I', 'P'),
  ('01', 'UNID01  ', 'E', '0000000006', 'F', '00020', '20240522', 'C', ' '),
  ('01', 'UNID01  ', 'E', '0000000007', 'F', '00020', '20240522', ' ', 'D'),
  ('01', 'UNID01  ', 'E', '0000000008', 'F', '00020', '20240522', ' ', 'E'),
  ('01', 'UNID01  ', 'E', '0000000009', 'F', '00020', '20240522', ' ', 'I');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_ORIG, ANFLN_BASE_II, ANFLN_VALOR_DSPADU, ANFLN_VALOR_II, ANFLN_VALOR_IOF) VALUES
  ('01', 'UNID01  ', 'E', '0000000001', '01', 'PARAFUSO        ', 'PC  ', '1', 1000.50, 35.25, 160.08, 3.80),
  ('01', 'UNID01  ', 'E', '0000000001', '02', 'PARAFUSO        ', 'PC  ', '1', 0, 0, 0, 0),
  ('01', 'UNID01  ', 'E', '0000000001', '03', 'PARAFUSO        ', 'PC  ', '0', 9, 9, 9, 9),
  ('01', 'UNID01  ', 'E', '0000000002', '01', 'PARAFUSO        ', 'PC  ', '1', 0, 0, 0, 0),
  ('01', 'UNID01  ', 'E', '0000000003', '01', 'PARAFUSO        ', 'PC  ', '1', 0, 0, 0, 0);
INSERT INTO VNDANFDI (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, ANFDI_NUM_NOTA, ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA, ANFDI_TIPO_GUIA, ANFDI_DATA_GUIA, ANFDI_DATA_DESEMB, ANFDI_LOCAL_DESEMB, ANFDI_UF_DESEMB, ANFDI_VIA_TRANSP, ANFDI_VALOR_AFRMM, ANFDI_TIPO_IMPO, ANFDI_CNPJ_TERC, ANFDI_UF_TERC, ANFDI_TIPO_EXP, ANFDI_COD_EXP) VALUES
  ('01', 'UNID01  ', 'E', '0000000001', '01', '2401           ', '1', '20240510', '20240515', 'SANTOS              ', 'SP', '01', 250.75, '2', '00000000000000', '  ', 'F', '00030'),
  ('01', 'UNID01  ', 'E', '0000000001', '02', '2402           ', '1', '20240511', '20240516', 'ITAJAI              ', 'SC', '01', 10, '1', '00000000000000', '  ', 'F', '00030'),
  ('01', 'UNID01  ', 'E', '0000000002', '01', 'OUTRA          ', '2', '20240401', '20240402', 'PARANAGUA           ', 'PR', '04', 5, '3', '00000000000000', '  ', 'F', '00030'),
  ('01', 'UNID01  ', 'E', '0000000006', '01', '2401           ', '1', '20230101', '20230102', 'VELHO               ', 'RJ', '01', 1, '1', '00000000000000', '  ', 'F', '00030'),
  ('01', 'UNID01  ', 'E', '0000000006', '01', 'CANCELADA      ', '2', '20230101', '20230102', 'VELHO               ', 'RJ', '01', 1, '1', '00000000000000', '  ', 'F', '00030');
INSERT INTO VNDANFAI (ANFAI_EMPRESA, ANFAI_UNIDADE, ANFAI_TIPO_NOTA, ANFAI_NUM_NOTA, ANFAI_LINHA_NOTA, ANFAI_NUM_GUIA, ANFAI_NRO_ADICAO, ANFAI_SEQ_ADICAO, ANFAI_TIPO_FABR, ANFAI_COD_FABR, ANFAI_DRAWBACK, ANFAI_VALOR_DESC) VALUES
  ('01', 'UNID01  ', 'E', '0000000001', '01', '2401           ', '001', '00001', 'T', '00031', 'ATO 1               ', 12.30),
  ('01', 'UNID01  ', 'E', '0000000001', '02', '2402           ', '001', '00001', 'T', '00031', 'ATO 2               ', 1);
INSERT INTO GRLABLOQ (ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_MATRICULA, ABLOQ_PROGRAMA, ABLOQ_SESSAO) VALUES ('VNDANFCD', 'E0000000002                                                                     ', 'BETO           ', 'SLSP0006', 'outro-servidor:1:3');
)SQL";

constexpr std::size_t kMode = offsetof(B, mode), kResult = offsetof(B, result), kType = offsetof(B, invoice_type),
                      kNumber = offsetof(B, invoice_number), kLine = offsetof(B, line_number),
                      kDeclaration = offsetof(B, declaration_number), kDeclarationMode = offsetof(B, declaration_mode),
                      kAdditionMode = offsetof(B, addition_mode), kInUse = offsetof(B, declaration_in_use),
                      kPlace = offsetof(B, clearance_place), kClearanceDate = offsetof(B, clearance_date),
                      kAddition = offsetof(B, addition_number), kSequence = offsetof(B, addition_sequence),
                      kDrawback = offsetof(B, drawback_number), kDiscount = offsetof(B, addition_discount),
                      kIiBase = offsetof(B, ii_base);

class Slsp0006 : public testing::SalesScreenTest {
protected:
    Slsp0006() : SalesScreenTest(kSlsp0006Path) {}
    std::string fixture_sql() const override { return kRows; }

    screen::ScriptedFrontEnd& invoice(std::string_view number) {
        return fe.step('C', "NUMERO-NFF", {{kResult, "00000"}, {kType, "E"}, {kNumber, std::string(number)}});
    }
    screen::ScriptedFrontEnd& line(std::string_view l) {
        return fe.step('C', "LINHA-NFF", {{kResult, "00000"}, {kLine, std::string(l)}});
    }
    // The invoice and its line read, as a user types them.
    screen::ScriptedFrontEnd& open(std::string_view number, std::string_view l) {
        invoice(number);
        return line(l);
    }
    screen::ScriptedFrontEnd& declaration(std::string_view number) {
        return fe.step('C', "NUMERO-DI", {{kResult, "00000"}, {kDeclaration, pad(number, 15)}});
    }
    screen::ScriptedFrontEnd& addition(std::string_view number, std::string_view sequence) {
        return fe.step('C', "SEQ-ADICAO-DI", {{kResult, "00000"}, {kAddition, std::string(number)}, {kSequence, std::string(sequence)}});
    }
    screen::ScriptedFrontEnd& save(std::string_view window,
                                   std::initializer_list<screen::FieldSetting> also = {}) {
        std::vector<screen::FieldSetting> values{{kResult, "00000"}};
        values.insert(values.end(), also.begin(), also.end());
        return fe.step('P', window, values);
    }
    screen::ScriptedFrontEnd& end() { return SalesScreenTest::end(kMode); }

    // The declaration rows: invoice, line, number, place and clearance date.
    std::vector<std::string> declarations() {
        return column("SELECT ANFDI_NUM_NOTA || '/' || ANFDI_LINHA_NOTA || '/' || RTRIM(ANFDI_NUM_GUIA) || '/' || "
                      "RTRIM(ANFDI_LOCAL_DESEMB) || '/' || ANFDI_DATA_DESEMB FROM VNDANFDI ORDER BY ANFDI_NUM_NOTA, "
                      "ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA");
    }
    std::vector<std::string> additions() {
        return column("SELECT ANFAI_NUM_NOTA || '/' || ANFAI_LINHA_NOTA || '/' || RTRIM(ANFAI_NUM_GUIA) || '/' || "
                      "ANFAI_NRO_ADICAO || '/' || ANFAI_SEQ_ADICAO || '/' || RTRIM(ANFAI_DRAWBACK) || '/' || "
                      "CAST(ANFAI_VALOR_DESC AS VARCHAR(20)) FROM VNDANFAI ORDER BY ANFAI_NUM_NOTA, "
                      "ANFAI_LINHA_NOTA, ANFAI_NUM_GUIA, ANFAI_NRO_ADICAO, ANFAI_SEQ_ADICAO");
    }
    std::vector<std::string> line_taxes(std::string_view l) {
        return column("SELECT CAST(ANFLN_BASE_II AS VARCHAR(20)) || '/' || CAST(ANFLN_VALOR_DSPADU AS VARCHAR(20)) "
                      "|| '/' || CAST(ANFLN_VALOR_II AS VARCHAR(20)) || '/' || CAST(ANFLN_VALOR_IOF AS VARCHAR(20)) "
                      "FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000001' AND ANFLN_LINHA_NOTA = '" +
                      std::string(l) + "'");
    }
    std::string code(std::size_t screen) { return shown(screen, kResult, 5); }
};

// START-MODE "1": the invoice and line of the caller's key are read before
// the screen shows; a refusal is shown in a box and no screen opens; from
// the menu the screen opens empty on the user's last invoice type ("E" the
// first time).
TEST_P(Slsp0006, StartModeOneReadsTheLineOrEndsWithItsRefusalInABox) {
    struct Case {
        const char* key;
        const char* box;  // empty: the screen opens
    } cases[] = {
        {"E000000000301", "Nota Fiscal está Autorizada"},
        {"E000000000201", "Registro Sendo Utilizado por outro usuário"},
        {"E000000000103", "Código de Origem da Mercadoria incompativel com esta operação"},
        {"E000000000101", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        fe = screen::ScriptedFrontEnd{};
        area.start_mode.set("1");
        area.start_key.set(k.key);
        if (*k.box == 0) end();
        const std::size_t boxes = fe.message_boxes().size();
        rerun();
        if (*k.box != 0) {
            EXPECT_TRUE(fe.screens().empty());
            ASSERT_EQ(fe.message_boxes().size(), boxes + 1);
            EXPECT_EQ(fe.message_boxes().back().substr(0, std::strlen(k.box)), k.box);
        } else {
            ASSERT_EQ(fe.screens().size(), 1u);
            EXPECT_EQ(shown(0, kMode, 1), "A");
            EXPECT_EQ(shown(0, kIiBase, 48), "000000100050000000003525000000016008000000000380");
            EXPECT_EQ(shown(0, offsetof(B, item_code), 16), pad("PARAFUSO", 16));
            EXPECT_EQ(shown(0, offsetof(B, item_description), 18), "PARAFUSO IMPORTADO");
            EXPECT_EQ(shown(0, offsetof(B, party_short_name), 18), "FORNECEDOR EXTERNO");
            EXPECT_EQ(shown(0, offsetof(B, issue_date), 8), "20052024");
        }
        EXPECT_TRUE(locks().empty()) << "every lock of the screen released at the end";
    }
    EXPECT_EQ(column("SELECT ABLOQ_MATRICULA FROM GRLABLOQ"), std::vector<std::string>{"BETO"});

    // From the menu: empty, type "E" the first time, then the type, exporter
    // and manufacturer types last shown come back (the two as defaults).
    ASSERT_EQ(db->exec("DELETE FROM GRLACONF"), "");
    fe = screen::ScriptedFrontEnd{};
    area.start_mode.set(" ");
    area.start_key.set("");
    fe.step('C', "TIPO-EXPORTADOR", {{kType, "S"}, {offsetof(B, exporter_type), "T"},
                                     {offsetof(B, manufacturer_type), "F"}});
    end();
    rerun();
    EXPECT_EQ(shown(0, kType, 1), "E");
    EXPECT_EQ(shown(0, kNumber, 10), "0000000000");
    EXPECT_EQ(shown(0, kMode, 1), " ");
    EXPECT_EQ(shown(0, offsetof(B, default_exporter_type), 1), "F");
    EXPECT_EQ(shown(0, offsetof(B, default_manufacturer_type), 1), "F");
    end();
    rerun();
    EXPECT_EQ(shown(2, kType, 1), "S");
    EXPECT_EQ(shown(2, offsetof(B, default_exporter_type), 1), "T");
    EXPECT_EQ(shown(2, offsetof(B, default_manufacturer_type), 1), "F");
    EXPECT_EQ(shown(2, offsetof(B, exporter_type), 1), " ") << "the defaults only";
}

// The invoice's status refuses it in the order of the checks.
TEST_P(Slsp0006, TheInvoiceStatusesRefuseInTheirOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"0000000004", "01456"}, {"0000000005", "00847"}, {"0000000003", "01448"}, {"0000000007", "01713"},
        {"0000000008", "01449"}, {"0000000009", "01447"}, {"0000000099", "00374"}, {"0000000001", "00000"},
    };
    for (const auto& c : cases) invoice(c.first);
    end();
    run();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(code(i + 1), cases[i].second) << cases[i].first;
    EXPECT_EQ(shown(1, offsetof(B, head.message), 21), "Nota Fiscal Cancelada");
}

// The line: foreign goods only, read and locked; national goods (1558) and a
// missing line (549) read nothing and lock nothing; a line of a refused
// invoice is not read either.
TEST_P(Slsp0006, TheLineIsReadAndLockedOnlyForForeignGoodsOfAnAcceptedInvoice) {
    RecordingFake lock{routines::CHK00250};
    open("0000000001", "03");
    line("07");
    open("0000000003", "01");
    open("0000000001", "01");
    end();
    run();
    EXPECT_EQ(code(2), "01558");
    EXPECT_EQ(shown(2, kIiBase, 12), "000000000000") << "the values are not read";
    EXPECT_EQ(shown(2, kMode, 1), " ");
    EXPECT_EQ(code(3), "00549");
    EXPECT_EQ(code(5), "01448") << "the line of an authorised invoice";
    EXPECT_EQ(code(7), "00000");
    EXPECT_EQ(shown(7, kMode, 1), "A");
    EXPECT_EQ(shown(7, kIiBase, 12), "000000100050");
    ASSERT_EQ(lock.calls().size(), 1u) << "only the accepted line is locked";
    EXPECT_EQ(lock.calls()[0].args[5].substr(0, 11), "E0000000001");
}

// The declaration number: new, found on another line of this invoice, found
// on another invoice (1559), only on a cancelled invoice (new), this line's
// own row ("A").
TEST_P(Slsp0006, TheDeclarationNumberIsCheckedAgainstEveryInvoice) {
    open("0000000001", "02");
    declaration("2401");
    declaration("NOVA");
    fe.step('C', "NUMERO-DI", {{kResult, "00000"}, {kDeclaration, pad("OUTRA", 15)}, {kDeclarationMode, "Z"}});
    declaration("CANCELADA");
    declaration("2402");
    end();
    run();
    EXPECT_EQ(code(3), "00000");
    EXPECT_EQ(shown(3, kInUse, 1), "S");
    EXPECT_EQ(shown(3, kDeclarationMode, 1), "I") << "new for this line";
    EXPECT_EQ(shown(3, kPlace, 6), "SANTOS");
    EXPECT_EQ(shown(3, offsetof(B, transport_way_text), 8), "MARITIMA");
    EXPECT_EQ(shown(3, offsetof(B, import_type_text), 28), "Importa\xE7\xE3o por conta e ordem");

    EXPECT_EQ(code(4), "00000");
    EXPECT_EQ(shown(4, kInUse, 1), "N");
    EXPECT_EQ(shown(4, offsetof(B, declaration_type), 1), "1");
    EXPECT_EQ(shown(4, offsetof(B, registration_date), 16), std::string(16, '0'));
    EXPECT_EQ(shown(4, kPlace, 20), pad("", 20));
    EXPECT_EQ(shown(4, offsetof(B, exporter_type), 1), " ");
    EXPECT_EQ(shown(4, offsetof(B, exporter_code), 25), "00000" + pad("", 20));
    EXPECT_EQ(shown(4, offsetof(B, clearance_state), 2), "SP") << "kept from the declaration before";
    EXPECT_EQ(shown(4, offsetof(B, afrmm_value), 13), "0000000250752");

    EXPECT_EQ(code(5), "01559");
    EXPECT_EQ(shown(5, kInUse, 1), "S");
    EXPECT_EQ(shown(5, kPlace, 9), "PARANAGUA");
    EXPECT_EQ(shown(5, kDeclarationMode, 1), "Z") << "the mode stays";

    EXPECT_EQ(code(6), "00000");
    EXPECT_EQ(shown(6, kInUse, 1), "N");
    EXPECT_EQ(shown(6, kDeclarationMode, 1), "I");

    EXPECT_EQ(code(7), "00000");
    EXPECT_EQ(shown(7, kDeclarationMode, 1), "A");
    EXPECT_EQ(shown(7, kPlace, 6), "ITAJAI");
}

// The field checks: zero addition number and sequence (1557, no read); a
// zero CNPJ and a blank state accepted without a call; a checked CNPJ; the
// addition read.
TEST_P(Slsp0006, FieldChecksAndTheAdditionRead) {
    RecordingFake cnpj{routines::STDR0003};
    RecordingFake states{routines::CBXP0009};
    open("0000000001", "01");
    declaration("2401");
    fe.step('C', "NRO-ADICAO-DI", {{kResult, "00000"}, {kAddition, "000"}});
    addition("001", "00000");
    fe.step('C', "CNPJ-TERCEIRO-DI", {{kResult, "00000"}, {offsetof(B, acquirer_cnpj), std::string(14, '0')}});
    fe.step('C', "UF-TERCEIRO-DI", {{kResult, "00000"}, {offsetof(B, acquirer_state), "  "}});
    fe.step('C', "CNPJ-TERCEIRO-DI", {{kResult, "00000"}, {offsetof(B, acquirer_cnpj), "11222333000181"}});
    addition("001", "00001");
    addition("001", "00002");
    end();
    run();
    EXPECT_EQ(code(4), "01557");
    EXPECT_EQ(code(5), "01557");
    EXPECT_EQ(shown(5, kAdditionMode, 1), " ") << "no read";
    EXPECT_EQ(code(6), "00000");
    EXPECT_EQ(code(7), "00000");
    ASSERT_EQ(cnpj.calls().size(), 1u);
    EXPECT_EQ(cnpj.calls()[0].args[0], "11222333000181");
    EXPECT_EQ(states.calls().size(), 1u) << "only the start's list";
    EXPECT_EQ(shown(9, kAdditionMode, 1), "A");
    EXPECT_EQ(shown(9, offsetof(B, manufacturer_short_name), 10), "FABRICANTE");
    EXPECT_EQ(shown(9, kDrawback, 5), "ATO 1");
    EXPECT_EQ(shown(10, kAdditionMode, 1), "I");
}

// The windows: what LKPW0024, LKPW0025 and LKPW0100 get and give back; a
// launcher that refuses changes nothing.
TEST_P(Slsp0006, WindowsGetTheirKeyLayouts) {
    std::vector<std::string> given;
    const auto window = [&given](std::string answer) {
        return [&given, answer](Args a) {
            given.push_back(std::string(a[0].str().substr(215, 141)));
            if (!answer.empty()) std::memcpy(a[0].data + 216, answer.data(), answer.size());
            return 0;
        };
    };
    ScopedFake w24{routines::LKPW0024, window("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")};
    ScopedFake w25{routines::LKPW0025, window("")};
    ScopedFake w100{routines::LKPW0100, window("S0000000042")};
    open("0000000001", "01");
    declaration("2401");
    fe.step('C', "WIN-LKPW0024").step('C', "WIN-LKPW0025").step('C', "WIN-LKPW0100");
    end();
    run();
    const std::string invoice_key = "E0000000001 20052024F00020" + pad("FORNECEDOR EXTERNO", 20);
    const std::string line_key = "01" + pad("PARAFUSO", 16) + pad("PARAFUSO IMPORTADO", 55) + "  " + "PC  ";
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[0], " " + invoice_key + line_key + pad("", 15));
    EXPECT_EQ(given[1], " " + invoice_key + line_key + pad("2401", 15));
    EXPECT_EQ(given[2], "2E0000000001" + pad("", 129));
    EXPECT_EQ(shown(4, kType, 11), "E0000000001") << "LKPW0024 hands nothing back";
    EXPECT_EQ(shown(6, kType, 11), "S0000000042");
    EXPECT_EQ(shown(6, kMode, 1), "A") << "nothing is read until NUMERO-NFF";

    // The launcher refuses: nothing is called and nothing changes.
    ScopedFake refusing{std::string(frame::kLauncher), [](Args a) {
                            text_store(a[5].bytes(), "00356");
                            return 0;
                        }};
    fe = screen::ScriptedFrontEnd{};
    fe.step('C', "WIN-LKPW0100", {{kNumber, "0000000001"}});
    end();
    rerun();
    EXPECT_EQ(given.size(), 3u);
    EXPECT_EQ(code(1), "00000");
    EXPECT_EQ(shown(1, kNumber, 10), "0000000001");
}

// Saves of the line and the declaration: the four values as shown; a new
// row of a number on another line gives that line the values shown; "A"
// updates every row of the number on the invoice and none elsewhere; "E"
// deletes this line's row and its additions only; a blank mode writes
// nothing.
TEST_P(Slsp0006, LineAndDeclarationSaves) {
    open("0000000001", "02");
    save("WIN-SLSP0006", {{kIiBase, "000000123456000000000001000000999999000000000000"}});
    declaration("2401");
    save("WIN1-SLSP0006", {{kPlace, pad("PORTO NOVO", 20)}});
    open("0000000001", "01");
    declaration("2401");
    save("WIN1-SLSP0006", {{kClearanceDate, "01062024"}});
    save("WIN1-SLSP0006", {{kDeclarationMode, " "}});
    end();
    run();
    for (std::size_t i = 1; i <= 10; ++i) EXPECT_EQ(code(i), "00000") << i;
    EXPECT_EQ(declarations(),
              (std::vector<std::string>{"0000000001/01/2401/PORTO NOVO/20240601", "0000000001/02/2401/PORTO NOVO/20240601",
                                        "0000000001/02/2402/ITAJAI/20240516", "0000000002/01/OUTRA/PARANAGUA/20240402",
                                        "0000000006/01/2401/VELHO/20230102", "0000000006/01/CANCELADA/VELHO/20230102"}));

    // "E": this line's row and its additions go.
    open("0000000001", "01");
    declaration("2401");
    save("WIN1-SLSP0006", {{kDeclarationMode, "E"}});
    end();
    rerun();
    EXPECT_EQ(code(4), "00000");
    EXPECT_EQ(declarations(),
              (std::vector<std::string>{"0000000001/02/2401/PORTO NOVO/20240601", "0000000001/02/2402/ITAJAI/20240516",
                                        "0000000002/01/OUTRA/PARANAGUA/20240402", "0000000006/01/2401/VELHO/20230102",
                                        "0000000006/01/CANCELADA/VELHO/20230102"}));
    ASSERT_EQ(additions().size(), 1u);
    EXPECT_EQ(additions()[0].substr(0, 18), "0000000001/02/2402");
}

// The four values are written exactly as shown, and read back so.
TEST_P(Slsp0006, TheLineTaxesAreWrittenAsShown) {
    open("0000000001", "02");
    save("WIN-SLSP0006", {{kIiBase, "000000123456000000000001000000999999000000000000"}});
    open("0000000001", "01");
    save("WIN-SLSP0006", {{kIiBase, "000002540000000000185035000000406400000000009652"}});
    open("0000000001", "01");
    end();
    run();
    EXPECT_EQ(code(3), "00000");
    EXPECT_EQ(shown(7, kIiBase, 48), "000002540000000000185035000000406400000000009652");
    ASSERT_EQ(line_taxes("02").size(), 1u);
    const std::string v = line_taxes("02")[0];
    EXPECT_TRUE(v.rfind("1234.56/0.01/9999.99/0", 0) == 0) << v;
}

// Additions: insert (a drawback number holding an apostrophe), update and
// delete of the one addition.
TEST_P(Slsp0006, AdditionSaves) {
    open("0000000001", "01");
    declaration("2401");
    addition("001", "00002");
    save("WIN2-SLSP0006", {{kDrawback, pad("D'AVILA 7", 20)}, {kDiscount, "000000000150"}});
    addition("001", "00001");
    save("WIN2-SLSP0006", {{kDrawback, pad("ATO NOVO", 20)}});
    addition("001", "00002");
    save("WIN2-SLSP0006", {{kAdditionMode, "E"}});
    end();
    run();
    for (std::size_t i = 1; i <= 9; ++i) EXPECT_EQ(code(i), "00000") << i;
    const auto rows = additions();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(0, 38), "0000000001/01/2401/001/00001/ATO NOVO/");
    EXPECT_EQ(rows[1].substr(0, 18), "0000000001/02/2402");

    // The inserted row, before its delete.
    open("0000000001", "01");
    declaration("2401");
    addition("001", "00003");
    save("WIN2-SLSP0006", {{kDrawback, pad("D'AVILA 7", 20)}, {kDiscount, "000000000150"}});
    end();
    rerun();
    EXPECT_EQ(code(5), "00000");
    EXPECT_EQ(additions()[1].substr(0, 39), "0000000001/01/2401/001/00003/D'AVILA 7/");
}

// A writer that fails rolls the whole save back: a new declaration whose
// update of the other lines' rows fails leaves no row inserted, and the
// other line's row unchanged; a duplicate insert is refused the same way.
TEST_P(Slsp0006, AFailingWriterLeavesEveryRowAsItWas) {
    RecordingFake reporter{routines::STDR0015, [](Args) { return 0; }};
    const auto before = declarations();
    {
        ScopedFake update{routines::DA030C02, [](Args) { return -1; }};
        open("0000000001", "02");
        declaration("2401");
        save("WIN1-SLSP0006", {{kPlace, pad("PORTO NOVO", 20)}});
        end();
        run();
        EXPECT_EQ(code(4), "00003");
        EXPECT_EQ(declarations(), before);
    }
    // Another session stored the row after the read: the insert fails.
    ScopedFake date_check{routines::STDR0013, [&](Args a) {
                              db->exec("INSERT INTO VNDANFDI (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, "
                                       "ANFDI_NUM_NOTA, ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA, ANFDI_LOCAL_DESEMB, ANFDI_DATA_DESEMB) "
                                       "VALUES ('01', 'UNID01  ', 'E', '0000000001', '02', '2401           ', "
                                       "'OUTRO', '20240101')");
                              text_store(a[1].bytes(), "00000");
                              return 0;
                          }};
    fe = screen::ScriptedFrontEnd{};
    open("0000000001", "02");
    declaration("2401");
    fe.step('C', "DATA-EMI-DI", {{kResult, "00000"}});
    save("WIN1-SLSP0006", {{kPlace, pad("PORTO NOVO", 20)}});
    end();
    rerun();
    EXPECT_EQ(code(5), "00003");
    EXPECT_FALSE(reporter.calls().empty());
    auto expected = before;
    expected.insert(expected.begin() + 1, "0000000001/02/2401/OUTRO/20240101");
    EXPECT_EQ(declarations(), expected) << "line 01 keeps its place";
}

// What the screen does not hold is never written: nothing read, a refused
// invoice's line, a declaration refused with 1559, a line typed but not
// read, a line released with "B", an addition not read.
TEST_P(Slsp0006, RefusedSavesWriteNothing) {
    const auto declarations_before = declarations();
    const auto additions_before = additions();
    save("WIN-SLSP0006", {{kIiBase, "000000000001"}});                       // 1
    open("0000000003", "01");                                                  // 2, 3
    save("WIN-SLSP0006", {{kIiBase, "000000000001"}});                       // 4
    open("0000000001", "01");                                                  // 5, 6
    fe.step('C', "NUMERO-DI", {{kResult, "00000"}, {kDeclaration, pad("OUTRA", 15)}, {kDeclarationMode, "A"}});  // 7
    save("WIN1-SLSP0006");                                                     // 8
    save("WIN-SLSP0006", {{kLine, "02"}, {kIiBase, "000000000001"}});        // 9
    fe.step('B', "VNDANFCD", {{kLine, "01"}});                                // 10
    save("WIN-SLSP0006", {{kIiBase, "000000000001"}});                       // 11
    line("01");                                                                // 12
    fe.step('P', "WIN2-SLSP0006", {{kResult, "00000"}, {kAdditionMode, "I"}, {kDeclaration, pad("2401", 15)},
                                   {kAddition, "009"}, {kSequence, "00009"}});  // 13
    end();
    run();
    EXPECT_EQ(code(1), "00374");
    EXPECT_EQ(code(4), "01448");
    EXPECT_EQ(code(7), "01559");
    EXPECT_EQ(code(8), "01559");
    EXPECT_EQ(code(9), "00549");
    EXPECT_EQ(code(11), "00549");
    EXPECT_EQ(code(12), "00000");
    EXPECT_EQ(code(13), "00003");
    EXPECT_EQ(declarations(), declarations_before);
    EXPECT_EQ(additions(), additions_before);
    EXPECT_EQ(line_taxes("01")[0].substr(0, 6), "1000.5");
    EXPECT_EQ(line_taxes("02")[0].substr(0, 1), "0");
}

// F2 on the number opens the invoices' pick list on the side typed: the
// unit's invoices of that side, newest first; the one chosen comes back as
// the screen's side and number, still to be read.
TEST_P(Slsp0006, TheInvoiceChosenInThePickListComesBackAsSideAndNumber) {
    ASSERT_EQ(db->exec("INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA) "
                         "VALUES ('01', 'UNID01  ', 'S', '0000000010')"),
              "");
    fe.step('C', "WIN-LKPW0100", {{kType, "E"}, {kNumber, "0000000001"}});
    erp::testing::pick_in_register_list(fe, "E0000000003");
    end();
    run();
    const std::vector<std::string> listed = erp::testing::register_list_codes(fe);
    EXPECT_EQ(listed, (std::vector<std::string>{"E0000000009", "E0000000008", "E0000000007", "E0000000006",
                                                "E0000000005", "E0000000004", "E0000000003", "E0000000002",
                                                "E0000000001"}));
    ASSERT_FALSE(fe.screens().empty());
    EXPECT_EQ(fe.screens().back().data.substr(kType, 11), "E0000000003");
    ASSERT_FALSE(fe.screens().empty());
    EXPECT_EQ(fe.screens().back().data.substr(kMode, 1), " ") << "nothing is read until NUMERO-NFF";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Slsp0006);

}  // namespace
}  // namespace erp::sls
