#pragma once
// The platform a build runs on.
enum class PlatformType { Editor = 0, PC = 1, Android = 2, IOS = 3 };
