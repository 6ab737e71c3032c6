// Writers of the purchase-order tables as the order screen PURP0008 calls
// them, inside its save's transaction (pgms/common/writer.hpp): the header
// (SUPAOCCD) inserted, changed or removed with everything hanging on it,
// and the order and line texts (SUPAOCOB, 55 characters a row).
//
//   DA053N01 header insert (22): order type, number (zero: the next number
//            of series "OC" through CHK00027, handed back here), revision,
//            supplier type and code, offer reference, buyer, expediter,
//            delivery, billing and collection places, transport condition,
//            carrier, payment term, issue date (day, month, year), USER-ID,
//            screen mode; the tail.
//   DA053C01 header update (30): change indicator, type, number, revision,
//            user and date recorded, supplier type and as loaded, supplier
//            and as loaded, offer, buyer and as loaded, expediter, three
//            places, transport condition, carrier, payment term, issue date
//            and as loaded, purchasing parameters 2-11, company parameters
//            228-232, USER-ID; the tail.
//   DA053C02 header revision (9): type, number, revision, USER-ID; the
//            tail. The order's revision, user and day recorded.
//   DA053R01 order removal (15): code ("1"), type, number, issue date,
//            buyer, supplier type and code as loaded, the two parameter
//            pieces, screen mode; the tail. What the deliveries drew on
//            requisitions goes back to them; texts, import data,
//            deliveries, lines and header go.
//   DA055R01 text removal (10): code ("1" the order's texts, "2" one line's),
//            type, number, line ("00" the order's own text), key 3; the tail.
//   DA056N01 line insert (41, the drawing revision and destination kept
//            for the order forms), DA056C01 line update (35), DA056R01 line
//            removal with its deliveries, import data and texts, their
//            quantities given back to the requisition (24),
//            DA057N01 delivery insert (37, the requisition instalment's
//            quantity on orders raised by the delivery and handed back in
//            argument 14; the delivery keeps the instalment it draws
//            on), DA057N02 the deliveries of a generated line (29, the
//            open quantity of the requisition spread over its instalments
//            in order, one delivery per instalment, each added to its
//            instalment's quantity on orders), DA057C01 delivery
//            update (29; the change of the ordered quantity from the stored
//            one goes to the instalment the delivery draws on): argument
//            lists as the order screens pass them.
//   DA055N01 text insert (9): type, number, line, the text (999 rows of 55);
//            the tail. Rows after the last non-blank one are not stored.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "pgms/PUR/purchase_order_writers.hpp"
#include "pgms/PUR/requisition_quantities.hpp"
#include "pgms/common/call_arguments.hpp"
#include "pgms/common/document_numbers.hpp"
#include "pgms/common/writer.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/DEL/DA053R01.hpp"
#include "routines/DEL/DA054R01.hpp"
#include "routines/DEL/DA055R01.hpp"
#include "routines/DEL/DA056R01.hpp"
#include "routines/DEL/DA057R01.hpp"
#include "routines/INS/DA053N01.hpp"
#include "routines/INS/DA055N01.hpp"
#include "routines/INS/DA056N01.hpp"
#include "routines/INS/DA057N01.hpp"
#include "routines/INS/DA057N02.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA053C01.hpp"
#include "routines/UPD/DA053C02.hpp"
#include "routines/UPD/DA056C01.hpp"
#include "routines/UPD/DA057C01.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

inline constexpr std::size_t kTextRow = 55;
inline constexpr std::size_t kTextRows = 999;
inline constexpr std::size_t kTextWidth = kTextRow * kTextRows;  // 54945

// The date of the server, year, month and day.
std::string today(WriterFrame& f) {
    ServerStamp now;
    f.call_routine(routines::STDR0033, Tail::company_unit, now);
    return now.date.str();
}

using HeaderInsert = Writer<Tail::company_unit, 1, 10, 2, 1, 5, 16, 2, 2, 2, 2, 2, 3, 5, 2, 8, 15, 1>;

