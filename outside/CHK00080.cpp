// CHK00080 address text: (1) function code text 1 ("1"); (2) the address
// parts, text 125: street 40, house number 5, complement 10, district 30,
// postal code 8, city 30, state 2; (3) the address as one line of 80 (out);
// then company, unit, database type and the two handles. No result code.
// Function "1" writes "street, number complement - district - city/state
// - CEP 99999-999", leaving out the parts that are blank (or zero), cut to
// 80 characters; another code leaves the line as it was.
#include <string>

#include "outside/routine.hpp"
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

    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        const std::string_view k = args[1].str();
        const std::string_view street = trim(k.substr(0, 40)), complement = trim(k.substr(45, 10)),
                               district = trim(k.substr(55, 30)), city = trim(k.substr(93, 30)),
                               state = trim(k.substr(123, 2));
        std::string_view number = k.substr(40, 5);
        number = number.substr(std::min(number.find_first_not_of('0'), number.size()));
        const std::string_view postal = k.substr(85, 8);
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
            part("CEP " + std::string(postal.substr(0, 5)) + "-" + std::string(postal.substr(5, 3)));
        put(args[2], line);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00080, routines::CHK00080);

}  // namespace erp::outside
