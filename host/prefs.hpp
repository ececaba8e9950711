#pragma once
// Persistent preferences: string, int and float values by key, kept in "prefs.json" in the data folder and
// written atomically on every change.
#include <optional>
#include <string>

namespace host::prefs {

bool hasKey(const std::string& key);
// True when the file of this launch was there but could not be read (damaged, empty, not an object): its
// values read as absent, which says nothing of what they were.
bool fileUnreadable();
// The value when the key holds a text; none when absent or of another type.
std::optional<std::string> findString(const std::string& key);
std::string getString(const std::string& key, const std::string& fallback = "");
int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0.0f);
void setString(const std::string& key, const std::string& value);
void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void deleteKey(const std::string& key);
// Forgets the in-memory copy so the next read loads the file again (a restart, in tests).
void reload();

}  // namespace host::prefs
