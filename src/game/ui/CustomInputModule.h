#pragma once
// The input module's view of focus: whether a pointer hovers an interface
// object, and which one (the object under the most recently moved pointer).
namespace engine {
class GameObject;
}

namespace seatwise {

class CustomInputModule {
public:
    static bool HasFocusedObj();
    static engine::GameObject* CurrentFocusedObject();
};

} // namespace seatwise
