// Documents for the NF-e and CT-e reader tests: the public samples of
// tests/pgms/MTL/data, and small NF-e built from parts.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace erp::mtl::testing {

inline std::string data_file(std::string_view name) {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    const std::string path = std::string(src ? src : ".") + "/tests/pgms/MTL/data/" + std::string(name);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline const char* const kSampleNfe = "42210775277525000178550030000266631762885493-procNFe.xml";
inline const char* const kSampleIbsCbs = "15231207933914000154550010006643501427015088-procNFe-ibscbs.xml";
inline const char* const kSampleCte = "43120178408960000182570010000000041000000047-cte.xml";
inline const char* const kSampleCfdi = "cfdi40-valid.xml";

// The company of the tests: the issuer of the built documents is another
// supplier; the built NF-e are outgoing (tpNF 1) and addressed to it.
inline constexpr std::string_view kCompanyCnpj = "011222333000181";  // "0" + 14
inline constexpr std::string_view kSupplierCnpj = "44555666000199";

inline std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// A small authorised NF-e, compact, with the parts a test changes.
struct NfeParts {
    std::string ide_extra;  // inside ide, after its elements
    std::string tp_nf = "1";
    std::string fin_nfe = "1";
    std::string emit = "<CNPJ>44555666000199</CNPJ><enderEmit><UF>SP</UF></enderEmit><IE>123456789</IE><CRT>3</CRT>";
    std::string dest = "<CNPJ>11222333000181</CNPJ>";
    std::string items;      // whole det groups; one default item when empty
    std::string prod_extra; // inside prod of the default item
    std::string imposto = "<ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>100.00</vBC><pICMS>18.00</pICMS>"
                          "<vICMS>18.00</vICMS></ICMS00></ICMS>";
    std::string total = "<ICMSTot><vProd>100.00</vProd><vNF>100.00</vNF></ICMSTot>";
    std::string after_total;  // transp, cobr, infAdic
    std::string prot = "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb>"
                       "<chNFe>35240144555666000199550010000047111000047110</chNFe>"
                       "<nProt>135240000000001</nProt><cStat>100</cStat></infProt></protNFe>";

    std::string item(int n, std::string_view prod_more = {}) const {
        return "<det nItem=\"" + std::to_string(n) + "\"><prod><cProd>P" + std::to_string(n) +
               "</cProd><NCM>84099190</NCM><CFOP>6102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom>"
               "<vUnCom>100.00</vUnCom><vProd>100.00</vProd><indTot>1</indTot>" +
               std::string(prod_more) + "</prod><imposto>" + imposto + "</imposto></det>";
    }
    std::string xml() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
               "versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe35240144555666000199550010000047111000047110\">"
               "<ide><mod>55</mod><serie>1</serie><nNF>4711</nNF><dhEmi>2024-01-17T10:00:00-03:00</dhEmi>"
               "<tpNF>" + tp_nf + "</tpNF><idDest>1</idDest><tpAmb>1</tpAmb><finNFe>" + fin_nfe +
               "</finNFe><indFinal>0</indFinal>" + ide_extra + "</ide><emit>" + emit + "</emit><dest>" + dest +
               "</dest>" + (items.empty() ? item(1, prod_extra) : items) + "<total>" + total + "</total>" +
               after_total + "</infNFe></NFe>" + prot + "</nfeProc>";
    }
};

// A small authorised CT-e of a carrier, addressed to the company, compact,
// listing `cargo_keys` NF-e keys of its cargo (infCTeNorm/infDoc/infNFe).
struct CteParts {
    int cargo_keys = 1;
    std::string key = "35240199888777000166570010000012341000012342";

    static std::string cargo_key(int n) {
        std::string k = "3524014455566600019955001" + std::to_string(100000000 + n) + "1" + std::to_string(10000000 + n);
        return k + "0";
    }
    std::string xml() const {
        std::string docs;
        for (int i = 1; i <= cargo_keys; ++i) docs += "<infNFe><chave>" + cargo_key(i) + "</chave></infNFe>";
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" "
               "versao=\"4.00\"><CTe><infCte versao=\"4.00\" Id=\"CTe" + key + "\"><ide><cUF>35</cUF>"
               "<cCT>00001234</cCT><CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod>"
               "<serie>1</serie><nCT>1234</nCT><dhEmi>2024-01-18T09:00:00-03:00</dhEmi><tpImp>1</tpImp>"
               "<tpEmis>1</tpEmis><cDV>2</cDV><tpAmb>1</tpAmb><tpCTe>0</tpCTe><modal>01</modal><tpServ>0</tpServ>"
               "</ide><emit><CNPJ>99888777000166</CNPJ><IE>111222333444</IE><enderEmit><UF>SP</UF></enderEmit>"
               "</emit><rem><CNPJ>44555666000199</CNPJ></rem><dest><CNPJ>11222333000181</CNPJ></dest>"
               "<vPrest><vTPrest>350.00</vTPrest><vRec>350.00</vRec></vPrest><imp><ICMS><ICMS00><CST>00</CST>"
               "<vBC>350.00</vBC><pICMS>12.00</pICMS><vICMS>42.00</vICMS></ICMS00></ICMS></imp><infCTeNorm>"
               "<infCarga><vCarga>10000.00</vCarga></infCarga><infDoc>" + docs + "</infDoc></infCTeNorm></infCte>"
               "</CTe><protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chCTe>" + key + "</chCTe>"
               "<nProt>135240000000077</nProt><cStat>100</cStat></infProt></protCTe></cteProc>";
    }
};

// The same NF-e under another access key `n` (1 to 999): Id and protocol.
inline std::string with_key(std::string xml, int n) {
    const std::string key = "35240144555666000199550010000047111000047110";
    std::string other = key;
    const std::string digits = std::to_string(1000 + n).substr(1);
    other.replace(40, 3, digits);
    return replace_all(std::move(xml), key, other);
}

}  // namespace erp::mtl::testing
