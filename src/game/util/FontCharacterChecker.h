#pragma once
// A check that the game font shows every character of the tables' texts: when
// first activated it reads the tables file and logs, for each name and each
// clue (without its "*" places), the characters the font lacks. The font is
// the one of `targetText`; the query is the same one the font-coverage test
// asks (engine::Fonts::MissingCharacters).
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace seatwise {

class FontCharacterChecker : public engine::Cloneable<FontCharacterChecker> {
public:
    static constexpr const char* kTypeName = "FontCharacterChecker";

    FontCharacterChecker() = default;
    FontCharacterChecker(const FontCharacterChecker& other)
        : engine::Cloneable<FontCharacterChecker>(other), targetPath_(other.targetPath_) {}

    // Registers the prefab component (field "targetText": the object whose text's font is tested).
    static void Register();

    // False (with an error) without a target text; else whether its font has the character.
    bool IsCharacterSupported(char32_t c) const;
    // The log lines of the last check: "<id>******<name>*****<missing>" per name,
    // "<map> <id>******<clue>*****<missing>" per clue.
    const std::vector<std::string>& Report() const { return report_; }
    // Reads the tables file and checks every name and clue; false when the file does not load.
    bool Check();

    // The text whose font is tested (a Ref: the check may run after the text is gone).
    engine::Ref<engine::Text> targetText;

protected:
    void Start() override;

private:
    std::string Missing(const std::string& text) const;
    std::vector<std::string> report_;
    std::string targetPath_;
};

} // namespace seatwise
