/*
 * Turns stored records, which keep one list per field, into rows for the screens and into maps
 * keyed by creature or goods id. A builder asks `Entry::all` for the entries of one record, reads
 * their fields by list name and joins in master data where a row needs it. The entries from one
 * such call share a cache of converted lists. Building the creature map has a lasting effect: it
 * sets new marks and logs friendly points for the next comparison. The goods map depends on the
 * order of the motion slots, since a slot's index becomes the position.
 */
#include "data/player/screen_lists.h"

#include "common/utils/debug.h"
#include "data/master/master_data.h"
#include "data/player/local_marks.h"
#include "data/player/player_state.h"

#include <algorithm>

namespace Kavo::Pomu::App {
namespace {

using Read = Kavo::Common::Utils::ExtensionDictionary;

/// One entry of a record's parallel lists.
class Entry {
public:
    /// Every entry of the record under `key`; the list `counted` says how many there are.
    static std::vector<Entry> all(const char* key, const char* counted) {
        // All entries point at this one object, so a list converted for the first entry is ready
        // for the rest.
        const auto lists = std::make_shared<Lists>(Lists{PlayerState::record(key), {}, {}});
        std::vector<Entry> entries;
        // The `counted` list alone sets the number of entries: if it holds 3 values and another
        // list holds 5, the last 2 of the other are not read.
        for (std::size_t i = 0, count = Read::GetValue(lists->record, counted).size(); i < count; ++i)
            entries.push_back(Entry(lists, i));
        return entries;
    }

    int number(const char* list) const { return element(_lists->numbers, list, Read::GetIntList); }
    std::string text(const char* list) const { return element(_lists->texts, list, Read::GetStrList); }

private:
    // The keys are views of the names passed in, so a name must outlive the entries; the string
    // literals used below do.
    template <class T>
    using Converted = std::map<std::string_view, std::vector<T>>;

    /// Each list is converted once, when an entry first asks for it.
    struct Lists {
        Record record;
        Converted<int> numbers;
        Converted<std::string> texts;
    };

    Entry(std::shared_ptr<Lists> lists, std::size_t index) : _lists(std::move(lists)), _index(index) {}

    template <class T, class Convert>
    T element(Converted<T>& converted, const char* list, Convert convert) const {
        const auto [place, isNew] = converted.try_emplace(list);
        if (isNew)
            place->second = convert(_lists->record, list);
        // `at` throws `std::out_of_range` when this list is shorter than the counted one, so a
        // record with uneven lists stops the build instead of giving a row with wrong values.
        return place->second.at(_index);
    }

