/*
 * Checks a folder of built bundles as a whole and writes the one bundle that describes the rest,
 * the dependency manifest. Finisher::run loads the JSON indexes that the pack step wrote into
 * bundles_, builds the manifest from their direct dependencies, then checks references, looked-up
 * children and configuration rows against that map. A failed check is printed and counted in
 * errors_, so one run can report many problems, while an unreadable index or an unwritable
 * manifest ends the run at once. Object trees are read from the built files through templateOf and
 * kept in trees_ for the later checks. The stamp is written only if the count is still zero at the
 * end.
 */
#include "content/builder/finish.hpp"

#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "content/builder/scramble.hpp"
#include "content/builder/write_if_changed.hpp"
#include "core/config/BodyData.hpp"
#include "core/config/ComposeData.hpp"
#include "core/config/ItemData.hpp"
#include "core/config/PantsData.hpp"
#include "core/config/ShoesData.hpp"
#include "core/config/TopsData.hpp"
#include "host/bundle/bundle_format.hpp"
#include "host/bundle/bundle_writer.hpp"
#include "host/bundle/manifest.hpp"
#include "host/bundle/template_source.hpp"

namespace content {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// One pack index in memory, stored in bundles_ under the bundle's name. The source text's path is
// kept because most messages begin with it, so that they point at the file to edit and not at the
// built one.
struct BundleIndex {
    std::string source;
    // Bundles this one depends on directly; they feed the manifest, while the checks use the
    // references below.
    std::vector<std::string> direct;
    std::set<std::pair<std::string, std::string>> assets;  // name, type
    // Left as the JSON array from the index: objects with "bundle", "asset" and "type", walked by
    // checkReferences.
    json references;
};

// Splits and keeps empty parts, which the placeholder checks rely on when they count them: "5,,1"
// gives three parts. Empty text gives no parts at all, not one empty part.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, by)) parts.push_back(part);
    // getline reports nothing after a closing separator, so that last empty part is added by hand:
    // "5,front," must give three parts, the third empty, for checkNested to see what is wrong with
    // it.
    if (!text.empty() && text.back() == by) parts.push_back("");
    return parts;
}

// A "*" has a meaning only at the end, where it stands for any rest, even an empty one:
// "prefabs/map/map*" matches "prefabs/map/map12". Anywhere else it is compared as a plain
// character.
bool globMatch(const std::string& pattern, const std::string& text) {
    if (!pattern.empty() && pattern.back() == '*')
        return text.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
    return pattern == text;
}

