#include "runtime/screen/terminal_front_end.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "runtime/fields/charset.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/screen/row_notes.hpp"
#include "tests/support/terminal_keys.hpp"

namespace terminal_test {

namespace {

using namespace erp::screen;
using erp::screen::testing::Grid;
using erp::screen::testing::Keys;
using Kind = Key::Kind;

// A small screen: head at 0, mode byte 130, result 150, fields from 160.
const ScreenLayout kLayout{"PGMS\\TST\\TSTP0001", 300, 0, 130};
constexpr std::size_t kResult = 150, kName = 160, kCode = 170, kPass = 175, kRow = 183, kRows = 200;

const std::vector<FieldDef> kFields{{"RESULT", kResult, 5}, {"NOME", kName, 10}, {"CODIGO", kCode, 4},
                                   {"SENHA", kPass, 8},     {"LINHA", kRow, 2},   {"LISTA", kRows, 40}};

const char* kSample = R"(# a test screen
screenset PGMS\TST\TSTP0001
window WIN-TSTP0001 title "Cadastro de Opções"
label 1,2 "Preencha:"
field NOME 3,12 entry text upper label "Descrição" help 70
  raise C NOME-SAIU
field CODIGO 4,12 entry digits label "Código"
field SENHA 5,12 entry secret label "Senha"
table LISTA 7,2 lines 2 width 10 max 4 select LINHA
column 0 10 "Itens"
key Enter "Gravar"
  raise C CONFERE
  raise P GRAVA if RESULT = "00000"
  close if RESULT = "00000"
key F3 "Sobre"
  raise C SOBRE
)";

Description checked(const char* text, const ScreenLayout& layout = kLayout,
                    const std::vector<FieldDef>& fields = kFields, const std::vector<EventDef>* events = nullptr) {
    Description d = parse_description(text);
    check_description(d, layout, fields, events);
    return d;
}

struct Block {
    std::string control = std::string(kControlSize, ' ');
    std::string data = std::string(300, ' ');
    std::string third = std::string(kThirdSize, ' ');
    Block() {
        data.replace(0, 2, "00");
        data.replace(64, 4, "0000");
        data.replace(kResult, 5, "00000");
        data.replace(kCode, 4, "0000");
        control.replace(kScreensetAt, 17, "PGMS\\TST\\TSTP0001");
    }
    std::string field(std::size_t at, std::size_t n) const { return data.substr(at, n); }
};

// Runs one screen call through a form, as the front end does, and returns
// "letter event".
std::string call_once(Form& f, Block& b, Keys& keys, Grid& g, bool first = false) {
    std::span<char> data(b.data.data(), b.data.size());
    if (first) f.start(data); else f.sync(data);
    for (;;) {
        if (auto r = f.next_event(data)) {
            ScreenCall call({b.control.data(), b.control.size()}, data, {b.third.data(), b.third.size()}, kLayout);
            call.raise(r->letter, r->event);
            std::string ev(r->event);
            return std::string(1, r->letter) + " " + ev;
        }
        f.draw(g, data);
        f.key(keys.next(), data);
    }
}

TEST(Description, ReadsFieldsTablesKeysAndSteps) {
    const Description d = parse_description(kSample);
    EXPECT_EQ(d.screenset, "PGMS\\TST\\TSTP0001");
    ASSERT_EQ(d.windows.size(), 1u);
    const Window& w = d.windows[0];
    EXPECT_EQ(w.title, erp::utf8_to_latin1("Cadastro de Opções"));
    ASSERT_EQ(w.fields.size(), 3u);
    EXPECT_EQ(w.fields[0].label, erp::utf8_to_latin1("Descrição"));
    EXPECT_EQ(w.fields[0].help, 70);
    ASSERT_EQ(w.fields[0].on_leave.size(), 1u);
    EXPECT_EQ(w.fields[0].on_leave[0].event, "NOME-SAIU");
    EXPECT_EQ(w.fields[1].kind, FieldKind::Digits);
    EXPECT_EQ(w.fields[2].kind, FieldKind::Secret);
    const KeyBinding* enter = w.key("Enter");
    ASSERT_NE(enter, nullptr);
    ASSERT_EQ(enter->steps.size(), 3u);
    EXPECT_EQ(enter->steps[1].letter, 'P');
    ASSERT_EQ(enter->steps[1].when.size(), 1u);
    EXPECT_EQ(enter->steps[1].when[0].name, "RESULT");
    EXPECT_EQ(enter->steps[2].kind, Step::Kind::Close);
    EXPECT_EQ(w.tables.at(0).columns.at(0).heading, "Itens");
    EXPECT_NO_THROW(checked(kSample));
}

TEST(Description, ErrorsNameTheLine) {
    struct Case { const char* text; const char* says; };
    const Case cases[] = {
        {"screenset A\nwindow W\nkey F13 \"x\"\n", "linha 3"},
        {"screenset A\nwindow W\nraise C X\n", "linha 3"},
        {"screenset A\nwindow W\nfield F 1,1 entry typed\n", "linha 3"},
        {"screenset A\nwindow W\nfield F 1,1 entry number \"ZZ?9\"\n", "linha 3"},
        {"screenset A\nwindow W\nfield F 1,1 entry text clock\n", "linha 3"},
        {"screenset A\nwindow W\nfield F 2,5 show text label \"Longo\"\n", "rótulo \"Longo\" não cabe"},
        {"screenset A\nwindow W\nkey Enter\n  repeat\n    set X \"1\"\n  until X = \"1\"\n", "linha 6"},
        {"screenset A\nwindow W\nkey Enter\n  repeat\n    raise C X\nkey F2\n", "linha 6"},
        {"screenset A\nwindow W\nkey F2\non F3\n", "linha 4"},
        {"screenset A\nwindow W\naction \"x\"\n", "linha 3"},
        {"screenset A\nwindow W\nkey S-F13\n", "linha 3"},
        {"screenset A\nwindow W\nkey Enter\n  raise C NOME-DE-EVENTO-LONGO-DEMAIS\n", "linha 4"},
        {"screenset A\nwindow W\nlabel 1,1 \"sem fim\n", "linha 3"},
        {"screenset A\nwindow W\nkey Enter\n  raise C X if RESULT \"1\"\n", "linha 4"},
        {"window W\n", "screenset"},
    };
    for (const Case& c : cases) {
        try {
            parse_description(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// A description names its program's fields and events; anything else, or a
// part or a table that does not fit its field, is refused when loaded.
TEST(Description, CheckRefusesWhatTheProgramDoesNotHave) {
    const std::vector<FieldDef> fields{{"RESULT", 150, 5}, {"FORA", 295, 10}, {"LISTA", 200, 40},
                                       {"VALOR", 160, 9},  {"DATA", 170, 6}};
    const std::vector<EventDef> events{{'C', "SOBRE"}, {'A', ""}};
    const char* bad[] = {
        "screenset S\nwindow W\nkey Enter \"Ok\"\n  set NADA \"1\"\n",
        "screenset S\nwindow W\nfield NADA 1,1 show\n",
        "screenset S\nwindow W\nfield FORA 1,1 show\n",                 // past the block's end
        "screenset S\nwindow W\nfield RESULT(4:3) 1,1 show\n",          // past the field's end
        "screenset S\nwindow W\nfield RESULT(0:1) 1,1 show\n",
        "screenset S\nwindow W\ntable LISTA 1,1 width 50\n",            // not one row fits
        "screenset S\nwindow W\ntable LISTA 1,1 width 10 max 5\n",      // four rows fit
        "screenset S\nwindow W title NADA\n",
        "screenset S\nwindow W\nkey Enter \"Ok\"\n  show OUTRA\n",
        "screenset S\nwindow W\nkey Enter \"Ok\"\n  copy NADA RESULT\n",
        "screenset S\nwindow W\nkey Enter \"Ok\"\n  raise C NAO-EXISTE\n",    // an event the program lacks
        "screenset S\nwindow W\nkey Enter \"Ok\"\n  raise P SOBRE\n",         // known name, other letter
        "screenset S\nwindow W\nfield VALOR 1,1 show number \"ZZZ.ZZ9,99\"\n",  // shows 8 of 9 digits
        "screenset S\nwindow W\nfield DATA 1,1 show date\n",            // a date has 8 digits
        "screenset S\nwindow W\nkey F5\n  raise C SOBRE\n",           // a key the key bar would not name
        // a field's key that asks for the field's check itself (the form runs it after a pick)
        "screenset S\nwindow W\nfield VALOR 1,1 entry number \"-Z.ZZZ.ZZ9,99\"\n  raise C SOBRE\non F2 \"Consulta\"\n"
        "  raise C SOBRE\n",
    };
    for (const char* text : bad) {
        Description d = parse_description(text);
        EXPECT_THROW(check_description(d, kLayout, fields, &events), DescriptionError) << text;
    }
    Description good = parse_description(
        "screenset S\nwindow W\nfield VALOR 1,1 show number \"-Z.ZZZ.ZZ9,99\"\nkey F1 \"Ajuda\"\n  raise A QUALQUER\n"
        "  raise C SOBRE\n");
    EXPECT_NO_THROW(check_description(good, kLayout, fields, &events));
    EXPECT_NO_THROW(check_description(good, kLayout, fields, nullptr));  // no events registered: not checked
}

// A value stands before the next label on its line with a blank between
// them, as a label stands before its value; it may not run into the next
// value or a fixed text either. Fields shown under different conditions
// may share columns.
TEST(Description, AValueThatReachesTheNextLabelIsRefused) {
    struct Case {
        const char* fields;  // after "screenset S\nwindow W\n"
        bool accepted;
    };
    const Case cases[] = {
        {"field NOME 1,10 show\nfield CODIGO 1,25 show label \"Cod\"\n", true},   // NOME ends at 19, a blank at 20
        {"field NOME 1,10 show\nfield CODIGO 1,24 show label \"Cod\"\n", false},  // the label at 20
        {"field NOME 1,10 show\nfield CODIGO 1,22 show label \"Cod\"\n", false},  // over the value
        {"field NOME 1,10 show\nfield CODIGO 1,20 show\n", true},                   // a value right after
        {"field NOME 1,10 show\nfield CODIGO 1,19 show\n", false},                  // into the next value
        {"field NOME 1,10 show\nlabel 1,21 \"Texto\"\n", true},
        {"field NOME 1,10 show\nlabel 1,20 \"Texto\"\n", false},
        {"field NOME 1,10 show\nfield CODIGO 2,12 show label \"Cod\"\n", true},  // another line
        {"field NOME 1,10 show when LINHA = \"01\"\nfield CODIGO 1,12 show label \"Cod\" when LINHA = \"02\"\n",
         true},
    };
    for (const Case& c : cases) {
        Description d = parse_description(std::string("screenset S\nwindow W\n") + c.fields);
        if (c.accepted) {
            EXPECT_NO_THROW(check_description(d, kLayout, kFields, nullptr)) << c.fields;
            continue;
        }
        try {
            check_description(d, kLayout, kFields, nullptr);
            ADD_FAILURE() << "accepted: " << c.fields;
        } catch (const DescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find("alcança"), std::string::npos) << e.what();
        }
    }
}

TEST(Description, NamesResolveToFieldsPartsAndTheHead) {
    const ScreenLayout layout{"PGMS\\TST\\TSTP0001", 300, 8, 138};
    const std::vector<FieldDef> fields{{"USER-NAME", 176, 80}};
    EXPECT_EQ(resolve_area("USER-NAME", layout, fields), (Area{176, 80}));
    EXPECT_EQ(resolve_area("USER-NAME(1:50)", layout, fields), (Area{176, 50}));
    EXPECT_EQ(resolve_area("USER-NAME(80:1)", layout, fields), (Area{255, 1}));
    EXPECT_EQ(resolve_area("MESSAGE", layout, fields), (Area{10, 62}));
    EXPECT_EQ(resolve_area("MODE", layout, fields), (Area{138, 1}));
    for (const char* bad : {"USER-NAME(80:2)", "USER-NAME(1:0)", "USER-NAME(1:5", "USER-NAME(a:5)", "NOME"})
        EXPECT_FALSE(resolve_area(bad, layout, fields)) << bad;
}

TEST(Description, PathOfAScreensetStaysUnderItsFolder) {
    EXPECT_EQ(description_path("/s", "PGMS\\GEN\\GENP0004   "), std::filesystem::path("/s/GEN/GENP0004.scr"));
    for (const char* bad : {"PGMS\\..\\GENP0004", "PGMS\\GEN\\genp0004", "GEN\\GENP0004", "PGMS\\GEN\\", "PGMS\\A\\B\\C",
                            "PGMS\\GEN/X\\Y"})
        EXPECT_THROW(description_path("/s", bad), DescriptionError) << bad;
}

class FormTest : public ::testing::Test {
protected:
    Form form{parse_description(kSample), kLayout, kFields};
    Block b;
    Keys keys;
    Grid grid;
};

TEST_F(FormTest, FirstFieldAsksForItsHelpLine) {
    EXPECT_EQ(call_once(form, b, keys, grid, true), "H NOME");
    EXPECT_EQ(b.field(64, 4), "0070");
}

TEST_F(FormTest, FieldsTakeNoMoreThanTheirWidthAndTheirKind) {
    call_once(form, b, keys, grid, true);  // help
    keys.type("Ação de teste longa").add(Key::of(Kind::Tab)).type("12x3456").add(Key::of(Kind::Tab))
        .type("abcdefghij").add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C NOME-SAIU");
    EXPECT_EQ(erp::latin1_to_utf8(b.field(kName, 10)), "AÇÃO DE TE");  // in capitals, as the field says
    EXPECT_EQ(b.field(kName + 10, 4), "0000");  // the next field is untouched by the long text
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    EXPECT_EQ(b.field(kCode, 4), "1234");  // digits only, right-aligned; a full field takes no more
    EXPECT_EQ(b.field(kPass, 8), "abcdefgh");
}

// An event raised by a field left changed names that field (its label and
// the value it held), so that a refusal without words of its program's own
// can say what it is about; an event of a window's key names none.
TEST_F(FormTest, AnEventRaisedByAFieldNamesTheField) {
    call_once(form, b, keys, grid, true);  // help
    keys.type("prensa").add(Key::of(Kind::Tab));
    EXPECT_EQ(call_once(form, b, keys, grid), "C NOME-SAIU");
    EventField f = event_field();
    EXPECT_EQ(erp::latin1_to_utf8(f.label), "Descrição");
    EXPECT_EQ(f.value, "PRENSA    ");
    keys.add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    f = event_field();
    EXPECT_EQ(f.label, "");
    EXPECT_EQ(f.value, "");
}

// What the person typed is told apart from what the description's steps
// write; the events of a key that closes the screen say they are leaving,
// and a leaving the program stops runs no further step.
TEST(LeavingForm, TypedFieldsAndALeavingTheProgramMayStop) {
    const char* text = R"(screenset PGMS\TST\TSTP0001
window WIN-TSTP0001 title "Cadastro"
field NOME 3,12 entry text label "Nome"
field CODIGO 4,12 entry digits label "Código"
key F5 "Gravar"
  set CODIGO "0042"
  raise P GRAVA
key Esc "Sair"
  raise B TABELA
  close
)";
    Form f{checked(text), kLayout, kFields};
    Block b;
    Keys keys;
    Grid grid;
    std::span<char> data(b.data.data(), b.data.size());
    f.start(data);
    EXPECT_EQ(f.entry_fields(), (std::vector<FieldDef>{{"NOME", kName, 10}, {"CODIGO", kCode, 4}}));
    keys.type("ana").add(Key::f(5));
    EXPECT_EQ(call_once(f, b, keys, grid), "P GRAVA");
    EXPECT_FALSE(leaving());
    EXPECT_EQ(f.take_typed(), (std::vector<FieldDef>{{"NOME", kName, 10}}));  // not the code the key set
    EXPECT_TRUE(f.take_typed().empty());
    keys.add(Key::of(Kind::Esc));
    EXPECT_EQ(call_once(f, b, keys, grid), "B TABELA");
    EXPECT_TRUE(leaving());
    stop_leaving();  // the program was told to stay: the close goes
    keys.add(Key::f(5));
    EXPECT_EQ(call_once(f, b, keys, grid), "P GRAVA");
    EXPECT_NE(b.data[130], 'F');
    keys.add(Key::of(Kind::Esc));
    EXPECT_EQ(call_once(f, b, keys, grid), "B TABELA");
    EXPECT_EQ(call_once(f, b, keys, grid), "  ");  // told nothing: the close follows
    EXPECT_TRUE(leaving());
    EXPECT_EQ(b.data[130], 'F');
    // A screen that saves nothing has no fields to lose.
    Form list{checked(R"(screenset PGMS\TST\TSTP0001
window WIN-TSTP0001 title "Lista"
field NOME 3,12 entry text label "Filtro"
key Esc "Sair"
  close
)"), kLayout, kFields};
    EXPECT_TRUE(list.entry_fields().empty());
}

// The cursor after a refused save on a field the window shown does not
// hold: a window a key of the shown one opens as a dialog is opened over
// it, without that key's own steps (the row they would choose) nor the
// window's opening steps (the program has put the refused row in the
// block), and Esc goes back to the window below; a window a key opens
// only after asking the program is not opened, and a field no such window
// holds as an entry field moves nothing.
TEST(RefusedField, AFieldOfAWindowAKeyOpensIsShownInThatWindow) {
    const char* text = R"(screenset PGMS\TST\TSTP0001
window WIN-TSTP0001 title "Nota"
field CODIGO 4,12 entry digits label "Código"
key F7 "Detalhe"
  raise C DETALHE
  dialog WIN3-TSTP0001 if RESULT = "00000"
key F8 "Linhas"
  set LINHA "01"
  dialog WIN2-TSTP0001
key Enter "Gravar"
  raise C CONFERE
  raise P GRAVA if RESULT = "00000"
window WIN2-TSTP0001 title "Linhas"
open
  raise C MOSTRA
field SENHA 2,12 show label "Senha"
field NOME 3,12 entry text label "Nome"
key Esc "Voltar"
  back
window WIN3-TSTP0001 title "Detalhe"
field NOME 3,12 entry text label "Nome"
key Esc "Voltar"
  back
)";
    Form form{checked(text), kLayout, kFields};
    Block b;
    b.data.replace(kRow, 2, "03");
    const std::span<char> data(b.data.data(), b.data.size());
    form.start(data);
    EXPECT_FALSE(form.next_event(data).has_value());
    EXPECT_FALSE(form.point_at(kPass, 8, data));  // shown there, not typed
    EXPECT_EQ(form.window().name, "WIN-TSTP0001");
    ASSERT_TRUE(form.point_at(kName, 10, data));
    EXPECT_EQ(form.window().name, "WIN2-TSTP0001");
    EXPECT_EQ(form.focus_name(), "NOME");
    EXPECT_FALSE(form.next_event(data).has_value());  // no MOSTRA
    EXPECT_EQ(b.field(kRow, 2), "03");
    form.key(Key::of(Kind::Esc), data);
    EXPECT_FALSE(form.next_event(data).has_value());
    EXPECT_EQ(form.window().name, "WIN-TSTP0001");
    EXPECT_EQ(form.focus_name(), "CODIGO");
}

TEST_F(FormTest, DigitsFieldStopsWhenFullAndBackspaceTakesTheLastDigit) {
    call_once(form, b, keys, grid, true);
    keys.add(Key::of(Kind::Tab)).type("12345").add(Key::of(Kind::Backspace)).type("9").add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    EXPECT_EQ(b.field(kCode, 4), "1239");
}

TEST_F(FormTest, EditingKeysMoveInsideTheField) {
    call_once(form, b, keys, grid, true);
    keys.type("ABCD").add(Key::of(Kind::Home)).add(Key::of(Kind::Delete)).add(Key::of(Kind::End)).type("E")
        .add(Key::of(Kind::Left)).add(Key::of(Kind::Left)).add(Key::of(Kind::Backspace)).add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C NOME-SAIU");
    EXPECT_EQ(b.field(kName, 10), "BDE       ");
}

TEST_F(FormTest, KeysTheDescriptionDoesNotNameDoNothing) {
    call_once(form, b, keys, grid, true);
    const std::string before = b.data;
    keys.add(Key::f(12)).add(Key::of(Kind::Esc)).add(Key::f(2)).add(Key::of(Kind::PageDown)).add(Key::of(Kind::Other))
        .add(Key::chr(0x263A)).add(Key::chr(7)).add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    EXPECT_EQ(b.data.substr(150), before.substr(150));  // only the letter and event were written
}

TEST_F(FormTest, EnterRunsItsStepsOneReturnAtATimeWhileTheResultAllows) {
    call_once(form, b, keys, grid, true);
    // Enter moves through the fields; on the table (the last item) it is the key.
    keys.add(Key::of(Kind::Enter)).add(Key::of(Kind::Enter)).add(Key::of(Kind::Enter)).add(Key::of(Kind::Enter));
    EXPECT_EQ(call_once(form, b, keys, grid), "C CONFERE");
    EXPECT_EQ(call_once(form, b, keys, grid), "P GRAVA");
    EXPECT_EQ(call_once(form, b, keys, grid), "  ");
    EXPECT_EQ(b.data[130], 'F');  // close ends the program's loop
    // A refused check stops the save.
    Block b2;
    Form f2{parse_description(kSample), kLayout, kFields};
    call_once(f2, b2, keys, grid, true);
    keys.add(Key::f(3));  // nothing pending after the help: SOBRE
    EXPECT_EQ(call_once(f2, b2, keys, grid), "C SOBRE");
    for (int i = 0; i < 4; ++i) keys.add(Key::of(Kind::Enter));
    EXPECT_EQ(call_once(f2, b2, keys, grid), "C CONFERE");
    b2.data.replace(kResult, 5, "00250");
    keys.add(Key::f(3));
    EXPECT_EQ(call_once(f2, b2, keys, grid), "C SOBRE");  // GRAVA and close were skipped
    EXPECT_NE(b2.data[130], 'F');
}

TEST_F(FormTest, TableRowsMoveTheChosenRowWithinTheShownRows) {
    b.data.replace(kRows, 30, "primeiro  segundo   terceiro  ");
    b.data.replace(kRow, 2, "01");
    call_once(form, b, keys, grid, true);
    keys.add(Key::of(Kind::BackTab)).add(Key::of(Kind::Down)).add(Key::of(Kind::Down)).add(Key::of(Kind::Down))
        .add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    EXPECT_EQ(b.field(kRow, 2), "03");  // three rows shown: the fourth is blank
    form.draw(grid, {b.data.data(), b.data.size()});
    EXPECT_EQ(grid.row(8), "  Itens");
    EXPECT_EQ(grid.row(9), "  segundo");  // two lines, scrolled to keep row 3 in sight
    EXPECT_EQ(grid.row(10), "  terceiro");
    keys.add(Key::of(Kind::PageUp)).add(Key::f(3));
    call_once(form, b, keys, grid);
    EXPECT_EQ(b.field(kRow, 2), "01");
}

TEST_F(FormTest, DrawsTitleLabelsMaskedSecretAndTheHeadLines) {
    b.data.replace(kName, 10, erp::utf8_to_latin1("Ação      "));
    b.data.replace(kPass, 8, "abc     ");
    b.data.replace(2, 62, std::string(erp::utf8_to_latin1("Senha Inválida")).append(48, ' '));
    b.data.replace(68, 62, std::string(erp::utf8_to_latin1("Digite a Matrícula")).append(44, ' '));
    form.start({b.data.data(), b.data.size()});
    form.draw(grid, {b.data.data(), b.data.size()});
    EXPECT_NE(grid.row(0).find("Cadastro de Opções"), std::string::npos);
    EXPECT_EQ(grid.row(2), "  Preencha:");
    EXPECT_EQ(grid.row(4), "  Descrição Ação");
    EXPECT_EQ(grid.row(6), "      Senha ***");
    EXPECT_EQ(grid.row(21), "Enter=Gravar  F3=Sobre");
    EXPECT_EQ(grid.row(22), "Senha Inválida");
    EXPECT_EQ(grid.row(23), "Digite a Matrícula");
    EXPECT_EQ(grid.cursor_, std::make_pair(4, 16));
}

TEST(FrontEnd, DialogsAnswerOnlyTheirKeys) {
    Keys keys;
    Grid grid;
    TerminalFrontEnd fe(grid, keys, "/nowhere");
    keys.type("x").add(Key::of(Kind::Enter)).type("s");
    EXPECT_EQ(fe.options_question('B', erp::utf8_to_latin1("Confirma a execução do Programa ?")), 'S');
    EXPECT_NE(grid.all().find("Confirma a execução do Programa ?"), std::string::npos);
    keys.add(Key::f(1)).add(Key::of(Kind::Esc));
    EXPECT_EQ(fe.options_question('B', "?"), 'N');
    keys.type("a").add(Key::of(Kind::Enter));
    fe.message_box(erp::utf8_to_latin1("Acesso Inválido                 "));
    EXPECT_NE(grid.all().find("| Acesso Inválido"), std::string::npos);
    EXPECT_NE(grid.all().find("+- Mensagem -"), std::string::npos);  // no caption: the plain title
    EXPECT_TRUE(keys.empty());
    keys.add(Key::of(Kind::Enter));
    fe.message_box(erp::utf8_to_latin1("Opção Inválida"), erp::utf8_to_latin1("Erro na Execução do Aplicativo"));
    EXPECT_NE(grid.all().find("+- Erro na Execução do Aplicativo -"), std::string::npos);
    EXPECT_TRUE(keys.empty());
    // A database's message wider than the screen is wrapped at its blanks,
    // its end still on the screen.
    keys.add(Key::of(Kind::Enter));
    fe.message_box("Erro no banco de dados: [57P01] (35) FATAL: terminating connection due to administrator "
                   "command; server closed the connection unexpectedly (fim)");
    EXPECT_NE(grid.all().find("| Erro no banco de dados: [57P01] (35) FATAL: terminating connection due"),
              std::string::npos)
        << grid.all();
    EXPECT_NE(grid.all().find("unexpectedly (fim)"), std::string::npos) << grid.all();
    fe.help_viewer('I', "CONEXAO", "GENP0004");  // readies the viewer: shows nothing, waits for nothing
    fe.wait_indicator(true, erp::utf8_to_latin1("Aguarde ! Programa em Processamento"));
    EXPECT_NE(grid.all().find("Aguarde ! Programa em Processamento"), std::string::npos);
}

TEST(FrontEnd, AMissingDescriptionIsAScreenError) {
    Keys keys;
    Grid grid;
    TerminalFrontEnd fe(grid, keys, "/nowhere");
    Block b;
    ScreenCall call({b.control.data(), b.control.size()}, {b.data.data(), b.data.size()},
                    {b.third.data(), b.third.size()}, kLayout);
    EXPECT_THROW(fe.screen(call), ScreenError);
}

// ---------------------------------------------------------------- the
// constructs of the larger screens: number, date and time fields, a field's
// own key, Shift keys, a menu of actions, a paged table, steps before each
// key, a repeat, a copy and a dialog over a list.

const ScreenLayout kRichLayout{"PGMS\\TST\\TSTP0002", 600, 0, 130};
constexpr std::size_t kValue = 160, kAccount = 169, kDate = 195, kTime = 203, kEnd = 209, kFirst = 218,
                      kTotal = 227, kGroup = 236, kCopy = 436, kFlag = 442;
const std::vector<FieldDef> kRichFields{
    {"RESULT", 150, 5},    {"VALOR", kValue, 9},     {"CODE", kAccount, 6},   {"CODE-NAME", 175, 20},
    {"DATA", kDate, 8},    {"HORA", kTime, 6},       {"GROUP-END", kEnd, 9},  {"FIRST-END", kFirst, 9},
    {"ROW-COUNT", kTotal, 9}, {"GROUP", kGroup, 200}, {"COPIA", kCopy, 6},     {"FLAG", kFlag, 1}};
const char* kPicture = "-Z.ZZZ.ZZ9,99";

const char* kRich = R"(screenset PGMS\TST\TSTP0002
window WIN-TSTP0002 title "Lançamentos"
before
  copy CODE COPIA
field VALOR 2,20 entry number "-Z.ZZZ.ZZ9,99" label "Valor"
field CODE 3,20 entry digits label "Conta"
  raise C CONTA
on F2 "Consulta"
  raise C LOOKUP-CONTA
field CODE-NAME 3,30 show
field DATA 4,20 entry date label "Data"
field HORA 5,20 show time clock label "Hora"
table GROUP 7,2 lines 5 width 20 paged GROUP-END FIRST-END ROW-COUNT
  raise C MONTA-GRUPO
column 0 20 "Linhas"
key S-F5 "Repetir"
  set FLAG "N"
  repeat
    raise C PROXIMO
  until FLAG = "S"
  raise C FIM-REPETIR
menu F12 "Ações"
action "Limpar valor"
  raise C LIMPA
action "Detalhe"
  dialog WIN2-TSTP0002
key Esc "Sair"
  close

window WIN2-TSTP0002 title "Detalhe"
field FLAG 2,10 entry upper label "Marca"
key Esc "Voltar"
  back
)";

std::string counter(std::size_t n) { return fmt::format("{:09}", n); }

// A list reader's window side: 500 rows, groups of 10 ending at GROUP-END.
struct RichRun : erp::screen::testing::ScreenRun {
    RichRun() : ScreenRun(parse_description(kRich), kRichLayout, kRichFields) {
        put(150, "00000");
        put(kValue, "000000000");
        put(kAccount, "000000");
        put(kDate, "13122026");
        put(kEnd, counter(10));
        put(kFirst, counter(10));
        put(kTotal, counter(500));
        fill();
    }
    void fill() {
        const std::size_t end = std::stoul(at(kEnd, 9));
        for (std::size_t i = 0; i < 10; ++i) put(kGroup + i * 20, fmt::format("LINHA {:04}          ", end - 9 + i));
    }
    std::vector<std::string> go(bool first = false) {
        return run([&](const std::string& e) { if (e == "C MONTA-GRUPO") fill(); }, first);
    }
};

TEST(RichScreen, NumberFieldsShowAndTakeDecimalsAndNegativeAmounts) {
    RichRun s;
    s.put(kValue, "00012345p");  // -1234,50: the sign in the last byte
    s.go(true);
    EXPECT_TRUE(s.shown().shows("-1234,5")) << s.grid.all();  // typed form while the cursor is in it
    s.keys.add(Kind::Delete).type("987x65,432,1").add(Kind::Tab);
    s.go();
    EXPECT_EQ(s.at(kValue, 9), "009876543");                   // seven integers and two decimals at most
    EXPECT_TRUE(s.shown().shows(erp::edit(erp::Decimal::parse("98765.43"), kPicture))) << s.grid.all();
    s.keys.add(Kind::BackTab).add(Kind::End).type("-").add(Kind::Backspace).type("5").add(Kind::Tab);
    s.go();
    EXPECT_EQ(s.at(kValue, 9), "00987654u");                   // -98765,45
    EXPECT_TRUE(s.shown().shows(erp::edit(erp::Decimal::parse("-98765.45"), kPicture))) << s.grid.all();
    EXPECT_TRUE(s.shown().shows("-   98.765,45")) << s.grid.all();
    // A value the program sets shows at once, in the typed form too.
    s.keys.add(Kind::BackTab);
    s.go();
    s.put(kValue, "000000000");
    s.form.sync(s.block());
    EXPECT_FALSE(s.shown().shows("98765")) << s.grid.all();
}

TEST(RichScreen, DatesAndTimesShowWithSeparatorsAndTheClockMoves) {
    RichRun s;
    s.go(true);
    const std::string& shown = s.shown().all();
    EXPECT_NE(shown.find("Data 13/12/2026"), std::string::npos) << shown;
    const std::string time = s.at(kTime, 6);  // the clock field holds the time now
    EXPECT_EQ(s.grid.row(6).substr(20), time.substr(0, 2) + ":" + time.substr(2, 2) + ":" + time.substr(4, 2));
    s.put(kTime, "000000");
    s.keys.add(Kind::Tick);
    s.go();
    EXPECT_NE(s.at(kTime, 6), "000000");  // a tick moves it
    // Typed over, digit by digit; the separators are the screen's.
    s.keys.add(Kind::Tab).add(Kind::Tab).type("01022025x9").add(Kind::Backspace).add(Kind::Backspace).type("7");
    s.go();
    EXPECT_EQ(s.at(kDate, 8), "01022070");
    EXPECT_EQ(s.form.focus_name(), "DATA");
    EXPECT_EQ(s.shown().cursor_, std::make_pair(5, 20 + 9));  // under the last digit, past two slashes
}

TEST(RichScreen, AFieldsOwnKeyWorksOnlyWhileItHasTheCursor) {
    RichRun s;
    s.keys.add(Kind::Tab).type("12");
    s.go(true);
    EXPECT_TRUE(s.shown().shows("F2=Consulta")) << s.grid.all();
    s.keys.add(Key::f(2));
    EXPECT_EQ(s.go(), std::vector<std::string>{"C LOOKUP-CONTA"});  // the typed code is not checked first
    EXPECT_EQ(s.form.focus_name(), "CODE");
    s.keys.add(Kind::Tab);
    EXPECT_EQ(s.go(), std::vector<std::string>{"C CONTA"});  // leaving it checks it
    EXPECT_FALSE(s.shown().shows("F2=")) << s.grid.all();
    s.keys.add(Key::f(2));
    EXPECT_TRUE(s.go().empty());
    EXPECT_EQ(s.at(kCopy, 6), "000012");  // the `before` step copied the code before the key
}

TEST(RichScreen, ShiftKeysAndRepeatUntilTheProgramSaysDone) {
    RichRun s;
    s.go(true);
    EXPECT_TRUE(s.shown().shows("S-F5=Repetir")) << s.grid.all();
    int rounds = 0;
    s.keys.add(Key::f(5)).add(Key::shift_f(5));  // F5 is not named: nothing
    const auto events = s.run([&](const std::string& e) {
        if (e == "C PROXIMO" && ++rounds == 3) s.put(kFlag, "S");
    });
    EXPECT_EQ(events, (std::vector<std::string>{"C PROXIMO", "C PROXIMO", "C PROXIMO", "C FIM-REPETIR"}));
}

TEST(RichScreen, MenuActionsAndADialogThatKeepsTheListBelow) {
    RichRun s;
    s.go(true);
    EXPECT_TRUE(s.shown().shows("F12=Ações...")) << s.grid.all();
    s.keys.add(Key::f(12));
    s.go();
    EXPECT_TRUE(s.shown().shows("> Limpar valor")) << s.grid.all();
    auto highlighted = [&] { return s.grid.focused.substr(0, s.grid.focused.find_last_not_of(' ') + 1); };
    EXPECT_EQ(highlighted(), "> Limpar valor");  // the first action opens highlighted
    s.keys.add(Kind::Down);
    s.go();
    s.shown();
    EXPECT_EQ(highlighted(), "> Detalhe");
    s.keys.add(Kind::Up).add(Kind::Enter);
    EXPECT_EQ(s.go(), std::vector<std::string>{"C LIMPA"});
    // In the list, on row 14; the dialog over it and back.
    s.keys.add(Kind::BackTab).add(Kind::PageDown).add(Kind::Down, 3).add(Key::f(12)).add(Kind::Down).add(Kind::Enter);
    s.go();
    EXPECT_EQ(s.form.window().name, "WIN2-TSTP0002");
    s.keys.type("s").add(Kind::Esc);
    s.go();
    EXPECT_EQ(s.form.window().name, "WIN-TSTP0002");
    EXPECT_EQ(s.at(kFlag, 1), "S");
    EXPECT_EQ(s.form.focus_name(), "GROUP");
    s.keys.add(Kind::Esc);  // a menu closes with Esc: the window's Esc then
    EXPECT_EQ(s.go().back(), "  ");
    s.put(130, " ");
    EXPECT_NE(s.shown().all().find("LINHA 0014"), std::string::npos);
    EXPECT_EQ(s.at(kEnd, 9), counter(20));
}

TEST(RichScreen, PagedTableMovesTheGroupThroughTheList) {
    RichRun s;
    s.keys.add(Kind::BackTab);
    s.go(true);
    EXPECT_EQ(s.form.focus_name(), "GROUP");
    EXPECT_TRUE(s.shown().shows("1-5 de 500")) << s.grid.all();  // the five rows shown of the group of ten
    struct Case {
        std::vector<Key::Kind> keys;
        std::size_t end;
        const char* chosen;
    };
    const Case cases[] = {
        {{Kind::Down}, 10, "LINHA 0002"},
        {{Kind::End}, 500, "LINHA 0500"},
        {{Kind::Down}, 500, "LINHA 0500"},     // the end of the list
        {{Kind::PageUp}, 490, "LINHA 0490"},
        {{Kind::Up, Kind::Up}, 490, "LINHA 0488"},
        {{Kind::Home}, 10, "LINHA 0001"},
        {{Kind::Up}, 10, "LINHA 0001"},        // the start of the list
        {{Kind::PageDown, Kind::PageDown}, 30, "LINHA 0021"},
        {{Kind::End, Kind::Up, Kind::Up, Kind::Up, Kind::Up, Kind::Up, Kind::Up, Kind::Up, Kind::Up, Kind::Up,
          Kind::Up},
         499, "LINHA 0490"},                   // past the first row shown: one row back
    };
    for (const Case& c : cases) {
        for (Kind k : c.keys) s.keys.add(k);
        s.go();
        EXPECT_EQ(s.at(kEnd, 9), counter(c.end)) << c.chosen;
        EXPECT_NE(s.shown().focused.find(c.chosen), std::string::npos) << c.chosen << "\n" << s.grid.all();
    }
}

// ---------------------------------------------------------------- progress
// and the wait box: the window redrawn with the count, the box drawn from
// another thread, keys typed meanwhile dropped.

// Keys typed ahead (dropped by drop_typed) and keys typed afterwards.
class TypedAhead final : public KeySource {
public:
    Keys ahead, later;
    Key next() override { return ahead.empty() ? later.next() : ahead.next(); }
    void drop_typed() override { ahead = Keys(); }
};

// The sample screen as a description file of its own folder.
struct SampleScreens {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / fmt::format("erp-screens-{}", ::getpid());
    SampleScreens() {
        std::filesystem::create_directories(dir / "TST");
        std::ofstream(dir / "TST" / "TSTP0001.scr") << kSample;
        register_fields(kLayout.screenset, kFields);
    }
    ~SampleScreens() { std::filesystem::remove_all(dir); }
};

TEST(FrontEnd, ProgressRedrawsTheWindowWithTheCountAndTheNextScreenDropsTypedKeys) {
    SampleScreens screens;
    TypedAhead keys;
    Grid grid;
    TerminalFrontEnd fe(grid, keys, screens.dir);
    Block b;
    ScreenCall first({b.control.data(), b.control.size()}, {b.data.data(), b.data.size()},
                     {b.third.data(), b.third.size()}, kLayout);
    b.control[kControlLetterAt] = 'S';
    fe.screen(first);  // asks for the first field's help line
    b.data.replace(kName, 10, "LOTE 7    ");
    fe.progress({kLayout.screenset, {b.data.data(), b.data.size()}, 150, "Gerando Registros      "});
    EXPECT_TRUE(grid.shows("Cadastro de Opções")) << grid.all();  // the window, from the block as it stands
    EXPECT_TRUE(grid.shows("LOTE 7")) << grid.all();
    EXPECT_TRUE(grid.shows("| Gerando Registros")) << grid.all();
    EXPECT_TRUE(grid.shows("| Aguarde... 150")) << grid.all();
    fe.progress({kLayout.screenset, {b.data.data(), b.data.size()}, 151, ""});
    EXPECT_TRUE(grid.shows("| Aguarde... 151")) << grid.all();

    keys.ahead.type("xyz");  // typed while the run went on
    keys.later.add(Key::f(3));
    b.control[kControlLetterAt] = 'C';
    ScreenCall next({b.control.data(), b.control.size()}, {b.data.data(), b.data.size()},
                    {b.third.data(), b.third.size()}, kLayout);
    fe.screen(next);
    EXPECT_EQ(b.field(kName, 10), "LOTE 7    ");  // none of the typed keys reached the field
    EXPECT_EQ(b.field(kLayout.event_offset(), 5), "SOBRE");
    EXPECT_FALSE(grid.shows("Aguarde")) << grid.all();
}

// The wait indicator a program shows drops the keys typed while it was up;
// the database's wait box, drawn from its watchdog thread, keeps them.
TEST(FrontEnd, WaitBoxFromAnotherThreadGoesAwayWithTheWindowBackAndTypedKeysDroppedOnlyByTheProgramsOwn) {
    SampleScreens screens;
    TypedAhead keys;
    Grid grid;
    TerminalFrontEnd fe(grid, keys, screens.dir);
    Block b;
    b.control[kControlLetterAt] = 'S';
    ScreenCall first({b.control.data(), b.control.size()}, {b.data.data(), b.data.size()},
                     {b.third.data(), b.third.size()}, kLayout);
    fe.screen(first);
    keys.later.add(Key::f(3));
    b.control[kControlLetterAt] = 'C';
    ScreenCall shown({b.control.data(), b.control.size()}, {b.data.data(), b.data.size()},
                     {b.third.data(), b.third.size()}, kLayout);
    fe.screen(shown);  // the window drawn, then F3

    struct Case {
        bool database;  // the database's wait box, not the program's indicator
        bool kept;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        keys.ahead = Keys();
        std::thread watchdog([&] {
            if (c.database)
                fe.database_wait(true, "Aguarde ! Programa em Processamento   ");
            else
                fe.wait_indicator(true, "Aguarde ! Programa em Processamento   ");
        });
        watchdog.join();
        EXPECT_TRUE(grid.shows("| Aguarde ! Programa em Processamento |")) << grid.all();
        keys.ahead.type("abc");
        if (c.database)
            fe.database_wait(false, "");
        else
            fe.wait_indicator(false, "");
        EXPECT_FALSE(grid.shows("Aguarde")) << grid.all();
        EXPECT_TRUE(grid.shows("Cadastro de Opções")) << grid.all();
        EXPECT_EQ(keys.ahead.empty(), !c.kept) << c.database;
    }
}

}  // namespace

// Repeats nest, and a repeat may carry a test: an outer round per invoice,
// an inner round per line, the inner one skipped while SKIP is "S". This is
// how a validation run walks invoices and their lines.
TEST(NestedRepeat, InnerRoundsPerOuterRoundAndAConditionalRepeat) {
    const ScreenLayout layout{"PGMS\\TST\\TSTP0003", 200, 0, 130};
    const std::vector<FieldDef> fields{{"RESULT", 150, 5}, {"OUTER", 160, 1}, {"INNER", 161, 1}, {"SKIP", 162, 1}};
    const char* text = R"(screenset PGMS\TST\TSTP0003
window W title "Rodadas"
key F4 "Validar"
  set OUTER "0"
  repeat
    raise C LE-NOTA
    set INNER "0" if OUTER != "1"
    repeat if OUTER != "1" and SKIP != "S"
      raise C LE-LINHA
      raise C CRITICA if INNER != "1"
    until INNER = "1"
    raise C GRAVA if OUTER != "1" and SKIP != "S"
  until OUTER = "1"
  raise C FIM
)";
    erp::screen::testing::ScreenRun s(parse_description(text), layout, fields);
    s.put(150, "00000");
    s.keys.add(Key::f(4));
    int invoices = 0, lines = 0;
    const auto events = s.run([&](const std::string& e) {
        if (e == "C LE-NOTA") {
            lines = 0;
            ++invoices;
            if (invoices == 4) s.put(160, "1");
            s.put(162, invoices == 2 ? "S" : "N");  // the second one is skipped
        }
        if (e == "C LE-LINHA" && ++lines == 3) s.put(161, "1");  // two lines each
    }, true);
    const std::vector<std::string> invoice = {"C LE-NOTA", "C LE-LINHA", "C CRITICA", "C LE-LINHA", "C CRITICA",
                                              "C LE-LINHA", "C GRAVA"};
    std::vector<std::string> want = invoice;
    want.push_back("C LE-NOTA");  // skipped: no lines, no write
    want.insert(want.end(), invoice.begin(), invoice.end());
    want.push_back("C LE-NOTA");  // the end
    want.push_back("C FIM");
    EXPECT_EQ(events, want);
}

