-- The days of the demo's 30/60/90 term (63, registers-details.sql): an
-- invoice typed under it gets three instalments due 30, 60 and 90 days
-- after its emission date.
INSERT INTO GRLACPDI (ACPDI_EMPRESA, ACPDI_UNIDADE, ACPDI_PRAZO_PAG, ACPDI_PARCELA, ACPDI_DIAS) VALUES
  ('01', 'MATRIZ  ', '63', '01', '030'),
  ('01', 'MATRIZ  ', '63', '02', '060'),
  ('01', 'MATRIZ  ', '63', '03', '090');