class DA053N01 : public HeaderInsert {
    void write(const ParamList& p, WriterFrame& f) override {
        if (is_zero(p(2))) {
            Num<10> drawn;
            if (!draw_number(f, "OC", drawn)) return;
            text_store(p(2).bytes(), drawn.view());
        }
        const std::string date = today(f);
        const Column cols[] = {
            {"AOCCD_EMPRESA", text(f.company())},
            {"AOCCD_UNIDADE", text(f.unit())},
            {"AOCCD_TIPO_OC", text(p(1))},
            {"AOCCD_OC", digits(p(2))},
            {"AOCCD_REVISAO", digits(p(3))},
            {"AOCCD_TIPO_FORN", text(p(4))},
            {"AOCCD_FORN", digits(p(5))},
            {"AOCCD_OFERTA", text(p(6))},
            {"AOCCD_COMPRADOR", text(p(7))},
            {"AOCCD_DILI", text(p(8))},
            {"AOCCD_LOCAL_ENTR", text(p(9))},
            {"AOCCD_LOCAL_FATUR", text(p(10))},
            {"AOCCD_LOCAL_COBR", text(p(11))},
            {"AOCCD_COND_TRANSP", text(p(12))},
            {"AOCCD_TRANS", digits(p(13))},
            {"AOCCD_PRAZO_PAG", text(p(14))},
            {"AOCCD_DATA_EMISSAO", date_dmy(p(15))},
            {"AOCCD_DATA_AUTO", constant("'00000000'")},
            {"AOCCD_DATA_FECHA", constant("'00000000'")},
            {"AOCCD_USUARIO_REG", text(p(16))},
            {"AOCCD_DATA_REG", date_ymd(date)},
            {"AOCCD_QTD_LINHAS", constant("'00'")},
        };
        f.insert("SUPAOCCD", cols);
    }
};
ERP_REGISTER_PROGRAM(DA053N01, routines::DA053N01);

using HeaderUpdate = Writer<Tail::company_unit, 1, 1, 10, 2, 15, 8, 1, 1, 5, 5, 16, 2, 2, 2, 2, 2, 2, 3, 5, 2, 8, 8,
                            10, 5, 15>;

class DA053C01 : public HeaderUpdate {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::string date = today(f);
        const Column set[] = {
            {"AOCCD_REVISAO", digits(p(4))},
            {"AOCCD_TIPO_FORN", text(p(7))},
            {"AOCCD_FORN", digits(p(9))},
            {"AOCCD_OFERTA", text(p(11))},
            {"AOCCD_COMPRADOR", text(p(12))},
            {"AOCCD_DILI", text(p(14))},
            {"AOCCD_LOCAL_ENTR", text(p(15))},
            {"AOCCD_LOCAL_FATUR", text(p(16))},
            {"AOCCD_LOCAL_COBR", text(p(17))},
            {"AOCCD_COND_TRANSP", text(p(18))},
            {"AOCCD_TRANS", digits(p(19))},
            {"AOCCD_PRAZO_PAG", text(p(20))},
            {"AOCCD_DATA_EMISSAO", date_dmy(p(21))},
            {"AOCCD_USUARIO_REG", text(p(25))},
            {"AOCCD_DATA_REG", date_ymd(date)},
        };
        const Column where[] = {
            {"AOCCD_EMPRESA", text(f.company())},
            {"AOCCD_UNIDADE", text(f.unit())},
            {"AOCCD_TIPO_OC", text(p(2))},
            {"AOCCD_OC", digits(p(3))},
        };
        f.update("SUPAOCCD", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA053C01, routines::DA053C01);

class DA053C02 : public Writer<Tail::company_unit, 1, 10, 2, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::string date = today(f);
        const Column set[] = {
            {"AOCCD_REVISAO", digits(p(3))},
            {"AOCCD_USUARIO_REG", text(p(4))},
            {"AOCCD_DATA_REG", date_ymd(date)},
        };
        const Column where[] = {
            {"AOCCD_EMPRESA", text(f.company())},
            {"AOCCD_UNIDADE", text(f.unit())},
            {"AOCCD_TIPO_OC", text(p(1))},
            {"AOCCD_OC", digits(p(2))},
        };
        f.update("SUPAOCCD", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA053C02, routines::DA053C02);

using OrderRemoval = Writer<Tail::company_unit, 1, 1, 10, 8, 2, 1, 5, 10, 5, 1>;

class DA053R01 : public OrderRemoval {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        f.cascade();
        // What the deliveries drew on requisitions goes back to them first.
        requisition_quantities::give_back(f, p(2).str(), p(3).str(), {}, {});
        // The order's import data through its own writer, then the rest.
        Text<1> whole("1");
        Num<2> line, installment;
        Text<15> guide;
        f.call_writer(routines::DA054R01, whole, p(2), p(3), line, installment, guide);
        const auto key = [&](db::Literal type, db::Literal number, db::Literal company, db::Literal unit) {
            return std::array<Column, 4>{{{company, text(f.company())},
                                          {unit, text(f.unit())},
                                          {type, text(p(2))},
                                          {number, digits(p(3))}}};
        };
        f.remove("SUPAOCOB", key("AOCOB_TIPO_OC", "AOCOB_OC", "AOCOB_EMPRESA", "AOCOB_UNIDADE"));
        f.remove("SUPAOCPC", key("AOCPC_TIPO_OC", "AOCPC_OC", "AOCPC_EMPRESA", "AOCPC_UNIDADE"));
        f.remove("SUPAOCIT", key("AOCIT_TIPO_OC", "AOCIT_OC", "AOCIT_EMPRESA", "AOCIT_UNIDADE"));
        f.remove("SUPAOCCD", key("AOCCD_TIPO_OC", "AOCCD_OC", "AOCCD_EMPRESA", "AOCCD_UNIDADE"));
    }
};
ERP_REGISTER_PROGRAM(DA053R01, routines::DA053R01);

