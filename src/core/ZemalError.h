// ZemalError: an unexpected failure, carried with the number and French description that the
// error-exit message box shows ("53Fichier introuvable sur LitChamp").
#pragma once

#include <stdexcept>
#include <string>

namespace zemal {

class ZemalError : public std::runtime_error {
  public:
    // description is Windows-1252 text, like every text inside the program.
    ZemalError(int number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description)) {}

    int number() const { return number_; }
    const std::string& description() const { return description_; }

    // The usual run-time errors, with their French descriptions.
    static ZemalError fileNotFound(const std::string& path);      // 53
    static ZemalError diskFull();                                 // 61
    static ZemalError pastEndOfFile();                            // 62
    static ZemalError permissionDenied(const std::string& path);  // 70
    static ZemalError pathAccess(const std::string& path);        // 75
    static ZemalError typeMismatch();                             // 13
    static ZemalError badFileFormat(
        const std::string& what);  // 321, a file that does not hold what it should

  private:
    int number_;
    std::string description_;
};

}  // namespace zemal
