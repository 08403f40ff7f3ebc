// One of the eight user-data files as a previous run (or a damaged disk) left it, read
// back by the store's loader for that file.
//
// Input: 1 byte (the file, modulo 8), then the file's bytes.

#include <fstream>
#include <string>

#include "FuzzTargets.hpp"
#include "foundation/userdata/DataManager.hpp"

namespace zelk_fuzz {

int UserDataFiles(const uint8_t* data, std::size_t size) {
    SetUpOnce();
    if (size < 1) return 0;
    using Zelk::Common::Manager::DataManager;
    DataManager& store = *DataManager::Instance();
    struct File {
        std::string path;
        void (DataManager::*load)();
    };
    const File files[] = {
        {store.TextDataPath(), &DataManager::LoadTextData},
        {store.QuickSlotDataPath(), &DataManager::LoadQuickSlotData},
        {store.SkillQuickSlotDataPath(), &DataManager::LoadSkillQuickSlotData},
        {store.QuestBookmarkDataPath(), &DataManager::LoadQuestBookmarkData},
        {store.TabActiveDataPath(), &DataManager::LoadTabActiveData},
        {store.OptionDataPath, &DataManager::LoadOptionData},
        {store.OneStoreTxIdDataPath, &DataManager::LoadTxIdData},
        {store.AppleUserIdDataPath, &DataManager::LoadAppleUserId},
    };
    const File& file = files[data[0] % 8];
    std::ofstream(file.path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    // A damaged file is replaced by the default; only a device error may pass to the caller.
    try {
        (store.*file.load)();
    } catch (const std::exception&) {
    }
    return 0;
}

}  // namespace zelk_fuzz
