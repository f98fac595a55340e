/*
 * Checks the password kept on a record file's first line, whose first character is character 28.
 * It covers both stored forms: the older character-31 digit form and the salted hash, with their
 * recognition, matching and upgrade flag. It also covers how the first card's text loses that line
 * and how the line is rewritten on disk. Disk tests build files in a TempFolder and pass a
 * separate work-file path alongside the record path. That work file must be gone once the rewrite
 * ends.
 */
#include "store/ProtectionLine.h"

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/Paths.h"
#include "store/TempFolder.h"

namespace zemal {
namespace {

// The older form written out by hand from its rule: character 31, then the code of each
// character combined with 37, in decimal.
TEST(ProtectionLine, OlderFormFollowsItsRuleForOneTwoAndThreeDigitCodes) {
    // Each case pairs a typed password with its expected stored text, for example "%A7" giving
    // 37^37=0, 65^37=100 and 55^37=18, each after its own character 31.
    const struct {
        std::string typed;
        std::string encoded;
    } cases[] = {
        {"abc",
         "\x1F"
         "68"
         "\x1F"
         "71"
         "\x1F"
         "70"},  // 97^37, 98^37, 99^37
        {"%",
         "\x1F"
         "0"},  // 37^37: one digit
        {"A",
         "\x1F"
         "100"},  // 65^37: three digits
        {"\xE9",
         "\x1F"
         "204"},  // é in Windows-1252
        {"%A7",
         "\x1F"
         "0"
         "\x1F"
         "100"
         "\x1F"
         "18"},  // n characters, n separators
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CoderMotDePasse(c.typed), c.encoded) << c.typed;
        // Every encoded case must also be recognised as the older form, so the digit runs written
        // here are ones passwordFormOf accepts.
        EXPECT_EQ(passwordFormOf(c.encoded), PasswordForm::Legacy) << c.typed;
    }
}

TEST(ProtectionLine, OlderFormOpensWithItsPasswordOnlyAndAsksForAnUpgrade) {
    // The older form is rebuilt from the typed text and compared, so only the exact password opens
    // it, not a case change, a prefix or an extension.
    const std::string stored = CoderMotDePasse("secret");
    EXPECT_TRUE(passwordMatches(stored, "secret"));
    for (const char* other : {"secreT", "secre", "secrets", "", "x"})
        EXPECT_FALSE(passwordMatches(stored, other)) << other;
    // Typing the stored text itself is not the password.
    EXPECT_FALSE(passwordMatches(stored, stored));
    // An older-form line still opens, but is flagged so the caller can replace it with a hash.
    EXPECT_TRUE(passwordNeedsUpgrade(stored));
}

TEST(ProtectionLine, HashIsSaltedChecksItsPasswordAndFitsTheLine) {
    const std::string a = hashPassword("mot de passe");
    const std::string b = hashPassword("mot de passe");
    // Two hashes of one password differ, so each carries its own salt, yet both check against that
    // password.
    EXPECT_NE(a, b);
    for (const std::string& h : {a, b}) {
        EXPECT_EQ(passwordFormOf(h), PasswordForm::Hash);
        // The hash must not hold a line end or characters 25, 28 or 30, which would break the line
        // layout of the record file.
        EXPECT_EQ(h.find_first_of(std::string("\r\n\x19\x1C\x1E", 5)), std::string::npos);
        EXPECT_TRUE(passwordMatches(h, "mot de passe"));
        EXPECT_FALSE(passwordMatches(h, "mot de pass"));
        // Passing the stored hash as the typed text must fail, just as with the older form.
        EXPECT_FALSE(passwordMatches(h, h));
        EXPECT_FALSE(passwordNeedsUpgrade(h));
    }
}

// A hash is never read as the older form, and the older form of any text never as a hash, even
// of a text that looks like a hash.
TEST(ProtectionLine, FormsAreNeverMistakenForEachOther) {
    const std::string hash = hashPassword("abc");
    EXPECT_NE(passwordFormOf(hash), PasswordForm::Legacy);
    // The older-form encoding of "abc", typed against a hash of "abc", must not open it.
    EXPECT_FALSE(passwordMatches(hash,
                                 "\x1F"
                                 "68"
                                 "\x1F"
                                 "71"
                                 "\x1F"
                                 "70"));
    // Even a hash string, once encoded the older way, is read as the older form and opens with
    // that hash string as the password.
    EXPECT_EQ(passwordFormOf(CoderMotDePasse(hash)), PasswordForm::Legacy);
    EXPECT_TRUE(passwordMatches(CoderMotDePasse(hash), hash));
    // Neither form: compared as the older form, which nothing typed gives.
    EXPECT_EQ(passwordFormOf("secret"), PasswordForm::Unknown);
    // A digit run above 255, or a bare character 31, is not the older form, so such text counts as
    // Unknown.
    EXPECT_EQ(passwordFormOf("\x1F"
                             "1234"),
              PasswordForm::Unknown);
    EXPECT_EQ(passwordFormOf("\x1F"
                             "256"),
              PasswordForm::Unknown);
    EXPECT_EQ(passwordFormOf("\x1F"), PasswordForm::Unknown);
    EXPECT_FALSE(passwordMatches("secret", "secret"));
    EXPECT_TRUE(passwordNeedsUpgrade("secret"));
    // An empty stored value means no protection at all, which is distinct from Unknown.
    EXPECT_EQ(passwordFormOf(""), PasswordForm::None);
}

TEST(ProtectionLine, FirstCardTextLosesItsProtectionLine) {
    // Only a first line starting with character 28 is removed, together with its CRLF, LF or CR
    // ending; the same line further down stays.
    const struct {
        std::string text;
        std::string card;
    } cases[] = {
        {"\x1Cpw\r\nDupont\r\n\x19", "Dupont\r\n\x19"},
        {"\x1Cpw\nDupont", "Dupont"},
        {"\x1Cpw\r", ""},
        {"\x1Cpw", ""},
        {"Dupont\r\n\x1Cpw", "Dupont\r\n\x1Cpw"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(OterLigneProtection(c.text), c.card) << c.text;
}

// Only the protection line changes; every other byte, odd line ends included, stays.
TEST(ProtectionLine, RewriteAddsReplacesAndRemovesTheLineAlone) {
    // The record holds cards with LF-only and CR-only line ends, to show that the rewrite copies
    // them byte for byte.
    test::TempFolder dir;
    const std::string record = dir.file("base.zem");
    const std::string temp = dir.file("travail.txt");
    const std::string cards =
        "Dupont\r\n\x19\r\n\x1E 1\nMartin\r\x19\r\n\x1E\x1D"
        "2\r\n";
    writeFileAtomic(record, cards);

    // Writing an older-form value puts character 28, the value and CRLF in front of the unchanged
    // cards.
    writeProtectionLine(record, temp,
                        "\x1F"
                        "68");
    EXPECT_EQ(readFile(record),
              "\x1C\x1F"
              "68\r\n" +
                  cards);
    EXPECT_EQ(checkProtectionLines(record).form, PasswordForm::Legacy);

    const std::string hash = hashPassword("abc");
    // A second write replaces the first protection line instead of adding another one.
    writeProtectionLine(record, temp, hash);
    EXPECT_EQ(readFile(record), "\x1C" + hash + "\r\n" + cards);
    const ProtectionLineCheck check = checkProtectionLines(record);
    EXPECT_EQ(check.form, PasswordForm::Hash);
    EXPECT_TRUE(check.strayLines.empty());

    // An empty value removes the line, giving back the cards alone, and the work file is gone
    // afterwards.
    writeProtectionLine(record, temp, "");
    EXPECT_EQ(readFile(record), cards);
    EXPECT_EQ(checkProtectionLines(record).form, PasswordForm::None);
    EXPECT_FALSE(FichierExiste(temp));
}

TEST(ProtectionLine, CheckFindsProtectionLinesOutOfPlace) {
    test::TempFolder dir;
    const std::string record = dir.file("base.zem");
    writeFileAtomic(record, "Dupont\r\n\x1Cpw\r\n\x19\r\n\x1E 1\r\n\x1Cpw\r\n");
    const ProtectionLineCheck check = checkProtectionLines(record);
    EXPECT_EQ(check.form, PasswordForm::None);
    EXPECT_EQ(check.strayLines, (std::vector<int>{2, 5}));
}

TEST(ProtectionLine, WipedSecretIsEmpty) {
    std::string typed = "secret";
    wipeSecret(typed);
    EXPECT_TRUE(typed.empty());
}

}  // namespace
}  // namespace zemal
