// ZELI0001's reader: 1,000 generated CFDI files parsed, derived into their
// interface rows and written as INSERT statements into a statement sink (a
// builder per statement, its text counted, nothing sent to a database).
//
//   CfdiReader/Sink    one iteration is the 1,000 files
//
// The "files_per_second" counter (wall time, one core) is the figure to
// compare. The files are pretty-printed like the suppliers' own, a third
// each of versions 3.2, 3.3 and 4.0, from 1 to 20 concepts, with the seal
// and certificate of a 2048-bit key, the concepts' own taxes (3.3, 4.0), the
// document's transfers and the stamp complement.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "bench/import_sink.hpp"
#include "pgms/MTL/interface_rows.hpp"
#include "pgms/MTL/xml_document.hpp"
#include "pgms/ZEL/cfdi_reader.hpp"
#include "runtime/db/sql.hpp"

namespace {

using namespace erp::mtl;

constexpr int kFiles = 1000;

std::string money(int cents) {
    std::string s = std::to_string(cents / 100) + ".";
    const int c = cents % 100;
    return s + (c < 10 ? "0" : "") + std::to_string(c);
}

std::string base64(std::size_t n, int seed) {
    static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s(n, 'A');
    for (std::size_t i = 0; i < n; ++i) s[i] = alphabet[(i * 7 + static_cast<std::size_t>(seed)) % 64];
    return s;
}

std::string cfdi(int file) {
    const int version = file % 3;  // 0: 3.2, 1: 3.3, 2: 4.0
    const bool v32 = version == 0;
    const int concepts = 1 + file % 20;
    std::string lines;
    int subtotal = 0;
    for (int n = 1; n <= concepts; ++n) {
        const int value = 1000 + (n * 7919 + file * 104729) % 500000;
        subtotal += value;
        const std::string id = "PRD" + std::to_string(n * 31 + file);
        if (v32) {
            lines += "    <cfdi:Concepto cantidad=\"10\" unidad=\"PIEZA\" noIdentificacion=\"" + id +
                     "\" descripcion=\"TORNILLO HEXAGONAL M8 X 30 GALVANIZADO\" valorUnitario=\"" + money(value / 10) +
                     "\" importe=\"" + money(value) + "\"/>\n";
        } else {
            lines += "    <cfdi:Concepto ClaveProdServ=\"31161500\" NoIdentificacion=\"" + id +
                     "\" Cantidad=\"10\" ClaveUnidad=\"H87\" Unidad=\"PIEZA\" "
                     "Descripcion=\"TORNILLO HEXAGONAL M8 X 30 GALVANIZADO\" ValorUnitario=\"" + money(value / 10) +
                     "\" Importe=\"" + money(value) + "\"" + (version == 2 ? " ObjetoImp=\"02\"" : "") +
                     ">\n      <cfdi:Impuestos>\n        <cfdi:Traslados>\n          <cfdi:Traslado Base=\"" +
                     money(value) + "\" Impuesto=\"002\" TipoFactor=\"Tasa\" TasaOCuota=\"0.160000\" Importe=\"" +
                     money(value * 16 / 100) + "\"/>\n        </cfdi:Traslados>\n      </cfdi:Impuestos>\n"
                     "    </cfdi:Concepto>\n";
        }
    }
    const std::string tax = money(subtotal * 16 / 100), total = money(subtotal + subtotal * 16 / 100);
    const std::string folio = std::to_string(100000 + file);
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (v32) {
        x += "<cfdi:Comprobante xmlns:cfdi=\"http://www.sat.gob.mx/cfd/3\" "
             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"http://www.sat.gob.mx/cfd/3 "
             "http://www.sat.gob.mx/sitio_internet/cfd/3/cfdv32.xsd\" version=\"3.2\" serie=\"A\" folio=\"" + folio +
             "\" fecha=\"2017-03-21T08:17:31\" sello=\"" + base64(344, file) +
             "\" formaDePago=\"Pago en una sola exhibicion\" noCertificado=\"00001000000403543235\" certificado=\"" +
             base64(2168, file) + "\" subTotal=\"" + money(subtotal) + "\" total=\"" + total +
             "\" tipoDeComprobante=\"ingreso\" metodoDePago=\"01\" LugarExpedicion=\"TOLUCA\">\n"
             "  <cfdi:Emisor rfc=\"CTO021007DZ8\" nombre=\"PROVEEDOR DE TORNILLOS S.A. DE C.V.\">\n"
             "    <cfdi:RegimenFiscal Regimen=\"General de Ley Personas Morales\"/>\n  </cfdi:Emisor>\n"
             "  <cfdi:Receptor rfc=\"XAXX010101000\" nombre=\"INDUSTRIA CLIENTE S.A.\"/>\n"
             "  <cfdi:Conceptos>\n" + lines + "  </cfdi:Conceptos>\n"
             "  <cfdi:Impuestos totalImpuestosTrasladados=\"" + tax + "\">\n    <cfdi:Traslados>\n"
             "      <cfdi:Traslado impuesto=\"IVA\" tasa=\"16.00\" importe=\"" + tax + "\"/>\n"
             "    </cfdi:Traslados>\n  </cfdi:Impuestos>\n";
    } else {
        const bool v40 = version == 2;
        const std::string ns = v40 ? "http://www.sat.gob.mx/cfd/4" : "http://www.sat.gob.mx/cfd/3";
        x += "<cfdi:Comprobante xmlns:cfdi=\"" + ns + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
             "xsi:schemaLocation=\"" + ns + " http://www.sat.gob.mx/sitio_internet/" +
             (v40 ? "cfd/4/cfdv40.xsd" : "cfd/3/cfdv33.xsd") + "\" Version=\"" + (v40 ? "4.0" : "3.3") +
             "\" Serie=\"A\" Folio=\"" + folio + "\" Fecha=\"2024-01-17T10:00:00\" Sello=\"" + base64(344, file) +
             "\" FormaPago=\"99\" NoCertificado=\"30001000000500003416\" Certificado=\"" + base64(2168, file) +
             "\" SubTotal=\"" + money(subtotal) + "\" Moneda=\"MXN\" Total=\"" + total +
             "\" TipoDeComprobante=\"I\"" + (v40 ? " Exportacion=\"01\"" : "") +
             " MetodoPago=\"PPD\" LugarExpedicion=\"86000\">\n"
             "  <cfdi:Emisor Rfc=\"EKU9003173C9\" Nombre=\"PROVEEDOR DE TORNILLOS\" RegimenFiscal=\"601\"/>\n" +
             (v40 ? "  <cfdi:Receptor Rfc=\"MCI7306249Y1\" Nombre=\"INDUSTRIA CLIENTE\" DomicilioFiscalReceptor=\"54700\" "
                    "RegimenFiscalReceptor=\"603\" UsoCFDI=\"G03\"/>\n"
                  : "  <cfdi:Receptor Rfc=\"MCI7306249Y1\" UsoCFDI=\"G03\"/>\n") +
             "  <cfdi:Conceptos>\n" + lines + "  </cfdi:Conceptos>\n"
             "  <cfdi:Impuestos TotalImpuestosTrasladados=\"" + tax + "\">\n    <cfdi:Traslados>\n"
             "      <cfdi:Traslado" + (v40 ? " Base=\"" + money(subtotal) + "\"" : "") +
             " Impuesto=\"002\" TipoFactor=\"Tasa\" TasaOCuota=\"0.160000\" Importe=\"" + tax + "\"/>\n"
             "    </cfdi:Traslados>\n  </cfdi:Impuestos>\n";
    }
    x += "  <cfdi:Complemento>\n    <tfd:TimbreFiscalDigital xmlns:tfd=\"http://www.sat.gob.mx/TimbreFiscalDigital\" "
         "Version=\"1.1\" UUID=\"6F35D3B5-3651-5370-BC2C-" + std::to_string(100000000000 + file) +
         "\" FechaTimbrado=\"2024-01-17T10:05:00\" RfcProvCertif=\"CVD110412TF6\" SelloCFD=\"" + base64(344, file) +
         "\" NoCertificadoSAT=\"30001000000500003456\" SelloSAT=\"" + base64(344, file + 1) +
         "\"/>\n  </cfdi:Complemento>\n</cfdi:Comprobante>\n";
    return x;
}

void BM_CfdiReaderSink(benchmark::State& state) {
    XmlDocument xml;
    erp::bench::reader_sink_benchmark(state, kFiles, cfdi, [&](const std::string& bytes) {
        return erp::zel::read_cfdi_document({bytes, "011222333000181", "CFDI.XML", "20240220"}, xml);
    });
}
BENCHMARK(BM_CfdiReaderSink)->Name("CfdiReader/Sink")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
