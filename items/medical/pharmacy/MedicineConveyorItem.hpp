#pragma once
// The pill conveyor: each of its three buttons puts one kind of pill on the belt (the kind named by the icon
// above it), up to the row's createAmount of a kind on the belt; the belt then runs 4 s, carrying what lies
// on it towards its end. The icons are refreshed whenever a pill is created, forgotten or taken off the
// belt, so a press below the limit is never refused. Nothing of its own is saved.
#include <array>
#include <string>

#include "host/core/handle.hpp"
#include "items/framework/BaseItem.hpp"
#include "items/framework/ConveyorBelt.hpp"
#include "items/framework/ItemButtons.hpp"

class MedicineConveyorItem : public BaseItem {
  public:
    enum class Anim { Static = 0, Running = 1 };
    static constexpr int PILL_KINDS = 3;
    // Seconds of one run, and the local x where items pile up at the belt's end.
    static constexpr float RUN_TIME = 4.0f;
    static constexpr float BELT_END_X = 3.27f;

    Anim anim = Anim::Static;
    float animTimer = 0.0f;
    ConveyorBelt belt;
    // The icons above the buttons; their names are the pills' configuration ids.
    std::array<host::Handle<host::Transform>, PILL_KINDS> pillTrans;
    std::array<std::string, PILL_KINDS> pillIds;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void AfterFrameStep() override;
    void TouchDown(TouchEventData& touchEventData) override;
    void TouchUp(TouchEventData& touchEventData) override;
    void AddCreateItem(BaseItem* item) override;
    void RemoveCreateItem(BaseItem* item) override;
    void ReleaseAttachItem(BaseItem* item) override;

  private:
    ItemButtons buttons_;
    host::Handle<host::Transform> createPoint_;

    void InitBelt();
    void UpdatePillState();
    void CreatePill(int index);
    int GetCreateNum(const std::string& id) const;
    void RunBelt(float dt);
};
