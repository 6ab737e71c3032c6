// Reading the values of one group of a supplier's XML document (ide, emit,
// one det ...) by their paths, while counting the group's size.
//
// The size of a group is the length of the group written compactly with only
// what is read: its own tags, the tags of the elements on the way to each
// value taken (each once), and each element taken with its text (an
// attribute taken with its name, "=", the quotes and its value). Whitespace
// between elements, namespace declarations and elements never read count
// nothing, so a pretty-printed copy of a document has the sizes of its
// compact copy. The importers compare the size with each group's limit.
//
// A value is found by its path under the group: names compared exactly as
// written, the first child of that name at each step; "*" takes the first
// child element whatever its name; "A|B" the first child named A or B.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "runtime/fields/decimal.hpp"

namespace erp::mtl {

class XmlGroup {
public:
    explicit XmlGroup(pugi::xml_node group);

    bool present() const { return static_cast<bool>(group_); }
    pugi::xml_node node() const { return group_; }
    std::size_t size() const { return size_; }

    // The element at `path` under the group, counted with its wrappers (not
    // with its text); empty when absent.
    pugi::xml_node element(std::initializer_list<std::string_view> path);

    // An element on the way to values read with value_under(), counted
    // with its wrappers and its own tags; empty when absent.
    pugi::xml_node enter(std::initializer_list<std::string_view> path);

    // The Latin-1 text of the element at `path` (its first run of character
    // data: "" for an empty element), counted with its tags; nullopt when the
    // element is absent. The view holds until the next call.
    std::optional<std::string_view> value(std::initializer_list<std::string_view> path);
    // The text of the child `name` of an entered element (empty `from`:
    // nullopt).
    std::optional<std::string_view> value_under(pugi::xml_node from, std::string_view name);
    // The same for an element already found (counted with its tags).
    std::optional<std::string_view> value_of(pugi::xml_node element);

    // The Latin-1 value of one of the group's own attributes.
    std::optional<std::string_view> attribute(const char* name);

    // Adds the size of a part read by a reader of its own.
    void add(std::size_t n) { size_ += n; }

private:
    void count_element(pugi::xml_node n);
    pugi::xml_node element_under(pugi::xml_node from, std::initializer_list<std::string_view> path);

    pugi::xml_node group_;
    std::size_t size_ = 0;
    std::vector<pugi::xml_node> counted_;
    std::string buffer_;
};

// The first child element of `parent` whose name is `name`, or, for "A|B",
// A or B; "*" any.
pugi::xml_node child_of(pugi::xml_node parent, std::string_view name);

// `first` and its following siblings named `name` (0 for an empty `first`).
std::size_t count_named(pugi::xml_node first, const char* name);

}  // namespace erp::mtl
