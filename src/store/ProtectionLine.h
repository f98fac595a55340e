// The protection line of a record file: character 28, then the stored form of the base's
// password, before the first card. New passwords are stored as a salted, slow one-way hash;
// the older form, a fixed exclusive-or of the characters, is still recognised so that bases made
// with it open with their password, and is replaced by a hash once that password is typed.
// Only this file knows how a password is stored, checked and written into the record file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemal {

// The cost of the hash: checking a password takes between a tenth and half a second (measured
// by bench/PasswordBench.cpp: 0.12 to 0.15 s of one core's time on a 2-core test machine), which
// a user opening a base hardly notices and which makes trying a list of guesses slow.
inline constexpr unsigned long long kPasswordHashOps = 4;
inline constexpr size_t kPasswordHashMemory = size_t{64} << 20;

// What the text after character 28 holds.
enum class PasswordForm {
    None,     // empty: the base is not protected
    Hash,     // a hash made by hashPassword
    Legacy,   // the older encoded form (CoderMotDePasse)
    Unknown,  // neither; compared as the older form, so no typing matches it unless it is one
};
PasswordForm passwordFormOf(std::string_view stored);

// The older encoded form: for each character, character 31 then the decimal digits of its code
// combined by exclusive-or with 37.
std::string CoderMotDePasse(std::string_view typed);

// A new hash of `typed` (ASCII text, without CR, LF or the characters 25, 28, 30). Throws
// ZemalError 7 when the memory the hash needs cannot be had.
std::string hashPassword(std::string_view typed);

// Whether `typed` is the password whose stored form is `stored`; the comparison takes the same
// time whatever the texts share.
bool passwordMatches(std::string_view stored, std::string_view typed);

// True when `stored` should be replaced by a new hash once its password has been typed right:
// the older form, or a hash made with other cost settings.
bool passwordNeedsUpgrade(std::string_view stored);

// The text of a first card without the protection line it may begin with: when the text begins
// with character 28, its first line and the line end after it are removed.
std::string OterLigneProtection(std::string_view text);

// Rewrites the record file through `tempFile` with `stored` as its protection line (none when
// `stored` is empty): a protection line that begins the file is removed first, every other byte
// is kept as it was. The record file is replaced at once, whole.
void writeProtectionLine(std::string_view recordFile, std::string_view tempFile,
                         std::string_view stored);

// What a record file holds of protection: the form of its protection line, and the lines
// (numbered from 1) that hold character 28 elsewhere, which no rewrite should leave.
struct ProtectionLineCheck {
    PasswordForm form = PasswordForm::None;
    std::vector<int> strayLines;
};
ProtectionLineCheck checkProtectionLines(std::string_view recordFile);

// Overwrites the bytes of a text that held a password, then empties it.
void wipeSecret(std::string& text);

}  // namespace zemal
