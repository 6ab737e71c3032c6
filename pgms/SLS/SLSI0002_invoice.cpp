// SLSI0002, the NF-e text layout: one invoice's identification and party
// records (A, B with its referenced documents, C, E, F, G).
#include <algorithm>
#include <cstring>

#include "pgms/SLS/SLSI0002.hpp"
#include "pgms/SLS/nfe_icms_groups.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00197.hpp"

namespace erp::sls {

namespace {

constexpr std::string_view kHomologationName = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
// The test CNPJ of the published NF-e rules, for homologation.
constexpr std::string_view kHomologationCnpj = "99999999000191";

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }
Decimal digits_value(std::string_view s) { return all_digits(s) ? text_integer(s) : Decimal(); }

// A text of at most `width` characters, translated and without its
// trailing blanks.
std::string cleaned(std::string_view s, std::size_t width = 60) {
    std::string t(s.substr(0, std::min(width, s.size())));
    clean_text(t);
    return std::string(trimmed_text(t));
}

}  // namespace

void TextLayoutWriter::begin_run(const NfeRunParameters& params, std::string_view stamp, const NfeSession& session) {
    params_ = params;
    clean_text({reinterpret_cast<char*>(&params_), sizeof params_});
    stamp_ = std::string(stamp.substr(0, std::min<std::size_t>(stamp.size(), 14)));
    stamp_.resize(14, '0');
    session_ = session;
}

bool TextLayoutWriter::fetch() { return fetch_invoice_row(*rows_, row_, factor_, true, &stored_value_fault_); }

namespace {

// The lines of one invoice, held until the invoice is known to be whole:
// an invoice refused on its totals leaves nothing in the run's file.
class HeldLines : public RecordSink {
public:
    void put(const RecordLine& line) override { lines_.push_back(line); }
    void hand_to(RecordSink& sink) const {
        for (const RecordLine& l : lines_) sink.put(l);
    }

private:
    std::vector<RecordLine> lines_;
};

}  // namespace

std::optional<std::string> TextLayoutWriter::write_invoice(InvoiceRowSource& rows, RecordSink& sink,
                                                           WrittenFile& written, std::string_view stored_time) {
    rows_ = &rows;
    HeldLines held;
    sink_ = &held;
    stored_value_fault_.clear();
    if (!fetch()) return rows.failed() ? "ERRO NA LEITURA DA NOTA FISCAL" : "NOTA FISCAL NAO ENCONTRADA";
    invoice_stamp_ = invoice_stamp(stamp_, stored_time);
    copy_header();
    prepare_identification();
    if (auto why = ide_refusal(ide_)) return *why;
    // The emission tool draws the keys of the lot's invoices: only a key
    // recorded before counts.
    if (auto why = reference_refusal(refs_, {})) return *why;
    prepare_emitter();
    prepare_recipient();
    pickup_ = prepare_place(row_.text(col::ANFCD_END_RETI), false);
    delivery_ = prepare_place(row_.text(col::ANFCD_END_ENTR), true);

    items_.clear();
    items_.set_suframa_rate(row_.value(col::ANFCD_PERC_SUF));
    const ArgView tail[5] = {arg(session_.company), arg(session_.unit), arg(session_.database_type),
                             arg(session_.env), arg(session_.conn)};
    CalledItemRoutines routines(params_.emitter_uf.view(), tail);
    const char regime = params_.tax_regime.view()[0];
    do {
        switch (items_.store(row_, routines, regime)) {
            case StoreResult::too_many_items: return "MAIS DE 99 LINHAS DE PRODUTO E SERVICO";
            case StoreResult::too_many_rate_pairs: return "MAIS DE 10 PARES DE ALIQUOTAS NAS OUTRAS LINHAS";
            default: break;
        }
    } while (fetch());
    if (rows.failed()) return "ERRO NA LEITURA DAS LINHAS DA NOTA FISCAL";
    items_.apportion_other_lines();
    items_.prepare_icms(regime);
    if (auto why = items_refusal(items_, regime, stored_value_fault_, destination_state_shares())) return *why;

    // The registrations that depend on the items' taxes (the row holds no
    // invoice any more: the header's values were kept).
    totals_ = sum_invoice_totals(items_, totals_invoice());
    const NfeTotals& t = totals_;
    const std::string_view iest = st_registration_.view();
    emitter_.iest = !t.v_st.is_zero() && !blank(iest) ? std::string(trimmed_text(iest.substr(0, 14))) : "";
    const bool services_with_icms = !t.v_icms.is_zero() && !t.v_iss.is_zero();
    const std::string_view im = params_.emitter_im.view();
    emitter_.im = services_with_icms && !blank(im) ? std::string(trimmed_text(im)) : "";
    emitter_.cnae = services_with_icms && !blank(im) ? std::string(params_.emitter_cnae.view()) : "";
    const std::string_view dest_im = municipal_registration_.view();
    recipient_.im = services_with_icms && !blank(dest_im) ? std::string(trimmed_text(dest_im.substr(0, 15))) : "";

    // The bill is read (its installments registered first, when the run
    // asks for it) before the invoice's first line, so that an invoice whose
    // registration fails writes nothing.
    if (!read_installments()) return "PARCELAS DA NOTA FISCAL NAO REGISTRADAS";

    write_record_a();
    write_record_b();
    write_record_c();
    write_record_e();
    if (pickup_) write_place("F", *pickup_, false);
    if (delivery_) write_place("G", *delivery_, true);
    for (std::size_t n = 1; n <= items_.item_count(); ++n) write_item(items_.item(n));
    // The totals once every item's groups are known.
    totals_ = sum_invoice_totals(items_, totals_invoice());
    if (auto why = totals_refusal(totals_)) return why;
    if (auto why = bill_refusal(bill_, totals_.v_nf)) return why;
    write_closing_records();
    held.hand_to(sink);
    sink_ = &sink;

    written.invoice_type = type_;
    written.invoice_number = number_;
    written.spare_flag.set(" ");
    written.control_number = control_;
    const std::string_view ymd = issue_ymd_.view();
    text_store(written.issue_date.bytes(), pgms::ymd_as_dmy(ymd));
    return std::nullopt;
}

