// Windows and sub-screens of the wider suite that the receiving-note screen
// MTLP0006 opens but that this system does not deliver: each is a
// PlaceholderWindow (see placeholder_window.hpp) under its own id.
#include <memory>
#include <string>

#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {

constexpr const char* kWindows[][2] = {
    {"LKPW0094", "LKP"}, {"LKPW0005", "LKP"}, {"LKPW0081", "LKP"}, {"LKPW0126", "LKP"}, {"LKPW0127", "LKP"},
    {"LKPW0105", "LKP"}, {"LKPW0106", "LKP"}, {"LKPW0050", "LKP"}, {"LKPW0101", "LKP"}, {"LKPW0121", "LKP"},
    {"LKPW0112", "LKP"}, {"LKPW0130", "LKP"}, {"LKPW0129", "LKP"}, {"MTLP0014", "MTL"}, {"MTLP0015", "MTL"},
    {"MTLP0016", "MTL"},
};

const bool registered = [] {
    for (const auto& [id, folder] : kWindows) {
        const std::string window(id);
        Registry::instance().add("PGMS\\" + std::string(folder) + "\\" + window + ".DLL",
                                 [window] { return std::make_unique<PlaceholderWindow>(window); });
    }
    return true;
}();

}  // namespace
}  // namespace erp::outside
