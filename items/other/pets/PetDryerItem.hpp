#pragma once
// A pet dryer: a hood that opens and closes on a tap. Its button switches it between off and three modes,
// each lighting the front light in its colour and pulsing the back lights; only the hood's state is saved.
#include <memory>
#include <vector>

#include "items/framework/ContainerItem.hpp"

class PetDryerBtnItem;

class PetDryerItem : public ContainerItem {
  public:
    // "Light" under the back mask (its children are the pulsing lights) and under the front mask.
    host::Handle<host::Transform> backLight;
    host::Handle<host::Transform> frontLight;
    host::Handle<host::SpriteRenderer> frontLightSprite;
    std::vector<host::Handle<host::SpriteRenderer>> backLightSprites;
    float lightAphaAnimTimer = 0.0f;
    bool isLightOn = false;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void AfterFrameStep() override;
    // The button's mode on the dryer: off, or on in the mode's colour.
    void InitPetDryerState(const PetDryerBtnItem* item);

  private:
    void SetLightAlpha(float val);
    void ShowLights(bool val);
};
