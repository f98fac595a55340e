/*
 * Holds the 30 records of the configuration file in memory, starts them from built-in defaults,
 * and converts them to and from the file's fixed layout of 259 bytes per record: 255 bytes of
 * space-padded text, then a little-endian 32-bit number. Reading replaces only the records the
 * file holds, so a short file keeps the defaults for the rest. normaliseConfig runs on a read
 * table: it repairs out-of-range values in place and derives the options the window applies. The
 * remaining functions build menu captions and tidy the list of bases (records 1..15) before it is
 * written back.
 */
#include "app/ConfigTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Files.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Text.h"

namespace zemal {

namespace {

constexpr char kSeparatorSpace = 30;  // a space of an export separator, as stored

struct DefaultRecord {
    int number;
    const char* nom;
    std::int32_t valeur;
};

// Defaults by record number; the constructor copies both the text and the number of each entry
// over its record.
constexpr DefaultRecord kOptionDefaults[] = {
    {16, "Courier", 10}, {17, "Arial", 16}, {18, "1", 0}, {19, "", 1},  {20, "O", 1},
    {21, "O", 2},        {22, "O", 14},     {23, "", 0},  {24, "O", 0}, {25, "O", 0},
    {26, "O", 0},        {27, "", 0},       {28, "", 0},  {29, "", 0},  {30, "F:", 0},
};

// Sample bases that the constructor puts in the first entries of the base list, in this order.
constexpr const char* kSampleBases[] = {"adresse.zem", "code_postal.zem", "paris.zem",
                                        "gateaux.zem"};

// Only these two records hold a separator whose spaces are stored as character 30.
bool isSeparatorRecord(int n) {
    return n == kExportSeparator || n == kBrailleSeparator;
}

// Assembles the bytes least significant first, as appendInt32LE writes them, so any number,
// negative ones included, survives a write and a read unchanged.
std::int32_t readInt32LE(const unsigned char* p) {
    std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                      std::uint32_t(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}

void appendInt32LE(std::string& out, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Record n (1-based) of `bytes`, the bytes past the end replaced by padding.
std::string paddedRecord(std::string_view bytes, int n) {
    // Starts from a record of pure padding (255 spaces, then four zero bytes, which read back as
    // an empty text and the number 0) and copies the bytes present over it. A file that ends 100
    // bytes into its last record keeps spaces and zeros for the rest.
    std::string rec(kConfigRecordBytes, '\0');
    std::fill(rec.begin(), rec.begin() + kConfigNomBytes, ' ');
    size_t offset = static_cast<size_t>(n - 1) * kConfigRecordBytes;
    if (offset < bytes.size()) {
        std::string_view present = bytes.substr(offset, kConfigRecordBytes);
        std::copy(present.begin(), present.end(), rec.begin());
    }
    return rec;
}

// Records 23 and 27: spaces come back from character 30; any other control character makes
// the separator unusable, so it is dropped.
std::string normalisedSeparator(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == kSeparatorSpace) {
            c = ' ';
        } else if (static_cast<unsigned char>(c) < 32) {
            // A separator holding, say, a tab comes back empty, even when valid characters came
            // before it.
            return "";
        }
    }
    return out;
}

// A number outside the 16 palette entries gives no colour, so the window keeps its default.
std::optional<int> paletteColour(std::int32_t value) {
    if (value >= 0 && value <= 15) return value;
    return std::nullopt;
}

void normaliseYesNo(ConfigTable& table) {
    for (int n : {kExportNames, kExportEmptyFields, kExportQuotes, kBrailleNames,
                  kBrailleEmptyFields, kBrailleQuotes}) {
        // Any text but exactly "N" or "O" (empty, lowercase or other) becomes "O".
        std::string& nom = table.record(n).Nom;
        if (nom != "N" && nom != "O") nom = "O";
    }
    // A negative count of blank lines goes back to the default of the options table: 1 for export,
    // 0 for Braille.
    if (table.record(kExportNames).Valeur < 0) table.record(kExportNames).Valeur = 1;
    if (table.record(kBrailleNames).Valeur < 0) table.record(kBrailleNames).Valeur = 0;
}

}  // namespace

ConfigTable::ConfigTable(std::string_view programFolder) {
    // Each of the 15 base entries first becomes an untitled base with number 1. The first four
    // names are then replaced by the samples in programFolder, still with 1, and records 16..30
    // take the defaults table.
    for (int k = 1; k <= kBaseListSize; ++k) record(k) = {std::string(UntitledName), 1};
    int k = 1;
    for (const char* name : kSampleBases) record(k++).Nom = std::string(programFolder) + name;
    for (const DefaultRecord& d : kOptionDefaults) record(d.number) = {d.nom, d.valeur};
}

int configRecordCountForLength(std::int64_t length) {
    if (length <= 0) return 0;
    // For example, 647 bytes is 2 × 259 + 129; 2 × 129 = 258 is not above 259, so 2 records. 648
    // bytes gives 260 > 259, so 3, the third read padded. Any length above 7770 still gives 30.
    std::int64_t whole = length / kConfigRecordBytes;
    // 259 is odd, so no length falls exactly on a half.
    if (2 * (length % kConfigRecordBytes) > kConfigRecordBytes) ++whole;
    return static_cast<int>(std::min<std::int64_t>(whole, kConfigRecordCount));
}

void readConfigBytes(std::string_view bytes, ConfigTable& table) {
    int count = configRecordCountForLength(static_cast<std::int64_t>(bytes.size()));
    // Records past the count keep the values the table already had.
    for (int n = 1; n <= count; ++n) {
        std::string rec = paddedRecord(bytes, n);
        ConfigEntry& e = table.record(n);
        e.Nom = trim(std::string_view(rec).substr(0, kConfigNomBytes));
        // Names of bases are uppercased; option texts keep their case.
        if (n <= kBaseListSize) e.Nom = upper(e.Nom);
        e.Valeur =
            readInt32LE(reinterpret_cast<const unsigned char*>(rec.data()) + kConfigNomBytes);
    }
}

std::string configBytes(const ConfigTable& table) {
    std::string out;
    out.reserve(kConfigRecordCount * kConfigRecordBytes);
    for (int n = 1; n <= kConfigRecordCount; ++n) {
        const ConfigEntry& e = table.record(n);
        // A text longer than 255 bytes is cut. Separator spaces are encoded before the padding is
        // added, so a separator made only of spaces is not taken for padding when trimmed on
        // reading.
        std::string nom = e.Nom.substr(0, kConfigNomBytes);
        if (isSeparatorRecord(n)) std::replace(nom.begin(), nom.end(), ' ', kSeparatorSpace);
        nom.resize(kConfigNomBytes, ' ');
        out += nom;
        appendInt32LE(out, e.Valeur);
    }
    return out;
}

void readConfigFile(std::string_view path, ConfigTable& table) {
    if (!FichierExiste(path)) return;
    readConfigBytes(readFile(path), table);
}

void writeConfigFile(std::string_view path, const ConfigTable& table) {
    writeFileAtomic(path, configBytes(table));
}

ConfigOptions normaliseConfig(ConfigTable& table) {
    ConfigOptions o;
    ConfigEntry& text = table.record(kExportEmptyFields);
    ConfigEntry& background = table.record(kExportQuotes);
    // Equal text and background colours are both replaced by their defaults from the options
    // table, 2 and 14.
    if (text.Valeur == background.Valeur) {
        text.Valeur = 2;
        background.Valeur = 14;
    }
    o.textColour = paletteColour(text.Valeur);
    o.backgroundColour = paletteColour(background.Valeur);

    ConfigEntry& launch = table.record(kLaunchAndDayName);
    std::optional<int> count = launchCountFromText(launch.Nom);
    // An unreadable launch count is rewritten as "1" in the table itself, so the file written
    // later holds a valid one.
    if (!count) launch.Nom = "1";
    o.LaunchCount = count.value_or(1);
    o.dayNameShown = launch.Valeur != 0;

    normaliseYesNo(table);
    // Done after normaliseYesNo; a separator with a stray control character is stored back empty.
    for (int n : {kExportSeparator, kBrailleSeparator}) {
        table.record(n).Nom = normalisedSeparator(table.record(n).Nom);
    }
    o.ShowFieldNames = table.record(kExportSeparator).Valeur != 1;
    o.sortingOn = table.record(kBrailleEmptyFields).Valeur == 0;
    o.PositionBySuccessiveLetters = table.record(kFolderAndPosition).Valeur == 1;
    return o;
}

std::optional<int> launchCountFromText(std::string_view text) {
    double n = leadingNumber(text);
    // The negated test also refuses NaN, which fails both comparisons.
    if (!(n >= 1 && n <= 15)) return std::nullopt;
    // Rounded to nearest: "2.6" gives 3 and "15.4" gives 15, while "0.7" was already refused
    // above.
    return static_cast<int>(std::nearbyint(n));
}

std::string launchCountCaption(std::string_view nom) {
    return "Nombre de fichier \xE0 ouvrir au lancement : " + std::string(nom);
}

std::string sortingCaption(bool sortingOn) {
    return std::string("Avec ou sans tri alphanum\xE9rique : ") + (sortingOn ? "avec" : "sans");
}

std::string defaultFolderCaption(std::string_view folder) {
    return "Dossier de stockage des bases par defaut : " + std::string(folder);
}

std::string envelopeParametersCaption(const ConfigTable& table) {
    return "Fichier param\xE8tre impression enveloppe/\xE9tiquette: " +
           table.record(kEnvelopeParameters).Nom;
}

std::string envelopeHeaderCaption(const ConfigTable& table) {
    return "Fichier en-t\xEAte impression enveloppe: " + table.record(kEnvelopeHeader).Nom;
}

std::string saveToDriveCaption(const ConfigTable& table) {
    return "Enregistrer les bases sur l'unit\xE9: " + table.record(kCopyDrive).Nom;
}

std::string restoreFromDriveCaption(const ConfigTable& table) {
    return "Reprendre les bases de l'unit\xE9: " + table.record(kCopyDrive).Nom;
}

std::string cutLongExtension(std::string_view path) {
    size_t nameStart = path.size() - FileNameOf(path).size();
    size_t dot = path.rfind('.');
    // With no dot in the file name, the path is kept whole, even when a folder name has one; an
    // extension of three characters or fewer also comes back unchanged, since the cut lies at or
    // past the end.
    if (dot == std::string_view::npos || dot < nameStart) return std::string(path);
    // For example, "C:\a.b\base.zemx" keeps the dot and three characters: "C:\a.b\base.zem".
    return std::string(path.substr(0, dot + 4));
}

void moveSlotToFront(ConfigTable& table, int currentSlot) {
    // Slot 1 is already first; an out-of-range slot changes nothing.
    if (currentSlot <= 1 || currentSlot > kBaseListSize) return;
    ConfigEntry current = table.record(currentSlot);
    // With currentSlot 3, entries 2 and 1 shift to 3 and 2, then the saved entry 3 becomes entry
    // 1; entries after 3 stay put.
    for (int k = currentSlot; k > 1; --k) table.record(k) = table.record(k - 1);
    table.record(1) = current;
}

void compactBaseList(ConfigTable& table) {
    std::vector<ConfigEntry> bases;
    for (int k = 1; k <= kBaseListSize; ++k) {
        const ConfigEntry& e = table.record(k);
        // An empty entry names no base: writing it would give a blank item in the menu.
        if (isUntitledName(e.Nom) || trim(e.Nom).empty()) continue;
        // Each kept base keeps its number, the saved index position.
        bases.push_back({cutLongExtension(e.Nom), e.Valeur});
    }
    for (int k = 1; k <= kBaseListSize; ++k) {
        size_t i = static_cast<size_t>(k - 1);
        // Kept bases fill entries from 1 in their old order; the remaining entries are reset to an
        // untitled base with 1.
        table.record(k) = i < bases.size() ? bases[i] : ConfigEntry{std::string(UntitledName), 1};
    }
}

bool isUntitledName(std::string_view path) {
    // Trimmed and uppercased first, so " sanstitre.zem " also counts as untitled.
    return upper(trim(path)) == UntitledName;
}

}  // namespace zemal
