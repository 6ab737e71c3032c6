// What the invoice-from-shipping-order screen's scripted tests share: the
// screen with every routine it calls replaced by a recording fake that
// answers "00000" and changes nothing unless the test says otherwise, a fake
// reader that knows one shipping order with its lines and one charge, and
// helpers to script the screen and read the block it showed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pgms/SLS/SLSP0010.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00053.hpp"
#include "routines/CHK/CHK00060.hpp"
#include "routines/CHK/CHK00064.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00129.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00177.hpp"
#include "routines/CHK/CHK00179.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00241.hpp"
#include "routines/CHK/CHK00242.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/SLS/SLSV0010.hpp"
#include "tests/pgms/SLS/sales_screen_rig.hpp"

namespace erp::sls::testing::shipping_rig {

#define B10(m) offsetof(::erp::sls::Slsp0010Block, m)

inline void put(const ArgView& a, std::string_view s) {
    std::memset(a.data, ' ', a.size);
    std::memcpy(a.data, s.data(), std::min(s.size(), a.size));
}
inline std::string code_of(int message) { return std::string(Num<5>(Decimal(message)).view()); }

// The shipping order the fake reader knows.
struct FakeOrder {
    std::string number = "0000000077";
    std::string second_number = "0000000078";  // another order of the same customer
    int refusal = 0;             // NUMERO-OE's answer
    std::string carrier = "00012";
    int lines = 2;               // product lines of sales order 0000000500
    bool charge = true;          // an open "FRETE" charge of that order
    int lines_refusal = 0;       // LINHA-OE's answer
};

inline constexpr const char* kRoutines[] = {
    routines::CHK00060, routines::CHK00241, routines::CHK00158, routines::CHK00144,
    routines::CHK00202, routines::CHK00097, routines::CHK00143, routines::CHK00028,
    routines::CHK00064, routines::CHK00053, routines::CHK00084, routines::CHK00129,
    routines::CHK00242, routines::CHK00250, routines::CHK00177, routines::CHK00179,
    routines::DA019R01, routines::SLSV0010};

class ShippingScreenTest : public SalesScreenTest {
protected:
    ShippingScreenTest() : SalesScreenTest(kSlsp0010Path) {}

    std::map<std::string, std::function<void(Args)>> on;
    std::map<std::string, std::unique_ptr<RecordingFake>> fakes;
    std::vector<std::string> called;  // program ids called, in order
    FakeOrder order;
    std::string sales_parameters = std::string(151, ' ');
    std::string fiscal_parameters = std::string(868, ' ');
    std::string line_parameters = std::string(516, ' ');
    std::string materials_parameters = std::string(99, ' ');
    std::string unit_record = std::string(157, ' ');
    std::string invoice_number = "0000000041";  // what CHK00202 proposes
    std::string generated_number = "0000000042";
    int generator_refusal = 0;

    void SetUp() override {
        SalesScreenTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        for (const char* p : kRoutines) {
            const std::string path = p;
            fakes[path] = std::make_unique<RecordingFake>(path, [this, path](Args a) {
                called.push_back(path.substr(path.rfind('\\') + 1, 8));
                auto it = on.find(path);
                if (it != on.end() && it->second) it->second(a);
                return 0;
            });
        }
        on[routines::CHK00060] = [this](Args a) { put(a[1], line_parameters); };
        on[routines::CHK00241] = [this](Args a) { put(a[1], fiscal_parameters); };
        on[routines::CHK00158] = [this](Args a) { put(a[1], sales_parameters); };
        on[routines::CHK00097] = [this](Args a) { put(a[1], materials_parameters); };
        on[routines::CHK00143] = [this](Args a) { put(a[1], unit_record); };
        on[routines::CHK00144] = [](Args a) { put(a[8], "SP"); };
        on[routines::CHK00202] = [this](Args a) { put(a[2], invoice_number); };
        on[routines::CHK00028] = [](Args a) { put(a[7], "TRANSPORTES RAPIDOS"); };
        on[routines::CHK00129] = [](Args a) { put(a[4], "S"); };
        on[routines::CHK00242] = [](Args a) { put(a[11], "0250"); };
        on[routines::CHK00177] = [](Args a) {
            if (a[0].data[0] != '1') return;
            put(a[7], "V01");
            put(a[20], "5102    ");
            auto& t = *reinterpret_cast<pgms::InvoiceLineTable*>(a[22].data);
            for (auto& r : t.rows)
                if (!r.item_code.trimmed().empty()) r.kind.set(r.item_code.view().starts_with("FRETE") ? "O" : "P");
        };
        on[routines::CHK00179] = [this](Args a) {
            put(a[18], "0000000000");
            if (generator_refusal) return put(a[116], code_of(generator_refusal));
            put(a[18], generated_number);
            put(a[64], "000000123450");
        };
        on[routines::SLSV0010] = [this](Args a) { reader(a); };
    }

