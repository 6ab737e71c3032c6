// The register screens of the catalogue and a demo record each loads by
// its key, and the save the description's F5 raises: shared by the tests
// that drive those screens on the demo database.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/screen/description.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/caller_area.hpp"
#include "tests/support/testdb.hpp"

namespace erp::screen::testing {

// The area a screen of the catalogue is started with on the demo database:
// the demo's unit and its administrator.
inline CommonArea demo_admin_area(std::string_view path) {
    CommonArea area = erp::testing::test_caller_area(path);
    area.unit.set("MATRIZ");
    area.user_id.set("ADMIN");
    return area;
}

// Runs the screenset's program once as the demo's administrator on `db`,
// with the script of `fe`.
inline void run_as_demo_admin(const std::string& screenset, const erp::testing::TestDatabase& db,
                              ScriptedFrontEnd& fe) {
    const std::string path = screenset + ".DLL";
    CommonArea area = demo_admin_area(path);
    char env[4], conn[4];
    std::memcpy(env, db.env_handle, 4);
    std::memcpy(conn, db.conn_handle, 4);
    ScopedFrontEnd scoped(fe);
    call(path, area, env, conn);
    cancel(path);
}

// A key typed into fields named as in the description, then the event that
// reads it.
struct Typed {
    const char* field;
    const char* value;  // padded with blanks to the field
};
struct LoadStep {
    const char* event;
    std::vector<Typed> typed;
    bool of_key = true;  // false: a value of the record typed after the load
};
struct RegisterScreenCase {
    const char* screenset;
    std::vector<LoadStep> load;  // a stored record of the demo
    const char* fixture = "";    // what the demo lacks for the record to load clean
};

// The register screens and a demo record each loads. The screens whose
// save needs no field (GENP0005, GENP0007) publish none and are walked for
// the load alone.
inline const std::vector<RegisterScreenCase>& register_screens() {
    static const std::vector<RegisterScreenCase> cases = {
        {"PGMS\\GEN\\GENP0009", {{"CHAVE", {{"CLASSIFICATION", "9026.20.10"}, {"FISCAL-CODE", "5102"}}}}},
        // The demo's users have no unit, which the load checks.
        {"PGMS\\GEN\\GENP0006", {{"MATRICULA", {{"USER", "ADMIN"}}}},
         "UPDATE GRLAMATR SET AMATR_ORGAO = 'JOSE    ' WHERE AMATR_MATRICULA = 'ADMIN          '"},
        {"PGMS\\PRD\\PRDP0004", {{"RECURSO", {{"MACHINE", "FURAD-01"}}}, {"QUALIFICACAO", {{"QUALIFICATION", "45"}}}}},
        {"PGMS\\PRD\\PRDP0005", {{"RECURSO", {{"MACHINE", "FURAD-01"}}}, {"QUALIFICACAO", {}}}},
        {"PGMS\\PRD\\PRDP0003",
         {{"CENTRO-TRABALHO", {{"WORK-CENTRE", "FABRICA-1"}}},
          {"SUBCENTRO", {{"SUBCENTRE", "USINAGEM"}}},
          {"RECURSO", {{"RESOURCE", "FURAD-01"}}, false}}},
        // The demo's operations have no production lot nor minimum yet,
        // which a save of the operation needs.
        {"PGMS\\PRD\\PRDP0006",
         {{"NUMERO-OP", {{"ORDER", "0000000501"}}}, {"OPERACAO-FO", {{"OPERATION", "00010"}}}},
         "UPDATE CPRAOPOP SET AOPOP_LOTE_PROD = 100, AOPOP_PERC_MINIMO = 90 WHERE AOPOP_NUM_OP = '0000000501' "
         "AND AOPOP_OPERACAO = '00010'"},
        {"PGMS\\SCH\\SCHP0001",
         {{"NUMERO-OP", {{"ORDER", "0000000503"}}},
          {"MOSTRA-DADOS", {{"SELECTED", "0001"}}, false}}},
        {"PGMS\\PRD\\PRDP0001",
         {{"DATA-INI-APON", {{"START-DATE", "08042024"}}},
          {"HORA-INI-APON", {{"START-TIME-TYPED", "080000"}}},
          {"WIN-PRDP0001", {{"KIND", "R"}, {"RESOURCE", "PRENSA-01"}}}}},
        {"PGMS\\GEN\\GENP0005", {{"RECURSO", {{"MACHINE", "FURAD-01"}}}}},
        {"PGMS\\GEN\\GENP0007", {}},
    };
    return cases;
}


// The save the description's F5 raises on its first window, and what the
// key sets before it ("MODE" "I"), as settings of the data block.
struct SaveKey {
    std::string event;
    std::vector<FieldSetting> sets;
};
inline SaveKey save_key(const Description& d, const ScreenLayout& layout, const std::vector<FieldDef>& fields) {
    SaveKey out;
    if (const KeyBinding* k = d.windows.front().key("F5"))
        for (const Step& s : k->steps) {
            if (s.kind == Step::Kind::Raise && s.letter == 'P') {
                out.event = s.event;
                break;
            }
            if (s.kind != Step::Kind::Set) continue;
            if (s.name == "MODE") out.sets.push_back({layout.mode_offset, s.value.substr(0, 1)});
            for (const FieldDef& f : fields)
                if (f.name == s.name) out.sets.push_back({f.offset, s.value.substr(0, f.width)});
        }
    return out;
}


}  // namespace erp::screen::testing
