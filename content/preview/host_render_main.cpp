// Screenshots of the built levels and views drawn by the game's own host (its software renderer, UI and
// template instantiation), headless:
//   pebble_render <content dir> <out dir>
// A level is built the way a first visit starts it: every placeholder under SceneLayer/Item becomes its
// item's model, the characters of the storage box whose place it is stand where their placeholders say,
// each assembled, dressed and coloured by the game's own character code. A level is shot over its whole
// width, one picture per screen width ("map<place>_<n>.png" from the left end; the last one ends at the
// border). Each view is made under the UI layer and shot alone; "face_parts.png" shows every face part and
// baby garment of the character sheet.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "core/anim/AnimComponentTypes.hpp"
#include "core/assets/AssetBundleManager.hpp"
#include "core/config/ConfigManager.hpp"
#include "core/constants/ItemScriptTypeConst.hpp"
#include "core/constants/PathConst.hpp"
#include "core/model/SceneModel.hpp"
#include "host/bundle/asset.hpp"
#include "host/bundle/asset_bundle.hpp"
#include "host/bundle/template.hpp"
#include "host/core/object_templates.hpp"
#include "host/core/world.hpp"
#include "host/files.hpp"
#include "host/render/camera.hpp"
#include "host/render/render_device.hpp"
#include "host/render/scene_renderer.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/ui_root.hpp"
#include "items/characters/CharacterItem.hpp"

namespace {

// Draws levels, views and the face sheet into one world at a time. loadTables must run first,
// because it fills manifest_, from which open learns what a bundle depends on, and the game's
// model, from which makeItem takes its rows. Call newWorld before each shoot method: they leave
// their objects and a "Main Camera" behind. Opened bundles stay in open_ from one world to the
// next.
class Shooter {
  public:
    explicit Shooter(host::RenderDevice& device) : renderer_(device), device_(device) {}

    // The tables into the game's model and the character sheet into the game's bundle manager, as the
    // game's start-up puts them, so the characters are drawn by the game's own code.
    bool loadTables() {
        // This bundle and the manifest's own are opened while manifest_ is still empty, so no
        // dependencies are looked up for them.
        auto bundle = open("prefabs/config/gameconfig");
        if (!bundle) return false;
        const std::pair<const char*, void (SceneModel::*)(MemoryStream&)> parsers[] = {
            {"item", &SceneModel::ParseItemConfig},
            {"body", &SceneModel::ParseBodyConfig},
            {"tops", &SceneModel::ParseTopsConfig},
            {"pants", &SceneModel::ParsePantsConfig},
            {"shoes", &SceneModel::ParseShoesConfig}};
        SceneModel& model = SceneModel::Instance();
        for (const auto& text : bundle->loadAllText()) {
            // DeEncrypt rewrites the bytes it is given, so it works on a copy and the bundle's
            // text stays as stored.
            std::vector<std::uint8_t> bytes(text->bytes().begin(), text->bytes().end());
            ConfigManager::DeEncrypt(bytes);
            MemoryStream stream(bytes.data(), bytes.size());
            const std::string name = host::bundle::toLower(std::string(host::bundle::stemOf(text->name())));
            for (const auto& [table, parse] : parsers)
                if (name == table) (model.*parse)(stream);
        }
        auto manifestBundle = open(host::bundle::kManifestBundle);
        if (!manifestBundle) return false;
        auto manifest = host::assetAs<host::ManifestAsset>(
            manifestBundle->loadAsset(host::bundle::kManifestAsset).value());
        if (!manifest) return false;
        // From here on open can find dependencies, so the character sheet must come after this
        // line.
        manifest_ = manifest->manifest();
        const std::string sheetName = AssetBundleManager::CHARACTER_MODEL;
        if (auto sheet = tree(PathConst::MODEL + sheetName, sheetName + ".prefab")) {
            // The sheet is instantiated just to let the bundle manager take its lists, then
            // removed at once.
            host::Object* instance = sheet->instantiate();
            AssetBundleManager::Instance().TakeSheetLists(*instance);
            instance->destroyNow();
        }
        // A sheet that does not load is not counted as a failure; an empty item table is.
        return !model.itemConfig.empty();
    }

    // Opens a bundle with everything it depends on, once.
    std::shared_ptr<host::AssetBundle> open(const std::string& path) {
        // Failures are not kept in the map: a bundle that did not open is tried, and its message
        // printed, again on the next call.
        if (auto it = open_.find(path); it != open_.end()) return it->second;
        // Dependencies go first and stay in open_ with the rest. One that does not open prints its
        // message, and the bundle itself is still tried.
        for (const std::string& dep : manifest_.allDependencies(path)) open(dep);
        auto bundle = host::AssetBundle::open(path);
        if (!bundle) {
            std::fprintf(stderr, "pebble_render: %s\n", bundle.error().c_str());
            return nullptr;
        }
        return open_[path] = bundle.value();
    }

