// Cards to the trash and back, deleted for good, and the marked cards to the trash, seen from
// the window and in the working files.
#include <gtest/gtest.h>

#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "core/Files.h"
#include "core/Text.h"
#include "index/StoredIndex.h"
#include "prefs/Password.h"
#include "search/Selection.h"
#include "store/BaseNames.h"
#include "store/ProtectionLine.h"
#include "trash/Trash.h"
#include "trash/TrashFixture.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

// The fixture's three cards as written at start, all in use and numbered in storage order.
const std::string kOriginal =
    cardBytes("Martin", 1) + cardBytes("Durand", 2) + cardBytes("Dupont", 3);

const char* kToTrashQuestion = "Mettre la fiche Durand \xE0 la corbeille ?";

// Sending Durand to the trash puts 0x1D where its blank status was, while its number and its place
// in the file stay. The index drops it and the message names the card the caret moves to.
TEST_F(TrashTest, ACardToTheTrashAndBackKeepsItsNumberAndText) {
    startOn();
    caretOnCard(positionOf("Durand"));
    answer(MsgAnswer::Yes);
    w().trash.EffaceFiche();
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{kToTrashQuestion});
    EXPECT_EQ(recordBytes(),
              cardBytes("Martin", 1) + cardBytes("Durand", 2, '\x1D') + cardBytes("Dupont", 3));
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Martin"}));
    EXPECT_TRUE(state().slot().recordsChanged);
    EXPECT_EQ(message(), "Martin ");
    expectFilesAgree();

    // No previous save: the trash view comes at once.
    w().menu("mnuCorbeille");
    EXPECT_TRUE(state().flags.trashViewActive);
    EXPECT_EQ(message(),
              " 1 fiches supprim\xE9"
              "es \xE0 s\xE9lectionner sur ADRESSE ");
    // The text area starts with a count line, followed by the cards in the trash.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{" 1 fiches supprim\xE9"
                                                      "es \xE0 s\xE9lectionner sur ADRESSE",
                                                      "Durand"}));
    EXPECT_EQ(controls().cmdDivers.caption, caption::Recuperation);
    EXPECT_EQ(controls().cmdQuitter.caption, caption::Annuler);
    expectFilesAgree();

    // The caret goes on position 1, MnuSelection marks that card, and CmdDivers, captioned
    // Recuperation in the trash view, puts it back. The record returns byte for byte to kOriginal,
    // the view leaves the trash, and the caret lands on Durand.
    caretOnCard(1);
    w().menu("MnuSelection");
    w().click(Ctl::CmdDivers);
    EXPECT_FALSE(state().flags.trashViewActive);
    EXPECT_EQ(recordBytes(), kOriginal);
    EXPECT_EQ(message(),
              " 1 fiches \xE9r\xE9"
              "cup\xE9r\xE9"
              "es ");
    EXPECT_EQ(state().index[size_t(w().view.currentCard())].text, "Durand");
    EXPECT_EQ(controls().cmdDivers.caption, caption::CreationFiche);
    expectFilesAgree();
}

// Answering No leaves both the record and the records-changed flag as they were.
TEST_F(TrashTest, NoMeansNothingChanges) {
    startOn();
    caretOnCard(positionOf("Durand"));
    answer(MsgAnswer::No);
    w().trash.EffaceFiche();
    EXPECT_EQ(recordBytes(), kOriginal);
    EXPECT_FALSE(state().slot().recordsChanged);
}

// The last card in use must stay recoverable: it is marked, not wiped out with the file.
TEST_F(TrashTest, TheLastCardGoesToTheTrashAndComesBack) {
    // With a single card, deleting leaves its bytes in the file with the trash status, so the
    // index is empty but the card can still be recovered.
    startOn({"Seul"});
    caretOnCard(1);
    answer(MsgAnswer::Yes);
    w().trash.EffaceFiche();
    EXPECT_EQ(recordBytes(), cardBytes("Seul", 1, '\x1D'));
    EXPECT_EQ(state().indexCount(), 0);
    EXPECT_EQ(shownLines(), std::vector<std::string>{" 0 fiches de ADRESSE"});
    expectFilesAgree();

    // The base shows again with its empty index, from the files kept.
    w().indexOps.EcritNomCopie();
    w().modes.LitNomCopie();
    EXPECT_EQ(shownLines(), std::vector<std::string>{" 0 fiches de ADRESSE"});

    // In the trash view the only card is at position 1; MnuSelection marks it and
    // RecuperationFicheCorbeille brings it back.
    w().menu("mnuCorbeille");
    caretOnCard(1);
    w().selection.MnuSelection();
    w().trash.RecuperationFicheCorbeille();
    EXPECT_EQ(recordBytes(), cardBytes("Seul", 1));
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Seul"});
    expectFilesAgree();
}

