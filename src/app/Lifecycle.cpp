#include "app/Lifecycle.h"

#include "app/BaseListOps.h"
#include "app/CommandLine.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/MenuTable.h"
#include "app/SessionRecovery.h"
#include "app/SpeechOption.h"
#include "app/Window.h"
#include "core/Files.h"
#include "core/Numbers.h"
#include "core/Parallel.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "structure/FieldListEditor.h"

namespace zemal {

void Lifecycle::Startup(const std::string& commandLine) {
    AppState& s = w_.state;
    if (!prepareWorkingFolder() || !readConfiguration()) return;
    s.openBaseCount = 1;
    s.currentBaseSlot = 1;
    w_.viewState.viewMode = 1;

    std::string first = cutLongExtension(takeCommandLine(commandLine));
    // A save stopped half-way is completed before the base's files are looked for.
    if (!isUntitledName(first) && !FolderOf(first).empty()) finishPlacements(FolderOf(first));
    if (!FichierExiste(first)) first = std::string(UntitledName);
    if (!isUntitledName(first)) {
        s.config.record(1).Nom = first;
        w_.bases.OpenBasesAtLaunch(1);
    } else {
        w_.fieldList.NouveauFichier();
        if (s.ended) return;
    }
    setFileCaptions();
    w_.bases.RefreshBaseMenus();
    lookUpCalledCard();
}

// Two programs on one working folder would take each other's working copies for their own. The
// second one says so and ends before it reads or writes anything there. Before this run writes
// anything in it, the working folder tells whether the last run ended normally.
bool Lifecycle::prepareWorkingFolder() {
    AppState& s = w_.state;
    s.programFolder = WithTrailingBackslash(s.programFolder);
    s.workingFolder = WithTrailingBackslash(s.programFolder + "travail");
    s.workingTempFile = s.workingFolder + "travail.txt";
    createFolder(s.workingFolder);
    if (workingFolderLock_.take(s.workingFolder) == FolderLock::Outcome::HeldElsewhere) {
        w_.platform().messageBox(alreadyRunningMessage(s.programFolder), MsgButtons::Ok,
                                 MsgAnswer::Ok);
        s.ended = true;
        s.exitStatus = 0;
        return false;
    }
    finishPlacements(s.workingFolder);
    s.leftoverWorkingFiles = leftoverWorkingFiles(s.workingFolder);
    writeSessionMarker(s.workingFolder);
    return true;
}

bool Lifecycle::readConfiguration() {
    AppState& s = w_.state;
    Controls& c = w_.controls();
    s.configPath = s.programFolder + std::string(kConfigFileName);
    s.config = ConfigTable(s.programFolder);
    readConfigFile(s.configPath, s.config);
    ConfigOptions o = normaliseConfig(s.config);

    c.fontName = s.config.record(kScreenFont).Nom;
    c.fontSize = s.config.record(kScreenFont).Valeur;
    c.textColour = o.textColour.value_or(-1);
    c.backColour = o.backgroundColour.value_or(-1);
    s.launchCount = o.LaunchCount;
    changedMenu(c, "mnuDeuxFichiers").caption =
        launchCountCaption(s.config.record(kLaunchAndDayName).Nom);
    s.dayNameOnDates = o.dayNameShown;
    changedMenu(c, "mnuNomDuJour").checked = o.dayNameShown;
    if (!applyDefaultFolder()) return false;
    w_.viewState.showFieldNames = o.ShowFieldNames;
    s.sortingOn = o.sortingOn;
    MenuItem& sorting = changedMenu(c, "mnuTriAlpha");
    sorting.checked = o.sortingOn;
    sorting.caption = sortingCaption(o.sortingOn);
    // Nothing uses these folders yet at start-up; a folder that cannot be made is not a reason
    // to refuse to start.
    createFolder(s.defaultFolder);
    s.trashFolder = WithTrailingBackslash(s.defaultFolder + "corbeille");
    createFolder(s.trashFolder);
    w_.viewState.prefixMode = o.PositionBySuccessiveLetters;
    applySpeechOption(w_);
    return true;
}

bool Lifecycle::applyDefaultFolder() {
    AppState& s = w_.state;
    const std::string nom = s.config.record(kFolderAndPosition).Nom;
    if (nom.empty()) {
        s.defaultFolder = s.programFolder;
        ChooseDefaultFolder();
    } else if (!plausiblePath(nom) || !folderExists(WithoutTrailingBackslash(nom))) {
        MsgAnswer a = w_.platform().messageBox(
            "Le dossier de stockage " + readablePath(nom) + " est absent, continuez ?",
            MsgButtons::YesNo, MsgAnswer::Yes);
        if (a != MsgAnswer::Yes) {
            s.ended = true;
            s.exitStatus = 0;
            return false;
        }
        s.defaultFolder = s.programFolder;
    } else {
        s.defaultFolder = WithTrailingBackslash(nom);
    }
    changedMenu(w_.controls(), "mnuDossierStockage").caption =
        defaultFolderCaption(s.defaultFolder);
    return true;
}

// The first file to open; the command line also sets the launch count and the call values.
std::string Lifecycle::takeCommandLine(const std::string& commandLine) {
    AppState& s = w_.state;
    std::string text = prepareCommandText(commandLine);
    if (text.empty()) return s.config.record(1).Nom;
    CommandLineRequest r = RangeCommand(text, s.config);
    s.launchCount = r.LaunchCount;
    s.readOnlyMode = r.ReadOnlyMode;
    s.callerBase = r.CallerBase;
    s.returnCaption = r.ReturnCaption;
    s.callRecordNumber = r.CallRecordNumber;
    s.callArgument = r.CallArgument;
    s.callFlag = r.CallFlag;
    if (s.readOnlyMode) changedMenu(w_.controls(), "mnuEdition").visible = false;
    return r.firstFileName;
}

void Lifecycle::setFileCaptions() {
    Controls& c = w_.controls();
    const ConfigTable& t = w_.state.config;
    changedMenu(c, "MnuParametreEnveloppe").caption = envelopeParametersCaption(t);
    changedMenu(c, "MnuEnteteEnveloppe").caption = envelopeHeaderCaption(t);
    changedMenu(c, "mnuEnregistrerUnite").caption = saveToDriveCaption(t);
    changedMenu(c, "mnuReprendreUnite").caption = restoreFromDriveCaption(t);
}

// A calling program that asks to modify a card names it by its number; it gets back the
// card's index text. Serving a call for a record number comes with the linked calls.
void Lifecycle::lookUpCalledCard() {
    AppState& s = w_.state;
    if (s.callRecordNumber > 0 || s.callArgument.size() < 7) return;
    std::string keyword;
    for (const char* k : {"MODIF=", "MODIFMOTIF="}) {
        if (startsWith(s.callArgument, k)) keyword = k;
    }
    if (keyword.empty()) return;
    std::optional<long long> number =
        leadingDigits(std::string_view(s.callArgument).substr(keyword.size()));
    s.callArgument = keyword;
    if (!number) return;
    for (int i = 1; i <= s.indexCount(); ++i) {
        if (s.index[size_t(i)].cardNumber == *number) {
            s.callArgument += s.index[size_t(i)].text;
            return;
        }
    }
}

void Lifecycle::QuitProgram() {
    AppState& s = w_.state;
    if (w_.keyHelp.announce("quitter zemal")) return;
    w_.indexOps.EcritNomCopie();
    for (int k = 1; k <= s.openBaseCount; ++k) {
        if (!w_.bases.offerToSaveBeforeClosing(k)) return;
    }
    moveSlotToFront(s.config, s.currentBaseSlot);
    compactBaseList(s.config);
    writeConfigFile(s.configPath, s.config);
    emptyWorkingFolder();
    workingFolderLock_.release();
    // Returning to a calling instance comes with the linked calls; until then the program ends.
    s.ended = true;
    s.exitStatus = 0;
}

// The session marker goes with the working files: the run ended normally.
void Lifecycle::emptyWorkingFolder() {
    waitForBackground();
    for (const std::string& file : listFiles(w_.state.workingFolder)) deleteFile(file);
}

}  // namespace zemal
