/*
 * Maps an event id to its enumerator's name through one switch, and falls back to the decimal
 * value for ids outside the list. It returns views and not strings, so the two paths differ in how
 * long the result stays valid.
 */
#include "game/startup/Events.h"

#include <string>

namespace seatwise {

// A listed id yields a view of a literal, valid for the whole run. An unlisted id yields a view
// into a buffer that the next unlisted id on the same thread overwrites: after asking for 77 and
// then 78, the first view must no longer be used. Copy the text if it has to be kept.
std::string_view EventName(Events id) {
    // There is no default case, which lets compilers that check enum switches warn about a missing
    // enumerator. An event added without a case would still work but be named by its number, as
    // OnNewLevel would become "47".
    switch (id) {
    // Zero is a listed id, so it gives "None" and not "0".
    case Events::None:
        return "None";
    case Events::OnTouchStart:
        return "OnTouchStart";
    case Events::OnTouch:
        return "OnTouch";
    case Events::OnTouchEnd:
        return "OnTouchEnd";
    case Events::OnTutorial:
        return "OnTutorial";
    case Events::OnTutorialFinish:
        return "OnTutorialFinish";
    case Events::OnCoinAnim:
        return "OnCoinAnim";
    case Events::OnNewPanelAdd:
        return "OnNewPanelAdd";
    case Events::OnBackMainPanel:
        return "OnBackMainPanel";
    case Events::OnBoxChange:
        return "OnBoxChange";
    case Events::OnReleaseSkill:
        return "OnReleaseSkill";
    // The text follows the enumerator letter for letter, as in the other cases, so renaming one
    // means changing both.
    case Events::OnFinshSkill:
        return "OnFinshSkill";
    case Events::OnNodeRefresh:
        return "OnNodeRefresh";
    case Events::OnLaterInit:
        return "OnLaterInit";
    case Events::OnColorChange:
        return "OnColorChange";
    case Events::OnPersonSit:
        return "OnPersonSit";
    case Events::OnMapStepFinish:
        return "OnMapStepFinish";
    case Events::OnCamDistanceChange:
        return "OnCamDistanceChange";
    case Events::OnTimeChange:
        return "OnTimeChange";
    case Events::OnCurrencyChange:
        return "OnCurrencyChange";
    case Events::OnNewDay:
        return "OnNewDay";
    case Events::OnOfflineBack:
        return "OnOfflineBack";
    case Events::OnShareGameFinish:
        return "OnShareGameFinish";
    case Events::OnMainItemUp:
        return "OnMainItemUp";
    case Events::OnMainItemAdvanced:
        return "OnMainItemAdvanced";
    case Events::OnRunItemUp:
        return "OnRunItemUp";
    case Events::OnRunItemAdvanced:
        return "OnRunItemAdvanced";
    case Events::OnFinishTask:
        return "OnFinishTask";
    case Events::OnTaskGetReward:
        return "OnTaskGetReward";
    case Events::OnRefreshTaskUI:
        return "OnRefreshTaskUI";
    case Events::OnAttributeRefresh:
        return "OnAttributeRefresh";
    case Events::OnEquipValueChange:
        return "OnEquipValueChange";
    case Events::OnCurrentEquipChange:
        return "OnCurrentEquipChange";
    case Events::OnGetOneEquip:
        return "OnGetOneEquip";
    case Events::OnExtractCard:
        return "OnExtractCard";
    case Events::OnFinishDayTask:
        return "OnFinishDayTask";
    case Events::OnRefreshDayTaskUI:
        return "OnRefreshDayTaskUI";
    case Events::OnFinishExtractCard:
        return "OnFinishExtractCard";
    case Events::OnEquipSleepOver:
        return "OnEquipSleepOver";
    case Events::OnCardItemsRefresh:
        return "OnCardItemsRefresh";
    case Events::OnSkinChange:
        return "OnSkinChange";
    case Events::OnFinishGame:
        return "OnFinishGame";
    case Events::OnEatUnit:
        return "OnEatUnit";
    case Events::OnPlayerLevelUp:
        return "OnPlayerLevelUp";
    case Events::OnRevive:
        return "OnRevive";
    case Events::OnUseProp_Seat:
        return "OnUseProp_Seat";
    case Events::OnUseProp_Condition:
        return "OnUseProp_Condition";
    case Events::OnNewLevel:
        return "OnNewLevel";
    // SDKManager raises this for a spent ticket as well as for an advert that paid.
    case Events::OnFinishRewardVideo:
        return "OnFinishRewardVideo";
    case Events::OnRewardADStateChange:
        return "OnRewardADStateChange";
    }
    // An id cast from a number that is not in the list: name it by value.
    thread_local std::string unknown;
    // The cast to the underlying type keeps the sign, so an id of -1 is named "-1". Being
    // thread_local, the buffer needs no lock when several threads ask for names.
    unknown = std::to_string(static_cast<std::int32_t>(id));
    return unknown;
}

} // namespace seatwise