class DA055R01 : public Writer<Tail::company_unit, 1, 1, 10, 2, 3> {
    void write(const ParamList& p, WriterFrame& f) override {
        const bool whole = is(p(1), "1");
        if (!whole && !is(p(1), "2")) return;
        const Column order[] = {
            {"AOCOB_EMPRESA", text(f.company())},
            {"AOCOB_UNIDADE", text(f.unit())},
            {"AOCOB_TIPO_OC", text(p(2))},
            {"AOCOB_OC", digits(p(3))},
            {"AOCOB_LINHA_OC", digits(p(4))},
        };
        f.remove("SUPAOCOB", Columns(order, whole ? 4 : 5));
    }
};
ERP_REGISTER_PROGRAM(DA055R01, routines::DA055R01);

class DA055N01 : public Writer<Tail::company_unit, 1, 10, 2, kTextWidth> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::string_view body = p(4).str();
        std::size_t rows = 0;
        for (std::size_t r = 0; r < kTextRows; ++r)
            if (body.substr(r * kTextRow, kTextRow).find_first_not_of(' ') != std::string_view::npos) rows = r + 1;
        for (std::size_t r = 0; r < rows; ++r) {
            Num<3> seq{Decimal(static_cast<long long>(r + 1))};
            const Column cols[] = {
                {"AOCOB_EMPRESA", text(f.company())},
                {"AOCOB_UNIDADE", text(f.unit())},
                {"AOCOB_TIPO_OC", text(p(1))},
                {"AOCOB_OC", digits(p(2))},
                {"AOCOB_LINHA_OC", digits(p(3))},
                {"AOCOB_SEQ", digits(seq.view())},
                {"AOCOB_TEXTO", text(body.substr(r * kTextRow, kTextRow))},
            };
            f.insert("SUPAOCOB", cols);
        }
    }
};
ERP_REGISTER_PROGRAM(DA055N01, routines::DA055N01);


// The key of an order line (SUPAOCIT) and of a delivery (SUPAOCPC).
std::array<Column, 5> line_key(WriterFrame& f, const ArgView& type, const ArgView& number, const ArgView& line) {
    return {{{"AOCIT_EMPRESA", text(f.company())},
             {"AOCIT_UNIDADE", text(f.unit())},
             {"AOCIT_TIPO_OC", text(type)},
             {"AOCIT_OC", digits(number)},
             {"AOCIT_LINHA_OC", digits(line)}}};
}
std::array<Column, 6> delivery_key(WriterFrame& f, const ArgView& type, const ArgView& number, const ArgView& line,
                                   std::string_view delivery) {
    return {{{"AOCPC_EMPRESA", text(f.company())},
             {"AOCPC_UNIDADE", text(f.unit())},
             {"AOCPC_TIPO_OC", text(type)},
             {"AOCPC_OC", digits(number)},
             {"AOCPC_LINHA_OC", digits(line)},
             {"AOCPC_PARCELA", digits(delivery)}}};
}

