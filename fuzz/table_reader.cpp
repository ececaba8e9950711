// Feeds the configuration table reader arbitrary tables; the first byte chooses which of the six it is.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ConfigManager.hpp"
#include "core/model/SceneModel.hpp"
#include "host/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        host::setLogSink([](host::LogLevel, std::string_view, void*) {}, nullptr);
        return true;
    }();
    (void)quiet;
    static const char* const names[] = {"item.bytes",  "compose.bytes", "tops.bytes",
                                        "pants.bytes", "shoes.bytes",   "body.bytes"};
    if (size == 0) return 0;
    std::vector<std::uint8_t> table(data + 1, data + size);
    ConfigManager::Instance().ParserConfig(names[data[0] % 6], table);
    SceneModel& model = SceneModel::Instance();
    model.GetItemData("a");
    model.GetBodyData("eye1");
    model.GetComposeData("a");
    return 0;
}
