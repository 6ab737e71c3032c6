// A check of SPED EFD ICMS/IPI text files, written from the published
// layout (the taxpayer's guide of the EFD ICMS/IPI), not from the program
// that writes them; it includes nothing of pgms/.
//
// What it checks:
//   - bytes: Latin-1, every line "|REG|...|" ended by CR LF, no other
//     control byte, no field with a blank at either edge, no number with a
//     decimal point (the layout's decimal separator is the comma);
//   - structure: blocks 0, B, C, D, E, G, H, K, 1, 9 in that order, each
//     beginning with its x001 and ending with its x990, whose count is the
//     block's lines; x001 says "1" exactly when the block holds nothing
//     else; 0000 first and 9999 last; one 9900 line per record code with
//     its count and none for a code absent; 9990 counts block 9; 9999 the
//     whole file;
//   - field counts of every record for layout versions 016 to 020 (below
//     016 the structure only), and every field the layout marks
//     obligatory filled (C100's IND_PGTO among them; a cancelled, denied
//     or voided document only its indicators, model, situation and
//     number); one 0450 per code and per text;
//   - 0000: COD_VER valid for DT_FIN, the dates real and in order;
//   - hierarchy: a child record (0175, 0205, 0206, 0210, 0220, 0305, G125,
//     G126, G130, G140, H010, H020, K200, K220, K230, K235, K250, K255)
//     stands under its parent, with only the parent's
//     other descendants between them;
//   - documents of block C: C100's situation, indicators, number and
//     dates; a cancelled, denied or voided document (COD_SIT 02 to 05)
//     with only REG, IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER, NUM_DOC and
//     (but for 05) CHV_NFE filled and no child record; the NF-e access key
//     (44 digits, modulo-11 check digit, its model); no C170 under an NF-e
//     or NFC-e of own issue; CFOP and CST_ICMS of C170 and C190 (the CFOP's
//     first digit by IND_OPER); C191 only for models 55 and 65, each FCP
//     amount only for the ICMS situations that carry it; C197's COD_AJ a
//     state and eight digits; C101 to C197 under their parents;
//   - C110 to C160: C110's code; C113's indicators, model, number, date
//     and access key; C140 only under model 01, with IND_TIT, QTD_PARC and
//     VL_TIT; C141's number, due date and value; C160 only on exits of
//     models 01 and 04, with its state;
//   - references: the participants, units, items, natures, information
//     codes and observation codes used stand in 0150, 0190, 0200, 0400,
//     0450 and 0460; the assets of G125 (and a component's principal) in
//     0300, the accounts of 0300 in 0500, the cost centres of 0305 in 0600;
//   - figures: C100's VL_MERC is the sum of its C170 lines' VL_ITEM (where
//     it has items); its VL_DOC is the sum of its C190 lines' VL_OPR, and its
//     VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST and VL_IPI the sums of
//     their fields, on entries and exits; E110's adjustment totals are
//     its E111 lines by type; its VL_TOT_DEBITOS is the ICMS of the
//     period's exit C190, C590, D190 and D590 lines (or of the documents
//     the caller gives, below); H005's VL_INV is the sum of its H010
//     lines and its DT_INV not after 0000's DT_FIN;
//   - the ICMS assessment: each E100 inside the file's period with one
//     E110; E110's VL_SLD_APURADO, VL_ICMS_RECOLHER and
//     VL_SLD_CREDOR_TRANSPORTAR as its debits, credits and deductions
//     give them, its VL_TOT_DED the sum of its E111 deductions; E111's
//     COD_AJ_APUR of the file's state and of the own assessment;
//   - C500 and block D: each document's indicators, model, situation,
//     number and dates; the access key of the electronic models (and none
//     elsewhere); model 66's FIN_DOCe without SUB and COD_CONS; NUM_DOC_REF
//     and MES_DOC_REF; D100's IND_FRT and municipalities; D500's
//     TP_ASSINANTE; C590, D190 and D590's CST_ICMS and CFOP, and their sums
//     against their document's ICMS bases (C500 also its ST, D100 its ICMS);
//     D197's COD_AJ; C590, D190, D195, D197 and D590 under their parents;
//   - the ST, rate-difference and IPI assessments: E200 and E300 of a
//     state, inside the file's period, once per state and first day, each
//     with one E210 or E310 whose balances follow from its debits, credits
//     and deductions; E500 inside the period with its E510 lines, one E520
//     and its E530 lines; E520's balances, its debits and credits the IPI
//     of the E510 exits and entries, its other debits and credits the
//     E530 lines; E510's CFOP and CST_IPI; E530's indicator against its
//     code, its document indicator and description;
//   - every state an exit document's ST is due to (its participant's
//     state) has an E200; per CFOP the E510 IPI is the C190 IPI, and per
//     CFOP and CST_IPI that of the items (C170) where all are itemised;
//   - blocks H and K: COD_PART only on lines of goods with or of others
//     (H010 IND_PROP, K200 IND_EST not "0"); K100 inside the file's
//     period, K200 dated at its K100's end, K220 and K235 inside it, K230
//     not ending before it starts; K010 right after a K001 with data from
//     layout 017, never otherwise.
//
//   - registrations: the IE of 0000, 0015 and 0150 with the check digits
//     of its state (state_registration.hpp).
//
// Each problem is one line starting with the rule's name and the line
// number ("9999: ...", "field count: line 12 C100 ..."); an empty list is a
// file the authority's validator takes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace erp::testing::efd {

std::vector<std::string> problems(std::string_view file_bytes);

// The documents of a period as block E assesses them, in millionths (as
// the checker reads every amount): the ICMS of the analytic lines of exits
// (CFOP 5, 6, 7) and entries (1, 2, 3), the IPI of the C190 lines by CFOP.
struct PeriodDocuments {
    std::int64_t icms_debits = 0, icms_credits = 0;
    std::map<std::string, std::int64_t> ipi_by_cfop;
};

// The documents a file declares in blocks C and D.
PeriodDocuments documents_of(std::string_view file_bytes);

// The problems of a file whose assessment must be of `documents` (taken
// from the period's file with every block written) whether its blocks C and
// D are written or not: E110's VL_TOT_DEBITOS and VL_TOT_CREDITOS and
// E510's IPI by CFOP (so E520's) are checked against them in place of the
// file's own analytic lines.
std::vector<std::string> problems(std::string_view file_bytes, const PeriodDocuments& documents);

// The problems as one text, one per line.
std::string joined(const std::vector<std::string>& problems);

}  // namespace erp::testing::efd
