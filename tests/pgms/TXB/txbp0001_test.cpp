// TXBP0001, the fiscal-file parameter screen, through scripted screens on
// both back ends with the real settings store, path store, company records,
// checks and parameter-file routine: the layout version by the period's
// first day, the run-parameter record against its golden file, the defaults
// and the stored choices, the field checks, the print choice, the submit,
// a start whose reads fail and a parameter file that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "pgms/TXB/TXBP0001.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/CHK/CHK00163.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0036.hpp"
#include "routines/STDR/STDR0037.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/pgms/SLS/sales_screen_rig.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb::txbp0001_test {
namespace {

using sls::testing::pad;
using B = Txbp0001Block;
using R = EfdParameterRecord;

constexpr std::size_t kMode = offsetof(B, mode), kResult = offsetof(B, result);

using erp::testing::file_bytes;

// The record as the fiscal-file run reads it back.
std::string record_at(const std::string& path) {
    R record;
    std::memset(record.data(), ' ', sizeof record);
    if (!files::read_parameter_file(path, record.bytes()).ok()) return "<unreadable>";
    return std::string(record.view());
}

class Txbp0001 : public sls::testing::SalesScreenTest {
protected:
    Txbp0001() : SalesScreenTest(kTxbp0001Path) {}

    // The company records of the caller's company and unit: CHK00143's six
    // block-E codes at 113-136, CHK00158's company data at 57-71, CHK00163's
    // two block-H codes at 78-99.
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
               "('CHK00143', '01', 'UNID01  ', '" + std::string(112, ' ') + "510261026103540154056405'), "
               "('CHK00158', '01', 'UNID01  ', '" + std::string(56, ' ') + "12345678901234500000'), "
               "('CHK00163', '01', 'UNID01  ', '" + std::string(77, ' ') + "1.1.2.01   1.1.2.02');\n";
    }

    std::string settings() {
        const auto rows = column("SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_PROGRAMA = 'TXBP0001'");
        return rows.empty() ? "<none>" : rows[0];
    }
    std::string stored_path() {
        const auto rows = column("SELECT ACAMI_CAMINHO FROM GRLACAMI WHERE ACAMI_PROGRAMA = 'TXBP0001' "
                                 "AND ACAMI_NUMERO = '01'");
        return rows.empty() ? "<none>" : rows[0];
    }
    screen::ScriptedFrontEnd& generate(std::vector<screen::FieldSetting> fields = {}) {
        fields.insert(fields.begin(), {kResult, "00000"});
        return fe.step('P', "WIN-TXBP0001", std::move(fields));
    }
    screen::ScriptedFrontEnd& end() { return SalesScreenTest::end(kMode); }

    // The new run-parameter file's path the screen asks for (STDR0037), at
    // `path`.
    static RecordingFake parameter_file_at(const std::string& path) {
        return RecordingFake{routines::STDR0037, [path](Args a) {
                                 text_store(a[1].bytes(), path);
                                 return 0;
                             }};
    }
    // The submit's calls, with the record the parameter file held then.
    struct Submitted {
        std::string kind, program, path, record;
    };
    std::vector<Submitted> submitted;
    std::unique_ptr<ScopedFake> record_submits() {
        return std::make_unique<ScopedFake>(routines::STDR0036, [this](Args a) {
            const std::string path = files::native_path(a[2].str());
            submitted.push_back({std::string(a[0].str()), std::string(a[1].str()), path, record_at(path)});
            std::memcpy(a[3].data, "00000", 5);
            return 0;
        });
    }
};

