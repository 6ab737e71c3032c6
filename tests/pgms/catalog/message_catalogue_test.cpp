// The catalogue of message numbers (messages/) names each number of the
// message texts once, by what its text says, in the header of its hundred
// (NN00.hpp) or, for the few that programs of every kind set, in a header of
// its own; no program, stand-in or executable names a message number of its
// own. A fault names the file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/pgms/catalog/source_tree.hpp"

namespace message_catalogue_test {
namespace {

namespace fs = std::filesystem;

// The message texts in number order, from 1, as the system keeps them.
std::vector<std::string> message_texts(const fs::path& root) {
    std::vector<std::string> texts;
    std::ifstream in(root / "pgms" / "STDR" / "message_texts.inc");
    // "text",  // n   and maybe a note after the number: "",  // n (no text)
    const std::regex entry(R"re(^"(.*)",\s*// (\d+)(?: \(.*\))?$)re");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, entry) || std::stoul(m[2].str()) != texts.size() + 1) {
            ADD_FAILURE() << "message_texts.inc: unexpected line " << line;
            return {};
        }
        texts.push_back(m[1].str());
    }
    return texts;
}

using catalog_tests::sources_under;

// True when `digits` (1 to 5 of them) is the number of a message text.
bool is_message_number(const std::string& digits, const std::vector<std::string>& texts) {
    const unsigned long number = std::stoul(digits);
    return number >= 1 && number <= texts.size() && !texts[number - 1].empty();
}

// True when the code holds a literal of five digits ("00079").
bool has_five_digits(const std::string& code) {
    for (std::size_t at = code.find('"'); at != std::string::npos && at + 6 < code.size();
         at = code.find('"', at + 1)) {
        std::size_t n = 0;
        while (n < 5 && std::isdigit(static_cast<unsigned char>(code[at + 1 + n]))) ++n;
        if (n == 5 && code[at + 6] == '"') return true;
    }
    return false;
}

