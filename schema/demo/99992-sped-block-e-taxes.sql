-- Block E of the fiscal file of December 2026, the IPI assessment (period
-- "P" of 991-fiscal-file.sql): the IPI book totals of the month, by the
-- fiscal operation classes of the unit's parameters: "5000" the IPI of the
-- exits in the state, "6000" to other states (debits), "1000" the IPI the
-- entries in the state credit. They agree with the E510 lines the booked
-- documents give: exits 5101 79.00 and 6101 6.25, entries 1101 150.00.
INSERT INTO LVFALIVT (ALIVT_EMPRESA, ALIVT_UNIDADE, ALIVT_IMPOSTO, ALIVT_DATA_INI, ALIVT_DATA_FIN, ALIVT_CODIGO,
  ALIVT_DESCRICAO, ALIVT_VALOR)
VALUES ('01', 'MATRIZ  ', 'P', '20261201', '20261231', '1000', 'IPI DAS ENTRADAS DO ESTADO', 150.00),
       ('01', 'MATRIZ  ', 'P', '20261201', '20261231', '5000', 'IPI DAS SAIDAS NO ESTADO', 79.00),
       ('01', 'MATRIZ  ', 'P', '20261201', '20261231', '6000', 'IPI DAS SAIDAS PARA OUTROS ESTADOS', 6.25);
