// The writers of the operation sheets, each inside its caller's
// transaction (database type and the two handles after the parameters,
// company and unit before them where named):
//   DA015N01 operation insert (ENGAFOOP): item text 16, item revision
//            text 2, sheet revision text 2, operation digits 5,
//            sub-number digits 2, subcentre text 15, qualification text 2,
//            first time and execution time digits 8 (2 decimals), lot and
//            quantity digits 11 (3 decimals), percentage digits 5
//            (2 decimals), a value digits 3, an indicator text 1;
//   DA015C01 operation update: the same without the indicator, keyed by
//            item, revisions, operation and sub-number;
//   DA015R01 operation delete: operation "3", item, revisions, operation,
//            sub-number; another operation changes nothing;
//   DA014N01 sheet revision insert (ENGAFORV): item, revisions, USER-ID
//            text 15, revision date digits 8 (day, month, year), company,
//            unit; not effective ("00000000");
//   DA014C01 sheet revision update: item, revisions, revision date;
//   DA014R01 sheet revision delete: operation "2", item, revisions; the
//            revision goes with its description texts and its operations;
//   DA013N01 description insert (ENGAFODS): item, revisions, kind text 1,
//            the text (99 lines of 55);
//   DA013R01 description delete: operation "2", item, revisions, a kind
//            text 1 and two digits (not used): every text of the revision.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA013R01.hpp"
#include "routines/DEL/DA014R01.hpp"
#include "routines/DEL/DA015R01.hpp"
#include "routines/INS/DA013N01.hpp"
#include "routines/INS/DA014N01.hpp"
#include "routines/INS/DA015N01.hpp"
#include "routines/UPD/DA014C01.hpp"
#include "routines/UPD/DA015C01.hpp"

namespace erp::pgms {
namespace {

// The key of an operation: ENGAFOOP's columns with parameters `at`.. of p.
std::array<Column, 5> operation_key(const ParamList& p, std::size_t at) {
    return {{{"AFOOP_COD_ITEM", text(p(at))},
             {"AFOOP_REV_ITEM", text(p(at + 1))},
             {"AFOOP_REV_FO", text(p(at + 2))},
             {"AFOOP_OPERACAO", text(p(at + 3))},
             {"AFOOP_SUB_OPER", text(p(at + 4))}}};
}
std::array<Column, 8> operation_values(const ParamList& p) {
    return {{{"AFOOP_SUBCENTRO", text(p(6))},
             {"AFOOP_QUALIFICACAO", text(p(7))},
             {"AFOOP_TEMPO_PREP", decimal(p(8), 2)},
             {"AFOOP_TEMPO_EXEC", decimal(p(9), 2)},
             {"AFOOP_LOTE", decimal(p(10), 3)},
             {"AFOOP_QUANTIDADE", decimal(p(11), 3)},
             {"AFOOP_PERCENTUAL", decimal(p(12), 2)},
             {"AFOOP_VALOR", text(p(13))}}};
}

class DA015N01 : public Writer<Tail::database_only, 16, 2, 2, 5, 2, 15, 2, 8, 8, 11, 11, 5, 3, 1> {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto cols = join(join(operation_key(p, 1), operation_values(p)),
                               std::array<Column, 1>{{{"AFOOP_INDICADOR", text(p(14))}}});
        f.insert("ENGAFOOP", cols);
    }
};
ERP_REGISTER_PROGRAM(DA015N01, routines::DA015N01);

class DA015C01 : public Writer<Tail::database_only, 16, 2, 2, 5, 2, 15, 2, 8, 8, 11, 11, 5, 3> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.update("ENGAFOOP", operation_values(p), operation_key(p, 1));
    }
};
ERP_REGISTER_PROGRAM(DA015C01, routines::DA015C01);

class DA015R01 : public Writer<Tail::database_only, 1, 16, 2, 2, 5, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (is(p(1), "3")) f.remove("ENGAFOOP", operation_key(p, 2));
    }
};
ERP_REGISTER_PROGRAM(DA015R01, routines::DA015R01);

std::array<Column, 3> revision_key(const ParamList& p, std::size_t at, const char* prefix) {
    const std::string_view pre(prefix);
    if (pre == "AFODS")
        return {{{"AFODS_COD_ITEM", text(p(at))}, {"AFODS_REV_ITEM", text(p(at + 1))},
                 {"AFODS_REV_FO", text(p(at + 2))}}};
    if (pre == "AFOOP")
        return {{{"AFOOP_COD_ITEM", text(p(at))}, {"AFOOP_REV_ITEM", text(p(at + 1))},
                 {"AFOOP_REV_FO", text(p(at + 2))}}};
    return {{{"AFORV_COD_ITEM", text(p(at))}, {"AFORV_REV_ITEM", text(p(at + 1))},
             {"AFORV_REV_FO", text(p(at + 2))}}};
}

class DA014N01 : public Writer<Tail::company_unit, 16, 2, 2, 15, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto cols = join(revision_key(p, 1, "AFORV"),
                               std::array<Column, 3>{{{"AFORV_DATA_REV", date_dmy(p(5))},
                                                      {"AFORV_USUARIO", text(p(4))},
                                                      {"AFORV_DATA_EFET", constant(db::Literal{"'00000000'"})}}});
        f.insert("ENGAFORV", cols);
    }
};
ERP_REGISTER_PROGRAM(DA014N01, routines::DA014N01);

class DA014C01 : public Writer<Tail::database_only, 16, 2, 2, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"AFORV_DATA_REV", date_dmy(p(4))}};
        f.update("ENGAFORV", set, revision_key(p, 1, "AFORV"));
    }
};
ERP_REGISTER_PROGRAM(DA014C01, routines::DA014C01);

class DA014R01 : public Writer<Tail::database_only, 1, 16, 2, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "2")) return;
        f.remove("ENGAFODS", revision_key(p, 2, "AFODS"));
        f.remove("ENGAFOOP", revision_key(p, 2, "AFOOP"));
        f.remove("ENGAFORV", revision_key(p, 2, "AFORV"));
    }
};
ERP_REGISTER_PROGRAM(DA014R01, routines::DA014R01);

class DA013N01 : public Writer<Tail::database_only, 16, 2, 2, 1, 5445> {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto cols = join(revision_key(p, 1, "AFODS"),
                               std::array<Column, 2>{{{"AFODS_TIPO", text(p(4))}, {"AFODS_TEXTO", text(p(5))}}});
        f.insert("ENGAFODS", cols);
    }
};
ERP_REGISTER_PROGRAM(DA013N01, routines::DA013N01);

class DA013R01 : public Writer<Tail::database_only, 1, 16, 2, 2, 1, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (is(p(1), "2")) f.remove("ENGAFODS", revision_key(p, 2, "AFODS"));
    }
};
ERP_REGISTER_PROGRAM(DA013R01, routines::DA013R01);

}  // namespace
}  // namespace erp::pgms
