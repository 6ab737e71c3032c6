-- The state-rate table (GRLAICUF) from the company's state to every state a
-- demo invoice's partner is in: the invoice header screen reads the pair
-- when an invoice opens, and the invoices to Minas Gerais, Paraná and
-- abroad opened with "Registro não cadastrado" and could not be saved.
-- A sale from São Paulo to Minas Gerais or Paraná bears the interstate rate
-- of 12 %; an export bears no ICMS. The company holds no registration as a
-- substitute taxpayer in those states (blank text).
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA)
SELECT S.ORIGEM, S.DESTINO, ' ', S.ALIQUOTA FROM (
  SELECT 'SP' AS ORIGEM, 'MG' AS DESTINO, 12 AS ALIQUOTA
  UNION ALL SELECT 'SP', 'PR', 12
  UNION ALL SELECT 'SP', 'EX', 0) S
WHERE NOT EXISTS (SELECT 1 FROM GRLAICUF I WHERE I.AICUF_ORIGEM = S.ORIGEM AND I.AICUF_DESTINO = S.DESTINO);

-- The demo invoices written without a state (S 63, S 64, S 74 to S 77,
-- E 61 and E 78) take their partner's, as the header screen gives a new
-- invoice: with none, the screen looked up the pair of the company's state
-- and a blank one, and those invoices opened with "Registro não cadastrado".
UPDATE VNDANFCD SET ANFCD_UF = (SELECT AEMPR_ESTADO FROM SUPAEMPR
  WHERE AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE)
WHERE COALESCE(RTRIM(ANFCD_UF), '') = ''
  AND EXISTS (SELECT 1 FROM SUPAEMPR WHERE AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE);
