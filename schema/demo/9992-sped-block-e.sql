-- Block E of the fiscal file of December 2026 (ICMS period "C" of
-- 991-fiscal-file.sql): the tax assessment books of the month.
--   Totals (CHK00105): the ICMS of the month's booked exits, by the fiscal
--   operation classes of the unit's parameters: "5000" in the state (S 8001
--   line 5101 266.40 and S 8003 25.20: 291.60), "6000" to other states (S
--   8001 line 6101: 15.75). No receiving note of the month is booked yet,
--   so the entry classes "1000" to "3000" hold nothing.
--   Entries (CHK00218): the previous period's credit balance (009), one
--   other debit (002), the month's asset credit (006: the ICMS_APROP 320.00
--   of G110 in 9982-asset-credit.sql) and one deduction (012).
--   E110: debits 307.35 + 50.00, credits 320.00 + 12.00, deductions 5.00:
--   balance 25.35, to pay 20.35.
INSERT INTO LVFALIVT (ALIVT_EMPRESA, ALIVT_UNIDADE, ALIVT_IMPOSTO, ALIVT_DATA_INI, ALIVT_DATA_FIN, ALIVT_CODIGO,
  ALIVT_DESCRICAO, ALIVT_VALOR)
VALUES ('01', 'MATRIZ  ', 'C', '20261201', '20261231', '5000', 'SAIDAS NO ESTADO', 291.60),
       ('01', 'MATRIZ  ', 'C', '20261201', '20261231', '6000', 'SAIDAS PARA OUTROS ESTADOS', 15.75);
INSERT INTO LVFALIVA (ALIVA_EMPRESA, ALIVA_UNIDADE, ALIVA_IMPOSTO, ALIVA_DATA_FIN, ALIVA_LIVRO, ALIVA_SEQUENCIA,
  ALIVA_DESCRICAO, ALIVA_VALOR)
VALUES ('01', 'MATRIZ  ', 'C', '20261231', '009', '001', 'SALDO CREDOR DE NOVEMBRO DE 2026', 12.00),
       ('01', 'MATRIZ  ', 'C', '20261231', '002', '001', 'ICMS SOBRE BRINDES DISTRIBUIDOS', 50.00),
       ('01', 'MATRIZ  ', 'C', '20261231', '006', '001', 'CREDITO DO ATIVO IMOBILIZADO - CIAP', 320.00),
       ('01', 'MATRIZ  ', 'C', '20261231', '012', '001', 'DEDUCAO POR DOACAO A PROGRAMA ESTADUAL', 5.00);
