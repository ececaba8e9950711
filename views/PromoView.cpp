#include "views/PromoView.hpp"

PromoView::PromoView(SceneController* controller) : BaseView("PromoView"), clr(controller) {}
