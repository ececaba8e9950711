/*
 * Gives each test an empty folder of its own under the system's temporary directory, points the
 * host's files and preferences there, and collects log messages in a vector the test can search.
 * SetUp also loads six item rows into the model, so a test starts with a configuration and no
 * saved town. A test then poses live items, saves them through the model and reads the result back
 * through the one SaveManager the process shares. TearDown undoes what would outlive the fixture.
 */
#pragma once
// A scene model with a few configuration rows, a fresh data folder and a small live item for archive tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/model/ArchiveItem.hpp"
#include "core/model/SceneModel.hpp"
#include "core/save/JsonValue.hpp"
#include "core/save/SaveManager.hpp"
#include "host/files.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"

// A live item reduced to its record, two flags and a counter. PackData hands the work to the
// record, so what is written is what the test put into archiveData.
class TestItem : public ArchiveItem {
  public:
    TestItem(std::shared_ptr<ItemData> row, std::uint32_t index, int mapId, int layer = 0) {
        archiveData = std::make_shared<ItemArchiveData>();
        archiveData->itemData = std::move(row);
        archiveData->index = index;
        archiveData->mapId = mapId;
        archiveData->layer = layer;
    }
    void PackData(JsonValue& obj) override { archiveData->PackData(obj); }
    void CheckCanPutOtherScene() override { ++checkedForOtherScene; }
    bool ParentIsCharacter() const override { return parentIsCharacter; }
    bool HasSceneObject() const override { return alive; }

    bool parentIsCharacter = false;
    bool alive = true;
    int checkedForOtherScene = 0;
};

class ArchiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("pebble-archive-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        host::files::setDataFolder(folder_.string() + "/");
        host::prefs::reload();
        // The sink keeps a bare pointer to this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        host::setLogSink(&ArchiveTest::Capture, this);
        // The manager is shared by all tests of the process, so a file system replaced by one test
        // must not reach the next.
        save().fileSystem = SaveManager::FileSystem::Host();
        for (auto [id, scriptType] : {std::pair{"cup", 36},
                                      {"kid", 1},
                                      {"lamp", 5},
                                      {"elevator", 73},
                                      {"estate", 153},
                                      {"cable", 185}}) {
            auto row = std::make_shared<ItemData>();
            row->id = id;
            row->scriptType = scriptType;
            rows_.push_back(row);
        }
        UseRows(model);
    }
    void TearDown() override {
        host::setLogSink(nullptr, nullptr);
        save().fileSystem = SaveManager::FileSystem::Host();
        std::filesystem::remove_all(folder_);
    }

    // Gives a model the fixture's rows through the table reader, as start-up does.
    void UseRows(SceneModel& target) {
        // The rows are copied out, written as table bytes and parsed again; bytes has to stay
        // alive until ParseItemConfig has read through the stream.
        std::vector<ItemData> plain;
        for (const auto& row : rows_) plain.push_back(*row);
        ParseUtil::Buffer bytes = WriteTable(plain, ItemData::Fields());
        MemoryStream stream(bytes.data(), bytes.size());
        target.ParseItemConfig(stream);
    }

    // Looks in the model rather than in rows_, so a record made from the result shares the row
    // object the model parsed. An unknown id gives null.
    std::shared_ptr<ItemData> Row(const std::string& id) {
        for (const auto& row : model.itemConfig) {
            if (row->id == id) return row;
        }
        return nullptr;
    }

    static SaveManager& save() { return SaveManager::Instance(); }
    std::string ArchivePath() const { return save().GetArchivePath(); }
    bool LogHas(const std::string& text) const {
        for (const auto& line : log) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // The archive's document as a fresh start would read it.
    std::optional<JsonValue> ReadBack() {
        auto document = save().LoadArchiveDocument();
        if (document.state != SaveManager::ArchiveDocument::State::Document) return std::nullopt;
        return document.document;
    }

    SceneModel model;
    std::vector<std::string> log;
    std::filesystem::path folder_;

  private:
    static void Capture(host::LogLevel, std::string_view message, void* user) {
        static_cast<ArchiveTest*>(user)->log.emplace_back(message);
    }
    std::vector<std::shared_ptr<ItemData>> rows_;
};
