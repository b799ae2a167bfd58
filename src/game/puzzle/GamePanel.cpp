/*
 * Runs the screen of one puzzle level. Awake looks up the children by path; Init then builds the
 * title, hearts, cards and clue rows from the current level model by copying template objects, and
 * on a difficult level also starts the banner and countdown routines. Losses come in through SetHP
 * and SetTime, which both end in Lose; Lose stops the routines, pauses the controller and asks the
 * level host for the out-of-lives panel, whose answer returns through ReviveCB. IsPause holds back
 * only the countdown, while lost_ keeps one loss from being raised twice.
 */
#include "game/puzzle/GamePanel.h"

#include "GameConfigurations.pb.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/CurrencyType.h"
#include "game/model/DataContral.h"
#include "game/model/PlotModel.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/ConditionItem.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/screens/SettingPanel.h"
#include "game/startup/LevelHost.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIRoot.h"
#include "game/util/EngineExtension.h"
#include "game/util/ToolManager.h"

#include <algorithm>

namespace seatwise {
namespace {

// Material property that greys out a heart: 0 shows it in full, 1 is fully faded. InitHP,
// RefreshHP and HPFade must all use this same name.
constexpr const char* kFade = "_FadeAmount";

// The heart's picture sits on the first child, so the life object itself stays free to be punched
// and shaken. A null life, a life without that child or a child without an Image all give null.
engine::Image* FirstChildImage(engine::GameObject* life) {
    engine::GameObject* child = life ? life->GetChild(0) : nullptr;
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

} // namespace

// Only the base part is copied. The panel's own fields start from their header defaults, so a copy
// shares no lists or child references with the source and must find its children through its own
// Awake.
GamePanel::GamePanel(const GamePanel& other) : Cloneable(other) {}

void GamePanel::Awake() {
    // The paths must match the panel's object tree. A reference that is not found stays empty, and
    // the methods below test for that before use, so Awake has to run before Init.
    const PanelChildren c = Children();
    levelTitle_ = c.Get<engine::Text>("Root/Top/LevelInfo/Level");
    personScroll_ = c.Get<engine::ScrollRect>("Root/ShowInfo/PersonList");
    personContent_ = c.Object("Root/ShowInfo/PersonList/Viewport/Content");
    personTemplate_ = c.Object("Root/ShowInfo/PersonList/Viewport/Content/PersonItem");
    conditionTemplate_ = c.Object("Root/ShowInfo/ConditionList/Viewport/Content/ConditionItem");
    hpList_ = c.Object("Root/HPList");
    hpTemplate_ = c.Object("Root/HPList/HPItem");
    difficult_ = c.Object("Root/Difficult");
    tempIcon_ = c.Get<engine::Image>("Root/TempIcon");
    seatGlow_ = c.Object("Root/SeatGlow");
    seatWrong_ = c.Get<engine::Image>("Root/SeatWrong");
    liftShadow_ = c.Object("Root/LiftShadow");
    show_ = c.Object("Root/Show");
    propList_ = c.Object("Root/PropList");
    conditionBtn_ = c.Object("Root/PropList/Condition");
    seatBtn_ = c.Object("Root/PropList/Seat");
    conditionProp_ = c.Object("Root/Prop/Condition");
    seatProp_ = c.Object("Root/Prop/Seat");
    unknowItem_ = c.Object("Root/Prop/Seat/UnknowItem");
    time_ = c.Object("Root/Time");
    timeValue_ = c.Get<engine::Text>("Root/Time/TimeValue");
    for (engine::GameObject* hidden : {conditionProp_.Get(), seatProp_.Get(), unknowItem_.Get()})
        if (hidden) hidden->SetActive(false);
}

void GamePanel::Init() {
    BasePanel::Init();
    EvtDispatcher::AddListener(Events::OnCurrencyChange,
                               EvtListener::Bind(this, &GamePanel::OnCurrencyChange, life_));
    Wire(Children().Get<engine::Button>("Root/Top/Setting"), &GamePanel::SettingBtnCB);
    InitLevelInfo();
    HideTempIcon();
    RefreshConditionProp();
    RefreshSeatProp();
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    // Only difficult levels have a time limit; on others the banner and the clock are hidden and
    // IRun is never started here.
    if (level && level->IsDifficult()) {
        StartRoutine([this]() { return IShowDifficult(); });
        if (auto* t = time_.Get()) t->SetActive(true);
        // SetTime adds to GameTime, which is still 0 on a new panel, so the sum is the level's
        // full time. It also draws the clock before the first tick.
        SetTime(level->GameTime());
        StartRoutine([this]() { return IRun(); });
        IsPause = true; // the countdown waits for the banner
    } else {
        if (auto* d = difficult_.Get()) d->SetActive(false);
        if (auto* t = time_.Get()) t->SetActive(false);
    }
    // InitPersons sets the same flag through RefreshPersonListState, but not when it returns early
    // for lack of a level or template; this line settles it in that case too.
    IsCanMove = personContent_ && personContent_.Get()->ChildCount() > kScrollChildren;
}

void GamePanel::Close() {
    BasePanel::Close();
    EvtDispatcher::RemoveListener(Events::OnCurrencyChange,
                                  EvtListener::Bind(this, &GamePanel::OnCurrencyChange));
}

void GamePanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<GamePanel>(true);
}

void GamePanel::SettingBtnCB() {
    UIRoot::Open<SettingPanel>();
}

// ---- level info ---------------------------------------------------------------------------------

void GamePanel::InitLevelInfo() {
    InitTitle();
    InitHP();
    InitPersons();
    InitConditions();
}

void GamePanel::InitTitle() {
    engine::Text* title = levelTitle_.Get();
    WorldModel* world = DataContral::CurrentWorld();
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    if (!title || !level) return;
    // A plot level without a current plot falls through to the numbered title, so level 12 then
    // reads "12 关". Without a level the text in the layout is left as it is.
    if (world && world->levelType == LevelType::Plot && world->CurrentPlot)
        title->SetText("剧情模式-" + world->CurrentPlot->Title());
    else if (world && world->levelType == LevelType::Day)
        title->SetText(kDayTitle);
    else
        title->SetText(std::to_string(level->ID()) + " 关");
}

void GamePanel::InitHP() {
    engine::GameObject* list = hpList_.Get();
    engine::GameObject* life = hpTemplate_.Get();
    if (!list || !life) return;
    HPList.clear();
    for (int k = 0; k < HPNum; ++k) {
        engine::GameObject* copy = engine::Instantiate(*life, list);
        copy->SetActive(true);
        HPList.emplace_back(copy);
        // Each life fades alone: give its image a material of its own with the fade property.
        if (engine::Image* image = FirstChildImage(copy)) {
            engine::Material own = image->GetMaterial() ? *image->GetMaterial() : engine::Material{};
            own.SetFloat(kFade, 0);
            image->SetMaterial(&own);
        }
    }
    // The template is hidden only after the copying, and each copy is switched on by itself, so it
    // does not matter whether the layout left the template active.
    life->SetActive(false);
    RefreshHP(HPNum, false);
}

void GamePanel::InitPersons() {
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    engine::GameObject* card = personTemplate_.Get();
    engine::GameObject* content = personContent_.Get();
    if (!level || !level->PersonDatas || !card || !content) {
        engine::LogError("GamePanel: no level persons or no card template; the level has no cards");
        return;
    }
    const int count = level->PersonNum();
    // Cards are made in the order getRandoms returns, not in the order of the data, and each value
    // is used directly as an index into PersonDatas. Without a result the fallback is an empty
    // order: no card is made, but the template is still hidden below.
    std::vector<int> order = ToolManager::getRandoms(count, 0, count).value_or(std::vector<int>{});
    for (int index : order) {
        const PersonData& data = (*level->PersonDatas)[static_cast<std::size_t>(index)];
        engine::GameObject* copy = engine::Instantiate(*card, content);
        copy->SetActive(true);
        auto* item = copy->GetComponent<PersonItem>();
        if (!item) {
            engine::LogError("GamePanel: the card template has no PersonItem");
            engine::Destroy(copy);
            // Every copy comes from the same template, so the next one would lack the component as
            // well; the loop stops instead of logging the same error for each person.
            break;
        }
        item->Init(data, level->GetPersionName(data.PersonID));
        PersonItems.emplace_back(item);
        // PersonItems keeps the order of creation, while the dictionary lets ShowPerson find a
        // card by number. Should an ID repeat, the dictionary keeps the later card.
        PersonDictionary[item->ID()] = item;
        if (MainGameControl* control = MainGameControl::Inst()) control->AddPerson(*item);
    }
    card->SetActive(false);
    // Runs after the loop because the scroll decision depends on the final number of children in
    // the list.
    RefreshPersonListState();
}

void GamePanel::InitConditions() {
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    engine::GameObject* row = conditionTemplate_.Get();
    if (!level || !row) return;
    for (const tables::InfoData* info : level->InfoDatas) {
        // The copies go under the template's own parent, so the clue list needs no reference of
        // its own.
        engine::GameObject* copy = engine::Instantiate(*row, row->Parent());
        copy->SetActive(true);
        auto* item = copy->GetComponent<ConditionItem>();
        if (!item) {
            engine::LogError("GamePanel: the clue row template has no ConditionItem");
            engine::Destroy(copy);
            break;
        }
        item->Init(*info, *this);
        ConditionItems.emplace_back(item);
    }
    row->SetActive(false);
}

// ---- lives --------------------------------------------------------------------------------------

void GamePanel::SetHP(int change) {
    // The range check lets callers pass any change: with 2 lives, +1 stays at 2, and with 1 life,
    // -2 stops at 0.
    HPNum = std::clamp(HPNum + change, 0, kMaxHP);
    RefreshHP(HPNum, change <= 0);
    // The delay of 1 s leaves room for the heart's 0.5 s fade to finish before the out-of-lives
    // panel covers it.
    if (HPNum == 0) Lose(1.0f);
}

// Without animation every heart is set at once: those with an index below count are shown, the
// rest faded. With animation only the heart at index count moves, since that is the one just lost:
// going from 2 lives to 1 fades heart 1, and from 1 to 0 fades heart 0.
void GamePanel::RefreshHP(int count, bool animate) {
    if (!animate) {
        for (std::size_t k = 0; k < HPList.size(); ++k)
            if (engine::Image* image = FirstChildImage(HPList[k].Get()))
                image->GetMaterial()->SetFloat(kFade, static_cast<int>(k) < count ? 0.0f : 1.0f);
        return;
    }
    // A change of 0 at full lives arrives here with count 2 and two hearts; index 2 does not
    // exist, so nothing is animated.
    if (count < 0 || static_cast<std::size_t>(count) >= HPList.size()) return;
    engine::GameObject* life = HPList[static_cast<std::size_t>(count)].Get();
    engine::Image* image = FirstChildImage(life);
    if (!image || !image->GetMaterial()) return;
    // The lost heart jumps and shakes while it greys out, so the player sees which one went.
    engine::Tweens::Complete(life);
    engine::TransformTweens::PunchScale(life->GetTransform(), {0.45f, 0.45f, 0}, 0.45f, 5, 0.8f);
    engine::TransformTweens::ShakeRotation(life->GetTransform(), 0.5f, 25.0f, 12, 90.0f, true);
    // The tween may outlast the image, so its callbacks go through a Ref. Once the image is gone
    // the getter reports the end value 1 and the setter does nothing.
    engine::Ref<engine::Image> ref(image);
    engine::Tween::To(
        image, [ref] { return ref.Get() ? ref.Get()->GetMaterial()->GetFloat(kFade) : 1.0f; },
        [ref](float v) {
            if (auto* i = ref.Get()) i->GetMaterial()->SetFloat(kFade, v);
        },
        1.0f, 0.5f)
        .SetEase(engine::Ease::Linear);
}

float GamePanel::HPFade(int k) const {
    // An index without a heart counts as faded, the same answer as for a lost life.
    if (k < 0 || static_cast<std::size_t>(k) >= HPList.size()) return 1.0f;
    engine::Image* image = FirstChildImage(HPList[static_cast<std::size_t>(k)].Get());
    return image && image->GetMaterial() ? image->GetMaterial()->GetFloat(kFade) : 1.0f;
}

// The lost level: the countdown stops, presses are ignored, and the out-of-lives panel opens after `delay`.
void GamePanel::Lose(float delay) {
    // Time and lives can both run out in one play (the countdown ends during a wrong drop's shake,
    // which then takes the last life): the level is lost once. A level already won stays won (a prop
    // can seat the last person while a wrong drop that takes the last life still shakes).
    if (lost_) return;
    if (const MainGameControl* control = MainGameControl::Inst(); control && control->FinishCount() > 0)
        return;
    lost_ = true;
    // A tutorial cannot go on over the result; it is offered again next time.
    TutorialManager::OnLevelEnd();
    StopAllRoutines();
    SetPauseOfController(true);
    // The panel may be gone by the time the delay ends or the player answers, so both callbacks
    // hold a Ref and look the panel up again before touching it.
    engine::Ref<GamePanel> self(this);
    auto open = [self] {
        GamePanel* panel = self.Get();
        if (!panel) return;
        LevelHost* host = LevelHost::Current();
        if (!host) {
            engine::LogInfo("GamePanel: no out-of-lives panel is registered; the level stays paused");
            return;
        }
        host->OpenDeathPanel(1, [self](bool revived) {
            if (auto* p = self.Get()) p->ReviveCB(revived);
        });
    };
    if (delay > 0)
        ToolManager::DoAction(delay, open);
    else
        open();
}

void GamePanel::SetPauseOfController(bool pause) {
    if (MainGameControl* control = MainGameControl::Inst()) control->SetPause(pause);
}

void GamePanel::ReviveCB(bool revived) {
    // A refusal changes nothing here: lost_ stays set and the controller stays paused, so the
    // level cannot be lost a second time.
    if (!revived) return;
    // Must be cleared, or Lose would return at once and a later loss would go unnoticed.
    lost_ = false;
    SetPauseOfController(false);
    // After losing the last life 0 + 2 gives 2; after running out of time with one life left 1 + 2
    // is cut to 2. All hearts are then redrawn without animation.
    HPNum = std::clamp(HPNum + 2, 0, kMaxHP);
    RefreshHP(HPNum, false);
    if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(CurrencyType::Prop_Seat, 1);
    BaseLevelModel* level = DataContral::CurrentLevelModel();
    if (level && level->IsDifficult()) {
        // Adds 80 s to what is left: a level lost on time goes from 0 to 80, one lost on lives
        // with 25 s left goes to 105. RefreshTime also returns the red box to its calm look.
        SetTime(80);
        // Lose stopped the earlier countdown, so a new one is needed. Two running together would
        // take two seconds off for every second played.
        StartRoutine([this]() { return IRun(); });
    }
}

// ---- countdown ----------------------------------------------------------------------------------

engine::Routine GamePanel::IRun() {
    // The loop has no end of its own; StopAllRoutines in Lose ends it.
    for (;;) {
        co_await engine::WaitForSeconds(1.0);
        // A tick that falls in a pause is dropped, not saved up. The banner takes about 2.6 s, so
        // the ticks at 1 s and 2 s are skipped and the one at 3 s is the first to count.
        if (!IsPause) SetTime(-1);
    }
}

void GamePanel::SetTime(float change) {
    // Stops at 0, so the clock cannot show a negative time and a large deduction simply ends the
    // level.
    GameTime = std::max(GameTime + change, 0.0f);
    RefreshTime();
    if (GameTime <= 0) Lose(0);
}

void GamePanel::RefreshTime() {
    if (auto* text = timeValue_.Get()) text->SetText(EngineExtension::ToTimeStr(GameTime));
    const bool end = GameTime <= 10;
    // The clock text changes on each call, but the look only when the limit is crossed: 11 to 10
    // turns it urgent, and 9 to 8 returns here, so the endless beat is not started again each
    // second.
    if (end == IsEnd) return;
    IsEnd = end;
    engine::GameObject* box = time_.Get();
    if (!box) return;
    // The beat loops without end, so it must be killed before the scale is reset; otherwise it
    // would go on writing its own scale.
    engine::Tweens::Kill(box);
    box->GetTransform().SetLocalScale({1, 1, 1});
    // The last ten seconds: the box turns red and beats.
    if (auto* face = box->GetComponent<engine::Image>()) face->SetSprite(end ? kUrgentBox : kCalmBox);
    if (end)
        engine::TransformTweens::PunchScale(box->GetTransform(), {0.15f, 0.15f, 0.15f}, 0.5f, 1, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Routine GamePanel::IShowDifficult() {
    engine::GameObject* banner = difficult_.Get();
    engine::GameObject* inner = banner ? banner->GetChild(0) : nullptr;
    if (inner) inner->SetActive(false);
    co_await engine::WaitForSeconds(0.3);
    if (inner) inner->SetActive(true);
    co_await engine::WaitForSeconds(2.0);
    if (auto* image = banner ? banner->GetComponent<engine::Image>() : nullptr) {
        engine::GraphicTweens::Fade(*image, 0.0f, 0.3f);
    }
    // As long as the fade above, so the banner is switched off once it has faded out.
    co_await engine::WaitForSeconds(0.3);
    if (banner) banner->SetActive(false);
    // Releases the countdown that Init held back while the banner was up.
    IsPause = false;
    if (engine::GameObject* box = time_.Get()) {
        if (auto* rect = box->GetComponent<engine::RectTransform>()) {
            engine::Ref<engine::RectTransform> ref(rect);
            // Only y is animated. The setter reads x afresh on each step, so a change of x made
            // meanwhile is kept.
            engine::Tween::To(
                rect, [ref] { return ref.Get() ? ref.Get()->AnchoredPosition().y : 0.0f; },
                [ref](float y) {
                    if (auto* r = ref.Get()) r->SetAnchoredPosition({r->AnchoredPosition().x, y});
                },
                920.0f, 0.5f);
        }
        engine::TransformTweens::Scale(box->GetTransform(), 1.0f, 0.5f);
    }
}

// ---- cards and drag -----------------------------------------------------------------------------

void GamePanel::RefreshPersonListState() {
    engine::GameObject* content = personContent_.Get();
    engine::ScrollRect* scroll = personScroll_.Get();
    if (!content) return;
    // Five cards and the hidden template make 6 children and the list stays fixed; a sixth card
    // makes 7 and it scrolls.
    const bool canMove = content->ChildCount() > kScrollChildren;
    if (scroll) {
        scroll->SetHorizontal(canMove);
        // The list jumps back to its start only when the answer changes, so a player who has
        // scrolled keeps the place while enough cards remain.
        if (canMove != IsCanMove) scroll->SetHorizontalNormalizedPosition(0);
    }
    IsCanMove = canMove;
}

void GamePanel::ShowTempIcon(const std::string& sprite, engine::Vec3 panelPos) {
    engine::Image* icon = tempIcon_.Get();
    if (!icon) return;
    icon->SetSprite(sprite);
    icon->GetGameObject()->SetActive(true);
    icon->GetTransform()->SetPosition(panelPos);
    // The ghost and the glow take the map's scale so that they match the size of the seats under
    // them.
    const float scale = PuzzleSpace::MapScale();
    icon->GetTransform()->SetLocalScale({scale, scale, 1});
    if (engine::GameObject* glow = seatGlow_.Get()) {
        glow->SetActive(true);
        glow->GetTransform().SetPosition(panelPos);
        glow->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void GamePanel::HideTempIcon() {
    if (engine::Image* icon = tempIcon_.Get()) icon->GetGameObject()->SetActive(false);
    if (engine::GameObject* glow = seatGlow_.Get()) glow->SetActive(false);
}

void GamePanel::MoveLiftShadow(engine::Vec3 panelPos) {
    engine::GameObject* shadow = liftShadow_.Get();
    if (!shadow) return;
    shadow->SetActive(true);
    // Under the portrait's lower edge, as if it hovered a little above the floor.
    shadow->GetTransform().SetPosition(panelPos);
    // The drop is applied to the local position, after the position has been set, because
    // kShadowDrop is in panel units.
    shadow->GetTransform().SetLocalPosition(shadow->GetTransform().LocalPosition() +
                                            engine::Vec3{0, -kShadowDrop, 0});
}

void GamePanel::FlashWrongSeat(engine::Vec3 panelPos) {
    engine::Image* wrong = seatWrong_.Get();
    if (!wrong) return;
    engine::GameObject* mark = wrong->GetGameObject();
    // Another wrong drop can come while the mark is still showing, so running tweens are killed
    // and position, scale and alpha are all set anew.
    engine::Tweens::Kill(mark);
    mark->SetActive(true);
    mark->GetTransform().SetPosition(panelPos);
    const float scale = PuzzleSpace::MapScale();
    mark->GetTransform().SetLocalScale({scale, scale, 1});
    wrong->SetAlpha(1.0f);
    // The punch is a quarter of the current scale, so it looks alike at any map size: at scale 0.8
    // it is 0.2.
    engine::TransformTweens::PunchScale(mark->GetTransform(), {0.25f * scale, 0.25f * scale, 0}, 0.35f, 6,
                                        1.0f);
    engine::Ref<engine::Image> ref(wrong);
    // The fade waits 1.0 - 0.4 = 0.6 s and then takes 0.4 s, so the mark is gone exactly at
    // kWrongSeconds.
    engine::GraphicTweens::Fade(*wrong, 0.0f, 0.4f).SetDelay(kWrongSeconds - 0.4f).OnComplete([ref] {
        if (auto* i = ref.Get()) i->GetGameObject()->SetActive(false);
    });
}

// Stops the list's drift and disables it, so that it does not scroll along with the dragged card.
// Each call needs a matching EndMovePerson, or the list stays disabled and the prop buttons
// hidden.
void GamePanel::StartMovePerson() {
    if (engine::ScrollRect* scroll = personScroll_.Get()) {
        scroll->StopMovement();
        scroll->SetVelocity({0, 0});
        scroll->SetEnabled(false);
    }
    if (auto* props = propList_.Get()) props->SetActive(false);
}

void GamePanel::EndMovePerson() {
    if (engine::ScrollRect* scroll = personScroll_.Get()) scroll->SetEnabled(true);
    if (auto* props = propList_.Get()) props->SetActive(true);
    HideLiftShadow();
}

void GamePanel::HideLiftShadow() {
    if (auto* shadow = liftShadow_.Get()) shadow->SetActive(false);
}

void GamePanel::ShowPerson(int personId) {
    auto found = PersonDictionary.find(personId);
    PersonItem* item = found == PersonDictionary.end() ? nullptr : found->second.Get();
    if (!item) return;
    MainGameControl* control = MainGameControl::Inst();
    auto person = control ? control->GetPerson(personId) : nullptr;
    engine::ScrollRect* scroll = personScroll_.Get();
    engine::GameObject* content = personContent_.Get();
    // The list is moved only for a person who is not yet complete, and only if it can scroll at
    // all. In other cases its position is kept and just the card's Show runs.
    if (person && !person->IsComplete() && scroll && content && IsCanMove) {
        scroll->SetHorizontalNormalizedPosition(
            ToolManager::GetScrollViewHorizontalPosValue(item->GetGameObject(), scroll, false));
    }
    item->Show();
}

// ---- props --------------------------------------------------------------------------------------

void GamePanel::OnCurrencyChange(const EvtArgs&) {
    // Both buttons are refreshed whichever currency changed, so the event's arguments are not
    // needed.
    RefreshConditionProp();
    RefreshSeatProp();
}

void GamePanel::RefreshConditionProp() {
    WorldModel* world = DataContral::CurrentWorld();
    RefreshProp(conditionBtn_.Get(), world ? world->GetCurrency(CurrencyType::Prop_Condition) : 0);
}

void GamePanel::RefreshSeatProp() {
    WorldModel* world = DataContral::CurrentWorld();
    RefreshProp(seatBtn_.Get(), world ? world->GetCurrency(CurrencyType::Prop_Seat) : 0);
}

void GamePanel::RefreshProp(engine::GameObject* button, float count) {
    if (!button) return;
    if (engine::GameObject* num = button->Find("Num"))
        if (auto* text = num->GetComponent<engine::Text>())
            text->SetText(std::to_string(static_cast<int>(count)));
    if (engine::GameObject* none = button->Find("Null")) none->SetActive(count <= 0);
    // The count sits on a badge; with none left the advert mark takes its place.
    if (engine::GameObject* badge = button->Find("Badge")) badge->SetActive(count > 0);
}

engine::GameObject* GamePanel::ShowTra() const {
    return show_.Get();
}
engine::GameObject* GamePanel::PersonContent() const {
    return personContent_.Get();
}
engine::Image* GamePanel::TempIconImg() const {
    return tempIcon_.Get();
}
void GamePanel::ShowTopHud(bool shown) {
    engine::Text* title = levelTitle_.Get();
    // The title plate has no reference of its own and is reached as the parent of the title text,
    // so the text must stay a direct child of the plate.
    if (engine::GameObject* plate = title ? title->GetGameObject()->Parent() : nullptr)
        plate->SetActive(shown);
    if (engine::GameObject* lives = hpList_.Get()) lives->SetActive(shown);
}

engine::GameObject* GamePanel::TimeImg() const {
    return time_.Get();
}
engine::Text* GamePanel::TimeValueTmp() const {
    return timeValue_.Get();
}
engine::Text* GamePanel::LevelTmp() const {
    return levelTitle_.Get();
}
engine::GameObject* GamePanel::DifficultTra() const {
    return difficult_.Get();
}
engine::GameObject* GamePanel::PropListTra() const {
    return propList_.Get();
}
engine::GameObject* GamePanel::SeatBtn() const {
    return seatBtn_.Get();
}
engine::GameObject* GamePanel::ConditionBtn() const {
    return conditionBtn_.Get();
}
engine::ScrollRect* GamePanel::PersonScrollRect() const {
    return personScroll_.Get();
}

} // namespace seatwise