using LineInsert = Writer<Tail::company_unit, 1, 1, 1, 1, 10, 8, 1, 5, 2, 2, 16, 50, 2, 4, 11, 10, 2, 8, 8, 15, 2, 8, 4,
                          15, 5, 12, 12, 12, 4, 8, 2, 2, 2, 10, 12, 15>;

class DA056N01 : public LineInsert {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto key = line_key(f, p(4), p(5), p(10));
        const Column values[] = {
            {"AOCIT_ITEM", text(p(11))},
            {"AOCIT_ITEM_FORN", text(p(12))},
            {"AOCIT_REV_DESC", text(p(13))},
            {"AOCIT_RC", digits(p(16))},
            {"AOCIT_APLICACAO", text(p(20))},
            {"AOCIT_DESTINO", text(p(21))},
            {"AOCIT_REQUISITANTE", text(p(22))},
            {"AOCIT_UM_COMPRA", text(p(23))},
            {"AOCIT_FCNV_EST_CMP", decimal(p(24), 7)},
            {"AOCIT_MOEDA", text(p(25))},
            {"AOCIT_VALOR_UNI", decimal(p(26), 2)},
            {"AOCIT_VALOR_1", signed_decimal(p(27), 2)},
            {"AOCIT_VALOR_2", signed_decimal(p(28), 2)},
            {"AOCIT_IPI", decimal(p(29), 2)},
            {"AOCIT_DATA_BASE", date_dmy(p(30))},
            {"AOCIT_REFERENCIA", text(p(31))},
            {"AOCIT_COMMODITY", text(p(34))},
            {"AOCIT_QTD_ENTREGAS", constant("'00'")},
        };
        f.insert("SUPAOCIT", join(key, std::to_array(values)));
        const Column header[] = {{"AOCCD_QTD_LINHAS", digits(p(32))}};
        const Column order[] = {{"AOCCD_EMPRESA", text(f.company())},
                                {"AOCCD_UNIDADE", text(f.unit())},
                                {"AOCCD_TIPO_OC", text(p(4))},
                                {"AOCCD_OC", digits(p(5))}};
        f.update("SUPAOCCD", header, order);
    }
};
ERP_REGISTER_PROGRAM(DA056N01, routines::DA056N01);

using LineUpdate = Writer<Tail::company_unit, 1, 1, 1, 10, 8, 2, 1, 5, 2, 2, 16, 50, 10, 8, 8, 15, 15, 15, 15, 4, 2, 8,
                          12, 12, 5, 5, 5, 12, 12, 4>;

class DA056C01 : public LineUpdate {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto key = line_key(f, p(3), p(4), p(10));
        const Column set[] = {
            {"AOCIT_ITEM", text(p(11))},
            {"AOCIT_ITEM_FORN", text(p(12))},
            {"AOCIT_COMMODITY", text(p(13))},
            {"AOCIT_REQUISITANTE", text(p(14))},
            {"AOCIT_APLICACAO", text(p(16))},
            {"AOCIT_FCNV_EST_CMP", decimal(p(18), 7)},
            {"AOCIT_UM_COMPRA", text(p(20))},
            {"AOCIT_REFERENCIA", text(p(21))},
            {"AOCIT_DATA_BASE", date_dmy(p(22))},
            {"AOCIT_VALOR_UNI", decimal(p(23), 2)},
            {"AOCIT_MOEDA", text(p(25))},
            {"AOCIT_VALOR_1", signed_decimal(p(28), 2)},
            {"AOCIT_VALOR_2", signed_decimal(p(29), 2)},
            {"AOCIT_IPI", decimal(p(30), 2)},
        };
        f.update("SUPAOCIT", set, key);
    }
};
ERP_REGISTER_PROGRAM(DA056C01, routines::DA056C01);

using LineRemoval = Writer<Tail::company_unit, 1, 1, 10, 2, 2, 8, 2, 1, 5, 8, 10, 15, 11, 8, 12, 15, 5, 5, 1>;

