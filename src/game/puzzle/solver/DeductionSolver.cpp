/*
 * Solves a seating puzzle by narrowing, for each person, a bit mask of the seats still open. The
 * constructor turns the clues into tables of masks; the Collect methods read the current masks and
 * only gather removals, which their callers then apply together. Solve, Propagate and
 * PropagateBlamed repeat such rounds, returning to the cheapest tier after any progress, until
 * nothing changes or a contradiction shows. WhyNot runs the same steps with a Blame record beside
 * them, to name the clues that cost a person one seat.
 */
#include "DeductionSolver.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace game::solver {
namespace {

int Count(SeatMask m) {
    return std::popcount(m);
}
// An empty mask gives the bit width of the mask, which is no seat, so callers pass a mask with at
// least one bit set.
int Lowest(SeatMask m) {
    return std::countr_zero(m);
}
template <typename F> void ForEachSeat(SeatMask m, F&& f) {
    // m & (m - 1) clears the lowest set bit, so f sees the seats in rising order: 0b0110 gives
    // seat 1, then seat 2. The mask is a copy, so f may change the one it came from.
    for (; m; m &= m - 1)
        f(Lowest(m));
}

struct Matching {
    // -1 marks an empty seat or a person without one. The two vectors mirror each other, so a move
    // has to update both.
    std::vector<int> owner;  // seat -> person
    std::vector<int> seatOf; // person -> seat
};

// Kuhn's augmenting path from person p; `locked` seats may not be used.
bool Augment(int p, const std::vector<SeatMask>& dom, Matching& m, SeatMask& visited, SeatMask locked) {
    // Takes a free seat, or one whose owner can move elsewhere. `visited` is shared down the
    // recursion and gains a seat before each deeper call, so a chain of moves cannot run in a
    // circle.
    for (SeatMask free = dom[p] & ~visited & ~locked; free; free &= free - 1) {
        int s = Lowest(free);
        visited |= SeatBit(s);
        int q = m.owner[s];
        if (q < 0 || Augment(q, dom, m, visited, locked)) {
            // Written only once the rest of the chain has succeeded, so a failed search leaves the
            // matching as it was.
            m.owner[s] = p;
            m.seatOf[p] = s;
            return true;
        }
    }
    return false;
}

} // namespace

// Why each candidate seat went, while WhyNot follows the steps: per person and seat the clues behind
// its removal, per person the clue behind its latest narrowing, per seat the clue that last took it
// from someone. Structural steps (a taken seat, the only place, the pigeonhole) have no clue of their
// own and pass on the clue that narrowed the persons or seats they reason over.
struct DeductionSolver::Blame {
    using Causes = std::array<int, 2>;
    int seats = 0;
    // Flat tables: with 10 seats, person 2 on seat 3 is entry 23. The first clue of a pair is -1
    // only when no clue is known at all.
    std::vector<Causes> cause; // person * seats + seat
    std::vector<Rule> rule;
    std::vector<int> last;     // per person
    std::vector<int> seatLast; // per seat
    int latest = -1;           // the clue behind the latest removal of all
    // The round being collected: the first step to name a removal gets it.
    std::vector<Causes> pending;
    std::vector<Rule> pendingRule;
    std::vector<char> pendingSet;
    Rule current = Rule::Direct;

    Blame(int persons, int seatCount)
        : seats(seatCount), cause(persons * seatCount, Causes{-1, -1}),
          rule(persons * seatCount, Rule::Direct), last(persons, -1), seatLast(seatCount, -1),
          pending(persons * seatCount, Causes{-1, -1}), pendingRule(persons * seatCount, Rule::Direct),
          pendingSet(persons * seatCount, 0) {}

