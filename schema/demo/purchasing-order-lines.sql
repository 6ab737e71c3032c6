-- Currencies of the purchase-order lines.
INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('R$   ', 'Real');
INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('US$  ', 'Dolar americano');
-- The unit's own cost currency, the one a new quotation proposes (and the
-- demo's older quotations hold).
INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('REAL ', 'Real (custos)');
-- A box of the demo's screws holds 24 pieces.
INSERT INTO GRLAFCNV (AFCNV_UM_DE, AFCNV_UM_PARA, AFCNV_FATOR) VALUES ('PC  ', 'CX  ', 24.0000000);