// ---------------------------------------------------------------- typing
// over a value, the message line after an action, and tables that show
// amounts, dates and codes through their column pictures.
namespace {

TEST_F(FormTest, TheFirstKeyTypedReplacesTheValueAndEditingKeysKeepIt) {
    b.data.replace(kName, 10, "ANTIGO    ");
    b.data.replace(kCode, 4, "0025");
    call_once(form, b, keys, grid, true);
    // Entered by the window's start: "N" replaces the text; Tab to the code,
    // "30" replaces 25 (not 2530).
    keys.type("n").add(Key::of(Kind::Tab)).type("30").add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C NOME-SAIU");
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    EXPECT_EQ(b.field(kName, 10), "N         ");
    EXPECT_EQ(b.field(kCode, 4), "0030");
    // Back into the text: End first keeps it, the key then adds to it.
    keys.add(Key::of(Kind::BackTab)).add(Key::of(Kind::End)).type("OVO").add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C NOME-SAIU");
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    EXPECT_EQ(b.field(kName, 10), "NOVO      ");
    // Backspace edits in place; a key the field does not take leaves it whole.
    keys.add(Key::of(Kind::Tab)).type("x").add(Key::of(Kind::Backspace)).type("7").add(Key::f(3));
    call_once(form, b, keys, grid);
    EXPECT_EQ(b.field(kCode, 4), "0037");
}

TEST(RichScreen, ANumberTypedOverAnAmountReplacesIt) {
    RichRun s;
    s.put(kValue, "000002500");  // 25,00
    s.go(true);
    s.keys.type("30").add(Kind::Tab);
    s.go();
    EXPECT_EQ(s.at(kValue, 9), "000003000");
    s.keys.add(Kind::BackTab).add(Kind::Backspace).type("5").add(Kind::Tab);
    s.go();
    EXPECT_EQ(s.at(kValue, 9), "000003500");  // Backspace first: edited in place
    // A lone 0 typed over the amount leaves zero, not the old value.
    s.keys.add(Kind::BackTab).type("0").add(Kind::Tab);
    s.go();
    EXPECT_EQ(s.at(kValue, 9), "000000000");
    s.keys.add(Kind::BackTab);
    s.go();
    s.keys.type("7").add(Kind::Tab);  // and a value typed after it is that value
    s.go();
    EXPECT_EQ(s.at(kValue, 9), "000000700");
    // A date typed over replaces every digit it does not reach.
    s.keys.add(Kind::Tab).type("0103");
    s.go();
    EXPECT_EQ(s.at(kDate, 8), "01030000");
}

const ScreenLayout kMessageLayout{"PGMS\\TST\\TSTP0003", 300, 0, 130};
const char* kMessageScreen = R"(screenset PGMS\TST\TSTP0003
window W title "Mensagens"
field NOME 3,12 entry text label "Nome"
  raise C NOME-SAIU
field CODIGO 4,12 entry digits label "Código"
key F5 "Gravar"
  raise P GRAVA
key Esc "Sair"
  close
)";

