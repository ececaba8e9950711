#pragma once
// The text form of the configuration tables (content/tables/*.txt) and its turn into the binary rows
// that ConfigManager reads. Columns for the small tables, "[id]" blocks of "field = value" lines for
// "item"; the syntax is in content/README.md.
#include <cstdint>
#include <string>
#include <vector>

#include "host/result.hpp"

namespace content {

struct TableSource {
    std::string text;
    std::string file;  // for messages
};

// The unscrambled table file (Int32 row count, then the rows) for the table `name`
// ("item", "compose", "tops", "pants", "shoes", "body"). Every table is read from any number of files,
// one after the other. Fails with "file:line: reason".
host::Result<std::vector<std::uint8_t>> buildTable(const std::string& name,
                                                   const std::vector<TableSource>& sources);

// The one-byte scramble the game undoes with ConfigManager::DeEncrypt.
void scrambleTable(std::vector<std::uint8_t>& bytes);

}  // namespace content
