/*
 * Saves text as a compressed archive file and loads it back as a JSON document, with one backup
 * beside it. A save renames the current file to the backup name and then writes the new one; a
 * load tries the file first and the backup second, and moves what it cannot decode out of the way.
 * The load remembers in readPath_ which file it used, and KeepReadFileAside depends on that, so it
 * has to run after a load and before the next save. The remaining methods pass small values to the
 * host preferences.
 */
#include "core/save/SaveManager.hpp"

#include "core/base/ClientConfig.hpp"
#include "core/save/Compressor.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"

SaveManager::FileSystem SaveManager::FileSystem::Host() {
    return FileSystem{
        [](const std::string& path) { return host::files::exists(path); },
        [](const std::string& path) { return host::files::read(path); },
        [](const std::string& path, const host::Bytes& bytes) {
            return host::files::writeAtomic(path, bytes);
        },
        [](const std::string& from, const std::string& to) { return host::files::rename(from, to); },
        [](const std::string& path) { return host::files::remove(path); },
        [](const std::string& path) { return host::files::makeFolder(path); },
    };
}

std::string SaveManager::GetArchivePath() const {
    return ClientConfig::GetPersistentPath(ARCHIVE_KEY);
}

bool SaveManager::SaveArchive(const std::string& data) {
    return WriteData(GetArchivePath(), Compressor::Compress(data));
}

// Gives the bytes as stored, still compressed, and does not turn to the backup;
// LoadArchiveDocument does both the decoding and the fallback.
std::optional<host::Bytes> SaveManager::LoadArchive() {
    return LoadData(GetArchivePath());
}

void SaveManager::ClearArchive() {
    DeleteData(GetArchivePath());
    // A backup left behind would bring the wiped town back at the next load.
    DeleteData(GetBackupPath());
}

// Makes the folder, rotates the old file, then writes. A failure to make the folder returns before
// any file has been touched.
bool SaveManager::WriteData(const std::string& path, const host::Bytes& bytes) {
    auto fail = [](const std::string& reason) {
        host::logError("保存数据时发生异常：" + reason);
        return false;
    };
    // The folder keeps its slash: "a/b" gives "a/". Without a slash, npos + 1 wraps to 0, the
    // folder is empty and the step below is skipped.
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    if (!folder.empty() && !fileSystem.exists(folder)) {
        if (auto made = fileSystem.makeFolder(folder); !made) return fail(made.error());
    }
    // The previous good file becomes the backup; until the new file is in place a load finds the backup.
    bool rotated = false;
    // With no current file nothing is rotated, so a backup left by an interrupted save survives
    // until the new file is written. A failed rename is only logged: saving the new data matters
    // more than having a backup of the old.
    if (fileSystem.exists(path)) {
        auto moved = fileSystem.rename(path, path + BACKUP_SUFFIX);
        if (moved)
            rotated = true;
        else
            host::logWarning("存档备份失败：" + moved.error());
    }
    if (auto written = fileSystem.writeAtomic(path, bytes); !written) {
        // Puts the old file back under its own name. This is done only if this call moved it,
        // otherwise an older backup would be passed off as the current archive.
        if (rotated) fileSystem.rename(path + BACKUP_SUFFIX, path);
        return fail(written.error());
    }
    return true;
}

std::optional<host::Bytes> SaveManager::LoadData(const std::string& path) {
    // A missing file is a normal answer and is not logged, unlike a failed read.
    if (!fileSystem.exists(path)) return std::nullopt;
    auto bytes = fileSystem.read(path);
    if (!bytes) {
        host::logError("读取存档时发生异常：" + bytes.error());
        return std::nullopt;
    }
    return std::move(bytes).value();
}

void SaveManager::DeleteData(const std::string& path) {
    if (!fileSystem.exists(path)) return;
    if (auto removed = fileSystem.remove(path); !removed)
        host::logError("删除存档时发生异常：" + removed.error());
}

namespace {

// Unpacks, parses and checks one file's bytes. Each way of returning none leaves its reason in
// failure, which the caller logs.
std::optional<JsonValue> Decode(const host::Bytes& bytes, std::string& failure) {
    auto text = Compressor::UnCompress(bytes);
    if (!text) {
        failure = text.error();
        return std::nullopt;
    }
    auto document = JsonValue::Parse(*text, &failure);
    // Valid JSON such as [] or 5 is refused too, so a caller that gets a document can rely on an
    // object at the root.
    if (document && !document->IsObject()) {
        failure = "the root is not an object";
        return std::nullopt;
    }
    return document;
}

}  // namespace

// The first file set aside gets the plain suffix, as in "archive_1.0.unreadable", and the next
// gets "archive_1.0.unreadable.2", so earlier ones are kept. The bound on n ends the search.
std::string SaveManager::AsideName(const std::string& path, const char* suffix) const {
    std::string target = path + suffix;
    for (int n = 2; fileSystem.exists(target) && n < 1000; ++n)
        target = path + suffix + "." + std::to_string(n);
    return target;
}

