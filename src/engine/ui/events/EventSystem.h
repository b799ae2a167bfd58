#pragma once
// The UI event system: takes the pointer actions of an InputSystem and sends
// pointer down, up, click, drag (begin, drag, end), drop, enter and exit to
// the top raycast-target graphic under each pointer (canvas sort order, then
// hierarchy order), bubbling each event up the tree to the nearest handler.
// It also keeps the currently selected object and answers "everything under
// this pointer" (all hits, top first).
//
// It is also the gesture recogniser's picker: the first picked UI element of
// a touch is the top hit here. The most recently constructed event system
// still alive is Current(); construct it after its InputSystem.
#include "engine/core/Ref.h"
#include "engine/input/PointerAction.h"
#include "engine/ui/events/CallbackList.h"
#include "engine/ui/events/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class InputSystem;

class EventSystem {
public:
    explicit EventSystem(InputSystem& input);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();

    // Every raycast-target graphic under a screen point that a raycaster serves, top first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
    // The object of the top hit, or null.
    GameObject* PickTop(Vec2 screenPoint) const;

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Sends OnDeselect to the old and OnSelect to the new object (null clears the selection).
    void SetSelectedGameObject(GameObject* object);

    // Whether the pointer (-1: the mouse; 0…: touch fingers) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = PointerAction::kMousePointerId) const;
    // The object hovered by the most recently moved pointer, or null.
    GameObject* CurrentFocusedObject() const;
    // The state of one pointer, null if it is unknown (a lifted touch is forgotten).
    const PointerEventData* Pointer(int pointerId) const;

    // Pixels a pressed pointer must move before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels);

    // One pointer action (InputSystem calls this for every action, before the gestures).
    void Process(const PointerAction& action);

private:
    PointerEventData& Data(int pointerId);
    void Press(PointerEventData& data, GameObject* current);
    void Release(PointerEventData& data, GameObject* current);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* current);

    InputSystem& input_;
    ListenerId listener_ = 0;
    EventSystem* previous_ = nullptr;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    int lastPointer_ = PointerAction::kMousePointerId;
    float dragThreshold_ = 10.0f;
    double now_ = 0;
};

} // namespace engine
