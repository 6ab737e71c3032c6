// The table writers of the allocations of a production order (ADMAALOC) and
// of their process-data texts (ADMADPRC), as the allocation screen SCHP0001
// calls them; each ends with company, unit, database type and the handles.
// - DA001N01 inserts an allocation: order digits 10, list text 1, line
//   digits 3, complement digits 2, component text 16, revision text 2,
//   process note text 50, process number digits 5, process sequence digits
//   3, allocated quantity digits 8.3, quantity used digits 8.10, origin
//   text 1, pieces digits 5, length digits 8.3, width digits 8.3; nothing
//   served yet.
// - DA001C01 updates one: order, list, line, complement, component,
//   revision, note, process number and sequence, new allocated quantity,
//   previous allocated quantity (not stored), quantity used, pieces, length,
//   width.
// - DA001C02 gives the complements of a list line (every complement but
//   "00") the base allocation's revision, note, process number and
//   sequence, length and width: order, list, line, revision, note, process
//   number, process sequence, length, width.
// - DA059N01 inserts a process-data text: order, list, line, complement,
//   text 5445 (kept without its trailing blanks).
#include <array>

#include "pgms/common/writer.hpp"
#include "routines/INS/DA001N01.hpp"
#include "routines/INS/DA059N01.hpp"
#include "routines/UPD/DA001C01.hpp"
#include "routines/UPD/DA001C02.hpp"

namespace erp::pgms {
namespace {

std::string_view without_trailing_blanks(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

std::array<Column, 6> allocation_key(const WriterFrame& f, const ParamList& p) {
    return {{{"AALOC_EMPRESA", text(f.company())},
             {"AALOC_UNIDADE", text(f.unit())},
             {"AALOC_NUM_OP", digits(p(1))},
             {"AALOC_LISTA", text(p(2))},
             {"AALOC_LINHA", digits(p(3))},
             {"AALOC_COMPL", digits(p(4))}}};
}

class DA001N01 : public Writer<Tail::company_unit, 10, 1, 3, 2, 16, 2, 50, 5, 3, 11, 18, 1, 5, 11, 11> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::array<Column, 12> values{{{"AALOC_ORIGEM", text(p(12))},
                                             {"AALOC_COD_ITEM", text(p(5))},
                                             {"AALOC_REVISAO", text(p(6))},
                                             {"AALOC_OBS_PROCESSO", text(p(7))},
                                             {"AALOC_NUM_PROCESSO", digits(p(8))},
                                             {"AALOC_SEQ_PROCESSO", digits(p(9))},
                                             {"AALOC_QTD_REQ", decimal(p(10), 3)},
                                             {"AALOC_QTD_ATENDIDA", constant(db::Literal{"0"})},
                                             {"AALOC_QTD_UTIL", decimal(p(11), 10)},
                                             {"AALOC_NRO_PECAS", decimal(p(13), 0)},
                                             {"AALOC_COMPRIMENTO", decimal(p(14), 3)},
                                             {"AALOC_LARGURA", decimal(p(15), 3)}}};
        f.insert("ADMAALOC", join(allocation_key(f, p), values));
    }
};
ERP_REGISTER_PROGRAM(DA001N01, routines::DA001N01);

class DA001C01 : public Writer<Tail::company_unit, 10, 1, 3, 2, 16, 2, 50, 5, 3, 11, 11, 18, 5, 11, 11> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"AALOC_COD_ITEM", text(p(5))},
                              {"AALOC_REVISAO", text(p(6))},
                              {"AALOC_OBS_PROCESSO", text(p(7))},
                              {"AALOC_NUM_PROCESSO", digits(p(8))},
                              {"AALOC_SEQ_PROCESSO", digits(p(9))},
                              {"AALOC_QTD_REQ", decimal(p(10), 3)},
                              {"AALOC_QTD_UTIL", decimal(p(12), 10)},
                              {"AALOC_NRO_PECAS", decimal(p(13), 0)},
                              {"AALOC_COMPRIMENTO", decimal(p(14), 3)},
                              {"AALOC_LARGURA", decimal(p(15), 3)}};
        f.update("ADMAALOC", set, allocation_key(f, p));
    }
};
ERP_REGISTER_PROGRAM(DA001C01, routines::DA001C01);

class DA001C02 : public Writer<Tail::company_unit, 10, 1, 3, 2, 50, 5, 3, 11, 11> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"AALOC_REVISAO", text(p(4))},
                              {"AALOC_OBS_PROCESSO", text(p(5))},
                              {"AALOC_NUM_PROCESSO", digits(p(6))},
                              {"AALOC_SEQ_PROCESSO", digits(p(7))},
                              {"AALOC_COMPRIMENTO", decimal(p(8), 3)},
                              {"AALOC_LARGURA", decimal(p(9), 3)}};
        const auto key = allocation_key(f, p);
        f.statement([&](db::SqlBuilder& sql) {
            update_text(sql, "ADMAALOC", set, Columns(key).first(5));
            sql << " AND AALOC_COMPL <> '00'";
        });
    }
};
ERP_REGISTER_PROGRAM(DA001C02, routines::DA001C02);

class DA059N01 : public Writer<Tail::company_unit, 10, 1, 3, 2, 5445> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column cols[] = {{"ADPRC_EMPRESA", text(f.company())},
                               {"ADPRC_UNIDADE", text(f.unit())},
                               {"ADPRC_NUM_OP", digits(p(1))},
                               {"ADPRC_LISTA", text(p(2))},
                               {"ADPRC_LINHA", digits(p(3))},
                               {"ADPRC_COMPL", digits(p(4))},
                               {"ADPRC_TEXTO", text(without_trailing_blanks(p(5).str()))}};
        f.insert("ADMADPRC", cols);
    }
};
ERP_REGISTER_PROGRAM(DA059N01, routines::DA059N01);

}  // namespace
}  // namespace erp::pgms
