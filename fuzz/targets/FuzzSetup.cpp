/*
 * Gives the fuzz targets their process-wide setup, done once however many inputs follow, and the
 * table that lists them by name.
 */
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include <spdlog/spdlog.h>
#include <unistd.h>

#include "FuzzTargets.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Resources.hpp"

namespace zelk_fuzz {

void SetUpOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Read errors are logged by the code under test; thousands of inputs a second
        // would only fill the output.
        spdlog::set_level(spdlog::level::off);
        engine::Resources::SetRoot(ZELK_RESOURCE_DIR);
        // The process id keeps targets running in parallel out of each other's files.
        const auto folder = std::filesystem::temp_directory_path() / ("zelk-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetForTests(folder);
        // atexit takes a plain function, so the lambda cannot capture the path. The static is
        // built before the handler is registered, and is therefore still alive when the handler
        // runs.
        static const std::filesystem::path made = folder;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
    });
}

std::span<const NamedTarget> AllTargets() {
    static const NamedTarget targets[] = {
        {"answer_records", &AnswerRecords}, {"metadata_tables", &MetaDataTables}, {"userdata_files", &UserDataFiles},
        {"build_settings", &BuildSettingsFile}, {"channel_list", &ChannelList},   {"authoring_json", &AuthoringJson},
    };
    return targets;
}

}  // namespace zelk_fuzz
