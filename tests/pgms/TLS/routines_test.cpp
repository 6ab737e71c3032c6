// The stand-ins the receiving-interface manager calls, on both back ends:
// the company's parameter readers, the path store, the folder check, the
// company reader's state and country, the partner-type list, the print
// options and the import report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "outside/routine.hpp"
#include "routines/CBX/CBXP0019.hpp"
#include "routines/CHK/CHK00079.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/STDR/STDR0002.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "routines/TLS/TLSI0002.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::tls::routines_test {
namespace {

namespace fs = std::filesystem;
using outside::put;

using erp::testing::pad;

class RoutinesTest : public testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAPRMS VALUES ('CHK00142', '01', 'UNIDADE1', '" + pad("", 40) + "PESSOA');\n"
               "INSERT INTO GRLAPRMS VALUES ('CHK00096', '01', 'UNIDADE1', '      20240131');\n"
               "INSERT INTO GRLAPRMS VALUES ('CHK00096', '02', 'UNIDADE1', '      20231231');\n"
               "INSERT INTO GRLAMCST (AMCST_EMPRESA, AMCST_UNIDADE, AMCST_MOEDA_1, AMCST_MOEDA_2, AMCST_MOEDA_3) "
               "VALUES ('01', 'UNIDADE1', '00000', '00002', '00003');\n"
               "INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('Empresa', 'E', '00001', '01', 'UNIDADE1');\n"
               "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_RAZAO_SOCIAL, AEMPR_ESTADO, "
               "AEMPR_PAIS) VALUES ('E', '00001', '000000000000191', 'Empresa', 'SP', 'BR'), "
               "('F', '00002', '000000000000272', 'Fornecedor', 'RS', 'BR'), "
               "('C', '00003', '000000000000353', 'Cliente', 'MG', 'BR');\n"
               "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_TIPO_EMPRESA, "
               "WRENF_COD_EMPRESA, WRENF_SERIE_NF, WRENF_NUMERO_NF, WRENF_ANEXO, WRENF_STATUS) VALUES "
               "('01', 'UNIDADE1', '20240110', '0000000001', 'F', '00002', '1', '123', 'NOTA-A.XML', 'OK'), "
               "('01', 'UNIDADE1', '20240111', '0000000002', 'F', '00002', '1', '124', 'NOTA-B.XML', '  '), "
               "('02', 'UNIDADE1', '20240111', '0000000003', 'F', '00002', '1', '999', 'OUTRA.XML', 'ER');\n"
               "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_TIPO_EMPRESA, "
               "WRENF_COD_EMPRESA, WRENF_CGC_EMPRESA, WRENF_CPF_EMPRESA, WRENF_SERIE_NF, WRENF_NUMERO_NF, "
               "WRENF_ANEXO, WRENF_STATUS) VALUES ('01', 'UNIDADE1', '20240112', '1019584470', 'F', '00000', "
               "'011222333000181', '00000000000', '1', '000004521', 'NOVO.XML', 'ER');\n"
               "INSERT INTO UTLWRELG (WRELG_EMPRESA, WRELG_UNIDADE, WRELG_DATA, WRELG_HORA, WRELG_TIPO, WRELG_LINHA, "
               "WRELG_TIPOM, WRELG_MENSAGEM) VALUES "
               "('01', 'UNIDADE1', '20240112', '1019584470', 'NF', '000', 'E', "
               "'FORNECEDOR CNPJ 11.222.333/0001-81 NAO CADASTRADO'), "
               "('01', 'UNIDADE1', '20240112', '1019584470', 'LN', '001', 'E', 'CFOP 9999 NAO CADASTRADO'), "
               "('01', 'UNIDADE1', '20240112', '1019584470', 'LN', '001', 'A', 'AVISO');\n";
    }

    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        dir = fs::temp_directory_path() / ("tls-routines-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        DbTest::TearDown();
    }

    // A company record reader's answer: result code and record.
    template <std::size_t N>
    std::pair<std::string, std::string> reader(const char* id, const char* company, char code = '1') {
        Text<1> op(std::string_view(&code, 1));
        Text<N> record("antes");
        Num<5> rc;
        Text<2> c(company);
        Text<8> unit("UNIDADE1");
        call(std::string("PGMS\\CHK\\") + id + ".DLL", op, record, rc, c, unit, db->database_type, db->env_handle,
             db->conn_handle);
        return {std::string(rc.view()), record.str()};
    }

    std::string path_store(char code, const std::string& path, std::string* out = nullptr) {
        Text<1> op(std::string_view(&code, 1));
        Text<15> user("ADMIN");
        Text<8> id("TLSP0002");
        Num<2> number(Decimal(1));
        Text<256> p(path);
        Num<5> rc;
        Text<2> company("01");
        Text<8> unit("UNIDADE1");
        call(routines::CHK00079, op, user, id, number, p, rc, company, unit, db->database_type,
             db->env_handle, db->conn_handle);
        if (out) *out = std::string(p.trimmed());
        return std::string(rc.view());
    }

    fs::path dir;
};

