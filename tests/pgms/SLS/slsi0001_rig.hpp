// The XML generator without a database: invoices written from rows held in
// memory into a temporary folder, every outside routine the generator calls
// answered by a recording fake. The tests' emitter, invoice and product line
// are here; a test sets its own values on top of them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "pgms/SLS/SLSI0001.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/SLS/nfe_record_rig.hpp"
#include "tests/pgms/SLS/nfe_routine_fakes.hpp"

namespace erp::sls::slsi0001_rig {

// The run's clock: 5 March 2020, 10:15:30, the invoices' issue date.
inline constexpr std::string_view kStamp = "20200305101530";

// The text from "<tag>" (or "<tag " with attributes) to "</tag>" inclusive
// of its `nth` occurrence, or "" when absent.
inline std::string group(const std::string& xml, std::string_view tag, std::size_t nth = 0) {
    std::size_t at = 0;
    for (std::size_t i = 0;; ++i) {
        at = std::min(xml.find(fmt::format("<{}>", tag), at), xml.find(fmt::format("<{} ", tag), at));
        if (at == std::string::npos) return {};
        if (i == nth) break;
        ++at;
    }
    const std::string close = fmt::format("</{}>", tag);
    const std::size_t end = xml.find(close, at);
    return end == std::string::npos ? std::string() : xml.substr(at, end + close.size() - at);
}

inline bool has(const std::string& text, std::string_view piece) { return text.find(piece) != std::string::npos; }

// The tests' emitter with its address; the files go to `folder`.
inline NfeRunParameters parameters(std::string_view folder = {}) {
    NfeRunParameters p{};
    nfe_record_rig::test_emitter(p);
    p.xml_folder.set(folder);
    p.emitter_person_type.set("J");
    p.emitter_country_code.set(Decimal(1058));
    p.emitter_country_name.set("BRASIL");
    p.emitter_street.set("RUA DAS FLORES");
    p.emitter_number.set("12");
    p.emitter_district.set("CENTRO");
    p.emitter_cep.set("13087000");
    return p;
}

using ColumnValue = std::pair<col::Column, std::string_view>;

inline void put(InvoiceRow& r, std::initializer_list<ColumnValue> values) {
    for (const auto& [c, v] : values) r.put(c, v);
}

// The header of invoice `type` 0000000123 of 5 March 2020: a sale of
// production (purpose 1, buyer present) to customer 00001, METALURGICA BOA
// VISTA, an ICMS taxpayer in Campinas (SP), no pick-up or delivery address.
inline void put_header(InvoiceRow& r, std::string_view type = "S") {
    put(r, {
               {col::ANFCD_TIPO_NOTA, type}, {col::ANFCD_NUM_NOTA, "0000000123"}, {col::ANFCD_CLIENTE, "00001"},
               {col::ANFCD_TIPO_EMPR, "C"}, {col::ANFCD_DATA_EMISSAO, "20200305"}, {col::ANFCD_UF, "SP"},
               {col::ATINF_MODELO, "55"}, {col::COD_SERIE_NFE, "001"}, {col::ATINF_FINALIDADE, "1"},
               {col::ANTOP_DESCRICAO, "VENDA DE PRODUCAO"}, {col::ATINF_INDPRES, "1"},
               {col::AEMPR_CGC, "012345678000195"}, {col::AEMPR_CGC_CPF, "J"}, {col::AEMPR_CPF, "00000000000"},
               {col::AEMPR_RAZAO_SOCIAL, "METALURGICA BOA VISTA"}, {col::AEMPR_INSC_EST, "123456789012"},
               {col::AEMPR_RUA_AV, "AVENIDA DAS INDUSTRIAS"}, {col::AEMPR_NRO, "45"},
               {col::AEMPR_BAIRRO_DIST, "DISTRITO"}, {col::AEMPR_CEP, "13087000"}, {col::AEMPR_CIDADE, "CAMPINAS"},
               {col::AEMPR_ESTADO, "SP"}, {col::AEMPR_PAIS, "BR"}, {col::COD_PAIS_IBGE, "01058"},
               {col::DESCRICAO_PAIS, "BRASIL"}, {col::COD_MUNIC_IBGE, "3509502"}, {col::AEMDF_CONTB_ICMS, "S"},
               {col::AEMDF_CONS_FINAL, "0"}, {col::ANFCD_END_RETI, "00"}, {col::ANFCD_END_ENTR, "00"},
               {col::ACLFI_CEST, "0000000"},
           });
}

// Line `number` of kind `kind`: ten ROL-6204 bearings at 12.50, 125.00, CST
// 00, NCM 8482.10.10, CFOP 5.101-01, in the invoice's total.
inline void line(InvoiceRow& r, std::string_view number, std::string_view kind) {
    put(r, {
               {col::ANFLN_LINHA_NOTA, number}, {col::ANFLN_TIPO_LINHA, kind}, {col::ANFLN_PRODUTO, "ROL-6204"},
               {col::ANFLN_COD_ORIG, "0"},
               {col::ANFLN_COD_TRIB, "00"}, {col::ANFLN_QTD_IMP, "10"}, {col::ANFLN_QTD_ENTR, "10"},
               {col::ANFLN_VALOR_UNIT, "12.5"}, {col::ANFLN_VALOR_ENTR, "125"}, {col::ANFLN_VALOR_LINHA, "125"},
               {col::AITCD_DESCRICAO, "ROLAMENTO 6204"}, {col::AITCD_UNID_MEDIDA, "PC"},
               {col::AUNIM_COD_FISCAL, "UN"}, {col::ANFLN_NBMSH, "8482.10.10"},
               {col::ACOFI_NAT_OPER_RED, "5.101-01"}, {col::ANFLN_IND_TOT, "1"},
           });
}

// The first row of an invoice: its header and product line 01.
inline InvoiceRow header(std::string_view type = "S") {
    InvoiceRow r;
    put_header(r, type);
    line(r, "01", "P");
    return r;
}

// Every outside routine the generator calls, each a recording fake that
// answers as answer() sets (by default nothing, result 0). The item's
// e-mail, FCI record, unit abbreviation and order reference and the export
// data answer "not found" unless a test says otherwise.
class Routines {
public:
    Routines() {
        for (const auto& [routine, result] : {std::pair<const char*, std::size_t>{"CHK00197", 6},
                                              {"CHK00071", 8}, {"CHK00022", 9}, {"CHK00122", 8}, {"CHK00017", 6}})
            answer(routine, [result](Args a) { text_store(a[result].bytes(), "00003"); });
    }
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    void answer(std::string_view routine, std::function<void(Args)> fill) {
        answers[std::string(routine)] = std::move(fill);
    }
    // The fake of `routine` ("CHK00197"), with the calls it recorded.
    RecordingFake& fake(std::string_view routine) { return fakes_.fake(routine); }

