-- What the invoice header screen and the interface manager need of the demo.

-- The commercial register (VNDAEMCM) of every partner of a demo invoice that
-- lacks one: the invoice header screen reads it when an invoice opens, and
-- without it the invoice opened with "Registro não cadastrado" and could not
-- be saved. Plain terms: no discount, terms 63, freight CIF, no carrier of
-- its own, credit released, sales category RV, no standard text.
INSERT INTO VNDAEMCM (AEMCM_EMPRESA, AEMCM_UNIDADE, AEMCM_TIPO, AEMCM_CODIGO, AEMCM_PERC_DESC, AEMCM_COND_PGTO,
  AEMCM_FRETE, AEMCM_TRANSP, AEMCM_SIT_CRED, AEMCM_CATEGORIA, AEMCM_TEXTO_FLAG, AEMCM_TEXTO, AEMCM_PERC_COMI)
SELECT DISTINCT ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, 0, '63', 'CF', '00000', 'A', 'RV',
  ' ', '   ', 0
FROM VNDANFCD
WHERE NOT EXISTS (SELECT 1 FROM VNDAEMCM WHERE AEMCM_EMPRESA = ANFCD_EMPRESA AND AEMCM_UNIDADE = ANFCD_UNIDADE
  AND AEMCM_TIPO = ANFCD_TIPO_EMPR AND AEMCM_CODIGO = ANFCD_CLIENTE);

-- The state-rate table's text is the company's registration as a substitute
-- taxpayer in the destination state (the invoice header takes it into the
-- invoice, and the NF-e writes it as the IEST); the pairs without one held
-- words that a saved header wrote into its invoices as a registration.
UPDATE GRLAICUF SET AICUF_TEXTO = ' ' WHERE AICUF_TEXTO IN ('INTERNA', 'INTERESTADUAL');

-- Every demo user in the user check's register (CHK00031), VENDAS besides
-- the administrator: the interface manager checks the user who imported an
-- invoice, and the receiving screen checks its user at the start.
INSERT INTO STDACODE (ACODE_ROTINA, ACODE_CODIGO)
SELECT 'CHK00031', RTRIM(AMATR_MATRICULA) FROM GRLAMATR
WHERE NOT EXISTS (SELECT 1 FROM STDACODE WHERE ACODE_ROTINA = 'CHK00031' AND ACODE_CODIGO = RTRIM(AMATR_MATRICULA));
