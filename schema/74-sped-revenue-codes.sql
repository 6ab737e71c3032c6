-- The states' revenue codes of the tax assessment: per state and tax what an
-- amount due is paid under, for the obligation lines of the fiscal file's
-- block E (E116 own ICMS, E250 ICMS withheld by substitution, E316 rate
-- difference and poverty fund). ARECE_IMPOSTO: "C" own ICMS, "S" ICMS
-- withheld by substitution, "D" interstate rate difference, "F" poverty
-- fund of the rate difference. ARECE_COD_OR is the obligation's code of the
-- layout's table 5.4 (three digits), ARECE_COD_REC the state's revenue code,
-- ARECE_DIA_VENC the day of the month after the period on which it is due
-- (01 to 31; a shorter month is due on its last day).
CREATE TABLE LVFARECE (
  ARECE_UF        CHAR(2)  NOT NULL,
  ARECE_IMPOSTO   CHAR(1)  NOT NULL,
  ARECE_COD_OR    CHAR(3)  NOT NULL,
  ARECE_COD_REC   VARCHAR(20) NOT NULL,
  ARECE_DIA_VENC  CHAR(2)  NOT NULL,
  ARECE_DESCRICAO VARCHAR(80),
  PRIMARY KEY (ARECE_UF, ARECE_IMPOSTO)
);
