// The check of SPED EFD ICMS/IPI files (efd_checker.hpp).
#include "tests/support/efd_checker.hpp"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/state_registration.hpp"
#include "tests/support/tax_id.hpp"

namespace erp::testing::efd {
namespace {

// Fields of each record, REG included, in layout versions 016 to 020.
const std::map<std::string, std::size_t, std::less<>>& field_counts() {
    static const std::map<std::string, std::size_t, std::less<>> counts = {
        {"0000", 15}, {"0001", 2},  {"0002", 2},  {"0005", 10}, {"0015", 3},  {"0100", 14}, {"0150", 13},
        {"0175", 4},  {"0190", 3},  {"0200", 13}, {"0205", 5},  {"0206", 2},  {"0210", 4},  {"0220", 4},
        {"0300", 7},  {"0305", 4},  {"0400", 3},  {"0450", 3},  {"0460", 3},  {"0500", 7},  {"0600", 4},
        {"0990", 2},  {"B001", 2},  {"B990", 2},  {"C001", 2},  {"C100", 29}, {"C101", 4},  {"C110", 3},
        {"C113", 10}, {"C140", 7},  {"C141", 4},  {"C160", 7},  {"C170", 38}, {"C172", 4},  {"C190", 12},
        {"C191", 4},  {"C195", 3},  {"C197", 8},  {"C500", 40}, {"C590", 11}, {"C990", 2},  {"D001", 2},
        {"D100", 25}, {"D101", 4},  {"D190", 9},  {"D195", 3},  {"D197", 8},  {"D500", 24}, {"D590", 11},
        {"D990", 2},  {"E001", 2},  {"E100", 3},  {"E110", 15}, {"E111", 4},  {"E112", 6},  {"E113", 10},
        {"E115", 4},  {"E116", 10}, {"E200", 4},  {"E210", 15}, {"E220", 4},  {"E230", 6},  {"E240", 10},
        {"E250", 10}, {"E300", 4},  {"E310", 22}, {"E311", 4},  {"E312", 6},  {"E313", 10}, {"E316", 10},
        {"E500", 4},  {"E510", 6},  {"E520", 8},  {"E530", 7},  {"E990", 2},  {"G001", 2},  {"G110", 10},
        {"G125", 10}, {"G126", 9},  {"G130", 9},  {"G140", 9},  {"G990", 2},  {"H001", 2},  {"H005", 4},
        {"H010", 11}, {"H020", 4},  {"H990", 2},  {"K001", 2},  {"K010", 2},  {"K100", 3},  {"K200", 6},  {"K220", 6},
        {"K230", 6},  {"K235", 5},  {"K250", 4},  {"K255", 5},  {"K990", 2},  {"1001", 2},  {"1010", 14},
        {"1990", 2},  {"9001", 2},  {"9900", 3},  {"9990", 2},  {"9999", 2},
    };
    return counts;
}

// The fields the layout marks obligatory ("O"), by record, REG not
// counted: each holds a value (a zero amount "0" or "0,00", never empty).
// The conditional ones ("OC") are checked where their condition is known.
// Not yet here: C191's amounts, which the FCP rule below checks; D100's
// municipalities.
const std::map<std::string, std::vector<std::size_t>, std::less<>>& required_fields() {
    using V = std::vector<std::size_t>;
    static const std::map<std::string, V, std::less<>> fields = {
        {"0000", V{1, 2, 3, 4, 5, 8, 9, 10, 13, 14}}, {"0001", V{1}}, {"0002", V{1}}, {"0005", V{1, 2, 3, 6}},
        {"0015", V{1, 2}}, {"0100", V{1, 2, 3, 12}}, {"0150", V{1, 2, 3, 9}}, {"0175", V{1, 2, 3}},
        {"0190", V{1, 2}}, {"0200", V{1, 2, 5, 6}}, {"0205", V{2, 3}}, {"0206", V{1}}, {"0210", V{1, 2, 3}},
        {"0220", V{1, 2}}, {"0300", V{1, 2, 3, 5}}, {"0305", V{1, 2}}, {"0400", V{1, 2}}, {"0450", V{1, 2}},
        {"0460", V{1, 2}}, {"0500", V{1, 2, 3, 4, 5, 6}}, {"0600", V{1, 2, 3}},
        {"C100", V{1, 2, 4, 5, 7, 9, 11, 12, 16}}, {"C101", V{1, 2, 3}}, {"C110", V{1}},
        {"C113", V{1, 2, 3, 4, 7, 8}}, {"C140", V{1, 2, 4, 5, 6}}, {"C141", V{1, 2, 3}}, {"C160", V{3, 4, 5}},
        {"C170", V{1, 2, 4, 5, 6, 8, 9, 10}}, {"C172", V{1, 2, 3}}, {"C190", V{1, 2, 4, 5, 6, 7, 8, 9, 10}},
        {"C195", V{1}}, {"C197", V{1}}, {"C500", V{1, 2, 3, 4, 5, 9, 10, 12}},
        {"C590", V{1, 2, 4, 5, 6, 7, 8, 9}}, {"D100", V{1, 2, 3, 4, 5, 8, 10, 14, 16, 17}},
        {"D101", V{1, 2, 3}}, {"D190", V{1, 2, 4, 5, 6, 7}}, {"D195", V{1}}, {"D197", V{1}},
        {"D500", V{1, 2, 3, 4, 5, 8, 9, 11, 13}}, {"D590", V{1, 2, 4, 5, 6, 7, 8, 9}}, {"E100", V{1, 2}},
        {"E110", V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}, {"E111", V{1, 3}},
        {"E113", V{1, 2, 5, 6, 8}}, {"E115", V{1, 2}}, {"E116", V{1, 2, 3, 4, 9}}, {"E200", V{1, 2, 3}},
        {"E210", V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}, {"E220", V{1, 3}},
        {"E240", V{1, 2, 5, 6, 8}}, {"E250", V{1, 2, 3, 4, 9}}, {"E300", V{1, 2, 3}},
        {"E310", V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"E311", V{1, 3}}, {"E313", V{1, 2, 5, 7, 9}}, {"E316", V{1, 2, 3, 4, 9}}, {"E500", V{1, 2, 3}},
        {"E510", V{1, 2, 3, 4, 5}}, {"E520", V{1, 2, 3, 4, 5, 6, 7}}, {"E530", V{1, 2, 3, 4, 6}},
        {"G110", V{1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"G125", V{1, 2, 3}}, {"G126", V{1, 2, 3, 4, 5, 6, 7, 8}},
        {"G130", V{1, 2, 3, 5, 7}}, {"G140", V{1, 2, 3, 4, 5, 6, 7, 8}}, {"H005", V{1, 2, 3}},
        {"H010", V{1, 2, 3, 4, 5, 6}}, {"H020", V{1, 2, 3}}, {"K010", V{1}}, {"K100", V{1, 2}},
        {"K200", V{1, 2, 3, 4}}, {"K220", V{1, 2, 3, 4, 5}}, {"K230", V{4, 5}}, {"K235", V{1, 2, 3}},
        {"K250", V{1, 2, 3}}, {"K255", V{1, 2, 3}}, {"1010", V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"9900", V{1, 2}}, {"9990", V{1}}, {"9999", V{1}},
    };
    return fields;
}

// The block order of the file.
constexpr std::string_view kBlocks = "0BCDEGHK19";

// COD_VER by the year of DT_FIN (the version in force for that period).
std::string_view version_for(std::string_view ddmmyyyy) {
    const int year = std::stoi(std::string(ddmmyyyy.substr(4, 4)));
    const int month = std::stoi(std::string(ddmmyyyy.substr(2, 2)));
    if (year < 2008) return {};
    if (year == 2012) return month <= 6 ? "005" : "006";
    static constexpr std::string_view kByYear[] = {"001", "002", "003", "004", "", "007", "008", "009", "010",
                                                   "011", "012", "013", "014", "015", "016", "017", "018", "019"};
    if (year <= 2025) return kByYear[year - 2008];
    return "020";
}

bool real_date(std::string_view d) {
    if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const int day = std::stoi(std::string(d.substr(0, 2)));
    const int month = std::stoi(std::string(d.substr(2, 2)));
    const int year = std::stoi(std::string(d.substr(4, 4)));
    if (month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int last = kDays[month - 1];
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) last = 29;
    return day <= last;
}

std::string ymd(std::string_view ddmmyyyy) {
    return std::string(ddmmyyyy.substr(4, 4)) + std::string(ddmmyyyy.substr(2, 2)) + std::string(ddmmyyyy.substr(0, 2));
}

// An amount of the layout ("1234,56", empty for zero) in millionths.
std::optional<std::int64_t> amount(std::string_view s) {
    if (s.empty()) return 0;
    bool negative = false;
    if (s[0] == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    const std::size_t comma = s.find(',');
    const std::string_view whole = s.substr(0, comma);
    const std::string_view part = comma == std::string_view::npos ? std::string_view() : s.substr(comma + 1);
    if (whole.empty() || whole.find_first_not_of("0123456789") != std::string_view::npos ||
        part.find_first_not_of("0123456789") != std::string_view::npos || part.size() > 6)
        return std::nullopt;
    std::int64_t v = std::stoll(std::string(whole)) * 1000000;
    std::int64_t scale = 100000;
    for (char c : part) {
        v += (c - '0') * scale;
        scale /= 10;
    }
    return negative ? -v : v;
}

std::string money(std::int64_t v) {
    const std::int64_t cents = v / 10000;
    std::string s = std::to_string(cents / 100) + "," + std::to_string(100 + (cents < 0 ? -cents : cents) % 100).substr(1);
    return s;
}

struct Line {
    std::size_t number;  // from 1
    std::vector<std::string> fields;  // fields[0] is REG
    const std::string& reg() const { return fields[0]; }
    std::string_view at(std::size_t i) const { return i < fields.size() ? std::string_view(fields[i]) : std::string_view(); }
};

class Checker {
public:
    Checker() = default;
    explicit Checker(const PeriodDocuments& documents) : given_(documents) {}

    // The figures of the documents the file declares itself.
    PeriodDocuments documents_declared(std::string_view bytes) {
        split(bytes);
        return declared();
    }

    std::vector<std::string> run(std::string_view bytes) {
        split(bytes);
        if (lines_.empty()) {
            add("structure", 0, "o arquivo não tem linhas");
            return out_;
        }
        head();
        counts();
        required();
        one_0450_per_text();
        structure();
        block9();
        hierarchy();
        references();
        figures();
        documents();
        document_children();
        inventory_and_production();
        icms_assessment();
        utility_and_transport_documents();
        tax_assessments();
        registrations();
        credits_and_fcp();
        obligations();
        st_states_have_e200();
        e510_against_documents();
        return out_;
    }

private:
    std::vector<Line> lines_;
    std::vector<std::string> out_;
    std::string version_;
    // The period's documents block E assesses when the caller knows them
    // (the file may leave blocks C and D out); else the file's own.
    std::optional<PeriodDocuments> given_;

    // The ICMS of the analytic lines (C190, C590, D190, D590) by the
    // CFOP's first digit and the IPI of C190 by CFOP.
    PeriodDocuments declared() {
        PeriodDocuments d;
        for (const Line& l : lines_) {
            if (l.reg() != "C190" && l.reg() != "C590" && l.reg() != "D190" && l.reg() != "D590") continue;
            const char cfop = l.at(2).empty() ? ' ' : l.at(2)[0];
            if (cfop == '5' || cfop == '6' || cfop == '7') d.icms_debits += value(l, 6);
            if (cfop == '1' || cfop == '2' || cfop == '3') d.icms_credits += value(l, 6);
            if (l.reg() == "C190") d.ipi_by_cfop[std::string(l.at(2))] += value(l, 10);
        }
        return d;
    }
    PeriodDocuments assessed() { return given_ ? *given_ : declared(); }

    void add(std::string_view rule, std::size_t line, const std::string& what) {
        out_.push_back(std::string(rule) + ": line " + std::to_string(line) + " " + what);
    }

    void split(std::string_view bytes) {
        std::size_t number = 0;
        while (!bytes.empty()) {
            ++number;
            const std::size_t lf = bytes.find('\n');
            std::string_view text = bytes.substr(0, lf);
            if (lf == std::string_view::npos) add("line end", number, "sem CR LF no fim");
            else if (text.empty() || text.back() != '\r') add("line end", number, "LF sem CR");
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            bytes = lf == std::string_view::npos ? std::string_view() : bytes.substr(lf + 1);
            // Latin-1 text: no control byte (C0, DEL or C1, where a
            // Windows-1252 character would stand).
            for (unsigned char c : text)
                if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) {
                    add("bytes", number, "caractere de controle");
                    break;
                }
            if (text.size() < 2 || text.front() != '|' || text.back() != '|') {
                add("frame", number, "a linha não está entre \"|\": " + std::string(text.substr(0, 40)));
                continue;
            }
            Line line{number, {}};
            std::size_t start = 1;
            while (start < text.size()) {
                const std::size_t bar = text.find('|', start);
                line.fields.emplace_back(text.substr(start, bar - start));
                start = bar + 1;
            }
            if (line.fields.empty() || line.reg().size() != 4) {
                add("frame", number, "REG inválido");
                continue;
            }
            for (std::size_t i = 1; i < line.fields.size(); ++i) {
                const std::string& f = line.fields[i];
                if (!f.empty() && (f.front() == ' ' || f.back() == ' '))
                    add("edge blank", number, line.reg() + " campo " + std::to_string(i + 1) + " com branco na borda");
                // COD_LST of 0200 is a character field holding the service
                // list's item with its point ("14.01").
                if (decimal_point(f) && !(line.reg() == "0200" && i == 10))
                    add("decimal comma", number, line.reg() + " campo " + std::to_string(i + 1) + " \"" + f + "\"");
            }
            lines_.push_back(std::move(line));
        }
    }

    static bool decimal_point(std::string_view f) {
        std::size_t i = f.size() > 0 && f[0] == '-' ? 1 : 0;
        const std::size_t point = f.find('.');
        if (point == std::string_view::npos || point == i || point + 1 == f.size()) return false;
        return f.find_first_not_of("0123456789.", i) == std::string_view::npos && f.find('.', point + 1) == std::string_view::npos;
    }

    void head() {
        const Line& first = lines_.front();
        if (first.reg() != "0000") {
            add("structure", first.number, "a primeira linha não é 0000");
            return;
        }
        if (first.fields.size() < 5) return;
        version_ = first.fields[1];
        const std::string_view ini = first.at(3), fin = first.at(4);
        if (!real_date(ini) || !real_date(fin)) {
            add("0000 dates", first.number, "DT_INI ou DT_FIN não é uma data");
            return;
        }
        if (ymd(ini) > ymd(fin)) add("0000 dates", first.number, "DT_INI depois de DT_FIN");
        if (version_for(fin) != version_)
            add("COD_VER", first.number,
                "COD_VER " + version_ + " não vale para DT_FIN " + std::string(fin) + " (" + std::string(version_for(fin)) + ")");
    }

    void counts() {
        if (version_ < "016") return;
        for (const Line& l : lines_) {
            const auto it = field_counts().find(l.reg());
            if (it == field_counts().end()) add("unknown record", l.number, l.reg());
            else if (it->second != l.fields.size())
                add("field count", l.number,
                    l.reg() + " tem " + std::to_string(l.fields.size()) + " campos, o leiaute " + std::to_string(it->second));
        }
    }

    // Every obligatory field filled: a block's opening and closing records
    // by their indicator and count, the others by the table above. A
    // cancelled, denied or voided document (COD_SIT 02 to 05) keeps only
    // its indicators, model, situation and number (the documents' check
    // names what else it may hold).
    void required() {
        if (version_ < "016") return;
        for (const Line& l : lines_) {
            std::vector<std::size_t> wanted;
            const std::string_view suffix = std::string_view(l.reg()).substr(1);
            if (suffix == "001" || suffix == "990") wanted = {1};
            else if (const auto it = required_fields().find(l.reg()); it != required_fields().end()) wanted = it->second;
            const bool document = l.reg() == "C100" || l.reg() == "C500" || l.reg() == "D100" || l.reg() == "D500";
            const std::string_view situation = l.at(5);
            const bool void_document = document && (situation == "02" || situation == "03" || situation == "04" ||
                                                    situation == "05");
            const std::size_t number_field = l.reg() == "C100" ? 7 : l.reg() == "C500" ? 9 : 8;
            for (std::size_t i : wanted) {
                if (i >= l.fields.size()) continue;  // named by the field count
                if (void_document && i != 1 && i != 2 && i != 4 && i != 5 && i != number_field) continue;
                if (l.fields[i].empty())
                    add("required field", l.number, l.reg() + " campo " + std::to_string(i + 1) + " obrigatório vazio");
            }
        }
    }

    // One 0450 per code and per text: the same observation text stated
    // under two codes is one information, registered once.
    void one_0450_per_text() {
        std::map<std::string, std::size_t> texts, codes;
        for (const Line& l : lines_) {
            if (l.reg() != "0450") continue;
            const auto [t, new_text] = texts.emplace(std::string(l.at(2)), l.number);
            if (!new_text)
                add("0450", l.number,
                    "texto \"" + std::string(l.at(2)) + "\" já registrado na linha " + std::to_string(t->second));
            const auto [c, new_code] = codes.emplace(std::string(l.at(1)), l.number);
            if (!new_code)
                add("0450", l.number, "COD_INF " + std::string(l.at(1)) + " repetido (linha " + std::to_string(c->second) + ")");
        }
    }

    static char block_of(const std::string& reg) { return reg[0]; }

    void structure() {
        std::size_t last_block = 0;
        std::size_t i = 0;
        while (i < lines_.size()) {
            const char b = block_of(lines_[i].reg());
            const std::size_t pos = kBlocks.find(b);
            if (pos == std::string_view::npos || pos < last_block || (pos == last_block && i > 0)) {
                add("block order", lines_[i].number, "bloco " + std::string(1, b) + " fora de ordem");
                if (pos == std::string_view::npos) {
                    ++i;
                    continue;
                }
            }
            last_block = pos;
            std::size_t j = i;
            while (j < lines_.size() && block_of(lines_[j].reg()) == b) ++j;
            check_block(b, i, j);
            i = j;
        }
        if (lines_.back().reg() != "9999") add("structure", lines_.back().number, "a última linha não é 9999");
    }

    void check_block(char b, std::size_t from, std::size_t to) {
        const std::string opener = std::string(1, b) + "001", closer = std::string(1, b) + "990";
        const std::size_t n = to - from;
        if (b == '0') {
            if (n < 3 || lines_[from + 1].reg() != "0001") add("structure", lines_[from].number, "bloco 0 sem 0001");
        } else if (lines_[from].reg() != opener) {
            add("structure", lines_[from].number, "bloco " + std::string(1, b) + " sem " + opener + " no início");
        } else if (b != '9') {
            const std::string_view ind = lines_[from].at(1);
            const bool empty = n == 2;
            if ((ind == "1") != empty || (ind != "0" && ind != "1"))
                add("IND_MOV", lines_[from].number, opener + " com " + std::string(ind) + " num bloco de " + std::to_string(n) + " linhas");
        }
        if (b == '9') return;  // block 9 closes with 9990 and 9999
        const Line& last = lines_[to - 1];
        if (last.reg() != closer) {
            add("structure", last.number, "bloco " + std::string(1, b) + " sem " + closer + " no fim");
            return;
        }
        if (last.at(1) != std::to_string(n))
            add("x990", last.number, closer + " diz " + std::string(last.at(1)) + ", o bloco tem " + std::to_string(n));
    }

    void block9() {
        std::map<std::string, std::size_t> present;
        for (const Line& l : lines_) ++present[l.reg()];
        std::map<std::string, std::size_t> listed;
        std::size_t block9_lines = 0;
        for (const Line& l : lines_) {
            if (block_of(l.reg()) == '9') ++block9_lines;
            if (l.reg() != "9900") continue;
            const std::string code(l.at(1));
            if (listed.count(code)) add("9900", l.number, "9900 repetido para " + code);
            listed[code] = 1;
            const auto it = present.find(code);
            const std::size_t have = it == present.end() ? 0 : it->second;
            if (l.at(2) != std::to_string(have))
                add("9900", l.number, "9900 de " + code + " diz " + std::string(l.at(2)) + ", o arquivo tem " + std::to_string(have));
        }
        for (const auto& [code, n] : present)
            if (!listed.count(code)) add("9900", 0, "falta a linha 9900 de " + code);
        for (const Line& l : lines_) {
            if (l.reg() == "9990" && l.at(1) != std::to_string(block9_lines))
                add("9990", l.number, "9990 diz " + std::string(l.at(1)) + ", o bloco 9 tem " + std::to_string(block9_lines));
            if (l.reg() == "9999" && l.at(1) != std::to_string(lines_.size()))
                add("9999", l.number, "9999 diz " + std::string(l.at(1)) + ", o arquivo tem " + std::to_string(lines_.size()));
        }
    }

    // The parent of each child record the file may hold (the guide's
    // levels): a child stands after its parent, with only the parent's
    // other descendants between them.
    static std::string_view parent_of(std::string_view reg) {
        static constexpr std::pair<std::string_view, std::string_view> kParents[] = {
            {"0175", "0150"}, {"0205", "0200"}, {"0206", "0200"}, {"0210", "0200"}, {"0220", "0200"},
            {"0305", "0300"}, {"G125", "G110"}, {"G126", "G125"}, {"G130", "G125"}, {"G140", "G130"},
            {"C101", "C100"}, {"C110", "C100"}, {"C113", "C110"}, {"C140", "C100"}, {"C141", "C140"},
            {"C160", "C100"}, {"C170", "C100"}, {"C172", "C170"}, {"C190", "C100"}, {"C191", "C190"},
            {"C195", "C100"}, {"C197", "C195"},
            {"C590", "C500"}, {"D190", "D100"}, {"D195", "D100"}, {"D197", "D195"}, {"D590", "D500"},
            {"H010", "H005"}, {"H020", "H010"}, {"K200", "K100"}, {"K220", "K100"}, {"K230", "K100"},
            {"K235", "K230"}, {"K250", "K100"}, {"K255", "K250"},
        };
        for (const auto& [child, parent] : kParents)
            if (child == reg) return parent;
        return {};
    }

    static bool descends_from(std::string_view reg, std::string_view ancestor) {
        for (std::string_view p = parent_of(reg); !p.empty(); p = parent_of(p))
            if (p == ancestor) return true;
        return false;
    }

    void hierarchy() {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const std::string_view parent = parent_of(lines_[i].reg());
            if (parent.empty()) continue;
            std::size_t j = i;
            while (j > 0 && lines_[j - 1].reg() != parent && descends_from(lines_[j - 1].reg(), parent)) --j;
            if (j == 0 || lines_[j - 1].reg() != parent)
                add("hierarchy", lines_[i].number, lines_[i].reg() + " sem o seu " + std::string(parent) + " antes");
        }
    }

    // Where each record names a code of a block-0 register: record, field
    // index (REG is 0), register.
    struct Reference {
        std::string_view reg;
        std::size_t field;
        std::string_view register_reg;
    };

    void references() {
        static constexpr Reference kRefs[] = {
            {"C100", 3, "0150"}, {"C113", 3, "0150"}, {"C160", 1, "0150"}, {"C500", 3, "0150"}, {"D100", 3, "0150"},
            {"D500", 3, "0150"}, {"E113", 1, "0150"}, {"G130", 2, "0150"}, {"H010", 7, "0150"}, {"K200", 5, "0150"},
            {"C170", 2, "0200"}, {"C197", 3, "0200"}, {"H010", 1, "0200"}, {"K200", 2, "0200"}, {"K220", 2, "0200"},
            {"K220", 3, "0200"}, {"K230", 4, "0200"}, {"K235", 2, "0200"}, {"K250", 2, "0200"}, {"K255", 2, "0200"},
            {"0210", 1, "0200"}, {"G140", 2, "0200"}, {"C170", 5, "0190"}, {"H010", 2, "0190"}, {"0200", 5, "0190"},
            {"C170", 11, "0400"}, {"C110", 1, "0450"}, {"C500", 22, "0450"}, {"D100", 21, "0450"}, {"D500", 19, "0450"},
            {"C190", 11, "0460"}, {"C195", 1, "0460"}, {"C590", 10, "0460"}, {"D190", 8, "0460"}, {"D195", 1, "0460"},
            {"D590", 10, "0460"}, {"G125", 1, "0300"}, {"0300", 4, "0300"}, {"0300", 5, "0500"}, {"0305", 1, "0600"},
        };
        // The field of each register that holds its code: 0500's COD_CTA
        // and 0600's COD_CCUS stand after a date.
        const auto code_field = [](std::string_view reg) -> std::size_t {
            if (reg == "0500") return 5;
            if (reg == "0600") return 2;
            return 1;
        };
        std::map<std::string, std::set<std::string>, std::less<>> registered;
        for (const Line& l : lines_)
            if (l.reg() == "0150" || l.reg() == "0190" || l.reg() == "0200" || l.reg() == "0300" || l.reg() == "0400" ||
                l.reg() == "0450" || l.reg() == "0460" || l.reg() == "0500" || l.reg() == "0600")
                registered[l.reg()].insert(std::string(l.at(code_field(l.reg()))));
        for (const Line& l : lines_)
            for (const Reference& r : kRefs) {
                if (l.reg() != r.reg) continue;
                const std::string_view code = l.at(r.field);
                if (code.empty()) continue;
                const auto it = registered.find(r.register_reg);
                if (it == registered.end() || !it->second.count(std::string(code)))
                    add("reference", l.number,
                        l.reg() + " usa " + std::string(code) + " sem o seu " + std::string(r.register_reg));
            }
    }

    std::int64_t value(const Line& l, std::size_t i) {
        const auto v = amount(l.at(i));
        if (!v) {
            add("number", l.number, l.reg() + " campo " + std::to_string(i + 1) + " não é um valor: " + std::string(l.at(i)));
            return 0;
        }
        return *v;
    }

    static bool digits_only(std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    }

    // The NF-e access key: 44 digits whose last is the check digit of the
    // other 43.
    static bool valid_access_key(std::string_view k) {
        return k.size() == 44 && digits_only(k) && k[43] == access_key_digit(k.substr(0, 43));
    }

    // The documents of block C: C100's own fields by its situation, the
    // children a document may have, and the fields of its detail records.
    void documents() {
        static constexpr std::string_view kSituations[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08"};
        const Line* c100 = nullptr;
        std::string_view c190_cst;
        for (const Line& l : lines_) {
            if (l.reg()[0] != 'C') continue;
            if (l.reg() == "C100") {
                c100 = &l;
                check_c100(l, kSituations);
                continue;
            }
            if (l.reg() == "C990" || l.reg() == "C001" || l.reg() >= "C300") {
                c100 = nullptr;
                continue;
            }
            if (!c100) continue;
            const std::string_view situation = c100->at(5), model = c100->at(4);
            if (situation == "02" || situation == "03" || situation == "04" || situation == "05")
                add("C100 child", l.number, l.reg() + " sob um documento de COD_SIT " + std::string(situation));
            if (l.reg() == "C170" && (model == "55" || model == "65") && c100->at(2) == "0")
                add("C170", l.number, "C170 de NF-e/NFC-e de emissão própria");
            if (l.reg() == "C170" || l.reg() == "C190") {
                const std::string_view cfop = l.at(l.reg() == "C170" ? 10 : 2);
                const std::string_view cst = l.at(l.reg() == "C170" ? 9 : 1);
                const char first = c100->at(1) == "1" ? '5' : '1';
                if (cfop.size() != 4 || !digits_only(cfop) || cfop[0] < first || cfop[0] > first + 2)
                    add("CFOP", l.number, l.reg() + " CFOP " + std::string(cfop) + " inválido para IND_OPER " +
                                              std::string(c100->at(1)));
                if (cst.size() != 3 || !digits_only(cst))
                    add("CST_ICMS", l.number, l.reg() + " CST_ICMS " + std::string(cst) + " inválido");
                if (l.reg() == "C190") c190_cst = cst;
            }
            if (l.reg() == "C191") {
                if (model != "55" && model != "65")
                    add("C191", l.number, "C191 num documento de modelo " + std::string(model));
                // Each FCP amount only for the situations that carry it.
                const std::string_view last = c190_cst.size() == 3 ? c190_cst.substr(1) : std::string_view();
                const auto allowed = [&](std::initializer_list<std::string_view> codes) {
                    for (std::string_view c : codes)
                        if (last == c) return true;
                    return false;
                };
                if (!l.at(1).empty() && !allowed({"00", "10", "20", "51", "70", "90"}))
                    add("C191", l.number, "VL_FCP_OP preenchido para CST_ICMS " + std::string(c190_cst));
                if (!l.at(2).empty() && !allowed({"10", "30", "70", "90"}))
                    add("C191", l.number, "VL_FCP_ST preenchido para CST_ICMS " + std::string(c190_cst));
                if (!l.at(3).empty() && !allowed({"60"}))
                    add("C191", l.number, "VL_FCP_RET preenchido para CST_ICMS " + std::string(c190_cst));
            }
            if (l.reg() == "C197") {
                const std::string_view code = l.at(1);
                if (code.size() != 10 || code[0] < 'A' || code[0] > 'Z' || code[1] < 'A' || code[1] > 'Z' ||
                    !digits_only(code.substr(2)))
                    add("C197", l.number, "COD_AJ " + std::string(code) + " não tem UF e oito dígitos");
            }
        }
    }

    // The child records of a goods document: C110's code; C113's
    // indicators, model, number, date and key; C140 only for model 01, its
    // indicators, count and value; C141's number, due date and value; C160
    // only on exits of models 01 and 04, with its state.
    void document_children() {
        const Line* c100 = nullptr;
        for (const Line& l : lines_) {
            if (l.reg()[0] != 'C') continue;
            if (l.reg() == "C100") c100 = &l;
            if (l.reg() == "C990" || l.reg() == "C001" || l.reg() >= "C300") c100 = nullptr;
            if (!c100 || l.reg() == "C100") continue;
            const std::string_view model = c100->at(4);
            const auto positive = [](std::string_view v) {
                const auto a = amount(v);
                return a && *a > 0;
            };
            if (l.reg() == "C110" && (l.at(1).empty() || l.at(1).size() > 6))
                add("C110", l.number, "COD_INF " + std::string(l.at(1)) + " inválido");
            if (l.reg() == "C113" && l.fields.size() == 10) {
                if (l.at(1) != "0" && l.at(1) != "1") add("C113", l.number, "IND_OPER inválido");
                if (l.at(2) != "0" && l.at(2) != "1") add("C113", l.number, "IND_EMIT inválido");
                const std::string_view m = l.at(4);
                if (m != "01" && m != "1B" && m != "04" && m != "55" && m != "65")
                    add("C113", l.number, "COD_MOD " + std::string(m) + " inválido");
                if (l.at(7).empty() || !digits_only(l.at(7)) || l.at(7).find_first_not_of('0') == std::string_view::npos)
                    add("C113", l.number, "NUM_DOC " + std::string(l.at(7)) + " inválido");
                if (!real_date(l.at(8))) add("C113", l.number, "DT_DOC inválida");
                if (!l.at(9).empty() && !valid_access_key(l.at(9)))
                    add("C113", l.number, "CHV_DOCe " + std::string(l.at(9)) + " inválida");
            }
            if (l.reg() == "C140" && l.fields.size() == 7) {
                if (model != "01") add("C140", l.number, "C140 num documento de modelo " + std::string(model));
                if (l.at(1) != "0" && l.at(1) != "1") add("C140", l.number, "IND_EMIT inválido");
                const std::string_view t = l.at(2);
                if (t != "00" && t != "01" && t != "02" && t != "03" && t != "99")
                    add("C140", l.number, "IND_TIT " + std::string(t) + " inválido");
                if (t == "99" && l.at(3).empty()) add("C140", l.number, "DESC_TIT obrigatória para IND_TIT 99");
                if (!digits_only(l.at(5)) || l.at(5).empty() || l.at(5).find_first_not_of('0') == std::string_view::npos)
                    add("C140", l.number, "QTD_PARC inválida");
                if (!positive(l.at(6))) add("C140", l.number, "VL_TIT deve ser maior que zero");
            }
            if (l.reg() == "C141" && l.fields.size() == 4) {
                if (l.at(1).empty() || !digits_only(l.at(1))) add("C141", l.number, "NUM_PARC inválido");
                if (!real_date(l.at(2))) add("C141", l.number, "DT_VCTO inválida");
                if (!positive(l.at(3))) add("C141", l.number, "VL_PARC deve ser maior que zero");
            }
            if (l.reg() == "C160" && l.fields.size() == 7) {
                if ((model != "01" && model != "04") || c100->at(1) != "1")
                    add("C160", l.number, "C160 só em saídas de modelo 01 ou 04");
                if (l.at(1).empty()) add("C160", l.number, "COD_PART obrigatório");
                if (!l.at(3).empty() && !digits_only(l.at(3))) add("C160", l.number, "QTD_VOL inválida");
                const std::string_view uf = l.at(6);
                if (uf.size() != 2 || uf[0] < 'A' || uf[0] > 'Z' || uf[1] < 'A' || uf[1] > 'Z')
                    add("C160", l.number, "UF_ID " + std::string(uf) + " inválida");
            }
        }
    }

    template <std::size_t N>
    void check_c100(const Line& l, const std::string_view (&situations)[N]) {
        if (l.fields.size() != 29) return;
        const std::string_view situation = l.at(5), model = l.at(4);
        bool known = false;
        for (std::string_view s : situations) known = known || s == situation;
        if (!known) add("C100", l.number, "COD_SIT " + std::string(situation) + " inválido");
        if (l.at(1) != "0" && l.at(1) != "1") add("C100", l.number, "IND_OPER inválido");
        if (l.at(2) != "0" && l.at(2) != "1") add("C100", l.number, "IND_EMIT inválido");
        if (!digits_only(l.at(7))) add("C100", l.number, "NUM_DOC " + std::string(l.at(7)) + " inválido");
        const bool void_document = situation == "02" || situation == "03" || situation == "04" || situation == "05";
        if (void_document) {
            // Only REG, IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER, NUM_DOC
            // and (but for 05) CHV_NFE.
            for (std::size_t i = 3; i < 29; ++i) {
                if (i == 4 || i == 5 || i == 6 || i == 7 || (i == 8 && situation != "05")) continue;
                if (!l.at(i).empty())
                    add("C100", l.number, "campo " + std::to_string(i + 1) + " preenchido com COD_SIT " + std::string(situation));
            }
        } else {
            if (l.at(3).empty() && model != "65") add("C100", l.number, "COD_PART vazio");
            if (!real_date(l.at(9))) add("C100", l.number, "DT_DOC inválida");
            if (!l.at(10).empty() && !real_date(l.at(10))) add("C100", l.number, "DT_E_S inválida");
            const std::string_view pgto = l.at(12), frt = l.at(16);
            if (version_ >= "006" && pgto != "0" && pgto != "1" && pgto != "2")
                add("C100", l.number, "IND_PGTO " + std::string(pgto) + " inválido");
            if (frt != "0" && frt != "1" && frt != "2" && frt != "3" && frt != "4" && frt != "9")
                add("C100", l.number, "IND_FRT " + std::string(frt) + " inválido");
        }
        if ((model == "55" || model == "65") && situation != "05" &&
            (!valid_access_key(l.at(8)) || l.at(8).substr(20, 2) != model))
            add("CHV_NFE", l.number, "CHV_NFE " + std::string(l.at(8)) + " inválida");
    }

    void figures() {
        // C100 against its C170 items: VL_MERC is the sum of their VL_ITEM.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].reg() != "C100") continue;
            std::int64_t items = 0;
            bool any = false;
            for (std::size_t j = i + 1; j < lines_.size(); ++j) {
                const Line& l = lines_[j];
                if (l.reg() == "C100" || l.reg()[0] != 'C' || l.reg() >= "C500") break;
                if (l.reg() != "C170") continue;
                any = true;
                items += value(l, 6);
            }
            if (any && value(lines_[i], 15) != items)
                add("C100 C170", lines_[i].number,
                    "C100 VL_MERC " + money(value(lines_[i], 15)) + ", soma dos VL_ITEM dos C170 " + money(items));
        }
        // C100 against its C190 lines.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].reg() != "C100") continue;
            std::int64_t sums[5] = {};
            bool any = false;
            for (std::size_t j = i + 1; j < lines_.size(); ++j) {
                const Line& l = lines_[j];
                if (l.reg() == "C100" || l.reg()[0] != 'C' || l.reg() >= "C500") break;
                if (l.reg() != "C190") continue;
                any = true;
                static constexpr std::size_t kC190[] = {5, 6, 7, 8, 10};
                for (int k = 0; k < 5; ++k) sums[k] += value(l, kC190[k]);
            }
            if (!any) continue;
            // The C190 lines split the document by CST, CFOP and rate: their
            // operation values (VL_OPR) add up to the document's VL_DOC, on
            // entries and exits alike.
            std::int64_t operations = 0;
            for (std::size_t j = i + 1; j < lines_.size(); ++j) {
                const Line& l = lines_[j];
                if (l.reg() == "C100" || l.reg()[0] != 'C' || l.reg() >= "C500") break;
                if (l.reg() == "C190") operations += value(l, 4);
            }
            if (const std::int64_t doc = value(lines_[i], 11); doc != operations)
                add("C100 VL_OPR", lines_[i].number,
                    "C100 VL_DOC " + money(doc) + ", soma dos VL_OPR dos C190 " + money(operations));
            static constexpr std::size_t kC100[] = {20, 21, 22, 23, 24};
            static constexpr std::string_view kNames[] = {"VL_BC_ICMS", "VL_ICMS", "VL_BC_ICMS_ST", "VL_ICMS_ST", "VL_IPI"};
            for (int k = 0; k < 5; ++k) {
                const std::int64_t own = value(lines_[i], kC100[k]);
                if (own != sums[k])
                    add("C100 C190", lines_[i].number,
                        "C100 " + std::string(kNames[k]) + " " + money(own) + ", soma dos C190 " + money(sums[k]));
            }
        }
        // E110 against its E111 lines and the period's exit debits.
        const std::int64_t debits = assessed().icms_debits;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].reg() != "E110") continue;
            std::int64_t by_type[4] = {};
            for (std::size_t j = i + 1; j < lines_.size(); ++j) {
                const Line& l = lines_[j];
                if (l.reg() == "E110" || l.reg() < "E111" || l.reg() > "E116") break;
                if (l.reg() != "E111") continue;
                const std::string_view code = l.at(1);
                if (code.size() == 8 && code[2] == '0' && code[3] >= '0' && code[3] <= '3') by_type[code[3] - '0'] += value(l, 3);
            }
            static constexpr std::size_t kE110[] = {3, 4, 7, 8};
            static constexpr std::string_view kNames[] = {"VL_TOT_AJ_DEBITOS", "VL_ESTORNOS_CRED", "VL_TOT_AJ_CREDITOS",
                                                          "VL_ESTORNOS_DEB"};
            for (int k = 0; k < 4; ++k) {
                const std::int64_t own = value(lines_[i], kE110[k]);
                if (own != by_type[k])
                    add("E110 E111", lines_[i].number,
                        "E110 " + std::string(kNames[k]) + " " + money(own) + ", soma dos E111 " + money(by_type[k]));
            }
            const std::int64_t own = value(lines_[i], 1);
            if (own != debits)
                add("E110 debits", lines_[i].number,
                    "E110 VL_TOT_DEBITOS " + money(own) + ", ICMS das saídas " + money(debits));
        }
    }

    // The ICMS assessment of block E: each E100 inside the file's period,
    // its days in order, followed by exactly one E110; E110's balances
    // (VL_SLD_APURADO the debits less the credits when positive,
    // VL_ICMS_RECOLHER that less VL_TOT_DED when positive, and
    // VL_SLD_CREDOR_TRANSPORTAR what the credits and deductions leave over
    // the debits); VL_TOT_DED the E111 deductions (third character "0",
    // fourth "4"); an E111 code of the own assessment carries the file's
    // state, "0" and a type digit 0 to 5.
    void icms_assessment() {
        const Line& head = lines_.front();
        const bool has_head = head.reg() == "0000";
        const std::string first = has_head ? ymd(head.at(3)) : std::string();
        const std::string last = has_head ? ymd(head.at(4)) : std::string();
        const std::string_view state = has_head ? head.at(8) : std::string_view();
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const Line& l = lines_[i];
            if (l.reg() == "E100") {
                if (!real_date(l.at(1)) || !real_date(l.at(2))) {
                    add("E100", l.number, "datas inválidas");
                    continue;
                }
                const std::string from = ymd(l.at(1)), to = ymd(l.at(2));
                if (from > to || (!first.empty() && (from < first || to > last)))
                    add("E100", l.number, "período fora do arquivo: " + std::string(l.at(1)) + " " + std::string(l.at(2)));
                std::size_t e110 = 0;
                for (std::size_t j = i + 1; j < lines_.size() && lines_[j].reg() > "E100" && lines_[j].reg() < "E200"; ++j)
                    e110 += lines_[j].reg() == "E110" ? 1 : 0;
                if (e110 != 1) add("E100", l.number, std::to_string(e110) + " registros E110 no período");
            } else if (l.reg() == "E110") {
                std::int64_t f[15] = {};
                for (std::size_t k = 1; k < 15; ++k) f[k] = value(l, k);
                const std::int64_t balance = (f[1] + f[2] + f[3] + f[4]) - (f[5] + f[6] + f[7] + f[8] + f[9]);
                const std::int64_t after = balance - f[11];
                const std::int64_t apurado = std::max<std::int64_t>(balance, 0);
                const std::int64_t recolher = std::max<std::int64_t>(f[10] - f[11], 0);
                const std::int64_t transportar = after < 0 ? -after : 0;
                if (f[10] != apurado) add("E110 saldo", l.number, "VL_SLD_APURADO " + money(f[10]) + ", esperado " + money(apurado));
                if (f[12] != recolher)
                    add("E110 saldo", l.number, "VL_ICMS_RECOLHER " + money(f[12]) + ", esperado " + money(recolher));
                if (f[13] != transportar)
                    add("E110 saldo", l.number,
                        "VL_SLD_CREDOR_TRANSPORTAR " + money(f[13]) + ", esperado " + money(transportar));
                std::int64_t deductions = 0;
                for (std::size_t j = i + 1; j < lines_.size(); ++j) {
                    const Line& c = lines_[j];
                    if (c.reg() == "E110" || c.reg() < "E111" || c.reg() > "E116") break;
                    if (c.reg() != "E111") continue;
                    const std::string_view code = c.at(1);
                    if (code.size() != 8 || code.substr(0, 2) != state || code[2] != '0' || code[3] < '0' || code[3] > '5')
                        add("E111", c.number, "COD_AJ_APUR " + std::string(code) + " não é um ajuste da apuração própria de " +
                                                  std::string(state));
                    else if (code[3] == '4')
                        deductions += value(c, 3);
                }
                if (f[11] != deductions)
                    add("E110 E111", l.number, "E110 VL_TOT_DED " + money(f[11]) + ", soma dos E111 " + money(deductions));
            }
        }
    }

    // The documents of C500 and block D: C500 (energy, water and gas: models
    // 06, 28, 29, 66), D100 (transport: 07, 08, 8B, 09, 10, 11, 26, 27, 57,
    // 63, 67) and D500 (communication: 21, 22) each with its indicators,
    // situation, number above zero and real dates (entry not before issue);
    // the electronic models' access key (44 digits, check digit, its own
    // model) where the model has one and no key elsewhere; model 66 with
    // FIN_DOCe and without SUB and COD_CONS, the paper models with COD_CONS
    // 01 to 08; NUM_DOC_REF only above zero and only with COD_MOD_DOC_REF
    // 06; MES_DOC_REF as MMYYYY; D100's IND_FRT 0, 1, 2 or 9 and its
    // municipalities seven digits; D500's TP_ASSINANTE 1 to 6; the analytic
    // lines' CST_ICMS and CFOP (first digit by IND_OPER); C500's ICMS bases
    // and ST amount, D100's base and ICMS, D500's base as the sums of their
    // C590, D190 and D590 lines; D197's COD_AJ a state and eight digits.
    void utility_and_transport_documents() {
        static constexpr std::string_view kSituations[] = {"00", "01", "02", "03", "06", "07", "08"};
        const auto one_of = [](std::string_view v, std::initializer_list<std::string_view> set) {
            for (std::string_view s : set)
                if (v == s) return true;
            return false;
        };
        const auto ymd_of = [&](const Line& l, std::size_t i) -> std::string {
            if (!real_date(l.at(i))) {
                add(l.reg(), l.number, l.reg() + " campo " + std::to_string(i + 1) + " não é uma data: " + std::string(l.at(i)));
                return {};
            }
            return ymd(l.at(i));
        };
        // The document's own fields shared by C500, D100 and D500: REG 0,
        // IND_OPER 1, IND_EMIT 2, COD_PART 3, COD_MOD 4, COD_SIT 5, and the
        // number and both dates at the indexes given.
        const auto head = [&](const Line& l, std::size_t number, std::size_t issue, std::size_t entry) {
            if (!one_of(l.at(1), {"0", "1"})) add(l.reg(), l.number, "IND_OPER inválido: " + std::string(l.at(1)));
            if (!one_of(l.at(2), {"0", "1"})) add(l.reg(), l.number, "IND_EMIT inválido: " + std::string(l.at(2)));
            if (l.at(3).empty()) add(l.reg(), l.number, "sem COD_PART");
            bool situation = false;
            for (std::string_view s : kSituations) situation = situation || l.at(5) == s;
            if (!situation) add(l.reg(), l.number, "COD_SIT inválido: " + std::string(l.at(5)));
            const std::string_view n = l.at(number);
            if (!digits_only(n) || n.find_first_not_of('0') == std::string_view::npos)
                add(l.reg(), l.number, "NUM_DOC inválido: " + std::string(n));
            const std::string from = ymd_of(l, issue), to = ymd_of(l, entry);
            if (!from.empty() && !to.empty() && to < from) add(l.reg(), l.number, "entrada antes da emissão");
        };
        const auto key = [&](const Line& l, std::size_t i, bool wanted) {
            const std::string_view k = l.at(i);
            if (!wanted) {
                if (!k.empty()) add(l.reg(), l.number, "chave num modelo sem chave: " + std::string(k));
                return;
            }
            if (!valid_access_key(k) || k.substr(20, 2) != l.at(4))
                add(l.reg(), l.number, "chave inválida para o modelo " + std::string(l.at(4)) + ": " + std::string(k));
        };
        const auto analytic = [&](const Line& l, const Line* doc, std::size_t cst_at) {
            if (!doc) return;
            const std::string_view cst = l.at(cst_at), cfop = l.at(cst_at + 1);
            if (cst.size() != 3 || !digits_only(cst))
                add("CST_ICMS", l.number, l.reg() + " CST_ICMS " + std::string(cst) + " inválido");
            const char first = doc->at(1) == "1" ? '5' : '1';
            if (cfop.size() != 4 || !digits_only(cfop) || cfop[0] < first || cfop[0] > first + 2)
                add("CFOP", l.number, l.reg() + " CFOP " + std::string(cfop) + " inválido para IND_OPER " +
                                          std::string(doc->at(1)));
        };
        // Sums of the analytic lines of the open document: field of the
        // document, field of the line.
        struct Sum {
            std::size_t doc_field, line_field;
            std::int64_t total = 0;
        };
        const Line* doc = nullptr;
        std::vector<Sum> sums;
        const auto close = [&] {
            if (!doc) return;
            for (const Sum& s : sums)
                if (value(*doc, s.doc_field) != s.total)
                    add(doc->reg() + " analítico", doc->number,
                        doc->reg() + " campo " + std::to_string(s.doc_field + 1) + " " + money(value(*doc, s.doc_field)) +
                            ", soma dos analíticos " + money(s.total));
            doc = nullptr;
            sums.clear();
        };
        for (const Line& l : lines_) {
            const std::string_view reg = l.reg();
            if (reg != "C590" && reg != "D190" && reg != "D195" && reg != "D197" && reg != "D590") close();
            if (reg == "C500") {
                doc = &l;
                sums = {{18, 5}, {20, 7}, {21, 8}};
                head(l, 9, 10, 11);
                if (!one_of(l.at(4), {"06", "28", "29", "66"})) add("C500", l.number, "COD_MOD " + std::string(l.at(4)));
                const bool electronic = l.at(4) == "66";
                key(l, 27, electronic);
                if (electronic) {
                    if (!l.at(7).empty() || !l.at(8).empty()) add("C500", l.number, "SUB ou COD_CONS no modelo 66");
                    if (!one_of(l.at(28), {"1", "2", "3"})) add("C500", l.number, "FIN_DOCe inválido: " + std::string(l.at(28)));
                } else {
                    if (!one_of(l.at(8), {"01", "02", "03", "04", "05", "06", "07", "08"}))
                        add("C500", l.number, "COD_CONS inválido: " + std::string(l.at(8)));
                    if (!l.at(28).empty()) add("C500", l.number, "FIN_DOCe fora do modelo 66");
                }
                const std::string_view ref = l.at(36), month = l.at(37);
                if (!ref.empty() && (!digits_only(ref) || ref.find_first_not_of('0') == std::string_view::npos ||
                                     l.at(33) != "06"))
                    add("C500", l.number, "NUM_DOC_REF " + std::string(ref) + " sem documento de modelo 06 referenciado");
                if (!month.empty() && (month.size() != 6 || !digits_only(month) || month.substr(0, 2) < "01" ||
                                       month.substr(0, 2) > "12"))
                    add("C500", l.number, "MES_DOC_REF inválido: " + std::string(month));
            } else if (reg == "D100") {
                doc = &l;
                sums = {{18, 5}, {19, 6}};
                head(l, 8, 10, 11);
                if (!one_of(l.at(4), {"07", "08", "8B", "09", "10", "11", "26", "27", "57", "63", "67"}))
                    add("D100", l.number, "COD_MOD " + std::string(l.at(4)));
                key(l, 9, one_of(l.at(4), {"57", "63", "67"}));
                if (!one_of(l.at(16), {"0", "1", "2", "9"})) add("D100", l.number, "IND_FRT inválido: " + std::string(l.at(16)));
                for (std::size_t i : {23u, 24u})
                    if (!l.at(i).empty() && (l.at(i).size() != 7 || !digits_only(l.at(i))))
                        add("D100", l.number, "município inválido: " + std::string(l.at(i)));
            } else if (reg == "D500") {
                doc = &l;
                sums = {{17, 5}};
                head(l, 8, 9, 10);
                if (!one_of(l.at(4), {"21", "22"})) add("D500", l.number, "COD_MOD " + std::string(l.at(4)));
                if (!one_of(l.at(23), {"1", "2", "3", "4", "5", "6"}))
                    add("D500", l.number, "TP_ASSINANTE inválido: " + std::string(l.at(23)));
            } else if (reg == "C590" || reg == "D190" || reg == "D590") {
                analytic(l, doc, 1);
                for (Sum& s : sums) s.total += value(l, s.line_field);
            } else if (reg == "D197") {
                const std::string_view code = l.at(1);
                if (code.size() != 10 || code[0] < 'A' || code[0] > 'Z' || code[1] < 'A' || code[1] > 'Z' ||
                    !digits_only(code.substr(2)))
                    add("D197", l.number, "COD_AJ " + std::string(code) + " não tem UF e oito dígitos");
            }
        }
        close();
    }

    // Blocks H and K: H005's VL_INV is the sum of its H010 VL_ITEM; an
    // own-stock line (H010 IND_PROP, K200 IND_EST "0") has no COD_PART, a
    // line of goods with or of others has one; K100 lies inside the file's
    // period, K200's DT_EST is its K100's DT_FIN, K220's DT_MOV and K235's
    // DT_SAIDA lie inside it, K230's DT_FIN_OP is empty or not before its
    // DT_INI_OP; from layout 017 K010 stands right after K001 exactly when
    // K001 says the block has data, below 017 never.
    void inventory_and_production() {
        const Line& head = lines_.front();
        const std::string first = head.reg() == "0000" ? ymd(head.at(3)) : std::string();
        const std::string last = head.reg() == "0000" ? ymd(head.at(4)) : std::string();
        const auto date_of = [&](const Line& l, std::size_t i) -> std::string {
            const std::string_view d = l.at(i);
            if (!real_date(d)) {
                add("date", l.number, l.reg() + " campo " + std::to_string(i + 1) + " não é uma data: " + std::string(d));
                return {};
            }
            return ymd(d);
        };
        std::size_t h005 = 0;
        std::int64_t h010_sum = 0;
        const auto close_h005 = [&] {
            if (h005 == 0) return;
            const Line& l = lines_[h005 - 1];
            if (value(l, 2) != h010_sum)
                add("H005 H010", l.number, "H005 VL_INV " + money(value(l, 2)) + ", soma dos H010 " + money(h010_sum));
            h005 = 0;
        };
        std::string k100_first, k100_last;
        bool k001_data = false;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const Line& l = lines_[i];
            const std::string_view reg = l.reg();
            if (reg == "H005" || reg == "H990") close_h005();
            if (reg == "H005") {
                h005 = i + 1;
                h010_sum = 0;
                const std::string inventory = date_of(l, 1);
                if (!inventory.empty() && !last.empty() && inventory > last)
                    add("H005", l.number, "DT_INV " + std::string(l.at(1)) + " posterior ao DT_FIN do 0000 " +
                                              std::string(head.at(4)));
            } else if (reg == "H010") {
                h010_sum += value(l, 5);
                const bool own = l.at(6) == "0";
                if (l.at(6) != "0" && l.at(6) != "1" && l.at(6) != "2")
                    add("H010", l.number, "IND_PROP inválido: " + std::string(l.at(6)));
                else if (own != l.at(7).empty())
                    add("H010", l.number, "IND_PROP " + std::string(l.at(6)) + " com COD_PART \"" + std::string(l.at(7)) + "\"");
            } else if (reg == "K001") {
                k001_data = l.at(1) == "0";
                const bool next_k010 = i + 1 < lines_.size() && lines_[i + 1].reg() == "K010";
                if (version_ >= "017" && k001_data && !next_k010) add("K010", l.number, "K001 com dados sem K010 a seguir");
            } else if (reg == "K010") {
                if (version_ < "017") add("K010", l.number, "K010 antes do leiaute 017");
                else if (!k001_data) add("K010", l.number, "K010 num bloco K sem dados");
                if (l.at(1) != "0" && l.at(1) != "1" && l.at(1) != "2")
                    add("K010", l.number, "IND_TP_LEIAUTE inválido: " + std::string(l.at(1)));
            } else if (reg == "K100") {
                k100_first = date_of(l, 1);
                k100_last = date_of(l, 2);
                if (!first.empty() && (k100_first < first || k100_last > last || k100_first > k100_last))
                    add("K100", l.number, "período fora do arquivo: " + std::string(l.at(1)) + " " + std::string(l.at(2)));
            } else if (reg == "K200") {
                if (date_of(l, 1) != k100_last) add("K200", l.number, "DT_EST diferente do DT_FIN do K100");
                const bool own = l.at(4) == "0";
                if (l.at(4) != "0" && l.at(4) != "1" && l.at(4) != "2")
                    add("K200", l.number, "IND_EST inválido: " + std::string(l.at(4)));
                else if (own != l.at(5).empty())
                    add("K200", l.number, "IND_EST " + std::string(l.at(4)) + " com COD_PART \"" + std::string(l.at(5)) + "\"");
            } else if (reg == "K220" || reg == "K235") {
                const std::string d = date_of(l, 1);
                if (!d.empty() && (d < k100_first || d > k100_last))
                    add(reg, l.number, std::string(reg) + " com data fora do período do K100: " + std::string(l.at(1)));
            } else if (reg == "K230") {
                const std::string start = date_of(l, 1);
                if (!l.at(2).empty() && date_of(l, 2) < start) add("K230", l.number, "DT_FIN_OP antes do DT_INI_OP");
            }
        }
    }

    // The ST, rate-difference and IPI assessments of block E:
    //   - E200 and E300: a state of the federation, real days in order
    //     inside the file's period, one group per state and first day, each
    //     followed directly by exactly one E210 or E310;
    //   - E210: IND_MOV_ST "0" or "1"; VL_SLD_DEV_ANT_ST the debits
    //     (retention, other debits, adjustments) less the credits (previous
    //     balance, returns, reimbursements, other credits, adjustments) when
    //     positive, VL_ICMS_RECOL_ST that less the deductions when positive,
    //     VL_SLD_CRED_ST_TRANSPORTAR what the credits and deductions leave
    //     over the debits;
    //   - E310: IND_MOV_FCP_DIFAL "0" or "1"; the same three balances for
    //     the rate difference and for the poverty fund, each from its own
    //     debits, credits and deductions;
    //   - E500: IND_APUR "0" or "1", real days in order inside the file's
    //     period; its E510 lines, then exactly one E520, then its E530 lines;
    //   - E510: a CFOP of four digits, a CST_IPI of two;
    //   - E520: VL_SC_IPI and VL_SD_IPI the credits (previous balance,
    //     credits, other credits) against the debits (debits, other debits);
    //     VL_DEB_IPI the IPI of the period's E510 lines of exits (CFOP 5, 6,
    //     7), VL_CRED_IPI that of entries (1, 2, 3); VL_OD_IPI and VL_OC_IPI
    //     the E530 adjustments with IND_AJ "0" and "1";
    //   - E530: IND_AJ "0" with a debit code (1xx of the IPI adjustment
    //     table), "1" with a credit code (0xx); IND_DOC 0, 1, 2 or 9; a
    //     description.
    void tax_assessments() {
        static constexpr std::string_view kStates[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA",
                                                       "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ", "RN",
                                                       "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
        const Line& head = lines_.front();
        const std::string first = head.reg() == "0000" ? ymd(head.at(3)) : std::string();
        const std::string last = head.reg() == "0000" ? ymd(head.at(4)) : std::string();
        const auto period = [&](const Line& l, std::size_t at) {
            if (!real_date(l.at(at)) || !real_date(l.at(at + 1))) {
                add(l.reg(), l.number, "datas inválidas");
                return;
            }
            const std::string from = ymd(l.at(at)), to = ymd(l.at(at + 1));
            if (from > to || (!first.empty() && (from < first || to > last)))
                add(l.reg(), l.number,
                    "período fora do arquivo: " + std::string(l.at(at)) + " " + std::string(l.at(at + 1)));
        };
        const auto positive = [](std::int64_t v) { return std::max<std::int64_t>(v, 0); };
        // Balances of one assessment: the fields of the debit balance, the
        // deductions, the amount to pay and the carry.
        const auto balances = [&](const Line& l, std::string_view rule, std::int64_t credits, std::int64_t debits,
                                  std::size_t before, std::size_t deductions, std::size_t pay, std::size_t carry) {
            const std::int64_t want_before = positive(debits - credits);
            const std::int64_t want_pay = positive(value(l, before) - value(l, deductions));
            const std::int64_t want_carry = positive(credits + value(l, deductions) - debits);
            const std::pair<std::size_t, std::int64_t> checks[] = {{before, want_before}, {pay, want_pay}, {carry, want_carry}};
            for (const auto& [field, want] : checks)
                if (value(l, field) != want)
                    add(rule, l.number, l.reg() + " campo " + std::to_string(field + 1) + " " + money(value(l, field)) +
                                            ", esperado " + money(want));
        };
        std::set<std::string> groups;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const Line& l = lines_[i];
            const std::string& reg = l.reg();
            if (reg == "E200" || reg == "E300") {
                if (std::find(std::begin(kStates), std::end(kStates), l.at(1)) == std::end(kStates))
                    add(reg, l.number, "UF inválida: " + std::string(l.at(1)));
                period(l, 2);
                if (!groups.insert(reg + std::string(l.at(1)) + std::string(l.at(2))).second)
                    add(reg, l.number, "período repetido para " + std::string(l.at(1)));
                const std::string child = reg == "E200" ? "E210" : "E310";
                const bool one = i + 1 < lines_.size() && lines_[i + 1].reg() == child &&
                                 (i + 2 >= lines_.size() || lines_[i + 2].reg() != child);
                if (!one) add(reg, l.number, reg + " sem exatamente um " + child + " a seguir");
            } else if ((reg == "E210" || reg == "E310") && (i == 0 || lines_[i - 1].reg() != (reg == "E210" ? "E200" : "E300"))) {
                add(reg, l.number, reg + " sem o seu " + (reg == "E210" ? "E200" : "E300") + " antes");
            }
            if (reg == "E210") {
                if (l.at(1) != "0" && l.at(1) != "1") add("E210", l.number, "IND_MOV_ST inválido: " + std::string(l.at(1)));
                const std::int64_t credits = value(l, 2) + value(l, 3) + value(l, 4) + value(l, 5) + value(l, 6);
                const std::int64_t debits = value(l, 7) + value(l, 8) + value(l, 9);
                balances(l, "E210 saldo", credits, debits, 10, 11, 12, 13);
            } else if (reg == "E310") {
                if (l.at(1) != "0" && l.at(1) != "1")
                    add("E310", l.number, "IND_MOV_FCP_DIFAL inválido: " + std::string(l.at(1)));
                balances(l, "E310 saldo", value(l, 2) + value(l, 5) + value(l, 6), value(l, 3) + value(l, 4), 7, 8, 9, 10);
                balances(l, "E310 saldo", value(l, 12) + value(l, 15) + value(l, 16), value(l, 13) + value(l, 14), 17, 18,
                         19, 20);
            } else if (reg == "E500") {
                if (l.at(1) != "0" && l.at(1) != "1") add("E500", l.number, "IND_APUR inválido: " + std::string(l.at(1)));
                period(l, 2);
                ipi_group(i);
            } else if ((reg == "E510" || reg == "E520" || reg == "E530") && !under_e500(i)) {
                add(reg, l.number, reg + " sem o seu E500 antes");
            }
        }
    }


    // The registrations the validator looks up: 0000's and 0150's CNPJ
    // with their check digits, the IE of 0000, 0015 and 0150 with the
    // check digits of its state (0150's state by its COD_MUN; digits only
    // for a participant abroad; empty for one without); 0200's COD_NCM empty, eight digits, or (for the item
    // types 07 to 10 and 99) a chapter 01 to 97; the own-issue NF-e and
    // NFC-e keys of C100 carry the company's CNPJ.
    void registrations() {
        const Line& head = lines_.front();
        if (head.reg() != "0000") return;
        const std::string_view own_cnpj = head.at(6);
        if (!own_cnpj.empty() && !valid_cnpj(own_cnpj)) add("CNPJ", head.number, "0000 CNPJ inválido: " + std::string(own_cnpj));
        const auto registration = [this](const Line& l, std::string_view what, std::string_view state,
                                         std::string_view ie) {
            if (ie.empty()) return;
            if (!digits_only(ie) || (!state.empty() && !valid_state_registration(state, ie)))
                add("IE", l.number, std::string(what) + " IE inválida para " + std::string(state) + ": " + std::string(ie));
        };
        registration(head, "0000", head.at(8), head.at(9));
        for (const Line& l : lines_) {
            if (l.reg() == "0015") registration(l, "0015", l.at(1), l.at(2));
            if (l.reg() == "0150" && !l.at(4).empty() && !valid_cnpj(l.at(4)))
                add("CNPJ", l.number, "0150 " + std::string(l.at(1)) + " CNPJ inválido: " + std::string(l.at(4)));
            // The participant's state is its municipality's (none abroad).
            if (l.reg() == "0150") registration(l, "0150 " + std::string(l.at(1)), state_of_ibge_code(l.at(7)), l.at(6));
            if (l.reg() == "0200") {
                const std::string_view ncm = l.at(7), type = l.at(6);
                const bool chapter_only = type == "07" || type == "08" || type == "09" || type == "10" || type == "99";
                const bool chapter = ncm.size() == 2 && digits_only(ncm) && ncm >= "01" && ncm <= "97";
                if (!ncm.empty() && !(ncm.size() == 8 && digits_only(ncm)) && !(chapter_only && chapter))
                    add("COD_NCM", l.number, "0200 " + std::string(l.at(1)) + " COD_NCM inválido: " + std::string(ncm));
            }
            if (l.reg() == "C100" && l.at(2) == "0" && (l.at(4) == "55" || l.at(4) == "65") && l.at(8).size() == 44 &&
                l.at(8).substr(6, 14) != own_cnpj)
                add("CHV_NFE", l.number, "chave de emissão própria com CNPJ " + std::string(l.at(8).substr(6, 14)) +
                                             ", o do declarante " + std::string(own_cnpj));
        }
    }

    // E110's VL_TOT_CREDITOS is the ICMS of the period's entry C190, C590,
    // D190 and D590 lines (CFOP 1, 2, 3); a C191 holds at least one amount.
    void credits_and_fcp() {
        for (const Line& l : lines_)
            if (l.reg() == "C191" && l.at(1).empty() && l.at(2).empty() && l.at(3).empty())
                add("C191", l.number, "C191 sem nenhum valor de FCP");
        const std::int64_t credits = assessed().icms_credits;
        for (const Line& l : lines_)
            if (l.reg() == "E110" && value(l, 5) != credits)
                add("E110 credits", l.number,
                    "E110 VL_TOT_CREDITOS " + money(value(l, 5)) + ", ICMS das entradas " + money(credits));
    }

    // The obligations of the assessments: every file has its E100 (with its
    // E110, checked above); E116 under E110, E250 under E210 and E316 under
    // E310 sum to what the assessment says is due (E110 VL_ICMS_RECOLHER and
    // DEB_ESP; E210 VL_ICMS_RECOL_ST and DEB_ESP_ST; E310 VL_RECOL_DIFAL,
    // DEB_ESP_DIFAL, VL_RECOL_FCP and DEB_ESP_FCP); each with a COD_OR of
    // table 5.4, a real due date, a revenue code and MES_REF as MMYYYY.
    void obligations() {
        bool e100 = false, block_e = false;
        const Line* assessment = nullptr;
        std::int64_t due = 0, declared = 0;
        const auto close = [&] {
            if (assessment && due != declared)
                add("obligations", assessment->number,
                    assessment->reg() + " deve " + money(due) + ", obrigações " + money(declared));
            assessment = nullptr;
            due = declared = 0;
        };
        static constexpr std::string_view kCodes[] = {"000", "001", "002", "003", "004", "005", "006", "090", "999"};
        for (const Line& l : lines_) {
            const std::string& reg = l.reg();
            if (reg[0] != 'E') continue;
            block_e = true;
            if (reg == "E100") e100 = true;
            if (reg == "E100" || reg == "E200" || reg == "E300" || reg == "E500" || reg == "E990") close();
            if (reg == "E110") {
                assessment = &l;
                due = value(l, 12) + value(l, 14);
            } else if (reg == "E210") {
                assessment = &l;
                due = value(l, 12) + value(l, 14);
            } else if (reg == "E310") {
                assessment = &l;
                due = value(l, 9) + value(l, 11) + value(l, 19) + value(l, 21);
            } else if (reg == "E116" || reg == "E250" || reg == "E316") {
                const std::string_view parent = reg == "E116" ? "E110" : reg == "E250" ? "E210" : "E310";
                if (!assessment || assessment->reg() != parent) {
                    add("obligations", l.number, reg + " sem o seu " + std::string(parent));
                    continue;
                }
                declared += value(l, 2);
                if (std::find(std::begin(kCodes), std::end(kCodes), l.at(1)) == std::end(kCodes))
                    add(reg, l.number, "COD_OR inválido: " + std::string(l.at(1)));
                if (!real_date(l.at(3))) add(reg, l.number, "DT_VCTO inválida: " + std::string(l.at(3)));
                if (l.at(4).empty()) add(reg, l.number, "sem COD_REC");
                const std::string_view month = l.at(9);
                if (month.size() != 6 || !digits_only(month) || month.substr(0, 2) < "01" || month.substr(0, 2) > "12")
                    add(reg, l.number, "MES_REF inválido: " + std::string(month));
            }
        }
        close();
        if (block_e && !e100) add("E100", 0, "o bloco E não tem E100");
    }

    // Every state the documents' ST is due to has its ST assessment: an
    // exit goods document (C100 IND_OPER "1") whose C190 lines carry
    // VL_ICMS_ST owes it to its participant's state (the first two digits
    // of 0150 COD_MUN, the IBGE code of the state), which needs an E200
    // (the guide: a period for every state the declarant sold to with ST,
    // its own included). Without a block E of data (no E200 and no E500
    // anywhere) there is nothing to compare.
    void st_states_have_e200() {
        static constexpr std::pair<std::string_view, std::string_view> kIbgeStates[] = {
            {"11", "RO"}, {"12", "AC"}, {"13", "AM"}, {"14", "RR"}, {"15", "PA"}, {"16", "AP"}, {"17", "TO"},
            {"21", "MA"}, {"22", "PI"}, {"23", "CE"}, {"24", "RN"}, {"25", "PB"}, {"26", "PE"}, {"27", "AL"},
            {"28", "SE"}, {"29", "BA"}, {"31", "MG"}, {"32", "ES"}, {"33", "RJ"}, {"35", "SP"}, {"41", "PR"},
            {"42", "SC"}, {"43", "RS"}, {"50", "MS"}, {"51", "MT"}, {"52", "GO"}, {"53", "DF"}};
        std::map<std::string, std::string, std::less<>> participant_state;
        std::set<std::string, std::less<>> e200_states;
        bool assessed = false;
        for (const Line& l : lines_) {
            if (l.reg() == "0150" && l.at(7).size() == 7)
                for (const auto& [code, state] : kIbgeStates)
                    if (l.at(7).substr(0, 2) == code) participant_state[std::string(l.at(1))] = state;
            if (l.reg() == "E200") e200_states.insert(std::string(l.at(1)));
            if (l.reg() == "E200" || l.reg() == "E500") assessed = true;
        }
        if (!assessed) return;
        const Line* document = nullptr;
        std::set<std::string> named;
        for (const Line& l : lines_) {
            if (l.reg() == "C100") document = &l;
            else if (l.reg()[0] != 'C') document = nullptr;
            if (l.reg() != "C190" || !document || document->at(1) != "1" || value(l, 8) <= 0) continue;
            const auto it = participant_state.find(document->at(3));
            if (it == participant_state.end() || e200_states.count(it->second) || !named.insert(it->second).second)
                continue;
            add("E200 UF", l.number, "ST de " + money(value(l, 8)) + " para " + it->second + " (NF " +
                                         std::string(document->at(7)) + ") sem E200 dessa UF");
        }
    }

    // E510 against the documents: per CFOP the IPI of the E510 lines is the
    // IPI of the C190 lines of that CFOP; where every IPI of a CFOP is
    // itemised (C170), each CFOP and CST_IPI pair of the items with IPI has
    // its E510 with their IPI. Only a file with an IPI assessment (E500).
    void e510_against_documents() {
        bool e500 = false;
        std::map<std::string, std::int64_t> e510_cfop, c170_cfop;
        std::map<std::pair<std::string, std::string>, std::int64_t> e510_pair, c170_pair;
        std::map<std::string, std::size_t> line_of;
        for (const Line& l : lines_) {
            const std::string& reg = l.reg();
            if (reg == "E500") e500 = true;
            if (reg == "E510") {
                e510_cfop[std::string(l.at(1))] += value(l, 5);
                e510_pair[{std::string(l.at(1)), std::string(l.at(2))}] += value(l, 5);
                line_of.emplace(std::string(l.at(1)), l.number);
            } else if (reg == "C170" && value(l, 23) != 0) {
                c170_cfop[std::string(l.at(10))] += value(l, 23);
                c170_pair[{std::string(l.at(10)), std::string(l.at(19))}] += value(l, 23);
            }
        }
        if (!e500) return;
        const std::map<std::string, std::int64_t> c190_cfop = assessed().ipi_by_cfop;
        std::set<std::string> cfops;
        for (const auto& [cfop, v] : e510_cfop) cfops.insert(cfop);
        for (const auto& [cfop, v] : c190_cfop)
            if (v != 0) cfops.insert(cfop);
        const auto of = [](const auto& m, const auto& k) {
            const auto it = m.find(k);
            return it == m.end() ? std::int64_t{0} : it->second;
        };
        for (const std::string& cfop : cfops) {
            const std::int64_t declared = of(e510_cfop, cfop), documents = of(c190_cfop, cfop);
            if (declared != documents)
                add("E510 C190", line_of.count(cfop) ? line_of[cfop] : 0,
                    "CFOP " + cfop + " IPI do E510 " + money(declared) + ", dos C190 " + money(documents));
        }
        for (const auto& [pair, v] : c170_pair) {
            if (of(c170_cfop, pair.first) != of(c190_cfop, pair.first)) continue;  // not all itemised
            if (of(e510_pair, pair) != v)
                add("E510 C170", line_of.count(pair.first) ? line_of[pair.first] : 0,
                    "CFOP " + pair.first + " CST_IPI " + pair.second + " IPI do E510 " + money(of(e510_pair, pair)) +
                        ", dos C170 " + money(v));
        }
    }

    // An E510, E520 or E530 line stands in an E500 group.
    bool under_e500(std::size_t i) const {
        while (i > 0 && (lines_[i - 1].reg() == "E510" || lines_[i - 1].reg() == "E520" || lines_[i - 1].reg() == "E530")) --i;
        return i > 0 && lines_[i - 1].reg() == "E500";
    }

    // The lines of the IPI group that begins at E500 `at`.
    void ipi_group(std::size_t at) {
        const Line& e500 = lines_[at];
        std::size_t e520 = 0, count = 0;
        std::int64_t exits = 0, entries = 0, other_debits = 0, other_credits = 0;
        for (std::size_t j = at + 1; j < lines_.size(); ++j) {
            const Line& l = lines_[j];
            if (l.reg() == "E510") {
                if (e520) add("E500", l.number, "E510 depois do E520");
                const std::string_view cfop = l.at(1);
                if (!digits_only(cfop) || cfop.size() != 4 || cfop[0] == '0' || cfop[0] == '4' || cfop[0] > '7')
                    add("E510", l.number, "CFOP inválido: " + std::string(cfop));
                else if (cfop[0] >= '5')
                    exits += value(l, 5);
                else
                    entries += value(l, 5);
                if (!digits_only(l.at(2)) || l.at(2).size() != 2)
                    add("E510", l.number, "CST_IPI inválido: " + std::string(l.at(2)));
            } else if (l.reg() == "E520") {
                ++count;
                e520 = j + 1;
            } else if (l.reg() == "E530") {
                if (!e520) add("E500", l.number, "E530 antes do E520");
                const std::string_view ind = l.at(1), code = l.at(3);
                if (ind == "0") other_debits += value(l, 2);
                else if (ind == "1") other_credits += value(l, 2);
                if ((ind != "0" && ind != "1") || !digits_only(code) || code.size() != 3 ||
                    code[0] != (ind == "0" ? '1' : '0'))
                    add("E530", l.number, "IND_AJ " + std::string(ind) + " com COD_AJ " + std::string(code));
                if (l.at(4) != "0" && l.at(4) != "1" && l.at(4) != "2" && l.at(4) != "9")
                    add("E530", l.number, "IND_DOC inválido: " + std::string(l.at(4)));
                if (l.at(6).empty()) add("E530", l.number, "sem DESCR_AJ");
            } else {
                break;
            }
        }
        if (count != 1) {
            add("E500", e500.number, std::to_string(count) + " registros E520 no período");
            return;
        }
        const Line& l = lines_[e520 - 1];
        const std::int64_t credits = value(l, 1) + value(l, 3) + value(l, 5), debits = value(l, 2) + value(l, 4);
        if (value(l, 6) != std::max<std::int64_t>(credits - debits, 0) || value(l, 7) != std::max<std::int64_t>(debits - credits, 0))
            add("E520 saldo", l.number, "VL_SC_IPI " + money(value(l, 6)) + " e VL_SD_IPI " + money(value(l, 7)) +
                                            " para créditos " + money(credits) + " e débitos " + money(debits));
        if (value(l, 2) != exits) add("E520 E510", l.number, "VL_DEB_IPI " + money(value(l, 2)) + ", IPI das saídas " + money(exits));
        if (value(l, 3) != entries)
            add("E520 E510", l.number, "VL_CRED_IPI " + money(value(l, 3)) + ", IPI das entradas " + money(entries));
        if (value(l, 4) != other_debits)
            add("E520 E530", l.number, "VL_OD_IPI " + money(value(l, 4)) + ", soma dos E530 " + money(other_debits));
        if (value(l, 5) != other_credits)
            add("E520 E530", l.number, "VL_OC_IPI " + money(value(l, 5)) + ", soma dos E530 " + money(other_credits));
    }
};

}  // namespace

std::vector<std::string> problems(std::string_view file_bytes) { return Checker().run(file_bytes); }

PeriodDocuments documents_of(std::string_view file_bytes) { return Checker().documents_declared(file_bytes); }

std::vector<std::string> problems(std::string_view file_bytes, const PeriodDocuments& documents) {
    return Checker(documents).run(file_bytes);
}

std::string joined(const std::vector<std::string>& problems) {
    std::string s;
    for (const std::string& p : problems) s += p + "\n";
    return s;
}

}  // namespace erp::testing::efd
