#pragma once
// Shared fixture of the interaction tests: an App with input and the UI event
// system, and builders for canvases and images in canvas units (a 1080 x 2340
// screen at scale 1, so canvas (0, 0) is the screen point (540, 1170)).
#include "engine/core/TestApp.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"

#include <string>
#include <vector>

namespace interact {

inline engine::Vec2 ToScreen(engine::Vec2 canvas) {
    return {540 + canvas.x, 1170 - canvas.y};
}

struct UiWorld {
    UiWorld() { engine::Log::SetStderrLevel(engine::LogLevel::Error); }
    ~UiWorld() { engine::Log::SetStderrLevel(engine::LogLevel::Debug); }

    engine::TestApp app;
    engine::InputSystem input{app};
    engine::EventSystem events{input};

    engine::InputInjector& Inject() { return input.Injector(); }
    // Runs until every injected event has been delivered.
    void Deliver() { app.RunFrames(input.Injector().FramesQueued()); }

    static engine::GameObject* Canvas(const std::string& name, int order, bool raycaster = true) {
        auto* object = engine::GameObject::Create(name);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(order);
        if (raycaster) object->AddComponent<engine::GraphicRaycaster>();
        return object;
    }
    // A `size` rect centred at `center` (canvas units relative to the parent's centre).
    static engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, engine::Vec2 center,
                                    engine::Vec2 size) {
        auto* object = engine::GameObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, center, size);
        return object;
    }
    static engine::Image* Image(engine::GameObject* parent, const std::string& name, engine::Vec2 center,
                                engine::Vec2 size, bool raycastTarget = true) {
        auto* image = Rect(parent, name, center, size)->AddComponent<engine::Image>();
        image->SetRaycastTarget(raycastTarget);
        return image;
    }
};

// Records which pointer events reach its object, in order.
class EventLog : public engine::Cloneable<EventLog>,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    explicit EventLog(std::vector<std::string>* out = nullptr) : out_(out) {}
    void OnPointerDown(engine::PointerEventData&) override { Add("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Add("click"); }
    void OnPointerEnter(engine::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Add("exit"); }

private:
    void Add(const char* what) {
        if (out_) out_->push_back(GetGameObject()->Name() + ":" + what);
    }
    std::vector<std::string>* out_;
};

} // namespace interact
