#pragma once
// A two-row list of currency amounts: positive values fill "Group1" up to
// LineNum entries, the rest go to "Group2"; zero or negative values are
// hidden. Both rows are laid out again on the next frame.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class Text;
}

namespace seatwise {

class CurrencyTip : public engine::Cloneable<CurrencyTip> {
public:
    static constexpr const char* kTypeName = "CurrencyTip";
    CurrencyTip() = default;
    CurrencyTip(const CurrencyTip& other) : engine::Cloneable<CurrencyTip>(other), LineNum(other.LineNum) {}

    int LineNum = 2;

    void RefreshData(const std::vector<int>& values);
    // Formatted amounts; a non-zero extra is shown in green after the first.
    void RefreshData(const std::vector<int>& values, int extraMeat);

    engine::GameObject* Group(int index) const;
    const std::vector<engine::Ref<engine::Text>>& Currents() const { return currents_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Place(const std::vector<int>& values, int extraMeat, bool formatted);
    engine::Routine RebuildNextFrame();
    engine::Ref<engine::GameObject> groups_[2];
    std::vector<engine::Ref<engine::Text>> currents_;
};

} // namespace seatwise
