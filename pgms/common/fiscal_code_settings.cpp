#include "pgms/common/fiscal_code_settings.hpp"

#include "routines/CHK/CHK00165.hpp"

namespace erp::pgms {

const std::string_view fiscal_code_settings_path = routines::CHK00165;

int read_fiscal_code(char function, Text<4>& code, FiscalCodeSettings& settings, const ArgView& result,
                     const SessionTail& tail) {
    char op[1] = {function};
    std::vector<ArgView> a{ArgView{op, 1}, arg(code)};
    settings.outputs(a);
    for (const ArgView v : {result, tail.company, tail.unit, tail.database_type, tail.env, tail.conn})
        a.push_back(v);
    return Registry::instance().call(fiscal_code_settings_path, Args(a.data(), a.size()));
}

}  // namespace erp::pgms
