#pragma once
// Writes a report of a fatal signal (identifier, signal, backtrace) to "crash_report.txt" in the data folder.
#include <string>
#include <string_view>

#include "host/result.hpp"

namespace host::crash {

// The report file's name in the data folder, and the name a found report is moved to.
constexpr const char* kReportFile = "crash_report.txt";
constexpr const char* kPreviousReportFile = "crash_report.previous.txt";

// Starts the reporter once: logs (and moves aside) a report left by the last run, then catches SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT and SIGTRAP, and an uncaught exception (its message joins the report).
// Refused when already started or the identifier is not 10 lowercase hexadecimal digits. Call it after the
// data folder is settled.
Status startCrashReporter(std::string_view applicationId);
bool crashReporterStarted();

}  // namespace host::crash
