// The libFuzzer entry of one target; ZELK_FUZZ_TARGET names the target's function.

#include "targets/FuzzTargets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    return zelk_fuzz::ZELK_FUZZ_TARGET(data, size);
}