    void Note(int person, SeatMask seats_, int first, int second = -1) {
        // Brings the pair into one form: (7, 7) and (-1, 7) are both stored as {7, -1}. Commit and
        // the culprit lookup read only the first slot, so a known clue must not stand in the
        // second alone.
        if (second == first) second = -1;
        if (first < 0) first = second, second = -1;
        ForEachSeat(seats_, [&](int s) {
            const int k = person * seats + s;
            if (pendingSet[k]) return;
            pendingSet[k] = 1;
            pending[k] = {first, second};
            pendingRule[k] = current;
        });
    }
    // The round's removals are made: they keep the causes noted for them.
    void Commit(const std::vector<SeatMask>& removed) {
        // `last`, `seatLast` and `latest` move only when a clue is known; a structural step
        // without one leaves the older clue in place for later steps to pass on. Clearing
        // pendingSet opens the record for the next round.
        for (int p = 0; p < static_cast<int>(removed.size()); ++p)
            ForEachSeat(removed[p], [&](int s) {
                const int k = p * seats + s;
                cause[k] = pending[k];
                rule[k] = pendingRule[k];
                if (const int c = cause[k][0]; c >= 0) last[p] = seatLast[s] = latest = c;
            });
        std::fill(pendingSet.begin(), pendingSet.end(), 0);
    }
    void Note(Removal& r, int person, SeatMask seats_, int first, int second = -1) {
        r[person] |= seats_;
        Note(person, seats_, first, second);
    }
};

namespace {

// Adds `seats` to the removals of `person`, noting the clues when blame is kept.
template <typename B>
void Take(std::vector<SeatMask>& r, B* blame, int person, SeatMask seats, int first, int second = -1) {
    if (!seats) return;
    if (blame)
        blame->Note(r, person, seats, first, second);
    else
        r[person] |= seats;
}

} // namespace

// These groups mirror the rules that Collect runs under each tier number. A rule moved in one
// place must be moved in the other, or its tier would disagree with the round that applied it.
int DeductionSolver::TierOf(Rule rule) {
    switch (rule) {
    case Rule::Direct:
    case Rule::Taken:
    case Rule::OnlyPlace:
        return 1;
    case Rule::Relation:
    case Rule::Exclusion:
        return 2;
    case Rule::KindRule:
    case Rule::Pigeonhole:
        return 3;
    case Rule::Refutation:
        return 4;
    }
    return 4;
}

// Looked up by the enum's value, so the names must stand in the order in which the rules are
// declared.
std::string_view DeductionSolver::RuleName(Rule rule) {
    static constexpr std::array<std::string_view, kRuleCount> names = {
        "Direct", "Taken", "OnlyPlace", "Relation", "Exclusion", "KindRule", "Pigeonhole", "Refutation"};
    return names[static_cast<int>(rule)];
}

