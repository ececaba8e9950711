#pragma once
// The list of the maker's other apps. So far it has the life cycle that every view has.
#include "views/BaseView.hpp"

class SceneController;

class PromoView final : public BaseView {
  public:
    explicit PromoView(SceneController* controller);

    SceneController* clr;
};
