#include "engine/platform/PersistentFolder.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

// Mounts IndexedDB storage on the folder and copies its stored files in. Returns 0 or an error
// message allocated with malloc.
EM_ASYNC_JS(char*, MountIdbfs, (const char* folder), {
    const path = UTF8ToString(folder);
    const failure = (text) = > {
        const size = lengthBytesUTF8(text) + 1;
        const message = _malloc(size);
        stringToUTF8(text, message, size);
        return message;
    };
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        return failure('cannot mount browser storage on ' + path + ': ' + e);
    }
    const error = await new Promise(resolve = > FS.syncfs(true, resolve));
    Module.persistence = {busy : false, again : false, failed : false, synced : 0};
    return error ? failure('cannot read browser storage: ' + error) : 0;
});

// One copy to storage at a time: a save during a copy asks for one more after it.
EM_JS(int, SyncIdbfs, (), {
    const state = Module.persistence;
    if (!state) return 1;
    const start = () = > {
        state.busy = true;
        FS.syncfs(
            false, error = > {
                state.busy = false;
                state.failed = !!error;
                if (error)
                    err('seatwise: browser storage refused the save: ' + error);
                else
                    state.synced += 1;
                if (state.again) {
                    state.again = false;
                    start();
                }
            });
    };
    if (state.busy)
        state.again = true;
    else
        start();
    return state.failed ? 0 : 1;
});

} // namespace

std::string PersistentFolder::Mount(const std::filesystem::path& folder) {
    char* error = MountIdbfs(folder.string().c_str());
    if (!error) return {};
    std::string message(error);
    free(error);
    return message;
}

bool PersistentFolder::Sync() {
    return SyncIdbfs() != 0;
}
#else
std::string PersistentFolder::Mount(const std::filesystem::path&) {
    return {};
}

bool PersistentFolder::Sync() {
    return true;
}
#endif

} // namespace engine
