#pragma once

#include "platform/surface.h"

#include <QImage>
#include <functional>
#include <optional>
#include <vector>

namespace kg {

// Which way round the image shows its chromosomes; Automatic tells it from the image.
enum class Polarity { Automatic, BrightField, Fluorescence };

// A chromosome the program suggests. It is not part of any project until the user accepts it.
struct Proposal {
    // In image pixels from tip to tip, the tip nearer the centromere first.
    std::vector<PointF> axis;
    double length = 0;
    std::optional<PointF> centromere;
    // The centromere's arc position from the axis's first point; 0 without one.
    double centromereAt = 0;
    double width = 0;      // mean, in pixels
    double confidence = 0; // 0 to 1
};

// How far Propose All has come; returning false asks it to stop.
using ProposalProgress = std::function<bool(int objectsDone, int objectCount)>;

struct ProposalRequest {
    // Axes the user has traced, in image pixels: what lies on them is not proposed again.
    std::vector<std::vector<PointF>> tracedAxes;
    // Only the chromosomes at these points; none means every chromosome of the image.
    std::vector<PointF> seeds;
    Polarity polarity = Polarity::Automatic;
    ProposalProgress progress;
};

struct ProposalResult {
    // In the order of their first tips, top to bottom, then left to right.
    std::vector<Proposal> proposals;
    bool cancelled = false;
};

// Finds the chromosomes of an image as the view holds it (8-bit indexed through its palette's
// grey, 8- or 16-bit grey, 32-bit colour by its luminance). The same input always gives the same
// proposals.
ProposalResult proposeChromosomes(const QImage& image, const ProposalRequest& request);

} // namespace kg
