// Message numbers 800 to 899 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kLocationLotExists = 828;  // "Localização / Lote já cadastrado para o Item"
inline constexpr int kSameQuantityAtLocation = 829;  // "Quantidade não pode ser igual a já existente no Local"
inline constexpr int kInactiveFiscalCode = 840;  // "Codificação Fiscal Inativa"
inline constexpr int kSequenceNotFound = 845;  // "Código ou Tabela de Sequencial Inexistente"
inline constexpr int kInvoicePrintedCancelledOrConfirmed = 847;  // "Nota Fiscal já Impressa, Cancelada ou Confirmada"
inline constexpr int kInvoiceCompanyDiffersFromOrder = 848;  // "Empresa da Nota Fiscal Diferente da Empresa do Pedido"
inline constexpr int kPisBaseZero = 849;  // "Base de PIS/PASEP não pode ser zerada"
inline constexpr int kPisRateZero = 850;  // "NRM possui Base de PIS, Alíquota não pode ser zeros"
inline constexpr int kPisValueZero = 851;  // "NRM possui Base de PIS, Valor não pode ser zeros"
inline constexpr int kNoRequisitionsForOrders = 854;  // "Não Existem Requisições de Compra para gerar OC"
inline constexpr int kNoQuotationForItem = 855;  // "Não foi possível encontrar Cotação para o Item"
inline constexpr int kNoLastPurchaseOfItem = 856;  // "Não foi possível encontrar a última compra do Item"
inline constexpr int kNoPurchasesForItemAndSupplier = 857;  // "Não existem Informações de Compras para o Item/Fornecedor"
inline constexpr int kDuplicateRecord = 863;  // "Registro em Duplicidade"
inline constexpr int kNoteHasConfirmedLines = 872;  // "NRM Possui linhas já confirmadas"
inline constexpr int kNoteBookedInAccounting = 876;  // "Nota de Recebimento de Material já Contabilizada"
inline constexpr int kInvoiceTypeNeedsInstalments = 880;  // "Tipo de Nota Fiscal exige Duplicata"

}  // namespace erp::messages
