/*
 * Turns the lists of a record into text and back. Packing goes through Join, which puts a
 * separator between formatted elements; unpacking goes through Split, which hands each part to a
 * parser that either appends the value or reports the part to a BadParts collector. The collector
 * adds its one note to the caller's problems text at the end, so a damaged part costs that part
 * and not the whole list.
 */
#include "core/model/ArchiveLists.hpp"

#include <string>

#include "core/util/NumberFormat.hpp"

namespace {

template <class T, class Format>
std::string Join(const std::vector<T>& list, char separator, Format format) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out.push_back(separator);
        format(out, list[i]);
    }
    return out;
}

// An empty text still yields one empty part, and so do doubled or trailing separators: "4,,6,"
// gives "4", "", "6" and "". The readers below therefore return before calling it on an empty
// text.
template <class Each>
void Split(std::string_view text, char separator, Each each) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        each(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// The parts of one list that did not parse: the first is named, the rest counted, so a list of a
// hundred thousand bad parts makes one short note.
class BadParts {
  public:
    explicit BadParts(std::string_view what) : what_(what) {}
    void Add(std::string_view part) {
        // Keeps a view into the text being split, so a collector must not outlive that text.
        if (count_++ == 0) first_ = part;
    }
    void NoteIn(std::string& problems) const {
        if (count_ == 0) return;
        if (!problems.empty()) problems += "; ";
        problems += what_;
        problems += " \"";
        problems += first_.substr(0, MAX_SHOWN);
        problems += "\"";
        // With five bad parts of which the first is x, the note ends in "x" and 4 more.
        if (count_ > 1) problems += " and " + std::to_string(count_ - 1) + " more";
    }

  private:
    static constexpr std::size_t MAX_SHOWN = 40;
    std::string_view what_;
    std::string_view first_;
    std::size_t count_ = 0;
};

}  // namespace

std::string ArchiveLists::PackUIntList(const std::vector<std::uint32_t>& list) {
    return Join(list, ',', [](std::string& out, std::uint32_t v) { out += NumberFormat::FormatUInt(v); });
}

std::string ArchiveLists::PackIntList(const std::vector<int>& list) {
    return Join(list, ',', [](std::string& out, int v) { out += NumberFormat::FormatInt(v); });
}

// Elements are joined as they are, without escaping, so they must not contain a comma themselves.
std::string ArchiveLists::PackStringList(const std::vector<std::string>& list) {
    return Join(list, ',', [](std::string& out, const std::string& v) { out += v; });
}

std::string ArchiveLists::PackNodeData(const std::vector<ChildNodeData>& list) {
    return Join(list, '|', [](std::string& out, const ChildNodeData& node) {
        out += NumberFormat::FormatUInt(node.index);
        out.push_back(',');
        out += NumberFormat::FormatInt(node.attachType);
    });
}

void ArchiveLists::UnpackUIntList(std::string_view text, std::vector<std::uint32_t>& list,
                                  std::string& problems) {
    if (text.empty()) return;
    BadParts bad("unreadable index");
    Split(text, ',', [&](std::string_view part) {
        if (auto value = NumberFormat::ParseUInt(part))
            list.push_back(*value);
        else
            bad.Add(part);
    });
    bad.NoteIn(problems);
}

std::optional<std::vector<int>> ArchiveLists::UnpackIntList(std::string_view text, std::string& problems) {
    if (text.empty()) return std::nullopt;
    std::vector<int> list;
    BadParts bad("unreadable number");
    Split(text, ',', [&](std::string_view part) {
        if (auto value = NumberFormat::ParseInt(part))
            list.push_back(*value);
        else
            bad.Add(part);
    });
    bad.NoteIn(problems);
    // Still present, though empty, when no part parsed; absent stands for an empty text alone.
    return list;
}

std::optional<std::vector<std::string>> ArchiveLists::UnpackStringList(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> list;
    Split(text, ',', [&](std::string_view part) { list.emplace_back(part); });
    return list;
}

std::optional<std::vector<ChildNodeData>> ArchiveLists::UnpackNodeData(std::string_view text,
                                                                       std::string& problems) {
    if (text.empty()) return std::nullopt;
    std::vector<ChildNodeData> list;
    BadParts bad("unreadable child node");
    Split(text, '|', [&](std::string_view part) {
        std::size_t comma = part.find(',');
        auto index = NumberFormat::ParseUInt(part.substr(0, comma));
        // Both halves must parse: in "12,0|7" the first part gives index 12 with attach type 0,
        // while the second has no comma, so it is noted and skipped.
        auto attachType =
            comma == std::string_view::npos ? std::nullopt : NumberFormat::ParseInt(part.substr(comma + 1));
        if (index && attachType)
            list.push_back({*index, *attachType});
        else
            bad.Add(part);
    });
    bad.NoteIn(problems);
    return list;
}
