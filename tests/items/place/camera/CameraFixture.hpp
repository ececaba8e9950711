#pragma once
// Cameras that print pictures, in the behaviour fixture: a headless render device and renderer, so a
// lens really draws into its target, and picture items (with their "Sprite") made by id "photo".
#include <memory>
#include <string>

#include "core/constants/ItemScriptTypeConst.hpp"
#include "host/render/camera.hpp"
#include "host/render/scene_renderer.hpp"
#include "items/place/camera/ImageDataItem.hpp"
#include "tests/host/render/headless_device.hpp"
#include "tests/items/framework/BehaviourFixture.hpp"

namespace items_test {

class CameraFixture : public BehaviourFixture {
  protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        auto opened = host::test::openHeadlessDevice(64, 48);
        ASSERT_TRUE(opened) << opened.error();
        device = std::move(opened).value();
        renderer = std::make_unique<host::SceneRenderer>(*device);
        MakeableRow("photo")->scriptType = ItemScriptTypeConst::IMAGE_DATA;
        scene.create = [this](const std::string& id, host::Vec2 at, int) -> BaseItem* {
            auto row = rows.find(id);
            if (row == rows.end()) return nullptr;
            ++made;
            return Add(Picture("Made" + std::to_string(made), Record(row->second, at.y), at));
        };
    }
    void TearDown() override {
        renderer.reset();
        for (const host::Handle<BaseItem>& item : scene.items) {
            if (item) item->object().destroyNow();
        }
        world.step();
        device.reset();
    }

    // A picture item from that record, its model with a "Sprite" child.
    ImageDataItem* Picture(const std::string& name, std::shared_ptr<ItemArchiveData> record,
                           host::Vec2 at = {}) {
        host::Object* root = MakeModel(name);
        root->setPosition({at.x, at.y, 0.0f});
        Child(root->findChild("Model"), "Sprite")->addComponent<host::SpriteRenderer>();
        auto* picture = root->addComponent<ImageDataItem>();
        picture->Init(std::move(record));
        return picture;
    }

    // A lens child "Camera" under the model of root, seeing only its background colour.
    static host::Camera* AddLens(host::Object* root, host::Color background) {
        host::Object* lensObject = Child(root->findChild("Model"), "Camera");
        auto* lens = lensObject->addComponent<host::Camera>();
        lens->setBackgroundColor(background);
        lens->setCullingMask(0);
        return lens;
    }

    std::unique_ptr<host::RenderDevice> device;
    std::unique_ptr<host::SceneRenderer> renderer;
};

}  // namespace items_test
