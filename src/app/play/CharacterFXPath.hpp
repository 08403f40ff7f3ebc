/*
 * Numbers the character effects and maps each number to its template's name.
 */
#pragma once
// The character effect templates ("Prefabs/FX/Character/" followed by the name).

#include <cstdint>
#include <string_view>

enum class CharacterFXPath : int32_t {
    FX_PRF_C_Move = 0,
    FX_PRF_C_Teleport = 1,
    FX_PRF_C_LevelUp = 2,
    FX_PRF_C_Death01 = 3,
    FX_PRF_C_Death02 = 4,
    FX_PRF_M_Death = 5,
    FX_PRF_ST_GetItem = 6,
};

// The view points at a string literal, so it stays valid for the whole run. Each text repeats its
// enumerator's name and must change together with the template's name.
inline std::string_view CharacterFXPathName(CharacterFXPath path) {
    switch (path) {
        case CharacterFXPath::FX_PRF_C_Move: return "FX_PRF_C_Move";
        case CharacterFXPath::FX_PRF_C_Teleport: return "FX_PRF_C_Teleport";
        case CharacterFXPath::FX_PRF_C_LevelUp: return "FX_PRF_C_LevelUp";
        case CharacterFXPath::FX_PRF_C_Death01: return "FX_PRF_C_Death01";
        case CharacterFXPath::FX_PRF_C_Death02: return "FX_PRF_C_Death02";
        case CharacterFXPath::FX_PRF_M_Death: return "FX_PRF_M_Death";
        case CharacterFXPath::FX_PRF_ST_GetItem: return "FX_PRF_ST_GetItem";
    }
    // Reached by a number cast from outside the list; the result is an empty view.
    return {};
}
