#pragma once
// Person kinds and name kinds as the tables and map prefabs store them, plus
// the kind classes that kind-based clues speak of ("孩子", "老人", "动物").
#include <optional>
#include <string>
#include <string_view>

namespace game::solver {

// Values are the ones stored in map prefabs (`PersonType`).
enum class UnitType {
    男 = 0,
    女 = 1,
    猫 = 2,
    狗 = 3,
    怪物 = 4,
    老头 = 5,
    老奶 = 6,
    男孩 = 7,
    女孩 = 8,
    特殊 = 9
};
// Values are the ones stored in `NameData.Type` and `nameType`.
enum class NameType { 自定义 = 0, 男人 = 1, 女人 = 2, 猫 = 3, 狗 = 4, 怪物 = 5 };

// A group of person kinds a clue can name; each has its word and measure word.
enum class KindClass { Man, Woman, Cat, Dog, Monster, OldMan, OldWoman, Boy, Girl, Child, Elder, Animal };

class PersonKinds {
public:
    static std::optional<UnitType> ParseUnitType(std::string_view word);
    static std::string_view UnitTypeName(UnitType type);
    // Portrait folder under "Icon/Character/"; empty for a value outside the enumeration.
    static std::string_view PortraitFolder(int unitType);
    static std::optional<NameType> ParseNameType(std::string_view word);
    static std::string_view NameTypeName(NameType type);
    // The pool a person of this kind draws random names from; 自定义 for special characters.
    static NameType DefaultNameType(UnitType type);

    static std::optional<KindClass> ParseClass(std::string_view word);
    static std::string_view ClassWord(KindClass c);    // "老奶奶"
    static std::string_view ClassMeasure(KindClass c); // "位", "只", "个"
    static bool ClassHas(KindClass c, UnitType type);
    // Two classes share a kind (a clue relating them would be self-referential).
    static bool ClassesOverlap(KindClass a, KindClass b);
    static constexpr int kClassCount = 12;
};

} // namespace game::solver
