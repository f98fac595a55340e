// The walk over the lines of one card, the way the record reader walks them: a protection line
// belongs to no field, a field end line (character 25) closes the field it stands in, an
// alphanumérique field takes every value line up to its field end line and any other field one
// line; lines past the base's last field belong to fields beyond it. Every piece of code that
// needs to know which field a line of a card holds follows this one walk. Inline: it runs for
// the lines of many cards.
#pragma once

#include <string_view>

#include "store/FieldDef.h"
#include "store/RecordLines.h"

namespace zemal {

class FieldWalker {
  public:
    explicit FieldWalker(const BaseDefinition& def) : def_(&def) {}

    // The field whose value a line of `kind` holds (above the base's field count for a line past
    // its fields), 0 for a line that holds no value: a protection line or a field end line. Then
    // steps on to the field of the next line. A card end line, which a card's text does not
    // hold, is walked as a value line.
    int step(LineKind kind) {
        if (kind == LineKind::kProtection) return 0;
        if (kind == LineKind::kFieldEnd) {
            ++field_;
            return 0;
        }
        const int field = field_;
        if (field > def_->fieldCount() || !def_->field(field).isMultiLine()) ++field_;
        return field;
    }

    // The field the next line belongs to.
    int field() const { return field_; }

  private:
    const BaseDefinition* def_;
    int field_ = 1;
};

// One line of a card's text as the walk meets it.
struct CardLine {
    std::string_view text;     // without its line end
    std::string_view lineEnd;  // CR LF, CR, LF, or nothing at the end of the text
    LineKind kind = LineKind::kValue;
    int field = 0;  // FieldWalker::step: 0 for a line that holds no value
};

// Calls `onLine(const CardLine&)` for each line of `cardText` (a card's lines with their line
// ends, its card end line left out), in order.
template <class OnLine>
void forEachCardLine(std::string_view cardText, const BaseDefinition& def, OnLine&& onLine) {
    FieldWalker walk(def);
    size_t pos = 0;
    std::string_view line;
    int lineEndBytes = 0;
    while (nextLine(cardText, pos, line, lineEndBytes)) {
        CardLine l;
        l.text = line;
        l.lineEnd = cardText.substr(pos - size_t(lineEndBytes), size_t(lineEndBytes));
        l.kind = kindOf(line);
        l.field = walk.step(l.kind);
        onLine(l);
    }
}

}  // namespace zemal
