// CHK00096 cost currencies: (1) function code text 1 ("1"); (2) record text
// 77, out; (3) RESULT-CODE; (4) company text 2; (5) unit text 8; (6)
// database type; (7), (8) the handles.
// "1" reads the company's cost record (company_parameters.hpp: positions
// 7-14 the cost closing date, year, month, day) and the company's and
// unit's three cost currencies (GRLAMCST) into positions 47-51, 52-56 and
// 57-61 of the record, the rest blank, and answers "00000"; message 3
// "Registro não cadastrado" when the company and unit have neither (record
// untouched), 1599 "Falha na Leitura do Registro selecionado" when the
// database refused a read. Another code does nothing.
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/company_parameters.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

class CHK00096 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 77, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        Text<5> currencies[3];
        const auto ctx = context(args[5], args[6], args[7]);
        CostRecord record;
        const Read stored = read_company_parameters(ctx, "CHK00096", args[3].str(), args[4].str(), record.bytes());
        if (stored == Read::Failed) {
            set_result(args[2], messages::kReadFailed);
            return 0;
        }
        if (stored == Read::None) record.clear();
        db::SqlBuilder sql;
        sql << "SELECT AMCST_MOEDA_1, AMCST_MOEDA_2, AMCST_MOEDA_3 FROM GRLAMCST WHERE AMCST_EMPRESA = ";
        sql.text(args[3].str()) << " AND AMCST_UNIDADE = ";
        sql.text(args[4].str());
        const Read found = read_row(ctx, sql.str(),
                                    {db::text(currencies[0]), db::text(currencies[1]), db::text(currencies[2])});
        if (found == Read::Failed) {
            set_result(args[2], messages::kReadFailed);
            return 0;
        }
        if (found == Read::None && stored == Read::None) {
            set_result(args[2], messages::kRecordNotFound);
            return 0;
        }
        if (found == Read::Row) {
            record.currency = currencies[0];
            record.second_currency = currencies[1];
            record.third_currency = currencies[2];
        }
        put(args[1], record.view());
        set_result(args[2], 0);
        return 0;
    }

private:
};
ERP_REGISTER_PROGRAM(CHK00096, routines::CHK00096);

}  // namespace erp::outside
