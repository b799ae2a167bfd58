// The clue list while rows complete one after another and move to its end:
// the rows stay stacked edge to edge in list order, and a row's text never
// shows outside its row.
#include "LevelPanelHarness.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/puzzle/ConditionItem.h"

#include <gtest/gtest.h>

namespace seatwise::level_panel {
namespace {

struct Span {
    float top = 0, bottom = 0;
};

// The vertical extent of `rect` in the space of `parent` (the list content), y up.
Span SpanIn(const engine::RectTransform& rect) {
    const engine::Rect r = rect.GetRect();
    const float y = rect.GetTransform()->LocalPosition().y;
    return {y + r.y + r.height, y + r.y};
}

// The clue list's layout: rows in list order touch with the list's spacing, no row is taller than its
// text row or lower than 0, and visible text stays inside its row. Empty when sound.
std::string LayoutFault(float spacing) {
    GamePanel& panel = LevelSession::Panel();
    engine::GameObject* content = panel.ConditionItems.front().Get()->GetGameObject()->Parent();
    std::vector<ConditionItem*> rows;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        engine::GameObject* child = content->GetChild(i);
        if (!child->IsActiveSelf()) continue;
        if (auto* row = child->GetComponent<ConditionItem>()) rows.push_back(row);
    }
    constexpr float kEps = 0.6f;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* rect = rows[i]->GetGameObject()->GetComponent<engine::RectTransform>();
        const Span row = SpanIn(*rect);
        const float height = row.top - row.bottom;
        if (height < -kEps || height > rows[i]->InitSize.y + kEps)
            return "row " + std::to_string(i) + " has height " + std::to_string(height);
        if (i > 0) {
            auto* above = rows[i - 1]->GetGameObject()->GetComponent<engine::RectTransform>();
            const float gap = SpanIn(*above).bottom - row.top;
            if (std::abs(gap - spacing) > kEps)
                return "rows " + std::to_string(i - 1) + " and " + std::to_string(i) + " are " +
                       std::to_string(gap) + " apart (spacing " + std::to_string(spacing) + ")";
        }
        engine::Text* text = rows[i]->TextComponent();
        if (text && text->Alpha() > 0.02f && text->GetGameObject()->IsActiveInHierarchy()) {
            // The text's extent, moved into the content's space through the row.
            const Span inRow = SpanIn(*text->GetRectTransform());
            const float y = rect->GetTransform()->LocalPosition().y;
            if (inRow.top + y > row.top + kEps || inRow.bottom + y < row.bottom - kEps)
                return "row " + std::to_string(i) + " shows its text outside its rect (row " +
                       std::to_string(row.bottom) + ".." + std::to_string(row.top) + ", text " +
                       std::to_string(inRow.bottom + y) + ".." + std::to_string(inRow.top + y) + ")";
        }
    }
    return {};
}

TEST(ClueList, RowsCompletingInARowStayStackedWithoutOverlapOrGap) {
    LevelSession s;
    s.StartLevel(7);
    GamePanel& panel = LevelSession::Panel();
    ASSERT_GE(panel.ConditionItems.size(), 3u) << "level 7 is chosen for its several clues";
    constexpr float kSpacing = 10; // the list's vertical spacing in the panel prefab
    ASSERT_EQ(LayoutFault(kSpacing), "");

    // Seat every person but one, 0.15 s apart, so several rows collapse and move at once; check each frame.
    MainGameControl* control = MainGameControl::Inst();
    std::vector<int> ids;
    for (const auto& p : control->AllPerson())
        ids.push_back(p->ID());
    ids.pop_back(); // the level stays open
    int framesChecked = 0;
    auto runChecked = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            s.H().Run(1);
            ++framesChecked;
            const std::string fault = LayoutFault(kSpacing);
            ASSERT_EQ(fault, "") << "frame " << framesChecked;
        }
    };
    for (int id : ids) {
        control->FinishPerson(id);
        runChecked(9);
        if (::testing::Test::HasFatalFailure()) return;
    }
    runChecked(240); // every row's animation has ended
    if (::testing::Test::HasFatalFailure()) return;

    // At rest every row has its full height again and the finished rows sit after the open ones.
    int finished = 0;
    bool openAfterFinished = false;
    engine::GameObject* content = panel.ConditionItems.front().Get()->GetGameObject()->Parent();
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        engine::GameObject* child = content->GetChild(i);
        auto* row = child->IsActiveSelf() ? child->GetComponent<ConditionItem>() : nullptr;
        if (!row) continue;
        auto* rect = child->GetComponent<engine::RectTransform>();
        EXPECT_NEAR(rect->Size().y, row->InitSize.y, 0.5f) << "row " << i;
        if (row->IsFinish)
            ++finished;
        else if (finished > 0)
            openAfterFinished = true;
    }
    EXPECT_GE(finished, 2) << "the test needs several completed rows";
    EXPECT_FALSE(openAfterFinished) << "completed rows move to the end";
}

} // namespace
} // namespace seatwise::level_panel