TEST(RichScreen, AnActionThatSucceedsClearsTheMessageOfTheOneBefore) {
    erp::screen::testing::ScreenRun s(parse_description(kMessageScreen), kMessageLayout, kFields);
    s.put(kCode, "0000");
    const std::string refused = "Quantidade não pode ser maior que o saldo do Pedido";
    auto program = [&](const std::string& e) {
        if (e == "P GRAVA" && s.at(kCode, 4) == "0000") s.put(2, erp::utf8_to_latin1(refused));
    };
    s.keys.add(Key::f(5));
    s.run(program, true);
    EXPECT_TRUE(s.shown().shows(refused)) << s.grid.all();
    s.keys.add(Kind::Tab).type("12");  // moving and typing ask nothing: the message stays
    s.run(program);
    EXPECT_TRUE(s.shown().shows(refused)) << s.grid.all();
    s.keys.add(Key::f(5));
    s.run(program);
    EXPECT_FALSE(s.shown().shows(refused)) << s.grid.all();
    EXPECT_EQ(s.at(2, 62), std::string(62, ' '));
}

const ScreenLayout kTableLayout{"PGMS\\TST\\TSTP0004", 600, 0, 130};
constexpr std::size_t kTableRows = 200, kTableCount = 190;
const std::vector<FieldDef> kTableFields{{"CONTA", kTableCount, 2}, {"LINHAS", kTableRows, 400}};
const char* kTableScreen = R"(screenset PGMS\TST\TSTP0004
window W title "Linhas"
table LINHAS 2,1 lines 5 width 40 count CONTA
column 0 2 "Ln" code
column 2 4 "CFOP" code blank-zero
column 6 11 "Qtd" number "ZZ.ZZZ.ZZ9,999"
column 17 12 "Valor linha" number "-Z.ZZZ.ZZZ.ZZ9,99"
column 29 8 "Data" date
column 37 3 "X" text
)";

