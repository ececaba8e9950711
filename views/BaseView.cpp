/*
 * Takes a view through its life: Open starts the load on first use, OnLoadComplete makes the
 * instance and announces it, and later calls only show or hide that instance. The prefab handle
 * tells whether there is something to show, isLoad keeps a second load from starting, and
 * isDestroyed_ turns away whatever arrives after the view was closed for good.
 */
#include "views/BaseView.hpp"

#include "core/assets/AssetBundleManager.hpp"
#include "core/assets/ResourceLoader.hpp"
#include "core/base/Trace.hpp"
#include "core/events/LoadEvent.hpp"
#include "core/events/ViewEvent.hpp"
#include "core/ui/UIManager.hpp"
#include "host/bundle/bundle_format.hpp"
#include "host/bundle/template.hpp"
#include "host/log.hpp"

BaseView::BaseView(std::string_view viewName) : BaseView(viewName, UIManager::Instance().uiLayer) {}

BaseView::BaseView(std::string_view name, host::Handle<host::Transform> parentTransform)
    : EventObject(std::string(name)),
      parent(parentTransform),
      prefabPath(PREFAB_FOLDER + host::bundle::toLower(name)),
      viewName(name) {}

BaseView::~BaseView() {
    DropLoader();
    // Close(true) empties the handle, so this acts only on a view that was not closed for good
    // before.
    if (host::Object* instance = prefab.get()) instance->destroy();
}

void BaseView::Destroy() {
    EventObject::Destroy();
    Close(true);
}

void BaseView::Open() {
    if (isDestroyed_) return;
    if (!prefab) {
        // A load in progress opens the view when its template arrives.
        if (!isLoad) {
            // Set before Load, because a failure clears it: setting it afterwards would undo that
            // if the failure were reported from within the call, and no later Open would try
            // again.
            isLoad = true;
            Load();
        }
        return;
    }
    ActiveView();
    Fire(BaseEvent(ViewEvent::VIEW_OPEN));
}

void BaseView::Close(bool isDestroy) {
    // A view still waiting for its template is not open, so hiding it does nothing and leaves the
    // load running. Destroying goes ahead in any state.
    if (!isDestroy && !IsOpen()) return;
    UIManager& ui = UIManager::Instance();
    if (isDestroy) {
        isDestroyed_ = true;
        DropLoader();
        ui.RemoveView(this);
        if (host::Object* instance = prefab.get()) {
            // Hidden now, gone at the end of the frame: a control of the view may be the caller.
            instance->setActive(false);
            instance->destroy();
        }
        prefab.reset();
        transform.reset();
        AssetBundleManager::Instance().UnloadUnusedAssets(false);
    } else {
        prefab->setActive(false);
    }
    ui.CloseView(this);
}

void BaseView::Load() {
    auto loader = std::make_shared<ResourceLoader>(prefabPath, viewName, false);
    loader_ = loader;
    loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler(this, &BaseView::OnLoadComplete));
    loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler(this, &BaseView::OnLoadError));
    loader->Load();
}

void BaseView::OnLoadComplete(const BaseEvent& evt) {
    // The template is taken from the loader before DropLoader lets the loader go.
    auto made = loader_ ? host::assetAs<host::Template>(loader_->resource) : nullptr;
    DropLoader();
    if (isDestroyed_) return;
    host::Transform* under = parent.get();
    // The parent is a handle and may have emptied during the load; without it nothing is made and
    // the view reports an error, as it does for a missing template.
    host::Object* instance = made && under ? made->instantiate(under) : nullptr;
    if (!instance) {
        host::logError("BaseView: " + viewName + " not made from \"" + prefabPath + "\" (" +
                       (!made ? "no template" : "no parent") + ")");
        isLoad = false;
        OnLoadFailed();
        Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        return;
    }
    instance->setName(viewName);
    prefab = instance;
    transform = instance;
    // Drawn in sibling order: a view made behind the curtain stays behind it.
    if (host::Object* top = topView.get(); top && top != instance && top->parent() == under)
        top->setAsLastSibling();
    // The view is active and listed with the UI manager before OnLoaded hooks up its controls. The
    // event comes last, so its listeners find IsInitComplete true.
    ActiveView();
    OnLoaded();
    isInitComplete = true;
    Fire(BaseEvent(ViewEvent::VIEW_OPEN));
}

void BaseView::OnLoadError(const BaseEvent& evt) {
    DropLoader();
    if (isDestroyed_) return;
    host::logError("BaseView: the template of " + viewName + " failed to load from \"" + prefabPath + "\"");
    isLoad = false;
    OnLoadFailed();
    Fire(BaseEvent(LoadEvent::LOAD_ERROR));
}

void BaseView::ActiveView() {
    if (host::Object* instance = prefab.get()) instance->setActive(true);
    UIManager::Instance().AddView(this);
}

bool BaseView::IsOpen() const {
    const host::Object* instance = prefab.get();
    // Looks at the instance's own switch only; an inactive parent does not make the view count as
    // closed.
    return instance && instance->activeSelf();
}

host::Transform* BaseView::GetChild(std::string_view path) const {
    const host::Transform* root = transform.get();
    host::Transform* found = root ? root->find(path) : nullptr;
    if (!found) Trace::Log("BaseView: no child \"" + std::string(path) + "\" in " + viewName, root);
    return found;
}

void BaseView::DropLoader() {
    if (!loader_) return;
    // Emptying the member first makes a repeated call return at once, while the local pointer
    // keeps the loader alive until its Destroy has returned.
    std::shared_ptr<ResourceLoader> loader = std::move(loader_);
    loader->Destroy();
}
