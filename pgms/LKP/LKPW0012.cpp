// LKPW0012 sales order invoice values: the order of positions 2-11 with its
// customer's fiscal and invoicing data (LKPR0012 "INICIALIZA": 373 when the
// order is not on file, 539 when the customer has no invoicing data) and the
// 31 values an invoice of its open deliveries would carry ("CARREGA-DADOS").
// Before the reader it reads four sets of company settings, each only after
// the one before answered "00000": CHK00060, CHK00158 (its moves made
// whatever the answer), CHK00241 and the installation's own company through
// CHK00144 "L" (its two state outputs moved whatever the answer). The reader
// gets the settings it needs and the caller's USER-ID on every call.
#include "pgms/LKP/LKPW0012.hpp"

#include <array>
#include <cstring>
#include <vector>

#include "pgms/LKP/detail_window.hpp"
#include "routines/CHK/CHK00060.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00241.hpp"
#include "routines/LKP/LKPW0012.hpp"

namespace erp::lkp {

namespace lkpw0012_local {
namespace {
using B = OrderInvoiceWindow;

constexpr WindowSpec kSpec = detail_spec<B>("LKPW0012", "01.00", "26/06/08", kOrderInvoiceScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0012");
constexpr std::string_view kInvoicingSettings = routines::CHK00060;
constexpr std::string_view kCompanySettings = routines::CHK00158;
constexpr std::string_view kFiscalSettings = routines::CHK00241;
constexpr std::string_view kCompanyReader = routines::CHK00144;

// The reader's parameters 2 to 65, all in the block.
constexpr auto kBlockFields = [] {
    std::array<BlockField, 64> f{};
    std::size_t n = 0;
    const auto add = [&](std::size_t offset, std::size_t width) { f[n++] = {offset, width}; };
    add(offsetof(B, order), 10);
    add(offsetof(B, customer_type), 1);
    add(offsetof(B, customer_code), 5);
    add(offsetof(B, customer_cgc), 15);
    add(offsetof(B, customer_cpf), 11);
    add(offsetof(B, tax_id_kind), 1);
    add(offsetof(B, customer_name), 20);
    add(offsetof(B, destination), 2);
    add(offsetof(B, destination_name), 20);
    add(offsetof(B, issue_date), 8);
    add(offsetof(B, customer_status), 2);
    add(offsetof(B, country), 2);
    add(offsetof(B, invoicing_frame), 2);
    for (std::size_t i = 0; i < 31; ++i) add(offsetof(B, values) + 12 * i, 12);
    add(offsetof(B, setting_57), 15);
    add(offsetof(B, icms_contributor), 1);
    add(offsetof(B, currency), 5);
    add(offsetof(B, setting_79), 2);
    add(offsetof(B, setting_123), 1);
    add(offsetof(B, invoice_discount), 1);
    add(offsetof(B, setting_134), 1);
    add(offsetof(B, setting_145), 1);
    add(offsetof(B, company_state), 2);
    add(offsetof(B, rate_text), 15);
    add(offsetof(B, setting_88), 1);
    add(offsetof(B, rate_zero), 4);
    add(offsetof(B, rate_89), 4);
    add(offsetof(B, rate_93), 4);
    add(offsetof(B, state_rate), 9);
    add(offsetof(B, state_registration), 15);
    add(offsetof(B, customer_state), 2);
    add(offsetof(B, minimum_invoice), 12);
    add(offsetof(B, credit_limit), 12);
    add(offsetof(B, suframa), 15);
    return f;
}();
static_assert(kBlockFields.back().offset == offsetof(B, suframa));  // parameters 2 to 65, none left out

// Bytes of a record from a position (from 1).
template <std::size_t N>
ArgView part(Text<N>& record, std::size_t position, std::size_t width) {
    return {record.data() + position - 1, width};
}
template <class F, std::size_t N>
void move(F& field, const Text<N>& record, std::size_t position) {
    std::memcpy(field.data(), record.data() + position - 1, field.size());
}
}  // namespace

class LKPW0012 : public DetailWindow<LKPW0012, OrderInvoiceWindow> {
public:
    LKPW0012() : DetailWindow(kSpec) {}

    static constexpr DetailSpec detail{};
    static constexpr KeyField start_keys[] = {{2, 10, offsetof(B, order)}};

    void support() {
        invoicing_.clear();
        company_.clear();
        fiscal_.clear();
        Text<1> function("1");
        routine(kInvoicingSettings, function, invoicing_);
        if (routine(kCompanySettings, function, company_)) {
            move(b_.setting_57, company_, 57);
            move(b_.currency, company_, 72);
            move(b_.setting_79, company_, 79);
            move(b_.setting_123, company_, 123);
            move(b_.setting_134, company_, 134);
            move(b_.setting_145, company_, 145);
            move(b_.setting_88, company_, 88);
            move(b_.rate_89, company_, 89);
            move(b_.rate_93, company_, 93);
            move(b_.setting_124, company_, 124);
            b_.rate_zero.clear();
        }
        routine(kFiscalSettings, function, fiscal_);
        own_company();
    }

    // The reader's fields: the block's up to the customer's free-trade-zone
    // registration, the parts of CHK00241's and CHK00060's records, USER-ID.
    void reader_arguments(std::vector<ArgView>& args) {
        for (const BlockField& f : kBlockFields) args.push_back({b_.data() + f.offset, f.width});
        args.insert(args.end(), {part(fiscal_, 91, 1), part(fiscal_, 92, 5), part(fiscal_, 97, 1),
                                 part(fiscal_, 98, 3), part(invoicing_, 1, 1), part(invoicing_, 2, 3),
                                 arg(caller_->user_id)});
    }

    static constexpr auto events = frame::events<LKPW0012>({
        {'C', "SOBRE", &LKPW0012::about},
        {'C', "ATUALIZA-DADOS", &LKPW0012::refresh},
    });

private:
    // CHK00144 "L": the installation's own company (code letter blank,
    // number "00000"); its two state outputs go to the block whatever the
    // answer.
    void own_company() {
        Text<1> op("L"), letter;
        Num<5> number;
        Text<55> name;
        Num<15> cgc;
        Num<11> cpf;
        Text<1> kind;
        Text<15> registration;
        Text<2> first, second;
        if (!routine(kCompanyReader, op, letter, number, name, cgc, cpf, kind, registration, first, second)) return;
        b_.company_state = first;
        b_.company_other = second;
    }

    Text<516> invoicing_;  // the record of CHK00060
    Text<151> company_;    // the record of CHK00158
    Text<868> fiscal_;     // the record of CHK00241
};
ERP_REGISTER_SCREEN(LKPW0012, kSpec.frame, routines::LKPW0012);

}  // namespace lkpw0012_local
}  // namespace erp::lkp
