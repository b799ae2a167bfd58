/*
 * Runs one clue row from its text to its finished state. Init must come first: it builds the
 * linked text, adds the row to the persons it waits for and measures it. ChackState then looks
 * those persons up through the controller and, once all are seated, sets IsFinish and starts
 * IShowFinish, which plays the tick, the collapse and the dimmed return. Taps take a separate
 * path: OnPointerClick finds the link under the finger and OnLinkClicked turns its id into a
 * person for the panel to show.
 */
#include "game/puzzle/ConditionItem.h"

#include "GameConfigurations.pb.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/DataContral.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/MainGameControl.h"
#include "game/ui/PanelChildren.h"
#include "game/util/ToolManager.h"

#include <charconv>

namespace seatwise {

void ConditionItem::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    finish_ = c.Get<engine::Image>("Finish");
    click_ = c.Get<engine::Button>("Click");
    if (engine::GameObject* click = c.Object("Click")) click->SetActive(false);
    show_ = c.Get<engine::Text>("Click/Show");
    text_ = c.Get<engine::Text>("Info");
}

// The link id is the position in the clue's name list, not a person number: index 1 gives link
// "1", which OnLinkClicked looks up in namepersonid.
std::string ConditionItem::NameLink(int index, const std::string& name) {
    return "<link=\"" + std::to_string(index) + "\"><color=" + kLinkColor + "><u>" + name +
           "</u></color></link>";
}

void ConditionItem::Init(const tables::InfoData& data, GamePanel& panel) {
    Data = &data;
    panel_ = &panel;

    BaseLevelModel* level = DataContral::CurrentLevelModel();
    std::vector<std::string> names;
    // Each named person gets an entry, with an empty name if there is no level, so that link i
    // keeps matching namepersonid(i).
    for (int i = 0; i < data.namepersonid_size(); ++i)
        names.push_back(NameLink(i, level ? level->GetPersionName(data.namepersonid(i)) : std::string{}));
    const std::string text = ToolManager::ReplaceStarsWithStrings(data.conditioninfo(), names);
    if (auto* t = text_.Get()) t->SetText(text);
    if (auto* s = show_.Get()) s->SetText(text);
    if (auto* tick = finish_.Get()) tick->GetGameObject()->SetActive(false);

    // The controller must already have its persons here. An id it does not know is skipped, and
    // ChackState keeps the row open while that id stays unknown.
    if (MainGameControl* control = MainGameControl::Inst())
        for (int id : data.conditionpersonid())
            if (auto person = control->GetPerson(id)) person->AddCondition(*this);

    // The text wraps at a fixed width, so only the height varies: a measured 100 makes the text
    // 888 x 100 and the row 888 x 120.
    engine::Text* t = text_.Get();
    const float height = t ? t->PreferredHeight(kTextWidth) : 0.0f;
    engine::LogDebug("clue {} measured {} x {}", data.id(), kTextWidth, height);
    if (t) t->GetRectTransform()->SetSizeDelta({kTextWidth, height});
    InitSize = {kTextWidth, height + 20};
    SetRowSize(InitSize);
}

