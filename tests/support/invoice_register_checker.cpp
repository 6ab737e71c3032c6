#include "tests/support/invoice_register_checker.hpp"

#include "tests/support/in86_checker.hpp"

#include <array>
#include <cstdlib>
#include <map>

namespace erp::testing::invoice_register_check {

namespace {

constexpr std::size_t kLongestLine = 5514;

// The kinds of field of the layout.
enum class K { fixed, text, digits, amount, quantity, unit_value, weight, rate, date, date_time, date_time_or_empty };

struct Field {
    K kind;
    std::size_t width;
};

// The published layout: every record with its fields, the code included.
const std::map<std::string, std::vector<Field>>& layout() {
    static const std::map<std::string, std::vector<Field>> l{
        {"10", {{K::fixed, 2}, {K::fixed, 4}, {K::digits, 14}, {K::date, 10}, {K::date, 10}}},
        {"20",
         {{K::fixed, 2},  {K::fixed, 1},  {K::text, 255},  {K::text, 60},  {K::text, 3},
          {K::digits, 9}, {K::date_time, 19}, {K::date_time_or_empty, 19}, {K::fixed, 1}, {K::fixed, 4},
          {K::digits, 14}, {K::digits, 15}, {K::digits, 14}, {K::text, 60}, {K::text, 60},
          {K::digits, 60}, {K::text, 60}, {K::text, 60}, {K::text, 60}, {K::fixed, 2},
          {K::digits, 8},  {K::text, 60}, {K::digits, 10}, {K::digits, 14}}},
        {"30",
         {{K::fixed, 2}, {K::text, 60}, {K::text, 120}, {K::text, 8}, {K::text, 6}, {K::quantity, 12},
          {K::unit_value, 16}, {K::amount, 15}, {K::fixed, 3}, {K::rate, 5}, {K::rate, 5}, {K::amount, 15}}},
        {"40",
         {{K::fixed, 2}, {K::amount, 15}, {K::amount, 15}, {K::amount, 15}, {K::amount, 15}, {K::amount, 15},
          {K::amount, 15}, {K::amount, 15}, {K::amount, 15}, {K::amount, 15}, {K::amount, 15}, {K::amount, 15},
          {K::amount, 15}, {K::rate, 5}, {K::amount, 15}}},
        {"50",
         {{K::fixed, 2}, {K::fixed, 1}, {K::digits, 14}, {K::text, 60}, {K::digits, 14}, {K::text, 60},
          {K::text, 60}, {K::fixed, 2}, {K::text, 8}, {K::fixed, 2}, {K::digits, 15}, {K::text, 60},
          {K::text, 60}, {K::text, 60}, {K::weight, 15}, {K::weight, 15}}},
        {"60", {{K::fixed, 2}, {K::text, 256}, {K::text, 256}, {K::text, 5000}}},
        {"90", {{K::fixed, 2}, {K::digits, 5}, {K::digits, 5}, {K::digits, 5}, {K::digits, 5}, {K::digits, 5}}},
    };
    return l;
}

bool all_digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// n integer digits, a comma, d decimals.
bool number_of(std::string_view s, std::size_t n, std::size_t d) {
    return s.size() == n + 1 + d && all_digits(s.substr(0, n)) && s[n] == ',' && all_digits(s.substr(n + 1));
}

bool real_date(std::string_view s) {
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return false;
    if (!all_digits(s.substr(0, 2)) || !all_digits(s.substr(3, 2)) || !all_digits(s.substr(6, 4))) return false;
    const int d = std::atoi(std::string(s.substr(0, 2)).c_str());
    const int m = std::atoi(std::string(s.substr(3, 2)).c_str());
    const int y = std::atoi(std::string(s.substr(6, 4)).c_str());
    if (m < 1 || m > 12 || d < 1 || y < 1) return false;
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[static_cast<std::size_t>(m - 1)] + (m == 2 && leap ? 1 : 0);
}

std::string ymd(std::string_view ddmmyyyy) {
    return std::string(ddmmyyyy.substr(6, 4)) + std::string(ddmmyyyy.substr(3, 2)) + std::string(ddmmyyyy.substr(0, 2));
}

// Hundredths of an amount "000000001234,50".
long long cents(std::string_view s) {
    return std::atoll(std::string(s.substr(0, 12)).c_str()) * 100 + std::atoll(std::string(s.substr(13, 2)).c_str());
}

std::string field_problem(const Field& f, std::string_view v) {
    const bool trailing_blank = !v.empty() && v.back() == ' ';
    switch (f.kind) {
        case K::fixed:
            return v.size() == f.width ? "" : "largura " + std::to_string(v.size()) + " em campo fixo de " +
                                                  std::to_string(f.width);
        case K::text:
            if (v.size() > f.width) return "texto mais largo que " + std::to_string(f.width);
            return trailing_blank ? "texto com brancos no fim" : "";
        case K::digits:
            if (v.size() > f.width) return "mais de " + std::to_string(f.width) + " digitos";
            return all_digits(v) ? "" : "campo numerico com outros caracteres";
        case K::amount: return number_of(v, 12, 2) ? "" : "valor fora da forma 12,2";
        case K::quantity: return number_of(v, 7, 4) ? "" : "quantidade fora da forma 7,4";
        case K::unit_value: return number_of(v, 11, 4) ? "" : "valor unitario fora da forma 11,4";
        case K::weight: return number_of(v, 11, 3) ? "" : "peso fora da forma 11,3";
        case K::rate: return number_of(v, 2, 2) ? "" : "aliquota fora da forma 2,2";
        case K::date: return real_date(v) ? "" : "data invalida";
        case K::date_time_or_empty:
            if (v.empty()) return "";
            [[fallthrough]];
        case K::date_time:
            return v.size() == 19 && real_date(v.substr(0, 10)) && v.substr(10) == " 00:00:00" ? ""
                                                                                                 : "data e hora invalida";
    }
    return "";
}

}  // namespace

// CR LF ends every record, as in the IN86 files.
std::vector<std::string> records(std::string_view bytes) { return in86_check::records(bytes); }

std::vector<std::string> fields(std::string_view record) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t bar = record.find('|', at);
        out.emplace_back(record.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at));
        if (bar == std::string_view::npos) break;
        at = bar + 1;
    }
    return out;
}