// A malformed puzzle stops here before any clue is compiled; Solve and WhyNot test errors_ before
// they use the tables.
DeductionSolver::DeductionSolver(const Puzzle& puzzle) : puzzle_(puzzle), errors_(puzzle.ValidateShape()) {
    if (!errors_.empty()) return;
    persons_ = puzzle.PersonCount();
    const SeatMap& map = puzzle.map;
    const int seats = map.SeatCount();
    const SeatMask all = map.AllSeats();
    // Entry s holds the seats the second person may take while the first sits on s. Seat s itself
    // is masked out, since two persons cannot share it.
    auto table = [&](auto&& f) {
        std::vector<SeatMask> rel(seats);
        for (int s = 0; s < seats; ++s)
            rel[s] = f(s) & ~SeatBit(s);
        return rel;
    };
    // A missing neighbour becomes an empty mask. Such a seat finds no support in CollectBinary, so
    // the first person of the clue loses it.
    auto bitOr0 = [](int s) { return s >= 0 ? SeatBit(s) : SeatMask{0}; };
    for (int index = 0; index < static_cast<int>(puzzle.clues.size()); ++index) {
        const Clue& clue = puzzle.clues[index];
        std::vector<int> who;
        for (int number : clue.persons)
            who.push_back(puzzle.IndexOf(number));
        switch (clue.kind) {
        case ClueKind::LeftOf:
            // Seen from the first person: whoever sits to the left of the other has that other on
            // the right, hence RightOf here and LeftOf in the case below.
            AddBinary(who[0], who[1], Rule::Relation, table([&](int s) { return bitOr0(map.RightOf(s)); }),
                      index);
            break;
        case ClueKind::RightOf:
            AddBinary(who[0], who[1], Rule::Relation, table([&](int s) { return bitOr0(map.LeftOf(s)); }),
                      index);
            break;
        case ClueKind::NextTo:
            AddBinary(who[0], who[1], Rule::Relation, table([&](int s) { return map.Adjacent(s); }), index);
            break;
        case ClueKind::NotNextTo:
            AddBinary(who[0], who[1], Rule::Exclusion, table([&](int s) { return all & ~map.Adjacent(s); }),
                      index);
            break;
        case ClueKind::Opposite:
            AddBinary(who[0], who[1], Rule::Relation, table([&](int s) { return bitOr0(map.OppositeOf(s)); }),
                      index);
            break;
        case ClueKind::SameGroup:
            AddBinary(who[0], who[1], Rule::Relation, table([&](int s) {
                          return map.GroupOf(s) >= 0 ? map.GroupMask(map.GroupOf(s)) : SeatMask{0};
                      }),
                      index);
            break;
        case ClueKind::Between:
            between_.push_back({who[0], who[1], who[2], index});
            break;
        case ClueKind::InGroup: {
            // An unknown group allows no seat at all, so the first direct step empties this
            // person's mask and the puzzle ends in a contradiction.
            int g = map.GroupIndex(clue.group);
            unary_.push_back({who[0], g >= 0 ? map.GroupMask(g) : SeatMask{0}, index});
            break;
        }
        case ClueKind::AtPlace:
            unary_.push_back({who[0], map.PlaceMask(clue.place), index});
            break;
        case ClueKind::NotAtPlace:
            unary_.push_back({who[0], all & ~map.PlaceMask(clue.place), index});
            break;
        case ClueKind::KindNotAtPlace:
            for (int p : puzzle.PersonsOf(clue.of))
                unary_.push_back({p, all & ~map.PlaceMask(clue.place), index});
            break;
        // Split into one exclusion per pair. When both classes are the same, the q < p test keeps
        // each pair once: persons 0, 2 and 5 give (0,2), (0,5) and (2,5).
        case ClueKind::KindNotNextTo:
            for (int p : puzzle.PersonsOf(clue.of))
                for (int q : puzzle.PersonsOf(clue.with))
                    if (p != q && !(clue.of == clue.with && q < p))
                        AddBinary(p, q, Rule::Exclusion, table([&](int s) { return all & ~map.Adjacent(s); }),
                                  index);
            break;
        // Kept whole rather than split into pairs: one neighbour of the other class is enough, so
        // no single pair has to sit together.
        case ClueKind::KindNextTo:
            kindNear_.push_back({puzzle.PersonsOf(clue.of), puzzle.PersonsOf(clue.with), index});
            break;
        }
    }
}

// relT is the same relation read from b's side: if rel[2] contains seat 3, relT[3] contains seat
// 2. CollectBinary needs both directions to narrow both persons.
void DeductionSolver::AddBinary(int a, int b, Rule rule, const std::vector<SeatMask>& rel, int clue) {
    Binary bin{a, b, rule, rel, std::vector<SeatMask>(rel.size(), 0), clue};
    for (std::size_t s = 0; s < rel.size(); ++s)
        ForEachSeat(rel[s], [&](int t) { bin.relT[t] |= SeatBit(static_cast<int>(s)); });
    binary_.push_back(std::move(bin));
}

// Masks only shrink, so once these removals are applied the step finds nothing more in later
// rounds or in assumptions started from them.
void DeductionSolver::CollectDirect(const Domains& dom, Removal& r, Blame* b) const {
    for (const auto& u : unary_)
        Take(r, b, u.person, dom[u.person] & ~u.allowed, u.clue);
}

