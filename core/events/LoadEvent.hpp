#pragma once
// Names of the events a loader fires on itself; neither carries parameters (the loader is the sender).
class LoadEvent {
  public:
    LoadEvent() = delete;

    static constexpr const char* LOAD_COMPLETE = "load.load_complete";
    static constexpr const char* LOAD_ERROR = "load.load_error";
};
