#pragma once
// A person figure that switches between its child and adult parts. No puzzle
// operation uses it; it is kept for figures placed in maps by the art.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace seatwise {

struct PersonModelFields {
    std::vector<std::string> ChildModel, AdultModel, ChangePosModel, HeadModel;
    std::string FaceModel, FaceModel_Other, EyelashModel;
};

class PersonModel : public engine::Cloneable<PersonModel> {
public:
    static constexpr const char* kTypeName = "PersonModel";

    PersonModel() = default;
    explicit PersonModel(PersonModelFields fields) : fields_(std::move(fields)) {}

    // Child parts shown and adult parts hidden for a child (the reverse otherwise); the moved parts and
    // the faces take the child's or the adult's height.
    void Change(bool isChild);

    std::vector<engine::Ref<engine::GameObject>> ChildModel, AdultModel, ChangePosModel, HeadModel;
    engine::Ref<engine::GameObject> FaceModel, FaceModel_Other, EyelashModel;

protected:
    void Awake() override;

private:
    PersonModelFields fields_;
};

} // namespace seatwise
