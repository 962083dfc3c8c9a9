#pragma once

#include "commands/prompts.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kg::test {

// One prompt the code under test showed.
struct Prompt {
    enum class Kind {
        Message,
        Input,
        ReplaceCentromere,
        DefinePointType,
        LocateMissingFile,
        ZoomFactor,
        ErrorWindow,
        InitialSettings,
        OpenFile,
        SaveFile,
        SavePointsFirst,
        EnterText,
        ChooseColor,
        BrowseFolder,
        Preferences,
        DataDialog,
        ChooseReportFormat,
        ChooseDrawing,
        SelectChromosome,
        ScaleBar
    };
    Kind kind = Kind::Message;
    Message message;                // Kind::Message
    std::string prompt;             // Kind::Input
    std::string title;              // Kind::Input
    int typeNumber = 0;             // Kind::DefinePointType
    std::string path;               // Kind::LocateMissingFile: the missing path
    int zoomLevel = 0;              // Kind::ZoomFactor: the level it was preset from
    std::string caption;            // Kind::ErrorWindow
    std::string errorTitle;         // Kind::ErrorWindow
    std::string description;        // Kind::ErrorWindow
    InitialSettingsValues settings; // Kind::InitialSettings: what it showed
    std::string projectName;        // Kind::InitialSettings
    bool modal = false;             // Kind::InitialSettings
    FileDialogRequest file;         // Kind::OpenFile, Kind::SaveFile
    int maximumLength = 0;          // Kind::EnterText, with prompt and title
    std::string startFolder;        // Kind::BrowseFolder
    std::vector<std::string> names; // Kind::ChooseReportFormat
    int finished = 0;               // Kind::SelectChromosome
    ScaleBarSetting scaleBar;       // Kind::ScaleBar: what it was preset from
};

