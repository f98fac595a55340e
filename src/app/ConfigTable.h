// The configuration of the program ("ZEMAL.INI"): 30 records of a text and a number. Records
// 1..15 are the list of open and recently used bases, records 16..30 hold the options.
// This file reads, normalises and writes them; applying them to the window is the window's job.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zemal {

inline constexpr int kConfigRecordCount = 30;
inline constexpr int kBaseListSize = 15;
inline constexpr int kConfigNomBytes = 255;
inline constexpr int kConfigRecordBytes = kConfigNomBytes + 4;
inline constexpr std::string_view kConfigFileName = "ZEMAL.INI";

// The record-file name of a base that has never been saved.
inline constexpr std::string_view UntitledName = "SANSTITRE.ZEM";

// Record numbers of the options.
enum ConfigRecord : int {
    kScreenFont = 16,          // font name, size
    kPrinterFont = 17,         // font name, size
    kLaunchAndDayName = 18,    // bases opened at launch (digits), day name on dates (0 no)
    kFolderAndPosition = 19,   // default folder, index positioning (1 successive letters)
    kExportNames = 20,         // "O"/"N", blank lines between cards
    kExportEmptyFields = 21,   // "O"/"N", text colour
    kExportQuotes = 22,        // "O"/"N", background colour
    kExportSeparator = 23,     // separator, card view without field names (1 yes)
    kBrailleNames = 24,        // "O"/"N", blank lines between cards
    kBrailleEmptyFields = 25,  // "O"/"N", sorting off (0 sorted)
    kBrailleQuotes = 26,       // "O"/"N"
    kBrailleSeparator = 27,    // separator
    kEnvelopeParameters = 28,  // envelope/label parameter file
    kEnvelopeHeader = 29,      // envelope header file
    kCopyDrive = 30,           // other drive or folder for copying bases
};

struct ConfigEntry {
    std::string Nom;
    std::int32_t Valeur = 0;
};

class ConfigTable {
  public:
    // The defaults; `programFolder` ends with a separator.
    explicit ConfigTable(std::string_view programFolder);

    // Records are numbered 1..30; another number throws std::out_of_range.
    ConfigEntry& record(int n) { return records_.at(static_cast<size_t>(n - 1)); }
    const ConfigEntry& record(int n) const { return records_.at(static_cast<size_t>(n - 1)); }

  private:
    std::array<ConfigEntry, kConfigRecordCount> records_;
};

// Number of records held by a configuration file of `length` bytes: length / 259 rounded to the
// nearest whole number, at most 30.
int configRecordCountForLength(std::int64_t length);

// Replaces the records present in `bytes` (a configuration file's content). A last record cut
// short is read as if padded (spaces for the text, zero bytes for the number).
void readConfigBytes(std::string_view bytes, ConfigTable& table);
// The file's content: always 30 records, 7770 bytes.
std::string configBytes(const ConfigTable& table);

// A missing file keeps the defaults.
void readConfigFile(std::string_view path, ConfigTable& table);
// Atomic replacement of the file.
void writeConfigFile(std::string_view path, const ConfigTable& table);

// What the stored options mean once normalised, for the window to apply.
struct ConfigOptions {
    int LaunchCount = 1;
    bool dayNameShown = false;  // mnuNomDuJour checked
    bool sortingOn = true;      // mnuTriAlpha checked
    bool ShowFieldNames = true;
    bool PositionBySuccessiveLetters = true;
    std::optional<int> textColour;        // palette number, when one of 0..15
    std::optional<int> backgroundColour;  // palette number, when one of 0..15
};

// Brings read values back into range (the steps that need no window or question).
ConfigOptions normaliseConfig(ConfigTable& table);

// A number of bases opened at launch typed as text: its leading number when it lies in 1..15.
std::optional<int> launchCountFromText(std::string_view text);

// Menu captions (Windows-1252).
std::string launchCountCaption(std::string_view nom);
std::string sortingCaption(bool sortingOn);
std::string defaultFolderCaption(std::string_view folder);
std::string envelopeParametersCaption(const ConfigTable& table);
std::string envelopeHeaderCaption(const ConfigTable& table);
std::string saveToDriveCaption(const ConfigTable& table);
std::string restoreFromDriveCaption(const ConfigTable& table);

// `path` cut three characters after the dot that starts its file name's extension, when that
// extension is longer; a dot in a folder name is not an extension.
std::string cutLongExtension(std::string_view path);

// Quit: the base of `currentSlot` becomes entry 1, the entries before it move down one place.
void moveSlotToFront(ConfigTable& table, int currentSlot);
// Quit: the real bases of entries 1..15 gathered in order at the top (extensions cut), the
// remaining entries emptied (UntitledName, 1).
void compactBaseList(ConfigTable& table);

bool isUntitledName(std::string_view path);

}  // namespace zemal
