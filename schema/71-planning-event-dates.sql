-- What the planning event run (SCHI0002) reads and writes of the MRP events
-- and the item planning parameters. Every day column of PLNAEVEN holds a day
-- number (eight zero-padded digits, 1601-01-01 being 00000001), so one day
-- earlier is the number minus one.

-- The event's item revision and origin, its planned days (start, end, the
-- day its parent may start, the limit day), lead time and minimum days, the
-- quantities it plans with, its place among its parent's children
-- (assembly sequence), whether it has children, and whether its dates are
-- replanned ("N" keeps the stored start and end).
ALTER TABLE PLNAEVEN ADD AEVEN_REVISAO_ITEM CHAR(2) DEFAULT '  ' NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_PROCEDENCIA CHAR(1) DEFAULT ' ' NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_DATA_INICIO CHAR(8) DEFAULT '00000000' NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_DATA_INI_PAI CHAR(8) DEFAULT '00000000' NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_DATA_LIMITE CHAR(8) DEFAULT '00000000' NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_LEAD_TIME DECIMAL(4,0) DEFAULT 0 NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_DIAS_MINIMO DECIMAL(4,0) DEFAULT 0 NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_QTD_NEC DECIMAL(11,3) DEFAULT 0 NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_QTD_BRUTA DECIMAL(11,3) DEFAULT 0 NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_QTD_ESTRUT DECIMAL(18,10) DEFAULT 0 NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_QTD_MINIMA DECIMAL(18,10) DEFAULT 0 NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_PERC_MINIMO DECIMAL(5,2) DEFAULT 0 NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_P_INFERIOR CHAR(10) DEFAULT '0000000000' NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_FLAG_REPL CHAR(1) DEFAULT 'S' NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_SEQ_MONTAGEM CHAR(5) DEFAULT '00000' NOT NULL;
-- The overlap its children offer the event (DA010C01): the earliest day on
-- which the event may start before its children are complete, and how many
-- days after its start that is; '00000000' and 0 while none.
ALTER TABLE PLNAEVEN ADD AEVEN_DATA_OVERLAP CHAR(8) DEFAULT '00000000' NOT NULL;
ALTER TABLE PLNAEVEN ADD AEVEN_DIAS_OVERLAP DECIMAL(4,0) DEFAULT 0 NOT NULL;

-- "S": the item's lead time (delivery time plus manufacturing cycle) is the
-- time of one economic batch.
ALTER TABLE ADMAPEST ADD APEST_TEMPO_LT_ECO CHAR(1) DEFAULT 'N' NOT NULL;
