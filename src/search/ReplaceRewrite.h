// The record file rewritten by a replacement: the cards shown go through RemplacerDansFiche, the
// others are copied as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/FieldDef.h"
#include "store/IndexFiles.h"
#include "store/RecordLayout.h"

namespace zemal {

class StringSearchNeedle;

struct ReplaceRequest {
    int field = 1;                 // the field the string is replaced in
    std::string_view replacement;  // as typed
};

// `layout`: that of `recordFile`. `shown`: the index entries of the cards shown; each must lie
// where the layout's index file places it (else ZemalError, nothing written). When at least one
// card changes, the new file is written into `tempFile`, which then replaces `recordFile`;
// otherwise no file is touched. Returns the places in the file (IndexLine::positionInFile) of the
// changed cards.
std::vector<int> rewriteWithReplacement(const RecordLayout& layout, const std::string& recordFile,
                                        const std::string& tempFile,
                                        const std::vector<IndexLine>& shown,
                                        const BaseDefinition& def, const StringSearchNeedle& needle,
                                        const ReplaceRequest& request);

}  // namespace zemal
