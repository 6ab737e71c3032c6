-- E-mail events waiting to be sent: one row per purchase order whose
-- instalment a receiving note consumed out of turn (the instalment before it
-- was left untouched), written inside the note's save. The sender of the
-- wider suite reads the queue and addresses the buyer.
CREATE TABLE SUPAOCEM (
  AOCEM_EMPRESA    CHAR(2)  NOT NULL,
  AOCEM_UNIDADE    CHAR(8)  NOT NULL,
  AOCEM_EVENTO     CHAR(1)  NOT NULL,
  AOCEM_TIPO_OC    CHAR(1)  NOT NULL,
  AOCEM_OC         CHAR(10) NOT NULL,
  AOCEM_NUM_NRM    CHAR(10) NOT NULL,
  AOCEM_ITEM       CHAR(16) NOT NULL,
  AOCEM_USUARIO    CHAR(40),
  AOCEM_EMAIL      CHAR(50),
  AOCEM_COMPRADOR  CHAR(2)
);
