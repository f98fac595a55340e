/*
 * Builds the lines of a record file by appending to a caller's string, the caller choosing their
 * order, and reads a file's leading protection line back; the functions keep no state and may be
 * called in any order.
 */
#include "store/RecordWriter.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "store/IndexFiles.h"
#include "store/RecordLines.h"

namespace zemal {

void appendProtectionLine(std::string& out, std::string_view protectionLine) {
    if (!protectionLine.empty()) out.append(protectionLine).append("\r\n");
}

void appendFieldLines(std::string& out, std::string_view storedValue, bool multiLine) {
    out.append(storedValue).append("\r\n");
    if (multiLine) {
        out += kFieldEnd;
        out += "\r\n";
    }
}

void appendCardEndLine(std::string& out, char status, std::int32_t cardNumber) {
    out += kCardEnd;
    out += status;
    out.append(std::to_string(cardNumber)).append("\r\n");
}

void appendWithoutProtection(std::string& out, std::string_view cardText, LineEnds ends) {
    size_t pos = 0;
    std::string_view line;
    int lineEndBytes = 0;
    while (nextLine(cardText, pos, line, lineEndBytes)) {
        if (lineHolds(line, kProtection)) continue;
        out.append(line);
        // With AsRead, the line end nextLine just passed is copied: it is the lineEndBytes bytes
        // that end at pos.
        if (ends == LineEnds::CRLF)
            out.append("\r\n");
        else
            out.append(cardText.substr(pos - size_t(lineEndBytes), size_t(lineEndBytes)));
    }
}

std::string leadingProtectionLine(std::string_view recordFile) {
    if (!FichierExiste(recordFile)) return {};
    LineReader reader(recordFile);
    std::string line;
    if (reader.next(line) && lineHolds(line, kProtection)) return line;
    return {};
}

}  // namespace zemal
