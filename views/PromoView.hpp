#pragma once
// The maker's other apps as a scrolling list: a row per app with its icon, title, description, stars and a
// badge, apps already installed last. A tap on a row opens its link (https and store links only). Icons load
// one at a time in row order. The close button only hides the view, so a second opening shows the same rows.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/widgets/WWWImage.hpp"
#include "host/core/handle.hpp"
#include "host/core/object.hpp"
#include "host/result.hpp"
#include "host/ui/pointer_event.hpp"
#include "views/BaseView.hpp"
#include "views/promo/PromoApp.hpp"

class IViewController;

class PromoView final : public BaseView {
  public:
    // The rows' step down the list and the list's margin; the stars' step along a row.
    static constexpr float ROW_HEIGHT = 170.0f;
    static constexpr float LIST_MARGIN = 20.0f;
    static constexpr float STAR_STEP = 24.0f;

    // Opens a row's link; the platform's opener unless a test sets another.
    static inline std::function<host::Status(std::string_view)> linkOpener;

    explicit PromoView(IViewController* controller);

    IViewController* clr;
    host::Handle<host::Transform> btnClose;
    // "Content", and the list's container under it.
    host::Handle<host::Transform> content;
    host::Handle<host::Transform> container;
    // The icon downloads not yet done, in row order.
    std::vector<host::Handle<WWWImage>> iconLoaders;

    void OnLoaded() override;
    // The package names installed on the device, in the platform's order.
    static std::vector<std::string> GetAllApps();
    void IconLoadComplete(WWWImage& loader);
    void OnBtnCloseClick(host::ui::PointerEventData& evt);
    // Opens `url` when it is an https or store link; any other is refused on the host log.
    static void OpenAppLink(const std::string& url);

  private:
    void BuildRows(const std::vector<PromoApp>& apps);
    void AddRow(const host::Object& demo, const PromoApp& app, int index);
    // Starts the first loader that has an address; loaders without one are passed over.
    void LoadNextIcon();
};
