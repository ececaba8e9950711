/*
 * Runs whole saves and loads through SceneModel and SaveManager against real files in the
 * fixture's folder. The first tests pin where each item is filed, and that a refused or failed
 * save leaves the old file in place and reloads the model from it. The next ones interrupt the
 * file steps or damage the files, and expect the archive, its backup or an empty town to load. The
 * last ones cover unreadable records, the index counter, the version rule and a path with no file
 * behind it. A second SceneModel named restarted stands for the next start of the game, since it
 * shares no lists with the model that saved.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/events/GameEvent.hpp"
#include "core/events/GlobalEventSystem.hpp"
#include "core/save/Compressor.hpp"
#include "tests/core/save/ArchiveFixture.hpp"

namespace {

using SaveArchive = ArchiveTest;

std::vector<std::uint32_t> Indices(const ItemArchiveList& list) {
    std::vector<std::uint32_t> out;
    for (const auto& record : list) out.push_back(record->index);
    return out;
}

// Works on a written list whose records all carry a readable key "0", which holds the index. The
// order is kept, so a comparison checks the order of the records as well.
std::vector<std::uint32_t> IndicesOf(const JsonValue& array) {
    std::vector<std::uint32_t> out;
    for (const JsonValue& obj : array.Items()) out.push_back(*obj.Find("0")->AsUInt());
    return out;
}

// Saves place 2 with one item for each routing rule, then checks the result three times: in the
// written document, in the lists the model rebuilt, and in a fresh model that loads the file.
TEST_F(SaveArchive, RoutesCharactersVehiclesAndPlacesAndRebuildsTheModel) {
    auto other = std::make_shared<ItemArchiveList>();
    auto kept = std::make_shared<ItemArchiveData>();
    kept->itemData = Row("lamp");
    kept->index = 1500;
    kept->mapId = 1;
    other->push_back(kept);
    model.mapsData.Set(1, other);
    model.mapsData.Set(4, std::make_shared<ItemArchiveList>());
    auto oldPlace2 = std::make_shared<ItemArchiveList>();
    model.mapsData.Set(2, oldPlace2);
    // The model's current list and its entry for place 2 are the same object, as during play. The
    // save must put a new list in the map and empty this one.
    model.itemArchiveData = oldPlace2;
    auto riding = std::make_shared<ItemArchiveData>();
    riding->itemData = Row("cup");
    riding->index = 1600;
    riding->mapId = 102;
    model.estateCarData->push_back(riding);

    TestItem lamp(Row("lamp"), 1001, 2);
    TestItem kid(Row("kid"), 1002, 2);
    TestItem cupInHand(Row("cup"), 1003, 2);
    cupInHand.parentIsCharacter = true;
    // Layer 9 sends the lamp to the box although no character holds it.
    TestItem boxed(Row("lamp"), 1004, 2, 9);
    TestItem elevator(Row("elevator"), 1005, 2);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. If the index or the
    // counter passed through a float, it would come back as 16777216.
    TestItem riderOfElevator(Row("cup"), 16777217, 101);
    // Its map is the estate car's, but no car is among the items. The cup is therefore saved in
    // place 2, and the car's old record 1600 stays in its list.
    TestItem riderWithoutItsCar(Row("cup"), 1007, 102);
    std::vector<ArchiveItem*> items{
        &lamp, &kid, &cupInHand, &boxed, &elevator, &riderOfElevator, &riderWithoutItsCar};
    model.SaveArchiveData(2, items, 12.5f, 16777217);

    auto written = ReadBack();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Keys(),
              (std::vector<std::string>{"mapsData", "sbData", "elevatorData", "estateCarData", "cableCarData",
                                        "mapBasicDataJson"}));
    const JsonValue& maps = *written->Find("mapsData");
    ASSERT_EQ(maps.Size(), 3u);
    EXPECT_EQ(maps.Items()[0].Find("key")->StringValue(), "2") << "the saved place comes first";
    EXPECT_EQ(IndicesOf(*maps.Items()[0].Find("data")), (std::vector<std::uint32_t>{1001, 1005, 1007}));
    EXPECT_EQ(maps.Items()[1].Find("key")->StringValue(), "1");
    EXPECT_EQ(IndicesOf(*maps.Items()[1].Find("data")), (std::vector<std::uint32_t>{1500}));
    EXPECT_EQ(maps.Items()[2].Find("data")->Size(), 0u);
    // The three ways into the box, in the order of the items: a character, an item in a
    // character's hands, and an item on layer 9.
    EXPECT_EQ(IndicesOf(*written->Find("sbData")), (std::vector<std::uint32_t>{1002, 1003, 1004}));
    EXPECT_EQ(IndicesOf(*written->Find("elevatorData")), (std::vector<std::uint32_t>{16777217}));
    EXPECT_EQ(IndicesOf(*written->Find("estateCarData")), (std::vector<std::uint32_t>{1600}))
        << "no estate car here";
    const JsonValue& basic = *written->Find("mapBasicDataJson");
    EXPECT_EQ(basic.Find("maxItemIndex")->ToText(), "16777217");
    // The other places have no entry because the model held no camera position for them.
    EXPECT_EQ(basic.Find("mapBasicData")->ToText(), R"([{"mapId":2,"cameraX":12.5}])");
    for (TestItem* item : {&lamp, &kid, &elevator}) EXPECT_EQ(item->checkedForOtherScene, 1);

    EXPECT_TRUE(oldPlace2->empty()) << "the old list of the place is emptied";
    ASSERT_NE(model.mapsData.Find(2), nullptr);
    EXPECT_NE(*model.mapsData.Find(2), oldPlace2);
    EXPECT_EQ(Indices(**model.mapsData.Find(2)), (std::vector<std::uint32_t>{1001, 1005, 1007}));
    EXPECT_NE((**model.mapsData.Find(2))[0], lamp.archiveData) << "a new record, not the live item's";
    EXPECT_EQ(Indices(*model.storageboxData), (std::vector<std::uint32_t>{1002, 1003, 1004}));
    EXPECT_EQ(Indices(*model.elevatorData), (std::vector<std::uint32_t>{16777217}));

    SceneModel restarted;
    UseRows(restarted);
    restarted.LoadArchiveData(true);
    EXPECT_EQ(restarted.maxItemIndex, 16777217u);
    EXPECT_EQ(Indices(**restarted.mapsData.Find(2)), (std::vector<std::uint32_t>{1001, 1005, 1007}));
    EXPECT_EQ(*restarted.mapBasicData.Find(2), 12.5f);
}

// Three saves that have to be refused: a place left with nothing in it, an item whose scene object
// is gone, and a null item. The file must stay byte for byte the same after all of them.
TEST_F(SaveArchive, RefusesToWriteWhatWouldLoseItems) {
    TestItem lamp(Row("lamp"), 1001, 1);
    model.SaveArchiveData(1, {&lamp}, 0.0f, 1001);
    auto before = save().LoadArchive();
    ASSERT_TRUE(before);

    TestItem kid(Row("kid"), 1002, 2);
    TestItem boxed(Row("lamp"), 1003, 2, 9);
    // Both items go to the box, which leaves place 2 itself without a record, and the save is
    // refused for that.
    model.SaveArchiveData(2, {&kid, &boxed}, 0.0f, 1003);
    EXPECT_TRUE(LogHas("ArchiveData is Error"));

    TestItem gone(Row("lamp"), 1004, 2);
    gone.alive = false;
    // The lamp alone would make a valid save, so the refusal comes from the missing object and not
    // from an empty place.
    model.SaveArchiveData(2, {&lamp, &gone}, 0.0f, 1004);
    EXPECT_TRUE(LogHas("lamp 对象丢失"));

    model.SaveArchiveData(2, {&lamp, nullptr}, 0.0f, 1004);
    EXPECT_TRUE(LogHas("地图2对象丢失，前一个物件序号为：0"));

    EXPECT_EQ(save().LoadArchive(), before) << "the file is left unchanged";
    ASSERT_NE(model.mapsData.Find(1), nullptr);
    // Place 2 was never written, so its absence shows that the model follows the file after a
    // refusal.
    EXPECT_EQ(model.mapsData.Find(2), nullptr) << "the model was reloaded from the file";
}

TEST_F(SaveArchive, AFailedWriteKeepsTheOldFileReloadsAndTellsTheGame) {
    TestItem lamp(Row("lamp"), 1001, 1);
    model.SaveArchiveData(1, {&lamp}, 0.0f, 1001);
    auto before = save().LoadArchive();

    struct Listener : EventObject {
        int failures = 0;
        void OnFailed(const BaseEvent&) { ++failures; }
    } listener;
    EventObjectHandler onFailed(&listener, &Listener::OnFailed);
    GlobalEventSystem::Bind(GameEvent::SAVE_DATA_FAILED, onFailed);
    // Just the write is replaced; the other file steps still reach the disk, so the old archive
    // has to survive whatever the save did before this point.
    save().fileSystem.writeAtomic = [](const std::string&, const host::Bytes&) {
        return host::Status::failure("no space left on device");
    };
    TestItem cup(Row("cup"), 1002, 3);
    model.SaveArchiveData(3, {&cup}, 0.0f, 1002);
    // The handler points at the local listener, so it is unbound before the test ends.
    GlobalEventSystem::UnBind(GameEvent::SAVE_DATA_FAILED, onFailed);

    EXPECT_EQ(listener.failures, 1);
    EXPECT_TRUE(LogHas("保存数据时发生异常：no space left on device"));
    save().fileSystem = SaveManager::FileSystem::Host();
    EXPECT_EQ(save().LoadArchive(), before);
    // Place 3 existed only in the failed save, so the reload drops it and place 1 returns from the
    // old file.
    EXPECT_EQ(model.mapsData.Find(3), nullptr);
    EXPECT_NE(model.mapsData.Find(1), nullptr);
}

// The file steps of a save in order; from `crashAt` on nothing reaches the disk, as if the process died
// there. A crash inside the write leaves a partial temporary file.
struct CrashingFiles {
    int step = 0;
    int crashAt = 0;
    SaveManager::FileSystem Make() {
        SaveManager::FileSystem host = SaveManager::FileSystem::Host();
        SaveManager::FileSystem files = host;
        // One counter serves all three operations, so the order of the calls decides which one
        // fails. With crashAt = 2 the first two steps run and the third and later ones fail. The
        // lambdas hold this object's address, so it must outlive the file system made from it.
        auto dead = [this] { return ++step > crashAt; };
        files.writeAtomic = [this, host, dead](const std::string& path, const host::Bytes& bytes) {
            if (dead()) {
                // Half of the bytes go to a file beside the target, never to the target itself, as
                // a write cut off before its final rename would leave them.
                host::Bytes half(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
                host::files::write(path + ".partial", half);
                return host::Status::failure("crashed");
            }
            return host.writeAtomic(path, bytes);
        };
        files.rename = [host, dead](const std::string& from, const std::string& to) {
            return dead() ? host::Status::failure("crashed") : host.rename(from, to);
        };
        files.makeFolder = [host, dead](const std::string& path) {
            return dead() ? host::Status::failure("crashed") : host.makeFolder(path);
        };
        return files;
    }
};

// Two complete saves come first, so that there is an archive and an earlier one behind it when the
// interrupted save begins.
TEST_F(SaveArchive, AnInterruptedSaveAtEveryStepLeavesALoadableArchive) {
    TestItem lamp(Row("lamp"), 1001, 1);
    model.SaveArchiveData(1, {&lamp}, 0.0f, 1001);
    TestItem cup(Row("cup"), 1002, 1);
    model.SaveArchiveData(1, {&lamp, &cup}, 0.0f, 1002);

    // At 0 the very first step already fails; each round lets one more step through. A save that
    // gets far enough succeeds, which is why the check accepts the old two items as well as the
    // new three.
    for (int crashAt = 0; crashAt < 4; ++crashAt) {
        CrashingFiles crashing;
        crashing.crashAt = crashAt;
        save().fileSystem = crashing.Make();
        TestItem extra(Row("cup"), 1003, 1);
        model.SaveArchiveData(1, {&lamp, &cup, &extra}, 0.0f, 1003);
        // Set back before restarted loads, since the next start has a working disk, and before
        // crashing goes out of scope with its counter.
        save().fileSystem = SaveManager::FileSystem::Host();

        SceneModel restarted;
        UseRows(restarted);
        restarted.LoadArchiveData(true);
        ASSERT_NE(restarted.mapsData.Find(1), nullptr) << "crash at step " << crashAt;
        auto loaded = Indices(**restarted.mapsData.Find(1));
        EXPECT_TRUE(loaded == (std::vector<std::uint32_t>{1001, 1002}) ||
                    loaded == (std::vector<std::uint32_t>{1001, 1002, 1003}))
            << "crash at step " << crashAt;
        // Back to the two-item archive for the next round.
        model.SaveArchiveData(1, {&lamp, &cup}, 0.0f, 1002);
    }
}

// The second save turns the file of the first into the backup. The archive then holds places 1 and
// 2 and the backup place 1 alone, so the presence of place 2 tells which file was loaded.
TEST_F(SaveArchive, DamagedFilesAreSetAsideAndTheBackupOrAnEmptyTownLoads) {
    TestItem lamp(Row("lamp"), 1001, 1);
    model.SaveArchiveData(1, {&lamp}, 0.0f, 1001);
    TestItem cup(Row("cup"), 1002, 2);
    model.SaveArchiveData(2, {&cup}, 0.0f, 1002);
    auto good = *save().LoadArchive();

    host::Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    const std::pair<const char*, host::Bytes> damaged[] = {
        {"truncated", truncated},
        {"random bytes", host::Bytes{0x13, 0x8F, 0x00, 0xFF, 0x42, 0x1F, 0x8B}},
        {"gzip of text that is not JSON", Compressor::Compress(std::string_view("{\"mapsData\":[{"))},
        {"gzip of a JSON array", Compressor::Compress(std::string_view("[1,2]"))},
        {"empty file", host::Bytes{}},
    };
    // The cases fail at different depths: some do not inflate, one inflates to broken JSON, and
    // one parses but is not an object. All must lead to the backup.
    for (const auto& [what, bytes] : damaged) {
        ASSERT_TRUE(host::files::write(ArchivePath(), bytes)) << what;
        SceneModel restarted;
        UseRows(restarted);
        restarted.storageboxData->push_back(std::make_shared<ItemArchiveData>());
        restarted.LoadArchiveData(true);
        ASSERT_NE(restarted.mapsData.Find(1), nullptr) << what << ": the backup (place 1 only) loads";
        EXPECT_EQ(restarted.mapsData.Find(2), nullptr) << what;
        EXPECT_TRUE(host::files::exists(ArchivePath() + ".unreadable")) << what;
        EXPECT_FALSE(host::files::exists(ArchivePath())) << what;
        // Removed so that the next round's check sees the file that round set aside and not this
        // one.
        std::filesystem::remove(ArchivePath() + ".unreadable");
    }

    // With the backup damaged too, the town starts empty and both files are kept aside.
    ASSERT_TRUE(host::files::write(ArchivePath(), truncated));
    ASSERT_TRUE(host::files::write(save().GetBackupPath(), truncated));
    SceneModel restarted;
    UseRows(restarted);
    // A record put in beforehand shows that the lists are really emptied; without it an untouched
    // box would pass as well.
    restarted.storageboxData->push_back(std::make_shared<ItemArchiveData>());
    restarted.LoadArchiveData(true);
    EXPECT_EQ(restarted.mapsData.Count(), 0u);
    EXPECT_TRUE(restarted.storageboxData->empty());
    EXPECT_TRUE(host::files::exists(ArchivePath() + ".unreadable"));
    EXPECT_TRUE(host::files::exists(save().GetBackupPath() + ".unreadable"));
}

// One file with a fault at nearly every level, from the list of places down to a child node. What
// can be read around each fault must still load.
TEST_F(SaveArchive, WrongTypesAndBadRecordsAreSkippedOneByOne) {
    const char* text =
        R"({"mapsData":[{"key":"1","data":[{"0":1001,"1":"lamp"},"not a record",{"0":"x","1":"cup"},)"
        R"({"0":1002,"1":"removed kind"},{"0":1003,"1":"cup","9":"1004,zz","3":[1]}]},)"
        R"({"key":"x","data":[]},{"key":"2","data":{"0":1}},7],)"
        R"("sbData":{"a":1},"elevatorData":[[]],"mapBasicDataJson":{"maxItemIndex":"lots",)"
        R"("mapBasicData":[{"mapId":1,"cameraX":"2.5"},{"mapId":"y"}]}})";
    ASSERT_TRUE(host::files::write(ArchivePath(), Compressor::Compress(std::string_view(text))));
    model.LoadArchiveData(true);
    ASSERT_NE(model.mapsData.Find(1), nullptr);
    // Of the five entries in place 1 two survive: 1003 stays although its key "9" holds an
    // unreadable child and its key "3" is a list.
    EXPECT_EQ(Indices(**model.mapsData.Find(1)), (std::vector<std::uint32_t>{1001, 1003}));
    EXPECT_FALSE((**model.mapsData.Find(1))[1]->frontNodes->size());
    EXPECT_TRUE(LogHas("ID：removed kind的物件不存在！"));
    EXPECT_TRUE(LogHas("存档数据异常："));
    // The place has an object where its list of records belongs. The place itself is kept, with no
    // items in it.
    ASSERT_NE(model.mapsData.Find(2), nullptr);
    EXPECT_TRUE((*model.mapsData.Find(2))->empty());
    EXPECT_TRUE(model.storageboxData->empty());
    EXPECT_EQ(model.maxItemIndex, 1003u) << "the unreadable counter starts above the records";
    // The camera position was the text "2.5", which is accepted as a number, while the entry whose
    // mapId is "y" is dropped.
    EXPECT_EQ(*model.mapBasicData.Find(1), 2.5f);
    EXPECT_EQ(model.mapBasicData.Count(), 1u);
}

// A counter that is missing, unreadable or behind the records would hand out indices that saved items hold,
// and the duplicate rule would then remove the older item.
TEST_F(SaveArchive, TheIndexCounterStartsAboveEveryLoadedRecord) {
    // Every list holds at least one record, and the highest index, 1020, rides in the elevator. A
    // counter that looked at the places alone would stop at 1007.
    const std::string records =
        R"("mapsData":[{"key":"1","data":[{"0":1001,"1":"lamp"},{"0":1007,"1":"cup"}]},)"
        R"({"key":"2","data":[{"0":1003,"1":"lamp"}]}],"sbData":[{"0":1012,"1":"kid"}],)"
        R"("elevatorData":[{"0":1020,"1":"cup"}],"estateCarData":[{"0":1015,"1":"cup"}],)"
        R"("cableCarData":[{"0":1009,"1":"cup"}])";
    const struct {
        const char* basic;
        std::uint32_t next;
    } cases[] = {
        {"", 1021},
        {R"(,"mapBasicDataJson":{"mapBasicData":[]})", 1021},
        {R"(,"mapBasicDataJson":{"maxItemIndex":"lots"})", 1021},
        {R"(,"mapBasicDataJson":{"maxItemIndex":-5})", 1021},
        {R"(,"mapBasicDataJson":{"maxItemIndex":1010})", 1021},
        {R"(,"mapBasicDataJson":{"maxItemIndex":2000})", 2001},
    };
    // GenerateItemIndex gives one more than the counter. A stored 1010 is behind record 1020 and
    // is raised, so the next index is 1021; a stored 2000 is ahead and stays, which gives 2001.
    for (const auto& c : cases) {
        const std::string text = "{" + records + c.basic + "}";
        ASSERT_TRUE(host::files::write(ArchivePath(), Compressor::Compress(std::string_view(text))));
        SceneModel restarted;
        UseRows(restarted);
        restarted.LoadArchiveData(true);
        EXPECT_EQ(restarted.GenerateItemIndex(), c.next) << text;
    }
}

// The town is set aside in two cases: there is no preferences file, or it names a different
// version. A file that exists but cannot be understood proves nothing about the version, so the
// town stays.
TEST_F(SaveArchive, TheVersionRuleSetsAsideTheTownOfAnotherVersionAndKeepsItWhenTheVersionIsUnread) {
    struct Case {
        const char* name;
        // The preferences file at start-up; null for none.
        const char* prefs;
        bool townKept;
    };
    const Case cases[] = {
        {"a fresh install", nullptr, false},
        {"an older version", R"({"gameVersion": "0.9"})", false},
        {"this version", R"({"gameVersion": "1.0"})", true},
        {"a file cut short", R"({"gameVersion": "1.)", true},
        {"an empty file", "", true},
        {"a file that is not an object", "[1, 2]", true},
        {"a version that is not a text", R"({"gameVersion": 1})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        host::prefs::reload();
        TestItem lamp(Row("lamp"), 1001, 1);
        model.SaveArchiveData(1, {&lamp}, 0.0f, 1500);
        // The second save is what creates the backup, and the test needs one to show that it is
        // removed along with the archive.
        model.SaveArchiveData(1, {&lamp}, 0.0f, 1500);
        ASSERT_TRUE(host::files::exists(save().GetBackupPath()));
        const std::string prefsPath = folder_.string() + "/prefs.json";
        // Removed first so that the null case really has no file, whatever earlier steps may have
        // left there.
        std::filesystem::remove(prefsPath);
        // The empty text is not null, so that case writes a file of zero bytes and differs from a
        // fresh install.
        if (c.prefs)
            ASSERT_TRUE(host::files::write(prefsPath, host::Bytes(c.prefs, c.prefs + strlen(c.prefs))));
        host::prefs::reload();

        SceneModel restarted;
        UseRows(restarted);
        // The version rule runs before the load, because it decides whether there is still an
        // archive to load.
        restarted.ApplyGameVersion("1.0");
        restarted.LoadArchiveData(true);
        if (c.townKept) {
            ASSERT_NE(restarted.mapsData.Find(1), nullptr);
            EXPECT_EQ((*restarted.mapsData.Find(1))->size(), 1u);
            // The saved counter of 1500 is above the lamp's index 1001, so numbering goes on at
            // 1501. In a town that was set aside it begins again at 1001.
            EXPECT_EQ(restarted.GenerateItemIndex(), 1501u);
        } else {
            EXPECT_FALSE(host::files::exists(ArchivePath()));
            EXPECT_FALSE(host::files::exists(save().GetBackupPath())) << "a backup would bring the town back";
            EXPECT_EQ(restarted.mapsData.Count(), 0u);
            EXPECT_EQ(restarted.GenerateItemIndex(), 1001u);
            // Set aside, whole: a maintainer can bring it back.
            auto bytes = host::files::read(ArchivePath() + SaveManager::OTHER_VERSION_SUFFIX);
            ASSERT_TRUE(bytes);
            auto text = Compressor::UnCompress(*bytes);
            ASSERT_TRUE(text);
            EXPECT_NE(text->find("\"lamp\""), std::string::npos);
        }
        // Reading the preferences again from disk shows that the current version was stored there,
        // in the unreadable cases too.
        host::prefs::reload();
        EXPECT_EQ(save().gameVersion(), "1.0");
    }
}

// A folder at the path is neither a missing file nor a damaged one: it is reported and not renamed
// to the unreadable name.
TEST_F(SaveArchive, AnArchivePathThatIsAFolderIsLoggedAsSuch) {
    std::filesystem::create_directories(ArchivePath());
    model.LoadArchiveData(true);
    EXPECT_TRUE(LogHas("archive_1.0 is a folder, not a file"));
    EXPECT_TRUE(std::filesystem::is_directory(ArchivePath())) << "what is there is left alone";
}

// With no archive, the counter, the box and the camera positions keep what they held, but mapsData
// is emptied all the same.
TEST_F(SaveArchive, LoadingWithoutAFileKeepsTheLists) {
    model.maxItemIndex = 4242;
    model.storageboxData->push_back(std::make_shared<ItemArchiveData>());
    model.mapBasicData.Set(3, 1.0f);
    model.mapsData.Set(3, std::make_shared<ItemArchiveList>());
    model.LoadArchiveData(true);
    EXPECT_EQ(model.maxItemIndex, 4242u);
    EXPECT_EQ(model.storageboxData->size(), 1u);
    EXPECT_EQ(model.mapBasicData.Count(), 1u);
    EXPECT_EQ(model.mapsData.Count(), 0u);
}

}  // namespace
