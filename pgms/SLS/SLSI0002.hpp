// SLSI0002, the NF-e text layout: a batch run over the invoices its
// run-parameter record VNDLCNFE lists (at most 100) that writes them all
// into one Latin-1 text file "<folder>\<lot>-env-lot.TXT" in the
// record-per-line layout of the NF-e emission tool (text_layout.hpp), the
// lot being the next number of the series "LNE". The file is written under
// a temporary name and takes its own name only when every listed invoice
// is in it and recorded: the lot against each invoice's header, one
// attachment row per invoice and the lot number itself, in one transaction.
//
// TextLayoutWriter is the per-invoice part, fed by a row source and handing
// its lines to a sink, so that a test can write invoices from rows held in
// memory and look at the lines.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/CHK/document_details.hpp"
#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_billing.hpp"
#include "pgms/SLS/nfe_items.hpp"
#include "pgms/SLS/nfe_parameters.hpp"
#include "pgms/SLS/nfe_row.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/SLS/nfe_totals.hpp"
#include "pgms/SLS/nfe_tax_groups.hpp"
#include "pgms/SLS/text_layout.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

// Where the lines of the invoices go.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    virtual void put(const RecordLine& line) = 0;
};

inline constexpr std::size_t kMaxLots = 50;

inline constexpr std::size_t kMaxTextLines = 99;
inline constexpr std::size_t kTextLineWidth = 55;

class TextLayoutWriter {
public:
    // Starts a run: the parameters (cleaned by the translation table), the
    // server's date and time (year first, 14 digits used) and the session.
    void begin_run(const NfeRunParameters& params, std::string_view stamp, const NfeSession& session);

    // Writes one invoice from its rows (the first not yet fetched) into
    // `sink`. Nothing is written for an invoice that cannot be written
    // whole: the answer then says why (a line of the log report). On
    // success `written` describes the invoice for its recording.
    // `stored_time`: the time of day (HHMMSS) a run stated the invoice
    // issued at (blank when none), stated again; else the run's.
    std::optional<std::string> write_invoice(InvoiceRowSource& rows, RecordSink& sink, WrittenFile& written,
                                             std::string_view stored_time = {});
    // The time of day (HHMMSS) the last invoice written states it issued at.
    std::string_view issue_time() const { return pgms::stamp_time(invoice_stamp_); }

    // The last invoice's item model (tests).
    const ItemModel& items() const { return items_; }
    // The last item's text lines (tests).
    const std::vector<std::string>& text_lines() const { return text_lines_; }

    // ---- Item-tax records (SLSI0002_taxes.cpp): N10c to N10h under the
    // Simples Nacional regime, the IPI group O/O07/O10/O08, P, the PIS group
    // Q/Q02-Q07, R/R02, the COFINS group S/S02-S07, T/T02, NA and U, all
    // after the item's record N (and its ICMS record); then UA and UA03
    // after the item's tax group.
    //
    // What these records read of the invoice besides the item.
    struct TaxInvoice {
        std::string_view tax_regime;    // the issuer's CRT: "1" Simples Nacional
        std::string_view fin_nfe;       // the invoice's purpose: "4" a return of goods
        bool abroad = false;            // the recipient abroad, as record E tells it
        // The recipient's municipality code (7) and country code as record
        // E carries them: the code's last four digits, empty when it is zero.
        std::string_view city_code;
        std::string_view country_code;

        bool simples_nacional() const { return tax_regime == "1"; }
        bool goods_returned() const { return fin_nfe == "4"; }
    };
    // The item's records from the Simples Nacional ICMS record to U, each
    // written when the item carries its tax.
    static void write_item_tax_records(const ItemEntry& e, const TaxInvoice& invoice, RecordSink& sink);
    // UA and UA03: the IPI handed back by a return invoice.
    static void write_returned_ipi_records(const ItemEntry& e, const TaxInvoice& invoice, RecordSink& sink);

private:
    TaxInvoice tax_invoice() const;
    NfeTotalsInvoice totals_invoice() const;
    // ---- end of the item-tax records

private:
    struct Address {
        std::string street, number, complement, district, city_code, city, uf, cep, country_code, country, phone;
    };
    // The address line of the issuer (C05) or of the recipient (E05); the
    // two differ only in how the postal code is laid out.
    static RecordLine address_line(std::string_view id, const Address& a, FieldSpec cep);
    struct Place {
        std::string street, number, complement, district, city_code, city, uf, identity_id, identity;
    };

