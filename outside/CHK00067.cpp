// CHK00067 note-line checks, proposals and apportionment, 40 arguments: (1)
// function code; (2) note number digits 10; (3)-(7) partner type, supplier,
// company and person tax ids, tax-id kind; (8), (9) two dates; (10)
// document code text 5; (11) line number digits 3; (12) line kind; (13)-(16)
// order type, number, line, instalment; (17) item code text 16; (18)
// description text 55; (19) text 1; (20) unit text 4; (21), (22) two
// quantities digits 11; (23) a date; (24), (25) two rates digits 4; (26)
// fiscal code text 4; (27)-(29) three codes text 2; (30) application text
// 15; (31) text 11; (32) text 1; (33) text 10; (34) USER-ID; (35)
// RESULT-CODE; then company, unit, database type and the two handles.
// Function "1" refuses, with message 872 "NRM Possui linhas já
// confirmadas", a note one of whose lines (ADMANRMI) carries a confirmation
// date.
// Function "0" proposes a line's defaults: this installation keeps none, so
// the proposals (26)-(30) are left as the caller set them.
// Function "5" gives each saved line of the note its material cost
// (ANRMI_CUSTO_MAT), inside the caller's transaction. Freight, insurance
// and other expenses (the first expense) that the lines carry themselves
// (ANRMI_VALOR_FRETE, ANRMI_VALOR_SEGURO, ANRMI_VALOR_DESP1, as the
// supplier's invoice gives them per item) stay with their lines; each of
// them that no line carries, and the second and third expenses, is spread
// from the note's header (ADMANRMC) over the lines in proportion to their
// material values. A line's cost is its material value, plus its own
// charges and its share, less its own discount (ANRMI_VALOR_DESC). Shares
// are whole cents, cut, and the cents left over go one each to the lines
// whose cut-off part was largest (the earlier line first), so the shares
// add up to the spread amount exactly. A note whose lines have no material
// value spreads nothing. A read or write the
// database refused, or a note number that is not digits, answers message 1599 "Falha na Leitura do Registro
// selecionado" and the failure is returned.
// Every other function, "7" and "9" (the rule date and rates the quotation
// register PURP0006 shows for a supplier: none are kept here, so they stay
// as the caller set them) among them, answers "00000" and writes nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::outside {
namespace {

constexpr int kMsgConfirmed = 872;     // "NRM Possui linhas já confirmadas"
constexpr int kMsgDataFailure = 1599;  // "Falha na Leitura do Registro selecionado"

// A numeric column as the driver delivered it, with four decimals (cut).
Decimal amount(std::string_view text) {
    char digits[18];
    numeric_text_to_display(text, digits, 14, 4);
    const bool negative = digits[17] >= 'p' && digits[17] <= 'y';
    if (negative) digits[17] = static_cast<char>(digits[17] - 'p' + '0');
    return Decimal::from_digits({digits, sizeof digits}, 4, negative);
}

// One line of the note: its number, material value, share of the extras
// and the part of a cent its share lost when cut.
struct Line {
    char number[3];
    Decimal material, share, lost;
    Decimal own[3];  // freight, insurance, other expenses
    Decimal discount;
};

class CHK00067 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 1, 5, 15, 11, 1, 8, 8, 5, 3, 1, 1, 10, 2, 2, 16, 55, 1, 4, 11, 11, 8, 4, 4, 4, 2, 2, 2,
                      15, 11, 1, 10, 15, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[34], 0);
        switch (args[0].data[0]) {
            case '1': confirmed_lines(args); return 0;
            case '5':
                try {
                    return apportion(args);
                } catch (const db::SqlValueError&) {
                    // A note number that is not digits: no statement exists.
                    set_result(args[34], kMsgDataFailure);
                    return pgms::kRefused;
                }
            default: return 0;
        }
    }

