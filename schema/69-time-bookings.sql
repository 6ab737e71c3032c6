-- Time bookings: the sub-centres a booking names and the operations of a
-- production order (its operation sheet as the order carries it: sub-centre,
-- qualification the resource needs and the operation's short text).
CREATE TABLE CPRASUBC (
  ASUBC_EMPRESA    CHAR(2)  NOT NULL,
  ASUBC_UNIDADE    CHAR(8)  NOT NULL,
  ASUBC_SUBCENTRO  CHAR(15) NOT NULL,
  ASUBC_DESCRICAO  CHAR(80),
  ASUBC_ABREVIADA  CHAR(20),
  PRIMARY KEY (ASUBC_EMPRESA, ASUBC_UNIDADE, ASUBC_SUBCENTRO)
);

CREATE TABLE CPRAOPOP (
  AOPOP_EMPRESA       CHAR(2)  NOT NULL,
  AOPOP_UNIDADE       CHAR(8)  NOT NULL,
  AOPOP_NUM_OP        CHAR(10) NOT NULL,
  AOPOP_OPERACAO      CHAR(5)  NOT NULL,
  AOPOP_SUBCENTRO     CHAR(15),
  AOPOP_QUALIFICACAO  CHAR(2),
  AOPOP_DESCRICAO     CHAR(20),
  PRIMARY KEY (AOPOP_EMPRESA, AOPOP_UNIDADE, AOPOP_NUM_OP, AOPOP_OPERACAO)
);
