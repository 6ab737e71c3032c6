// The stock-document list that the transfer screen MTLP0012 opens with F2
// beside its exit and its entry document, on both back ends: it lists only
// the documents that field then accepts (the generic ones of the side's
// sign), so a code picked there is never refused, and a document of the
// sign that the field refuses is not offered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgms/MTL/MTLP0012.hpp"
#include "routines/CHK/CHK00101.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/MTL/stock_rig.hpp"
#include "tests/support/register_list_pick.hpp"

namespace erp::mtl::testing::stock_document_list_test {
namespace {

using B12 = Mtlp0012Block;
#define AT12(m) offsetof(B12, m)
#define FORM12(m) (offsetof(B12, form) + offsetof(ProjectTransferForm, m))

// Company 01, unit UNID01: the generic documents TRS (exit) and TRE (entry),
// the transfer's defaults, and the documents AJS and AJE of the same signs
// that are not generic.
std::string documents_fixture() {
    return "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
           "('CHK00096', '01', 'UNID01  ', '      20261201'), "
           "('CHK00142', '01', 'UNID01  ', '" + pad("", 40) + pad("ADMIN", 31) + "TRE  TRS  ');\n"
           "INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, "
           "ADOCU_GENERICO, ADOCU_ESTATISTICA, ADOCU_DEV_ESP, ADOCU_USA_NORMA, ADOCU_CONTA_CONTAB) VALUES "
           "('01', 'UNID01  ', 'TRS  ', 'Saida', '-', 'S', 'N', 'N', 'N', '1          '), "
           "('01', 'UNID01  ', 'TRE  ', 'Entrada', '+', 'S', 'N', 'N', 'N', '1          '), "
           "('01', 'UNID01  ', 'AJS  ', 'Ajuste saida', '-', 'N', 'N', 'N', 'N', '1          '), "
           "('01', 'UNID01  ', 'AJE  ', 'Ajuste entrada', '+', 'N', 'N', 'N', 'N', '1          ');\n";
}

class StockDocumentList : public StockScreenTest {
protected:
    StockDocumentList() : StockScreenTest(kMtlp0012Path, AT12(result), AT12(mode)) {}
    std::string fixture_sql() const override { return documents_fixture(); }
};

TEST_P(StockDocumentList, F2BesideADocumentOffersOnlyWhatTheFieldAccepts) {
    RecordingFake numbers{routines::CHK00101, [](Args a) {
                              text_store(a[12].bytes(), "00000");
                              return 0;
                          }};
    struct Side {
        const char* lookup;    // the event F2 raises beside the field
        const char* check;     // the field's own event
        std::size_t field;
        const char* offered;   // the one document the list must hold
        const char* refused;   // a document of the same sign the field refuses
    };
    const Side sides[] = {
        {"WIN-LKPW00825", "DOCUMENTO-TRCPS", FORM12(exit_doc), "TRS", "AJS"},
        {"WIN-LKPW00826", "DOCUMENTO-TRCPE", FORM12(entry_doc), "TRE", "AJE"},
    };
    for (const Side& s : sides) {
        SCOPED_TRACE(s.lookup);
        screen::ScriptedFrontEnd side_fe;
        screen::ScopedFrontEnd installed(side_fe);
        side_fe.step('C', s.lookup, {{AT12(result), "00000"}, {FORM12(doc_lookup_code), pad("", 5)}});
        erp::testing::pick_in_register_list(side_fe, s.offered);
        // The screen copies the code picked into the field and checks it.
        side_fe.step('C', s.check, {{AT12(result), "00000"}, {AT12(option_code_1), "C"}, {s.field, pad(s.offered, 5)}});
        side_fe.step('C', s.check, {{AT12(result), "00000"}, {AT12(option_code_1), "C"}, {s.field, pad(s.refused, 5)}});
        side_fe.step(' ', "", {{AT12(mode), "F"}});
        run();
        EXPECT_EQ(erp::testing::register_list_codes(side_fe), std::vector<std::string>{s.offered});
        // The screen's own pictures: at start, after the list, after each check.
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < side_fe.screens().size(); ++i)
            if (side_fe.screen_at(i).screenset != erp::testing::kRegisterListScreenset)
                shown.push_back(side_fe.screen_at(i).data);
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown[1].substr(FORM12(doc_lookup_code), 5), pad(s.offered, 5));
        EXPECT_EQ(shown[2].substr(AT12(result), 5), "00000");
        EXPECT_EQ(shown[3].substr(AT12(result), 5), "00336");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(StockDocumentList);

}  // namespace
}  // namespace erp::mtl::testing

// The unity unit goes on with the next test file.
#undef AT12
#undef FORM12
