#include "platform/menu_tree.h"

namespace kg {

std::string indexedName(const std::string& base, int index)
{
    return base + "(" + std::to_string(index) + ")";
}

namespace {

MenuNode item(std::string name, std::string caption, std::string shortcut = {})
{
    MenuNode node;
    node.name = std::move(name);
    node.caption = std::move(caption);
    node.shortcut = std::move(shortcut);
    return node;
}

MenuNode hidden(MenuNode node)
{
    node.visible = false;
    return node;
}

MenuNode disabled(MenuNode node)
{
    node.enabled = false;
    return node;
}

MenuNode checked(MenuNode node)
{
    node.checked = true;
    return node;
}

MenuNode separator(std::string name)
{
    MenuNode node;
    node.name = std::move(name);
    node.separator = true;
    return node;
}

MenuNode menu(std::string name, std::string caption, std::vector<MenuNode> children)
{
    MenuNode node = item(std::move(name), std::move(caption));
    node.children = std::move(children);
    return node;
}

// Open Recent: one item per remembered project, shown as the list fills, and Clear List.
// The menu is greyed until a project is remembered.
MenuNode recentProjectsMenu()
{
    std::vector<MenuNode> items;
    for (int k = 1; k <= recentProjectItems; ++k)
        items.push_back(hidden(item(indexedName("mnuRecent", k), "")));
    items.push_back(separator("mnuBlankRecent"));
    items.push_back(item("mnuRecentClear", "&Clear List"));
    return disabled(menu("mnuRecent", "Open &Recent", std::move(items)));
}

std::vector<MenuNode> buildTree()
{
    std::vector<MenuNode> tree;

    tree.push_back(menu("MnuFile", "&File",
                        {
                            item("mnuNewProject", "Create &New Project...", "Ctrl+N"),
                            item("mnuOpenProject", "&Open Existing Project...", "Ctrl+O"),
                            recentProjectsMenu(),
                            hidden(separator("mnuBlank19")),
                            hidden(item("mnuSaveProject", "&Save Project", "Ctrl+S")),
                            hidden(item("mnuSaveProjectAs", "Save Project &As...", "Ctrl+Shift+S")),
                            hidden(separator("mnuBlank17")),
                            hidden(item("mnuOpenPoints", "Op&en Points File...")),
                            hidden(item("mnuSavePoints", "Save &Points File  (New File)")),
                            hidden(item("mnuSavePointsAs", "Sa&ve Copy of Points File...")),
                            hidden(separator("mnuBlank18")),
                            hidden(item("mnuNotes", "Co&mments...", "Ctrl+M")),
                            hidden(item("mnuData", "&Data...", "Ctrl+D")),
                            separator("mnuBlankRevert"),
                            hidden(item("mnuDraw", "D&raw...")),
                            hidden(item("mnuKaryotype", "&Karyotype...")),
                            hidden(item("mnuKaryogram", "Karyo&gram...")),
                            // Draw Batch needs no open project, so it is there from the start.
                            item("mnuDrawBatch", "Draw Batch"),
                            separator("mnuBlankDraw"),
                            item("mnuPrefs", "User Pre&ferences..."),
                            separator("mnuBlankExit"),
                            item("mnuExit", "E&xit", "Ctrl+Q"),
                        }));

    tree.push_back(hidden(menu("mnuImage", "&Image",
                               {
                                   item("mnuAutoScroll", "Disable A&utomatic Scrolling", "Ctrl+V"),
                                   separator("mnuBlankImage1"),
                                   item("mnuAddText", "&Add Text..."),
                                   separator("mnuBlankImage2"),
                                   item("mnuZoomIn", "Zoom &In"),
                                   item("mnuZoomOut", "Zoom &Out"),
                                   item("mnuZoomFactor", "Zoom &Factor..."),
                                   item("mnuFitToWindow", "Fit to &Window", "Ctrl+0"),
                                   separator("mnuBlankImageLevels"),
                                   item("mnuBrightnessContrast", "&Brightness and Contrast..."),
                                   item("mnuCalibrate", "&Calibrate..."),
                                   item("mnuScaleBar", "&Scale Bar..."),
                                   separator("mnuBlankImage3"),
                                   item("mnuImageHideTracing", "Hide Old &Tracing"),
                                   item("mnuImageHideText", "&Hide Old Text"),
                                   separator("mnuBlankImage4"),
                                   hidden(item("mnuSaveImageAs", "Save Copy of Composite I&mage")),
                                   item("mnuImageSaveTracing", "Save Copy of T&racing"),
                               })));

    tree.push_back(hidden(menu("mnuView", "&View",
                               {
                                   item("mnuMeasurements", "&Measurements"),
                                   item("mnuShowLengths", "Show &Lengths"),
                               })));

    tree.push_back(hidden(menu("mnuSet", "&Set",
                               {
                                   item("mnuRestartSet", "&Restart Set"),
                                   item("MnuInit", "&Initial Settings..."),
                               })));

    tree.push_back(
        hidden(menu("mnuChromosome", "&Chromosome",
                    {
                        item("mnuBackspace", "&Undo Segment", "Del"),
                        disabled(hidden(item("mnuSkipSeg", "&Skip Segment"))),
                        item("mnuRestart", "&Restart Chromosome Number..."),
                        item("mnuDeleteChromosome", "&Delete Chromosome..."),
                        disabled(item("mnuUndoDelete", "Undo De&lete")),
                        separator("mnuBlankChromosome"),
                        checked(item("mnuEuchromatin", "&Euchromatin", "Ctrl+E")),
                        item("mnuHeterochromatin", "&Heterochromatin", "Ctrl+H"),
                        item("mnuCentromere", "&Centromere", "Ctrl+C"),
                        item("mnuFinish", "&Finish", "Ctrl+F"),
                        separator("mnuBlankPropose"),
                        item("mnuProposeAtClick", "&Propose at Click", "Ctrl+P"),
                        item("mnuProposeAll", "Propose &All", "Ctrl+Shift+P"),
                        disabled(item("mnuAcceptAllProposals", "Accep&t All Proposals")),
                        disabled(hidden(item("mnuDisplayChromosomeNow", "Display Now"))),
                        checked(disabled(hidden(item("mnuEnableChromosomeDisplay", "Enable Display")))),
                    })));

    std::vector<MenuNode> points{
        item("mnuNewP", "Define &New Type...", "F12"),
        hidden(separator("mnuBlankImportant")),
    };
    for (int k = 1; k <= 9; ++k) {
        std::string key = "F";
        key += std::to_string(k);
        points.push_back(hidden(item(indexedName("mnuP", k), "", key)));
    }
    tree.push_back(hidden(menu("mnuChromosomePoints", "&Points", std::move(points))));

    tree.push_back(hidden(menu("mnuIdiogram", "I&diogram",
                               {
                                   item("mnuDisplayIdiogram", "&Display Idiogram", "Ctrl+I"),
                                   item("mnuPrintIdiogram", "Print &Idiogram"),
                                   item("mnuCentromereSize", "Centromere size"),
                                   item("mnuPointSize", "Point size"),
                               })));

    tree.push_back(menu("mnuHelp", "&Help",
                        {
                            item("mnuHelpTopics", "Help at the &KG Website"),
                            separator("mnuBlankHelp1"),
                            item("mnuCiting", "&Citing Karyographer"),
                            separator("mnuBlankHelp2"),
                            item("mnuAbout", "&About Karyographer"),
                        }));

    std::vector<MenuNode> mouse{
        item("mnuHetEu", "Begin Heterochromatin"),
        item("mnuMouseCent", "Centromere"),
        separator("mnuBlank10"),
    };
    for (int k = 1; k <= 9; ++k)
        mouse.push_back(hidden(item(indexedName("mnuPoints", k), "")));
    mouse.push_back(hidden(separator("mnuBlank57")));
    mouse.push_back(item("mnuNewPoint", "(Define New Point Type)"));
    MenuNode mouseMenu = menu("mnuMouse", "", std::move(mouse));
    mouseMenu.popup = true;
    tree.push_back(std::move(mouseMenu));

    return tree;
}

} // namespace

const std::vector<MenuNode>& menuTree()
{
    static const std::vector<MenuNode> tree = buildTree();
    return tree;
}

} // namespace kg
