#pragma once
// Template names of the UI components: "RectTransform", "Image", "Text", "Button", "CanvasGroup",
// "ScrollRect", "RectMask2D", "EventTrigger", "Canvas", "GraphicRaycaster", "EventSystem".
namespace host::components {
// Registers them with the component registry; safe to call more than once.
void registerUiComponents();
}  // namespace host::components
