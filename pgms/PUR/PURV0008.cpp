// PURV0008 reader of the purchase-order screen PURP0008, called with the
// screen's event name as its operation and 43 arguments: (1) operation text
// 18; (2) order type; (3) order number digits 10; (4) revision; (5) user and
// (6) date recorded; (7) issue date; (8) buyer, (9) its name, (10) its
// active flag; (11) expediter; (12) supplier type, (13) code, (14) short
// name; (15) offer reference; (16) payment term; (17)-(19) delivery,
// billing and collection places; (20) transport condition; (21) an
// indicator; (22) carrier; (23) the order's line count; (24)-(26) the
// lines' list; (27) the current line; (28)-(30) the deliveries' list; (31)
// the line's requisition; (32), (33) the requisition's instalments; (34)
// the text (999 rows of 55); (35) USER-ID; (36) the caller's program id;
// (37) screen mode; (38) RESULT-CODE; company, unit, database type and the
// two handles. Dates go out as day, month, year.
//
// "NUMERO-OCS": the order's header under the caller's lock of "SUPAOCCD"
// (type + number): 3 "Registro não cadastrado" for an order that is not
// there, the lock's message (1 while another user holds it) for one held
// elsewhere, else the header in (4)-(23) and mode "A".
// "WIN1-PURP0008": the order's own text (line "00") into (34);
// "WIN4-PURP0008": the text of the line in (27).
// "WIN2-PURP0008": the order's lines, line n in row n of (26) with its item's
// description and stock unit, its requisition's dates and the sums of its
// deliveries' ordered, received and accepted quantities; (24) the highest
// row in use, (25) the count. Every row carries its own number in its first
// two characters, the free ones too. A row is placed whole or not at all: a
// load that stops early (a value that does not fit, a failed read) answers
// 01599 "Falha na Leitura do Registro selecionado" with the rows placed
// before it; a line numbered outside 01-99 has no row.
// "WIN3-PURP0008": the deliveries of the line in (27) in the rows of their
// numbers in (30) (highest in (28), count in (29)), and the open instalments
// of the requisition in (31), in order, in (33) (count in (32)). A
// requisition of zero has none.
#include <algorithm>
#include <cstring>

#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PUR/PURP0008.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/PUR/PURV0008.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::outside {

using routine_kit::Read;
using routine_kit::blank;
using routine_kit::context;
using routine_kit::put;
using routine_kit::read_row;
using routine_kit::set_result;
using routine_kit::trimmed;
namespace purv0008_local {
namespace {

inline constexpr std::size_t kTextRow = 55;
inline constexpr std::size_t kTextRows = 999;

using pur::Purp0008DeliveryRow;
using pur::Purp0008InstalmentRow;
using pur::Purp0008LineRow;

// A decimal column's text into a number field: false when it is not a
// number or has more integer digits than the field keeps.
template <class F>
bool put_decimal(F& field, std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    Decimal v;
    try {
        v = text.empty() ? Decimal() : Decimal::parse(text);
    } catch (const std::exception&) {
        return false;
    }
    if (v.is_negative() && !F::is_signed) return false;
    field.set(v);
    return field.value() == v.truncated(F::decimals);
}

// Digits of a text column (blank reads as zeros) into a digits field of its
// width; false for a column of another width or with anything but digits.
template <class F>
bool put_column_digits(F& field, std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ' ', '0');
    return s.size() == field.size() && put_digits(field, s);
}

// YYYYMMDD to DDMMYYYY (zeros stay zeros).
void put_dmy(const ArgView& a, std::string_view ymd) {
    if (ymd.size() < 8) {
        put(a, "00000000");
        return;
    }
    const std::string dmy = pgms::ymd_as_dmy(ymd);
    put(a, dmy);
}

class PURV0008 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 1, 10, 2, 15, 8, 8, 2, 20, 1, 2, 1, 5, 20, 16, 2, 2, 2, 2, 3, 1, 5, 2,  // 1-23
                      4, 2, 28314, 2, 4, 2, 11880, 10, 2, 9306, 54945, 15, 8, 1, 5,           // 24-38
                      2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        const std::string_view op = trimmed(a[0]);
        const ArgView& rc = a[37];
        set_result(rc, 0);
        if (op == "NUMERO-OCS") {
            header(a);
        } else if (op == "WIN1-PURP0008") {
            Text<2> own("00");
            text(a, own.view());
        } else if (op == "WIN4-PURP0008") {
            text(a, a[26].str());
        } else if (op == "WIN2-PURP0008") {
            lines(a);
        } else if (op == "WIN3-PURP0008") {
            deliveries(a);
            instalments(a);
        }
        return 0;
    }

