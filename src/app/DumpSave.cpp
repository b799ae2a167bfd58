/*
 * Runs the start-up data steps once and prints what they leave behind. The steps depend on each
 * other: the store opens first, the hub is pointed at the store and clock, the tables load, and
 * the offline tracker is initialised before the one save. Messages written here for failures and
 * recovery go to stderr, which leaves stdout to the records.
 */
#include "app/DumpSave.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "game/model/DataContral.h"
#include "game/model/OfflineControl.h"
#include "game/model/SavedRecords.h"

#include <iostream>

int DumpSave(const engine::Paths& paths, engine::Clock& clock) {
    using seatwise::DataContral;
    std::string error;
    std::unique_ptr<engine::SaveStore> store = engine::SaveStore::Open(paths.data / "save.db", error);
    if (!store) {
        std::cerr << "seatwise: cannot open the save store: " << error << "\n";
        return 2;
    }
    if (!store->RecoveryMessage().empty()) std::cerr << "seatwise: " << store->RecoveryMessage() << "\n";

    engine::App app; // hosts the offline tracker; no frame is run
    app.SetClock(&clock);
    // Declared after the store, so it is destroyed first and its raw Store pointer does not
    // outlive what it points to.
    seatwise::DataHub hub; // the dump's own run, gone whichever way the dump ends
    hub.Store = store.get();
    hub.Clock = &clock;
    if (!DataContral::LoadData(nullptr, &error)) {
        std::cerr << "seatwise: cannot load the tables: " << error << "\n";
        return 1;
    }
    auto* offline = engine::GameObject::Create("OfflineControl")->AddComponent<seatwise::OfflineControl>();
    offline->Init();
    if (!DataContral::SaveData()) {
        std::cerr << "seatwise: cannot write the save store in " << paths.data.string() << "\n";
        return 2;
    }

    std::cout << seatwise::SavedRecordsText() << "\n";
    return 0;
}
