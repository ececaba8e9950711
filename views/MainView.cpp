#include "views/MainView.hpp"

MainView::MainView(SceneController* controller) : BaseView("MainView"), clr(controller) {}