    std::map<std::string, std::function<void(Args)>> answers;

private:
    nfe_routine_fakes::Fakes fakes_{[this](const std::string& name, Args a) {
        if (auto it = answers.find(name); it != answers.end() && it->second) it->second(a);
        return 0;
    }};
};

// Fixed minimal groups in place of the generator's tax and closing steps,
// so that a file of the tests holds every group the schema requires: an
// ICMS00 group for whatever ICMS step an item takes, PIS and COFINS not
// taxed, a zero ICMSTot, no carrier (modFrete 9) and one payment of kind 90.
inline void fill_minimal_steps(NfeSteps& steps) {
    const auto step = [&steps](NfeStep s) -> NfeStepFn& { return steps[static_cast<std::size_t>(s)]; };
    for (NfeStep s : {NfeStep::icms00, NfeStep::icms10, NfeStep::icms20, NfeStep::icms30, NfeStep::icms40,
                      NfeStep::icms51, NfeStep::icms60, NfeStep::icms70, NfeStep::icms90, NfeStep::icms_sn})
        step(s) = [](NfeStepContext& c) {
            *c.icms_line += "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>0.00</vBC>"
                            "<pICMS>0.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS>";
        };
    step(NfeStep::pis) = [](NfeStepContext& c) { c.xml.markup("<PIS><PISNT><CST>07</CST></PISNT></PIS>"); };
    step(NfeStep::cofins) = [](NfeStepContext& c) {
        c.xml.markup("<COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>");
    };
    step(NfeStep::total) = [](NfeStepContext& c) {
        c.xml.markup("<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson>"
                     "<vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST>"
                     "<vFCPSTRet>0.00</vFCPSTRet><vProd>0.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg>"
                     "<vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol>"
                     "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>0.00</vNF>"
                     "</ICMSTot></total>");
    };
    step(NfeStep::transp) = [](NfeStepContext& c) { c.xml.markup("<transp><modFrete>9</modFrete></transp>"); };
    step(NfeStep::pag) = [](NfeStepContext& c) {
        c.xml.markup("<pag><detPag><tPag>90</tPag><vPag>0.00</vPag></detPag></pag>");
    };
}

// Begins a run on `p` writing into `folder`, the last control numbers NFI 40
// and NFE 7.
inline void begin(NfeXmlGenerator& gen, const NfeRunParameters& p, const std::string& folder,
                  std::string_view stamp = kStamp, const NfeSession& session = {}) {
    gen.begin_run(p, folder, stamp, session, Decimal(40), Decimal(7));
}

struct Written {
    std::optional<std::string> refusal;
    std::string xml;  // the file's bytes; empty when refused
};

inline Written write_once(NfeXmlGenerator& gen, std::vector<InvoiceRow> rows, bool keep_file);

// Writes one invoice of `rows` in the run begun; its file is removed once
// read unless `keep_file`. Most tests look at groups, not at the invoice's
// value: unless `exact_values`, an invoice refused because its lines' value
// differs from its groups' totals is written again with the first line
// taking the difference.
inline Written write_invoice(NfeXmlGenerator& gen, std::vector<InvoiceRow> rows, bool keep_file = false,
                             bool exact_values = false) {
    std::vector<InvoiceRow> again = rows;
    Written w = write_once(gen, std::move(rows), keep_file);
    if (!exact_values && w.refusal && nfe_record_rig::fit_line_values(again, *w.refusal)) w = write_once(gen, std::move(again), keep_file);
    return w;
}

inline Written write_once(NfeXmlGenerator& gen, std::vector<InvoiceRow> rows, bool keep_file) {
    MemoryRowSource source(std::move(rows));
    WrittenFile file{};
    std::string path;
    Written w;
    w.refusal = gen.write_invoice(source, file, path);
    if (w.refusal) return w;
    // The file stands under its temporary name until a run records it.
    path = nfe_temporary_file(path);
    std::ifstream in(path, std::ios::binary);
    w.xml.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    in.close();
    if (!keep_file) std::filesystem::remove(path);
    return w;
}

}  // namespace erp::sls::slsi0001_rig
