/*
 * Turns the text description of a bundle into a BundleSource: lists of what its directives ask
 * for, and a tree of objects as JSON. The text is first flattened by replacing include lines with
 * the lines they name, each remembering its file and number. Every line is then cut into tokens
 * and sorted by its first character: "!" for a directive, "+" for a component, anything else for
 * an object, whose parent follows from the indentation. Helpers return the bare reason of a
 * failure, and the callers that know the line put its file and number in front. The first failure
 * ends the parse.
 */
#include "content/builder/bundle_source.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "content/builder/write_if_changed.hpp"

namespace content {
namespace {

using nlohmann::json;

std::string lower(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII text have where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Succeeds only when the whole text is one number: "1.5" does, "12px" does not because the parse
// stops before the end. std::from_chars ignores the locale, so the decimal sign is a point on
// every machine.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at blanks, keeping "quoted parts" (with their quotes) and {json}/[json] values together.
host::Result<std::vector<std::string>> tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    std::string current;
    // One count serves both kinds of bracket, as it just decides whether a blank ends the token.
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            current += c;
            // An escaped character is copied together with its backslash, so \" does not close the
            // quote. The backslashes are taken out later by unquote.
            if (c == '\\' && i + 1 < line.size())
                current += line[++i];
            else if (c == '"')
                quoted = false;
            continue;
        }
        // A quote may open in the middle of a token, so text="a b" stays one token. Brackets
        // inside quotes never reach the count below.
        if (c == '"') quoted = true;
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') --depth;
        if (depth == 0 && (c == ' ' || c == '\t')) {
            // A run of blanks leaves current empty after the first one, so no empty tokens arise.
            if (!current.empty()) tokens.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    if (quoted) return host::Result<std::vector<std::string>>::failure("unclosed quote");
    if (depth != 0) return host::Result<std::vector<std::string>>::failure("unbalanced brackets");
    if (!current.empty()) tokens.push_back(current);
    return tokens;
}

std::string unquote(const std::string& token) {
    if (token.size() < 2 || token.front() != '"' || token.back() != '"') return token;
    std::string out;
    for (std::size_t i = 1; i + 1 < token.size(); ++i) {
        // The bound keeps the closing quote from being taken as the escaped character.
        if (token[i] == '\\' && i + 2 < token.size()) {
            char next = token[++i];
            out += next == 'n' ? '\n' : next;
        } else {
            out += token[i];
        }
    }
    return out;
}

// "key=value" with the value possibly quoted; false for a token without "=".
bool splitKeyValue(const std::string& token, std::string& key, std::string& value) {
    // The first "=" divides the token, so a value may hold more of them: a=b=c gives key a and
    // value b=c. A token that starts with a quote is a name or text, even with "=" inside.
    std::size_t eq = token.find('=');
    if (eq == std::string::npos || eq == 0 || token[0] == '"') return false;
    key = token.substr(0, eq);
    value = token.substr(eq + 1);
    return true;
}

// Gives a whole number for "3", a double for "3.5", an array for "1,2", and the text itself as
// soon as one part is not a number, as in "1,b".
json numbersOrString(const std::string& text) {
    std::vector<double> numbers;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        double v;
        if (!parseNumber(part, v)) return text;
        numbers.push_back(v);
    }
    // The comma decides between a number and a list: "1," has one part too, but becomes an array
    // of one.
    if (numbers.size() == 1 && text.find(',') == std::string::npos) {
        // A whole number stays one, for the fields that take counts and types.
        long long whole = 0;
        // For "3.5" or "1e3" this parse stops early, and a number too big for long long is out of
        // range; those keep the double.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (ec == std::errc() && end == text.data() + text.size()) return whole;
        return numbers[0];
    }
    return numbers;
}

// Writes one attribute of an object line into its JSON node. The short names of the description
// become the longer ones of the tree, such as pos to position. An unknown key is a failure, so a
// misspelt attribute is not silently dropped.
host::Status applyObjectAttribute(json& node, const std::string& key, const std::string& value) {
    if (key == "layer") {
        double v;
        if (!parseNumber(value, v)) return host::Status::failure("layer needs a number");
        node["layer"] = static_cast<int>(v);
    } else if (key == "active") {
        if (value != "true" && value != "false") return host::Status::failure("active needs true or false");
        node["active"] = value == "true";
    } else if (key == "pos" || key == "scale") {
        json v = numbersOrString(value);
        // A lone number is not an array, so scale=2 is refused; scale=2,2 passes.
        if (!v.is_array() || v.size() < 2 || v.size() > 3)
            return host::Status::failure(key + " needs two or three numbers");
        node[key == "pos" ? "position" : "scale"] = v;
    } else if (key == "rot") {
        double v;
        if (!parseNumber(value, v)) return host::Status::failure("rot needs a number");
        node["rotation"] = v;
    } else if (key == "rect") {
        // A UI rectangle: "fill" stretches over the parent; "ax,ay,x,y,w,h" anchors a w x h box at the
        // parent's point (ax, ay), its centre at (x, y) from there. UI objects live on layer 5.
        json rect = {{"type", "RectTransform"}, {"enabled", true}, {"fields", json::object()}};
        json& f = rect["fields"];
        if (value == "fill") {
            f = {{"anchorMin", {0, 0}},
                 {"anchorMax", {1, 1}},
                 {"pivot", {0.5, 0.5}},
                 {"anchoredPosition", {0, 0}},
                 {"sizeDelta", {0, 0}}};
        } else {
            // For example "0.5,1,0,-40,200,80" puts both anchors at (0.5, 1), the centre 40 below
            // that point and the size at 200 x 80. Equal anchors mean the box does not stretch
            // with its parent.
            json v = numbersOrString(value);
            if (!v.is_array() || v.size() != 6)
                return host::Status::failure("rect needs fill or ax,ay,x,y,w,h");
            f = {{"anchorMin", {v[0], v[1]}},
                 {"anchorMax", {v[0], v[1]}},
                 {"pivot", {0.5, 0.5}},
                 {"anchoredPosition", {v[2], v[3]}},
                 {"sizeDelta", {v[4], v[5]}}};
        }
        if (!node.contains("components")) node["components"] = json::array();
        // Put in front; the "+" lines come after the object line and append, so the rectangle
        // stays the first component.
        node["components"].insert(node["components"].begin(), rect);
        // A layer given on the same line wins in either order: one before rect is seen here, and
        // one after it overwrites the 5.
        if (!node.contains("layer")) node["layer"] = 5;
    } else {
        return host::Status::failure("unknown object attribute \"" + key + "\"");
    }
    return {};
}

host::Status parseSpriteDirective(const std::vector<std::string>& tokens, int line, BundleSource& out) {
    if (tokens.size() < 2) return host::Status::failure("!sprite needs a drawing");
    SpriteDirective d;
    d.art = tokens[1];
    d.line = line;
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        std::string key, value;
        if (!splitKeyValue(tokens[i], key, value))
            return host::Status::failure("bad !sprite option " + tokens[i]);
        // The value is converted before the key is looked at, so the tests below check key and
        // kind together. A known key with the wrong kind, such as ppu=big, ends in the same
        // failure as an unknown key. The name for "as" is taken from the raw text, so a numeric
        // name stays text.
        json v = numbersOrString(value);
        if (key == "as")
            d.as = value;
        else if (key == "scale" && v.is_number())
            d.scale = v.get<double>();
        else if (key == "ppu" && v.is_number())
            d.ppu = v.get<double>();
        else if (key == "pivot" && v.is_array() && v.size() == 2) {
            d.pivotX = v[0].get<double>();
            d.pivotY = v[1].get<double>();
        } else
            return host::Status::failure("bad !sprite option " + tokens[i]);
    }
    // Written as !(x > 0) so that NaN is refused as well, since every comparison with it is false.
    if (!(d.scale > 0) || !(d.ppu > 0))
        return host::Status::failure("!sprite scale and ppu must be positive");
    out.sprites.push_back(d);
    return {};
}

