/*
 * Runs the weekly screen: task rows, a star bar with markers and reward boxes, and a countdown to
 * the next week. Init pairs the rows found in Awake with the week's tasks, wires the boxes and
 * paints everything. The bar and boxes take their state from ShownFraction, which holds back stars
 * still counted in starsInFlight_. CreateObjEffect raises that count, and IStarFlight lowers it on
 * landing and repaints, so the bar fills when the icons arrive. The countdown listener is added in
 * Init and removed by Close.
 */
#include "game/screens/task/WeekTaskPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/GameModel.h"
#include "game/model/GameSupport.h"
#include "game/model/WeekTaskModel.h"
#include "game/screens/task/WeekTaskItem.h"
#include "game/ui/FlyingIcon.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/UIRoot.h"
#include "game/util/EngineExtension.h"

#include <algorithm>
#include <fmt/format.h>

namespace seatwise {
namespace {

// An hour in microseconds already exceeds the 32-bit int limit of 2,147,483,647, so the time
// arithmetic stays in 64 bits.
constexpr std::int64_t kMicrosPerHour = 3'600'000'000;
constexpr std::int64_t kMicrosPerDay = 24 * kMicrosPerHour;
// The bar fraction at which markers 1, 2 and 3 are reached.
constexpr float kMarkerAt[WeekTaskPanel::kMarkerCount] = {0.0f, 0.333f, 0.666f, 1.0f};

WeekTaskModel* Week() {
    return DataContral::WeekTask();
}

// A null parent or an index outside the children gives null, so lookups can be chained and checked
// once at the end.
engine::GameObject* ChildAt(engine::GameObject* parent, int index) {
    if (!parent || index < 0 || static_cast<std::size_t>(index) >= parent->ChildCount()) return nullptr;
    return parent->GetChild(static_cast<std::size_t>(index));
}

} // namespace

void WeekTaskPanel::Register() {
    struct F {
        PanelFields panel;
        int maxStars;
        std::string starIcon;
    };
    engine::ComponentRegistry::Register<F>(
        kTypeName,
        [](engine::FieldReader& r) {
            F f{{r.Int("currentSortLayer", -1), r.Bool("IsChangeSize", true)},
                r.Int("MaxStarNum", 100),
                r.String("StarIcon", "Icon/Star")};
            // The target is the divisor of the star bar, so zero or less is rejected while the
            // fields are read.
            if (f.maxStars <= 0) r.Fail("MaxStarNum", "the star target of the week must be above 0");
            return f;
        },
        [](engine::GameObject& o, const F& f) {
            auto* panel = o.AddComponent<WeekTaskPanel>();
            if (!panel) return;
            panel->currentSortLayer = f.panel.currentSortLayer;
            panel->IsChangeSize = f.panel.IsChangeSize;
            panel->MaxStarNum = f.maxStars;
            panel->StarIcon = f.starIcon;
        });
}

void WeekTaskPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootImg_ = c.Get<engine::Image>("Root");
    titleImg_ = c.Get<engine::Image>("Root/Title");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
    rewardImg_ = c.Get<engine::Image>("Root/Reward");
    taskListImg_ = c.Object("Root/TaskList");
    timeBGImg_ = c.Object("Root/TimeBG");
    progressImg_ = c.Object("Root/Reward/Progress");
    progressItemListTra_ = c.Object("Root/Reward/ProgressItemList");
    rewardBoxItemListTra_ = c.Object("Root/Reward/RewardBoxItemList");
    viewportImg_ = c.Object("Root/TaskList/Viewport");
    timeValueTmp_ = c.Get<engine::Text>("Root/TimeBG/TimeValue");
    progressValueImg_ = c.Get<engine::Image>("Root/Reward/Progress/ProgressValue");
    contentTra_ = c.Object("Root/TaskList/Viewport/Content");
    // The order found here is kept for pairing entry i with task i. Claimed rows later move to the
    // end of their parent, but that changes the sibling order and not this list.
    ItemList.clear();
    if (contentTra_.Get()) {
        for (WeekTaskItem* item : contentTra_.Get()->GetComponentsInChildren<WeekTaskItem>(true))
            ItemList.emplace_back(item);
    }
}

