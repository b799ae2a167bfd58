/*
 * Builds a set of true clues from which the intended seating can be deduced. Generate validates
 * the seating, collects a pool with Candidates and runs Attempt until one succeeds or the attempts
 * run out. Attempt adds random clues that narrow the open seats until the solver finishes, has
 * Prune drop the redundant ones, then rechecks the reasoning tier and the mix of kinds. Deduces
 * runs the solver on a copy of the puzzle and counts its runs in solves_, which Attempt resets and
 * uses as a limit.
 */
#include "ClueGenerator.h"

#include "DeductionSolver.h"
#include "ExhaustiveSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <set>

namespace game::solver {
namespace {

constexpr std::uint64_t kPruneSearchBudget = 1500;

constexpr std::array<KindClass, PersonKinds::kClassCount> kAllClasses = {
    KindClass::Man,     KindClass::Woman,  KindClass::Cat,      KindClass::Dog,
    KindClass::Monster, KindClass::OldMan, KindClass::OldWoman, KindClass::Boy,
    KindClass::Girl,    KindClass::Child,  KindClass::Elder,    KindClass::Animal};

Clue Make(ClueKind kind, std::vector<int> persons) {
    Clue c;
    c.kind = kind;
    c.persons = std::move(persons);
    return c;
}

} // namespace

std::vector<Clue> ClueGenerator::Candidates(const GeneratorOptions& options) const {
    const Puzzle& pz = puzzle_;
    const SeatMap& map = pz.map;
    const Seating seating = pz.Intended();
    const int n = pz.PersonCount();
    std::vector<Clue> out;
    // Filters every proposal: the kind must not be excluded, at least one person it depends on
    // must not be given already, and the clue must hold in the intended seating. The loops below
    // can therefore propose false clues freely.
    auto add = [&](Clue clue) {
        if (std::find(options.excluded.begin(), options.excluded.end(), clue.kind) != options.excluded.end())
            return;
        bool open = false;
        for (int i : clue.Involved(pz))
            open = open || !pz.persons[i].given;
        if (open && clue.Holds(pz, seating)) out.push_back(std::move(clue));
    };
    for (int a = 0; a < n; ++a) {
        const int na = pz.persons[a].number;
        for (int b = 0; b < n; ++b) {
            if (a == b) continue;
            const int nb = pz.persons[b].number;
            add(Make(ClueKind::LeftOf, {na, nb}));
            add(Make(ClueKind::RightOf, {na, nb}));
            if (a < b) {
                add(Make(ClueKind::NextTo, {na, nb}));
                add(Make(ClueKind::Opposite, {na, nb}));
                if (!map.groups.empty()) add(Make(ClueKind::SameGroup, {na, nb}));
                // "Not next to" only where they could have been: in the same line.
                int sa = seating.seatOf[a], sb = seating.seatOf[b];
                if (map.LineOf(sa) >= 0 && map.LineOf(sa) == map.LineOf(sb))
                    add(Make(ClueKind::NotNextTo, {na, nb}));
            }
        }
        int s = seating.seatOf[a], l = map.LeftOf(s), r = map.RightOf(s);
        if (l >= 0 && r >= 0 && l != r && seating.personAt[l] >= 0 && seating.personAt[r] >= 0) {
            int pl = pz.persons[seating.personAt[l]].number, pr = pz.persons[seating.personAt[r]].number;
            // The neighbours go in by ascending number, so person 2 between 7 and 4 gives {2, 4,
            // 7}; Holds accepts either order.
            add(Make(ClueKind::Between, {na, std::min(pl, pr), std::max(pl, pr)}));
        }
        if (map.GroupOf(s) >= 0) {
            Clue c = Make(ClueKind::InGroup, {na});
            c.group = map.groups[map.GroupOf(s)].id;
            add(c);
        }
        for (int p = 0; p < kPlaceCount; ++p) {
            if (!map.HasPlace(static_cast<Place>(p))) continue;
            Clue c = Make(ClueKind::AtPlace, {na});
            c.place = static_cast<Place>(p);
            add(c);
            // add takes its clue by value, so c can be changed and offered again as the opposite
            // kind; at most one of the two holds.
            c.kind = ClueKind::NotAtPlace;
            add(c);
        }
    }
    if (!options.kindClues) return out;
    for (KindClass of : kAllClasses) {
        // Clues about a class without members would hold without telling anything.
        if (pz.PersonsOf(of).empty()) continue;
        for (int p = 0; p < kPlaceCount; ++p) {
            if (!map.HasPlace(static_cast<Place>(p))) continue;
            Clue c;
            c.kind = ClueKind::KindNotAtPlace;
            c.of = of;
            c.place = static_cast<Place>(p);
            add(c);
        }
        for (KindClass with : kAllClasses) {
            if (pz.PersonsOf(with).empty()) continue;
            Clue c;
            c.of = of;
            c.with = with;
            if (!PersonKinds::ClassesOverlap(of, with)) {
                c.kind = ClueKind::KindNextTo;
                add(c);
            }
            // A class may be paired with itself only if it has at least two persons, since a
            // single one has nobody to be kept apart from. Two different classes must not overlap.
            if (of == with ? pz.PersonsOf(of).size() > 1 : !PersonKinds::ClassesOverlap(of, with)) {
                c.kind = ClueKind::KindNotNextTo;
                add(c);
            }
        }
    }
    return out;
}

// Solves with just these clues, up to maxTier. openSeats receives the candidate seats added up
// over the masks: masks with 1, 2 and 3 bits set give 6, and a smaller sum means more is known.
bool ClueGenerator::Deduces(const std::vector<Clue>& clues, int maxTier, int* openSeats) const {
    ++solves_;
    Puzzle trial = puzzle_;
    trial.clues = clues;
    DeductionResult result = DeductionSolver(trial).Solve(maxTier);
    if (openSeats) {
        *openSeats = 0;
        for (SeatMask m : result.candidates)
            *openSeats += std::popcount(m);
    }
    return result.Solved();
}

std::vector<Clue> ClueGenerator::Prune(std::vector<Clue> chosen) {
    std::vector<int> order(chosen.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    random_.Shuffle(order);
    std::vector<bool> keep(chosen.size(), true);
    for (int i : order) {
        // Left out on trial; clues dropped earlier stay out, so the test sees exactly the set that
        // would remain.
        keep[i] = false;
        std::vector<Clue> rest;
        for (std::size_t j = 0; j < chosen.size(); ++j)
            if (keep[j]) rest.push_back(chosen[j]);
        // Deduction proves uniqueness quickly when it finishes; only otherwise search.
        if (Deduces(rest, 4)) continue;
        Puzzle trial = puzzle_;
        trial.clues = rest;
        // The search proves what deduction could not, within a budget; past it the clue stays.
        SearchResult search = ExhaustiveSearch(trial).Count(2, kPruneSearchBudget);
        // The search looks for up to two solutions, because a second one already disproves
        // uniqueness. A count of 1 proves it only if the search finished.
        if (!search.finished || search.count != 1) keep[i] = true;
    }
    std::vector<Clue> out;
    for (std::size_t j = 0; j < chosen.size(); ++j)
        if (keep[j]) out.push_back(chosen[j]);
    return out;
}

std::optional<std::vector<Clue>> ClueGenerator::Attempt(const GeneratorOptions& options,
                                                        const std::vector<Clue>& pool, std::string& why) {
    std::array<std::vector<Clue>, kClueKindCount> buckets;
    for (const Clue& c : pool)
        buckets[static_cast<int>(c.kind)].push_back(c);
    for (auto& b : buckets)
        random_.Shuffle(b);
    std::array<int, kClueKindCount> used{};
    std::vector<Clue> chosen, deferred;
    int open = 0;
    solves_ = 0;
    // Building may use a lower tier than the final check but not a higher one: buildTier 3 with
    // maxTier 2 gives 2, and buildTier 0 means maxTier.
    const int build = options.buildTier > 0 ? std::min(options.buildTier, options.maxTier) : options.maxTier;
    Deduces(chosen, build, &open);
    while (!Deduces(chosen, build)) {
        if (options.maxSolves > 0 && solves_ > options.maxSolves) {
            why = "gave up after " + std::to_string(options.maxSolves) + " solver runs";
            return std::nullopt;
        }
        // Pick a kind, favouring kinds used less so far, then a clue of that kind.
        float total = 0;
        // A kind used zero, one or two times weighs 1, 1/3 or 1/5. With one unused kind and one
        // used once the total is 4/3, so the unused one is picked three times in four.
        for (int k = 0; k < kClueKindCount; ++k)
            if (!buckets[k].empty()) total += 1.0f / (1 + 2 * used[k]);
        if (total == 0) {
            why = "the true clues of this seating cannot pin it down within the allowed reasoning";
            return std::nullopt;
        }
        float pick = random_.Value() * total;
        int kind = 0;
        for (int k = 0; k < kClueKindCount; ++k) {
            if (buckets[k].empty()) continue;
            // Remembers the last non-empty kind, so if rounding keeps pick from going below zero,
            // the choice still has a clue to give.
            kind = k;
            pick -= 1.0f / (1 + 2 * used[k]);
            if (pick < 0) break;
        }
        Clue clue = buckets[kind].back();
        buckets[kind].pop_back();
        chosen.push_back(clue);
        int nowOpen = 0;
        Deduces(chosen, build, &nowOpen);
        if (nowOpen >= open) {
            // Tells nothing new yet; it may once other clues are in.
            chosen.pop_back();
            deferred.push_back(clue);
            continue;
        }
        open = nowOpen;
        ++used[kind];
        // After progress the set-aside clues may have something to tell, so they return to their
        // buckets. A round without progress removes a clue for now, so the loop cannot retry the
        // same one endlessly.
        for (Clue& d : deferred)
            buckets[static_cast<int>(d.kind)].push_back(std::move(d));
        deferred.clear();
    }
    chosen = Prune(std::move(chosen));
    // Prune may have relied on harder reasoning or on the search, so the remaining set is tested
    // again at the allowed tier.
    if (!Deduces(chosen, options.maxTier)) {
        why = "after leaving out redundant clues the level needs harder reasoning than allowed";
        return std::nullopt;
    }
    std::set<ClueKind> kinds;
    for (const Clue& c : chosen)
        kinds.insert(c.kind);
    std::set<ClueKind> offered;
    for (const Clue& c : pool)
        offered.insert(c.kind);
    // The demand is capped by what is possible: minClueKinds 5 with 4 kinds in the pool and 3
    // chosen clues asks for 3.
    const int wanted =
        std::min({options.minClueKinds, static_cast<int>(offered.size()), static_cast<int>(chosen.size())});
    if (static_cast<int>(kinds.size()) < wanted) {
        why = "the clue set does not mix enough clue kinds";
        return std::nullopt;
    }
    return chosen;
}

std::optional<std::vector<Clue>> ClueGenerator::Generate(const GeneratorOptions& options, std::string& why) {
    Puzzle seating = puzzle_;
    seating.clues.clear(); // the generator's own clues replace any the level had
    if (auto errors = seating.ValidateShape(); !errors.empty()) {
        why = errors.front();
        return std::nullopt;
    }
    const std::vector<Clue> pool = Candidates(options);
    if (pool.empty()) {
        why = "no clue is true of this seating";
        return std::nullopt;
    }
    // Each attempt draws afresh from the same pool; why keeps the reason of the latest failure,
    // which the final message appends.
    for (int attempt = 0; attempt < options.attempts; ++attempt) {
        if (auto clues = Attempt(options, pool, why)) return clues;
    }
    why = "no clue set found after " + std::to_string(options.attempts) + " attempts: " + why;
    return std::nullopt;
}

} // namespace game::solver