// Needs at least one token, which parseBundleSource ensures by skipping blank lines. Each
// directive adds to its own list in the order written, except !bundle, where a later line replaces
// an earlier one.
host::Status parseDirective(const std::vector<std::string>& tokens, int line, BundleSource& out) {
    const std::string& kind = tokens[0];
    if (kind == "!bundle") {
        if (tokens.size() != 2) return host::Status::failure("!bundle needs one path");
        // Lowercased as the bundle part of an "@" reference is in parseValue, so the two match
        // whatever case they are written in.
        out.bundle = lower(tokens[1]);
        return {};
    }
    if (kind == "!sprite") return parseSpriteDirective(tokens, line, out);
    if (kind == "!atlas") {
        if (tokens.size() < 2) return host::Status::failure("!atlas needs a name");
        // The names after the atlas's own are its list; with none given the two iterators are
        // equal and the list is empty.
        AtlasDirective a{tokens[1], {tokens.begin() + 2, tokens.end()}, line};
        out.atlases.push_back(a);
        return {};
    }
    if (kind == "!table") {
        if (tokens.size() != 2) return host::Status::failure("!table needs one table name");
        // The file name follows from the table name: "!table items" stands for items.txt.
        out.tables.push_back({tokens[1], tokens[1] + ".txt", line});
        return {};
    }
    if (kind == "!font") {
        if (tokens.size() != 3) return host::Status::failure("!font needs an asset name and a file");
        out.fonts.push_back({tokens[1], tokens[2], line});
        return {};
    }
    return host::Status::failure("unknown directive " + kind);
}

