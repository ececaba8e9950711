#pragma once
// The ages that open the parental gate: a grown-up's, so that a child tapping four digits at random
// almost never lands in the range (under one chance in a hundred).

// Whole years, both ends included.
struct GateAgeRange {
    int lowest = 18;
    int highest = 99;
    bool Admits(int age) const { return age >= lowest && age <= highest; }
};

class GateSettings {
  public:
    GateSettings() = delete;

    static inline GateAgeRange ageRange;
};
