// CHK00159 invoice copy. Function "1" copies an invoice under a new number
// of its own type with all its child rows; "2" builds an entry invoice
// linked to the source (type "E", a reference to the source, lines with
// their tax-situation codes refreshed, observations); "3" copies only the
// packing lists, to the invoice number the caller passes. Functions "1" and
// "2" draw the new number from the series "NFF" or "NFE" and hand it back in
// parameter 4; each packing list gets a number of the series "ROM" and goes
// to the new invoice under its type (for "3", the source invoice's type).
//
// Every row is written by a table writer, inside the caller's transaction.
// Nothing is written under a number the numbering did not hand out: without
// an invoice number no writer runs, without a packing-list number that list
// is not copied. The routine returns the first failure of its writers or of
// the numbering (the connection is then marked, so the caller's save rolls
// back), else the code of its last call.
#include <optional>
#include <string>
#include <vector>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/document_numbers.hpp"
#include "pgms/common/writer.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CHK/CHK00159.hpp"
#include "routines/DEL/DA038R01.hpp"
#include "routines/INS/DA025N02.hpp"
#include "routines/INS/DA027N01.hpp"
#include "routines/INS/DA027N03.hpp"
#include "routines/INS/DA028N01.hpp"
#include "routines/INS/DA029N01.hpp"
#include "routines/INS/DA030N02.hpp"
#include "routines/INS/DA032N01.hpp"
#include "routines/INS/DA034N01.hpp"
#include "routines/INS/DA034N03.hpp"
#include "routines/INS/DA036N01.hpp"
#include "routines/INS/DA036N03.hpp"
#include "routines/INS/DA037N01.hpp"
#include "routines/INS/DA038N01.hpp"
#include "routines/INS/DA039N01.hpp"
#include "routines/INS/DA040N01.hpp"
#include "routines/INS/DA041N01.hpp"
#include "routines/INS/DA043N01.hpp"
#include "routines/INS/DA043N02.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA027C07.hpp"
#include "routines/UPD/DA034C03.hpp"
#include "routines/UPD/DA058C02.hpp"

namespace erp::chk {
namespace chk00159_local {
namespace {

using pgms::Tail;
using pgms::WriterFrame;

// Parameters, counted from 1.
enum : std::size_t {
    kFunction = 1, kSourceType, kSourceNumber, kNewNumber, kNature, kOperationType, kOrder,
    kOrderMode, kSeriesFlag
};

class CHK00159 : public Program {
public:
    // function, source type, source number, new number, nature of operation
    // (text 8), operation type (text 3), a text 10, a text 1, series flag,
    // two fields not used; company, unit, database type, two handles.
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 10, 8, 3, 10, 1, 1, 1, 15, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        WriterFrame f(args, Tail::company_unit);
        const pgms::ParamList p(args);
        ServerStamp now;
        f.call_routine(routines::STDR0033, Tail::company_unit, now);
        Text<8> date = now.date;

        switch (p(kFunction).data[0]) {
            case '1': copy(args, p, f, date); break;
            case '2': linked_entry(args, p, f, date); break;
            case '3': packing_lists(args, f, p(kSourceType), p(kNewNumber), date); break;
            default: break;
        }
        return f.result();
    }

private:
    // The new invoice number into parameter 4, even when none was handed
    // out (then zeros). True when there is one to write under.
    static bool new_number(const pgms::ParamList& p, WriterFrame& f, std::string_view series) {
        Num<10> number;
        const bool drawn = pgms::draw_number(f, series, number);
        text_store(p(kNewNumber).bytes(), number.view());
        return drawn;
    }

