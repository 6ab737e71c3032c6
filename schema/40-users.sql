-- The user register, the users' rights to programs and the programs that
-- were replaced by others. Every column is text of its width, written at
-- full width.

-- One row per user of the installation (no company or unit). The password
-- is kept only as a salted one-way hash of up to 110 characters; blank means
-- no password yet, which, like the renewal date '00000000', forces a change
-- at the next login.
CREATE TABLE GRLAMATR (
  AMATR_MATRICULA   CHAR(15)  NOT NULL,
  AMATR_NOME        CHAR(80)  NOT NULL,
  AMATR_ABREVIADA   CHAR(20)  NOT NULL,
  AMATR_SENHA       CHAR(110) NOT NULL,
  AMATR_RENOVA      CHAR(8)   NOT NULL,
  AMATR_PRIORIDADE  CHAR(1)   NOT NULL,
  AMATR_SELETOR     CHAR(4)   NOT NULL,
  AMATR_ORGAO       CHAR(8)   NOT NULL,
  AMATR_GRUPO       CHAR(2)   NOT NULL,
  AMATR_TEXTO_01    CHAR(1)   NOT NULL,
  AMATR_TEXTO_02    CHAR(1)   NOT NULL,
  AMATR_TEXTO_03    CHAR(1)   NOT NULL,
  AMATR_TEXTO_04    CHAR(1)   NOT NULL,
  AMATR_TEXTO_05    CHAR(1)   NOT NULL,
  AMATR_TEXTO_06    CHAR(1)   NOT NULL,
  AMATR_TEXTO_07    CHAR(1)   NOT NULL,
  AMATR_TEXTO_08    CHAR(1)   NOT NULL,
  AMATR_TEXTO_09    CHAR(1)   NOT NULL,
  AMATR_TEXTO_10    CHAR(1)   NOT NULL,
  AMATR_PROGRAMA1   CHAR(8)   NOT NULL,
  AMATR_PROGRAMA2   CHAR(8)   NOT NULL,
  AMATR_PROGRAMA3   CHAR(8)   NOT NULL,
  AMATR_PROGRAMA4   CHAR(8)   NOT NULL,
  AMATR_PROGRAMA5   CHAR(8)   NOT NULL,
  AMATR_EMAIL       CHAR(50)  NOT NULL,
  AMATR_DILI        CHAR(2)   NOT NULL,
  AMATR_PRGR        CHAR(2)   NOT NULL,
  AMATR_COOR        CHAR(2)   NOT NULL,
  AMATR_CMPR        CHAR(2)   NOT NULL,
  AMATR_STS_ATIVA   CHAR(1)   NOT NULL,
  PRIMARY KEY (AMATR_MATRICULA)
);

-- Rights: a user may start a program only with a row here.
CREATE TABLE GRLADIRE (
  ADIRE_MATRICULA   CHAR(15)  NOT NULL,
  ADIRE_PROGRAMA    CHAR(8)   NOT NULL,
  PRIMARY KEY (ADIRE_MATRICULA, ADIRE_PROGRAMA)
);

-- A program replaced by another one is started under its successor.
CREATE TABLE GRLAPRSB (
  APRSB_PROGRAMA    CHAR(8)   NOT NULL,
  APRSB_SUBSTITUTO  CHAR(8)   NOT NULL,
  PRIMARY KEY (APRSB_PROGRAMA)
);
