// CHK00038: the returns ledger of a receiving-note line. Function code,
// note number (digits 10), note line (digits 3), invoice type (text 1),
// invoice number (digits 10), invoice line (digits 2), item (text 16), a
// location (text 10), a lot (text 15), a signed quantity (digits 8.3), out
// a quantity (digits 8.3) and an amount (digits 10.2), a date (digits 8), a
// number (digits 5), the result code.
//   "2"  the quantity the note line has returned, over all invoices and lots
//        (ADMANRLD); "00000";
//   "7"  the quantity returned against the invoice line on every note
//        (ADMANRLD); "00000";
//   "1"  the link row of the note line and the invoice line (ADMANRDV): its
//        quantity and value, "00000"; none: 00003 and the outputs as they
//        came.
// Any other function answers "00000" and changes nothing. A statement that
// fails answers 01599 with the outputs as they came.
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00038.hpp"

namespace erp::pgms {
namespace {

class CHK00038 : public Writer<Tail::company_unit, 1, 10, 3, 1, 10, 2, 16, 10, 15, 11, 11, 12, 8, 5, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const ArgView& result = p(15);
        outside::set_result(result, 0);
        const char code = p(1).data[0];
        if (code != '2' && code != '7' && code != '1') return;
        Text<24> quantity, value;
        db::SqlBuilder select;
        try {
            if (code == '1') {
                select << "SELECT ANRDV_QTD_DEV,ANRDV_VLR_DEV FROM ADMANRDV WHERE ANRDV_EMPRESA = ";
                select.text(f.company().bytes()) << " AND ANRDV_UNIDADE = ";
                select.text(f.unit().bytes()) << " AND ANRDV_NRM = ";
                select.digits(p(2).bytes()) << " AND ANRDV_LINHA_NRM = ";
                select.digits(p(3).bytes()) << " AND ANRDV_TIPO_NOTA = ";
                select.text(p(4).bytes()) << " AND ANRDV_NUM_NOTA = ";
                select.digits(p(5).bytes()) << " AND ANRDV_LINHA_NOTA = ";
                select.digits(p(6).bytes());
            } else {
                select << "SELECT SUM(ANRLD_QTD_DEV),SUM(ANRLD_QTD_DEV) FROM ADMANRLD WHERE ANRLD_EMPRESA = ";
                select.text(f.company().bytes()) << " AND ANRLD_UNIDADE = ";
                select.text(f.unit().bytes());
                if (code == '2') {
                    select << " AND ANRLD_NRM = ";
                    select.digits(p(2).bytes()) << " AND ANRLD_LINHA_NRM = ";
                    select.digits(p(3).bytes());
                } else {
                    select << " AND ANRLD_TIPO_NOTA = ";
                    select.text(p(4).bytes()) << " AND ANRLD_NUM_NOTA = ";
                    select.digits(p(5).bytes()) << " AND ANRLD_LINHA_NOTA = ";
                    select.digits(p(6).bytes());
                }
            }
        } catch (const db::SqlValueError&) {
            return outside::set_result(result, messages::kReadFailed);
        }
        const outside::Read read =
            outside::read_row(f.context(), select.str(), {db::text(quantity), db::text(value)});
        if (read == outside::Read::Failed) return outside::set_result(result, messages::kReadFailed);
        if (read == outside::Read::None) return outside::set_result(result, messages::kRecordNotFound);
        const auto amount = [](const Text<24>& t) {
            const std::string_view v = outside::trimmed(t.view());
            return v.empty() ? Decimal() : Decimal::parse(v);
        };
        field_at<Num<8, 3>>(p(11).bytes()).set(amount(quantity).abs());
        if (code == '1') field_at<Num<10, 2>>(p(12).bytes()).set(amount(value).abs());
    }
};
ERP_REGISTER_PROGRAM(CHK00038, routines::CHK00038);

}  // namespace
}  // namespace erp::pgms
