// Feeds the archive loader arbitrary files. The first byte chooses the input's form: 0, the file's bytes as
// they stand (mostly refused by the gzip check); otherwise the rest is JSON text that is gzipped first, so
// the document reader and the record loaders see it.
#include <cstdint>
#include <string_view>

#include "core/config/ItemData.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/Compressor.hpp"
#include "core/save/SaveManager.hpp"
#include "host/log.hpp"

namespace {

host::Bytes input;

SceneModel& Model() {
    static SceneModel* model = [] {
        host::setLogSink([](host::LogLevel, std::string_view, void*) {}, nullptr);
        SaveManager::FileSystem files;
        files.exists = [](const std::string& path) {
            return path == SaveManager::Instance().GetArchivePath();
        };
        files.read = [](const std::string&) { return host::Result<host::Bytes>(input); };
        files.rename = [](const std::string&, const std::string&) { return host::Status(); };
        files.remove = [](const std::string&) { return host::Status(); };
        files.makeFolder = [](const std::string&) { return host::Status(); };
        files.writeAtomic = [](const std::string&, const host::Bytes&) { return host::Status(); };
        SaveManager::Instance().fileSystem = files;
        auto* created = new SceneModel();
        std::vector<ItemData> rows(3);
        rows[0].id = "cup";
        rows[1].id = "kid";
        rows[1].scriptType = 1;
        rows[2].id = "1";
        auto bytes = WriteTable(rows, ItemData::Fields());
        MemoryStream stream(bytes.data(), bytes.size());
        created->ParseItemConfig(stream);
        return created;
    }();
    return *model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SceneModel& model = Model();
    if (size == 0) return 0;
    if (data[0] == 0)
        input.assign(data + 1, data + size);
    else
        input = Compressor::Compress(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    model.LoadArchiveData(true);
    model.LoadArchiveData(2);
    model.GenerateItemIndex();
    return 0;
}