void TextLayoutWriter::copy_header() {
    type_.set(row_.text(col::ANFCD_TIPO_NOTA));
    text_store(number_.bytes(), row_.text(col::ANFCD_NUM_NOTA));
    text_store(issue_ymd_.bytes(), row_.text(col::ANFCD_DATA_EMISSAO));
    // An invoice without an issue date takes the run's.
    if (issue_ymd_.value().is_zero()) text_store(issue_ymd_.bytes(), pgms::stamp_ymd(stamp_));
    text_store(control_.bytes(), row_.text(col::ANFCD_CONTROLE));
    dest_company_type_.set(row_.text(col::ANFCD_TIPO_EMPR));
    text_store(dest_company_code_.bytes(), row_.text(col::ANFCD_CLIENTE));
    st_registration_.set(row_.text(col::ANFCD_INSC_FAZENDA));
    municipal_registration_.set(row_.text(col::AEMPR_INSC_MUN));
    keep_closing_fields();
}

void TextLayoutWriter::prepare_identification() {
    ide_.nat_op = std::string(trimmed_text(row_.text(col::ANTOP_DESCRICAO)));
    ide_.model = std::string(row_.text(col::ATINF_MODELO));
    ide_.series = number_text('1', digits_value(row_.text(col::COD_SERIE_NFE)), 3);
    ide_.number = number_text('1', digits_value(invoice_number_digits(number_)), 9);
    take_row_ide(ide_, row_, params_, type_.view(), issue_ymd_.view(), invoice_stamp_);

    read_referenced_documents(refs_, type_, number_, session_);
}

// A state registration as the records want it: empty when the party has
// none, "ISENTO" for the exempt text of the run, else its digits (14).
std::string TextLayoutWriter::registration(std::string_view ie, bool has_none) const {
    if (has_none) return "";
    if (ie == params_.exempt_ie_text.view()) return "ISENTO";
    if (blank(ie)) return "";
    return digits_of(ie, 14);
}

