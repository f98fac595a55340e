// A base open here may be saved meanwhile by another program (one started on another program
// folder, which has working copies of its own). A save compares the base's files with what was
// opened, and asks before it writes over someone else's cards.
#include "app/SaveOps.h"
#include "app/Window.h"
#include "store/BaseNames.h"
#include "store/BaseStamp.h"
#include "store/StampFile.h"

namespace zemal {

namespace {

std::string changedElsewhereQuestion(const std::string& name) {
    return "La base " + name +
           " a \xE9t\xE9 modifi\xE9"
           "e par un autre programme depuis son ouverture. Remplacer ses fichiers par votre "
           "version ?";
}

std::string keptMessage(const std::string& name) {
    return name +
           " non enregistr\xE9"
           "e : ses fichiers et votre copie de travail sont gard\xE9s";
}

}  // namespace

// No is the default: a hurried Enter does not throw away the other program's cards. Yes takes
// the files as they are now for the ones this save may replace; a later change is asked about
// again.
bool SaveOps::mayReplaceBase(int slot, const std::string& path) {
    const BaseStamp now = stampBase(path);
    BaseStamp& known = w_.state.slot(slot).baseStamp;
    if (now.record.length < 0 || now == known) return true;
    const std::string name = NomAffiche(path);
    if (w_.platform().messageBox(changedElsewhereQuestion(name), MsgButtons::YesNo,
                                 MsgAnswer::No) == MsgAnswer::Yes) {
        known = now;
        writeStampFile(w_.state.slot(slot).workingRecordFile, known);
        return true;
    }
    w_.ShowMessage(keptMessage(name));
    return false;
}

// Without a record file there are no cards of anyone else's to lose (a base path whose long
// extension a save cuts names a new file).
bool SaveOps::baseChangedElsewhere(int slot, const std::string& path) const {
    const BaseStamp now = stampBase(path);
    return now.record.length >= 0 && now != w_.state.slot(slot).baseStamp;
}

void SaveOps::rememberBaseFiles(int slot, const std::string& path) {
    SlotState& sl = w_.state.slot(slot);
    sl.baseStamp = stampBase(path);
    writeStampFile(sl.workingRecordFile, sl.baseStamp);
}

}  // namespace zemal
