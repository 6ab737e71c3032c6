// PURV0009 reader of the orders-from-a-price-collection screen PURP0009, 28
// parameters: (1) operation text 18; (2) collection number digits 10; out:
// (3) buyer text 2, (4) buyer name text 20, (5) buyer status text 1, (6)
// revision digits 2, (7)-(9) created, updated and closed dates digits 8
// (day, month, year), (10) the requisition whose lock was refused digits
// 10, (11) comparison rows digits 3, (12) the comparison list, 150 rows of
// 95 characters; in: (13), (14) the chosen row's supplier type text 1 and
// code digits 5, (15) its payment condition text 2, (16) its application
// text 15, (17) "S" when rows are split by application; out: (18) order
// lines digits 5, (19) the order lines, 500 rows of 168 characters (layouts
// in requisition_orders.hpp); (20) record mode; (21) RESULT-CODE; (22)
// USER-ID; (23) the caller's program id; company, unit, database type and
// the two handles.
//
// "NUMERO-COLETA" reads the collection header (SUPACOCD) with its buyer:
//   not found 3; found: mode "A", and a closed collection answers 635
//   "Coleta já encerrada, não pode alterar ou excluir"; an open one is held
//   for the user and the caller under "SUPACOCD" + number (the lock's
//   answer is the result).
// "COD-EMPRESA" reads every quoted line of the collection (not cancelled),
//   one per supplier and requisition with the requisition's installments
//   summed, by supplier and requisition revision. Each requisition is held
//   under "SUPARCCD" + number (once per supplier that quoted it; a refusal
//   ends the reading with the lock's answer and the number in (10)). The
//   supplier's latest quotation of the item since the letter was sent
//   (CHK00050 "4") and the item's first rate (CHK00025 "3") complete the
//   line, which is kept in the reader's line store (500 lines; the 501st
//   answers 597) and counted in the comparison row of its supplier, payment
//   condition and, when split, application (150 rows; a 151st combination
//   answers 597 rather than leaving the line out of every row). The line's
//   value in local currency (price x rate of the quotation's day x open
//   quantity, rounded to two decimals; without a rate price x quantity, cut)
//   adds to the row's total; a line without quotation makes the row
//   "INCOMPLETA" for good.
// "LINHAS-OC" checks the kept lines of the chosen row in store order (no
//   quotation 1383, zero price 1384, application without orders 181, the
//   first refusal wins) and, when all pass, copies them as order lines
//   numbered 01, 02 ...; a row of more than 99 lines answers 597 (line 100
//   would be numbered 00).
// Open quantities below zero count as zero. The line store lives as long as
// the reader stays loaded; only "COD-EMPRESA" clears it.
#include <array>
#include <cstring>

#include "messages/0100.hpp"
#include "messages/0600.hpp"
#include "messages/1300.hpp"
#include "messages/record_not_found.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/PUR/requisition_orders.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/common/quotation_call.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/PUR/PURV0009.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/fields/record_bytes.hpp"

