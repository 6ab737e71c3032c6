// PURP0008 purchase-order screen: its data block (52,780 bytes) and frame
// values. The head and the order's header fields stand as the screen
// manager lays them out; the current line, its deliveries and the
// requisition's instalments follow, and the lists of the header's
// drop-down lists close the block.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/PUR/PURP0008.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

// The lines, deliveries and instalments windows' fields: the current line
// (L-), its reference, purchase-unit and currency lists, the window titles,
// the current delivery (P-) and the requisition instalment it draws on
// (R-). The line number is followed at once by the line's option, as the
// grid row has them; the block has no room for a byte between the two.
struct Purp0008Line {
    Text<37> title;             // L-TITULO
    Num<2> line;                // L-LINHA-OC
    Text<1> option;             // L-OPCAO
    Num<10> requisition;        // L-NUMERO-RC
    Num<10, 2> requisition_value;  // L-VALOR-RC
    Num<8, 3> requisition_quantity;  // L-QTD-RC
    Num<2> requisition_revision;  // L-REVISAO-RC
    Num<8> requisition_issued;  // L-DATA-EMISS-RC
    Num<8> requisition_effective;  // L-DATA-EFET-RC
    Text<11> account;           // L-CONTA-CONTABIL
    Text<16> item;              // L-ITEM
    Text<50> supplier_item;     // L-ITEM-FORN
    Text<2> drawing_revision;   // L-REV-DESC
    Text<10> commodity;         // L-COMMC-CODE
    Text<55> description;       // L-DESCRICAO
    Text<1> attribute_1;        // L-ATRIB-1
    Text<1> attribute_2;        // L-ATRIB-2
    Text<2> attribute_3;        // L-ATRIB-3
    Text<4> stock_unit;         // L-UM
    Text<2> requisition_buyer;  // L-COMPRADOR-RC
    Text<8> requester;          // L-REQUISITANTE
    Text<8> requester_ant;
    Text<2> destination;        // L-DESTINO
    Text<20> destination_name;  // L-DESTINO-NOME
    Text<15> application;       // L-APLICACAO
    Text<15> application_ant;
    Text<1> application_ind;    // L-IND-APLIC
    Text<2> reference;          // L-REFERENCIA
    Text<4> purchase_unit;      // L-UM-COMPRA
    Text<20> unit_text;         // L-UM-COMPRA-DADOS
    Text<1> unit_flag_1;
    Text<1> unit_flag_2;
    Text<1> unit_flag_3;
    Num<8, 3> unit_quantity;
    Num<8, 7> factor;           // L-FATOR-CONV
    Num<8, 7> factor_ant;
    Num<8> base_date;           // L-DATA-BASE
    Num<8> base_date_ant;
    Text<5> currency;           // L-MOEDA
    Text<5> currency_ant;
    Num<10, 2> unit_value;      // L-VALOR-UNIT
    Num<10, 2> unit_value_ant;
    SNum<10, 2> value_1;        // L-VALOR-1
    SNum<10, 2> value_2;        // L-VALOR-2
    Num<2, 2> ipi;              // L-IPI
    Num<2> deliveries;          // L-QTD-ENTREGAS
    Num<8, 3> total;            // L-QTD-TOTAL
    Num<2> ref_count;           // REF-COUNT
    Text<60> ref_list;          // REF-LIST, 20 rows of 3
    Num<3> unit_count;          // UMC-COUNT
    Text<500> unit_list;        // UMC-LIST, 100 rows of 5
    Num<2> currency_count;      // CURRENCY-COUNT
    Text<180> currency_list;    // CURRENCY-LIST, 30 rows of 6
    Text<38> delivery_title;    // P-TITULO
    Text<25> requisition_title; // R-TITULO
    Text<33> instalment_title;  // RD-TITULO
    Num<2> installment;         // P-PARCELA
    Num<8> need_date;           // P-DATA-NEC
    Num<8> contract_date;       // P-DATA-CONT
    Num<8> contract_date_ant;
    Num<8> expected_date;       // P-DATA-PREV
    Num<8> date_4;              // P-DATA-4
    Num<8, 3> ordered;          // P-QTD-ENC
    Num<8, 3> ordered_ant;
    Num<8, 3> received;         // P-QTD-REC
    Num<8, 3> accepted;         // P-QTD-ACEITA
    Num<8, 3> balance;          // P-SALDO
    Text<50> project;           // P-COD-PROJETO
    Num<2> req_installment;     // P-PARCELA-RC
    Num<2> req_installments;    // R-QTD-PARCELAS
    Num<2> req_index;           // R-INDICE
    Num<2> req_number;          // R-PARCELA
    Num<8> req_need_date;       // R-DATA-NEC
    Num<8, 3> req_requested;    // R-QTD-REQ
    Num<8, 3> req_ordered;      // R-QTD-ATENDIDA
    Num<8, 3> req_open;         // R-SALDO
    Text<50> req_project;       // R-COD-PROJETO
    Text<21> req_status;        // R-SITUACAO
};
static_assert(sizeof(Purp0008Line) == 1585);

