-- The instalments of a sales payment term (GRLACPAG): one row per
-- instalment, in order, with the days from the invoice's emission date to
-- its due date. A term without rows has no bill of its own (its invoices
-- keep the instalments entered for them). At most 20 instalments, the
-- size of an invoice's bill.
CREATE TABLE GRLACPDI (
  ACPDI_EMPRESA    CHAR(2) NOT NULL,
  ACPDI_UNIDADE    CHAR(8) NOT NULL,
  ACPDI_PRAZO_PAG  CHAR(2) NOT NULL,
  ACPDI_PARCELA    CHAR(2) NOT NULL,
  ACPDI_DIAS       CHAR(3) NOT NULL,
  PRIMARY KEY (ACPDI_EMPRESA, ACPDI_UNIDADE, ACPDI_PRAZO_PAG, ACPDI_PARCELA)
);
