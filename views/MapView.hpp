#pragma once
// The town map: a horizontally scrolling town between the title screen and the six places. Its six
// buildings open the places, its lamps switch on and off (remembered across launches), its sky follows the
// local hour, its decorations move on their own, and holding the reset button for a second clears every
// saved place. The scroll position is kept for the next opening within the run.
#include <optional>
#include <string_view>

#include "core/ui/SceneType.hpp"
#include "views/map/TownMapView.hpp"

class MapView final : public TownMapView {
  public:
    // A place button and the place it opens.
    struct PlaceButton {
        const char* name;
        SceneType place;
    };
    // The letters are not in place order.
    static constexpr PlaceButton PLACE_BUTTONS[] = {
        {"BtnSceneA", SceneType::SCENE_3}, {"BtnSceneB", SceneType::SCENE_2},
        {"BtnSceneC", SceneType::SCENE_1}, {"BtnSceneD", SceneType::SCENE_5},
        {"BtnSceneE", SceneType::SCENE_6}, {"BtnSceneF", SceneType::SCENE_4},
    };
    static constexpr const char* LIGHT_SWITCHES[] = {"BtnLight1", "BtnLight2", "BtnLight3", "BtnLight4"};

    explicit MapView(IViewController* controller);

    // The place a button of that name opens; none for any other name.
    static std::optional<SceneType> PlaceOf(std::string_view buttonName);

    void OnLoaded() override;
    // `btnObj` is the "Image" child of a place button.
    void AddButtonScript(host::Object* btnObj) override;
    // Besides the view's end, keeps the scroll position for the next opening.
    void Destroy() override;

  protected:
    void ClearAllPlaces() override;

  private:
    void OpenScrollView();
    void AttachDecorations();
    void BindLamps();
    void BindBackButton();
    void OnPlaceButtonClick(const host::Object* btnObj);
};
