// DA041N01: copies a packing list (VNDANFRO) under a new packing-list
// number, attached to the given invoice and registered on the given date
// (year, month, day).
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA041N01.hpp"

namespace erp::pgms {
namespace da041n01_local {
namespace {

constexpr std::array<db::Literal, 6> kColumns = {{"ANFRO_EMPRESA", "ANFRO_UNIDADE",
                                                  "ANFRO_NUM_ROMANEIO", "ANFRO_TIPO_NOTA",
                                                  "ANFRO_NUM_NOTA", "ANFRO_DATA_CAD"}};

// packing-list number, new packing-list number, invoice type, invoice
// number, date.
class DA041N01 : public Writer<Tail::company_unit, 10, 10, 1, 10, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column changed[] = {{"ANFRO_NUM_ROMANEIO", digits(p(2))},
                                  {"ANFRO_TIPO_NOTA", text(p(3))},
                                  {"ANFRO_NUM_NOTA", digits(p(4))},
                                  {"ANFRO_DATA_CAD", date_ymd(p(5).str())}};
        const Column where[] = {{"ANFRO_EMPRESA", text(f.company())},
                                {"ANFRO_UNIDADE", text(f.unit())},
                                {"ANFRO_NUM_ROMANEIO", digits(p(1))}};
        copy_rows(f, "VNDANFRO", kColumns, changed, where);
    }
};
ERP_REGISTER_PROGRAM(DA041N01, routines::DA041N01);

}  // namespace
}  // namespace da041n01_local
}  // namespace erp::pgms
