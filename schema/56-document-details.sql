-- The tables that the document detail readers read besides the invoice and
-- receiving-note tables: the export data of an invoice, the fiscal operation
-- codes with their rate-difference adjustment code, the receiving-note
-- lines as far as their ICMS figures, and the entries and output registers
-- of the tax books.
-- Codes, numbers that travel as zero-padded digits and dates (year, month,
-- day) are CHAR of their width; amounts and rates are DECIMAL.

-- Export data of an invoice: state of shipment, place of embarkation and
-- place of dispatch.
CREATE TABLE VNDANFDE (
  ANFDE_EMPRESA    CHAR(2)  NOT NULL,
  ANFDE_UNIDADE    CHAR(8)  NOT NULL,
  ANFDE_TIPO_NOTA  CHAR(1)  NOT NULL,
  ANFDE_NUM_NOTA   CHAR(10) NOT NULL,
  ANFDE_UF_SAIDA   CHAR(2),
  ANFDE_LOCAL_EMB  CHAR(60),
  ANFDE_LOCAL_ARM  CHAR(60),
  PRIMARY KEY (ANFDE_EMPRESA, ANFDE_UNIDADE, ANFDE_TIPO_NOTA, ANFDE_NUM_NOTA)
);

-- Fiscal operation codes, per company and unit. ACOFI_COD_AJ_DIF: the
-- adjustment code under which the fiscal file reports the rate difference
-- of the documents of this code (blank: none). The "S"/"N" flags say
-- whether the code is a resale, a return, an import, carries the rate
-- difference, which taxes are recovered, and whether it sends goods to
-- other parties' stock (ACOFI_EM_TERCEIRO).
CREATE TABLE GRLACOFI (
  ACOFI_EMPRESA     CHAR(2)  NOT NULL,
  ACOFI_UNIDADE     CHAR(8)  NOT NULL,
  ACOFI_CODIGO      CHAR(4)  NOT NULL,
  ACOFI_COD_AJ_DIF  CHAR(10),
  ACOFI_DESC_RED  CHAR(55),
  ACOFI_ESTOQUE   CHAR(1),
  ACOFI_REVENDA      CHAR(1),
  ACOFI_DEVOLUCAO    CHAR(1),
  ACOFI_IMPORTACAO   CHAR(1),
  ACOFI_DIFERENCIAL  CHAR(1),
  ACOFI_RECU_DIF     CHAR(1),
  ACOFI_RECU_IPI     CHAR(1),
  ACOFI_RECU_ICMS    CHAR(1),
  ACOFI_RECU_PIS     CHAR(1),
  ACOFI_RECU_COFINS  CHAR(1),
  ACOFI_EM_TERCEIRO  CHAR(1),
  PRIMARY KEY (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO)
);

-- Receiving-note lines: item, fiscal operation code and the ICMS, ST,
-- rate-difference and FCP figures; for a note built from an invoice the
-- invoice line's value and the recovered IPI, PIS and COFINS.
CREATE TABLE ADMANRMI (
  ANRMI_EMPRESA      CHAR(2)  NOT NULL,
  ANRMI_UNIDADE      CHAR(8)  NOT NULL,
  ANRMI_NUM_NRM      CHAR(10) NOT NULL,
  ANRMI_LINHA_NRM    CHAR(3)  NOT NULL,
  ANRMI_TIPO         CHAR(1),
  ANRMI_TIPO_OC      CHAR(1),
  ANRMI_OC           CHAR(10),
  ANRMI_LINHA_OC     CHAR(2),
  ANRMI_PARCELA      CHAR(2),
  ANRMI_COD_ITEM     CHAR(16),
  ANRMI_REV_DESC     CHAR(2),
  ANRMI_DATA_COTACAO CHAR(8),
  ANRMI_QTD_RECEBIDA DECIMAL(11,3),
  ANRMI_QTD_ACEITA   DECIMAL(11,3),
  ANRMI_QTD_BRUTA    DECIMAL(11,3),
  ANRMI_DATA_CONF    CHAR(8),
  ANRMI_VLR_MATERIAL DECIMAL(12,2),
  ANRMI_CUSTO_MAT    DECIMAL(12,2),
  ANRMI_VLR_MAT_2    DECIMAL(12,2),
  ANRMI_VLR_MAT_3    DECIMAL(12,2),
  ANRMI_PESO_MAT     DECIMAL(11,3),
  ANRMI_BASE_PIS     DECIMAL(12,2),
  ANRMI_BASE_COFINS  DECIMAL(12,2),
  ANRMI_BASE_SUBT    DECIMAL(12,2),
  ANRMI_BASE_IPI     DECIMAL(12,2),
  ANRMI_BASE_ISS     DECIMAL(12,2),
  ANRMI_BASE_ICM     DECIMAL(12,2),
  ANRMI_BASE_DIF     DECIMAL(12,2),
  ANRMI_VALOR_PIS    DECIMAL(12,2),
  ANRMI_VALOR_COFINS DECIMAL(12,2),
  ANRMI_VALOR_SUBT   DECIMAL(12,2),
  ANRMI_VALOR_IPI    DECIMAL(12,2),
  ANRMI_VALOR_ISS    DECIMAL(12,2),
  ANRMI_VALOR_ICM    DECIMAL(12,2),
  ANRMI_VALOR_DIFER  DECIMAL(12,2),
  ANRMI_CRED_ICM     DECIMAL(12,2),
  ANRMI_PERC_PIS     DECIMAL(5,2),
  ANRMI_PERC_COFINS  DECIMAL(5,2),
  ANRMI_PERC_SUBT    DECIMAL(5,2),
  ANRMI_PERC_IPI     DECIMAL(5,2),
  ANRMI_PERC_ISS     DECIMAL(5,2),
  ANRMI_PERC_ICM     DECIMAL(5,2),
  ANRMI_PERC_DIF     DECIMAL(5,2),
  ANRMI_PERC_FCP     DECIMAL(5,2),
  ANRMI_LINHA_NF_AB  CHAR(2),
  ANRMI_NUM_LANC     CHAR(10),
  ANRMI_COD_FISCAL   CHAR(4),
  ANRMI_COD_ORIG     CHAR(1),
  ANRMI_COD_TRIB     CHAR(2),
  ANRMI_NBMSH        CHAR(15),
  ANRMI_CST_IPI      CHAR(2),
  ANRMI_CST_PIS      CHAR(2),
  ANRMI_CST_COFINS   CHAR(2),
  ANRMI_APLICACAO    CHAR(15),
  ANRMI_COD_PROJETO  CHAR(50),
  ANRMI_VALOR_NF     DECIMAL(12,2),
  ANRMI_CRED_IPI     DECIMAL(12,2),
  ANRMI_CRED_PIS     DECIMAL(12,2),
  ANRMI_CRED_COFINS  DECIMAL(12,2),
  ANRMI_CSOSN        CHAR(3),
  ANRMI_CEST         CHAR(7),
  ANRMI_EX_IPI       CHAR(3),
  PRIMARY KEY (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM)
);

