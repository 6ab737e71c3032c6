-- What a new user at the terminal meets in the demo.
--
-- The second imported invoice of the demo supplier (invoice 9021): its
-- access key with the check digit its 43 digits give (modulus 11), so the
-- validation run would pass it, and the file name that follows the key.
UPDATE UTLWRENF SET WRENF_CHAVE_NFE = '35211201234567800019055001000009021100090212',
  WRENF_ANEXO = 'importacao/ESPERA/35211201234567800019055001000009021100090212-nfe.xml'
WHERE WRENF_CHAVE_NFE = '35211201234567800019055001000009021100090214';
