// CHK00039 posting of invoice lines. Function "1" reports the delivered
// quantity of the invoice's lines that belong to a customer order to the
// order's delivery (DA063C01), as the two posting flags select; function "2"
// inserts a movement of other parties' goods (DA035N01) for each line whose
// fiscal code sends goods to other parties' stock, unless the outside check
// CHK00083 answers "00000". Only lines whose fiscal code is registered
// (GRLACOFI) are read.
//
// RESULT-CODE (parameter 7) is "00000", "00459" when function "2" finds no
// invoice header, or "01032" when a line could not be posted: function "1"
// stops at the first refused posting, function "2" goes on with the next
// line. The writes belong to the caller's transaction; the routine returns
// the first failure of its writers, else the code of its last call.
#include <array>
#include <tuple>

#include "messages/0400.hpp"
#include "messages/1000.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/other_party_goods_call.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00039.hpp"
#include "routines/CHK/CHK00083.hpp"
#include "routines/INS/DA035N01.hpp"
#include "routines/UPD/DA063C01.hpp"

namespace erp::chk {
namespace {

using pgms::Tail;
using pgms::WriterFrame;

// Parameters, counted from 1.
enum : std::size_t {
    kFunction = 1, kInvoiceType, kInvoiceNumber, kFlagWithoutDeliveryOrder, kFlagNotOther,
    kText15, kResult
};

constexpr std::string_view kNoOrder = "0000000000";

// ANFLN_EMPRESA = '..' AND ANFLN_UNIDADE = '..' AND ANFLN_TIPO_NOTA = '..'
// AND ANFLN_NUM_NOTA = '..'
void invoice_lines(lkp::Reading& r, db::SqlBuilder& sql) {
    sql << "ANFLN_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANFLN_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANFLN_TIPO_NOTA = ";
    sql.text(r.p(kInvoiceType).str()) << " AND ANFLN_NUM_NOTA = ";
    lkp::digits_key(sql, r.p(kInvoiceNumber).str());
}

class CHK00039 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 1, 1, 15, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        WriterFrame f(args, Tail::company_unit);
        lkp::Reading r(args, lkp::TailKind::table);
        put_result(r, 0);
        const char function = r.p(kFunction).data[0];
        const bool ran = lkp::without_data_failure([&] {
            if (function == '1') order_deliveries(r, f);
            if (function == '2') other_parties(r, f);
        });
        // An invoice number that is no number names no invoice.
        if (!ran && function == '2') put_result(r, messages::kInvoiceNotRegistered);
        return f.result();
    }

private:
    static void put_result(lkp::Reading& r, int message) {
        lkp::put_number(r.p(kResult).bytes(), 0, Decimal(message));
    }

    static void order_deliveries(lkp::Reading& r, WriterFrame& f) {
        auto sql = lkp::Reading::statement();
        const auto lines = [&](db::Literal order_column) {
            sql << "SELECT ANFLN_LINHA_NOTA,ANFLN_PEDIDO,ANFLN_LINHA_PED,ANFLN_ENTRE_PED,ANFLN_PRODUTO,"
                   "ANFLN_USA_ROMANEI,ANFLN_QTD_ENTR,ANFLN_TIPO_LINHA,ACOFI_ESTOQUE,"
                << order_column;
        };
        lines("NUMERO_OE");
        sql << " FROM VNDANFLN,GRLACOFI,VNDAOEPC WHERE ";
        invoice_lines(r, sql);
        sql << " AND ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO ="
               " ANFLN_COD_FISCAL AND EMPRESA = ANFLN_EMPRESA AND UNIDADE = ANFLN_UNIDADE AND"
               " FLAG_ENT_SAIDA_NFF = ANFLN_TIPO_NOTA AND NUMERO_NFF = ANFLN_NUM_NOTA AND LINHA_NFF ="
               " ANFLN_LINHA_NOTA UNION ";
        lines("'0000000000'");
        sql << " FROM VNDANFLN,GRLACOFI WHERE ";
        invoice_lines(r, sql);
        sql << " AND ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO ="
               " ANFLN_COD_FISCAL AND NOT EXISTS (SELECT * FROM VNDAOEPC WHERE EMPRESA ="
               " VNDANFLN.ANFLN_EMPRESA AND UNIDADE = VNDANFLN.ANFLN_UNIDADE AND FLAG_ENT_SAIDA_NFF ="
               " VNDANFLN.ANFLN_TIPO_NOTA AND NUMERO_NFF = VNDANFLN.ANFLN_NUM_NOTA AND LINHA_NFF ="
               " VNDANFLN.ANFLN_LINHA_NOTA) ORDER BY 1";

        using lkp::code, lkp::number, lkp::text;
        lkp::Row row{text(2),  code(10), text(2), text(3),  text(16),
                     text(1),  number(lkp::kConverterInput), text(1), text(1), code(10)};
        // Passed to every posting and not reset between rows.
        Num<8, 3> ordered, received;
        lkp::read_each_checked(r, sql, row, [&] {
            // A quantity the converter cannot carry whole is not posted, and
            // neither are the lines after it.
            const bool posted = lkp::without_data_failure([&] {
                post_delivery(r, f, row, ordered, received);
            });
            if (!posted) put_result(r, messages::kNotAllLinesPosted);
            return posted;
        });
    }

