#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace kg::test {

ScriptedDialogs::~ScriptedDialogs()
{
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted answer(s) were never asked for";
}

ScriptedDialogs& ScriptedDialogs::answerMessage(MessageAnswer answer)
{
    m_answers.emplace_back(answer);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerInput(std::optional<std::string> text)
{
    m_answers.emplace_back(std::move(text));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerReplaceCentromere(bool replace)
{
    m_answers.emplace_back(replace);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerDefinePointType(std::optional<PointTypeDefinition> definition)
{
    m_answers.emplace_back(std::move(definition));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerLocateMissingFile(std::optional<std::string> path)
{
    m_answers.emplace_back(LocatedPath{std::move(path)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerScaleBar(std::optional<ScaleBarSetting> setting)
{
    m_answers.emplace_back(ScaleBarAnswer{setting});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerZoomFactor(std::optional<int> level)
{
    m_answers.emplace_back(level);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectErrorWindow()
{
    m_answers.emplace_back(ErrorWindowSeen{});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerInitialSettings(std::optional<InitialSettingsValues> values)
{
    m_answers.emplace_back(SettingsAnswer{std::move(values)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerInitialSettings(const std::string& setId, float magnification)
{
    m_answers.emplace_back(SettingsAnswer{InitialSettingsValues{setId, magnification, 0, {}}, true});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerSavePointsFirst(bool save)
{
    m_answers.emplace_back(SavePointsAnswer{save});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerOpenFile(std::optional<std::string> path)
{
    m_answers.emplace_back(OpenFileAnswer{std::move(path)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerSaveFile(std::optional<std::string> path)
{
    m_answers.emplace_back(SaveFileAnswer{std::move(path)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerEnterText(std::optional<std::string> text)
{
    m_answers.emplace_back(EnterTextAnswer{std::move(text)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerChooseColor(std::optional<Color> color)
{
    m_answers.emplace_back(ColorAnswer{color});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerBrowseFolder(std::optional<std::string> folder)
{
    m_answers.emplace_back(FolderAnswer{std::move(folder)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerPreferences(std::function<void(PreferencesEditor&)> actions)
{
    m_answers.emplace_back(PreferencesAnswer{std::move(actions)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerDataDialog(std::function<bool(DataDialogSession&)> actions)
{
    m_answers.emplace_back(DataDialogAnswer{std::move(actions)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerChooseReportFormat(int chosen)
{
    m_answers.emplace_back(ReportFormatAnswer{chosen});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerChooseDrawing(std::optional<DrawingChoice> choice)
{
    m_answers.emplace_back(DrawingAnswer{choice});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerSelectChromosome(ChromosomeChoice choice)
{
    m_answers.emplace_back(choice);
    return *this;
}

std::vector<Message> ScriptedDialogs::messages() const
{
    std::vector<Message> shown;
    for (const Prompt& prompt : m_prompts) {
        if (prompt.kind == Prompt::Kind::Message)
            shown.push_back(prompt.message);
    }
    return shown;
}

template <typename T> std::optional<T> ScriptedDialogs::next(const char* what)
{
    if (m_answers.empty() || !std::holds_alternative<T>(m_answers.front())) {
        ADD_FAILURE() << "unexpected prompt: " << what;
        return std::nullopt;
    }
    T answer = std::get<T>(m_answers.front());
    m_answers.pop_front();
    return answer;
}

MessageAnswer ScriptedDialogs::message(const Message& message)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::Message;
    prompt.message = message;
    m_prompts.push_back(prompt);
    return next<MessageAnswer>(("message \"" + message.title + "\": " + message.text).c_str())
        .value_or(MessageAnswer::Cancel);
}

std::optional<std::string> ScriptedDialogs::input(const std::string& promptText, const std::string& title,
                                                  const std::string&)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::Input;
    prompt.prompt = promptText;
    prompt.title = title;
    m_prompts.push_back(prompt);
    return next<std::optional<std::string>>(("input box: " + promptText).c_str()).value_or(std::nullopt);
}

bool ScriptedDialogs::replaceCentromere()
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::ReplaceCentromere;
    m_prompts.push_back(prompt);
    return next<bool>("replace centromere").value_or(false);
}

std::optional<PointTypeDefinition> ScriptedDialogs::definePointType(int number)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::DefinePointType;
    prompt.typeNumber = number;
    m_prompts.push_back(prompt);
    return next<std::optional<PointTypeDefinition>>("define point type").value_or(std::nullopt);
}

std::optional<std::string> ScriptedDialogs::locateMissingFile(const std::string& missingPath)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::LocateMissingFile;
    prompt.path = missingPath;
    m_prompts.push_back(prompt);
    const std::optional<LocatedPath> answer =
        next<LocatedPath>(("locate missing file " + missingPath).c_str());
    return answer ? answer->path : std::nullopt;
}

std::optional<ScaleBarSetting> ScriptedDialogs::scaleBar(const ScaleBarSetting& current)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::ScaleBar;
    prompt.scaleBar = current;
    m_prompts.push_back(prompt);
    return next<ScaleBarAnswer>("scale bar").value_or(ScaleBarAnswer{}).setting;
}

std::optional<int> ScriptedDialogs::zoomFactor(int currentLevel)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::ZoomFactor;
    prompt.zoomLevel = currentLevel;
    m_prompts.push_back(prompt);
    return next<std::optional<int>>("zoom factor").value_or(std::nullopt);
}

void ScriptedDialogs::errorWindow(const std::string& caption, const std::string& title,
                                  const std::string& description)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::ErrorWindow;
    prompt.caption = caption;
    prompt.errorTitle = title;
    prompt.description = description;
    m_prompts.push_back(prompt);
    next<ErrorWindowSeen>(("error window " + caption).c_str());
}

void ScriptedDialogs::initialSettings(const InitialSettingsValues& shown, const std::string& projectName,
                                      bool modal, std::function<void(const InitialSettingsValues&)> onOk)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::InitialSettings;
    prompt.settings = shown;
    prompt.projectName = projectName;
    prompt.modal = modal;
    m_prompts.push_back(prompt);
    const std::optional<SettingsAnswer> answer = next<SettingsAnswer>("initial settings");
    if (!answer || !answer->values)
        return;
    InitialSettingsValues confirmed = *answer->values;
    if (answer->keepsResolution)
        confirmed.imageResolution = shown.imageResolution;
    onOk(confirmed);
}

bool ScriptedDialogs::savePointsListFirst()
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::SavePointsFirst;
    m_prompts.push_back(prompt);
    const std::optional<SavePointsAnswer> answer = next<SavePointsAnswer>("save points list first");
    return answer && answer->save;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::OpenFile;
    prompt.file = request;
    m_prompts.push_back(prompt);
    const std::optional<OpenFileAnswer> answer =
        next<OpenFileAnswer>(("open file: " + request.title).c_str());
    return answer ? answer->path : std::nullopt;
}

std::optional<std::string> ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::SaveFile;
    prompt.file = request;
    m_prompts.push_back(prompt);
    const std::optional<SaveFileAnswer> answer =
        next<SaveFileAnswer>(("save file: " + request.title).c_str());
    return answer ? answer->path : std::nullopt;
}

std::optional<std::string> ScriptedDialogs::enterText(const std::string& promptText,
                                                      const std::string& caption, int maximumLength)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::EnterText;
    prompt.prompt = promptText;
    prompt.title = caption;
    prompt.maximumLength = maximumLength;
    m_prompts.push_back(prompt);
    const std::optional<EnterTextAnswer> answer =
        next<EnterTextAnswer>(("text entry: " + promptText).c_str());
    return answer ? answer->text : std::nullopt;
}

std::optional<Color> ScriptedDialogs::chooseColor()
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::ChooseColor;
    m_prompts.push_back(prompt);
    const std::optional<ColorAnswer> answer = next<ColorAnswer>("colour choice");
    return answer ? answer->color : std::nullopt;
}

std::optional<std::string> ScriptedDialogs::browseFolder(const std::string& startFolder)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::BrowseFolder;
    prompt.startFolder = startFolder;
    m_prompts.push_back(prompt);
    const std::optional<FolderAnswer> answer = next<FolderAnswer>("folder browser");
    return answer ? answer->folder : std::nullopt;
}

void ScriptedDialogs::showPreferences(PreferencesEditor& editor)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::Preferences;
    m_prompts.push_back(prompt);
    const std::optional<PreferencesAnswer> answer = next<PreferencesAnswer>("preferences");
    if (answer && answer->actions)
        answer->actions(editor);
}

bool ScriptedDialogs::showDataDialog(DataDialogSession& session)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::DataDialog;
    m_prompts.push_back(prompt);
    const std::optional<DataDialogAnswer> answer = next<DataDialogAnswer>("data dialog");
    return answer && answer->actions && answer->actions(session);
}

int ScriptedDialogs::chooseReportFormat(const std::vector<std::string>& names)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::ChooseReportFormat;
    prompt.names = names;
    m_prompts.push_back(prompt);
    const std::optional<ReportFormatAnswer> answer = next<ReportFormatAnswer>("report format chooser");
    return answer ? answer->chosen : 0;
}

std::optional<DrawingChoice> ScriptedDialogs::chooseDrawing()
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::ChooseDrawing;
    m_prompts.push_back(prompt);
    const std::optional<DrawingAnswer> answer = next<DrawingAnswer>("drawing choice");
    return answer ? answer->choice : std::nullopt;
}

ChromosomeChoice ScriptedDialogs::selectChromosome(int finished)
{
    Prompt prompt;
    prompt.kind = Prompt::Kind::SelectChromosome;
    prompt.finished = finished;
    m_prompts.push_back(prompt);
    return next<ChromosomeChoice>("chromosome chooser").value_or(ChromosomeChoice{});
}

} // namespace kg::test
