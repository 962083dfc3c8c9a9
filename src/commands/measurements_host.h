#pragma once

#include "model/measurement_table.h"

namespace kg {

// The measurements table's window as the commands see it.
class MeasurementsHost {
public:
    virtual ~MeasurementsHost() = default;

    // Whether the window is on the screen: only then does it follow the open project.
    virtual bool isShown() const = 0;
    virtual void showWindow() = 0;

    virtual void showTable(const MeasurementTable& table) = 0;
};

} // namespace kg
