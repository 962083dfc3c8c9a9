#pragma once

#include "model/measuring_prompts.h"
#include "platform/dialogs.h"

#include <deque>
#include <stdexcept>

namespace kg {

// Dialogs for commands that run without a user, as the sample generator and the
// benchmarks run them: notices are acknowledged, type definitions come from a queue,
// and any other question is an error.
class UnattendedDialogs : public Dialogs, public MeasuringPrompts {
public:
    void queueDefinition(const PointTypeDefinition& definition) { m_definitions.push_back(definition); }

    MessageAnswer message(const Message&) override { return MessageAnswer::Ok; }
    std::optional<std::string> input(const std::string& prompt, const std::string&,
                                     const std::string&) override
    {
        throw std::logic_error("unattended input box: " + prompt);
    }
    bool replaceCentromere() override { throw std::logic_error("unattended centromere question"); }
    std::optional<PointTypeDefinition> definePointType(int) override
    {
        if (m_definitions.empty())
            throw std::logic_error("unattended type definition without a queued answer");
        PointTypeDefinition next = m_definitions.front();
        m_definitions.pop_front();
        return next;
    }
    std::optional<std::string> openFile(const FileDialogRequest& request) override
    {
        throw std::logic_error("unattended file dialog: " + request.title);
    }
    std::optional<std::string> saveFile(const FileDialogRequest& request) override
    {
        throw std::logic_error("unattended file dialog: " + request.title);
    }

    std::optional<std::string> enterText(const std::string& prompt, const std::string&, int) override
    {
        throw std::logic_error("unattended text entry: " + prompt);
    }
    std::optional<Color> chooseColor() override { throw std::logic_error("unattended colour choice"); }
    std::optional<std::string> browseFolder(const std::string&) override
    {
        throw std::logic_error("unattended folder browser");
    }

private:
    std::deque<PointTypeDefinition> m_definitions;
};

} // namespace kg