// Returns the first child with that name, so a later twin is never looked at. The pointer leads
// into the given tree and lives as long as that tree does.
const json* childByName(const json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const json& c : node["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// Walks down one name at a time from the root's children; the root's own name is not part of the
// path. "Model/Body" is the root's child "Model", then its child "Body". An empty path gives the
// root itself.
const json* findPath(const json& root, const std::string& path) {
    const json* node = &root;
    for (const std::string& part : split(path, '/')) {
        node = childByName(*node, part);
        if (!node) return nullptr;
    }
    return node;
}

// Made for a single run: the maps and the error count are filled as it goes and are not reset. It
// keeps a reference to the options, which must outlive it.
class Finisher {
  public:
    explicit Finisher(const FinishOptions& o) : o_(o) {}

    int run() {
        // These two stop the run because the rest depends on them: the manifest and the checks all
        // work from bundles_. The checks below return nothing and run one after another, so that
        // one failure does not hide the next.
        if (!readIndexes() || !writeManifest()) return 1;
        checkReferences();
        checkLookups();
        checkConfiguration();
        // The count also holds errors from readIndexes that did not stop it, such as two sources
        // making the same bundle.
        if (errors_ > 0) {
            std::fprintf(stderr, "content: %d error(s); the content folder is not complete\n", errors_);
            return 1;
        }
        return writeIfChanged(o_.stamp, "ok\n") ? 0 : 1;
    }

  private:
    // Reports and counts but does not stop anything; the caller decides whether to go on. A
    // problem printed without this call would not keep the stamp from being written.
    void error(const std::string& message) {
        std::fprintf(stderr, "content error: %s\n", message.c_str());
        ++errors_;
    }

    bool readIndexes() {
        for (const std::string& path : o_.indexes) {
            std::string text;
            if (!readFile(path, text)) {
                error("cannot read " + path);
                return false;
            }
            // With exceptions turned off, bad JSON comes back as a discarded value instead of a
            // throw, hence the test that follows.
            json j = json::parse(text, nullptr, false);
            if (j.is_discarded()) {
                error(path + " is not JSON");
                return false;
            }
            BundleIndex b;
            b.source = j.value("source", path);
            for (const auto& d : j["direct"]) b.direct.push_back(d.get<std::string>());
            for (const auto& a : j["assets"])
                b.assets.insert({a["name"].get<std::string>(), a["type"].get<std::string>()});
            b.references = j["references"];
            const std::string name = j.value("bundle", "");
            // Two sources for one bundle name would write the same built file. The message names
            // the one read earlier, so it has to be put together before the assignment below
            // replaces that entry.
            if (bundles_.count(name))
                error(b.source + ": the bundle " + name + " is also made by " + bundles_[name].source);
            bundles_[name] = std::move(b);
        }
        return true;
    }

    // Packs the dependency lists as a bundle of its own, with a single asset that holds the
    // manifest as JSON, and puts it beside the other bundles in the content folder.
    bool writeManifest() {
        std::map<std::string, std::vector<std::string>> direct;
        // A bundle without dependencies still gets an entry, with an empty list, so the manifest
        // is built from all the bundle names and not just from those that need others.
        for (const auto& [name, b] : bundles_) direct[name] = b.direct;
        auto manifest = host::bundle::Manifest::build(direct);
        if (!manifest) {
            error("the bundle dependencies are wrong: " + manifest.error());
            return false;
        }
        host::bundle::Writer writer;
        host::Status s = writer.addText(host::bundle::kManifestAsset, host::bundle::AssetType::Manifest,
                                        manifest->toJson());
        if (!s) {
            error(s.error());
            return false;
        }
        host::Bytes bytes = writer.finish();
        const std::string out = (fs::path(o_.contentDir) / host::bundle::kManifestBundle).string();
        if (!writeIfChanged(out,
                            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
            error("cannot write " + out);
            return false;
        }
        return true;
    }

    // An asset can be named in full or by what stemOf makes of its name, and an empty type accepts
    // any type. An unknown bundle counts as not holding the asset. The comparison is
    // case-sensitive and pack writes asset names in lower case, so the name must arrive that way.
    bool hasAsset(const std::string& bundle, const std::string& name, const std::string& type) const {
        auto it = bundles_.find(bundle);
        if (it == bundles_.end()) return false;
        for (const auto& [assetName, assetType] : it->second.assets) {
            const bool nameMatches = assetName == name || host::bundle::stemOf(assetName) == name;
            if (nameMatches && (type.empty() || type == assetType)) return true;
        }
        return false;
    }

    // Pack can resolve only the references inside its own bundle and lists the others in its
    // index. They are settled here, where the contents of all indexed bundles are known.
    void checkReferences() {
        for (const auto& [name, b] : bundles_) {
            for (const json& ref : b.references) {
                const std::string bundle = ref.value("bundle", ""), asset = ref.value("asset", ""),
                                  type = ref.value("type", "");
                if (!hasAsset(bundle, asset, type))
                    error(b.source + ": names " + asset + " in " + bundle + ", which does not hold it");
            }
        }
    }

    // The object tree of a bundle's template, read back from the built file.
    const json* templateOf(const std::string& bundle) {
        // Only trees that were read successfully are kept; a failure is tried again on the next
        // call. Inserting into a std::map does not move its other values, so a returned pointer
        // stays good while more trees are loaded.
        if (auto it = trees_.find(bundle); it != trees_.end()) return &it->second;
        std::string bytes;
        const std::string path = (fs::path(o_.contentDir) / bundle).string();
        if (!readFile(path, bytes)) return nullptr;
        auto span = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        auto contents = host::bundle::Contents::parse(span);
        if (!contents) return nullptr;
        for (std::size_t i = 0; i < contents->entries().size(); ++i) {
            // The first template entry is the one used; pack refuses to build a bundle with more
            // than one.
            if (contents->entries()[i].type != host::bundle::AssetType::Template) continue;
            auto payload = contents->payload(i);
            if (!payload) return nullptr;
            json doc = json::parse(payload->begin(), payload->end(), nullptr, false);
            if (doc.is_discarded()) return nullptr;
            trees_[bundle] = doc["root"];
            return &trees_[bundle];
        }
        return nullptr;
    }

    // Each rule line: "<bundle or prefix*>: path path ...", every path a child the code finds by name.
    void checkLookups() {
        std::string text;
        if (!readFile(o_.rules, text)) {
            error("cannot read " + o_.rules);
            return;
        }
        std::stringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            // Everything from "#" on is dropped before the colon is looked for, so comment lines
            // and blank lines have no colon left and are skipped. "prefabs/map/map*: SceneLayer
            // DistLayer # layers" leaves one pattern and two paths.
            if (std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            // The pattern is not trimmed: a space at the start of the line or before the colon
            // becomes part of it and stops it from matching. Spaces after the colon do no harm,
            // since the paths are read as words.
            const std::string pattern = line.substr(0, colon);
            std::stringstream paths(line.substr(colon + 1));
            std::vector<std::string> wanted;
            std::string p;
            while (paths >> p) wanted.push_back(p);
            int matched = 0;
            for (const auto& [bundle, b] : bundles_) {
                if (!globMatch(pattern, bundle)) continue;
                ++matched;
                const json* root = templateOf(bundle);
                // Reported once for the bundle, since without a tree all the wanted paths would
                // fail for the same reason.
                if (!root) {
                    error(b.source + ": " + bundle + " has no object tree to look children up in");
                    continue;
                }
                for (const std::string& path : wanted)
                    if (!findPath(*root, path))
                        error(b.source + ": the child \"" + path + "\" that the game looks up is missing");
            }
            // A rule that matches nothing checks nothing. Making that an error keeps a renamed
            // bundle or a mistyped pattern from switching the rule off unnoticed.
            if (matched == 0) error(o_.rules + ": no bundle matches \"" + pattern + "\"");
        }
    }

    // Reads one table of the configuration bundle into rows. Failures are counted here and the
    // caller just gets fewer rows or none, so it needs no test of its own. One failure can bring
    // others: without the item table, the ids named by the compose rows are reported as having no
    // row.
    template <class Row>
    std::vector<Row> readTable(const host::bundle::Contents& contents, const std::string& name) {
        const int at = contents.find(name);
        if (at < 0) {
            error("prefabs/config/gameconfig lacks the table " + name);
            return {};
        }
        auto payload = contents.payload(static_cast<std::size_t>(at));
        if (!payload) {
            error("prefabs/config/gameconfig: " + name + ": " + payload.error());
            return {};
        }
        // scrambleBytes changes the bytes in place, so it works on a copy of the payload, and it
        // must run before the stream reads them.
        std::vector<std::uint8_t> bytes(payload->begin(), payload->end());
        scrambleBytes(bytes);
        MemoryStream stream(bytes.data(), bytes.size());
        std::string failure;
        std::vector<Row> rows = ReadTable<Row>(stream, Row::Fields(), failure);
        if (!failure.empty()) error("the table " + name + " does not read back: " + failure);
        return rows;
    }

    // Collects the sprite names of one atlas. A failure on the way adds no error here but gives an
    // empty set, and needSprite then reports the sprites that the rows name.
    std::set<std::string> atlasSprites(const std::string& bundle, const std::string& atlas) {
        std::set<std::string> names;
        std::string bytes;
        if (!readFile((fs::path(o_.contentDir) / bundle).string(), bytes)) return names;
        auto span = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        auto contents = host::bundle::Contents::parse(span);
        if (!contents) return names;
        const host::bundle::AssetType type = host::bundle::AssetType::Atlas;
        const int at = contents->find(atlas, &type);
        if (at < 0) return names;
        auto payload = contents->payload(static_cast<std::size_t>(at));
        if (!payload) return names;
        json doc = json::parse(payload->begin(), payload->end(), nullptr, false);
        if (doc.is_discarded()) return names;
        // Entries that are not objects are the null slots pack writes for "-"; they hold a place
        // and name no sprite.
        for (const json& s : doc["sprites"])
            if (s.is_object()) names.insert(s.value("asset", ""));
        return names;
    }

    // An empty name means the row has no such sprite and passes. Others are looked up in lower
    // case, so "Hat_1" in a table is found as "hat_1" in the atlas.
    void needSprite(const std::set<std::string>& list, const std::string& listName, const std::string& sprite,
                    const std::string& row) {
        if (!sprite.empty() && !list.count(host::bundle::toLower(sprite)))
            error("the " + row + " names the sprite \"" + sprite + "\", which the " + listName +
                  " list of characterresmodel lacks");
    }

    // Sounds are looked for as files in the audio folder, not in a bundle: "pop" needs "pop.wav"
    // there. A row without the column's value passes.
    void needSound(const std::optional<std::vector<std::string>>& names, const std::string& row) {
        if (!names) return;
        for (const std::string& n : *names)
            if (!fs::exists(fs::path(o_.audioDir) / (n + ".wav")))
                error("the item row " + row + " names the sound \"" + n + "\", which has no clip");
    }

    // Loads the six tables first, then checks them against the bundles, the atlases and each
    // other. If the configuration bundle cannot be opened, the placeholder check at the end is
    // left out too, because it needs the item ids.
    void checkConfiguration() {
        std::string bytes;
        if (!readFile((fs::path(o_.contentDir) / "prefabs/config/gameconfig").string(), bytes)) {
            error("the configuration bundle prefabs/config/gameconfig is missing");
            return;
        }
        auto span = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        auto contents = host::bundle::Contents::parse(span);
        if (!contents) {
            error("prefabs/config/gameconfig: " + contents.error());
            return;
        }
        const auto items = readTable<ItemData>(*contents, "item");
        const auto compose = readTable<ComposeData>(*contents, "compose");
        const auto tops = readTable<TopsData>(*contents, "tops");
        const auto pants = readTable<PantsData>(*contents, "pants");
        const auto shoes = readTable<ShoesData>(*contents, "shoes");
        const auto body = readTable<BodyData>(*contents, "body");

        // All ids are gathered before a row is checked, so an item may name another that comes
        // later in the table. An id that occurs three times is reported twice.
        std::set<std::string> ids;
        for (const ItemData& item : items) {
            if (!ids.insert(item.id).second) error("the item id \"" + item.id + "\" is given twice");
        }
        auto needItem = [&](const std::string& id, const std::string& who) {
            if (!ids.count(id)) error(who + " names the item \"" + id + "\", which has no row");
        };
        for (const ItemData& item : items) {
            const std::string row = "item row " + item.id;
            // Tables may spell a model with capitals while the bundle is looked up in lower case:
            // "Apple" becomes "prefabs/model/apple".
            const std::string model = "prefabs/model/" + host::bundle::toLower(item.model);
            if (!bundles_.count(model)) {
                error("the " + row + " names the model \"" + item.model + "\", which has no bundle " + model);
            } else if (const json* tree = templateOf(model); !tree || !findPath(*tree, "Model")) {
                error(bundles_[model].source + ": an item model needs the child \"Model\"");
            }
            // Unlike the model, both effects may be left empty.
            for (const std::string* effect : {&item.effect, &item.dragEfc})
                if (!effect->empty() && !bundles_.count("assets/effect/" + host::bundle::toLower(*effect)))
                    error("the " + row + " names the effect \"" + *effect +
                          "\", which has no bundle assets/effect/" + *effect);
            needSound(item.dragSound, item.id);
            needSound(item.clickSound, item.id);
            needSound(item.quicklyClickSound, item.id);
            // These lists are optional: the single star tests whether the row has one, the double
            // star reaches the ids in it.
            for (const auto* list : {&item.createIds, &item.changeIds, &item.packIds})
                if (*list)
                    for (const std::string& id : **list) needItem(id, "the " + row);
        }
        // All three ids must have an item row, with no exception for an empty one. The message
        // names the row by its first two ids, as in "1+2".
        for (const ComposeData& c : compose) {
            for (const std::string* id : {&c.id1, &c.id2, &c.id3})
                needItem(*id, "the compose row " + c.id1 + "+" + c.id2);
        }
        // The four lists are atlases of this one bundle. Each is read once here, before the loops,
        // because atlasSprites opens and parses the whole bundle on each call.
        const std::string sheet = "prefabs/model/characterresmodel";
        const auto clothing = atlasSprites(sheet, "clothing"), bodyList = atlasSprites(sheet, "body"),
                   face = atlasSprites(sheet, "face"), hair = atlasSprites(sheet, "hair");
        for (const TopsData& t : tops)
            for (const std::string* s : {&t.topsSprite, &t.topsBackSprite, &t.leftUpperSprite,
                                         &t.leftLowerSprite, &t.rightUpperSprite, &t.rightLowerSprite})
                needSprite(clothing, "Clothing", *s, "tops row " + std::to_string(t.id));
        for (const PantsData& p : pants)
            for (const std::string* s : {&p.pantsSprite, &p.pantsBackSprite, &p.leftUpperSprite,
                                         &p.leftLowerSprite, &p.rightUpperSprite, &p.rightLowerSprite})
                needSprite(clothing, "Clothing", *s, "pants row " + std::to_string(p.id));
        for (const ShoesData& s : shoes)
            for (const std::string* name : {&s.leftSprite, &s.rightSprite})
                needSprite(clothing, "Clothing", *name, "shoes row " + std::to_string(s.id));
        for (const BodyData& b : body) {
            const std::string& id = b.id;
            // The start of the id decides which atlas must hold the sprite: "eye12" is looked up
            // in the face list, "frontHair3" in the hair list, and anything else in the body list.
            // The test is case-sensitive, so a new kind of face or hair row has to be added here.
            const bool isFace = id.rfind("brow", 0) == 0 || id.rfind("eye", 0) == 0 ||
                                id.rfind("nose", 0) == 0 || id.rfind("mouth", 0) == 0 ||
                                id.rfind("feature", 0) == 0;
            const bool isHair = id.rfind("frontHair", 0) == 0 || id.rfind("backHair", 0) == 0;
            needSprite(isFace   ? face
                       : isHair ? hair
                                : bodyList,
                       isFace   ? "Face"
                       : isHair ? "Hair"
                                : "Body",
                       b.sprite, "body row " + id);
        }
        checkPlaceholders(ids);
    }

    // Checks the nodes whose names stand for items. In a level the direct children of the two item
    // nodes carry a bare item id, while in the storage box the name has four comma-separated parts
    // with the id first. Bundles without a readable tree are passed over here.
    void checkPlaceholders(const std::set<std::string>& ids) {
        for (const auto& [bundle, b] : bundles_) {
            const bool level = bundle.rfind("prefabs/map/map", 0) == 0;
            const bool box = bundle == "prefabs/map/storagebox";
            if (!level && !box) continue;
            const json* root = templateOf(bundle);
            if (!root) continue;
            std::vector<std::pair<std::string, int>> itemNodes;  // path, parts of a top-level name
            if (level)
                itemNodes = {{"SceneLayer/Item", 1}, {"DistLayer/Item", 1}};
            else
                itemNodes = {{"Floor/Anchor/Box/Item", 4}};
            for (const auto& [path, parts] : itemNodes) {
                const json* node = findPath(*root, path);
                // A missing node, or one without children, holds no placeholders and passes. The
                // test must come first, because reading an absent key of a const JSON object is
                // not allowed.
                if (!node || !node->contains("children")) continue;
                for (const json& child : (*node)["children"]) {
                    const std::string name = child.value("name", "");
                    const std::vector<std::string> p = split(name, ',');
                    // The count is tested before p[0] is read: an empty name splits into no parts,
                    // and there would be no first one.
                    if (static_cast<int>(p.size()) != parts)
                        error(b.source + ": the placeholder \"" + name + "\" needs " + std::to_string(parts) +
                              " part(s)");
                    else if (!ids.count(p[0]))
                        error(b.source + ": the placeholder \"" + name + "\" names an item without a row");
                    // Also done when the outer name was wrong, so mistakes deeper down are
                    // reported in the same run.
                    checkNested(child, ids, b.source);
                }
            }
        }
    }

    // Goes down through items placed on items. A child without a comma in its name is skipped
    // together with all that lies below it.
    void checkNested(const json& node, const std::set<std::string>& ids, const std::string& source) {
        if (!node.contains("children")) return;
        for (const json& child : node["children"]) {
            const std::string name = child.value("name", "");
            // Parts of an item's own model are not placeholders; placeholders always carry commas.
            if (name.find(',') == std::string::npos) continue;
            const std::vector<std::string> p = split(name, ',');
            std::string id = p[0];
            // One leading "C" is not part of the id: "C12,front,1" is looked up as item "12".
            if (!id.empty() && id[0] == 'C') id = id.substr(1);
            static const std::set<std::string> kNodes = {"front", "ahead", "behind", "back"};
            // The count has to stay first: the tests after it read p[1] and p[2], and they are
            // reached only when there are exactly three parts. The last part must be digits alone,
            // so "1a", "-1" and an empty part are refused.
            if (p.size() != 3 || !ids.count(id) || !kNodes.count(p[1]) || p[2].empty() ||
                p[2].find_first_not_of("0123456789") != std::string::npos)
                error(source + ": the nested placeholder \"" + name +
                      "\" must read id,front|ahead|behind|back,attachType");
            checkNested(child, ids, source);
        }
    }

    const FinishOptions& o_;
    // Kept sorted by bundle name, so the manifest's input and the messages of the checks do not
    // depend on the order in which the indexes were given.
    std::map<std::string, BundleIndex> bundles_;
    std::map<std::string, json> trees_;
    int errors_ = 0;
};

}  // namespace

// Gives 0 when no error was found and the stamp was written, otherwise 1, ready to be used as an
// exit code.
int runFinish(const FinishOptions& options) {
    return Finisher(options).run();
}

}  // namespace content
