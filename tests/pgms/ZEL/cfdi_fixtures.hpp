// Hand-made CFDI documents for the tests of ZELI0001, written after SAT's
// public schemas cfdv32, cfdv33 and cfdv40: three concepts (importe 1000.00,
// 0.99 and 233.00; in 3.3 and 4.0 each with its own IVA at 16 %), total
// 1234.567, the seal and the certificate at the lengths of a 2048-bit key,
// pretty-printed or compact, stamped with a UUID.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace erp::zel::testing {

// What a fixture holds besides the three concepts.
struct Cfdi {
    std::string version = "4.0";  // "3.2", "3.3", "4.0" or any other text for the root
    bool pretty = true;           // indented lines, or everything on one line
    bool declaration = true;      // the XML declaration before the root
    bool receptor = true;
    bool taxes = true;            // the document's cfdi:Impuestos
    bool ieps_first = false;      // the first transfer is IEPS, IVA comes second
    bool exempt = false;          // the (only) transfer is exempt: no rate
    bool retention = false;       // an ISR retention before the transfers
    std::string total = "1234.567";
    std::string before_total = " ";  // what stands before the total attribute
    // 3.3 and 4.0, each concept's own transfers: "iva" (16 %), "none",
    // "exempt" (IVA without a rate), "ieps_then_iva".
    std::string concept_tax = "iva";
    std::string uuid = "6F35D3B5-3651-5370-BC2C-14CDBE384CD7";  // empty: no stamp at all
};

// A UUID of its own for file `n`.
inline std::string uuid(int n) {
    std::string u = "6F35D3B5-3651-5370-BC2C-000000000000";
    const std::string digits = std::to_string(n);
    u.replace(u.size() - digits.size(), digits.size(), digits);
    return u;
}

// Base64-like text of `n` characters.
inline std::string base64(std::size_t n) {
    static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += alphabet[(i * 7 + 3) % 64];
    return s;
}

