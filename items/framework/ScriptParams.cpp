/*
 * Holds the non-template part of the parameter readers: the refusal log and its prefix, and the id
 * lists, where RandomId draws from what IdList returns.
 */
#include "items/framework/ScriptParams.hpp"

#include "core/base/Trace.hpp"
#include "host/core/world.hpp"

namespace ScriptParams {

void LogRefused(std::string_view logPrefix, std::string_view part) {
    Trace::LogError(std::string(logPrefix) + std::string(part));
}

std::vector<std::string> IdList(std::string_view text) {
    std::vector<std::string> ids;
    ForEachPart(text, [&](std::string_view part) {
        part = Trim(part);
        // "12, ,7," gives "12" and "7": blank parts and a trailing comma add no id.
        if (!part.empty()) ids.emplace_back(part);
    });
    return ids;
}

std::string RandomId(std::string_view text) {
    const std::vector<std::string> ids = IdList(text);
    if (ids.empty()) return {};
    return ids[static_cast<std::size_t>(host::random().range(0, static_cast<int>(ids.size())))];
}

std::string RefusedPrefix(std::string_view configId) {
    return "物件" + std::string(configId) + " 参数不是数字：";
}

}  // namespace ScriptParams
