-- The demo's purchase-order lines typed before the lines kept their
-- destination and drawing revision: a line on a requisition takes the
-- requisition's destination, any other the stock ("01"); the revision
-- "00". Every demo order then prints on the site purchase-order form
-- (KRAI0001), whatever its type.
UPDATE SUPAOCIT SET AOCIT_DESTINO = COALESCE((SELECT MAX(ARCCD_DESTINO) FROM SUPARCCD
    WHERE ARCCD_EMPRESA = AOCIT_EMPRESA AND ARCCD_UNIDADE = AOCIT_UNIDADE AND ARCCD_RC = AOCIT_RC
      AND TRIM(ARCCD_DESTINO) <> ''), '01')
 WHERE AOCIT_DESTINO IS NULL OR TRIM(AOCIT_DESTINO) = '';
UPDATE SUPAOCIT SET AOCIT_REV_DESC = '00' WHERE AOCIT_REV_DESC IS NULL OR TRIM(AOCIT_REV_DESC) = '';
-- A line typed on an item takes the item's destination of the company and
-- unit (CSTADCIT): the stock for the screw and the washer the purchase
-- order screen's examples order, and for the steel sheets the item lists
-- offer.
UPDATE CSTADCIT SET ADCIT_DESTINO = '01'
 WHERE ADCIT_EMPRESA = '01' AND ADCIT_UNIDADE = 'MATRIZ  '
   AND ADCIT_COD_ITEM IN ('EST-PARAFUSO    ', 'CHAPA-ACO-2MM   ', 'CHAPA-ACO-3MM   ')
   AND (ADCIT_DESTINO IS NULL OR TRIM(ADCIT_DESTINO) = '');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_DESTINO)
SELECT '01', 'MATRIZ  ', 'EST-ARRUELA     ', '01'
 WHERE NOT EXISTS (SELECT 1 FROM CSTADCIT WHERE ADCIT_EMPRESA = '01' AND ADCIT_UNIDADE = 'MATRIZ  '
                     AND ADCIT_COD_ITEM = 'EST-ARRUELA     ');
