/*
 * Keeps config records 1..15 as the base list: the first openBaseCount records are the open bases
 * in slot order, and the rest are recently used bases or untitled entries. Insert and Remove shift
 * records to open or close a gap. PlaceInCurrentSlot uses them to move a base's entry to the
 * current slot. RefreshBaseMenus rebuilds the title and the open submenu from the list. Switching
 * and closing call EcritNomCopie while currentBaseSlot still names the base being left, then show
 * the new one. dialogOpen holds these commands back while a dialog belongs to the shown base.
 */
#include "app/BaseListOps.h"

#include <utility>

#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/MenuTable.h"
#include "app/Modes.h"
#include "app/SaveOps.h"
#include "app/Window.h"
#include "core/Text.h"
#include "store/BaseNames.h"
#include "structure/FieldListEditor.h"

namespace zemal {

// Records k..14 move up one place, the record at 15 is dropped, and scratch lands at k, so the
// caller must fill scratch first. For example, with k=3, record 14 goes to 15, and so on down to 3
// going to 4.
void BaseListOps::InsertBaseListEntry(int k) {
    ConfigTable& t = w_.state.config;
    for (int i = kMaxBases; i > k; --i) t.record(i) = t.record(i - 1);
    t.record(k) = w_.state.scratch;
}

// Records k+1..15 move down over k and an untitled entry fills 15. The removed record is lost
// unless it was first copied to scratch.
void BaseListOps::RemoveBaseListEntry(int k) {
    ConfigTable& t = w_.state.config;
    for (int i = k; i < kMaxBases; ++i) t.record(i) = t.record(i + 1);
    t.record(kMaxBases) = {std::string(UntitledName), 1};
}

void BaseListOps::PlaceInCurrentSlot(const std::string& path) {
    AppState& s = w_.state;
    if (trim(path).empty()) return;
    const int current = s.currentBaseSlot;
    // A base already in the list carries its own record to the current slot, and one already there
    // is left alone. When the path is not found, scratch is inserted as the caller left it,
    // without the path written into it.
    for (int k = 1; k <= kMaxBases; ++k) {
        if (!sameBase(s.config.record(k).Nom, path)) continue;
        if (k == current) return;
        s.scratch = s.config.record(k);
        RemoveBaseListEntry(k);
        break;
    }
    // For example, with current=2 and the base found at 5: removal shifts 6..15 to 5..14, then
    // insertion shifts 2..14 to 3..15. The old records 2, 3 and 4 become 3, 4 and 5, and the base
    // sits at 2.
    InsertBaseListEntry(current);
}

void BaseListOps::RefreshBaseMenus() {
    AppState& s = w_.state;
    Controls& c = w_.controls();
    const std::string current = NomAffiche(s.config.record(s.currentBaseSlot).Nom);
    c.title = current;

    MenuItem& compare = changedMenu(c, "mnuCompareIndex");
    compare.enabled = s.openBaseCount >= 2;
    if (compare.enabled) {
        // The comparison is with slot 1, or with slot 2 when the current slot is 1.
        int other = s.currentBaseSlot == 1 ? 2 : 1;
        compare.caption = "liste des index de " + current + " diff\xE9rent de " +
                          NomAffiche(s.config.record(other).Nom);
    } else {
        compare.caption = "Diff\xE9rence entre les index de 2 bases";
    }

    auto setItem = [&](int m, const std::string& path, bool enabled) {
        MenuItem& item = changedMenu(c, "mnuOuvrirSousMenu", m);
        item.caption = std::to_string(m) + " " + path;
        item.visible = true;
        item.enabled = enabled;
    };
    // Open bases come first and are disabled. Named recent entries are numbered on from
    // openBaseCount. For example, with 2 open and records 3 and 5 named, items 3 and 4 show them
    // and items 5..15 are hidden.
    for (int k = 1; k <= s.openBaseCount; ++k) setItem(k, s.config.record(k).Nom, false);
    int m = s.openBaseCount;
    for (int k = s.openBaseCount + 1; k <= kMaxBases; ++k) {
        if (!isUntitledName(s.config.record(k).Nom)) setItem(++m, s.config.record(k).Nom, true);
    }
    for (int k = m + 1; k <= kMaxBases; ++k) {
        MenuItem& item = changedMenu(c, "mnuOuvrirSousMenu", k);
        item.visible = false;
        item.enabled = false;
    }
}

// Bases are compared by the file they name: one base reached under two spellings (letter case,
// a relative and a full path) would otherwise get two slots, each saving over the other.
bool BaseListOps::AlreadyOpen(const std::string& path) {
    const AppState& s = w_.state;
    for (int k = 1; k <= s.openBaseCount; ++k) {
        if (sameBase(s.config.record(k).Nom, path)) {
            w_.platform().messageBox(NomAffiche(path) + "d\xE9ja ouvert", MsgButtons::Ok,
                                     MsgAnswer::Ok);
            return true;
        }
    }
    return false;
}

void BaseListOps::ShowCurrentBaseAnnounced() {
    w_.modes.LitNomCopie();
    w_.ShowMessage(NomAffiche(w_.state.config.record(w_.state.currentBaseSlot).Nom));
}

void BaseListOps::PreviousSlot() {
    AppState& s = w_.state;
    // Wraps around: from slot 1 to the last open slot, and NextSlot from the last back to 1.
    s.currentBaseSlot = s.currentBaseSlot == 1 ? s.openBaseCount : s.currentBaseSlot - 1;
}

void BaseListOps::NextSlot() {
    AppState& s = w_.state;
    s.currentBaseSlot = s.currentBaseSlot == s.openBaseCount ? 1 : s.currentBaseSlot + 1;
}

bool BaseListOps::dialogOpen() {
    const Controls& c = w_.controls();
    const DialogFlags& f = w_.state.flags;
    // An Annuler or OK caption marks a dialog even when no flag is set.
    if (c.cmdQuitter.caption == caption::Annuler || c.cmdFiche.caption == caption::OK) return true;
    if (f.creationOpen || f.modificationOpen || f.criteriaEntry || f.choixBaseCopie) return true;
    if (c.txtDial.visible || c.txtPasse.visible || c.liste.visible || c.listeRec.visible)
        return true;
    for (const auto& [name, panel] : c.panels)
        if (panel.visible) return true;
    return false;
}

bool BaseListOps::refusedDuringDialog() {
    if (!dialogOpen()) return false;
    w_.platform().beep();
    return true;
}

// While a dialog is open, moving to another base does nothing, silently.
void BaseListOps::switchTo(bool previous) {
    if (dialogOpen()) return;
    if (w_.state.openBaseCount == 1) {
        w_.ShowMessage("un seul fichier");
        return;
    }
    w_.indexOps.EcritNomCopie();
    if (previous) {
        PreviousSlot();
    } else {
        NextSlot();
    }
    ShowCurrentBaseAnnounced();
}

void BaseListOps::mnuFichierPrecedent() {
    if (w_.keyHelp.announce("Lecture du fichier ouvert pr\xE9"
                            "c\xE9"
                            "dent"))
        return;
    switchTo(true);
}

void BaseListOps::mnuFichierSuivant() {
    if (w_.keyHelp.announce("Lecture du fichier ouvert suivant")) return;
    switchTo(false);
}

// The later slots move down over the closed one, and the closed base heads the recently used
// entries. The list is put in order before the next base is shown, so that showing it reads
// and writes that base's own entry.
void BaseListOps::mnuFermer() {
    AppState& s = w_.state;
    if (w_.keyHelp.announce("fermer une base") || refusedDuringDialog()) return;
    w_.indexOps.EcritNomCopie();
    const int c = s.currentBaseSlot;
    // A cancelled offer leaves the slots and the list unchanged.
    if (!offerToSaveBeforeClosing(c)) return;
    s.scratch = s.config.record(c);
    // Closing the only base makes a new untitled one instead of leaving no slot.
    if (s.openBaseCount == 1) {
        w_.fieldList.NouveauFichier();
        return;
    }
    const int last = s.openBaseCount;
    for (int k = c; k < last; ++k) s.slot(k) = std::move(s.slot(k + 1));
    s.slot(last) = SlotState{};
    s.openBaseCount = last - 1;
    // When c was not last, the closed record moves to the first recent position. For example, with
    // 3 open and slot 1 closed, records 2 and 3 become 1 and 2, and the closed base sits at 3.
    // When c was last, its record already sits at openBaseCount+1.
    if (c < last) {
        RemoveBaseListEntry(c);
        InsertBaseListEntry(s.openBaseCount + 1);
        s.currentBaseSlot = c;
        w_.modes.LitNomCopie();
        w_.ShowMessage(NomAffiche(s.config.record(c).Nom));
    } else {
        s.currentBaseSlot = c - 1;
        ShowCurrentBaseAnnounced();
    }
}

void BaseListOps::mnuEffaceListeFichier() {
    AppState& s = w_.state;
    // Only the recent entries are reset; the open bases keep theirs.
    for (int k = s.openBaseCount + 1; k <= kMaxBases; ++k)
        s.config.record(k) = {std::string(UntitledName), 1};
    RefreshBaseMenus();
}

bool BaseListOps::offerToSaveBeforeClosing(int slot) {
    return w_.saving.EnregistrerAvantFermeture(slot);
}

}  // namespace zemal
