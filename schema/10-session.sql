-- Session services: record locks, open sessions (connection rows) and users'
-- screen settings. Codes and keys are CHAR of their width and are written at full
-- width, blanks included.

-- Logical record locks: an eight-character table name plus an 80-character
-- key, held by a user and program in one session (connection). A program
-- lock taken with a blank table name is kept under the program id. A session
-- that admits no other session of its user holds the lock on table name
-- GRLACOMA with the USER-ID as key: the key lets only one session hold it.
-- A session is named by its tag: host name, process id and connection id,
-- so that what a process that no longer runs left behind can be told apart.
CREATE TABLE GRLABLOQ (
  ABLOQ_TABELA     CHAR(8)  NOT NULL,
  ABLOQ_CHAVE      CHAR(80) NOT NULL,
  ABLOQ_MATRICULA  CHAR(15) NOT NULL,
  ABLOQ_PROGRAMA   CHAR(8)  NOT NULL,
  ABLOQ_SESSAO     CHAR(40) NOT NULL,
  PRIMARY KEY (ABLOQ_TABELA, ABLOQ_CHAVE)
);
CREATE INDEX GRLABLOQ_MATR ON GRLABLOQ (ABLOQ_MATRICULA, ABLOQ_PROGRAMA);

-- Open sessions: one row per logged-in connection, from login to log-off.
CREATE TABLE GRLACOMA (
  ACOMA_SESSAO     CHAR(40) NOT NULL,
  ACOMA_MATRICULA  CHAR(15) NOT NULL,
  ACOMA_EMPRESA    CHAR(2)  NOT NULL,
  ACOMA_UNIDADE    CHAR(8)  NOT NULL,
  ACOMA_TIPO_BANCO CHAR(15) NOT NULL,
  ACOMA_DATA_HORA  CHAR(14) NOT NULL,
  PRIMARY KEY (ACOMA_SESSAO)
);
CREATE INDEX GRLACOMA_MATR ON GRLACOMA (ACOMA_MATRICULA);

-- A screen's last choices, one 80-character record per user and program,
-- and for some programs per company and unit (blank when not per company).
CREATE TABLE GRLACONF (
  ACONF_MATRICULA  CHAR(15) NOT NULL,
  ACONF_PROGRAMA   CHAR(8)  NOT NULL,
  ACONF_EMPRESA    CHAR(2)  NOT NULL,
  ACONF_UNIDADE    CHAR(8)  NOT NULL,
  ACONF_REGISTRO   CHAR(80) NOT NULL,
  PRIMARY KEY (ACONF_MATRICULA, ACONF_PROGRAMA, ACONF_EMPRESA, ACONF_UNIDADE)
);
