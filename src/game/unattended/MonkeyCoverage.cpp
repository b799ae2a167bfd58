/*
 * Tallies a monkey run from two separate feeds: SeeFrame turns the open panels of each frame into
 * visits, and CountEvent files each checked event under one screen and level. A panel that never
 * was on top can therefore have visits but no events. Report only reads these totals.
 */
#include "game/unattended/MonkeyCoverage.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace seatwise {

void MonkeyCoverage::SeeFrame(const std::vector<std::string>& openPanels) {
    // The set drops duplicate names, so a panel counts at most one visit per frame.
    std::set<std::string> open(openPanels.begin(), openPanels.end());
    // Frames {A}, {A, B}, {B}, {A, B} give A two visits and B one.
    for (const std::string& panel : open)
        if (!openLastFrame_.count(panel)) ++visits_[panel];
    reached_.insert(open.begin(), open.end());
    // Must come last: the loop needs the previous frame's set, and the move empties `open`.
    openLastFrame_ = std::move(open);
}

namespace {

// The entries of `counts`, largest first (ties in name order).
std::vector<std::pair<std::string, std::int64_t>> Largest(const std::map<std::string, std::int64_t>& counts) {
    std::vector<std::pair<std::string, std::int64_t>> sorted(counts.begin(), counts.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

} // namespace

void MonkeyCoverage::CountEvent(const std::string& topPanel, int level) {
    ++events_;
    ++perScreen_[topPanel.empty() ? "(no panel)" : topPanel];
    if (level > 0) ++perLevel_[level];
}

std::vector<std::string> MonkeyCoverage::PanelsNotReached() const {
    std::vector<std::string> missed;
    // Needs both ranges sorted alike, which std::set ensures; reached panels that are not known
    // are left out.
    std::set_difference(known_.begin(), known_.end(), reached_.begin(), reached_.end(),
                        std::back_inserter(missed));
    return missed;
}

std::string MonkeyCoverage::Report() const {
    const auto screens = Largest(perScreen_);
    const double total = events_ > 0 ? static_cast<double>(events_) : 1.0;
    std::string out = "monkey: events per screen:";
    for (const auto& [screen, n] : screens)
        out += fmt::format(" {} {:.2f} %,", screen, 100.0 * static_cast<double>(n) / total);
    // Drops the trailing comma; without the check, an empty list would lose the heading's colon.
    if (!screens.empty()) out.pop_back();
    const auto visits = Largest(visits_);
    out += "\nmonkey: visits per panel:";
    for (const auto& [panel, n] : visits)
        out += fmt::format(" {} {},", panel, n);
    if (!visits.empty()) out.pop_back();
    out += fmt::format("\nmonkey: events in a level, by main level ({} levels):", perLevel_.size());
    for (const auto& [level, n] : perLevel_)
        out += fmt::format(" {}:{}", level, n);
    out += fmt::format("\nmonkey: panels reached ({}): {}", reached_.size(), fmt::join(reached_, ", "));
    const std::vector<std::string> missed = PanelsNotReached();
    out += fmt::format("\nmonkey: panels not reached ({} of {}): {}", missed.size(), known_.size(),
                       fmt::join(missed, ", "));
    return out;
}

} // namespace seatwise
