#pragma once
// The child list of its parent depth node that a node joins.
enum class DepthType : int { Front = 0, Ahead = 1, Behind = 2, Back = 3 };
