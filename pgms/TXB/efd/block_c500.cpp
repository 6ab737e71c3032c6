// Energy, water and gas notes of block C (block_c.hpp): a receiving note of
// model 06, 28, 29 or 66 is one C500 line with one C590 line per
// combination of ICMS situation, CFOP and rate of its lines. The lines are
// only summed: no C510, no item, unit or nature of block 0, nothing for
// block E.
//
// C500 draws its block-C sequence before the note's lines are read and its
// C590 lines draw theirs after it; all are filed under the parent "C500",
// so every C500 group follows every C100 group, each C590 behind its C500.
//
// The analytic table grows with the note (one entry per combination, as
// C190's does): the layout checks C500's totals against its C590 lines, so
// no line may be left out of them.
#include <string>

#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/registers.hpp"

namespace erp::txb::efd {

namespace {

std::string amount(const Decimal& v) { return EfdRun::number('3', v, 13); }

// C500 as the note's first row and its lines fill it.
struct C500Area {
    std::string ind_emit, participant, model, situation, series, number_digits, access_key, doc_date, es_date;
    Decimal vl_doc, vl_da, vl_bc_icms, vl_icms, vl_bc_icms_st, vl_icms_st, vl_pis, vl_cofins;
    std::size_t sequence = 0;
};

void write_c500_line(EfdRun& run, const C500Area& c, const DocumentTables& tables) {
    // The electronic energy bill (66) carries its key and purpose; the
    // subseries and the consumption class belong to the paper models only.
    const bool electronic = c.model == "66";
    auto line = EfdRun::line("C500");
    line.add("0")
        .add(c.ind_emit)
        .add(EfdRun::text(c.participant))
        .add(c.model)
        .add(c.situation)
        .add(EfdRun::text(c.series))
        .add(electronic ? std::string() : EfdRun::number('1', Decimal(), 3))
        .add(electronic ? "" : "04")
        .add(EfdRun::number('1', Decimal::from_digits(c.number_digits, 0, false), 9))
        .add(efd_date(c.doc_date))
        .add(efd_date(c.es_date))
        .add(amount(c.vl_doc))
        .add(amount(Decimal()))
        .add(amount(c.vl_doc))
        .add(amount(Decimal()))
        .add(amount(Decimal()))
        .add(amount(c.vl_da))
        .add(amount(c.vl_bc_icms))
        .add(amount(c.vl_icms))
        .add(amount(c.vl_bc_icms_st))
        .add(amount(c.vl_icms_st))
        .add("")
        .add(amount(c.vl_pis))
        .add(amount(c.vl_cofins))
        .add("3")
        .add("05")
        .add(electronic ? EfdRun::text(c.access_key) : std::string())
        .add(electronic ? "1" : "")
        .add("")   // CHV_DOCe_REF
        .add("")   // IND_DEST
        .add("")   // COD_MUN_DEST
        .add("")   // COD_CTA
        .add("")   // COD_MOD_DOC_REF
        .add("")   // HASH_DOC_REF
        .add("")   // SER_DOC_REF
        .add("")   // NUM_DOC_REF: no referenced document
        .add("")   // MES_DOC_REF
        .add(amount(Decimal()))
        .add(amount(Decimal()));
    run.file(Block::C, "C500", line, "C500", {}, c.sequence);
    for (const C190Entry& e : tables.c190) {
        run.file(Block::C, "C590", utility_analytic_line("C590", e), "C500", {}, run.next_sequence(Block::C));
        run.block_e().add_icms_totals(e.cfop, c.es_date, e.icms);
    }
}

}  // namespace

pgms::RecordLine utility_analytic_line(std::string_view code, const C190Entry& e) {
    auto line = EfdRun::line(code);
    add_analytic_fields(line, e);
    line.add("");
    return line;
}

void prepare_receipt_c500(EfdRun& run, DocumentScan& scan, ReceiptRow& row) {
    run.begin_document(Block::C);
    const std::string number(row.text(RC_NUM_NRM));
    C500Area c;
    c.ind_emit = std::string(row.text(RC_TN_EMISSOR));
    c.model = std::string(row.text(RC_TN_SINTEGRA));
    const std::string_view purpose = row.text(RC_TN_FINALIDADE);
    c.situation = purpose == "2" || purpose == "3" ? "06" : "00";
    c.series = std::string(row.text(RC_SE_SERIE_SINTEGRA));
    c.number_digits = number_digits(row.text(RC_NUM_NF)).substr(1);
    c.participant = std::string(row.text(RC_TIPO)) + std::string(row.text(RC_FORNECEDOR));
    register_row_participant(run, row, RC_EM_RAZAO_SOCIAL, row.text(RC_TIPO), row.text(RC_FORNECEDOR));
    c.access_key = std::string(row.text(RC_CHAVE_NFE));
    c.doc_date = std::string(row.text(RC_DATA_EMISSAO));
    c.es_date = std::string(row.text(RC_DATA_CHE));
    c.vl_doc = row.number(RC_VALOR_NF);
    c.vl_da = row.number(RC_HEADER_OTHER_EXPENSES);
    c.sequence = run.next_sequence(Block::C);
    DocumentTables tables;
    // ADD-C500-ITEM for every line of the note.
    while (!scan.ended() && row.text(RC_NUM_NRM) == number) {
        const Decimal base = row.number(RC_BASE_ICM);
        c.vl_bc_icms += base;
        c.vl_icms += row.number(RC_VALOR_ICM);
        c.vl_bc_icms_st += row.number(RC_BASE_SUBT);
        c.vl_icms_st += row.number(RC_VALOR_SUBT);
        c.vl_pis += row.number(RC_VALOR_PIS);
        c.vl_cofins += row.number(RC_VALOR_COFINS);
        // The part of the line outside its ICMS base; never below zero.
        Decimal reduction;
        if (!base.is_zero())
            reduction = not_below_zero(
                (row.text(RC_FI_INTEGRA_ICMS) == "S" ? row.number(RC_LINE_VALOR_NF) : row.number(RC_VLR_MATERIAL)) -
                base);
        const std::string cst = std::string(row.text(RC_COD_ORIG)) + std::string(row.text(RC_COD_TRIB));
        C190Entry& e =
            c190_entry(tables, cst, cfop_of(row.text(RC_FI_NAT_OPER_RED)), row.number(RC_PERC_ICM), "C590 NRM " + number);
        e.value += row.number(RC_LINE_VALOR_NF);
        e.icms_base += base;
        e.icms += row.number(RC_CRED_ICM);
        e.st_base += row.number(RC_BASE_SUBT);
        e.st += row.number(RC_VALOR_SUBT);
        e.base_reduction += reduction;
        scan.next();
    }
    write_c500_line(run, c, tables);
}

}  // namespace erp::txb::efd
