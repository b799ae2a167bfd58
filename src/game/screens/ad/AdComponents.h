#pragma once
// Prefab registration of the advert screens and pieces: the panel "ADPanel",
// the components "ADButton", "BaseBuyButton" and "LockTimeUI", and the local
// network's "HouseAdvert".
namespace seatwise {

void RegisterAdComponents();

} // namespace seatwise
