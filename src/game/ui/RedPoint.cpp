/*
 * Ties a badge to one node of the shared red-point tree. Awake finds the dot and its number, then
 * InitRedPoint subscribes and OnStateChange turns counts into what is shown. PointNodeName doubles
 * as the mark that a subscription exists.
 */
#include "game/ui/RedPoint.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/RedPointTree.h"
#include "game/util/EngineExtension.h"

namespace seatwise {

void RedPoint::Register() {
    struct F {
        bool alwaysShow, showNum;
        std::string node;
    };
    engine::ComponentRegistry::Register<F>(
        kTypeName,
        [](engine::FieldReader& r) {
            return F{r.Bool("IsAlwaysShow", false), r.Bool("ShowNum", false), r.String("InputNodeName", "")};
        },
        [](engine::GameObject& o, const F& f) {
            auto* badge = o.AddComponent<RedPoint>();
            badge->IsAlwaysShow = f.alwaysShow;
            badge->ShowNum = f.showNum;
            badge->InputNodeName = f.node;
        });
}

void RedPoint::Awake() {
    if (IsAlwaysShow) return;
    engine::GameObject* self = GetGameObject();
    if (self->ChildCount() > 0) icon_ = self->GetChild(0);
    if (engine::GameObject* icon = icon_.Get()) {
        engine::GameObject* num = icon->Find("Num");
        value_ = num ? num->GetComponent<engine::Text>() : nullptr;
        if (num) num->SetActive(ShowNum);
    }
    // InitRedPoint does not switch this object on again, so code that names a node later has to
    // activate it.
    if (InputNodeName.empty()) {
        self->SetActive(false);
        return;
    }
    InitRedPoint(InputNodeName);
}

void RedPoint::InitRedPoint(const std::string& name) {
    // The old subscription has to go while PointNodeName still holds the old name, since removal
    // needs it.
    Unfollow();
    PointNodeName = name;
    // The tree lives for the whole run; the badge leaves it when destroyed, and the weak handle
    // keeps a late count change from reaching a badge that is going.
    engine::Ref<RedPoint> self(this);
    RedPointTree::Inst().AddCallBack(name, this, [self](int count) {
        if (RedPoint* badge = self.Get()) badge->OnStateChange(count);
    });
    // Reading the present count here means the badge need not wait for the next change.
    OnStateChange(RedPointTree::Inst().GetRedPointCnt(name));
}

void RedPoint::RefreshRedPoint(const std::string& name) {
    Unfollow();
    InitRedPoint(name);
}

void RedPoint::OnStateChange(int count) {
    state = count > 0;
    EngineExtension::SetActiveBetter(icon_.Get(), state);
    if (ShowNum) {
        // At 0 the number is written too, though the dot that holds it is already hidden.
        if (engine::Text* value = value_.Get())
            value->SetText(count < kMaxShownNum ? std::to_string(count) : std::string("99+"));
    }
    // Listeners must bear repeats: a count going from 2 to 3 tells them true again.
    OnStateChangeEvt.Invoke(state);
}

void RedPoint::AddStateChangeEvt(std::function<void(bool)> listener) {
    if (!listener) return;
    // A listener added before any node is followed is not called now; it first hears from
    // InitRedPoint.
    if (!PointNodeName.empty()) listener(state);
    OnStateChangeEvt.AddListener(std::move(listener));
}

void RedPoint::Unfollow() {
    if (PointNodeName.empty()) return;
    // Existing may yield null, and then there is no subscription left to remove.
    if (RedPointTree* tree = RedPointTree::Existing()) tree->RemoveCallBack(PointNodeName, this);
    PointNodeName.clear();
}

void RedPoint::OnDestroy() {
    Unfollow();
    OnStateChangeEvt.RemoveAllListeners();
}

} // namespace seatwise