// The layout version follows the last two year digits of the period's
// first day (2012 split at July); other years keep the screen's preset,
// which every start load ("R" included) sets to "001".
TEST_P(Txbp0001, LayoutVersionByThePeriodsFirstDay) {
    struct Case {
        const char* first_day;
        const char* preset;  // nullptr: as loaded
        const char* version;
    };
    const Case cases[] = {
        {"15062012", nullptr, "005"}, {"01072012", nullptr, "006"}, {"01012008", nullptr, "001"},
        {"31122011", nullptr, "004"}, {"01012013", nullptr, "007"}, {"01012019", nullptr, "013"},
        {"31122022", nullptr, "016"}, {"01012023", nullptr, "017"}, {"31122099", nullptr, "020"},
        {"01012024", nullptr, "018"}, {"31122025", nullptr, "019"}, {"01012026", nullptr, "020"},
        {"01012007", nullptr, "001"}, {"01012108", nullptr, "001"}, {"01012007", "009", "009"},
        {"01012008", "009", "001"},
    };
    auto submits = record_submits();
    for (const Case& c : cases) {
        std::vector<screen::FieldSetting> fields{{offsetof(B, data_emi_ini), c.first_day}};
        if (c.preset) fields.push_back({offsetof(B, layout_preset), c.preset});
        generate(fields);
    }
    fe.step('R', "PRINCIPAL");
    generate({{offsetof(B, data_emi_ini), "01012005"}});
    end();
    run();
    ASSERT_EQ(submitted.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(submitted[i].record.substr(offsetof(R, layout_version), 3), cases[i].version)
            << cases[i].first_day << " " << (cases[i].preset ? cases[i].preset : "");
    EXPECT_EQ(submitted.back().record.substr(offsetof(R, layout_version), 3), "001") << "the reload's preset";
}

// Every position of the record from its source: the common area's
// heading, the screen's fields and the three company records.
TEST_P(Txbp0001, TheGenerationWritesTheGoldenRecord) {
    const char* dir = std::getenv("ERP_SOURCE_DIR");
    if (dir == nullptr) GTEST_SKIP() << "ERP_SOURCE_DIR (the source tree) is not set";
    const std::string golden = file_bytes(std::string(dir) + "/tests/pgms/TXB/golden/TXBP0001_LVFLGEFD.golden");
    ASSERT_EQ(golden.size(), sizeof(R));
    auto submits = record_submits();
    generate({{offsetof(B, data_emi_ini), "0103202431032024"},
              {offsetof(B, period_flag), "0"},
              {offsetof(B, cod_fin), "1B1"},
              {offsetof(B, arquivo_texto), pad("/tmp/sped/efd_032024.txt", 256)},
              {offsetof(B, block_c), "101010"},
              {offsetof(B, h_date_option), "131122023"},
              {offsetof(B, h_period_option), "0P100"},
              {offsetof(B, k230), "1"},
              {offsetof(B, screen_flags), "XXXXXXXXXXXXXXXXXXX"}});
    end();
    run();
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].kind, "T12");
    EXPECT_EQ(submitted[0].program, "TXBI0001");
    EXPECT_EQ(submitted[0].record, golden);
    const std::string written = file_bytes(submitted[0].path);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), '\n');
    EXPECT_EQ(written.find('\n'), written.size() - 1) << "one record, one line";
    EXPECT_EQ(shown(1, offsetof(B, screen_flags), 19), std::string(19, ' ')) << "blanked before the generation";
}

// A user without settings: the defaults on screen and in the record; the
// end inserts the settings and stores the text-file path, and the next
// start shows both and updates them.
TEST_P(Txbp0001, DefaultsThenStoredChoices) {
    auto submits = record_submits();
    generate();
    fe.step('C', "SOBRE", {{offsetof(B, arquivo_texto), pad("/tmp/efd.txt", 256)}, {offsetof(B, ind_perfil), "C"}});
    end();
    run();
    const std::string first = fe.screen_at(0).data;
    EXPECT_EQ(first.substr(offsetof(B, period_flag), 7), "10010A0") << "flag, preset, purpose, profile, activity";
    EXPECT_EQ(first.substr(offsetof(B, arquivo_texto), 256), std::string(256, ' '));
    EXPECT_EQ(first.substr(offsetof(B, choice_474), 29), "0111111" "11" "00000000" "1P1011" "000000");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].kind, "T12");
    EXPECT_EQ(settings(), "1120C01111111110P1011000000");
    EXPECT_EQ(stored_path(), "/tmp/efd.txt");

    fe.step('C', "SOBRE", {{offsetof(B, cod_fin), "1"}});
    end();
    rerun();
    EXPECT_EQ(shown(3, offsetof(B, ind_perfil), 1), "C");
    EXPECT_EQ(shown(3, offsetof(B, arquivo_texto), 12), "/tmp/efd.txt");
    EXPECT_EQ(settings(), "1121C01111111110P1011000000") << "updated";
}

