// The invoices the NF-e XML benchmark writes, shared with the test that
// holds each of them to the NF-e checker: whole, valid invoices with their
// tax groups, written from rows held in memory with the outside routines
// answered at once by in-memory fakes.
//
//   small  two products and a freight line apportioned onto them; ICMS 00,
//          IPI 50, PIS and COFINS 01, one installment paid by bill
//   large  99 lines, each with an import declaration of three additions,
//          five batches, an FCI record and three observation lines
#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_row.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/SLS/slsi0001_rig.hpp"

namespace erp::sls::nfe_bench_invoices {

inline constexpr int kSmallInvoices = 1000;
inline constexpr int kLargeInvoices = 10;
inline constexpr int kLargeLines = 99;

// The tests' emitter with its IE with dots and a phone.
inline NfeRunParameters run_parameters() {
    NfeRunParameters p = slsi0001_rig::parameters();
    p.emitter_ie.set("123.456.789.110");
    p.emitter_phone.set("(19) 3232-4545");
    return p;
}

// Amounts in cents written as the database's numeric text: "137.5" for 13750.
inline std::string amount_text(long long cents) {
    std::string text = fmt::format("{}.{:02}", cents / 100, cents % 100);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The quantities and the freight differ from invoice to invoice, as in a
// day's real invoicing, so every invoice's amounts are its own: two
// invoices with the same figures would let any per-value saving pass for
// more than it is. The product's price and the tax rates stay.
inline long long small_quantity(int number, int line) {
    return line == 1 ? 1 + (7LL * number) % 193 : 1 + (13LL * number) % 181;
}
inline long long small_freight(int number) { return 50 + number % 50; }
inline long long large_quantity(int number, int line) { return 1 + (37LL * number + 11LL * line) % 211; }

// The small invoice's total in cents: each product line 13.75 a piece
// (12.50 and 10 % of IPI), and the freight.
inline long long small_total_cents(int number) {
    return 1375 * (small_quantity(number, 1) + small_quantity(number, 2)) + 100 * small_freight(number);
}

// One fetched row of invoice `number`: the tests' header issued on 14
// December 2026 to the customer's whole name and address, and line `line`:
// a product of 12.50 a piece, `amount` pieces, or (`kind` "O") a freight
// line of `amount`.
inline InvoiceRow invoice_row(std::string_view type, int number, int line, std::string_view kind, long long amount) {
    InvoiceRow r;
    const std::string num = fmt::format("{:010}", number), ln = fmt::format("{:02}", line);
    const bool freight = kind == "O";
    // Cents: the goods, ICMS 18 %, IPI 10 %, PIS 1.65 % rounded half up,
    // COFINS 7.6 %.
    const long long goods = freight ? 100 * amount : 1250 * amount;
    const long long icms = goods * 18 / 100, ipi = freight ? 0 : goods / 10;
    const long long pis = freight ? 0 : (goods * 165 + 5000) / 10000, cofins = freight ? 0 : goods * 76 / 1000;
    const std::string quantity = freight ? "1" : std::to_string(amount), unit = freight ? amount_text(goods) : "12.5";
    const std::string goods_text = amount_text(goods), line_text = amount_text(goods + ipi),
                      icms_text = amount_text(icms), ipi_text = amount_text(ipi), pis_text = amount_text(pis),
                      cofins_text = amount_text(cofins), base_text = freight ? "0" : goods_text;
    slsi0001_rig::put_header(r, type);
    const std::pair<col::Column, std::string_view> values[] = {
        {col::ANFCD_NUM_NOTA, num}, {col::ANFCD_DATA_EMISSAO, "20261214"}, {col::AEMPR_RAZAO_SOCIAL, "METALURGICA BOA VISTA LTDA"},
        {col::AEMPR_INSC_EST, "123.456.789.012"}, {col::AEMPR_NRO, "1500"},
        {col::AEMPR_BAIRRO_DIST, "DISTRITO INDUSTRIAL"}, {col::ANFCD_END_ENTR, "  "},
        {col::ANFLN_LINHA_NOTA, ln}, {col::ANFLN_TIPO_LINHA, kind},
        {col::ANFLN_PRODUTO, freight ? "FRETE01" : "ROL-6204"}, {col::ANFLN_COD_TRIB, "00"},
        {col::ANFLN_QTD_IMP, quantity}, {col::ANFLN_QTD_ENTR, quantity},
        {col::ANFLN_VALOR_UNIT, unit}, {col::ANFLN_VALOR_ENTR, goods_text},
        {col::ANFLN_VALOR_LINHA, line_text}, {col::ANFLN_PERC_ICMS, "18"},
        {col::ANFLN_BASE_ICMS, goods_text}, {col::ANFLN_VALOR_ICMS, icms_text},
        {col::ANFLN_PERC_IPI, freight ? "0" : "10"}, {col::ANFLN_CST_IPI, freight ? "" : "50"}, {col::ANFLN_VALOR_IPI, ipi_text},
        {col::AITCD_DESCRICAO, freight ? "FRETE SOBRE VENDAS" : "ROLAMENTO RIGIDO DE ESFERAS 6204"},
        {col::AITCD_UNID_MEDIDA, "PC"}, {col::AUNIM_COD_FISCAL, "UN"}, {col::ANFLN_NBMSH, "8482.10.10"},
        {col::ACOFI_NAT_OPER_RED, type == "E" ? "1.101-01" : "5.101-01"}, {col::ANFLN_IND_TOT, "1"}, {col::ANFLN_MOD_BCICMS, "3"},
        {col::ANFLN_COD_ORIG, "0"},
        // PIS 1.65 % and COFINS 7.60 % on the goods.
        {col::ANFLN_CST_PIS, "01"}, {col::ANFLN_BASE_PIS, base_text},
        {col::ANFLN_PERC_PIS, "1.65"}, {col::ANFLN_VALOR_PIS, pis_text},
        {col::ANFLN_CST_COFINS, "01"}, {col::ANFLN_BASE_COFINS, base_text},
        {col::ANFLN_PERC_COFINS, "7.6"}, {col::ANFLN_VALOR_COFINS, cofins_text},
    };
    for (const auto& [c, v] : values) r.put(c, v);
    return r;
}

// The invoices of a run, each its list of rows.
using Invoices = std::vector<std::vector<InvoiceRow>>;

inline Invoices small_invoices() {
    Invoices out;
    for (int n = 1; n <= kSmallInvoices; ++n)
        out.push_back({invoice_row("S", n, 1, "P", small_quantity(n, 1)), invoice_row("S", n, 2, "P", small_quantity(n, 2)),
                       invoice_row("S", n, 3, "O", small_freight(n))});
    return out;
}

inline Invoices large_invoices() {
    Invoices out;
    for (int n = 1; n <= kLargeInvoices; ++n) {
        std::vector<InvoiceRow> rows;
        for (int l = 1; l <= kLargeLines; ++l) rows.push_back(invoice_row("E", n, l, "P", large_quantity(n, l)));
        out.push_back(std::move(rows));
    }
    return out;
}

inline void put(const ArgView& a, std::string_view s) { text_store(a.bytes(), s); }

// The outside routines the generator calls, answered at once. `rich`: each
// line has an import declaration of three additions, five batches, an FCI
// record and three observation lines; otherwise none of these.
struct Routines {
    explicit Routines(bool rich) {
        const auto on = [this](const char* id, Registry::FakeFn fn) {
            fakes.push_back(std::make_unique<ScopedFake>(std::string("PGMS\\CHK\\") + id + ".DLL", std::move(fn)));
        };
        const auto none = [](Args) { return 0; };
        on("CHK00183", none);  // referenced documents
        on("CHK00084", none);  // state rates
        on("CHK00171", [](Args a) { put(a[10], "999"); return 0; });  // no benefit, IPI framework 999
        on("CHK00260", none);  // the customer's item code
        on("CHK00113", none);  // other addresses (none named)
        on("CHK00099", none);  // municipality
        on("CHK00197", [](Args a) { put(a[6], "00003"); return 0; });  // no e-mail
        on("CHK00022", [](Args a) { put(a[9], "00003"); return 0; });  // no unit abbreviation
        on("CHK00122", [](Args a) { put(a[8], "00003"); return 0; });  // no order reference
        on("CHK00161", none);  // no volumes
        // A small invoice is billed in one installment of its total; the
        // large one, an entry, is not billed.
        if (rich) on("CHK00162", none);
        else
            on("CHK00162", [](Args a) {
                const int number = std::stoi(std::string(a[2].data, a[2].size));
                put(a[3], "01");
                put(a[4], "01" "13012027" + std::string(35, ' ') + fmt::format("{:012}", small_total_cents(number)));
                return 0;
            });
        on("CHK00017", [](Args a) { put(a[6], "00003"); return 0; });  // no export data
        if (!rich) {
            on("CHK00043", none);
            on("CHK00160", none);
            on("CHK00071", [](Args a) { put(a[8], "00003"); return 0; });
            on("CHK00172", none);
            on("CHK00112", none);
            on("CHK00118", none);
            return;
        }
        on("CHK00043", [](Args a) { put(a[6], "S"); return 0; });  // batch-controlled
        // Each answer is made once, here, and copied into the arguments on
        // every call, as a routine reading a stored record does: the figures
        // measure the generator, not the fakes' formatting.
        std::string batches;
        for (int b = 1; b <= 5; ++b)
            batches += fmt::format("{:<15}3112202801032026{:011}", fmt::format("L2026-{:02}", b), 100000);
        on("CHK00172", [batches](Args a) {
            put(a[5], "05");
            put(a[6], batches);
            return 0;
        });
        on("CHK00071", [](Args a) {
            put(a[4], "B01F70AF-10BF-4B1F-848C-65FF57F616FE");
            put(a[5], "000000123456");
            put(a[7], "04550");
            put(a[8], "00000");
            return 0;
        });
        const std::string observations = fmt::format("{:<55}{:<55}{:<55}", "ENTREGA NO GALPAO 3",
                                                     "PEDIDO DO CLIENTE 4711", "MATERIAL CONFORME DESENHO 22-104 REV. C");
        on("CHK00160", [observations](Args a) {
            put(a[4], "03");
            put(a[5], observations);
            return 0;
        });
        const std::string declaration =
            fmt::format("{:<15}{}{}{}{:<20}{}{}{}{}{:<14}{}{}{}", "2612345678", "1", "15112026", "20112026", "SANTOS",
                        "SP", "1 ", "000000012345", "2", "12345678000195", "SP", "F", "00007");
        on("CHK00112", [declaration](Args a) {
            put(a[4], "01");
            put(a[5], declaration);
            return 0;
        });
        std::string additions;
        for (int k = 1; k <= 3; ++k) additions += fmt::format("{:03}{:05}F00009{:<20}{:012}", k, k, "", 250);
        on("CHK00118", [additions](Args a) {
            put(a[5], "03");
            put(a[6], additions);
            return 0;
        });
    }
    std::vector<std::unique_ptr<ScopedFake>> fakes;
};

}  // namespace erp::sls::nfe_bench_invoices
