// The company's parameter records of the wider suite, kept in GRLAPRMS: one
// record per reader routine, company and unit. The readers take (1) function
// code text 1; (2) the record (out); then the routine tail: (3) RESULT-CODE,
// (4) company text 2, (5) unit text 8, (6) database type, (7), (8) the
// handles. Function "1" answers "00000" with the stored record (blank-padded
// to the record's width), or, when the company and unit have none, with the
// reader's defaults: blanks, and zeros or known values at the positions its
// callers read as digits. A database failure answers 1599 "Falha na Leitura
// do Registro selecionado" with the record untouched. Another code changes
// nothing.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "messages/read_failed.hpp"
#include "outside/routine.hpp"

namespace erp::outside {

// What the record holds at a position (from 1) when nothing is stored.
struct ParameterDefault {
    std::size_t position;
    std::string_view value;
};

// Reads the stored record of routine `id` for the company and unit into
// `record` (blank-padded). Row when one is stored, None when not (record
// untouched), Failed when the database refused the read (reported).
Read read_company_parameters(const db::DbContext& ctx, std::string_view id, std::string_view company,
                             std::string_view unit, std::span<char> record);

// `record` as blanks with the defaults written in.
void default_parameters(std::span<char> record, std::span<const ParameterDefault> defaults);

template <std::size_t N>
class ParameterReader : public Program {
public:
    ParameterReader(std::string_view id, std::span<const ParameterDefault> defaults)
        : id_(id), defaults_(defaults) {}

    std::span<const std::size_t> parameters() const override { return Params<1, N, 5, 2, 8, 15, 4, 4>::list(); }

    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        char record[N];
        const Read r = read_company_parameters(context(args[5], args[6], args[7]), id_, args[3].str(),
                                               args[4].str(), {record, N});
        if (r == Read::Failed) {
            set_result(args[2], messages::kReadFailed);
            return 0;
        }
        if (r == Read::None) default_parameters({record, N}, defaults_);
        put(args[1], std::string_view(record, N));
        set_result(args[2], 0);
        return 0;
    }

private:
    std::string_view id_;
    std::span<const ParameterDefault> defaults_;
};

}  // namespace erp::outside
