/*
 * Turns the promoted-apps text into rows and fills in their icons one after another. OnLoaded
 * parses the text, orders the result by what is installed and hands it to BuildRows, which copies
 * the "Demo" template for every app. The rows' icon loaders wait in iconLoaders, and that queue
 * drives the loading: LoadNextIcon starts the front one, and its completion takes it out and
 * starts the next. A row's place follows from its index, so the order must be settled before the
 * rows are built.
 */
#include "views/PromoView.hpp"

#include <algorithm>

#include "core/model/SceneModel.hpp"
#include "core/ui/IViewController.hpp"
#include "core/ui/UIEventSystem.hpp"
#include "core/util/VelTransform.hpp"
#include "host/core/world.hpp"
#include "host/log.hpp"
#include "host/platform/installed_packages.hpp"
#include "host/platform/link_opener.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "views/promo/PromoList.hpp"
#include "views/promo/PromoSettings.hpp"

namespace {

void SetText(host::Transform* holder, const std::string& text) {
    if (host::ui::Text* label = holder ? holder->getComponent<host::ui::Text>() : nullptr)
        label->setText(text);
}

void SetAnchored(host::Transform& target, host::Vec2 position) {
    if (host::ui::RectTransform* rect = host::ui::rectOf(target)) rect->setAnchoredPosition(position);
}

// An object without a UI rectangle counts as sitting at zero.
host::Vec2 AnchoredOf(const host::Transform& target) {
    const host::ui::RectTransform* rect = host::ui::rectOf(target);
    return rect ? rect->anchoredPosition() : host::Vec2{};
}

// A copy of `source` under `parent`, named, at rest scale, at `position`, shown.
host::Transform* Place(const host::Transform& source, host::Transform& parent, const std::string& name,
                       host::Vec2 position) {
    host::Transform* copy = host::world().copy(source, &parent, false);
    copy->setName(name);
    copy->setLocalScale({1.0f, 1.0f, 1.0f});
    SetAnchored(*copy, position);
    copy->setActive(true);
    return copy;
}

}  // namespace

PromoView::PromoView(IViewController* controller) : BaseView("PromoView"), clr(controller) {}

void PromoView::OnLoaded() {
    content = GetChild("Content");
    container = GetChild("Content/ScrollView/Viewport/Content");
    const std::string& text = SceneModel::Instance().promoTxt;
    // Empty text gives no rows and no warning; the close button below is wired up either way.
    if (!text.empty()) {
        host::Result<std::vector<PromoApp>> apps = PromoList::Parse(text);
        if (apps) {
            std::vector<PromoApp> rows = std::move(apps).value();
            PromoList::OrderByInstall(rows, GetAllApps());
            BuildRows(rows);
        } else {
            host::logWarning("PromoView: no rows, the list is unusable: " + apps.error());
        }
    }
    btnClose = GetChild("Content/BtnClose");
    if (UIEventSystem* events = UIEventSystem::Get(btnClose.get())) {
        events->AddEventListener(host::ui::PointerEventKind::Click,
                                 PointerListener(&PromoView::OnBtnCloseClick));
    }
}

std::vector<std::string> PromoView::GetAllApps() {
    return host::platform::installedPackages();
}

void PromoView::BuildRows(const std::vector<PromoApp>& apps) {
    iconLoaders.clear();
    host::Transform* list = container.get();
    const host::Transform* demo = list ? list->findChild("Demo") : nullptr;
    if (!demo) {
        host::logWarning("PromoView: no row template \"Demo\" in the list; no rows");
        return;
    }
    // Every row queues its loader before the first download starts, so the queue holds the rows'
    // order from the outset.
    for (std::size_t i = 0; i < apps.size(); ++i) AddRow(*demo, apps[i], static_cast<int>(i));
    LoadNextIcon();
    if (host::ui::RectTransform* rect = host::ui::rectOf(*list)) {
        // The list grows downwards: its top edge, where the first row hangs, stays in place.
        const host::Vec2 size = rect->sizeDelta();
        // For 5 rows the height is 5 * 170 + 20 = 870. Growing from 500 with the pivot at 0.5
        // moves the position by (500 - 870) * 0.5 = -185, which cancels the 185 that the top edge
        // would otherwise rise. With the pivot at the top, topShare is 0 and nothing moves.
        const float height = static_cast<float>(apps.size()) * ROW_HEIGHT + LIST_MARGIN;
        const float topShare = 1.0f - rect->pivot().y;
        const host::Vec2 at = rect->anchoredPosition();
        rect->setSizeDelta({size.x, height});
        rect->setAnchoredPosition({at.x, at.y + (size.y - height) * topShare});
    }
}

