// The settings of a fiscal operation code as its settings routine CHK00165
// (functions "1" and "2") returns them, and the one reading of its 48 rule
// flags that every program taxing an invoice line follows: the invoice
// generation (the parameter check CHK00177 copies the flags into the line
// table for the line builder) and the invoice lines screen read the same
// positions with the same meaning, so an invoice's taxes do not depend on
// the path that made it. The register (GRLACFRG.ACFRG_REGRAS) holds the
// flags in this order.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// Positions of the rule flags among the 48 (from 1). A flag is "S" or "N".
namespace rule {
enum Flag : int {
    kNoReductionCode = 1,       // "N": the item's ICMS base-reduction code applies
    kActive = 2,                // "N": the code may not be used
    kNeedsOrder = 3,            // "S": the line must come from an order
    kStBaseNoIpi = 4,           // "S": the IPI value never enters the ST base; handed to the receiving-note line writers
    kReturn = 5,                // "S": a return (devolution) code
    kWriterFlag6 = 6,           // handed to the receiving-note line writers
    kWriterFlag7 = 7,           // handed to the line writers
    kWriterFlag8 = 8,           // handed to the receiving-note line writers
    kWriterFlag9 = 9,           // handed to the line writers
    kAnyRegion = 10,            // "N": the code's group must fit where the partner is
    kNeedsValue = 11,           // "S": the line must carry a material value
    kMovesStock = 13,           // "S": the operation moves stock
    kWriterFlag16 = 16,         // handed to the receiving-note line writers
    kStLevied = 17,             // "S": ICMS substitution applies
    kStInPisBase = 18,          // "S": the ST value is part of the PIS base
    kStInCofinsBase = 19,       // "S": the ST value is part of the COFINS base
    kIpiApplies = 20,           // "S": IPI applies
    kIpiInIcmsBase = 21,        // "S": the IPI value is part of the ICMS base
    kIpiInPisBase = 22,         // "S": the IPI value is part of the PIS base
    kIpiInCofinsBase = 23,      // "S": the IPI value is part of the COFINS base
    kIpiInStBase = 24,          // "S": the IPI value is part of the ST base
    kWriterFlag25 = 25,         // handed to the receiving-note line writers
    kIcmsApplies = 30,          // "S": ICMS applies
    kIcmsInPisBase = 31,        // "N": the ICMS value is taken out of the PIS base
    kIcmsInCofinsBase = 32,     // "N": the ICMS value is taken out of the COFINS base
    kDifferentialApplies = 33,  // "S": the destination state's rate difference applies
    kWriterFlag34 = 34,         // handed to the receiving-note line writers
    kPisApplies = 38,           // "S": PIS applies
    kWriterFlag39 = 39,         // handed to the receiving-note line writers
    kCofinsApplies = 43,        // "S": COFINS applies
    kWriterFlag44 = 44,         // handed to the receiving-note line writers
};
}  // namespace rule

// The five base shares, in the routine's order (percent of the amount that
// forms each base; 100 is the whole amount).
enum BaseShare : std::size_t { kIpiShare, kIcmsShare, kPisShare, kCofinsShare, kStShare };

struct FiscalCodeSettings {
    Text<55> description;
    Text<8> nature;
    Text<4> group;          // compared with the groups allowed for the document
    Text<4> corresponding;  // an exit code's entry code and back
    Text<4> code3, code4;
    Text<48> flags;
    std::array<Num<3, 7>, 5> shares;
    Text<8> closing;

    // A flag by its name: a bare number does not compile.
    char raw(rule::Flag f) const { return flags.data()[f - 1]; }
    bool flag(rule::Flag f) const { return raw(f) == 'S'; }
    bool is(rule::Flag f, char value) const { return raw(f) == value; }
    const Num<3, 7>& share(BaseShare s) const { return shares[s]; }
    // Flag `f` as a routine's one-character argument.
    ArgView flag_arg(rule::Flag f) { return ArgView{flags.data() + f - 1, 1}; }

    // The routine's outputs after the code, in its order: each flag is an
    // argument of one character.
    void outputs(std::vector<ArgView>& a) {
        for (ArgView v : {arg(description), arg(nature), arg(group), arg(corresponding), arg(code3), arg(code4)})
            a.push_back(v);
        for (std::size_t i = 0; i < 48; ++i) a.push_back(ArgView{flags.data() + i, 1});
        for (auto& s : shares) a.push_back(arg(s));
        a.push_back(arg(closing));
    }
};

// CHK00165 (named in fiscal_code_settings.cpp).
extern const std::string_view fiscal_code_settings_path;

// The settings read: CHK00165 with `function` ("1"; "2" is the same read for
// the screens that show the description) for `code`, its outputs into
// `settings`, its answer into `result`. A code not registered leaves the
// settings as they were. The call's return code.
int read_fiscal_code(char function, Text<4>& code, FiscalCodeSettings& settings, const ArgView& result,
                     const SessionTail& tail);

}  // namespace erp::pgms