TEST_P(RoutinesTest, ParameterReadersGiveTheStoredRecordOrTheirDefaults) {
    // Stored: the record as kept, blank-padded.
    EXPECT_EQ(reader<124>("CHK00142", "01"), std::make_pair(std::string("00000"), pad("", 40) + pad("PESSOA", 84)));
    // None stored: blanks, with the digit settings the other callers read.
    EXPECT_EQ(reader<50>("CHK00103", "01"), std::make_pair(std::string("00000"), pad("", 50)));
    EXPECT_EQ(reader<157>("CHK00143", "01").second, pad("", 157));
    EXPECT_EQ(reader<99>("CHK00097", "01").second, pad("    000000", 99));
    EXPECT_EQ(reader<151>("CHK00158", "01").second.substr(71, 25), "00000  00        00000000");
    // Another function code changes nothing.
    EXPECT_EQ(reader<50>("CHK00103", "01", '2'), std::make_pair(std::string("00000"), pad("antes", 50)));
}

TEST_P(RoutinesTest, CostRecordJoinsTheClosingDateAndTheCurrencies) {
    const auto both = reader<77>("CHK00096", "01");
    EXPECT_EQ(both.first, "00000");
    EXPECT_EQ(both.second, pad("      20240131" + std::string(32, ' ') + "000000000200003", 77));
    const auto record_only = reader<77>("CHK00096", "02");  // no currencies for company 02
    EXPECT_EQ(record_only, std::make_pair(std::string("00000"), pad("      20231231", 77)));
    EXPECT_EQ(reader<77>("CHK00096", "03"), std::make_pair(std::string("00003"), pad("antes", 77)));
}

TEST_P(RoutinesTest, PathStoreKeepsOnePathPerUserProgramAndNumber) {
    std::string got = "x";
    EXPECT_EQ(path_store('1', "velho", &got), "00000");
    EXPECT_EQ(got, "");  // never stored
    EXPECT_EQ(path_store('2', "/dados/xml"), "00000");
    EXPECT_EQ(path_store('2', "/dados/xml d'outro"), "00000");
    EXPECT_EQ(path_store('1', "", &got), "00000");
    EXPECT_EQ(got, "/dados/xml d'outro");
}

TEST_P(RoutinesTest, FolderCheckAsksForAReadableFolder) {
    const auto check = [&](const std::string& path) {
        Text<1> op("6");
        Text<256> first(path), second;
        Num<5> rc;
        call(routines::STDR0002, op, first, second, rc, db->database_type, db->env_handle, db->conn_handle);
        return std::string(rc.view());
    };
    std::ofstream(dir / "arquivo") << "x";
    EXPECT_EQ(check(dir.string()), "00000");
    EXPECT_EQ(check((dir / "falta").string()), "01472");
    EXPECT_EQ(check((dir / "arquivo").string()), "01472");
    EXPECT_EQ(check(""), "01472");
}

TEST_P(RoutinesTest, OwnCompanyGivesStateAndCountry) {
    Text<1> op("L"), kind, doc_kind;
    Num<5> code;
    Text<55> name;
    Num<15> cnpj;
    Num<11> cpf;
    Text<15> registration;
    Text<2> state, country;
    Num<5> rc;
    Text<2> company("01");
    Text<8> unit("UNIDADE1");
    call(routines::CHK00144, op, kind, code, name, cnpj, cpf, doc_kind, registration, state, country, rc,
         company, unit, db->database_type, db->env_handle, db->conn_handle);
    EXPECT_EQ(rc.view(), "00000");
    EXPECT_EQ(cnpj.view(), "000000000000191");
    EXPECT_EQ(state.view(), "SP");
    EXPECT_EQ(country.view(), "BR");
}

