// The check digits of the federal tax ids (CNPJ of a company, CPF of a
// person) as the Receita Federal publishes them, and the parts and check
// digit of an NF-e or CT-e access key as the taxpayer's guide (Manual de
// Orientação do Contribuinte) lays them out: written from those rules and
// not from the program that stores or writes the numbers.
//
// Each number is given as its digits only (no points, slash or dash).
#pragma once

#include <string>
#include <string_view>

namespace erp::testing {

// A CNPJ: 14 digits, not all the same digit, whose 13th and 14th are its
// modulus-11 check digits (weights 2 to 9 from the right, again from 2).
bool valid_cnpj(std::string_view digits);

// The two check digits of a CNPJ's first 12 digits.
std::string cnpj_check_digits(std::string_view first12);

// A CPF: 11 digits, not all the same digit, whose 10th and 11th are its
// modulus-11 check digits (weights 2 to 10, then 2 to 11, from the right).
bool valid_cpf(std::string_view digits);

// The check digit of an access key's first 43 digits: modulus 11 with
// weights 2 to 9 from the right, again from 2; a remainder of 0 or 1 gives 0.
char access_key_digit(std::string_view first43);

// What is wrong with an access key, one "; "-separated phrase a fault, or
// "" when nothing is: 44 digits; cUF a state's IBGE code; AAMM a month of
// the year; the issuer's CNPJ, or three zeros and a CPF; model 55 (NF-e),
// 57 (CT-e) or 65 (NFC-e); its last digit the check digit of the 43
// before it.
std::string access_key_problems(std::string_view key);

}  // namespace erp::testing
