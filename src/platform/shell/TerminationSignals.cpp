#include "platform/shell/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {

namespace {

constexpr std::array<int, 3> kCaught{SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the notifier.
int wakeFds[2] = {-1, -1};
struct sigaction previous[kCaught.size()];

// A signal ignored when the program started (nohup, a background job) stays
// ignored: that is how the user asked the program to keep running.
bool leftIgnored(const struct sigaction& before) { return before.sa_handler == SIG_IGN; }

extern "C" void wakeEventLoop(int signalNumber) {
    const int savedErrno = errno;
    const char number = static_cast<char>(signalNumber);
    // Non-blocking: a full buffer drops the byte, and one is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(wakeFds[0], &number, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (wakeFds[0] >= 0) throw std::logic_error("TerminationSignals: one instance at a time");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, wakeFds) != 0)
        throw std::runtime_error("TerminationSignals: no socket pair");
    struct sigaction action {};
    action.sa_handler = wakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < kCaught.size(); ++i) {
        ::sigaction(kCaught[i], nullptr, &previous[i]);
        if (!leftIgnored(previous[i])) ::sigaction(kCaught[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < kCaught.size(); ++i)
        if (!leftIgnored(previous[i])) ::sigaction(kCaught[i], &previous[i], nullptr);
    delete notifier_;
    for (int& fd : wakeFds) {
        ::close(fd);
        fd = -1;
    }
}

void TerminationSignals::listen() {
    if (notifier_) return;
    notifier_ = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);
}

void TerminationSignals::readSignals() {
    char numbers[16];
    for (;;) {
        const ssize_t count = ::read(wakeFds[1], numbers, sizeof numbers);
        if (count <= 0) return;
        for (ssize_t i = 0; i < count; ++i) emit received(numbers[i]);
    }
}

}  // namespace shell

#include "moc_TerminationSignals.cpp"