// A stored option other than "0" or "1" loads as "1" (block choices as they
// are); positions 474, 492, 494 and 497-502 are forced whatever is stored.
TEST_P(Txbp0001, StoredSettingsAreCheckedAndForced) {
    //            1 23 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22-27
    const std::string stored = "0" "21" "1" "B" "1" "Z" "0" "1" "0" "9" "1" "0" "X" "7" "9" "Q" "X" "5" "2" " " "ABCDEF";
    ASSERT_EQ(db->exec("INSERT INTO GRLACONF (ACONF_MATRICULA, ACONF_PROGRAMA, ACONF_EMPRESA, ACONF_UNIDADE, "
                       "ACONF_REGISTRO) VALUES ('ANA            ', 'TXBP0001', '  ', '        ', '" +
                       pad(stored, 80) + "');\n"),
              "");
    auto submits = record_submits();
    generate();
    end();
    run();
    const std::string first = fe.screen_at(0).data;
    EXPECT_EQ(first.substr(offsetof(B, period_flag), 1), "0");
    EXPECT_EQ(first.substr(offsetof(B, cod_fin), 3), "1B1");
    EXPECT_EQ(first.substr(offsetof(B, choice_474), 29), "0" "Z01100" "9" "1" "00000000" "1P1011" "000000")
        << "474, C D E G H K, 481, H options, K options and the forced bytes";
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].kind, "T21");
    EXPECT_EQ(settings(), "0211B1Z010910110P1011000000") << "updated with what the screen held";
}

