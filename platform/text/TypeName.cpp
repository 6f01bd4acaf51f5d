/*
 * Turns a type's runtime identity into a readable name. The demangled text is parsed into a tree
 * of names, template arguments and suffixes, the tree is simplified in place, and it is then
 * rendered in short or dotted form. Results stay in a cache keyed by type and form, so a repeated
 * request skips all these stages. Text that cannot be demangled goes through the same stages in
 * its mangled form.
 */
#include "platform/text/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kavu::Platform::Text {
namespace {

struct Node {
    std::string name;  // qualified, "::" separated
    std::vector<Node> args;
    std::string suffix;  // " const", "*", "&" after the name and its arguments
};

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it has to be released with std::free rather
    // than delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// Recursive descent over a view, so the text must outlive the parser. ParseNode stops at ',' or
// '>' without consuming it; ParseArgs consumes both, and the two share `_pos`.
class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    Node ParseNode() {
        Node node;
        while (_pos < _text.size()) {
            const char c = _text[_pos];
            // The parentheses are copied in one go, so the comma in "void (int, char)" does not
            // end the node.
            if (c == '(') {
                // "(anonymous namespace)" and similar parenthesised segments belong to the name.
                const auto close = _text.find(')', _pos);
                const auto end = close == std::string_view::npos ? _text.size() : close + 1;
                node.name.append(_text.substr(_pos, end - _pos));
                _pos = end;
            } else if (c == '<') {
                ++_pos;
                ParseArgs(node);
                if (Peek("::")) {
                    // A class nested in a template: the nested name is what remains readable.
                    node.name += "::";
                    _pos += 2;
                    // "Outer<int>::Inner" thus becomes the name "Outer::Inner" with no arguments.
                    node.args.clear();
                }
            } else if (c == ',' || c == '>') {
                break;
            } else {
                node.name.push_back(c);
                ++_pos;
            }
        }
        // Qualifiers after the arguments were appended to the name as well: "std::vector<int>
        // const&" leaves "std::vector const&" here. Splitting them off lets Render put them back
        // after the closing bracket.
        SplitSuffix(node);
        return node;
    }

private:
    bool Peek(std::string_view what) const { return _text.substr(_pos, what.size()) == what; }

    void ParseArgs(Node& node) {
        while (_pos < _text.size()) {
            while (_pos < _text.size() && _text[_pos] == ' ') {
                ++_pos;
            }
            if (_pos < _text.size() && _text[_pos] == '>') {
                ++_pos;
                return;
            }
            node.args.push_back(ParseNode());
            if (_pos < _text.size() && _text[_pos] == ',') {
                ++_pos;
            }
        }
    }

    static void SplitSuffix(Node& node) {
        auto& name = node.name;
        // Text such as "std::allocator<int> >" leaves a space at the end of the inner name, which
        // would stop it matching the default-argument list.
        while (!name.empty() && name.back() == ' ') {
            name.pop_back();
        }
        // Longer tails come before the shorter ones they end with, so "&&" is not taken as "&".
        // The recursion peels from the right and prepends: "int const*&" gives up "&", then "
        // const*", leaving "int".
        for (const std::string_view tail : {" const*", " const&", " const", "*", "&&", "&"}) {
            if (name.size() > tail.size() && std::string_view(name).substr(name.size() - tail.size()) == tail) {
                node.suffix = std::string(tail) + node.suffix;
                name.erase(name.size() - tail.size());
                SplitSuffix(node);
                return;
            }
        }
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

// Built anew rather than replaced in place: g++ 12 at -O3 reports a false -Wrestrict inside string::replace.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // `from` must not be empty, or `start` would never advance. The search resumes after each
    // match in the source, so replacement text is not scanned again.
    std::string result;
    std::size_t start = 0;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start);
        result.append(to);
        start = at + from.size();
    }
    result.append(text, start);
    text = std::move(result);
}

bool IsDefaultArgument(const Node& arg) {
    static const std::vector<std::string_view> defaults = {"std::allocator", "std::less", "std::hash",
                                                           "std::equal_to", "std::char_traits", "std::default_delete"};
    for (const auto d : defaults) {
        if (arg.name == d) {
            return true;
        }
    }
    return false;
}

void Simplify(Node& node) {
    // Inline library namespaces go first because the comparisons below expect plain "std::" names.
    ReplaceAll(node.name, "std::__cxx11::", "std::");
    ReplaceAll(node.name, "std::__1::", "std::");
    for (auto& arg : node.args) {
        Simplify(arg);
    }
    if (node.name.rfind("std::", 0) == 0) {
        // Popping from the back stops at the first argument not in the list, so a map with a
        // custom comparator keeps it while losing its allocator. At least one argument stays.
        while (node.args.size() > 1 && IsDefaultArgument(node.args.back())) {
            node.args.pop_back();
        }
    }
    // Tested after the defaults are gone, when a plain string has only `char` left. A basic_string
    // of wchar_t keeps its long form.
    const bool ofChar = node.args.size() == 1 && node.args[0].name == "char" && node.args[0].suffix.empty();
    if (node.name == "std::basic_string" && ofChar) {
        node.name = "std::string";
        node.args.clear();
    } else if (node.name == "std::basic_string_view" && ofChar) {
        node.name = "std::string_view";
        node.args.clear();
    }
}

// Scans from the end and ignores "::" inside parentheses, so "A::(anonymous namespace)::B" gives
// "B". A name without a separator comes back whole.
std::string LastSegment(const std::string& name) {
    int depth = 0;
    for (std::size_t i = name.size(); i > 0; --i) {
        const char c = name[i - 1];
        if (c == ')') {
            ++depth;
        } else if (c == '(') {
            --depth;
        } else if (depth == 0 && c == ':' && i >= 2 && name[i - 2] == ':') {
            return name.substr(i);
        }
    }
    return name;
}

std::string Render(const Node& node, bool full) {
    std::string text = full ? node.name : LastSegment(node.name);
    if (full) {
        ReplaceAll(text, "::", ".");
    }
    if (!node.args.empty()) {
        text += '<';
        for (std::size_t i = 0; i < node.args.size(); ++i) {
            if (i > 0) {
                text += ", ";
            }
            // Arguments take the same form as their parent, so a short name is short at every
            // depth.
            text += Render(node.args[i], full);
        }
        text += '>';
    }
    return text + node.suffix;
}

std::string Name(std::type_index type, bool full) {
    // Main thread only, like everything in the engine; the cache keeps repeated error data cheap.
    static std::map<std::pair<std::type_index, bool>, std::string> cache;
    // The form is part of the key because one type has two different texts.
    const auto key = std::make_pair(type, full);
    if (const auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    const auto demangled = Demangle(type.name());
    // The parser only views `demangled`, but the nodes own their strings, so the tree does not
    // depend on it afterwards.
    Parser parser(demangled);
    auto node = parser.ParseNode();
    Simplify(node);
    return cache.emplace(key, Render(node, full)).first->second;
}

}  // namespace

std::string TypeName(std::type_index type) {
    return Name(type, false);
}

std::string FullTypeName(std::type_index type) {
    return Name(type, true);
}

}  // namespace Kavu::Platform::Text
