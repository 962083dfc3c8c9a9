#include "kgtool/proposed_project.h"

#include "commands/proposal_replay.h"
#include "model/completion.h"
#include "model/unattended_measuring.h"

#include <QFileInfo>

namespace kg::tool {

MeasuringSet proposedProject(const std::string& imagePath, std::optional<double> imageResolution,
                             std::optional<float> magnification, const std::vector<Proposal>& proposals,
                             double minConfidence)
{
    UnattendedMeasuring measuring;
    MeasuringSet& set = measuring.set;
    MeasuringContext& ctx = measuring.ctx;

    installBuiltInPointTypes(set);
    const QFileInfo image(QString::fromStdString(imagePath));
    set.ImagePath = image.absoluteFilePath().toStdString();
    set.SetID = image.completeBaseName().toStdString();
    if (imageResolution)
        set.ImageResolution = static_cast<float>(*imageResolution);
    set.Magnification = magnification.value_or(-1.0f);
    set.ChromosomeDone = true;
    prepareChromosome(ctx);
    for (const Proposal& proposal : proposals) {
        if (proposal.confidence < minConfidence)
            continue;
        traceProposal(ctx, proposal);
        if (set.SetFull)
            break;
    }
    return set;
}

} // namespace kg::tool
