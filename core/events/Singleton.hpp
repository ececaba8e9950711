#pragma once
// The one lazily created instance of T (T derives from Singleton<T>); it lives to the end of the run.
#include "core/events/EventObject.hpp"

template <class T>
class Singleton : public EventObject {
  public:
    // The first access constructs T; the language guards that construction with a lock of T's own.
    static T& Instance() {
        // Never destroyed: other single instances may still use it while the process exits.
        static T* instance = new T();
        return *instance;
    }

  protected:
    Singleton() = default;
};