// A line with its place in the file it was written in, so that a failure found after the includes
// are expanded still points there.
struct SourceLine {
    std::string text;
    std::string file;
    int line;
};

// The blank after the word is part of the match, nine characters in all. A bare "!include" is
// therefore no include and later fails as an unknown directive.
bool isInclude(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string::npos && text.compare(first, 9, "!include ") == 0;
}

void appendLines(const std::string& text, const std::string& file, const std::string& indent,
                 std::vector<SourceLine>& out) {
    std::stringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        // Blank lines count too, so the numbers agree with an editor's.
        ++lineNo;
        // std::getline leaves the carriage return of a Windows line end, which would otherwise
        // become part of the last token.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // The added indent moves a whole file deeper: under an include line at 4 blanks, a line at
        // 2 ends up at 6.
        out.push_back({raw.empty() ? raw : indent + raw, file, lineNo});
    }
}

// The files an "!include dir/name.txt" or "!include dir/*.txt" line names, relative to the description's
// folder ("generated:name.txt" in the folder of generated sources), in name order. A pattern may match
// nothing: an area of a level nobody has filled yet.
host::Result<std::vector<std::string>> includedFiles(const std::string& pattern, const std::string& file,
                                                     const std::string& generatedDir) {
    namespace fs = std::filesystem;
    using R = host::Result<std::vector<std::string>>;
    const std::string generated = "generated:";
    // rfind with position 0 tests whether the pattern starts with the prefix.
    const bool made = pattern.rfind(generated, 0) == 0;
    if (made && generatedDir.empty()) return R::failure("no folder of generated sources to include from");
    const fs::path full = made ? fs::path(generatedDir) / pattern.substr(generated.size())
                               : fs::path(file).parent_path() / pattern;
    const std::string name = full.filename().string();
    // The star is looked for in the file name alone, not in the folders before it.
    const std::size_t star = name.find('*');
    if (star == std::string::npos) {
        // A file named in full must exist, unlike a pattern.
        if (!fs::is_regular_file(full)) return R::failure("no file " + full.string() + " to include");
        return std::vector<std::string>{full.string()};
    }
    const std::string prefix = name.substr(0, star), suffix = name.substr(star + 1);
    if (suffix.find('*') != std::string::npos) return R::failure("an include pattern holds one \"*\"");
    std::vector<std::string> found;
    // With the error code, a folder that cannot be opened gives no entries instead of an
    // exception, so the pattern matches nothing.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(full.parent_path(), ec)) {
        const std::string candidate = entry.path().filename().string();
        // The length test keeps prefix and suffix from sharing characters: "ab*b.txt" must not
        // match "ab.txt", which has 6 characters where 7 are needed. It also keeps the subtraction
        // below from wrapping around.
        if (candidate.size() >= prefix.size() + suffix.size() && candidate.rfind(prefix, 0) == 0 &&
            candidate.compare(candidate.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(entry.path().string());
    }
    // A directory is listed in no fixed order; sorting gives the same tree from the same files on
    // each run.
    std::sort(found.begin(), found.end());
    return found;
}

// The description's lines with every "!include" line replaced by the lines of the files it names, each
// indented as the include line is, so that a file holds one section of the tree (the placements of one
// family in a level). Included files include nothing further.
host::Result<std::vector<SourceLine>> expandIncludes(const std::string& text, const std::string& file,
                                                     const std::string& generatedDir) {
    using R = host::Result<std::vector<SourceLine>>;
    std::vector<SourceLine> own, out;
    appendLines(text, file, "", own);
    for (const SourceLine& l : own) {
        if (!isInclude(l.text)) {
            out.push_back(l);
            continue;
        }
        const std::string at = file + ":" + std::to_string(l.line) + ": ";
        // The number of blanks before "!include", reused below as the indent of the included
        // lines.
        const std::size_t first = l.text.find_first_not_of(' ');
        auto tokens = tokenize(l.text.substr(first));
        if (!tokens || tokens->size() != 2) return R::failure(at + "!include needs one file or pattern");
        auto files = includedFiles((*tokens)[1], file, generatedDir);
        if (!files) return R::failure(at + files.error());
        for (const std::string& name : files.value()) {
            std::string body;
            if (!readFile(name, body)) return R::failure(at + "cannot read " + name);
            std::vector<SourceLine> lines;
            appendLines(body, name, std::string(first, ' '), lines);
            for (SourceLine& line : lines) {
                // Refusing nested includes also rules out endless ones: a pattern that matches the
                // description itself stops here, at that file's own include line.
                if (isInclude(line.text))
                    return R::failure(name + ":" + std::to_string(line.line) +
                                      ": an included file includes nothing further");
                out.push_back(std::move(line));
            }
        }
    }
    return out;
}

}  // namespace

