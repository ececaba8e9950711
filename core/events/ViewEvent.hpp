#pragma once
// Names of the view events; only VIEW_OPEN is fired (by a view on itself once it has opened).
class ViewEvent {
  public:
    ViewEvent() = delete;

    static constexpr const char* VIEW_OPEN = "view.open";
    static constexpr const char* CLOSE = "view.close";
    static constexpr const char* MODELA_SELECTED = "view.modela_selected";
    static constexpr const char* MODELB_SELECTED = "view.modelb_selected";
    static constexpr const char* MODELC_SELECTED = "view.modelc_selected";
    static constexpr const char* SETTING_VIEW_OPEN = "view.setting_view_open";
    static constexpr const char* SETTING_VIEW_CLOSE = "view.setting_view_close";
    static constexpr const char* LEVEL_INFO_VIEW_CLOSE = "view.level_info_view_close";
};
