/*
 * Turns a clue into its Chinese sentence. Render prefers the clue's own text and otherwise picks a
 * template by clue kind: clues about persons leave a "*" for each name, while clues about kinds
 * are finished sentences built from class words. Fill is a separate, later step that puts names
 * into the stars from left to right.
 */
#include "ClueText.h"

#include "Puzzle.h"

#include <fmt/format.h>

namespace game::solver {
namespace {

std::string PlacePhrase(Place place) {
    switch (place) {
    case Place::Window:
        return "窗边";
    case Place::Door:
        return "门边";
    case Place::End:
        return "一排的最边上";
    }
    return {};
}

// An id that matches no group of the map is shown as it stands, so a lookup result of -1 is not
// used as an index.
std::string GroupText(const Puzzle& puzzle, const std::string& id) {
    int g = puzzle.map.GroupIndex(id);
    return g >= 0 ? puzzle.map.groups[g].text : id;
}

} // namespace

std::string ClueText::Render(const Clue& clue, const Puzzle& puzzle) {
    if (!clue.text.empty()) return clue.text;
    const std::string of{PersonKinds::ClassWord(clue.of)}, with{PersonKinds::ClassWord(clue.with)};
    const std::string ofMeasure{PersonKinds::ClassMeasure(clue.of)},
        withMeasure{PersonKinds::ClassMeasure(clue.with)};
    switch (clue.kind) {
    case ClueKind::LeftOf:
        return "*坐在*的左手边";
    case ClueKind::RightOf:
        return "*坐在*的右手边";
    case ClueKind::NextTo:
        return "*和*挨着坐";
    case ClueKind::NotNextTo:
        return "*不坐在*旁边";
    case ClueKind::Opposite:
        return "*坐在*的对面";
    case ClueKind::Between:
        return "*坐在*和*中间";
    case ClueKind::InGroup:
        return "*坐在" + GroupText(puzzle, clue.group);
    case ClueKind::SameGroup:
        return "*和*坐在同一" + puzzle.map.groupUnit;
    case ClueKind::AtPlace:
        return "*坐在" + PlacePhrase(clue.place);
    case ClueKind::NotAtPlace:
        return "*不坐在" + PlacePhrase(clue.place);
    case ClueKind::KindNextTo:
        // One person of the class: "猫的旁边坐着一位老奶奶"; several: every one of them.
        if (puzzle.PersonsOf(clue.of).size() == 1)
            return fmt::format("{}的旁边坐着一{}{}", of, withMeasure, with);
        return fmt::format("每{}{}的旁边都坐着{}", ofMeasure, of, with);
    case ClueKind::KindNotNextTo:
        if (clue.of == clue.with) return fmt::format("没有两{}{}挨着坐", ofMeasure, of);
        return fmt::format("没有{}坐在{}旁边", of, with);
    case ClueKind::KindNotAtPlace:
        if (clue.place == Place::End) return fmt::format("没有{}坐在一排的最边上", of);
        return fmt::format("没有{}坐在{}", of, PlacePhrase(clue.place));
    }
    return {};
}

std::string ClueText::Fill(const std::string& text, const std::vector<std::string>& names) {
    std::string out;
    std::size_t next = 0;
    // Going byte by byte cannot split a Chinese character: in UTF-8 no byte of a multi-byte
    // character equals '*'. Stars beyond the last name stay in the text: "*和*" with one name keeps
    // its second star.
    for (char ch : text) {
        if (ch == '*' && next < names.size())
            out += names[next++];
        else
            out += ch;
    }
    return out;
}

} // namespace game::solver
