#include "store/RecordReshaper.h"

#include <charconv>
#include <limits>
#include <utility>

#include "store/CardText.h"
#include "store/IndexFiles.h"
#include "store/RecordFile.h"
#include "store/RecordParser.h"

namespace zemal {

namespace {

// A new field's value as the lines of a card hold it: formatted as a one-field card is, without
// its card end line.
std::string valueLines(const FieldDef& field, const std::string& value) {
    BaseDefinition one;
    one.fields = {field};
    Record card;
    card.values = {value};
    std::string lines = formatCard(card, one);
    return lines.substr(0, lines.rfind(kCardEnd));
}
}  // namespace

RecordReshaper::RecordReshaper(const BaseDefinition& before, const BaseDefinition& after,
                               const CardPlan& plan, const DateTime& now, PartStart start,
                               CardOutput out, CardWatch* watch)
    : before_(before),
      after_(after),
      plan_(plan),
      out_(std::move(out)),
      watch_(watch),
      fetchBefore_(std::move(start.cardsBefore)),
      parser_(before, now),
      oldCardStart_(start.offset) {
    const auto slots = static_cast<size_t>(before.fieldCount()) + 2;
    for (auto* v : {&blockBegin_, &valueEnd_, &blockEnd_, &firstLineEnd_}) v->assign(slots, 0);
    valueLines_.assign(slots, 0);
    multiLine_.assign(slots, false);
    for (int n = 1; n <= before.fieldCount(); ++n)
        multiLine_[size_t(n)] = before.field(n).isMultiLine();
    blocksFit_ = planFitsBlocks();
    for (size_t i = 0; i < plan.size() && i < after.fields.size(); ++i)
        newValueLines_.push_back(plan[i].from.empty() ? valueLines(after.fields[i], plan[i].value)
                                                      : std::string());
}

// Blocks can be moved whole only when each field keeps its kind of value: a field kept stays
// multi-line or one-line, and merged values go where lines are joined as the field wants them.
bool RecordReshaper::planFitsBlocks() const {
    if (plan_.size() != after_.fields.size()) return false;
    for (size_t i = 0; i < plan_.size(); ++i) {
        const NewFieldSource& source = plan_[i];
        const bool multiLine = after_.fields[i].isMultiLine();
        for (const int n : source.from)
            if (n < 1 || n > before_.fieldCount()) return false;
        if (source.from.size() == 1 && multiLine_[size_t(source.from[0])] != multiLine)
            return false;
        if (source.from.size() > 1 && source.joinLines != multiLine) return false;
    }
    return true;
}

void RecordReshaper::beginCard() {
    field_ = 1;
    open_ = false;
    regular_ = blocksFit_;
    sawField_ = false;
}

void RecordReshaper::cutValueLine(const Line& line) {
    sawField_ = true;
    if (field_ > before_.fieldCount()) {
        regular_ = false;  // a line beyond the last field
        return;
    }
    const auto f = size_t(field_);
    if (!open_) {
        blockBegin_[f] = line.begin;
        firstLineEnd_[f] = line.end;
        valueLines_[f] = 0;
    }
    ++valueLines_[f];
    if (multiLine_[f]) {
        open_ = true;
        return;
    }
    valueEnd_[f] = blockEnd_[f] = line.next;
    ++field_;
}

// A field end line ends a multi-line value that has lines. Anywhere else (an empty value
// without its line, in place of a one-line value) the card is read value by value.
void RecordReshaper::cutFieldEndLine(const Line& line) {
    sawField_ = true;
    if (!open_ || line.end - line.begin != 1) regular_ = false;
    if (open_) {
        valueEnd_[size_t(field_)] = line.begin;
        blockEnd_[size_t(field_)] = line.next;
    }
    open_ = false;
    ++field_;
}

// The first protection line of the file is written where it is met; the others are dropped.
void RecordReshaper::meetProtection(std::string_view line) {
    if (sawField_) regular_ = false;
    if (protectionWritten_ || cardsBefore().protectionWritten) return;
    put(line);
    put("\r\n");
    protectionWritten_ = true;
}

size_t RecordReshaper::take(std::string_view bytes, bool atEof, std::int64_t offset) {
    controls_.find(bytes);
    size_t pos = 0;
    while (pos < bytes.size()) {
        beginCard();
        Line line;
        size_t at = pos;
        bool ended = false;
        while (at < bytes.size() && !ended) {
            if (!cutLine(bytes, controls_, at, atEof, line)) {
                flushSpan();
                return pos;
            }
            if (!line.crlf && line.kind != LineKind::kCardEnd) regular_ = false;
            switch (line.kind) {
                case LineKind::kProtection:
                    meetProtection(bytes.substr(line.begin, line.end - line.begin));
                    break;
                case LineKind::kFieldEnd:
                    cutFieldEndLine(line);
                    break;
                case LineKind::kValue:
                    cutValueLine(line);
                    break;
                case LineKind::kCardEnd:
                    ended = true;
                    break;
            }
            at = line.next;
        }
        // Lines after the last card end line: no card is made of them.
        if (!ended) {
            flushSpan();
            return atEof ? bytes.size() : pos;
        }
        endCard(bytes, pos, line, offset);
        pos = at;
    }
    flushSpan();
    return pos;
}

// Lines of a merged multi-line value cannot go on the one line of a one-line field.
bool RecordReshaper::mergeFitsBlocks() const {
    for (size_t i = 0; i < plan_.size(); ++i) {
        if (plan_[i].from.size() < 2 || plan_[i].joinLines) continue;
        for (const int n : plan_[i].from)
            if (valueLines_[size_t(n)] != 1) return false;
    }
    return true;
}

// An end line written as the rewrite writes one: character 30, the status, the number without a
// leading zero (nor space), all of the line. `number` takes the number.
bool RecordReshaper::writtenAsIs(std::string_view text, std::int32_t& number) {
    if (text.size() < 3 || text.size() > 12 || (text[2] == '0' && text.size() > 3)) return false;
    std::int64_t n = 0;
    for (size_t i = 2; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n > std::numeric_limits<std::int32_t>::max()) return false;
    number = static_cast<std::int32_t>(n);
    return true;
}

void RecordReshaper::endCard(std::string_view bytes, size_t cardBegin, const Line& endLine,
                             std::int64_t offset) {
    if (field_ != before_.fieldCount() + 1 || open_ || !mergeFitsBlocks()) regular_ = false;
    const std::string_view text = bytes.substr(endLine.begin, endLine.end - endLine.begin);
    CardSeen& seen = seen_;
    seen.position = ++cards_;
    seen.status = text.size() >= 2 ? text[1] : ' ';
    seen.oldStart = oldCardStart_;
    seen.oldNumberPosition = offset + static_cast<std::int64_t>(endLine.begin) + 3;
    seen.newStart = newCardStart_;
    seen.regular = regular_;
    std::int32_t number = 0;
    if (regular_ && endLine.crlf && writtenAsIs(text, number)) {
        // The end line is already as it would be written: copied with the blocks before it.
        seen.cardNumber = number;
        writeBlocks(bytes);
        seen.newNumberPosition = written_ + 3;
        copy(bytes, endLine.begin, endLine.next);
    } else {
        const std::optional<std::int32_t> read = endLineNumber(text);
        seen.cardNumber = read ? *read : seen.position + cardsBefore().cards;
        char end[24] = {kCardEnd, seen.status};
        char* last = std::to_chars(end + 2, end + sizeof end - 2, seen.cardNumber).ptr;
        *last++ = '\r';
        *last++ = '\n';
        const std::string_view endText(end, size_t(last - end));
        if (regular_) {
            writeBlocks(bytes);
            seen.newNumberPosition = written_ + 3;
            put(endText);
        } else {
            writeValues(bytes.substr(cardBegin, endLine.begin - cardBegin), endText);
            seen.newNumberPosition = written_ - static_cast<std::int64_t>(endText.size()) + 3;
        }
    }
    if (watch_ != nullptr) {
        seen.bytes_ = bytes.data();
        seen.lineBegin_ = blockBegin_.data();
        seen.lineEnd_ = firstLineEnd_.data();
        seen.fields_ = before_.fieldCount();
        watch_->see(seen);
    }
    oldCardStart_ = offset + static_cast<std::int64_t>(endLine.next);
    newCardStart_ = written_;
}

void RecordReshaper::writeBlocks(std::string_view bytes) {
    for (size_t i = 0; i < plan_.size(); ++i) {
        const std::vector<int>& from = plan_[i].from;
        if (from.empty()) {
            put(newValueLines_[i]);
        } else if (from.size() == 1) {
            const auto f = size_t(from[0]);
            copy(bytes, blockBegin_[f], blockEnd_[f]);
        } else if (plan_[i].joinLines) {
            for (const int n : from) {
                const auto f = size_t(n);
                copy(bytes, blockBegin_[f], multiLine_[f] ? valueEnd_[f] : blockEnd_[f]);
            }
            put("\x19\r\n");
        } else {
            for (size_t k = 0; k < from.size(); ++k) {
                const auto f = size_t(from[k]);
                if (k > 0) put(" ");
                copy(bytes, blockBegin_[f], firstLineEnd_[f]);
            }
            put("\r\n");
        }
    }
}

// The card (its lines before its end line) read value by value as the record reader reads it,
// and written in the new layout with the end line worked out from its own. Its lines beyond the
// fields of the old layout follow the new fields as they were.
void RecordReshaper::writeValues(std::string_view card, std::string_view endLine) {
    size_t pos = 0;
    std::string_view line;
    int lineEnd = 0;
    while (nextLine(card, pos, line, lineEnd)) parser_.feed(line, lineEnd);
    const char end[] = {kCardEnd};
    parser_.feed(std::string_view(end, 1), 0);
    Record record;
    record.values = applyPlan(plan_, parser_.card().values);
    scratch_.clear();
    appendCard(scratch_, record, after_);
    scratch_.resize(scratch_.rfind(kCardEnd));
    put(scratch_);
    put(card.substr(linesBeyondFields(card, before_)));
    put(endLine);
}

}  // namespace zemal
