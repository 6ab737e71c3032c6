// What the invoice lines screen's tests share: the screen on a test database
// (for its save bracket) with every routine it calls replaced by a fake that
// answers "00000" and changes nothing unless the test says otherwise, a fake
// reader that hands out one invoice and its lines, and helpers to script the
// screen and read the block it showed.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pgms/SLS/SLSP0008.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00007.hpp"
#include "routines/CHK/CHK00011.hpp"
#include "routines/CHK/CHK00016.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00022.hpp"
#include "routines/CHK/CHK00023.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "routines/CHK/CHK00034.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00043.hpp"
#include "routines/CHK/CHK00045.hpp"
#include "routines/CHK/CHK00048.hpp"
#include "routines/CHK/CHK00053.hpp"
#include "routines/CHK/CHK00060.hpp"
#include "routines/CHK/CHK00061.hpp"
#include "routines/CHK/CHK00062.hpp"
#include "routines/CHK/CHK00064.hpp"
#include "routines/CHK/CHK00072.hpp"
#include "routines/CHK/CHK00073.hpp"
#include "routines/CHK/CHK00076.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00085.hpp"
#include "routines/CHK/CHK00090.hpp"
#include "routines/CHK/CHK00092.hpp"
#include "routines/CHK/CHK00104.hpp"
#include "routines/CHK/CHK00122.hpp"
#include "routines/CHK/CHK00125.hpp"
#include "routines/CHK/CHK00129.hpp"
#include "routines/CHK/CHK00133.hpp"
#include "routines/CHK/CHK00135.hpp"
#include "routines/CHK/CHK00137.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00165.hpp"
#include "routines/CHK/CHK00166.hpp"
#include "routines/CHK/CHK00167.hpp"
#include "routines/CHK/CHK00171.hpp"
#include "routines/CHK/CHK00181.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "routines/CHK/CHK00194.hpp"
#include "routines/CHK/CHK00235.hpp"
#include "routines/CHK/CHK00236.hpp"
#include "routines/CHK/CHK00241.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/CHK/CHK00256.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/DEL/DA034R01.hpp"
#include "routines/INS/DA034N04.hpp"
#include "routines/SLS/SLSV0008.hpp"
#include "routines/STDR/STDR0005.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA027C09.hpp"
#include "routines/UPD/DA034C02.hpp"
#include "tests/pgms/SLS/sales_screen_rig.hpp"

namespace erp::sls::testing {

#define L8(m) (offsetof(::erp::sls::Slsp0008Block, line) + offsetof(::erp::sls::CurrentLine, m))
#define B8(m) offsetof(::erp::sls::Slsp0008Block, m)
#define H8(m) (offsetof(::erp::sls::Slsp0008Block, header) + offsetof(::erp::sls::LinesInvoiceHeader, m))
#define T8(m) (offsetof(::erp::sls::Slsp0008Block, totals) + offsetof(::erp::sls::LinesInvoiceTotals, m))
#define C8(m) (offsetof(::erp::sls::Slsp0008Block, customer) + offsetof(::erp::sls::LinesCustomerData, m))
#define D8(m) (L8(delivery) + offsetof(::erp::sls::OrderDelivery, m))

inline void put(const ArgView& a, std::string_view s) {
    std::memset(a.data, ' ', a.size);
    std::memcpy(a.data, s.data(), std::min(s.size(), a.size));
}
// A number field's bytes from a decimal text ("12.50" into digits 10.2).
template <int I, int D>
std::string digits(std::string_view value) {
    Num<I, D> n(Decimal::parse(value));
    return std::string(n.view());
}

// One stored line the fake reader hands out.
struct StoredLine {
    int number;
    char type = 'P';
    std::string item = "PARAFUSO";
    std::string entr = "0", base_icms = "0", linha = "0";
};

// The invoice the fake reader knows.
struct FakeInvoice {
    std::string number = "0000000090";
    int refusal = 0;               // NUMERO-NFF's answer
    std::string location;          // ANFCD_LOCALIZACAO
    std::string counts = "000000"; // ANFCD_NRO_LINHAS, _SERVIC, _OBSERV
    std::string representative = "00141";
    std::vector<StoredLine> lines;
    int load_refusal = 0;
};

class LinesScreenTest : public SalesScreenTest {
protected:
    LinesScreenTest() : SalesScreenTest(kSlsp0008Path) {}