    // The posting of one line to its order delivery, as the flags select.
    // The return code of DA063C01 becomes the last one: any other than 0
    // ends the posting.
    static void post_delivery(lkp::Reading& r, WriterFrame& f, const lkp::Row& row,
                              Num<8, 3>& ordered, Num<8, 3>& received) {
        Num<8, 3> delivered;
        lkp::put_number(delivered.bytes(), 3, r.number(row(7)));
        Text<1> first, second;
        if (row(8) == "O") {
            first.set("S");
            second.set("S");
        } else if (row(10) != kNoOrder) {
            first.set("N");
            second.set(r.p(kFlagNotOther).str());
        } else {
            first.set(r.p(kFlagWithoutDeliveryOrder).str());
            second.set(r.p(kFlagNotOther).str());
        }
        if ((first == "S" || second == "S") && row(2) != kNoOrder) {
            Text<1> function("1"), zero("0");
            Num<10> order;
            text_store(order.bytes(), row(2));
            Text<2> order_line(row(3));
            Text<3> delivery(row(4));
            r.rc = f.call_writer(routines::DA063C01, function, order, order_line, delivery,
                                 ordered, received, delivered, first, second, zero, r.p(kText15));
            if (r.rc != 0) put_result(r, messages::kNotAllLinesPosted);
        }
    }

    static void other_parties(lkp::Reading& r, WriterFrame& f) {
        auto header = lkp::Reading::statement();
        header << "SELECT ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO FROM VNDANFCD WHERE"
                  " ANFCD_EMPRESA = ";
        header.text(r.company().str()) << " AND ANFCD_UNIDADE = ";
        header.text(r.unit().str()) << " AND ANFCD_TIPO_NOTA = ";
        header.text(r.p(kInvoiceType).str()) << " AND ANFCD_NUM_NOTA = ";
        lkp::digits_key(header, r.p(kInvoiceNumber).str());
        lkp::Row head{lkp::text(1), lkp::code(5), lkp::text(8)};
        if (!r.read_one(header, head)) {
            put_result(r, messages::kInvoiceNotRegistered);
            return;
        }
        Text<1> partner_type(head(1));
        Num<5> partner;
        text_store(partner.bytes(), head(2));
        // Year, month, day turned into day, month, year.
        const std::string_view ymd = head(3);
        Num<8> emitted;
        text_store(emitted.bytes(), pgms::ymd_as_dmy(ymd));

        if (!goods_of_other_parties(r, f, partner_type, partner)) return;

        auto sql = lkp::Reading::statement();
        sql << "SELECT ANFLN_LINHA_NOTA,ANFLN_PRODUTO,ANFLN_QTD_ENTR,ANFLN_VALOR_LINHA FROM"
               " VNDANFLN,GRLACOFI WHERE ";
        invoice_lines(r, sql);
        sql << " AND ACOFI_EMPRESA = ANFLN_EMPRESA AND ACOFI_UNIDADE = ANFLN_UNIDADE AND ACOFI_CODIGO ="
               " ANFLN_COD_FISCAL AND ACOFI_EM_TERCEIRO = 'S' ORDER BY ANFLN_LINHA_NOTA";
        lkp::Row row{lkp::text(2), lkp::text(16), lkp::number(lkp::kConverterInput),
                     lkp::number(20)};
        lkp::read_each_checked(r, sql, row, [&] {
            // A value the converters cannot carry whole is not posted.
            const bool posted = lkp::without_data_failure([&] {
                Num<8, 3> quantity;
                lkp::put_number(quantity.bytes(), 3, r.number(row(3)));
                Num<10, 2> value;
                lkp::put_number(value.bytes(), 2, r.fine_number(row(4)));
                Text<1> operation("S");
                Num<2> line;
                text_store(line.bytes(), row(1));
                Text<16> item(row(2));
                Num<10> number10;
                Num<3> number3;
                const int rc = f.call_writer(routines::DA035N01, operation, partner_type,
                                             partner, r.p(kInvoiceNumber), line, quantity, value,
                                             emitted, emitted, item, number10, number3);
                if (rc != 0) put_result(r, messages::kNotAllLinesPosted);
            });
            if (!posted) put_result(r, messages::kNotAllLinesPosted);
            // A failed posting does not stop the next line.
            r.rc = 0;
            return true;
        });
    }

    // CHK00083 function "2": true when it does not answer "00000", which
    // lets the goods of other parties be posted.
    static bool goods_of_other_parties(lkp::Reading& r, WriterFrame& f, Text<1>& partner_type,
                                       Num<5>& partner) {
        Text<1> function("2"), operation("S");
        Num<5> result;
        pgms::OtherPartyGoodsFields fields;
        pgms::OtherPartyGoodsCall call = fields.call(function, operation, result);
        call.partner_type = partner_type;
        call.partner = partner;
        call.invoice_number = pgms::as<Text<10>>(r.p(kInvoiceNumber));
        std::array<ArgView, 24> args = call.arguments();
        std::apply([&f](auto&... a) { f.call_routine(routines::CHK00083, Tail::company_unit, a...); }, args);
        return !succeeded(result);
    }
};
ERP_REGISTER_PROGRAM(CHK00039, routines::CHK00039);

}  // namespace
}  // namespace erp::chk
