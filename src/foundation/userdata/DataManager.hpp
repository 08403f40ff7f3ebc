#pragma once
// The per-device user-data store.
//
// Each kind of data lives in its own file in the persistent data folder, as indented JSON
// {"version": n, "localdata": ...}. A file older than the packaged version set's entry,
// or one that does not parse, is deleted and replaced by the empty default; one that
// cannot be read at all is logged and replaced by the default but left in place. Every
// change is saved at once (atomically, so a cut-short write keeps the previous file) and
// announced through its event with the store's own collection.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Task.hpp"
#include "foundation/Singleton.hpp"
#include "foundation/userdata/CachedText.hpp"
#include "foundation/userdata/LocalDataVersionSet.hpp"
#include "foundation/userdata/MetalColor.hpp"
#include "foundation/userdata/UserDataEvent.hpp"
#include "foundation/userdata/UserDataJson.hpp"
#include "foundation/userdata/UserDataLinks.hpp"

namespace Zelk::Common::Manager {

class DataManager : public Quorlo::Common::Singleton<DataManager> {
public:
    struct SkillQuickSlotCompositeKey {
        int64_t itemId = 0;
        int32_t skillId = 0;

        SkillQuickSlotCompositeKey() = default;
        SkillQuickSlotCompositeKey(int64_t item, int32_t skill) : itemId(item), skillId(skill) {}

        nlohmann::ordered_json ToJson() const { return {{"itemId", itemId}, {"skillId", skillId}}; }
        static SkillQuickSlotCompositeKey FromJson(const nlohmann::ordered_json& json);
        friend bool operator==(const SkillQuickSlotCompositeKey&, const SkillQuickSlotCompositeKey&) = default;
    };

    using TextMap = nlohmann::ordered_map<std::string, CachedText>;
    using QuickSlotMap = nlohmann::ordered_map<int, int64_t>;
    using SkillSlotMap = nlohmann::ordered_map<int, SkillQuickSlotCompositeKey>;
    using SkillPageMap = nlohmann::ordered_map<int, SkillSlotMap>;
    using TabMap = nlohmann::ordered_map<int, bool>;
    using OptionMap = nlohmann::ordered_map<std::string, int>;

    // Hooks to the higher layers (the connection and the session); set at start-up.
    void SetTextRequester(ITextRequester* requester) { textRequester_ = requester; }
    ITextRequester* TextRequester() const { return textRequester_; }
    // The session that knows the weapon in hand and the equipped items. A new source ends
    // the skill pages' subscription to the old one's weapon-index event.
    void SetWeaponPageSource(const IWeaponPageSource* source);

    // --- storage ---------------------------------------------------------------------
    template <class T>
    void SaveData(const std::string& path, const T& value) {
        SaveJson(path, UserDataJson::ToJson(value));
    }
    template <class T>
    T LoadData(const std::string& path) {
        auto loaded = LoadDataClass<T>(path);
        return loaded ? std::move(*loaded) : T{};
    }
    // As LoadData, with nothing as the default.
    template <class T>
    std::optional<T> LoadDataClass(const std::string& path) {
        auto content = LoadContent(path);
        if (!content) return std::nullopt;
        try {
            return UserDataJson::FromJson<T>(*content);
        } catch (const std::exception& error) {
            DiscardDamaged(path, error);
            return std::nullopt;
        }
    }

    // --- server texts ----------------------------------------------------------------
    void LoadTextData();
    // The cached text, or the server's; fails with the request's failure.
    engine::Task<std::string> LoadText(std::string textId);
    // The text answer 100600 as the hub hands it on; another code or no record is ignored.
    void OnMessageReceived(int code, const std::optional<CachedText>& data);
    const TextMap& TextDatas() const { return textDatas; }

    // --- quick slots -----------------------------------------------------------------
    const QuickSlotMap& QuickSlotDatas() const { return quickSlotDatas; }
    void LoadQuickSlotData();
    void SetQuickSlotData(int quickSlotId, int64_t itemId);
    void SetQuickSlotDataAuto(int64_t itemId);

    // --- quest bookmarks -------------------------------------------------------------
    const std::vector<int>& QuestBookmarkDatas() const { return questBookmarkDatas; }
    void LoadQuestBookmarkData();
    void AddQuestBookmarkData(int questId);
    void RemoveQuestBookmarkData(int questId);
    void ClearQuestBookmarkData();

    // --- metal colours ---------------------------------------------------------------
    void LoadMetalColor();
    const std::optional<std::vector<MetalColor>>& MetalColors() const { return metalColors; }
    const MetalColor* GetMetalColor(int code) const;

