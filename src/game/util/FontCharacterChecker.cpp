/*
 * Tests the tables' names and clues against the game font and logs the characters it lacks. The
 * prefab loader stores only the target's path; Start turns that path into `targetText` and then
 * runs Check, which loads the tables, builds one line per name and clue in report_ and logs them
 * at the end. `targetText` acts as a gate: without it no font query is made, yet the query itself
 * receives only the string.
 */
#include "game/util/FontCharacterChecker.h"

#include "GameConfigurations.pb.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Fonts.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ObjectRef.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/config/TablesFile.h"

#include <algorithm>

namespace seatwise {

void FontCharacterChecker::Register() {
    struct Fields {
        engine::ObjectRef target;
    };
    engine::ComponentRegistry::Register<Fields>(
        kTypeName, [](engine::FieldReader& r) { return Fields{r.OptionalRef("targetText")}; },
        [](engine::GameObject& object, const Fields& f) {
            if (auto* checker = object.AddComponent<FontCharacterChecker>())
                checker->targetPath_ = f.target.path;
        });
}

// The character is wrapped in a one-character UTF-8 string; an empty list of missing characters
// means it is supported.
bool FontCharacterChecker::IsCharacterSupported(char32_t c) const {
    if (!targetText) {
        engine::LogError("FontCharacterChecker: no text component is assigned to test the font of");
        return false;
    }
    // Every text of the game draws with the game's own font (no fallback faces).
    return engine::Fonts::MissingCharacters(engine::RichText::EncodeUtf8(std::u32string(1, c))).empty();
}

std::string FontCharacterChecker::Missing(const std::string& text) const {
    if (!targetText) return {};
    return engine::RichText::EncodeUtf8(engine::Fonts::MissingCharacters(text));
}

void FontCharacterChecker::Start() {
    // Looked up here, not at load: by Start the whole prefab is built, so the path may name any object
    // in it, siblings loaded after this one included.
    if (!targetText && !targetPath_.empty()) {
        if (engine::GameObject* target = engine::ResolveObjectPath(*GetGameObject(), targetPath_))
            targetText = target->GetComponent<engine::Text>();
    }
    Check();
}

bool FontCharacterChecker::Check() {
    // Cleared before the first failure exit, so a failed check leaves an empty report and not the
    // lines of an earlier one.
    report_.clear();
    std::string error;
    auto tables = TablesFile::Load(error);
    if (!tables) {
        engine::LogError("FontCharacterChecker: {}", error);
        return false;
    }
    if (!targetText) {
        engine::LogError("FontCharacterChecker: no text component is assigned to test the font of");
        return false;
    }
    for (const auto& name : tables->m_namedata())
        report_.push_back(fmt::format("{}******{}*****{}", name.id(), name.name(), Missing(name.name())));
    for (const auto& clue : tables->m_infodata()) {
        // Works on a copy, which leaves the table as loaded; "a*b" is both queried and reported as
        // "ab".
        std::string text = clue.conditioninfo();
        text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
        report_.push_back(fmt::format("{} {}******{}*****{}", clue.mapid(), clue.id(), text, Missing(text)));
    }
    for (const std::string& line : report_)
        engine::LogInfo("{}", line);
    return true;
}

} // namespace seatwise
