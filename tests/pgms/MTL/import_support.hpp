// What the import frame's tests share: a temporary import folder, the run's
// batch list and parameter file, a server clock that the test controls, and
// prepared documents for fake readers.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "pgms/MTL/import_frame.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::testing {

namespace fs = std::filesystem;

using erp::testing::TempFolder;

inline std::string read_file(const fs::path& p) { return erp::testing::file_bytes(p); }

// The server clock: "20240531" and a time that moves on by one
// ten-thousandth of a second at every call, unless the test holds it.
class Clock {
public:
    Clock()
        : fake_(routines::STDR0033, [this](Args a) {
              ++calls_;
              char stamp[32];
              std::snprintf(stamp, sizeof stamp, "20240531%02d%02d%02d%04d", 14, 5, 9, ticks_ % 10000);
              if (held_ > 0) --held_;
              else if (held_ == 0) ++ticks_;
              text_store(a[0].bytes(), stamp);
              return 0;
          }) {}
    // The next `calls` readings give the same time as the one before them
    // (-1: for ever).
    void hold(int calls) { held_ = calls; }
    int calls() const { return calls_; }

private:
    int ticks_ = 0;
    int held_ = 0;
    int calls_ = 0;
    ScopedFake fake_;
};

// A 44-digit access key ending in `n`.
inline std::string access_key(int n) {
    char k[45];
    std::snprintf(k, sizeof k, "3524051234567800019555001%019d", n);
    return k;
}

// A document of `lines` lines with `lots` lots each, `installments`
// installments and `references` referenced keys, under access key `key`.
inline ReadResult document(const std::string& key, int lines = 1, int lots = 0, int installments = 0,
                           int references = 0) {
    ReadResult r;
    r.document_type = 'N';
    r.access_key = key;
    HeaderRow& h = r.rows.header;
    h.tipo_empresa.set("F");
    h.cod_empresa.set("00000");
    h.cgc_empresa.set("012345678000195");
    h.cpf_empresa.set("00000000000");
    h.mod.set("55");
    h.serie_nf.set("001");
    h.numero_nf.set("000000123");
    h.data_emissao.set("20240530");
    h.data_chegada.set("20240531");
    h.hora_chegada.set("0000000000");
    h.chave_nfe.set(key);
    h.valor_nota.set(Decimal(123450, 2));
    h.infcpl.set("Observação do fornecedor");
    for (int i = 1; i <= lines; ++i) {
        PreparedLine line;
        char n[12];
        std::snprintf(n, sizeof n, "%03d", i % 1000);
        line.row.linha.set(n);
        line.row.tipo_item.set("I");
        line.row.numero_ocs.set("0000000000");
        line.row.codigo_item.set("ITEM-" + std::string(n));
        line.row.qtd_recebida.set(Decimal(2500, 3));
        line.row.valor_item.set(Decimal(1050, 2));
        line.row.perc_icms.set(Decimal(1800, 2));
        for (int t = 1; t <= lots; ++t) {
            LotRow lot;
            lot.linha.set(n);
            lot.lote_item.set("L" + std::to_string(t));
            lot.data_fab.set("20240101");
            lot.data_val.set("00000000");
            lot.qtd_recebida.set(Decimal(1));
            line.lots.push_back(lot);
        }
        r.rows.lines.push_back(std::move(line));
    }
    for (int i = 1; i <= installments; ++i) {
        InstallmentRow dup;
        dup.data_dup.set("20240630");
        dup.doc_dup.set("DPL");
        dup.valor_dup.set(Decimal(1000 * i, 2));
        r.rows.installments.push_back(dup);
    }
    for (int i = 1; i <= references; ++i) {
        ReferenceRow ref;
        ref.refnfe.set(access_key(900 + i));
        r.rows.references.push_back(ref);
    }
    return r;
}

// The session company 01 (unit MATRIZ) is partner E 00001 with CNPJ
// 012345678000195.
inline const char* const kCompanyRows =
    "INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('Indústria de Teste', 'E', '00001', '01', 'MATRIZ  ');\n"
    "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL) "
    "VALUES ('E', '00001', '012345678000195', '00000000000', 'J', 'Indústria de Teste');\n";

// One run of the frame with the ten items of the batch list.
struct BatchItems {
    Text<8> kind{"C"};
    Text<256> print_path;
    Text<256> parameter_path;
    Num<5> result;
    Text<15> user{"ANA"};
    Text<2> company{"01"};
    Text<8> unit{"MATRIZ"};
};

class ImportDbTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return kCompanyRows; }

    // The heading and folder of the run-parameter record.
    std::string parameters(const std::string& folder) const {
        std::string record = "CONTROLE DE RECEBIMENTO";
        record.resize(80, ' ');
        record += folder;
        return record;
    }

    // Runs the frame on `folder_text` (as the parameter record holds it).
    // The report goes to `print` (a file of the work folder by default).
    BatchItems import(const ImportSpec& spec, const std::string& folder_text, std::string print = "") {
        return import_with_record(spec, parameters(folder_text), std::move(print));
    }
    // The same run on a parameter record as given.
    BatchItems import_with_record(const ImportSpec& spec, const std::string& record, std::string print = "") {
        BatchItems r;
        const fs::path param = work_.path() / "UTLLRECE";
        {
            std::ofstream out(param, std::ios::binary | std::ios::trunc);
            out << record << (record.empty() ? "" : "\n");
        }
        r.parameter_path.set(param.string());
        if (print.empty()) {
            print = (work_.path() / "ADMRRECE").string();
            std::ofstream(print).flush();  // STDR0007 hands over an empty file
        }
        r.print_path.set(print);
        ArgView items[] = {arg(r.kind), arg(r.print_path), arg(r.parameter_path), arg(r.result), arg(r.user),
                           arg(r.company), arg(r.unit), ArgView{db->database_type, 15},
                           ArgView{db->env_handle, 4}, ArgView{db->conn_handle, 4}};
        run_import(spec, Args(items, 10));
        return r;
    }

    bool parameter_file_left() const { return fs::exists(work_.path() / "UTLLRECE"); }
    std::string report() const { return read_file(work_.path() / "ADMRRECE"); }
    bool report_left() const { return fs::exists(work_.path() / "ADMRRECE"); }

    // Number of committed rows of a table (optionally of some rows), as
    // another session sees them.
    int count(const std::string& table, const std::string& where = "") {
        const std::string from_where = where.empty() ? table : table + " WHERE " + where;
        return static_cast<int>(erp::testing::row_count(db->second(), from_where));
    }
    int rows_everywhere() {
        return count("UTLWRENF") + count("UTLWRELN") + count("UTLWRELT") + count("UTLWREDP") + count("UTLWRERF");
    }

    TempFolder work_;  // parameter file and report
    TempFolder in_;    // the import folder
};

}  // namespace erp::mtl::testing
