// MTLI0011's reader: 1,000 generated NF-e files parsed, derived into their
// interface rows and written as INSERT statements into a statement sink (a
// builder per statement, its text counted, nothing sent to a database).
//
//   NfeReader/Sink     one iteration is the 1,000 files
//   NfeImport/SQLite   MTLI0011 itself over a folder of the same 1,000
//                      files on the embedded SQLite database: listing,
//                      duplicate checks, one transaction per document, the
//                      moves into "ESPERA" (the folder and the tables are
//                      emptied between iterations, outside the timing)
//
// The "files_per_second" counter (wall time, one core) is the figure to
// compare. The files are pretty-printed like the suppliers' own, from 1 to
// 20 items (about 2 to 40 KB), with ICMS, IPI, PIS and COFINS per item, lots
// on every third item, three bills and additional information.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

#include "bench/import_sink.hpp"
#include "pgms/MTL/interface_rows.hpp"
#include "pgms/MTL/nfe_reader.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/MTL/MTLI0011.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace {

using namespace erp::mtl;

constexpr int kFiles = 1000;

std::string money(int cents) {
    std::string s = std::to_string(cents / 100) + ".";
    const int c = cents % 100;
    return s + (c < 10 ? "0" : "") + std::to_string(c);
}

std::string item(int n, int file) {
    const int value = 1000 + (n * 7919 + file * 104729) % 500000;
    std::string lots;
    if (n % 3 == 0)
        for (int l = 1; l <= 2; ++l)
            lots += "        <rastro>\n          <nLote>L" + std::to_string(file) + "-" + std::to_string(l) +
                    "</nLote>\n          <qLote>5.000</qLote>\n          <dFab>2024-01-10</dFab>\n"
                    "          <dVal>2026-01-10</dVal>\n        </rastro>\n";
    return "      <det nItem=\"" + std::to_string(n) + "\">\n        <prod>\n          <cProd>PRD" +
           std::to_string(n * 31 + file) + "</cProd>\n          <cEAN>SEM GTIN</cEAN>\n"
           "          <xProd>PARAFUSO SEXTAVADO M8 X 30 ZINCADO - LOTE " + std::to_string(file) + "</xProd>\n"
           "          <NCM>73181500</NCM>\n          <CEST>1001300</CEST>\n          <CFOP>6101</CFOP>\n"
           "          <uCom>PC</uCom>\n          <qCom>10.0000</qCom>\n          <vUnCom>" + money(value / 10) +
           "00000000</vUnCom>\n          <vProd>" + money(value) + "</vProd>\n          <cEANTrib>SEM GTIN</cEANTrib>\n"
           "          <uTrib>PC</uTrib>\n          <qTrib>10.0000</qTrib>\n          <vUnTrib>" + money(value / 10) +
           "</vUnTrib>\n          <indTot>1</indTot>\n          <xPed>PO-" + std::to_string(file) +
           "</xPed>\n          <nItemPed>" + std::to_string(n) + "</nItemPed>\n" + lots +
           "        </prod>\n        <imposto>\n          <vTotTrib>0.00</vTotTrib>\n          <ICMS>\n"
           "            <ICMS00>\n              <orig>0</orig>\n              <CST>00</CST>\n"
           "              <modBC>3</modBC>\n              <vBC>" + money(value) + "</vBC>\n"
           "              <pICMS>12.0000</pICMS>\n              <vICMS>" + money(value * 12 / 100) +
           "</vICMS>\n            </ICMS00>\n          </ICMS>\n          <IPI>\n            <cEnq>999</cEnq>\n"
           "            <IPITrib>\n              <CST>50</CST>\n              <vBC>" + money(value) +
           "</vBC>\n              <pIPI>5.0000</pIPI>\n              <vIPI>" + money(value * 5 / 100) +
           "</vIPI>\n            </IPITrib>\n          </IPI>\n          <PIS>\n            <PISAliq>\n"
           "              <CST>01</CST>\n              <vBC>" + money(value) + "</vBC>\n"
           "              <pPIS>1.6500</pPIS>\n              <vPIS>" + money(value * 165 / 10000) +
           "</vPIS>\n            </PISAliq>\n          </PIS>\n          <COFINS>\n            <COFINSAliq>\n"
           "              <CST>01</CST>\n              <vBC>" + money(value) + "</vBC>\n"
           "              <pCOFINS>7.6000</pCOFINS>\n              <vCOFINS>" + money(value * 76 / 1000) +
           "</vCOFINS>\n            </COFINSAliq>\n          </COFINS>\n        </imposto>\n"
           "        <infAdProd>Pedido do cliente PO-" + std::to_string(file) + "</infAdProd>\n      </det>\n";
}

