// CHK00233 receiving note from an invoice. Draws a note number of the
// series "NRM" (handed back in parameter 3), has the table writers build
// the note's header, items and observations from the source invoice and
// record the referenced invoice, then goes through the note's items in line
// order: the outside routines work out each item's amounts against the
// referenced invoice's line (CHK00234, whose three column sums are handed on
// without sign, and CHK00082), the amounts are stored and the item linked to
// that line. It ends with the item count in the note header and, when
// parameter 12 is "S", the outside check CHK00114.
//
// Every row is written by a table writer, inside the caller's transaction.
// Without a note number handed out by the numbering nothing is written. The
// routine returns the first failure of its writers, of the numbering or of
// its item read (the connection is then marked, so the caller's save rolls
// back), else the code of its last call.
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/document_numbers.hpp"
#include "pgms/common/recoverable_taxes_call.hpp"
#include "pgms/common/writer.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00082.hpp"
#include "routines/CHK/CHK00114.hpp"
#include "routines/CHK/CHK00233.hpp"
#include "routines/CHK/CHK00234.hpp"
#include "routines/INS/DA044N02.hpp"
#include "routines/INS/DA046N01.hpp"
#include "routines/INS/DA048N02.hpp"
#include "routines/INS/DA049N02.hpp"
#include "routines/INS/DA050N02.hpp"
#include "routines/INS/DA051N01.hpp"
#include "routines/INS/DA052N01.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA048C02.hpp"
#include "routines/UPD/DA049C02.hpp"

namespace erp::chk {
namespace chk00233_local {
namespace {

using pgms::Tail;
using pgms::WriterFrame;

// Parameters, counted from 1.
enum : std::size_t {
    kInvoiceType = 1, kInvoiceNumber, kNote, kNoteType, kSeries, kNature, kText5,
    kReferencedType, kReferencedNumber, kPartnerType, kPartner, kRunCheck, kHeaderFlag,
    kText2, kUser, kResult
};

// The return table of CHK00234: 8 rows of three signed amounts digits 10.2.
struct ReturnRow {
    SNum<10, 2> amount[3];
};
struct ReturnTable : RecordBytes<ReturnTable> {
    ReturnRow rows[8];
};
static_assert(sizeof(ReturnTable) == 288);

// The item query's columns, in the order of its SELECT list: line, item,
// origin, received quantity, nine amounts, ICMS rate, fiscal code and the
// nine flags of the fiscal code.
enum : std::size_t {
    cLine = 1, cItem, cOrigin, cQuantity, cMaterial, cIcmsBase, cPis, cCofins, cSubstitution,
    cIcms, cIpi, cDifference, cInvoiceValue, cIcmsRate, cFiscalCode, cResale, cReturn, cImport,
    cDifferential, cRecoverDifference, cRecoverIpi, cRecoverIcms, cRecoverPis, cRecoverCofins
};

const lkp::Row& item_row() {
    using lkp::code, lkp::number, lkp::text, lkp::kConverterInput;
    static const lkp::Row row{code(3),   text(16),  text(1),   number(kConverterInput),
                              number(kConverterInput), number(kConverterInput),
                              number(kConverterInput), number(kConverterInput),
                              number(kConverterInput), number(kConverterInput),
                              number(kConverterInput), number(kConverterInput),
                              number(kConverterInput), number(kConverterInput), text(4),
                              text(1),   text(1),   text(1),   text(1),   text(1),   text(1),
                              text(1),   text(1),   text(1)};
    return row;
}

// One item as the routines receive it: the fetched texts converted and
// moved into fields of the widths they are passed at.
struct Item {
    Num<3> line;
    Num<2> invoice_line;  // the last two digits of the note line
    Text<1> origin;
    Num<8, 3> quantity;
    Num<10, 2> material, icms_base, pis, cofins, substitution, icms, ipi, difference, invoice_value;
    Num<2, 2> icms_rate;
    Text<1> resale, return_flag, import, differential, recover_difference, recover_ipi,
        recover_icms, recover_pis, recover_cofins;

