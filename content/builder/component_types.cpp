/*
 * Reads a word list into a set, keeping the first word of each line once anything after a # has
 * been cut off.
 */
#include "content/builder/component_types.hpp"

#include <sstream>

#include "content/builder/write_if_changed.hpp"

namespace content {

std::set<std::string> loadComponentTypes(const std::string& path) {
    std::set<std::string> names;
    std::string text;
    if (!readFile(path, text)) return names;
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::stringstream words(line);
        std::string word;
        // Blank and comment-only lines give no word here; further words on a line are ignored.
        if (words >> word) names.insert(word);
    }
    return names;
}

}  // namespace content
