-- The revenue codes the demo month's assessments are paid under: own ICMS of
-- Sao Paulo (GARE 046-2, due on the 20th of the next month), ICMS withheld
-- by substitution for Goias and Rio Grande do Norte (GNRE 100099, due on the
-- 9th), the rate difference and its poverty fund for Minas Gerais and Rio
-- Grande do Norte (GNRE 100102 and 100129, due on the 15th).
INSERT INTO LVFARECE (ARECE_UF, ARECE_IMPOSTO, ARECE_COD_OR, ARECE_COD_REC, ARECE_DIA_VENC, ARECE_DESCRICAO) VALUES
  ('SP', 'C', '000', '0462', '20', 'ICMS REGIME PERIODICO DE APURACAO'),
  ('SP', 'S', '002', '0632', '20', 'ICMS SUBSTITUICAO TRIBUTARIA OPERACOES INTERNAS'),
  ('GO', 'S', '999', '100099', '09', 'ICMS SUBSTITUICAO TRIBUTARIA POR APURACAO'),
  ('RN', 'S', '999', '100099', '09', 'ICMS SUBSTITUICAO TRIBUTARIA POR APURACAO'),
  ('MG', 'D', '000', '100102', '15', 'ICMS CONSUMIDOR FINAL NAO CONTRIBUINTE OUTRA UF POR APURACAO'),
  ('MG', 'F', '006', '100129', '15', 'FUNDO DE COMBATE A POBREZA POR APURACAO'),
  ('RN', 'D', '000', '100102', '15', 'ICMS CONSUMIDOR FINAL NAO CONTRIBUINTE OUTRA UF POR APURACAO'),
  ('RN', 'F', '006', '100129', '15', 'FUNDO DE COMBATE A POBREZA POR APURACAO');
