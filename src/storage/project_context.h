#pragma once

#include "measuring_context.h"
#include "project_host.h"
#include "project_state.h"

namespace kg {

// Everything a project command reads and changes.
struct ProjectContext {
    MeasuringContext measuring;
    ProjectState& project;
    ProjectHost& host;
};

} // namespace kg