std::string nfe(int file) {
    const int items = 1 + file % 20;
    std::string dets;
    for (int n = 1; n <= items; ++n) dets += item(n, file);
    std::string dups;
    for (int d = 1; d <= 3; ++d)
        dups += "        <dup>\n          <nDup>00" + std::to_string(d) + "</nDup>\n          <dVenc>2024-0" +
                std::to_string(d + 1) + "-15</dVenc>\n          <vDup>1000.00</vDup>\n        </dup>\n";
    const std::string number = std::to_string(100000 + file);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
           "versao=\"4.00\">\n  <NFe>\n    <infNFe versao=\"4.00\" Id=\"NFe3524014455566600019955001000" + number +
           "1000000000\">\n      <ide>\n        <cUF>35</cUF>\n        <cNF>10000000</cNF>\n"
           "        <natOp>Venda de mercadoria</natOp>\n        <mod>55</mod>\n        <serie>1</serie>\n"
           "        <nNF>" + number + "</nNF>\n        <dhEmi>2024-01-17T10:00:00-03:00</dhEmi>\n"
           "        <dhSaiEnt>2024-01-17T11:00:00-03:00</dhSaiEnt>\n        <tpNF>1</tpNF>\n"
           "        <idDest>2</idDest>\n        <cMunFG>3550308</cMunFG>\n        <tpImp>1</tpImp>\n"
           "        <tpEmis>1</tpEmis>\n        <cDV>0</cDV>\n        <tpAmb>1</tpAmb>\n        <finNFe>1</finNFe>\n"
           "        <indFinal>0</indFinal>\n        <indPres>9</indPres>\n        <procEmi>0</procEmi>\n"
           "        <verProc>ERP 1.0</verProc>\n      </ide>\n      <emit>\n        <CNPJ>44555666000199</CNPJ>\n"
           "        <xNome>Fornecedor de Fixadores Ltda</xNome>\n        <enderEmit>\n          <xLgr>Rua A</xLgr>\n"
           "          <nro>100</nro>\n          <xBairro>Centro</xBairro>\n          <cMun>3550308</cMun>\n"
           "          <xMun>Sao Paulo</xMun>\n          <UF>SP</UF>\n          <CEP>01001000</CEP>\n"
           "        </enderEmit>\n        <IE>123456789012</IE>\n        <CRT>3</CRT>\n      </emit>\n"
           "      <dest>\n        <CNPJ>11222333000181</CNPJ>\n        <xNome>Industria Cliente SA</xNome>\n"
           "        <enderDest>\n          <xLgr>Av B</xLgr>\n          <nro>200</nro>\n          <UF>MG</UF>\n"
           "        </enderDest>\n        <indIEDest>1</indIEDest>\n        <IE>5462681890178</IE>\n      </dest>\n" +
           dets +
           "      <total>\n        <ICMSTot>\n          <vBC>0.00</vBC>\n          <vICMS>0.00</vICMS>\n"
           "          <vProd>3000.00</vProd>\n          <vFrete>0.00</vFrete>\n          <vSeg>0.00</vSeg>\n"
           "          <vDesc>0.00</vDesc>\n          <vOutro>0.00</vOutro>\n          <vNF>3000.00</vNF>\n"
           "        </ICMSTot>\n      </total>\n      <transp>\n        <modFrete>0</modFrete>\n"
           "        <transporta>\n          <CNPJ>49929194000284</CNPJ>\n          <xNome>Transportes</xNome>\n"
           "          <UF>SP</UF>\n        </transporta>\n      </transp>\n      <cobr>\n        <fat>\n"
           "          <nFat>" + number + "</nFat>\n          <vOrig>3000.00</vOrig>\n        </fat>\n" + dups +
           "      </cobr>\n      <infAdic>\n        <infCpl>Pedido PO-" + std::to_string(file) +
           ". Entrega em horario comercial. Condicao de pagamento 30/60/90 dias.</infCpl>\n      </infAdic>\n"
           "    </infNFe>\n  </NFe>\n  <protNFe versao=\"4.00\">\n    <infProt>\n      <tpAmb>1</tpAmb>\n"
           "      <chNFe>3524014455566600019955001000" + number + "1000000000</chNFe>\n"
           "      <nProt>135240000000001</nProt>\n      <cStat>100</cStat>\n"
           "      <xMotivo>Autorizado o uso da NF-e</xMotivo>\n    </infProt>\n  </protNFe>\n</nfeProc>\n";
}

