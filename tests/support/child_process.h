// A program that a test runs beside itself, and the temporary folder that it works in.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace support {

// Removed with everything in it at the end of its life.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Killed at the end of its life, and also when the thread that started it ends, so that a test which
// crashes leaves nothing running.
class ChildProcess {
public:
    // Standard output and standard error both go to `logFile`.
    ChildProcess(const std::vector<std::string>& command, std::filesystem::path logFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return id_; }
    std::string log() const;

    // Waits until the log holds the text. Throws, with the log, when the program ends without writing it.
    void awaitLog(const std::string& text);
    // Both wait for the end, and give the exit code or 128 plus the signal.
    int wait();
    int stop(int signal);

private:
    bool hasEnded(int waitOptions);

    std::filesystem::path logFile_;
    pid_t id_;
    std::optional<int> exitCode_;
};

// Asks again and again until the condition holds; false when it never did in the time.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds time = std::chrono::seconds(60));

}  // namespace support