// Two persons fixed on the same seat take it from each other. Both masks then become empty, which
// is how the callers notice the clash.
void DeductionSolver::CollectTaken(const Domains& dom, Removal& r, Blame* b) const {
    for (int p = 0; p < persons_; ++p) {
        if (Count(dom[p]) != 1) continue;
        for (int q = 0; q < persons_; ++q)
            if (q != p) Take(r, b, q, dom[q] & dom[p], b ? b->last[p] : -1);
    }
}

// Works only when the seats still open to anyone are exactly as many as the persons, for then each
// of them must be filled. With masks {1,2}, {1,2} and {2,3}, seat 3 has one possible holder, so
// the third person loses seat 2. False means that not everyone can be seated.
bool DeductionSolver::CollectOnlyPlace(const Domains& dom, Removal& r, Blame* b) const {
    SeatMask used = 0;
    for (SeatMask d : dom)
        used |= d;
    if (Count(used) < persons_) return false; // fewer seats than persons left
    if (Count(used) != persons_) return true; // some seat stays empty: no seat must be filled
    ForEachSeat(used, [&](int s) {
        int holder = -1, holders = 0;
        for (int p = 0; p < persons_; ++p)
            if (dom[p] & SeatBit(s)) holder = p, ++holders;
        if (holders == 1) Take(r, b, holder, dom[holder] & ~SeatBit(s), b ? b->seatLast[s] : -1);
    });
    return true;
}

// Keeps a seat only if the partner still has a seat that fits it. With "next to" and b fixed on
// seat 4 of a row, a keeps at most seats 3 and 5. Both sides are judged on the same unchanged
// masks, and the result is the same in whatever order the clues come.
void DeductionSolver::CollectBinary(Rule rule, const Domains& dom, Removal& r, Blame* b) const {
    for (const auto& bin : binary_) {
        if (bin.rule != rule) continue;
        SeatMask supA = 0, supB = 0;
        ForEachSeat(dom[bin.a], [&](int s) {
            if (bin.rel[s] & dom[bin.b]) supA |= SeatBit(s);
        });
        ForEachSeat(dom[bin.b], [&](int t) {
            if (bin.relT[t] & dom[bin.a]) supB |= SeatBit(t);
        });
        // The clue alone may not explain the loss: it often bites only because the partner was
        // narrowed before, so the partner's latest clue is named as well.
        Take(r, b, bin.a, dom[bin.a] & ~supA, bin.clue, b ? b->last[bin.b] : -1);
        Take(r, b, bin.b, dom[bin.b] & ~supB, bin.clue, b ? b->last[bin.a] : -1);
    }
}

void DeductionSolver::CollectBetween(const Domains& dom, Removal& r, Blame* b) const {
    const SeatMap& map = puzzle_.map;
    for (const auto& t : between_) {
        SeatMask supA = 0, supB = 0, supC = 0;
        ForEachSeat(dom[t.a], [&](int s) {
            int l = map.LeftOf(s), rr = map.RightOf(s);
            // The middle person needs a neighbour on each side, and two different ones; where left
            // and right lead to the same seat, b and c could not both sit there.
            if (l < 0 || rr < 0 || l == rr) return;
            // Either of the two may sit on the left, so both orders are tried, and a seat counts
            // as supported only as part of a whole fitting triple. Inside this loop b and c are
            // seats, and b hides the Blame pointer of the same name.
            for (auto [b, c] : {std::pair{l, rr}, std::pair{rr, l}}) {
                if ((dom[t.b] & SeatBit(b)) && (dom[t.c] & SeatBit(c))) {
                    supA |= SeatBit(s);
                    supB |= SeatBit(b);
                    supC |= SeatBit(c);
                }
            }
        });
        // Only one cause slot is left beside the clue itself, so the first of the two others with
        // a known narrowing fills it.
        auto other = [&](int x, int y) { return b ? (b->last[x] >= 0 ? b->last[x] : b->last[y]) : -1; };
        Take(r, b, t.a, dom[t.a] & ~supA, t.clue, other(t.b, t.c));
        Take(r, b, t.b, dom[t.b] & ~supB, t.clue, other(t.a, t.c));
        Take(r, b, t.c, dom[t.c] & ~supC, t.clue, other(t.a, t.b));
    }
}

