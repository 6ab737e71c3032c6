// CHK00140 program check: (1) operation text 1; (2) program id text 8, in
// and out; (3) RESULT-CODE digits 5; (4) company text 2; (5) unit text 8;
// (6) database type; (7), (8) the handles.
//
// "1": a program that was replaced by another one (a row of GRLAPRSB with a
// successor) is started under its successor: the id in (2) becomes the
// successor's. A program without such a row stays as it is. Nothing is
// refused here; a failed read leaves the id unchanged. Another operation
// does nothing.
#include "outside/routine.hpp"
#include "routines/CHK/CHK00140.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

class CHK00140 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 8, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        const auto ctx = context(args[5], args[6], args[7]);
        db::SqlBuilder sql;
        sql << "SELECT APRSB_SUBSTITUTO FROM GRLAPRSB WHERE APRSB_PROGRAMA = ";
        sql.text(args[1].str());
        Text<8> successor;
        if (read_row(ctx, sql.str(), {db::text(successor)}) == Read::Row && !successor.trimmed().empty())
            put(args[1], successor.view());
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00140, routines::CHK00140);

}  // namespace erp::outside
