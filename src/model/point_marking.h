#pragma once

#include "model/measuring_context.h"

namespace kg {

// Appends a point record of `code` at the last click and the current traced length,
// with its mark, its undo entry and its circle.
void recordPoint(MeasuringContext& ctx, int code);

// Places a point of user type 1 to 9, closing another open segment stretch first.
void placePoint(MeasuringContext& ctx, int type);

void euchromatinSwitch(MeasuringContext& ctx);
void heterochromatinSwitch(MeasuringContext& ctx);

// The right-click toggle between the two switches.
void toggleChromatin(MeasuringContext& ctx);

// Marks the centromere at the last click, asking before replacing an earlier one.
void markCentromere(MeasuringContext& ctx);

enum class DefineOrigin { PointsMenu, MouseMenu };

// Defines a new user type; from the pop-up menu the new type is placed at once.
void defineType(MeasuringContext& ctx, DefineOrigin origin);

// Forgets all user types.
void clearPointsMenu(MeasuringContext& ctx);

// Shows the menus of user types 1 to PointTypeCount with their captions, all stretches closed.
void showPointTypeMenus(MeasuringContext& ctx);

// Opens or closes the stretch of segment type t; the menu captions follow.
void setStretchOpen(MeasuringContext& ctx, int type, bool open);

// Menu checks and the pop-up caption for chromatin state 1 or 2.
void showChromatinMenus(Menus& menus, int chromatinState);

} // namespace kg
