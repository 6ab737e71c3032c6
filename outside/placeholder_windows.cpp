// Windows of the wider suite that the lookup windows, consult menus, cursor
// lists and the receiving-note screen open. None is delivered by this system:
// each is a placeholder (see placeholder_window.hpp), registered under its
// call path from this one table, beside the programs that open it. The
// windows that list one register (the receiving notes, a note's lines, an
// item's lots, a supplier's purchase orders, the billing codes among them)
// are pick lists instead (register_list_windows.hpp).
#include <memory>

#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace placeholder_windows_local {
namespace {

struct Placeholder {
    const char* folder;
    const char* id;
    const char* opened_by;
};

constexpr Placeholder kPlaceholders[] = {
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
    {"LKP", "LKPW0048", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0049", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0051", "the invoice and receiving-note consult menus LKPW0010 and LKPW0007 open"},
    {"LKP", "LKPW0052", "the invoice header screen SLSP0005 opens (customer consult)"},
    {"LKP", "LKPW0053", "the item allocations window LKPW0006 opens; also the invoice-from-shipping-order screen SLSP0010 (the line's application)"},
    {"LKP", "LKPW0054", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0057", "the item allocations window LKPW0006 opens"},
    {"LKP", "LKPW0058", "the item position window LKPW0015 opens"},
    {"LKP", "LKPW0061", "the item allocations window LKPW0006 opens"},
    {"LKP", "LKPW0062", "the time bookings PRDP0001 open (consult of the production order)"},
    {"LKP", "LKPW0063", "the item data window LKPW0003 opens for its item"},
    {"LKP", "LKPW0064", "the item allocations window LKPW0006 opens"},
    {"LKP", "LKPW0065", "the item allocations window LKPW0006 opens"},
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
    {"LKP", "LKPW0086", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0088", "the commodity-code lookup the inventory-book request TXBP0002 opens"},
    {"LKP", "LKPW0090", "the item stock transactions window LKPW0001 opens"},
    {"LKP", "LKPW0091", "the item stock transactions window LKPW0001 opens"},
    {"LKP", "LKPW0095", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0108", "the transfer screen MTLP0013 opens (an item's texts)"},
    {"LKP", "LKPW0111", "the fiscal classification window LKPW0017 opens for its current row"},
    {"LKP", "LKPW0117", "the item data window LKPW0003 opens for its item"},
    {"LKP", "LKPW0119", "the item-status lookup the inventory-book request TXBP0002 opens"},
    {"LKP", "LKPW0122", "the receiving-interface windows LKPW0022 and LKPW0023 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0123", "the receiving-interface window LKPW0022 and the receiving screen MTLP0010 open"},
    {"LKP", "LKPW0124", "the item revisions window LKPW0002 opens"},
    {"LKP", "LKPW0128", "the item-type lookup the inventory-book request TXBP0002 opens"},
    {"LKP", "LKPW0131", "the sales order window LKPW0009 opens for the order's customer"},
    {"LKP", "LKPW0135", "the fiscal classification window LKPW0017 opens for its current row"},
    {"LKP", "LKPW0146", "the receiving-note consult menu LKPW0007 opens"},
    {"LKP", "LKPW0147", "the invoice consult menu LKPW0010 opens"},
    {"LKP", "LKPW0151", "the lookup window of the selector's programs, opened from the main program's menu"},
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
    {"PRD", "PRDP0007", "a screen the work-centre resources PRDP0003 open for a resource"},
    {"PRD", "PRDP0008", "a screen the machine register GENP0005 opens for its machine"},
    {"PRD", "PRDP0009", "a screen the work-centre resources PRDP0003 open for a resource"},
    {"PRD", "PRDP0010", "a screen the work-centre resources PRDP0003 open for a resource"},
    {"PRD", "PRDP0011", "a screen the production-order operations PRDP0006 open for the order"},
    {"PRD", "PRDP0012", "a screen the production-order operations PRDP0006 open for the order"},
    {"PRD", "PRDP0013", "a screen the production-order operations PRDP0006 open for the order"},
    {"PRD", "PRDP0014", "a screen the production-order operations PRDP0006 open for the order"},
    {"SLS", "SLSP0014", "a sub-screen the invoice header screen SLSP0005 opens"},
    {"PUR", "PURP0014", "a sub-screen the purchase-order screen PURP0008 opens for the current line"},
    {"PUR", "PURP0015", "a sub-screen the purchase-order screen PURP0008 opens for the current line"},
    {"PUR", "PURP0012", "a sub-screen the item-by-supplier register PURP0006 opens for the supplier"},
    {"PUR", "PURP0013", "a sub-screen the item-by-supplier register PURP0006 opens for the supplier"},
    {"LKP", "LKPW0059", "the import-data screen PURP0002 opens (the order)"},
    {"LKP", "LKPW0060", "the import-data screen PURP0002 opens (the order line)"},
    {"LKP", "LKPW0139", "the import-data screen PURP0002 opens (customs brokers)"},
    {"LKP", "LKPW0141", "the import-data screen PURP0002 opens (guide codes)"},
    {"LKP", "LKPW0110", "the CF item purchase-data screen PURP0001 opens (items of a CF document)"},
    {"LKP", "LKPW0134", "the tax-situation codes GENP0009 open (fiscal code consult)"},
    {"LKP", "LKPW0133", "the tax-situation codes GENP0009 open (classification and fiscal code)"},
    {"LKP", "LKPW0159", "the tax-situation codes GENP0009 open (IPI framing codes)"},
    {"LKP", "LKPW0140", "the user register GENP0006 opens (permission groups)"},
    {"LKP", "LKPW0115", "the user register GENP0006 opens (planners)"},
    {"LKP", "LKPW0114", "the user register GENP0006 opens (coordinators)"},
    {"LKP", "LKPW0047", "the operation sheet screen TECP0001 opens (sheet revisions of an item revision)"},
    {"TEC", "TECP0003", "a companion screen the operation sheet screen TECP0001 opens"},
    {"TEC", "TECP0004", "a companion screen the operation sheet screen TECP0001 opens"},
    {"TEC", "TECP0005", "a companion screen the operation sheet screen TECP0001 opens"},
    {"TEC", "TECP0006", "a companion screen the operation sheet screen TECP0001 opens"},
    {"TEC", "TECP0007", "a companion screen the operation sheet screen TECP0001 opens"},
    {"TEC", "TECP0008", "a companion screen the operation sheet screen TECP0001 opens"},
    {"TEC", "TECP0009", "a companion screen the operation sheet screen TECP0001 opens"},
    {"LKP", "LKPW0055", "the orders-from-requisitions screen PURP0010 opens (the requisition)"},
    {"LKP", "LKPW0056", "the orders-from-a-collection screen PURP0009 opens (the order)"},
    {"LKP", "LKPW0083", "the orders-from-a-collection screen PURP0009 opens (the collection's letters)"},
    {"LKP", "LKPW0084", "the orders-from-a-collection screen PURP0009 opens (the collection's quotations)"},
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
}  // namespace placeholder_windows_local
}  // namespace erp::outside
