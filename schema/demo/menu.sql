-- A small menu for the demo administrator's selector 0001: a first level
-- with the system submenu, the batch-report window, the consults of the
-- fiscal classifications and of the activities, the four consult menus
-- (invoice, receiving note, commodity, resource) and the receiving notes; in
-- the submenu the selector help and an option that is switched off.
-- Priorities are '9', so every user of the selector may use them; no option
-- has a password.
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '01', 'Sistema', '', '9', 'S', 'N', '', '0000000001');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '02', 'Relatórios em Batch do Sistema', '', '9', 'S', 'N', 'GENP0018', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '03', 'Classificações Fiscais', '', '9', 'S', 'N', 'LKPW0017', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '04', 'Atividades', '', '9', 'S', 'N', 'LKPW0018', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000001', '01', 'Ajuda do Seletor', '', '9', 'S', 'N', 'GENP0016', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000001', '02', 'Programa Suspenso', '', '9', 'N', 'N', 'GENP0015', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '05', 'Consultas da Nota Fiscal', '', '9', 'S', 'N', 'LKPW0010', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '06', 'Consultas da Nota de Recebimento', '', '9', 'S', 'N', 'LKPW0007', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '07', 'Consultas do Commodity Code', '', '9', 'S', 'N', 'LKPW0011', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '08', 'Consultas do Recurso', '', '9', 'S', 'N', 'LKPW0016', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '09', 'Notas de Recebimento de Materiais', '', '9', 'S', 'N', 'MTLP0006', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '13', 'Recebimento de Notas Fiscais Eletrônicas', '', '9', 'S', 'N', 'MTLP0010', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '15', 'Contas Contábeis do Item por Cód. Fiscal', '', '9', 'S', 'N', 'SLSP0004', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '16', 'Carta de Contato com Clientes', '', '9', 'S', 'N', 'SLSP0003', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '17', 'Observações da Nota Fiscal', '', '9', 'S', 'N', 'SLSP0009', '');