TEST(ColumnPictures, AmountsDatesAndCodesShowAsTheirColumnsSay) {
    erp::screen::testing::ScreenRun s(parse_description(kTableScreen), kTableLayout, kTableFields);
    s.put(kTableCount, "02");
    s.put(kTableRows, std::string("01") + "5102" + "00000010000" + "000000027500" + "30112021" + "abc");
    s.put(kTableRows + 40, std::string("02") + "0000" + std::string(11, ' ') + "00000001000p" + "00000000" + "   ");
    s.run([](const std::string&) {}, true);
    const Grid& g = s.shown();
    auto right = [](std::string_view t, std::size_t w) { return std::string(w - t.size(), ' ') + std::string(t); };
    const char* qty = "ZZ.ZZZ.ZZ9,999";
    const char* amount = "-Z.ZZZ.ZZZ.ZZ9,99";
    // Numbers stand on the right under headings as wide as the edited value.
    EXPECT_EQ(g.row(3), " Ln CFOP " + right("Qtd", 14) + " " + right("Valor linha", 17) + " Data       X");
    EXPECT_EQ(g.row(4), " 01 5102 " + erp::edit(erp::Decimal::parse("10"), qty) + " " +
                            erp::edit(erp::Decimal::parse("275"), amount) + " 30/11/2021 abc");
    // An empty code, a quantity that is no number and an empty date show
    // blank; a negative amount keeps its sign.
    EXPECT_EQ(g.row(5), " 02      " + std::string(14, ' ') + " " + erp::edit(erp::Decimal::parse("-100"), amount));
    EXPECT_TRUE(g.shows("100,00")) << g.all();
}

