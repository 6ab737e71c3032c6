-- Currencies of the purchase-order lines.
INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('R$   ', 'Real');
INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('US$  ', 'Dolar americano');
-- A box of the demo's screws holds 24 pieces.
INSERT INTO GRLAFCNV (AFCNV_UM_DE, AFCNV_UM_PARA, AFCNV_FATOR) VALUES ('PC  ', 'CX  ', 24.0000000);
