// Windows of the wider suite that the lookup windows, consult menus and cursor
// lists open. None is delivered by this system: each is a placeholder (see
// placeholder_window.hpp), registered under its call path from this one table,
// beside the windows that open it.
#include <memory>

#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {

struct Placeholder {
    const char* id;
    const char* opened_by;
};

constexpr Placeholder kLookupPlaceholders[] = {
    {"LKPW0013", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0034", "the commodity item list window LKPW0027 opens"},
    {"LKPW0035", "the item data window LKPW0003 opens for its item"},
    {"LKPW0036", "the item revisions window LKPW0002 opens"},
    {"LKPW0037", "the item data window LKPW0003 opens for its item"},
    {"LKPW0038", "the item position window LKPW0015 opens"},
    {"LKPW0039", "the item revisions window LKPW0002 and the item position window LKPW0015 open"},
    {"LKPW0041", "the item data window LKPW0003 opens for its item"},
    {"LKPW0042", "the item position window LKPW0015 opens"},
    {"LKPW0043", "the item data window LKPW0003 opens for its item"},
    {"LKPW0045", "the item revisions window LKPW0002 opens"},
    {"LKPW0046", "the item revisions window LKPW0002 opens"},
    {"LKPW0048", "the item revisions window LKPW0002 opens"},
    {"LKPW0049", "the item revisions window LKPW0002 opens"},
    {"LKPW0050", "the commodity consult menu LKPW0011 opens"},
    {"LKPW0051", "the invoice and receiving-note consult menus LKPW0010 and LKPW0007 open"},
    {"LKPW0053", "the item allocations window LKPW0006 opens"},
    {"LKPW0054", "the item revisions window LKPW0002 opens"},
    {"LKPW0057", "the item allocations window LKPW0006 opens"},
    {"LKPW0058", "the item position window LKPW0015 opens"},
    {"LKPW0061", "the item allocations window LKPW0006 opens"},
    {"LKPW0063", "the item data window LKPW0003 opens for its item"},
    {"LKPW0064", "the item allocations window LKPW0006 opens"},
    {"LKPW0065", "the item allocations window LKPW0006 opens"},
    {"LKPW0066", "the item revisions window LKPW0002 opens"},
    {"LKPW0067", "the receiving-note consult menu LKPW0007 opens"},
    {"LKPW0072", "the item position window LKPW0015 opens"},
    {"LKPW0073", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0074", "the item revisions window LKPW0002 opens"},
    {"LKPW0075", "the item revisions window LKPW0002 opens"},
    {"LKPW0077", "the item position window LKPW0015 opens"},
    {"LKPW0078", "the item data window LKPW0003 opens for its item"},
    {"LKPW0085", "the location lookup that the item stock transactions window LKPW0001 opens"},
    {"LKPW0086", "the item revisions window LKPW0002 opens"},
    {"LKPW0089", "the application lookup that the item stock transactions window LKPW0001 and the item allocations window LKPW0006 open"},
    {"LKPW0090", "the item stock transactions window LKPW0001 opens"},
    {"LKPW0091", "the item stock transactions window LKPW0001 opens"},
    {"LKPW0094", "the receiving-note consult menu LKPW0007 opens"},
    {"LKPW0095", "the item revisions window LKPW0002 opens"},
    {"LKPW0100", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0111", "the fiscal classification window LKPW0017 opens for its current row"},
    {"LKPW0116", "the production-resource consult menu LKPW0016 opens"},
    {"LKPW0117", "the item data window LKPW0003 opens for its item"},
    {"LKPW0118", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0122", "the receiving-interface windows LKPW0022 and LKPW0023 open"},
    {"LKPW0123", "the receiving-interface window LKPW0022 opens"},
    {"LKPW0124", "the item revisions window LKPW0002 opens"},
    {"LKPW0131", "the sales order window LKPW0009 opens for the order's customer"},
    {"LKPW0135", "the fiscal classification window LKPW0017 opens for its current row"},
    {"LKPW0146", "the receiving-note consult menu LKPW0007 opens"},
    {"LKPW0147", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0151", "the lookup window of the selector's programs, opened from the main program's menu"},
    {"LKPW0154", "the sales order window LKPW0009 opens for the order's payment term"},
    {"LKPW0160", "the sales order window LKPW0009 opens for the order's price table"},
    {"LKPW0161", "the receiving-interface lines window LKPW0023 opens"},
    {"LKPW0162", "the receiving-interface window LKPW0022 opens"},
    {"LKPW0164", "the receiving-note consult menu LKPW0007 opens"},
    {"LKPW0165", "the receiving-note consult menu LKPW0007 opens"},
    {"LKPW0166", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0167", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0168", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0169", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0170", "the production-resource consult menu LKPW0016 opens"},
    {"LKPW0171", "the receiving-note consult menu LKPW0007 opens"},
    {"LKPW0172", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0173", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0174", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0175", "the receiving-note consult menu LKPW0007 opens"},
    {"LKPW0176", "the production-resource consult menu LKPW0016 opens"},
    {"LKPW0177", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0178", "the receiving-note consult menu LKPW0007 opens"},
    {"LKPW0179", "the invoice consult menu LKPW0010 opens"},
    {"LKPW0180", "the production-resource consult menu LKPW0016 opens"},
    {"LKPW0181", "the production-resource consult menu LKPW0016 opens"},
    {"LKPW0182", "the production-resource consult menu LKPW0016 opens"},
    {"LKPW0183", "the production-resource consult menu LKPW0016 opens"},
    {"LKPW0184", "the receiving-note consult menu LKPW0007 opens"},
    {"LKPW0185", "the production-resource consult menu LKPW0016 opens"},
    {"LKPW0186", "the commodity consult menu LKPW0011 opens"},
};

const bool registered = [] {
    for (const Placeholder& p : kLookupPlaceholders) {
        const std::string_view id = p.id;
        Registry::instance().add(program_path("LKP", id),
                                 [id] { return std::make_unique<PlaceholderWindow>(id); });
    }
    return true;
}();

}  // namespace
}  // namespace erp::outside
