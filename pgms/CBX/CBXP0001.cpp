// CBXP0001: list filler of the generic stock documents of negative sign of
// the company and unit (GRLADOCU), for the stock-transfer, reversal and
// register screens: the codes in code order, and for a chosen code its
// description, sign, generic, statistics, special-return and uses-norm
// flags and accounting account. Empty table: message 336 "Código ou Tabela
// de Documentos de Estoque Inexistente". CBXP0014 is the same filler of the
// documents of positive sign (the entry documents of the stock screens).
// CBXP0025 and CBXP0026 are the same two in lists of 50 rows, for the
// requisition and production-order documents of the planning parameters.
#include <memory>

#include "pgms/CBX/table_filler.hpp"
#include "routines/CBX/CBXP0001.hpp"
#include "routines/CBX/CBXP0014.hpp"
#include "routines/CBX/CBXP0025.hpp"
#include "routines/CBX/CBXP0026.hpp"

namespace erp::pgms {
namespace {

// description, sign, generic, statistics, special return, uses norm, account
constexpr std::size_t kDetails[] = {80, 1, 1, 1, 1, 1, 11};
// The transfer lists (90 rows of 6) and the planning lists (50 rows of 6).
constexpr FillerShape kShape{5, kDetails, 90, 90, 336};
constexpr FillerShape kShortShape{5, kDetails, 50, 50, 336};
using LongList = Params<1, 5, 80, 1, 1, 1, 1, 1, 11, 2, 90 * 6, 5, 2, 8, 15, 4, 4>;
using ShortList = Params<1, 5, 80, 1, 1, 1, 1, 1, 11, 2, 50 * 6, 5, 2, 8, 15, 4, 4>;

// operation, code, the seven details, count, list, RESULT-CODE, company,
// unit, database type, the two handles.
class CBXP0001 : public TableFiller {
public:
    CBXP0001(char sign, bool short_list)
        : TableFiller(short_list ? kShortShape : kShape), sign_(sign), short_list_(short_list) {}
    std::span<const std::size_t> parameters() const override {
        return short_list_ ? ShortList::list() : LongList::list();
    }

private:
    void statement(db::SqlBuilder& sql, Args args) const override {
        sql << "SELECT ADOCU_CODIGO,ADOCU_DESCRICAO,ADOCU_SINAL,ADOCU_GENERICO,ADOCU_ESTATISTICA,ADOCU_DEV_ESP,"
               "ADOCU_USA_NORMA,ADOCU_CONTA_CONTAB FROM GRLADOCU WHERE ADOCU_EMPRESA = ";
        sql.text(args[12].str()) << " AND ADOCU_UNIDADE = ";
        sql.text(args[13].str()) << " AND ADOCU_SINAL = ";
        sql.text(std::string_view(&sign_, 1)) << " AND ADOCU_GENERICO = 'S' ORDER BY ADOCU_CODIGO";
    }
    char sign_;
    bool short_list_;
};
const bool document_fillers_registered = [] {
    Registry::instance().add(routines::CBXP0001, [] { return std::make_unique<CBXP0001>('-', false); });
    Registry::instance().add(routines::CBXP0014, [] { return std::make_unique<CBXP0001>('+', false); });
    Registry::instance().add(routines::CBXP0025, [] { return std::make_unique<CBXP0001>('-', true); });
    Registry::instance().add(routines::CBXP0026, [] { return std::make_unique<CBXP0001>('+', true); });
    return true;
}();

}  // namespace
}  // namespace erp::pgms