// A pick list shows beside each code the description its list filler left
// for the list; once the list's bytes are other than the filler wrote, the
// descriptions go.
TEST(ColumnPictures, APickListShowsTheFillersDescriptionsBesideTheCodes) {
    const char* screen = R"(screenset PGMS\TST\TSTP0004
window W title "Condições"
table LINHAS 2,1 lines 5 width 3 count CONTA
column 0 2 "Código" text
column 0 20 "Descrição" note
)";
    erp::screen::testing::ScreenRun s(parse_description(screen), kTableLayout, kTableFields);
    std::string list = "CF\nFB\n";
    list.resize(400, ' ');
    s.put(kTableCount, "02");
    s.put(kTableRows, list);
    erp::screen::remember_row_notes(list, {"CIF - Emitente", "FOB - Destinat\xe1rio"});
    s.run([](const std::string&) {}, true);
    const Grid& g = s.shown();
    EXPECT_EQ(g.row(3), " Código Descrição");
    EXPECT_TRUE(g.shows("CF     CIF - Emitente")) << g.all();
    EXPECT_TRUE(g.shows("FB     FOB - Destinat\xc3\xa1rio")) << g.all();
    list[0] = 'X';
    erp::screen::testing::ScreenRun other(parse_description(screen), kTableLayout, kTableFields);
    other.put(kTableCount, "02");
    other.put(kTableRows, list);
    other.run([](const std::string&) {}, true);
    EXPECT_FALSE(other.shown().shows("CIF - Emitente")) << other.shown().all();
    EXPECT_THROW(parse_description(std::string(screen) + "column 2 20 \"Outra\" note\n"), DescriptionError);
}