// Each person of the first class needs someone of the other class beside them, and never counts as
// their own neighbour. `reach` merges the seats of all the possible neighbours, so a seat stays
// while any one of them might still come next to it.
void DeductionSolver::CollectKindNear(const Domains& dom, Removal& r, Blame* b) const {
    const SeatMap& map = puzzle_.map;
    for (const auto& k : kindNear_) {
        for (int p : k.of) {
            SeatMask reach = 0; // seats someone of the other class could take
            for (int q : k.with)
                if (q != p) reach |= dom[q];
            // With nobody else in the other class `reach` is empty, so p loses every seat and the
            // caller meets a contradiction.
            SeatMask support = 0;
            ForEachSeat(dom[p], [&](int s) {
                if (map.Adjacent(s) & reach) support |= SeatBit(s);
            });
            Take(r, b, p, dom[p] & ~support, k.clue);
            // Seated, with only one of the other class able to reach its side: that one sits there.
            if (Count(dom[p]) != 1) continue;
            SeatMask around = map.Adjacent(Lowest(dom[p]));
            int only = -1, able = 0;
            for (int q : k.with)
                if (q != p && (dom[q] & around)) only = q, ++able;
            // No case is needed for able == 0: then the seat had no support either, and the step
            // above has already removed it.
            if (able == 1) Take(r, b, only, dom[only] & ~around, k.clue);
        }
    }
}

// Builds one complete seating that ignores the clues beyond the masks, then asks of each other
// open seat whether a complete seating could use it. With A and B on {1,2} and C on {1,2,3}, C on
// 1 or 2 would leave A and B a single seat, so C loses both and keeps 3. False means that no
// complete seating exists.
bool DeductionSolver::CollectPigeonhole(const Domains& dom, Removal& r, Blame* b) const {
    const int seats = puzzle_.map.SeatCount();
    Matching m{std::vector<int>(seats, -1), std::vector<int>(persons_, -1)};
    for (int p = 0; p < persons_; ++p) {
        SeatMask visited = 0;
        if (!Augment(p, dom, m, visited, 0)) return false; // no way to seat everyone
    }
    Matching trial = m; // one buffer for every trial: assigning reuses its storage
    for (int p = 0; p < persons_; ++p) {
        if (Count(dom[p]) < 2) continue;
        ForEachSeat(dom[p], [&](int s) {
            // The seat p holds in the matching is already shown to be possible by that matching.
            if (m.seatOf[p] == s) return;
            trial.owner = m.owner;
            trial.seatOf = m.seatOf;
            int displaced = trial.owner[s];
            // Moving p frees the old seat, which the displaced person may then reach, directly or
            // through a chain of others.
            trial.owner[trial.seatOf[p]] = -1;
            trial.owner[s] = p;
            trial.seatOf[p] = s;
            // The seat was empty, so the matching stays complete with p moved there.
            if (displaced < 0) return;
            trial.seatOf[displaced] = -1;
            SeatMask visited = SeatBit(s);
            // Only the displaced person lacks a seat now, so one search settles it. Seat s is
            // locked because p has to stay on it for the trial to mean anything.
            if (!Augment(displaced, dom, trial, visited, SeatBit(s)))
                Take(r, b, p, SeatBit(s), b ? (b->seatLast[s] >= 0 ? b->seatLast[s] : b->latest) : -1);
        });
    }
    return true;
}

// Assumes each open seat in turn and removes those that lead to a contradiction. The assumption is
// followed with tiers 1 to 3 only, so refutations do not nest. Surviving the trial proves nothing
// about a seat; it merely stays open.
void DeductionSolver::CollectRefutation(const Domains& dom, Removal& r, Blame* b) const {
    Domains trial; // one buffer for every assumption: assigning reuses its storage
    for (int p = 0; p < persons_; ++p) {
        if (Count(dom[p]) < 2) continue;
        ForEachSeat(dom[p], [&](int s) {
            trial = dom;
            trial[p] = SeatBit(s);
            if (!b) {
                if (!Propagate(trial, 3)) r[p] |= SeatBit(s);
                return;
            }
            // The clue that the assumption runs into is the reason.
            Blame assumed = *b;
            int culprit = -1;
            if (PropagateBlamed(trial, 3, assumed, -1, -1, culprit) == Stop::Contradiction)
                Take(r, b, p, SeatBit(s), culprit);
        });
    }
}

