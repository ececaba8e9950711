// Archives with one damaged record each: what the log says, and that after two saves the town is whole
// (every readable record is in the file, and what could not be read is either written back as it was or
// kept aside with the file as it was read).
#include <gtest/gtest.h>

#include <string>

#include "core/save/Compressor.hpp"
#include "tests/core/save/ArchiveFixture.hpp"

namespace {

using DamagedArchive = ArchiveTest;

// Place 1 holds a lamp, place 2 a cup; a character waits in the box and a cup rides the elevator. The
// damaged record goes where "@" stands, in place 1, in place 2 or in the box.
std::string Town(const std::string& place1, const std::string& place2, const std::string& box) {
    return R"({"mapsData":[{"key":"1","data":[{"0":1001,"1":"lamp","54":1})" + place1 +
           R"(]},{"key":"2","data":[{"0":1002,"1":"cup","54":2})" + place2 + R"(]}],)" +
           R"("sbData":[{"0":1003,"1":"kid","54":0,"4":9})" + box +
           R"(],"elevatorData":[{"0":1004,"1":"cup","54":101}],"estateCarData":[],"cableCarData":[],)" +
           R"("mapBasicDataJson":{"maxItemIndex":2000,"mapBasicData":[]}})";
}

std::string TextOf(const host::Bytes& bytes) {
    auto text = Compressor::UnCompress(bytes);
    return text ? *text : std::string();
}

enum class Fate {
    // Written back by every save as it was read.
    WrittenBack,
    // Dropped from the town, and kept in the file set aside before the first save.
    KeptAside,
    // Loaded with what could be read of it, and kept whole in the file set aside.
    PartlyReadAndKeptAside,
};

struct Damage {
    const char* name;
    const char* where;
    std::string record;
    const char* logged;
    Fate fate;
};

// A record with a hundred thousand children that do not read.
std::string ManyBadChildren() {
    std::string nodes;
    for (int i = 0; i < 100000; ++i) nodes += i == 0 ? "x" : "|x";
    return R"({"0":1005,"1":"cup","54":1,"9":")" + nodes + R"("})";
}

TEST_F(DamagedArchive, OneDamagedRecordIsLoggedAndTheRestOfTheTownSurvivesTwoSaves) {
    const Damage damages[] = {
        {"a kind the configuration lacks in the place", "place1", R"({"0":1005,"1":"ghost","54":1})",
         "ID：ghost的物件不存在！", Fate::WrittenBack},
        {"a kind the configuration lacks in another place", "place2", R"({"0":1005,"1":"ghost","54":2})",
         "ID：ghost的物件不存在！", Fate::WrittenBack},
        {"a kind the configuration lacks in the box", "box", R"({"0":1005,"1":"ghost","54":0,"4":9})",
         "ID：ghost的物件不存在！", Fate::WrittenBack},
        {"an index that is not a number", "place1", R"({"0":"x","1":"cup","54":1,"2":5})", "存档数据异常：",
         Fate::KeptAside},
        {"a record that is not an object", "place2", R"([1005])", "存档数据异常：", Fate::KeptAside},
        {"a position that is not a number", "box", R"({"0":1005,"1":"cup","54":0,"4":9,"2":"far"})",
         "存档数据异常：key \"2\" is not a number", Fate::PartlyReadAndKeptAside},
        {"a layer beyond a byte", "place1", R"({"0":1005,"1":"cup","54":1,"4":265})",
         "存档数据异常：key \"4\" is not a layer", Fate::KeptAside},
        {"a negative layer", "box", R"({"0":1005,"1":"cup","54":0,"4":-1})",
         "存档数据异常：key \"4\" is not a layer", Fate::KeptAside},
        {"a hundred thousand unreadable children", "place1", ManyBadChildren(),
         "unreadable child node \"x\" and 99999 more", Fate::PartlyReadAndKeptAside},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        log.clear();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const std::string extra = "," + damage.record;
        const std::string where = damage.where;
        const std::string text =
            Town(where == "place1" ? extra : "", where == "place2" ? extra : "", where == "box" ? extra : "");
        ASSERT_TRUE(host::files::write(ArchivePath(), Compressor::Compress(std::string_view(text))));

        SceneModel restarted;
        UseRows(restarted);
        restarted.LoadArchiveData(true);
        EXPECT_TRUE(LogHas(damage.logged));
        for (const std::string& line : log) EXPECT_LT(line.size(), 2000u) << "one short line per fault";
        // Two visits to place 1, each saving its live items as built from the model's records.
        for (int save = 0; save < 2; ++save) {
            restarted.LoadArchiveData(1);
            std::vector<std::unique_ptr<TestItem>> built;
            std::vector<ArchiveItem*> live;
            for (const auto& record : *restarted.itemArchiveData) {
                built.push_back(std::make_unique<TestItem>(record->itemData, record->index, record->mapId));
                live.push_back(built.back().get());
            }
            for (const auto& record : *restarted.storageboxData) {
                built.push_back(std::make_unique<TestItem>(record->itemData, record->index, record->mapId,
                                                           record->layer));
                live.push_back(built.back().get());
            }
            restarted.SaveArchiveData(1, live, 0.0f, restarted.maxItemIndex);
        }

        const std::string saved = TextOf(*save().LoadArchive());
        for (const char* index : {"1001", "1002", "1003", "1004"})
            EXPECT_NE(saved.find(std::string(R"("0":)") + index), std::string::npos) << index << " lost";
        const bool inFile = saved.find(R"("0":1005)") != std::string::npos;
        EXPECT_EQ(inFile, damage.fate != Fate::KeptAside);
        const std::string aside = ArchivePath() + SaveManager::PARTIAL_SUFFIX;
        if (damage.fate == Fate::WrittenBack) {
            EXPECT_FALSE(host::files::exists(aside));
            continue;
        }
        auto kept = host::files::read(aside);
        ASSERT_TRUE(kept) << "the file as it was read is kept aside";
        EXPECT_EQ(TextOf(*kept), text);
        EXPECT_FALSE(host::files::exists(aside + ".2")) << "once, not at every save";
    }
}

TEST_F(DamagedArchive, RecordsWhoseItemsCouldNotBeMadeAreSavedBackWhereTheyWere) {
    auto lamp = std::make_shared<ItemArchiveData>();
    lamp->itemData = Row("lamp");
    lamp->index = 1001;
    lamp->mapId = 1;
    auto kid = std::make_shared<ItemArchiveData>();
    kid->itemData = Row("kid");
    kid->index = 1002;
    kid->mapId = 1;
    model.unbuiltRecords = {lamp, kid};
    TestItem cup(Row("cup"), 1003, 1);
    for (int save = 0; save < 2; ++save) model.SaveArchiveData(1, {&cup}, 0.0f, 1003);

    auto written = ReadBack();
    ASSERT_TRUE(written);
    const JsonValue& place = *written->Find("mapsData")->Items()[0].Find("data");
    EXPECT_EQ(place.ToText().find(R"("0":1001)") != std::string::npos, true);
    EXPECT_NE(written->Find("sbData")->ToText().find(R"("0":1002)"), std::string::npos)
        << "a character goes to the box as a live one does";
}

}  // namespace
