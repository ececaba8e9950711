/*
 * Turns one bundle's text source into a packed bundle and a JSON index of what it holds and what
 * it needs from others. Packer::run parses the source and adds sprites, then atlases, then tables
 * and fonts, and last the object tree; atlases look names up in sprites_, and the tree is checked
 * against assets_, so the order matters. Contents go through add, which feeds both the writer and
 * assets_ and so keeps the index in step with the bundle. An error in these steps ends the run
 * before anything is written. References to other bundles are not resolved here but passed on in
 * the index.
 */
#include "content/builder/pack.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "content/builder/bundle_source.hpp"
#include "content/builder/component_types.hpp"
#include "content/builder/png_info.hpp"
#include "content/builder/write_if_changed.hpp"
#include "host/bundle/bundle_writer.hpp"
#include "host/bundle/template_source.hpp"

namespace content {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// What the later steps need to know about a sprite already in the bundle: atlases look for its
// name, and resolveAuto works out sizes from the rest.
struct PackedSprite {
    std::string name;
    // Size of the raster in pixels, with the drawing's scale already in it.
    PngSize size;
    // The directive's value times the scale, so a finer raster does not make the sprite larger:
    // 128 pixels at 100 per unit and 256 pixels at 200 per unit both come to 1.28 units.
    double pixelsPerUnit = 100;
    double pivotX = 0.5, pivotY = 0.5;
    // Kept so that resolveAuto can get back from raster pixels to the drawing's own size.
    double scale = 1;
};

// "%g" drops needless zeros, so 2.0 becomes "2" and 1.5 stays "1.5". The text is part of the
// raster's file name, so a change here changes which files are looked for.
std::string formatScale(double scale) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", scale);
    return text;
}

// Turns a drawing pattern into names relative to the art folder, without ".svg". "kit/digit_*"
// looks in "kit" for files that start with "digit_" and gives "kit/digit_0", "kit/digit_1" and so
// on. A name without a closing "*" comes back as it is, whether or not the drawing exists;
// addSprites tests that.
std::vector<std::string> expandArt(const std::string& artDir, const std::string& pattern) {
    if (pattern.empty() || pattern.back() != '*') return {pattern};
    const std::string prefix = pattern.substr(0, pattern.size() - 1);
    const fs::path dir = fs::path(artDir) / fs::path(prefix).parent_path();
    const std::string namePrefix = fs::path(prefix).filename().string();
    std::vector<std::string> found;
    // With an error code, a folder that does not exist gives an empty listing instead of an
    // exception. That matters with two art folders, as a pattern may have its subfolder in just
    // one of them.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".svg" || file.rfind(namePrefix, 0) != 0) continue;
        // generic_string keeps forward slashes on all platforms, the form in which the sources
        // write their patterns.
        found.push_back((fs::path(prefix).parent_path() / entry.path().stem()).generic_string());
    }
    // Directory listings come in no fixed order; sorting makes the bundle's contents come out the
    // same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

std::string baseName(const std::string& art) {
    return fs::path(art).filename().string();
}

// The drawing's own name, the "as" name, or, for "as=" with a "*", that text with the "*" replaced by
// what the drawing pattern's "*" matched ("kit/digit_*" as "*" names digit_7 "7").
std::string spriteName(const SpriteDirective& d, const std::string& art) {
    if (d.as.empty()) return baseName(art);
    const std::size_t star = d.as.find('*');
    if (star == std::string::npos) return d.as;
    // Cuts the pattern's last character to learn how much of the name is fixed: "digit_*" leaves
    // "digit_", six characters, so "digit_7" yields "7". If the pattern has no "*", nothing is cut
    // from the drawing's name, and "kit/hat" as "big_*" becomes "big_hat".
    const std::string prefix = baseName(d.art.substr(0, d.art.size() - 1));
    const std::string matched = baseName(art).substr(d.art.back() == '*' ? prefix.size() : 0);
    return d.as.substr(0, star) + matched + d.as.substr(star + 1);
}

