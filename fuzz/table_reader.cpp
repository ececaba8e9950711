// Feeds the configuration table reader arbitrary tables; the first byte chooses which of the six it is.
#include <cstdint>
#include <string_view>

#include "core/model/SceneModel.hpp"
#include "host/log.hpp"

// Picks one of six table parsers by the first byte modulo 6, runs it on the remaining bytes, then
// looks up three fixed names whichever parser ran. One SceneModel instance serves every call.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SceneModel& model = []() -> SceneModel& {
        host::setLogSink([](host::LogLevel, std::string_view, void*) {}, nullptr);
        return SceneModel::Instance();
    }();
    using Parse = void (SceneModel::*)(MemoryStream&);
    // The order fixes what a first byte means: 7 gives index 1, ParseComposeConfig.
    static const Parse tables[] = {&SceneModel::ParseItemConfig,  &SceneModel::ParseComposeConfig,
                                   &SceneModel::ParseTopsConfig,  &SceneModel::ParsePantsConfig,
                                   &SceneModel::ParseShoesConfig, &SceneModel::ParseBodyConfig};
    if (size == 0) return 0;
    MemoryStream stream(data + 1, size - 1);
    (model.*tables[data[0] % 6])(stream);
    model.GetItemData("a");
    model.GetBodyData("eye1");
    model.GetComposeData("a");
    return 0;
}
