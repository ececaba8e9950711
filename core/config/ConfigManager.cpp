/*
 * Loads the configuration bundle in a routine, unscrambles each text asset and hands it to the
 * SceneModel parser picked by file name. Init resets the counters and starts the routine, which
 * then takes one table at a time through ParseNextTable. PARSE_CONFIG events report progress after
 * a batch and completion at the end; a bundle that cannot be opened gives LOAD_ERROR instead.
 */
#include "core/config/ConfigManager.hpp"

#include "core/assets/ClientHooks.hpp"
#include "core/base/Trace.hpp"
#include "core/config/MemoryStream.hpp"
#include "core/events/GameEvent.hpp"
#include "core/events/LoadEvent.hpp"
#include "core/model/SceneModel.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"

namespace {

// The payload is positional: {false, 11, 20} means that 11 of 20 tables are done and more follow.
BaseEvent ParseConfigEvent(bool done, int loaded, int total) {
    return BaseEvent(GameEvent::PARSE_CONFIG, std::vector<EventValue>{done, loaded, total});
}

}  // namespace

void ConfigManager::ClearLaunchState() {
    loadedNum = 0;
    waitSign = 0;
    txtScript.clear();
    index = 0;
    scriptNum = 0;
}

// The other members are left to the routine, which refills them once the bundle is open. loadedNum
// must be zero by then, because the end test compares it with scriptNum.
void ConfigManager::Init() {
    loadedNum = 0;
    waitSign = 0;
    ClientHooks::StartRoutine(LoadRoutine());
}

host::Routine ConfigManager::LoadRoutine() {
    auto open = host::AssetBundle::openAsync("prefabs/config/gameconfig");
    co_await host::waitFor(open);
    if (!open->bundle) {
        Trace::LogError("加载配置文件失败");
        // Without its tables the game cannot start: said in the host log whatever the build's logging.
        host::logError(
            "ConfigManager: the configuration bundle \"prefabs/config/gameconfig\" could not be opened");
        Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        co_return;
    }
    auto load = open->bundle->loadAllTextAsync();
    co_await host::waitFor(load);
    txtScript.clear();
    for (const auto& text : load->assets) txtScript.push_back({text->assetName(), text->bytes()});
    scriptNum = static_cast<int>(txtScript.size());
    index = 0;
    // A bundle without tables has nothing to wait for: the configuration is complete as it stands.
    if (scriptNum == 0) {
        Fire(ParseConfigEvent(true, loadedNum, scriptNum));
        co_return;
    }
    while (true) {
        if (ParseNextTable()) {
            Fire(ParseConfigEvent(true, loadedNum, scriptNum));
            co_return;
        }
        // Every batch parses at least eleven tables, then ends after each further one with one chance in
        // five.
        if (waitSign < 11 || host::random().range(0, 100) > 19) continue;
        // Only the batch counter restarts; index and loadedNum carry on, so the next batch resumes
        // at the following table.
        waitSign = 0;
        Fire(ParseConfigEvent(false, loadedNum, scriptNum));
        co_await host::seconds(0.04);
    }
}

// Needs index to be inside txtScript: LoadRoutine leaves early when there are no tables and stops
// at the first true. A table with an unknown name counts as loaded too, so it cannot keep the end
// from being reached.
bool ConfigManager::ParseNextTable() {
    TableAsset& table = txtScript[static_cast<std::size_t>(index)];
    // The bytes are changed in place, so a table may pass here only once; a second XOR would
    // scramble it again.
    ParserConfig(GetTableFileName(table.name), DeEncrypt(table.bytes));
    ++loadedNum;
    ++waitSign;
    ++index;
    return loadedNum >= scriptNum;
}

// XOR with the same byte undoes itself: 0x01 is stored as 0x5B, and 0x5B ^ 0x5A gives 0x01 back.
std::vector<std::uint8_t>& ConfigManager::DeEncrypt(std::vector<std::uint8_t>& data) {
    for (std::uint8_t& byte : data) byte ^= SCRAMBLE_BYTE;
    return data;
}

std::string ConfigManager::GetTableFileName(std::string_view assetName) {
    std::string name(assetName);
    // Only the letters A to Z change, whatever the locale, so "Item" becomes "item.bytes".
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name + ".bytes";
}

void ConfigManager::ParserConfig(const std::string& name, const std::vector<std::uint8_t>& buffer) {
    using Parse = void (SceneModel::*)(MemoryStream&);
    static const std::pair<const char*, Parse> tables[] = {
        {"item.bytes", &SceneModel::ParseItemConfig},   {"compose.bytes", &SceneModel::ParseComposeConfig},
        {"tops.bytes", &SceneModel::ParseTopsConfig},   {"pants.bytes", &SceneModel::ParsePantsConfig},
        {"shoes.bytes", &SceneModel::ParseShoesConfig}, {"body.bytes", &SceneModel::ParseBodyConfig},
    };
    for (const auto& [tableName, parse] : tables) {
        if (name == tableName) {
            // The stream borrows the buffer without copying it, so the buffer must stay unchanged
            // until the parser returns.
            MemoryStream stream(buffer.data(), buffer.size());
            (SceneModel::Instance().*parse)(stream);
            return;
        }
    }
    host::logError("存在多余的配置文件：" + name);
}
