/*
 * Paints a built level or view with cairo straight from the bundle files, without running the
 * game. paint loads the object tree and the tables, then goes one of two ways. For a level,
 * walkWorld and walkItems collect sprites in draws_, and paintWorld sorts them by depth and paints
 * them; for a view, walkUi paints each node as it meets it. The counter order_ both breaks ties in
 * depth and sets how near the next item lies, so the order of the walks matters. Trees, sprites
 * and tinted copies are kept for reuse, and the destructor frees the surfaces.
 */
#include "content/preview/scene_painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "content/builder/scramble.hpp"
#include "core/config/RowFormat.hpp"
#include "host/bundle/bundle_format.hpp"

namespace content {
namespace {

using nlohmann::json;

std::vector<std::uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PngReader {
    const std::uint8_t* data;
    std::size_t size, at = 0;
};

cairo_status_t readPng(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    // cairo asks for exact lengths and has no way to take a shorter piece, so running past the end
    // is an error.
    if (r->at + length > r->size) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// A missing key, a short array and an entry that is not a number all come out as the fallback, so
// callers can pass what value() gives them unchecked.
double num(const json& v, std::size_t i, double fallback) {
    return v.is_array() && v.size() > i && v[i].is_number() ? v[i].get<double>() : fallback;
}

std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, by)) out.push_back(part);
    return out;
}

// cairo applies the call made last first, so a point is scaled, then turned, then moved. With
// position (2, 0), rotation 90 and scale (2, 2), the point (1, 0) goes to (2, 0), then (0, 2), and
// ends at (2, 2). The z of the position is left to the callers.
cairo_matrix_t localMatrix(const json& node) {
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, num(node.value("position", json::array()), 0, 0),
                                num(node.value("position", json::array()), 1, 0));
    cairo_matrix_rotate(&m, node.value("rotation", 0.0) * M_PI / 180.0);
    cairo_matrix_scale(&m, num(node.value("scale", json::array()), 0, 1),
                       num(node.value("scale", json::array()), 1, 1));
    return m;
}

// parent * local, in cairo's order (local applied first).
cairo_matrix_t compose(const cairo_matrix_t& parent, const cairo_matrix_t& local) {
    cairo_matrix_t out;
    cairo_matrix_multiply(&out, &local, &parent);
    return out;
}

