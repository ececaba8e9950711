#include "views/SplashView.hpp"

SplashView::SplashView(SceneController* controller) : BaseView("SplashView"), clr(controller) {}