    // A value too large for the converter ends the item (FieldOverflow).
    Item(lkp::Reading& r, const lkp::Row& row) {
        text_store(line.bytes(), row(cLine));
        text_store(invoice_line.bytes(), row(cLine).substr(1));
        origin.set(row(cOrigin));
        const auto convert = [&](auto& field, std::size_t column) {
            lkp::put_number(field.bytes(), field.decimals, r.number(row(column)));
        };
        convert(quantity, cQuantity);
        convert(material, cMaterial);
        convert(icms_base, cIcmsBase);
        convert(pis, cPis);
        convert(cofins, cCofins);
        convert(substitution, cSubstitution);
        convert(icms, cIcms);
        convert(ipi, cIpi);
        convert(difference, cDifference);
        convert(invoice_value, cInvoiceValue);
        convert(icms_rate, cIcmsRate);
        resale.set(row(cResale));
        return_flag.set(row(cReturn));
        import.set(row(cImport));
        differential.set(row(cDifferential));
        recover_difference.set(row(cRecoverDifference));
        recover_ipi.set(row(cRecoverIpi));
        recover_icms.set(row(cRecoverIcms));
        recover_pis.set(row(cRecoverPis));
        recover_cofins.set(row(cRecoverCofins));
    }
};

class CHK00233 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 10, 3, 3, 8, 5, 1, 10, 1, 5, 1, 1, 2, 15, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        WriterFrame f(args, Tail::company_unit);
        Call c(args, f);
        ServerStamp now;
        f.call_routine(routines::STDR0033, Tail::company_unit, now);
        Text<8> date = now.date;

        const bool drawn = pgms::draw_number(f, "NRM", c.note);
        text_store(c.p(kNote).bytes(), c.note.view());
        if (!drawn) return f.result();

        const pgms::ParamList& p = c.p;
        f.call_writer(routines::DA048N02, p(kInvoiceType), p(kInvoiceNumber), c.note,
                      p(kNoteType), p(kSeries), p(kNature), date, p(kUser));
        f.call_writer(routines::DA049N02, p(kInvoiceType), p(kInvoiceNumber), c.note);
        f.call_writer(routines::DA050N02, p(kInvoiceType), p(kInvoiceNumber), c.note);
        f.call_writer(routines::DA044N02, p(kReferencedType), p(kReferencedNumber), c.note,
                      p(kText5));
        f.call_writer(routines::DA052N01, c.note, p(kReferencedType), p(kReferencedNumber));

        items(args, c);

        f.call_writer(routines::DA048C02, c.note, c.count, p(kHeaderFlag));
        if (pgms::is(p(kRunCheck), "S")) {
            Text<1> operation("I");
            f.call_routine(routines::CHK00114, Tail::company_unit, p(kNoteType), p(kSeries),
                           p(kInvoiceNumber), c.note, p(kPartnerType), p(kPartner), operation,
                           p(kUser), c.result);
        }
        return f.result();
    }

private:
    // What one call works with. The fields that the outside routines receive
    // and may fill are zero or blank at the start of the call and are not
    // reset between items, except where processing an item says so.
    struct Call {
        Call(Args args, WriterFrame& frame) : p(args), f(frame) {}
        pgms::ParamList p;
        WriterFrame& f;
        Num<10> note;
        Num<3> count;
        Num<5> result;             // the result code of CHK00234 and CHK00114, not tested
        Text<16> item_text;        // CHK00234's text 16
        Text<15> link_text;        // DA051N01's text 15
        Num<10, 2> kept_amount;    // CHK00082's argument 12
        Num<2, 2> kept_rate, kept_rate2;  // CHK00082's arguments 13 and 28
    };