void TextLayoutWriter::prepare_emitter() {
    const NfeRunParameters& p = params_;
    emitter_.name = std::string(trimmed_text(p.emitter_name.view()));
    emitter_.trade_name = std::string(trimmed_text(p.emitter_trade_name.view()));
    emitter_.ie = registration(p.emitter_ie.view(), p.emitter_ie_omitted());
    Address& a = emitter_.address;
    a.street = std::string(trimmed_text(p.emitter_street.view()));
    a.number = std::string(trimmed_text(p.emitter_number.view()));
    a.complement = std::string(trimmed_text(p.emitter_complement.view()));
    a.district = std::string(trimmed_text(p.emitter_district.view()));
    a.city_code = std::string(p.emitter_municipality_code.view());
    a.city = std::string(trimmed_text(p.emitter_municipality.view()));
    a.uf = std::string(p.emitter_uf.view());
    a.cep = std::string(p.emitter_cep.view());
    const std::string_view country = p.emitter_country_code.view();
    a.country_code = country == "00000" ? "" : std::string(country_code_digits(country));
    a.country = std::string(trimmed_text(p.emitter_country_name.view().substr(0, 60)));
    a.phone = digits_of(p.emitter_phone.view(), 14);
}

void TextLayoutWriter::prepare_recipient() {
    const bool homologation = params_.homologation();
    Recipient& r = recipient_;
    r.name = homologation ? std::string(kHomologationName)
                          : std::string(trimmed_text(row_.text(col::AEMPR_RAZAO_SOCIAL)));
    const std::string_view ie = row_.text(col::AEMPR_INSC_EST);
    const bool not_taxpayer = pgms::not_icms_taxpayer(row_.text(col::AEMDF_CONTB_ICMS));
    const bool exempt = ie == params_.exempt_ie_text.view();
    r.ind_ie = not_taxpayer ? "9" : exempt ? "2" : "1";
    r.ie = not_taxpayer || exempt ? "" : registration(ie, false);
    r.isuf = std::string(trimmed_text(row_.text(col::ANFCD_SUFRAMA).substr(0, 9)));
    r.im.clear();

    // The e-mail address for sending the NF-e; none when the routine has none.
    Text<1> code("3");
    Text<1> company_type(row_.text(col::ANFCD_TIPO_EMPR));
    Text<5> company_code(row_.text(col::ANFCD_CLIENTE));
    Text<20> purpose("NFE-ENVIO%");
    Text<50> email;
    Text<500> list;
    Num<5> result;
    call(routines::CHK00197, code, company_type, company_code, purpose, email, list, result, session_.company,
         session_.unit, session_.database_type, session_.env, session_.conn);
    r.email = succeeded(result) ? cleaned(email.view()) : "";

    const std::string_view cnpj = row_.text(col::AEMPR_CGC);
    if (homologation) {
        r.identity_id = "E02";
        r.identity = kHomologationCnpj;
    } else if (pgms::person_partner(row_.text(col::AEMPR_CGC_CPF))) {
        r.identity_id = "E03";
        r.identity = std::string(row_.text(col::AEMPR_CPF));
    } else if (!digits_value(cnpj).is_zero()) {
        r.identity_id = "E02";
        r.identity = std::string(cnpj_digits(cnpj));
    } else if (!foreign(row_.text(col::AEMPR_PAIS))) {
        r.identity_id = "E02";
        r.identity.clear();
    } else {
        r.identity_id = "E03a";
        r.identity.clear();
    }

    Address& a = r.address;
    a.street = std::string(trimmed_text(row_.text(col::AEMPR_RUA_AV)));
    a.number = std::string(Num<5>(row_.value(col::AEMPR_NRO)).view());
    a.complement = std::string(trimmed_text(row_.text(col::AEMPR_COMPL)));
    a.district = std::string(trimmed_text(row_.text(col::AEMPR_BAIRRO_DIST)));
    if (foreign(row_.text(col::AEMPR_PAIS))) {
        a.city_code = "9999999";
        a.city = "EXTERIOR";
        a.uf = "EX";
    } else {
        a.city_code = std::string(row_.text(col::COD_MUNIC_IBGE));
        a.city = std::string(trimmed_text(row_.text(col::AEMPR_CIDADE)));
        a.uf = std::string(row_.text(col::ANFCD_UF));
    }
    const Decimal cep = row_.value(col::AEMPR_CEP);
    a.cep = cep.is_zero() ? "" : std::string(Num<8>(cep).view());
    const std::string_view country_code = row_.text(col::COD_PAIS_IBGE);
    a.country_code = digits_value(country_code).is_zero() ? "" : std::string(country_code_digits(country_code));
    a.country = std::string(trimmed_text(row_.text(col::DESCRICAO_PAIS).substr(0, 60)));
    a.phone = digits_of(row_.text(col::AEMPR_FONE_CONT1), 14);
}