void SaveManager::SetAside(const std::string& path, const char* suffix) {
    std::string target = AsideName(path, suffix);
    // If the rename fails, the file stays where it was and the load carries on.
    if (auto moved = fileSystem.rename(path, target); !moved) {
        host::logError("无法另存损坏的存档：" + path + " " + moved.error());
        return;
    }
    host::logError("存档已另存为：" + target);
}

void SaveManager::KeepReadFileAside() {
    // readPath_ is empty before the first load and after one that found no document, so there is
    // nothing to copy then.
    if (readPath_.empty() || !fileSystem.exists(readPath_)) return;
    // Named after the archive even when the backup was read: the copy is "archive_1.0.partial",
    // not "archive_1.0.bak.partial".
    std::string target = AsideName(GetArchivePath(), PARTIAL_SUFFIX);
    auto bytes = fileSystem.read(readPath_);
    // A copy rather than a rename, so the file remains in place for later loads and for the next
    // save to rotate.
    host::Status copied =
        bytes ? fileSystem.writeAtomic(target, *bytes) : host::Status::failure(bytes.error());
    if (!copied) {
        host::logError("无法另存存档：" + readPath_ + " " + copied.error());
        return;
    }
    host::logError("存档已另存为：" + target);
}

SaveManager::ArchiveDocument SaveManager::LoadArchiveDocument() {
    ArchiveDocument result;
    // Cleared first, so a load that finds nothing does not leave the path of an earlier one.
    readPath_.clear();
    for (const std::string& path : {GetArchivePath(), GetBackupPath()}) {
        if (!fileSystem.exists(path)) {
            // Saves will fail there too; the log says why.
            if (host::files::isFolder(path))
                host::logError("存档数据异常：" + path + " is a folder, not a file");
            continue;
        }
        // Set as soon as a file exists and replaced only on success. NoFile therefore means that
        // neither file was there, while a broken archive without a usable backup ends as
        // Unreadable.
        result.state = ArchiveDocument::State::Unreadable;
        std::string failure;
        std::optional<JsonValue> document;
        if (auto bytes = fileSystem.read(path))
            document = Decode(*bytes, failure);
        else
            failure = bytes.error();
        if (document) {
            if (path == GetBackupPath()) host::logWarning("存档文件缺失或损坏，已读取备份：" + path);
            result.state = ArchiveDocument::State::Document;
            readPath_ = path;
            result.document = std::move(*document);
            return result;
        }
        host::logError("存档数据异常：" + path + " " + failure);
        // Moving the broken file away also protects the backup: left in place, it would be renamed
        // over the good backup by the next save.
        SetAside(path, UNREADABLE_SUFFIX);
    }
    return result;
}

SaveManager::VersionCheck SaveManager::CheckGameVersion(const std::string& version) const {
    // Tested before the key, so that unreadable preferences are not taken for an absent version,
    // which would count as Other.
    if (host::prefs::fileUnreadable()) return VersionCheck::Unknown;
    if (!host::prefs::hasKey(GAME_VERSION)) return VersionCheck::Other;
    std::optional<std::string> stored = host::prefs::findString(GAME_VERSION);
    if (!stored) return VersionCheck::Unknown;
    return *stored == version ? VersionCheck::Same : VersionCheck::Other;
}

// Both files have to go, since a load would otherwise pick up the backup of the other version's
// town.
void SaveManager::SetAsideArchive() {
    for (const std::string& path : {GetArchivePath(), GetBackupPath()})
        if (fileSystem.exists(path)) SetAside(path, OTHER_VERSION_SUFFIX);
}

std::string SaveManager::gameVersion() const {
    return host::prefs::getString(GAME_VERSION, "");
}
void SaveManager::gameVersion(const std::string& value) {
    host::prefs::setString(GAME_VERSION, value);
}
bool SaveManager::IsMapViewLampOpen() const {
    return host::prefs::getInt(MAP_VIEW_LAMP_OPEN, 0) != 0;
}
void SaveManager::IsMapViewLampOpen(bool value) {
    host::prefs::setInt(MAP_VIEW_LAMP_OPEN, value ? 1 : 0);
}

// These keys share one store with GAME_VERSION and MAP_VIEW_LAMP_OPEN, so a caller's key must
// differ from those two.
void SaveManager::SaveInt(const std::string& key, int value) {
    host::prefs::setInt(key, value);
}
// An absent key reads as 0, the same as a stored 0; GetFloat does likewise.
int SaveManager::GetInt(const std::string& key) const {
    return host::prefs::getInt(key, 0);
}
void SaveManager::SaveFloat(const std::string& key, float value) {
    host::prefs::setFloat(key, value);
}
float SaveManager::GetFloat(const std::string& key) const {
    return host::prefs::getFloat(key, 0.0f);
}
void SaveManager::SaveString(const std::string& key, const std::string& value) {
    host::prefs::setString(key, value);
}
std::string SaveManager::GetString(const std::string& key) const {
    return host::prefs::getString(key, "");
}
