/*
 * Runs a program with its output in a log file, and lets the caller wait for a text in that log,
 * stop the program and get its exit code. wait, stop and awaitLog all learn of the end through
 * hasEnded, the one place that reaps the child and keeps its code. WorkFolder makes a temporary
 * folder and removes it when destroyed.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "server/files.h"

namespace support {
namespace {

pid_t spawn(const std::vector<std::string>& command, const std::filesystem::path& logFile) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (log < 0) throw std::runtime_error("cannot write " + logFile.string());
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // dup2 does not pass on O_CLOEXEC, so the program keeps these two while the first
        // descriptor closes at exec.
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    close(log);
    if (child < 0) throw std::runtime_error("cannot start " + command[0]);
    return child;
}

}  // namespace

WorkFolder::WorkFolder() {
    std::string name = std::filesystem::temp_directory_path() / "sarelune-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
}

WorkFolder::~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::filesystem::path logFile)
    : logFile_(std::move(logFile)), id_(spawn(command, logFile_)) {}

ChildProcess::~ChildProcess() { stop(SIGKILL); }

std::string ChildProcess::log() const { return server::readFile(logFile_); }

void ChildProcess::awaitLog(const std::string& text) {
    const auto isLogged = [&] { return log().find(text) != std::string::npos; };
    // The end of the program also ends the wait, since no more text would come from it.
    eventually([&] { return isLogged() || hasEnded(WNOHANG); });
    if (!isLogged()) throw std::runtime_error("a program did not start:\n" + log());
}

int ChildProcess::wait() {
    while (!hasEnded(0)) continue;
    return exitCode_.value_or(-1);
}

int ChildProcess::stop(int signal) {
    // Once the exit code is stored the child is reaped, and its id may belong to another process.
    if (!exitCode_) kill(id_, signal);
    return wait();
}

bool ChildProcess::hasEnded(int waitOptions) {
    if (int status = 0; !exitCode_ && waitpid(id_, &status, waitOptions) == id_) {
        // A death by signal becomes 128 plus the signal's number, as in a shell: SIGKILL, 9, gives
        // 137.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitCode_.has_value();
}

bool eventually(const std::function<bool()>& condition, std::chrono::seconds time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace support
