#include "engine/platform/QuitSignals.h"

#include "engine/core/App.h"

#include <atomic>
#include <csignal>

namespace engine {

namespace {

volatile std::sig_atomic_t g_received = 0;
std::atomic<App*> g_app{nullptr};
static_assert(std::atomic<App*>::is_always_lock_free, "read from a signal handler");

void OnQuitSignal(int signal) {
    if (g_received) {
        // The frame the first signal waits for has not ended: end now, as the signal would by default.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_received = 1;
    if (App* app = g_app.load()) app->RequestQuit();
}

} // namespace

void QuitSignals::Install() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

void QuitSignals::Watch(App* app) {
    g_app.store(app);
    if (app && g_received) app->RequestQuit(); // a signal that came before there was an app to tell
}

bool QuitSignals::Received() {
    return g_received != 0;
}

} // namespace engine
