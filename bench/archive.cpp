// Saving and loading a town of six places with 2000 item records, next to the bare gzip of the same JSON
// text and the bare gunzip plus parse of it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/ArchiveReference.hpp"
#include "core/model/ArchiveItem.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/JsonValue.hpp"
#include "core/save/SaveManager.hpp"
#include "host/files.hpp"

namespace {

// Dealt out by i % PLACES, 2000 records give places 1 and 2 334 each and the other four 333.
constexpr int RECORDS = 2000;
constexpr int PLACES = 6;

// Stands in for a placed item with nothing but its record, so a save packs the record without a
// running scene.
class BenchItem : public ArchiveItem {
  public:
    explicit BenchItem(std::shared_ptr<ItemArchiveData> record) { archiveData = std::move(record); }
    void PackData(JsonValue& obj) override { archiveData->PackData(obj); }
    void CheckCanPutOtherScene() override {}
    bool ParentIsCharacter() const override { return false; }
    bool HasSceneObject() const override { return true; }
};

// A town as a player leaves it: records spread over the six places, the current place live.
struct Town {
    // The town's own model, not SceneModel::Instance(); the data folder and SaveManager are still
    // shared by the process.
    SceneModel model;
    // Owns the items of place 1; items holds plain pointers to them, which stay valid as this
    // vector grows because each item is allocated on its own.
    std::vector<std::unique_ptr<BenchItem>> live;
    std::vector<ArchiveItem*> items;

    Town() {
        static const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "pebble-bench-archive";
        std::filesystem::create_directories(folder);
        host::files::setDataFolder(folder.string() + "/");
        for (int kind = 0; kind < 50; ++kind) {
            auto row = std::make_shared<ItemData>();
            row->id = "item_" + std::to_string(kind);
            row->scriptType = kind == 0 ? 1 : 30 + kind;
            model.itemConfig.push_back(row);
        }
        // The table is written from copies of the rows and parsed before any record is made, so
        // each record's itemData comes from the model's list as it stands after the parse.
        std::vector<ItemData> rows;
        for (const auto& row : model.itemConfig) rows.push_back(*row);
        auto bytes = WriteTable(rows, ItemData::Fields());
        MemoryStream stream(bytes.data(), bytes.size());
        model.ParseItemConfig(stream);
        for (int i = 0; i < RECORDS; ++i) {
            auto record = std::make_shared<ItemArchiveData>();
            int place = 1 + i % PLACES;
            // Kinds 1 to 49 in turn; kind 0, the one with scriptType 1, gets no record.
            record->itemData = model.itemConfig[1 + i % 49];
            record->index = 1000 + static_cast<std::uint32_t>(i);
            record->mapId = place;
            record->x = 0.37f * static_cast<float>(i);
            record->y = -1.5f + 0.01f * static_cast<float>(i % 300);
            record->layer = i % 4;
            record->dirX = 1;
            record->state = i % 3;
            // The optional fields are filled at different strides, so records differ in length.
            // Record 35 has index 1035, front nodes 1036 and 1037 and created index 1038. The
            // highest index named this way is 2998, still one of the town's 1000 to 2999.
            if (i % 5 == 0) record->frontNodes = {{{record->index + 1, 0}, {record->index + 2, 1}}};
            if (i % 7 == 0) record->createIndexs = {record->index + 3};
            if (i % 11 == 0) record->bodyColor = {200, 120, 40, 255};
            if (i % 13 == 0) record->floatParam1 = 0.25f * static_cast<float>(i % 9);
            if (place == 1) {
                live.push_back(std::make_unique<BenchItem>(record));
                items.push_back(live.back().get());
            } else {
                // The first record of a place creates its list.
                if (!model.mapsData.Find(place))
                    model.mapsData.Set(place, std::make_shared<ItemArchiveList>());
                (*model.mapsData.Find(place))->push_back(record);
            }
        }
        // Writes the archive once up front, so the load and reference benchmarks have a file to
        // read. 1000 + RECORDS is 3000, one past the last index used.
        model.SaveArchiveData(1, items, 10.0f, 1000 + RECORDS);
    }

    // Reads the file back from disk; value() throws when there is no readable archive.
    std::string Text() { return archive_reference::Read().value().text; }
};

// Built on the first call, which each benchmark makes before its timed loop, so the setup is not
// measured.
Town& TheTown() {
    static Town town;
    return town;
}

void BM_SaveArchive(benchmark::State& state) {
    Town& town = TheTown();
    for (auto _ : state) town.model.SaveArchiveData(1, town.items, 10.0f, 1000 + RECORDS);
    state.counters["text_bytes"] = static_cast<double>(town.Text().size());
}

// The same save with the file written but not synced: what the save costs apart from the disk's flush.
void BM_SaveArchiveWithoutSync(benchmark::State& state) {
    Town& town = TheTown();
    // Declared after the town is built, and puts the host's file system back when the function
    // ends, so later benchmarks sync again.
    archive_reference::UnsyncedWrites unsynced;
    for (auto _ : state) town.model.SaveArchiveData(1, town.items, 10.0f, 1000 + RECORDS);
}

void BM_BareGzipOfTheText(benchmark::State& state) {
    archive_reference::BareGzip(state, TheTown().Text());
}

void BM_LoadArchive(benchmark::State& state) {
    Town& town = TheTown();
    for (auto _ : state) town.model.LoadArchiveData(true);
}

void BM_BareGunzipAndParse(benchmark::State& state) {
    // Called only for its effect: it sets the data folder and saves the archive that Read needs
    // when this benchmark is run alone.
    TheTown();
    archive_reference::BareGunzipAndParse(state, archive_reference::Read().value().bytes);
}

}  // namespace

BENCHMARK(BM_SaveArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveArchiveWithoutSync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGzipOfTheText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGunzipAndParse)->Unit(benchmark::kMillisecond);
