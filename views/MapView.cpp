#include "views/MapView.hpp"

MapView::MapView(SceneController* controller) : BaseView("MapView"), clr(controller) {}
