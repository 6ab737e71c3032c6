-- The receiving-interface manager TLSP0002 of the demo company and unit: the
-- demo administrator's right to log in to it, and the company's parameter
-- records its checks read, one per reader routine.
--   CHK00103 position 40: the third lot check off ("N").
--   CHK00097 positions 5-10: the stock settings (zeros); 76: a unit price
--            that differs from the order's is a warning ("N"); 87: orders
--            read ("S").
--   CHK00143 positions 113-124: the fiscal-code classes of entries in the
--            state, from other states and from abroad ("1", "2", "3").
--   CHK00142 positions 41-55: the default person code (the administrator).
--   CHK00158 positions 72-76: the national currency "00000"; 79-80 and
--            89-96 zeros.
--   CHK00096 positions 7-14: the cost closing date 2000-01-01 (no month
--            closed since); 47-51 the national currency.
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES ('ADMIN          ', 'TLSP0002');
INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES
  ('CHK00103', '01', 'MATRIZ  ', '                                       N'),
  ('CHK00097', '01', 'MATRIZ  ', '    000000                                                                 N          S'),
  ('CHK00143', '01', 'MATRIZ  ', '                                                                                                                1   2   3'),
  ('CHK00142', '01', 'MATRIZ  ', '                                        ADMIN'),
  ('CHK00158', '01', 'MATRIZ  ', '                                                                       00000  00        00000000'),
  ('CHK00096', '01', 'MATRIZ  ', '      20000101                                00000');