// Every line of pgms/, outside/ and apps/ that names a message number of its
// own, as "file:line: text". A message-number constant is any constant,
// whatever its name, that holds one: one named as a message (kMsg...,
// msg_..., ...Message), one whose comment quotes the text of its number, or
// one holding a message number's five digits as text ("02146"). A result set
// to a plain number, or to a message number's five digits, is one too, and
// so is a field compared with or given a message number's five digits
// (`answer.view() != "00079"`, `rc.set("00003")`, `Text<5> rc("00003")`):
// a result is tested with result_is and a message from messages/.
std::vector<std::string> own_message_numbers(const fs::path& root, const std::vector<std::string>& texts) {
    const std::regex named(R"re(\bconstexpr\b[^=;(]*\b(?:\w*(?:msg|Msg|MSG)\w*|\w*(?:Message|_message))\s*[=,;{])re");
    const std::regex quoted(R"re(\bconstexpr\b[^=;(]*\b\w+\s*(?:=\s*(\d+)\s*|\{\s*(\d+)\s*\})\s*;\s*//\s*"([^"]*)")re");
    const std::regex digits(R"re(\bconstexpr\b[^=;(]*\b\w+\s*(?:=\s*|\{\s*)"(\d{5})")re");
    const std::regex plain(R"re(\b(set_result|put_result)\(\s*[1-9][0-9]*\s*[,)])re");
    const std::regex stored(R"re(\b(?:text_store|put_digits|put)\(\s*[\w.>()-]*result\w*(?:\.bytes\(\))?\s*,\s*"(\d{5})")re");
    const std::regex compared(R"re([=!]=\s*"(\d{5})"|"(\d{5})"\s*[=!]=)re");
    const std::regex assigned(R"re((?:[^=!<>]=\s*|\.(?:set|assign)\(\s*|<\d+>\s*\w+\s*[({]\s*)"(\d{5})")re");
    // True when one of the expression's five digits is a message number.
    auto names_a_message = [&](const std::string& code, const std::regex& e) {
        for (auto it = std::sregex_iterator(code.begin(), code.end(), e); it != std::sregex_iterator(); ++it)
            for (std::size_t g = 1; g < it->size(); ++g)
                if ((*it)[g].matched && is_message_number((*it)[g].str(), texts)) return true;
        return false;
    };
    std::vector<std::string> faults;
    for (const char* top : {"pgms", "outside", "apps"}) {
        for (const fs::path& f : sources_under(root, top)) {
            const std::string rel = f.lexically_relative(root).generic_string();
            std::ifstream in(f);
            int n = 0;
            for (std::string line; std::getline(in, line);) {
                ++n;
                const std::string where = rel + ":" + std::to_string(n) + ": " + line;
                const std::string code = line.substr(0, line.find("//"));
                // The cheap look first: the expressions are slow on every line.
                const bool constant = code.find("constexpr") != std::string::npos;
                std::smatch m;
                if (constant && std::regex_search(code, named)) {
                    faults.push_back(where);
                } else if (constant && line.find("//") != std::string::npos && std::regex_search(line, m, quoted)) {
                    const std::string number = m[1].matched ? m[1].str() : m[2].str();
                    if (is_message_number(number, texts) && texts[std::stoul(number) - 1] == m[3].str())
                        faults.push_back(where);
                } else if (constant && code.find('"') != std::string::npos && std::regex_search(code, m, digits)) {
                    if (is_message_number(m[1].str(), texts)) faults.push_back(where);
                } else if (code.find("_result(") != std::string::npos && std::regex_search(code, plain)) {
                    faults.push_back(where);
                } else if (code.find("result") != std::string::npos && code.find('"') != std::string::npos &&
                           std::regex_search(code, m, stored) && is_message_number(m[1].str(), texts)) {
                    faults.push_back(where);
                } else if (has_five_digits(code) &&
                           (names_a_message(code, compared) || names_a_message(code, assigned))) {
                    faults.push_back(where);
                }
            }
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST(MessageCatalogue, EachNumberIsNamedOnceByItsTextInTheHeaderOfItsHundredOrItsOwn) {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const fs::path root(src);
    const std::vector<std::string> texts = message_texts(root);
    ASSERT_FALSE(texts.empty());
    const std::regex header_name(R"re(^(\d\d)00\.hpp$)re");
    // Every constant on one line of this form, so that none escapes the check.
    const std::regex constant(R"re(^inline constexpr int (k[A-Z]\w*) = (\d+);  // "(.*)"$)re");
    std::map<unsigned long, std::string> numbers;
    std::map<std::string, std::string> names;
    for (const fs::path& f : sources_under(root, "messages")) {
        const std::string file = f.filename().string();
        // A header named by a hundred holds numbers of that hundred; any
        // other holds one number.
        std::smatch h;
        const bool of_hundred = std::regex_match(file, h, header_name);
        const unsigned long hundred = of_hundred ? std::stoul(h[1].str()) * 100 : 0;
        std::ifstream in(f);
        int n = 0;
        int constants = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            if (line.find("constexpr") == std::string::npos) continue;
            const std::string where = file + ":" + std::to_string(n);
            std::smatch c;
            ASSERT_TRUE(std::regex_match(line, c, constant)) << where << ": " << line;
            const unsigned long number = std::stoul(c[2].str());
            ++constants;
            if (of_hundred)
                EXPECT_TRUE(number >= hundred && number < hundred + 100)
                    << where << ": " << number << " belongs in the header of its hundred";
            else
                EXPECT_EQ(constants, 1) << where << ": a header of its own holds one number";
            ASSERT_TRUE(number >= 1 && number <= texts.size() && !texts[number - 1].empty())
                << where << ": no message " << number;
            EXPECT_EQ(c[3].str(), texts[number - 1]) << where << ": the comment is not the text of " << number;
            const auto [at, fresh] = numbers.emplace(number, where);
            EXPECT_TRUE(fresh) << where << ": " << number << " is named already at " << at->second;
            const auto [named_at, fresh_name] = names.emplace(c[1].str(), where);
            EXPECT_TRUE(fresh_name) << where << ": " << c[1].str() << " names another number at " << named_at->second;
        }
    }
    EXPECT_FALSE(numbers.empty());
}

TEST(MessageCatalogue, NoProgramFileNamesAMessageNumberOfItsOwn) {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const std::vector<std::string> texts = message_texts(src);
    ASSERT_FALSE(texts.empty());
    const std::vector<std::string> faults = own_message_numbers(src, texts);
    EXPECT_TRUE(faults.empty()) << "name these through messages/:\n" << joined(faults);
}

// The rule itself, on a small tree of its own: each file with one line, and
// whether that line is a fault.
TEST(MessageCatalogue, TheRuleNamesEachOwnMessageNumber) {
    const fs::path root = fs::temp_directory_path() / ("erp_messages_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::vector<std::string> texts = {"Registro Sendo Utilizado por outro usuário", "Registro já cadastrado",
                                            "Registro não cadastrado"};
    struct Case {
        const char* file;
        const char* line;
        bool fault;
    };
    const Case cases[] = {
        {"pgms/A/named.cpp", "constexpr int kMsgGone = 3;", true},
        {"pgms/A/static.hpp", "    static constexpr int kMsgGone = 3;  // in a class", true},
        {"outside/quoted.cpp", "constexpr int kGone = 3;  // \"Registro não cadastrado\"", true},
        {"apps/plain.cpp", "    r.set_result(3);  // \"Registro não cadastrado\"", true},
        {"pgms/A/other_text.cpp", "constexpr int kWidth = 3;  // \"Registro já cadastrado\"", false},
        {"pgms/A/success.cpp", "    set_result(0);", false},
        {"pgms/A/use.cpp", "    set_result(messages::kRecordNotFound);", false},
        {"pgms/A/width.cpp", "constexpr int kRows = 3;  // rows of the table", false},
        {"pgms/B/any_name.hpp", "inline constexpr int wrong_password = 2;  // \"Registro já cadastrado\"", true},
        {"pgms/B/braced.hpp", "constexpr int gone{3};  // \"Registro não cadastrado\"", true},
        {"pgms/B/msg_name.hpp", "inline constexpr int msg_cipher_failed = 1;", true},
        {"pgms/B/message_name.cpp", "constexpr int kLeftOutMessage = 2;", true},
        {"apps/digits.cpp", "constexpr std::string_view kLeftOut = \"00003\";", true},
        {"pgms/B/stored.cpp", "        text_store(s.result.bytes(), \"00003\");", true},
        {"pgms/B/success_text.cpp", "inline constexpr std::string_view kResultOk = \"00000\";", false},
        {"pgms/B/not_a_message.cpp", "constexpr std::string_view kLength = \"05445\";", false},
        {"pgms/B/stored_length.cpp", "    text_store(length.bytes(), \"00003\");", false},
        {"pgms/B/column.cpp", "constexpr std::size_t kMessageWidth = 62;  // the report's message column", false},
        {"pgms/B/count.hpp", "inline constexpr int message_count = 3;", false},
        {"pgms/C/compared.cpp", "    if (answer.view() != \"00003\") return true;", true},
        {"pgms/C/compared_left.cpp", "    return \"00002\" == r.view() ? 1 : 0;", true},
        {"pgms/C/assigned.cpp", "    answer = \"00001\";", true},
        {"pgms/C/set.cpp", "    r.answer.set(\"00003\");", true},
        {"pgms/C/declared.cpp", "    Text<5> answer(\"00003\");", true},
        {"pgms/C/success.cpp", "    if (answer.view() == \"00000\") return;", false},
        {"pgms/C/no_message.cpp", "    if (code.view() == \"00004\") return;", false},
        {"pgms/C/in_comment.cpp", "    // answers \"00003\" for a code not registered", false},
        {"pgms/C/passed.cpp", "    put_digits(length, \"00003\");", false},
        {"pgms/C/checked.cpp", "    if (!result_is(answer, messages::kRecordNotFound)) return;", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        fs::create_directories((root / c.file).parent_path());
        std::ofstream(root / c.file) << c.line << "\n";
        if (c.fault) expected.push_back(c.file);
    }
    std::vector<std::string> named;
    for (const std::string& f : own_message_numbers(root, texts)) named.push_back(f.substr(0, f.find(':')));
    fs::remove_all(root);
    std::sort(named.begin(), named.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(named, expected);
}

}  // namespace
}  // namespace message_catalogue_test
