// erp-nfe-check FILE [TEXT]: the outside check of an NF-e file for the
// terminal tests: an XML file (one that begins with "<") by the schema and
// the published rules, a text-layout file by its records' field counts, and
// a text-layout file given after its XML file against that file's values.
// Prints the problems, one a line, and ends with 1 when there is any; 2
// when a file cannot be read.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/nfe_checker.hpp"

namespace {

bool read(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "Uso: erp-nfe-check ARQUIVO.xml [ARQUIVO.TXT]\n";
        return 2;
    }
    std::string xml, text;
    if (!read(argv[1], xml) || (argc == 3 && !read(argv[2], text))) {
        std::cerr << "erp-nfe-check: arquivo ilegível\n";
        return 2;
    }
    namespace check = erp::testing::nfe_check;
    std::string problems;
    if (argc == 3)
        problems = check::xml_problems(xml) + check::text_problems(text, std::vector<std::string>{xml});
    else if (!xml.empty() && xml.front() == '<')
        problems = check::xml_problems(xml);
    else
        problems = check::text_problems(xml);
    std::cout << problems;
    return problems.empty() ? 0 : 1;
}