void ConditionItem::SetRowSize(engine::Vec2 size) {
    if (auto* rect = GetGameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
}

void ConditionItem::OnPointerClick(engine::PointerEventData& data) {
    engine::Text* t = text_.Get();
    if (!t) return;
    const std::string link = t->LinkAtScreenPoint(data.position);
    if (link.empty()) return;
    engine::LogInfo("点击了链接：{}", link);
    OnLinkClicked(link);
}

void ConditionItem::OnLinkClicked(const std::string& linkId) {
    int index = -1;
    // The whole id must be a number in range: with three names "2" passes, while "3", "-1" and
    // "2a" are refused, the last because parsing stops before the end.
    auto [end, error] = std::from_chars(linkId.data(), linkId.data() + linkId.size(), index);
    if (error != std::errc{} || end != linkId.data() + linkId.size() || !Data || index < 0 ||
        index >= Data->namepersonid_size()) {
        engine::LogWarning("clue link \"{}\" names no person of the clue", linkId);
        return;
    }
    if (GamePanel* panel = panel_.Get()) panel->ShowPerson(Data->namepersonid(index));
}

void ConditionItem::ChackState() {
    if (IsFinish || !Data) return;
    MainGameControl* control = MainGameControl::Inst();
    if (!control) return;
    // One missing or unseated person leaves the row open; a clue that lists no persons completes
    // on its first check.
    for (int id : Data->conditionpersonid()) {
        auto person = control->GetPerson(id);
        if (!person || !person->IsComplete()) return;
    }
    // Set before the animation starts, so that further checks while it plays cannot start it
    // twice.
    IsFinish = true;
    StartRoutine([this]() { return IShowFinish(); });
}

void ConditionItem::FadeAll(float alpha, float time) {
    ToolManager::SetColorFade(GetGameObject(), alpha, time);
}

// Each step ends by settling the tweens it started: a routine's wait and a tween of the same length
// end in either order within a frame, and a size tween finishing after the row was restored would
// leave it at height 0 at the end of the list, its text drawn over the rows around it.
engine::Routine ConditionItem::IShowFinish() {
    // 1. The tick pops in.
    if (engine::Image* tick = finish_.Get()) {
        engine::GameObject* o = tick->GetGameObject();
        o->SetActive(true);
        o->GetTransform().SetLocalScale({0, 0, 0});
        engine::TransformTweens::Scale(o->GetTransform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
    co_await engine::WaitForSeconds(0.5);
    // 2. The row fades out.
    SettleTweens();
    FadeAll(0, 0.5f);
    co_await engine::WaitForSeconds(0.5);
    SettleTweens();
    // 3. It closes; the rows below move up.
    CollapseRow(0.5f);
    co_await engine::WaitForSeconds(0.5);
    SettleTweens();
    // 4. It opens again at the end of the list and comes back dimmed.
    GetGameObject()->SetAsLastSibling();
    // InitSize still holds the measured size, since the collapse changes only the rect.
    SetRowSize(InitSize);
    RebuildList();
    FadeAll(1, 0.5f);
    if (engine::Text* t = text_.Get()) {
        // FadeAll has also set the text fading to 1; that is killed so that only the fade to 0.5
        // drives it, while the rest of the row returns to full.
        engine::Tweens::Kill(t->GetGameObject());
        engine::GraphicTweens::Fade(*t, 0.5f, 0.5f).SetEase(engine::Ease::Linear);
    }
}

// Shrinks only the height and rebuilds the list on each tween step, so the rows below slide up
// instead of jumping at the end. Both Refs are checked because the row may be destroyed while the
// tween runs.
void ConditionItem::CollapseRow(float time) {
    auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Ref<ConditionItem> self(this);
    engine::Ref<engine::RectTransform> ref(rect);
    engine::Tween::To(
        rect, [ref] { return ref.Get() ? ref.Get()->SizeDelta() : engine::Vec2{}; },
        [self, ref](engine::Vec2 v) {
            engine::RectTransform* r = ref.Get();
            if (!r) return;
            r->SetSizeDelta(v);
            if (auto* row = self.Get()) row->RebuildList();
        },
        engine::Vec2{InitSize.x, 0}, time);
}

void ConditionItem::RebuildList() {
    if (engine::GameObject* parent = GetGameObject()->Parent())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

// Jumps every tween of the row and of its graphics to its end.
void ConditionItem::SettleTweens() {
    engine::GameObject* self = GetGameObject();
    engine::Tweens::Complete(self);
    // The tick and the texts are tweened on their own objects, so completing the row's object
    // alone would miss them.
    for (engine::Graphic* g : self->GetComponentsInChildren<engine::Graphic>(true))
        engine::Tweens::Complete(g->GetGameObject());
}

void ConditionItem::ShowClick() {
    if (auto* button = click_.Get()) button->GetGameObject()->SetActive(true);
}

void ConditionItem::HideClick() {
    if (auto* button = click_.Get()) button->GetGameObject()->SetActive(false);
}

engine::Button* ConditionItem::ClickBtn() const {
    return click_.Get();
}
engine::Text* ConditionItem::TextComponent() const {
    return text_.Get();
}
engine::Image* ConditionItem::FinishImg() const {
    return finish_.Get();
}

} // namespace seatwise
