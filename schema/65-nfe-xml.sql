-- The registers the electronic invoice's selection joins, its attachment
-- rows and the items' tax benefits.

-- Countries: code, name and the country code of the electronic invoice.
CREATE TABLE GRLAPAIS (
  PAIS            CHAR(2) NOT NULL PRIMARY KEY,
  DESCRICAO_PAIS  CHAR(80),
  COD_PAIS_IBGE   CHAR(5)
);

-- Municipalities by state and name, with the municipality code of the
-- electronic invoice.
CREATE TABLE GRLAMUNI (
  UNIDADE_FEDERACAO  CHAR(2)  NOT NULL,
  MUNICIPIO          CHAR(30) NOT NULL,
  COD_MUNIC_IBGE     CHAR(7),
  PRIMARY KEY (UNIDADE_FEDERACAO, MUNICIPIO)
);

-- Units of measure, with the unit written on the electronic invoice.
CREATE TABLE GRLAUNIM (
  AUNIM_CODIGO      CHAR(4) NOT NULL PRIMARY KEY,
  AUNIM_DESCRICAO   CHAR(30),
  AUNIM_COD_FISCAL  CHAR(6),
  AUNIM_FLAG_INTEIRA CHAR(1) DEFAULT 'N'
);

-- Files attached to an invoice (the XML file of its electronic invoice),
-- found by other programs through the invoice and the path.
CREATE TABLE VNDANFAN (
  ANFAN_EMPRESA    CHAR(2)   NOT NULL,
  ANFAN_UNIDADE    CHAR(8)   NOT NULL,
  ANFAN_TIPO_NOTA  CHAR(1)   NOT NULL,
  ANFAN_NUM_NOTA   CHAR(10)  NOT NULL,
  ANFAN_ARQUIVO    CHAR(100) NOT NULL,
  ANFAN_DESCRICAO  CHAR(55),
  PRIMARY KEY (ANFAN_EMPRESA, ANFAN_UNIDADE, ANFAN_TIPO_NOTA, ANFAN_NUM_NOTA, ANFAN_ARQUIVO)
);

-- Tax benefit of an item class under a fiscal operation code: the benefit
-- code, the IPI framework code, the ICMS relief reason, the deferral
-- percentage and the percentage of the approximate tax total.
CREATE TABLE GRLABENF (
  ABENF_EMPRESA     CHAR(2)  NOT NULL,
  ABENF_UNIDADE     CHAR(8)  NOT NULL,
  ABENF_CLASSE      CHAR(15) NOT NULL,
  ABENF_COD_FISCAL  CHAR(4)  NOT NULL,
  ABENF_COD_BENEF   CHAR(8),
  ABENF_COD_ENQ     CHAR(3),
  ABENF_MOT_DESON   CHAR(2),
  ABENF_PERC_DIF    DECIMAL(7,4),
  ABENF_PERC_TRIB   DECIMAL(5,2),
  PRIMARY KEY (ABENF_EMPRESA, ABENF_UNIDADE, ABENF_CLASSE, ABENF_COD_FISCAL)
);

-- The time of day (HHMMSS) the first NF-e run of an invoice stated it issued
-- at: its XML file and its text layout state the same moment (dhEmi).
ALTER TABLE VNDANFCD ADD ANFCD_HORA_EMISSAO CHAR(6);