    bool fetch();
    void copy_header();
    void prepare_identification();
    void prepare_emitter();
    void prepare_recipient();
    std::optional<Place> prepare_place(std::string_view address_code, bool delivery);
    std::string registration(std::string_view ie, bool has_none) const;

    void put(const RecordLine& line) { sink_->put(line); }
    void write_record_a();
    void write_record_b();
    void write_referenced_document(const chk::ReferencedDocumentEntry& ref);
    void write_record_c();
    void write_record_e();
    void write_place(std::string_view id, const Place& p, bool city_code_fixed);

    // Per item.
    void write_item(ItemEntry& e);
    void prepare_product_data(ItemEntry& e);
    void build_text_lines(ItemEntry& e);
    void append_line(std::string text);
    // An interstate sale to a final consumer who pays no ICMS: its items
    // state the destination state's share.
    bool destination_state_shares() const {
        return ide_.tp_nf == "1" && ide_.interstate() && ide_.ind_final == "1" && recipient_.ind_ie == "9";
    }
    void write_record_h(const ItemEntry& e);
    void write_record_i(ItemEntry& e);
    void write_import_declarations(ItemEntry& e);
    void write_lots();
    void write_record_k(const ItemEntry& e);
    void write_tax_records(const ItemEntry& e);
    void write_icms_record(const ItemEntry& e);
    bool foreign(std::string_view country) const { return country != params_.emitter_country.view(); }

    NfeRunParameters params_{};
    std::string stamp_;
    std::string invoice_stamp_;  // the run's date, the invoice's time of issue
    NfeSession session_;

    InvoiceRowSource* rows_ = nullptr;
    RecordSink* sink_ = nullptr;
    InvoiceRow row_;
    Decimal factor_;
    // The first product or service line of the invoice whose quantity times
    // unit price is not its value as stored (before the reduction), named.
    std::string stored_value_fault_;
    ItemModel items_;

    // The invoice.
    Text<1> type_;
    Num<10> number_;
    Num<8> issue_ymd_;
    Num<10> control_;
    Text<1> dest_company_type_;  // ANFCD_TIPO_EMPR
    Num<5> dest_company_code_;   // ANFCD_CLIENTE
    Text<15> st_registration_;   // ANFCD_INSC_FAZENDA
    Text<15> municipal_registration_;  // AEMPR_INSC_MUN
    NfeIde ide_;
    NfeReferencedDocuments refs_;
    struct Emitter {
        std::string name, trade_name, ie, iest, im, cnae;
        Address address;
    } emitter_;
    struct Recipient {
        std::string name, ind_ie, ie, isuf, im, email, identity_id, identity;
        Address address;
    } recipient_;
    std::optional<Place> pickup_, delivery_;
    NfeTotals totals_;

    // ---- The invoice's closing records, after its items: totals (W),
    // transport (X), bill and payment (Y, YA), additional information (Z)
    // and export data (ZA); SLSI0002_closing.cpp.
    // The header values they need, kept from the invoice's first row.
    void keep_closing_fields();
    // Reads the invoice's bill (nfe_billing.hpp), registering its
    // installments first when the run asks for it; false when the
    // registration did not commit.
    bool read_installments();
    void write_closing_records();
    void write_totals_records();
    void write_transport_records();
    void write_billing_records();
    void write_payment_records();
    void write_additional_info_record();
    void write_export_record();
    // The two texts of record Z; none when no line is stored.
    std::optional<std::string> fiscal_info();
    std::optional<std::string> complementary_info();
    struct ClosingFields {
        Text<1> freight_mode;
        Num<5> carrier;
        Text<55> vehicle;
        Text<1> payment_type;
        Num<8> registration_ymd;
    } closing_;
    BillingData bill_;

    // The item being written.
    std::string cprod_, cean_, cean_trib_, xprod_, anvisa_;
    Text<1> lot_flag_;
    Num<10, 2> vpmc_;
    Num<2> lot_count_;
    std::array<InvoiceLineBatch, kMaxLots> lots_{};  // CHK00172 "2"
    Text<36> nfci_;
    std::vector<std::string> text_lines_;
};

}  // namespace erp::sls
