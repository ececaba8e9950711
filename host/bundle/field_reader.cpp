/*
 * Turns the JSON fields of one component into typed values, giving a fallback and a warning when a
 * value has the wrong form. The getters go through find(), which also notes the name in asked_, so
 * unusedFields() can tell afterwards which keys were not read. Asset references are looked up in
 * the owning template, object references from the root object. Nested records get readers of their
 * own with the same owner and root. A reader points at its JSON instead of copying it, so the JSON
 * must outlive it.
 */
#include "host/bundle/field_reader.hpp"

#include <algorithm>
#include <cmath>

#include "host/bundle/template.hpp"
#include "host/log.hpp"

namespace host {
namespace {

using Json = nlohmann::json;

// Read as a double first, so that a value too large for a float, such as 1e39, is refused before
// the cast. `out` is written only on success, which lets getFloat() preset it with the fallback.
bool finiteNumber(const Json& value, float& out) {
    if (!value.is_number()) return false;
    double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
    out = static_cast<float>(d);
    return true;
}

// Up to `count` finite numbers from an array of `min`..`count` numbers.
bool numbers(const Json& value, float* out, std::size_t min, std::size_t count) {
    if (!value.is_array() || value.size() < min || value.size() > count) return false;
    // Collected here first so that a bad element leaves `out` untouched. The size limits `count`
    // to 4.
    float read[4];
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!finiteNumber(value[i], read[i])) return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) out[i] = read[i];
    return true;
}

// One shared object that lives as long as the program, so readers can keep a pointer to it when
// there is no record to read.
const Json& emptyObject() {
    static const Json empty = Json::object();
    return empty;
}

}  // namespace

// Fields that are not an object are replaced by the empty one, so each lookup then finds nothing
// and the getters return their fallbacks.
FieldReader::FieldReader(const Json& fields, const Template* owner, Object* root, std::string where)
    : fields_(fields.is_object() ? &fields : &emptyObject()),
      owner_(owner),
      root_(root),
      where_(std::move(where)) {}

// Notes the name even when the field is missing, and only once however often it is asked for. The
// pointer leads into the JSON and is null for a missing key; a field holding JSON null gives a
// pointer that is not null.
const Json* FieldReader::find(std::string_view name) const {
    if (std::find(asked_.begin(), asked_.end(), name) == asked_.end()) asked_.emplace_back(name);
    auto found = fields_->find(name);
    return found == fields_->end() ? nullptr : &*found;
}

const Json* FieldReader::raw(std::string_view name) const {
    return find(name);
}

// Meaningful only after the setter has run. has() and raw() count as reading too, and for a nested
// record only its own name counts here, as its inner fields are noted by the nested reader.
std::vector<std::string> FieldReader::unusedFields() const {
    std::vector<std::string> unused;
    for (const auto& [key, value] : fields_->items()) {
        if (std::find(asked_.begin(), asked_.end(), key) == asked_.end()) unused.push_back(key);
    }
    return unused;
}

bool FieldReader::has(std::string_view name) const {
    return find(name) != nullptr;
}

void FieldReader::warn(std::string_view name, std::string_view problem) const {
    logWarning(where_ + " field \"" + std::string(name) + "\" " + std::string(problem));
}

float FieldReader::getFloat(std::string_view name, float fallback) const {
    const Json* value = find(name);
    float out = fallback;
    if (value && !finiteNumber(*value, out)) {
        warn(name, "is not a number");
        return fallback;
    }
    return out;
}

int FieldReader::getInt(std::string_view name, int fallback) const {
    const Json* value = find(name);
    if (!value) return fallback;
    // Unsigned and signed integers are tested apart, so a value beyond the signed 64-bit range is
    // not mistaken for a negative one. 3.0 is refused as well, because the JSON library holds it
    // as a floating-point number.
    bool fits = value->is_number_unsigned()
                    ? value->get<unsigned long long>() <= INT32_MAX
                    : value->is_number_integer() && value->get<long long>() >= INT32_MIN &&
                          value->get<long long>() <= INT32_MAX;
    if (fits) return static_cast<int>(value->get<long long>());
    warn(name, "is not a whole number");
    return fallback;
}

