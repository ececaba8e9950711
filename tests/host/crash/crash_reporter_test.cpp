/*
 * Checks that a crashing process leaves a readable report and still dies of its signal, that the
 * next start picks that report up, and that the reporter starts only once and with a well-formed
 * identifier. Each scenario runs in a forked child that shares a temporary folder with the test.
 * The parent judges it by the child's wait status and by the files left in that folder. Inside a
 * child, distinct exit codes name the step that failed, since gtest checks made there would not
 * reach the parent.
 */
#include "host/crash/crash_reporter.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "host/crash/application_id.hpp"
#include "host/files.hpp"
#include "host/log.hpp"

namespace host::crash {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, so a report that was not written shows up as failed
// searches in the checks.
std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each case runs in a child so the reporter's handlers never touch the test process.
class CrashReporterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to be a writable array, because mkdtemp replaces the X characters in place with the
        // name it chose.
        char pattern[] = "/tmp/pebble-crash-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The slash is needed because file names are appended to this string directly.
        folder = std::string(pattern) + "/";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs body in a forked child with the data folder set; returns the child's wait status.
    template <class Body>
    int inChild(Body body) {
        pid_t child = fork();
        if (child == 0) {
            files::setDataFolder(folder);
            body();
            // _exit skips the exit handlers and the flushing of buffers inherited from the parent,
            // which would otherwise run a second time in the child.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    std::string folder;
};

void faultOnBadAddress() {
    // volatile makes the compiler load the address at run time and keep the write, so the fault
    // really happens. Address 16 lies in the lowest page, which is normally unmapped.
    volatile std::uintptr_t address = 16;
    *reinterpret_cast<volatile int*>(address) = 1;
}

TEST_F(CrashReporterTest, ChildThatCrashesWritesAReport) {
    struct Case {
        const char* name;
        int signal;
        void (*crash)();
        const char* uncaught = nullptr;
    };
    const Case cases[] = {
        {"SIGSEGV", SIGSEGV, &faultOnBadAddress},
        {"SIGABRT", SIGABRT, [] { std::abort(); }},
        {"SIGFPE", SIGFPE, [] { std::raise(SIGFPE); }},
        // Thrown on a thread of its own, where nothing catches it.
        {"SIGABRT", SIGABRT,
         [] { std::thread([] { throw std::runtime_error("bundle index out of range"); }).join(); },
         "bundle index out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so a report left by the previous case could otherwise pass
        // for this one's.
        fs::remove(folder + kReportFile);
        int status = inChild([&] {
            // A refused start ends in a normal exit, which the WIFSIGNALED check below tells apart
            // from the expected death by signal.
            if (!startCrashReporter(applicationId())) _exit(3);
            c.crash();
        });
        // The process still dies of its signal, after the report.
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
        EXPECT_EQ(WTERMSIG(status), c.signal);
        std::string report = readAll(folder + kReportFile);
        EXPECT_NE(report.find("application: " + std::string(applicationId()) + "\n"), std::string::npos)
            << report;
        EXPECT_NE(report.find("signal: " + std::to_string(c.signal) + " " + c.name + "\n"),
                  std::string::npos);
        std::size_t backtrace = report.find("backtrace:\n");
        ASSERT_NE(backtrace, std::string::npos);
        std::size_t uncaught = report.find("uncaught exception: ");
        if (c.uncaught) {
            EXPECT_NE(report.find("uncaught exception: " + std::string(c.uncaught) + "\n"),
                      std::string::npos);
        } else {
            EXPECT_EQ(uncaught, std::string::npos);
        }
        // The heading with its newline takes 11 characters, so at least 10 more must follow it.
        EXPECT_GT(report.size(), backtrace + 20) << "no frames in the backtrace";
    }
}

TEST_F(CrashReporterTest, NextStartLogsTheReportOnce) {
    inChild([] {
        startCrashReporter(applicationId());
        std::raise(SIGSEGV);
    });
    ASSERT_TRUE(fs::exists(folder + kReportFile));
    // The child exits 0 only when the start logged the report, and a later start stayed silent.
    int status = inChild([&] {
        // Static so that the lambda can use it without a capture; the sink gets no context pointer
        // that could carry it instead.
        static std::string logged;
        setLogSink([](LogLevel, std::string_view line, void*) { logged += std::string(line) + "\n"; },
                   nullptr);
        // The sink must be in place before this call, because the line about the old report is
        // logged during the start.
        if (!startCrashReporter(applicationId())) _exit(3);
        if (logged.find("crash report from the last run: " + folder + kPreviousReportFile) ==
            std::string::npos)
            _exit(4);
        _exit(0);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The start moves the report to its second name, so a further start would not find it as new.
    EXPECT_FALSE(fs::exists(folder + kReportFile));
    EXPECT_NE(readAll(folder + kPreviousReportFile).find("SIGSEGV"), std::string::npos);
}

TEST_F(CrashReporterTest, StartsOnceWithAValidIdentifier) {
    EXPECT_TRUE(isValidApplicationId(applicationId()));
    // Each entry breaks one rule: empty, nine digits, eleven digits, upper case, a letter beyond
    // f, and a newline in the place of the last digit.
    for (const char* bad : {"", "5e1b7c94a", "5e1b7c94a00", "5E1B7C94A0", "5e1b7c94ag", "5e1b7c94a\n"}) {
        EXPECT_FALSE(isValidApplicationId(bad)) << bad;
    }
    int status = inChild([] {
        // The order matters: a refused identifier must not count as a start, so the valid one
        // still succeeds afterwards, and only then is a second start turned down.
        if (startCrashReporter("NOT-HEX-ID")) _exit(3);
        if (crashReporterStarted()) _exit(4);
        if (!startCrashReporter(applicationId())) _exit(5);
        if (startCrashReporter(applicationId())) _exit(6);
        _exit(0);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace host::crash
