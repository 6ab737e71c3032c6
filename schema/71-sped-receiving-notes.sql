-- The fiscal file's receiving-note scan: a destination tells whether the
-- goods are used up ("S" consumption, "C" use or fixed assets: the
-- expense account) or stocked (the stock account), and a series says
-- whether the notes written on it go to the fiscal books.
ALTER TABLE GRLADEST ADD ADEST_FLAG_MADI CHAR(1);
ALTER TABLE GRLASERI ADD SERIE_GERA_RE CHAR(1);