// The field checks and their messages; none acts while RESULT-CODE holds a
// message already, and the inventory date is checked only for block H by
// that date.
TEST_P(Txbp0001, FieldChecks) {
    namespace fs = std::filesystem;
    const std::string folder = (fs::temp_directory_path() / ("txbp0001_" + std::to_string(::getpid()))).string();
    fs::create_directories(folder);
    struct Case {
        const char* event;
        std::vector<screen::FieldSetting> fields;
        const char* result;
    };
    const std::vector<Case> cases = {
        {"DATA-EMI-INI", {{offsetof(B, data_emi_ini), "01032024"}}, "00000"},
        {"DATA-EMI-INI", {{offsetof(B, data_emi_ini), "30022024"}}, "00018"},
        {"DATA-EMI-FIN", {{offsetof(B, data_emi_ini), "0103202431032024"}}, "00000"},
        {"DATA-EMI-FIN", {{offsetof(B, data_emi_ini), "0103202428022024"}}, "00079"},
        {"COD-FIN", {{offsetof(B, cod_fin), "1"}}, "00000"},
        {"COD-FIN", {{offsetof(B, cod_fin), "2"}}, "00254"},
        {"IND-PERFIL", {{offsetof(B, ind_perfil), "C"}}, "00000"},
        {"IND-PERFIL", {{offsetof(B, ind_perfil), "D"}}, "00254"},
        {"IND-ATIV", {{offsetof(B, ind_ativ), " "}}, "00254"},
        {"DATA-REG-INV", {{offsetof(B, block_h), "1"}, {offsetof(B, h_date_option), "131132023"}}, "00018"},
        {"DATA-REG-INV", {{offsetof(B, block_h), "0"}, {offsetof(B, h_date_option), "131132023"}}, "00000"},
        {"DATA-REG-INV", {{offsetof(B, block_h), "1"}, {offsetof(B, h_date_option), "031132023"}}, "00000"},
        {"ARQUIVO-TEXTO", {{offsetof(B, arquivo_texto), std::string(256, ' ')}}, "00425"},
        {"ARQUIVO-TEXTO", {{offsetof(B, arquivo_texto), pad(folder + "/efd.txt", 256)}}, "00000"},
        {"ARQUIVO-TEXTO", {{offsetof(B, arquivo_texto), pad(folder + "/none/efd.txt", 256)}}, "01472"},
        {"ARQUIVO-TEXTO", {{offsetof(B, arquivo_texto), pad(folder, 256)}}, "01472"},
        {"OPCOES-BLOCOH", {{offsetof(B, block_h), "0"}, {offsetof(B, h_date_option), "0"}, {offsetof(B, h_period_option), "0"}}, "00615"},
        {"OPCOES-BLOCOH", {{offsetof(B, h_date_option), "0"}, {offsetof(B, h_period_option), "1"}}, "00000"},
        {"OPCOES-BLOCOK", {{offsetof(B, block_k), "0"}, {offsetof(B, k200), "0"}, {offsetof(B, k220), "0"}, {offsetof(B, k230), "0"}}, "00615"},
        {"OPCOES-BLOCOK", {{offsetof(B, k200), "0"}, {offsetof(B, k220), "1"}, {offsetof(B, k230), "0"}}, "00000"},
        // An inventory date after the period's end is refused, naming both
        // dates; the period's last day itself is taken.
        {"DATA-REG-INV", {{offsetof(B, data_emi_ini), "0111202630112026"}, {offsetof(B, block_h), "1"},
                          {offsetof(B, h_date_option), "131122026"}}, "01997"},
        {"DATA-REG-INV", {{offsetof(B, data_emi_ini), "0111202630112026"}, {offsetof(B, block_h), "1"},
                          {offsetof(B, h_date_option), "130112026"}}, "00000"},
    };
    for (const Case& c : cases) {
        auto fields = c.fields;
        fields.insert(fields.begin(), {kResult, "00000"});
        fe.step('C', c.event, fields);
    }
    fe.step('C', "COD-FIN", {{kResult, "00018"}, {offsetof(B, cod_fin), "7"}});
    end();
    run();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(shown(i + 1, kResult, 5), cases[i].result) << cases[i].event << " case " << i;
    EXPECT_EQ(shown(cases.size() + 1, kResult, 5), "00018") << "no check after a message";
    EXPECT_EQ(fe.screen_at(19).message, "Ao menos uma opção deve ser escolhida");
    EXPECT_EQ(fe.screen_at(13).message, "Nome do Arquivo não pode estar em branco");
    EXPECT_EQ(fe.screen_at(6).message, "Opção Inválida");
    EXPECT_EQ(fe.screen_at(cases.size() - 1).message,
              "DATA DO INVENTARIO 31/12/2026 POSTERIOR AO FIM DO PERIODO 30/11/2026");
    fs::remove_all(folder);
}

// The print options get PRINT-CHOICE reversed (START-MODE the second
// character, the first key character the first), the program id after it
// and the title; an untouched choice comes back unchanged, a new one is
// submitted and kept in the settings. A refused start changes nothing.
TEST_P(Txbp0001, PrintChoice) {
    std::vector<std::string> seen;
    bool change = false;
    ScopedFake window{routines::GENP0018, [&](Args a) {
                          const std::string_view area = a[0].str();
                          seen.push_back(std::string(area.substr(93, 2)) + "|" + std::string(area.substr(215, 10)) +
                                         "|" + std::string(area.substr(95, 44)));
                          if (change) std::memcpy(a[0].data + 215, "BA", 2);
                          return 0;
                      }};
    auto submits = record_submits();
    fe.step('I', "WIN-TXBP0001");
    generate();
    end();
    run();
    change = true;
    fe.step('I', "WIN-TXBP0001");
    generate();
    end();
    rerun();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "NS|21TXBP0001|Gera\xE7\xE3o de Arquivo Magn\xE9tico - SPEED Fiscal ");
    ASSERT_EQ(submitted.size(), 2u);
    EXPECT_EQ(submitted[0].kind, "T12") << "untouched";
    EXPECT_EQ(submitted[1].kind, "TAB");
    EXPECT_EQ(settings().substr(1, 2), "AB");
}

