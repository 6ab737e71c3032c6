-- The receiving-interface manager's message log: one row per error ("E") or
-- warning ("A") that its validation found on an imported invoice's header
-- ("NF", line "000"), line ("LN"), lot ("LT", under its line's number) or
-- instalment ("DP"), with the message's text. The rows of one row kind and
-- line share their key, so the table has no unique key; the manager
-- replaces them whenever it writes that row's status again.

CREATE TABLE UTLWRELG (
  WRELG_EMPRESA   CHAR(2)  NOT NULL,
  WRELG_UNIDADE   CHAR(8)  NOT NULL,
  WRELG_DATA      CHAR(8)  NOT NULL,
  WRELG_HORA      CHAR(10) NOT NULL,
  WRELG_TIPO      CHAR(2)  NOT NULL,
  WRELG_LINHA     CHAR(3)  NOT NULL,
  WRELG_TIPOM     CHAR(1)  NOT NULL,
  WRELG_MENSAGEM  CHAR(80) NOT NULL
);

CREATE INDEX UTLWRELG_ROW ON UTLWRELG (WRELG_EMPRESA, WRELG_UNIDADE, WRELG_DATA, WRELG_HORA, WRELG_TIPO, WRELG_LINHA);