TEST_F(TrashTest, EveryCardMarkedGoesToTheTrash) {
    startOn();
    w().menu("MnuSelectionTout");
    EXPECT_EQ(message(),
              " 3 s\xE9lectionn\xE9"
              "es ");
    answer(MsgAnswer::Yes);
    // One question covers the whole selection, then each marked card gets the trash status and the
    // message counts them.
    w().menu("MnuEffaceSelection");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"Mettre les fiches s\xE9lectionn\xE9"
                                                            "es dans la corbeille ?"});
    EXPECT_EQ(recordBytes(), cardBytes("Martin", 1, '\x1D') + cardBytes("Durand", 2, '\x1D') +
                                 cardBytes("Dupont", 3, '\x1D'));
    EXPECT_EQ(message(),
              " 3 fiches \xE9"
              "ffac\xE9"
              "es ");
    EXPECT_EQ(shownLines(), std::vector<std::string>{" 0 fiches de ADRESSE"});
    expectFilesAgree();

    // The trash view lists all three cards; selecting all of them and pressing CmdDivers recovers
    // them to kOriginal.
    w().menu("mnuCorbeille");
    EXPECT_EQ(state().indexCount(), 3);
    w().menu("MnuSelectionTout");
    w().click(Ctl::CmdDivers);
    EXPECT_EQ(recordBytes(), kOriginal);
    EXPECT_EQ(message(),
              " 3 fiches \xE9r\xE9"
              "cup\xE9r\xE9"
              "es ");
    expectFilesAgree();
}

TEST_F(TrashTest, WithoutMarksNothingIsDoneButTheMessage) {
    startOn();
    // With nothing marked, no question box appears, only the message.
    w().menu("MnuEffaceSelection");
    EXPECT_EQ(message(), "aucune s\xE9lection ");
    EXPECT_TRUE(platform.boxes.empty());

    caretOnCard(positionOf("Durand"));
    answer(MsgAnswer::Yes);
    w().trash.EffaceFiche();
    w().menu("mnuCorbeille");
    // In the trash view CmdDivers with nothing marked only shows the message: the view stays open
    // and Durand stays in the trash.
    w().click(Ctl::CmdDivers);
    EXPECT_EQ(message(), "aucune s\xE9lection ");
    EXPECT_TRUE(state().flags.trashViewActive);
    EXPECT_EQ(recordBytes(),
              cardBytes("Martin", 1) + cardBytes("Durand", 2, '\x1D') + cardBytes("Dupont", 3));
}

TEST_F(TrashTest, AnEmptyTrashIsSaidAndTheIndexStays) {
    startOn();
    // An empty trash is announced in a box, the trash view is never entered and the Quitter
    // caption stays.
    w().menu("mnuCorbeille");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"aucune fiche supprim\xE9"
                                                            "es"});
    EXPECT_FALSE(state().flags.trashViewActive);
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Durand", "Martin"}));
    EXPECT_EQ(controls().cmdQuitter.caption, caption::Quitter);
}

TEST_F(TrashTest, DeleteInTheTrashViewDeletesForGood) {
    startOn();
    for (const char* name : {"Durand", "Martin"}) {
        caretOnCard(positionOf(name));
        answer(MsgAnswer::Yes);
        w().trash.EffaceFiche();
    }
    w().menu("mnuCorbeille");
    // Earlier boxes are cleared, so only the delete question is compared.
    platform.boxes.clear();
    caretOnCard(positionOf("Durand"));
    answer(MsgAnswer::No);
    // The Delete key in the trash view asks whether to delete for good; answering No keeps both
    // cards listed.
    w().keyUp(Ctl::Txt, key::Delete, 0);
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"Effacer d\xE9"
                                                            "finitivement la fiche Durand ?"});
    EXPECT_EQ(state().indexCount(), 2);

    caretOnCard(positionOf("Durand"));
    answer(MsgAnswer::Yes);
    // Answering Yes removes Durand's bytes from the record entirely; Martin stays in the trash,
    // Dupont stays in use, and the view still shows the trash.
    w().keyUp(Ctl::Txt, key::Delete, 0);
    EXPECT_EQ(recordBytes(), cardBytes("Martin", 1, '\x1D') + cardBytes("Dupont", 3));
    EXPECT_TRUE(state().flags.trashViewActive);
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Martin"});
    expectFilesAgree();

    // The last card of the trash deleted: the trash is empty and the index comes back.
    caretOnCard(1);
    answer(MsgAnswer::Yes);
    // Shift+Delete on the last card in the trash also deletes it for good. With the trash now
    // empty, a box says so and the normal index returns.
    w().keyUp(Ctl::Txt, key::Delete, kShift);
    EXPECT_EQ(recordBytes(), cardBytes("Dupont", 3));
    EXPECT_EQ(platform.boxTexts().back(),
              "aucune fiche supprim\xE9"
              "es");
    EXPECT_FALSE(state().flags.trashViewActive);
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Dupont"});
    expectFilesAgree();
}

