// Preferences: kept across restarts, written atomically, tolerant of a damaged file.
#include <gtest/gtest.h>

#include <string>

#include "host/files.hpp"
#include "host/prefs.hpp"

namespace {

using host::Bytes;
namespace files = host::files;
namespace prefs = host::prefs;

// Reloading stands in for the restart: what is read afterwards has to come from the stored file.
TEST(PrefsTest, ValuesSurviveARestart) {
    prefs::setString("gameVersion", "1.0");
    prefs::setInt("mapViewLampOpen", 1);
    prefs::setFloat("volume", 0.5f);
    prefs::reload();
    EXPECT_EQ(prefs::getString("gameVersion"), "1.0");
    EXPECT_EQ(prefs::getInt("mapViewLampOpen"), 1);
    EXPECT_FLOAT_EQ(prefs::getFloat("volume"), 0.5f);
    // A value of another type reads as the fallback.
    EXPECT_EQ(prefs::getInt("gameVersion", -1), -1);
    EXPECT_EQ(prefs::getString("missing", "none"), "none");
    prefs::deleteKey("volume");
    // A deletion must be stored as well, or the old value would return here.
    prefs::reload();
    EXPECT_FALSE(prefs::hasKey("volume"));
    EXPECT_TRUE(prefs::hasKey("gameVersion"));
}

TEST(PrefsTest, DamagedFileStartsEmptyWithoutFailing) {
    const std::string path = files::dataFolder() + "prefs.json";
    // An opening brace followed by a bare x is not valid JSON.
    ASSERT_TRUE(files::write(path, Bytes{'{', 'x'}));
    prefs::reload();
    EXPECT_FALSE(prefs::hasKey("gameVersion"));
    prefs::setInt("mapViewLampOpen", 0);
    prefs::reload();
    // The fallback 5 differs from the stored 0, so a zero that was saved is told apart from a key
    // that was lost. It also shows that the damaged file can be written over.
    EXPECT_EQ(prefs::getInt("mapViewLampOpen", 5), 0);
}

}  // namespace
