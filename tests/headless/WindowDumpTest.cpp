/*
 * Checks the text dumps of the headless window. dumpWindow renders a Controls value as lines
 * between "== dump" and "==": title, message, the four buttons, focus, text boxes with their
 * caret, lists and panels. dumpMenus lists menu entries in the order of a menu table. Text is
 * quoted as in the transcript and converted to UTF-8.
 */
#include "ui/headless/WindowDump.h"

#include <gtest/gtest.h>

namespace zemal::headless {
namespace {

// Ends each line with a newline so a whole dump compares as one string.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

Controls browsing() {
    Controls c;
    c.title = "adresse";
    c.lblMessage.caption = " 12 fiches de adresse ";
    c.cmdFiche = {"Fiche", true};
    c.cmdDivers = {
        "&Cr\xE9"
        "ation fiche",
        true};
    // A disabled button is shown as - instead of its caption.
    c.cmdSecondaire = {"Retour", false};
    c.cmdQuitter = {"&Quitter", true};
    c.focus = "txt";
    c.txt = {" 12 fiches de adresse\r\nDupont Jean\r\nDurand Paul", 24, true, true};
    return c;
}

TEST(WindowDump, TheBrowsingWindow) {
    EXPECT_EQ(joined(dumpWindow(browsing())),
              "== dump\n"
              "title: \"adresse\"\n"
              "message: \" 12 fiches de adresse \"\n"
              "buttons: CmdFiche \"Fiche\" | CmdDivers \"&Cr\xC3\xA9"
              "ation fiche\" | "
              "CmdSecondaire - | CmdQuitter \"&Quitter\"\n"
              "focus: txt\n"
              "txt: caret 2:2\n"
              "  |  12 fiches de adresse\n"
              "> | Dupont Jean\n"
              "  | Durand Paul\n"
              "==\n");
}

TEST(WindowDump, DialogControlsListsAndPanels) {
    Controls c;
    c.txt = {"", 0, true, true};
    c.txtDial = {"", 0, true, false};
    c.lblPasse = {"mot de passe", true};
    // The password box shows one asterisk per character.
    c.txtPasse = {"abc", 3, true, false};
    c.liste = {{"Choisissez", "un"}, {}, 1, true};
    // The selected item gets >, and the third item, past the two check states, shows [ ].
    c.listeRec = {{"titre", "nom", "ville"}, {false, true}, 0, true};
    Panel& p = c.panels["FrameExporter"];
    p.visible = true;
    p.controls = {{"OptionFiche", PanelControl::Kind::Option, "Fiches", true, true},
                  {"CheckChampsVides", PanelControl::Kind::Check, "Champs vides", false, false},
                  {"txtEntete", PanelControl::Kind::Text, "a\"b", false, true}};
    // Hidden panels are left out of the dump.
    c.panels["FrameCorbeille"].visible = false;
    c.panels["FrameAutre"] = {true, {{"Lbl", PanelControl::Kind::Label, "x", false, true}}};
    EXPECT_EQ(joined(dumpWindow(c)),
              "== dump\n"
              "title: \"\"\n"
              "message: \"\"\n"
              "buttons: CmdFiche - | CmdDivers - | CmdSecondaire - | CmdQuitter -\n"
              "focus: -\n"
              "txt: empty\n"
              "txtDial: caret 1:1\n"
              "> | \n"
              "LblPasse: \"mot de passe\"\n"
              "txtPasse: \"***\"\n"
              "Liste:\n"
              "  Choisissez\n"
              "> un\n"
              "ListeRec:\n"
              "> [ ] titre\n"
              "  [x] nom\n"
              "  [ ] ville\n"
              "FrameExporter\n"
              "  OptionFiche (x) \"Fiches\"\n"
              "  CheckChampsVides [ ] \"Champs vides\" disabled\n"
              "  txtEntete \"a\\\"b\"\n"
              "FrameAutre\n"
              "  Lbl \"x\"\n"
              "==\n");
}

TEST(WindowDump, ALockedDialogBox) {
    Controls c;
    // Caret 9 falls just after "ligne 1" and its CR LF, giving 2:1; the record separator is
    // escaped in the shown line.
    c.txtDial = {"ligne 1\r\nligne 2\x1E", 9, true, true};
    auto lines = dumpWindow(c);
    EXPECT_EQ(lines[5], "txtDial: caret 2:1 locked");
    EXPECT_EQ(lines[7], "> | ligne 2\\x1E");
}

TEST(WindowDump, MenusInTheOrderOfTheMenuTableHiddenOnesLeftOut) {
    // Entries come out in table order, and ones absent from the table follow. Invisible entries
    // and table rows with no menu state are left out, and index 0 is printed without a number.
    const std::vector<MenuEntry> table = {
        {"mnuFichier", 0, "&Fichier", 0, ""}, {"mnuOuvrirSousMenu", 1, "", 1, ""},
        {"mnuOuvrirSousMenu", 4, "", 1, ""},  {"mnuOptions", 0, "&Options", 0, ""},
        {"mnuTriAlpha", 0, "", 1, ""},
    };
    Controls c;
    c.menus[{"mnuTriAlpha", 0}] = {"Avec ou sans tri alphanum\xE9rique : avec", true, true, true};
    c.menus[{"mnuOuvrirSousMenu", 4}] = {"4 /home/marie/bases/PARIS.ZEM", false, true, true};
    c.menus[{"mnuOuvrirSousMenu", 1}] = {"1 /home/marie/bases/ADRESSE.ZEM", false, true, false};
    c.menus[{"mnuOuvrirSousMenu", 2}] = {"2 hidden", false, false, true};
    c.menus[{"mnuAbsent", 0}] = {"pas dans la table", false, true, true};
    EXPECT_EQ(joined(dumpMenus(c, table)),
              "== menus\n"
              "mnuOuvrirSousMenu 1 \"1 /home/marie/bases/ADRESSE.ZEM\" disabled\n"
              "mnuOuvrirSousMenu 4 \"4 /home/marie/bases/PARIS.ZEM\"\n"
              "mnuTriAlpha \"Avec ou sans tri alphanum\xC3\xA9rique : avec\" checked\n"
              "mnuAbsent \"pas dans la table\"\n"
              "==\n");
}

}  // namespace
}  // namespace zemal::headless
