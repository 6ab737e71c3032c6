-- What a new user at the terminal meets in the demo.

-- The sale type V01 that a typed invoice takes: a normal NF-e (finality 1)
-- of a sale made in person (1), as V02; and the demo reseller C 00140 is no
-- final consumer (0). Without them the NF-e of an invoice typed at the
-- terminal would have empty finNFe, indPres and indFinal, which the schema
-- refuses.
UPDATE GRLATINF SET ATINF_FINALIDADE = '1', ATINF_INDPRES = '1'
WHERE ATINF_EMPRESA = '01' AND ATINF_UNIDADE = 'MATRIZ  ' AND ATINF_TIPO_NOTA = 'V01'
  AND COALESCE(ATINF_FINALIDADE, ' ') = ' ';
UPDATE VNDAEMDF SET AEMDF_CONS_FINAL = '0'
WHERE AEMDF_TIPO = 'C' AND AEMDF_CODIGO = '00140' AND COALESCE(AEMDF_CONS_FINAL, ' ') = ' ';
