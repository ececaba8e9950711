#pragma once
// The older town map, which nothing opens any more: six plain place buttons "BtnA" to "BtnF" in place
// order, the hold-to-reset button, the overscroll bounds and the map's music. It finds no scroll view,
// sky, lamps or decorations and does not remember the scroll position.
#include "views/map/TownMapView.hpp"

class MapBackView final : public TownMapView {
  public:
    static constexpr const char* PLACE_BUTTONS[] = {"BtnA", "BtnB", "BtnC", "BtnD", "BtnE", "BtnF"};

    explicit MapBackView(IViewController* controller);

    void OnLoaded() override;
    // `btnObj` is one of the place buttons, a direct child of the view; a click opens its place.
    void AddButtonScript(host::Object* btnObj) override;

  protected:
    void ClearAllPlaces() override;
};