inline std::string cfdi(const Cfdi& c) {
    const bool v32 = c.version == "3.2";
    const bool v40 = c.version == "4.0";
    const std::string nl = c.pretty ? "\n" : "";
    const auto in = [&](int depth) { return c.pretty ? std::string(2 * static_cast<std::size_t>(depth), ' ') : ""; };
    const std::string ns = v32 || c.version == "3.3" ? "http://www.sat.gob.mx/cfd/3" : "http://www.sat.gob.mx/cfd/4";
    const std::string xsd = v32 ? "cfd/3/cfdv32.xsd" : c.version == "3.3" ? "cfd/3/cfdv33.xsd" : "cfd/4/cfdv40.xsd";
    std::string x;
    if (c.declaration) x += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + nl;
    x += "<cfdi:Comprobante xmlns:cfdi=\"" + ns +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" + ns +
         " http://www.sat.gob.mx/sitio_internet/" + xsd + "\"";
    if (v32) {
        x += " version=\"3.2\" serie=\"ABCD\" folio=\"1001\" fecha=\"2017-03-21T08:17:31\" sello=\"" + base64(344) +
             "\" formaDePago=\"Pago en una sola exhibicion\" noCertificado=\"00001000000403543235\" certificado=\"" +
             base64(2168) + "\" subTotal=\"1233.99\"" + c.before_total + "total=\"" + c.total +
             "\" tipoDeComprobante=\"ingreso\" metodoDePago=\"01\" LugarExpedicion=\"TOLUCA, MEXICO\">" + nl;
        x += in(1) + "<cfdi:Emisor rfc=\"CTO021007DZ8\" nombre=\"CEVER TOLUCA S.A. DE C.V.\">" + nl;
        x += in(2) + "<cfdi:RegimenFiscal Regimen=\"General de Ley Personas Morales\"/>" + nl;
        x += in(1) + "</cfdi:Emisor>" + nl;
        if (c.receptor) x += in(1) + "<cfdi:Receptor rfc=\"XAXX010101000\" nombre=\"PUBLICO EN GENERAL\"/>" + nl;
        x += in(1) + "<cfdi:Conceptos>" + nl;
        x += in(2) + "<cfdi:Concepto cantidad=\"12.3456\" unidad=\"PIEZA\" noIdentificacion=\"TORN-0001-ABCDEFGHIJ\" "
                     "descripcion=\"Tornillo\" valorUnitario=\"10.999\" importe=\"1000.00\"/>" + nl;
        x += in(2) + "<cfdi:Concepto cantidad=\"1\" unidad=\"PIEZA\" noIdentificacion=\"ARAN-02\" "
                     "descripcion=\"Arandela\" valorUnitario=\"0.99\" importe=\"0.99\"/>" + nl;
        x += in(2) + "<cfdi:Concepto cantidad=\"2.5005\" unidad=\"SERVICIO\" descripcion=\"Montaje\" "
                     "valorUnitario=\"93.18\" importe=\"233.00\"/>" + nl;
        x += in(1) + "</cfdi:Conceptos>" + nl;
        if (c.taxes) {
            x += in(1) + "<cfdi:Impuestos totalImpuestosTrasladados=\"197.43\">" + nl;
            if (c.retention) {
                x += in(2) + "<cfdi:Retenciones>" + nl;
                x += in(3) + "<cfdi:Retencion impuesto=\"ISR\" importe=\"10.00\"/>" + nl;
                x += in(2) + "</cfdi:Retenciones>" + nl;
            }
            x += in(2) + "<cfdi:Traslados>" + nl;
            if (c.ieps_first) x += in(3) + "<cfdi:Traslado impuesto=\"IEPS\" tasa=\"8.00\" importe=\"98.71\"/>" + nl;
            x += in(3) + "<cfdi:Traslado impuesto=\"IVA\" tasa=\"16.00\" importe=\"197.43\"/>" + nl;
            x += in(2) + "</cfdi:Traslados>" + nl;
            x += in(1) + "</cfdi:Impuestos>" + nl;
        }
    } else {
        x += " Version=\"" + c.version + "\" Serie=\"ABCD\" Folio=\"1001\" Fecha=\"2023-05-17T10:20:30\" Sello=\"" +
             base64(344) + "\" FormaPago=\"99\" NoCertificado=\"30001000000500003416\" Certificado=\"" + base64(2168) +
             "\" SubTotal=\"1233.99\" Moneda=\"MXN\"" + c.before_total + "Total=\"" + c.total +
             "\" TipoDeComprobante=\"I\"" + (v40 ? " Exportacion=\"01\"" : "") +
             " MetodoPago=\"PPD\" LugarExpedicion=\"86000\">" + nl;
        x += in(1) + "<cfdi:Emisor Rfc=\"EKU9003173C9\" Nombre=\"ESCUELA KEMPER URGATE\" RegimenFiscal=\"601\"/>" + nl;
        if (c.receptor)
            x += in(1) + (v40 ? "<cfdi:Receptor Rfc=\"MCI7306249Y1\" Nombre=\"MUNICIPIO DE CUAUTITLAN IZCALLI\" "
                                "DomicilioFiscalReceptor=\"54700\" RegimenFiscalReceptor=\"603\" UsoCFDI=\"G03\"/>"
                              : "<cfdi:Receptor Rfc=\"MCI7306249Y1\" UsoCFDI=\"G03\"/>") + nl;
        const std::string object = v40 ? " ObjetoImp=\"02\"" : "";
        // Each concept carries its own taxes, the IVA's amount at six
        // decimals as issuers write it.
        const auto concept_ = [&](const std::string& attributes, const std::string& base, const std::string& iva) {
            if (c.concept_tax == "none")
                return in(2) + "<cfdi:Concepto ClaveProdServ=\"31161500\"" + attributes + object + "/>" + nl;
            std::string k = in(2) + "<cfdi:Concepto ClaveProdServ=\"31161500\"" + attributes + object + ">" + nl;
            k += in(3) + "<cfdi:Impuestos>" + nl + in(4) + "<cfdi:Traslados>" + nl;
            if (c.concept_tax == "ieps_then_iva")
                k += in(5) + "<cfdi:Traslado Base=\"" + base +
                     "\" Impuesto=\"003\" TipoFactor=\"Tasa\" TasaOCuota=\"0.080000\" Importe=\"1.00\"/>" + nl;
            if (c.concept_tax == "exempt")
                k += in(5) + "<cfdi:Traslado Base=\"" + base + "\" Impuesto=\"002\" TipoFactor=\"Exento\"/>" + nl;
            else
                k += in(5) + "<cfdi:Traslado Base=\"" + base +
                     "\" Impuesto=\"002\" TipoFactor=\"Tasa\" TasaOCuota=\"0.160000\" Importe=\"" + iva + "\"/>" + nl;
            k += in(4) + "</cfdi:Traslados>" + nl + in(3) + "</cfdi:Impuestos>" + nl;
            return k + in(2) + "</cfdi:Concepto>" + nl;
        };
        x += in(1) + "<cfdi:Conceptos>" + nl;
        x += concept_(" NoIdentificacion=\"TORN-0001-ABCDEFGHIJ\" Cantidad=\"12.3456\" ClaveUnidad=\"H87\" "
                      "Descripcion=\"Tornillo\" ValorUnitario=\"10.999\" Importe=\"1000.00\"", "1000.00", "160.000000");
        x += concept_(" NoIdentificacion=\"ARAN-02\" Cantidad=\"1\" ClaveUnidad=\"H87\" Descripcion=\"Arandela\" "
                      "ValorUnitario=\"0.99\" Importe=\"0.99\"", "0.99", "0.158400");
        x += concept_(" Cantidad=\"2.5005\" ClaveUnidad=\"E48\" Descripcion=\"Montaje\" ValorUnitario=\"93.18\" "
                      "Importe=\"233.00\"", "233.00", "37.280000");
        x += in(1) + "</cfdi:Conceptos>" + nl;
        if (c.taxes) {
            x += in(1) + "<cfdi:Impuestos TotalImpuestosTrasladados=\"197.43\">" + nl;
            if (c.retention) {
                x += in(2) + "<cfdi:Retenciones>" + nl;
                x += in(3) + "<cfdi:Retencion Impuesto=\"001\" Importe=\"10.00\"/>" + nl;
                x += in(2) + "</cfdi:Retenciones>" + nl;
            }
            const std::string base = v40 ? " Base=\"1233.99\"" : "";
            x += in(2) + "<cfdi:Traslados>" + nl;
            if (c.ieps_first)
                x += in(3) + "<cfdi:Traslado" + base +
                     " Impuesto=\"003\" TipoFactor=\"Tasa\" TasaOCuota=\"0.080000\" Importe=\"98.71\"/>" + nl;
            if (c.exempt)
                x += in(3) + "<cfdi:Traslado" + base + " Impuesto=\"002\" TipoFactor=\"Exento\"/>" + nl;
            else
                x += in(3) + "<cfdi:Traslado" + base +
                     " Impuesto=\"002\" TipoFactor=\"Tasa\" TasaOCuota=\"0.160000\" Importe=\"197.43\"/>" + nl;
            x += in(2) + "</cfdi:Traslados>" + nl;
            x += in(1) + "</cfdi:Impuestos>" + nl;
        }
    }
    if (!c.uuid.empty()) {
        x += in(1) + "<cfdi:Complemento>" + nl;
        x += in(2) + "<tfd:TimbreFiscalDigital xmlns:tfd=\"http://www.sat.gob.mx/TimbreFiscalDigital\" Version=\"1.1\" "
                     "UUID=\"" + c.uuid + "\" FechaTimbrado=\"2023-05-17T10:25:00\" "
                     "RfcProvCertif=\"CVD110412TF6\" SelloCFD=\"" + base64(344) +
             "\" NoCertificadoSAT=\"30001000000500003456\" SelloSAT=\"" + base64(344) + "\"/>" + nl;
        x += in(1) + "</cfdi:Complemento>" + nl;
    }
    x += "</cfdi:Comprobante>" + nl;
    return x;
}

// A file of the test data folder.
inline std::string data_file(const std::string& name) {
    std::ifstream in(std::string(ERP_ZEL_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace erp::zel::testing
