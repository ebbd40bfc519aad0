#pragma once
// SIGTERM, SIGINT and SIGHUP (a shutdown, Ctrl+C, a closed terminal) as a Qt
// signal on the GUI thread, so a program can leave the way its own command
// does. The system's handler only writes the signal's number into a socket
// pair; the rest runs in the event loop.
#include <QObject>

class QSocketNotifier;

namespace shell {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Catches the three signals from here on, but for one that is ignored
    // now, which stays ignored. One instance at a time.
    explicit TerminationSignals(QObject* parent = nullptr);
    // Puts the handlers that were there before back.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // From the next pass of an event loop on, every caught signal, also one
    // caught before, is told through received(). Until then they wait.
    void listen();

signals:
    // Once per signal caught. The handler is then the system's default again,
    // so a second signal ends a program that does not leave.
    void received(int signalNumber);

private:
    void readSignals();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace shell
