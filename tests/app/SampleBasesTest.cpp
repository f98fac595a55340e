// The sample bases shipped with the program are the first thing a new user opens: each must be
// a well-formed base, read here straight from the file layout.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/FrenchDate.h"
#include "core/Text.h"

namespace zemal {
namespace {

// A multi-line field ends at a line holding only this byte; a card ends at a line made of the
// other byte, a space and the card's number.
constexpr char kFieldEnd = 25;
constexpr char kCardEnd = 30;

struct SampleField {
    std::string name;
    int type = 0;
};

struct SampleDefinition {
    std::vector<int> indexFields;
    std::vector<SampleField> fields;
};

std::string readSample(const std::string& fileName) {
    // ZEMAL_SHARE_DIR names the folder of the shipped files; a file that cannot be opened is
    // reported as a failure.
    std::ifstream in(std::string(ZEMAL_SHARE_DIR) + "/" + fileName, std::ios::binary);
    EXPECT_TRUE(in) << fileName;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Lines of a text file whose every line ends with CR LF.
std::vector<std::string> crlfLines(const std::string& bytes, const std::string& file) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        // A line is everything up to the next CR LF; text after the last CR LF is reported and not
        // returned.
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << file << ": last line without CR LF";
            break;
        }
        std::string line = bytes.substr(start, end - start);
        // A CR or LF left inside a line means a lone one in the file.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << file << ": lone CR or LF";
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

bool looksLikeUtf8(const std::string& bytes) {
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        auto next = static_cast<unsigned char>(bytes[i + 1]);
        // A 0xC3 or 0xC5 byte followed by a byte in 0x80 to 0xBF is how UTF-8 writes common
        // accented Latin letters, while in Windows-1252 it would be an Ã or Å before another high
        // byte.
        if ((b == 0xC3 || b == 0xC5) && next >= 0x80 && next <= 0xBF) return true;
    }
    return false;
}

bool hasControlCharacter(const std::string& line) {
    for (char c : line) {
        if (static_cast<unsigned char>(c) < 32) return true;
    }
    return false;
}

SampleDefinition parseDefinition(const std::vector<std::string>& lines, const std::string& file) {
    SampleDefinition d;
    EXPECT_FALSE(lines.empty()) << file;
    if (lines.empty()) return d;
    // The first line is "version3|" followed by the index field numbers, comma-separated;
    // std::stoi throws on an item that is not a number, which fails the test.
    EXPECT_TRUE(startsWith(lines[0], "version3|")) << file;
    std::istringstream list(lines[0].substr(lines[0].find('|') + 1));
    for (std::string item; std::getline(list, item, ',');) d.indexFields.push_back(std::stoi(item));
    for (size_t i = 1; i < lines.size(); ++i) {
        // Every other line is a field name, a bar and a one-digit type from 1 to 7, with an
        // optional trailing semicolon; an empty code gives type 0, which no check below accepts.
        size_t bar = lines[i].find('|');
        EXPECT_NE(bar, std::string::npos) << file << ": " << lines[i];
        std::string code = lines[i].substr(bar + 1);
        if (endsWith(code, ";")) code.pop_back();
        EXPECT_TRUE(code.size() == 1 && code[0] >= '1' && code[0] <= '7') << file << ": " << code;
        d.fields.push_back({lines[i].substr(0, bar), code.empty() ? 0 : code[0] - '0'});
    }
    return d;
}

bool isDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// The value checks the entry dialog applies, for one-line fields.
bool isValidValue(int type, const std::string& v) {
    // Type 1, multi-line text, is not handled here because checkCards walks it line by line.
    switch (type) {
        case 2:
            return v == "oui" || v == "non";
        case 3:
            return isDigits(v);
        case 4:
            // Type 4 allows digits, dots, commas and minus signs, a minus only as the first
            // character: "-1,5" passes and "1-2" does not.
            return !v.empty() && v.find_first_not_of("0123456789.,-") == std::string::npos &&
                   v.find('-', 1) == std::string::npos;
        case 5:
            // An empty date is accepted.
            return v.empty() || parseDate(v, 2024).has_value();
        case 6:
            return parseTime(v).has_value();
        case 7: {
            // Type 7 needs digits, a colon, then a part that reads as a time once "0" is put
            // before it: for "12:30" the checks are isDigits("12") and parseTime("0:30").
            size_t colon = v.find(':');
            return colon != std::string::npos && colon >= 1 && isDigits(v.substr(0, colon)) &&
                   parseTime("0" + v.substr(colon)).has_value();
        }
        default:
            return false;
    }
}

// Walks the cards; returns the number of cards, or -1 when the layout is lost.
int checkCards(const SampleDefinition& d, const std::vector<std::string>& lines,
               const std::string& file) {
    std::set<std::string> numbers;
    size_t i = 0;
    while (i < lines.size()) {
        // Fields are read in definition order, so each card's lines must follow that order
        // exactly.
        for (const SampleField& f : d.fields) {
            if (f.type == 1) {
                while (i < lines.size() && lines[i] != std::string(1, kFieldEnd)) {
                    EXPECT_FALSE(hasControlCharacter(lines[i])) << file << ": " << lines[i];
                    ++i;
                }
                // Steps past the field-end line; if the lines ran out before it, the card is cut
                // short.
                if (i++ >= lines.size()) return -1;
            } else {
                if (i >= lines.size()) return -1;
                const std::string& v = lines[i++];
                EXPECT_TRUE(isValidValue(f.type, v))
                    << file << ": " << toUtf8(f.name) << " = " << toUtf8(v);
            }
        }
        // After the last field a card-end line must follow; running out here also means a cut
        // card.
        if (i >= lines.size()) return -1;
        const std::string& end = lines[i++];
        if (end.size() < 3 || end[0] != kCardEnd || end[1] != ' ' || !isDigits(end.substr(2))) {
            ADD_FAILURE() << file << ": card end line expected, found " << toUtf8(end);
            return -1;
        }
        // Card numbers must be unique; a repeated one is reported and not counted, so the result
        // is the number of distinct numbers.
        EXPECT_TRUE(numbers.insert(end.substr(2)).second) << file << ": repeated card " << end;
    }
    return static_cast<int>(numbers.size());
}

class SampleBase : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleBase, IsAWellFormedBase) {
    std::string name = GetParam();
    std::string defBytes = readSample(name + ".def");
    std::string zemBytes = readSample(name + ".zem");
    // Only files that clearly contain UTF-8 pairs are caught, since the check is a heuristic.
    EXPECT_FALSE(looksLikeUtf8(defBytes)) << name << ".def is not Windows-1252";
    EXPECT_FALSE(looksLikeUtf8(zemBytes)) << name << ".zem is not Windows-1252";

    SampleDefinition d = parseDefinition(crlfLines(defBytes, name + ".def"), name + ".def");
    ASSERT_FALSE(d.fields.empty());
    ASSERT_FALSE(d.indexFields.empty());
    // Index numbers are 1-based positions in the field list.
    for (int n : d.indexFields) {
        EXPECT_TRUE(n >= 1 && n <= static_cast<int>(d.fields.size())) << name << ": index " << n;
    }
    int cards = checkCards(d, crlfLines(zemBytes, name + ".zem"), name + ".zem");
    // The -1 of a lost layout also fails this check, as do fewer than ten cards.
    EXPECT_GE(cards, 10) << name << ".zem: card cut short or too few cards";
}

INSTANTIATE_TEST_SUITE_P(Share, SampleBase,
                         ::testing::Values("adresse", "code_postal", "paris", "gateaux"));

}  // namespace
}  // namespace zemal
