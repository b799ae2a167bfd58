#pragma once
// Ids of the game's global events (see EvtDispatcher). The values are fixed:
// they are part of the content contract (tutorial steps name them by number).
#include <cstdint>
#include <string_view>

namespace seatwise {

enum class Events : std::int32_t {
    None = 0,
    OnTouchStart = 1,
    OnTouch = 2,
    OnTouchEnd = 3,
    OnTutorial = 4,
    OnTutorialFinish = 5,
    OnCoinAnim = 6,
    OnNewPanelAdd = 7,
    OnBackMainPanel = 8,
    OnBoxChange = 9,
    OnReleaseSkill = 10,
    OnFinshSkill = 11,
    OnNodeRefresh = 12,
    OnLaterInit = 13,
    OnColorChange = 14,
    OnPersonSit = 15,
    OnMapStepFinish = 16,
    OnCamDistanceChange = 17,
    OnTimeChange = 18,
    OnCurrencyChange = 19,
    OnNewDay = 20,
    OnOfflineBack = 21,
    OnShareGameFinish = 22,
    OnMainItemUp = 23,
    OnMainItemAdvanced = 24,
    OnRunItemUp = 25,
    OnRunItemAdvanced = 26,
    OnFinishTask = 27,
    OnTaskGetReward = 28,
    OnRefreshTaskUI = 29,
    OnAttributeRefresh = 30,
    OnEquipValueChange = 31,
    OnCurrentEquipChange = 32,
    OnGetOneEquip = 33,
    OnExtractCard = 34,
    OnFinishDayTask = 35,
    OnRefreshDayTaskUI = 36,
    OnFinishExtractCard = 37,
    OnEquipSleepOver = 38,
    OnCardItemsRefresh = 39,
    OnSkinChange = 40,
    OnFinishGame = 41,
    OnEatUnit = 42,
    OnPlayerLevelUp = 43,
    OnRevive = 44,
    OnUseProp_Seat = 45,
    OnUseProp_Condition = 46,
    OnNewLevel = 47,
    OnFinishRewardVideo = 48,
    OnRewardADStateChange = 49,
};

// The enumeration name ("OnTimeChange"); the decimal value for an id outside the list.
std::string_view EventName(Events id);

} // namespace seatwise
