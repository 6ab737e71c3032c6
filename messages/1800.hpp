// Message numbers 1800 to 1899 of the message texts (pgms/STDR/message_texts.inc),
// each named once by what its text says, the text beside it.
#pragma once

namespace erp::messages {

inline constexpr int kBuyerInactive = 1804;  // "Comprador esta inativo"
inline constexpr int kBuyerInactiveCannotAdd = 1805;  // "Comprador esta inativo, não pode fazer inclusões"
inline constexpr int kSelectedCompanyExpediterInactive = 1806;  // "Diligenciador da Empresa Selecionada esta Inativo"
inline constexpr int kBuyerInactiveCannotOrder = 1807;  // "Comprador esta inativo, não pode gerar OC"
inline constexpr int kNoteFromEntryInvoice = 1819;  // "NRM Gerada a partir de uma Nota Fiscal de Entrada"
inline constexpr int kReturnNoteNeedsReturnCode = 1820;  // "NRM de devolução, Cod.Fiscal deve ser de devolução tambem"
inline constexpr int kNoteHasReturnNeedsReturnCode = 1821;  // "NRM possui devolução, Cod.Fiscal deve ser de devolução"
inline constexpr int kReceivedDiffersFromReturn = 1825;  // "Qtd. Recebida não pode ser diferente do total da Devolução"
inline constexpr int kInspectedNoteCannotReturn = 1827;  // "Nrm Possui Inspeção de Recebimento, não pode ser devolução"
inline constexpr int kStockDocumentNotReturn = 1836;  // "Documento de Estoque da NRM não é de Devolução"
inline constexpr int kNoteLineNotReturn = 1837;  // "Linha da NRM não é de Devolução"
inline constexpr int kInvoiceMustBeConfirmedAndAuthorised = 1838;  // "Nota Fiscal deve estar Confirmada e Autorizada"
inline constexpr int kCompanyDiffersFromNote = 1839;  // "Empresa não é a mesma entre a NRM e a Nota Fiscal"
inline constexpr int kItemDiffersBetweenNoteAndInvoice = 1840;  // "Código do Item não é a mesmo entre a NRM e a Nota Fiscal"
inline constexpr int kInvoiceLineNothingDelivered = 1841;  // "Linha da Nota não possui qtd. entregue"
inline constexpr int kNoStockExitsForLine = 1842;  // "Nao foi possível obter as saídas de estoque da linha da NF"
inline constexpr int kLineFullyReturned = 1844;  // "Linha da NF já foi totalmente Devolvida"
inline constexpr int kLotNotUsedOnLine = 1846;  // "Este Lote não foi utilizado na Linha da Nota Fiscal"
inline constexpr int kLotFullyReturned = 1847;  // "Lote da Linha da NF já foi totalmente Devolvido"
inline constexpr int kQuantityAboveLotToReturn = 1848;  // "Qtd. esta maior que a Qtd. Disponivel do Lote a devolver"
inline constexpr int kReturnBelowReceived = 1849;  // "Total da Devolução não atingiu a Qtd. Recebida da NRM"
inline constexpr int kDiscountAboveProduct = 1852;  // "Desconto não pode ser maior que o Valor do Produto"
inline constexpr int kMailNotSentToAll = 1890;  // "Não foi possível enviar o Email para todas as Empresas"
inline constexpr int kOrderDeliveryTooLate = 1891;  // "Atraso na entrega da OC esta maior que o permitido"
inline constexpr int kOrderDeliveryTooEarly = 1892;  // "Antecipação da entrega da OC esta maior que o permitido"

}  // namespace erp::messages
