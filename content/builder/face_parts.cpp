/*
 * Turns part, shapes and look lines into one SVG drawing per id, plus two text files that place
 * the drawings. parseFaceParts checks names against the two tables here, canvases and shapes, and
 * collects the parts; drawFaceParts walks them and calls drawing for each id. That step relies on
 * the parser's checks, because it looks names up with at() and divides by the number of shapes.
 * What an id shows is worked out from its offset in the part's range, so the order of shapes and
 * looks matters. Results are returned as names and text; the caller writes them.
 */
#include "content/builder/face_parts.hpp"

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

namespace content {
namespace {

// Fixed here and not taken from a look, so recolouring a part leaves its outline as it is.
constexpr const char* kOutline = "#3a2a25";

// Four significant digits without trailing zeros: 20.0 gives "20" and 21.07 stays "21.07". From
// 10000 up the format changes to an exponent, so 12000 gives "1.2e+04".
std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

// One shape: SVG elements around (0, 0) in the part's own pixels, for a colour.
using Shape = std::function<std::string(const std::string& colour)>;

// A part drawn as a pair (eyes, brows) has its shape on the left and its mirror on the right.
struct Canvas {
    // Pixels of the finished drawing and also its SVG units, one to one; a shape that reaches past
    // them is cut off at the edge.
    int width, height;
    bool pair;
};

// The keys are the full list of part names the parser accepts. A new part needs an entry here and
// at least one "name.shape" entry in shapes(). The map is built on the first call and shared
// afterwards.
const std::map<std::string, Canvas>& canvases() {
    static const std::map<std::string, Canvas> c = {
        {"eye", {86, 40, true}},    {"brow", {90, 24, true}},     {"nose", {28, 22, false}},
        {"mouth", {48, 32, false}}, {"feature", {110, 30, true}}, {"babyclothing", {110, 100, false}}};
    return c;
}

// The drawn shapes, by part and name. Colours come from the look; outlines are the sheet's dark brown.
const std::map<std::string, Shape>& shapes() {
    // Keys join part and shape with a dot, which is how both the parser and drawing look them up.
    // Each function returns bare elements with no position, since drawing wraps them in the group
    // that moves, scales and tilts them.
    static const std::map<std::string, Shape> s = {
        {"eye.dot",
         [](const std::string& c) {
             // SVG's y axis points down, so cy -5 puts the highlight above the middle. The
             // mirrored copy turns cx 3 into -3, so both highlights lean towards the nose side.
             return "<ellipse rx=\"9\" ry=\"12\" fill=\"" + c +
                    "\"/><circle cx=\"3\" cy=\"-5\" r=\"3.5\" fill=\"#fff\"/>";
         }},
        {"eye.iris",
         [](const std::string& c) {
             // SVG paints in order, so white, iris, pupil and highlight must stay in this sequence
             // or the larger circles hide the smaller ones. The explicit std::string starts the
             // chain because a literal and a char pointer can't be added.
             return std::string("<circle r=\"14\" fill=\"#fff\" stroke=\"") + kOutline +
                    "\" stroke-width=\"3\"/><circle cx=\"2\" cy=\"1\" r=\"9\" fill=\"" + c +
                    "\"/><circle cx=\"2\" cy=\"1\" r=\"5\" fill=\"" + kOutline +
                    "\"/><circle cx=\"5\" cy=\"-3\" r=\"3\" fill=\"#fff\"/>";
         }},
        {"eye.lashes",
         [](const std::string& c) {
             // The three lashes lean to negative x, the outer side of the left eye; mirroring puts
             // them on the outer side of the right eye too.
             return std::string("<ellipse rx=\"13\" ry=\"12\" fill=\"#fff\" stroke=\"") + kOutline +
                    "\" stroke-width=\"3\"/><circle cy=\"2\" r=\"8\" fill=\"" + c +
                    "\"/><circle cx=\"3\" cy=\"-1\" r=\"2.5\" fill=\"#fff\"/><path d=\"M-12 -8 L-17 -14 M-6 "
                    "-12 "
                    "L-9 -18 M1 -13 L0 -19\" stroke=\"" +
                    kOutline + "\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
         }},
        {"eye.sleepy",
         [](const std::string& c) {
             // The white is only the lower half of an ellipse, but the iris reaches up to y = 4 -
             // 6 = -2, above its flat edge. The lid line is 4 thick and covers -2 to 2, so it has
             // to be painted last to hide that.
             return std::string("<path d=\"M-13 0 A13 12 0 0 0 13 0 Z\" fill=\"#fff\" stroke=\"") + kOutline +
                    "\" stroke-width=\"3\"/><circle cy=\"4\" r=\"6\" fill=\"" + c +
                    "\"/><path d=\"M-14 0 H14\" stroke=\"" + kOutline +
                    "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
         }},
        {"eye.sparkle",
         [](const std::string& c) {
             return std::string("<circle r=\"15\" fill=\"") + c + "\" stroke=\"" + kOutline +
                    "\" stroke-width=\"3\"/><circle cx=\"4\" cy=\"-5\" r=\"5\" fill=\"#fff\"/><circle "
                    "cx=\"-5\" "
                    "cy=\"6\" r=\"2.5\" fill=\"#fff\"/>";
         }},
        {"brow.arch",
         [](const std::string& c) {
             // fill="none" is needed on open curves like this one, because SVG otherwise fills the
             // area between the ends in black.
             return "<path d=\"M-12 3 Q0 -6 12 1\" fill=\"none\" stroke=\"" + c +
                    "\" stroke-width=\"4.5\" stroke-linecap=\"round\"/>";
         }},
        {"brow.flat",
         [](const std::string& c) {
             return "<path d=\"M-12 1 L12 -1\" fill=\"none\" stroke=\"" + c +
                    "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
         }},
        {"brow.bushy",
         [](const std::string& c) {
             // The stroke repeats the fill's colour, so it only thickens the form by 2 on each
             // side and rounds its corners.
             return "<path d=\"M-13 4 Q-2 -7 13 -1 Q2 -2 -13 4 Z\" fill=\"" + c + "\" stroke=\"" + c +
                    "\" stroke-width=\"4\" stroke-linejoin=\"round\"/>";
         }},
        {"brow.thin",
         [](const std::string& c) {
             return "<path d=\"M-11 2 Q0 -4 11 0\" fill=\"none\" stroke=\"" + c +
                    "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>";
         }},
        {"brow.worried",
         [](const std::string& c) {
             return "<path d=\"M-12 -2 Q-2 0 12 5\" fill=\"none\" stroke=\"" + c +
                    "\" stroke-width=\"4.5\" stroke-linecap=\"round\"/>";
         }},
        {"brow.dash",
         [](const std::string& c) {
             return "<path d=\"M-5 0 H5\" stroke=\"" + c + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
         }},
        {"nose.dot",
         [](const std::string& c) { return "<ellipse rx=\"6\" ry=\"4.5\" fill=\"" + c + "\"/>"; }},
        {"nose.curve",
         [](const std::string& c) {
             return "<path d=\"M-6 -3 Q0 6 6 -3\" fill=\"none\" stroke=\"" + c +
                    "\" stroke-width=\"4\" stroke-linecap=\"round\"/>";
         }},
        {"nose.button",
         [](const std::string& c) {
             return "<circle r=\"7\" fill=\"" + c + "\"/><circle cx=\"-3\" cy=\"2\" r=\"1.6\" fill=\"" +
                    std::string(kOutline) + "\"/><circle cx=\"3\" cy=\"2\" r=\"1.6\" fill=\"" + kOutline +
                    "\"/>";
         }},
        {"nose.hook",
         [](const std::string& c) {
             return "<path d=\"M-1 -7 Q4 2 0 5 Q-3 6 -5 4\" fill=\"none\" stroke=\"" + c +
                    "\" stroke-width=\"3.5\" stroke-linecap=\"round\"/>";
         }},
        {"nose.wide",
         [](const std::string& c) { return "<ellipse rx=\"10\" ry=\"4\" fill=\"" + c + "\"/>"; }},
        {"mouth.smile",
         [](const std::string& c) {
             return "<path d=\"M-16 -6 Q0 10 16 -6\" fill=\"none\" stroke=\"" + c +
                    "\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
         }},
        {"mouth.grin",
         [](const std::string& c) {
             // Painted as mouth, then tongue, then teeth. The form reaches 12 below its middle on
             // a canvas with 16 below the centre, so an untilted look can scale it by up to 16 /
             // 12, about 1.33, before it is cut off.
             return "<path d=\"M-18 -8 H18 Q15 12 0 12 Q-15 12 -18 -8 Z\" fill=\"" + c +
                    "\"/><path d=\"M-9 5 Q0 -1 9 5 Q5 11 0 11 Q-5 11 -9 5 Z\" fill=\"#f07f8a\"/><rect "
                    "x=\"-14\" "
                    "y=\"-8\" width=\"28\" height=\"5\" rx=\"2\" fill=\"#fff\"/>";
         }},
        {"mouth.o",
         [](const std::string& c) {
             return "<ellipse rx=\"7\" ry=\"8\" fill=\"" + c +
                    "\"/><ellipse cy=\"4\" rx=\"4.5\" ry=\"3.5\" fill=\"#f07f8a\"/>";
         }},
        {"mouth.flat",
         [](const std::string& c) {
             return "<path d=\"M-11 0 Q0 3 11 0\" fill=\"none\" stroke=\"" + c +
                    "\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
         }},
        {"mouth.tongue",
         [](const std::string& c) {
             return "<path d=\"M-15 -6 Q0 8 15 -6\" fill=\"none\" stroke=\"" + c +
                    "\" stroke-width=\"5\" stroke-linecap=\"round\"/><path d=\"M2 1 Q8 12 13 0\" "
                    "fill=\"#f07f8a\" "
                    "stroke=\"" +
                    c + "\" stroke-width=\"2\"/>";
         }},
        {"mouth.cat",
         [](const std::string& c) {
             return "<path d=\"M-14 -3 Q-7 6 0 -1 Q7 6 14 -3\" fill=\"none\" stroke=\"" + c +
                    "\" stroke-width=\"4.5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
         }},
        {"mouth.laugh",
         [](const std::string& c) {
             return "<path d=\"M-16 -7 Q0 -3 16 -7 Q12 13 0 13 Q-12 13 -16 -7 Z\" fill=\"" + c +
                    "\"/><ellipse cy=\"7\" rx=\"7\" ry=\"4\" fill=\"#f07f8a\"/>";
         }},
        {"feature.blush",
         [](const std::string& c) {
             // The partial opacity lets whatever lies under the sprite show through the colour.
             return "<ellipse rx=\"13\" ry=\"8\" fill=\"" + c + "\" opacity=\"0.55\"/>";
         }},
        {"feature.freckles",
         [](const std::string& c) {
             // The colour is set once on the group and the circles inherit it.
             return "<g fill=\"" + c +
                    "\"><circle cx=\"-6\" cy=\"-3\" r=\"2.5\"/><circle cx=\"2\" cy=\"2\" r=\"2.5\"/><circle "
                    "cx=\"8\" cy=\"-5\" r=\"2.5\"/></g>";
         }},
        {"feature.star",
         [](const std::string& c) {
             return "<path d=\"M0 -9 L2.6 -3 L9 -2.8 L4 1.4 L5.6 8 L0 4.4 L-5.6 8 L-4 1.4 L-9 -2.8 L-2.6 -3 "
                    "Z\" fill=\"" +
                    c + "\" stroke=\"" + kOutline + "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>";
         }},
        {"feature.heart",
         [](const std::string& c) {
             // The ends of the left arc, (-9,-3) and (0,-5), are about 9.22 apart, slightly more
             // than twice the radius of 4.5. SVG then enlarges the radius until it fits, so each
             // lobe is a half circle.
             return "<path d=\"M0 8 Q-9 2 -9 -3 A4.5 4.5 0 0 1 0 -5 A4.5 4.5 0 0 1 9 -3 Q9 2 0 8 Z\" "
                    "fill=\"" +
                    c + "\" stroke=\"" + kOutline + "\" stroke-width=\"1.5\"/>";
         }},
        {"feature.mole",
         [](const std::string& c) { return "<circle cx=\"4\" cy=\"3\" r=\"2.8\" fill=\"" + c + "\"/>"; }},
        {"feature.whiskers",
         [](const std::string& c) {
             return "<path d=\"M-12 -4 L10 -2 M-12 4 L10 2\" stroke=\"" + c +
                    "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>";
         }},
        {"feature.plaster",
         [](const std::string& c) {
             return "<rect x=\"-11\" y=\"-5\" width=\"22\" height=\"10\" rx=\"4\" fill=\"" + c +
                    "\" stroke=\"" + std::string(kOutline) +
                    "\" stroke-width=\"1.5\"/><path d=\"M-3 -2 V2 M3 -2 V2\" stroke=\"" + kOutline +
                    "\" stroke-width=\"1.5\"/>";
         }},
        {"babyclothing.onesie",
         [](const std::string& c) {
             // The sleeves reach x = 48, plus 2 for half the stroke, on a canvas with 55 on each
             // side of the centre. An untilted look scaled above 55 / 50 = 1.1 therefore loses the
             // sleeve edges.
             return "<path d=\"M-30 -40 L-48 -24 L-38 -8 L-28 -14 V28 Q-28 40 -14 40 H14 Q28 40 28 28 V-14 "
                    "L38 -8 "
                    "L48 -24 L30 -40 Q0 -28 -30 -40 Z\" fill=\"" +
                    c + "\" stroke=\"" + kOutline +
                    "\" stroke-width=\"4\" stroke-linejoin=\"round\"/><g fill=\"#fff\" stroke=\"" + kOutline +
                    "\" stroke-width=\"2\"><circle cx=\"-8\" cy=\"30\" r=\"3\"/><circle cx=\"8\" cy=\"30\" "
                    "r=\"3\"/></g>";
         }},
        {"babyclothing.dress",
         [](const std::string& c) {
             // A quadratic curve doesn't reach its control point: the hem from y 36 through
             // control y 46 gets only as low as 41.
             return "<path d=\"M-22 -40 L-40 -26 L-32 -12 L-22 -18 L-38 36 Q0 46 38 36 L22 -18 L32 -12 L40 "
                    "-26 L22 "
                    "-40 Q0 -30 -22 -40 Z\" fill=\"" +
                    c + "\" stroke=\"" + kOutline +
                    "\" stroke-width=\"4\" stroke-linejoin=\"round\"/><path d=\"M-30 24 Q0 32 30 24\" "
                    "fill=\"none\" "
                    "stroke=\"#fff\" stroke-width=\"4\"/>";
         }},
    };
    return s;
}

// Ids run through all shapes in the first look, then all shapes in the second, and start over when
// both are used up. The part must have a known name, at least one shape and at least one look, or
// the lookups throw and the remainders divide by zero.
std::string drawing(const FacePart& part, int id) {
    const Canvas& canvas = canvases().at(part.name);
    std::string body;
    // Id 0 is "none": an empty drawing of the part's size.
    if (id != 0) {
        // Makes the offset start at 0 for the first id that has a drawing. A range from 0 gives
        // its first shape to id 1, because id 0 is blank; a range from 5 gives it to id 5.
        const int n = id - (part.first == 0 ? 1 : part.first);
        const std::string& shapeName = part.shapes[static_cast<std::size_t>(n) % part.shapes.size()];
        // With 3 shapes, 2 looks and a range from 1, id 5 has n = 4: shape 4 % 3 = 1 and look 4 /
        // 3 % 2 = 1, the second of each. Adding a fourth shape would change that to shape 0 of
        // look 1, so longer lists alter existing ids.
        const FaceVariant& look =
            part.variants[static_cast<std::size_t>(n) / part.shapes.size() % part.variants.size()];
        const std::string shape = shapes().at(part.name + "." + shapeName)(look.colour);
        // Dividing by 2.0 keeps the half pixel if a canvas ever has an odd height.
        const std::string h = num(canvas.height / 2.0);
        // SVG applies the list from right to left: the shape is tilted, then scaled, then moved.
        // Because the mirror comes after the tilt, a 10 degree tilt on the left shows as -10 on
        // the right and the pair stays symmetric.
        auto at = [&](double x, double mirror) {
            return "<g transform=\"translate(" + num(x) + " " + h + ") scale(" + num(mirror * look.scale) +
                   " " + num(look.scale) + ") rotate(" + num(look.tilt) + ")\">" + shape + "</g>";
        };
        // The two fractions add up to 1, which keeps the pair centred: on the 86 wide eye canvas
        // the copies sit at 21.07 and 64.93.
        body = canvas.pair ? at(canvas.width * 0.245, 1) + at(canvas.width * 0.755, -1)
                           : at(canvas.width / 2.0, 1);
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(canvas.width) +
           "\" height=\"" + std::to_string(canvas.height) + "\" viewBox=\"0 0 " +
           std::to_string(canvas.width) + " " + std::to_string(canvas.height) + "\">\n  " + body +
           "\n</svg>\n";
}

// Splits on any whitespace, so tabs and a carriage return at the line's end disappear, and no
// returned word is empty.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

}  // namespace

// Reads line by line and stops at the first error, naming file and line. A part line has to come
// before its shapes and look lines, which may be repeated and add to the lists in the order read.
// Text with no part lines succeeds with an empty list.
host::Result<std::vector<FacePart>> parseFaceParts(const std::string& text, const std::string& file) {
    using R = host::Result<std::vector<FacePart>>;
    std::vector<FacePart> parts;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    // The pointer goes into the vector and is valid only until the next push_back, so it is
    // fetched anew for each line. With a repeated part name it finds the first one; the second
    // stays without shapes and fails the check at the end.
    auto find = [&](const std::string& name) -> FacePart* {
        for (FacePart& p : parts)
            if (p.name == name) return &p;
        return nullptr;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        const std::vector<std::string> w = words(line);
        // Only a # at the start of a line makes a comment, since a look's colour holds one in
        // mid-line.
        if (w.empty() || w[0][0] == '#') continue;
        const std::string at = file + ":" + std::to_string(lineNo) + ": ";
        // std::stoi and std::stod throw on text that isn't a number and on values out of range;
        // the catch below turns both into an error with the line's position.
        try {
            // The word count is part of the test, so a part line with a missing or extra field
            // ends up in the general "expected part, shapes or look" error.
            if (w[0] == "part" && w.size() == 8) {
                if (!canvases().count(w[1]))
                    return R::failure(at + "no face part is called \"" + w[1] + "\"");
                FacePart p;
                p.name = w[1];
                p.first = std::stoi(w[2]);
                p.last = std::stoi(w[3]);
                p.x = std::stod(w[4]);
                p.y = std::stod(w[5]);
                p.node = w[6];
                // Fields are split on whitespace and can't be empty, so "-" stands for no leaf.
                p.leaf = w[7] == "-" ? "" : w[7];
                p.line = lineNo;
                // Ids can't be negative, which keeps drawing's offset from wrapping when it is
                // cast to an unsigned type. A range of a single id, first equal to last, is
                // allowed.
                if (p.first < 0 || p.last < p.first)
                    return R::failure(at + "the ids run from a first to a last");
                parts.push_back(p);
            } else if (w[0] == "shapes" && w.size() >= 3) {
                FacePart* p = find(w[1]);
                if (!p) return R::failure(at + "shapes for the part \"" + w[1] + "\" before its part line");
                for (std::size_t i = 2; i < w.size(); ++i) {
                    if (!shapes().count(w[1] + "." + w[i]))
                        return R::failure(at + "the part \"" + w[1] + "\" has no shape \"" + w[i] + "\"");
                    p->shapes.push_back(w[i]);
                }
            } else if (w[0] == "look" && w.size() == 5) {
                FacePart* p = find(w[1]);
                if (!p) return R::failure(at + "a look for the part \"" + w[1] + "\" before its part line");
                if (w[2].size() != 7 || w[2][0] != '#') return R::failure(at + "a look's colour is #rrggbb");
                p->variants.push_back({w[2], std::stod(w[3]), std::stod(w[4])});
            } else {
                return R::failure(at + "expected part, shapes or look (see the file's header)");
            }
        } catch (const std::exception&) {
            return R::failure(at + "expected numbers");
        }
    }
    // This can only be checked after the last line, as shapes and looks may follow anywhere below
    // their part. It is what keeps drawing from dividing by zero.
    for (const FacePart& p : parts)
        if (p.shapes.empty() || p.variants.empty())
            return R::failure(file + ":" + std::to_string(p.line) + ": the part \"" + p.name +
                              "\" needs shapes and at least one look");
    return parts;
}

// Builds the sheet and the body rows alongside the drawings, in one pass, so names and positions
// agree in all three. The two text files come last in the result.
host::Result<std::vector<FaceOutput>> drawFaceParts(const std::vector<FacePart>& parts) {
    std::vector<FaceOutput> out;
    std::string rows = "# Drawn by the face-part generator from content/faces/faces.txt.\n";
    // The sheet's tree below its root: Model/Body, then each part's node path, one child per id.
    std::string sheet = "Model\n  Body\n";
    // The node path last written to the sheet. It is compared only with the next part's path, so
    // parts that share a node must follow one another for that node to appear once.
    std::vector<std::string> open;
    for (const FacePart& p : parts) {
        std::vector<std::string> path;
        std::istringstream segments(p.node);
        for (std::string s; std::getline(segments, s, '/');) path.push_back(s);
        std::size_t shared = 0;
        while (shared < open.size() && shared < path.size() && open[shared] == path[shared]) ++shared;
        // Writes just the nodes that differ from the previous part. After Head/Face/Eyes, the path
        // Head/Face/Mouth shares 2 segments, so only Mouth is added, at 4 + 2 * 2 = 8 spaces. The
        // 4 puts the first segment one level below Body.
        for (std::size_t i = shared; i < path.size(); ++i)
            sheet += std::string(4 + 2 * i, ' ') + path[i] + "\n";
        open = path;
        // One level deeper than the path's last node, so the ids become its children.
        const std::string indent(4 + 2 * path.size(), ' ');
        const std::string pos = " pos=" + num(p.x) + "," + num(p.y);
        // The last id is included: a range of 0 to 3 gives four drawings, the first of them blank.
        for (int id = p.first; id <= p.last; ++id) {
            const std::string name = p.name + "_" + std::to_string(id);
            out.push_back({"art/face/" + name + ".svg", drawing(p, id)});
            // Garments are found by their node; only the face's parts are body rows as well.
            if (p.node.rfind("Head/Face", 0) == 0)
                rows += p.name + std::to_string(id) + " " + std::to_string(id) + " " + name + " " + num(p.x) +
                        " " + num(p.y) + "\n";
            const std::string key = std::to_string(id);
            // Without a leaf, the id's node carries both position and sprite. With one, the id's
            // node stays plain and a child named after the leaf carries them, one level further
            // in.
            if (p.leaf.empty()) {
                sheet += indent + key + pos + "\n" + indent + "  +SpriteRenderer sprite=@" + name + "\n";
            } else {
                sheet += indent + key + "\n" + indent + "  " + p.leaf + pos + "\n" + indent +
                         "    +SpriteRenderer sprite=@" + name + "\n";
            }
        }
    }
    // body.txt holds its heading alone when no part lies under Head/Face.
    out.push_back({"body.txt", rows});
    out.push_back({"sheet.txt", sheet});
    return out;
}

}  // namespace content
