/*
 * Runs the two-step colour choice in Liste and the font choice. mnuCouleurEcran refuses while
 * another dialog is open, shows a title line followed by 16 colour names, and sets step_ to Text.
 * validateColour, reached from "O&K" or Enter, maps the current line through colourNumberAt and
 * keeps the text colour, then shows the list again for the background and finally applies both
 * colours unless they are equal. mnuPoliceEcran shows the current font, asks whether to change it,
 * and stores what the font dialog returns.
 */
#include "prefs/ScreenPrefs.h"

#include <array>

#include "app/Captions.h"
#include "app/ConfigTable.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "prefs/DialogOpen.h"

namespace zemal {

namespace {

// name is the text shown in the list; number is the palette number stored.
struct ColourLine {
    const char* name;
    int number;
};

// Dark and bright shade of each colour side by side, as they are offered.
constexpr std::array<ColourLine, 16> kColourList = {{
    {"Noir", 0},
    {"Gris", 8},
    {"Bleu", 1},
    {"Bleu clair", 9},
    {"Vert", 2},
    {"Vert clair", 10},
    {"Cyan", 3},
    {"Cyan clair", 11},
    {"Rouge", 4},
    {"Rouge clair", 12},
    {"Magenta", 5},
    {"Magenta clair", 13},
    {"Jaune", 6},
    {"Jaune clair", 14},
    {"Blanc", 7},
    {"Blanc pur", 15},
}};

}  // namespace

int colourNumberAt(int line) {
    if (line < 1 || line > static_cast<int>(kColourList.size())) return -1;
    return kColourList[static_cast<size_t>(line - 1)].number;
}

bool ScreenPrefs::colourChoiceOpen() const {
    return step_ != Step::None;
}

void ScreenPrefs::showColourList(const char* title) {
    Controls& c = w_.controls();
    c.liste.items.assign(1, title);
    for (const ColourLine& line : kColourList) c.liste.items.emplace_back(line.name);
    c.liste.checked.clear();
    c.liste.current = 0;
    c.liste.visible = true;
    c.focus = "Liste";
}

void ScreenPrefs::mnuCouleurEcran() {
    Controls& c = w_.controls();
    if (dialogOpen(c)) {
        w_.platform().beep();
        return;
    }
    step_ = Step::Text;
    c.cmdFiche = {caption::OK, true};
    c.cmdDivers.visible = false;
    c.cmdSecondaire.visible = false;
    c.cmdQuitter = {caption::Annuler, true};
    c.txt.visible = false;
    showColourList("Choisissez une couleur des caract\xE8res");
}

// The title line chooses nothing: the list stays until a colour is chosen or the choice is
// cancelled.
void ScreenPrefs::validateColour() {
    const int chosen = colourNumberAt(w_.controls().liste.current);
    // On the title line the choice stays open with nothing changed.
    if (chosen < 0) return;
    if (step_ == Step::Text) {
        step_ = Step::Background;
        couleurTexteChoisie_ = chosen;
        showColourList("Choisissez une couleur d'arri\xE8re plan");
        return;
    }
    if (step_ != Step::Background) return;
    step_ = Step::None;
    Controls& c = w_.controls();
    c.liste.visible = false;
    // Equal colours show a message and store nothing; the list is already hidden and the step
    // reset.
    if (couleurTexteChoisie_ != chosen) {
        c.textColour = couleurTexteChoisie_;
        c.backColour = chosen;
        // The chosen colours are kept in the config records kExportEmptyFields and kExportQuotes.
        w_.state.config.record(kExportEmptyFields).Valeur = couleurTexteChoisie_;
        w_.state.config.record(kExportQuotes).Valeur = chosen;
    } else {
        w_.platform().messageBox("les couleurs caract\xE8re et arri\xE8re plan sont identiques",
                                 MsgButtons::Ok, MsgAnswer::Ok);
    }
    w_.modes.LitIndex();
}

// Another command would draw over the list, and "O&K" would then choose a colour instead of
// carrying it out.
bool ScreenPrefs::refusesMenu(std::string_view menuName) {
    if (!colourChoiceOpen()) return false;
    for (std::string_view allowed :
         {"mnuFichierPrecedent", "mnuFichierSuivant", "mnuLectureVocale"})
        if (menuName == allowed) return false;
    w_.ShowMessage("choix des couleurs en cours : validez ou tapez Echap");
    return true;
}

bool ScreenPrefs::onListeChar(char ch) {
    // Liste must also be visible; otherwise the character is not taken.
    if (!colourChoiceOpen() || !w_.controls().liste.visible) return false;
    if (ch == '\r') {
        validateColour();
        return true;
    }
    if (ch == '\x1B') {
        // Escape returns to the index without applying any colour.
        w_.modes.LitIndex();
        return true;
    }
    return false;
}

void ScreenPrefs::mnuPoliceEcran() {
    Controls& c = w_.controls();
    Platform& p = w_.platform();
    p.messageBox("police " + c.fontName + " Taille " + std::to_string(c.fontSize), MsgButtons::Ok,
                 MsgAnswer::Ok);
    // The default answer is Yes; any other answer leaves the font unchanged.
    if (p.messageBox("Voulez vous modifier la police de l'\xE9"
                     "cran",
                     MsgButtons::YesNo, MsgAnswer::Yes) != MsgAnswer::Yes)
        return;
    std::optional<FontChoice> chosen = p.fontDialog({c.fontName, c.fontSize, false});
    // A cancelled font dialog changes nothing.
    if (!chosen) return;
    c.fontName = chosen->name;
    c.fontSize = chosen->size;
    // The font is kept in the kScreenFont record: the name in Nom, the size in Valeur.
    ConfigEntry& font = w_.state.config.record(kScreenFont);
    font.Nom = chosen->name;
    font.Valeur = chosen->size;
}

}  // namespace zemal