// Through the real submit: the fiscal-file run TXBI0001 reads the record
// the screen wrote, writes the text file it names and deletes the record;
// its answer is shown in the message line and the window stays open. A
// run that refuses the record (a blank text-file name) answers with its
// message.
TEST_P(Txbp0001, TheSubmitRunsTheFiscalFile) {
    erp::testing::TempFolder folder;
    const std::string path = (folder.path() / "LVFLGEFD").string();
    const std::string text = (folder.path() / "efd.txt").string();
    const RecordingFake paths = parameter_file_at(path);
    // The company and its accountant with what the file's head must state.
    ASSERT_EQ(db->exec(R"SQL(
INSERT INTO GRLAPAIS (PAIS, DESCRICAO_PAIS, COD_PAIS_IBGE) VALUES ('BR', 'BRASIL', '01058');
INSERT INTO GRLAMUNI (UNIDADE_FEDERACAO, MUNICIPIO, COD_MUNIC_IBGE) VALUES ('SP', 'CAMPINAS', '3509502');
INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('TESTE', 'E', '00001', '01', 'UNID01  ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_PAIS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_RUA_AV, AEMPR_BAIRRO_DIST, AEMPR_INSC_EST, AEMPR_CEP) VALUES ('E', '00001', 'EMPRESA DE TESTE', 'J', '000000000000191', 'BR', 'SP', 'CAMPINAS', 'RUA B', 'CENTRO', '110042490114', 13015000);
INSERT INTO GRLACONT (ACONT_EMPRESA, ACONT_UNIDADE, ACONT_NOME, ACONT_CPF, ACONT_CNPJ, ACONT_CRC, ACONT_RUA, ACONT_NRO, ACONT_BAIRRO, ACONT_CEP, ACONT_CIDADE, ACONT_ESTADO, ACONT_EMAIL) VALUES ('01', 'UNID01  ', 'CONTADOR', '12345678909', '000000000000000', '1SP123456/O', 'RUA C', '00010', 'CENTRO', '13015000', 'CAMPINAS', 'SP', 'contabil@teste.com.br');
)SQL"),
              "");
    // Block H by the inventories of the period (no inventory date typed,
    // which the run would refuse as the screen's F5 does).
    generate({{offsetof(B, data_emi_ini), "0101202631012026"},
              {offsetof(B, arquivo_texto), pad(text, 256)},
              {offsetof(B, h_date_option), "0"}});
    fe.step('C', "SOBRE");
    end();
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_EQ(fe.screens().size(), 3u) << "the window stays open";
    const std::string file = erp::testing::file_bytes(text);
    EXPECT_EQ(file.substr(0, 30), "|0000|020|0|01012026|31012026|");
    EXPECT_FALSE(std::filesystem::exists(path)) << "the run deletes its record";
}

// The period's invoices the output register has not booked are counted by
// why, in one box before the submit: an NF-e not authorised, an invoice not
// issued, one without a fiscal code for the books, and those a run books now.
// A NULL flag or NF-e state reads as blank (S 7: unbooked, not authorised).
TEST_P(Txbp0001, TheUnbookedInvoicesOfThePeriodAreCountedByWhy) {
    ASSERT_EQ(db->exec(R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO) VALUES ('01', 'UNID01  ', 'VND', '55'), ('01', 'UNID01  ', 'V01', '01');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_LIVROS) VALUES ('01', 'UNID01  ', '5102', 'S'), ('01', 'UNID01  ', '5949', 'N');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_STS_NFE, ANFCD_FLAG_NOTA, ANFCD_FLAG_RSCD) VALUES
  ('01', 'UNID01  ', 'S', '0000000001', '20260110', 'VND', ' ', ' ', ' '),
  ('01', 'UNID01  ', 'S', '0000000002', '20260111', 'VND', 'P', ' ', ' '),
  ('01', 'UNID01  ', 'S', '0000000003', '20260112', 'V01', ' ', ' ', ' '),
  ('01', 'UNID01  ', 'S', '0000000004', '20260113', 'VND', 'P', ' ', ' '),
  ('01', 'UNID01  ', 'S', '0000000005', '20260114', 'VND', 'P', ' ', 'S'),
  ('01', 'UNID01  ', 'S', '0000000006', '20260210', 'VND', ' ', ' ', ' '),
  ('01', 'UNID01  ', 'S', '0000000007', '20260115', 'VND', NULL, NULL, NULL);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_COD_FISCAL) VALUES
  ('01', 'UNID01  ', 'S', '0000000001', '01', '5102'), ('01', 'UNID01  ', 'S', '0000000002', '01', '5102'),
  ('01', 'UNID01  ', 'S', '0000000003', '01', '5102'), ('01', 'UNID01  ', 'S', '0000000004', '01', '5949'),
  ('01', 'UNID01  ', 'S', '0000000005', '01', '5102'), ('01', 'UNID01  ', 'S', '0000000006', '01', '5102'),
  ('01', 'UNID01  ', 'S', '0000000007', '01', '5102');
)SQL"),
              "");
    auto submits = record_submits();
    generate({{offsetof(B, data_emi_ini), "0101202631012026"}, {offsetof(B, period_flag), "1"}});
    end();
    run();
    ASSERT_EQ(submitted.size(), 1u);
    ASSERT_FALSE(fe.message_boxes().empty());
    EXPECT_EQ(fe.message_boxes().front(),
              (std::string{
                  "Livro de Registro de Saídas: 5 nota(s) do período fora do livro: 2 NF-e não autorizada(s) (a "
                  "autorização vem do emissor de NF-e); 1 nota(s) não impressa(s); 1 sem código fiscal marcado "
                  "para os livros; 1 a lançar: execute TXBI0003 antes do arquivo"}));
}

