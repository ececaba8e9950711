#pragma once
// Template names of the reusable widgets: "BlinkObject", "BreathObject", "FloatObject", "ZoomInOutObject",
// "RotateObject", "ShakeObject", "Line", "MoveAnimAObject", "ButtonObject", "DragObject", "WWWImage".
class WidgetComponentTypes {
  public:
    WidgetComponentTypes() = delete;
    // Registers every widget with the host's component registry; safe to call more than once.
    static void Register();
};