TEST_F(TrashTest, ShiftDeleteWarnsFirstOfALinkFromAnotherBase) {
    startOn();
    // A definition in the home folder links to the base by its upper-case path, which brings the
    // link warning before the delete-for-good question.
    writeAll(home + "clients.def", "version3|1\r\nnom|1\r\nville|1|" + upper(base) + "|NOM\r\n");
    caretOnCard(positionOf("Durand"));
    const std::string warning =
        "Vous risquer de perdre un lien sur la base secondaire clients.def\r\n voulez vous "
        "continuer";
    // Answering No to the warning stops before the delete question, and the record stays as it
    // was.
    answer(MsgAnswer::No);
    w().menu("mnuEffaceFicheDefinitif");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{warning});
    EXPECT_EQ(recordBytes(), kOriginal);

    // Two answers are queued, one for the warning and one for the delete question. Durand is then
    // removed outright, with no trash mark left behind.
    answer(MsgAnswer::Yes);
    answer(MsgAnswer::Yes);
    w().menu("mnuEffaceFicheDefinitif");
    EXPECT_EQ(platform.boxTexts().back(),
              "Effacer d\xE9"
              "finitivement la fiche Durand ?");
    EXPECT_EQ(recordBytes(), cardBytes("Martin", 1) + cardBytes("Dupont", 3));
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Martin"}));
    expectFilesAgree();
}

TEST_F(TrashTest, TheProtectionLineStaysOnceFirst) {
    base = writeBase("adresse", {});
    // The base is rewritten so that a protection line, 0x1C and the coded password, comes before
    // the three cards.
    writeAll(base, "\x1C" + CoderMotDePasse("motdepasse") + "\r\n" + kOriginal);
    writeConfig({base});
    start();
    controls().txtPasse.text = "motdepasse";
    w().password.ValiderMotDePasse();
    // The password typed right, its line now holds a hash.
    const std::string protection = recordBytes().substr(0, recordBytes().find('\n') + 1);
    ASSERT_EQ(passwordFormOf(protection.substr(1, protection.size() - 3)), PasswordForm::Hash);
    caretOnCard(positionOf("Martin"));
    answer(MsgAnswer::Yes);
    w().trash.EffaceFiche();
    // Sending Martin to the trash and deleting Dupont for good both keep the protection line
    // first, and only once.
    EXPECT_EQ(recordBytes(), protection + cardBytes("Martin", 1, '\x1D') + cardBytes("Durand", 2) +
                                 cardBytes("Dupont", 3));
    caretOnCard(positionOf("Dupont"));
    answer(MsgAnswer::Yes);
    w().trash.EffaceFicheDefinitif();
    EXPECT_EQ(recordBytes(), protection + cardBytes("Martin", 1, '\x1D') + cardBytes("Durand", 2));
    expectFilesAgree();
}

TEST_F(TrashTest, InKeyHelpModeTheSelectionToTheTrashOnlyNamesItself) {
    startOn();
    w().menu("MnuSelectionTout");
    w().menu("mnuAideTouche");
    // In key help mode the menu only puts its question in the message line: no box appears and the
    // record is unchanged.
    w().menu("MnuEffaceSelection");
    EXPECT_EQ(message(),
              "Mettre les fiches s\xE9lectionn\xE9"
              "es dans la corbeille ? ");
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(recordBytes(), kOriginal);
}

// Leaving the base while the trash is shown must not store the deleted cards as its index.
TEST_F(TrashTest, StoringTheIndexLeavesTheTrashViewFirst) {
    startOn();
    caretOnCard(positionOf("Durand"));
    answer(MsgAnswer::Yes);
    w().trash.EffaceFiche();
    w().menu("mnuCorbeille");
    ASSERT_TRUE(state().flags.trashViewActive);
    // Storing the index leaves the trash view first, so the stored index holds Dupont and Martin
    // in sorted order and not Durand.
    w().indexOps.EcritNomCopie();
    EXPECT_FALSE(state().flags.trashViewActive);
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Martin"}));
    EXPECT_EQ(controls().cmdDivers.caption, caption::CreationFiche);
    const std::string record = workingRecord();
    std::optional<BaseIndex> stored =
        loadStoredIndex({record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")}, true);
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->lines.size(), 2u);
    EXPECT_EQ(stored->lines[0].text, "Dupont");
    expectFilesAgree();
}

TEST_F(TrashTest, CancellingTheTrashViewShowsTheBaseWhereItWas) {
    startOn();
    caretOnCard(positionOf("Durand"));
    answer(MsgAnswer::Yes);
    w().trash.EffaceFiche();
    // The caret is put on Martin before the trash opens. Escape and then Quitter, captioned
    // Annuler in the trash view, bring back the base with Martin current again, as the message
    // shows.
    caretOnCard(positionOf("Martin"));
    w().menu("mnuCorbeille");
    caretOnCard(1);
    w().keyChar(Ctl::Txt, '\x1B');
    w().click(Ctl::CmdQuitter);
    EXPECT_FALSE(state().flags.trashViewActive);
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Martin"}));
    EXPECT_EQ(message(), "Martin ");
    EXPECT_EQ(controls().cmdQuitter.caption, caption::Quitter);
}

}  // namespace
}  // namespace zemal::test
