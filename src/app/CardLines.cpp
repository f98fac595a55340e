#include "app/CardLines.h"

#include <optional>

#include "core/Text.h"
#include "store/BaseNames.h"
#include "store/CardText.h"
#include "store/FieldTypes.h"

namespace zemal {

namespace {

std::string linkedLabel(const FieldDef& field) {
    return field.name + " sur " + NomAffiche(field.linkedBase) + ": ";
}

// The label of the first line of a value.
std::string label(const FieldDef& field) {
    if (field.isSecondary()) return linkedLabel(field);
    return field.name == " " ? std::string() : field.name + ": ";
}

class CardLineBuilder {
  public:
    CardLineBuilder(const BaseDefinition& def, const CardLineOptions& options)
        : def_(def), options_(options) {}

    void takeStoredLines(std::string_view cardText);
    void addMissingFields();
    CardLines finish();

  private:
    void takeValueLine(std::string_view line, bool lastLine);
    void add(int field, std::string shown, std::string raw);

    const BaseDefinition& def_;
    const CardLineOptions& options_;
    CardLines out_;
    int field_ = 1;         // the field the next line belongs to
    int reached_ = 0;       // the last field the stored lines reached
    int linesOfField_ = 0;  // lines already shown for field_
    int lastLineBeforeCurrent_ = 0;
};

void CardLineBuilder::takeStoredLines(std::string_view cardText) {
    const std::vector<CardTextLine> lines = cardTextLines(cardText);
    for (size_t i = 0; i < lines.size() && field_ <= def_.fieldCount(); ++i) {
        const bool lastLine = i + 1 == lines.size();
        reached_ = field_;
        if (!lines[i].fieldEnd) {
            takeValueLine(lines[i].text, lastLine);
        } else if (!lastLine) {
            ++field_;
            linesOfField_ = 0;
        }
    }
}

void CardLineBuilder::takeValueLine(std::string_view line, bool lastLine) {
    const FieldDef& field = def_.field(field_);
    const size_t f = static_cast<size_t>(field_ - 1);
    std::string v = trim(line);
    // The text of the linked card replaces the key once linked bases are looked up; until then
    // the stored key is shown.
    if (field.isSecondary()) out_.linkedKeys[f] = v.empty() ? "0" : v;
    if (field.type == kDate && options_.withNames && options_.dayNames) {
        if (std::optional<Date> d = parseDate(v, options_.now.date.year)) v = formatDateWithDay(*d);
    }
    out_.values[f] = linesOfField_ == 0 ? v : out_.values[f] + kCRLF + v;
    std::string shown = options_.withNames && linesOfField_ == 0 ? label(field) + v : v;
    add(field_, std::move(shown), std::move(v));
    ++linesOfField_;
    if (!field.isMultiLine() && !lastLine) {
        ++field_;
        linesOfField_ = 0;
    }
}

// A card stored before fields were added to the base shows them at their defaults.
void CardLineBuilder::addMissingFields() {
    for (int g = reached_ + 1; g <= def_.fieldCount(); ++g) {
        const FieldDef& field = def_.field(g);
        const size_t f = static_cast<size_t>(g - 1);
        std::string value = field.isSecondary() ? std::string() : InitChamp(field, options_.now);
        if (field.isSecondary()) out_.linkedKeys[f] = "0";
        out_.values[f] = value;
        std::string shown = value;
        if (options_.withNames)
            shown = field.isSecondary() ? linkedLabel(field) : field.name + ": " + value;
        add(g, std::move(shown), std::move(value));
    }
}

void CardLineBuilder::add(int field, std::string shown, std::string raw) {
    out_.lines.push_back(std::move(shown));
    out_.rawLines.push_back(std::move(raw));
    out_.lineField.push_back(field);
    if (field < options_.currentField) lastLineBeforeCurrent_ = out_.count();
}

// The caret goes to the first line of the current field; on field 1, to line 2 when there is
// one.
CardLines CardLineBuilder::finish() {
    if (lastLineBeforeCurrent_ != 0)
        out_.caretLine = lastLineBeforeCurrent_ + 1;
    else
        out_.caretLine = out_.count() >= 2 ? 2 : 1;
    return std::move(out_);
}

}  // namespace

CardLines renderCardLines(std::string_view cardText, const BaseDefinition& def,
                          const CardLineOptions& options) {
    CardLineBuilder builder(def, options);
    builder.takeStoredLines(cardText);
    builder.addMissingFields();
    return builder.finish();
}

}  // namespace zemal
