-- The item's purchase data that the stand-in of the item's purchase check
-- answers with: the percent by which a receipt may exceed the open quantity
-- of its purchase-order delivery. An item without a row takes no tolerance.

CREATE TABLE ENGAITCP (
  AITCP_COD_ITEM   CHAR(16)     NOT NULL PRIMARY KEY,
  AITCP_TOLER_REC  DECIMAL(4,2)
);