class DA056R01 : public LineRemoval {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "2")) return;
        f.cascade();
        requisition_quantities::give_back(f, p(2).str(), p(3).str(), p(4).str(), {});
        Text<1> line_only("2");
        Num<2> no_installment;
        Text<15> no_guide;
        f.call_writer(routines::DA054R01, line_only, p(2), p(3), p(4), no_installment, no_guide);
        const Column texts[] = {{"AOCOB_EMPRESA", text(f.company())}, {"AOCOB_UNIDADE", text(f.unit())},
                                {"AOCOB_TIPO_OC", text(p(2))},       {"AOCOB_OC", digits(p(3))},
                                {"AOCOB_LINHA_OC", digits(p(4))}};
        f.remove("SUPAOCOB", texts);
        const Column deliveries[] = {{"AOCPC_EMPRESA", text(f.company())}, {"AOCPC_UNIDADE", text(f.unit())},
                                     {"AOCPC_TIPO_OC", text(p(2))},       {"AOCPC_OC", digits(p(3))},
                                     {"AOCPC_LINHA_OC", digits(p(4))}};
        f.remove("SUPAOCPC", deliveries);
        f.remove("SUPAOCIT", line_key(f, p(2), p(3), p(4)));
        const Column header[] = {{"AOCCD_QTD_LINHAS", digits(p(5))}};
        const Column order[] = {{"AOCCD_EMPRESA", text(f.company())},
                                {"AOCCD_UNIDADE", text(f.unit())},
                                {"AOCCD_TIPO_OC", text(p(2))},
                                {"AOCCD_OC", digits(p(3))}};
        f.update("SUPAOCCD", header, order);
    }
};
ERP_REGISTER_PROGRAM(DA056R01, routines::DA056R01);

// The requisition instalment's quantity on orders raised by `quantity`
// (eight integer and three decimal digits) and read back into `total`.
void add_to_requisition(WriterFrame& f, const ArgView& requisition, std::string_view installment,
                        const ArgView& quantity, const ArgView& total) {
    Decimal added;
    if (is_zero(requisition) || !requisition_quantities::quantity_of(f, quantity, added)) return;
    requisition_quantities::adjust(f, requisition.str(), installment, added);
    // A refused or failed update (a number that is not digits) has nothing
    // to hand back.
    if (total.size == 0 || f.failed()) return;
    Text<20> read;
    db::SqlBuilder sql;
    sql << "SELECT ARCPC_QNT_ATENDIDA FROM SUPARCPC WHERE ARCPC_EMPRESA = ";
    sql.text(f.company().str()) << " AND ARCPC_UNIDADE = ";
    sql.text(f.unit().str()) << " AND ARCPC_RC = ";
    sql.digits(requisition.str()) << " AND ARCPC_PARCELA = ";
    sql.digits(installment);
    if (db::read_one(f.context(), sql, {db::text(read)})) {
        const std::string_view t = read.trimmed();
        text_store(total.bytes(), Num<8, 3>(t.empty() ? Decimal() : Decimal::parse(t)).view());
    }
}

using DeliveryInsert = Writer<Tail::company_unit, 1, 10, 2, 2, 8, 8, 11, 10, 2, 8, 8, 8, 11, 11, 50, 10, 16, 2, 2, 10,
                              15, 8, 12, 15, 5, 5, 2, 8, 8, 1, 5, 1>;

class DA057N01 : public DeliveryInsert {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::string date = today(f);
        const auto key = delivery_key(f, p(1), p(2), p(3), p(4).str());
        const Column values[] = {
            {"AOCPC_DATA_CAD", date_ymd(date)},
            {"AOCPC_DATA_CONT", date_dmy(p(6))},
            {"AOCPC_DATA_NEC", date_dmy(p(10))},
            {"AOCPC_DATA_PREV", date_dmy(p(5))},
            {"AOCPC_DATA_FECH", constant("'00000000'")},
            {"AOCPC_QNT_ENC", decimal(p(7), 3)},
            {"AOCPC_QNT_REC", constant("0")},
            {"AOCPC_QNT_ACEITA", constant("0")},
            {"AOCPC_COD_PROJETO", text(p(15))},
            {"AOCPC_PARCELA_RC", digits(p(9))},
        };
        f.insert("SUPAOCPC", join(key, std::to_array(values)));
        const Column count[] = {{"AOCIT_QTD_ENTREGAS", digits(p(18))}, {"AOCIT_RC", digits(p(8))}};
        f.update("SUPAOCIT", count, line_key(f, p(1), p(2), p(3)));
        add_to_requisition(f, p(8), p(9).str(), p(7), p(14));
    }
};
ERP_REGISTER_PROGRAM(DA057N01, routines::DA057N01);

using GeneratedDelivery = Writer<Tail::company_unit, 1, 10, 2, 10, 8, 8, 11, 2, 2, 10, 16, 10, 15, 8, 12, 15, 5, 5, 2,
                                 8, 8, 1, 5, 1>;