    // Every routine of the screen, answered by `on[path]` when set.
    std::map<std::string, std::function<void(Args)>> on;
    std::vector<std::unique_ptr<RecordingFake>> fakes;
    std::vector<std::string> called;  // the routines called, in order
    FakeInvoice invoice;
    std::string sales_parameters = std::string(152, ' ');
    std::string unit_record = std::string(157, ' ');
    std::string fiscal_parameters = std::string(868, ' ');
    std::string settings;  // empty: none stored

    void SetUp() override {
        SalesScreenTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        // Output limits 12, input 10; tax regime "3".
        sales_parameters.replace(76, 4, "1012");
        sales_parameters.replace(71, 5, "BRL  ");
        sales_parameters.replace(151, 1, "N");
        fiscal_parameters.replace(90, 1, "3");
        // Fiscal-code classes: entry 1, 2, 3; exit 5, 6, 7 (in state,
        // other state, abroad).
        unit_record.replace(112, 24, "E1  E2  E3  S5  S6  S7  ");
        for (const char* p :
             {routines::CHK00144, routines::CHK00143, routines::CHK00060, routines::CHK00158,
              routines::CHK00241, routines::STDR0033, routines::CHK00064, routines::CHK00053,
              routines::CHK00084, routines::CHK00062, routines::CHK00129, routines::CHK00045,
              routines::CHK00160, routines::CHK00256, routines::CHK00076, routines::CHK00250,
              routines::CHK00122, routines::CHK00235, routines::CHK00061, routines::STDR0005,
              routines::STDR0013, routines::CHK00072, routines::CHK00042, routines::CHK00002,
              routines::CHK00003, routines::CHK00016, routines::CHK00019, routines::CHK00018,
              routines::CHK00189, routines::CHK00025, routines::CHK00073, routines::CHK00043,
              routines::CHK00104, routines::CHK00011, routines::CHK00048, routines::CHK00167,
              routines::CHK00165, routines::CHK00236, routines::CHK00007, routines::CHK00092,
              routines::CHK00090, routines::CHK00135, routines::CHK00137, routines::CHK00166,
              routines::CHK00022, routines::CHK00085, routines::CHK00034, routines::CHK00133,
              routines::CHK00181, routines::CHK00023, routines::CHK00171, routines::DA034N04,
              routines::DA034C02, routines::DA034R01, routines::DA027C09, routines::CHK00125,
              routines::DA019R01, routines::CHK00194, routines::SLSV0008}) {
            const std::string path = p;
            fakes.push_back(std::make_unique<RecordingFake>(path, [this, path](Args a) {
                called.push_back(path.substr(path.rfind('\\') + 1, 8));
                auto it = on.find(path);
                if (it != on.end() && it->second) it->second(a);
                return 0;
            }));
        }
        on[routines::CHK00158] = [this](Args a) { put(a[1], sales_parameters); };
        on[routines::CHK00143] = [this](Args a) { put(a[1], unit_record); };
        on[routines::CHK00241] = [this](Args a) { put(a[1], fiscal_parameters); };
        on[routines::CHK00144] = [](Args a) {
            put(a[8], "SP");
            put(a[9], "BR");
        };
        on[routines::STDR0033] = [](Args a) { put(a[0], "20250310120000000000 "); };
        on[routines::CHK00194] = [this](Args a) {
            if (a[0].data[0] == ' ') {
                if (settings.empty()) return put(a[4], "00003");
                put(a[3], settings);
            }
        };
        on[routines::SLSV0008] = [this](Args a) { reader(a); };
        // Unless a test says otherwise, the line's fiscal code is an active
        // one of sales in the state (class S5, flag 2 "S"), which F4 and the
        // save check again.
        on[routines::CHK00165] = [](Args a) {
            put(a[4], "S5  ");
            put(a[9], "S");
        };
    }

