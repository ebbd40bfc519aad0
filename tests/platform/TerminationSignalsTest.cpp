// SIGTERM, SIGINT and SIGHUP caught and told on the GUI thread, once listened
// for; the handlers go back to what they were.
#include "platform/shell/TerminationSignals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {

sighandler_t currentHandler(int signalNumber) {
    struct sigaction action {};
    sigaction(signalNumber, nullptr, &action);
    return action.sa_handler;
}

TEST(TerminationSignals, CaughtSignalsWaitForTheEventLoopAfterListen) {
    shell::TerminationSignals termination;
    QSignalSpy received(&termination, &shell::TerminationSignals::received);
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) ASSERT_EQ(raise(signalNumber), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(received.count(), 0);  // not yet listened for: they wait

    termination.listen();
    QTRY_COMPARE(received.count(), 3);
    EXPECT_EQ(received[0][0].toInt(), SIGTERM);
    EXPECT_EQ(received[1][0].toInt(), SIGHUP);
    EXPECT_EQ(received[2][0].toInt(), SIGINT);
    // Each caught once: a second one would end the process.
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) EXPECT_EQ(currentHandler(signalNumber), SIG_DFL);
}

TEST(TerminationSignals, AnIgnoredSignalStaysIgnoredAndTheOthersAreCaught) {
    const sighandler_t before = signal(SIGHUP, SIG_IGN);
    {
        shell::TerminationSignals termination;
        QSignalSpy received(&termination, &shell::TerminationSignals::received);
        termination.listen();
        EXPECT_EQ(currentHandler(SIGHUP), SIG_IGN);
        EXPECT_NE(currentHandler(SIGTERM), SIG_DFL);
        ASSERT_EQ(raise(SIGHUP), 0);  // would end the test program if it were not ignored
        ASSERT_EQ(raise(SIGTERM), 0);
        QTRY_COMPARE(received.count(), 1);
        EXPECT_EQ(received[0][0].toInt(), SIGTERM);
    }
    EXPECT_EQ(currentHandler(SIGHUP), SIG_IGN);
    signal(SIGHUP, before);
}

TEST(TerminationSignals, TheHandlersBeforeComeBack) {
    const sighandler_t before = signal(SIGINT, SIG_DFL);
    {
        shell::TerminationSignals termination;
        EXPECT_NE(currentHandler(SIGINT), SIG_DFL);
        // One at a time: a second would take the first one's signals.
        EXPECT_THROW(shell::TerminationSignals second, std::logic_error);
    }
    EXPECT_EQ(currentHandler(SIGINT), SIG_DFL);
    EXPECT_EQ(currentHandler(SIGTERM), SIG_DFL);
    signal(SIGINT, before);
}

}  // namespace