bool FieldReader::getBool(std::string_view name, bool fallback) const {
    const Json* value = find(name);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    warn(name, "is not true or false");
    return fallback;
}

std::string FieldReader::getString(std::string_view name, std::string fallback) const {
    const Json* value = find(name);
    if (!value) return fallback;
    if (value->is_string()) return value->get<std::string>();
    warn(name, "is not a text");
    return fallback;
}

Vec2 FieldReader::getVec2(std::string_view name, Vec2 fallback) const {
    const Json* value = find(name);
    float v[2];
    if (!value) return fallback;
    if (!numbers(*value, v, 2, 2)) {
        warn(name, "is not [x, y]");
        return fallback;
    }
    return {v[0], v[1]};
}

Vec3 FieldReader::getVec3(std::string_view name, Vec3 fallback) const {
    const Json* value = find(name);
    // Preset because numbers() writes only the elements present: [1, 2] with a fallback z of 5
    // gives (1, 2, 5).
    float v[3] = {fallback.x, fallback.y, fallback.z};
    if (!value) return fallback;
    if (!numbers(*value, v, 2, 3)) {
        warn(name, "is not [x, y] or [x, y, z]");
        return fallback;
    }
    return {v[0], v[1], v[2]};
}

Color FieldReader::getColor(std::string_view name, Color fallback) const {
    const Json* value = find(name);
    // Three elements mean an opaque colour: alpha is then 1, not the fallback's alpha. The
    // fallback counts in full only when the field is missing or malformed.
    float v[4] = {fallback.r, fallback.g, fallback.b, 1.0f};
    if (!value) return fallback;
    if (!numbers(*value, v, 3, 4)) {
        warn(name, "is not [r, g, b] or [r, g, b, a]");
        return fallback;
    }
    return Color{v[0], v[1], v[2], v[3]}.clamped();
}

std::vector<float> FieldReader::getFloats(std::string_view name) const {
    std::vector<float> out;
    const Json* value = find(name);
    if (!value) return out;
    bool good = value->is_array();
    // Stops at the first bad element. The list is all or nothing, so what was gathered by then is
    // cleared below.
    for (std::size_t i = 0; good && i < value->size(); ++i) {
        float f = 0;
        good = finiteNumber((*value)[i], f);
        out.push_back(f);
    }
    if (!good) {
        warn(name, "is not a list of numbers");
        out.clear();
    }
    return out;
}

std::vector<int> FieldReader::getInts(std::string_view name) const {
    std::vector<int> out;
    // Limited to 2e9 either way so that the result fits an int. Rounding is to the nearest, halves
    // away from zero: 2.5 gives 3 and -2.5 gives -3. Numbers pass through float, so whole numbers
    // above 16777216 may lose their last digits.
    for (float f : getFloats(name))
        out.push_back(static_cast<int>(std::lround(std::fmax(std::fmin(f, 2.0e9f), -2.0e9f))));
    return out;
}

std::vector<std::string> FieldReader::getStrings(std::string_view name) const {
    std::vector<std::string> out;
    const Json* value = find(name);
    if (!value) return out;
    bool good = value->is_array();
    for (std::size_t i = 0; good && i < value->size(); ++i) {
        good = (*value)[i].is_string();
        if (good) out.push_back((*value)[i].get<std::string>());
    }
    if (!good) {
        warn(name, "is not a list of texts");
        out.clear();
    }
    return out;
}

// Reads {"object": "path"}, where an empty path means the root itself. JSON null is a deliberate
// "no object" and gives null without a warning, unlike a value of the wrong form or a path that
// finds nothing.
Object* FieldReader::objectOf(const Json& value, std::string_view name) const {
    if (value.is_null()) return nullptr;
    auto path = value.is_object() ? value.find("object") : value.end();
    if (path == value.end() || !path->is_string()) {
        warn(name, "is not an object reference");
        return nullptr;
    }
    const std::string& text = path->get_ref<const std::string&>();
    Object* object = !root_ ? nullptr : text.empty() ? root_ : root_->find(text);
    if (!object) warn(name, "names no object \"" + text + "\"");
    return object;
}