// Runs the rules of one tier against the same masks without changing them. `remove` must come in
// zeroed and holds the union of all removals afterwards. False means that a rule found no way to
// seat everyone, and the remaining rules of the tier are then skipped.
bool DeductionSolver::Collect(int tier, const Domains& dom, Removal& remove,
                              std::array<int, kRuleCount>& counts, Blame* blame) const {
    bool ok = true;
    Removal found(persons_, 0);
    auto run = [&](Rule rule, auto&& collect) {
        if (!ok) return;
        if (blame) blame->current = rule;
        std::fill(found.begin(), found.end(), SeatMask{0});
        using R = decltype(collect(found));
        // Rules that can detect a dead end return bool, the others void; the type of the call
        // decides at compile time whether there is a result to test.
        if constexpr (std::is_same_v<R, bool>) {
            if (!collect(found)) {
                ok = false;
                return;
            }
        } else {
            collect(found);
        }
        for (int p = 0; p < persons_; ++p) {
            // A seat is credited to the first rule that names it: if Direct and Taken both remove
            // seat 4 from a person, Direct counts 1 and Taken 0. Blame follows the same order
            // through pendingSet.
            SeatMask fresh = found[p] & dom[p] & ~remove[p];
            counts[static_cast<int>(rule)] += Count(fresh);
            remove[p] |= fresh;
        }
    };
    switch (tier) {
    case 1:
        run(Rule::Direct, [&](Removal& f) { CollectDirect(dom, f, blame); });
        run(Rule::Taken, [&](Removal& f) { CollectTaken(dom, f, blame); });
        run(Rule::OnlyPlace, [&](Removal& f) { return CollectOnlyPlace(dom, f, blame); });
        break;
    case 2:
        run(Rule::Relation, [&](Removal& f) {
            CollectBinary(Rule::Relation, dom, f, blame);
            CollectBetween(dom, f, blame);
        });
        run(Rule::Exclusion, [&](Removal& f) { CollectBinary(Rule::Exclusion, dom, f, blame); });
        break;
    case 3:
        run(Rule::KindRule, [&](Removal& f) { CollectKindNear(dom, f, blame); });
        run(Rule::Pigeonhole, [&](Removal& f) { return CollectPigeonhole(dom, f, blame); });
        break;
    default:
        run(Rule::Refutation, [&](Removal& f) { CollectRefutation(dom, f, blame); });
        break;
    }
    return ok;
}

// The bare loop for assumptions, without rounds or causes. True means only that no step finds
// anything more, not that everyone is placed; on false the masks are left partly narrowed.
bool DeductionSolver::Propagate(Domains& dom, int maxTier) const {
    Removal remove(persons_, 0);
    for (;;) {
        bool changed = false;
        // Stops climbing at the first tier that removes something, so that the outer loop starts
        // again from tier 1 and costly steps run only when the cheaper ones are exhausted.
        for (int tier = 1; tier <= maxTier && !changed; ++tier) {
            std::fill(remove.begin(), remove.end(), SeatMask{0});
            std::array<int, kRuleCount> counts{};
            if (!Collect(tier, dom, remove, counts)) return false;
            for (int p = 0; p < persons_; ++p) {
                if (!remove[p]) continue;
                dom[p] &= ~remove[p];
                if (!dom[p]) return false;
                changed = true;
            }
        }
        if (!changed) return true;
    }
}