// The pick-up or delivery place of an address code other than "00" and
// blank, from the customer's alternate addresses (CHK00113) and the
// municipality's code (CHK00099). Their outputs are cleared before each
// call, so a place not found is blank, never the previous one.
std::optional<TextLayoutWriter::Place> TextLayoutWriter::prepare_place(std::string_view address_code, bool delivery) {
    if (address_code == "00" || address_code == "  ") return std::nullopt;
    const Text<1> company_type(row_.text(col::ANFCD_TIPO_EMPR));
    Num<5> company_code;
    text_store(company_code.bytes(), row_.text(col::ANFCD_CLIENTE));
    const OtherAddress a = read_other_address(company_type, company_code, address_code, params_, session_);

    Place p;
    p.street = cleaned(a.street.view());
    p.number = std::string(a.number.view());
    p.complement = cleaned(a.complement.view());
    p.district = cleaned(a.district.view());
    p.city_code = a.abroad ? "9999999" : std::string(a.city_code.view());
    p.city = a.abroad ? "EXTERIOR" : cleaned(a.city.view());
    p.uf = a.abroad ? "EX" : std::string(a.state.view());
    const char* id = delivery ? "G02" : "F02";
    if (a.natural_person()) {
        p.identity_id = std::string(id) + "a";
        p.identity = std::string(a.cpf.view());
    } else {
        p.identity_id = id;
        p.identity = std::string(cnpj_digits(a.cnpj.view()));
    }
    return p;
}

// ---------------------------------------------------------------- records

void TextLayoutWriter::write_record_a() {
    RecordLine a("A");
    a.add(up_to(4), number_text('3', Decimal(4), 4)).add(up_to(47), "NFe").add(up_to(1), "");
    put(a);
}

void TextLayoutWriter::write_record_b() {
    RecordLine b("B");
    b.add(fixed(2), params_.emitter_uf_code.view())  // cUF
        .add(up_to(8), "")                          // cNF: the emission tool's
        .add(up_to(60), ide_.nat_op)                // natOp
        .add(fixed(2), ide_.model)                  // mod
        .add(up_to(3), ide_.series)                 // serie
        .add(up_to(9), ide_.number)                 // nNF
        .add(fixed(25), ide_.dh_emi)                // dhEmi
        .add(up_to(25), ide_.dh_sai_ent)            // dhSaiEnt
        .add(fixed(1), ide_.tp_nf)                  // tpNF
        .add(fixed(1), ide_.id_dest)                // idDest
        .add(fixed(7), params_.emitter_municipality_code.view())  // cMunFG
        .add(fixed(1), params_.danfe_format.view())               // tpImp
        .add(fixed(1), params_.emission_type.view())              // tpEmis
        .add(up_to(1), "")                                        // cDV: the emission tool's
        .add(fixed(1), params_.environment_type.view())           // tpAmb
        .add(fixed(1), ide_.fin_nfe)                              // finNFe
        .add(fixed(1), ide_.ind_final)                            // indFinal
        .add(fixed(1), ide_.ind_pres)                             // indPres
        .add(fixed(1), "0")                                       // indIntermed
        .add(fixed(1), "3")                                       // procEmi
        .add(up_to(20), "4.01_b035")                              // verProc
        .add(up_to(25), "")                                       // dhCont
        .add(up_to(256), "");                                     // xJust
    put(b);
    for (std::size_t i = 0; i < refs_.count(); ++i) write_referenced_document(refs_.rows[i]);
}