// The delivery of a generated line takes the open quantity of the
// requisition (argument 7) from its instalments in order, each up to what it
// still has open: one delivery per instalment it draws on (01, 02, ...), on
// the instalment's need date and project, so that no instalment is ever on
// orders above its request and a delivery removed or changed gives back to
// the instalment it took from. A quantity that is zero or above what the
// instalments still have open is refused and nothing is written.
class DA057N02 : public GeneratedDelivery {
    void write(const ParamList& p, WriterFrame& f) override {
        Decimal wanted;
        if (!requisition_quantities::quantity_of(f, p(7), wanted)) return;
        std::vector<requisition_quantities::OpenInstalment> open;
        if (!requisition_quantities::read_open(f, p(4).str(), open)) return;
        struct Share {
            const requisition_quantities::OpenInstalment* from;
            Decimal quantity;
        };
        std::vector<Share> shares;
        Decimal left = wanted;
        for (const auto& o : open) {
            if (left.is_zero()) break;
            const Decimal taken = o.open < left ? o.open : left;
            shares.push_back({&o, taken});
            left = left - taken;
        }
        if (wanted.is_zero() || !left.is_zero()) return f.fail(kRefused);
        const std::string date = today(f);
        for (std::size_t i = 0; i < shares.size(); ++i) {
            const Share& s = shares[i];
            const Num<2> delivery{Decimal(static_cast<long long>(i + 1))};
            const Num<8, 3> quantity{s.quantity};
            const Column values[] = {
                {"AOCPC_DATA_CAD", date_ymd(date)},
                {"AOCPC_DATA_CONT", date_dmy(p(21))},
                // An instalment without a need date: the requisition's effective date.
                {"AOCPC_DATA_NEC", valid_date_ymd(s.from->need_date) ? date_ymd(s.from->need_date) : date_dmy(p(6))},
                {"AOCPC_DATA_PREV", date_dmy(p(21))},
                {"AOCPC_DATA_FECH", constant("'00000000'")},
                {"AOCPC_QNT_ENC", decimal(quantity.view(), 3)},
                {"AOCPC_QNT_REC", constant("0")},
                {"AOCPC_QNT_ACEITA", constant("0")},
                {"AOCPC_COD_PROJETO", text(s.from->project)},
                {"AOCPC_PARCELA_RC", digits(s.from->number)},
            };
            f.insert("SUPAOCPC", join(delivery_key(f, p(1), p(2), p(3), delivery.view()), std::to_array(values)));
            requisition_quantities::adjust(f, p(4).str(), s.from->number, s.quantity);
        }
        const Num<2> deliveries{Decimal(static_cast<long long>(shares.size()))};
        const Column count[] = {{"AOCIT_QTD_ENTREGAS", digits(deliveries.view())}, {"AOCIT_RC", digits(p(4))}};
        f.update("SUPAOCIT", count, line_key(f, p(1), p(2), p(3)));
    }
};
ERP_REGISTER_PROGRAM(DA057N02, routines::DA057N02);

using DeliveryUpdate = Writer<Tail::company_unit, 1, 10, 2, 2, 8, 8, 8, 8, 8, 11, 11, 11, 8, 2, 1, 5, 8, 10, 15, 12, 15,
                              5, 5, 15>;

class DA057C01 : public DeliveryUpdate {
    void write(const ParamList& p, WriterFrame& f) override {
        // The new quantity's difference from the stored one goes to the
        // requisition instalment the delivery draws on.
        Decimal ordered;
        if (requisition_quantities::quantity_of(f, p(10), ordered))
            requisition_quantities::change(f, p(1).str(), p(2).str(), p(3).str(), p(4).str(), ordered);
        const Column set[] = {
            {"AOCPC_DATA_NEC", date_dmy(p(5))},
            {"AOCPC_DATA_PREV", date_dmy(p(7))},
            {"AOCPC_DATA_CONT", date_dmy(p(8))},
            {"AOCPC_QNT_ENC", decimal(p(10), 3)},
            {"AOCPC_QNT_ACEITA", decimal(p(12), 3)},
        };
        f.update("SUPAOCPC", set, delivery_key(f, p(1), p(2), p(3), p(4).str()));
    }
};
ERP_REGISTER_PROGRAM(DA057C01, routines::DA057C01);

}  // namespace
}  // namespace erp::pgms

