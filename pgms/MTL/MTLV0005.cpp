// MTLV0005 returns-by-lot reader: the reads of the returns-by-lot screen
// MTLP0005, with its 36 parameters on every call.
//
//   "LINHA-NRM"      the note line's item, quantities, material amounts,
//                    fiscal code and its return flag, the item's
//                    description, unit and origin. No line (or its fiscal
//                    code or item data missing): 00432, nothing written. A
//                    fiscal code flagged "N": 01837; an accepted quantity
//                    or a confirmation date: 00311 (both with the outputs
//                    written). Otherwise the note is locked ("ADMANRMC").
//   "NUMERO-NFF"     RECORD-MODE "A" when the note refers to the invoice
//                    under the same invoice type, else "I".
//   "LINHA-NFF"      the invoice line. No line: 00459. The unit value
//                    handed back is the delivered value over the delivered
//                    quantity, cut to 9 decimals; a quotient too large for
//                    the field ends the call with 01599. A packing list:
//                    01155; a product other than the note line's item:
//                    01840; no delivered quantity: 01841 (the unit value
//                    then as read). Otherwise the invoice is locked
//                    ("VNDANFCD", type and number).
//   "MONTA-DEV-NFF"  LOT-TABLE: one row per lot whose stock quantity on the
//                    invoice line does not sum to zero, with what every
//                    note returned of it, the balance (never below zero) and
//                    what this note line returned; more than 50 lots:
//                    00597 with the first 50 and no returns applied.
//
// Any other operation code only sets RESULT-CODE to "00000".
#include "pgms/MTL/MTLV0005.hpp"

#include <algorithm>

#include "messages/0300.hpp"
#include "messages/0400.hpp"
#include "messages/1100.hpp"
#include "messages/1800.hpp"
#include "messages/too_many_entries.hpp"
#include "routines/MTL/MTLV0005.hpp"

namespace erp::mtl {

using namespace erp::lkp;

namespace {

enum : std::size_t {
    kNrmNumber = 2, kNrmLine, kItem, kRevision, kReceived, kGross, kValue2, kValue3, kCost, kFiscalCode,
    kReturnFlag, kDescription, kUnitOfMeasure, kOrigin, kInvoiceType, kInvoiceNumber, kInvoiceLine,
    kProduct, kPackingList, kInvoiceQty, kDeliveredQty, kUnitValue, kDeliveredValue, kLineType, kLotCount,
    kLotTable,
};

// The three key columns of an invoice line in one table.
struct InvoiceLineKey {
    db::Literal type, number, line;
};
constexpr InvoiceLineKey kAnfln{" AND ANFLN_TIPO_NOTA = ", " AND ANFLN_NUM_NOTA = ", " AND ANFLN_LINHA_NOTA = "};
constexpr InvoiceLineKey kAnftr{" AND ANFTR_TIPO_NOTA = ", " AND ANFTR_NUM_NOTA = ", " AND ANFTR_LINHA_NOTA = "};
constexpr InvoiceLineKey kAnrld{" AND ANRLD_TIPO_NOTA = ", " AND ANRLD_NUM_NOTA = ", " AND ANRLD_LINHA_NOTA = "};

db::SqlBuilder& invoice_line_key(Reading& r, db::SqlBuilder& sql, const InvoiceLineKey& k) {
    sql << k.type;
    sql.text(r.p(kInvoiceType).str()) << k.number;
    digits_key(sql, r.p(kInvoiceNumber).str()) << k.line;
    return digits_key(sql, r.p(kInvoiceLine).str());
}

}  // namespace

db::SqlBuilder return_line_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANRMI_COD_ITEM,ANRMI_REV_DESC,ANRMI_QTD_RECEBIDA,ANRMI_QTD_ACEITA,ANRMI_QTD_BRUTA,"
           "ANRMI_DATA_CONF,ANRMI_VLR_MAT_2,ANRMI_VLR_MAT_3,ANRMI_CUSTO_MAT,ANRMI_COD_FISCAL,ACOFI_DEVOLUCAO,"
           "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA FROM ADMANRMI,GRLACOFI,ENGAITDT,ENGAITCD "
           "WHERE ANRMI_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRMI_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRMI_NUM_NRM = ";
    digits_key(sql, r.p(kNrmNumber).str()) << " AND ANRMI_LINHA_NRM = ";
    digits_key(sql, r.p(kNrmLine).str())
        << " AND ACOFI_EMPRESA = ANRMI_EMPRESA AND ACOFI_UNIDADE = ANRMI_UNIDADE AND ACOFI_CODIGO = "
           "ANRMI_COD_FISCAL AND AITDT_EMPRESA = ANRMI_EMPRESA AND AITDT_UNIDADE = ANRMI_UNIDADE AND "
           "AITDT_COD_ITEM = ANRMI_COD_ITEM AND AITCD_COD_ITEM = AITDT_COD_ITEM";
    return sql;
}

