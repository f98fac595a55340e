// A lock that one running program holds on a folder, so that a second program started on the
// same folder knows it and stays away. The system lets go of it when the program ends, however
// it ends (a crash or a kill included), so a lock can never outlive its holder.
#pragma once

#include <string>
#include <string_view>

namespace zemal {

class FolderLock {
  public:
    enum class Outcome {
        Taken,          // this program holds the folder now
        HeldElsewhere,  // another running program holds it
        Unavailable,    // the system offers no lock there (the folder is then used without one)
    };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries once, without waiting. On Linux the lock is on the folder itself, so nothing is
    // written in it; on Windows it is an open file beside it ("<folder>.lock"), deleted when its
    // holder ends.
    Outcome take(std::string_view folder);
    void release();
    bool held() const;

  private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

}  // namespace zemal
