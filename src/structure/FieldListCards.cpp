#include "structure/FieldListCards.h"

#include <cstring>

#include "core/Files.h"
#include "core/Text.h"
#include "store/FieldTypes.h"
#include "store/IndexFiles.h"
#include "trash/RecordLayout.h"

namespace zemal {

namespace {

bool holds(std::string_view text, char c) {
    return std::memchr(text.data(), c, text.size()) != nullptr;
}

void appendLines(std::string& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out.append(line).append(kCRLF);
}

// A card end line keeps its status and number; one written without a number gets the card's,
// so that the numbers other bases store never change.
std::string endLineOf(std::string_view endLine, const IdxRecord& r) {
    if (endLine.size() >= 3) return std::string(endLine);
    return std::string(1, kCardEnd) + r.status + std::to_string(r.cardNumber);
}

}  // namespace

FieldBlocks splitFieldBlocks(std::string_view cardText, const BaseDefinition& def) {
    FieldBlocks result;
    std::vector<std::string> open;  // lines of a multi-line value not ended yet
    for (std::string& line : splitLines(cardText)) {
        if (holds(line, kProtection)) continue;
        const int field = static_cast<int>(result.blocks.size()) + 1;
        if (field > def.fieldCount()) {
            result.stray.push_back(std::move(line));
        } else if (holds(line, kFieldEnd)) {
            open.push_back(std::move(line));
            result.blocks.push_back(std::move(open));
            open.clear();
        } else if (def.field(field).isMultiLine()) {
            open.push_back(std::move(line));
        } else {
            result.blocks.push_back({std::move(line)});
        }
    }
    if (!open.empty()) {
        open.emplace_back(1, kFieldEnd);
        result.blocks.push_back(std::move(open));
    }
    return result;
}

std::string initialValueOfNewField(const FieldDef& field, const DateTime& now) {
    if (field.isSecondary()) return "1";
    std::string value = InitChamp(field, now);
    if (field.isMultiLine()) value.append(kCRLF).push_back(kFieldEnd);
    return value;
}

std::string AjoutChampFiche(std::string_view cardText, const BaseDefinition& before, int position,
                            std::string_view initialValue) {
    FieldBlocks split = splitFieldBlocks(cardText, before);
    const auto at = static_cast<size_t>(position - 1);
    if (split.blocks.size() >= at) {
        std::vector<std::string> value = splitLines(initialValue);
        if (value.empty()) value.emplace_back();  // an empty value still takes its line
        split.blocks.insert(split.blocks.begin() + static_cast<std::ptrdiff_t>(at),
                            std::move(value));
    }
    std::string out;
    out.reserve(cardText.size() + initialValue.size() + 8);
    for (const auto& block : split.blocks) appendLines(out, block);
    appendLines(out, split.stray);
    return out;
}

void rewriteCards(const std::string& recordFile, const std::string& tempFile,
                  const RebuildCard& rebuild) {
    const RecordLayout layout = readRecordLayout(recordFile);
    const std::string_view bytes(layout.bytes);
    AtomicFileWriter out(tempFile);
    if (!layout.protectionLine.empty()) out.writeLine(layout.protectionLine);
    for (size_t i = 0; i < layout.blocks.size(); ++i) {
        const CardBlock& b = layout.blocks[i];
        out.write(rebuild(cardText(layout, static_cast<int>(i + 1))));
        const std::string_view endLine =
            bytes.substr(size_t(b.endLineStart), size_t(b.endLineEnd - b.endLineStart));
        out.writeLine(endLineOf(endLine, layout.idx.records[i]));
    }
    out.commit();
    try {
        renameFile(tempFile, recordFile);
    } catch (...) {
        deleteFile(tempFile);
        throw;
    }
}

}  // namespace zemal
