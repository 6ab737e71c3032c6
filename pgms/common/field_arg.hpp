// A routine argument typed by the field it holds. The records of the long
// argument lists (line_check_call.hpp, invoice_generation_call.hpp,
// line_builder_call.hpp) declare each member as the field the routine takes
// there: text of n characters, digits with their decimals. A field of that
// type binds to the member as it is; a field of another width or kind does
// not compile, so two arguments of the same width but of different kinds
// cannot change places unseen.
//
// Bytes that come without a field type (a caller's own argument handed on,
// a slice of a parameter record) are said to hold the member's field with
// `as<F>(view)`: the call site then reads what it claims.
#pragma once

#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

template <class F>
class FieldArg {
public:
    FieldArg(F& field) : view_(arg(field)) {}  // NOLINT: a field binds as it is

    // `view` taken as the bytes of an F, as they are (the call checks the width).
    static FieldArg of(ArgView view) { return FieldArg(view); }

    const ArgView& view() const { return view_; }

private:
    explicit FieldArg(ArgView view) : view_(view) {}
    ArgView view_;
};

// Bytes without a field type said to hold an F.
template <class F>
FieldArg<F> as(ArgView view) {
    return FieldArg<F>::of(view);
}

}  // namespace erp::pgms
