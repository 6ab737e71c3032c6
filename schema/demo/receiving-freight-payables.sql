-- The freight payables of the receiving-note screen: the unit asks for them
-- (CHK00097 position 86 "S", which also runs the duplicate-invoice check of
-- the header), so "Contas a pagar do frete" on demo note 750, once a line
-- of it was saved, makes one payable per instalment of its two freight
-- bills.
UPDATE GRLAPRMS SET APRMS_REGISTRO = SUBSTR(APRMS_REGISTRO, 1, 85) || 'S' || SUBSTR(APRMS_REGISTRO, 87)
WHERE APRMS_ROTINA = 'CHK00097' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  ';
