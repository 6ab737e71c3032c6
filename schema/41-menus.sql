-- The menu trees of the main program, one per menu selector. A menu is a
-- ten-digit number within its selector; '0000000000' is the selector's first
-- level. Each row of a menu is an option (a screen program, a batch program
-- or an outside command, named in AMENU_DESTINO) or a submenu (blank
-- destination, the menu it opens in AMENU_SUBMENU). Rows are shown in the
-- order of AMENU_LINHA, at most 32 per menu.
--
-- An option password is kept only as a salted one-way hash, like the users'
-- passwords (up to 110 characters); blank means the option has none.
-- AMENU_PRIORIDADE is the least privileged user priority that may use the
-- option; AMENU_DISPONIVEL 'N' makes the option unavailable; AMENU_TIPO is
-- 'N' screen program, 'S' batch program, anything else an outside command.
CREATE TABLE GRLAMENU (
  AMENU_SELETOR     CHAR(4)   NOT NULL,
  AMENU_MENU        CHAR(10)  NOT NULL,
  AMENU_LINHA       CHAR(2)   NOT NULL,
  AMENU_TEXTO       CHAR(40)  NOT NULL,
  AMENU_SENHA       CHAR(110) NOT NULL,
  AMENU_PRIORIDADE  CHAR(1)   NOT NULL,
  AMENU_DISPONIVEL  CHAR(1)   NOT NULL,
  AMENU_TIPO        CHAR(1)   NOT NULL,
  AMENU_DESTINO     CHAR(40)  NOT NULL,
  AMENU_SUBMENU     CHAR(10)  NOT NULL,
  PRIMARY KEY (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA)
);
CREATE INDEX GRLAMENU_SUB ON GRLAMENU (AMENU_SELETOR, AMENU_SUBMENU);
