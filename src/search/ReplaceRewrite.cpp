#include "search/ReplaceRewrite.h"

#include "core/Files.h"
#include "core/ZemalError.h"
#include "search/ReplaceInCard.h"
#include "store/BaseNames.h"
#include "store/IndexFiles.h"
#include "store/RecordLayout.h"
#include "store/RecordWriter.h"

namespace zemal {

// The protection line goes first, once; each card keeps its card end line as it is, so its
// number and place in the file stay.
std::vector<int> rewriteWithReplacement(const RecordLayout& layout, const std::string& recordFile,
                                        const std::string& tempFile,
                                        const std::vector<IndexLine>& shown,
                                        const BaseDefinition& def, const StringSearchNeedle& needle,
                                        const ReplaceRequest& request) {
    const std::vector<bool> isShown = placesOf(layout, shown, NomCompagnon(recordFile, "idx"));
    std::string out;
    out.reserve(layout.bytes.size() + layout.bytes.size() / 8);
    appendProtectionLine(out, layout.protectionLine);
    std::vector<int> changed;
    for (size_t i = 0; i < layout.blocks.size(); ++i) {
        const int place = static_cast<int>(i + 1);
        // A card not shown is walked with no field to change: only its protection lines go.
        const int field = isShown[size_t(place)] ? request.field : 0;
        if (RemplacerDansFiche(cardText(layout, place), def, field, needle, request.replacement,
                               out))
            changed.push_back(place);
        out.append(cardEndLine(layout, place));
    }
    if (!changed.empty()) replaceRecordFile(recordFile, out, tempFile);
    return changed;
}

}  // namespace zemal
