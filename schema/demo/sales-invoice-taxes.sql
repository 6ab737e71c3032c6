-- The fiscal-code rule flags in the register's one layout (flag 20 IPI,
-- 21 IPI in the ICMS base, 30 ICMS, 31/32 ICMS kept in the PIS/COFINS base,
-- 38 PIS, 43 COFINS): 5104, the shipping-order sale, bears IPI, ICMS, PIS
-- and COFINS, the ICMS taken out of the PIS and COFINS bases.
UPDATE GRLACFRG SET ACFRG_REGRAS = 'SSNNNNNNNNNNSNNNNNNSNNNNNNNNNSNNNNNNNSNNNNSNNNNN'
WHERE ACFRG_EMPRESA = '01' AND ACFRG_UNIDADE = 'MATRIZ  ' AND ACFRG_CODIGO = '5104';

-- Rio de Janeiro: internal rate 20 % and FCP 2 %; its ST agreements give
-- original margins, adjusted on a sale from another state. The reseller's
-- line to Rio under 6102 takes the state's internal rate for ST.
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA)
SELECT 'RJ', 'RJ', 'INTERNA', 20
WHERE NOT EXISTS (SELECT 1 FROM GRLAICUF WHERE AICUF_ORIGEM = 'RJ' AND AICUF_DESTINO = 'RJ');
INSERT INTO GRLAFCUF (AFCUF_ESTADO, AFCUF_PERC_FCP, AFCUF_MVA_ORIGINAL, AFCUF_BASE_DIF)
SELECT 'RJ', 2, 'S', '1'
WHERE NOT EXISTS (SELECT 1 FROM GRLAFCUF WHERE AFCUF_ESTADO = 'RJ');
UPDATE GRLATRIB SET ATRIB_PERC_SUBST = 20
WHERE ATRIB_EMPRESA = '01' AND ATRIB_UNIDADE = 'MATRIZ  ' AND ATRIB_CLASSE = '73181500       '
  AND ATRIB_COD_FISCAL = '6102';

-- Rio Grande do Norte: a sale from São Paulo bears 7 % (a state of the
-- North-East), its internal rate is 18 % with FCP 2 %, and its rate
-- difference for a non-contributor is worked out on two bases.
UPDATE GRLAICUF SET AICUF_ALIQUOTA = 7 WHERE AICUF_ORIGEM = 'SP' AND AICUF_DESTINO = 'RN';
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA)
SELECT 'RN', 'RN', 'INTERNA', 18
WHERE NOT EXISTS (SELECT 1 FROM GRLAICUF WHERE AICUF_ORIGEM = 'RN' AND AICUF_DESTINO = 'RN');
UPDATE GRLAFCUF SET AFCUF_MVA_ORIGINAL = 'S', AFCUF_BASE_DIF = '2' WHERE AFCUF_ESTADO = 'RN';

-- The sale to Rio Grande do Norte under 6101 defers the whole ICMS of its
-- CST 51 line (its row declares no ICMS due): the register's deferral is
-- 100 %.
UPDATE GRLABENF SET ABENF_PERC_DIF = 100
WHERE ABENF_EMPRESA = '01' AND ABENF_UNIDADE = 'MATRIZ  ' AND ABENF_CLASSE = '84821010FCP    '
  AND ABENF_COD_FISCAL = '6101';
