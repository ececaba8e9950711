#pragma once
// Owns the archive file "archive_1.0" in the persistent data folder and the two preferences.
// A save rotates the previous good file to "archive_1.0.bak" and writes the new one crash-safely; a load
// that meets an unreadable file sets it aside (".unreadable") and falls back to the backup. Nothing of a
// town is deleted but by the player: the town of another game version is set aside (".old"), and so is a
// file a load could read only in part (".partial"), before a save replaces it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/events/Singleton.hpp"
#include "core/save/JsonValue.hpp"
#include "host/files.hpp"

class SaveManager : public Singleton<SaveManager> {
  public:
    static constexpr const char* ARCHIVE_KEY = "archive_1.0";
    static constexpr const char* BACKUP_SUFFIX = ".bak";
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
    static constexpr const char* OTHER_VERSION_SUFFIX = ".old";
    static constexpr const char* PARTIAL_SUFFIX = ".partial";
    static constexpr const char* GAME_VERSION = "gameVersion";
    static constexpr const char* MAP_VIEW_LAMP_OPEN = "mapViewLampOpen";

    // The file steps of a save and a load; the host's files by default, replaceable to test interruptions.
    struct FileSystem {
        std::function<bool(const std::string&)> exists;
        std::function<host::Result<host::Bytes>(const std::string&)> read;
        std::function<host::Status(const std::string&, const host::Bytes&)> writeAtomic;
        std::function<host::Status(const std::string&, const std::string&)> rename;
        std::function<host::Status(const std::string&)> remove;
        std::function<host::Status(const std::string&)> makeFolder;

        static FileSystem Host();
    };

    // What the stored "gameVersion" says of the archive, against the game's own version.
    enum class VersionCheck { Same, Other, Unknown };

    // What a load found.
    struct ArchiveDocument {
        enum class State { NoFile, Document, Unreadable };
        State state = State::NoFile;
        JsonValue document;
    };

    FileSystem fileSystem = FileSystem::Host();

    // Writes the gzip of the text; false (with the old file whole) when it could not.
    bool SaveArchive(const std::string& data);
    // The archive file's bytes, or none when it does not exist.
    std::optional<host::Bytes> LoadArchive();
    // The archive's document: the file's, else the backup's; unreadable files are set aside.
    ArchiveDocument LoadArchiveDocument();
    // Deletes the archive and its backup.
    void ClearArchive();
    std::string GetArchiveKey() const { return ARCHIVE_KEY; }
    std::string GetArchivePath() const;
    std::string GetBackupPath() const { return GetArchivePath() + BACKUP_SUFFIX; }

    // Copies the file the last load read to a name of its own, so what that load could not read stays
    // recoverable once a save has replaced the file.
    void KeepReadFileAside();

    // Unknown when the preferences cannot be read or the version is not a text; an absent version is Other.
    VersionCheck CheckGameVersion(const std::string& version) const;
    // Moves the archive and its backup aside under names of their own, so the town they hold stays
    // recoverable.
    void SetAsideArchive();

    std::string gameVersion() const;
    void gameVersion(const std::string& value);
    bool IsMapViewLampOpen() const;
    void IsMapViewLampOpen(bool value);

    void SaveInt(const std::string& key, int value);
    int GetInt(const std::string& key) const;
    void SaveFloat(const std::string& key, float value);
    float GetFloat(const std::string& key) const;
    void SaveString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key) const;

  private:
    bool WriteData(const std::string& path, const host::Bytes& bytes);
    std::optional<host::Bytes> LoadData(const std::string& path);
    void DeleteData(const std::string& path);
    void SetAside(const std::string& path, const char* suffix);
    // The path with the suffix, numbered past the files already there.
    std::string AsideName(const std::string& path, const char* suffix) const;

    std::string readPath_;
};
