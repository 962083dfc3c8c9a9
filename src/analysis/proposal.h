#pragma once

#include "platform/surface.h"

#include <QImage>
#include <functional>
#include <memory>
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
    ProposalProgress progress;
};

struct ProposalResult {
    // In the order of their first tips, top to bottom, then left to right.
    std::vector<Proposal> proposals;
    bool cancelled = false;
};

// An image made ready for proposals: its grey levels, background flattened, objects found and
// the chromosomes' scale taken. A window keeps one while the user clicks for proposals, so that
// each click costs only its own chromosome.
class ChromosomeFinder {
public:
    // The image as the view holds it (8-bit indexed through its palette's grey, 8- or 16-bit grey,
    // 32-bit colour by its luminance).
    explicit ChromosomeFinder(const QImage& image, Polarity polarity = Polarity::Automatic);
    ~ChromosomeFinder();
    ChromosomeFinder(ChromosomeFinder&&) noexcept;
    ChromosomeFinder& operator=(ChromosomeFinder&&) noexcept;

    // What the image was taken to be, when told Automatic.
    Polarity polarity() const;
    // The same request always gives the same proposals.
    ProposalResult propose(const ProposalRequest& request) const;

private:
    struct Prepared;
    std::unique_ptr<Prepared> m_prepared;
};

// Propose All, or the chromosomes at the request's seeds, in one call.
ProposalResult proposeChromosomes(const QImage& image, const ProposalRequest& request,
                                  Polarity polarity = Polarity::Automatic);

} // namespace kg
