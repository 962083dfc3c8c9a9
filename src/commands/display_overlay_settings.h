#pragma once

#include "commands/document.h"
#include "commands/services.h"
#include "platform/settings_store.h"

#include <string>

namespace kg {

// The lengths and the scale bar as the profile under `profileKey` keeps them: the values
// "ShowLengths", "ScaleBar" ("True" or "False"), "ScaleBarLength" (µm), "ScaleBarCorner"
// ("BottomRight", "BottomLeft", "TopRight", "TopLeft") and "ScaleBarColor" (a decimal
// 0x00BBGGRR number). A value missing or out of its range gives the default.
DisplayOverlays storedDisplayOverlays(const SettingsStore& store, const std::string& profileKey);

// Loads them from the current profile into the view and the check mark of
// mnuShowLengths; an open image shows what changed.
void loadDisplayOverlays(Document& doc, Services& services);

// Keeps the view's overlays in the current profile.
void storeDisplayOverlays(Document& doc, Services& services);

} // namespace kg