private:
    static void confirmed_lines(Args args) {
        db::SqlBuilder sql;
        sql << "SELECT ANRMI_LINHA_NRM FROM ADMANRMI WHERE ANRMI_EMPRESA = ";
        sql.text(args[35].str()) << " AND ANRMI_UNIDADE = ";
        sql.text(args[36].str()) << " AND ANRMI_NUM_NRM = ";
        sql.text(args[1].str()) << " AND ANRMI_DATA_CONF IS NOT NULL AND ANRMI_DATA_CONF <> '00000000'"
                                   " AND ANRMI_DATA_CONF <> '        '";
        Text<3> line;
        const Read found = read_row(context(args[37], args[38], args[39]), sql.str(), {db::text(line)});
        if (found == Read::Row) set_result(args[34], kMsgConfirmed);
    }

    static int apportion(Args args) {
        pgms::WriterFrame f(args, pgms::Tail::company_unit);
        const ArgView& note = args[1];
        const auto fail = [&] {
            set_result(args[34], kMsgDataFailure);
            return f.failed() ? f.result() : pgms::kRefused;
        };

        // The note's extras.
        db::SqlBuilder head;
        head << "SELECT ANRMC_VALOR_FRETE,ANRMC_VALOR_SEGURO,ANRMC_VALOR_DESP1,ANRMC_VALOR_DESP2,ANRMC_VALOR_DESP3 "
                "FROM ADMANRMC WHERE ANRMC_EMPRESA = ";
        head.text(f.company().str()) << " AND ANRMC_UNIDADE = ";
        head.text(f.unit().str()) << " AND ANRMC_NUM_NRM = ";
        head.digits(note.str());
        char v[5][40] = {};
        const Read header = read_row(f.context(), head.str(),
                                     {db::text(v[0]), db::text(v[1]), db::text(v[2]), db::text(v[3]), db::text(v[4])});
        if (header == Read::Failed) return fail();
        Decimal header_amount[5];
        if (header == Read::Row)
            for (std::size_t i = 0; i < 5; ++i) header_amount[i] = amount({v[i], sizeof v[i]});

        // Its lines, in line order, with their own charges.
        std::vector<Line> lines;
        Decimal total;
        bool carried[3] = {false, false, false};
        {
            db::SqlBuilder sql;
            sql << "SELECT ANRMI_LINHA_NRM,ANRMI_VLR_MATERIAL,ANRMI_VALOR_FRETE,ANRMI_VALOR_SEGURO,"
                   "ANRMI_VALOR_DESP1,ANRMI_VALOR_DESC FROM ADMANRMI WHERE ANRMI_EMPRESA = ";
            sql.text(f.company().str()) << " AND ANRMI_UNIDADE = ";
            sql.text(f.unit().str()) << " AND ANRMI_NUM_NRM = ";
            sql.digits(note.str()) << " ORDER BY ANRMI_LINHA_NRM";
            db::Query q(f.context());
            q.exec(sql);
            Line row{};
            char material[40], own[3][40], discount[40];
            q.bind(db::text(row.number));
            q.bind(db::text(material));
            for (auto& o : own) q.bind(db::text(o));
            q.bind(db::text(discount));
            while (q.fetch()) {
                row.material = amount({material, sizeof material}).truncated(2);
                for (std::size_t i = 0; i < 3; ++i) {
                    row.own[i] = amount({own[i], sizeof own[i]}).truncated(2);
                    if (!row.own[i].is_zero()) carried[i] = true;
                }
                row.discount = amount({discount, sizeof discount}).truncated(2);
                total += row.material;
                lines.push_back(row);
            }
            if (q.failed()) return fail();
        }
        // A charge some line carries is the lines' own: the header's amount
        // of it is their sum, never spread again.
        Decimal extras = header_amount[3] + header_amount[4];
        for (std::size_t i = 0; i < 3; ++i)
            if (!carried[i]) extras += header_amount[i];

        // Whole cents, cut, then the cents left over by the largest cut-off
        // parts.
        if (!total.is_zero()) {
            Decimal given;
            for (Line& l : lines) {
                const Decimal exact = extras * l.material;
                l.share = divide(exact, total, 2);
                l.lost = exact - l.share * total;
                given += l.share;
            }
            std::vector<Line*> order;
            for (Line& l : lines) order.push_back(&l);
            std::stable_sort(order.begin(), order.end(), [](const Line* a, const Line* b) { return a->lost > b->lost; });
            const Decimal cent = Decimal::parse("0.01");
            for (Line* l : order) {
                if (given >= extras.truncated(2)) break;
                l->share += cent;
                given += cent;
            }
        }

        for (const Line& l : lines) {
            std::string cost(14, '0');
            (l.material + l.own[0] + l.own[1] + l.own[2] + l.share - l.discount).to_digits(cost, 2);
            const pgms::Column set[] = {{"ANRMI_CUSTO_MAT", pgms::decimal(std::string_view(cost), 2)}};
            const pgms::Column where[] = {{"ANRMI_EMPRESA", pgms::text(f.company())},
                                          {"ANRMI_UNIDADE", pgms::text(f.unit())},
                                          {"ANRMI_NUM_NRM", pgms::digits(note)},
                                          {"ANRMI_LINHA_NRM", pgms::text(std::string_view(l.number, 3))}};
            f.update("ADMANRMI", set, where);
        }
        return f.failed() ? fail() : 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00067, "PGMS\\CHK\\CHK00067.DLL");

}  // namespace
}  // namespace erp::outside