engine::GameObject* WeekTaskPanel::RootTra() const {
    return rootImg_.Get() ? rootImg_.Get()->GetGameObject() : nullptr;
}

// Guards the division in ShownFraction for a panel whose field was set to zero or less by some way
// other than Register.
int WeekTaskPanel::StarTarget() const {
    return MaxStarNum > 0 ? MaxStarNum : 100;
}

// The prefab promises four markers and three boxes; a different count is a content error that
// shows what there is and never reaches past it.
int WeekTaskPanel::MarkerCount() const {
    const int have =
        progressItemListTra_.Get() ? static_cast<int>(progressItemListTra_.Get()->ChildCount()) : 0;
    return std::min(have, kMarkerCount);
}

int WeekTaskPanel::BoxCount() const {
    const int have =
        rewardBoxItemListTra_.Get() ? static_cast<int>(rewardBoxItemListTra_.Get()->ChildCount()) : 0;
    return std::min(have, kBoxCount);
}

engine::GameObject* WeekTaskPanel::Marker(int index) const {
    return index < MarkerCount() ? ChildAt(progressItemListTra_.Get(), index) : nullptr;
}

// Null means either an index past the usable boxes or a child without a Button, so callers check
// the result before using it.
engine::Button* WeekTaskPanel::Box(int index) const {
    engine::GameObject* box = index < BoxCount() ? ChildAt(rewardBoxItemListTra_.Get(), index) : nullptr;
    return box ? box->GetComponent<engine::Button>() : nullptr;
}

void WeekTaskPanel::Init() {
    // 1. The dialog (the panel manager brings the home counters in front of it).
    PopupPanel::Init();
    // 2. Close, and the countdown on the support service's throttled update.
    buttons_.Clear();
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    // The panel itself is the key under which Unsubscribe later removes the listener, and the flag
    // keeps a repeated Init from adding a second one.
    if (GameSupport* support = GameSupport::Inst(); support && !subscribed_) {
        support->AddListener_FreeUpdate(this, [this] { RefreshTime(); });
        subscribed_ = true;
    }
    // 3. One row per task of the week; rows beyond the week's tasks stay hidden.
    WeekTaskModel* week = Week();
    const std::size_t tasks = week ? week->Items.size() : 0;
    // A mismatch is logged but not fatal: with 8 rows and 6 tasks, rows 6 and 7 are hidden; with 6
    // rows and 8 tasks, the last two tasks have no row. With no week loaded, the task count is 0
    // and the rows are hidden.
    if (ItemList.size() != tasks)
        engine::LogWarning("{}: {} task rows for {} weekly tasks", kTypeName, ItemList.size(), tasks);
    for (std::size_t i = 0; i < ItemList.size(); ++i) {
        WeekTaskItem* row = ItemList[i].Get();
        if (!row) continue;
        row->GetGameObject()->SetActive(i < tasks);
        if (i < tasks) row->Init(week->Items[i].get());
    }
    // 4. The boxes.
    if (progressItemListTra_.Get() &&
        static_cast<int>(progressItemListTra_.Get()->ChildCount()) != kMarkerCount)
        engine::LogError("{}: the star bar has {} markers instead of {}", kTypeName,
                         progressItemListTra_.Get()->ChildCount(), kMarkerCount);
    if (rewardBoxItemListTra_.Get() &&
        static_cast<int>(rewardBoxItemListTra_.Get()->ChildCount()) != kBoxCount)
        engine::LogError("{}: the star bar has {} boxes instead of {}", kTypeName,
                         rewardBoxItemListTra_.Get()->ChildCount(), kBoxCount);
    // The index is captured by value, so each handler keeps its own box after the loop variable is
    // gone.
    for (int i = 0; i < BoxCount(); ++i)
        buttons_.Add(
            Box(i), [this, i] { BoxClaim(i); }, *this);
    // 5, 6.
    InitUI();
    RefreshUI();
    // Called once directly, so the countdown is filled in without waiting for the first throttled
    // update.
    RefreshTime();
}

