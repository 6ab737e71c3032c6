// The drop-down lists of the purchasing screens, one table filler each
// (table_filler.hpp), given here as data: the program id, its parameter
// widths, its shape and its statement.
//
//   CBXP0010 buyers (GRLVCMPR): name and active flag; 100 rows of 3
//   CBXP0013 expediters (GRLVDILI): name and active flag; 99 rows of 3
//   CBXP0015 payment terms (GRLAPZPG): text; 100 rows of 3; company, unit
//   CBXP0016 places of delivery, billing and collection (SUPALOCL): text;
//            20 rows of 3
//   CBXP0017 transport conditions (SUPACTRA): text; 30 rows of 4
//   CBXP0005 purchase units (GRLAUNIM): text, three flags (whole numbers
//            only, two kept "N") and a quantity (zero); 100 rows of 5
//   CBXP0011 currencies (GRLAMOED): text; 30 rows of 6
//   CBXP0006 guide codes of import guides (SUPAGUIA): text; 50 rows of 11
//   CBXP0012 customs brokers (SUPADESP): name; 50 rows of 11
//   CBXP0004 topics of the tax-situation codes (GRLATOPI): kind and topic,
//            nothing further; 900 rows of 5; an empty register is no error
//   CBXP0007 permission groups (GRLAGRUP): text; 99 rows of 3
//   CBXP0008 menu selectors (those GRLAMENU holds): nothing further; 99
//            rows of 5
//
// An empty register answers its message (82 buyers, 98 expediters, else 3).
#include <string>
#include <vector>

#include "messages/0000.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/CBX/table_filler.hpp"
#include "routines/CBX/CBXP0004.hpp"
#include "routines/CBX/CBXP0005.hpp"
#include "routines/CBX/CBXP0006.hpp"
#include "routines/CBX/CBXP0007.hpp"
#include "routines/CBX/CBXP0008.hpp"
#include "routines/CBX/CBXP0010.hpp"
#include "routines/CBX/CBXP0011.hpp"
#include "routines/CBX/CBXP0012.hpp"
#include "routines/CBX/CBXP0013.hpp"
#include "routines/CBX/CBXP0015.hpp"
#include "routines/CBX/CBXP0016.hpp"
#include "routines/CBX/CBXP0017.hpp"
#include "runtime/call/program.hpp"

namespace erp::pgms {
namespace {

constexpr std::size_t kNameActive[] = {20, 1};
constexpr std::size_t kText[] = {20};
constexpr std::size_t kUnitDetails[] = {20, 1, 1, 1, 11};

struct ListDef {
    std::string_view path;
    FillerShape shape;
    std::vector<std::size_t> params;
    db::Literal select;
};

class PurchasingList : public TableFiller {
public:
    explicit PurchasingList(const ListDef& d) : TableFiller(d.shape), def_(d) {}
    std::span<const std::size_t> parameters() const override { return def_.params; }

private:
    void statement(db::SqlBuilder& sql, Args) const override { sql << def_.select; }
    const ListDef& def_;
};

const std::vector<ListDef>& lists() {
    static const std::vector<ListDef> all = {
        {routines::CBXP0010, {2, kNameActive, 100, 100, messages::kBuyerNotFound},
         {1, 2, 20, 1, 3, 300, 5, 15, 4, 4},
         "SELECT COMPRADOR, DESC_COMPRADOR, ATIVO FROM GRLVCMPR ORDER BY COMPRADOR"},
        {routines::CBXP0013, {2, kNameActive, 99, 99, messages::kExpediterNotFound},
         {1, 2, 20, 1, 2, 297, 5, 15, 4, 4},
         "SELECT DILIGENCIADOR, DESC_DILIGENCIADOR, ATIVO FROM GRLVDILI ORDER BY DILIGENCIADOR"},
        {routines::CBXP0015, {2, kText, 100, 100, messages::kRecordNotFound},
         {1, 2, 20, 3, 300, 5, 2, 8, 15, 4, 4},
         "SELECT APZPG_PRAZO_PAG, APZPG_DESC_ABREV FROM GRLAPZPG ORDER BY APZPG_PRAZO_PAG"},
        {routines::CBXP0016, {2, kText, 20, 20, messages::kRecordNotFound},
         {1, 2, 20, 2, 60, 5, 15, 4, 4},
         "SELECT ALOCL_CODIGO, ALOCL_DESCRICAO FROM SUPALOCL ORDER BY ALOCL_CODIGO"},
        {routines::CBXP0017, {3, kText, 30, 30, messages::kRecordNotFound},
         {1, 3, 20, 2, 120, 5, 15, 4, 4},
         "SELECT ACTRA_CODIGO, ACTRA_DESCRICAO FROM SUPACTRA ORDER BY ACTRA_CODIGO"},
        {routines::CBXP0005, {4, kUnitDetails, 100, 100, messages::kRecordNotFound},
         {1, 4, 20, 1, 1, 1, 11, 3, 500, 5, 15, 4, 4},
         "SELECT AUNIM_CODIGO, SUBSTR(AUNIM_DESCRICAO, 1, 20), COALESCE(AUNIM_FLAG_INTEIRA, 'N'), 'N', 'N', '00000000000' "
         "FROM GRLAUNIM ORDER BY AUNIM_CODIGO"},
        {routines::CBXP0011, {5, kText, 30, 30, messages::kRecordNotFound},
         {1, 5, 20, 2, 180, 5, 15, 4, 4},
         "SELECT AMOED_CODIGO, AMOED_DESCRICAO FROM GRLAMOED ORDER BY AMOED_CODIGO"},
        {routines::CBXP0006, {10, kText, 50, 50, messages::kRecordNotFound},
         {1, 10, 20, 2, 550, 5, 15, 4, 4},
         "SELECT AGUIA_CODIGO, AGUIA_DESCRICAO FROM SUPAGUIA ORDER BY AGUIA_CODIGO"},
        {routines::CBXP0012, {10, kText, 50, 50, messages::kRecordNotFound},
         {1, 10, 20, 2, 550, 5, 15, 4, 4},
         "SELECT ADESP_CODIGO, ADESP_NOME FROM SUPADESP ORDER BY ADESP_CODIGO"},
        {routines::CBXP0004, {4, {}, 900, 90, 0},  // no message when empty
         {1, 4, 3, 4500, 5, 15, 4, 4},
         "SELECT ATOPI_TIPO || ATOPI_TOPICO FROM GRLATOPI ORDER BY ATOPI_TIPO, ATOPI_TOPICO"},
        {routines::CBXP0007, {2, kText, 99, 90, messages::kRecordNotFound},
         {1, 2, 20, 2, 297, 5, 15, 4, 4},
         "SELECT AGRUP_CODIGO, AGRUP_DESCRICAO FROM GRLAGRUP ORDER BY AGRUP_CODIGO"},
        {routines::CBXP0008, {4, {}, 99, 90, messages::kRecordNotFound},
         {1, 4, 2, 495, 5, 15, 4, 4},
         "SELECT DISTINCT AMENU_SELETOR FROM GRLAMENU ORDER BY AMENU_SELETOR"},
    };
    return all;
}

const bool registered = [] {
    for (const ListDef& d : lists())
        Registry::instance().add(std::string(d.path), [&d] { return std::make_unique<PurchasingList>(d); });
    return true;
}();

}  // namespace
}  // namespace erp::pgms
