// The card entry dialog: opening it, its buttons, moving from field to field with the checks of
// the field types, and the keys of the dialog box.
#include "edit/EntryFixture.h"

namespace zemal::test {
namespace {

// Eight fields, numbered 1 to 8 in the dialog. The first line is the version header and is not a
// field. The defaults and messages tested below show which checks each field gets.
const char* kAllTypes = "version3|1\nNom|1\nOk|2\nAge|3\nPrix|4\nNe|5\nHeure|6\nDuree|7\nVu|5;\n";
// The one card of the base. Tests that must store nothing compare the working record file with its
// CRLF form.
const char* kOneCard = "Durand\n\x19\nnon\n30\n2.5\n14/07/1990\n10:00\n1:30\n\n\x1E 1\n";

class EntryDialogTest : public EntryTest {
  protected:
    // On the main screen, CmdDivers opens a creation.
    void openCreation() {
        w().click(Ctl::CmdDivers);  // "&Création fiche"
        ASSERT_TRUE(state().flags.creationOpen);
    }
    // In a creation on the base of every type, the dialog on field n.
    void goToField(int n) {
        while (w().entry.currentField != n) {
            const int before = w().entry.currentField;
            w().click(Ctl::CmdFiche);
            ASSERT_NE(w().entry.currentField, before) << said();
        }
    }
};

TEST_F(EntryDialogTest, CreationAsksTheFirstFieldWithTheEntryButtons) {
    startOn(kAllTypes, kOneCard);
    openCreation();
    EXPECT_FALSE(controls().txt.visible);
    EXPECT_TRUE(dial().visible);
    EXPECT_FALSE(dial().locked);
    EXPECT_EQ(controls().focus, "txtDial");
    EXPECT_EQ(controls().title, "Nom");
    EXPECT_EQ(said(), "Nom");
    // The next-field caption ends with the name of the next field and a space.
    EXPECT_EQ(controls().cmdFiche.caption, "Champ &suivantOk ");
    EXPECT_EQ(controls().cmdDivers.caption,
              "Champ &pr\xE9"
              "c\xE9"
              "dent");
    EXPECT_EQ(controls().cmdSecondaire.caption, "O&K");
    EXPECT_TRUE(controls().cmdSecondaire.visible);
    EXPECT_EQ(controls().cmdQuitter.caption, "Annuler");
}

TEST_F(EntryDialogTest, EachTypeStartsFromItsDefault) {
    startOn(kAllTypes, kOneCard);
    openCreation();
    // expected[n - 1] is the default of field n.
    const char* expected[] = {"",
                              "non",
                              "0",
                              "0",
                              "05 d\xE9"
                              "cembre 2026",
                              "10:07",
                              "0:0",
                              ""};
    for (int n = 1; n <= 8; ++n) {
        goToField(n);
        EXPECT_EQ(dial().text, expected[n - 1]) << "field " << n;
    }
}

TEST_F(EntryDialogTest, RejectedValueKeepsTheDialogOnItsFieldWithItsMessage) {
    struct Case {
        int field;
        const char* value;
        const char* message;
    };
    // Each refused value is tried with all three buttons (next, previous, OK). None may move the
    // dialog, change its title or text, or close the creation. ShowMessage("") before each click
    // makes sure the message checked comes from that click.
    const Case cases[] = {
        {2, "x", "seulement O, N, F, T, V autoris\xE9"},
        {2, "si", "seul oui, non, Vrai ,Faux autoris\xE9"},
        {3, "12a", "caract\xE8re ainvalide"},
        {3, "", "erreur champ  vide sur num\xE9rique"},
        {4, "3-5",
         "le moins n'est pas au d\xE9"
         "but du chiffre"},
        {5, "32/13/2020", "date invalide"},
        {6, "", "heure vide"},
        {6, "25:00", "heure invalide"},
        {7, "130", "Temps invalide"},
    };
    startOn(kAllTypes, kOneCard);
    openCreation();
    for (const Case& c : cases) {
        goToField(c.field);
        const std::string title = controls().title;
        dial().text = c.value;
        for (Ctl button : {Ctl::CmdFiche, Ctl::CmdDivers, Ctl::CmdSecondaire}) {
            w().ShowMessage("");
            w().click(button);
            EXPECT_EQ(w().entry.currentField, c.field) << c.value;
            EXPECT_EQ(controls().title, title);
            EXPECT_EQ(said(), c.message);
            EXPECT_EQ(dial().text, c.value);
            EXPECT_TRUE(state().flags.creationOpen);
        }
        // Indexed by field number, so valid[c.field] puts back an accepted value before the next
        // goToField. After the date case, for example, field 5 gets "", which lets goToField(6)
        // leave it.
        const char* valid[] = {"", "", "oui", "1", "1", "", "10:00", "1:00"};
        dial().text = valid[c.field];
    }
    // Only refused values were submitted, so the base still holds just the original card.
    EXPECT_EQ(readAll(workingRecord()), crlf(kOneCard));
}

TEST_F(EntryDialogTest, EmptyDurationIsRefusedWithoutAMessage) {
    startOn(kAllTypes, kOneCard);
    openCreation();
    goToField(7);
    // A message set beforehand: the refusal says nothing, so "avant" is still what was said.
    w().ShowMessage("avant");
    dial().text = "";
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(w().entry.currentField, 7);
    EXPECT_EQ(said(), "avant");
}

TEST_F(EntryDialogTest, NextFieldCaptionWrapsRoundBothWays) {
    // Three text fields, to test wrapping: previous from field 1 goes to field 3, and next from 3
    // goes to 1.
    startOn("version3|1\nA|1\nB|1\nC|1\n", "x\n\x19\ny\n\x19\nz\n\x19\n\x1E 1\n");
    openCreation();
    EXPECT_EQ(controls().cmdFiche.caption, "Champ &suivantB ");
    w().click(Ctl::CmdDivers);  // "Champ &précédent" from field 1: the last field
    EXPECT_EQ(w().entry.currentField, 3);
    EXPECT_EQ(controls().title, "C");
    EXPECT_EQ(controls().cmdFiche.caption, "Champ &suivantA ");
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(w().entry.currentField, 1);
    EXPECT_EQ(said(), "A");
}

TEST_F(EntryDialogTest, LinkedFieldsAreSkippedInCreationAndLockedInModification) {
    // Ville is linked to VILLES.ZEM. In creation, next from Nom goes to Age, next from Age wraps
    // to Nom, and previous from Age skips back to field 1. Annuler then closes the creation.
    startOn("version3|1\nNom|1\nVille|3|VILLES.ZEM|NOM\nAge|3\n", "Durand\n\x19\n17\n30\n\x1E 1\n");
    openCreation();
    EXPECT_EQ(controls().cmdFiche.caption, "Champ &suivantAge ");
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(w().entry.currentField, 3);
    EXPECT_EQ(controls().cmdFiche.caption, "Champ &suivantNom ");
    w().click(Ctl::CmdDivers);
    EXPECT_EQ(w().entry.currentField, 1);
    w().click(Ctl::CmdQuitter);

    w().click(Ctl::CmdFiche);   // the card of Durand, on field 2 (field 1 is in the index)
    w().click(Ctl::CmdDivers);  // "&Modif Fiche"
    EXPECT_EQ(w().entry.currentField, 2);
    EXPECT_TRUE(dial().locked);
    EXPECT_EQ(dial().text, "17");
    EXPECT_EQ(dial().caret, 1);
    EXPECT_EQ(controls().title, "Ville sur VILLES :");
    // The locked value ignores both the backspace and the typed 9.
    type("\b9");
    EXPECT_EQ(dial().text, "17");
}

TEST_F(EntryDialogTest, SingleFieldBaseValidatesAtOnce) {
    // With one field, the next button becomes O&K, and previous and the secondary OK are hidden.
    startOn("version3|1\nnom|1\n", "Durand\n\x19\n\x1E 1\n");
    openCreation();
    EXPECT_EQ(controls().cmdFiche.caption, "O&K");
    EXPECT_FALSE(controls().cmdDivers.visible);
    EXPECT_FALSE(controls().cmdSecondaire.visible);
    EXPECT_EQ(controls().cmdQuitter.caption, "Annuler");
    type("Ma\rrie");  // Enter adds a line to an alphanumérique value
    EXPECT_EQ(dial().text, "Ma\r\nrie");
    press(key::Down, kCtrl);  // no field to step to: the buttons stay
    EXPECT_EQ(controls().cmdFiche.caption, "O&K");
    w().click(Ctl::CmdFiche);
    EXPECT_FALSE(state().flags.creationOpen);
    // recordsFrom starts after the original card's bytes. The new card is numbered 2, and its
    // typed line break is stored as a line of its own.
    EXPECT_EQ(recordsFrom(crlf("Durand\n\x19\n\x1E 1\n").size()), crlf("Ma\nrie\n\x19\n\x1E 2\n"));
}

TEST_F(EntryDialogTest, EnterInAnotherFieldGoesOn) {
    startOn(kAllTypes, kOneCard);
    openCreation();
    goToField(3);
    dial().text.clear();
    // Enter checks the value and moves on. entryValues is indexed from zero, so field 3 is
    // entryValues[2]. Field 4 then shows its default "0".
    type("12\r");
    EXPECT_EQ(w().entry.currentField, 4);
    EXPECT_EQ(w().entry.entryValues[2], "12");
    EXPECT_EQ(dial().text, "0");  // no line break carried into the next field
    type("1a\r");
    EXPECT_EQ(w().entry.currentField, 4);
    EXPECT_EQ(said(), "caract\xE8re ainvalide");
}

TEST_F(EntryDialogTest, SpaceFlipsALogicalValue) {
    startOn(kAllTypes, kOneCard);
    openCreation();
    goToField(2);
    struct Case {
        const char* from;
        const char* to;
    };
    // Space swaps oui and non, and vrai or faux, in upper case: vrai gives NON and faux gives
    // VRAI. T and F swap with each other, and any other text becomes empty. The new value is also
    // said.
    for (const Case& c : {Case{"oui", "NON"}, Case{"NON", "OUI"}, Case{"vrai", "NON"},
                          Case{"faux", "VRAI"}, Case{"t", "F"}, Case{"f", "T"}, Case{"x", ""}}) {
        dial().text = c.from;
        type(" ");
        EXPECT_EQ(dial().text, c.to) << c.from;
        EXPECT_EQ(said(), c.to);
    }
}

TEST_F(EntryDialogTest, TypedTextIsCleanedByType) {
    startOn(kAllTypes, kOneCard);
    openCreation();
    // Text and date fields keep typed spaces, while the numeric field drops them. The caret is
    // reset after each clear so that typing starts at the front.
    type("  Jean ");
    EXPECT_EQ(dial().text, "  Jean ");  // alphanumérique: kept
    goToField(3);
    dial().text.clear();
    dial().caret = 0;
    type(" 12 ");
    EXPECT_EQ(dial().text, "12");
    goToField(5);
    dial().text.clear();
    dial().caret = 0;
    type("5 mars 2008 ");
    EXPECT_EQ(dial().text, "5 mars 2008 ");  // a date keeps its spaces
}

TEST_F(EntryDialogTest, CtrlArrowsAndCtrlHomeEndMoveBetweenFields) {
    startOn(kAllTypes, kOneCard);
    openCreation();
    press(key::Down, kCtrl);
    EXPECT_EQ(w().entry.currentField, 2);
    press(key::Up, kCtrl);
    EXPECT_EQ(w().entry.currentField, 1);
    // Ctrl+End jumps to the last field, field 8. Ctrl+Up from there goes to field 7, the duration.
    press(key::End, kCtrl);
    EXPECT_EQ(w().entry.currentField, 8);
    EXPECT_EQ(controls().title, "Vu");
    EXPECT_EQ(controls().cmdFiche.caption, "Champ &suivantNom ");
    press(key::Up, kCtrl);
    dial().text = "x";
    // "x" is not a valid duration, so Ctrl+Home stays on field 7 and says why. Once "2:00" is
    // accepted it is kept in entryValues[6] (field 7).
    press(key::Home, kCtrl);  // an invalid value stays
    EXPECT_EQ(w().entry.currentField, 7);
    EXPECT_EQ(said(), "Temps invalide");
    dial().text = "2:00";
    press(key::Home, kCtrl);
    EXPECT_EQ(w().entry.currentField, 1);
    EXPECT_EQ(said(), "Nom");
    EXPECT_EQ(w().entry.entryValues[6], "2:00");
}

TEST_F(EntryDialogTest, UpAndDownInsideAValueNameTheFieldOnItsFirstLine) {
    startOn(kAllTypes, kOneCard);
    openCreation();
    // Three lines in the Nom value, with the caret on the last one.
    type("un\rdeux\rtrois");
    press(key::Up);
    EXPECT_EQ(controls().title, "Nom");
    controls().title = "autre";
    press(key::Up);  // onto the first line
    EXPECT_EQ(controls().title, "Nom");
    EXPECT_EQ(said(), "Nom");
    press(key::Down);  // not yet on the last line
    // From the first of three lines, Down does not reach the last line, so the title is left
    // empty.
    EXPECT_EQ(controls().title, "");
}

TEST_F(EntryDialogTest, ModificationStartsOnTheCaretFieldAndLine) {
    startOn("version3|1\nNom|1\nPrenom|1\nNotes|1\nAge|3\n",
            "Durand\n\x19\nPaul\n\x19\nun\ndeux\ntrois\n\x19\n30\n\x1E 1\n");
    w().click(Ctl::CmdFiche);
    // From the caret at 0, three Down presses pass Durand, Paul and "un" and land on "deux". The
    // dialog then opens on Notes with the caret at 4, after "un" and its CRLF.
    controls().txt.caret = 0;
    press(key::Down);
    press(key::Down);
    press(key::Down);  // the second line of Notes
    w().click(Ctl::CmdDivers);
    ASSERT_TRUE(state().flags.modificationOpen);
    EXPECT_EQ(w().entry.currentField, 3);
    EXPECT_EQ(controls().title, "Notes");
    EXPECT_EQ(dial().text, "un\r\ndeux\r\ntrois");
    EXPECT_EQ(dial().caret, 4);  // the start of its second line
    EXPECT_EQ(controls().cmdFiche.caption, "Champ &suivantAge ");
}

TEST_F(EntryDialogTest, ModificationOnlyFromACard) {
    startOn(kAllTypes, kOneCard);
    // The menu call returns true even when it only refuses with a message.
    EXPECT_TRUE(w().menu("mnuModifFiche"));
    EXPECT_EQ(said(), "Afficher d'abord la fiche");
    EXPECT_FALSE(state().flags.modificationOpen);
    w().click(Ctl::CmdFiche);
    EXPECT_TRUE(w().menu("mnuModifFiche"));
    EXPECT_TRUE(state().flags.modificationOpen);
    // Neither a second modification nor a creation while one is open.
    EXPECT_TRUE(w().menu("mnuCreationFiche"));
    EXPECT_FALSE(state().flags.creationOpen);
}

TEST_F(EntryDialogTest, ReadOnlyModeOffersNoEntry) {
    // "/L" starts the program read-only: the entry button is hidden, neither menu opens a dialog,
    // and the record file stays unchanged.
    startOn(kAllTypes, kOneCard, "/L");
    ASSERT_TRUE(state().readOnlyMode);
    EXPECT_FALSE(controls().cmdDivers.visible);
    w().menu("mnuCreationFiche");
    EXPECT_FALSE(state().flags.creationOpen);
    w().click(Ctl::CmdFiche);
    EXPECT_FALSE(controls().cmdDivers.visible);
    w().menu("mnuModifFiche");
    EXPECT_FALSE(state().flags.modificationOpen);
    EXPECT_EQ(readAll(workingRecord()), crlf(kOneCard));
}

TEST_F(EntryDialogTest, KeyHelpModeOnlyAnnounces) {
    startOn(kAllTypes, kOneCard);
    // In key-help mode, each menu only says what it does. No creation or modification opens, and
    // the dialog stays hidden.
    w().menu("mnuAideTouche");
    struct Case {
        const char* menu;
        const char* said;
    };
    const Case cases[] = {
        {"mnuCreationFiche",
         "cr\xE9"
         "ation d'une fiche"},
        {"mnuModifFiche", "modification d'une fiche"},
        {"mnuValidationFiche",
         "validation de la cr\xE9"
         "ation ou modification d'une fiche"},
        {"mnuEffaceMot", "Suppression du mot sous le curseur"},
        {"mnuEffaceMotGauche", "Suppression des lettres \xE0 gauche du curseur"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(w().menu(c.menu)) << c.menu;
        EXPECT_EQ(said(), c.said);
    }
    EXPECT_FALSE(state().flags.creationOpen);
    EXPECT_FALSE(state().flags.modificationOpen);
    EXPECT_FALSE(dial().visible);
}

}  // namespace
}  // namespace zemal::test
