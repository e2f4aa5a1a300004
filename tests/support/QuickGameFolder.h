#pragma once
// A game folder for the window tests: the initial files and settings that
// play quickly and silently (no card flights, the fastest speed, no sound or
// music), with any further change a test needs.

#include <filesystem>
#include <functional>

#include "storage/InitialFiles.h"
#include "storage/Settings.h"

namespace quor::testing {

inline bool WriteQuickGameFolder(const std::filesystem::path& folder,
                                 const std::function<void(TSettings&)>& adjust = {}) {
    if (!WriteInitialFiles(folder).failed.empty()) return false;
    TSettings quick = DefaultSettings();
    quick.AnimateCards = false;
    quick.Speed = 6;
    quick.SoundOn = false;
    quick.MusicOn = false;
    if (adjust) adjust(quick);
    return SaveSettings(folder / "Quor.ini", quick, false) == SaveResult::Saved;
}

} // namespace quor::testing
