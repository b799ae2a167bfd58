/*
 * Loads and saves through the same Fields list, so the stored names cannot differ between the two;
 * the default state is three empty maps.
 */
#include "game/model/SkinInfo.h"

#include "game/model/SaveReader.h"
#include "game/model/SaveWriter.h"

namespace seatwise {

void SkinInfo::ReadFields(SaveReader& reader) {
    Fields(*this, reader);
}

void SkinInfo::WriteFields(SaveWriter& writer) const {
    Fields(*this, writer);
}

void SkinInfo::InitDefault() {
    SkinADNum.clear();
    SkinState.clear();
    CurrentSkinID.clear();
}

} // namespace seatwise
