-- What the invoice proof print reads besides the invoice itself: the
-- operation natures, and the small tables behind the stand-ins of the
-- instalment, volume and imported-content readers (CHK00162, CHK00161,
-- CHK00071). Carriers are partners of type "T" in SUPAEMPR (CHK00157).
-- Codes, numbers that travel as zero-padded digits and dates (year, month,
-- day) are CHAR of their width; amounts, rates and quantities are DECIMAL.

-- Operation natures (CFOP codes) with their description.
CREATE TABLE GRLANTOP (
  ANTOP_NAT_OPER   CHAR(8)  NOT NULL PRIMARY KEY,
  ANTOP_DESCRICAO  CHAR(55)
);

-- Instalments of a sales invoice: sequence, due date (or a due-date code
-- with its text in place of the date) and value.
CREATE TABLE VNDANFPC (
  ANFPC_EMPRESA     CHAR(2)  NOT NULL,
  ANFPC_UNIDADE     CHAR(8)  NOT NULL,
  ANFPC_TIPO_NOTA   CHAR(1)  NOT NULL,
  ANFPC_NUM_NOTA    CHAR(10) NOT NULL,
  ANFPC_SEQUENCIA   CHAR(2)  NOT NULL,
  ANFPC_VENCIMENTO  CHAR(8),
  ANFPC_COD_VENC    CHAR(2),
  ANFPC_TEXTO_VENC  CHAR(20),
  ANFPC_VALOR       DECIMAL(12,2),
  PRIMARY KEY (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA)
);

-- Volumes transported with a sales invoice.
CREATE TABLE VNDANFVL (
  ANFVL_EMPRESA      CHAR(2)  NOT NULL,
  ANFVL_UNIDADE      CHAR(8)  NOT NULL,
  ANFVL_TIPO_NOTA    CHAR(1)  NOT NULL,
  ANFVL_NUM_NOTA     CHAR(10) NOT NULL,
  ANFVL_SEQUENCIA    CHAR(2)  NOT NULL,
  ANFVL_ESPECIE      CHAR(4),
  ANFVL_DESC_ESPECIE CHAR(21),
  ANFVL_NUMERO       CHAR(10),
  ANFVL_MARCA        CHAR(10),
  ANFVL_QUANTIDADE   DECIMAL(5,0),
  ANFVL_PESO_LIQ     DECIMAL(11,3),
  ANFVL_PESO_BRUTO   DECIMAL(11,3),
  PRIMARY KEY (ANFVL_EMPRESA, ANFVL_UNIDADE, ANFVL_TIPO_NOTA, ANFVL_NUM_NOTA, ANFVL_SEQUENCIA)
);

-- Imported content of a sales-invoice line: the FCI code, the imported
-- share, the outgoing value and the content percentage.
CREATE TABLE VNDANFCI (
  ANFCI_EMPRESA     CHAR(2)  NOT NULL,
  ANFCI_UNIDADE     CHAR(8)  NOT NULL,
  ANFCI_TIPO_NOTA   CHAR(1)  NOT NULL,
  ANFCI_NUM_NOTA    CHAR(10) NOT NULL,
  ANFCI_LINHA_NOTA  CHAR(2)  NOT NULL,
  ANFCI_COD_FCI     CHAR(36),
  ANFCI_VALOR_IMP   DECIMAL(12,2),
  ANFCI_VALOR_SAIDA DECIMAL(12,2),
  ANFCI_PERC_CI     DECIMAL(5,2),
  PRIMARY KEY (ANFCI_EMPRESA, ANFCI_UNIDADE, ANFCI_TIPO_NOTA, ANFCI_NUM_NOTA, ANFCI_LINHA_NOTA)
);
