#pragma once
// Where a monkey run spent its events: the screen each checked event ended on
// (the panel on top; a level's board counts as "GamePanel"), the main levels
// it played in, and every panel that was open at some frame. The report at
// the end of a run shows whether the run got past the first screens at all,
// and which of the game's panels (every prefab the panel manager can open, so
// a screen added later is counted without a change here) it never reached.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace seatwise {

class MonkeyCoverage {
public:
    // The panels the game has (type names), for the list of those not reached.
    void SetKnownPanels(std::set<std::string> known) { known_ = std::move(known); }
    // Once per frame: the panels open now. A panel open now that was not at the last frame is a visit.
    void SeeFrame(const std::vector<std::string>& openPanels);
    // Once per checked event: the panel on top (empty: none) and the open level's number (0: none).
    void CountEvent(const std::string& topPanel, int level);

    const std::set<std::string>& PanelsReached() const { return reached_; }
    const std::map<std::string, std::int64_t>& EventsPerScreen() const { return perScreen_; }
    const std::map<int, std::int64_t>& EventsPerLevel() const { return perLevel_; }
    // How many times each panel was opened (came to be shown).
    const std::map<std::string, std::int64_t>& VisitsPerPanel() const { return visits_; }
    // The known panels never open at any frame, in name order.
    std::vector<std::string> PanelsNotReached() const;
    // Several lines: the share of events per screen (largest first), the visits per panel (most
    // first), the levels played in, the panels reached and those not reached, each line starting with
    // "monkey: ".
    std::string Report() const;

private:
    std::set<std::string> known_;
    std::set<std::string> reached_;
    std::set<std::string> openLastFrame_;
    std::map<std::string, std::int64_t> visits_;
    std::map<std::string, std::int64_t> perScreen_;
    std::map<int, std::int64_t> perLevel_;
    std::int64_t events_ = 0;
};

} // namespace seatwise
