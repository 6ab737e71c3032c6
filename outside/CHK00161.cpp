// CHK00161 volumes of a sales invoice: (1) function code text 1 ("1");
// (2) invoice type text 1; (3) invoice number digits 10; out: (4) 50
// entries of 85 characters; (5) count digits 2; (6) flag text 1, "S" when
// the invoice has volumes, else "N"; (7) result digits 5, "00000" when it
// has volumes, else 3 "Registro não cadastrado"; then the tail: (8)
// company text 2, (9) unit text 8, (10) database type, (11), (12) the
// handles.
// Reads VNDANFVL in ascending sequence, at most 50 rows. An entry holds the
// sequence (2), species code (4), volume number (10), brand (10), quantity
// (digits 5), net and gross weight (digits 8.3 each), eleven zeros (not
// used here) and the species description (21). Entries beyond the count are
// zeros and blanks. Another function code leaves everything as it was.
#include <cstring>

#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00161.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

namespace chk00161_local {
namespace {
constexpr std::size_t kEntries = 50, kEntry = sizeof(VolumeEntry);
}  // namespace

class CHK00161 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, kEntries * kEntry, 2, 1, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        const auto entry = [&](std::size_t i) -> VolumeEntry& {
            return field_at<VolumeEntry>(args[3].bytes(), i * kEntry);
        };
        for (std::size_t i = 0; i < kEntries; ++i) entry(i) = VolumeEntry{};
        std::size_t count = 0;
        const std::string_view number = args[2].str();
        if (number.find_first_not_of("0123456789") == std::string_view::npos) {
            db::SqlBuilder sql;
            sql << "SELECT ANFVL_SEQUENCIA, ANFVL_ESPECIE, ANFVL_NUMERO, ANFVL_MARCA, ANFVL_QUANTIDADE, "
                   "ANFVL_PESO_LIQ, ANFVL_PESO_BRUTO, ANFVL_DESC_ESPECIE FROM VNDANFVL WHERE ANFVL_EMPRESA = ";
            sql.text(args[7].str()) << " AND ANFVL_UNIDADE = ";
            sql.text(args[8].str()) << " AND ANFVL_TIPO_NOTA = ";
            sql.text(args[1].str()) << " AND ANFVL_NUM_NOTA = ";
            sql.digits(number) << " ORDER BY ANFVL_SEQUENCIA";
            char seq[2], species[4], volume[10], brand[10], quantity[20], net[20], gross[20], description[21];
            db::for_each_row(context(args[9], args[10], args[11]), sql,
                             {db::digits(seq), db::text(species), db::text(volume), db::text(brand),
                              db::text(quantity), db::text(net), db::text(gross), db::text(description)},
                             [&] {
                                 VolumeEntry& e = entry(count);
                                 text_store(e.sequence.bytes(), {seq, sizeof seq});
                                 text_store(e.species.bytes(), {species, sizeof species});
                                 text_store(e.number.bytes(), {volume, sizeof volume});
                                 text_store(e.brand.bytes(), {brand, sizeof brand});
                                 numeric_text_to_display({quantity, sizeof quantity}, e.quantity.bytes(), 5, 0);
                                 numeric_text_to_display({net, sizeof net}, e.net.bytes(), 8, 3);
                                 numeric_text_to_display({gross, sizeof gross}, e.gross.bytes(), 8, 3);
                                 text_store(e.description.bytes(), {description, sizeof description});
                                 return ++count < kEntries;
                             });
        }
        args[4].data[0] = static_cast<char>('0' + count / 10);
        args[4].data[1] = static_cast<char>('0' + count % 10);
        args[5].data[0] = count > 0 ? 'S' : 'N';
        set_result(args[6], count > 0 ? 0 : messages::kRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00161, routines::CHK00161);

}  // namespace chk00161_local
}  // namespace erp::outside