TEST(ColumnPictures, AColumnPictureMustShowEveryDigitAndDatesTakeEight) {
    for (const char* column : {"column 0 11 \"Qtd\" number \"ZZZ.ZZ9,999\"", "column 0 6 \"Data\" date",
                               "column 0 4 \"Hora\" time", "column 0 4 \"X\" code scale 2",
                               "column 0 4 \"X\" number \"Z9,99\" wide"}) {
        const std::string text = std::string("screenset S\nwindow W\ntable T 1,1 width 20\n") + column + "\n";
        EXPECT_THROW(parse_description(text), DescriptionError) << column;
    }
}

// A paged list refilled shorter than the window keeps no rows out of sight,
// and the footer counts the rows the window shows.
TEST(RichScreen, AListShowsEveryRowThatFitsAndTheFooterCountsThem) {
    RichRun s;
    s.keys.add(Kind::BackTab).add(Kind::End);
    s.go(true);
    EXPECT_TRUE(s.shown().shows("496-500 de 500")) << s.grid.all();  // five lines of the group of ten
    // The program filters: six rows now, a list of six.
    s.put(kEnd, counter(6));
    s.put(kFirst, counter(6));
    s.put(kTotal, counter(6));
    for (std::size_t i = 0; i < 10; ++i) s.put(kGroup + i * 20, i < 6 ? fmt::format("FILTRO {:02}            ", i + 1) : std::string(20, ' '));
    s.form.sync(s.block());
    const Grid& g = s.shown();
    EXPECT_TRUE(g.shows("FILTRO 02")) << g.all();
    EXPECT_TRUE(g.shows("FILTRO 06")) << g.all();
    EXPECT_TRUE(g.shows("2-6 de 6")) << g.all();
}

}  // namespace

