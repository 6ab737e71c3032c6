// CHK00234: the stock exits of an invoice line (function code, invoice type,
// invoice number and line, note number and line, partner type and code, an
// item, two dates, a number 10, out a signed quantity digits 8.3 and a
// table of 8 rows of three signed amounts digits 10.2, a result code
// digits 5).
// Function "1" reads the line's stock rows (VNDANFTR): the quantity is the
// signed sum of their quantities, and the table holds the three cost
// amounts of the first 8 rows in lot and sequence order (the rest of the
// table as the caller cleared it); "00000". A statement that fails answers
// 01599 with the outputs as they came. Any other function answers "00000"
// and changes nothing.
#include <vector>

#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00234.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {
namespace chk00234_local {
namespace {

constexpr std::size_t kExitRows = 8;

class CHK00234
    : public Writer<Tail::company_unit, 1, 1, 10, 2, 10, 3, 1, 5, 16, 8, 8, 10, 11, 288, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const ArgView& result = p(15);
        outside::set_result(result, 0);
        if (!is(p(1), "1")) return;
        db::SqlBuilder select;
        try {
            select << "SELECT ANFTR_QTD_ESTOQUE,ANFTR_CUSTO_1,ANFTR_CUSTO_2,ANFTR_CUSTO_3 FROM VNDANFTR "
                      "WHERE ANFTR_EMPRESA = ";
            select.text(f.company().bytes()) << " AND ANFTR_UNIDADE = ";
            select.text(f.unit().bytes()) << " AND ANFTR_TIPO_NOTA = ";
            select.text(p(2).bytes()) << " AND ANFTR_NUM_NOTA = ";
            select.digits(p(3).bytes()) << " AND ANFTR_LINHA_NOTA = ";
            select.digits(p(4).bytes()) << " ORDER BY ANFTR_LOTE,ANFTR_SEQUENCIA";
        } catch (const db::SqlValueError&) {
            return outside::set_result(result, messages::kReadFailed);
        }
        const auto value = [](const Text<24>& t) {
            const std::string_view v = outside::trimmed(t.view());
            return v.empty() ? Decimal() : Decimal::parse(v);
        };
        Decimal quantity;
        std::vector<Decimal> costs;
        {
            db::Query query(f.context());
            Text<24> q, c1, c2, c3;
            query.exec(select.str());
            query.bind(db::text(q));
            query.bind(db::text(c1));
            query.bind(db::text(c2));
            query.bind(db::text(c3));
            while (query.fetch()) {
                quantity = quantity + value(q);
                if (costs.size() < kExitRows * 3)
                    for (const Text<24>* c : {&c1, &c2, &c3}) costs.push_back(value(*c));
                q.clear();
                c1.clear();
                c2.clear();
                c3.clear();
            }
            query.close();
            if (query.failed()) return outside::set_result(result, messages::kReadFailed);
        }
        field_at<SNum<8, 3>>(p(13).bytes()).set(quantity);
        for (std::size_t i = 0; i < costs.size(); ++i) field_at<SNum<10, 2>>(p(14).bytes(), i * 12).set(costs[i]);
    }
};
ERP_REGISTER_PROGRAM(CHK00234, routines::CHK00234);

}  // namespace
}  // namespace chk00234_local
}  // namespace erp::pgms