void PromoView::AddRow(const host::Transform& demo, const PromoApp& app, int index) {
    // Rows hang below one another from where the template's row sits.
    const host::Vec2 first = AnchoredOf(demo);
    // With the template at y = -85, row 2 lands at -85 - 170 * 2 = -425.
    host::Transform* row =
        Place(demo, *container, std::to_string(index), {first.x, first.y - ROW_HEIGHT * index});
    SetText(row->find("Title"), app.title);
    SetText(row->find("Description"), app.des);
    if (host::Transform* icon = row->find("Icon")) {
        WWWImage* loader = icon->addComponent<WWWImage>();
        // The callback may arrive after the view is gone, so it carries a liveness token and tests
        // that before it touches `this`.
        loader->Init(
            app.icon, icon->getComponent<host::ui::Image>(),
            [this, alive = AliveToken()](WWWImage& done) {
                if (!alive.expired()) IconLoadComplete(done);
            },
            PromoSettings::MAX_ICON_BYTES);
        // A loader without an address is queued too; LoadNextIcon drops it when its turn comes.
        iconLoaders.emplace_back(loader);
    }
    VelTransform::SetObjectActive(row->find("Btn/Complete"), app.install);
    VelTransform::SetObjectActive(row->find("Btn/Down"), !app.install);
    host::Transform* stars = row->find("Stars");
    const host::Transform* star = stars ? stars->findChild("0") : nullptr;
    // The template's own star "0" counts as the first, so a rating of 4 adds "1" to "3" at x = 24,
    // 48 and 72. A rating of 1 or less adds none.
    for (int k = 1; star && k < app.star; ++k) Place(*star, *stars, std::to_string(k), {STAR_STEP * k, 0.0f});
    if (host::ui::Button* button = row->getComponent<host::ui::Button>()) {
        // The address is captured by value because `app` refers to an element of a list that is
        // local to OnLoaded and gone by the time of a tap.
        button->addOnClick([url = app.url] { OpenAppLink(url); });
    }
}

void PromoView::LoadNextIcon() {
    while (!iconLoaders.empty()) {
        WWWImage* next = iconLoaders.front().get();
        // A row without an icon keeps the template's picture; the ones after it still load.
        if (next && !next->Url().empty()) {
            // The loader stays at the front while it loads; IconLoadComplete is what removes it.
            next->Load();
            return;
        }
        iconLoaders.erase(iconLoaders.begin());
    }
}

void PromoView::IconLoadComplete(WWWImage& loader) {
    auto done = std::find_if(iconLoaders.begin(), iconLoaders.end(),
                             [&](const host::Handle<WWWImage>& queued) { return queued.get() == &loader; });
    // A loader no longer in the queue is ignored, so a late completion cannot start a second
    // download beside the current one.
    if (done == iconLoaders.end()) return;
    iconLoaders.erase(done);
    // Without a prefab there is nothing left to show icons in, so the chain ends here.
    if (!prefab) {
        iconLoaders.clear();
        return;
    }
    LoadNextIcon();
}

void PromoView::OnBtnCloseClick(host::ui::PointerEventData& evt) {
    clr->OCPromoView(false, false);
}

void PromoView::OpenAppLink(const std::string& url) {
    // The check comes before the opener is chosen, so a replacement linkOpener is held to the same
    // rule.
    if (!host::platform::isOpenableLink(url)) {
        host::logWarning("PromoView: a row's link is neither an https nor a store link; not opened");
        return;
    }
    const host::Status opened = linkOpener ? linkOpener(url) : host::platform::openLink(url);
    if (!opened) host::logWarning("PromoView: a row's link did not open: " + opened.error());
}
