// CHK00080 address text: (1) function code text 1 ("1"); (2) the address
// parts, text 125: street 40, house number 5, complement 10, district 30,
// postal code 8, city 30, state 2; (3) the address as one line of 80 (out);
// then company, unit, database type and the two handles. No result code.
// Function "1" writes "street, number complement - district - city/state
// - CEP 99999-999", leaving out the parts that are blank (or zero), cut to
// 80 characters; another code leaves the line as it was.
#include <string>

#include "outside/routine.hpp"
#include "pgms/common/date_text.hpp"
#include "routines/CHK/CHK00080.hpp"

namespace erp::outside {
namespace {

std::string_view trim(std::string_view s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

class CHK00080 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 125, 80, 2, 8, 15, 4, 4>::list();
    }

    // The address parts handed in.
    struct AddressParts {
        Text<40> street;
        Text<5> number;
        Text<10> complement;
        Text<30> district;
        Text<8> postal_code;
        Text<30> city;
        Text<2> state;
    };
    static_assert(sizeof(AddressParts) == 125 && offsetof(AddressParts, postal_code) == 85);

    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        const AddressParts& k = field_at<AddressParts>(args[1].bytes());
        const std::string_view street = trim(k.street.view()), complement = trim(k.complement.view()),
                               district = trim(k.district.view()), city = trim(k.city.view()),
                               state = trim(k.state.view());
        std::string_view number = k.number.view();
        number = number.substr(std::min(number.find_first_not_of('0'), number.size()));
        const std::string_view postal = k.postal_code.view();
        std::string line(street);
        if (!trim(number).empty()) line += ", " + std::string(trim(number));
        if (!complement.empty()) line += " " + std::string(complement);
        auto part = [&line](std::string_view p) {
            if (p.empty()) return;
            if (!line.empty()) line += " - ";
            line += p;
        };
        part(district);
        std::string place(city);
        if (!state.empty()) place += (place.empty() ? "" : "/") + std::string(state);
        part(place);
        if (postal.find_first_not_of("0 ") != std::string_view::npos)
            part("CEP " + pgms::dashed_postal_code(postal));
        put(args[2], line);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00080, routines::CHK00080);

}  // namespace erp::outside
