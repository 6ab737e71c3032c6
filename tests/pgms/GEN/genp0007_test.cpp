// The planning and production parameters GENP0007 through the scripted
// front end with the real reader and writers, on both back ends: the map
// between the record's options and the check boxes both ways, options 18
// and 19, the blank form names, the defaults copied from the record, a
// lock refused at the start and the 124-character record written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/GEN/GENP0007.hpp"
#include "routines/CHK/CHK00142.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/STDR/STDR0030.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::gen::testing::genp0007_test {
namespace {

using B = Genp0007Block;
#define AT(m) offsetof(B, m)

using erp::testing::pad;

TEST(PlanningBoxes, TheMapWorksBothWays) {
    PlanningParameters r;
    std::memset(static_cast<void*>(&r), 'N', sizeof r);
    char* bytes = reinterpret_cast<char*>(&r);
    bytes[83] = 'S';   // box 1
    bytes[123] = 'S';  // box 17
    bytes[81] = 'X';   // anything but "S" is not checked
    Genp0007Block b;
    boxes_from_record(r, b);
    EXPECT_EQ(b.boxes[0].view(), "1");
    EXPECT_EQ(b.box_17.view(), "1");
    EXPECT_EQ(b.boxes[10].view(), "0");
    EXPECT_EQ(std::string(b.boxes[0].data(), 16), "1000000000000000");
    b.boxes[3].set("1");  // box 4: record position 118
    b.boxes[4].set("?");  // box 5: anything but "1" is "N"
    PlanningParameters back;
    std::memset(static_cast<void*>(&back), ' ', sizeof back);
    boxes_to_record(b, back);
    const char* out = reinterpret_cast<const char*>(&back);
    EXPECT_EQ(out[83], 'S');
    EXPECT_EQ(out[123], 'S');
    EXPECT_EQ(out[118], 'S');
    EXPECT_EQ(out[119], 'N');
    EXPECT_EQ(out[81], 'N');
    EXPECT_EQ(out[0], ' ');  // positions that are no option stay as they were
}

// Company 01, unit UNID01 holds a record: RMP "RM001", the item ADMIN,
// options "S" at 83 and 123, options 18 and 19 "SN".
const std::string kStored = [] {
    std::string r(124, ' ');
    r.replace(0, 5, "RM001");
    r.replace(40, 5, "ADMIN");
    r.replace(55, 8, "REQ01   ");
    r.replace(63, 4, "UN  ");
    for (std::size_t p : {81, 82, 84, 85, 86, 87, 88, 89, 90, 91, 92, 117, 118, 119, 122}) r[p] = 'N';
    r[83] = 'S';
    r[123] = 'S';
    r.replace(93, 8, "MSV01   ");
    r.replace(120, 2, "SN");
    return r;
}();

class Genp0007Test : public erp::testing::RegisterScreenTest<> {
protected:
    Genp0007Test() : RegisterScreenTest(kGenp0007Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES "
               "('CHK00142', '01', 'UNID01  ', '" + kStored + "');\n"
               // The document and unit lists the screen fills at its start.
               "INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, "
               "ADOCU_GENERICO) VALUES ('01', 'UNID01  ', 'RM001', 'Requisicao', '-', 'S'), "
               "('01', 'UNID01  ', 'OP001', 'Ordem de producao', '+', 'S');\n"
               "INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO) VALUES ('UN  ', 'Unidade');\n";
    }
    std::string stored() {
        char value[124];
        std::memset(value, ' ', sizeof value);
        if (!db::read_one(ctx(), "SELECT APRMS_REGISTRO FROM GRLAPRMS WHERE APRMS_ROTINA = 'CHK00142' AND "
                                 "APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'UNID01  '",
                          {db::text(value)}))
            return "<none>";
        return std::string(value, sizeof value);
    }
};

TEST_P(Genp0007Test, LoadsTheBoxesAndSavesTheWholeRecord) {
    event('C', "MONTA-PADRAO");                                                   // 1
    event('P', "WIN-GENP0007", {{AT(boxes), "0100000000000001"}, {AT(box_17), "0"},
                                 {AT(codes) + 5 * 9, "TRS01"}, {AT(forms) + 8, "OPFORM01"},
                                 {AT(options_18_19), "XY"}});                      // 2
    run();
    EXPECT_EQ(after(0, AT(mode), 1), "A");
    EXPECT_EQ(after(0, AT(boxes), 16), "1000000000000000");
    EXPECT_EQ(after(0, AT(box_17), 1), "1");
    EXPECT_EQ(after(0, AT(options_18_19), 2), "SN");
    EXPECT_EQ(after(0, AT(item), 5), "ADMIN");
    EXPECT_EQ(after(0, AT(forms), 8), "MSV01   ");
    EXPECT_EQ(after(0, AT(codes), 5), "     ");  // the codes wait for MONTA-PADRAO
    EXPECT_EQ(after(1, AT(codes), 5), "RM001");
    EXPECT_EQ(after(1, AT(requisitioner), 8), "REQ01   ");
    EXPECT_EQ(result_after(2), "00000");
    // The record written, byte for byte: box 2 is position 84, box 16
    // position 122; the options 18 and 19 as the screen held them.
    std::string expected = kStored;
    expected.replace(76, 5, "TRS01");
    expected.replace(101, 8, "OPFORM01");
    expected[83] = 'N';
    expected[84] = 'S';
    expected[122] = 'S';
    expected[123] = 'N';
    expected.replace(120, 2, "XY");
    EXPECT_EQ(stored(), expected);
}

TEST_P(Genp0007Test, ANewRecordGetsNNAndMontaPadraoShowsWhatWasSaved) {
    RecordingFake reader{routines::CHK00142, [](Args a) { return text_store(a[2].bytes(), "00003"), 0; }};
    db::StatementRunner(ctx()).run("DELETE FROM GRLAPRMS");
    event('C', "MONTA-PADRAO", {{AT(codes), "XXXXX"}});                   // 1: blanks for a new record
    event('P', "WIN-GENP0007", {{AT(codes), "RM777"}, {AT(unit_to), "KG  "}});  // 2
    event('C', "MONTA-PADRAO", {{AT(codes), "ZZZZZ"}});                   // 3: the saved values
    event('P', "WIN-GENP0007", {{AT(codes), "RM888"}});                   // 4: a change of the saved record
    run();
    EXPECT_EQ(after(0, AT(mode), 1), "I");
    EXPECT_EQ(after(0, AT(options_18_19), 2), "NN");
    EXPECT_EQ(after(1, AT(codes), 5), "     ");
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(3, AT(codes), 5), "RM777");
    EXPECT_EQ(after(3, AT(unit_to), 4), "KG  ");
    EXPECT_EQ(result_after(4), "00000");
    const std::string r = stored();
    EXPECT_EQ(r.substr(0, 5), "RM888");
    EXPECT_EQ(r.substr(120, 2), "NN");
}

