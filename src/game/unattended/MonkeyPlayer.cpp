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

namespace seatwise {

bool MonkeyPlayer::Tap(engine::InputInjector& injector, const std::string& panel, const char* path) {
    UIRoot* ui = UIRoot::Inst();
    BasePanel* open = ui ? ui->GetPanelByName(panel) : nullptr;
    engine::GameObject* object = open ? open->GetGameObject()->Find(path) : nullptr;
    if (!object || !object->IsActiveInHierarchy()) return false;
    injector.Tap(PuzzleSpace::ScreenOfPanelObject(*object));
    return true;
}

bool MonkeyPlayer::MoveOnBoard(engine::InputInjector& injector, engine::Random& random,
                               const std::function<void()>& back) {
    MainGameControl* control = MainGameControl::Inst();
    const int roll = random.Range(0, 100);
    if (roll < 80 && control && !control->IsPause()) {
        const std::shared_ptr<BasePerson> person = Autoplay::CardInView();
        GameSeat* seat = person ? control->GetSeat(person->SeatID()) : nullptr;
        if (!seat || seat->Person()) return false;
        Autoplay::QueueDrop(*person, *seat);
        return true;
    }
    if (roll < 90 || !back) return Tap(injector, "GamePanel", "Root/Top/Setting");
    back();
    return true;
}

bool MonkeyPlayer::Move(engine::InputInjector& injector, engine::Random& random,
                        const std::function<void()>& back) {
    UIRoot* ui = UIRoot::Inst();
    const std::vector<std::string> open = ui ? ui->OpenPanelNames() : std::vector<std::string>{};
    if (open.empty()) return false;
    const std::string& top = open.back();
    const int roll = random.Range(0, 100);
    if (top == "GamePanel") return MoveOnBoard(injector, random, back);
    if (top == "TutorialPanel") return FollowTutorial(injector);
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
    if ((roll < 70 || !back) && TapAnyButton(injector, random, top)) return true;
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
            if (person->IconTra() != request.from || !seat || seat->Person() || !Autoplay::IsInView(*person))
                continue;
            Autoplay::QueueDrop(*person, *seat);
            return true;
        }
        return false;
    }
    if (request.kind == TutorialPanel::Request::Kind::None || !request.target) return false;
    const bool onPanel = request.target->GetComponent<engine::RectTransform>() != nullptr;
    injector.Tap(onPanel ? PuzzleSpace::ScreenOfPanelObject(*request.target)
                         : PuzzleSpace::FingerFor(request.target->GetTransform().Position()));
    return true;
}

bool MonkeyPlayer::TapAnyButton(engine::InputInjector& injector, engine::Random& random,
                                const std::string& panel) {
    UIRoot* ui = UIRoot::Inst();
    BasePanel* open = ui ? ui->GetPanelByName(panel) : nullptr;
    if (!open) return false;
    std::vector<engine::Button*> buttons;
    for (engine::Button* button : open->GetGameObject()->GetComponentsInChildren<engine::Button>())
        if (button->IsInteractable()) buttons.push_back(button);
    if (buttons.empty()) return false;
    engine::Button* chosen =
        buttons[static_cast<std::size_t>(random.Range(0, static_cast<int>(buttons.size())))];
    injector.Tap(PuzzleSpace::ScreenOfPanelObject(*chosen->GetGameObject()));
    return true;
}

} // namespace seatwise