    // Shared by pointer, which also lets the const readers fill the cache.
    std::shared_ptr<Lists> _lists;
    std::size_t _index;
};

// `wanted` is a plain function pointer, so a filter given here cannot capture anything. Rows keep
// the order of the record.
std::vector<FriendListItemData> friendsWhere(bool (*wanted)(const Entry&)) {
    std::vector<FriendListItemData> rows;
    for (const Entry& entry : Entry::all("Friend", "mids"))
        if (wanted(entry))
            rows.push_back({.userId = entry.text("mids"),
                            .name = entry.text("user_names"),
                            .iconUrl = entry.text("user_icons"),
                            .favorite = entry.number("favorite"),
                            .foodAssetId = entry.number("food_ids"),
                            .hasReward = entry.number("invite_enables")});
    return rows;
}

// Marks a creature as new when no points were logged for it before, or when its points cross 50 or
// 100. Going from 40 to 55 crosses 50 and marks it; going on from 55 to 90 crosses nothing.
void noteFriendlyPoints(int charaId, int points) {
    // Must be read before `SetPoint` replaces it; otherwise old and new would be equal and no
    // milestone would count as crossed.
    const int before = FriendlyPointLogger::getPoint(charaId);
    const auto reached = [&](int milestone) { return before < milestone && points >= milestone; };
    if (before == 0 || reached(50) || reached(100))
        CharaNewIcon::SetNewIcon(charaId);
    FriendlyPointLogger::SetPoint(charaId, points);
}

} // namespace

std::vector<FoodLogItemData> ScreenLists::foodLogItemDataList() {
    std::vector<FoodLogItemData> rows;
    // The colour number is not in the record's lists: the entry's asset id looks it up in the
    // master table.
    for (const Entry& entry : Entry::all("FoodLog", "user_ids"))
        rows.push_back({.userId = entry.text("user_ids"),
                        .name = entry.text("names"),
                        .iconUrl = entry.text("icons"),
                        .timeStr = entry.text("times"),
                        .colorNo = MasterData::foodDic().at(entry.number("asset_ids")).colorNo});
    return rows;
}

std::vector<FriendListItemData> ScreenLists::friendItemDataList() {
    return friendsWhere([](const Entry& entry) { return entry.number("player_flags") != 0; });
}

std::vector<FriendListItemData> ScreenLists::InvitefriendItemDataList() {
    // A friend with flag 0 and invites enabled appears here only, one with flag 1 only among the
    // playing friends, and one with flag 2 and invites enabled in both lists.
    return friendsWhere([](const Entry& entry) {
        return entry.number("player_flags") != 1 && entry.number("invite_enables") != 0;
    });
}

std::vector<PresentListItemData> ScreenLists::presentBoxDataList() {
    std::vector<PresentListItemData> rows;
    for (const Entry& entry : Entry::all("Present", "ids"))
        rows.push_back({.id = entry.number("ids"),
                        .assetId = entry.number("asset_ids"),
                        .assetCount = entry.number("asset_counts"),
                        .messageId = entry.number("message_ids"),
                        .time = entry.text("times")});
    return rows;
}

std::vector<ChargeCandyListItemData> ScreenLists::candyItemDataList() {
    std::vector<ChargeCandyListItemData> rows;
    for (const Entry& entry : Entry::all("CandyLineup", "lineup_ids"))
        rows.push_back({.lineupId = entry.number("lineup_ids"),
                        .assetId = entry.number("asset_ids"),
                        .price = entry.number("prices"),
                        .candyNum = entry.number("asset_counts"),
                        .candyBonusNum = entry.number("bonuses"),
                        .isSale = entry.number("sale") != 0});
    return rows;
}

std::vector<DomeIconsItemData> ScreenLists::MakeDomeItemDataList() {
    std::vector<DomeIconsItemData> rows;
    for (const Entry& entry : Entry::all("DomeLineup", "asset_ids")) {
        // The reference holds only until the next `emplace_back`, which may move the rows, so each
        // pass fills its own row completely.
        DomeIconsItemData& row = rows.emplace_back();
        row.domeId = entry.number("asset_ids");
        row.lineupId = entry.number("lineup_ids");
        row.name = MasterData::GetDomeParam(row.domeId).name;
        row.isSelected = row.domeId == PlayerState::domeId();
        row.price = entry.number("prices");
        row.isPossession = entry.number("have") == 1;
    }
    return rows;
}

IdMap<MyCharaInfo> ScreenLists::MakeMyCharaInfoDic() {
    // One number for the whole record rather than a list, so it is read once, outside the loop.
    const int favorite = Read::GetInt(PlayerState::record("Book"), "favorite");
    IdMap<MyCharaInfo> creatures;
    for (const Entry& entry : Entry::all("Book", "chara_ids")) {
        const CharaMst::Param& row = MasterData::charaDic().at(entry.number("chara_ids"));
        MyCharaInfo info;
        info.charaId = row.id;
        info.name = entry.text("chara_names");
        info.friendlyPt = entry.number("friendly_points");
        info.descLv = entry.number("desc_level");
        info.visitedCnt = entry.number("visited_counts");
        info.stayCnt = entry.number("world_stay_counts");
        info.favPropId = entry.number("favorite_ids");
        info.isFav = row.id == favorite;
        info.maxPropCnt = row.propCnt;
        const int seen = entry.number("view_levels");
        // Each bit of `seen` decides one slot. With 5, binary 101, slots 0 and 2 get their goods
        // ids and the others get 0, which keeps every id at its own index.
        for (std::size_t bit = 0; bit < info.havePropIds.size(); ++bit)
            info.havePropIds[bit] = (seen >> bit & 1) != 0 ? row.propId[bit] : 0;
        noteFriendlyPoints(row.id, info.friendlyPt);
        // `info` is moved from here, so its points have to be noted before this.
        creatures.set(row.id, std::move(info));
    }
    return creatures;
}

IdMap<MyPropInfo> ScreenLists::MakeMyPropInfoDic() {
    const MotionSlots slots = motionInfos();
    IdMap<MyPropInfo> goods;
    for (const Entry& entry : Entry::all("Prop", "asset_ids")) {
        const int id = entry.number("asset_ids");
        // The first slot showing these goods gives the position. Empty slots are tested before
        // their `propId` is read, and goods in no slot get -1.
        const auto place =
            std::ranges::find_if(slots, [id](const auto& slot) { return slot && slot->propId == id; });
        goods.set(id, {.propId = id,
                       .isDeluxed = entry.number("is_deluxe") == 1,
                       .level = entry.number("level"),
                       .exp = entry.number("exp"),
                       .selectedPos = place != slots.end() ? static_cast<int>(place - slots.begin()) : -1});
    }
    return goods;
}

MotionSlots ScreenLists::DetectMotionInfos(const std::vector<int>& motion_ids) {
    MotionSlots slots;
    for (const int id : motion_ids) {
        // A slot is added even for an id of 0 or less, and then stays empty, so that indexes match
        // positions: the ids 0 and 7 give two slots, with the motion in slot 1.
        auto& slot = slots.emplace_back();
        if (id <= 0)
            continue;
        Debug::Log(std::to_string(id));
        const MotionMst::Param& row = MasterData::motionDic().at(id);
        slot = {row.propId,          row.propMotionId, row.charaId01,
                row.charaMotionId01, row.charaId02,    row.charaMotionId02};
    }
    return slots;
}

MotionSlots ScreenLists::motionInfos() {
    return DetectMotionInfos(Read::GetIntList(PlayerState::dome(), "motion_ids"));
}

MotionSlots ScreenLists::friendMotionInfos() {
    return DetectMotionInfos(Read::GetIntList(PlayerState::friendDome(), "motion_ids"));
}

} // namespace Kavo::Pomu::App