// A row of the lines grid (286 characters).
struct Purp0008LineRow {
    Num<2> row;                 // the row's number, from the reader
    Text<1> option;
    Num<10> requisition;
    Num<8> requisition_effective;
    Num<8> requisition_issued;
    Text<16> item;
    Text<2> drawing_revision;
    Text<10> commodity;
    Text<55> description;
    Text<1> attribute_1;
    Text<2> attribute_3;
    Text<4> stock_unit;
    Text<8> requester;
    Text<2> destination;
    Text<20> destination_name;
    Text<15> application;
    Text<1> application_ind;
    Text<2> reference;
    Text<4> purchase_unit;
    Num<8, 7> factor;
    Num<8> base_date;
    Num<10, 2> unit_value;
    SNum<10, 2> value_1;
    SNum<10, 2> value_2;
    Text<5> currency;
    Num<2, 2> ipi;
    Num<2> deliveries;
    Num<8, 3> total;
    Num<8, 3> received;
    Num<8, 3> accepted;
    Num<8, 3> total_2;
    Text<1> in_use;             // "X"

    bool used() const { return in_use.view() == "X"; }
};
static_assert(sizeof(Purp0008LineRow) == 286);
static_assert(offsetof(Purp0008LineRow, factor) == 171);
static_assert(offsetof(Purp0008LineRow, deliveries) == 239);
static_assert(offsetof(Purp0008LineRow, total_2) == 274);

// A row of the deliveries grid (120 characters).
struct Purp0008DeliveryRow {
    Num<2> row;                 // the row's number, from the reader
    Num<8> need_date;
    Num<8> contract_date;
    Num<8> expected_date;
    Num<8> date_4;
    Num<8, 3> ordered;
    Num<8, 3> received;
    Num<8, 3> accepted;
    Text<50> project;
    Num<2> req_installment;
    Text<1> in_use;             // "X"

    bool used() const { return in_use.view() == "X"; }
};
static_assert(sizeof(Purp0008DeliveryRow) == 120);

// A row of the requisition's open instalments (94 characters).
struct Purp0008InstalmentRow {
    Num<2> number;
    Num<8> need_date;
    Num<8, 3> requested;
    Num<8, 3> ordered;
    Num<8, 3> open;
    Text<50> project;
    Text<1> in_use;             // "X"

    bool used() const { return in_use.view() == "X"; }
};
static_assert(sizeof(Purp0008InstalmentRow) == 94);