db::SqlBuilder invoice_reference_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANRRF_NUM_NRM FROM ADMANRRF WHERE ANRRF_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRRF_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRRF_NUM_NRM = ";
    digits_key(sql, r.p(kNrmNumber).str()) << " AND ANRRF_TIPO_NREF = ";
    sql.text(r.p(kInvoiceType).str()) << " AND ANRRF_NUM_NREF = ";
    digits_key(sql, r.p(kInvoiceNumber).str());
    return sql;
}

db::SqlBuilder invoice_line_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT ANFLN_PRODUTO,ANFLN_USA_ROMANEI,ANFLN_QTD_IMP,ANFLN_QTD_ENTR,ANFLN_VALOR_UNIT,"
           "ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA FROM VNDANFLN WHERE ANFLN_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANFLN_UNIDADE = ";
    sql.text(r.unit().str());
    invoice_line_key(r, sql, kAnfln);
    return sql;
}

db::SqlBuilder lot_statement(Reading& r) {
    auto sql = Reading::statement();
    sql << "SELECT '1',ANFTR_LOTE,SUM(ANFTR_QTD_ESTOQUE) FROM VNDANFTR WHERE ANFTR_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANFTR_UNIDADE = ";
    sql.text(r.unit().str());
    invoice_line_key(r, sql, kAnftr)
        << " GROUP BY ANFTR_LOTE UNION SELECT '2',ANRLD_LOTE,SUM(ANRLD_QTD_DEV) FROM ADMANRLD WHERE "
           "ANRLD_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRLD_UNIDADE = ";
    sql.text(r.unit().str());
    invoice_line_key(r, sql, kAnrld)
        << " GROUP BY ANRLD_LOTE UNION SELECT '3',ANRLD_LOTE,ANRLD_QTD_DEV FROM ADMANRLD WHERE ANRLD_EMPRESA = ";
    sql.text(r.company().str()) << " AND ANRLD_UNIDADE = ";
    sql.text(r.unit().str()) << " AND ANRLD_NRM = ";
    digits_key(sql, r.p(kNrmNumber).str()) << " AND ANRLD_LINHA_NRM = ";
    digits_key(sql, r.p(kNrmLine).str());
    invoice_line_key(r, sql, kAnrld) << " ORDER BY 1,2";
    return sql;
}

