#pragma once
// Shared set-up of the loader tests: a world with a stand-in for Client (routine owner and loader queue,
// started within the budget as Client does), a scratch content folder, small bundles, a log capture.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/assets/AssetBundleManager.hpp"
#include "core/assets/ClientHooks.hpp"
#include "core/assets/ResourceLoader.hpp"
#include "core/base/ClientConfig.hpp"
#include "core/events/LoadEvent.hpp"
#include "host/bundle/bundle_writer.hpp"
#include "host/bundle/manifest.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"
#include "tests/host/bundle/bundle_fixture.hpp"

namespace assettest {

using host::bundle::AssetType;

// Every line of the host log while it lives, with Trace switched on.
class FullLog {
  public:
    FullLog() : wasShown_(ClientConfig::showLog) {
        ClientConfig::showLog = true;
        host::setLogSink([](host::LogLevel, std::string_view line,
                            void* user) { static_cast<FullLog*>(user)->lines.emplace_back(line); },
                         this);
    }
    ~FullLog() {
        host::setLogSink(nullptr, nullptr);
        ClientConfig::showLog = wasShown_;
    }
    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& line : lines) n += line.find(text) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

  private:
    bool wasShown_;
};

// Records the load events a loader or the manager fires.
class EventLog : public EventObject {
  public:
    void OnComplete(const BaseEvent& evt) { fired.push_back(LoadEvent::LOAD_COMPLETE); }
    void OnError(const BaseEvent& evt) { fired.push_back(LoadEvent::LOAD_ERROR); }
    void Watch(EventObject& target) {
        target.Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &EventLog::OnComplete));
        target.Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &EventLog::OnError));
    }
    std::vector<std::string> fired;
};

class AssetFixture : public ::testing::Test {
  protected:
    AssetFixture() : content_("s1c-" + std::to_string(++serial_)), world_(host::WorldConfig{}) {}

    void SetUp() override {
        client_ = world_.createObject("Client");
        ClientHooks::routineOwner = host::Handle<host::Tracked>(client_);
        ClientHooks::addResourceLoader = [this](std::shared_ptr<ResourceLoader> loader) {
            queue_.push_back(std::move(loader));
        };
        ResetManager();
        platform_ = ClientConfig::PLATFORM;
        ClientConfig::PLATFORM = PlatformType::Android;
    }

    void TearDown() override {
        ClientConfig::PLATFORM = platform_;
        ClientHooks::routineOwner.reset();
        ClientHooks::addResourceLoader = nullptr;
        ResetManager();
    }

    static void ResetManager() {
        AssetBundleManager& manager = AssetBundleManager::Instance();
        manager.Destroy();
        manager.loadedResources.clear();
        manager.commonResources.clear();
        manager.commonResources[AssetBundleManager::FONT_BUNDLE] = nullptr;
        manager.manifest.reset();
        manager.font.reset();
        if (auto* sheet = manager.characterResModel.get()) sheet->destroyNow();
        manager.characterResModel.reset();
        manager.clothingSprites.clear();
        manager.bodySprites.clear();
        manager.faceSprites.clear();
        manager.hairSprites.clear();
        manager.loadingResNum = 0;
        manager.needLoadResNum = 0;
        manager.lastUnloadTime = 0.0f;
    }

    // Client's loader step: as many queued loaders as the budget allows, in queue order.
    void StartQueued() {
        int budget = 12 - AssetBundleManager::Instance().loadingResNum;
        int started = 0;
        while (started < budget && !queue_.empty()) {
            auto loader = queue_.front();
            queue_.erase(queue_.begin());
            loader->BeginLoad();
            ++started;
        }
    }

    // One frame of the world, with Client's loader step first.
    void Frame() {
        StartQueued();
        world_.step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the condition holds (at most `limit`); whether it held.
    template <class Condition>
    bool FramesUntil(Condition condition, int limit = 200) {
        for (int i = 0; i < limit && !condition(); ++i) Frame();
        return condition();
    }

    // A bundle of one template per name ("cup01.prefab" with root "Cup01").
    static host::bundle::Writer ModelBundle(std::initializer_list<std::string> templateNames) {
        host::bundle::Writer writer;
        for (const std::string& templateName : templateNames) {
            writer.addText(templateName + ".prefab", AssetType::Template,
                           R"({"version": 1, "root": {"name": ")" + templateName + R"("}})");
        }
        return writer;
    }
    // A bundle with one text asset: what a dependency holds does not matter to the counting.
    static host::bundle::Writer PlainBundle() {
        host::bundle::Writer writer;
        writer.addText("note.bytes", AssetType::Text, "x");
        return writer;
    }
    void WriteBundle(const std::string& path, const host::bundle::Writer& writer) const {
        content_.write(path, writer);
    }
    // The manifest bundle from each bundle's direct dependencies.
    void WriteManifest(const std::map<std::string, std::vector<std::string>>& direct) const {
        auto manifest = host::bundle::Manifest::build(direct);
        ASSERT_TRUE(manifest) << manifest.error();
        host::bundle::Writer writer;
        writer.addText(host::bundle::kManifestAsset, AssetType::Manifest, manifest.value().toJson());
        content_.write(host::bundle::kManifestBundle, writer);
    }
    // Runs the manager's start-up to its "load.load_complete".
    void InitManager() {
        EventLog log;
        log.Watch(AssetBundleManager::Instance());
        AssetBundleManager::Instance().Init();
        ASSERT_TRUE(FramesUntil([&] {
            for (const auto& e : log.fired)
                if (e == LoadEvent::LOAD_COMPLETE) return true;
            return false;
        }));
        AssetBundleManager::Instance().UnBind(LoadEvent::LOAD_COMPLETE,
                                              EventObjectHandler(&log, &EventLog::OnComplete));
        AssetBundleManager::Instance().UnBind(LoadEvent::LOAD_ERROR,
                                              EventObjectHandler(&log, &EventLog::OnError));
    }

  public:
    static std::shared_ptr<AssetBundleData> Record(const std::string& path) {
        auto& table = AssetBundleManager::Instance().loadedResources;
        auto found = table.find(ClientConfig::GetPath(path));
        return found == table.end() ? nullptr : found->second;
    }

  protected:
    host::testing::ScratchContent content_;
    host::World world_;
    host::Object* client_ = nullptr;
    std::vector<std::shared_ptr<ResourceLoader>> queue_;
    PlatformType platform_ = PlatformType::Android;
    static inline int serial_ = 0;
};

}  // namespace assettest
