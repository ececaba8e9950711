#pragma once
// The readable description of one bundle (content/templates/**/*.tpl): directives that name the bundle
// and its assets, then optionally one object tree in an indented text form. The text form is turned
// into the host's JSON template source; see content/README.md for the syntax.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/result.hpp"

namespace content {

struct SpriteDirective {
    std::string
        art;  // path under content/art without ".svg"; may end in "*" (every drawing with that prefix)
    double scale = 1.0;  // raster scale of the drawing
    double ppu = 100.0;  // pixels of the raster per world unit
    double pivotX = 0.5, pivotY = 0.5;
    std::string as;  // the sprite's name when it is not the drawing's (a single drawing only)
    int line = 0;
};

struct AtlasDirective {
    std::string name;
    std::vector<std::string>
        sprites;  // sprite names of this bundle; "prefix*" takes every match in name order
    int line = 0;
};

struct FileDirective {
    std::string name;  // asset name in the bundle
    std::string path;  // absolute, or relative to the tables folder for tables
    int line = 0;
};

struct BundleSource {
    std::string file;    // where it was read from, for messages
    std::string bundle;  // lower-case bundle path
    std::vector<SpriteDirective> sprites;
    std::vector<AtlasDirective> atlases;
    std::vector<FileDirective> tables;  // name without ".bytes"
    std::vector<FileDirective> fonts;
    std::optional<nlohmann::json> root;  // the object tree in the host's template form, without "version"
};

// `generatedDir` is where "!include generated:<file>" looks (sources the build made); may be empty.
host::Result<BundleSource> parseBundleSource(const std::string& text, const std::string& file,
                                             const std::string& generatedDir = "");

// One value of the text form: true/false, numbers ("1,2" is an array), "quoted text", @asset references,
// &object references, raw JSON in {} or [], else the bare word as a string.
nlohmann::json parseValue(const std::string& token);

}  // namespace content