    // --- skill quick slots (stored pages) ----------------------------------------------
    const SkillPageMap& SkillQuickSlotDatas() const { return skillQuickSlotDatas; }
    // The page of the weapon in hand, or an empty map (not stored) when it has none.
    SkillSlotMap CurrentSkillQuickSlotDatas() const;
    // Loads the pages and from then on follows the weapon page source's weapon-index event
    // (subscribed once, however often the pages are loaded).
    void LoadSkillQuickSlotData();
    // Puts skill `skillId` of the equipped item `itemId` into slot `slotId`: a weapon's skill
    // on the page of the weapon in hand (moving it within that page and pushing a shared skill
    // out of that slot on every page), another item's skill into that slot of all three pages.
    // An item that is not equipped changes nothing.
    void SetSkillQuickSlotData(int slotId, int64_t itemId, int skillId);
    // Takes the skill out: a weapon's from the page in hand, another item's from every page.
    void RemoveSkillQuickSlotData(int64_t itemId, int skillId);
    // Copies the skills of the equipped non-weapon items onto every page, slot for slot.
    void CheckSkillQuickSlotData();
    // The equip answer 100301 with its values [item id, equipment code]: the page of a changed
    // weapon slot is emptied and refilled with the shared skills. Other codes, lists shorter
    // than two and non-weapon slots change nothing.
    void OnEquipItemSuccess(int code, const std::vector<int64_t>& values);

    // --- tab state -------------------------------------------------------------------
    const TabMap& TabActiveDatas() const { return tabActiveDatas; }
    int PrevIndex() const { return prevIndex; }
    void LoadTabActiveData();
    void AddTabActuveData(int key, bool data);
    void SetTabActiveData(int tabIndex);

    // --- store transaction ids -------------------------------------------------------
    const std::vector<std::string>& OneStoreTxId() const { return onestoreBillingTxId; }
    void LoadTxIdData();
    void SetTxIdData(std::vector<std::string> data);

    // --- options ---------------------------------------------------------------------
    const OptionMap& OptionDatas() const { return optionDatas; }
    void LoadOptionData();
    int GetOptionData(const std::string& optionKey);
    void SetOptionData(const std::string& optionKey, int data);

    // --- Apple user id ---------------------------------------------------------------
    const std::string& AppleUserId() const { return appleUserId; }
    void LoadAppleUserId();
    void SetAppleUserId(std::string data);
    void ClearAppleUserId();

    // Clears what belongs to the player (not the text cache or the transaction ids).
    void ClearUserData();

    const std::vector<DataSet::LocalDataInfo>& LocalDataVersions() const { return localDataVersionSet; }

    // Full paths of the eight files.
    std::string TextDataPath() const { return folder_ + "/TextData.json"; }
    std::string QuickSlotDataPath() const { return folder_ + "/QuickSlotData.json"; }
    std::string SkillQuickSlotDataPath() const { return folder_ + "/SkillQuickSlotData.json"; }
    std::string QuestBookmarkDataPath() const { return folder_ + "/QuestBookmarkData.json"; }
    std::string TabActiveDataPath() const { return folder_ + "/TabActiveData.json"; }
    const std::string OneStoreTxIdDataPath;
    const std::string OptionDataPath;
    const std::string AppleUserIdDataPath;

    UserDataEvent<QuickSlotMap> OnUpdateQuickSlot;
    UserDataEvent<std::vector<int>> OnUpdateQuestBookmark;
    UserDataEvent<SkillSlotMap> OnUpdateSkillQuickSlot;
    UserDataEvent<TabMap> OnUpdateTabActiveData;
    UserDataEvent<OptionMap> OnUpdateOptionData;

private:
    friend class Quorlo::Common::Singleton<DataManager>;
    DataManager();
    explicit DataManager(std::string folder);

    void AddTextData(const CachedText& data);
    void ClearQuickSlotData();
    void ClearSkillQuickSlotData();
    void OnUpdateWeaponIndex(int index);
    void FollowWeaponIndex();
    // The equipment code of the equipped item, or nothing when it is not equipped.
    std::optional<int32_t> EquipCodeOf(const std::vector<EquippedSkillItem>& equipped, int64_t itemId) const;
    // Whether the entry's owner is one of the three weapons (an owner not found is not).
    static bool OwnedByWeapon(const std::vector<EquippedSkillItem>& equipped, const SkillQuickSlotCompositeKey& entry);
    int CurrentWeaponPage() const;
    void SaveSkillPagesAndRaise();
    void ClearTabActiveData();
    void ClearOptionData();
    void ClearOneStoreTxId();

    const DataSet::LocalDataInfo* VersionEntryFor(const std::string& path) const;
    void SaveJson(const std::string& path, nlohmann::ordered_json content);
    // The "localdata" of a current file; nothing for a missing, outdated, damaged or
    // unreadable one (each handled as the store's rules say).
    std::optional<nlohmann::ordered_json> LoadContent(const std::string& path);
    // Logs the damaged file (never its contents) and deletes it.
    void DiscardDamaged(const std::string& path, const std::exception& error);

    std::string folder_;
    ITextRequester* textRequester_ = nullptr;
    const IWeaponPageSource* weaponPageSource_ = nullptr;
    // The skill pages' subscription to the weapon-index event; disposed with the store.
    engine::CompositeSubscription weaponIndexFollow_;
    bool followingWeaponIndex_ = false;
    bool skillPagesLoaded_ = false;

    std::vector<DataSet::LocalDataInfo> localDataVersionSet;
    TextMap textDatas;
    QuickSlotMap quickSlotDatas;
    std::vector<int> questBookmarkDatas;
    std::optional<std::vector<MetalColor>> metalColors;
    SkillPageMap skillQuickSlotDatas;
    TabMap tabActiveDatas;
    int prevIndex = -1;
    std::vector<std::string> onestoreBillingTxId;
    OptionMap optionDatas;
    std::string appleUserId;
};

}  // namespace Zelk::Common::Manager
