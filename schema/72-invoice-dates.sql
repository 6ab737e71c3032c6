-- The invoice headers by issue date within company, unit and kind: the
-- output register and the reports that select a period read a month's
-- invoices through it instead of testing the date of every invoice on file.
CREATE INDEX VNDANFCD_DATA ON VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_DATA_EMISSAO);
