#include "kgtool/karyotype_idiogram.h"
#include "kgtool/project_loading.h"
#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "commands/file_messages.h"
#include "commands/idiogram_commands.h"
#include "figures/figure_output.h"
#include "figures/idiogram_picture_file.h"
#include "idiogram/idiogram_drawing.h"
#include "idiogram/recorded_picture.h"
#include "platform/app_error.h"
#include "storage/batch_file.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

namespace kg::tool {

namespace {

// The idiogram window without a window: problems go to standard error, and a data error
// starts the picture afresh as closing the window does.
class PictureHost : public IdiogramHost {
public:
    IdiogramSurface& surface() override { return *m_picture; }
    void discardWindow() override { m_picture = std::make_unique<RecordedPicture>(); }
    void showWindow() override {}
    void dataError(int chromosome) override
    {
        printMessage(idiogramDataErrorMessage(chromosome));
        m_failed = true;
    }
    const RecordedPicture& picture() const { return *m_picture; }
    bool failed() const { return m_failed; }

private:
    std::unique_ptr<RecordedPicture> m_picture = std::make_unique<RecordedPicture>();
    bool m_failed = false;
};

struct IdiogramOptions {
    std::string project;
    std::string batch;
    std::string projectsDir;
    std::string output;
    bool markingOrder = false;
};

std::optional<std::string> parse(const std::vector<std::string>& arguments, IdiogramOptions& options)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--batch" && hasValue)
            options.batch = arguments[++i];
        else if (argument == "--projects-dir" && hasValue)
            options.projectsDir = arguments[++i];
        else if (argument == "-o" && hasValue)
            options.output = arguments[++i];
        else if (argument == "--marking-order")
            options.markingOrder = true;
        else if (options.project.empty() && !argument.starts_with("-"))
            options.project = argument;
        else
            return "idiogram: unexpected argument '" + argument + "'";
    }
    if (options.output.empty())
        return "idiogram: give -o OUT.bmp, OUT.svg, OUT.pdf or OUT.png";
    if (!figureFormatOf(options.output))
        return "idiogram: the output '" + options.output + "' ends in none of .bmp, .svg, .pdf, .png, .tif";
    if (options.project.empty() == options.batch.empty())
        return "idiogram: give either FILE.kgx or --batch FILE.txt [--projects-dir DIR]";
    return std::nullopt;
}

// Draws the batch; returns whether every entry could be drawn.
bool drawBatchFile(PictureHost& host, const IdiogramOptions& options)
{
    const BatchFile batch = parseBatchFile(readBatchFile(options.batch));
    bool complete = batch.problems.empty();
    for (const BatchProblem& problem : batch.problems)
        std::cerr << "kgtool: line " << problem.line << " of the batch file: " << problem.text << '\n';
    for (const BatchEntry& entry : batch.entries) {
        const BatchProjectPlace place = findBatchProject(entry.project, options.projectsDir, options.batch);
        LoadedProject loaded;
        try {
            if (place.path.empty())
                throw FileNotFoundError(place.lookedText());
            loaded = loadProject(place.path, "");
        } catch (const std::exception& error) {
            std::cerr << "kgtool: line " << entry.line << " of the batch file: the project " << entry.project
                      << " could not be read: " << error.what() << '\n';
            complete = false;
            continue;
        }
        const int finished = loaded.set.finishedChromosomes();
        for (const int chromosome : entry.chromosomes) {
            if (chromosome < 1 || chromosome > finished) {
                std::cerr << "kgtool: line " << entry.line << " of the batch file: project " << entry.project
                          << " has no chromosome " << chromosome << " (it has " << finished << ")\n";
                complete = false;
                continue;
            }
            drawComparedChromosome(host, loaded.set, colors::cyan, chromosome);
        }
    }
    return complete;
}

int idiogram(const std::vector<std::string>& arguments)
{
    if (std::find(arguments.begin(), arguments.end(), "--karyotype") != arguments.end())
        return karyotypeIdiogram(arguments);
    IdiogramOptions options;
    if (const std::optional<std::string> problem = parse(arguments, options)) {
        std::cerr << "kgtool: " << *problem << '\n';
        return usageError;
    }
    PictureHost host;
    drawIdiogramScale(host.surface());
    bool complete = true;
    if (options.batch.empty()) {
        LoadedProject loaded;
        try {
            loaded = loadProject(options.project, "");
        } catch (const FormatError& error) {
            return refuseFile(problemsOpeningFileMessage(), error);
        }
        if (!drawCurrentSet(host, loaded.set, colors::cyan, !options.markingOrder)) {
            std::cerr << "kgtool: idiogram: the project has no measured length to draw\n";
            return refused;
        }
    } else {
        complete = drawBatchFile(host, options);
    }
    writeIdiogramPicture(options.output, host.picture());
    return complete && !host.failed() ? succeeded : refused;
}

const SubcommandRegistration registration{{"idiogram", "FILE.kgx ...",
                                           "Draw the idiogram of the project's chromosomes (rank\n"
                                           "order, or --marking-order): -o OUT.bmp, .svg, .pdf or .png.\n"
                                           "With --batch FILE.txt [--projects-dir DIR], draw the\n"
                                           "chromosomes a batch file names instead, each project looked\n"
                                           "for in DIR and then beside the batch file.\n"
                                           "With --karyotype FILE.kgx... [--label T] (repeated for more\n"
                                           "rows) [--ploidy N] [--relative] [--dpi N] [--title T], draw\n"
                                           "the karyotype idiogram: a bar per group of homologues, mean\n"
                                           "+- SD over the cells' chromosomes, in um or % of the haploid\n"
                                           "set; -o OUT.svg, .pdf, .png, .tif or .bmp. Each project's\n"
                                           "NAME.kgx.groups is its pairing when it fits (--no-groups:\n"
                                           "never); --groups FILE, for one project, must fit.",
                                           0, idiogram, true}};

} // namespace

} // namespace kg::tool
