#pragma once
// The night sky: big and small stars scattered at random over the place's width near the top of the wall,
// each fading out and in on its own clock. Copies of the two star templates are made once and reused by
// later scatterings.
#include <memory>
#include <vector>

#include "items/framework/BaseItem.hpp"
#include "items/framework/PlaceItemSeams.hpp"
#include "items/other/sky/StarData.hpp"

class StarItem : public BaseItem, public IStarItem {
  public:
    // One column of sky, and the band of local y the stars take.
    static constexpr float EACH_WIDTH = 5.12f;
    static constexpr float START_Y = 7.0f;
    static constexpr float END_Y = 10.0f;

    host::Handle<host::Transform> star1;
    host::Handle<host::Transform> star2;
    float width = 0.0f;
    std::vector<StarData> star1s;
    std::vector<StarData> star2s;
    bool isVisible = true;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    // Replaces the base step: the stars only twinkle.
    void AfterFrameStep() override;

    void InitWidth(float layerWidth) override { width = layerWidth; }
    void InitStars() override;
    void SetStarVisible(bool val) override;
    void UpdateStartState(std::vector<StarData>& stars);

  private:
    host::Transform* CreateStar(host::Transform* templateStar);
    // Puts a star of that list at (x, a random y in the band): the next pooled one, or a new copy.
    void PlaceStar(std::vector<StarData>& stars, std::size_t& used, host::Transform* templateStar, float x);
    static void HideFrom(std::vector<StarData>& stars, std::size_t used);
};
