#pragma once
// What an archive's save and load are measured against, and its size: the bare gzip of the archive's JSON
// text at the level every save uses, and the bare gunzip plus parse of the archive file.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/save/Compressor.hpp"
#include "core/save/SaveManager.hpp"
#include "host/files.hpp"

namespace archive_reference {

// The archive file as it stands, and its text; none when there is no readable archive.
struct Archive {
    Compressor::Bytes bytes;
    std::string text;
};

inline std::optional<Archive> Read() {
    std::optional<host::Bytes> bytes = SaveManager::Instance().LoadArchive();
    if (!bytes) return std::nullopt;
    host::Result<std::string> text = Compressor::UnCompress(*bytes);
    if (!text) return std::nullopt;
    return Archive{std::move(*bytes), std::move(text).value()};
}

// The records of every list of the archive: the places', the storage box's and the vehicles'.
inline int CountRecords(const std::string& text) {
    const nlohmann::json archive = nlohmann::json::parse(text, nullptr, false);
    if (!archive.is_object()) return 0;
    int records = 0;
    if (auto maps = archive.find("mapsData"); maps != archive.end() && maps->is_array()) {
        for (const auto& place : *maps) {
            if (auto data = place.find("data"); data != place.end() && data->is_array()) {
                records += static_cast<int>(data->size());
            }
        }
    }
    for (const char* list : {"sbData", "elevatorData", "estateCarData", "cableCarData"}) {
        if (auto found = archive.find(list); found != archive.end() && found->is_array()) {
            records += static_cast<int>(found->size());
        }
    }
    return records;
}

// The archive's size as counters: "records", "json_bytes", "gz_bytes".
inline void CountSize(benchmark::State& state, const Archive& archive) {
    state.counters["records"] = CountRecords(archive.text);
    state.counters["json_bytes"] = static_cast<double>(archive.text.size());
    state.counters["gz_bytes"] = static_cast<double>(archive.bytes.size());
}

// While it lives, saves write the archive file without syncing it: what a save costs apart from the
// disk's flush.
class UnsyncedWrites {
  public:
    UnsyncedWrites() {
        SaveManager::Instance().fileSystem.writeAtomic =
            [](const std::string& path, const host::Bytes& bytes) { return host::files::write(path, bytes); };
    }
    ~UnsyncedWrites() { SaveManager::Instance().fileSystem = SaveManager::FileSystem::Host(); }
    UnsyncedWrites(const UnsyncedWrites&) = delete;
    UnsyncedWrites& operator=(const UnsyncedWrites&) = delete;
};

// While it lives, saves hand the archive's bytes to memory instead of the disk: the save's own work, apart
// from the file system's.
class WritesInMemory {
  public:
    WritesInMemory() {
        SaveManager::FileSystem& files = SaveManager::Instance().fileSystem;
        files.writeAtomic = [this](const std::string&, const host::Bytes& bytes) {
            written_ = bytes;
            return host::Status{};
        };
        files.rename = [](const std::string&, const std::string&) { return host::Status{}; };
    }
    ~WritesInMemory() { SaveManager::Instance().fileSystem = SaveManager::FileSystem::Host(); }
    WritesInMemory(const WritesInMemory&) = delete;
    WritesInMemory& operator=(const WritesInMemory&) = delete;

  private:
    host::Bytes written_;
};

inline void BareGzip(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(Compressor::Compress(text));
}

inline void BareGunzipAndParse(benchmark::State& state, const Compressor::Bytes& bytes) {
    for (auto _ : state) {
        auto text = Compressor::UnCompress(bytes);
        benchmark::DoNotOptimize(nlohmann::json::parse(text.value()));
    }
}

}  // namespace archive_reference
