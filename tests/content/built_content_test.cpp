// The built content folder as the game meets it: every bundle opens through the host, the manifest
// matches the bundle files, every asset loads and every object tree can be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/anim/AnimComponentTypes.hpp"
#include "host/bundle/template.hpp"
#include "host/core/object.hpp"
#include "host/core/world.hpp"
#include "host/render/sprite_renderer.hpp"
#include "tests/content/content_fixture.hpp"
#include "tests/host/bundle/bundle_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using content_test::BuiltContent;

// Every file of the content folder that is a bundle: all but the clips, the videos and the build's own files.
std::set<std::string> bundleFiles() {
    std::set<std::string> out;
    const fs::path root(content_test::contentDir());
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).generic_string();
        if (it->is_directory()) {
            if (rel == "Audio" || rel == "CMakeFiles") it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext == ".mp4" || ext == ".cmake" || rel == host::bundle::kManifestBundle) continue;
        out.insert(rel);
    }
    return out;
}

// The component type names of content/templates/component_types.txt.
const std::set<std::string>& listedTypes() {
    static const std::set<std::string> types = [] {
        std::set<std::string> out;
        std::ifstream in(std::string(PEBBLE_SOURCE_DIR) + "/content/templates/component_types.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string word;
            if (words >> word) out.insert(word);
        }
        return out;
    }();
    return types;
}

// "... component Image: unknown component type" -> "Image".
std::string componentOf(const std::string& line) {
    const std::size_t at = line.find("component ");
    const std::size_t colon = line.find(':', at);
    return at == std::string::npos || colon == std::string::npos ? "" : line.substr(at + 10, colon - at - 10);
}

// Walks the source tree and the made tree together: each renderer whose source names a sprite shows one.
int countMissingSprites(const host::bundle::NodeSource& source, const host::Object& made,
                        const std::string& path) {
    int missing = 0;
    for (const auto& component : source.components) {
        if (component.type != "SpriteRenderer" || !component.fields.contains("sprite")) continue;
        const auto* renderer = made.getComponent<host::SpriteRenderer>();
        if (!renderer || !renderer->sprite()) {
            ADD_FAILURE() << path << ": no sprite";
            ++missing;
        }
    }
    for (std::size_t i = 0; i < source.children.size() && i < made.childCount(); ++i)
        missing +=
            countMissingSprites(source.children[i], *made.child(i), path + "/" + source.children[i].name);
    return missing;
}

TEST(BuiltContent, ManifestListsEveryBundleFileAndOnlyThose) {
    BuiltContent content;
    const auto manifest = content.manifest();
    const auto listed = manifest.bundles();
    const std::set<std::string> files = bundleFiles();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), files);
    for (const std::string& bundle : listed) {
        const auto& all = manifest.allDependencies(bundle);
        for (const std::string& dep : manifest.directDependencies(bundle)) {
            EXPECT_TRUE(files.count(dep)) << bundle << " needs the missing " << dep;
            EXPECT_NE(std::find(all.begin(), all.end(), dep), all.end()) << bundle << ": " << dep;
        }
    }
    // The views share the common UI sprites, so the manifest has real dependencies to hand out.
    const auto& mapDeps = manifest.allDependencies("prefabs/ui/mapview");
    EXPECT_NE(std::find(mapDeps.begin(), mapDeps.end(), "assets/sprite/ui"), mapDeps.end());
}

TEST(BuiltContent, EveryBundleOpensAndEveryAssetLoads) {
    BuiltContent content;
    host::World world;
    for (const std::string& path : content.manifest().bundles()) {
        auto bundle = host::AssetBundle::open(path);
        ASSERT_TRUE(bundle) << path << ": " << bundle.error();
        ASSERT_FALSE(bundle.value()->entries().empty()) << path;
        for (const auto& entry : bundle.value()->entries()) {
            const host::bundle::AssetType type = entry.type;
            auto asset = bundle.value()->loadAsset(entry.name, &type);
            EXPECT_TRUE(asset) << path << " / " << entry.name << ": " << asset.error();
        }
        bundle.value()->unload();
    }
}

// A loader hands the first asset it loads from a bundle to every loader of it: one tree per bundle.
TEST(BuiltContent, EveryObjectTreeIsMadeWithItsSpritesFromItsDependencies) {
    BuiltContent content;
    host::World world;
    AnimComponentTypes::Register();
    const auto manifest = content.manifest();
    int trees = 0;
    for (const std::string& path : manifest.bundles()) {
        std::vector<std::shared_ptr<host::AssetBundle>> open;
        for (const std::string& dep : manifest.allDependencies(path))
            open.push_back(host::AssetBundle::open(dep).value());
        auto bundle = host::AssetBundle::open(path).value();
        int templates = 0;
        for (const auto& entry : bundle->entries()) {
            if (entry.type != host::bundle::AssetType::Template) continue;
            ++templates;
            host::testing::LogCapture log;
            auto tree = host::assetAs<host::Template>(bundle->loadAsset(entry.name).value());
            ASSERT_TRUE(tree) << path;
            for (const std::string& line : log.lines)
                EXPECT_EQ(line.find("names nothing"), std::string::npos) << path << ": " << line;
            host::Object* made = tree->instantiate();
            ASSERT_TRUE(made) << path;
            // Every field a component is given is read. A type the registry lacks may only be one of the
            // listed types that the game has not registered yet.
            for (const std::string& line : log.lines) {
                const bool pending = line.find("unknown component type") != std::string::npos &&
                                     listedTypes().count(componentOf(line));
                if (!pending) ADD_FAILURE() << path << ": " << line;
            }
            EXPECT_EQ(made->name(), tree->root().name);
            ASSERT_EQ(made->childCount(), tree->root().children.size()) << path;
            EXPECT_EQ(countMissingSprites(tree->root(), *made, path), 0);
            made->destroyNow();
            ++trees;
        }
        EXPECT_LE(templates, 1) << path;
        bundle->unload();
        for (auto& dep : open) dep->unload();
    }
    EXPECT_GE(trees, 40);
}

}  // namespace
