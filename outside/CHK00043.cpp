// CHK00043 item master. It serves two argument lists, told apart by their
// number:
// - the item screens' (19 arguments): (1) function code; (2) item code text
//   16; (3) text 10; (4), (5) text 16 each; (6) text 55; (7), (8) text 1
//   each; (9) text 13; (10), (11) digits 10.2 each; (12), (13) digits 8.3
//   each; (14) RESULT-CODE; then company, unit, database type and the two
//   handles. This installation keeps none of these data: every call answers
//   message 3 "Registro não cadastrado" and the outputs are left as they
//   came;
// - the fiscal file's function "1" (the 17 arguments below): (4) the bar
//   code, the GTIN of the commercial unit from ENGAITNF, with "00000"; every
//   other output blank or zero, and all of them with message 3 when the
//   item has no row;
// - the electronic-invoice generators', function "2" (17 arguments): the
//   same first fourteen, then database type and the two handles, without
//   company and unit. Out: (4) the GTIN of the commercial unit, (5) the GTIN
//   of the taxable unit, (6) the description, (7) the batch-control flag
//   ("S" = controlled by batch), (9) the ANVISA code, (10) the maximum
//   consumer price, from ENGAITNF, with "00000"; (3), (8), (11)-(13) blank
//   or zero. An item without a row there gets every output blank or zero and
//   message 3, so the caller never keeps an earlier item's values.
#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "routines/CHK/CHK00043.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00043_local {
namespace {

using ScreenList = Params<1, 16, 10, 16, 16, 55, 1, 1, 13, 12, 12, 11, 11, 5, 2, 8, 15, 4, 4>;
using InvoiceList = Params<1, 16, 10, 16, 16, 55, 1, 1, 13, 12, 12, 11, 11, 5, 15, 4, 4>;

class CHK00043 : public Program {
public:
    // The fourteen arguments both lists share; fit() checks the rest.
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 10, 16, 16, 55, 1, 1, 13, 12, 12, 11, 11, 5>::list();
    }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        if (whole.size() >= ScreenList::list().size()) {
            const auto a = fit("CHK00043", whole, ScreenList::list());
            set_result(a[13], messages::kRecordNotFound);
            return 0;
        }
        const auto a = fit("CHK00043", whole, InvoiceList::list());
        set_result(a[13], messages::kRecordNotFound);
        const char function = a[0].data[0];
        if (function != '1' && function != '2') return 0;
        for (std::size_t i : {2, 3, 4, 5, 6, 7, 8}) put(a[i], "");
        for (std::size_t i : {9, 10, 11, 12}) std::fill_n(a[i].data, a[i].size, '0');
        if (function == '1') return bar_code(a);
        char gtin[16], tax_gtin[16], description[55], batch[1], anvisa[13], price[20];
        db::SqlBuilder sql;
        sql << "SELECT AITNF_GTIN, AITNF_GTIN_TRIB, AITNF_DESCRICAO, AITNF_CONTROLA_LOTE, AITNF_COD_ANVISA, "
               "AITNF_PRECO_MAXIMO FROM ENGAITNF WHERE AITNF_COD_ITEM = ";
        sql.text(a[1].str());
        if (read_row(context(a[14], a[15], a[16]), sql,
                     {db::text(gtin), db::text(tax_gtin), db::text(description), db::text(batch), db::text(anvisa),
                      db::text(price)}) != Read::Row)
            return 0;
        put(a[3], {gtin, sizeof gtin});
        put(a[4], {tax_gtin, sizeof tax_gtin});
        put(a[5], {description, sizeof description});
        put(a[6], {batch, sizeof batch});
        put(a[8], {anvisa, sizeof anvisa});
        const std::string_view price_text = trimmed(std::string_view(price, sizeof price));
        if (!price_text.empty()) numeric_text_to_display(price_text, a[9].bytes(), 10, 2);
        set_result(a[13], 0);
        return 0;
    }

private:
    // Function "1": the item's bar code (the GTIN of its commercial unit).
    int bar_code(std::span<const ArgView> a) {
        char gtin[16];
        db::SqlBuilder sql;
        sql << "SELECT AITNF_GTIN FROM ENGAITNF WHERE AITNF_COD_ITEM = ";
        sql.text(a[1].str());
        if (read_row(context(a[14], a[15], a[16]), sql, {db::text(gtin)}) != Read::Row) return 0;
        put(a[3], {gtin, sizeof gtin});
        set_result(a[13], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00043, routines::CHK00043);

}  // namespace
}  // namespace chk00043_local
}  // namespace erp::outside
