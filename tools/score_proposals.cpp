// Scores proposed chromosomes against the ground truth of test spreads, per condition.

#include "proposal_scoring.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kg::scoring;

void usage()
{
    std::fprintf(stderr,
                 "usage: score_proposals TRUTH.json PROPOSALS.json [TRUTH.json PROPOSALS.json]... [--table]\n"
                 "       score_proposals --baseline perfect|shortened TRUTH.json... [--table]\n"
                 "  PROPOSALS.json is what kgtool propose IMAGE --json prints. Prints the figures per\n"
                 "  condition as JSON, or as a Markdown table with --table. The baselines score the truth\n"
                 "  itself, or the truth with each axis cut half a width short at each end.\n"
                 "  A proposal matches a true chromosome when the mean distance between their axes, taken\n"
                 "  both ways, is below half the true width, closest pairs first, one to one. Shares are of\n"
                 "  the true chromosomes: a length is right within 2 %% or 1.5 px, a centromere within 5 %%\n"
                 "  or 3 px along the true axis, whichever is larger. Interactions per 46-chromosome cell:\n"
                 "  2 to propose all and accept, 20 per chromosome missed or wrong, 1 per rejection.\n");
}

QByteArray contents(const std::string& path)
{
    QFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(path + ": " + file.errorString().toStdString());
    return file.readAll();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    bool table = false;
    std::optional<double> baselineTrim;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--table") {
            table = true;
        } else if (argument == "--baseline" && i + 1 < argc) {
            const std::string name = argv[++i];
            if (name != "perfect" && name != "shortened") {
                usage();
                return 2;
            }
            baselineTrim = name == "perfect" ? 0 : 0.5;
        } else if (argument.starts_with("--")) {
            usage();
            return 2;
        } else {
            files.push_back(argument);
        }
    }
    if (files.empty() || (!baselineTrim && files.size() % 2 != 0)) {
        usage();
        return 2;
    }

    std::vector<SpreadScore> scores;
    const std::size_t step = baselineTrim ? 1 : 2;
    for (std::size_t i = 0; i < files.size(); i += step) {
        std::string reading = files[i];
        try {
            const TruthSpread truth = readTruth(contents(files[i]));
            std::vector<Proposal> proposals;
            if (baselineTrim) {
                proposals = baselineProposals(truth, *baselineTrim);
            } else {
                reading = files[i + 1];
                proposals = readProposals(contents(files[i + 1]));
            }
            scores.push_back(scoreSpread(truth, proposals));
        } catch (const std::runtime_error& failure) {
            const std::string message = failure.what();
            std::fprintf(stderr, "score_proposals: %s%s\n",
                         message.starts_with(reading) ? "" : (reading + ": ").c_str(), message.c_str());
            return 2;
        }
    }
    const std::vector<Summary> summaries = summarise(scores);
    if (table)
        std::fputs(summaryTable(summaries).c_str(), stdout);
    else
        std::fputs(summaryJson(summaries).constData(), stdout);
    return 0;
}
