#include "host/crash/crash_reporter.hpp"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "host/crash/application_id.hpp"
#include "host/files.hpp"
#include "host/log.hpp"

namespace host::crash {
namespace {

struct FatalSignal {
    int number;
    const char* name;
};
constexpr FatalSignal kFatalSignals[] = {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
                                         {SIGILL, "SIGILL"},   {SIGABRT, "SIGABRT"}, {SIGTRAP, "SIGTRAP"}};
constexpr int kMaxFrames = 64;

// Everything the handler touches is prepared at start, so the handler itself only calls
// async-signal-safe functions.
char reportPath[4096];
char header[64];
std::size_t headerLength = 0;
alignas(16) char alternateStack[64 * 1024];
// Set by the terminate handler: what the uncaught exception said, written into the report.
char uncaught[256];
std::atomic<bool> started{false};
std::atomic<bool> crashing{false};

void writeText(int fd, const char* text) {
    std::size_t length = std::strlen(text);
    while (length > 0) {
        ssize_t written = ::write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Formats without the C library's printf family, which may allocate or lock.
void writeNumber(int fd, unsigned long value, unsigned base) {
    char digits[32];
    int at = sizeof digits - 1;
    digits[at] = '\0';
    do {
        digits[--at] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value > 0 && at > 0);
    writeText(fd, digits + at);
}

const char* signalName(int number) {
    for (const FatalSignal& fatal : kFatalSignals) {
        if (fatal.number == number) return fatal.name;
    }
    return "unknown";
}

void onFatalSignal(int number, siginfo_t* info, void*) {
    // A second thread crashing meanwhile waits for the first report to end the process.
    if (crashing.exchange(true)) {
        for (;;) pause();
    }
    int fd = ::open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::write(fd, header, headerLength);
        writeText(fd, "signal: ");
        writeNumber(fd, static_cast<unsigned long>(number), 10);
        writeText(fd, " ");
        writeText(fd, signalName(number));
        writeText(fd, "\naddress: 0x");
        writeNumber(fd, info ? reinterpret_cast<unsigned long>(info->si_addr) : 0ul, 16);
        if (uncaught[0] != '\0') {
            writeText(fd, "\nuncaught exception: ");
            writeText(fd, uncaught);
        }
        writeText(fd, "\nbacktrace:\n");
        void* frames[kMaxFrames];
        int count = backtrace(frames, kMaxFrames);
        backtrace_symbols_fd(frames, count, fd);
        ::fsync(fd);
        ::close(fd);
    }
    // The handler was installed with SA_RESETHAND, so this ends the process the default way.
    raise(number);
}

// Runs outside signal context, so it may look at the exception before the abort that ends the process.
[[noreturn]] void onTerminate() {
    std::string what = "unknown";
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& error) {
            what = error.what();
        } catch (...) {
            what = "not a std::exception";
        }
    } else {
        what = "std::terminate without an exception";
    }
    std::size_t length = std::min(what.size(), sizeof uncaught - 1);
    std::memcpy(uncaught, what.data(), length);
    uncaught[length] = '\0';
    std::abort();
}

void reportLastRun(const std::string& folder) {
    std::string last = folder + kReportFile;
    if (!files::exists(last)) return;
    std::string kept = folder + kPreviousReportFile;
    // Moved aside so the next start does not report it again.
    Status moved = files::rename(last, kept);
    logWarning("crash report from the last run: " + (moved ? kept : last));
}

}  // namespace

Status startCrashReporter(std::string_view applicationId) {
    if (!isValidApplicationId(applicationId)) {
        return Status::failure(
            "crash reporter: application identifier must be 10 lowercase hexadecimal digits");
    }
    if (started.exchange(true)) return Status::failure("crash reporter already started");
    const std::string& folder = files::dataFolder();
    std::string path = folder + kReportFile;
    if (path.size() >= sizeof reportPath) {
        started = false;
        return Status::failure("crash reporter: data folder path too long");
    }
    files::makeFolder(folder);
    reportLastRun(folder);
    std::memcpy(reportPath, path.c_str(), path.size() + 1);
    std::string head = "application: " + std::string(applicationId) + "\n";
    std::memcpy(header, head.data(), head.size());
    headerLength = head.size();

    // backtrace() loads its unwinder on first use; doing it now keeps that allocation out of the handler.
    void* warm[1];
    backtrace(warm, 1);

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    // A stack overflow can only be reported from a stack of its own.
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = &onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& fatal : kFatalSignals) sigaction(fatal.number, &action, nullptr);
    std::set_terminate(&onTerminate);
    return {};
}

bool crashReporterStarted() {
    return started;
}

}  // namespace host::crash