    std::shared_ptr<host::Template> tree(const std::string& bundlePath, const std::string& asset) {
        auto bundle = open(bundlePath);
        if (!bundle) return nullptr;
        auto loaded = bundle->loadAsset(asset);
        return loaded ? host::assetAs<host::Template>(loaded.value()) : nullptr;
    }

    // Returns null for an id without a row or a model that does not load. The item sits on its
    // parent's origin until the caller moves it.
    host::Object* makeItem(const std::string& id, host::Object* parent) {
        std::shared_ptr<ItemData> row = SceneModel::Instance().GetItemRow(id);
        if (!row) return nullptr;
        const std::string model = host::bundle::toLower(row->model);
        auto t = tree(PathConst::MODEL + model, model + ".prefab");
        if (!t) return nullptr;
        host::Object* item = t->instantiate(parent);
        item->setLocalPosition({0, 0, 0});
        if (row->scriptType == ItemScriptTypeConst::CHARACTER)
            item->addComponent<CharacterItem>()->Init(BaseItem::CreateBasicData(row, 0, 0.0f, 0.0f, false));
        if (row->scriptType == ItemScriptTypeConst::CLOTHING)
            foldedLook(*item, *row, PathConst::MODEL + model);
        return item;
    }

    void shootLevel(int place, const std::string& outDir) {
        host::World& world = *world_;
        const std::string path = "prefabs/map/map" + std::to_string(place);
        auto t = tree(path, "Map" + std::to_string(place) + ".prefab");
        if (!t) return;
        host::Object* map = t->instantiate();
        // The camera stands at z -6 and smaller z is nearer, so 5 puts the background behind the
        // items.
        if (host::Object* texture = map->find("SceneLayer/Texture")) texture->setLocalZ(5.0f);
        if (host::Object* holder = map->find("SceneLayer/Item")) placeItems(*holder);
        // The characters whose first place this is wait in the storage box's placeholders.
        if (auto box = tree("prefabs/map/storagebox", "storagebox.prefab")) {
            host::Object* boxed = box->instantiate();
            if (host::Object* node = boxed->find("Floor/Anchor/Box/Item")) {
                for (std::size_t i = 0; i < node->childCount(); ++i) {
                    const std::string name = node->child(i)->name();
                    std::vector<std::string> parts;
                    std::size_t at = 0;
                    // Splits at the commas: "101,2,3.5,1.2" gives id 101, place 2, x 3.5 and y
                    // 1.2. The <= gives a name that ends in a comma its empty last part, so that
                    // it counts in the test for four.
                    while (at <= name.size()) {
                        std::size_t comma = name.find(',', at);
                        if (comma == std::string::npos) comma = name.size();
                        parts.push_back(name.substr(at, comma - at));
                        at = comma + 1;
                    }
                    if (parts.size() != 4 || parts[1] != std::to_string(place)) continue;
                    // No parent: a character made below the box would go with it at destroyNow.
                    host::Object* c = makeItem(parts[0], nullptr);
                    // Placeholders further down the list stand nearer: i = 3 gives z -0.53. i
                    // counts the whole box, not just the characters of this place.
                    if (c)
                        c->setPosition({std::stof(parts[2]), std::stof(parts[3]),
                                        -0.5f - 0.01f * static_cast<float>(i)});
                }
            }
            boxed->destroyNow();
        }
        host::Object* cameraObject = world.createObject("Main Camera");
        auto* camera = cameraObject->addComponent<host::Camera>();
        camera->setMain(true);
        camera->setOrthographicSize(5.12f);
        camera->setBackgroundColor({0.6f, 0.8f, 1.0f, 1.0f});
        // The camera's size is half the height of its view. At 1280 x 720 the half width is 5.12 *
        // 1280 / 720 = 9.10, so a shot covers 18.2 units.
        const float halfWidth =
            5.12f * static_cast<float>(device_.width()) / static_cast<float>(device_.height());
        const float border =
            map->find("SceneLayer/Border") ? map->find("SceneLayer/Border")->position().x : 32.0f;
        // One shot per screen width from the left end; the last one ends at the border.
        const int shots = std::max(1, static_cast<int>(std::ceil(border / (2.0f * halfWidth) - 1e-3f)));
        // With border 32 and half width 9.10 there are two shots: 32 / 18.2 = 1.76, rounded up.
        // The first is centred at 9.10; the second would be at 27.3 but is held at 32 - 9.10 =
        // 22.9, overlapping the first. The 1e-3 keeps rounding noise from adding a shot when the
        // border is a whole number of widths.
        for (int shot = 0; shot < shots; ++shot) {
            const float x = std::min(halfWidth * static_cast<float>(2 * shot + 1), border - halfWidth);
            cameraObject->setPosition({x, 5.12f, -6.0f});
            world.step();
            renderer_.render(&world);
            const std::string out =
                outDir + "/map" + std::to_string(place) + "_" + std::to_string(shot) + ".png";
            if (auto s = device_.saveScreenshot(out); !s)
                std::fprintf(stderr, "pebble_render: %s\n", s.error().c_str());
        }
    }