// Propagate with causes, and with a seat to watch: it stops as soon as watchPerson has lost
// watchSeat, while that removal's cause is on record. A watchPerson of -1 watches nothing.
// `culprit` is set only on a contradiction, and stays -1 if no clue is known.
DeductionSolver::Stop DeductionSolver::PropagateBlamed(Domains& dom, int maxTier, Blame& blame,
                                                       int watchPerson, int watchSeat, int& culprit) const {
    culprit = -1;
    for (;;) {
        bool changed = false;
        for (int tier = 1; tier <= maxTier && !changed; ++tier) {
            Removal remove(persons_, 0);
            std::array<int, kRuleCount> counts{};
            if (!Collect(tier, dom, remove, counts, &blame)) {
                // No way left to seat everyone: the clue that narrowed things last is to blame.
                culprit = blame.latest;
                return Stop::Contradiction;
            }
            // Has to come before the masks are narrowed, because the culprit lookup below reads
            // the causes of this very round.
            blame.Commit(remove);
            for (int p = 0; p < persons_; ++p) {
                if (!remove[p]) continue;
                const SeatMask lost = dom[p] & remove[p];
                dom[p] &= ~remove[p];
                // An emptied mask is reported before the watched seat is looked at, so a round
                // that does both counts as a contradiction.
                if (!dom[p]) {
                    culprit = blame.cause[p * blame.seats + Lowest(lost)][0];
                    if (culprit < 0) culprit = blame.latest;
                    return Stop::Contradiction;
                }
                changed = true;
            }
            if (watchPerson >= 0 && !(dom[watchPerson] & SeatBit(watchSeat))) return Stop::Watched;
        }
        if (!changed) return Stop::FixedPoint;
    }
}

// Explains why a person cannot take a seat, given who sits where; `seated` holds seat indexes from
// 0, and a value outside the room means not yet seated. It tries plain deduction first, then the
// seat itself as an assumption, then full refutation, so the simplest explanation wins. Input that
// does not fit gives the default reason.
SeatReason DeductionSolver::WhyNot(const std::vector<int>& seated, int person, int seat) const {
    SeatReason reason;
    const int seats = puzzle_.map.SeatCount();
    if (!errors_.empty() || person < 0 || person >= persons_ || seat < 0 || seat >= seats ||
        static_cast<int>(seated.size()) != persons_)
        return reason;
    Domains dom(persons_, 0);
    SeatMask taken = 0;
    for (int p = 0; p < persons_; ++p)
        if (seated[p] >= 0 && seated[p] < seats) taken |= SeatBit(seated[p]);
    if (taken & SeatBit(seat)) return reason; // not a seat anyone can be dropped on
    for (int p = 0; p < persons_; ++p)
        dom[p] = seated[p] >= 0 && seated[p] < seats ? SeatBit(seated[p]) : puzzle_.map.AllSeats() & ~taken;
    // Reads the recorded cause of this one seat. If the seat itself fell to a refutation, that
    // overrides the kind passed in.
    auto found = [&](const Blame& b, SeatReason::Kind kind) {
        const int k = person * seats + seat;
        reason.kind = b.rule[k] == Rule::Refutation ? SeatReason::Kind::Refuted : kind;
        reason.rule = b.rule[k];
        for (int c : b.cause[k])
            if (c >= 0) reason.clues.push_back(c);
        return reason;
    };
    Blame blame(persons_, seats);
    int culprit = -1;
    // The easy tiers, as the solver orders them.
    Stop stop = PropagateBlamed(dom, 3, blame, person, seat, culprit);
    if (stop == Stop::Watched) return found(blame, SeatReason::Kind::Deduced);
    if (stop == Stop::Contradiction) return reason; // the seats taken already break the clues
    // The seat itself, assumed and followed until something breaks.
    Domains trial = dom;
    trial[person] = SeatBit(seat);
    // Masks and blame are both copied, so the last stage can go on from the state before the
    // assumption.
    Blame assumed = blame;
    if (PropagateBlamed(trial, 3, assumed, -1, -1, culprit) == Stop::Contradiction) {
        reason.kind = SeatReason::Kind::Refuted;
        reason.rule = Rule::Refutation;
        if (culprit >= 0) reason.clues.push_back(culprit);
        return reason;
    }
    // Harder: other persons' seats refuted first, until this one goes too.
    if (PropagateBlamed(dom, 4, blame, person, seat, culprit) == Stop::Watched)
        return found(blame, SeatReason::Kind::Deduced);
    // Also reached when the last stage empties someone's mask before the watched seat goes; the
    // reason then keeps its defaults.
    return reason;
}

