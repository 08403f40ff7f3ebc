#pragma once
// The fuzz targets: each takes one input as the outside world could hand it to the client
// and runs it through the code that reads it. A read error (an exception) is an expected
// outcome; a crash, a sanitizer report or a hang is a finding.
//
// Every target is built into the libFuzzer programs (fuzz_<name>, with ZELK_FUZZ on and
// clang) and into an ordinary test of every build, which runs the saved input files under
// fuzz/corpus/<name>/ through it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zelk_fuzz {

using Target = int (*)(const uint8_t* data, std::size_t size);

struct NamedTarget {
    std::string_view name;  // also the corpus folder's name
    Target run;
};

// Answer bodies for every mapped answer code: decode, the JSON log form, the hand-over.
int AnswerRecords(const uint8_t* data, std::size_t size);
// The nine meta-data table readers and the cache-file reader.
int MetaDataTables(const uint8_t* data, std::size_t size);
// The eight user-data files.
int UserDataFiles(const uint8_t* data, std::size_t size);
// The build-settings file.
int BuildSettingsFile(const uint8_t* data, std::size_t size);
// The channel list.
int ChannelList(const uint8_t* data, std::size_t size);
// The authoring model's JSON reader.
int AuthoringJson(const uint8_t* data, std::size_t size);

std::span<const NamedTarget> AllTargets();

// Points the resource root and the data folder at fixed places and quiets the log; each
// target calls it first (cheap after the first call).
void SetUpOnce();

}  // namespace zelk_fuzz