namespace erp::pur {
namespace {

using namespace erp::lkp;

enum : std::size_t {
    kCollection = 2, kBuyer, kBuyerName, kBuyerStatus, kRevision, kCreated, kUpdated, kClosed, kLocked,
    kRowCount, kSummary, kSupplierType, kSupplierCode, kPayment, kApplication, kSplit, kLineCount, kLines,
    kRecordMode, kResult, kUserId, kCaller,
};

// The caller's split flag "S": the order lines are split by application.
bool split_by_application(char flag) { return flag == 'S'; }

constexpr std::size_t kStoreLines = 500, kMaxOrderLines = 99;
// An entry of the line store: supplier type and code, the order-line fields
// from the requisition number to the currency, payment condition, item rate.
struct StoreEntry : RecordBytes<StoreEntry> {
    Text<1> supplier_type;  //   0
    Num<5> supplier_code;   //   1
    OrderLineBody body;     //   6
    Text<2> payment;        // 166
    Num<2, 2> rate;         // 168
    Text<2> kept;           // 172
};
static_assert(sizeof(StoreEntry) == 174 && offsetof(StoreEntry, payment) == 166 && offsetof(StoreEntry, rate) == 168);

class PURV0009 : public NoteReader<PURV0009, 18, 10, 2, 20, 1, 2, 8, 8, 8, 10, 3, kSummaryRows * kSummaryRowWidth,
                                   1, 5, 2, 15, 1, 5, kOrderLineRows * kOrderLineWidth, 1, 5, 15, 8> {
public:
    static constexpr NoteTail tail = {kUserId, kCaller, kRecordMode, kResult};

    void header(NoteReading& r) {
        db::SqlBuilder sql = Reading::statement();
        sql << "SELECT ACOCD_COMPRADOR,ACOCD_REVISAO,ACOCD_DATA_CAD,ACOCD_DATA_ATU,ACOCD_DATA_FEC,DESC_COMPRADOR,"
               "ATIVO FROM SUPACOCD,GRLVCMPR WHERE ACOCD_EMPRESA = ";
        sql.text(r.company().str()) << " AND ACOCD_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ACOCD_NUM_COLETA = ";
        digits_key(sql, r.p(kCollection).str()) << " AND COMPRADOR = ACOCD_COMPRADOR";
        Row row{text(2, kBuyer), code(2, kRevision), date(kCreated), date(kUpdated), date(kClosed),
                text(20, kBuyerName), text(1, kBuyerStatus)};
        if (read_one_checked(r, sql, row) != Found::row) {
            r.set_result(messages::kRecordNotFound);
            return;
        }
        r.deliver(row);
        put_text(r.record_mode(), "A");
        if (r.p(kClosed).str().find_first_not_of('0') != std::string_view::npos) {
            r.set_result(messages::kCollectionClosed);
            return;
        }
        lock_record(r, "SUPACOCD", r.p(kCollection).str());
    }

    void suppliers(NoteReading& r) {
        field_at<Num<3>>(r.p(kRowCount).bytes()).clear();
        for (std::size_t n = 0; n < kSummaryRows; ++n) summary_row(r, n) = SupplierSummaryRow{};
        std::memset(r.p(kLocked).data, '0', 10);
        store_count_ = 0;
        const bool split = split_by_application(r.p(kSplit).data[0]);

        db::SqlBuilder sql = Reading::statement();
        sql << "SELECT ACOLE_TIPO_EMPR,ACOLE_COD_EMPR,ACOLE_RC,ACOLE_DATA_ENV,ACOLE_DATA_RET,ACOLE_STATUS,"
               "AEMPR_NOME_ABREV,AEMPR_DILI,AEMPR_STATUS,ATIVO,ARCCD_REVISAO,ARCCD_COD_ITEM,ARCCD_REV_DESC,"
               "ARCCD_CONT_CONTAB,ARCCD_DATA_EMISS,ARCCD_DATA_EFET,ARCCD_APLICACAO,ARCCD_DESTINO,ARCCD_UM,"
               "ARCCD_REQUISITANTE,ARCCD_NRO_PARCELAS,AITCD_DESCRICAO,AITDT_PROCEDENCIA,AITCD_COMMC_CODE,"
               "AAPDT_PERMITE_OC,SUM(ARCPC_QNT_REQ),SUM(ARCPC_QNT_ATENDIDA) FROM SUPACOLE,SUPAEMPR,SUPARCCD,"
               "ENGAITDT,ENGAITCD,GRLAAPDT,SUPARCPC,GRLVDILI WHERE ACOLE_EMPRESA = ";
        sql.text(r.company().str()) << " AND ACOLE_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ACOLE_NUM_COLETA = ";
        digits_key(sql, r.p(kCollection).str())
            << " AND ACOLE_STATUS <> 'C' AND AEMPR_TIPO = ACOLE_TIPO_EMPR AND AEMPR_CODIGO = ACOLE_COD_EMPR "
               "AND DILIGENCIADOR = AEMPR_DILI AND ARCCD_EMPRESA = ACOLE_EMPRESA AND ARCCD_UNIDADE = "
               "ACOLE_UNIDADE AND ARCCD_RC = ACOLE_RC AND AITDT_EMPRESA = ARCCD_EMPRESA AND AITDT_UNIDADE = "
               "ARCCD_UNIDADE AND AITDT_COD_ITEM = ARCCD_COD_ITEM AND AITCD_COD_ITEM = AITDT_COD_ITEM AND "
               "AAPDT_EMPRESA = ARCCD_EMPRESA AND AAPDT_UNIDADE = ARCCD_UNIDADE AND AAPDT_APLICACAO = "
               "ARCCD_APLICACAO AND ARCPC_EMPRESA = ARCCD_EMPRESA AND ARCPC_UNIDADE = ARCCD_UNIDADE AND "
               "ARCPC_RC = ARCCD_RC GROUP BY ACOLE_TIPO_EMPR,ACOLE_COD_EMPR,ACOLE_RC,ACOLE_DATA_ENV,"
               "ACOLE_DATA_RET,ACOLE_STATUS,AEMPR_NOME_ABREV,AEMPR_DILI,AEMPR_STATUS,ATIVO,ARCCD_REVISAO,"
               "ARCCD_COD_ITEM,ARCCD_REV_DESC,ARCCD_CONT_CONTAB,ARCCD_DATA_EMISS,ARCCD_DATA_EFET,ARCCD_APLICACAO,"
               "ARCCD_DESTINO,ARCCD_UM,ARCCD_REQUISITANTE,ARCCD_NRO_PARCELAS,AITCD_DESCRICAO,AITDT_PROCEDENCIA,"
               "AITCD_COMMC_CODE,AAPDT_PERMITE_OC ORDER BY 1,2,11";
        Row row{text(1),  code(5),  code(10), code(8),  code(8),  text(1),  text(20), text(2),  text(2),
                text(1),  code(2),  text(16), text(2),  text(11), code(8),  code(8),  text(15), text(2),
                text(4),  text(8),  code(2),  text(55), text(1),  text(10), text(1),
                number(kConverterInput), number(kConverterInput)};
        r.read_each(sql, row, [&] { return add_line(r, row, split); });
    }

    void lines(NoteReading& r) {
        const auto line_at = [&r](std::size_t n) -> OrderLineRow& {
            return field_at<OrderLineRow>(r.p(kLines).bytes(), n * sizeof(OrderLineRow));
        };
        Num<5>& line_count = field_at<Num<5>>(r.p(kLineCount).bytes());
        line_count.clear();
        for (std::size_t n = 0; n < kOrderLineRows; ++n) line_at(n) = OrderLineRow{};
        const bool split = split_by_application(r.p(kSplit).data[0]);
        std::size_t belonging = 0;
        for (std::size_t n = 0; n < store_count_ && r.ok(); ++n) {
            const StoreEntry& e = store_[n];
            if (!belongs(r, e, split)) continue;
            ++belonging;
            if (is_zero(e.body.quotation_date.view(), Blank::not_zero))
                r.set_result(messages::kRequisitionWithoutQuotation);
            else if (is_zero(e.body.unit_price.view(), Blank::not_zero))
                r.set_result(messages::kQuotationWithoutValue);
            else if (e.body.refuses_orders()) r.set_result(messages::kApplicationRefusesOrders);
        }
        if (!r.ok()) return;
        if (belonging > kMaxOrderLines) {
            r.set_result(messages::kTooManyEntries);
            return;
        }
        std::size_t count = 0;
        for (std::size_t n = 0; n < store_count_; ++n) {
            const StoreEntry& e = store_[n];
            if (!belongs(r, e, split)) continue;
            OrderLineRow& at = line_at(count);
            ++count;
            at.line_number.set(Decimal(static_cast<long long>(count)));
            at.body = e.body;
            at.item_rate = e.rate;
            line_count.set(Decimal(static_cast<long long>(count)));
        }
    }

    static constexpr NoteOperation<PURV0009> operations[] = {
        {"NUMERO-COLETA", &PURV0009::header},
        {"COD-EMPRESA", &PURV0009::suppliers},
        {"LINHAS-OC", &PURV0009::lines},
    };

private:
    // Row n of the supplier summary, from 0.
    static SupplierSummaryRow& summary_row(NoteReading& r, std::size_t n) {
        return field_at<SupplierSummaryRow>(r.p(kSummary).bytes(), n * sizeof(SupplierSummaryRow));
    }

    static bool belongs(NoteReading& r, const StoreEntry& e, bool split) {
        return e.supplier_type.view() == r.p(kSupplierType).str() &&
               e.supplier_code.view() == r.p(kSupplierCode).str() && e.payment.view() == r.p(kPayment).str() &&
               (!split || e.body.application.view() == r.p(kApplication).str());
    }

    // CHK00025 "3": the item's first rate (its IPI rate), zero when the
    // routine gives none.
    static Num<2, 2> item_rate(Text<16>& item, const pgms::SessionTail& tail) {
        Text<1> function("3");
        Num<5> result;
        pgms::ItemFiscalAnswers answers;
        pgms::call_item_fiscal(answers.call(function, item, result, tail));
        return answers.ipi_rate;
    }

    // One collection line: held, quoted, kept and counted. False ends the
    // reading.
    bool add_line(NoteReading& r, const Row& row, bool split) {
        Decimal open = r.number(row(26)).truncated(3) - r.number(row(27)).truncated(3);
        if (!r.ok()) return false;
        if (open.is_negative()) open = Decimal();

        lock_record(r, "SUPARCCD", row(3));
        if (!r.ok()) {
            text_store(r.p(kLocked).bytes(), row(3));
            return false;
        }

        // The supplier's latest quotation since the letter was sent.
        Text<1> function("4");
        Text<16> item(row(12));
        Text<1> type(row(1));
        Num<5> supplier;
        text_store(supplier.bytes(), row(2));
        Num<8> quote_date;
        put_date_span(quote_date.bytes(), row(4));
        Num<10, 2> price;
        Num<3> lead;
        Text<50> supplier_item;
        Num<8, 3> quantity;
        put_number(quantity.bytes(), 3, open);
        Text<5> currency;
        Text<2> payment, dili, status;
        Text<20> name, term_text;
        Num<8, 3> wanted;
        Num<8> since;
        Num<5> result;
        ArgView company = r.company(), unit = r.unit(), dbtype = r.database_type(), env = r.env_handle(),
                conn = r.conn_handle();
        pgms::call_quotations({
            .function = function,
            .item = item,
            .supplier_type = type,
            .supplier = supplier,
            .date = quote_date,
            .price = price,
            .lead_time = lead,
            .supplier_item = supplier_item,
            .quantity = quantity,
            .currency = currency,
            .payment_term = payment,
            .supplier_name = name,
            .supplier_dili = dili,
            .supplier_status = status,
            .term_text = term_text,
            .wanted_quantity = wanted,
            .quotes_since = since,
            .result = result,
            .tail = {company, unit, dbtype, env, conn},
        });
        const bool quoted = !is_zero(quote_date.view(), Blank::not_zero);
        if (!quoted) put_number(quantity.bytes(), 3, Decimal());

        // The item's first rate; the item routine's answer stops nothing.
        const Num<2, 2> ipi_rate = item_rate(item, {company, unit, dbtype, env, conn});
        r.rc = 0;

        // The comparison row of this supplier, payment condition (and
        // application): the first that matches, else the first free one.
        if (store_count_ >= kStoreLines) {
            r.set_result(messages::kTooManyEntries);
            return false;
        }
        const std::string_view application = row(17);
        SupplierSummaryRow* summary = nullptr;
        bool taken = false;
        for (std::size_t n = 0; n < kSummaryRows && !summary; ++n) {
            SupplierSummaryRow& at = summary_row(r, n);
            if (at.free()) {
                summary = &at;
            } else if (at.type.data()[0] == row(1)[0] && at.code.view() == row(2) && at.payment == payment &&
                       (!split || at.application.view() == application)) {
                summary = &at;
                taken = true;
            }
        }
        if (!summary) {
            r.set_result(messages::kTooManyEntries);
            return false;
        }
        if (taken)
            put_checked(summary->line_count.bytes(), 0, value_of(summary->line_count.bytes(), 0) + Decimal(1));
        else
            open_summary(r, *summary, row, payment.view(), term_text.view());

        // Kept for "LINHAS-OC".
        StoreEntry& e = store_[store_count_++];
        fill_bytes(e.data(), ' ', sizeof e);
        text_store(e.supplier_type.bytes(), row(1));
        text_store(e.supplier_code.bytes(), row(2));
        OrderLineBody& b = e.body;
        text_store(b.requisition.bytes(), row(3));
        text_store(b.status.bytes(), row(6));
        text_store(b.revision.bytes(), row(11));
        text_store(b.item.bytes(), row(12));
        text_store(b.desc_revision.bytes(), row(13));
        text_store(b.account.bytes(), row(14));
        put_date_span(b.issue_date.bytes(), row(15));
        put_date_span(b.effective_date.bytes(), row(16));
        text_store(b.application.bytes(), application);
        text_store(b.destination.bytes(), row(18));
        text_store(b.unit.bytes(), row(19));
        text_store(b.requester.bytes(), row(20));
        text_store(b.installments.bytes(), row(21));
        put_checked(b.open_quantity.bytes(), 3, open);
        b.line_value.clear();
        text_store(b.origin.bytes(), row(23));
        text_store(b.commodity.bytes(), row(24));
        text_store(b.order_allowed.bytes(), row(25));
        b.quotation_date = quote_date;
        b.quoted_quantity = quantity;
        b.unit_price = price;
        b.currency = currency;
        e.payment = payment;
        e.rate = ipi_rate;

        // The line's value in local currency, added to the row's total.
        const Decimal unit_price = value_of(price.bytes(), 2);
        Num<5, 4> rate;
        Text<5> rate_currency(currency.view());
        Num<8> rate_day;
        text_store(rate_day.bytes(), dmy_to_ymd(quote_date.view()));
        erp::call(routines::CHK00042, rate_currency, rate_day, rate, dbtype, env, conn);
        r.rc = 0;
        const Decimal exchange = value_of(rate.bytes(), 4);
        const Decimal value = exchange.is_zero() ? (unit_price * open).truncated(2)
                                                 : (unit_price * exchange * open).rounded(2);
        add_checked(summary->total.bytes(), 2, value);
        if (!quoted) summary->quotation_status.set("INCOMPLETA");
        summary->application.set(split ? application : std::string_view());
        return true;
    }

    static void open_summary(NoteReading& r, SupplierSummaryRow& at, const Row& row, std::string_view payment,
                             std::string_view term_text) {
        const std::size_t rows = static_cast<std::size_t>(value_of(r.p(kRowCount).bytes(), 0).to_int64()) + 1;
        field_at<Num<3>>(r.p(kRowCount).bytes()).set(Decimal(static_cast<long long>(rows)));
        text_store(at.type.bytes(), row(1));
        text_store(at.code.bytes(), row(2));
        text_store(at.short_name.bytes(), row(7));
        text_store(at.expediter.bytes(), row(8));
        text_store(at.status.bytes(), row(9));
        text_store(at.expediter_status.bytes(), row(10));
        text_store(at.payment.bytes(), payment);
        text_store(at.payment_text.bytes(), term_text);
        at.line_count.set(Decimal(1));
        at.quotation_status.set("COMPLETA");
    }

    std::array<StoreEntry, kStoreLines> store_{};
    std::size_t store_count_ = 0;
};
ERP_REGISTER_PROGRAM(PURV0009, routines::PURV0009);

}  // namespace
}  // namespace erp::pur