private:
    static db::DbContext ctx(Args a) { return context(a[40], a[41], a[42]); }

    void header(Args a) {
        const ArgView& rc = a[37];
        if (a[2].str().find_first_not_of("0123456789") != std::string_view::npos) {
            set_result(rc, messages::kRecordNotFound);
            return;
        }
        Text<2> revision, buyer, dili, term, entr, fatur, cobr, lines;
        Text<15> user;
        Text<8> registered, issued;
        Text<1> supplier_type;
        Text<5> supplier, carrier;
        Text<16> offer;
        Text<3> transport;
        db::SqlBuilder sql;
        sql << "SELECT AOCCD_REVISAO, AOCCD_USUARIO_REG, AOCCD_DATA_REG, AOCCD_DATA_EMISSAO, AOCCD_COMPRADOR, "
               "AOCCD_DILI, AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_OFERTA, AOCCD_PRAZO_PAG, AOCCD_LOCAL_ENTR, "
               "AOCCD_LOCAL_FATUR, AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP, AOCCD_TRANS, AOCCD_QTD_LINHAS "
               "FROM SUPAOCCD WHERE AOCCD_EMPRESA = ";
        sql.text(a[38].str()) << " AND AOCCD_UNIDADE = ";
        sql.text(a[39].str()) << " AND AOCCD_TIPO_OC = ";
        sql.text(a[1].str()) << " AND AOCCD_OC = ";
        sql.digits(a[2].str());
        const Read r = read_row(ctx(a), sql.str(),
                                {db::text(revision), db::text(user), db::text(registered), db::text(issued),
                                 db::text(buyer), db::text(dili), db::text(supplier_type), db::text(supplier),
                                 db::text(offer), db::text(term), db::text(entr), db::text(fatur), db::text(cobr),
                                 db::text(transport), db::text(carrier), db::text(lines)});
        if (r != Read::Row) {
            set_result(rc, messages::kRecordNotFound);
            return;
        }
        // The order is held for this user and program while it is on screen.
        Text<1> one("1"), m("M");
        Text<8> table("SUPAOCCD");
        Text<80> key(std::string(a[1].str()) + std::string(a[2].str()));
        call(routines::CHK00250, one, m, a[34], a[35], table, key, rc, a[38], a[39], a[40], a[41], a[42]);
        if (!succeeded(rc.str())) return;

        Text<20> buyer_name;
        Text<1> active;
        db::SqlBuilder names;
        names << "SELECT DESC_COMPRADOR, ATIVO FROM GRLVCMPR WHERE COMPRADOR = ";
        names.text(buyer.view());
        read_row(ctx(a), names.str(), {db::text(buyer_name), db::text(active)});

        put(a[3], digits_or_zero(revision.view()));
        put(a[4], user.view());
        put_dmy(a[5], registered.view());
        put_dmy(a[6], issued.view());
        put(a[7], buyer.view());
        put(a[8], buyer_name.view());
        put(a[9], active.view());
        put(a[10], dili.view());
        put(a[11], supplier_type.view());
        put(a[12], digits_or_zero(supplier.view()));
        put(a[14], offer.view());
        put(a[15], term.view());
        put(a[16], entr.view());
        put(a[17], fatur.view());
        put(a[18], cobr.view());
        put(a[19], transport.view());
        put(a[21], digits_or_zero(carrier.view()));
        put(a[22], digits_or_zero(lines.view()));
        // The supplier's short name.
        Text<20> short_name;
        db::SqlBuilder partner;
        partner << "SELECT AEMPR_NOME_ABREV FROM SUPAEMPR WHERE AEMPR_TIPO = ";
        partner.text(supplier_type.view()) << " AND AEMPR_CODIGO = ";
        partner.text(supplier.view());
        read_row(ctx(a), partner.str(), {db::text(short_name)});
        put(a[13], short_name.view());
        put(a[36], "A");
    }

    // A blank column of a zero-padded code reads as zeros.
    static std::string digits_or_zero(std::string_view v) {
        std::string s(v);
        for (char& c : s)
            if (c == ' ') c = '0';
        return s;
    }

    // The order's lines into the grid.
    void lines(Args a) {
        const ArgView& rc = a[37];
        auto* rows = reinterpret_cast<Purp0008LineRow*>(a[25].data);
        for (int n = 1; n <= 99; ++n) {
            rows[n - 1] = Purp0008LineRow{};
            rows[n - 1].row.set(Decimal(n));
        }
        put(a[23], "0000");
        put(a[24], "00");
        Text<2> line;
        Text<10> requisition, commodity;
        Text<16> item;
        Text<8> requester;
        Text<15> application;
        Text<2> reference;
        Text<4> unit;
        Text<5> currency;
        Text<20> factor, value, value_1, value_2, ipi;
        Text<8> base_date;
        Text<2> drawing_revision, destination;
        db::SqlBuilder sql;
        sql << "SELECT AOCIT_LINHA_OC, AOCIT_RC, AOCIT_ITEM, AOCIT_COMMODITY, AOCIT_REQUISITANTE, "
               "AOCIT_APLICACAO, AOCIT_REFERENCIA, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_DATA_BASE, "
               "AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_MOEDA, AOCIT_IPI, AOCIT_REV_DESC, AOCIT_DESTINO "
               "FROM SUPAOCIT WHERE AOCIT_EMPRESA = ";
        sql.text(a[38].str()) << " AND AOCIT_UNIDADE = ";
        sql.text(a[39].str()) << " AND AOCIT_TIPO_OC = ";
        sql.text(a[1].str()) << " AND AOCIT_OC = ";
        sql.digits(a[2].str()) << " ORDER BY AOCIT_LINHA_OC";
        struct Found {
            Purp0008LineRow row;
            int number;
        };
        std::vector<Found> found;
        bool complete = true;
        db::for_each_row(
            ctx(a), sql,
            {db::text(line), db::text(requisition), db::text(item), db::text(commodity), db::text(requester),
             db::text(application), db::text(reference), db::text(unit), db::text(factor), db::text(base_date),
             db::text(value), db::text(value_1), db::text(value_2), db::text(currency), db::text(ipi),
             db::text(drawing_revision), db::text(destination)},
            [&] {
                const std::string_view l = line.view();
                if (l.find_first_not_of("0123456789") != std::string_view::npos || l == "00") return true;
                Purp0008LineRow r;
                r.row.set(Decimal(std::stoi(std::string(l))));
                r.item = item;
                r.commodity = commodity;
                r.requester = requester;
                r.application = application;
                r.reference = reference;
                r.purchase_unit = unit;
                r.currency = currency;
                r.drawing_revision = drawing_revision;
                r.destination = destination;
                r.in_use.set("X");
                Text<8> ymd(base_date.view());
                const bool ok = put_column_digits(r.requisition, requisition.view()) &&
                                put_decimal(r.factor, factor.view()) && put_decimal(r.unit_value, value.view()) &&
                                put_decimal(r.value_1, value_1.view()) && put_decimal(r.value_2, value_2.view()) &&
                                put_decimal(r.ipi, ipi.view()) && put_column_digits(r.base_date, dmy(ymd.view()));
                if (!ok) {
                    complete = false;
                    return false;
                }
                found.push_back({r, std::stoi(std::string(l))});
                return true;
            });
        int count = 0, last = 0;
        for (Found& f : found) {
            if (!line_details(a, f.row)) {
                complete = false;
                break;
            }
            rows[f.number - 1] = f.row;
            ++count;
            last = std::max(last, f.number);
        }
        Num<2> c{Decimal(count)};
        Num<4> l{Decimal(last)};
        put(a[24], c.view());
        put(a[23], l.view());
        if (!complete) set_result(rc, messages::kReadFailed);
    }

    // YYYYMMDD to DDMMYYYY; a blank date is zeros, anything else not digits
    // is refused by the digits field it goes to.
    static std::string dmy(std::string_view ymd) {
        if (ymd.size() != 8 || ymd == "        ") return "00000000";
        return ymd_to_dmy(ymd);
    }

    // A line's item, requisition and delivery sums.
    bool line_details(Args a, Purp0008LineRow& r) {
        db::SqlBuilder item;
        item << "SELECT AITCD_DESCRICAO, AITCD_UNID_MEDIDA FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
        item.text(r.item.view());
        if (read_row(ctx(a), item.str(), {db::text(r.description), db::text(r.stock_unit)}) == Read::Failed)
            return false;
        if (!r.requisition.value().is_zero()) {
            Text<8> issued, effective;
            // The line keeps its own destination; an older line without one
            // shows its requisition's.
            Text<2> requisition_destination;
            db::SqlBuilder req;
            req << "SELECT ARCCD_DATA_EMISS, ARCCD_DATA_EFET, ARCCD_DESTINO FROM SUPARCCD WHERE ARCCD_EMPRESA = ";
            req.text(a[38].str()) << " AND ARCCD_UNIDADE = ";
            req.text(a[39].str()) << " AND ARCCD_RC = ";
            req.digits(r.requisition.view());
            if (read_row(ctx(a), req.str(),
                         {db::text(issued), db::text(effective), db::text(requisition_destination)}) == Read::Failed)
                return false;
            if (r.destination.trimmed().empty()) r.destination = requisition_destination;
            if (!put_column_digits(r.requisition_issued, dmy(issued.view())) ||
                !put_column_digits(r.requisition_effective, dmy(effective.view())))
                return false;
        }
        Text<20> ordered, received, accepted, count;
        db::SqlBuilder sums;
        sums << "SELECT COUNT(*), SUM(AOCPC_QNT_ENC), SUM(AOCPC_QNT_REC), SUM(AOCPC_QNT_ACEITA) FROM SUPAOCPC "
                "WHERE AOCPC_EMPRESA = ";
        sums.text(a[38].str()) << " AND AOCPC_UNIDADE = ";
        sums.text(a[39].str()) << " AND AOCPC_TIPO_OC = ";
        sums.text(a[1].str()) << " AND AOCPC_OC = ";
        sums.digits(a[2].str()) << " AND AOCPC_LINHA_OC = ";
        sums.digits(r.row.view());
        if (read_row(ctx(a), sums.str(), {db::text(count), db::text(ordered), db::text(received), db::text(accepted)}) !=
            Read::Row)
            return false;
        if (!put_decimal(r.deliveries, count.view()) || !put_decimal(r.total, ordered.view()) ||
            !put_decimal(r.received, received.view()) || !put_decimal(r.accepted, accepted.view()))
            return false;
        r.total_2 = r.total;
        return true;
    }

    // The deliveries of the current line.
    void deliveries(Args a) {
        const ArgView& rc = a[37];
        auto* rows = reinterpret_cast<Purp0008DeliveryRow*>(a[29].data);
        for (int n = 1; n <= 99; ++n) {
            rows[n - 1] = Purp0008DeliveryRow{};
            rows[n - 1].row.set(Decimal(n));
        }
        put(a[27], "0000");
        put(a[28], "00");
        const std::string_view line = a[26].str();
        if (line.find_first_not_of("0123456789") != std::string_view::npos || line == "00") return;
        Text<2> number;
        Text<8> need, contract, expected, closed;
        Text<20> ordered, received, accepted;
        Text<50> project;
        Text<2> instalment;
        db::SqlBuilder sql;
        sql << "SELECT AOCPC_PARCELA, AOCPC_DATA_NEC, AOCPC_DATA_CONT, AOCPC_DATA_PREV, AOCPC_DATA_FECH, "
               "AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA, AOCPC_COD_PROJETO, AOCPC_PARCELA_RC "
               "FROM SUPAOCPC WHERE AOCPC_EMPRESA = ";
        sql.text(a[38].str()) << " AND AOCPC_UNIDADE = ";
        sql.text(a[39].str()) << " AND AOCPC_TIPO_OC = ";
        sql.text(a[1].str()) << " AND AOCPC_OC = ";
        sql.digits(a[2].str()) << " AND AOCPC_LINHA_OC = ";
        sql.digits(line) << " ORDER BY AOCPC_PARCELA";
        int count = 0, last = 0;
        bool complete = true;
        db::for_each_row(ctx(a), sql,
                         {db::text(number), db::text(need), db::text(contract), db::text(expected), db::text(closed),
                          db::text(ordered), db::text(received), db::text(accepted), db::text(project),
                          db::text(instalment)},
                         [&] {
                             const std::string_view n = number.view();
                             if (n.find_first_not_of("0123456789") != std::string_view::npos || n == "00")
                                 return true;
                             Purp0008DeliveryRow r;
                             const int at = std::stoi(std::string(n));
                             r.row.set(Decimal(at));
                             r.project = project;
                             r.in_use.set("X");
                             if (!put_column_digits(r.need_date, dmy(need.view())) ||
                                 !put_column_digits(r.contract_date, dmy(contract.view())) ||
                                 !put_column_digits(r.expected_date, dmy(expected.view())) ||
                                 !put_column_digits(r.date_4, dmy(closed.view())) ||
                                 !put_decimal(r.ordered, ordered.view()) ||
                                 !put_decimal(r.received, received.view()) ||
                                 !put_decimal(r.accepted, accepted.view()) ||
                                 !put_column_digits(r.req_installment, instalment.view())) {
                                 complete = false;
                                 return false;
                             }
                             rows[at - 1] = r;
                             ++count;
                             last = std::max(last, at);
                             return true;
                         });
        Num<2> c{Decimal(count)};
        Num<4> l{Decimal(last)};
        put(a[28], c.view());
        put(a[27], l.view());
        if (!complete) set_result(rc, messages::kReadFailed);
    }

    // The requisition's instalments still open, in order.
    void instalments(Args a) {
        const ArgView& rc = a[37];
        auto* rows = reinterpret_cast<Purp0008InstalmentRow*>(a[32].data);
        for (int n = 1; n <= 99; ++n) rows[n - 1] = Purp0008InstalmentRow{};
        put(a[31], "00");
        if (a[30].str().find_first_not_of("0") == std::string_view::npos) return;
        Text<2> number;
        Text<8> need;
        Text<20> requested, ordered;
        Text<50> project;
        db::SqlBuilder sql;
        sql << "SELECT ARCPC_PARCELA, ARCPC_DATA_NEC, ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA, ARCPC_COD_PROJETO "
               "FROM SUPARCPC WHERE ARCPC_EMPRESA = ";
        sql.text(a[38].str()) << " AND ARCPC_UNIDADE = ";
        sql.text(a[39].str()) << " AND ARCPC_RC = ";
        sql.digits(a[30].str()) << " AND COALESCE(ARCPC_QNT_REQ, 0) > COALESCE(ARCPC_QNT_ATENDIDA, 0) "
                                    "ORDER BY ARCPC_PARCELA";
        int count = 0;
        bool complete = true;
        db::for_each_row(ctx(a), sql,
                         {db::text(number), db::text(need), db::text(requested), db::text(ordered), db::text(project)},
                         [&] {
                             if (count == 99) return false;
                             Purp0008InstalmentRow r;
                             r.project = project;
                             r.in_use.set("X");
                             if (!put_column_digits(r.number, number.view()) ||
                                 !put_column_digits(r.need_date, dmy(need.view())) ||
                                 !put_decimal(r.requested, requested.view()) ||
                                 !put_decimal(r.ordered, ordered.view())) {
                                 complete = false;
                                 return false;
                             }
                             r.open.set(r.requested.value() - r.ordered.value());
                             rows[count++] = r;
                             return true;
                         });
        Num<2> c{Decimal(count)};
        put(a[31], c.view());
        if (!complete) set_result(rc, messages::kReadFailed);
    }

    // The text of one line of the order ("00" the order's own).
    void text(Args a, std::string_view line) {
        const ArgView& body = a[33];
        std::fill_n(body.data, body.size, ' ');
        Num<3> seq;
        Text<55> row;
        db::SqlBuilder sql;
        sql << "SELECT AOCOB_SEQ, AOCOB_TEXTO FROM SUPAOCOB WHERE AOCOB_EMPRESA = ";
        sql.text(a[38].str()) << " AND AOCOB_UNIDADE = ";
        sql.text(a[39].str()) << " AND AOCOB_TIPO_OC = ";
        sql.text(a[1].str()) << " AND AOCOB_OC = ";
        sql.digits(a[2].str()) << " AND AOCOB_LINHA_OC = ";
        sql.digits(line) << " ORDER BY AOCOB_SEQ";
        db::for_each_row(ctx(a), sql, {db::digits(seq), db::text(row)}, [&] {
            const long long n = seq.value().to_int64();
            if (n >= 1 && n <= static_cast<long long>(kTextRows))
                field_at<Text<kTextRow>>(body.bytes(), static_cast<std::size_t>(n - 1) * kTextRow) = row;
            return true;
        });
    }
};
ERP_REGISTER_PROGRAM(PURV0008, routines::PURV0008);

}  // namespace
}  // namespace purv0008_local
}  // namespace erp::outside
