#include "storage/XmlValue.h"

#include <cmath>
#include <cstring>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/Utf8Text.h"
#include "storage/StorageMessages.h"

namespace nilara::xml {

namespace {

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

// The element's text content; whitespace-only text reads as empty.
std::string_view ElementText(const pugi::xml_node& element, std::string& joined) {
    if (!element) return {};
    // Text before any child is kept in the element itself.
    std::string_view text = element.value();
    bool pieces = false;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_element:
                throw FileFormatError(msg::kNotSingleTextNode);
            case pugi::node_pcdata:
            case pugi::node_cdata:
                if (!pieces) joined.assign(text);
                pieces = true;
                joined += child.value();
                break;
            default:  // comments and processing instructions carry no text
                break;
        }
    }
    if (pieces) text = joined;
    return IsBlank(text) ? std::string_view() : text;
}

// The number `text` holds.
long double DecimalText(std::string_view text) {
    long double value = 0;
    if (!ParseDecimal(text, value))
        throw FileFormatError(FormatMessage(msg::kNotValidFloat, EchoText(text)));
    return value;
}

}  // namespace

pugi::xml_node Child(const pugi::xml_node& parent, const char* name) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && std::strcmp(child.name(), name) == 0)
            return child;
    return {};
}

void Children(const pugi::xml_node& parent, const char* const* names, size_t count,
              pugi::xml_node* found) {
    size_t missing = count;
    size_t next = 0;  // the name after the last one found: the likely one
    for (pugi::xml_node child = parent.first_child(); child && missing > 0;
         child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const char* name = child.name();
        size_t at = next < count && std::strcmp(name, names[next]) == 0 ? next : count;
        for (size_t i = 0; at == count && i < count; ++i)
            if (std::strcmp(name, names[i]) == 0) at = i;
        if (at == count || found[at]) continue;
        found[at] = child;
        --missing;
        next = at + 1;
    }
}

std::string Text(const pugi::xml_node& element) {
    std::string joined;
    return XmlCharsOnly(ElementText(element, joined));
}

std::string Name(const pugi::xml_node& element) {
    std::string joined;
    return CleanName(ElementText(element, joined));
}

std::string_view TextView(const pugi::xml_node& element, std::string& buffer) {
    std::string joined;
    const std::string_view text = ElementText(element, joined);
    if (text.data() != joined.data() || text.empty()) return XmlCharsOnlyView(text, buffer);
    buffer = XmlCharsOnly(text);
    return buffer;
}

std::string_view NameView(const pugi::xml_node& element, std::string& buffer) {
    std::string joined;
    const std::string_view text = ElementText(element, joined);
    if (text.data() != joined.data() || text.empty()) return CleanNameView(text, buffer);
    buffer = CleanName(text);
    return buffer;
}

int Integer(const pugi::xml_node& element) {
    std::string joined;
    const std::string_view text = ElementText(element, joined);
    int value = 0;
    if (!ParseInt(text, value))
        throw FileFormatError(FormatMessage(msg::kNotValidInteger, EchoText(text)));
    return value;
}

double Double(const pugi::xml_node& element) {
    std::string joined;
    const std::string_view text = ElementText(element, joined);
    const double value = static_cast<double>(DecimalText(text));
    // A value a double cannot hold would be saved as "INF", which no load
    // accepts.
    if (!std::isfinite(value))
        throw FileFormatError(FormatMessage(msg::kNotValidFloat, EchoText(text)));
    return value;
}

std::string Text(const pugi::xml_node& parent, const char* name) {
    return Text(Child(parent, name));
}

std::string Name(const pugi::xml_node& parent, const char* name) {
    return Name(Child(parent, name));
}

int Integer(const pugi::xml_node& parent, const char* name) {
    return Integer(Child(parent, name));
}

bool Boolean(const pugi::xml_node& parent, const char* name) {
    std::string joined;
    const std::string_view text = ElementText(Child(parent, name), joined);
    long double number = 0;
    if (ParseDecimal(text, number)) return number != 0;
    std::string lower(text);
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw FileFormatError(FormatMessage(msg::kNotValidBoolean, EchoText(text)));
}

long double Decimal(const pugi::xml_node& parent, const char* name) {
    std::string joined;
    return DecimalText(ElementText(Child(parent, name), joined));
}

double Double(const pugi::xml_node& parent, const char* name) {
    return Double(Child(parent, name));
}

unsigned ParseOptions() {
    // Text is stored in its element (half the nodes of a separate text node);
    // entities and line ends decoded as usual; whitespace-only text dropped.
    return pugi::parse_default | pugi::parse_embed_pcdata;
}

}  // namespace nilara::xml
