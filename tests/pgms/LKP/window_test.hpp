// What the lookup-window tests share: the caller's COMMON-AREA, a script
// step that closes the window, the launcher and the routines around a
// window as recording fakes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/MTL/MTLP0006.hpp"
#include "runtime/call/program.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/caller_area.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::lkp::testing {

using erp::testing::pad;

// The caller's area: company "01", unit "UNID01", user "ANA", first call,
// start mode "1" and a key that the window may hand back over.
inline CommonArea caller_area(std::string_view database_type = "SYBASEANY") {
    CommonArea a = erp::testing::test_caller_area(routines::MTLP0006);
    a.database_type.set(database_type);
    a.user_priority.set(Decimal(1));
    a.heading.set("Ind\xFAstria Teste Ltda - Relat\xF3rio");
    a.caller_caption.set("Recebimento");
    a.start_mode.set("1");
    a.start_key.set("CHAVE-DO-CHAMADOR");
    a.key_tail.set("XYZ");
    return a;
}

// A step that closes the window: the mode byte "F" and no letter.
inline screen::FieldSetting closing(std::size_t mode_offset) { return {mode_offset, "F"}; }

// The launcher: "I" returns the standard path of the target, or refuses
// the targets named in `refused` with 356.
struct Launcher {
    std::string refused;
    RecordingFake fake{std::string(frame::kLauncher), [this](Args a) {
                           if (a[0].data[0] == 'I') {
                               const std::string id(a[2].data, 8);
                               if (refused.find(id) != std::string::npos) {
                                   text_store(a[5].bytes(), "00356");
                                   return 0;
                               }
                               text_store(a[3].bytes(), "PGMS\\" + id.substr(0, 3) + "\\" + id + ".DLL");
                           }
                           text_store(a[5].bytes(), "00000");
                           return 0;
                       }};
    // The operations in order ("IE" ...) with the target of each "I".
    std::string ops() const {
        std::string s;
        for (const auto& c : fake.calls()) s += c.args[0] == "I" ? "I:" + c.args[2] + " " : c.args[0] + " ";
        return s;
    }
};

}  // namespace erp::lkp::testing
