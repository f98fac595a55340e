/*
 * Stores and checks the password of a record file's protection line with libsodium: passwordFormOf
 * sorts a stored text as empty, an argon2id hash string, the older encoded form or none of these,
 * and passwordMatches and passwordNeedsUpgrade choose their path from that form.
 * writeProtectionLine rewrites the whole record file through an atomic writer, while
 * checkProtectionLines only streams it line by line.
 */
#include "store/ProtectionLine.h"

#include <sodium.h>

#include <array>

#include "core/Files.h"
#include "core/ZemalError.h"
#include "store/IndexFiles.h"
#include "store/RecordLines.h"

namespace zemal {

namespace {

constexpr char kLegacySeparator = 31;
constexpr unsigned char kLegacyKey = 37;

void needSodium() {
    // The result of sodium_init is kept in a static, so the library is set up at most once and a
    // failed setup makes every later call throw as well.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw ZemalError(51, "Erreur interne");
}

// The older form: one or more groups of character 31 and one to three digits.
bool isLegacyForm(std::string_view stored) {
    size_t i = 0;
    while (i < stored.size()) {
        // Each group must start with character 31 and carry one to three digits worth at most 255;
        // for example CoderMotDePasse("A") gives character 31 then "100", since 65 XOR 37 is 100.
        // An empty text never counts.
        if (stored[i++] != kLegacySeparator) return false;
        int digits = 0;
        int value = 0;
        for (; i < stored.size() && stored[i] >= '0' && stored[i] <= '9'; ++i) {
            value = value * 10 + (stored[i] - '0');
            ++digits;
        }
        if (digits == 0 || digits > 3 || value > 255) return false;
    }
    return !stored.empty();
}

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

Digest digestOf(std::string_view text) {
    Digest d{};
    crypto_generichash(d.data(), d.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    return d;
}

// The texts are compared through digests of a fixed length, so that neither their lengths nor
// the place of their first difference change the time taken.
bool sameInConstantTime(std::string_view a, std::string_view b) {
    // Both texts are hashed without a key to crypto_generichash_BYTES bytes, and sodium_memcmp
    // compares those digests.
    const Digest da = digestOf(a);
    const Digest db = digestOf(b);
    return sodium_memcmp(da.data(), db.data(), da.size()) == 0;
}

}  // namespace

PasswordForm passwordFormOf(std::string_view stored) {
    if (stored.empty()) return PasswordForm::None;
    if (stored.starts_with(crypto_pwhash_argon2id_STRPREFIX)) return PasswordForm::Hash;
    if (isLegacyForm(stored)) return PasswordForm::Legacy;
    return PasswordForm::Unknown;
}

std::string CoderMotDePasse(std::string_view typed) {
    std::string encoded;
    for (char c : typed) {
        encoded += kLegacySeparator;
        encoded += std::to_string(static_cast<unsigned char>(c) ^ kLegacyKey);
    }
    return encoded;
}

std::string hashPassword(std::string_view typed) {
    needSodium();
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), typed.data(), typed.size(), kPasswordHashOps,
                          kPasswordHashMemory) != 0) {
        throw ZemalError(7, "M\xE9moire insuffisante");
    }
    return std::string(out.data());
}

bool passwordMatches(std::string_view stored, std::string_view typed) {
    needSodium();
    if (passwordFormOf(stored) == PasswordForm::Hash) {
        // The hash is copied to get the terminating NUL that crypto_pwhash_str_verify reads, which
        // a string_view does not promise.
        const std::string hash(stored);
        return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
    }
    // Every form other than a hash, Unknown included, is checked by encoding the typed text the
    // older way; the encoded copy is wiped once compared.
    std::string encoded = CoderMotDePasse(typed);
    const bool same = sameInConstantTime(stored, encoded);
    wipeSecret(encoded);
    return same;
}

bool passwordNeedsUpgrade(std::string_view stored) {
    if (passwordFormOf(stored) != PasswordForm::Hash) return true;
    needSodium();
    const std::string hash(stored);
    // Any nonzero result, whether a hash with other costs or one the library cannot read, asks for
    // a new hash.
    return crypto_pwhash_str_needs_rehash(hash.c_str(), kPasswordHashOps, kPasswordHashMemory) != 0;
}

std::string OterLigneProtection(std::string_view text) {
    if (text.empty() || text[0] != kProtection) return std::string(text);
    return std::string(text.substr(nextLineStart(text, 0)));
}

void writeProtectionLine(std::string_view recordFile, std::string_view tempFile,
                         std::string_view stored) {
    const std::string bytes = readFile(recordFile);
    const std::string_view all(bytes);
    // Offset where the cards begin: past the protection line when the file starts with character
    // 28, else zero, so a rewrite replaces that line instead of adding a second.
    const size_t cards = !all.empty() && all[0] == kProtection ? nextLineStart(all, 0) : 0;
    AtomicFileWriter writer{std::string(recordFile), std::string(tempFile)};
    if (!stored.empty()) {
        writer.write(std::string_view(&kProtection, 1));
        writer.writeLine(stored);
    }
    writer.write(all.substr(cards));
    writer.commit();
}

ProtectionLineCheck checkProtectionLines(std::string_view recordFile) {
    ProtectionLineCheck check;
    LineReader reader(recordFile);
    std::string_view line;
    for (int n = 1; reader.next(line); ++n) {
        if (!lineHolds(line, kProtection)) continue;
        if (n == 1 && line[0] == kProtection) {
            check.form = passwordFormOf(line.substr(1));
        } else {
            check.strayLines.push_back(n);
        }
    }
    return check;
}

void wipeSecret(std::string& text) {
    // The bytes are overwritten before clear, which alone would only change the size.
    if (!text.empty()) sodium_memzero(text.data(), text.size());
    text.clear();
}

}  // namespace zemal
