// CHK00163 company record of the fiscal file: function "1", the
// 176-character record (company_parameters.hpp), blank when none is stored.
// Positions 78-88 and 89-99 hold the two codes the fiscal file's block-H
// item lines carry. The store keeps 160 characters: positions 161-176 come
// back blank.
#include "outside/company_parameters.hpp"
#include "routines/CHK/CHK00163.hpp"

namespace erp::outside {
namespace {
struct CHK00163 : ParameterReader<176> {
    CHK00163() : ParameterReader("CHK00163", {}) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00163, routines::CHK00163);
}  // namespace erp::outside