void WeekTaskPanel::InitUI() {
    const int target = StarTarget();
    // Whole-number division rounds the middle labels down: a target of 100 gives 0, 33, 66 and
    // 100.
    const int values[kMarkerCount] = {0, target / 3, target / 3 * 2, target};
    // Marker(i) is used unchecked because the loop ends at MarkerCount, which is not above the
    // number of children.
    for (int i = 0; i < MarkerCount(); ++i) {
        engine::GameObject* image = Marker(i)->Find("Image");
        engine::GameObject* label = ChildAt(image, 0);
        if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
            text->SetText(EngineExtension::ToNumString(values[i]));
    }
}

float WeekTaskPanel::ShownFraction() const {
    const WeekTaskModel* week = Week();
    // With 40 stars owned, 10 of them in flight and a target of 100, the result is 0.3. It is not
    // capped at the top: 120 landed stars give 1.2.
    const int shown = week ? std::max(0, week->StartNum() - starsInFlight_) : 0;
    return static_cast<float>(shown) / static_cast<float>(StarTarget());
}

bool WeekTaskPanel::IsBoxOpen(int index) const {
    // The cast makes this a float division, giving one third, two thirds and 1. With a target of
    // 100, the boxes open at 34, 67 and 100 shown stars, so a box stays shut until the stars that
    // open it have landed.
    return ShownFraction() >= static_cast<float>(index + 1) / kBoxCount;
}

void WeekTaskPanel::RefreshUI() {
    const float r = ShownFraction();
    if (engine::Image* progressValueImg = progressValueImg_.Get())
        progressValueImg->SetFillAmount(std::clamp(r, 0.0f, 1.0f));
    const engine::Color reached{1.0f, kReachedGreen, kReachedBlue, 1.0f};
    for (int i = 0; i < MarkerCount(); ++i) {
        engine::GameObject* image = Marker(i)->Find("Image");
        auto* graphic = image ? image->GetComponent<engine::Image>() : nullptr;
        if (!graphic) continue;
        // The first marker stands at the start of the bar and is lit from the beginning. At r =
        // 0.5, markers 0 and 1 are lit and 2 and 3 are white.
        const bool on = i == 0 || r >= kMarkerAt[i];
        graphic->SetColor(on ? reached : engine::Color::White().WithAlpha(graphic->GetColor().a));
    }
    for (int i = 0; i < BoxCount(); ++i)
        RefreshRewardBoxItemBtn(i);
}

void WeekTaskPanel::RefreshRewardBoxItemBtn(int index) {
    engine::Button* box = Box(index);
    if (!box) return;
    const WeekTaskModel* week = Week();
    const bool open = IsBoxOpen(index);
    const bool got = week && week->GetBoxRewardState(index);
    engine::GameObject* object = box->GetGameObject();
    // Lock shows below the box's share of the bar, Tip while the reward waits, and Finish once it
    // is taken. Clicks are accepted in the waiting state alone.
    EngineExtension::SetActiveBetter(object->Find("Lock"), !open);
    EngineExtension::SetActiveBetter(object->Find("Tip"), open && !got);
    EngineExtension::SetActiveBetter(object->Find("Finish"), got);
    box->SetInteractable(open && !got);
}

