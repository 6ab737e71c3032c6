-- Registers the electronic-invoice generators look up per party, item and
-- invoice line.

-- The code under which a customer knows one of our items.
CREATE TABLE VNDAITCL (
  AITCL_TIPO        CHAR(1)  NOT NULL,
  AITCL_CODIGO      CHAR(5)  NOT NULL,
  AITCL_COD_ITEM    CHAR(16) NOT NULL,
  AITCL_COD_CLIENTE CHAR(50),
  PRIMARY KEY (AITCL_TIPO, AITCL_CODIGO, AITCL_COD_ITEM)
);

-- An item's electronic-invoice data: the GTINs of its commercial and
-- taxable units, the description written on the invoice, whether it is
-- controlled by batch ("S"), and for a medicine its ANVISA code and maximum
-- consumer price.
CREATE TABLE ENGAITNF (
  AITNF_COD_ITEM     CHAR(16) NOT NULL PRIMARY KEY,
  AITNF_GTIN         CHAR(16),
  AITNF_GTIN_TRIB    CHAR(16),
  AITNF_DESCRICAO    CHAR(55),
  AITNF_CONTROLA_LOTE CHAR(1),
  AITNF_COD_ANVISA   CHAR(13),
  AITNF_PRECO_MAXIMO DECIMAL(12,2)
);

-- The batches an invoice line ships: batch number, expiry and manufacturing
-- dates (year, month, day) and the quantity of the batch.
CREATE TABLE VNDANFLT (
  ANFLT_EMPRESA     CHAR(2)  NOT NULL,
  ANFLT_UNIDADE     CHAR(8)  NOT NULL,
  ANFLT_TIPO_NOTA   CHAR(1)  NOT NULL,
  ANFLT_NUM_NOTA    CHAR(10) NOT NULL,
  ANFLT_LINHA_NOTA  CHAR(2)  NOT NULL,
  ANFLT_LOTE        CHAR(15) NOT NULL,
  ANFLT_VALIDADE    CHAR(8),
  ANFLT_FABRICACAO  CHAR(8),
  ANFLT_QUANTIDADE  DECIMAL(11,3),
  PRIMARY KEY (ANFLT_EMPRESA, ANFLT_UNIDADE, ANFLT_TIPO_NOTA, ANFLT_NUM_NOTA, ANFLT_LINHA_NOTA, ANFLT_LOTE)
);

-- The customer's own order number and order item for a sales-order line,
-- written on the invoice as the customer's order reference.
CREATE TABLE VNDAPEIC (
  APEIC_EMPRESA     CHAR(2)  NOT NULL,
  APEIC_UNIDADE     CHAR(8)  NOT NULL,
  APEIC_PEDIDO      CHAR(10) NOT NULL,
  APEIC_LINHA       CHAR(2)  NOT NULL,
  APEIC_PED_CLIENTE CHAR(15),
  APEIC_ITEM_CLIENTE CHAR(6),
  PRIMARY KEY (APEIC_EMPRESA, APEIC_UNIDADE, APEIC_PEDIDO, APEIC_LINHA)
);
