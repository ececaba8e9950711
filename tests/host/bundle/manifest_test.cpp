/*
 * Builds manifests from a map of bundles to their direct dependencies and checks the full
 * dependency lists worked out from it. Those lists are in loading order, with a bundle after
 * everything it needs itself. The other tests send a manifest through its JSON and back, and check
 * that impossible graphs and malformed JSON are refused. The bundle names are only labels in the
 * graph; no bundle is opened.
 */
#include <gtest/gtest.h>

#include "host/bundle/manifest.hpp"

namespace host::bundle {
namespace {

using Strings = std::vector<std::string>;

// The span only views the string, which must outlive it. A literal passed here becomes a temporary
// that lasts until the end of the full expression, long enough for a parse in that same
// expression.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Manifest, AllDependenciesComeAfterTheirOwnInAStableOrder) {
    std::map<std::string, Strings> direct = {
        {"prefabs/model/cup01", {"assets/sprite/kitchen", "assets/effect/steam"}},
        {"assets/effect/steam", {"assets/sprite/fx"}},
        {"assets/sprite/kitchen", {"assets/sprite/fx"}},
        {"assets/sprite/fx", {}},
    };
    auto manifest = Manifest::build(direct);
    ASSERT_TRUE(manifest) << manifest.error();
    // Both direct dependencies need "assets/sprite/fx", which is listed once and first. The other
    // two do not depend on each other, so their names decide: "effect" comes before "sprite",
    // although the map lists the kitchen first.
    Strings expected = {"assets/sprite/fx", "assets/effect/steam", "assets/sprite/kitchen"};
    EXPECT_EQ(manifest->allDependencies("prefabs/model/cup01"), expected);
    EXPECT_EQ(manifest->directDependencies("prefabs/model/cup01"),
              (Strings{"assets/effect/steam", "assets/sprite/kitchen"}));
    EXPECT_TRUE(manifest->allDependencies("assets/sprite/fx").empty());
    // An unknown bundle gives an empty list, just like a bundle without dependencies.
    EXPECT_TRUE(manifest->allDependencies("prefabs/model/unknown").empty());

    // Listing the direct dependencies in another order changes nothing.
    direct["prefabs/model/cup01"] = {"assets/effect/steam", "assets/sprite/kitchen", "assets/effect/steam"};
    // The steam bundle is also listed twice here, and the repeat must vanish.
    EXPECT_EQ(Manifest::build(direct)->allDependencies("prefabs/model/cup01"), expected);
}

TEST(Manifest, RoundTripsThroughItsJson) {
    auto built = Manifest::build({{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}).value();
    std::string json = built.toJson();
    auto parsed = Manifest::parse(bytesOf(json));
    ASSERT_TRUE(parsed) << parsed.error();
    // "a" needs "b" and "b" needs "c", so "c" comes first. The order follows the dependencies and
    // not the alphabet.
    EXPECT_EQ(parsed->allDependencies("a"), (Strings{"c", "b"}));
    EXPECT_EQ(parsed->bundles(), (Strings{"a", "b", "c"}));
}

TEST(Manifest, BuildRefusesCyclesUnknownAndSelfDependencies) {
    EXPECT_FALSE(Manifest::build({{"a", {"b"}}, {"b", {"a"}}}));
    // A dependency must itself be a key of the map, which is why bundles that need nothing are
    // listed with an empty list in the tests above.
    EXPECT_FALSE(Manifest::build({{"a", {"missing"}}}));
    EXPECT_FALSE(Manifest::build({{"a", {"a"}}}));
}

TEST(Manifest, MalformedJsonIsRefused) {
    // From top to bottom: text that is no JSON object, a missing or unsupported version, missing
    // bundles, then entries with no name, a number as dependency, no "all" list, or no object at
    // all. The last text has a byte that is not valid UTF-8 and also breaks off early.
    const char* cases[] = {
        "",
        "not json",
        "[]",
        R"({"bundles": []})",
        R"({"version": 2, "bundles": []})",
        R"({"version": 1})",
        R"({"version": 1, "bundles": [{"direct": [], "all": []}]})",
        R"({"version": 1, "bundles": [{"name": "a", "direct": [1], "all": []}]})",
        R"({"version": 1, "bundles": [{"name": "a", "direct": []}]})",
        R"({"version": 1, "bundles": [7]})",
        "{\"version\": 1, \"bundles\": [{\"name\": \"a\xff\", \"direct\": [], \"all\": []",
    };
    for (const char* json : cases) EXPECT_FALSE(Manifest::parse(bytesOf(json))) << json;
}

}  // namespace
}  // namespace host::bundle
