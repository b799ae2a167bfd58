/*
 * Turns each pointer action into calls on UI handlers. Process updates the stored state of that
 * pointer, raycasts at its position and passes the top hit on to the hover, press, drag or release
 * step. What a press finds is kept in that pointer's PointerEventData, and later moves and the
 * release act on it. Handlers run synchronously inside these steps, so the order in which fields
 * are set and events are sent decides what a handler can read.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/core/App.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

EventSystem* g_current = nullptr;
constexpr double kDoubleClickSeconds = 0.3;

// The nearest object that is `a` or an ancestor of it and also `b` or an ancestor of `b`.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // Climbs from the deepest object upwards, so the first match is the nearest shared ancestor.
    // If either argument is null the result is null, which makes the enter loop in HandleEnterExit
    // run up to the top of the tree.
    for (GameObject* x = a; x; x = x->Parent()) {
        for (GameObject* y = b; y; y = y->Parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

} // namespace

// The initialiser saves the current system before the body replaces it, so the destructor can put
// it back. Both lambdas capture `this` and must be unhooked before the object goes away.
EventSystem::EventSystem(InputSystem& input) : input_(input), previous_(g_current) {
    g_current = this;
    listener_ = input_.AddPointerListener([this](const PointerAction& action) { Process(action); });
    input_.Gestures().SetPicker([this](Vec2 p) { return PickTop(p); });
}

EventSystem::~EventSystem() {
    input_.RemovePointerListener(listener_);
    input_.Gestures().SetPicker(nullptr);
    // A system that is no longer the current one leaves the newer one in place.
    if (g_current == this) g_current = previous_;
}

EventSystem* EventSystem::Current() {
    return g_current;
}

void EventSystem::SetDragThreshold(float pixels) {
    // The negated comparison also catches NaN, which `pixels < 0` would let through. A threshold
    // of 0 is accepted and starts a drag on the first move.
    if (!(pixels >= 0) || !std::isfinite(pixels)) {
        LogWarning("drag threshold {} refused (must be 0 or more)", pixels);
        return;
    }
    dragThreshold_ = pixels;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<RaycastResult> results;
    const auto layers = Canvas::LayersInDrawOrder();
    // Layers come in draw order, so walking them backwards puts the topmost hits first; PickTop
    // and Process rely on this by taking the front. A layer without a raycaster adds nothing and
    // so does not block the layers below it.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (GraphicRaycaster* raycaster = GraphicRaycaster::ForLayer(**it)) {
            raycaster->RaycastLayer(**it, screenPoint, results);
        }
    }
    return results;
}

GameObject* EventSystem::PickTop(Vec2 screenPoint) const {
    const auto results = RaycastAll(screenPoint);
    return results.empty() ? nullptr : results.front().gameObject;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // The select handlers take no data; this empty one only fills the parameter Execute needs.
    PointerEventData none;
    // Stored before the handlers run, so they already read the new selection, and a nested call
    // with the same object returns early.
    selected_ = Ref<GameObject>(object);
    ExecuteEvents::Execute<IDeselectHandler>(old, none,
                                             [](IDeselectHandler& h, PointerEventData&) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(object, none,
                                           [](ISelectHandler& h, PointerEventData&) { h.OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = Pointer(pointerId);
    return data && data->PointerEnter() != nullptr;
}

GameObject* EventSystem::CurrentFocusedObject() const {
    const PointerEventData* data = Pointer(lastPointer_);
    return data ? data->PointerEnter() : nullptr;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

PointerEventData& EventSystem::Data(int pointerId) {
    // An existing entry is kept as it is. Map entries do not move when others are added, so the
    // reference Process holds stays good while further pointers appear.
    auto [it, inserted] = pointers_.try_emplace(pointerId);
    if (inserted) {
        it->second.pointerId = pointerId;
        it->second.eventSystem = this;
    }
    return it->second;
}

void EventSystem::Process(const PointerAction& action) {
    if (App* app = App::Current()) now_ = app->GetTime().UnscaledTime();
    lastPointer_ = action.pointerId;
    PointerEventData& data = Data(action.pointerId);
    // Must run before the position is overwritten: a move from (100, 50) to (104, 53) gives (4,
    // 3). A Down counts as no movement, because the stored position may be an old one, or the
    // default for a new touch.
    data.delta = action.kind == PointerKind::Down ? Vec2{} : action.position - data.position;
    data.position = action.position;
    const auto hits = RaycastAll(action.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject;

    switch (action.kind) {
    case PointerKind::Down:
        // Enter comes before down, so a touch, which never hovered, still gets its enter event
        // first.
        HandleEnterExit(data, current);
        Press(data, current);
        break;
    case PointerKind::Move:
        // A touch only exists while it is down; the mouse hovers without a button too.
        if (action.pressed || action.source == PointerSource::Mouse) HandleEnterExit(data, current);
        if (action.pressed && data.pressed) ProcessDrag(data);
        break;
    case PointerKind::Up:
        // An Up whose Down was not seen here sends nothing.
        if (!data.pressed) break;
        Release(data, current);
        if (action.source == PointerSource::Touch) {
            // The exit events must go out before the erase, since `data` refers to the entry that
            // is erased.
            HandleEnterExit(data, nullptr);
            pointers_.erase(action.pointerId);
        } else {
            HandleEnterExit(data, current);
        }
        break;
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* current) {
    data.pressed = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.eligibleForClick = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Runs before the down event, so a handler that selects its object in OnPointerDown keeps that
    // selection.
    DeselectIfSelectionChanged(current);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, data, [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    // An object that only handles clicks can still take the press. If a child takes the down event
    // and only its parent handles clicks, the child is the pressed object and Release sends no
    // click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

    // Two presses of the same object in quick succession count up (double click).
    if (pressed && pressed == data.PointerPress() && now_ - data.clickTime < kDoubleClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now_;
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(current);

    // The drag target is found by IDragHandler alone; the potential, begin and end events then go
    // to that same object.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    data.pointerDrag = Ref<GameObject>(drag);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, data,
        [](IInitializePotentialDragHandler& h, PointerEventData& d) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.PointerDrag();
    if (!drag) return;
    if (!data.dragging) {
        // Distance is measured in a straight line from the press, not summed over moves. With the
        // default threshold of 10, moving from (100, 100) to (106, 108) is exactly 10 and begins
        // the drag.
        const bool far =
            !data.useDragThreshold || Vec2::Distance(data.position, data.pressPosition) >= dragThreshold_;
        if (!far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, data, [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
        // Set after OnBeginDrag, so that handler still reads `dragging` as false. The same move
        // goes on to send the first OnDrag below.
        data.dragging = true;
        // The drag takes over the press: the pressed object is released without a click.
        if (GameObject* pressed = data.PointerPress(); pressed && pressed != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                pressed, data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
    }
    // Read again from the weak reference, since a handler above may have destroyed the dragged
    // object.
    if (GameObject* target = data.PointerDrag()) {
        ExecuteEvents::Execute<IDragHandler>(target, data,
                                             [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
    }
}

void EventSystem::Release(PointerEventData& data, GameObject* current) {
    GameObject* pressed = data.PointerPress();
    ExecuteEvents::Execute<IPointerUpHandler>(
        pressed, data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    // The click handler is looked up from what lies under the pointer now. Pressing a button's
    // label and releasing on its icon still clicks, as both lead up to the same button; releasing
    // elsewhere does not.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, data, [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    }
    // Drop is sent before end drag, and the fields are cleared only afterwards, so a drop handler
    // can read the dragged object from `data`.
    if (data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(
            current, data, [](IDropHandler& h, PointerEventData& d) { h.OnDrop(d); });
        ExecuteEvents::Execute<IEndDragHandler>(
            data.PointerDrag(), data, [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    }
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.PointerEnter();
    if (!newEnter || !oldEnter) {
        // Everything hovered is left (also objects whose hovered child went away).
        const auto hovered = data.hovered;
        // Cleared before the calls, with the loop running over a copy, so the list is not changed
        // while it is walked.
        data.hovered.clear();
        for (const auto& ref : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                ref.Get(), data, [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
        }
        data.pointerEnter.Reset();
        if (!newEnter) return;
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter) return;
    // Shared ancestors get neither exit nor enter: moving from A to B inside one panel exits A and
    // enters B, and the panel stays hovered.
    GameObject* root = CommonRoot(oldEnter, newEnter);
    for (GameObject* o = oldEnter; o && o != root; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(
            o, data, [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
        std::erase_if(data.hovered,
                      [o](const Ref<GameObject>& r) { return r.Get() == o || r.Get() == nullptr; });
    }
    // Exit handlers still read the old object here, enter handlers the new one.
    data.pointerEnter = Ref<GameObject>(newEnter);
    for (GameObject* o = newEnter; o && o != root; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            o, data, [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); });
        // Recorded whether or not it has an enter handler, so its exit can be sent later.
        data.hovered.emplace_back(o);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* current) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    // Only clears: a press on nothing selectable, or on another selectable, drops the selection,
    // while one inside the selected object keeps it.
    if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);
}

} // namespace engine
