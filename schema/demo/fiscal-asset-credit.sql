-- The asset-credit ledger of December 2026 for the demo company and unit:
-- two machines with their use (0300, 0305), the account and the cost
-- centre they name (0500, 0600), and the month's CIAP assessment (G110)
-- with the instalment of each machine (G125, balances carried from earlier
-- months). A November row shows that only the period's rows are copied.
INSERT INTO FisApropICMS (CodigoEmp, CodigoUnidade, DataApuracao, Registro, Sequencial, Descricao) VALUES
('01', 'MATRIZ  ', '2026-12-31', '0300', '0000000001', '|0300|BEM0001|1|Torno CNC 500||1.2.3.01.001|48|'),
('01', 'MATRIZ  ', '2026-12-31', '0305', '0000000002', '|0305|CC100|Usinagem de pecas|120|'),
('01', 'MATRIZ  ', '2026-12-31', '0300', '0000000003', '|0300|BEM0002|1|Centro de usinagem vertical||1.2.3.01.001|48|'),
('01', 'MATRIZ  ', '2026-12-31', '0305', '0000000004', '|0305|CC100|Usinagem de pecas|120|'),
('01', 'MATRIZ  ', '2026-12-31', '0500', '0000000005', '|0500|01012026|01|A|5|1.2.3.01.001|Maquinas e equipamentos|'),
('01', 'MATRIZ  ', '2026-12-31', '0600', '0000000006', '|0600|01012026|CC100|Usinagem|'),
('01', 'MATRIZ  ', '2026-12-31', 'G110', '0000000007', '|G110|01122026|31122026|19200,00|400,00|800000,00|1000000,00|0,80|320,00|0,00|'),
('01', 'MATRIZ  ', '2026-12-31', 'G125', '0000000008', '|G125|BEM0001|01122026|SI|9600,00|0,00|0,00|0,00|13|200,00|'),
('01', 'MATRIZ  ', '2026-12-31', 'G125', '0000000009', '|G125|BEM0002|01122026|SI|9600,00|0,00|0,00|0,00|5|200,00|'),
('01', 'MATRIZ  ', '2026-11-30', 'G110', '0000000001', '|G110|01112026|30112026|19200,00|400,00|700000,00|1000000,00|0,70|280,00|0,00|');