    // The name in lower case gives bundle, asset and picture alike: MainView is read from
    // prefabs/ui/mainview and written to mainview.png. A view that does not load gives no picture.
    void shootView(const std::string& name, const std::string& outDir) {
        host::World& world = *world_;
        host::ui::UiRoot ui = host::ui::createUiRoot(world);
        host::Object* cameraObject = world.createObject("Main Camera");
        auto* camera = cameraObject->addComponent<host::Camera>();
        camera->setMain(true);
        camera->setBackgroundColor({0.2f, 0.2f, 0.25f, 1.0f});
        auto t = tree("prefabs/ui/" + host::bundle::toLower(name), host::bundle::toLower(name) + ".prefab");
        if (!t) return;
        t->instantiate(ui.uiLayer);
        world.step();
        renderer_.render(&world);
        const std::string out = outDir + "/" + host::bundle::toLower(name) + ".png";
        if (auto s = device_.saveScreenshot(out); !s)
            std::fprintf(stderr, "pebble_render: %s\n", s.error().c_str());
    }

    // A sprite of the character sheet by name; null when the sheet or the sprite is missing.
    std::shared_ptr<host::Sprite> sheetSprite(const std::string& name) {
        auto sheet = open("prefabs/model/characterresmodel");
        if (!sheet || name.empty()) return nullptr;
        const host::bundle::AssetType type = host::bundle::AssetType::Sprite;
        auto asset = sheet->loadAsset(host::bundle::toLower(name), &type);
        auto sprite = asset ? host::assetAs<host::SpriteAsset>(asset.value()) : nullptr;
        return sprite ? sprite->sprite() : nullptr;
    }

    // Every face part and baby garment of the character sheet, in rows by part and in id order, each on a
    // skin-coloured head as the characters wear them.
    void shootFaceSheet(const std::string& outDir) {
        host::World& world = *world_;
        auto t = tree("prefabs/model/characterresmodel", "characterresmodel.prefab");
        if (!t) return;
        host::Object* sheet = t->instantiate();
        // The sheet is read for its sprites and must not be seen, so it stands far outside the
        // camera's view, which begins at x 0 and is about 18 wide.
        sheet->setPosition({1000.0f, 0.0f, 0.0f});
        const char* parts[] = {"Head/Face/Eye",   "Head/Face/Nose",    "Head/Face/Brow",
                               "Head/Face/Mouth", "Head/Face/Feature", "BabyClothing"};
        auto head = sheetSprite("head_1");
        const float cell = 0.85f;
        float y = 9.6f;
        for (const char* part : parts) {
            host::Object* node = sheet->find(std::string("Model/Body/") + part);
            if (!node) continue;
            for (std::size_t i = 0; i < node->childCount(); ++i) {
                host::Object* id = node->child(i);
                host::Object* leaf = id->childCount() > 0 ? id->child(0) : id;
                const auto* source = leaf->getComponent<host::SpriteRenderer>();
                if (!source) continue;
                // Rows hold 21 cells: the last is at 0.5 + 0.85 * 20 = 17.5, still inside the 18.2
                // units of the view. i = 22 falls in the second row at x 1.35.
                const float x = 0.5f + cell * static_cast<float>(i % 21);
                const float rowY = y - cell * static_cast<float>(i / 21);
                // The head lies at z 0.1, behind the part at 0. Garments get none, and without a
                // head sprite the parts are shown bare.
                if (head && std::string(part) != "BabyClothing") {
                    host::Object* face = world.createObject("Head");
                    auto* r = face->addComponent<host::SpriteRenderer>();
                    r->setSprite(head);
                    r->setColor32({255, 214, 186, 255});
                    face->setPosition({x, rowY - 0.05f, 0.1f});
                    face->setLocalScale({0.75f, 0.75f, 1.0f});
                }
                host::Object* shown = world.createObject(id->name());
                shown->addComponent<host::SpriteRenderer>()->setSprite(source->sprite());
                // The part keeps its stored height, scaled by 0.75 like the head. Its own x is
                // dropped, which keeps the columns straight.
                shown->setPosition({x, rowY + leaf->localPosition().y * 0.75f, 0.0f});
                shown->setLocalScale({0.75f, 0.75f, 1.0f});
            }
            // Rows used, rounded up: 21 children take (21 + 20) / 21 = 1 row, 22 take 2. Children
            // without a renderer still hold their cell.
            y -= cell * static_cast<float>((node->childCount() + 20) / 21);
        }
        host::Object* cameraObject = world.createObject("Main Camera");
        auto* camera = cameraObject->addComponent<host::Camera>();
        camera->setMain(true);
        camera->setOrthographicSize(5.12f);
        camera->setBackgroundColor({1.0f, 0.97f, 0.92f, 1.0f});
        const float halfWidth =
            5.12f * static_cast<float>(device_.width()) / static_cast<float>(device_.height());
        cameraObject->setPosition({halfWidth, 5.12f, -6.0f});
        world.step();
        renderer_.render(&world);
        if (auto s = device_.saveScreenshot(outDir + "/face_parts.png"); !s)
            std::fprintf(stderr, "pebble_render: %s\n", s.error().c_str());
    }