struct Purp0008Block : RecordBytes<Purp0008Block> {
    frame::ScreenHead head;       //     0
    Text<10> screen_bytes;        //   130
    Text<1> mode;                 //   140 " ", "I" new, "A" loaded, "E" delete asked, "F" end
    Text<1> lines_mode;           //   141 LINES-MODE
    Text<1> inst_mode;            //   142 INST-MODE
    Text<1> letter;               //   143
    Text<18> event;               //   144
    Num<5> screen_number;         //   162
    Num<5> result;                //   167
    Text<1> list_op;              //   172 LIST-OP
    Text<1> opt_code_2;           //   173 OPT-CODE-2
    Text<1> screen_byte;          //   174
    Text<1> opt_code_1;           //   175 OPT-CODE-1
    Text<10> screen_field;        //   176
    Text<1> flags_1[19];          //   186 SCREEN-FLAGS-1
    Text<1> flags_2[19];          //   205 SCREEN-FLAGS-2
    Text<1> flags_3[9];           //   224 SCREEN-FLAGS-3
    Text<1> option_1;             //   233 H-OPCAO-1
    Num<2> option_2;              //   234 H-OPCAO-2
    Num<1> option_3;              //   236 H-OPCAO-3
    Text<1> option_4;             //   237 H-OPCAO-4
    Num<2> option_5;              //   238 H-OPCAO-5
    Num<1> change_indicator;      //   240 H-IND-ALTERACAO
    Text<2> param_cia;            //   241 H-PARAM-CIA
    Text<20> param_texto;         //   243 H-PARAM-TEXTO
    Text<1> ind_1;                //   263
    Text<1> ind_2;                //   264
    Text<1> ind_3;                //   265
    Text<5> param_cod;            //   266 H-PARAM-COD
    Text<1> order_type;           //   271 H-TIPO-OC
    Num<10> order_number;         //   272 H-NUMERO-OC
    Num<2> revision;              //   282 H-REVISAO
    Text<15> user_reg;            //   284 H-USUARIO-REG
    Num<8> date_reg;              //   299 H-DATA-REG
    Text<1> supplier_type;        //   307 H-TIPO-FORN
    Text<1> supplier_type_ant;    //   308
    Text<1> lkp_type;             //   309 H-LKP-TIPO
    Num<5> supplier;              //   310 H-FORN
    Num<5> supplier_ant;          //   315
    Text<5> lkp_code;             //   320 H-LKP-CODIGO
    Text<20> supplier_name;       //   325
    Num<10, 2> minimum;           //   345 H-VALOR-MINIMO
    Num<10, 2> maximum;           //   357 H-VALOR-MAXIMO
    Text<16> offer;               //   369 H-OFERTA
    Text<2> buyer;                //   385 H-COMPRADOR
    Text<2> buyer_ant;            //   387
    Text<20> buyer_name;          //   389
    Text<1> buyer_active;         //   409
    Text<2> expediter;            //   410 H-DILI
    Text<2> expediter_ant;        //   412
    Text<20> expediter_name;      //   414
    Text<1> expediter_active;     //   434
    Text<2> lkp_place;            //   435 H-LKP-LOCAL
    Text<2> delivery_place;       //   437 H-LOCAL-ENTR
    Text<20> delivery_place_name; //   439
    Text<2> billing_place;        //   459 H-LOCAL-FATUR
    Text<20> billing_place_name;  //   461
    Text<2> collection_place;     //   481 H-LOCAL-COBR
    Text<20> collection_place_name; // 483
    Text<3> transport;            //   503 H-COND-TRANSP
    Text<20> transport_name;      //   506
    Text<1> ind_4;                //   526
    Num<5> carrier;               //   527 H-TRANS
    Text<20> carrier_name;        //   532
    Text<2> payment_term;         //   552 H-PRAZO-PAG
    Text<20> payment_term_name;   //   554
    Num<8> issue_date;            //   574 H-DATA-EMISSAO, day, month, year
    Num<8> issue_date_ant;        //   582
    Num<2> line_count;            //   590 H-QTD-LINHAS
    Purp0008Line line;            //   592 the current line
    Num<4> lines_last;            //  2177 LINES-LAST
    Num<2> lines_count;           //  2181 LINES-COUNT
    Purp0008LineRow lines_table[99];  //  2183
    Num<4> deliveries_last;       // 30497
    Num<2> deliveries_count;      // 30501
    Purp0008DeliveryRow deliveries_table[99];  // 30503
    Num<2> req_inst_count;        // 42383
    Purp0008InstalmentRow req_inst_table[99];  // 42385
    Num<3> buyer_count;           // 51691
    Text<300> buyer_list;         // 51694
    Num<3> term_count;            // 51994
    Text<300> term_list;          // 51997
    Num<2> place_count;           // 52297
    Text<60> place_list;          // 52299
    Num<2> transport_count;       // 52359
    Text<120> transport_list;     // 52361
    Num<2> expediter_count;       // 52481
    Text<297> expediter_list;     // 52483

