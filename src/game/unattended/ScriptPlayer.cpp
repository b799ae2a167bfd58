/*
 * Plays the parsed commands against the running game, from a system that ticks at the end of each
 * frame. Tick holds back while the injector still has input or resumeAt_ lies ahead, then runs
 * commands in order until one has to wait, fails or queues input. A command that takes several
 * ticks returns Waiting and is called again, with stage_ and commandStart_ carrying its progress.
 * Failure and completion both ask the app to quit, and Summary tells which it was. Attach must
 * come before any tick, and Detach ends the link to the app and the injector.
 */
#include "game/unattended/ScriptPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/model/SavedRecords.h"
#include "game/puzzle/BaseSeat.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/ui/UIRoot.h"
#include "game/unattended/ObjectPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace seatwise {
namespace {

// Game seconds after the finger is up before the next command: what a tap set off (a panel opening,
// a button's click handler) has run by then.
constexpr double kScriptAfterTouch = 0.1;
// Game seconds a panel gets after it opens before wait-for returns: pop-ups fade and punch in for 0.6 s,
// and a tap on a pop-up still growing lands beside its button.
constexpr double kScriptPanelSettle = 0.7;
// Canvas units a card is pulled up before it moves sideways, so the card list reads a lift and not a scroll.
constexpr float kScriptLift = 160.0f;
constexpr int kScriptDragSteps = 12;
constexpr int kScriptSwipeSteps = 8;

engine::Canvas* ScriptCanvas() {
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->RootCanvas() : nullptr;
}

float ScriptCanvasScale() {
    engine::Canvas* canvas = ScriptCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// An open panel by its type name, or any other object of a path that is shown (an overlay such as the
// house advert).
bool IsPanelOpen(const std::string& name) {
    UIRoot* ui = UIRoot::Inst();
    if (ui && ui->GetPanelByName(name)) return true;
    engine::GameObject* object = FindObjectByPath(name).object;
    return object && object->IsActiveInHierarchy();
}

std::string OpenPanelsText() {
    UIRoot* ui = UIRoot::Inst();
    const std::vector<std::string> open = ui ? ui->OpenPanelNames() : std::vector<std::string>{};
    if (open.empty()) return "none";
    std::string list;
    for (const std::string& name : open)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The object's own text wins over one below it, so a path may name either the label or the button
// around it.
const engine::Text* ShownTextOf(const engine::GameObject& object) {
    if (const auto* text = object.GetComponent<engine::Text>()) return text;
    return object.GetComponentInChildren<engine::Text>();
}

} // namespace

ScriptPlayer::ScriptPlayer(std::string fileName, std::vector<ScriptCommand> commands, LineCB printError)
    : fileName_(std::move(fileName)), commands_(std::move(commands)), printError_(std::move(printError)) {}

ScriptPlayer::~ScriptPlayer() {
    // The pointer is compared with the current app before it is used, since app_ may outlive the
    // app it points to. The system's callback holds `this`, so it must not stay registered after
    // this object is gone.
    if (system_ && app_ && engine::App::Current() == app_) app_->RemoveSystem(system_);
}

void ScriptPlayer::Attach(engine::App& app, engine::InputInjector& injector, Hooks hooks) {
    app_ = &app;
    injector_ = &injector;
    hooks_ = std::move(hooks);
    // After drawing: a screenshot shows the frame the checks before it saw, and input queued now is
    // delivered at the start of the next frame.
    system_ = app.AddSystem(engine::FramePhase::EndOfFrame, 0, "script",
                            [this](const engine::Time& time) { Tick(time); });
    // app_ is already set here, so an empty script can ask for the quit at once.
    if (commands_.empty()) Finish();
}

void ScriptPlayer::Detach() {
    if (system_ && app_) app_->RemoveSystem(system_);
    // Cleared so that the destructor does not remove the system a second time. Fail below still
    // needs app_, which is why the pointers are reset last.
    system_ = 0;
    if (!finished_ && !failed_)
        Fail("the game stopped before this command ran (it quit, or --frames ran out)");
    app_ = nullptr;
    injector_ = nullptr;
}

std::string ScriptPlayer::Summary() const {
    if (failed_)
        return fmt::format("script {}: failed at line {}", fileName_,
                           commands_[std::min(next_, commands_.size() - 1)].line);
    return fmt::format("script {}: {} commands in {:.1f} s of game time", fileName_, commands_.size(),
                       elapsed_);
}

void ScriptPlayer::Tick(const engine::Time& time) {
    if (finished_ || failed_) return;
    elapsed_ = time.UnscaledTime();
    if (!injector_->Empty()) return; // the finger is still moving
    const double now = time.UnscaledTime();
    if (now < resumeAt_) return;
    while (next_ < commands_.size()) {
        const ScriptCommand& command = commands_[next_];
        // Set on the first run of a command and kept while it waits, so WaitFor measures from its
        // start and not from the latest tick.
        if (!commandStart_) commandStart_ = now;
        const Outcome outcome = Run(command, now);
        if (outcome != Outcome::Done) return;
        ++next_;
        commandStart_.reset();
        stage_ = 0;
        // Input was queued, so the next command needs both an empty injector and this pause: after
        // a tap at 5.0 s it runs at 5.1 s at the earliest. max keeps a later time that the command
        // has set itself.
        if (!injector_->Empty()) resumeAt_ = std::max(resumeAt_, now + kScriptAfterTouch);
        // Returning here after the last command as well delays Finish to a later tick, so the quit
        // does not cut off a touch still in the queue. Commands that neither queue input nor set a
        // pause run on in the same frame.
        if (now < resumeAt_ || !injector_->Empty()) return;
    }
    Finish();
}

void ScriptPlayer::Finish() {
    finished_ = true;
    if (app_) app_->RequestQuit();
}

// Returns Failed so that callers can write "return Fail(...)". next_ is left on the failed
// command, which is where this message and Summary take the line from. Once failed_ is set, Tick
// does nothing more.
ScriptPlayer::Outcome ScriptPlayer::Fail(const std::string& what) {
    failed_ = true;
    const ScriptCommand* command = next_ < commands_.size() ? &commands_[next_] : nullptr;
    if (command)
        printError_(fmt::format("script {} line {}: {}: {}\n  open panels: {}", fileName_, command->line,
                                command->source, what, OpenPanelsText()));
    else
        printError_(fmt::format("script {}: {}\n  open panels: {}", fileName_, what, OpenPanelsText()));
    if (app_) app_->RequestQuit();
    return Outcome::Failed;
}

// Reports the failure itself when the object is missing or hidden, so callers return
// Outcome::Failed on null and do not call Fail again.
engine::GameObject* ScriptPlayer::Shown(const std::string& path) {
    FoundObject found = FindObjectByPath(path);
    if (!found.object) {
        Fail(found.error);
        return nullptr;
    }
    if (!found.object->IsActiveInHierarchy()) {
        Fail(fmt::format("\"{}\" is hidden", path));
        return nullptr;
    }
    return found.object;
}

ScriptPlayer::Outcome ScriptPlayer::Run(const ScriptCommand& command, double now) {
    switch (command.verb) {
    case ScriptVerb::Tap:
    case ScriptVerb::TapAt:
    case ScriptVerb::Hold:
    case ScriptVerb::Press:
    case ScriptVerb::Release:
    case ScriptVerb::Drag:
    case ScriptVerb::Swipe:
        return Touch(command, now);
    case ScriptVerb::Back:
        if (hooks_.back) hooks_.back();
        // The hook may leave the injector empty, in which case Tick would add no pause, so it is
        // set here.
        resumeAt_ = now + kScriptAfterTouch;
        return Outcome::Done;
    case ScriptVerb::Wait:
        // The first call sets the time and the second one finishes. "wait 2" at 10 s returns
        // Waiting with resumeAt_ at 12, and Tick calls again from 12 s on with stage_ at 1. "wait
        // 0" is done at once and the next command can run in the same frame.
        if (stage_++ == 0) {
            resumeAt_ = now + command.numbers[0];
            return command.numbers[0] > 0 ? Outcome::Waiting : Outcome::Done;
        }
        return Outcome::Done;
    case ScriptVerb::WaitFor:
        return WaitFor(command, now);
    case ScriptVerb::ExpectOpen:
    case ScriptVerb::ExpectClosed:
    case ScriptVerb::ExpectText:
        return Check(command);
    case ScriptVerb::Screenshot:
    case ScriptVerb::SaveDump:
        return Record(command);
    case ScriptVerb::SetTime:
    case ScriptVerb::Advance:
        return SetClock(command);
    }
    return Fail("unknown command");
}

ScriptPlayer::Outcome ScriptPlayer::Touch(const ScriptCommand& command, double now) {
    engine::InputInjector& inject = *injector_;
    engine::Canvas* canvas = ScriptCanvas();
    const float scale = ScriptCanvasScale();
    switch (command.verb) {
    case ScriptVerb::Tap: {
        engine::GameObject* object = Shown(command.words[0]);
        if (!object) return Outcome::Failed;
        inject.Tap(ScreenPointOf(*object));
        return Outcome::Done;
    }
    case ScriptVerb::TapAt: {
        if (!canvas) return Fail("no interface is up yet");
        inject.Tap(canvas->CanvasToScreen(
            {static_cast<float>(command.numbers[0]), static_cast<float>(command.numbers[1])}));
        return Outcome::Done;
    }
    case ScriptVerb::Hold: {
        // Pressed now, released when the time is up (game time, so it holds as long in a window).
        if (stage_ == 0) {
            engine::GameObject* object = Shown(command.words[0]);
            if (!object) return Outcome::Failed;
            inject.Press(ScreenPointOf(*object));
            stage_ = 1;
            resumeAt_ = now + command.numbers[0];
            return Outcome::Waiting;
        }
        // Reached on the second call, which Tick makes once resumeAt_ has passed.
        inject.Release();
        return Outcome::Done;
    }
    case ScriptVerb::Press: {
        // Down, and left down: what a held control looks like can be captured before `release`.
        engine::GameObject* object = Shown(command.words[0]);
        if (!object) return Outcome::Failed;
        inject.Press(ScreenPointOf(*object));
        return Outcome::Done;
    }
    case ScriptVerb::Release:
        inject.Release();
        return Outcome::Done;
    case ScriptVerb::Drag: {
        engine::GameObject* from = Shown(command.words[0]);
        if (!from) return Outcome::Failed;
        // Both ends are looked up before the press, so a missing target fails without leaving the
        // finger down.
        engine::GameObject* to = Shown(command.words[1]);
        if (!to) return Outcome::Failed;
        const engine::Vec2 start = ScreenPointOf(*from);
        inject.Press(start);
        if (auto* seat = to->GetComponent<BaseSeat>()) {
            // Onto a seat: lift the card first, then bring what floats above the finger over the seat.
            float lift = kScriptLift * scale;
            if (auto* input = engine::InputSystem::Current())
                lift = std::max(lift, 2.0f * input->Gestures().SwipeThreshold());
            inject.MoveTo({start.x, start.y - lift});
            const engine::Vec2 end = PuzzleSpace::FingerFor(seat->Pos());
            engine::LogDebug("script: drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", start.x, start.y,
                             end.x, end.y);
            inject.DragTo(end, kScriptDragSteps);
        } else {
            inject.DragTo(ScreenPointOf(*to), kScriptDragSteps);
        }
        inject.Hold(2);
        inject.Release();
        return Outcome::Done;
    }
    case ScriptVerb::Swipe: {
        if (!canvas) return Fail("no interface is up yet");
        const engine::Vec2 centre = canvas->CanvasToScreen({0, 0});
        inject.Press(centre);
        // Screen y grows downwards while the script's y grows upwards, hence the minus. At scale
        // 2, "swipe 0 300" moves the finger 600 pixels up from the centre.
        inject.DragTo({centre.x + static_cast<float>(command.numbers[0]) * scale,
                       centre.y - static_cast<float>(command.numbers[1]) * scale},
                      kScriptSwipeSteps);
        inject.Release();
        return Outcome::Done;
    }
    default:
        return Fail("not a touch");
    }
}

ScriptPlayer::Outcome ScriptPlayer::WaitFor(const ScriptCommand& command, double now) {
    const std::string& panel = command.words[0];
    // Tested before the panel is looked up again, so a panel that closes during its settling time
    // still counts as opened. A panel that is open from the start goes through the same pause.
    if (stage_ == 1) return Outcome::Done; // opened, and settled
    if (IsPanelOpen(panel)) {
        stage_ = 1;
        resumeAt_ = now + kScriptPanelSettle;
        return Outcome::Waiting;
    }
    const double limit = command.numbers.empty() ? kDefaultWaitFor : command.numbers[0];
    // The panel is looked for before the limit is tested, so one that opens by the tick on which
    // the time runs out still passes. A limit of 0 gives it a single look.
    if (now - *commandStart_ >= limit)
        return Fail(fmt::format("{} did not open within {:g} s", panel, limit));
    return Outcome::Waiting;
}

// These checks look once and do not wait, so a script that expects something still on its way
// needs a wait-for or a wait before them.
ScriptPlayer::Outcome ScriptPlayer::Check(const ScriptCommand& command) {
    const std::string& name = command.words[0];
    switch (command.verb) {
    case ScriptVerb::ExpectOpen:
        return IsPanelOpen(name) ? Outcome::Done : Fail(fmt::format("{} is not open", name));
    case ScriptVerb::ExpectClosed:
        // A name that leads to no object counts as closed, so a misspelt one passes here.
        return IsPanelOpen(name) ? Fail(fmt::format("{} is open", name)) : Outcome::Done;
    case ScriptVerb::ExpectText: {
        engine::GameObject* object = Shown(name);
        if (!object) return Outcome::Failed;
        const engine::Text* text = ShownTextOf(*object);
        if (!text) return Fail(fmt::format("\"{}\" shows no text", name));
        // The text must match exactly, including case and spaces.
        if (text->GetText() != command.words[1])
            return Fail(fmt::format("\"{}\" shows \"{}\"", name, text->GetText()));
        return Outcome::Done;
    }
    default:
        return Fail("not a check");
    }
}

ScriptPlayer::Outcome ScriptPlayer::Record(const ScriptCommand& command) {
    const std::string& file = command.words[0];
    if (command.verb == ScriptVerb::Screenshot) {
        std::string error;
        if (!hooks_.screenshot) return Fail("this run draws no frames to capture");
        if (!hooks_.screenshot(file, error)) return Fail(error);
        engine::LogInfo("script: screenshot written to {}", file);
        return Outcome::Done;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << SavedRecordsText() << "\n";
    // Closing flushes what is still buffered, so a write that fails late also shows in the test
    // below. The same test catches a file that could not be opened.
    out.close();
    if (!out) return Fail(fmt::format("cannot write {}", file));
    return Outcome::Done;
}

ScriptPlayer::Outcome ScriptPlayer::SetClock(const ScriptCommand& command) {
    engine::Clock* clock = hooks_.clock;
    if (!clock) return Fail("the game's clock cannot be set in this run");
    if (command.verb == ScriptVerb::SetTime) {
        // ParseScript has already parsed this word with the same function and refused the script
        // if that failed, so the result holds a value.
        clock->Fix(*engine::LocalDateTime::Parse(command.words[0]));
        return Outcome::Done;
    }
    // A clock that is not fixed yet is first fixed at the present local time, so "advance 3600"
    // counts from now; after a set-time it counts from the time set there, and repeated advances
    // add up.
    if (!clock->IsFixed()) clock->Fix(clock->NowLocal());
    clock->Advance(command.numbers[0]);
    return Outcome::Done;
}

} // namespace seatwise