TEST_P(RoutinesTest, PartnerTypeListInOrder) {
    Text<1> list_code, type;
    Text<14> key;
    Num<2> count;
    Text<20> list;
    Num<5> rc;
    call(routines::CBXP0019, list_code, type, key, count, list, rc, db->database_type, db->env_handle,
         db->conn_handle);
    EXPECT_EQ(rc.view(), "00000");
    EXPECT_EQ(count.view(), "03");
    EXPECT_EQ(list.view(), pad("CEF", 20));
}

// The import report: the company's invoices with their status; the
// parameter file is deleted. Without its parameter file it leaves no report.
TEST_P(RoutinesTest, ImportReportListsTheCompanysInvoices) {
    const fs::path params = dir / "UTLLRECE", printed = dir / "relatorio.txt";
    std::ofstream(params) << pad("EMPRESA DE TESTE", 80) << '\n';
    const auto run = [&](std::string& print_path) {
        Text<8> kind("I12");
        Text<256> print(printed.string()), param(params.string());
        Num<5> rc;
        Text<15> user("ADMIN");
        Text<2> company("01");
        Text<8> unit("UNIDADE1");
        call(routines::TLSI0002, kind, print, param, rc, user, company, unit, db->database_type,
             db->env_handle, db->conn_handle);
        print_path = std::string(print.trimmed());
        return std::string(rc.view());
    };
    std::string print_path;
    EXPECT_EQ(run(print_path), "00000");
    EXPECT_EQ(print_path, printed.string());
    EXPECT_FALSE(fs::exists(params));
    const std::string report = erp::testing::file_bytes(printed);
    EXPECT_EQ(report.substr(0, 17), "EMPRESA DE TESTE\n");
    EXPECT_NE(report.find("Relat\xF3rio de Importa\xE7\xE3o de Recebimento"), std::string::npos);
    EXPECT_NE(report.find("10/01/2024  00:00:00  F-00002             1     123         NOTA-A.XML"),
              std::string::npos);
    // A supplier the file named only by its CNPJ, under that CNPJ; the
    // errors logged for it printed under it, the warnings not.
    EXPECT_NE(report.find("12/01/2024  10:19:58  11.222.333/0001-81  1     000004521   NOVO.XML"),
              std::string::npos);
    EXPECT_NE(report.find("Com erros\n            Nota: FORNECEDOR CNPJ 11.222.333/0001-81 NAO CADASTRADO\n"
                          "            Linha 001: CFOP 9999 NAO CADASTRADO\n"),
              std::string::npos);
    EXPECT_EQ(report.find("AVISO"), std::string::npos);
    EXPECT_NE(report.find("Validada"), std::string::npos);
    EXPECT_NE(report.find("N\xE3o validada"), std::string::npos) << report;
    EXPECT_EQ(report.find("OUTRA.XML"), std::string::npos);  // another company's
    EXPECT_NE(report.find("Total de notas fiscais: 3"), std::string::npos);

    RecordingFake file_error(routines::STDR0028);
    EXPECT_EQ(run(print_path), "01599");  // the parameter file is gone now
    EXPECT_EQ(print_path, "");
    ASSERT_EQ(file_error.calls().size(), 1u);
    EXPECT_EQ(file_error.calls()[0].args[0], "UTLLRECE");
}

// The print options in the session-record form show the option and hand
// it back unchanged.
TEST_P(RoutinesTest, PrintOptionsShowAndHandBackTheOption) {
    RecordingFake launcher(routines::STDR0038);
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd installed(fe);
    char record[386];
    std::memset(record, ' ', sizeof record);
    std::memcpy(record + 186, "21TLSP0002", 10);
    char env[4] = {}, conn[4] = {};
    call(routines::GENP0018, record, env, conn);
    EXPECT_EQ(std::string(record + 186, 10), "21TLSP0002");
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(fe.message_boxes()[0], "Op\u00e7\u00e3o de Impress\u00e3o: 12");
    ASSERT_EQ(launcher.calls().size(), 1u);
    EXPECT_EQ(launcher.calls()[0].args[0], "E");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RoutinesTest);

}  // namespace
}  // namespace erp::tls