TEST_P(Genp0007Test, ABlankFormNameIsRefusedOnlyByItsOwnEvent) {
    event('P', "WIN-GENP0007", {{AT(forms), pad("", 24)}});               // 1: the save checks no name
    event('C', "NOME-PRE-IMP-OP", {{AT(forms), pad("", 24)}});            // 2
    event('C', "NOME-PRE-IMP-RM", {{AT(forms) + 16, "RMFORM  "}});        // 3
    run();
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(stored().substr(93, 8), pad("", 8));
    EXPECT_EQ(result_after(2), "00425");
    EXPECT_EQ(result_after(3), "00000");
}

TEST_P(Genp0007Test, ALockRefusedAtTheStartShowsABoxAndNoScreen) {
    RecordingFake locks{routines::CHK00250, [](Args a) { return text_store(a[6].bytes(), "00001"), 0; }};
    RecordingFake box{routines::STDR0030};
    call(program_path, area, env, conn);
    EXPECT_TRUE(fe.screens().empty());
    ASSERT_EQ(box.calls().size(), 1u);
    ASSERT_EQ(locks.calls().size(), 1u);
    EXPECT_EQ(locks.calls()[0].args[4], "GRLAPPLN");
}

TEST_P(Genp0007Test, ASaveWhoseLockIsRefusedWritesNothing) {
    int calls = 0;
    RecordingFake locks{routines::CHK00250, [&calls](Args a) {
                            return text_store(a[6].bytes(), ++calls == 1 ? "00000" : "00001"), 0;
                        }};
    event('P', "WIN-GENP0007", {{AT(codes), "RM999"}});
    run();
    EXPECT_EQ(result_after(1), "00001");
    EXPECT_EQ(stored().substr(0, 5), "RM001");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Genp0007Test);

}  // namespace
}  // namespace erp::gen::testing

// The unity unit goes on with the next test file.
#undef AT
