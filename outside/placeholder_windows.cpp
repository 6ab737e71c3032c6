// Windows of the wider suite that the lookup windows, consult menus, cursor
// lists and the receiving-note screen open. None is delivered by this system:
// each is a placeholder (see placeholder_window.hpp), registered under its
// call path from this one table, beside the programs that open it.
#include <memory>

#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {

struct Placeholder {
    const char* folder;
    const char* id;
    const char* opened_by;
};

constexpr Placeholder kPlaceholders[] = {
    {"LKP", "LKPW0005", "the receiving-note screen MTLP0006 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0013", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0034", "the commodity item list window LKPW0027 opens; also the invoice-from-shipping-order screen SLSP0010 (the line's item); also the transfer screen MTLP0013"},
    {"LKP", "LKPW0035", "the item data window LKPW0003 opens for its item"},
    {"LKP", "LKPW0036", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0037", "the item data window LKPW0003 opens for its item"},
    {"LKP", "LKPW0038", "the item position window LKPW0015 opens"},
    {"LKP", "LKPW0039", "the item revisions window LKPW0002 and the item position window LKPW0015 open"},
    {"LKP", "LKPW0041", "the item data window LKPW0003 opens for its item"},
    {"LKP", "LKPW0042", "the item position window LKPW0015 opens"},
    {"LKP", "LKPW0043", "the item data window LKPW0003 opens for its item"},
    {"LKP", "LKPW0044", "the transfer screen MTLP0013 opens (a location's stock)"},
    {"LKP", "LKPW0045", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0046", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0048", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0049", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0050", "the commodity consult menu LKPW0011 opens; also the receiving-note screen MTLP0006 and the inventory-book request TXBP0002; also the transfer screen MTLP0013"},
    {"LKP", "LKPW0051", "the invoice and receiving-note consult menus LKPW0010 and LKPW0007 open"},
    {"LKP", "LKPW0052", "the invoice header screen SLSP0005 opens (customer consult)"},
    {"LKP", "LKPW0053", "the item allocations window LKPW0006 opens; also the invoice-from-shipping-order screen SLSP0010 (the line's application)"},
    {"LKP", "LKPW0054", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0057", "the item allocations window LKPW0006 opens"},
    {"LKP", "LKPW0058", "the item position window LKPW0015 opens"},
    {"LKP", "LKPW0061", "the item allocations window LKPW0006 opens"},
    {"LKP", "LKPW0063", "the item data window LKPW0003 opens for its item"},
    {"LKP", "LKPW0064", "the item allocations window LKPW0006 opens"},
    {"LKP", "LKPW0065", "the item allocations window LKPW0006 opens"},
    {"LKP", "LKPW0066", "the item revisions window LKPW0002 opens; also the transfer screen MTLP0013"},
    {"LKP", "LKPW0067", "the receiving-note consult menu LKPW0007 opens"},
    {"LKP", "LKPW0068", "the invoice lines screen SLSP0008 opens (the invoice's customer)"},
    {"LKP", "LKPW0069", "the invoice-from-shipping-order screen SLSP0010 opens (the line's sales order)"},
    {"LKP", "LKPW0070", "the invoice lines screen SLSP0008 opens (sales orders of the customer)"},
    {"LKP", "LKPW0071", "the invoice lines screen SLSP0008 opens (lines of a sales order)"},
    {"LKP", "LKPW0072", "the item position window LKPW0015 opens"},
    {"LKP", "LKPW0073", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0074", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0075", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0076", "the project-code transfer screen MTLP0012 opens (the origin's project code)"},
    {"LKP", "LKPW0077", "the item position window LKPW0015 opens"},
    {"LKP", "LKPW0078", "the item data window LKPW0003 opens for its item"},
    {"LKP", "LKPW0080", "the invoice header screen SLSP0005 opens (operation types)"},
    {"LKP", "LKPW0081", "the receiving-note screen MTLP0006 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0082", "the transfer screen MTLP0013 opens (stock documents, exit mode 5 and entry mode 6)"},
    {"LKP", "LKPW0085", "the location lookup that the item stock transactions window LKPW0001 opens; also the transfer screen MTLP0013"},
    {"LKP", "LKPW0086", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0087", "the account lookup the item accounting accounts screen SLSP0004 opens"},
    {"LKP", "LKPW0088", "the commodity-code lookup the inventory-book request TXBP0002 opens"},
    {"LKP", "LKPW0089", "the application lookup that the item stock transactions window LKPW0001, the item allocations window LKPW0006 and the receiving screen MTLP0010 open; also the transfer screen MTLP0013"},
    {"LKP", "LKPW0090", "the item stock transactions window LKPW0001 opens"},
    {"LKP", "LKPW0091", "the item stock transactions window LKPW0001 opens"},
    {"LKP", "LKPW0094", "the receiving-note consult menu LKPW0007 opens; also the receiving-note screen MTLP0006 and the receiving screen MTLP0010"},
    {"LKP", "LKPW0095", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0099", "the invoice-from-shipping-order screen SLSP0010 opens (shipping orders; the choice comes back as the order number)"},
    {"LKP", "LKPW0100", "the invoice consult menu LKPW0010 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0101", "the receiving-note screen MTLP0006 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0102", "the invoice lines screen SLSP0008 opens (units of measure)"},
    {"LKP", "LKPW0104", "the invoice header screen SLSP0005 opens (payment terms)"},
    {"LKP", "LKPW0106", "the receiving-note screen MTLP0006 opens"},
    {"LKP", "LKPW0108", "the transfer screen MTLP0013 opens (an item's texts)"},
    {"LKP", "LKPW0111", "the fiscal classification window LKPW0017 opens for its current row"},
    {"LKP", "LKPW0112", "the receiving-note screen MTLP0006 opens"},
    {"LKP", "LKPW0116", "the production-resource consult menu LKPW0016 opens"},
    {"LKP", "LKPW0117", "the item data window LKPW0003 opens for its item"},
    {"LKP", "LKPW0118", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0119", "the item-status lookup the inventory-book request TXBP0002 opens"},
    {"LKP", "LKPW0121", "the receiving-note screen MTLP0006 opens"},
    {"LKP", "LKPW0122", "the receiving-interface windows LKPW0022 and LKPW0023 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0123", "the receiving-interface window LKPW0022 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0124", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0125", "the invoice header screen SLSP0005 and the contact-letter request SLSP0003 open (states)"},
    {"LKP", "LKPW0126", "the receiving-note screen MTLP0006 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0127", "the receiving-note screen MTLP0006 opens"},
    {"LKP", "LKPW0128", "the item-type lookup the inventory-book request TXBP0002 opens"},
    {"LKP", "LKPW0129", "the receiving-note screen MTLP0006 opens"},
    {"LKP", "LKPW0130", "the receiving-note screen MTLP0006 opens"},
    {"LKP", "LKPW0131", "the sales order window LKPW0009 opens for the order's customer"},
    {"LKP", "LKPW0132", "the invoice lines screen SLSP0008 opens (Simples Nacional tax situations)"},
    {"LKP", "LKPW0135", "the fiscal classification window LKPW0017 opens for its current row"},
    {"LKP", "LKPW0138", "the receiving screen MTLP0010 opens for the billing code of an instalment"},
    {"LKP", "LKPW0143", "the invoice header screen SLSP0005 opens (transport modes)"},
    {"LKP", "LKPW0146", "the receiving-note consult menu LKPW0007 opens"},
    {"LKP", "LKPW0147", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0149", "the invoice lines screen SLSP0008 opens (sale types)"},
    {"LKP", "LKPW0151", "the lookup window of the selector's programs, opened from the main program's menu"},
    {"LKP", "LKPW0154", "the sales order window LKPW0009 opens for the order's payment term"},
    {"LKP", "LKPW0156", "the origin lookup the inventory-book request TXBP0002 opens"},
    {"LKP", "LKPW0157", "the company-status lookup the contact-letter request SLSP0003 opens"},
    {"LKP", "LKPW0158", "the inventory-kind lookup the inventory-book request TXBP0002 opens"},
    {"LKP", "LKPW0160", "the sales order window LKPW0009 opens for the order's price table"},
    {"LKP", "LKPW0161", "the receiving-interface lines window LKPW0023 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0162", "the receiving-interface window LKPW0022 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0164", "the receiving-note consult menu LKPW0007 opens"},
    {"LKP", "LKPW0165", "the receiving-note consult menu LKPW0007 opens"},
    {"LKP", "LKPW0166", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0167", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0168", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0169", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0170", "the production-resource consult menu LKPW0016 opens"},
    {"LKP", "LKPW0171", "the receiving-note consult menu LKPW0007 opens"},
    {"LKP", "LKPW0172", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0173", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0174", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0175", "the receiving-note consult menu LKPW0007 opens"},
    {"LKP", "LKPW0176", "the production-resource consult menu LKPW0016 opens"},
    {"LKP", "LKPW0177", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0178", "the receiving-note consult menu LKPW0007 opens"},
    {"LKP", "LKPW0179", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0180", "the production-resource consult menu LKPW0016 opens"},
    {"LKP", "LKPW0181", "the production-resource consult menu LKPW0016 opens"},
    {"LKP", "LKPW0182", "the production-resource consult menu LKPW0016 opens"},
    {"LKP", "LKPW0183", "the production-resource consult menu LKPW0016 opens"},
    {"LKP", "LKPW0184", "the receiving-note consult menu LKPW0007 opens"},
    {"LKP", "LKPW0185", "the production-resource consult menu LKPW0016 opens"},
    {"LKP", "LKPW0186", "the commodity consult menu LKPW0011 opens"},
    {"MTL", "MTLP0014", "a sub-screen the receiving-note screen MTLP0006 opens"},
    {"MTL", "MTLP0015", "a sub-screen the receiving-note screen MTLP0006 opens"},
    {"MTL", "MTLP0016", "a sub-screen the receiving-note screen MTLP0006 opens"},
    {"SLS", "SLSP0011", "a sub-screen the invoice header screen SLSP0005 opens"},
    {"SLS", "SLSP0012", "a sub-screen the invoice header screen SLSP0005 and the invoice lines screen SLSP0008 open (instalments)"},
    {"SLS", "SLSP0013", "a sub-screen the invoice header screen SLSP0005 and the invoice lines screen SLSP0008 open (observations)"},
    {"SLS", "SLSP0014", "a sub-screen the invoice header screen SLSP0005 opens"},
};

const bool registered = [] {
    for (const Placeholder& p : kPlaceholders) {
        const std::string_view id = p.id;
        Registry::instance().add(program_path(p.folder, id),
                                 [id] { return std::make_unique<PlaceholderWindow>(id); });
    }
    return true;
}();

}  // namespace
}  // namespace erp::outside