// With block H and no inventory book of the period, a box says so and names
// the menu option that makes the book, as the menu names it (the book's name
// when no menu holds its screen), never a program code.
TEST_P(Txbp0001, AMissingInventoryBookNamesTheMenuOption) {
    const std::string missing = "Livro de Registro de Inventário não gerado para o período: execute a opção ";
    for (const auto& [menu, option] :
         {std::pair{std::string("INSERT INTO GRLAMENU (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA, AMENU_TEXTO, "
                                "AMENU_SENHA, AMENU_PRIORIDADE, AMENU_DISPONIVEL, AMENU_TIPO, AMENU_DESTINO, "
                                "AMENU_SUBMENU) VALUES ('0001', '0000000000', '21', 'Inventário do mês', ' ', "
                                "'9', 'S', 'N', 'TXBP0002', ' ');"),
                    std::string("Inventário do mês")},
          std::pair{std::string("DELETE FROM GRLAMENU;"), std::string("Registro de Inventário")}}) {
        SCOPED_TRACE(option);
        ASSERT_EQ(db->exec(menu), "");
        fe = screen::ScriptedFrontEnd{};
        submitted.clear();
        auto submits = record_submits();
        generate({{offsetof(B, data_emi_ini), "0101202631012026"}, {offsetof(B, period_flag), "1"},
                  {offsetof(B, block_h), "1"}, {offsetof(B, h_period_option), "1"}});
        end();
        run();
        ASSERT_EQ(submitted.size(), 1u);
        const std::vector<std::string> boxes = fe.message_boxes();
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), missing + "\"" + option + "\" do menu antes do arquivo"),
                  boxes.end())
            << ::testing::PrintToString(boxes);
    }
}

