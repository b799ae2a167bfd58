/*
 * Passes the exit status through unchanged; the browser build first stores it on Module, then
 * calls the page's end callback if there is one.
 */
#include "engine/platform/ProgramEnd.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
EM_JS(void, TellPage, (int status), {
    Module.exitStatus = status;
    if (Module.onProgramEnd) Module.onProgramEnd(status);
});
} // namespace

int ReportProgramEnd(int status) {
    TellPage(status);
    return status;
}
#else
int ReportProgramEnd(int status) {
    return status;
}
#endif

} // namespace engine
