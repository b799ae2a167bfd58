/*
 * Picks one move of a player who knows the game and queues it for the screen on top. Move hands a
 * tutorial to FollowTutorial; elsewhere it gathers the pressable buttons, sometimes explores a
 * neglected one, and otherwise follows fixed odds for the screens it knows by name, with a random
 * button or the back key for the rest. Taps go through the injector, board drops through
 * Autoplay::QueueDrop. Tap and Press both add to presses_, and Press reads those counts back when
 * it explores.
 */
#include "game/unattended/MonkeyPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIRoot.h"
#include "game/unattended/Autoplay.h"
#include "game/unattended/ShownScreens.h"

#include <algorithm>
#include <limits>

namespace seatwise {
namespace {

// "Screen: Root/List/Item[2]/Get": the path from the screen's object down to `object`, a child that
// shares its name with a sibling told apart by its place among them.
std::string KeyOf(const std::string& screen, const engine::GameObject& top,
                  const engine::GameObject& object) {
    std::string path;
    for (const engine::GameObject* at = &object; at && at != &top; at = at->Parent()) {
        std::string part = at->Name();
        if (const engine::GameObject* parent = at->Parent()) {
            // The index is taken before the object counts itself, so places start at 0. With three
            // children called "Item", the last is reached at same = 2 and becomes "Item[2]"; a
            // name that occurs once gets no suffix.
            int same = 0, index = 0;
            for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
                const engine::GameObject* sibling = parent->GetChild(i);
                if (sibling == at) index = same;
                if (sibling->Name() == at->Name()) ++same;
            }
            if (same > 1) part += "[" + std::to_string(index) + "]";
        }
        path = path.empty() ? part : part + "/" + path;
    }
    return screen + ": " + path;
}

bool OnScreen(engine::Vec2 at, engine::Vec2 screen) {
    return at.x >= 0 && at.y >= 0 && at.x < screen.x && at.y < screen.y;
}

} // namespace

// Counts the tap under a KeyOf key, as Press does, so the fixed moves weigh in when a
// least-pressed button is sought. A closed panel, an unknown path or a hidden child returns false
// before anything is counted or queued, which lets callers try another button.
bool MonkeyPlayer::Tap(engine::InputInjector& injector, const std::string& panel, const char* path) {
    UIRoot* ui = UIRoot::Inst();
    BasePanel* open = ui ? ui->GetPanelByName(panel) : nullptr;
    engine::GameObject* object = open ? open->GetGameObject()->Find(path) : nullptr;
    if (!object || !object->IsActiveInHierarchy()) return false;
    ++presses_[KeyOf(panel, *open->GetGameObject(), *object)];
    injector.Tap(PuzzleSpace::ScreenOfPanelObject(*object));
    return true;
}

bool MonkeyPlayer::MoveOnBoard(engine::InputInjector& injector, engine::Random& random,
                               const std::function<void()>& back) {
    MainGameControl* control = MainGameControl::Inst();
    const int roll = random.Range(0, 100);
    // Of 100 rolls, 80 try a drop, 10 open the settings and 10 use the back key. While the game is
    // paused or there is no control, the first 80 go to the settings as well.
    if (roll < 80 && control && !control->IsPause()) {
        const std::shared_ptr<BasePerson> person = Autoplay::CardInView();
        GameSeat* seat = person ? Autoplay::ChooseSeat(*person, kMistakes, random) : nullptr;
        if (!seat || seat->Person()) return false;
        Autoplay::QueueDrop(*person, *seat);
        return true;
    }
    if (roll < 90 || !back) return Tap(injector, "GamePanel", "Root/Top/Setting");
    back();
    return true;
}

