// A wrong drop explained on a real level (main level 6, the train compartment:
// doors at seats 3 and 6, windows at 1 and 4; person 6 is seated from the
// start). Its clues, in row order: 1 "3 at the door", 2 "1 at the window",
// 3 "4 not next to 6", 4 "1 at 2's right hand".
#include "LevelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/model/PlayerInfo.h"
#include "game/puzzle/ConditionItem.h"
#include "game/puzzle/WrongDropHint.h"
#include "game/util/EngineExtension.h"

#include "GameConfigurations.pb.h"

namespace seatwise::testing {
namespace {

// The row of clue `id` as the player reads it.
std::string RowText(LevelWorld& w, int id) {
    for (const auto& ref : w.Panel().ConditionItems)
        if (ConditionItem* row = ref.Get(); row && row->Data->id() == id)
            return EngineExtension::RemoveTags(row->TextComponent()->GetText());
    return "<no row " + std::to_string(id) + ">";
}

void DropOn(LevelWorld& w, int person, int seat) {
    w.DragTo(*w.Control().GetPerson(person), w.Control().GetSeat(seat)->Pos());
    w.app.RunFrames(2); // the reason is worked out the frame after the drop
}

TEST(WrongDropReason, TheBubbleNamesTheClueAndItsRowPulsesForTwoSeconds) {
    struct DropCase {
        const char* what;
        int person, seat;
        int clue;
        bool breaks; // else the deduction rules it out
    };
    const DropCase cases[] = {
        {"a one-person clue broken outright", 1, 2, 2, true},
        {"\"not next to\" a person seated from the start", 4, 5, 3, true},
        {"a seat the door clue gives to someone else", 2, 3, 1, false},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        LevelWorld w(6);
        // The lives tutorial that follows a first wrong drop is not what this looks at.
        DataContral::playerData()->ShowHPTutorial = false;
        DropOn(w, c.person, c.seat);
        WrongDropHint& hint = WrongDropHint::On(w.Panel());
        const std::string clue = RowText(w, c.clue);
        const std::string name = w.Level().GetPersionName(c.person);
        EXPECT_EQ(hint.Shown(),
                  c.breaks ? "和「" + clue + "」冲突" : "根据「" + clue + "」，" + name + "不能坐这里");
        EXPECT_EQ(hint.PulsedClues(), std::vector<int>{c.clue});
        EXPECT_EQ(clue.find('<'), std::string::npos) << "the row's tags are left out: " << clue;
        // The life goes after the shake as always; the reason stays a little longer, then goes.
        w.app.RunSeconds(1.1);
        EXPECT_EQ(w.Panel().HPNum, 1);
        EXPECT_FALSE(hint.Shown().empty());
        w.app.RunSeconds(1.0);
        EXPECT_EQ(hint.Shown(), "");
        EXPECT_TRUE(w.problems.empty()) << w.problems.front();
    }
}

TEST(WrongDropReason, TurnedOffInTheSettingsOnlyTheShakeAndTheLifeRemain) {
    LevelWorld w(6);
    DataContral::playerData()->ShowDropReason = false;
    DropOn(w, 1, 2);
    EXPECT_EQ(WrongDropHint::On(w.Panel()).Shown(), "");
    w.app.RunSeconds(1.1);
    EXPECT_EQ(w.Panel().HPNum, 1);
}

TEST(WrongDropReason, ANewWrongDropReplacesTheLastReason) {
    LevelWorld w(6);
    DropOn(w, 1, 2);
    w.app.RunSeconds(1.1); // the first drop is settled; its bubble is still up
    DropOn(w, 4, 5);
    WrongDropHint& hint = WrongDropHint::On(w.Panel());
    EXPECT_EQ(hint.Shown(), "和「" + RowText(w, 3) + "」冲突");
    EXPECT_EQ(hint.PulsedClues(), std::vector<int>{3});
    w.app.RunSeconds(1.5);
    EXPECT_FALSE(hint.Shown().empty()) << "the second reason gets its own two seconds";
}

} // namespace
} // namespace seatwise::testing
