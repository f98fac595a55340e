// The window tests of saving: bases written in the program folder, changes made to the working
// copy as the card commands make them, and the check that a base's files agree.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/IndexOps.h"
#include "app/window/WindowFixture.h"
#include "core/Parallel.h"
#include "core/Text.h"
#include "store/BaseCheck.h"
#include "store/BaseNames.h"

namespace zemal::test {

class SaveTest : public WindowTest {
  protected:
    // A card appended to the working copy of the current base, the index rebuilt and the base
    // marked changed.
    void addCard(const std::string& name, int number) {
        SlotState& slot = state().slot();
        writeAll(slot.workingRecordFile, readAll(slot.workingRecordFile) + name +
                                             "\r\n\x19\r\n\x1E " + std::to_string(number) + "\r\n");
        w().indexOps.InitIndex();
        slot.recordsChanged = true;
    }
    // The disagreements between a record file and its index and order files.
    std::vector<std::string> problemsOf(const std::string& record) {
        return checkBase(record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord"));
    }
    bool exists(const std::string& name) { return std::filesystem::exists(home + name); }
    // Files of the program folder whose name holds `part`.
    std::vector<std::string> filesWith(const std::string& part) {
        waitForBackground();  // files it removes are gone first
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::recursive_directory_iterator(home)) {
            const std::string name = e.path().filename().string();
            if (name.find(part) != std::string::npos) found.push_back(name);
        }
        return found;
    }
};

}  // namespace zemal::test