    void newWorld() {
        // The old world goes before the new one is made; a plain assignment would have both alive
        // for a moment. Pointers to objects of the old world end here.
        world_.reset();
        world_ = std::make_unique<host::World>();
    }

  private:
    void placeItems(host::Object& holder) {
        for (std::size_t i = 0; i < holder.childCount(); ++i) {
            host::Object* placeholder = holder.child(i);
            std::string id = placeholder->name().substr(0, placeholder->name().find(','));
            // A name that begins with C is skipped together with all below it.
            if (!id.empty() && id[0] == 'C') continue;
            // Children first: the item made below the placeholder would join its children.
            placeItems(*placeholder);
            // The item goes below the placeholder, not the holder, so the child count this loop
            // runs on does not change.
            host::Object* item = makeItem(id, placeholder);
            // Later siblings lie a little nearer, from -0.002 for the first, so that overlapping
            // items keep the order of the level.
            if (item) item->setLocalPosition({0, 0, -0.002f * static_cast<float>(i + 1)});
        }
    }

    // A garment lying folded shows the sprite of its own list named by its garment id.
    void foldedLook(host::Object& item, const ItemData& row, const std::string& bundle) {
        host::Object* icon = item.find("Model/Icon");
        auto b = open(bundle);
        if (!icon || !b) return;
        const host::bundle::AssetType type = host::bundle::AssetType::Sprite;
        auto asset = b->loadAsset(std::to_string(row.type == 4 ? row.topsId : row.pantsId), &type);
        if (auto sprite = asset ? host::assetAs<host::SpriteAsset>(asset.value()) : nullptr)
            if (auto* r = icon->getComponent<host::SpriteRenderer>()) r->setSprite(sprite->sprite());
    }

    host::SceneRenderer renderer_;
    host::RenderDevice& device_;
    // Made along with the Shooter, so loadTables has a world before the first newWorld.
    std::unique_ptr<host::World> world_ = std::make_unique<host::World>();
    host::bundle::Manifest manifest_;
    std::map<std::string, std::shared_ptr<host::AssetBundle>> open_;
};

}  // namespace

// Returns 1 when the set-up fails. A level or view that does not load is skipped, and the result
// is still 0.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pebble_render <content dir> <out dir>\n");
        return 1;
    }
    host::files::setContentFolder(std::string(argv[1]) + "/");
    host::WindowOptions window;
    window.headless = true;
    window.width = 1280;
    window.height = 720;
    auto device = host::RenderDevice::create(window);
    if (!device) {
        std::fprintf(stderr, "pebble_render: %s\n", device.error().c_str());
        return 1;
    }
    // Comes before loadTables, which instantiates the first template.
    AnimComponentTypes::Register();
    Shooter shooter(*device.value());
    if (!shooter.loadTables()) {
        std::fprintf(stderr, "pebble_render: the configuration or the manifest does not load\n");
        return 1;
    }
    // A fresh world for each picture keeps the objects and camera of the one before out of it.
    for (int place = 1; place <= 6; ++place) {
        shooter.newWorld();
        shooter.shootLevel(place, argv[2]);
    }
    shooter.newWorld();
    shooter.shootFaceSheet(argv[2]);
    for (const char* view : {"LoadingView", "MainView", "MapView", "GameView", "MessageView", "PromoView",
                             "ValidationView", "SplashView", "MainTestView"}) {
        shooter.newWorld();
        shooter.shootView(view, argv[2]);
    }
    return 0;
}