// The box is marked claimed and its rewards credited in one save; the tips only show them.
void WeekTaskPanel::BoxClaim(int index) {
    WeekTaskModel* week = Week();
    engine::Button* box = Box(index);
    if (!week || !box || index < 0 || index >= kBoxCount) return;
    if (!IsBoxOpen(index) || week->GetBoxRewardState(index)) return;
    // Marked before the grant, so a further call for this box stops at the check above.
    week->SetBoxRewardState(index);
    const BoxReward& reward = kBoxRewards[index];
    RewardGrant::Grant({{CurrencyType::Diamond, reward.diamond},
                        {CurrencyType::Prop_Seat, reward.seat},
                        {CurrencyType::Prop_Condition, reward.condition}},
                       box->GetTransform()->Position(), RootTra());
    // The reward holds no stars, so the bar and the other boxes keep their state and one repaint
    // is enough.
    RefreshRewardBoxItemBtn(index);
}

std::string WeekTaskPanel::TimeLeftText(const engine::LocalDateTime& now) {
    const std::int64_t next = GameModel::GetWeekStartDate(now).ToCivilMicros() + 7 * kMicrosPerDay;
    const std::int64_t left = std::max<std::int64_t>(0, next - now.ToCivilMicros());
    // Minutes are dropped: 2 days, 5 hours and 40 minutes left reads "2天 5小时", and the last hour
    // of the week reads "0天 0小时".
    return fmt::format("{}天 {}小时", left / kMicrosPerDay, left % kMicrosPerDay / kMicrosPerHour);
}

void WeekTaskPanel::RefreshTime() {
    if (engine::Text* timeValueTmp = timeValueTmp_.Get())
        timeValueTmp->SetText(TimeLeftText(DataContral::Clock().NowLocal()));
}

void WeekTaskPanel::CreateObjEffect(engine::Vec3 start, int num, std::function<void()> finishCB, int objNum) {
    // Counted before the routine starts, so a repaint in between already holds these stars back.
    // num is the amount of stars, while objNum is how many icons fly for them.
    starsInFlight_ += std::max(0, num);
    StartRoutine(IStarFlight(start, std::max(0, num), std::move(finishCB), std::max(0, objNum)));
}

engine::Routine WeekTaskPanel::IStarFlight(engine::Vec3 start, int num, std::function<void()> finishCB,
                                           int objNum) {
    // 1. The stars leave one every 0.02 s (measured from the start, so a long frame sends several).
    engine::GameObject* root = RootTra();
    engine::GameObject* target =
        rewardImg_.Get() ? rewardImg_.Get()->GetGameObject()->Find("Image") : nullptr;
    const double t0 = GetTime().ScaledTime();
    for (int i = 1; i <= objNum; ++i) {
        const double due = t0 + 0.02 * i;
        // The tiny margin absorbs rounding in the summed times, so a frame falling exactly on the
        // due time is not missed. A frame 0.07 s after the start lets icons 1 to 3 go.
        co_await engine::WaitUntil([due] { return GetTime().ScaledTime() + 1e-9 >= due; });
        if (root) FlyingIcon::Launch(*root, StarIcon, start, target);
    }
    // 2. They land.
    const double landing = t0 + 0.02 * objNum * 2 + 0.5;
    co_await engine::WaitUntil([landing] { return GetTime().ScaledTime() + 1e-9 >= landing; });
    // 3. The bar shows them.
    starsInFlight_ = std::max(0, starsInFlight_ - num);
    RefreshUI();
    // The callback is skipped when the panel is already on its way to being destroyed.
    if (finishCB && !IsDestroyPending()) finishCB();
}

void WeekTaskPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<WeekTaskPanel>(true);
}

void WeekTaskPanel::Unsubscribe() {
    buttons_.Clear();
    if (!subscribed_) return;
    // The listener holds a pointer to this panel, so it has to go before the panel does. The flag
    // is cleared even if the service no longer exists, which lets the next Init subscribe again.
    if (GameSupport* support = GameSupport::Inst()) support->RemoveListener_FreeUpdate(this);
    subscribed_ = false;
}

void WeekTaskPanel::Close() {
    PopupPanel::Close();
    Unsubscribe();
}

} // namespace seatwise
