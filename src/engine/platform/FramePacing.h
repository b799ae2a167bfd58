#pragma once
// The wait between two frames of the loop. On the desktop the loop sleeps
// until the frame's deadline (or not at all when unpaced). In a browser the
// page draws and delivers input only while the program is not running, so
// there every frame returns to the browser until its next animation frame,
// which also paces the loop to the display.
#include <chrono>

namespace engine {

using FrameDeadline = std::chrono::steady_clock::time_point;

// `paced`: the loop aims at a frame rate and `deadline` is when the next frame is due.
void WaitForNextFrame(bool paced, FrameDeadline deadline);

} // namespace engine
