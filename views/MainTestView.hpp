#pragma once
// A developer's menu that nothing opens: one button per place, in letter order, and one that clears every
// saved place.
#include "views/BaseView.hpp"

class IViewController;

class MainTestView final : public BaseView {
  public:
    static constexpr const char* PLACE_BUTTONS[] = {"BtnSceneA", "BtnSceneB", "BtnSceneC",
                                                    "BtnSceneD", "BtnSceneE", "BtnSceneF"};

    explicit MainTestView(IViewController* controller);

    IViewController* clr;

    void OnLoaded() override;
    void OnBtnAClick();
    void OnBtnBClick();
    void OnBtnCClick();
    void OnBtnDClick();
    void OnBtnEClick();
    void OnBtnFClick();
    void OnBtnResetClick();

  private:
    void OpenPlace(int placeId);
};
