#pragma once
// How a desktop launch sets up its heap (glibc on Linux; elsewhere nothing changes).
// - Huge pages: the items of a large place lie scattered over thousands of 4 KB pages, and each frame visits
//   every one of them. Past the processor's reach of page translations the frame waits on them (a row of
//   5000 items took 1.4 times as long per item as on huge pages). glibc reads this choice only when a
//   process starts, so a launch without it starts itself again with it.
// - One heap for all threads: a thread's own heap keeps the free space at its end, which malloc_trim does
//   not hand back, so the intro's decoding threads would leave their pictures' memory behind them.
namespace host::platform {

// Call first in main. Returns once the process runs with its heap set up, or as it is when it cannot be:
// under a checker with its own allocator (sanitizers, valgrind), or when the new start failed.
void setUpHeap(char** argv);

}  // namespace host::platform
