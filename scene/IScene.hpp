#pragma once
// What the controller asks of the place scene: the frame and after-frame steps, touch, archiving and
// clearing a place, building one, and the handlers of the events that items fire. The place scene
// implements it; the controller takes it from its scene factory when it is made and holds it for the whole
// run.
#include <cstdint>
#include <string>

struct MapData;
class ISceneController;

class IScene {
  public:
    virtual ~IScene() = default;

    virtual void SetController(ISceneController* controller) = 0;
    // Builds the place; calls ISceneController::OnSceneInitComplete when it is ready.
    virtual void InitMap(const MapData& data) = 0;
    // Touch routing, once per frame.
    virtual void Update() = 0;
    // Camera and storage-box motion, after every frame.
    virtual void LateUpdate() = 0;
    // Every finger is let go.
    virtual void ReleaseAllTouch() = 0;
    // The place shown is archived, if one is running.
    virtual void SaveMapArchive() = 0;
    virtual void StopGame() = 0;
    virtual void ClearScene() = 0;
    virtual void CanTouch(bool value) = 0;
    // The camera's position as a fraction 0..1 of its travel.
    virtual void OnCameraChange(float value) = 0;
    virtual void ChangeBrush(const std::string& id) = 0;
    virtual void OpenLamp(std::uint32_t index, float value) = 0;
    virtual void CloseLamp(std::uint32_t index) = 0;
    virtual void ChangeSunLight(float value) = 0;
    virtual void ChangeSunState(bool isSun) = 0;
    // False when no registered item has that archive index.
    virtual bool RemoveItemByIndex(std::uint32_t index, bool removeRelationship) = 0;
};
