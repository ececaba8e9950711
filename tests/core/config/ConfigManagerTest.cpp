/*
 * Checks the parts of ConfigManager that need no bundle: undoing the scramble, building a table's
 * file name, and handing a table's bytes to the parser for that name.
 */
#include "core/config/ConfigManager.hpp"

#include <gtest/gtest.h>

#include "core/model/SceneModel.hpp"
#include "host/log.hpp"

namespace {

// Capture is a plain function and gets no user pointer here, so its lines go to this shared list,
// which is cleared before the sink is set.
std::vector<std::string> captured;
void Capture(host::LogLevel, std::string_view message, void*) {
    captured.emplace_back(message);
}

TEST(ConfigManager, DeEncryptUndoesTheScrambleInPlace) {
    std::vector<std::uint8_t> plain{0, 1, 2, 0xFF, 0x5A};
    std::vector<std::uint8_t> bytes = plain;
    for (std::uint8_t& b : bytes) b ^= ConfigManager::SCRAMBLE_BYTE;
    std::vector<std::uint8_t>& result = ConfigManager::DeEncrypt(bytes);
    // Comparing addresses shows that the caller's own vector is returned, not a copy.
    EXPECT_EQ(&result, &bytes);
    EXPECT_EQ(bytes, plain);
}

TEST(ConfigManager, TablesAreFoundByTheirLowerCaseFileName) {
    EXPECT_EQ(ConfigManager::GetTableFileName("Item"), "item.bytes");
    EXPECT_EQ(ConfigManager::GetTableFileName("COMPOSE"), "compose.bytes");
}

TEST(ConfigManager, ParserConfigDispatchesByNameAndSkipsOthers) {
    std::vector<std::uint8_t> compose;
    ParseUtil::WriteInt32(compose, 1);
    for (const char* id : {"bread", "butter", "sandwich"}) ParseUtil::WriteString(compose, id);
    ConfigManager::Instance().ParserConfig(ConfigManager::GetTableFileName("Compose"), compose);
    ASSERT_EQ(SceneModel::Instance().composeConfig.size(), 1u);
    EXPECT_EQ(SceneModel::Instance().composeConfig[0].id3, "sandwich");

    captured.clear();
    host::setLogSink(&Capture, nullptr);
    ConfigManager::Instance().ParserConfig("extra.bytes", compose);
    // The sink is removed before the asserts, so a failing one cannot leave it installed.
    host::setLogSink(nullptr, nullptr);
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0], "存在多余的配置文件：extra.bytes");
    EXPECT_EQ(SceneModel::Instance().composeConfig.size(), 1u);
}

}  // namespace
