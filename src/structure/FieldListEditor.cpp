#include "structure/FieldListEditor.h"

#include <algorithm>
#include <utility>

#include "app/BaseListOps.h"
#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Clock.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "core/ZemalError.h"
#include "prefs/ScreenPrefs.h"
#include "store/BaseNames.h"
#include "store/DefinitionFile.h"
#include "store/FieldTypes.h"
#include "structure/FieldListCards.h"

namespace zemal {

namespace {

constexpr const char* kChampExiste = "champ existe d\xE9ja";

MsgAnswer ask(Window& w, const std::string& text, MsgAnswer byDefault) {
    return w.platform().messageBox(text, MsgButtons::YesNo, byDefault);
}

void tell(Window& w, const std::string& text) {
    w.platform().messageBox(text, MsgButtons::Ok, MsgAnswer::Ok);
}

}  // namespace

std::string FieldListEditor::fieldLine(const FieldDef& field) {
    std::string line = field.name + " type " + FieldTypeName(field.type);
    if (field.isSecondary()) line += " sur " + NomAffiche(field.linkedBase);
    return line;
}

bool FieldListEditor::isOpen() const {
    const DialogFlags& f = w_.state.flags;
    return f.modeListeChamps || f.modeRenommerChamp;
}

void FieldListEditor::setListCaptions() {
    Controls& c = w_.controls();
    const bool renaming = w_.state.flags.modeRenommerChamp;
    c.cmdFiche = {caption::OK, true};
    c.cmdDivers = {caption::AjoutChamp, !renaming};
    c.cmdQuitter = {caption::Index, renaming};
    c.cmdSecondaire.visible = false;
}

void FieldListEditor::setChoiceCaptions() {
    Controls& c = w_.controls();
    c.cmdFiche = {caption::OK, true};
    c.cmdDivers.visible = false;
    c.cmdQuitter = {caption::Annuler, true};
}

void FieldListEditor::showList() {
    Controls& c = w_.controls();
    c.txt.visible = false;
    c.liste.visible = true;
    c.focus = "Liste";
}

void FieldListEditor::AfficheChamp() {
    const DialogFlags& f = w_.state.flags;
    ListBox& list = w_.controls().liste;
    list.items.clear();
    list.checked.clear();
    list.items.push_back(f.modeRenommerChamp ? "Liste des champs pour modification du nom "
                         : creationBase_     ? "Liste des champs pour une cr\xE9"
                                               "ation d'une base"
                                             : "Liste des champs pour modification de la liste");
    for (const FieldDef& field : w_.state.slot().def.fields) list.items.push_back(fieldLine(field));
    list.current = 0;
    setListCaptions();
    showList();
}

void FieldListEditor::showTypeList() {
    ListBox& list = w_.controls().liste;
    list.items.assign(1, "Liste des types de champ \xE0 choisir");
    list.checked.clear();
    for (int code = kAlphanumerique; code <= kTemps; ++code)
        list.items.push_back(FieldTypeName(code));
    list.current = 0;
}

void FieldListEditor::openFieldList() {
    w_.indexOps.EcritNomCopie();
    creationBase_ = false;
    AfficheChamp();
    if (w_.controls().liste.items.size() > 1) w_.controls().liste.current = 1;
}

// The list takes the place of the text area and of the dialog box: opened over a card entry,
// a criteria entry or another list, it would drop what they hold when it closes.
bool FieldListEditor::mayOpen() {
    const DialogFlags& f = w_.state.flags;
    const Controls& c = w_.controls();
    if (!f.creationOpen && !f.modificationOpen && !f.criteriaEntry && !c.liste.visible &&
        !c.listeRec.visible && !c.txtDial.visible && !c.txtPasse.visible)
        return true;
    w_.platform().beep();
    return false;
}

void FieldListEditor::EditerListeChamps() {
    if (!mayOpen()) return;
    DialogFlags& f = w_.state.flags;
    f.modeListeChamps = true;
    f.choixTypeChamp = false;
    f.choixChampLie = false;
    openFieldList();
}

void FieldListEditor::EditerNomsChamps() {
    if (!mayOpen()) return;
    w_.state.flags.modeRenommerChamp = true;
    openFieldList();
}

// A base never holds more than 50 fields: the definition reader refuses a longer list.
bool FieldListEditor::roomForAField() {
    if (w_.state.slot().def.fieldCount() < kFieldListMax) return true;
    tell(w_, "Impossible d'ajouter un champ : une base a au plus 50 champs");
    return false;
}

void FieldListEditor::CreationChamp() {
    if (!roomForAField()) return;
    setChoiceCaptions();
    w_.controls().focus = "Liste";
    currentField_ = w_.controls().liste.current + 1;
    if (currentField_ < 1) currentField_ = 1;
    if (ask(w_, "Champ secondaire li\xE9 \xE0 une autre base ?", MsgAnswer::No) == MsgAnswer::Yes) {
        // Linked fields need the linked bases, which this version does not open yet.
        w_.ShowMessage(
            "les champs secondaires li\xE9s \xE0 une autre base ne sont pas encore disponibles");
        AfficheChamp();
        return;
    }
    showTypeList();
    w_.state.flags.choixTypeChamp = true;
}

bool FieldListEditor::nameTaken(const std::string& name) {
    const std::string wanted = upper(name);
    for (const FieldDef& field : w_.state.slot().def.fields) {
        if (upper(field.name) == wanted) {
            tell(w_, kChampExiste);
            return true;
        }
    }
    return false;
}

// The definition file separates the parts of a field line with "|": a name holding one would
// be read back cut and shifted.
bool FieldListEditor::nameRefused(const std::string& name) {
    if (name.find('|') == std::string::npos) return false;
    tell(w_, "le caract\xE8re | est interdit dans un nom de champ");
    return true;
}

std::optional<std::string> FieldListEditor::DemanderNomChamp(bool secondary) {
    std::optional<std::string> name =
        w_.platform().inputBox(secondary ? "Nom du champ secondaire" : "Nom du champ", "");
    if (!name || name->empty() || nameTaken(*name) || nameRefused(*name)) {
        AfficheChamp();
        return std::nullopt;
    }
    return name;
}

void FieldListEditor::askInitOnCreate(FieldDef& field) {
    const char* question = field.type == kDate    ? "Initialiser la date \xE0 la cr\xE9"
                                                    "ation d'une fiche? "
                           : field.type == kHeure ? "Initialiser l'heure \xE0 la cr\xE9"
                                                    "ation d'une fiche? "
                                                  : nullptr;
    if (question) field.initOnCreate = ask(w_, question, MsgAnswer::Yes) == MsgAnswer::Yes;
}

// The index key becomes the first field alone, as after any change of the field list.
void FieldListEditor::insertField(FieldDef field) {
    SlotState& slot = w_.state.slot();
    slot.def.indexFields.fill(false);
    slot.def.indexFields[0] = true;
    slot.definitionChanged = true;
    champsAvantAjout_ = slot.def;
    const int at = std::clamp(currentField_, 1, slot.def.fieldCount() + 1);
    currentField_ = at;
    slot.def.fields.insert(slot.def.fields.begin() + (at - 1), std::move(field));
}

void FieldListEditor::AjoutChamp() {
    Window::ProcScope scope(w_, "AjoutChamp");
    DialogFlags& f = w_.state.flags;
    const int type = w_.controls().liste.current;
    f.choixTypeChamp = false;
    if (type < kAlphanumerique || type > kTemps) {
        // The title line names no type: the choice is still to be made.
        f.choixTypeChamp = true;
        return;
    }
    if (!roomForAField()) return;
    std::optional<std::string> name = DemanderNomChamp(false);
    if (!name) return;
    FieldDef field;
    field.name = *name;
    field.type = static_cast<std::int16_t>(type);
    askInitOnCreate(field);
    insertField(std::move(field));
    if (w_.state.slot().cardsInFile > 0) AjoutChampBase(false);
    AfficheChamp();
}

void FieldListEditor::LitChamp() {
    Window::ProcScope scope(w_, "LitChamp");
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    const LinkFolders folders{s.programFolder, s.defaultFolder};
    DefinitionRead read = readDefinitionFile(NomCompagnon(slot.workingRecordFile, "def"), &folders);
    if (read.status != DefinitionRead::Status::Ok)
        throw ZemalError(13, "Incompatibilit\xE9 de type");
    slot.def = std::move(read.definition);
    if (read.created) slot.definitionChanged = true;
}

void FieldListEditor::saveDefinition() {
    SlotState& slot = w_.state.slot();
    writeDefinitionFile(NomCompagnon(slot.workingRecordFile, "def"), slot.def);
    LitChamp();
}

// The cards are rewritten before the definition that describes them is saved. A field inserted
// before others must reach the cards: without its value there, every later value would be read
// one field early, so the question is kept for a field added last only.
void FieldListEditor::AjoutChampBase(bool secondary) {
    Window::ProcScope scope(w_, "AjoutChampBase");
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    const bool last = currentField_ == slot.def.fieldCount();
    if (last &&
        ask(w_, "Souhaitez-vous ajouter le champ dans la base", MsgAnswer::Yes) != MsgAnswer::Yes) {
        saveDefinition();
        return;
    }
    const FieldDef& added = slot.def.field(currentField_);
    std::string value = initialValueOfNewField(added, Clock::now());
    if (secondary) value = "1";
    // The definition is flushed with the cards and takes its place right after them.
    const std::string definitionText = EcritChamp(slot.def);
    BaseReshape cards(w_, champsAvantAjout_, slot.def,
                      AjoutChampFiche(champsAvantAjout_.fieldCount(), currentField_, value),
                      definitionText);
    LitChamp();
    cards.updateIndex();
}

void FieldListEditor::RenommerChamp() {
    Window::ProcScope scope(w_, "RenommerChamp");
    const int k = w_.controls().liste.current;
    SlotState& slot = w_.state.slot();
    if (k < 1 || k > slot.def.fieldCount()) return;
    std::optional<std::string> name = w_.platform().inputBox("nouveau nom", slot.def.field(k).name);
    if (!name || name->empty() || nameTaken(*name) || nameRefused(*name)) return;
    slot.def.fields[static_cast<size_t>(k - 1)].name = *name;
    slot.recordsChanged = true;
    slot.definitionChanged = true;
    w_.state.flags.modeRenommerChamp = false;
    saveDefinition();
    QuitterDialogue();
}

void FieldListEditor::RetourModifChamp() {
    Window::ProcScope scope(w_, "RetourModifChamp");
    SlotState& slot = w_.state.slot();
    const bool forced = slot.def.fields.empty();
    if (forced) {
        FieldDef nom;
        nom.name = "nom";
        slot.def.fields.push_back(nom);
        tell(w_,
             "Aucun champ, for\xE7"
             "age champ alphanum\xE9rique");
    }
    saveDefinition();
    // Every change made in the list has already brought the index up to date (the cards rewritten
    // with it, or the index built again): only a list made here, for a new base or forced, needs
    // its index now.
    if (forced || creationBase_) w_.indexOps.InitIndex();
    if (creationBase_) w_.bases.RefreshBaseMenus();
    QuitterDialogue();
}

void FieldListEditor::QuitterDialogue() {
    Window::ProcScope scope(w_, "QuitterDialogue");
    Controls& c = w_.controls();
    DialogFlags& f = w_.state.flags;
    if (auto it = c.panels.find("FrameCorbeille"); it != c.panels.end()) it->second.visible = false;
    const bool editing = f.modeListeChamps;
    const bool created = creationBase_;
    f.choixChampRemplacement = f.choixBaseCopie = false;
    w_.screen.closeColourChoice();
    f.modeListeChamps = f.modeRenommerChamp = f.choixTypeChamp = f.choixChampLie = false;
    creationBase_ = false;
    c.liste.visible = false;
    c.txt.visible = true;
    c.txt.text.clear();
    c.txt.caret = 0;
    c.focus = "txt";
    // Leaving drops the changes not saved yet: the saved list is read again. A base left at its
    // creation gets its index, empty, and its place in the menus.
    if (editing) LitChamp();
    if (created) {
        w_.indexOps.InitIndex();
        w_.bases.RefreshBaseMenus();
    }
    w_.modes.LitIndex();
}

void FieldListEditor::clickOK() {
    const DialogFlags& f = w_.state.flags;
    if (f.modeRenommerChamp) {
        RenommerChamp();
    } else if (f.choixTypeChamp) {
        AjoutChamp();
    } else if (f.modeListeChamps && !f.choixChampLie) {
        RetourModifChamp();
    }
}

bool FieldListEditor::onListeChar(char ch) {
    if (!w_.controls().liste.visible) return false;
    const DialogFlags& f = w_.state.flags;
    if (ch == '\r' && f.modeRenommerChamp) {
        RenommerChamp();
        return true;
    }
    if (ch == '\r' && f.choixTypeChamp) {
        AjoutChamp();
        return true;
    }
    if (ch == '\x1B') {
        QuitterDialogue();
        return true;
    }
    return false;
}

}  // namespace zemal
