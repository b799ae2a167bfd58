/*
 * Holds nine sheets as literal text and writes them, and placeholder asset files, under a
 * directory the test picks. FixtureSheets is the one source of the text, WriteFixtureSheets copies
 * it to disk through WriteFile, and tests then overwrite single files there, so the shared map
 * stays intact.
 */
#pragma once
// A small complete set of sheets, with the assets its rows name, that the
// tests damage one sheet at a time.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace seatwise::tables_tool {

inline const std::map<std::string, std::string>& FixtureSheets() {
    // Built on the first call and then shared read-only. The sheets hold 18 data rows in total;
    // ToolTest checks a row total derived from that, so adding a row here changes the number
    // expected there.
    static const std::map<std::string, std::string> sheets = {
        {"LevelData.csv", "ID,MapID\n1,1\n2,2\n"},
        {"MapData.csv", "MapID,MapName,IsDifficult,GameTime\n1,Map_1,false,0\n2,Map_2,true,90\n"},
        {"InfoData.csv", "MapID,ID,ConditionInfo,NamePersonID,ConditionPersonID\n"
                         "1,1,*坐在*的左手边,1|2,1|2\n1,2,*靠窗,3,3\n2,1,*坐在中间,1,1\n"},
        {"NameData.csv", "ID,Type,Name\n1,1,小明\n2,2,小红\n"},
        {"PlotData.csv", "PlotID,PlotTatle,ADNum,IconName\n1,家庭聚餐,1,Plot_1\n"},
        {"PlotLevelData.csv", "PlotID,MapID,Name\n1,1,年夜饭入座\n"},
        {"DayLevelData.csv", "ID,MapID,Value,RewardType,RewardNum\n1,1,0.42|0.68,1,50\n"},
        {"SkinData.csv",
         "ID,Name,SkinType,UnlockType,ImageName,Grade,UnlockTime,ADTime\n"
         "1,经典培根,0,0,01,0,0,0\n2,厚切培根,0,0,02,0,3,1\n1,铁锅,1,0,01,0,0,0\n1,小手,2,0,01,0,0,0\n"},
        {"WeekTaskData.csv", "Id,Info,TaskType,TargetValue,CustomValue,RewardType,RewardNum\n"
                             "1,看广告复活*次,1,2,,1,20\n2,本周登录*天,4,5,,1,20\n"},
    };
    return sheets;
}

// Creates missing parent folders first, because an ofstream does not. An existing file is
// replaced.
inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline void WriteFixtureSheets(const std::filesystem::path& dir) {
    for (const auto& [name, bytes] : FixtureSheets())
        WriteFile(dir / name, bytes);
}

// Every resource the fixture's rows name; the hand's picture is a PNG.
inline void WriteFixtureAssets(const std::filesystem::path& dir) {
    // Names follow the rows: the SkinType 1 row with ImageName 01 needs Skin_Pan_icon_01.
    for (const char* file : {"Map/Map_1.json", "Map/Map_2.json", "Icon/Plot/Plot_1.svg", "LevelIcon/1.svg",
                             "Icon/Skin/Skin_Bacon_icon_01.svg", "Icon/Skin/Skin_Bacon_icon_02.svg",
                             "Icon/Skin/Skin_Pan_icon_01.svg", "Icon/Skin/Skin_Hand_icon_01.png"})
        WriteFile(dir / file, "{}");
}

} // namespace seatwise::tables_tool
