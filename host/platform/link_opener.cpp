/*
 * Checks a link against a length limit, a character range and a list of schemes, then starts the
 * opener command with the link as its last argument. The child's process id is kept, and each
 * later launch first collects the children that have exited. A success therefore means the opener
 * started, not that it showed the link.
 */
#include "host/platform/link_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "host/log.hpp"

extern char** environ;

namespace host::platform {
namespace {

constexpr std::size_t kMaxLinkLength = 2048;
constexpr std::string_view kSchemes[] = {"https://", "market://"};

std::vector<std::string> opener = {"xdg-open"};
std::vector<pid_t> unreaped;

bool startsWithScheme(std::string_view link, std::string_view scheme) {
    if (link.size() <= scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), link.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Openers that have exited are collected here rather than waited for at launch.
void reapFinished() {
    // waitpid gives 0 while the child still runs, which keeps it listed; its id or an error drops
    // it.
    std::erase_if(unreaped, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool isOpenableLink(std::string_view link) {
    if (link.size() > kMaxLinkLength) return false;
    // Bytes from 0x80 up fail whether char is signed or not. An empty link passes here but matches
    // no scheme.
    bool printable = std::all_of(link.begin(), link.end(), [](char c) { return c > 0x20 && c < 0x7F; });
    if (!printable) return false;
    return std::any_of(std::begin(kSchemes), std::end(kSchemes),
                       [&](std::string_view scheme) { return startsWithScheme(link, scheme); });
}

Status openLink(std::string_view link) {
    if (!isOpenableLink(link)) {
        // Shown tamed: a refused link may carry line breaks meant to forge log lines.
        std::string shown(link.substr(0, 200));
        std::replace_if(
            shown.begin(), shown.end(), [](char c) { return c < 0x20 || c >= 0x7F; }, '?');
        logWarning("link refused: " + shown);
        return Status::failure("link refused");
    }
    reapFinished();
    std::vector<std::string> words = opener;
    words.emplace_back(link);
    // These pointers lead into the strings of words, which must stay unchanged until the spawn
    // returns.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int failed = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        logWarning("link opener '" + opener.front() + "' could not start");
        return Status::failure("link opener could not start");
    }
    unreaped.push_back(child);
    return {};
}

void setLinkOpener(std::vector<std::string> command) {
    // An empty command is ignored, so argv[0] and opener.front() always exist.
    if (!command.empty()) opener = std::move(command);
}

}  // namespace host::platform