    static void copy(Args args, const pgms::ParamList& p, WriterFrame& f, Text<8>& date) {
        const ArgView &type = p(kSourceType), &number = p(kSourceNumber), &target = p(kNewNumber);
        const bool nff = pgms::is(p(kSeriesFlag), "S") || pgms::is(type, "S");
        if (!new_number(p, f, nff ? "NFF" : "NFE")) return;

        f.call_writer(routines::DA027N01, type, number, target, date);
        f.call_writer(routines::DA034N01, type, number, target);
        if (!pgms::is_blank(p(kOrder)) && pgms::is(p(kOrderMode), "I") && pgms::is(type, "S")) {
            Text<1> mode("1");
            Num<2> line;
            Text<16> item;
            Text<10> text10;
            Text<15> text15;
            f.call_writer(routines::DA038N01, type, number, target);
            f.call_writer(routines::DA038R01, mode, type, number, line, item, text10, text15);
            f.call_writer(routines::DA058C02, type, number, target);
        }
        for (std::string_view writer :
             {routines::DA028N01, routines::DA036N01, routines::DA043N01,
              routines::DA032N01, routines::DA029N01, routines::DA030N02,
              routines::DA025N02})
            f.call_writer(writer, type, number, target);

        packing_lists(args, f, type, target, date);
    }

    static void linked_entry(Args args, const pgms::ParamList& p, WriterFrame& f, Text<8>& date) {
        const ArgView &type = p(kSourceType), &number = p(kSourceNumber), &target = p(kNewNumber);
        if (!new_number(p, f, pgms::is(p(kSeriesFlag), "S") ? "NFF" : "NFE")) return;

        Text<1> entry("E");
        f.call_writer(routines::DA027N03, type, number, entry, target, p(kNature),
                      p(kOperationType), date);
        f.call_writer(routines::DA039N01, entry, target, type, number);
        f.call_writer(routines::DA034N03, type, number, entry, target);
        f.call_writer(routines::DA034C03, entry, target);
        f.call_writer(routines::DA036N03, type, number, entry, target);
        f.call_writer(routines::DA043N02, type, number, entry, target);
        f.call_writer(routines::DA027C07, entry, target);

        const ArgView entry_type{entry.data(), entry.size()};
        packing_lists(args, f, entry_type, target, date);
    }

    // The packing lists of the source invoice, in the order of their
    // numbers, each copied under a number of its own to the invoice
    // `new_type`, `new_number`. The numbers are read first and the statement
    // released before anything is written, so the copies never meet the
    // read of the table they go into.
    static void packing_lists(Args args, WriterFrame& f, const ArgView& new_type,
                              const ArgView& new_number, Text<8>& date) {
        lkp::Reading r(args, lkp::TailKind::table);
        const std::optional<db::SqlBuilder> sql = lkp::statement_for([&] {
            auto s = lkp::Reading::statement();
            s << "SELECT ANFRO_NUM_ROMANEIO FROM VNDANFRO WHERE ANFRO_EMPRESA = ";
            s.text(r.company().str()) << " AND ANFRO_UNIDADE = ";
            s.text(r.unit().str()) << " AND ANFRO_TIPO_NOTA = ";
            s.text(r.p(kSourceType).str()) << " AND ANFRO_NUM_NOTA = ";
            s.digits(r.p(kSourceNumber).str()) << " ORDER BY ANFRO_NUM_ROMANEIO";
            return s;
        });
        if (!sql) {  // a source number that is no number names no invoice
            f.fail(pgms::kRefused);
            return;
        }
        lkp::Row row{lkp::code(10)};
        std::vector<std::string> lists;
        const bool read = lkp::read_each_checked(r, *sql, row, [&] {
            lists.emplace_back(row(1));
            return true;
        });
        if (!read) f.fail(pgms::kRefused);

        for (const std::string& list : lists) {
            Num<10> old_list;
            text_store(old_list.bytes(), list);
            Num<10> new_list;
            if (!pgms::draw_number(f, "ROM", new_list)) continue;
            f.call_writer(routines::DA041N01, old_list, new_list, new_type, new_number, date);
            f.call_writer(routines::DA040N01, old_list, new_list, new_type, new_number);
            f.call_writer(routines::DA037N01, old_list, new_list);
        }
    }
};
ERP_REGISTER_PROGRAM(CHK00159, routines::CHK00159);

}  // namespace
}  // namespace chk00159_local
}  // namespace erp::chk