// Chooses the JSON kind by the token's first character. Quoted text stays text whatever it holds,
// so "12" in quotes is a string and 12 without them a number.
json parseValue(const std::string& token) {
    if (token == "true") return true;
    if (token == "false") return false;
    // Has to come before the calls of front(), which are undefined on an empty string.
    if (token.empty()) return "";
    if (token.front() == '"') return unquote(token);
    if (token.front() == '{' || token.front() == '[') {
        // With exceptions turned off a bad parse gives a discarded value, and the token is then
        // kept as plain text.
        json parsed = json::parse(token, nullptr, false);
        if (!parsed.is_discarded()) return parsed;
        return token;
    }
    if (token.front() == '@') {
        // @[bundle:]name[!type]
        std::string rest = token.substr(1);
        std::string type = "sprite";
        // The type is cut off before the bundle is looked for. "@UI/Main:Icon" gives bundle
        // ui/main, asset icon and type sprite; a trailing "!" with nothing after it leaves the
        // type out.
        if (std::size_t bang = rest.rfind('!'); bang != std::string::npos) {
            type = rest.substr(bang + 1);
            rest = rest.substr(0, bang);
        }
        json ref = json::object();
        if (std::size_t colon = rest.rfind(':'); colon != std::string::npos) {
            ref["bundle"] = lower(rest.substr(0, colon));
            rest = rest.substr(colon + 1);
        }
        ref["asset"] = lower(rest);
        if (!type.empty()) ref["type"] = type;
        return ref;
    }
    if (token.front() == '&') {
        std::string rest = token.substr(1);
        json ref = json::object();
        // "&Panel#Text" gives object Panel and component Text; without "#" there is no component
        // field. Case is kept here, unlike in "@" references.
        if (std::size_t hash = rest.find('#'); hash != std::string::npos) {
            ref["component"] = rest.substr(hash + 1);
            rest = rest.substr(0, hash);
        }
        ref["object"] = rest;
        return ref;
    }
    return numbersOrString(token);
}