const json* findComponent(const json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const json& c : node["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

const json* child(const json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const json& c : node["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

}  // namespace

ScenePainter::ScenePainter(std::string contentDir) : dir_(std::move(contentDir)) {}

ScenePainter::~ScenePainter() {
    // Nothing is freed twice: tinted hands out a sprite's own surface for a white tint without
    // putting it into tintCache_.
    for (auto& [b, list] : sprites_)
        for (auto& [n, s] : list)
            if (s.surface) cairo_surface_destroy(s.surface);
    for (auto& [k, s] : tintCache_) cairo_surface_destroy(s);
}

// The root object of the bundle's first template entry. Callers hold the pointer while other trees
// are added, so trees_ must be a container that leaves its values in place.
const json* ScenePainter::tree(const std::string& bundle) {
    if (auto it = trees_.find(bundle); it != trees_.end()) return &it->second;
    auto& bytes = files_[bundle];
    // tree and sprite share files_, so a bundle read for one serves the other.
    if (bytes.empty()) bytes = readAll(dir_ + "/" + bundle);
    auto contents = host::bundle::Contents::parse(bytes);
    if (!contents) return nullptr;
    for (std::size_t i = 0; i < contents->entries().size(); ++i) {
        if (contents->entries()[i].type != host::bundle::AssetType::Template) continue;
        auto payload = contents->payload(i);
        if (!payload) return nullptr;
        trees_[bundle] = json::parse(payload->begin(), payload->end())["root"];
        return &trees_[bundle];
    }
    return nullptr;
}

const ScenePainter::Sprite* ScenePainter::sprite(const std::string& bundle, const std::string& name) {
    auto& list = sprites_[bundle];
    if (auto it = list.find(name); it != list.end()) return it->second.surface ? &it->second : nullptr;
    // The entry is made before loading is tried. A failure further down leaves its surface null,
    // and the next call for the same name then returns null at once. draws_ keeps pointers to
    // these entries, so they must not move.
    Sprite& s = list[name];
    auto& bytes = files_[bundle];
    if (bytes.empty()) bytes = readAll(dir_ + "/" + bundle);
    auto contents = host::bundle::Contents::parse(bytes);
    if (!contents) return nullptr;
    const host::bundle::AssetType spriteType = host::bundle::AssetType::Sprite;
    const int at = contents->find(name, &spriteType);
    if (at < 0) return nullptr;
    auto payload = contents->payload(static_cast<std::size_t>(at));
    if (!payload) return nullptr;
    json meta = json::parse(payload->begin(), payload->end());
    s.pivotX = num(meta.value("pivot", json::array()), 0, 0.5);
    s.pivotY = num(meta.value("pivot", json::array()), 1, 0.5);
    s.ppu = meta.value("pixelsPerUnit", 100.0);
    const host::bundle::AssetType textureType = host::bundle::AssetType::Texture;
    const int tex = contents->find(meta.value("texture", ""), &textureType);
    if (tex < 0) return nullptr;
    auto png = contents->payload(static_cast<std::size_t>(tex));
    if (!png) return nullptr;
    PngReader reader{png->data(), png->size()};
    s.surface = cairo_image_surface_create_from_png_stream(readPng, &reader);
    // On bad data cairo returns an error surface, not null. It is released and set to null so that
    // it reads as a failed sprite.
    if (cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s.surface);
        s.surface = nullptr;
        return nullptr;
    }
    return &s;
}

// A copy of the sprite with every colour channel multiplied by the tint, as the sprite shaders do.
cairo_surface_t* ScenePainter::tinted(const Sprite& sprite, const Tint& tint) {
    // A white tint needs no copy. Callers do not own what they get: it belongs to sprites_ or
    // tintCache_.
    if (tint.r == 1 && tint.g == 1 && tint.b == 1 && tint.a == 1) return sprite.surface;
    char key[128];
    std::snprintf(key, sizeof key, "%p/%.3f/%.3f/%.3f/%.3f", static_cast<void*>(sprite.surface), tint.r,
                  tint.g, tint.b, tint.a);
    if (auto it = tintCache_.find(key); it != tintCache_.end()) return it->second;
    const int w = cairo_image_surface_get_width(sprite.surface),
              h = cairo_image_surface_get_height(sprite.surface);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(sprite.surface);
    const unsigned char* src = cairo_image_surface_get_data(sprite.surface);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const int srcStride = cairo_image_surface_get_stride(sprite.surface),
              dstStride = cairo_image_surface_get_stride(out);
    const double m[4] = {tint.b, tint.g, tint.r, tint.a};  // ARGB32 is B, G, R, A in memory on little-endian
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x) {
            // cairo's colour channels are already multiplied by alpha, so a tint's alpha must
            // scale them too, while the alpha byte gets it once, from m[3]. With tint r 0.5 and a
            // 0.5, a red byte of 200 becomes 50 and an alpha byte of 200 becomes 100.
            const double alphaScale = tint.a;
            const double v = src[y * srcStride + x] * m[x % 4] * ((x % 4) == 3 ? 1.0 : alphaScale);
            dst[y * dstStride + x] = static_cast<unsigned char>(std::clamp(v, 0.0, 255.0));
        }
    cairo_surface_mark_dirty(out);
    tintCache_[key] = out;
    return out;
}

bool ScenePainter::loadConfig() {
    auto bytes = readAll(dir_ + "/prefabs/config/gameconfig");
    auto contents = host::bundle::Contents::parse(bytes);
    if (!contents) return false;
    auto table = [&](const char* name) {
        std::vector<std::uint8_t> out;
        const int at = contents->find(name);
        if (at < 0) return out;
        auto payload = contents->payload(static_cast<std::size_t>(at));
        if (!payload) return out;
        out.assign(payload->begin(), payload->end());
        scrambleBytes(out);
        return out;
    };
    // The reads below report into this one string, and the result is good if it is empty at the
    // end.
    std::string failure;
    auto read = [&]<class Row>(const char* name, std::vector<Row>& rows) {
        auto b = table(name);
        MemoryStream stream(b.data(), b.size());
        rows = ReadTable<Row>(stream, Row::Fields(), failure);
    };
    std::vector<ItemData> items;
    read("item", items);
    for (auto& i : items) items_.push_back(std::make_shared<ItemData>(std::move(i)));
    read("body", body_);
    read("tops", tops_);
    read("pants", pants_);
    read("shoes", shoes_);
    return failure.empty();
}

// Adds the sprites of a node and all below it to draws_. path is the chain of names from the root,
// which is itself "", so a child is "Model" and its child "Model/Body"; overrides are looked up by
// it. An inactive node drops its whole subtree.
void ScenePainter::walkWorld(const json& node, const std::string& bundle, const cairo_matrix_t& parent,
                             double z, const std::string& path, const Overrides& overrides) {
    if (!node.value("active", true)) return;
    cairo_matrix_t local = localMatrix(node);
    double localZ = num(node.value("position", json::array()), 2, 0);
    auto over = overrides.find(path);
    if (over != overrides.end()) {
        const Override& o = over->second;
        if (o.hasPos || o.hasRotation) {
            json moved = node;
            if (o.hasPos) moved["position"] = json::array({o.x, o.y, localZ});
            if (o.hasRotation) moved["rotation"] = o.rotation;
            local = localMatrix(moved);
        }
        // Separate from hasPos, since a node can get its place from set and its depth from depth
        // in characterParts.
        if (o.hasZ) localZ = o.z;
    }
    const cairo_matrix_t world = compose(parent, local);
    // Depths just add up from parent to child; scale and rotation do not touch them.
    const double worldZ = z + localZ;
    const json* renderer = findComponent(node, "SpriteRenderer");
    if (renderer) {
        const json& fields = (*renderer)["fields"];
        std::string spriteBundle = bundle, spriteName;
        Tint tint;
        if (fields.contains("sprite") && fields["sprite"].is_object()) {
            spriteName = fields["sprite"].value("asset", "");
            spriteBundle = fields["sprite"].value("bundle", bundle);
        }
        if (fields.contains("color")) {
            const json& c = fields["color"];
            tint = {num(c, 0, 1), num(c, 1, 1), num(c, 2, 1), num(c, 3, 1)};
        }
        // An override replaces the tint together with the sprite, so the node's own colour no
        // longer counts.
        if (over != overrides.end() && over->second.hasSprite) {
            spriteBundle = over->second.bundle;
            spriteName = over->second.sprite;
            tint = over->second.tint;
        }
        if (const Sprite* s =
                spriteName.empty() ? nullptr : sprite(spriteBundle, host::bundle::toLower(spriteName))) {
            const double w = cairo_image_surface_get_width(s->surface) / s->ppu;
            const double h = cairo_image_surface_get_height(s->surface) / s->ppu;
            cairo_matrix_t image;
            // Takes pixels to world units with the pivot at the origin, and turns y over because
            // pixel rows run downwards. A 200 x 100 picture at 100 pixels per unit with a centred
            // pivot has its corner (0, 0) at (-1, 0.5) and (200, 100) at (1, -0.5).
            cairo_matrix_init_translate(&image, -s->pivotX * w, (1 - s->pivotY) * h);
            cairo_matrix_scale(&image, 1 / s->ppu, -1 / s->ppu);
            draws_.push_back({s, compose(world, image), worldZ, tint, order_++});
        }
    }
    if (node.contains("children"))
        for (const json& c : node["children"])
            walkWorld(c, bundle, world, worldZ,
                      path.empty() ? c.value("name", "") : path + "/" + c.value("name", ""), overrides);
}

// Collects what dressing the character changes in the shared model, keyed by node path, and leaves
// the tree itself as it is; walkWorld applies it. An id without a row in its table adds no sprite,
// so the template's stays.
ScenePainter::Overrides ScenePainter::characterParts(const ItemData& row) const {
    Overrides o;
    const std::string sheet = "prefabs/model/characterresmodel";
    auto tintOf = [](const Color32& c) { return Tint{c.r / 255.0, c.g / 255.0, c.b / 255.0, 1}; };
    const Tint skin = tintOf(row.bodyColor), hair = tintOf(row.hairColor), none;
    auto bodyRow = [&](const std::string& id) -> const BodyData* {
        for (const BodyData& b : body_)
            if (b.id == id) return &b;
        return nullptr;
    };
    // Touches just sprite, place and tint of the entry, so depth can add to the same path before
    // or after.
    auto set = [&](const std::string& path, const std::string& sprite, double x, double y, Tint tint) {
        Override& p = o[path];
        p.bundle = sheet;
        p.sprite = sprite;
        p.hasSprite = true;
        p.hasPos = true;
        p.x = x;
        p.y = y;
        p.tint = tint;
    };
    auto part = [&](const std::string& path, const std::string& id, Tint tint) {
        if (const BodyData* b = bodyRow(id)) set(path, b->sprite, b->spriteX, b->spriteY, tint);
    };
    // Units of 1e-5: -13 becomes -0.00013, far below the 0.01 per sprite by which walkItems sets
    // items apart, so these depths order the parts within one character.
    auto depth = [&](const std::string& path, double units) {
        o[path].hasZ = true;
        o[path].z = units * 1e-5;
    };
    const std::string B = "Model/Body/";
    // Trunk and limbs share one number: bodyId 2 asks for body2, leftUpperArm2, rightLowerLeg2 and
    // so on.
    const std::string n = std::to_string(row.bodyId);
    part(B + "Sprite", "body" + n, skin);
    part(B + "Head/Sprite", "head" + std::to_string(row.headId), skin);
    part(B + "Head/Face/Brow/Sprite", "brow" + std::to_string(row.browId), none);
    part(B + "Head/Face/Eye/Sprite", "eye" + std::to_string(row.eyeId), none);
    part(B + "Head/Face/Nose/Sprite", "nose" + std::to_string(row.noseId), none);
    part(B + "Head/Face/Mouth/Sprite", "mouth" + std::to_string(row.mouthId), none);
    part(B + "Head/Face/Feature/Sprite", "feature" + std::to_string(row.featureId), none);
    part(B + "Head/FrontHair/Sprite", "frontHair" + std::to_string(row.hairId), hair);
    part(B + "Head/BackHair/Sprite", "backHair" + std::to_string(row.hairId), hair);
    for (const char* side : {"Left", "Right"}) {
        const std::string s = side, lower = s == "Left" ? "left" : "right";
        part(B + s + "Hand/UpperArm/Sprite", lower + "UpperArm" + n, skin);
        part(B + s + "Hand/UpperArm/LowerArm/Sprite", lower + "LowerArm" + n, skin);
        part(B + s + "Leg/UpperLeg/Sprite", lower + "UpperLeg" + n, skin);
        part(B + s + "Leg/UpperLeg/LowerLeg/Sprite", lower + "LowerLeg" + n, skin);
        // The lower arm hangs below the upper arm in the tree, so it turns with it.
        o[B + s + "Hand/UpperArm"].hasRotation = true;
        o[B + s + "Hand/UpperArm"].rotation = 30;
        depth(B + s + "Hand/UpperArm", -1);
        depth(B + s + "Hand/UpperArm/Clothing", -2);
        depth(B + s + "Hand/UpperArm/LowerArm", -1);
        depth(B + s + "Hand/UpperArm/LowerArm/Clothing", -2);
        // Each depth is relative to the parent: the lower leg's 3 on the upper leg's -8 makes -5,
        // behind the upper leg, and its shoe lies at -6.
        depth(B + s + "Leg/UpperLeg", -8);
        depth(B + s + "Leg/UpperLeg/Clothing", -1);
        depth(B + s + "Leg/UpperLeg/LowerLeg", 3);
        depth(B + s + "Leg/UpperLeg/LowerLeg/Clothing", -2);
        depth(B + s + "Leg/UpperLeg/LowerLeg/Shoe", -1);
    }
    // An empty sprite name given to set would blank the node, as walkWorld draws nothing for it.
    // The tests on the optional pieces leave the template's picture instead.
    for (const TopsData& t : tops_) {
        if (t.id != row.topsId) continue;
        set(B + "Tops/Sprite", t.topsSprite, t.topsX, t.topsY, none);
        if (!t.topsBackSprite.empty())
            set(B + "Tops/Back/Sprite", t.topsBackSprite, t.topsBackX, t.topsBackY, none);
        if (!t.leftUpperSprite.empty())
            set(B + "LeftHand/UpperArm/Clothing/Sprite", t.leftUpperSprite, t.leftUpperX, t.leftUpperY, none);
        if (!t.leftLowerSprite.empty())
            set(B + "LeftHand/UpperArm/LowerArm/Clothing/Sprite", t.leftLowerSprite, t.leftLowerX,
                t.leftLowerY, none);
        if (!t.rightUpperSprite.empty())
            set(B + "RightHand/UpperArm/Clothing/Sprite", t.rightUpperSprite, t.rightUpperX, t.rightUpperY,
                none);
        if (!t.rightLowerSprite.empty())
            set(B + "RightHand/UpperArm/LowerArm/Clothing/Sprite", t.rightLowerSprite, t.rightLowerX,
                t.rightLowerY, none);
    }
    for (const PantsData& p : pants_) {
        if (p.id != row.pantsId) continue;
        set(B + "Pants/Sprite", p.pantsSprite, p.pantsX, p.pantsY, none);
        if (!p.pantsBackSprite.empty())
            set(B + "Pants/Back/Sprite", p.pantsBackSprite, p.pantsBackX, p.pantsBackY, none);
        if (!p.leftUpperSprite.empty())
            set(B + "LeftLeg/UpperLeg/Clothing/Sprite", p.leftUpperSprite, p.leftUpperX, p.leftUpperY, none);
        if (!p.leftLowerSprite.empty())
            set(B + "LeftLeg/UpperLeg/LowerLeg/Clothing/Sprite", p.leftLowerSprite, p.leftLowerX,
                p.leftLowerY, none);
        if (!p.rightUpperSprite.empty())
            set(B + "RightLeg/UpperLeg/Clothing/Sprite", p.rightUpperSprite, p.rightUpperX, p.rightUpperY,
                none);
        if (!p.rightLowerSprite.empty())
            set(B + "RightLeg/UpperLeg/LowerLeg/Clothing/Sprite", p.rightLowerSprite, p.rightLowerX,
                p.rightLowerY, none);
    }
    // Shoes are set without a test, so a row with an empty name shows no shoe on that foot.
    for (const ShoesData& s : shoes_) {
        if (s.id != row.shoesId) continue;
        set(B + "LeftLeg/UpperLeg/LowerLeg/Shoe/Sprite", s.leftSprite, s.leftX, s.leftY, none);
        set(B + "RightLeg/UpperLeg/LowerLeg/Shoe/Sprite", s.rightSprite, s.rightX, s.rightY, none);
    }
    // The depths the character code gives its parts (units of 1e-5, nearer is negative).
    depth(B + "Sprite", -10);
    depth(B + "Tops", -13);
    // Back pieces go behind the body at -10: the tops' back comes to -13 + 20 = 7, and the pants'
    // back to -11 + 18 = 7.
    depth(B + "Tops/Back", 20);
    depth(B + "Pants", -11);
    depth(B + "Pants/Back", 18);
    depth(B + "Head", -12);
    depth(B + "Head/Face", -1);
    for (const char* f : {"Brow", "Eye", "Nose", "Mouth"}) depth(B + "Head/Face/" + f, -1);
    // Relative to the head at -12: the front hair comes to -16, nearer than the eyes at -14, and
    // the back hair to 2, behind the body.
    depth(B + "Head/FrontHair", -4);
    depth(B + "Head/BackHair", 14);
    return o;
}

void ScenePainter::drawItem(const std::string& id, const cairo_matrix_t& at, double z) {
    const ItemData* row = nullptr;
    // The loop does not stop at a match, so of rows with the same id the last is used.
    for (const auto& r : items_)
        if (r->id == id) row = r.get();
    if (!row) return;
    const std::string bundle = "prefabs/model/" + host::bundle::toLower(row->model);
    const json* model = tree(bundle);
    if (!model) return;
    Overrides overrides;
    if (row->scriptType == 1) overrides = characterParts(*row);
    if (row->scriptType == 14) {
        Override& icon = overrides["Model/Icon"];
        icon.bundle = bundle;
        icon.sprite = std::to_string(row->type == 4 ? row->topsId : row->pantsId);
        icon.hasSprite = true;
    }
    json placed = *model;
    // The model's own root position is dropped so that the caller's matrix sets the place; its
    // rotation and scale remain.
    placed["position"] = json::array({0, 0, 0});
    walkWorld(placed, bundle, at, z, "", overrides);
}

// The placeholders below an "Item" node: each is drawn as its item, and its own children as the items
// attached to it, at the places the level gives them.
void ScenePainter::walkItems(const json& holder, const cairo_matrix_t& parent, double z) {
    if (!holder.contains("children")) return;
    for (const json& c : holder["children"]) {
        const cairo_matrix_t at = compose(parent, localMatrix(c));
        // order_ has grown by one for each sprite collected, so an item lies nearer than its
        // siblings before it: after 30 sprites, the first item of a holder at -0.5 gets -0.8, and
        // if it draws 3, the next gets -0.83. The placeholder's own z is not used.
        const double itemZ = z - 0.01 * order_;
        std::string id = split(c.value("name", ""), ',')[0];
        if (!id.empty() && id[0] == 'C') continue;
        drawItem(id, at, itemZ);
        walkItems(c, at, itemZ - 0.005);
    }
}

void ScenePainter::paintWorld(cairo_t* cr, double pixelsPerUnit, double left, double top) {
    // Far to near, so nearer sprites cover the rest; at equal depth the one collected later ends
    // on top.
    std::stable_sort(draws_.begin(), draws_.end(), [](const Draw& a, const Draw& b) {
        if (a.z != b.z) return a.z > b.z;
        return a.order < b.order;
    });
    cairo_matrix_t view;
    // left and top are the world point at the picture's upper left corner. With 50 pixels per unit
    // and top 10.24, the world point (2, 0) lands at pixel (100, 512).
    cairo_matrix_init_scale(&view, pixelsPerUnit, -pixelsPerUnit);
    cairo_matrix_translate(&view, -left, -top);
    for (const Draw& d : draws_) {
        cairo_save(cr);
        cairo_matrix_t m = compose(view, d.matrix);
        cairo_set_matrix(cr, &m);
        // The matrix must be in force before the source is set, as cairo fixes the source's place
        // by the matrix of that moment.
        cairo_set_source_surface(cr, tinted(*d.sprite, d.tint), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

// Lays out a node inside its parent's rectangle and paints it before its children, so later
// siblings cover earlier ones. Rectangles are given by their lower left corner with y upwards;
// canvasHeight turns them over for cairo. A node without a RectTransform takes the parent's
// rectangle.
void ScenePainter::walkUi(cairo_t* cr, const json& node, const std::string& bundle, double px, double py,
                          double pw, double ph, double canvasHeight) {
    if (!node.value("active", true)) return;
    double x0 = px, y0 = py, w = pw, h = ph;
    if (const json* rt = findComponent(node, "RectTransform")) {
        const json& f = (*rt)["fields"];
        const json amin = f.value("anchorMin", json::array({0.5, 0.5})),
                   amax = f.value("anchorMax", json::array({0.5, 0.5}));
        const json pivot = f.value("pivot", json::array({0.5, 0.5})),
                   pos = f.value("anchoredPosition", json::array({0, 0}));
        const json size = f.value("sizeDelta", json::array({0, 0}));
        // Anchors are fractions of the parent, and sizeDelta adds to the span between them. In a
        // parent 2732 wide from 0 with a centred pivot, anchors 0.5 and 0.5, size 400 and position
        // 100 give x0 = 1466 - 200 = 1266; anchors 0 and 1 with size -100 give a width of 2632
        // from x0 = 50.
        const double ax0 = px + num(amin, 0, 0.5) * pw, ax1 = px + num(amax, 0, 0.5) * pw;
        const double ay0 = py + num(amin, 1, 0.5) * ph, ay1 = py + num(amax, 1, 0.5) * ph;
        w = (ax1 - ax0) + num(size, 0, 0);
        h = (ay1 - ay0) + num(size, 1, 0);
        const double cx = ax0 + (ax1 - ax0) * num(pivot, 0, 0.5) + num(pos, 0, 0);
        const double cy = ay0 + (ay1 - ay0) * num(pivot, 1, 0.5) + num(pos, 1, 0);
        x0 = cx - num(pivot, 0, 0.5) * w;
        y0 = cy - num(pivot, 1, 0.5) * h;
    }
    // A horizontal scroll view shows its content from the map's first scroll position.
    double shift = 0;
    if (const json* scroll = findComponent(node, "ScrollRect");
        scroll && (*scroll)["fields"].value("horizontal", false)) {
        if (const json* area = child(node, "Area")) {
            const double areaW = num(
                findComponent(*area, "RectTransform")->at("fields").value("sizeDelta", json::array()), 0, w);
            // An area 5000 wide in a view of 2732 moves left by 2268 * 0.388, about 880. Equal
            // widths give no shift.
            shift = -(areaW - w) * 0.388;
        }
    }
    cairo_save(cr);
    // The clip holds until the restore at the end, so it also cuts the children.
    if (findComponent(node, "RectMask2D")) {
        cairo_rectangle(cr, x0, canvasHeight - (y0 + h), w, h);
        cairo_clip(cr);
    }
    if (const json* image = findComponent(node, "Image")) {
        const json& f = (*image)["fields"];
        // A bar filled to 0 shows nothing; any other fill amount is painted at full size.
        const bool empty = f.value("type", "") == "Filled" && f.value("fillAmount", 1.0) <= 0;
        if (f.contains("sprite") && f["sprite"].is_object() && !empty) {
            const std::string b = f["sprite"].value("bundle", bundle);
            if (const Sprite* s = sprite(b, f["sprite"].value("asset", ""))) {
                Tint tint;
                if (f.contains("color"))
                    tint = {num(f["color"], 0, 1), num(f["color"], 1, 1), num(f["color"], 2, 1),
                            num(f["color"], 3, 1)};
                const double iw = cairo_image_surface_get_width(s->surface),
                             ih = cairo_image_surface_get_height(s->surface);
                cairo_save(cr);
                cairo_translate(cr, x0, canvasHeight - (y0 + h));
                cairo_scale(cr, w / iw, h / ih);
                cairo_set_source_surface(cr, tinted(*s, tint), 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                // Stretched pictures keep their edge pixels instead of fading into the surrounding void.
                cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
                // Under cairo_paint the padding would spread the edge pixels over the whole
                // canvas, so just the picture's own rectangle is filled.
                cairo_rectangle(cr, 0, 0, iw, ih);
                cairo_fill(cr);
                cairo_restore(cr);
            }
        }
    }
    if (const json* text = findComponent(node, "Text")) {
        const json& f = (*text)["fields"];
        const std::string t = f.value("text", "");
        if (!t.empty()) {
            const json c = f.value("color", json::array({0, 0, 0, 1}));
            cairo_set_source_rgba(cr, num(c, 0, 0), num(c, 1, 0), num(c, 2, 0), num(c, 3, 1));
            cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, f.value("fontSize", 30.0));
            cairo_text_extents_t e;
            cairo_text_extents(cr, t.c_str(), &e);
            const std::string align = f.value("alignment", "Center");
            // Anything but Left and Right is centred, with x_bearing taken off so that the visible
            // ink is in the middle, not the pen position.
            const double tx = align == "Left"    ? x0
                              : align == "Right" ? x0 + w - e.width
                                                 : x0 + (w - e.width) / 2 - e.x_bearing;
            // The baseline goes half the text's height below the middle of the rectangle.
            // cairo_show_text does not wrap, so a text stays on one line.
            cairo_move_to(cr, tx, canvasHeight - (y0 + h / 2) + e.height / 2);
            cairo_show_text(cr, t.c_str());
        }
    }
    if (node.contains("children"))
        for (const json& c : node["children"]) {
            const bool isArea = shift != 0 && c.value("name", "") == "Area";
            walkUi(cr, c, bundle, x0 + (isArea ? shift : 0), y0, w, h, canvasHeight);
        }
    cairo_restore(cr);
}

// The path decides the way: what starts with prefabs/map/map is painted as a level, all else as a
// view. Use a painter for a single picture, as draws_, items_ and order_ are not emptied in
// between.
host::Status ScenePainter::paint(const std::string& bundle, const std::string& out) {
    const json* root = tree(bundle);
    if (!root) return host::Status::failure("no object tree in " + dir_ + "/" + bundle);
    if (!loadConfig()) return host::Status::failure("the configuration tables do not read");
    cairo_surface_t* surface = nullptr;
    if (bundle.rfind("prefabs/map/map", 0) == 0) {
        // The whole place, from its left end to its border; world y 0 at the bottom edge.
        const double ppu = 50, height = 10.24;
        // The border's x is the level's width: 40 gives a picture of 2000 x 512 pixels. Without a
        // border it is 32.
        double width = 32;
        if (const json* layer = child(*root, "SceneLayer"))
            if (const json* border = child(*layer, "Border"); border && border->contains("position"))
                width = (*border)["position"][0].get<double>();
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width * ppu),
                                             static_cast<int>(height * ppu));
        cairo_matrix_t identity;
        cairo_matrix_init_identity(&identity);
        json level = *root;
        // The level's own sprites come first, since the depth of the items counts from order_.
        walkWorld(level, bundle, identity, 0, "", {});
        const cairo_matrix_t sceneLayer = identity;
        if (const json* layer = child(*root, "SceneLayer"))
            if (const json* items = child(*layer, "Item"))
                walkItems(*items, compose(sceneLayer, localMatrix(*layer)), -0.5);
        // The characters whose first place this is, from the storage box's placeholders.
        const std::string mapId = bundle.substr(std::string("prefabs/map/map").size());
        if (const json* box = tree("prefabs/map/storagebox")) {
            const json* node = child(*box, "Floor");
            for (const char* name : {"Anchor", "Box", "Item"}) node = node ? child(*node, name) : nullptr;
            if (node && node->contains("children"))
                for (const json& c : (*node)["children"]) {
                    auto parts = split(c.value("name", ""), ',');
                    // Names read id,place,x,y; the place is compared as text with what follows
                    // prefabs/map/map in the path.
                    if (parts.size() != 4 || parts[1] != mapId) continue;
                    cairo_matrix_t at;
                    cairo_matrix_init_translate(&at, std::stod(parts[2]), std::stod(parts[3]));
                    drawItem(parts[0], at, -1.0 - 0.01 * order_);
                }
        }
        cairo_t* cr = cairo_create(surface);
        paintWorld(cr, ppu, 0, height);
        cairo_destroy(cr);
    } else {
        const double W = 2732, H = 1536, scale = 0.5;
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(W * scale),
                                             static_cast<int>(H * scale));
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
        cairo_paint(cr);
        cairo_scale(cr, scale, scale);
        walkUi(cr, *root, bundle, 0, 0, W, H, H);
        cairo_destroy(cr);
    }
    // An error that the surface met earlier comes out here too, as cairo hands back its status
    // instead of writing.
    const cairo_status_t status = cairo_surface_write_to_png(surface, out.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) return host::Status::failure("cannot write " + out);
    return {};
}

}  // namespace content
