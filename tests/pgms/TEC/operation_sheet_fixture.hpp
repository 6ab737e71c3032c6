// What the operation-sheet screens' tests share: PECA-A with revisions 01
// and 02 (current) and the sheet revision 01 of revision 02 (not
// effective), PECA-B with revision 01 and no sheet; the session of user
// ANA, company 01, unit UNID01.
#pragma once

#include <string>

#include "routines/CBX/CBXP0002.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::tec::testing {

inline std::string items_and_revisions_sql() {
    return "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES "
           "('PECA-A          ', 'Peca A', 'AT', 'PC  '), ('PECA-B          ', 'Peca B', 'AT', 'PC  ');\n"
           "INSERT INTO ENGAIREV (AIREV_COD_ITEM, AIREV_REVISAO, AIREV_DATA) VALUES "
           "('PECA-A          ', '01', '20250101'), ('PECA-A          ', '02', '20260101'), "
           "('PECA-B          ', '01', '20260101');\n"
           "INSERT INTO ENGAFORV (AFORV_COD_ITEM, AFORV_REV_ITEM, AFORV_REV_FO, AFORV_DATA_REV, AFORV_USUARIO, "
           "AFORV_DATA_EFET) VALUES ('PECA-A          ', '02', '01', '20261101', 'ANA', '00000000');\n";
}

// A screen of the operation sheets started from the menu with the session
// record, its settings kept per company and unit.
class OperationSheetTest : public erp::testing::RegisterScreenTest<SessionRecord> {
protected:
    OperationSheetTest(std::string_view path, std::size_t result_at, std::size_t mode_at, const char* reader)
        : RegisterScreenTest(path, result_at, mode_at, routines::CHK00056), reader_(reader) {}
    void SetUp() override {
        RegisterScreenTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        erp::testing::fill_test_session(session);
    }
    void TearDown() override {
        cancel(reader_);
        cancel(routines::CBXP0002);
        RegisterScreenTest::TearDown();
    }

    SessionRecord& session = area;

private:
    const char* reader_;
};

}  // namespace erp::tec::testing
