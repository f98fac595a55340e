// The built program run as a child process in headless mode on a program folder: to be killed at
// any moment, or limited in the size of the files it may write.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "durability/DurabilityFixture.h"

namespace zemal::test {

// The path of the built program (ZEMAL_EXE, else the one built with the tests), empty when there
// is none.
inline std::string programPath() {
    if (const char* exe = std::getenv("ZEMAL_EXE")) return exe;
#ifdef ZEMAL_EXE_PATH
    return ZEMAL_EXE_PATH;
#else
    return {};
#endif
}

class ChildProgram {
  public:
    // Starts `zemal --headless SCRIPT` on `home`; its transcript goes to `home`/transcript.txt.
    // `fileSizeLimit` > 0: no file it writes may grow past it (as on a full disk).
    ChildProgram(const std::string& home, const std::string& script, long fileSizeLimit = 0) {
        const std::string scriptPath = home + "script.zs";
        const std::string transcript = home + "transcript.txt";
        writeBytes(scriptPath, script);
        pid_ = fork();
        if (pid_ != 0) return;
        setenv("ZEMAL_HOME", home.c_str(), 1);
        const int out = open(transcript.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) dup2(out, STDOUT_FILENO);
        if (fileSizeLimit > 0) {
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit),
                               static_cast<rlim_t>(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_IGN);
        }
        const std::string exe = programPath();
        execl(exe.c_str(), exe.c_str(), "--headless", scriptPath.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }

    void kill() { ::kill(pid_, SIGKILL); }

    // Its exit status, or -1 when it was killed.
    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
};

}  // namespace zemal::test
