#pragma once
// A lazily created, scene-independent singleton component: the first inst()
// finds an existing T in the loaded scenes or creates an object named after
// the type that survives scene loads, then calls OnInit once.
#include "engine/core/App.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ServiceSlot.h"
#include "engine/platform/Log.h"

#include <string>

namespace seatwise {

template <typename T> class MonoSingleton : public engine::Behaviour {
public:
    // The single T; nullptr (logged) when no App is running to hold it.
    static T* inst() {
        if (T* existing = engine::ServiceSlot<T>::Get()) return existing;
        engine::App* app = engine::App::Current();
        if (!app) {
            engine::LogError("{}: no running app to host the singleton", T::kTypeName);
            return nullptr;
        }
        T* found = app->Scenes().template FindObjectOfType<T>(true);
        if (!found) {
            engine::GameObject* object = engine::GameObject::Create(std::string(T::kTypeName));
            app->Scenes().DontDestroyOnLoad(object);
            found = object->template AddComponent<T>();
        }
        if (!found) return nullptr;
        engine::ServiceSlot<T>::Claim(found);
        found->OnInit();
        return found;
    }

protected:
    MonoSingleton() = default;
    MonoSingleton(const MonoSingleton& other) : engine::Behaviour(other) {}
    virtual void OnInit() {}
};

} // namespace seatwise
