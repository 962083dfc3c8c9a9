#pragma once

#include "model/report_format.h"
#include "model/report_selection.h"
#include "reports/data_elements.h"

#include <array>
#include <vector>

namespace kg {

// The data dialog's selection and the state of its boxes, kept for the whole run: which
// boxes are checked and greyed and how many checked boxes hold each required one. A
// click on a box that requires others checks and greys them, and their own
// requirements follow; unchecking it releases them. The dialog mirrors this state.
class DataSelection {
public:
    // The types of the points list, 1 to n: whether each is a segment type. The types
    // keep their boxes by number; bit 15 of each mask follows the type's kind.
    void setTypes(const std::vector<bool>& isSegment);
    int typeCount() const { return static_cast<int>(m_isSegment.size()); }
    bool isSegmentType(int type) const { return m_isSegment.at(static_cast<std::size_t>(type - 1)); }

    // The type whose tab is shown; the type boxes act on it.
    void setCurrentType(int type) { m_currentType = type; }
    int currentType() const { return m_currentType; }

    // The user checks or unchecks a box, with the requirements that follow.
    void click(Element element, bool checked);

    bool checked(Element element) const;
    // False while a checked box requires it (greyed).
    bool enabled(Element element) const;
    // How many checked boxes hold a required box; for the boxes that keep a count.
    int holdCount(Element element) const;

    const ReportSelection& selection() const { return m_selection; }

    // Every box unchecked and enabled, every count 0 and no types, as when the points
    // list is cleared.
    void clear();

    // Loads a report format: the boxes of the two fixed tabs are clicked in their order
    // from the format's masks, so requirements and counts come back as by hand, and the
    // types take the format's masks.
    void apply(const ReportFormat& format);

    // The selection under `name`, as a report format keeps it.
    ReportFormat asFormat(const std::string& name) const;

private:
    static constexpr std::size_t noCount = static_cast<std::size_t>(-1);

    void setBox(Element element, int type, bool on);
    bool bit(Element element, int type) const;
    void setBit(Element element, int type, bool on);
    static std::size_t countIndex(Element element);
    void resetFixedBoxes();

    ReportSelection m_selection;
    std::vector<bool> m_isSegment;
    int m_currentType = 1;
    // Greying of the boxes of the two fixed tabs; a type box is greyed while a checked
    // box of its type requires it.
    std::array<bool, elementCount> m_greyed{};
    // Counts for LenEach, LenLongArm, LenShortArm, TotalLen and HetEuEach.
    std::array<int, 5> m_holds{};
};

} // namespace kg
