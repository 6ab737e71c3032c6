// SLSV0010 reader of the invoice-from-shipping-order screen, with the 33
// parameters of SHIPPING-ORDER-CALL (SLSV0010.hpp) on every call.
#include "pgms/SLS/SLSV0010.hpp"

namespace erp::sls {

using namespace erp::lkp;

class SLSV0010 : public NoteReader<SLSV0010, 18, 10, 1, 5, 1, 15, 11, 20, 15, 2, 5, 8, 10, 9, 1,  // 1-15
                                   5, 5, 2, 2, 2, 2, 2,                                    // 16-22
                                   51777, 3, 1, 5, 15, 8> {                                // 23-28
public:
    static constexpr NoteTail tail = kSlsv0010Tail;

    void header(NoteReading&) {}
    void lines(NoteReading&) {}
    void charges(NoteReading&) {}

    static constexpr NoteOperation<SLSV0010> operations[] = {{kReadShippingOrder, &SLSV0010::header},
                                                             {kReadShippingLines, &SLSV0010::lines},
                                                             {kReadOrderCharges, &SLSV0010::charges}};
};

ERP_REGISTER_PROGRAM(SLSV0010, "PGMS\\SLS\\SLSV0010.DLL");

constexpr bool declared_as_the_call() {
    const auto& w = SLSV0010::Parameters::widths;
    if (std::size(w) != std::size(kSlsv0010Widths)) return false;
    for (std::size_t i = 0; i < std::size(w); ++i)
        if (w[i] != kSlsv0010Widths[i]) return false;
    return true;
}
static_assert(declared_as_the_call(), "the reader's parameter widths are those of SHIPPING-ORDER-CALL");

}  // namespace erp::sls
