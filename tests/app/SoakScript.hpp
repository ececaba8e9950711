#pragma once
// The soaks' scripts, built from a seed: the way from the title into each place of the demo town, sweeps
// of the camera over a place's whole width, and random touches of up to eleven fingers at every stop of
// a sweep (single fingers, items dragged to their neighbours or carried while another finger scrolls, the
// storage box opened, filled and emptied, the focus lost now and then).
#include <cstdint>
#include <random>
#include <string>

#include "app/script.hpp"

namespace e2e {

// A place of the demo town: its id (the dump's scene type), its width in world units and where its
// building stands on the town map once the map is dragged to its left end or to its right end.
struct SoakPlace {
    int id;
    float width;
    bool mapAtRightEnd;
    float x, y;
};
// In the map's order from its left end: shop, salon, home, clinic, park, beach.
inline constexpr SoakPlace kSoakPlaces[] = {{3, 160, false, 211, 440}, {2, 64, false, 539, 440},
                                            {1, 224, false, 914, 440}, {5, 192, true, 169, 440},
                                            {4, 224, true, 544, 440},  {6, 160, true, 980, 340}};
// A ride on one of the town's vehicles: in that place (an index of kSoakPlaces), the camera at that x,
// the taps that send the vehicle off (a retry after a call button in between), and the id of the place it
// arrives at.
struct SoakRide {
    int from;
    float cameraX;
    float tapX[3], tapY[3];
    int to;
};
// The estate car from the home to the shop, the elevator from the clinic to the park, the cable car from
// the salon to the beach.
inline constexpr SoakRide kSoakRides[] = {{2, 90, {555, 555, 555}, {350, 350, 350}, 3},
                                          {3, 122, {838, 317, 838}, {322, 240, 322}, 4},
                                          {1, 54.9f, {1041, 1041, 1041}, {370, 370, 370}, 6}};
// A ride's arrival dumps are named by this and the ride's number.
inline constexpr const char* kSoakRideDump = "ride-";
// Half the camera's view in world units (the view is 1280 pixels of 70.3125 a unit).
inline constexpr float kSoakHalfView = 9.1f;
// A sweep's stop dumps are named by this and their number.
inline constexpr const char* kSoakStopDump = "stop-";

class SoakScript {
  public:
    explicit SoakScript(std::uint64_t seed) : random_(seed) {}

    void wait(int frames);
    void tap(float x, float y);
    void drag(float x1, float y1, float x2, float y2, int frames = 30);
    void focus(bool gained);

    // From the title onto the map, then the first place.
    void start();
    // Back to the map (or from the map to the title, and on again), the map to one end, then into that
    // place.
    void intoPlace(const SoakPlace& place);
    void intoRandomPlace();
    // The camera to the place's left end, then stop by stop to its right end, touchesPerStop random touches
    // at each stop, each stop dumped before its touches. The number of touches.
    int sweep(const SoakPlace& place, int touchesPerStop);
    // Into the ride's place, the vehicle sent off, a dump in the place it arrives at, and touches there.
    void ride(int number, int touchesPerStop);
    // One random touch event of up to eleven fingers, a random pause, and now and then the focus lost.
    void randomTouch();
    void releaseAll();
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    int stopDumps() const { return stopDumps_; }
    app::Script take();

  private:
    struct Point {
        float x = 0, y = 0;
    };
    app::ScriptCommand& add(app::ScriptOp op);
    void finger(app::ScriptOp op, int finger, float x, float y);
    // A point anywhere on the screen but the back button, so that a sweep stays in its place.
    Point randomPoint();
    // A finger pressed at one point, moved there to another over frames, and lifted.
    void glide(int finger, Point from, Point to, int frames);
    // Quick drags of the wall that take the camera to the place's left or right end from anywhere.
    void quickDragsToEnd(const SoakPlace& place, bool right);
    // A stop of a sweep: its dump, its touches, every finger lifted.
    void stop(int touches);
    // What happens at a stop, chosen at random.
    void stopTouch();
    // An item held by one finger while another drags the camera, then dropped where the finger is.
    void carryAcross();
    std::mt19937_64 random_;
    app::Script script_;
    bool down_[11] = {};
    Point at_[11];
    int stopDumps_ = 0;
};

}  // namespace e2e
