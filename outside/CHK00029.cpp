// CHK00029 quotation value components: (1) the value-column table, 190
// characters out: ten entries of code (digits 2), name (text 15) and the two
// price flags (text 1 each), entry n for AITFR_VALOR_n of SUPAITFR; (2)
// RESULT-CODE; (3) database type; (4), (5) the handles. The components are
// the rows of SUPACPVL whose code is "01" to "10"; an entry without a row
// keeps what the caller put in it. "00000", or 01599 ("Falha na Leitura do
// Registro selecionado") when the table cannot be read.
#include "outside/routine.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00029.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

class CHK00029 : public Program {
public:
    static constexpr std::size_t kEntries = 10, kEntryWidth = sizeof(QuotationComponent);

    std::span<const std::size_t> parameters() const override {
        return Params<kEntries * kEntryWidth, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const ArgView& table = args[0];
        char code[2], name[15], flag_1[1], flag_2[1];
        db::Query query(context(args[2], args[3], args[4]));
        query.exec("SELECT ACPVL_CODIGO,ACPVL_NOME,ACPVL_FLAG_1,ACPVL_FLAG_2 FROM SUPACPVL "
                   "ORDER BY ACPVL_CODIGO");
        query.bind(db::digits(code));
        query.bind(db::text(name));
        query.bind(db::text(flag_1));
        query.bind(db::text(flag_2));
        while (query.fetch()) {
            const int n = (code[0] - '0') * 10 + (code[1] - '0');
            if (n < 1 || n > static_cast<int>(kEntries)) continue;
            QuotationComponent& entry = field_at<QuotationComponent>(table.bytes(), (n - 1) * kEntryWidth);
            copy_bytes(entry.number.data(), code, sizeof code);
            entry.name.set({name, sizeof name});
            entry.flag_1.set({flag_1, sizeof flag_1});
            entry.flag_2.set({flag_2, sizeof flag_2});
        }
        query.close();
        set_result(args[1], query.failed() ? 1599 : 0);
        return query.last_rc();
    }
};
ERP_REGISTER_PROGRAM(CHK00029, routines::CHK00029);

}  // namespace erp::outside
