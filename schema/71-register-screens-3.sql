-- Register screens, part 3: the tax-situation codes kept per fiscal
-- classification and fiscal code (GRLATCST, begun with the invoice lines'
-- PIS, COFINS and IPI codes), and the topics their drop-down list offers.
ALTER TABLE GRLATCST ADD ATCST_PDIF DECIMAL(7,4);
ALTER TABLE GRLATCST ADD ATCST_IBPT DECIMAL(9,4);
ALTER TABLE GRLATCST ADD ATCST_COD_TRIB CHAR(2);
ALTER TABLE GRLATCST ADD ATCST_COD_CSOSN CHAR(3);
ALTER TABLE GRLATCST ADD ATCST_CENQ CHAR(3);
ALTER TABLE GRLATCST ADD ATCST_INF_ADIC CHAR(8);
ALTER TABLE GRLATCST ADD ATCST_MOTDESICMS CHAR(2);
ALTER TABLE GRLATCST ADD ATCST_PERC_SUBT DECIMAL(9,7);
ALTER TABLE GRLATCST ADD ATCST_LUCRO_SUBT DECIMAL(10,7);
ALTER TABLE GRLATCST ADD ATCST_TIPO_TOPICO CHAR(1);
ALTER TABLE GRLATCST ADD ATCST_TOPICO CHAR(3);

-- Topics of the invoices' additional information: kind and topic.
CREATE TABLE GRLATOPI (
  ATOPI_TIPO         CHAR(1)  NOT NULL,
  ATOPI_TOPICO       CHAR(3)  NOT NULL,
  ATOPI_DESCRICAO    CHAR(40),
  PRIMARY KEY (ATOPI_TIPO, ATOPI_TOPICO)
);

-- IPI framing codes (cEnq of the NF-e): three digits and the group the
-- code belongs to (immunity 0xx, suspension 1xx, exemption 3xx, reduction
-- 6xx, 999 ordinary taxation), as far as the company uses them.
CREATE TABLE GRLACENQ (
  ACENQ_CODIGO       CHAR(3)  NOT NULL,
  ACENQ_GRUPO        CHAR(20) NOT NULL,
  PRIMARY KEY (ACENQ_CODIGO)
);
INSERT INTO GRLACENQ (ACENQ_CODIGO, ACENQ_GRUPO) VALUES
  ('001', 'Imunidade'),
  ('002', 'Imunidade'),
  ('003', 'Imunidade'),
  ('004', 'Imunidade'),
  ('005', 'Imunidade'),
  ('006', 'Imunidade'),
  ('007', 'Imunidade'),
  ('101', 'Suspensão'),
  ('102', 'Suspensão'),
  ('103', 'Suspensão'),
  ('104', 'Suspensão'),
  ('105', 'Suspensão'),
  ('106', 'Suspensão'),
  ('107', 'Suspensão'),
  ('108', 'Suspensão'),
  ('301', 'Isenção'),
  ('302', 'Isenção'),
  ('303', 'Isenção'),
  ('304', 'Isenção'),
  ('305', 'Isenção'),
  ('306', 'Isenção'),
  ('307', 'Isenção'),
  ('308', 'Isenção'),
  ('309', 'Isenção'),
  ('310', 'Isenção'),
  ('311', 'Isenção'),
  ('312', 'Isenção'),
  ('313', 'Isenção'),
  ('314', 'Isenção'),
  ('315', 'Isenção'),
  ('316', 'Isenção'),
  ('317', 'Isenção'),
  ('318', 'Isenção'),
  ('319', 'Isenção'),
  ('320', 'Isenção'),
  ('321', 'Isenção'),
  ('322', 'Isenção'),
  ('601', 'Redução'),
  ('602', 'Redução'),
  ('603', 'Redução'),
  ('604', 'Redução'),
  ('605', 'Redução'),
  ('606', 'Redução'),
  ('999', 'Outros');

-- Permission groups of the users (GRLAMATR.AMATR_GRUPO).
CREATE TABLE GRLAGRUP (
  AGRUP_CODIGO       CHAR(2)  NOT NULL,
  AGRUP_DESCRICAO    CHAR(20),
  PRIMARY KEY (AGRUP_CODIGO)
);

-- The user amounts row beside each user of the company and unit: a code,
-- two amounts and an indicator, kept by the user register.
CREATE TABLE GRLAUSVL (
  AUSVL_EMPRESA      CHAR(2)  NOT NULL,
  AUSVL_UNIDADE      CHAR(8)  NOT NULL,
  AUSVL_MATRICULA    CHAR(15) NOT NULL,
  AUSVL_CODIGO       CHAR(1),
  AUSVL_VALOR_1      DECIMAL(12,2),
  AUSVL_VALOR_2      DECIMAL(12,2),
  AUSVL_INDICADOR    CHAR(1),
  PRIMARY KEY (AUSVL_EMPRESA, AUSVL_UNIDADE, AUSVL_MATRICULA)
);
