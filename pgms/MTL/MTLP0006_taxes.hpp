// MTLP0006, the receiving-note screen: the tax side of the current line and
// the totals check. The five taxes of a line (IPI, ICMS, substitution, PIS,
// COFINS) are computed from the line value and the fiscal operation code's
// settings and checked field by field; the fiscal code and the tax codes are
// checked through their routines; the note's totals are compared with the
// supplier's document.
//
// The screen owns one LineTaxes over its data block and hands it every event
// whose name it holds (run() answers false for any other name).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "pgms/MTL/MTLP0006.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::mtl {

// The routine tail every call ends with: company, unit, database type and
// the two handles.
using RoutineTail = pgms::SessionTail;

class LineTaxes {
public:
    // read_note runs the reader MTLV0006 with an operation on the block's
    // record (the screen's own read step).
    LineTaxes(Mtlp0006Block& block, LineWork& work, std::function<RoutineTail()> tail,
              std::function<void(std::string_view operation)> read_note);

    // Runs a tax, fiscal-code, code-check or totals event ("COD-FISCAL6",
    // "CALCULA-ITEM", "BASE-IPI-NRM", "DIFERENCAS", ...). False when the name
    // is none of them.
    bool run(std::string_view event);

    // CHK00165 with FISCAL-CODE into the current line's settings; its result
    // code stands in RESULT-CODE.
    void read_settings();
    // CHK00171 "1" for the current line: ICMS-TAXATION and the two
    // substitution rates take what it proposes; a failure is cleared.
    void propose();
    // The four conditions under which ICMS substitution is computed.
    bool substitution_applies() const;
    // "CALCULA-ITEM": the item value from quantity and unit price, then all
    // five taxes.
    void calculate_item();

private:
    bool ok() const;
    void set_result(int message);

    // Fiscal code and code checks.
    void fiscal_code_check();
    void item_billing_check();
    void region_check();
    void origin_check();
    void taxation_check();
    void ipi_situation_check();
    void pis_cofins_situation_check(Text<2>& code, Text<100>& description);
    void pis_situation_check();
    void cofins_situation_check();

    // The five taxes: each stores its base and computes its value; the
    // chains run a tax and those that depend on it.
    void all_taxes();
    void taxes_after_ipi();
    void taxes_after_icms();
    void taxes_after_st();
    Decimal base_pct(BasePct tax) const;
    void ipi_tax();
    void icms_tax();
    void st_tax();
    void contribution_base(Num<10, 2>& base, rule::Flag icms_flag, rule::Flag ipi_flag, rule::Flag st_flag,
                           BasePct pct);
    void pis_tax();
    void cofins_tax();
    void ipi_value();
    void icms_value();
    void st_value();
    void pis_value();
    void cofins_value();

    // Field checks.
    void check_item_value();
    void check_saved_item_value();
    void check_base(const Num<10, 2>& base, rule::Flag required_flag, int message);
    void check_rate(const Num<2, 2>& rate, const Num<10, 2>& base, int message);
    void check_value(const Num<10, 2>& value, const Num<10, 2>& base, const Num<2, 2>& rate, int message);
    void check_ipi_base();
    void check_ipi_rate();
    void check_ipi_value();
    void check_icms_base();
    void check_icms_rate();
    void check_icms_value();
    void check_st_base();
    void check_st_rate();
    void check_st_value();
    void check_pis_base();
    void check_pis_rate();
    void check_pis_value();
    void check_cofins_base();
    void check_cofins_rate();
    void check_cofins_value();

    // "DIFERENCAS".
    void totals_check();

    Mtlp0006Block& b_;
    LineWork& w_;
    std::function<RoutineTail()> tail_;
    std::function<void(std::string_view)> read_note_;
};

}  // namespace erp::mtl