host::Result<BundleSource> parseBundleSource(const std::string& text, const std::string& file,
                                             const std::string& generatedDir) {
    using R = host::Result<BundleSource>;
    BundleSource out;
    out.file = file;
    // The open objects, one per indentation level.
    std::vector<json*> stack;
    // Kept in step with stack and strictly increasing, so the last entry is the innermost open
    // object.
    std::vector<int> indents;
    json root;
    bool haveRoot = false;
    auto expanded = expandIncludes(text, file, generatedDir);
    if (!expanded) return R::failure(expanded.error());
    const SourceLine* at = nullptr;
    // Reads the current line through at, so it can be called only inside the loop; failures before
    // and after it build their own message.
    auto fail = [&](const std::string& why) {
        return R::failure(at->file + ":" + std::to_string(at->line) + ": " + why);
    };
    for (const SourceLine& sourceLine : expanded.value()) {
        at = &sourceLine;
        const std::string& raw = sourceLine.text;
        const int lineNo = sourceLine.line;
        std::size_t first = raw.find_first_not_of(' ');
        // Past this test the line has at least one token that is not empty, which the looks at
        // t[0][0] rely on.
        if (first == std::string::npos) continue;
        if (raw[first] == '\t') return fail("indent with spaces, not tabs");
        // A "#" starts a comment only at the start of a line; later in the line it belongs to the
        // value, as in "&Panel#Text".
        if (raw[first] == '#') continue;
        auto tokens = tokenize(raw.substr(first));
        if (!tokens) return fail(tokens.error());
        const std::vector<std::string>& t = tokens.value();
        if (t[0][0] == '!') {
            if (haveRoot) return fail("directives come before the object tree");
            if (auto s = parseDirective(t, lineNo, out); !s) return fail(s.error());
            continue;
        }
        const int indent = static_cast<int>(first);
        if (t[0][0] == '+') {
            if (stack.empty()) return fail("a component needs an object above it");
            // Closes objects at the same or a deeper indent, so a component belongs to the nearest
            // object indented less than itself. With objects at 0 and 2, a component at 4 goes to
            // the second and one at 2 to the first. Components are not put on the stack, so
            // nothing nests under them.
            while (!indents.empty() && indent <= indents.back()) {
                indents.pop_back();
                stack.pop_back();
            }
            if (stack.empty()) return fail("component outside any object");
            json component = {{"type", t[0].substr(1)}, {"enabled", true}, {"fields", json::object()}};
            for (std::size_t i = 1; i < t.size(); ++i) {
                std::string key, value;
                if (!splitKeyValue(t[i], key, value)) return fail("expected field=value, got " + t[i]);
                // Handled apart because it sits beside the fields, not among them; any value but
                // "false" leaves the component enabled.
                if (key == "enabled")
                    component["enabled"] = value != "false";
                else
                    component["fields"][key] = parseValue(value);
            }
            (*stack.back())["components"].push_back(std::move(component));
            continue;
        }
        // A name in quotes may hold blanks, or begin with "!", "+" or "#" without being taken for
        // another kind of line.
        json node = {{"name", unquote(t[0])}};
        for (std::size_t i = 1; i < t.size(); ++i) {
            std::string key, value;
            if (!splitKeyValue(t[i], key, value)) return fail("expected attribute=value, got " + t[i]);
            if (auto s = applyObjectAttribute(node, key, value); !s) return fail(s.error());
        }
        if (!haveRoot) {
            // The root is the sole object at indent 0, so a later one there closes everything and
            // is reported as a second root.
            if (indent != 0) return fail("the root object starts at the left margin");
            root = std::move(node);
            haveRoot = true;
            stack = {&root};
            indents = {0};
            continue;
        }
        // Siblings need not line up exactly: after a child at 4, one at 2 closes it and joins the
        // same parent at 0.
        while (!indents.empty() && indent <= indents.back()) {
            indents.pop_back();
            stack.pop_back();
        }
        if (stack.empty()) return fail("a second root object");
        json& parent = *stack.back();
        // Appending may move the earlier siblings in memory, but their pointers were popped just
        // above. The pointers left on the stack are to ancestors, which this array does not hold.
        // The first push_back turns the missing field into an array.
        parent["children"].push_back(std::move(node));
        stack.push_back(&parent["children"].back());
        indents.push_back(indent);
    }
    // No single line is at fault here, so the message names just the file.
    if (out.bundle.empty()) return R::failure(file + ": no !bundle line");
    // A description without objects is valid, as for a bundle of directives alone. The move comes
    // last because stack points into root during the loop.
    if (haveRoot) out.root = std::move(root);
    return out;
}

}  // namespace content
