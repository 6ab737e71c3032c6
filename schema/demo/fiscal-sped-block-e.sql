-- Block E of the fiscal file of December 2026 (ICMS period "C" of
-- fiscal-file.sql): the tax assessment books of the month.
--   Totals (CHK00105): the ICMS of the month's booked exits, by the fiscal
--   operation classes of the unit's parameters: "5000" in the state (S 8001
--   288.90 and S 8003 25.20: 314.10), "6000" to other states (none of these:
--   the taxed sales of fiscal-sped-block-e-taxes.sql add theirs), and the
--   ICMS the month's booked receiving notes credit, "1000" in the state
--   (9911 180.00 and 9912 360.00 of fiscal-sped-receiving-notes.sql: 540.00;
--   9913 credits nothing).
--   Entries (CHK00218): the previous period's credit balance (009), one
--   other debit (002) and the month's asset credit (006: the ICMS_APROP
--   320.00 of G110 in fiscal-asset-credit.sql).
--   E110: debits 314.10 + 50.00 against credits 540.00 + 320.00 + 12.00:
--   nothing to pay, a credit balance of 507.90 carried to January.
INSERT INTO LVFALIVT (ALIVT_EMPRESA, ALIVT_UNIDADE, ALIVT_IMPOSTO, ALIVT_DATA_INI, ALIVT_DATA_FIN, ALIVT_CODIGO,
  ALIVT_DESCRICAO, ALIVT_VALOR)
VALUES ('01', 'MATRIZ  ', 'C', '20261201', '20261231', '1000', 'ENTRADAS DO ESTADO', 540.00),
       ('01', 'MATRIZ  ', 'C', '20261201', '20261231', '5000', 'SAIDAS NO ESTADO', 314.10),
       ('01', 'MATRIZ  ', 'C', '20261201', '20261231', '6000', 'SAIDAS PARA OUTROS ESTADOS', 0.00);
INSERT INTO LVFALIVA (ALIVA_EMPRESA, ALIVA_UNIDADE, ALIVA_IMPOSTO, ALIVA_DATA_FIN, ALIVA_LIVRO, ALIVA_SEQUENCIA,
  ALIVA_DESCRICAO, ALIVA_VALOR)
VALUES ('01', 'MATRIZ  ', 'C', '20261231', '009', '001', 'SALDO CREDOR DE NOVEMBRO DE 2026', 12.00),
       ('01', 'MATRIZ  ', 'C', '20261231', '002', '001', 'ICMS SOBRE BRINDES DISTRIBUIDOS', 50.00),
       ('01', 'MATRIZ  ', 'C', '20261231', '006', '001', 'CREDITO DO ATIVO IMOBILIZADO - CIAP', 320.00);
