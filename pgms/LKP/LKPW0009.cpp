// LKPW0009 sales order: the order of positions 2-11 with its customer,
// commercial conditions, carriers, representative and the five totals of its
// open deliveries in the company's currency (LKPR0009 "CARREGA-DADOS", 3 when
// the order is not on file). The company's currency comes from the company
// settings CHK00158. Opens the customer's window LKPW0131, the payment
// term's LKPW0154 and the price table's LKPW0160 for the order shown.
#include "pgms/LKP/LKPW0009.hpp"

#include "pgms/LKP/detail_window.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/LKP/LKPW0009.hpp"

namespace erp::lkp {

namespace lkpw0009_local {
namespace {
using B = SalesOrderWindow;

constexpr WindowSpec kSpec = detail_spec<B>("LKPW0009", "01.00", "11/05/04", kSalesOrderScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0009");
constexpr std::string_view kCompanySettings = routines::CHK00158;

// Every field from the order number to the currency, in the reader's order.
constexpr BlockField kReaderFields[] = {
    {offsetof(B, order), 10},            {offsetof(B, customer_type), 1},      {offsetof(B, customer_code), 5},
    {offsetof(B, customer_cgc), 15},     {offsetof(B, customer_cpf), 11},      {offsetof(B, tax_id_kind), 1},
    {offsetof(B, customer_short_name), 20}, {offsetof(B, customer_name), 55},  {offsetof(B, destination), 2},
    {offsetof(B, destination_name), 20}, {offsetof(B, price_table), 5},        {offsetof(B, price_table_name), 20},
    {offsetof(B, payment_term), 2},      {offsetof(B, payment_term_name), 20}, {offsetof(B, assembly), 2},
    {offsetof(B, assembly_name), 20},    {offsetof(B, delivery), 2},           {offsetof(B, delivery_name), 20},
    {offsetof(B, transport), 2},         {offsetof(B, transport_name), 20},    {offsetof(B, afm), 15},
    {offsetof(B, item_count), 5},        {offsetof(B, fine), 1},               {offsetof(B, market), 10},
    {offsetof(B, order_type), 10},       {offsetof(B, channel), 10},           {offsetof(B, channel_name), 20},
    {offsetof(B, order_class), 5},       {offsetof(B, class_name), 20},        {offsetof(B, marketing), 10},
    {offsetof(B, marketing_name), 20},   {offsetof(B, registration_date), 8},  {offsetof(B, carrier_type), 1},
    {offsetof(B, carrier_code), 5},      {offsetof(B, carrier_name), 20},      {offsetof(B, redispatch_code), 5},
    {offsetof(B, redispatch_name), 20},  {offsetof(B, representative_type), 1}, {offsetof(B, representative_code), 5},
    {offsetof(B, representative_name), 20}, {offsetof(B, discount), 4},        {offsetof(B, base_value), 12},
    {offsetof(B, issue_date), 8},        {offsetof(B, issued_by), 15},
    {offsetof(B, totals), 12},           {offsetof(B, totals) + 12, 12},       {offsetof(B, totals) + 24, 12},
    {offsetof(B, totals) + 36, 12},      {offsetof(B, totals) + 48, 12},       {offsetof(B, currency), 5},
};
}  // namespace

class LKPW0009 : public DetailWindow<LKPW0009, SalesOrderWindow> {
public:
    LKPW0009() : DetailWindow(kSpec) {}

    // The reader's "INICIALIZA" does nothing: the window asks
    // "CARREGA-DADOS" only.
    static constexpr DetailSpec detail{.initializes = false};
    static constexpr KeyField start_keys[] = {{2, 10, offsetof(B, order)}};
    static constexpr auto& reader_fields = kReaderFields;
    static constexpr Opening openings[] = {
        {"WIN-LKPW0131", "LKPW0131", '1',
         {from_block(offsetof(B, customer_type), 1, 1), from_block(offsetof(B, customer_code), 5, 2),
          from_block(offsetof(B, customer_cgc), 15, 7), from_block(offsetof(B, customer_cpf), 11, 22),
          from_block(offsetof(B, customer_short_name), 20, 33), from_block(offsetof(B, customer_name), 55, 53),
          from_block(offsetof(B, tax_id_kind), 1, 108)}},
        {"WIN-LKPW0154", "LKPW0154", '1', {from_block(offsetof(B, payment_term), 2, 1)}},
        {"WIN-LKPW0160", "LKPW0160", '1', {from_block(offsetof(B, price_table), 5, 1)}},
    };

    // CHK00158 "1": the company's currency, moved whatever the answer.
    void support() {
        record_.clear();
        Text<1> function("1");
        routine(kCompanySettings, function, record_);
        b_.currency = record_.currency;
    }

    static constexpr auto events = frame::events<LKPW0009>({
        {'C', "SOBRE", &LKPW0009::about},
        {'C', "WIN-LKPW0131", &LKPW0009::open_window},
        {'C', "WIN-LKPW0154", &LKPW0009::open_window},
        {'C', "WIN-LKPW0160", &LKPW0009::open_window},
        {'C', "ATUALIZA-DADOS", &LKPW0009::refresh},
    });

private:
    SalesSettings record_;  // the company settings record of CHK00158
};
ERP_REGISTER_SCREEN(LKPW0009, kSpec.frame, routines::LKPW0009);

}  // namespace lkpw0009_local
}  // namespace erp::lkp