Object* FieldReader::getObject(std::string_view name) const {
    const Json* value = find(name);
    return value ? objectOf(*value, name) : nullptr;
}

std::vector<Object*> FieldReader::getObjects(std::string_view name) const {
    std::vector<Object*> out;
    const Json* value = find(name);
    if (!value) return out;
    if (!value->is_array()) {
        warn(name, "is not a list of object references");
        return out;
    }
    // A failed or null item still adds a null, so positions match the JSON list and callers must
    // expect null elements.
    for (const Json& item : *value) out.push_back(objectOf(item, name));
    return out;
}

// Looks the reference up in the template's resolved assets and loads nothing itself. Without an
// owner the result is null.
std::shared_ptr<Asset> FieldReader::assetOf(const Json& value, std::string_view name) const {
    if (value.is_null()) return nullptr;
    bundle::AssetReference ref;
    if (!bundle::asAssetReference(value, ref)) {
        warn(name, "is not an asset reference");
        return nullptr;
    }
    // The template resolved (and warned about) every reference when it was loaded.
    return owner_ ? owner_->resolve(ref) : nullptr;
}

std::shared_ptr<Asset> FieldReader::getAsset(std::string_view name) const {
    const Json* value = find(name);
    return value ? assetOf(*value, name) : nullptr;
}

std::shared_ptr<Sprite> FieldReader::spriteOf(const Json& value, std::string_view name) const {
    auto asset = assetOf(value, name);
    auto sprite = assetAs<SpriteAsset>(asset);
    // Warns only when there is an asset of the wrong kind; a null one was either meant or already
    // reported.
    if (asset && !sprite) warn(name, "names an asset that is not a sprite");
    return sprite ? sprite->sprite() : nullptr;
}

std::shared_ptr<Sprite> FieldReader::getSprite(std::string_view name) const {
    const Json* value = find(name);
    return value ? spriteOf(*value, name) : nullptr;
}

std::vector<std::shared_ptr<Sprite>> FieldReader::getSprites(std::string_view name) const {
    std::vector<std::shared_ptr<Sprite>> out;
    const Json* value = find(name);
    if (!value) return out;
    if (!value->is_array()) {
        warn(name, "is not a list of sprite references");
        return out;
    }
    // Null sprites are kept so that the list lines up with the JSON, as in getObjects().
    for (const Json& item : *value) out.push_back(spriteOf(item, name));
    return out;
}

std::shared_ptr<AtlasData> FieldReader::getAtlas(std::string_view name) const {
    auto asset = getAsset(name);
    auto atlas = assetAs<AtlasData>(asset);
    if (asset && !atlas) warn(name, "names an asset that is not an atlas");
    return atlas;
}

FieldReader FieldReader::getStruct(std::string_view name) const {
    const Json* value = find(name);
    // Only warns: the constructor below puts the empty object in place of a value that is not a
    // record, so the caller gets a usable reader in each case.
    if (value && !value->is_object()) warn(name, "is not a record of fields");
    return FieldReader(value ? *value : emptyObject(), owner_, root_, where_ + "." + std::string(name));
}

std::vector<FieldReader> FieldReader::getStructList(std::string_view name) const {
    std::vector<FieldReader> out;
    const Json* value = find(name);
    if (!value) return out;
    if (!value->is_array()) {
        warn(name, "is not a list of records");
        return out;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        // The index goes into the name used in warnings, as in "frames[2]" for the third record.
        // An element that is not an object becomes an empty reader, which keeps the later ones in
        // position.
        out.emplace_back((*value)[i], owner_, root_,
                         where_ + "." + std::string(name) + "[" + std::to_string(i) + "]");
    }
    return out;
}

}  // namespace host
