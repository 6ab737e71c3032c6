// SLSP0005, the invoice header screen: the delete of the invoice read, asked
// first and written in the save bracket.
#include "pgms/SLS/SLSP0005_screen.hpp"

#include "messages/record_not_found.hpp"

namespace erp::sls::slsp0005 {

// "EXCLUIR": only an invoice read can be deleted; with none on screen
// the delete says so and nothing is asked or written.
void SLSP0005::delete_asked() {
    if (ok() && !b_.delete_asked() && !b_.is_loaded())
        set_result(messages::kRecordNotFound, "NENHUMA NOTA FISCAL LIDA: NADA EXCLUÍDO");
}

// P "WIN-SLSP0005" in mode "E": the invoice read deleted, once the person
// confirmed it, if the screen may still write it.
void SLSP0005::delete_header() {
    if (!may_write_stored()) return;
    if (!confirm_delete(frame::unconfirmed_words(invoice_words(), "A"))) return;
    const bool stored = db::run_save(context(), [&] {
        Text<1> one("1");
        return call(kHeaderDelete, one, b_.invoice_type, b_.invoice_number, area_->company, area_->unit,
                    area_->database_type, env_, conn_);
    });
    if (!stored && ok()) set_result(messages::kRecordNotFound, invoice_words() + " NÃO EXCLUÍDA");
    if (stored) held_key_.clear();
}

// The invoice on screen in messages (UTF-8): "NOTA FISCAL S 0000000101".
std::string SLSP0005::invoice_words() const {
    return "NOTA FISCAL " + std::string(b_.invoice_type.view()) + " " + std::string(b_.invoice_number.view());
}

}  // namespace erp::sls::slsp0005
