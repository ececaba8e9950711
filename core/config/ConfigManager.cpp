#include "core/config/ConfigManager.hpp"

#include "core/config/MemoryStream.hpp"
#include "core/model/SceneModel.hpp"
#include "host/log.hpp"

void ConfigManager::Init() {
    loadedNum = 0;
    waitSign = 0;
}

std::vector<std::uint8_t>& ConfigManager::DeEncrypt(std::vector<std::uint8_t>& data) {
    for (std::uint8_t& byte : data) byte ^= SCRAMBLE_BYTE;
    return data;
}

std::string ConfigManager::GetTableFileName(std::string_view assetName) {
    std::string name(assetName);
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
            MemoryStream stream(buffer.data(), buffer.size());
            (SceneModel::Instance().*parse)(stream);
            return;
        }
    }
    host::logError("存在多余的配置文件：" + name);
}
