#pragma once
// Whole-file access in the persistent data folder and the read-only content folder.
#include <cstdint>
#include <string>
#include <vector>

#include "host/result.hpp"

namespace host {

using Bytes = std::vector<std::uint8_t>;

namespace files {

// Folders end with the directory separator. The data folder defaults to a per-user folder
// ($XDG_DATA_HOME/pebbletown/ or ~/.local/share/pebbletown/); both are overridable at start-up.
const std::string& dataFolder();
const std::string& contentFolder();
void setDataFolder(std::string folder);
void setContentFolder(std::string folder);

bool exists(const std::string& path);
bool isFolder(const std::string& path);
Result<Bytes> read(const std::string& path);
// Plain write: create or truncate, then write.
Status write(const std::string& path, const Bytes& bytes);
// Crash-safe write: temporary file in the same folder, flush and sync, rename over, sync the folder.
Status writeAtomic(const std::string& path, const Bytes& bytes);
Status remove(const std::string& path);
Status rename(const std::string& from, const std::string& to);
Status makeFolder(const std::string& path);

}  // namespace files
}  // namespace host
