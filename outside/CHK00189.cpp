// CHK00189 fiscal data of an item. It serves two argument lists, told apart
// by their number:
// - the receiving-note screen's, function "3" (11 arguments): (1) function
//   code; (2) item code text 16; (3) fiscal classification text 15 (out);
//   (4) origin text 1 (out); (5) a two-character code (out); (6)
//   RESULT-CODE; then company, unit, database type and the two handles.
//   Function "3" reads the item's fiscal classification in ENGAITFI and its
//   origin of goods (a code of the table 0 to 8: the provenance
//   AITDT_PROCEDENCIA of ENGAITDT when it is one, else the origin
//   AVITM_COD_ORIG of the item's sales data when that is one, else "0"):
//   "00000", with the code blank; or message 3 "Registro não
//   cadastrado" with the outputs untouched when ENGAITFI has no row;
// - the long list (18 arguments) of the receiving-interface manager and of
//   the receiving screen: (1) function code; (2) item code text 16; (3)
//   digits 2, (4)-(7) four text 11 (out, left as they came); (8) fiscal
//   classification text 15 (out); (9) text 2, (10) text 1, (11) digits 15,
//   (12) digits 8 (out); (13) RESULT-CODE; then company, unit, database
//   type and the two handles. Function "4" answers "00000" when the item is
//   in the item register ENGAITCD, with its classification of ENGAITFI
//   (blank when it has none), else message 5 "Código de Item não
//   cadastrado" with the outputs untouched. Function "3" reads as in the
//   short list: the classification to (8), the code (9) blank and the
//   origin to (10), or message 3 with the outputs untouched. Function "1"
//   (the item step of the invoice lines, purchase-order lines and quotation
//   screens) puts the origin to (10) always and the classification to (8)
//   when there is one, the item's destination of the company and unit
//   (ADCIT_DESTINO, blank when CSTADCIT has none or the destination is not
//   in GRLADEST) to (9) and its account to (4): the expense account
//   (ADCIT_CONTA_DESP) for a destination of use and consumption
//   (ADEST_FLAG_MADI "S" or "C"), else the stock account (ADCIT_CONTA_ESTQ);
//   it answers "00000".
// Another function code changes nothing.
#include <algorithm>
#include <span>

#include "messages/0000.hpp"
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00189_local {
namespace {

// ADEST_FLAG_MADI "S" or "C": the destination consumes the item, which books
// to its expense account, not its stock account.
bool consuming_destination(char use) { return use == 'S' || use == 'C'; }

// Where an item's origin of goods is read, in turn: its provenance, then
// the origin of its sales data; each statement by company, unit and item.
struct OriginColumn {
    db::Literal select, unit, item;
};
constexpr OriginColumn kOriginColumns[] = {
    {"SELECT AITDT_PROCEDENCIA FROM ENGAITDT WHERE AITDT_EMPRESA = ", " AND AITDT_UNIDADE = ",
     " AND AITDT_COD_ITEM = "},
    {"SELECT AVITM_COD_ORIG FROM VNDAVITM WHERE AVITM_EMPRESA = ", " AND AVITM_UNIDADE = ",
     " AND AVITM_COD_ITEM = "},
};

using ScreenList = Params<1, 16, 15, 1, 2, 5, 2, 8, 15, 4, 4>;
using ManagerList = Params<1, 16, 2, 11, 11, 11, 11, 15, 2, 1, 15, 8, 5, 2, 8, 15, 4, 4>;

class CHK00189 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        if (whole.size() >= ManagerList::list().size()) {
            const auto a = fit("CHK00189", whole, ManagerList::list());
            if (a[0].data[0] == '3') return fiscal_read(a[1], a[7], a[9], a[8], a[12], a[13], a[14], a[15], a[16], a[17]);
            if (a[0].data[0] == '1') {
                destination_read(a);
                return sale_read(a[1], a[7], a[9], a[12], a[13], a[14], a[15], a[16], a[17]);
            }
            return item_register(a);
        }
        const auto cut = fit("CHK00189", whole, ScreenList::list());
        const Args args(cut);
        if (args[0].data[0] != '3') return 0;
        return fiscal_read(args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8], args[9], args[10]);
    }