    // The note's items whose fiscal code is registered (GRLACOFI), in line
    // order. They are read first and the statement released before any item
    // is worked on, so the item updates never meet the read of their table.
    static void items(Args args, Call& c) {
        lkp::Reading r(args, lkp::TailKind::table);
        auto sql = lkp::Reading::statement();
        sql << "SELECT ANRMI_LINHA_NRM,ANRMI_COD_ITEM,ANRMI_COD_ORIG,ANRMI_QTD_RECEBIDA,"
               "ANRMI_VLR_MATERIAL,ANRMI_BASE_ICM,ANRMI_VALOR_PIS,ANRMI_VALOR_COFINS,"
               "ANRMI_VALOR_SUBT,ANRMI_VALOR_ICM,ANRMI_VALOR_IPI,ANRMI_VALOR_DIFER,ANRMI_VALOR_NF,"
               "ANRMI_PERC_ICM,ANRMI_COD_FISCAL,ACOFI_REVENDA,ACOFI_DEVOLUCAO,ACOFI_IMPORTACAO,"
               "ACOFI_DIFERENCIAL,ACOFI_RECU_DIF,ACOFI_RECU_IPI,ACOFI_RECU_ICMS,ACOFI_RECU_PIS,"
               "ACOFI_RECU_COFINS FROM ADMANRMI,GRLACOFI WHERE ANRMI_EMPRESA = ";
        sql.text(r.company().str()) << " AND ANRMI_UNIDADE = ";
        sql.text(r.unit().str()) << " AND ANRMI_NUM_NRM = ";
        sql.digits(c.note) << " AND ACOFI_EMPRESA = ANRMI_EMPRESA AND ACOFI_UNIDADE = ANRMI_UNIDADE"
                              " AND ACOFI_CODIGO = ANRMI_COD_FISCAL ORDER BY ANRMI_LINHA_NRM";
        lkp::Row row = item_row();
        std::vector<std::string> fetched;
        if (!lkp::read_each_checked(r, sql, row, [&] {
                fetched.emplace_back(row.image());
                return true;
            }))
            c.f.fail(pgms::kRefused);

        for (const std::string& image : fetched) {
            row.assign(image);
            c.count.set(c.count.value() + 1);
            if (!lkp::without_data_failure([&] { item(c, Item(r, row)); }))
                c.f.fail(pgms::kRefused);
        }
    }

    static void item(Call& c, Item it) {
        const pgms::ParamList& p = c.p;
        WriterFrame& f = c.f;
        ReturnTable returned;
        Num<8> no_date;
        no_date.set(Decimal(99999999));
        Num<10> no_number;
        no_number.set(Decimal(9999999999LL));
        SNum<8, 3> no_quantity;
        Text<1> function("1"), operation("S");
        f.call_routine(routines::CHK00234, Tail::company_unit, function, operation,
                       p(kReferencedNumber), it.invoice_line, c.note, it.line, p(kPartnerType),
                       p(kPartner), c.item_text, no_date, no_date, no_number, no_quantity, returned,
                       c.result);

        // Each column summed over the 8 rows into a signed field, then
        // moved to an unsigned one: a negative sum goes on as its absolute
        // value.
        Num<10, 2> sums[3];
        for (std::size_t col = 0; col < 3; ++col) {
            SNum<10, 2> sum;
            for (const ReturnRow& row : returned.rows) sum.set(sum.value() + row.amount[col].value());
            sums[col].set(sum.value());
        }

        Num<10, 2> zero, amounts[5];
        const pgms::RecoverableTaxesCall call{
            .function = function,
            .differential = it.differential,
            .recover_difference = it.recover_difference,
            .import = it.import,
            .resale = it.resale,
            .recover_pis = it.recover_pis,
            .recover_cofins = it.recover_cofins,
            .recover_ipi = it.recover_ipi,
            .recover_icms = it.recover_icms,
            .return_flag = it.return_flag,
            .amount_11 = zero,
            .kept_amount = c.kept_amount,
            .kept_rate = c.kept_rate,
            .difference = it.difference,
            .material = it.material,
            .invoice_value = it.invoice_value,
            .pis = it.pis,
            .cofins = it.cofins,
            .substitution = it.substitution,
            .ipi = it.ipi,
            .icms = it.icms,
            .amounts = {amounts[0], amounts[1], amounts[2], amounts[3], amounts[4]},
            .icms_rate = it.icms_rate,
            .kept_rate_2 = c.kept_rate2,
            .icms_base = it.icms_base,
            .origin = it.origin,
            .text_31 = pgms::as<Text<2>>(p(kText2)),
            .result = pgms::as<Num<5>>(p(kResult)),
        };
        std::array<ArgView, 32> args = call.arguments();
        std::apply([&f](auto&... a) { f.call_routine(routines::CHK00082, Tail::company_unit, a...); }, args);

        f.call_writer(routines::DA049C02, c.note, it.line, sums[0], sums[1], sums[2],
                      amounts[0], amounts[1], amounts[2], amounts[3], amounts[4]);
        f.call_writer(routines::DA051N01, c.note, it.line, p(kReferencedType),
                      p(kReferencedNumber), it.invoice_line, c.link_text, it.quantity, it.material);
        f.call_writer(routines::DA046N01, c.note, it.line, p(kReferencedType),
                      p(kReferencedNumber), it.invoice_line);
    }
};
ERP_REGISTER_PROGRAM(CHK00233, routines::CHK00233);

}  // namespace
}  // namespace chk00233_local
}  // namespace erp::chk
