#include <gtest/gtest.h>

#include "routines/STDR/STDR0001.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0030.hpp"
#include "routines/STDR/STDR0034.hpp"
#include "routines/STDR/STDR0035.hpp"
#include "routines/STDR/STDR0043.hpp"
#include "runtime/call/program.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/outside/tail.hpp"

namespace dialogs_test {

namespace {

using erp::screen::DialogKind;
using erp::testing::Field;

TEST(Dialogs, RoutinesReachTheFrontEnd) {
    erp::screen::ScriptedFrontEnd fe;
    fe.answer('S');
    erp::screen::ScopedFrontEnd installed(fe);

    Field<62> text("Falta Arquivo de Conex\xe3o");
    erp::call(erp::routines::STDR0030, text);
    Field<1> show("S"), hide("N");
    Field<4> wait_help("2286");
    erp::call(erp::routines::STDR0043, show, wait_help);
    erp::call(erp::routines::STDR0043, hide, wait_help);
    Field<1> request("B"), answer("N");
    Field<4> question("2293");
    Field<15> user("ADMIN"), type("SYBASEANY");
    erp::call(erp::routines::STDR0034, request, answer, question, user, type);
    EXPECT_EQ(answer.view(), "S");
    Field<5> version("01.05");
    Field<8> date("18/10/21"), program("GENP0004");
    erp::call(erp::routines::STDR0035, version, date, program);
    Field<1> op("A");
    Field<18> key("CONEXAO");
    Field<4> env, conn;
    erp::call(erp::routines::STDR0001, op, key, program, user, type, env, conn);
    Field<8> file("MTLLRECE");
    Field<2> status("35");
    erp::call(erp::routines::STDR0028, file, status, env, conn);

    const auto& d = fe.dialogs();
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[0].kind, DialogKind::MessageBox);
    EXPECT_EQ(d[0].texts.at(0), "Falta Arquivo de Conexão");
    EXPECT_EQ(d[1].kind, DialogKind::WaitOn);
    EXPECT_EQ(d[1].texts.at(0), "Aguarde ! Programa em Processamento");
    EXPECT_EQ(d[2].kind, DialogKind::WaitOff);
    EXPECT_EQ(d[3].kind, DialogKind::Options);
    EXPECT_EQ(d[3].texts.at(1), "Confirma a execução do Programa ?");
    EXPECT_EQ(d[4].kind, DialogKind::About);
    EXPECT_EQ(d[4].texts, (std::vector<std::string>{"01.05", "18/10/21", "GENP0004"}));
    EXPECT_EQ(d[5].kind, DialogKind::Help);
    EXPECT_EQ(d[6].kind, DialogKind::MessageBox);
    EXPECT_EQ(d[6].texts.at(0), "Erro no arquivo MTLLRECE - status 35");
}

TEST(Dialogs, WithoutAFrontEndTheAnswerStaysAndNothingThrows) {
    ASSERT_FALSE(erp::screen::has_front_end());
    Field<1> request("B"), answer("N");
    Field<4> question("2293");
    Field<15> user, type;
    EXPECT_EQ(erp::call(erp::routines::STDR0034, request, answer, question, user, type), 0);
    EXPECT_EQ(answer.view(), "N");
    Field<1> show("S");
    EXPECT_EQ(erp::call(erp::routines::STDR0043, show, question), 0);
}

}  // namespace

}  // namespace dialogs_test
