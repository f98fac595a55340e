// Small bases for the index tests: definitions, record files written line by line, and the
// files of an index built in a temporary folder.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/Files.h"
#include "core/TempFolder.h"
#include "index/BaseIndex.h"
#include "store/FieldDef.h"

namespace zemal::test {

inline BaseDefinition makeDefinition(std::initializer_list<std::pair<const char*, int>> fields,
                                     std::initializer_list<int> indexFields) {
    BaseDefinition def;
    for (const auto& [name, type] : fields) {
        FieldDef f;
        f.name = name;
        f.type = static_cast<std::int16_t>(type);
        def.fields.push_back(f);
    }
    for (int n : indexFields) def.indexFields[n - 1] = true;
    return def;
}

// The lines of one card in the record file: its field lines (an alphanumérique value is
// followed by its field end line), then its card end line.
class CardLines {
  public:
    CardLines& alpha(std::initializer_list<const char*> valueLines) {
        for (const char* l : valueLines) lines_.push_back(l);
        lines_.push_back("\x19");
        return *this;
    }
    CardLines& alpha(const char* value) { return alpha({value}); }
    CardLines& plain(const char* value) {
        lines_.push_back(value);
        return *this;
    }
    std::vector<std::string> end(int number, char status = ' ') {
        lines_.push_back(std::string("\x1e") + status + std::to_string(number));
        return lines_;
    }

  private:
    std::vector<std::string> lines_;
};

inline std::string recordText(const std::vector<std::vector<std::string>>& cards,
                              const char* lineEnd = "\r\n") {
    std::string text;
    for (const auto& card : cards)
        for (const std::string& line : card) text += line + lineEnd;
    return text;
}

inline std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// The working files of one base inside a temporary folder.
struct BaseFiles {
    TempFolder folder;
    WorkingIndexFiles files{folder.path("BASE.ZEM"), folder.path("BASE.idx"),
                            folder.path("BASE.ord")};

    void writeRecords(const std::string& text) const { writeFileAtomic(files.record, text); }
};

inline std::vector<std::string> textsOf(const BaseIndex& index) {
    std::vector<std::string> texts;
    for (const IndexLine& line : index.lines) texts.push_back(line.text);
    return texts;
}

}  // namespace zemal::test
