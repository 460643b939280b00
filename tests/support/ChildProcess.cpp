/*
 * Runs a program as a child process with a chosen working folder and environment, captures its
 * standard output and error in temporary files, and reports how it ended. Before forking, the
 * parent builds argv and envp. It then polls the child every 20 ms with a non-blocking wait, sends
 * SIGTERM once the caller's quitWhen predicate has answered true and the settle time has passed,
 * and sends SIGKILL when the time limit passes. After the child is reaped, both files are read
 * into the result and deleted.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

sChildResult RunChild(const std::vector<std::string>& command, const sChildOptions& options)
{
    namespace fs = std::filesystem;
    // mkstemp fills in the trailing XXXXXX in place, so these strings then hold the real names
    // that are read and removed at the end.
    std::string outTemplate = (fs::temp_directory_path() / "aerovinta-out-XXXXXX").string();
    std::string errTemplate = (fs::temp_directory_path() / "aerovinta-err-XXXXXX").string();
    const int outFd = mkstemp(outTemplate.data());
    const int errFd = mkstemp(errTemplate.data());

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string text = *entry;
        // The name keeps its '=', so a wanted "PATH=..." replaces PATH but not PATHEXT. An entry
        // without '=' gets an empty name, which every wanted entry matches, so it is dropped.
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& wanted : options.environment)
        {
            replaced = replaced || wanted.compare(0, name.size(), name) == 0;
        }
        if (!replaced)
        {
            environment.push_back(text);
        }
    }
    environment.insert(environment.end(), options.environment.begin(), options.environment.end());
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& argument : command)
    {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (const std::string& entry : environment)
    {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);

    sChildResult result;
    const pid_t pid = fork();
    if (pid == 0)
    {
        // Only async-signal-safe calls between fork and exec.
        if (chdir(options.folder.c_str()) != 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0)
        {
            // 126 marks a failure to enter the folder or to redirect output, and 127 a failure of
            // execve, so the caller can tell them apart.
            _exit(126);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }

    using clock = std::chrono::steady_clock;
    const clock::time_point start = clock::now();
    clock::time_point quitAt = clock::time_point::max();
    int status = 0;
    // A failed fork gives a negative pid, so the loop is skipped and the result keeps exited
    // false, exitCode -1 and signal 0.
    while (pid > 0)
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            result.exited = true;
            break;
        }
        const clock::time_point now = clock::now();
        if (options.quitWhen && quitAt == clock::time_point::max() && options.quitWhen())
        {
            // Example: with settle at 500 ms, a predicate that first answers true at 1.2 s gets
            // SIGTERM at the first poll at or after 1.7 s. quitAt is set only once, so the
            // predicate is not asked again.
            quitAt = now + options.settle;
        }
        if (!result.quitRequested && now >= quitAt)
        {
            result.quitRequested = true;
            kill(pid, SIGTERM);
        }
        if (now - start > options.limit)
        {
            // This path leaves exited false, so exitCode stays -1 while signal records SIGKILL.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (result.exited && WIFEXITED(status))
    {
        result.exitCode = WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status))
    {
        result.signal = WTERMSIG(status);
    }

    close(outFd);
    close(errFd);
    auto slurp = [](const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    result.out = slurp(outTemplate);
    result.err = slurp(errTemplate);
    std::error_code error;
    fs::remove(outTemplate, error);
    fs::remove(errTemplate, error);
    return result;
}
