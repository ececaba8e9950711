#pragma once
// Shared set-up of the view and controller tests: the loader fixture's world, stand-in Client and scratch
// content folder, filled with the UI bundles of the built demo content; the UI root of the start scene; the
// UI manager pointed at it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/events/LoadEvent.hpp"
#include "core/events/ViewEvent.hpp"
#include "core/ui/UIManager.hpp"
#include "host/files.hpp"
#include "host/ui/ui_root.hpp"
#include "tests/core/assets/AssetFixture.hpp"
#include "views/BaseView.hpp"

namespace viewtest {

// The bundles the views need: the manifest, the font, the UI sprites and every view template.
inline const char* const kUiBundles[] = {
    "StreamingAssets",      "assets/font/myfont",        "assets/sprite/ui",      "prefabs/ui/loadingview",
    "prefabs/ui/mainview",  "prefabs/ui/mapview",        "prefabs/ui/gameview",   "prefabs/ui/messageview",
    "prefabs/ui/promoview", "prefabs/ui/validationview", "prefabs/ui/splashview",
};

class ViewFixture : public assettest::AssetFixture {
  protected:
    void SetUp() override {
        AssetFixture::SetUp();
        for (const char* bundle : kUiBundles) CopyBundle(bundle);
        InitManager();
        ui_ = host::ui::createUiRoot(world_);
        UIManager& ui = UIManager::Instance();
        ui.canvas = ui_.canvas;
        ui.uiLayer = ui_.uiLayer;
        ui.views.clear();
        BaseView::topView.reset();
    }

    // Copies one bundle of the built content into this test's content folder.
    void CopyBundle(const std::string& path) const {
        auto bytes = host::files::read(std::string(PEBBLE_TEST_CONTENT_DIR) + "/" + path);
        ASSERT_TRUE(bytes) << "build the content first: " << path;
        WriteBundle(path, bytes.value());
    }
    void RemoveBundle(const std::string& path) const {
        std::error_code ignored;
        std::filesystem::remove(content_.folder() + path, ignored);
    }
    void WriteBundle(const std::string& path, const host::Bytes& bytes) const { content_.write(path, bytes); }

    // Direct children of the UI layer of that name.
    int CountUnderUiLayer(const std::string& name) const {
        int count = 0;
        for (std::size_t i = 0; i < ui_.uiLayer->childCount(); ++i) {
            const host::Object* child = ui_.uiLayer->child(i);
            count += child->name() == name && !child->destroying();
        }
        return count;
    }

    host::ui::UiRoot ui_;
};

// Counts the "view.open" and "load.load_error" events of one view.
class ViewEvents : public EventObject {
  public:
    void OnOpen(const BaseEvent&) { ++opened; }
    void OnError(const BaseEvent&) { ++failed; }
    void Watch(EventObject& view) {
        view.Bind(ViewEvent::VIEW_OPEN, EventObjectHandler(this, &ViewEvents::OnOpen));
        view.Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &ViewEvents::OnError));
    }
    int opened = 0;
    int failed = 0;
};

}  // namespace viewtest
