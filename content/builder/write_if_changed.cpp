/*
 * Reads a whole file into a string and, with that, replaces a file only when its bytes differ from
 * the wanted ones.
 */
#include "content/builder/write_if_changed.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace content {

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeIfChanged(const std::string& path, std::string_view bytes) {
    std::string old;
    // A file that is missing or cannot be read fails this test and is written like a changed one.
    if (readFile(path, old) && old == bytes) return true;
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace content
