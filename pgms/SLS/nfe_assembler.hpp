// The group assembler of the NF-e XML generator: a group of the file is a
// constant list of pieces (literal markup, or an element fed from one slot
// of the group's work record), and one function writes any such list.
// Preparing a group means filling its work record: which value each slot
// holds and whether an optional element is written; writing it means
// running the group's list over that record.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "runtime/files/xml_writer.hpp"

namespace erp::sls {

// One prepared element value (Latin-1 as the fields hold it; the writer
// trims, escapes and converts it to UTF-8).
struct NfeSlot {
    std::string value;
    bool present = false;   // an optional element is written only when set
    std::string_view tag;   // when set: the element this slot writes (an identity: CNPJ, CPF...)

    void set(std::string_view v) {
        value.assign(v);
        present = true;
    }
    void omit() {
        value.clear();
        present = false;
    }
};

enum class Put : unsigned char {
    markup,    // the tag text as it stands
    element,   // always written, empty when the value is
    optional,  // written only when the slot is present
};

template <class W>
struct NfePiece {
    Put put;
    std::string_view tag;          // element name, or the markup itself
    NfeSlot W::*slot = nullptr;
    std::size_t width = 0;         // the value is cut at this many characters (0: whole)
};

// A line built in memory in place of the file (the ICMS group, which the
// item frame emits only when it is not blank): markup as it stands, values
// made safe as the file writer makes them.
struct NfeLine {
    std::string& text;
    void markup(std::string_view m) { text += m; }
    void element(std::string_view tag, std::string_view latin1) {
        text += '<';
        text += tag;
        text += '>';
        files::append_xml_value(text, latin1);
        text += "</";
        text += tag;
        text += '>';
    }
};

// Writes the pieces in order from the work record, to the file
// (files::XmlWriter) or to a line (NfeLine).
template <class W, class Out>
void assemble(Out& xml, const W& work, std::span<const NfePiece<W>> pieces) {
    for (const NfePiece<W>& p : pieces) {
        if (p.put == Put::markup) {
            xml.markup(p.tag);
            continue;
        }
        const NfeSlot& s = work.*(p.slot);
        if (p.put == Put::optional && !s.present) continue;
        std::string_view v = s.value;
        if (p.width != 0 && v.size() > p.width) v = v.substr(0, p.width);
        xml.element(s.tag.empty() ? p.tag : s.tag, v);
    }
}

}  // namespace erp::sls
