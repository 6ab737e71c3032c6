#include "tests/support/in86_checker.hpp"

#include <map>
#include <string>

#include "tests/support/state_registration.hpp"
#include "tests/support/tax_id.hpp"

namespace erp::testing::in86_check {

namespace {

// N: digits; D: a date ddmmyyyy, a day that exists (the layout has no
// empty date: zeros are refused like 31/02); A: any text; T: a CNPJ/CPF,
// a text field: the 14 digits of a CNPJ or three blanks and the 11 of a
// CPF, their check digits holding, or blank where there is none (a party
// abroad, an invoice without a carrier), never zeros;
// a string of letters: one of those one-character codes.
struct Field {
    int pos;
    int len;
    std::string_view kind;
};

struct Layout {
    int length;
    std::vector<Field> fields;  // only fields with a rule; the rest is text
};

const std::map<std::string_view, Layout>& layouts() {
    static const std::map<std::string_view, Layout> all = {
        {"CONT.TXT", {284, {}}}, {"MENS.TXT", {106, {}}}, {"DUPL.TXT", {178, {}}},
        {"NFCD.TXT",
         {349,
          {{1, 1, "ES"}, {9, 6, "N"}, {15, 8, "D"}, {23, 14, "T"}, {37, 8, "D"}, {45, 17, "N"}, {62, 17, "N"}, {79, 17, "N"},
           {96, 17, "N"}, {113, 17, "N"}, {130, 17, "N"}, {147, 17, "N"}, {164, 17, "N"}, {210, 14, "T"},
           {224, 17, "N"},
           {251, 17, "N"}, {268, 17, "N"}, {285, 3, "CIF|FOB"}, {303, 1, "SN"}, {304, 1, "12"}}}},
        {"NFLN.TXT",
         {296,
          {{1, 1, "ES"}, {9, 6, "N"}, {15, 8, "D"}, {23, 3, "N"}, {108, 17, "N"}, {128, 17, "N"}, {145, 17, "N"},
           {162, 17, "N"}, {179, 1, "123 "}, {180, 5, "N"}, {185, 17, "N"}, {202, 17, "N"}, {222, 1, "123 "},
           {223, 5, "N"}, {228, 17, "N"}, {245, 17, "N"}, {262, 17, "N"}, {279, 17, "N"}}}},
        {"NRMC.TXT",
         {239,
          {{8, 6, "N"}, {14, 8, "D"}, {22, 14, "T"}, {36, 8, "D"}, {44, 17, "N"}, {61, 17, "N"}, {78, 17, "N"}, {95, 17, "N"},
           {112, 17, "N"}, {129, 17, "N"}, {146, 17, "N"}, {163, 17, "N"}, {194, 1, "12"}}}},
        {"NRMI.TXT",
         {309,
          {{8, 6, "N"}, {14, 8, "D"}, {22, 14, "T"}, {36, 3, "N"}, {121, 17, "N"}, {141, 17, "N"}, {158, 17, "N"},
           {175, 17, "N"}, {192, 1, "123 "}, {193, 5, "N"}, {198, 17, "N"}, {215, 17, "N"}, {235, 1, "123 "},
           {236, 5, "N"}, {241, 17, "N"}, {258, 17, "N"}, {275, 17, "N"}, {292, 17, "N"}}}},
        {"NSCD.TXT",
         {107,
          {{6, 6, "N"}, {12, 8, "D"}, {20, 14, "T"}, {34, 17, "N"}, {51, 17, "N"}, {68, 5, "N"}, {73, 17, "N"}, {90, 17, "N"},
           {107, 1, "SN"}}}},
        {"NSLN.TXT",
         {160,
          {{6, 6, "N"}, {12, 8, "D"}, {20, 3, "N"}, {88, 17, "N"}, {105, 17, "N"}, {122, 5, "N"}, {127, 17, "N"},
           {144, 17, "N"}}}},
        {"NFEX.TXT", {44, {}}}, {"NFIM.TXT", {31, {{8, 6, "N"}, {14, 8, "D"}}}},
        {"RCPE.TXT",
         {154,
          {{21, 1, "IF"}, {30, 12, "N"}, {42, 8, "D"}, {103, 17, "N"}, {120, 1, "ES"}, {121, 17, "N"},
           {138, 17, "N"}}}},
        {"INVE.TXT", {66, {{1, 8, "D"}, {9, 1, "123"}, {33, 17, "N"}, {50, 17, "N"}}}},
        {"ESTE.TXT", {84, {{44, 17, "N"}, {61, 5, "N"}, {69, 8, "D"}, {77, 8, "D"}}}}, {"BENS.TXT", {271, {}}}, {"FOLH.TXT", {51, {}}}, {"FUNC.TXT", {151, {}}},
        {"EMPR.TXT", {264, {{1, 8, "D"}, {257, 8, "N"}}}},
        {"PLCO.TXT", {110, {{1, 8, "D"}}}}, {"CETR.TXT", {81, {{1, 8, "D"}}}},
        {"NTOP.TXT", {59, {{1, 8, "D"}}}}, {"ITEM.TXT", {73, {{1, 8, "D"}, {25, 4, "A"}}}},
        {"PROV.TXT", {56, {{1, 8, "D"}}}},
    };
    return all;
}

bool digits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

bool real_date(std::string_view d) {
    if (d.size() != 8 || !digits(d)) return false;
    const int day = std::stoi(std::string(d.substr(0, 2))), month = std::stoi(std::string(d.substr(2, 2))),
              year = std::stoi(std::string(d.substr(4, 4)));
    if (month < 1 || month > 12 || day < 1 || year < 1900) return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

// A tax id as the files write it: 14 CNPJ digits or three blanks and 11 CPF
// digits, with their two check digits; all blank for a party abroad.
bool valid_tax_id(std::string_view t) {
    if (t.find_first_not_of(' ') == std::string_view::npos) return true;
    return t.starts_with("   ") ? valid_cpf(t.substr(3)) : valid_cnpj(t);
}

std::string trim_right(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

}  // namespace

std::vector<std::string> participant_problems(std::string_view empr,
                                              const std::vector<RegisteredParticipant>& registered) {
    std::vector<std::string> out;
    std::map<std::string, std::string> written;  // registration by tax id
    int n = 0;
    for (const std::string& r : records(empr)) {
        ++n;
        if (r.size() != 264) continue;  // problems() names it
        const std::string where = "EMPR.TXT record " + std::to_string(n);
        const std::string tax_id = r.substr(8, 14), state = r.substr(234, 2);
        const std::string ie = trim_right(r.substr(36, 14));
        // The table lists each participant once: a tax id twice is one
        // party written twice (only parties abroad share the blank one).
        if (tax_id.find_first_not_of(' ') != std::string::npos && written.contains(tax_id))
            out.push_back(where + ": CNPJ/CPF \"" + tax_id + "\" written before");
        if (!valid_tax_id(tax_id) || r.substr(22, 14) != tax_id)
            out.push_back(where + ": CNPJ/CPF \"" + tax_id + "\" / \"" + r.substr(22, 14) + "\" invalid");
        if (!ie.empty() && ie != "ISENTO" && (!digits(ie) || !valid_state_registration(state, ie)))
            out.push_back(where + ": state registration \"" + ie + "\" is not one of " + state);
        written[tax_id] = ie;
    }
    for (const RegisteredParticipant& p : registered) {
        std::string ie;
        for (char c : p.state_registration)
            if (c >= '0' && c <= '9') ie += c;
        if (trim_right(p.state_registration) == "ISENTO") ie = "ISENTO";
        const auto it = written.find(p.tax_id);
        if (it == written.end()) out.push_back("EMPR.TXT: participant \"" + p.tax_id + "\" missing");
        else if (it->second != ie)
            out.push_back("EMPR.TXT: participant \"" + p.tax_id + "\" state registration \"" + it->second +
                          "\", the register's \"" + p.state_registration + "\"");
    }
    return out;
}

std::vector<std::string> records(std::string_view bytes) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string_view::npos) {
            out.emplace_back(bytes.substr(at));
            break;
        }
        out.emplace_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

std::vector<std::string> problems(std::string_view file_name, std::string_view bytes) {
    std::vector<std::string> out;
    const auto it = layouts().find(file_name);
    if (it == layouts().end()) return {std::string(file_name) + ": not a file of the set"};
    const Layout& layout = it->second;
    if (!bytes.empty() && !bytes.ends_with("\r\n")) out.push_back(std::string(file_name) + ": last record without CR LF");
    int n = 0;
    for (const std::string& r : records(bytes)) {
        ++n;
        const std::string where = std::string(file_name) + " record " + std::to_string(n);
        if (static_cast<int>(r.size()) != layout.length) {
            out.push_back(where + ": length " + std::to_string(r.size()) + ", not " + std::to_string(layout.length));
            continue;
        }
        if (r.find_first_of("\r\n") != std::string::npos) out.push_back(where + ": line end inside the record");
        for (const Field& f : layout.fields) {
            const std::string_view v = std::string_view(r).substr(static_cast<std::size_t>(f.pos - 1),
                                                                  static_cast<std::size_t>(f.len));
            bool ok = true;
            if (f.kind == "N") ok = digits(v);
            else if (f.kind == "D") ok = real_date(v);
            else if (f.kind == "A") ok = true;
            else if (f.kind == "T") ok = valid_tax_id(v);
            else if (f.kind.find('|') != std::string_view::npos)
                ok = f.kind.substr(0, 3) == v || f.kind.substr(4, 3) == v;
            else ok = v.size() == 1 && f.kind.find(v[0]) != std::string_view::npos;
            if (!ok) out.push_back(where + ": position " + std::to_string(f.pos) + " holds \"" + std::string(v) + "\"");
        }
    }
    return out;
}

std::vector<std::string> invoice_problems(std::string_view nfcd, std::string_view nfln) {
    std::vector<std::string> out;
    // An amount of 17 digits with two implied decimals, in cents; -1 when
    // the field is not digits (problems() names it).
    const auto cents = [](const std::string& r, std::size_t pos) -> long long {
        const std::string v = r.substr(pos - 1, 17);
        return digits(v) ? std::stoll(v) : -1;
    };
    const auto shown = [](long long c) {
        const std::string f = std::to_string(c % 100);
        return std::to_string(c / 100) + "," + (f.size() < 2 ? "0" : "") + f;
    };
    std::map<std::string, long long> lines;  // goods value by invoice
    for (const std::string& r : records(nfln))
        if (r.size() == 296 && cents(r, 145) >= 0) lines[r.substr(0, 22)] += cents(r, 145);
    for (const std::string& r : records(nfcd)) {
        if (r.size() != 349) continue;
        const std::string key = r.substr(0, 22);
        const std::string where = "NFCD " + r.substr(0, 1) + " " + r.substr(8, 6);
        long long at[8];
        bool ok = true;
        for (int i = 0; i < 8; ++i) ok = ok && (at[i] = cents(r, static_cast<std::size_t>(45 + 17 * i))) >= 0;
        if (!ok) continue;
        const long long products = at[0], discount = at[1], freight = at[2], insurance = at[3], other = at[4],
                        ipi = at[5], st = at[6], total = at[7];
        const auto found = lines.find(key);
        const long long of_lines = found == lines.end() ? 0 : found->second;
        if (products != of_lines)
            out.push_back(where + ": mercadorias " + shown(products) + ", soma das NFLN " + shown(of_lines));
        const long long goods = products - discount + freight + insurance + other + ipi + st;
        if (goods > total)
            out.push_back(where + ": mercadorias - desconto + frete + seguro + outras + IPI + ST " + shown(goods) +
                          " maior que o total " + shown(total));
    }
    return out;
}

}  // namespace erp::testing::in86_check
