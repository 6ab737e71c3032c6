#include "pgms/MTL/xml_group.hpp"

#include <algorithm>
#include <cstring>

#include "pgms/MTL/xml_values.hpp"

namespace erp::mtl {

namespace {

bool name_is(const char* s, std::string_view name) {
    for (char c : name)
        if (*s++ != c) return false;
    return *s == '\0';
}

bool matches(const char* s, std::string_view pattern) {
    while (true) {
        const std::size_t bar = pattern.find('|');
        if (name_is(s, pattern.substr(0, bar))) return true;
        if (bar == std::string_view::npos) return false;
        pattern.remove_prefix(bar + 1);
    }
}

// "<name>" and "</name>".
std::size_t tags_length(pugi::xml_node n) { return 2 * std::strlen(n.name()) + 5; }

}  // namespace

pugi::xml_node child_of(pugi::xml_node parent, std::string_view name) {
    const bool any = name == "*";
    const bool alternatives = !any && name.find('|') != std::string_view::npos;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (any) return c;
        const char* s = c.name();
        if (alternatives ? matches(s, name) : (s[0] == name[0] && name_is(s, name))) return c;
    }
    return {};
}

std::size_t count_named(pugi::xml_node first, const char* name) {
    std::size_t n = 0;
    for (pugi::xml_node e = first; e; e = e.next_sibling(name)) ++n;
    return n;
}

XmlGroup::XmlGroup(pugi::xml_node group) : group_(group) {
    if (group_) size_ = tags_length(group_);
}

void XmlGroup::count_element(pugi::xml_node n) {
    if (std::find(counted_.begin(), counted_.end(), n) != counted_.end()) return;
    counted_.push_back(n);
    size_ += tags_length(n);
}

pugi::xml_node XmlGroup::element(std::initializer_list<std::string_view> path) {
    return element_under(group_, path);
}

pugi::xml_node XmlGroup::element_under(pugi::xml_node from, std::initializer_list<std::string_view> path) {
    pugi::xml_node way[8];
    std::size_t steps = 0;
    pugi::xml_node n = from;
    for (std::string_view step : path) {
        n = child_of(n, step);
        if (!n) return {};
        if (steps < 8) way[steps++] = n;
    }
    // The wrappers on the way count once the whole path is found.
    for (std::size_t i = 0; i + 1 < steps; ++i) count_element(way[i]);
    return n;
}

pugi::xml_node XmlGroup::enter(std::initializer_list<std::string_view> path) {
    pugi::xml_node n = element(path);
    if (n) count_element(n);
    return n;
}

std::optional<std::string_view> XmlGroup::value_of(pugi::xml_node e) {
    if (!e) return std::nullopt;
    xml_latin1(e.child_value(), buffer_);
    if (std::find(counted_.begin(), counted_.end(), e) == counted_.end()) {
        counted_.push_back(e);
        size_ += tags_length(e) + xml_written_length(buffer_);
    }
    return std::string_view(buffer_);
}

std::optional<std::string_view> XmlGroup::value(std::initializer_list<std::string_view> path) {
    return value_of(element(path));
}

std::optional<std::string_view> XmlGroup::value_under(pugi::xml_node from, std::string_view name) {
    return value_of(from ? child_of(from, name) : pugi::xml_node{});
}

std::optional<std::string_view> XmlGroup::attribute(const char* name) {
    if (!group_) return std::nullopt;
    pugi::xml_attribute a = group_.attribute(name);
    if (!a) return std::nullopt;
    xml_latin1(a.value(), buffer_);
    size_ += std::strlen(name) + 4 + xml_written_length(buffer_);  // ' name="value"'
    return std::string_view(buffer_);
}

}  // namespace erp::mtl
