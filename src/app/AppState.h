// The state of the application core: folders, configuration, open-base slots, dialog flags and
// the call values. Plain data owned by the Window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ConfigTable.h"
#include "store/BaseStamp.h"
#include "store/FieldDef.h"
#include "store/IndexFiles.h"

namespace zemal {

inline constexpr int kMaxBases = 15;

// What the program keeps for one BaseSlot.
struct SlotState {
    std::string workingRecordFile;
    BaseDefinition def;
    bool recordsChanged = false;
    bool definitionChanged = false;
    bool orderChanged = false;
    bool convertedFromVersion2 = false;
    std::string password;
    int currentIndexPos = 0;
    std::int32_t cardsInFile = 0;
    std::int64_t recordedLength = 0;
    std::array<std::string, kMaxFields> linkedKeys;  // stored key of each secondary field
    // The base's own files as this program last read or wrote them (see SaveOps).
    BaseStamp baseStamp;
};

// Flags of the dialogs and views that several subsystems ask about; each true while its dialog or
// view is open. A dialog that only its own subsystem asks about keeps its flag in that subsystem's
// object, and showing the index again closes it through the reset the subsystem registered.
struct DialogFlags {
    bool creationOpen = false;
    bool modificationOpen = false;
    bool appelDepuisCreation = false;
    bool appelDepuisModif = false;
    bool consultationLiee = false;
    bool criteriaEntry = false;
    bool criteriaFieldChoice = false;
    bool criteriaViewActive = false;
    bool selectedViewActive = false;
    bool trashViewActive = false;
    bool replaceViewActive = false;
    bool choixChampRemplacement = false;
    bool choixBaseCopie = false;
    bool modeListeChamps = false;
    bool choixTypeChamp = false;
    bool choixChampLie = false;
    bool modeRenommerChamp = false;
    bool modeChampsIndex = false;
    bool modePermutation = false;
    bool modeFusion = false;
    bool textShown = false;  // a help, about or preview text fills the text area
};

struct AppState {
    // Folders and names (program paths, folders with a trailing separator).
    std::string programFolder;
    std::string workingFolder;
    std::string workingTempFile;
    std::string configPath;
    std::string defaultFolder;
    std::string trashFolder;

    ConfigTable config{""};  // records 1..15 are the BaseList

    int openBaseCount = 1;
    int currentBaseSlot = 1;
    int launchCount = 1;
    int slotSauve = 1;
    bool launchPending = false;
    ConfigEntry scratch;
    std::array<SlotState, kMaxBases> slots;  // slot k is slots[k - 1]

    // The index of the shown base: positions 1..n (entry 0 holds no card).
    std::vector<IndexLine> index{IndexLine{}};

    // Options of the run.
    bool readOnlyMode = false;
    bool callFlag = false;
    std::string callerBase;
    std::string returnCaption;
    long callRecordNumber = 0;
    std::string callArgument = "0";
    bool sortingOn = true;
    bool dayNameOnDates = false;
    bool keyHelpMode = false;
    bool speakMessages = false;  // the program reads its messages aloud (SpeechOption.h)

    DialogFlags flags;
    std::string lastMessage;

    // The working files that a run which did not end normally left behind; opening a base whose
    // working copy is among them first asks whether to take up its unsaved changes.
    std::vector<std::string> leftoverWorkingFiles;

    // End of the program: set by the quit sequence and by an error exit.
    bool ended = false;
    int exitStatus = 0;

    SlotState& slot() { return slots[static_cast<size_t>(currentBaseSlot - 1)]; }
    SlotState& slot(int k) { return slots[static_cast<size_t>(k - 1)]; }
    int indexCount() const { return static_cast<int>(index.size()) - 1; }
};

}  // namespace zemal
