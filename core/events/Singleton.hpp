#pragma once
// The one lazily created instance of T (T derives from Singleton<T>); it lives to the end of the run.
#include "core/events/EventObject.hpp"
#include "core/events/SingletonRegistry.hpp"

template <class T>
class Singleton : public EventObject {
  public:
    // The first access constructs T; the language guards that construction with a lock of T's own.
    static T& Instance() {
        // Never destroyed: other single instances may still use it while the process exits.
        static T* instance = Registered(new T());
        return *instance;
    }

    // Back to what a new launch of the game expects: what the last launch left goes, the objects of the
    // current world are taken anew. Instances without state of their own per launch keep this.
    virtual void ClearLaunchState() {}

  protected:
    Singleton() = default;

  private:
    static T* Registered(T* instance) {
        SingletonRegistry::Add([instance] {
            // The handlers bound to it belong to the objects of the launch that bound them.
            instance->events.Clear();
            instance->ClearLaunchState();
        });
        return instance;
    }
};
