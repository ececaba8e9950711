#pragma once
// The character sheet's face parts and baby garments, drawn by a generator from a few shapes and a table of
// looks (content/faces/faces.txt) instead of one drawing per id. It writes one SVG per part and id, the
// body-part rows that name them, and the sheet's node tree ("Model/Body/Head/Face/Eye/<id>/Normal", ...).
#include <string>
#include <vector>

#include "host/result.hpp"

namespace content {

struct FaceVariant {
    std::string colour;  // "#rrggbb"
    double scale = 1.0;
    double tilt = 0.0;  // degrees, mirrored on the right half of a pair
};

struct FacePart {
    std::string name;  // "eye": drawings "eye_<id>", rows "eye<id>"
    int first = 1, last = 1;
    double x = 0.0, y = 0.0;  // where the sheet and the rows put the sprite
    std::string node;         // below "Model/Body": "Head/Face/Eye"
    std::string leaf;         // the child of "<node>/<id>" that carries the sprite, or "" for the id itself
    std::vector<std::string> shapes;
    std::vector<FaceVariant> variants;
    int line = 0;
};

struct FaceOutput {
    std::string file;  // relative to the output folder
    std::string text;
};

host::Result<std::vector<FacePart>> parseFaceParts(const std::string& text, const std::string& file);

// Every drawing ("art/face/<name>_<id>.svg"), "body.txt" (rows "<name><id> <id> <name>_<id> x y" for the
// parts below "Head/Face") and
// "sheet.txt" (the node tree, for an include below the sheet's root). Id 0 of a part is drawn empty.
host::Result<std::vector<FaceOutput>> drawFaceParts(const std::vector<FacePart>& parts);

}  // namespace content