    // The screen's mode: nothing shown yet, a new order, a loaded one,
    // its removal asked.
    bool idle() const { return mode.view() == " "; }
    bool inserting() const { return mode.view() == "I"; }
    bool loaded() const { return mode.view() == "A"; }
    bool deleting() const { return mode.view() == "E"; }
    // The lines and instalment windows' modes.
    bool inserting_line() const { return lines_mode.view() == "I"; }
    bool deleting_line() const { return lines_mode.view() == "E"; }
    bool inserting_instalment() const { return inst_mode.view() == "I"; }
    bool deleting_instalment() const { return inst_mode.view() == "E"; }
    // The buyer and the expediter as registered: "N" not active.
    bool buyer_inactive() const { return buyer_active.view() == "N"; }
    bool expediter_inactive() const { return expediter_active.view() == "N"; }
    // The text editor's answer: "S" the text was changed.
    bool text_edited() const { return opt_code_2.view() == "S"; }
};
static_assert(sizeof(Purp0008Block) == 52780);
static_assert(offsetof(Purp0008Block, mode) == 140);
static_assert(offsetof(Purp0008Block, letter) == 143);
static_assert(offsetof(Purp0008Block, result) == 167);
static_assert(offsetof(Purp0008Block, list_op) == 172);
static_assert(offsetof(Purp0008Block, opt_code_1) == 175);
static_assert(offsetof(Purp0008Block, flags_1) == 186);
static_assert(offsetof(Purp0008Block, option_1) == 233);
static_assert(offsetof(Purp0008Block, order_type) == 271);
static_assert(offsetof(Purp0008Block, order_number) == 272);
static_assert(offsetof(Purp0008Block, supplier_type) == 307);
static_assert(offsetof(Purp0008Block, supplier) == 310);
static_assert(offsetof(Purp0008Block, buyer) == 385);
static_assert(offsetof(Purp0008Block, expediter) == 410);
static_assert(offsetof(Purp0008Block, transport) == 503);
static_assert(offsetof(Purp0008Block, carrier) == 527);
static_assert(offsetof(Purp0008Block, payment_term) == 552);
static_assert(offsetof(Purp0008Block, issue_date) == 574);
static_assert(offsetof(Purp0008Block, line_count) == 590);
static_assert(offsetof(Purp0008Block, line) == 592);
static_assert(offsetof(Purp0008Block, lines_table) == 2183);
static_assert(offsetof(Purp0008Block, buyer_list) == 51694);
static_assert(offsetof(Purp0008Block, expediter_list) == 52483);

inline constexpr frame::FrameSpec kPurp0008Spec{
    .program_id = "PURP0008",
    .version = "01.26",
    .version_date = "26/02/21",
    .screenset = "PGMS\\PUR\\PURP0008",
    .data_version = 1,
    .block_size = sizeof(Purp0008Block),
    .head_offset = 0,
    .mode_offset = offsetof(Purp0008Block, mode),
    .letter_offset = offsetof(Purp0008Block, letter),
    .result_offset = offsetof(Purp0008Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_form = frame::WaitForm::with_help,
    .load_step_waits = true,
    .flags_offset = offsetof(Purp0008Block, flags_1),
    .flags_count = 19,
};
inline constexpr std::string_view kPurp0008Path = routines::PURP0008;

// The order and line texts: 999 rows of 55 characters.
inline constexpr std::size_t kOrderTextWidth = 54945;

}  // namespace erp::pur