    void reader(Args a) {
        put(a[62], "00000");
        const std::string op(a[0].data, 18);
        if (op.starts_with("NUMERO-NFF")) {
            if (std::string(a[2].data, 10) != invoice.number) return put(a[62], "00374");
            if (invoice.refusal) return put(a[62], std::string(Num<5>(Decimal(invoice.refusal)).view()));
            put(a[3], "C");
            put(a[4], "00140");
            put(a[15], "SP");
            put(a[12], "BR");
            put(a[17], "5102    ");
            put(a[19], "S");  // ICMS
            put(a[21], "S");  // IPI
            put(a[18], "S");  // instalments
            put(a[30], invoice.location);
            std::memcpy(a[36].data, invoice.counts.data(), 2);
            std::memcpy(a[37].data, invoice.counts.data() + 2, 2);
            std::memcpy(a[38].data, invoice.counts.data() + 4, 2);
            put(a[55], invoice.representative);
            return;
        }
        if (!op.starts_with("WIN-SLSP0008")) return;
        auto& table = *reinterpret_cast<LinesTable*>(a[58].data);
        for (std::size_t i = 0; i < kInvoiceLineRows; ++i) {
            LineRow& r = table.rows[i];
            r.row_line_number.set(Decimal(static_cast<std::int64_t>(i + 1)));
            r.anfln_qtd_imp.set(Decimal(1));
            r.anfln_tipo_linha.set("P");
            r.packing_list_flag.set("0");
        }
        for (const StoredLine& s : invoice.lines) {
            LineRow& r = table.rows[s.number - 1];
            r.anfln_produto.set(s.item);
            r.anfln_tipo_linha.set(std::string(1, s.type));
            r.anfln_valor_entr.set(Decimal::parse(s.entr));
            r.anfln_base_icms.set(Decimal::parse(s.base_icms));
            r.anfln_valor_linha.set(Decimal::parse(s.linha));
            r.row_loaded_flag.set("X");
            Num<2>& count = *reinterpret_cast<Num<2>*>(a[57].data);
            count.set(count.value() + Decimal(1));
            Num<2>(Decimal(s.number)).view();
            std::memcpy(a[56].data, Num<2>(Decimal(s.number)).view().data(), 2);
            auto add = [](const ArgView& v, std::string_view value) {
                Num<10, 2>& n = *reinterpret_cast<Num<10, 2>*>(v.data);
                n.set(n.value() + Decimal::parse(value));
            };
            add(a[42], s.base_icms);
            add(a[53], s.linha);
            if (s.type == 'O') add(s.item.starts_with("FRETE") ? a[50] : s.item.starts_with("SEGURO") ? a[51] : a[52], s.entr);
        }
        if (invoice.load_refusal) put(a[62], std::string(Num<5>(Decimal(invoice.load_refusal)).view()));
    }

    // The screen started by the header screen with invoice "S" number.
    void start_with(std::string_view number) {
        area.start_mode.set("1");
        area.start_key.set("S" + std::string(number));
    }
    void close() { fe.step(' ', "", {{B8(mode), "F"}}); }
    std::string last(std::size_t offset, std::size_t width) const {
        return fe.screens().back().data.substr(offset, width);
    }
    std::string last_result() const { return last(B8(result), 5); }
    // How many questions the screen asked (a delete's, a leaving's).
    std::size_t options_asked() const {
        std::size_t n = 0;
        for (const screen::ShownDialog& d : fe.dialogs()) n += d.kind == screen::DialogKind::Options;
        return n;
    }
    // A step with RESULT-CODE cleared first, as the description does before
    // each key.
    void event(std::string_view name, std::vector<screen::FieldSetting> fields = {}) {
        fields.insert(fields.begin(), {B8(result), "00000"});
        fe.step('C', name, std::move(fields));
    }
    std::size_t count_called(std::string_view id) const {
        return static_cast<std::size_t>(std::count(called.begin(), called.end(), std::string(id)));
    }
};

}  // namespace erp::sls::testing