// One referenced document: the line "BA", then by its model an NF-e's key
// (BA02), a model 1 or 2 invoice (BA03) or a rural producer's invoice (BA10
// and its issuer's CNPJ or CPF); other models leave the lone "BA".
void TextLayoutWriter::write_referenced_document(const chk::ReferencedDocumentEntry& ref) {
    put(RecordLine("BA"));
    const std::string_view model = ref.model.view();
    const ReferencedDocumentTexts texts = referenced_document_texts(ref);
    const std::string& aamm = texts.aamm;
    const std::string& series = texts.series;
    const std::string number(trimmed_text(texts.number));
    const std::string_view cnpj = cnpj_digits(ref.cnpj.view());
    if (ref.electronic_invoice()) {
        put(RecordLine::single("BA02", ref.access_key.view()));
    } else if (ref.paper_invoice()) {
        RecordLine ba03("BA03");
        ba03.add(fixed(2), ref.state.view())
            .add(fixed(4), aamm)
            .add(fixed(14), cnpj)
            .add(fixed(2), model)
            .add(up_to(3), series)
            .add(up_to(9), number);
        put(ba03);
    } else if (ref.rural_producer_invoice()) {
        RecordLine ba10("BA10");
        ba10.add(fixed(2), ref.state.view())
            .add(fixed(4), aamm)
            .add(up_to(14), registration(ref.state_registration.view(), ref.issuer_not_icms_taxpayer()))
            .add(fixed(2), model)
            .add(up_to(3), series)
            .add(up_to(9), number);
        put(ba10);
        if (ref.issuer_is_person()) put(RecordLine::single("BA14", ref.cpf.view()));
        else put(RecordLine::single("BA13", cnpj));
    }
}

RecordLine TextLayoutWriter::address_line(std::string_view id, const Address& a, FieldSpec cep) {
    RecordLine line(id);
    line.add(up_to(60), a.street)
        .add(up_to(60), a.number)
        .add(up_to(60), a.complement)
        .add(up_to(60), a.district)
        .add(fixed(7), a.city_code)
        .add(up_to(60), a.city)
        .add(fixed(2), a.uf)
        .add(cep, a.cep)
        .add(up_to(4), a.country_code)
        .add(up_to(60), a.country)
        .add(up_to(14), a.phone);
    return line;
}

void TextLayoutWriter::write_record_c() {
    RecordLine c("C");
    c.add(up_to(60), emitter_.name)
        .add(up_to(60), emitter_.trade_name)
        .add(up_to(14), emitter_.ie)
        .add(up_to(14), emitter_.iest)
        .add(up_to(15), emitter_.im)
        .add(up_to(7), emitter_.cnae)
        .add(fixed(1), params_.tax_regime.view());  // CRT
    put(c);
    if (params_.emitter_natural_person()) put(RecordLine::single("C02a", params_.emitter_cpf.view()));
    else put(RecordLine::single("C02", params_.emitter_cnpj.view()));
    const Address& a = emitter_.address;
    put(address_line("C05", a, fixed(8)));
}

void TextLayoutWriter::write_record_e() {
    const Recipient& r = recipient_;
    RecordLine e("E");
    e.add(up_to(60), r.name)
        .add(up_to(1), r.ind_ie)
        .add(up_to(14), r.ie)
        .add(up_to(9), r.isuf)
        .add(up_to(15), r.im)
        .add(up_to(60), r.email);
    put(e);
    put(RecordLine::single(r.identity_id, r.identity));
    const Address& a = r.address;
    put(address_line("E05", a, up_to(8)));
}

// Record F (pick-up) or G (delivery) and its identity line; the pick-up
// place's municipality code is of kind up to 7, the delivery place's fixed 7.
void TextLayoutWriter::write_place(std::string_view id, const Place& p, bool city_code_fixed) {
    RecordLine line(id);
    line.add(up_to(60), p.street)
        .add(up_to(60), p.number)
        .add(up_to(60), p.complement)
        .add(up_to(60), p.district)
        .add(city_code_fixed ? fixed(7) : up_to(7), p.city_code)
        .add(up_to(60), p.city)
        .add(fixed(2), p.uf);
    put(line);
    put(RecordLine::single(p.identity_id, p.identity));
}

}  // namespace erp::sls