void BM_NfeReaderSink(benchmark::State& state) {
    XmlDocument xml;
    ParsedDocument doc;
    erp::bench::reader_sink_benchmark(state, kFiles, nfe, [&](const std::string& bytes) {
        return read_nfe_document({bytes, "011222333000181", "NOTA.XML", "20240220"}, xml, doc);
    });
}
BENCHMARK(BM_NfeReaderSink)->Name("NfeReader/Sink")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NfeImportSQLite(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("erp-nfe-bench-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "in");
    erp::db::ConnectionConfig config;
    config.driver_or_dsn_string = "Driver={SQLite3};Database=" + (dir / "erp.db").string() + ";";
    const erp::db::Connection conn = erp::db::connect(config);
    if (!conn.ok() || !erp::db::create_schema(conn.conn).empty()) {
        state.SkipWithError("no SQLite database");
        return;
    }
    char env[4], con[4];
    erp::db::store_id(env, conn.env);
    erp::db::store_id(con, conn.conn);
    erp::ScopedFake company(erp::routines::CHK00144, [](erp::Args a) {
        std::memcpy(a[4].data, "011222333000181", 15);
        std::memcpy(a[10].data, "00000", 5);
        return 0;
    });
    erp::ScopedFake texts(erp::routines::STDR0029, [](erp::Args a) {
        std::memset(a[1].data, ' ', a[1].size);
        return 0;
    });
    std::vector<std::string> files;
    for (int f = 0; f < kFiles; ++f) files.push_back(nfe(f));
    std::size_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir / "in");
        fs::create_directories(dir / "in");
        for (int f = 0; f < kFiles; ++f) {
            char name[32];
            std::snprintf(name, sizeof name, "NFE%04d.XML", f);
            std::ofstream(dir / "in" / name, std::ios::binary) << files[static_cast<std::size_t>(f)];
        }
        erp::db::run_script(conn.conn, "DELETE FROM UTLWRENF;\nDELETE FROM UTLWRELN;\nDELETE FROM UTLWRELT;\n"
                                       "DELETE FROM UTLWREDP;\nDELETE FROM UTLWRERF;\n");
        std::ofstream(dir / "UTLLRECE") << std::string(80, ' ') + (dir / "in").string() << '\n';
        erp::Text<8> kind;
        erp::Text<256> print((dir / "report.txt").string());
        erp::Text<256> params((dir / "UTLLRECE").string());
        erp::Num<5> result;
        erp::Text<15> user("BENCH");
        erp::Text<2> company_code("01");
        erp::Text<8> unit("MATRIZ");
        char type[16] = "SYBASEANY      ";
        state.ResumeTiming();
        erp::call(erp::routines::MTLI0011, kind, print, params, result, user, company_code, unit, type, env, con);
        state.PauseTiming();
        written = static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir / "in" / "ESPERA"), fs::directory_iterator{}));
        state.ResumeTiming();
    }
    if (written != kFiles) state.SkipWithError("not every file was imported");
    state.counters["files_per_second"] =
        benchmark::Counter(static_cast<double>(kFiles), benchmark::Counter::kIsIterationInvariantRate);
    erp::db::disconnect(conn.env, conn.conn);
    fs::remove_all(dir);
}
BENCHMARK(BM_NfeImportSQLite)->Name("NfeImport/SQLite")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