-- Entries register: one row per received document, fiscal operation code
-- and ICMS rate.
CREATE TABLE LVFARECD (
  ARECD_EMPRESA       CHAR(2)  NOT NULL,
  ARECD_UNIDADE       CHAR(8)  NOT NULL,
  ARECD_TIPO_EMPR     CHAR(1)  NOT NULL,
  ARECD_CODIGO_EMPR   CHAR(5)  NOT NULL,
  ARECD_TIPO_NF       CHAR(3)  NOT NULL,
  ARECD_SERIE_NF      CHAR(3)  NOT NULL,
  ARECD_NUM_NF        CHAR(10) NOT NULL,
  ARECD_NUM_NRM       CHAR(10) NOT NULL,
  ARECD_COD_FISCAL    CHAR(4)  NOT NULL,
  ARECD_PERC_ICMS     DECIMAL(5,2) NOT NULL,
  ARECD_PERC_ICMS_SU  DECIMAL(5,2),
  ARECD_PERC_DIF      DECIMAL(5,2),
  ARECD_PERC_FCP      DECIMAL(5,2),
  ARECD_BASE_ICMS     DECIMAL(12,2),
  ARECD_BASE_ICMS_SU  DECIMAL(12,2),
  ARECD_BASE_DIF      DECIMAL(12,2),
  ARECD_VALOR_ICM_01  DECIMAL(12,2),
  ARECD_V_ICM_SUB_01  DECIMAL(12,2),
  ARECD_VALOR_DIF     DECIMAL(12,2),
  PRIMARY KEY (ARECD_EMPRESA, ARECD_UNIDADE, ARECD_TIPO_EMPR, ARECD_CODIGO_EMPR, ARECD_TIPO_NF,
               ARECD_SERIE_NF, ARECD_NUM_NF, ARECD_NUM_NRM, ARECD_COD_FISCAL, ARECD_PERC_ICMS)
);

-- Output register: one row per issued invoice, fiscal operation code and
-- ICMS rate. ARSCD_PERC_ICMS_SU keeps the substitution rate of the entry's
-- first line, as ARECD_PERC_ICMS_SU does in the entries register.
CREATE TABLE LVFARSCD (
  ARSCD_EMPRESA       CHAR(2)  NOT NULL,
  ARSCD_UNIDADE       CHAR(8)  NOT NULL,
  ARSCD_TIPO_NF       CHAR(3)  NOT NULL,
  ARSCD_SERIE_NF      CHAR(3)  NOT NULL,
  ARSCD_NUM_NF        CHAR(10) NOT NULL,
  ARSCD_COD_FISCAL    CHAR(4)  NOT NULL,
  ARSCD_PERC_ICMS     DECIMAL(5,2) NOT NULL,
  ARSCD_PERC_ICMS_SU  DECIMAL(5,2),
  ARSCD_PERC_DIF      DECIMAL(5,2),
  ARSCD_PERC_FCP      DECIMAL(5,2),
  ARSCD_BASE_ICMS     DECIMAL(12,2),
  ARSCD_BASE_ICM_SUB  DECIMAL(12,2),
  ARSCD_BASE_DIF      DECIMAL(12,2),
  ARSCD_VALOR_ICM_01  DECIMAL(12,2),
  ARSCD_ICMS_SUB_01   DECIMAL(12,2),
  ARSCD_VALOR_DIF     DECIMAL(12,2),
  PRIMARY KEY (ARSCD_EMPRESA, ARSCD_UNIDADE, ARSCD_TIPO_NF, ARSCD_SERIE_NF, ARSCD_NUM_NF,
               ARSCD_COD_FISCAL, ARSCD_PERC_ICMS)
);
