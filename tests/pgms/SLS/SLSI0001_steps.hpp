// Fixed minimal groups in place of the generator's tax and closing steps,
// so that a file of the tests holds every group the schema requires: an
// ICMS00 group for whatever ICMS step an item takes, PIS and COFINS not
// taxed, a zero ICMSTot, no carrier (modFrete 9) and one payment of kind 90.
#pragma once

#include "pgms/SLS/SLSI0001.hpp"

namespace erp::sls::slsi0001_steps {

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

}  // namespace erp::sls::slsi0001_steps
