-- SUPACORS: the printed price-collection letters a run of the letters has
-- claimed and not yet finished, one row per collection line (the key of
-- SUPACOLE). A run claims a letter before it goes to the print file and
-- marks its lines issued, dropping these rows, once the print file is
-- written whole; a print that fails drops them too, leaving the lines as
-- they were. A row names the run that holds it: the machine, its process
-- number, a token of the run (the same process may run the letters
-- twice) and the server's date and time when the run began
-- (YYYYMMDDHHMMSS). A row whose run is gone (its process no longer alive
-- on that machine, or older than the bound the program keeps) is taken
-- over by the next run, which prints the letter.
CREATE TABLE SUPACORS (
  ACORS_EMPRESA       CHAR(2)  NOT NULL,
  ACORS_UNIDADE       CHAR(8)  NOT NULL,
  ACORS_NUM_COLETA    CHAR(10) NOT NULL,
  ACORS_TIPO_EMPR     CHAR(1)  NOT NULL,
  ACORS_COD_EMPR      CHAR(5)  NOT NULL,
  ACORS_RC            CHAR(10) NOT NULL,
  ACORS_MAQUINA       CHAR(64) NOT NULL,
  ACORS_PROCESSO      CHAR(10) NOT NULL,
  ACORS_EXECUCAO      CHAR(16) NOT NULL,
  ACORS_INICIO        CHAR(14) NOT NULL,
  PRIMARY KEY (ACORS_EMPRESA, ACORS_UNIDADE, ACORS_NUM_COLETA, ACORS_TIPO_EMPR, ACORS_COD_EMPR, ACORS_RC)
);
