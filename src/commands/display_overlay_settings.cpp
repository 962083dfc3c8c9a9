#include "commands/display_overlay_settings.h"

#include "commands/profile_keys.h"
#include "commands/repaint.h"
#include "commands/user_profiles.h"
#include "model/number_text.h"

#include <cmath>
#include <optional>
#include <utility>

namespace kg {

namespace {

constexpr std::pair<ScaleBarCorner, const char*> cornerNames[] = {
    {ScaleBarCorner::BottomRight, "BottomRight"},
    {ScaleBarCorner::BottomLeft, "BottomLeft"},
    {ScaleBarCorner::TopRight, "TopRight"},
    {ScaleBarCorner::TopLeft, "TopLeft"},
};

// Beyond any field of view, and far from where the float arithmetic of the view would suffer.
constexpr double longestBar = 1e6;

const char* nameOf(ScaleBarCorner corner)
{
    for (const auto& [value, name] : cornerNames)
        if (value == corner)
            return name;
    return cornerNames[0].second;
}

} // namespace

DisplayOverlays storedDisplayOverlays(const SettingsStore& store, const std::string& profileKey)
{
    DisplayOverlays overlays;
    overlays.ShowLengths = store.value(profileKey, "ShowLengths") == "True";
    ScaleBarSetting& bar = overlays.ScaleBar;
    bar.shown = store.value(profileKey, "ScaleBar") == "True";
    const std::optional<double> length = wholeNumber(store.value(profileKey, "ScaleBarLength"));
    if (length && std::isfinite(*length) && *length > 0 && *length <= longestBar)
        bar.micrometres = *length;
    const std::string corner = store.value(profileKey, "ScaleBarCorner");
    for (const auto& [value, name] : cornerNames)
        if (corner == name)
            bar.corner = value;
    const std::optional<double> color = wholeNumber(store.value(profileKey, "ScaleBarColor"));
    if (color && *color >= 0 && *color <= 0xFFFFFF && *color == std::floor(*color))
        bar.color = static_cast<Color>(*color);
    return overlays;
}

void loadDisplayOverlays(Document& doc, Services& services)
{
    const DisplayOverlays stored =
        storedDisplayOverlays(services.settings, profileKeys::userKey(doc.profiles.CurrentUser));
    services.menus.setChecked("mnuShowLengths", stored.ShowLengths);
    if (stored == doc.view.Overlays)
        return;
    doc.view.Overlays = stored;
    if (doc.project.ImageOpen)
        repaint(doc, services);
}

void storeDisplayOverlays(Document& doc, Services& services)
{
    const DisplayOverlays& overlays = doc.view.Overlays;
    const ScaleBarSetting& bar = overlays.ScaleBar;
    storeProfileValue(doc, services, "ShowLengths", profileKeys::flagText(overlays.ShowLengths));
    storeProfileValue(doc, services, "ScaleBar", profileKeys::flagText(bar.shown));
    storeProfileValue(doc, services, "ScaleBarLength", roundTripText(bar.micrometres));
    storeProfileValue(doc, services, "ScaleBarCorner", nameOf(bar.corner));
    storeProfileValue(doc, services, "ScaleBarColor", std::to_string(bar.color));
}

} // namespace kg
