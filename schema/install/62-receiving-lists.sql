-- The freight terms and their freight classes, and the ICMS taxation codes
-- of the public table (situation of the ICMS, second and third digits of
-- the tax situation code), in every new installation.
INSERT INTO GRLACFRE (ACFRE_CODIGO, ACFRE_DESCRICAO, ACFRE_CLASSE) VALUES ('CF', 'CIF - Emitente', '0');
INSERT INTO GRLACFRE (ACFRE_CODIGO, ACFRE_DESCRICAO, ACFRE_CLASSE) VALUES ('FB', 'FOB - Destinatário', '1');
INSERT INTO GRLACFRE (ACFRE_CODIGO, ACFRE_DESCRICAO, ACFRE_CLASSE) VALUES ('TE', 'Por conta terceiros', '2');
INSERT INTO GRLACFRE (ACFRE_CODIGO, ACFRE_DESCRICAO, ACFRE_CLASSE) VALUES ('PE', 'Próprio emitente', '3');
INSERT INTO GRLACFRE (ACFRE_CODIGO, ACFRE_DESCRICAO, ACFRE_CLASSE) VALUES ('PD', 'Próprio destinatário', '4');
INSERT INTO GRLACFRE (ACFRE_CODIGO, ACFRE_DESCRICAO, ACFRE_CLASSE) VALUES ('SF', 'Sem frete', '9');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('00', 'Tributada integralmente', 'Trib. integralmente');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('10', 'Tributada e com cobrança do ICMS por substituição tributária', 'Tributada c/ ST');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('20', 'Com redução de base de cálculo', 'Redução de base');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('30', 'Isenta ou não tributada e com cobrança do ICMS por substituição tributária', 'Isenta/não trib. ST');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('40', 'Isenta', 'Isenta');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('41', 'Não tributada', 'Não tributada');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('50', 'Suspensão', 'Suspensão');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('51', 'Diferimento', 'Diferimento');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('60', 'ICMS cobrado anteriormente por substituição tributária', 'ICMS cobrado p/ ST');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('70', 'Com redução de base de cálculo e cobrança do ICMS por substituição tributária', 'Red. base c/ ST');
INSERT INTO GRLATICM (ATICM_CODIGO, ATICM_DESCRICAO, ATICM_ABREVIADA) VALUES ('90', 'Outras', 'Outras');