private:
    // The item's origin of goods (a code of the table 0 to 8) in the
    // company and unit: its provenance (AITDT_PROCEDENCIA) when that is a
    // code of the table, else the origin of its sales data (AVITM_COD_ORIG)
    // when that is one, else "0". A provenance such as "C" (bought) or "F"
    // (made) says how the item is obtained, not where the goods come from,
    // so it is never answered as an origin: the lines would refuse it.
    static char origin_of(const db::DbContext& ctx, ArgView item, ArgView company, ArgView unit) {
        for (const OriginColumn& c : kOriginColumns) {
            char origin[1] = {' '};
            db::SqlBuilder sql;
            sql << c.select;
            sql.text(company.str()) << c.unit;
            sql.text(unit.str()) << c.item;
            sql.text(item.str());
            if (read_row(ctx, sql.str(), {db::text(origin)}) == Read::Row && origin[0] >= '0' && origin[0] <= '8')
                return origin[0];
        }
        return '0';
    }

    // The item's classification and origin into the given outputs, the code
    // blank; message 3 with the outputs untouched when ENGAITFI has none.
    static int fiscal_read(ArgView item, ArgView classification_out, ArgView origin_out, ArgView code_out,
                           ArgView result, ArgView company, ArgView unit, ArgView db_type, ArgView env,
                           ArgView conn) {
        const auto ctx = context(db_type, env, conn);
        char classification[15];
        db::SqlBuilder sql;
        sql << "SELECT AITFI_NBMSH FROM ENGAITFI WHERE AITFI_COD_ITEM = ";
        sql.text(item.str());
        if (read_row(ctx, sql.str(), {db::text(classification)}) != Read::Row) {
            set_result(result, messages::kRecordNotFound);
            return 0;
        }
        const char origin[1] = {origin_of(ctx, item, company, unit)};
        put(classification_out, {classification, sizeof classification});
        put(origin_out, {origin, 1});
        put(code_out, "");
        set_result(result, 0);
        return 0;
    }
    // Function "1" (the invoice lines screen's item step): the origin of
    // goods always (origin_of) and the classification when ENGAITFI has
    // one; the step goes on either way.
    static int sale_read(ArgView item, ArgView classification_out, ArgView origin_out, ArgView result,
                         ArgView company, ArgView unit, ArgView db_type, ArgView env, ArgView conn) {
        const auto ctx = context(db_type, env, conn);
        char classification[15];
        db::SqlBuilder sql;
        sql << "SELECT AITFI_NBMSH FROM ENGAITFI WHERE AITFI_COD_ITEM = ";
        sql.text(item.str());
        if (read_row(ctx, sql.str(), {db::text(classification)}) == Read::Row)
            put(classification_out, {classification, sizeof classification});
        const char origin[1] = {origin_of(ctx, item, company, unit)};
        put(origin_out, {origin, 1});
        set_result(result, 0);
        return 0;
    }
    // Function "1": the item's destination of the company and unit to (9),
    // only when the destination is registered, and the account its
    // destination books to (4); both blank when there is none.
    static void destination_read(const std::vector<ArgView>& a) {
        const auto ctx = context(a[15], a[16], a[17]);
        char destination[2], stock[11], expense[11], use[1];
        for (std::span<char> f : {std::span<char>(destination), std::span<char>(stock), std::span<char>(expense),
                                  std::span<char>(use)})
            std::fill(f.begin(), f.end(), ' ');
        db::SqlBuilder sql;
        sql << "SELECT ADCIT_DESTINO,ADCIT_CONTA_ESTQ,ADCIT_CONTA_DESP,ADEST_FLAG_MADI FROM CSTADCIT,GRLADEST "
               "WHERE ADCIT_EMPRESA = ";
        sql.text(a[13].str()) << " AND ADCIT_UNIDADE = ";
        sql.text(a[14].str()) << " AND ADCIT_COD_ITEM = ";
        sql.text(a[1].str()) << " AND ADEST_CODIGO = ADCIT_DESTINO";
        if (read_row(ctx, sql.str(), {db::text(destination), db::text(stock), db::text(expense), db::text(use)}) !=
            Read::Row) {
            put(a[8], "");
            put(a[3], "");
            return;
        }
        put(a[8], {destination, sizeof destination});
        const bool consumed = consuming_destination(use[0]);
        put(a[3], consumed ? std::string_view(expense, sizeof expense) : std::string_view(stock, sizeof stock));
    }
    static int item_register(const std::vector<ArgView>& a) {
        if (a[0].data[0] != '4') return 0;
        const auto ctx = context(a[15], a[16], a[17]);
        char found[16];
        db::SqlBuilder item;
        item << "SELECT AITCD_COD_ITEM FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
        item.text(a[1].str());
        if (read_row(ctx, item.str(), {db::text(found)}) != Read::Row) {
            set_result(a[12], messages::kItemNotFound);
            return 0;
        }
        char classification[15];
        db::SqlBuilder sql;
        sql << "SELECT AITFI_NBMSH FROM ENGAITFI WHERE AITFI_COD_ITEM = ";
        sql.text(a[1].str());
        if (read_row(ctx, sql.str(), {db::text(classification)}) == Read::Row)
            put(a[7], {classification, sizeof classification});
        else
            put(a[7], "");
        set_result(a[12], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00189, routines::CHK00189);

}  // namespace
}  // namespace chk00189_local
}  // namespace erp::outside