std::vector<std::string> problems(std::string_view bytes) {
    std::vector<std::string> p;
    if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") p.push_back("o arquivo nao termina em CR LF");
    const std::vector<std::string> recs = records(bytes);
    if (recs.empty()) {
        p.push_back("arquivo vazio");
        return p;
    }
    std::array<std::size_t, 5> counted{};  // "20" to "60"
    std::string expect = "10";             // what may come next
    bool cancelled = false;
    long long goods = 0, ipi = 0;
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const std::string& r = recs[i];
        const std::string where = "registro " + std::to_string(i + 1) + ": ";
        if (r.size() > kLongestLine) p.push_back(where + "linha com mais de 5514 caracteres");
        for (unsigned char c : r)
            if (c < 0x20 || c == 0x7f) {
                p.push_back(where + "caractere de controle");
                break;
            }
        const std::vector<std::string> f = fields(r);
        const auto it = layout().find(f[0]);
        if (it == layout().end()) {
            p.push_back(where + "codigo de registro desconhecido \"" + f[0] + "\"");
            continue;
        }
        const std::vector<Field>& spec = it->second;
        if (f.size() != spec.size()) {
            p.push_back(where + std::to_string(f.size()) + " campos no registro " + f[0] + ", o leiaute tem " +
                        std::to_string(spec.size()));
            continue;
        }
        for (std::size_t k = 0; k < f.size(); ++k)
            if (const std::string e = field_problem(spec[k], f[k]); !e.empty())
                p.push_back(where + "campo " + std::to_string(k + 1) + ": " + e + " (\"" + f[k] + "\")");

        // The order of the records.
        const std::string& code = f[0];
        const bool allowed = expect == "10"   ? code == "10"
                             : expect == "20" ? code == "20" || code == "90"
                             : expect == "30" ? code == "30" || code == "40"
                                              : code == expect;
        if (!allowed) p.push_back(where + "registro " + code + " fora de ordem (esperado " + expect + ")");
        if (code == "10") {
            if (f[1] != "1,00") p.push_back(where + "versao do leiaute diferente de 1,00");
            if (real_date(f[3]) && real_date(f[4]) && ymd(f[3]) > ymd(f[4]))
                p.push_back(where + "periodo com a data inicial depois da final");
            expect = "20";
        } else if (code == "20") {
            ++counted[0];
            cancelled = f[1] == "C";
            if (f[1] != "C" && f[1] != "I") p.push_back(where + "situacao diferente de C e I");
            if (cancelled != (f[2] == "PREENCHIMENTO INDEVIDO"))
                p.push_back(where + "motivo de cancelamento e situacao nao combinam");
            if (f[8] != "0" && f[8] != "1") p.push_back(where + "tipo de operacao diferente de 0 e 1");
            goods = ipi = 0;
            expect = cancelled ? "20" : "30";
        } else if (code == "30") {
            ++counted[1];
            // The commodity code (NCM): eight digits, or empty for a service.
            if (!f[3].empty() && (f[3].size() != 8 || !all_digits(f[3])))
                p.push_back(where + "NCM diferente de oito digitos: " + std::string(f[3]));
            if (number_of(f[7], 12, 2)) goods += cents(f[7]);
            if (number_of(f[11], 12, 2)) ipi += cents(f[11]);
        } else if (code == "40") {
            ++counted[2];
            if (number_of(f[5], 12, 2) && cents(f[5]) != goods)
                p.push_back(where + "valor das mercadorias e servicos diferente da soma dos itens");
            if (number_of(f[9], 12, 2) && cents(f[9]) != ipi)
                p.push_back(where + "valor do IPI diferente da soma dos itens");
            expect = "50";
        } else if (code == "50") {
            ++counted[3];
            if (f[7] != f[9]) p.push_back(where + "as duas UF da transportadora diferem");
            expect = "60";
        } else if (code == "60") {
            ++counted[4];
            expect = "20";
        } else if (code == "90") {
            if (i + 1 != recs.size()) p.push_back(where + "registro 90 antes do fim do arquivo");
            for (std::size_t k = 0; k < 5; ++k)
                if (all_digits(f[k + 1]) && f[k + 1].size() == 5 &&
                    static_cast<std::size_t>(std::atoi(f[k + 1].c_str())) != counted[k])
                    p.push_back(where + "contagem de registros " + std::to_string(k + 2) + "0 " + f[k + 1] +
                                " diferente de " + std::to_string(counted[k]));
            expect = "fim";
        }
    }
    if (expect != "fim") p.push_back("o arquivo nao termina com o registro 90");
    return p;
}

}  // namespace erp::testing::invoice_register_check
