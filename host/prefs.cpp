/*
 * Preferences live in one JSON object in memory, loaded lazily through values(), which every read
 * and write goes through. Setters change that object and then write the whole file again. A failed
 * write is logged and not reported to the caller, and the new value stays readable in memory.
 */
#include "host/prefs.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "host/files.hpp"
#include "host/log.hpp"

namespace host::prefs {
namespace {
struct Store {
    std::optional<nlohmann::json> values;
    std::string path;
    bool unreadable = false;
};

Store& store() {
    static Store s;
    return s;
}

// The in-memory copy, loaded on first use and again whenever the data folder has moved.
nlohmann::json& values() {
    Store& s = store();
    const std::string path = files::dataFolder() + "prefs.json";
    // Both must hold: reload() empties the values but leaves the path, and a moved data folder
    // changes the path.
    if (s.values && s.path == path) return *s.values;
    s.path = path;
    // Set before the file is touched, so every early return below hands out a valid empty object.
    s.values = nlohmann::json::object();
    s.unreadable = false;
    if (!files::exists(path)) return *s.values;
    Result<Bytes> bytes = files::read(path);
    if (!bytes) {
        logWarning("preferences unreadable, starting empty: " + bytes.error());
        s.unreadable = true;
        return *s.values;
    }
    // The last argument turns exceptions off; a syntax error yields a discarded value instead.
    nlohmann::json parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        logWarning("preferences file " + path + " is damaged, starting empty");
        s.unreadable = true;
        return *s.values;
    }
    *s.values = std::move(parsed);
    return *s.values;
}

void save() {
    const std::string text = values().dump(1);
    const Status made = files::makeFolder(files::dataFolder());
    // Without the folder no write is tried, and the folder's error is the one logged.
    Status written = made ? files::writeAtomic(store().path, Bytes(text.begin(), text.end())) : made;
    if (!written) logError("preferences not saved: " + written.error());
}
}  // namespace

bool hasKey(const std::string& key) {
    return values().contains(key);
}

bool fileUnreadable() {
    // Called for its load, so that the flag describes the file at the current path.
    values();
    return store().unreadable;
}

std::optional<std::string> findString(const std::string& key) {
    auto it = values().find(key);
    if (it == values().end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::string getString(const std::string& key, const std::string& fallback) {
    return findString(key).value_or(fallback);
}

int getInt(const std::string& key, int fallback) {
    auto it = values().find(key);
    // The stored type must match: 3 is returned, while 3.0 or "3" gives the fallback.
    return it != values().end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float getFloat(const std::string& key, float fallback) {
    auto it = values().find(key);
    // Whole numbers written as integers give the fallback. setFloat stores a floating-point value,
    // so 3.0f is saved as 3.0 and still found after a reload.
    return it != values().end() && it->is_number_float() ? it->get<float>() : fallback;
}

void setString(const std::string& key, const std::string& value) {
    values()[key] = value;
    save();
}

void setInt(const std::string& key, int value) {
    values()[key] = value;
    save();
}

void setFloat(const std::string& key, float value) {
    values()[key] = static_cast<double>(value);
    save();
}

void deleteKey(const std::string& key) {
    // Removing an absent key writes nothing.
    if (values().erase(key) > 0) save();
}

void reload() {
    store().values.reset();
}

}  // namespace host::prefs
