-- The demo installation: one company and unit, named in window titles and
-- used as the session's company and unit at login.
INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('Indústria Demonstração Ltda', 'E', '00001', '01', 'MATRIZ  ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL,
  AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS)
VALUES ('E', '00001', '000000000000191', '00000000000', 'J', 'Indústria Demonstração Ltda',
  'Demonstração', '110042490114', 'AT', 'SP', 'BR');
