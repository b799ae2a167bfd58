#pragma once
// The end of the program, told to whoever started it. On the desktop the status is simply main's
// return value. In a browser the page stays open after main returns (and main's return is not an
// event the page sees), so the page is told: it shows that the game ended and keeps the status.
namespace engine {

// Returns `status`, for `return ReportProgramEnd(status);` at the end of main.
int ReportProgramEnd(int status);

} // namespace engine
