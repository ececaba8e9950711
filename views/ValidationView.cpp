#include "views/ValidationView.hpp"

ValidationView::ValidationView(SceneController* controller) : BaseView("ValidationView"), clr(controller) {}