namespace {

// A refused password cleared by a step: what is typed next stands at the
// start of the field, not where the cursor of the refused one stood.
TEST(RichScreen, ATextClearedByAStepTakesTheNextTypingFromItsStart) {
    const char* screen = R"(screenset PGMS\TST\TSTP0003
window W title "Entrada"
field NOME 3,12 entry secret label "Senha"
before
  set RESULT "00000"
key Enter "Entrar"
  raise C CONFERE
  set NOME "" if RESULT = "00250"
)";
    erp::screen::testing::ScreenRun s(parse_description(screen), kMessageLayout, kFields);
    s.put(kResult, "00000");
    auto program = [&](const std::string& e) {
        if (e == "C CONFERE") s.put(kResult, s.at(kName, 10) == "certa     " ? "00000" : "00250");
    };
    s.keys.type("errada").add(Kind::Enter);
    s.run(program, true);
    EXPECT_EQ(s.at(kName, 10), std::string(10, ' '));
    s.keys.type("certa").add(Kind::Enter);
    s.run(program);
    EXPECT_EQ(s.at(kName, 10), "certa     ");
    EXPECT_EQ(s.at(kResult, 5), "00000");
    // A step before each key that writes another field keeps the blanks
    // typed at the end of this one.
    s.keys.add(Kind::End).type(" a b").add(Kind::Enter);
    s.run(program);
    EXPECT_EQ(s.at(kName, 10), std::string(10, ' '));  // refused: "certa a b" is not the password
    s.keys.type("ce rta").add(Kind::Tab);
    s.run(program);
    EXPECT_EQ(s.at(kName, 10), "ce rta    ");
}

}  // namespace

