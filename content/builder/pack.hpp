#pragma once
// "pack": one bundle from its description, the rasterised drawings and the built tables.
#include <string>

namespace content {

struct PackOptions {
    std::string source;          // the bundle description (.tpl)
    std::string out;             // the bundle file to write
    std::string artDir;          // content/art
    std::string pngDir;          // where the drawings were rasterised (<art>@<scale>.png)
    std::string tablesDir;       // where the tables were built (<name>.bytes)
    std::string componentTypes;  // the list of known component type names
    std::string index;           // where to write what the bundle holds and needs (JSON)
    // Sources made by the build (the face parts): drawings under "<generated>/art", sections that a
    // description includes as "generated:<file>". Empty when there are none.
    std::string generatedDir;
};

// Prints its own messages; 0 on success.
int runPack(const PackOptions& options);

// Where the raster of one drawing at one scale lives (shared with the build script's naming).
std::string rasterPath(const std::string& pngDir, const std::string& art, double scale);

}  // namespace content
