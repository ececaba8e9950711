#pragma once
// What the place scene asks of the vehicles that carry characters between places, of the brushes and the
// drawing board, and of the sun and the star field. Their item classes implement these; the scene finds
// them by script type in its registry and reaches them only through these seams.
#include "core/config/Color32.hpp"

// The elevator, the estate car and the cable car.
class IVehicleItem {
  public:
    virtual ~IVehicleItem() = default;
    // The vehicle has just brought the player here: the elevator opens its doors, a car drives in.
    virtual void PlayArrival() = 0;
};

class IBrushItem {
  public:
    virtual ~IBrushItem() = default;
    // Up while it is the brush the player picked, down otherwise.
    virtual void SetBrushUp(bool isUp) = 0;
    virtual Color32 PaintColor() const = 0;
};

class IPaintBoardItem {
  public:
    virtual ~IPaintBoardItem() = default;
    // The colour a finger paints in.
    virtual void SetPaintColor(Color32 color) = 0;
};

class ISunItem {
  public:
    virtual ~ISunItem() = default;
    virtual bool IsMoon() const = 0;
    // The width of the place, which the sun crosses as the camera scrolls.
    virtual void InitWidth(float layerWidth) = 0;
};

class IStarItem {
  public:
    virtual ~IStarItem() = default;
    // Scatters the twinkling stars anew over the width of the place.
    virtual void InitStars() = 0;
    virtual void SetStarVisible(bool val) = 0;
    // The width of sky to fill.
    virtual void InitWidth(float layerWidth) = 0;
};
