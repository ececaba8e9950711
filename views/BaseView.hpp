#pragma once
// One screen or panel: its template is loaded from a bundle the first time it is opened, made under the
// UI layer, hooked up by OnLoaded and announced with "view.open"; then it is shown, hidden or destroyed.
// A template that fails to load is logged and reported with "load.load_error" on the view.
#include <memory>
#include <string>
#include <string_view>

#include "core/events/EventObject.hpp"
#include "core/ui/IView.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/ui/event_trigger.hpp"

class ResourceLoader;

class BaseView : public EventObject, public IView {
  public:
    static constexpr const char* PREFAB_FOLDER = "prefabs/ui/";

    // Under the UI layer; the template is PREFAB_FOLDER + the view name in lower case.
    explicit BaseView(std::string_view viewName);
    BaseView(std::string_view viewName, host::Handle<host::Transform> parent);
    ~BaseView() override;

    // The instantiated template; empty until loaded and again after destruction.
    host::Handle<host::Object> prefab;
    host::Handle<host::Transform> transform;
    // While an open view has it set, the place behind it is not drawn.
    bool isHideScene = false;
    host::Handle<host::Transform> parent;
    std::string prefabPath;
    // The template's asset name and the name of the instance.
    std::string viewName;
    // Set when the first load starts; cleared again only by a failed load, so a later Open retries.
    bool isLoad = false;
    bool isInitComplete = false;

    // Drops every handler bound on the view, then destroys its objects.
    void Destroy() override;
    // Shows the view, loading it first if it never was.
    virtual void Open();
    // Hides the view, or with true destroys it for good: a template still on its way is then ignored.
    virtual void Close(bool isDestroy);
    virtual void Load();
    // Activates the instance and lists it as open with the UI manager.
    virtual void ActiveView();
    // Finds the children and hooks up the controls once the template is made.
    virtual void OnLoaded() {}
    // The template could not be loaded; the view stays empty.
    virtual void OnLoadFailed() {}

    void OnLoadComplete(const BaseEvent& evt);
    void OnLoadError(const BaseEvent& evt);

    // True while the instance exists and is active.
    bool IsOpen() const override;
    bool IsInitComplete() const { return prefab && isInitComplete; }
    bool IsDestroyed() const { return isDestroyed_; }
    // The descendant at the slash-separated path below the view's transform, or null (logged).
    host::Transform* GetChild(std::string_view path) const;

    bool IsHideScene() const override { return isHideScene; }
    std::weak_ptr<const void> ViewAliveToken() const override { return AliveToken(); }

    // The view drawn above every other view under the same parent while it exists (the loading curtain).
    static inline host::Handle<host::Object> topView;

  protected:
    // A pointer listener for the view's own objects: they may outlive the view until the end of the frame.
    template <class View>
    host::ui::PointerCallback PointerListener(void (View::*operation)(host::ui::PointerEventData&)) {
        return [view = static_cast<View*>(this), alive = AliveToken(),
                operation](host::ui::PointerEventData& data) {
            if (!alive.expired()) (view->*operation)(data);
        };
    }

  private:
    void DropLoader();

    std::shared_ptr<ResourceLoader> loader_;
    bool isDestroyed_ = false;
};
