#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "pgms/STDR/texts.hpp"
#include "routines/STDR/STDR0023.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/charset.hpp"

namespace texts_test {

namespace {

const std::string blanks(erp::text_width, ' ');

// A UTF-8 text as the table holds it: Latin-1, blank-padded to 62.
std::string field(std::string_view utf8) {
    std::string s = erp::utf8_to_latin1(utf8);
    s.resize(erp::text_width, ' ');
    return s;
}

struct Sample {
    bool help;
    int n;
    const char* text;
};

TEST(TextTables, SampleTextsAreTheListedOnes) {
    const Sample samples[] = {
        {false, 1, "Registro Sendo Utilizado por outro usuário"},
        {false, 3, "Registro não cadastrado"},
        {false, 67, "Matrícula não cadastrada"},
        {false, 250, "Senha Inválida"},
        {false, 356, "Não é possível iniciar mais de uma cópia do programa"},
        {false, 830, "Condição Pagamento  associada a Empresa, não pode excluir"},
        {false, 954, "Senha não pode ser igual a espaços"},
        {false, 955, "Senha deve ter somente Letras e/ou Números"},
        {false, 956, "Senha deve ser corrida, não pode ter espaços no meio"},
        {false, 957, "Senha Atual não confere"},
        {false, 958, "Senha para conferência esta diferente da senha nova"},
        {false, 959, "Senha nova não pode ser igual a anterior"},
        {false, 960, "Senha não pode ter menos de 6 caracteres"},
        {false, 1000, "Código de Empresa possui Contrato de Fornecimento"},
        {false, 2089, "Revisão do Produto efetivada, não pode alterar"},
        {false, 2144, "Nota ja esta Referenciadas a NRM"},
        {false, 2145, "Senha expirou, atualização obrigatória"},
        {true, 1, "Digite o Código do Item"},
        {true, 2, "Digite a Descrição do Item"},
        {true, 2286, "Aguarde ! Programa em Processamento"},
        {true, 2293, "Confirma a execução do Programa ?"},
        {true, 2387, "Digite o Tipo do Item Final"},
    };
    for (const Sample& s : samples) {
        const std::string_view got = s.help ? erp::help_text(s.n) : erp::message_text(s.n);
        EXPECT_EQ(got, field(s.text)) << (s.help ? "help " : "message ") << s.n;
    }
}

TEST(TextTables, AccentsAreSingleLatin1Bytes) {
    const std::string_view m3 = erp::message_text(3);
    EXPECT_EQ(m3.substr(0, 24), std::string_view("Registro n\xE3o cadastrado "));
    EXPECT_EQ(erp::message_text(2089).substr(30, 4), std::string_view("n\xE3o "));
    EXPECT_EQ(erp::help_text(2293).substr(11, 9), std::string_view("execu\xE7\xE3o "));
}

TEST(TextTables, MissingMessagesAreBlank) {
    EXPECT_EQ(erp::message_text(388), blanks);
    EXPECT_EQ(erp::message_text(1600), blanks);
}

TEST(TextTables, NumbersOutsideTheTableGiveBlanks) {
    EXPECT_EQ(erp::message_count, 2149);
    EXPECT_EQ(erp::help_count, 2387);
    for (int n : {0, -1, 2150, 99999, INT_MAX, INT_MIN}) EXPECT_EQ(erp::message_text(n), blanks) << n;
    for (int n : {0, -1, 2388, 9999, INT_MAX, INT_MIN}) EXPECT_EQ(erp::help_text(n), blanks) << n;
}

// Every entry is 62 printable Latin-1 bytes; only 388 and 1600 are blank and
// no text starts with a blank; five messages and four help texts fill the whole width.
TEST(TextTables, EveryEntryIsSixtyTwoPrintableBytes) {
    auto scan = [](auto lookup, int count, int& blank, int& full) {
        for (int n = 1; n <= count; ++n) {
            const std::string_view t = lookup(n);
            ASSERT_EQ(t.size(), erp::text_width) << n;
            for (unsigned char c : t) ASSERT_TRUE(c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0)) << n;
            if (t == blanks) {
                ++blank;
                continue;
            }
            full += t.back() != ' ';
            EXPECT_NE(t.front(), ' ') << n << " starts with a blank";
        }
    };
    int blank = 0, full = 0;
    scan(erp::message_text, erp::message_count, blank, full);
    EXPECT_EQ(blank, 2);
    EXPECT_EQ(full, 5);
    blank = full = 0;
    scan(erp::help_text, erp::help_count, blank, full);
    EXPECT_EQ(blank, 0);
    EXPECT_EQ(full, 4);
}

TEST(TextTables, TextNumberTakesOnlyDigits) {
    EXPECT_EQ(erp::text_number("00356"), 356);
    EXPECT_EQ(erp::text_number("2293"), 2293);
    EXPECT_EQ(erp::text_number("00000"), 0);
    for (const char* bad : {"", " 0356", "0035 ", "12a45", "-0001"}) EXPECT_EQ(erp::text_number(bad), -1) << bad;
}

// Calls a text routine with a number and an 80-byte output field filled
// with 'X'; returns the output field.
std::string call_into_wide_field(const char* path, std::string number) {
    char out[80];
    std::memset(out, 'X', sizeof out);
    erp::ArgView args[] = {{number.data(), number.size()}, {out, sizeof out}};
    EXPECT_EQ(erp::Registry::instance().call(path, erp::Args(args)), 0);
    return std::string(out, sizeof out);
}

TEST(TextRoutines, WriteExactlySixtyTwoBytes) {
    const std::string tail(80 - erp::text_width, 'X');
    struct Case {
        const char* path;
        const char* number;
        std::string text;
    } cases[] = {
        {erp::routines::STDR0029, "00356", field("Não é possível iniciar mais de uma cópia do programa")},
        {erp::routines::STDR0029, "02145", field("Senha expirou, atualização obrigatória")},
        {erp::routines::STDR0029, "00000", blanks},
        {erp::routines::STDR0029, "02146", field("Documentos ou itens não incluídos: ver o relatório")},
        {erp::routines::STDR0029, "02150", blanks},
        {erp::routines::STDR0029, "0a356", blanks},
        {erp::routines::STDR0023, "2293", field("Confirma a execução do Programa ?")},
        {erp::routines::STDR0023, "0001", field("Digite o Código do Item")},
        {erp::routines::STDR0023, "2388", blanks},
        {erp::routines::STDR0023, "0000", blanks},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(call_into_wide_field(c.path, c.number), c.text + tail) << c.path << " " << c.number;
    }
}

TEST(TextRoutines, HelpNumberIsFourDigits) {
    // A wider number field is accepted and only its first four digits count.
    EXPECT_EQ(call_into_wide_field(erp::routines::STDR0023, "22935").substr(0, erp::text_width),
              field("Confirma a execução do Programa ?"));
}

TEST(TextRoutines, RefuseAShortOutputField) {
    char number[] = {'0', '0', '0', '0', '1'};
    char out[61];
    EXPECT_THROW(erp::call(erp::routines::STDR0029, number, out), erp::CallError);
}

}  // namespace

}  // namespace texts_test
