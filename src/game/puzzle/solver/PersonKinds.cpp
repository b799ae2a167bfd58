/*
 * Translates between the words used in level files and the enumerations for person kinds, name
 * types and kind classes. Each table is indexed by the numeric value of its enumeration: parsing
 * searches for the word and casts its index, and naming indexes directly. Kind classes also carry
 * a bit mask of the kinds they cover, which answers membership and overlap. A table and its
 * enumeration must therefore keep the same order.
 */
#include "PersonKinds.h"

#include <array>

namespace game::solver {
namespace {

constexpr std::array<std::string_view, 10> kUnitNames = {"男",   "女",   "猫",   "狗",   "怪物",
                                                         "老头", "老奶", "男孩", "女孩", "特殊"};
// Same order as kUnitNames, since both are indexed by UnitType.
constexpr std::array<std::string_view, 10> kFolders = {"Nan",    "Nv",     "Mao",    "Gou",   "GuaiWu",
                                                       "LaoTou", "LaoNai", "NanHai", "NvHai", "TeShu"};
constexpr std::array<std::string_view, 6> kNameTypes = {"自定义", "男人", "女人", "猫", "狗", "怪物"};

struct ClassInfo {
    std::string_view word;
    std::string_view measure;
    // Several bits may be set: 动物 covers 猫 (2) and 狗 (3), so its mask is 4 | 8 = 12. No class
    // includes 特殊.
    unsigned kinds; // bit per UnitType value
};
constexpr unsigned Bit(UnitType t) {
    return 1u << static_cast<int>(t);
}
constexpr std::array<ClassInfo, PersonKinds::kClassCount> kClasses = {{
    // 叔叔 / 阿姨, not 男士 / 女士: those would also take in the old men and women.
    {"叔叔", "位", Bit(UnitType::男)},
    {"阿姨", "位", Bit(UnitType::女)},
    {"猫", "只", Bit(UnitType::猫)},
    {"狗", "只", Bit(UnitType::狗)},
    {"怪物", "只", Bit(UnitType::怪物)},
    {"老爷爷", "位", Bit(UnitType::老头)},
    {"老奶奶", "位", Bit(UnitType::老奶)},
    {"男孩", "个", Bit(UnitType::男孩)},
    {"女孩", "个", Bit(UnitType::女孩)},
    {"孩子", "个", Bit(UnitType::男孩) | Bit(UnitType::女孩)},
    {"老人", "位", Bit(UnitType::老头) | Bit(UnitType::老奶)},
    {"动物", "只", Bit(UnitType::猫) | Bit(UnitType::狗)},
}};

} // namespace

std::optional<UnitType> PersonKinds::ParseUnitType(std::string_view word) {
    for (std::size_t i = 0; i < kUnitNames.size(); ++i)
        if (kUnitNames[i] == word) return static_cast<UnitType>(i);
    return std::nullopt;
}

std::string_view PersonKinds::UnitTypeName(UnitType type) {
    return kUnitNames[static_cast<int>(type)];
}

std::string_view PersonKinds::PortraitFolder(int unitType) {
    // Takes a plain int, which may lie outside the enumeration, so unlike the other lookups it
    // checks the range.
    if (unitType < 0 || unitType >= static_cast<int>(kFolders.size())) return {};
    return kFolders[unitType];
}

std::optional<NameType> PersonKinds::ParseNameType(std::string_view word) {
    for (std::size_t i = 0; i < kNameTypes.size(); ++i)
        if (kNameTypes[i] == word) return static_cast<NameType>(i);
    return std::nullopt;
}

std::string_view PersonKinds::NameTypeName(NameType type) {
    return kNameTypes[static_cast<int>(type)];
}

NameType PersonKinds::DefaultNameType(UnitType type) {
    switch (type) {
    case UnitType::男:
    case UnitType::老头:
    case UnitType::男孩:
        return NameType::男人;
    case UnitType::女:
    case UnitType::老奶:
    case UnitType::女孩:
        return NameType::女人;
    case UnitType::猫:
        return NameType::猫;
    case UnitType::狗:
        return NameType::狗;
    case UnitType::怪物:
        return NameType::怪物;
    case UnitType::特殊:
        return NameType::自定义;
    }
    // Reached only by a value outside the enumeration. Having no default case lets compilers warn
    // when a new kind is not handled.
    return NameType::自定义;
}

// Class words differ from kind words in places: "叔叔" is a class, while "男" is found only by
// ParseUnitType.
std::optional<KindClass> PersonKinds::ParseClass(std::string_view word) {
    for (std::size_t i = 0; i < kClasses.size(); ++i)
        if (kClasses[i].word == word) return static_cast<KindClass>(i);
    return std::nullopt;
}

std::string_view PersonKinds::ClassWord(KindClass c) {
    return kClasses[static_cast<int>(c)].word;
}
std::string_view PersonKinds::ClassMeasure(KindClass c) {
    return kClasses[static_cast<int>(c)].measure;
}

bool PersonKinds::ClassHas(KindClass c, UnitType type) {
    return (kClasses[static_cast<int>(c)].kinds & Bit(type)) != 0;
}

// 孩子 is 128 | 256 = 384 and 男孩 is 128, so they share a bit; 孩子 and 老人 (96) share none.
bool PersonKinds::ClassesOverlap(KindClass a, KindClass b) {
    return (kClasses[static_cast<int>(a)].kinds & kClasses[static_cast<int>(b)].kinds) != 0;
}

} // namespace game::solver
