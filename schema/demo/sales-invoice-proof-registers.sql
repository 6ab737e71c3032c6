-- The nature and the delivery terms an invoice typed at the terminal for the
-- demo customer carries (nature 5101, the customer's proposed delivery terms
-- "CF"), in the registers the invoice proof print reads, so that such an
-- invoice can be printed with SLSI0007 once its transport way is chosen.
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO)
VALUES ('5101    ', 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO');
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA, COD_COND_ENTR_NF, IND_COND_ENTREGA, MODA_COND_ENTREGA)
VALUES ('CF', 'CIF', '0 ', '1', '0');
