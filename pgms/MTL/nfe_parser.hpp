// The parser behind parse_document (nfe_parse.hpp): the value steps shared
// by the NF-e groups (nfe_parse.cpp) and the CT-e groups (cte_parse.cpp).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/MTL/import_frame.hpp"
#include "pgms/MTL/nfe_document.hpp"
#include "pgms/MTL/xml_document.hpp"
#include "pgms/MTL/xml_group.hpp"
#include "pgms/MTL/xml_values.hpp"

namespace erp::mtl {

class DocumentParser {
public:
    DocumentParser(ParsedDocument& doc, std::vector<Fault>& faults) : d_(doc), faults_(faults) {}

    // `inf` is infNFe or infCte; `proc` the nfeProc or cteProc root that
    // holds the protocol beside the document (empty for a bare document).
    void parse_nfe(pugi::xml_node inf, pugi::xml_node proc);
    void parse_cte(pugi::xml_node inf, pugi::xml_node proc);

private:
    using Path = std::initializer_list<std::string_view>;

    // A group of the document: missing (a mandatory group records
    // `missing`, 0 for an optional one) or parsed, then measured against its
    // limit (`too_long`).
    template <class Parse>
    void group(pugi::xml_node node, int missing, std::size_t limit, int too_long, Parse parse) {
        if (!node) {
            if (missing != 0) faults_.push_back(Fault::of(missing));
            return;
        }
        XmlGroup g(node);
        parse(g);
        if (g.size() > limit) faults_.push_back(Fault::of(too_long));
    }

    // The value steps: the field gets the value when the element is there,
    // `absent` otherwise.
    template <std::size_t N>
    void text(XmlGroup& g, Path path, Text<N>& field, std::string_view absent = {}) {
        if (auto v = g.value(path)) put_text(field.bytes(), *v);
        else field.set(absent);
    }
    template <std::size_t N>
    void digits(XmlGroup& g, Path path, Text<N>& field) {
        if (auto v = g.value(path)) put_digits(field.bytes(), *v, DigitsCheck::as_given);
        else field.set(std::string(N, '0'));
    }
    // An empty element leaves "00000000" when `empty_is_absent`.
    void date(XmlGroup& g, Path path, Text<8>& field, bool empty_is_absent = false) {
        field.set("00000000");
        if (auto v = g.value(path); v && !(empty_is_absent && v->empty())) put_date(field.bytes(), *v);
    }
    template <int I, int D>
    void number(XmlGroup& g, Path path, Num<I, D>& field, std::string_view name) {
        number_value(g.value(path), field, name);
    }
    template <int I, int D>
    void number_value(std::optional<std::string_view> v, Num<I, D>& field, std::string_view name) {
        field.clear();
        if (!v) return;
        if (auto n = to_number(*v, I, D)) field.set(*n);
        else too_wide(name);
    }
    // The same for a child of an entered element (XmlGroup::enter).
    template <std::size_t N>
    void text_in(XmlGroup& g, pugi::xml_node from, std::string_view name, Text<N>& field,
                 std::string_view absent = {}) {
        if (auto v = g.value_under(from, name)) put_text(field.bytes(), *v);
        else field.set(absent);
    }
    template <int I, int D>
    void number_in(XmlGroup& g, pugi::xml_node from, std::string_view name, Num<I, D>& field) {
        number_value(g.value_under(from, name), field, name);
    }
    void too_wide(std::string_view name);

    void parse_nfe_ide(XmlGroup& g);
    void parse_nfe_emit(XmlGroup& g);
    void parse_dest(XmlGroup& g);
    bool parse_item(pugi::xml_node det);  // false when the item is too long
    void parse_item_icms(XmlGroup& g, ParsedItem& item);
    void parse_item_taxes(XmlGroup& g, ParsedItem& item);
    void parse_lot(pugi::xml_node rastro, ParsedItem& item);
    void parse_total(XmlGroup& g);
    void parse_transp(XmlGroup& g);
    void parse_cobr(XmlGroup& g);
    void parse_infadic(XmlGroup& g);
    void parse_protocol(XmlGroup& g, const char* key_name, Text<44>& key);

    void parse_cte_ide(XmlGroup& g);
    void parse_cte_emit(XmlGroup& g);
    void parse_rem(XmlGroup& g);
    void parse_vprest(XmlGroup& g);
    void parse_cte_icms(XmlGroup& g);

    ParsedDocument& d_;
    std::vector<Fault>& faults_;
    std::string item_;        // the item being parsed ("001"), for the report line
    bool value_fault_ = false;  // one line for the first value too wide
};

}  // namespace erp::mtl