// Every prompt of the program, answered from one queue so that a test scripts them in
// the order the user meets them; every prompt is recorded. A prompt that finds no
// answer of its kind at the front of the queue fails the test, and so does an
// answer left over when the object is destroyed. Only the prompt interfaces are used
// here, so tests of the lower layers link none of the command code.
class ScriptedDialogs : public Dialogs,
                        public MeasuringPrompts,
                        public ProjectPrompts,
                        public ZoomPrompts,
                        public ErrorPrompts,
                        public PreferencesPrompts,
                        public ReportPrompts,
                        public IdiogramPrompts,
                        public ScaleBarPrompts {
public:
    ~ScriptedDialogs() override;

    // This object in every role.
    Prompts asPrompts() { return Prompts{*this, *this, *this, *this, *this, *this, *this, *this, *this}; }

    ScriptedDialogs& answerMessage(MessageAnswer answer = MessageAnswer::Ok);
    ScriptedDialogs& answerInput(std::optional<std::string> text);
    ScriptedDialogs& answerReplaceCentromere(bool replace);
    ScriptedDialogs& answerDefinePointType(std::optional<PointTypeDefinition> definition);
    ScriptedDialogs& answerLocateMissingFile(std::optional<std::string> path);
    ScriptedDialogs& answerZoomFactor(std::optional<int> level);
    // The error window has only OK; this just expects it.
    ScriptedDialogs& expectErrorWindow();
    // Nothing: the user cancels.
    ScriptedDialogs& answerInitialSettings(std::optional<InitialSettingsValues> values);
    // OK with this set ID and magnification, the resolution left as the dialog showed it.
    ScriptedDialogs& answerInitialSettings(const std::string& setId, float magnification);
    // Nothing: the user cancels the file dialog.
    ScriptedDialogs& answerSavePointsFirst(bool save);
    ScriptedDialogs& answerOpenFile(std::optional<std::string> path);
    ScriptedDialogs& answerSaveFile(std::optional<std::string> path);
    // Nothing: the user cancels.
    ScriptedDialogs& answerEnterText(std::optional<std::string> text);
    ScriptedDialogs& answerChooseColor(std::optional<Color> color);
    ScriptedDialogs& answerBrowseFolder(std::optional<std::string> folder);
    // What the user does in frmPrefs, once the dialog has loaded the profile.
    ScriptedDialogs& answerPreferences(std::function<void(PreferencesEditor&)> actions);
    // What the user does in frmData; the result is whether it closes with OK.
    ScriptedDialogs& answerDataDialog(std::function<bool(DataDialogSession&)> actions);
    ScriptedDialogs& answerChooseReportFormat(int chosen);
    // Nothing: the user cancels frmDrawProjects.
    ScriptedDialogs& answerChooseDrawing(std::optional<DrawingChoice> choice);
    ScriptedDialogs& answerSelectChromosome(ChromosomeChoice choice);
    // Nothing: the user cancels the scale bar dialog.
    ScriptedDialogs& answerScaleBar(std::optional<ScaleBarSetting> setting);

    const std::vector<Prompt>& prompts() const { return m_prompts; }
    // The messages shown, in order.
    std::vector<Message> messages() const;
    void clearPrompts() { m_prompts.clear(); }
    bool allAnswered() const { return m_answers.empty(); }

    MessageAnswer message(const Message& message) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    bool replaceCentromere() override;
    std::optional<PointTypeDefinition> definePointType(int number) override;
    std::optional<std::string> locateMissingFile(const std::string& missingPath) override;
    std::optional<int> zoomFactor(int currentLevel) override;
    void errorWindow(const std::string& caption, const std::string& title,
                     const std::string& description) override;
    void initialSettings(const InitialSettingsValues& shown, const std::string& projectName, bool modal,
                         std::function<void(const InitialSettingsValues&)> onOk) override;
    bool savePointsListFirst() override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<std::string> enterText(const std::string& prompt, const std::string& caption,
                                         int maximumLength) override;
    std::optional<Color> chooseColor() override;
    std::optional<std::string> browseFolder(const std::string& startFolder) override;
    void showPreferences(PreferencesEditor& editor) override;
    bool showDataDialog(DataDialogSession& session) override;
    int chooseReportFormat(const std::vector<std::string>& names) override;
    std::optional<DrawingChoice> chooseDrawing() override;
    ChromosomeChoice selectChromosome(int finished) override;
    std::optional<ScaleBarSetting> scaleBar(const ScaleBarSetting& current) override;

private:
    // The same optional-string type answers input boxes and file location, so a
    // located path is wrapped to keep the two apart in the queue.
    struct LocatedPath {
        std::optional<std::string> path;
    };
    struct ErrorWindowSeen {};
    struct SettingsAnswer {
        std::optional<InitialSettingsValues> values;
        bool keepsResolution = false;
    };
    struct SavePointsAnswer {
        bool save = false;
    };
    struct OpenFileAnswer {
        std::optional<std::string> path;
    };
    struct SaveFileAnswer {
        std::optional<std::string> path;
    };
    struct EnterTextAnswer {
        std::optional<std::string> text;
    };
    struct ColorAnswer {
        std::optional<Color> color;
    };
    struct FolderAnswer {
        std::optional<std::string> folder;
    };
    struct PreferencesAnswer {
        std::function<void(PreferencesEditor&)> actions;
    };
    struct DataDialogAnswer {
        std::function<bool(DataDialogSession&)> actions;
    };
    struct ReportFormatAnswer {
        int chosen = 0;
    };
    struct DrawingAnswer {
        std::optional<DrawingChoice> choice;
    };
    struct ScaleBarAnswer {
        std::optional<ScaleBarSetting> setting;
    };
    using Answer =
        std::variant<MessageAnswer, std::optional<std::string>, bool, std::optional<PointTypeDefinition>,
                     LocatedPath, std::optional<int>, ErrorWindowSeen, SettingsAnswer, OpenFileAnswer,
                     SaveFileAnswer, SavePointsAnswer, EnterTextAnswer, ColorAnswer, FolderAnswer,
                     PreferencesAnswer, DataDialogAnswer, ReportFormatAnswer, DrawingAnswer, ChromosomeChoice,
                     ScaleBarAnswer>;

    template <typename T> std::optional<T> next(const char* what);

    std::deque<Answer> m_answers;
    std::vector<Prompt> m_prompts;
};

} // namespace kg::test
