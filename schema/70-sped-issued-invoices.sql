-- The fiscal file's issued-invoice scan reads two more flags of the fiscal
-- operation codes: the nature's group for the books and whether the IPI of
-- the operation is credited.
ALTER TABLE GRLACOFI ADD ACOFI_GRUPO_RED CHAR(4);
ALTER TABLE GRLACOFI ADD ACOFI_CREDITO_IPI CHAR(1);