namespace erp::pur {

int call_with_tail(std::string_view path, std::vector<ArgView> own, const SessionTail& tail) {
    return pgms::call_with_tail(path, own, tail);
}

int call_order_writer(const OrderHeaderInsert& c, const SessionTail& tail) {
    return call_with_tail(routines::DA053N01,
                          {c.order_type.view(), c.order_number.view(), c.revision.view(), c.supplier_type.view(),
                           c.supplier.view(), c.offer.view(), c.buyer.view(), c.expediter.view(),
                           c.delivery_place.view(), c.billing_place.view(), c.collection_place.view(),
                           c.freight.view(), c.carrier.view(), c.payment_term.view(), c.issue_date.view(),
                           c.user.view(), c.mode.view()},
                          tail);
}

int call_order_writer(const OrderHeaderUpdate& c, const SessionTail& tail) {
    return call_with_tail(routines::DA053C01,
                          {c.change_indicator.view(), c.order_type.view(), c.order_number.view(), c.revision.view(),
                           c.user_recorded.view(), c.date_recorded.view(), c.supplier_type.view(),
                           c.supplier_type_loaded.view(), c.supplier.view(), c.supplier_loaded.view(), c.offer.view(),
                           c.buyer.view(), c.buyer_loaded.view(), c.expediter.view(), c.delivery_place.view(),
                           c.billing_place.view(), c.collection_place.view(), c.freight.view(), c.carrier.view(),
                           c.payment_term.view(), c.issue_date.view(), c.issue_date_loaded.view(),
                           c.purchasing_params.view(), c.company_params.view(), c.user.view()},
                          tail);
}

int call_order_writer(const OrderLineInsert& c, const SessionTail& tail) {
    return call_with_tail(routines::DA056N01,
                          {c.param_221.view(), c.param_226.view(), c.param_225.view(), c.order_type.view(),
                           c.order_number.view(), c.issue_date.view(), c.supplier_type.view(), c.supplier.view(),
                           c.payment_term.view(), c.line.view(), c.item.view(), c.supplier_item.view(),
                           c.drawing_revision.view(), c.stock_unit.view(), c.account.view(), c.requisition.view(),
                           c.requisition_revision.view(), c.requisition_issued.view(), c.requisition_effective.view(),
                           c.application.view(), c.destination.view(), c.requester.view(), c.purchase_unit.view(),
                           c.factor.view(), c.currency.view(), c.unit_value.view(), c.value_1.view(), c.value_2.view(),
                           c.ipi.view(), c.base_date.view(), c.reference.view(), c.line_count.view(), c.buyer.view(),
                           c.commodity.view(), c.requisition_value.view(), c.user.view()},
                          tail);
}

int call_order_writer(const OrderLineUpdate& c, const SessionTail& tail) {
    return call_with_tail(routines::DA056C01,
                          {c.param_226.view(), c.param_225.view(), c.order_type.view(), c.order_number.view(),
                           c.issue_date.view(), c.buyer.view(), c.supplier_type.view(), c.supplier.view(),
                           c.payment_term.view(), c.line.view(), c.item.view(), c.supplier_item.view(),
                           c.commodity.view(), c.requester.view(), c.requester_loaded.view(), c.application.view(),
                           c.application_loaded.view(), c.factor.view(), c.factor_loaded.view(),
                           c.purchase_unit.view(), c.reference.view(), c.base_date.view(), c.unit_value.view(),
                           c.unit_value_loaded.view(), c.currency.view(), c.currency_loaded.view(),
                           c.default_currency.view(), c.value_1.view(), c.value_2.view(), c.ipi.view()},
                          tail);
}

int call_order_writer(const OrderLineRemoval& c, const SessionTail& tail) {
    return call_with_tail(
        routines::DA056R01,
        {c.code.view(), c.order_type.view(), c.order_number.view(), c.line.view(), c.line_count.view(),
         c.issue_date.view(), c.buyer.view(), c.supplier_type.view(), c.supplier.view(), c.requester_loaded.view(),
         c.commodity.view(), c.application_loaded.view(), c.ordered_total.view(), c.base_date_loaded.view(),
         c.unit_value_loaded.view(), c.factor_loaded.view(), c.currency_loaded.view(), c.default_currency.view(),
         c.lines_mode.view()},
        tail);
}

namespace {

// The delivery data's arguments, in their order, after `own`.
std::vector<ArgView> with_data(std::vector<ArgView> own, const DeliveryLineData& d) {
    for (const ArgView v : {d.commodity.view(), d.application.view(), d.requester.view(), d.unit_value.view(),
                            d.factor.view(), d.currency.view(), d.default_currency.view(), d.buyer.view(),
                            d.issue_date.view(), d.base_date.view(), d.supplier_type.view(), d.supplier.view(),
                            d.mode.view()})
        own.push_back(v);
    return own;
}

}  // namespace

int call_order_writer(const OrderDeliveryInsert& c, const SessionTail& tail) {
    return call_with_tail(routines::DA057N01,
                          with_data({c.order_type.view(), c.order_number.view(), c.line.view(), c.installment.view(),
                                     c.expected_date.view(), c.contract_date.view(), c.ordered.view(),
                                     c.requisition.view(), c.requisition_installment.view(), c.need_date.view(),
                                     c.requisition_issued.view(), c.requisition_effective.view(), c.requested.view(),
                                     c.on_orders.view(), c.project.view(), c.unused_16.view(), c.item.view(),
                                     c.deliveries.view(), c.requisition_installments.view()},
                                    c.data),
                          tail);
}

int call_order_writer(const GeneratedDeliveryInsert& c, const SessionTail& tail) {
    return call_with_tail(routines::DA057N02,
                          with_data({c.order_type.view(), c.order_number.view(), c.line.view(), c.requisition.view(),
                                     c.requisition_issued.view(), c.requisition_effective.view(),
                                     c.open_quantity.view(), c.installments.view(), c.installments_again.view(),
                                     c.unused_10.view(), c.item.view()},
                                    c.data),
                          tail);
}

int call_order_writer(const OrderDeliveryUpdate& c, const SessionTail& tail) {
    return call_with_tail(routines::DA057C01,
                          {c.order_type.view(), c.order_number.view(), c.line.view(), c.installment.view(),
                           c.need_date.view(), c.date_4.view(), c.expected_date.view(), c.contract_date.view(),
                           c.contract_date_loaded.view(), c.ordered.view(), c.ordered_loaded.view(), c.accepted.view(),
                           c.issue_date.view(), c.buyer.view(), c.supplier_type.view(), c.supplier.view(),
                           c.requester.view(), c.commodity.view(), c.application.view(), c.unit_value.view(),
                           c.factor.view(), c.currency.view(), c.default_currency.view(), c.user.view()},
                          tail);
}

int call_order_writer(const OrderDeliveryRemoval& c, const SessionTail& tail) {
    return call_with_tail(routines::DA057R01,
                          {c.code.view(), c.order_type.view(), c.order_number.view(), c.line.view(),
                           c.installment.view(), c.deliveries.view(), c.issue_date.view(), c.buyer.view(),
                           c.supplier_type.view(), c.supplier.view(), c.requester.view(), c.commodity.view(),
                           c.application.view(), c.ordered_loaded.view(), c.contract_date_loaded.view(),
                           c.unit_value.view(), c.factor.view(), c.currency.view(), c.default_currency.view()},
                          tail);
}

int insert_generated_line(const OrderLineInsert& line, const GeneratedDeliveries& d, const SessionTail& tail) {
    if (const int rc = call_order_writer(line, tail); rc != 0) return rc;
    Num<10> unused;
    return call_order_writer(
        GeneratedDeliveryInsert{.order_type = line.order_type, .order_number = line.order_number, .line = line.line,
                                .requisition = line.requisition, .requisition_issued = line.requisition_issued,
                                .requisition_effective = line.requisition_effective,
                                .open_quantity = d.open_quantity, .installments = d.installments,
                                .installments_again = d.installments, .unused_10 = unused, .item = line.item,
                                .data = {.commodity = line.commodity, .application = line.application,
                                         .requester = line.requester, .unit_value = line.unit_value,
                                         .factor = line.factor, .currency = line.currency,
                                         .default_currency = d.default_currency, .buyer = line.buyer,
                                         .issue_date = line.issue_date, .base_date = line.base_date,
                                         .supplier_type = line.supplier_type, .supplier = line.supplier,
                                         .mode = d.mode}},
        tail);
}

}  // namespace erp::pur
