// The work centres of this installation and their resources:
//
//   CHK00145  work centre: (1) code text 1 ("1"); (2) work centre text 15;
//             out: (3) text 80 (left), (4) description text 20; (5)
//             RESULT-CODE; the routine tail. Reads the work centre of the
//             company and unit (CPRACTRB); 186 "Código ou Tabela de Centro de Trabalho não
//             Cadastrada" when there is none. Another code does nothing.
//   DA004N01  insert writer of a resource of a work centre and sub-centre
//             (CPRACCTR): work centre, sub-centre, resource (text 15 each),
//             yield factor (digits 3.2).
//   DA004R01  delete writer: operation (text 1), work centre, sub-centre,
//             resource; "1" removes that row, another operation nothing.
#include "outside/production_reads.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK.hpp"
#include "routines/DEL.hpp"
#include "routines/INS.hpp"

namespace erp::outside {
namespace {

constexpr int kMsgNoWorkCentre = 186;

class CHK00145 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 80, 20, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        if (blank(a[1])) return set_result(a[4], kMsgNoWorkCentre), 0;
        Text<20> description;
        db::SqlBuilder sql;
        sql << "SELECT ACTRB_DESCRICAO FROM CPRACTRB WHERE ACTRB_EMPRESA = ";
        sql.text(a[5].str()) << " AND ACTRB_UNIDADE = ";
        sql.text(a[6].str()) << " AND ACTRB_CENTRO_TRAB = ";
        sql.text(a[1].str());
        if (read_into(context(a[7], a[8], a[9]), sql, {db::text(description)}, a[4], kMsgNoWorkCentre))
            put(a[3], description.view());
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00145, routines::CHK00145);
}  // namespace erp::outside

namespace erp::pgms {
namespace {

class DA004N01 : public Writer<Tail::company_unit, 15, 15, 15, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column columns[] = {{"ACCTR_EMPRESA", text(f.company())},  {"ACCTR_UNIDADE", text(f.unit())},
                                  {"ACCTR_CENTRO_TRAB", text(p(1))},     {"ACCTR_SUB_CENTRO", text(p(2))},
                                  {"ACCTR_MAQUINA", text(p(3))},         {"ACCTR_FATOR_APROV", decimal(p(4), 2)}};
        f.insert("CPRACCTR", columns);
    }
};

class DA004R01 : public Writer<Tail::company_unit, 1, 15, 15, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const Column where[] = {{"ACCTR_EMPRESA", text(f.company())}, {"ACCTR_UNIDADE", text(f.unit())},
                                {"ACCTR_CENTRO_TRAB", text(p(2))},    {"ACCTR_SUB_CENTRO", text(p(3))},
                                {"ACCTR_MAQUINA", text(p(4))}};
        f.remove("CPRACCTR", where);
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(DA004N01, routines::DA004N01);
ERP_REGISTER_PROGRAM(DA004R01, routines::DA004R01);
}  // namespace erp::pgms
