#pragma once
// The badge on a button: follows one node of the red-point tree and shows its
// dot (the badge's first child) while the node's count is above 0, with the
// count as a number ("99+" from 100) when asked to. Set in the prefab:
//   { "type": "RedPoint", "InputNodeName": "Root|WeekTask", "ShowNum": true }
// An always-shown badge is static art and follows nothing; a badge without a
// node name hides itself.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace seatwise {

class RedPoint : public engine::Cloneable<RedPoint> {
public:
    static constexpr const char* kTypeName = "RedPoint";
    // From this count on the number reads "99+".
    static constexpr int kMaxShownNum = 100;

    RedPoint() = default;
    RedPoint(const RedPoint& other)
        : engine::Cloneable<RedPoint>(other), IsAlwaysShow(other.IsAlwaysShow), ShowNum(other.ShowNum),
          InputNodeName(other.InputNodeName) {}

    // Follows `name` from now on and shows its count at once.
    void InitRedPoint(const std::string& name);
    void RefreshRedPoint(const std::string& name);
    // `listener` hears every count change as "count > 0"; at once too when the badge follows a node.
    void AddStateChangeEvt(std::function<void(bool)> listener);
    bool State() const { return state; }
    // The dot (the first child), for the current call; null for an always-shown badge.
    engine::GameObject* Icon() const { return icon_.Get(); }
    // The dot's count, for the current call; null without a "Num" child.
    engine::Text* Value() const { return value_.Get(); }

    bool IsAlwaysShow = false;
    bool ShowNum = false;
    std::string InputNodeName;
    std::string PointNodeName;
    engine::CallbackList<bool> OnStateChangeEvt;

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStateChange(int count);
    void Unfollow();

    // The dot and its "Num" count (Awake).
    engine::Ref<engine::GameObject> icon_;
    engine::Ref<engine::Text> value_;
    bool state = false;
};

} // namespace seatwise