namespace {

// A filter field left for its list: the program gets the filter as typed,
// and only the rows it then gives are picked into the field.
TEST(RichScreen, AFilterLeftForItsListReachesTheProgramBeforeARowIsPicked) {
    const char* screen = R"(screenset PGMS\TST\TSTP0001
window W title "Lista"
field NOME 3,12 entry upper label "Filtro"
  raise C CARREGA
table LISTA 7,2 lines 2 width 10 max 4 select LINHA pick NOME 0
column 0 10 "Itens" text
key Esc "Sair"
  close
)";
    erp::screen::testing::ScreenRun s(parse_description(screen), kLayout, kFields);
    s.put(kRow, "01");
    s.put(kRows, "PRIMEIRO  SEGUNDO   ");
    std::string asked;
    auto program = [&](const std::string& e) {
        if (e != "C CARREGA") return;
        asked = s.at(kName, 10);
        s.put(kRows, std::string(40, ' '));
        if (asked.rfind("SEG", 0) == 0) s.put(kRows, "SEGUNDO   ");
    };
    s.keys.type("seg").add(Kind::Tab);
    s.run(program, true);
    EXPECT_EQ(asked, "SEG       ");
    EXPECT_EQ(s.at(kName, 10), "SEGUNDO   ");  // the one row given, picked
}

}  // namespace

// A partner's CNPJ and CPF: typed and kept as digits, shown as a person
// reads them.
const ScreenLayout kTaxIdLayout{"PGMS\\TST\\TSTP0005", 300, 0, 130};
constexpr std::size_t kCnpj = 160, kCpf = 175, kShownCnpj = 186;
const std::vector<FieldDef> kTaxIdFields{{"CNPJ", kCnpj, 15}, {"CPF", kCpf, 11}, {"OUTRO", kShownCnpj, 14}};
const char* kTaxIdScreen = R"(screenset PGMS\TST\TSTP0005
window W title "Parceiro"
field CNPJ 2,10 entry cnpj label "CNPJ"
field CPF 3,10 entry cpf label "CPF"
field OUTRO 4,10 show cnpj label "Outro"
key F5 "Gravar"
  raise P GRAVA
)";

TEST(TaxIdFields, ACnpjOrCpfShowsFormattedAndIsKeptAsTheDigitsTyped) {
    erp::screen::testing::ScreenRun s(parse_description(kTaxIdScreen), kTaxIdLayout, kTaxIdFields);
    s.put(kCnpj, "011222333000181");
    s.put(kCpf, "00000000000");
    s.put(kShownCnpj, "00000000000000");
    s.run([](const std::string&) {}, true);
    const Grid& g = s.shown();
    EXPECT_EQ(g.row(3), "     CNPJ 11.222.333/0001-81") << g.all();
    EXPECT_EQ(g.row(4), "      CPF");    // an empty entry field shows blank, not 000.000.000-00
    EXPECT_EQ(g.row(5), "    Outro");       // and so does one only shown
    EXPECT_EQ(g.cursor_, std::make_pair(3, 10 + 17));  // digits come in on the right

    // An empty CPF focused shows blank too, and keeps its zeros when left
    // untouched; the first digit typed brings the dots.
    s.keys.add(Kind::Tab);
    s.run([](const std::string&) {});
    EXPECT_EQ(s.shown().row(4), "      CPF") << s.grid.all();
    EXPECT_EQ(s.shown().cursor_, std::make_pair(4, 10 + 13));
    s.keys.type("9");
    s.run([](const std::string&) {});
    EXPECT_EQ(s.shown().row(4), "      CPF 000.000.000-09") << s.grid.all();
    s.keys.add(Kind::Backspace).add(Key::f(5));
    EXPECT_EQ(s.run([](const std::string&) {}), std::vector<std::string>{"P GRAVA"});
    EXPECT_EQ(s.at(kCpf, 11), "00000000000");
    EXPECT_EQ(s.shown().row(4), "      CPF") << s.grid.all();
    s.put(kCpf, std::string(11, ' '));  // a program that keeps an empty CPF as blanks
    EXPECT_EQ(s.shown().row(4), "      CPF") << s.grid.all();
    s.keys.add(Kind::BackTab);

    // Typed over: the digits go in right-aligned, the dots and slashes are the screen's.
    s.keys.type("11.222.333/0001-81").add(Kind::Tab).type("12345678909").add(Key::f(5));
    EXPECT_EQ(s.run([](const std::string&) {}), std::vector<std::string>{"P GRAVA"});
    EXPECT_EQ(s.at(kCnpj, 15), "011222333000181");
    EXPECT_EQ(s.at(kCpf, 11), "12345678909");
    EXPECT_TRUE(s.shown().shows("      CPF 123.456.789-09")) << s.grid.all();

    // Bytes that are no CNPJ show as they are: nothing the program left is hidden.
    s.put(kShownCnpj, "ABC00000000000");
    EXPECT_TRUE(s.shown().shows("    Outro ABC00000000000")) << s.grid.all();

    // A CNPJ field must hold 14 or 15 digits, a CPF 11.
    const std::vector<FieldDef> narrow{{"CNPJ", kCnpj, 12}, {"CPF", kCpf, 11}, {"OUTRO", kShownCnpj, 14}};
    EXPECT_THROW(checked(kTaxIdScreen, kTaxIdLayout, narrow), DescriptionError);
}

// A message longer than the head's line: the program hands the whole text
// over, and the screen shows it broken at a blank over the help line while
// the line is its beginning.
TEST(MessageLine, AMessageLongerThanItsLineIsShownWholeOverTheHelpLine) {
    erp::screen::testing::ScreenRun s(parse_description(kMessageScreen), kMessageLayout, kFields);
    const std::string whole = erp::utf8_to_latin1(
        "OPERAÇÃO 00010 PRENSAGEM DO SUPORTE: Recurso não Qualificado para executar esta Operação");
    s.put(2, whole.substr(0, 62));
    s.put(68, erp::utf8_to_latin1(std::string("Informe o nome").append(48, ' ')));
    set_whole_message(whole);
    s.run([](const std::string&) {}, true);
    const Grid& g = s.shown();
    EXPECT_EQ(g.row(22), "OPERAÇÃO 00010 PRENSAGEM DO SUPORTE: Recurso não Qualificado para executar esta") << g.all();
    EXPECT_EQ(g.row(23), "Operação");
    // The block's message as a program reads it back is the whole text too.
    std::string control(kControlSize, ' ');
    std::string third(kThirdSize, ' ');
    const ScreenCall call({control.data(), control.size()}, s.block(), {third.data(), third.size()}, kMessageLayout);
    EXPECT_EQ(call.message(), whole);

    // Another message in the line: the whole text of the one before is not shown.
    s.put(2, erp::utf8_to_latin1(std::string("Registro não cadastrado").append(39, ' ')));
    EXPECT_EQ(s.shown().row(22), "Registro não cadastrado");
    EXPECT_EQ(s.grid.row(23), "Informe o nome");

    // Longer than two lines: the second ends after a whole word in "...".
    const std::string longer = std::string(60, 'A') + " " + std::string(30, 'B') + " " + std::string(70, 'C') + " D";
    s.put(2, longer.substr(0, 62));
    set_whole_message(longer);
    EXPECT_EQ(s.shown().row(22), std::string(60, 'A'));
    EXPECT_EQ(s.grid.row(23), std::string(30, 'B') + "...");
    set_whole_message("");
}

}  // namespace terminal_test