bool MonkeyPlayer::Move(engine::InputInjector& injector, engine::Random& random, const ShownScreens& screens,
                        engine::Vec2 screen, const std::function<void()>& back) {
    if (!screens.topObject) return false;
    const std::string& top = screens.top;
    if (top == TutorialPanel::kTypeName) return FollowTutorial(injector);
    const std::vector<Choice> buttons = Buttons(top, *screens.topObject, screen);
    // With no button to press, Press returns false and the move goes on to the screen's own odds,
    // drawn afresh below.
    if (random.Range(0, 100) < kExplorePercent && Press(injector, random, buttons, true)) return true;
    const int roll = random.Range(0, 100);
    if (top == "GamePanel") return MoveOnBoard(injector, random, back);
    if (top == "PrivacyPanel") return Tap(injector, top, "Root/Yes");
    if (top == "MainPanel") return Tap(injector, top, roll < 85 ? "Root/Middle/Start" : "Root/Top/Setting");
    if (top == "SettingPanel") {
        // In a level its "back" is the way home (through the leave question).
        const bool inLevel = MainGameControl::Inst() != nullptr;
        return Tap(injector, top, inLevel && roll < 75 ? "Root/Back" : "Root/Close");
    }
    if (top == "BackPanel") return Tap(injector, top, roll < 80 ? "Root/Back" : "Root/Continue");
    if (top == "DeathPanel") return Tap(injector, top, roll < 65 ? "Root/Back" : "Root/AddTime");
    if (top == "FailPanel") {
        // The skip when it is offered (a main level lost twice in a row), a third of the time.
        if (roll < 34 && Tap(injector, top, "Root/Skip")) return true;
        return Tap(injector, top, roll < 50 ? "Root/Back" : "Root/Restart");
    }
    if (top == "FinishPanel") {
        if (roll < 20 && back) {
            back();
            return true;
        }
        if (roll < 45) return Tap(injector, top, "Root/Next");
        return Tap(injector, top, "Root/Get") || Tap(injector, top, "Root/ADButton");
    }
    if (top == "NoHPPanel" && roll < 60) return Tap(injector, top, "Root/ADButton");
    // Any other screen, one added later included: one of its buttons, or now and then the back key.
    if ((roll < 70 || !back) && Press(injector, random, buttons, false)) return true;
    if (!back) return false;
    back();
    return true;
}

bool MonkeyPlayer::FollowTutorial(engine::InputInjector& injector) {
    UIRoot* ui = UIRoot::Inst();
    TutorialPanel* tutorial = ui ? ui->Get<TutorialPanel>() : nullptr;
    MainGameControl* control = MainGameControl::Inst();
    if (!tutorial || !tutorial->IsPlaying()) return false;
    const TutorialPanel::Request request = tutorial->CurrentRequest();
    if (request.kind == TutorialPanel::Request::Kind::Drag) {
        if (!control) return false;
        for (const auto& person : control->AllPerson()) {
            GameSeat* seat = control->GetSeat(person->SeatID());
            // The demonstrated card is recognised by its icon object, and it goes to the seat of
            // its own SeatID, so a card that is already seated or out of view is passed over.
            if (person->IconTra() != request.from || !seat || seat->Person() || !Autoplay::IsInView(*person))
                continue;
            Autoplay::QueueDrop(*person, *seat);
            return true;
        }
        return false;
    }
    if (request.kind == TutorialPanel::Request::Kind::None || !request.target) return false;
    // Interface targets and map targets need different conversions to a screen point; the
    // RectTransform tells them apart.
    const bool onPanel = request.target->GetComponent<engine::RectTransform>() != nullptr;
    injector.Tap(onPanel ? PuzzleSpace::ScreenOfPanelObject(*request.target)
                         : PuzzleSpace::FingerFor(request.target->GetTransform().Position()));
    return true;
}

std::vector<MonkeyPlayer::Choice> MonkeyPlayer::Buttons(const std::string& name, engine::GameObject& object,
                                                        engine::Vec2 screen) {
    std::vector<Choice> buttons;
    for (engine::Button* button : object.GetComponentsInChildren<engine::Button>()) {
        const engine::GameObject* at = button->GetGameObject();
        if (!button->IsInteractable() || !at->IsActiveInHierarchy() ||
            !OnScreen(PuzzleSpace::ScreenOfPanelObject(*at), screen))
            continue;
        buttons.push_back({button, KeyOf(name, object, *at)});
    }
    return buttons;
}

bool MonkeyPlayer::Press(engine::InputInjector& injector, engine::Random& random,
                         const std::vector<Choice>& buttons, bool leastPressed) {
    std::vector<const Choice*> pool;
    int fewest = std::numeric_limits<int>::max();
    for (const Choice& choice : buttons) {
        const auto it = presses_.find(choice.key);
        const int presses = it == presses_.end() ? 0 : it->second;
        if (leastPressed && presses > fewest) continue;
        // A strictly lower count empties the pool, and equal counts join it. Counts 3, 1, 1, 2
        // leave the two buttons pressed once, and one of them is drawn at random.
        if (leastPressed && presses < fewest) {
            fewest = presses;
            pool.clear();
        }
        pool.push_back(&choice);
    }
    if (pool.empty()) return false;
    const Choice& chosen = *pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
    ++presses_[chosen.key];
    injector.Tap(PuzzleSpace::ScreenOfPanelObject(*chosen.button->GetGameObject()));
    return true;
}

} // namespace seatwise
