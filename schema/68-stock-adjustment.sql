-- The inventory adjustment: a stock transaction keeps the observation the
-- user typed for it, and an application says whether it takes the
-- consumption check ("S") and whether it allows stock movements ("N": none).
ALTER TABLE ADMATRNS ADD ATRNS_OBSERVACAO VARCHAR(5445);
ALTER TABLE GRLAAPLC ADD AAPLC_CONSUMO CHAR(1);
ALTER TABLE GRLAAPLC ADD AAPLC_MOVIMENTA CHAR(1);