    void reader(Args a) {
        put(a[25], "00000");
        const std::string op(a[0].data, 18);
        if (op.starts_with("NUMERO-OE ")) {
            const std::string number(a[1].data, 10);
            if (number != order.number && number != order.second_number) return put(a[25], "00501");
            put(a[2], "C");
            put(a[3], "00140");
            put(a[7], "CLIENTE DEMO");
            put(a[9], "SP");
            put(a[10], order.carrier);
            put(a[14], "L");
            if (order.refusal) return put(a[25], code_of(order.refusal));
            put(a[13], "LIBERADA ");
            return;
        }
        auto& t = *reinterpret_cast<pgms::InvoiceLineTable*>(a[22].data);
        Num<3>& count = *reinterpret_cast<Num<3>*>(a[23].data);
        if (op.starts_with("LINHA-OE ")) {
            t = pgms::InvoiceLineTable{};
            for (int i = 0; i < order.lines; ++i) {
                pgms::LineTableRow& r = t.rows[i];
                r.sales_order.set(Decimal(500));
                r.order_line.set("0" + std::to_string(i + 1));
                r.order_delivery.set("001");
                r.item_code.set(i == 0 ? "PARAFUSO-SX-10" : "PORCA-M10");
                r.item_application.set("INDUSTRIA");
                r.unit_of_measure.set("PC");
                r.item_origin.set("0");
                r.line_quantity.set(Decimal(10 * (i + 1)));
                r.price_table.set("TAB01");
            }
            count.set(Decimal(order.lines));
            put(a[17], "30");
            if (order.lines_refusal) put(a[25], code_of(order.lines_refusal));
            return;
        }
        if (op.starts_with("OUTROS-OE ") && order.charge) {
            const auto n = count.value().to_int64();
            pgms::LineTableRow& r = t.rows[n];
            r.sales_order.set(Decimal(500));
            r.item_code.set("FRETE");
            r.line_quantity.set(Decimal(1));
            count.set(Decimal(n + 1));
        }
    }

    std::size_t count_called(std::string_view id) const {
        return static_cast<std::size_t>(std::count(called.begin(), called.end(), std::string(id)));
    }
    const std::vector<RecordedCall>& calls_of(std::string_view path) {
        return fakes.at(std::string(path))->calls();
    }
    void close() { fe.step(' ', "", {{B10(mode), "F"}}); }
    std::string last(std::size_t offset, std::size_t width) const {
        return fe.screens().back().data.substr(offset, width);
    }
    std::string last_result() const { return last(B10(result), 5); }
    // A step with RESULT-CODE cleared first, as the description does before
    // each key.
    void event(std::string_view name, std::vector<screen::FieldSetting> fields = {}, char letter = 'C') {
        fields.insert(fields.begin(), {B10(result), "00000"});
        fe.step(letter, name, std::move(fields));
    }
    // The description's "Carregar" for an order number: each step while
    // the one before answered "00000".
    void load(std::string_view number = "0000000077") {
        event("NUMERO-OE", {{B10(shipping_order_number), std::string(number)}});
        for (const char* e : {"COD-EMPRESA", "LINHA-OE", "MONTA-TABELAS", "CLASS-FISCAL", "TABELA-PRECO"})
            fe.step('C', e);
    }
    void generate() { event("WIN-SLSP0010", {}, 'P'); }
    // The lock releases: table names in order.
    std::vector<std::string> released() const {
        std::vector<std::string> out;
        for (const RecordedCall& c : fakes.at(routines::DA019R01)->calls())
            out.push_back(c.args[0] + ":" + c.args[3].substr(0, c.args[3].find_last_not_of(' ') + 1));
        return out;
    }
};

}  // namespace erp::sls::testing::shipping_rig