class MTLV0005 : public NoteReader<MTLV0005, 18, 10, 3, 16, 2, 11, 11, 12, 12, 12, 4, 1, 55, 4, 1, 1, 10, 2, 16,
                                   1, 11, 11, 17, 12, 1, 2, 3000, 15, 8, 1, 5> {
public:
    static constexpr NoteTail tail = kMtlv0005Tail;

    // ------------------------------------------------------------- LINHA-NRM

    void note_line(NoteReading& r) {
        Row row{text(16, kItem),          text(2, kRevision),     number(kConverterInput, kReceived, 3),
                number(kConverterInput),  number(kConverterInput, kGross, 3), code(8),
                number(kConverterInput, kValue2, 2), number(kConverterInput, kValue3, 2),
                number(kConverterInput, kCost, 2),   text(4, kFiscalCode), text(1, kReturnFlag),
                text(55, kDescription),   text(4, kUnitOfMeasure), text(1, kOrigin)};
        if (!r.read_one(return_line_statement(r), row)) return r.set_result(messages::kNoteLineNotFound);
        r.deliver(row);
        const Decimal accepted = r.number(row(4));
        if (row(11) == "N") return r.set_result(messages::kNoteLineNotReturn);
        if (!accepted.is_zero() || row(6) != "00000000") return r.set_result(messages::kNoteLineConfirmed);
        lock_record(r, "ADMANRMC", r.p(kNrmNumber).str());
    }

    // ------------------------------------------------------------ NUMERO-NFF

    void reference(NoteReading& r) {
        Row row{code(10)};
        put_text(r.record_mode(), r.read_one(invoice_reference_statement(r), row) ? "A" : "I");
    }

    // ------------------------------------------------------------- LINHA-NFF

    void invoice_line(NoteReading& r) {
        Row row{text(16, kProduct),
                text(1, kPackingList),
                number(kConverterInput, kInvoiceQty, 3),
                number(kConverterInput, kDeliveredQty, 3),
                fine_number(20, kUnitValue, 9),
                number(kConverterInput, kDeliveredValue, 2),
                text(1, kLineType)};
        if (!r.read_one(invoice_line_statement(r), row)) return r.set_result(messages::kInvoiceNotRegistered);
        r.deliver(row);
        const Decimal delivered = value_of(r.p(kDeliveredQty).bytes(), 3);
        if (!delivered.is_zero()) {
            const Decimal value = value_of(r.p(kDeliveredValue).bytes(), 2);
            put_checked(r.p(kUnitValue).bytes(), 9, divide(value, delivered, 9));
        }
        if (row(2) == "S") return r.set_result(messages::kInvoiceCannotHavePackingList);
        if (r.p(kProduct).str() != r.p(kItem).str()) return r.set_result(messages::kItemDiffersBetweenNoteAndInvoice);
        if (delivered.is_zero()) return r.set_result(messages::kInvoiceLineNothingDelivered);
        std::string key(r.p(kInvoiceType).str());
        key += r.p(kInvoiceNumber).str();
        lock_record(r, "VNDANFCD", key);
    }

    // --------------------------------------------------------- MONTA-DEV-NFF

    void lots(NoteReading& r) {
        auto& count = field_at<Num<2>>(r.p(kLotCount).bytes());
        auto& table = field_at<ReturnLotTable>(r.p(kLotTable).bytes());
        count.clear();
        for (ReturnLotRow& row : table.rows) row = ReturnLotRow{};
        std::size_t filled = 0;
        // The first row of this lot that has no return of this note line yet.
        const auto open_row = [&](std::string_view lot) -> ReturnLotRow* {
            for (ReturnLotRow& row : table.rows)
                if (row.lot.view() == lot && row.without_return_row()) return &row;
            return nullptr;
        };

        Row row{text(1), text(15), number(kConverterInput)};
        r.read_each(lot_statement(r), row, [&] {
            const Decimal quantity = r.number(row(3));
            if (r.rc != 0) return false;
            const char tag = row(1)[0];
            if (tag == '1' && filled == kReturnLotRows && !quantity.is_zero()) {
                r.set_result(messages::kTooManyEntries);
                return false;
            }
            if (quantity.is_zero()) return true;
            const Decimal amount = quantity.abs();
            if (tag == '1') {
                ReturnLotRow& lot = table.rows[filled];
                text_store(lot.lot.bytes(), row(2));
                put_checked(lot.invoiced.bytes(), 3, amount);
                put_checked(lot.balance.bytes(), 3, amount);
                lot.mode.set("I");
                count.set(Decimal(static_cast<std::int64_t>(++filled)));
            } else if (ReturnLotRow* lot = open_row(row(2))) {
                if (tag == '2') {
                    put_checked(lot->returned.bytes(), 3, amount);
                    const Decimal left = lot->balance.value() - amount;
                    lot->balance.set(left.is_negative() ? Decimal() : left);
                } else if (tag == '3') {
                    put_checked(lot->this_line.bytes(), 3, amount);
                    lot->mode.set("A");
                }
            }
            return true;
        });
    }

    static constexpr NoteOperation<MTLV0005> operations[] = {{"LINHA-NRM", &MTLV0005::note_line},
                                                             {"NUMERO-NFF", &MTLV0005::reference},
                                                             {"LINHA-NFF", &MTLV0005::invoice_line},
                                                             {"MONTA-DEV-NFF", &MTLV0005::lots}};
};

ERP_REGISTER_PROGRAM(MTLV0005, routines::MTLV0005);

static_assert(std::size(MTLV0005::Parameters::widths) == kMtlv0005Parameters);

}  // namespace erp::mtl
