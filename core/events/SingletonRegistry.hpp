#pragma once
// The single instances made so far, in the order they were made, each with the operation that clears
// what one launch of the game left in it: a later launch in the same process then finds them as the first
// launch did.
#include <functional>

class SingletonRegistry {
  public:
    SingletonRegistry() = delete;

    static void Add(std::function<void()> clearLaunchState);
    // In the order of making: an instance whose constructor reaches another comes after it, so each clear
    // finds those it relies on already cleared.
    static void ClearLaunchState();
};