TEST_P(Txbp0001, TheSubmitsAnswerIsShown) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("txbp0001_" + erp::testing::backend_name(GetParam()) + "_" +
                               std::to_string(::getpid()) + ".par"))
                                 .string();
    const RecordingFake paths = parameter_file_at(path);
    generate({{offsetof(B, data_emi_ini), "0101202431012024"}, {offsetof(B, h_date_option), "0"}});
    fe.step('C', "SOBRE");
    end();
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00425");
    EXPECT_EQ(fe.screen_at(1).message, "Nome do Arquivo não pode estar em branco");
    const std::string record = record_at(path);
    EXPECT_EQ(record.substr(offsetof(R, first_day), 19), "0101202431012024018");
    EXPECT_EQ(fe.screens().size(), 3u) << "the window stays open";
    std::filesystem::remove(path);
}

// A run that wrote the file without the documents its report names: the
// box says so and where that report is.
TEST_P(Txbp0001, AFileWrittenWithoutDocumentsNamesItsReport) {
    erp::testing::TempFolder folder;
    const std::string path = (folder.path() / "LVFLGEFD").string();
    const std::string text = (folder.path() / "efd.txt").string();
    const RecordingFake paths = parameter_file_at(path);
    ScopedFake submit{routines::STDR0036, [&](Args a) {
                       std::memcpy(a[3].data, "02146", 5);
                       pgms::batch_report_path() = "/tmp/erp/relatorio-efd.txt";
                       return 0;
                   }};
    generate({{offsetof(B, data_emi_ini), "0101202631012026"},
              {offsetof(B, arquivo_texto), pad(text, 256)},
              {offsetof(B, h_date_option), "0"}});
    end();
    run();
    pgms::batch_report_path().clear();
    const std::vector<std::string> boxes = fe.message_boxes();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(),
                        "Arquivo SPED Fiscal gravado em " + text +
                            " sem os documentos nomeados no relatório /tmp/erp/relatorio-efd.txt"),
              boxes.end())
        << ::testing::PrintToString(boxes);
}

// A start read that fails: its message in a box, no window, and still the
// end steps (settings, path, launcher, locks).
TEST_P(Txbp0001, AFailingStartReadEndsWithABox) {
    ScopedFake company{routines::CHK00163, [](Args a) {
                           std::memcpy(a[2].data, "01599", 5);
                           return 0;
                       }};
    RecordingFake locks{routines::DA019R01};
    run();
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes(), (std::vector<std::string>{"Falha na Leitura do Registro selecionado"}));
    EXPECT_EQ(settings(), "1120A01111111110P1011000000");
    EXPECT_EQ(stored_path(), "");
    ASSERT_FALSE(launcher.calls().empty());
    EXPECT_EQ(launcher.calls().back().args[0], "E");
    ASSERT_EQ(locks.calls().size(), 1u);
    EXPECT_EQ(locks.calls()[0].args[0], "1");
}

// A parameter file that cannot be written is reported with LVFLGEFD and
// ends the program at once: nothing submitted; the end step still keeps
// the settings, tells the launcher and releases the locks.
TEST_P(Txbp0001, AParameterFileErrorEndsTheProgram) {
    RecordingFake paths{routines::STDR0037, [](Args a) {
                            text_store(a[1].bytes(), "/nonexistent-folder/sub/txbp0001.par");
                            return 0;
                        }};
    RecordingFake file_errors{routines::STDR0028};
    RecordingFake locks{routines::DA019R01};
    auto submits = record_submits();
    generate();
    end();
    run();
    EXPECT_TRUE(submitted.empty());
    ASSERT_EQ(file_errors.calls().size(), 1u);
    EXPECT_EQ(file_errors.calls()[0].args[0], "LVFLGEFD");
    EXPECT_EQ(file_errors.calls()[0].args[1].substr(0, 1), "3");
    EXPECT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(settings(), "1120A01111111110P1011000000");
    ASSERT_FALSE(launcher.calls().empty());
    EXPECT_EQ(launcher.calls().back().args[0], "E");
    ASSERT_EQ(locks.calls().size(), 1u);
    EXPECT_EQ(locks.calls()[0].args[0], "1");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Txbp0001);

}  // namespace
}  // namespace erp::txb