// Builds one bundle and is used once, since its lists only grow. It keeps a reference to the
// options, which must outlive it.
class Packer {
  public:
    explicit Packer(const PackOptions& options) : options_(options) {}

    int run() {
        std::string text;
        if (!readFile(options_.source, text)) return fail("cannot read " + options_.source);
        auto parsed = parseBundleSource(text, options_.source, options_.generatedDir);
        if (!parsed) return fail(parsed.error());
        source_ = std::move(parsed.value());
        knownTypes_ = loadComponentTypes(options_.componentTypes);
        // Each step prints its own message when it fails, and "||" keeps the later ones from
        // running on incomplete data.
        if (!addSprites() || !addAtlases() || !addFiles() || !addTemplate()) return 1;
        // Has to wait until all assets are added, and comes before the write so that a refused
        // bundle never reaches the output folder.
        if (!checkSingleMainAsset()) return 1;
        host::Bytes bytes = writer_.finish();
        if (!writeIfChanged(options_.out,
                            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
            return fail("cannot write " + options_.out);
        return writeIndex() ? 0 : 1;
    }

  private:
    // Prints the message and gives the exit code for run; failed does the same for the steps that
    // return a bool, so either can end a function in one return.
    int fail(const std::string& message) {
        std::fprintf(stderr, "content error: %s\n", message.c_str());
        return 1;
    }
    bool failed(const std::string& message) {
        fail(message);
        return false;
    }
    std::string where(int line) const { return source_.file + ":" + std::to_string(line); }
    // The folders to search, in order. The generated drawings are searched only if a generated
    // folder was given.
    std::vector<std::string> artDirs() const {
        if (options_.generatedDir.empty()) return {options_.artDir};
        return {options_.artDir, (fs::path(options_.generatedDir) / "art").string()};
    }

    // The one way into the bundle: an asset handed straight to the writer would be missing from
    // the index and from the checks that use assets_. The name is recorded in lower case, the form
    // in which hasOwnAsset and the finish step compare it.
    bool add(const std::string& name, host::bundle::AssetType type, std::span<const std::uint8_t> bytes) {
        host::Status s = writer_.add(name, type, bytes);
        if (!s) return failed(source_.file + ": " + s.error());
        assets_.push_back({bundleLower(name), host::bundle::typeName(type)});
        return true;
    }
    bool addText(const std::string& name, host::bundle::AssetType type, const std::string& text) {
        return add(name, type, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    // Each drawing becomes two assets: its raster as the texture "<name>.png", and a small JSON
    // text under the plain name that gives the texture, the pivot and the pixels per unit. The
    // rasters must have been made beforehand.
    bool addSprites() {
        for (const SpriteDirective& d : source_.sprites) {
            std::vector<std::string> arts;
            // Both folders are searched, and a name found in both is taken once. This also covers
            // a plain name, which expandArt returns for each folder.
            for (const std::string& dir : artDirs()) {
                for (const std::string& art : expandArt(dir, d.art))
                    if (std::find(arts.begin(), arts.end(), art) == arts.end()) arts.push_back(art);
            }
            // Only a pattern with "*" can end up here, because a plain name always comes back from
            // expandArt; the test below deals with that one.
            if (arts.empty()) return failed(where(d.line) + ": no drawing matches " + d.art);
            for (const std::string& art : arts) {
                bool drawn = false;
                for (const std::string& dir : artDirs())
                    drawn = drawn || fs::exists(fs::path(dir) / (art + ".svg"));
                if (!drawn)
                    return failed(where(d.line) + ": no drawing " + art + ".svg under " + options_.artDir);
                // There is one raster folder for both art folders, so the path does not depend on
                // where the drawing was found.
                const std::string png = rasterPath(options_.pngDir, art, d.scale);
                std::string bytes;
                if (!readFile(png, bytes)) return failed(where(d.line) + ": missing raster " + png);
                const bool pattern = d.as.find('*') != std::string::npos;
                // A fixed name given to several drawings would be the same for all of them. With a
                // "*" in it, spriteName makes a separate name for each.
                if (!d.as.empty() && !pattern && arts.size() != 1)
                    return failed(where(d.line) + ": \"as\" names a single drawing (or holds a \"*\")");
                PackedSprite sprite{spriteName(d, art), {}, d.ppu * d.scale, d.pivotX, d.pivotY, d.scale};
                auto span = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
                if (!readPngSize(span, sprite.size)) return failed(png + " is not a PNG");
                // Covers the whole bundle, so two directives that lead to the same sprite name are
                // caught as well.
                if (sprites_.count(sprite.name))
                    return failed(where(d.line) + ": sprite " + sprite.name + " twice");
                if (!add(sprite.name + ".png", host::bundle::AssetType::Texture, span)) return false;
                json meta = {{"texture", sprite.name + ".png"},
                             {"pivot", {sprite.pivotX, sprite.pivotY}},
                             {"pixelsPerUnit", sprite.pixelsPerUnit}};
                if (!addText(sprite.name, host::bundle::AssetType::Sprite, meta.dump())) return false;
                sprites_[sprite.name] = sprite;
                spriteOrder_.push_back(sprite.name);
            }
        }
        return true;
    }

    // Writes each atlas as a JSON list of references to sprites of this bundle. The list keeps the
    // order of the source, and an entry that finds no sprite is an error.
    bool addAtlases() {
        for (const AtlasDirective& a : source_.atlases) {
            json list = json::array();
            for (const std::string& entry : a.sprites) {
                if (entry == "-") {
                    // "-" leaves an empty slot, so the entries after it keep their positions.
                    list.push_back(nullptr);
                } else if (!entry.empty() && entry.back() == '*') {
                    const std::string prefix = entry.substr(0, entry.size() - 1);
                    int matched = 0;
                    std::vector<std::string> names;
                    // The "*" is matched against the sprites already packed, not against drawing
                    // files. The map is sorted as text, so "digit_10" comes before "digit_2";
                    // where the position counts, the names need leading zeros or must be listed
                    // one by one.
                    for (const auto& [name, sprite] : sprites_)
                        if (name.rfind(prefix, 0) == 0) names.push_back(name);
                    for (const std::string& name : names) {
                        list.push_back({{"asset", name}, {"type", "sprite"}});
                        ++matched;
                    }
                    if (!matched)
                        return failed(where(a.line) + ": atlas " + a.name + ": no sprite matches " + entry);
                } else {
                    if (!sprites_.count(entry))
                        return failed(where(a.line) + ": atlas " + a.name + " names the missing sprite " +
                                      entry);
                    list.push_back({{"asset", entry}, {"type", "sprite"}});
                }
            }
            if (!addText(a.name, host::bundle::AssetType::Atlas, json{{"sprites", list}}.dump()))
                return false;
            atlases_.insert(bundleLower(a.name));
        }
        return true;
    }

    // Tables are found by name in the tables folder, so "item" is read from "item.bytes", while a
    // font's path is used just as the source gives it.
    bool addFiles() {
        for (const FileDirective& t : source_.tables) {
            const std::string path = (fs::path(options_.tablesDir) / (t.name + ".bytes")).string();
            std::string bytes;
            if (!readFile(path, bytes)) return failed(where(t.line) + ": missing built table " + path);
            // Named without an extension: the game adds ".bytes" to a text asset's name to find its table.
            if (!addText(t.name, host::bundle::AssetType::Text, bytes)) return false;
        }
        for (const FileDirective& f : source_.fonts) {
            std::string bytes;
            if (!readFile(f.path, bytes)) return failed(where(f.line) + ": cannot read the font " + f.path);
            if (!addText(f.name, host::bundle::AssetType::Font, bytes)) return false;
        }
        return true;
    }

    static std::string bundleLower(std::string s) {
        // tolower is undefined for negative values other than EOF, and a plain char above 127 can
        // be negative, hence the cast to unsigned char first.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    // "size=auto" on a collider (and "sizeDelta=auto" on a UI rectangle) takes the size of the sprite
    // drawn by the same object; the collider's offset then centres it on the drawing.
    bool resolveAuto(json& node, const std::string& path) {
        // A sprite from another bundle is passed over, since its size is not known here. If
        // several components name a sprite of this bundle, the last one counts.
        json* drawn = nullptr;
        for (json& c : node["components"]) {
            json& fields = c["fields"];
            for (const char* key : {"sprite"}) {
                if (fields.contains(key) && fields[key].is_object() && !fields[key].contains("bundle"))
                    drawn = &fields[key];
            }
        }
        for (json& c : node["components"]) {
            json& fields = c["fields"];
            // Adding "offset" inside this loop is allowed because the JSON object is a std::map,
            // whose iterators survive an insertion.
            for (auto it = fields.begin(); it != fields.end(); ++it) {
                if (!it->is_string() || *it != "auto") continue;
                if (!drawn || !sprites_.count(drawn->value("asset", "")))
                    return failed(source_.file + ": " + path +
                                  ": \"auto\" needs a sprite of this bundle on the object");
                const PackedSprite& s = sprites_.at(drawn->value("asset", ""));
                // For a raster of 200 by 100 pixels made at scale 2 with 100 pixels per unit,
                // pixelsPerUnit is 200, so the size is 1 by 0.5 units. A sizeDelta is not in units
                // but in pixels of the unscaled drawing, here 100 by 50.
                const double w = s.size.width / s.pixelsPerUnit, h = s.size.height / s.pixelsPerUnit;
                if (it.key() == "sizeDelta") {
                    *it = json::array({s.size.width / s.scale, s.size.height / s.scale});
                } else if (it.key() == "size") {
                    *it = json::array({w, h});
                    // An offset given as numbers is kept. Otherwise it moves the collider from the
                    // pivot to the middle of the drawing: with pivot y 0 and height 0.5 the y
                    // offset is 0.25, and with a centred pivot it is 0.
                    if (!fields.contains("offset") || fields["offset"] == "auto")
                        fields["offset"] = json::array({(0.5 - s.pivotX) * w, (0.5 - s.pivotY) * h});
                } else if (it.key() == "offset") {
                    // Keys come in sorted order, so "offset" is met before "size"; it is left for
                    // the size branch to fill in.
                    continue;
                } else {
                    return failed(source_.file + ": " + path + ": field " + it.key() + " cannot be auto");
                }
            }
        }
        return true;
    }

    // Prepares a node and then its children: reports unknown component types and replaces the
    // "auto" values. The path is carried along just for the messages. An empty component list is
    // put in where there is none, so that the loops here and in resolveAuto need no special case.
    bool walk(json& node, const std::string& path) {
        if (!node.contains("components")) node["components"] = json::array();
        for (json& c : node["components"]) {
            const std::string type = c.value("type", "");
            // An unknown type is only a warning and does not fail the build. The insert succeeds
            // the first time alone, so a type used on many objects is printed once.
            if (!knownTypes_.count(type) && warned_.insert(type).second)
                std::fprintf(stderr, "content warning: %s: component type %s is not in the list yet\n",
                             source_.file.c_str(), type.c_str());
        }
        if (!resolveAuto(node, path)) return false;
        // Takes the empty list out again, so that it does not end up in the stored template.
        if (node["components"].empty()) node.erase("components");
        if (node.contains("children")) {
            for (json& child : node["children"])
                if (!walk(child, path + "/" + child.value("name", ""))) return false;
        }
        return true;
    }

    // Comes last of the adding steps, because the tree may name any asset of its own bundle and
    // those must already be in assets_. A source without a tree is fine and adds nothing.
    bool addTemplate() {
        if (!source_.root) return true;
        // A copy, since walk rewrites the nodes.
        json root = *source_.root;
        if (!walk(root, root.value("name", ""))) return false;
        json doc = {{"version", host::bundle::kTemplateVersion}, {"root", root}};
        const std::string text = doc.dump();
        // Reading the finished text back shows that it parses as a template, and also gives the
        // list of assets that it names.
        auto parsed = host::bundle::parseTemplate(std::string_view(text));
        if (!parsed) return failed(source_.file + ": the template does not read back: " + parsed.error());
        for (const auto& ref : parsed->assets) {
            // An empty bundle name means this bundle, the same as naming it outright. Such
            // references must be met now; the others are noted for the finish step.
            if (ref.bundle.empty() || ref.bundle == source_.bundle) {
                if (!hasOwnAsset(ref))
                    return failed(source_.file + ": the template names the missing asset " + ref.name +
                                  (ref.type.empty() ? "" : " (" + ref.type + ")"));
            } else {
                // The set holds a bundle once however often it is named, while foreignRefs_ keeps
                // each reference for its own check.
                dependencies_.insert(ref.bundle);
                foreignRefs_.push_back(ref);
            }
        }
        return addText(bundleLower(root.value("name", "")) + ".prefab", host::bundle::AssetType::Template,
                       text);
    }

    // Uses the same matching as Finisher::hasAsset: the full name or its stem, and any type if
    // none is given. If the two drift apart, a name may be accepted inside a bundle and refused
    // across bundles.
    bool hasOwnAsset(const host::bundle::AssetReference& ref) const {
        for (const auto& [name, type] : assets_) {
            const bool nameMatches = name == ref.name || host::bundle::stemOf(name) == ref.name;
            if (nameMatches && (ref.type.empty() || ref.type == type)) return true;
        }
        return false;
    }

    // The loaders hand the first asset they load from a bundle to every later loader of that bundle,
    // so a bundle that a loader opens holds one object tree, and never a tree beside tables or a font.
    bool checkSingleMainAsset() {
        // Sprites, textures and atlases are not counted. Tables and fonts may share a bundle in
        // any number as long as there is no tree in it.
        int templates = 0, others = 0;
        for (const auto& [name, type] : assets_) {
            if (type == std::string("template")) ++templates;
            if (type == std::string("text") || type == std::string("font")) ++others;
        }
        if (templates > 1 || (templates == 1 && others > 0))
            return failed(source_.file + ": bundle " + source_.bundle +
                          " holds more than one asset that a loader would hand out");
        return true;
    }

    // The keys written here are the ones Finisher::readIndexes reads, so a change of name or shape
    // has to be made in both. Lists without entries are written as empty arrays.
    bool writeIndex() {
        json index = {{"bundle", source_.bundle}, {"source", source_.file}};
        index["direct"] = json::array();
        for (const std::string& d : dependencies_) index["direct"].push_back(d);
        index["assets"] = json::array();
        for (const auto& [name, type] : assets_) index["assets"].push_back({{"name", name}, {"type", type}});
        index["references"] = json::array();
        for (const auto& ref : foreignRefs_)
            index["references"].push_back({{"bundle", ref.bundle}, {"asset", ref.name}, {"type", ref.type}});
        if (!writeIfChanged(options_.index, index.dump(1))) return failed("cannot write " + options_.index);
        return true;
    }

    const PackOptions& options_;
    BundleSource source_;
    host::bundle::Writer writer_;
    std::set<std::string> knownTypes_, warned_;
    std::map<std::string, PackedSprite> sprites_;
    std::vector<std::string> spriteOrder_;
    std::set<std::string> atlases_;
    // In the order of adding, with names in lower case; it is both the index's asset list and what
    // the tree's references are checked against.
    std::vector<std::pair<std::string, std::string>> assets_;  // name, type name
    std::set<std::string> dependencies_;
    std::vector<host::bundle::AssetReference> foreignRefs_;
};

}  // namespace

std::string rasterPath(const std::string& pngDir, const std::string& art, double scale) {
    return (fs::path(pngDir) / (art + "@" + formatScale(scale) + ".png")).string();
}

// Gives 0 once both the bundle and its index are written, and 1 after any error.
int runPack(const PackOptions& options) {
    return Packer(options).run();
}

}  // namespace content
