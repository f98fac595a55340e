/*
 * Turns the text of an index field into the bytes the index sort compares. Byte-replacement tables
 * are built once, on first use, and fold or capitalise text. Numbers are encoded as big-endian
 * bytes whose unsigned order is their numeric order. appendSortKey picks the encoding for each
 * field type and ends text keys with an escaped terminator when another key follows them.
 */
#include "index/IndexOrder.h"

#include <algorithm>
#include <tuple>

#include "core/Clock.h"
#include "index/SortKeys.h"
#include "index/TriPar.h"
#include "store/CardWalker.h"
#include "store/IndexFiles.h"

namespace zemal {

namespace {

void barsToSpaces(std::string& text, size_t from = 0) {
    std::replace(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), '|', ' ');
}

std::string_view firstPart(std::string_view text) {
    return text.substr(0, text.find('|'));
}

std::string_view secondPart(std::string_view text) {
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos) return {};
    const std::string_view rest = text.substr(bar + 1);
    return rest.substr(0, rest.find('|'));
}

}  // namespace

IndexOrder::IndexOrder(const BaseDefinition& def, bool sorting) : def_(&def), sorting_(sorting) {
    std::tie(firstType_, secondType_) = sortPartTypes(def);
    // The current year is read only when a part is a date, because dateKey uses it for dates
    // written without a year.
    year_ = firstType_ == kDate || secondType_ == kDate ? Clock::now().date.year : 0;
}

bool IndexOrder::isIndexField(int n) const {
    // A field number beyond the definition's fields counts as no index field.
    return n <= def_->fieldCount() && def_->isIndexField(n);
}

bool IndexOrder::isAlphanumerique(int n) const {
    return n >= 1 && n <= def_->fieldCount() && def_->field(n).type == kAlphanumerique;
}

std::string IndexOrder::entryText(std::string_view cardBytes) const {
    std::string key;
    int lastKeyField = 0;
    forEachCardLine(cardBytes, *def_, [&](const CardLine& l) {
        const int field = l.field;
        const std::string_view line = l.text;
        if (l.kind != LineKind::kValue) return;
        if (isIndexField(field)) {
            if (key.empty()) {
                // An empty first value becomes " ", so the key is no longer empty and the next
                // field is joined to it instead of being taken as the first.
                key = line.empty() ? std::string(" ") : std::string(line);
                barsToSpaces(key);
            } else if (field != lastKeyField) {
                // Two alphanumérique fields are joined by a space and any other pair by "|". For
                // example, a name followed by an entier gives "Dupont|42".
                key += isAlphanumerique(lastKeyField) && isAlphanumerique(field) ? ' ' : '|';
                const size_t from = key.size();
                key += line;
                // Bars inside the value become spaces from `from` onward, so only the separator
                // stays a "|".
                barsToSpaces(key, from);
            }
            lastKeyField = field;
        }
    });
    return key;
}

std::string IndexOrder::shownText(std::string entryText) const {
    if (sorting_) barsToSpaces(entryText);
    return entryText;
}

std::string IndexOrder::sortKey(std::string_view entryText) const {
    std::string key;
    if (secondType_ == 0) {
        std::string text(entryText);
        barsToSpaces(text);
        appendSortKey(key, firstType_, text, year_, false);
    } else {
        // The first part is terminated so that a shorter first text sorts before a longer one,
        // whatever the second part holds.
        appendSortKey(key, firstType_, firstPart(entryText), year_, true);
        appendSortKey(key, secondType_, secondPart(entryText), year_, false);
    }
    return key;
}

}  // namespace zemal