// Expects exactly one seat in each mask. Checks the finished seating against the clues themselves
// instead of relying on the eliminations that led to it.
bool DeductionSolver::Verify(const Domains& dom) const {
    Seating seating(persons_, puzzle_.map.SeatCount());
    for (int p = 0; p < persons_; ++p) {
        int s = Lowest(dom[p]);
        if (seating.personAt[s] >= 0) return false;
        seating.Place(p, s);
    }
    return std::all_of(puzzle_.clues.begin(), puzzle_.clues.end(),
                       [&](const Clue& c) { return c.Holds(puzzle_, seating); });
}

DeductionResult DeductionSolver::Solve(int maxTier) const {
    DeductionResult result;
    if (!errors_.empty()) {
        result.outcome = DeductionResult::Outcome::Invalid;
        result.errors = errors_;
        return result;
    }
    // Person numbers count seats from 1 and mask bits from 0, so number 5 is bit 4. Only the
    // numbers of given persons shape the masks; everyone else starts on all the seats that no
    // given person holds.
    Domains dom(persons_, 0);
    SeatMask given = 0;
    for (int p = 0; p < persons_; ++p)
        if (puzzle_.persons[p].given) given |= SeatBit(puzzle_.persons[p].number - 1);
    for (int p = 0; p < persons_; ++p)
        dom[p] = puzzle_.persons[p].given ? SeatBit(puzzle_.persons[p].number - 1)
                                          : puzzle_.map.AllSeats() & ~given;

    bool contradiction = false;
    for (bool progressed = true; progressed && !contradiction;) {
        progressed = false;
        for (int tier = 1; tier <= maxTier && !progressed && !contradiction; ++tier) {
            Removal remove(persons_, 0);
            DeductionRound round;
            round.tier = tier;
            // A dead end found while collecting ends the run without recording this round.
            if (!Collect(tier, dom, remove, round.eliminated)) {
                contradiction = true;
                break;
            }
            // Counts the persons who lose a seat, not the seats: one person losing three counts as
            // 1.
            for (int p = 0; p < persons_; ++p)
                round.openMoves += remove[p] != 0;
            if (round.openMoves == 0) continue;
            for (int p = 0; p < persons_; ++p) {
                if (!remove[p]) continue;
                // Lists a person only in the round that narrows them to one seat, so those given
                // from the start do not appear.
                bool wasOpen = Count(dom[p]) > 1;
                dom[p] &= ~remove[p];
                if (!dom[p])
                    contradiction = true;
                else if (wasOpen && Count(dom[p]) == 1)
                    round.placed.push_back(puzzle_.persons[p].number);
            }
            // The hardest tier that removed something; tiers tried in vain do not raise it.
            result.maxTier = std::max(result.maxTier, tier);
            result.rounds.push_back(std::move(round));
            progressed = true;
        }
    }

    result.candidates = dom;
    // Seats are reported from 1, so 0 can stand for a person who is not pinned down.
    result.seatOf.assign(persons_, 0);
    bool allFixed = !contradiction;
    for (int p = 0; p < persons_; ++p) {
        if (Count(dom[p]) == 1)
            result.seatOf[p] = Lowest(dom[p]) + 1;
        else
            allFixed = false;
    }
    // One seat for each person is not enough for Solved: Verify must also find that nobody shares
    // a seat and that every clue holds.
    if (contradiction)
        result.outcome = DeductionResult::Outcome::Contradiction;
    else if (!allFixed)
        result.outcome = DeductionResult::Outcome::Stalled;
    else
        result.outcome =
            Verify(dom) ? DeductionResult::Outcome::Solved : DeductionResult::Outcome::Contradiction;
    return result;
}

} // namespace game::solver
