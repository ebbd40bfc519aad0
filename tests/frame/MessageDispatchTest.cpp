/*
 * Tests the frame's message layer. It checks that the `UM_` numbers run in one block above
 * `WM_USER`, that `messageName` gives their names, and that other numbers come back as plain
 * decimals. `sendMessage` calls the target's handler before returning, so a handler that sends
 * another message runs that one to the end first. A message with no handler, or a null target, is
 * dropped. A `ScopedMessageObserver` reports every send while it lives, and a handler may replace
 * itself during its own call.
 */
#include "frame/MessageDispatch.h"

#include "frame/Messages.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace frame;

// 1024 + 100 gives 1124 for the first message. The 14 messages then run up to 1137, so 1123 and
// 1138 fall just outside and get no name.
TEST(MessageNumbers, RunFromWmUserPlus100To113) {
    EXPECT_EQ(WM_USER, 1024);
    const std::pair<int, const char*> table[] = {
        {UM_APPLYFILTER, "UM_APPLYFILTER"},   {UM_UPDATEPROPERTIES, "UM_UPDATEPROPERTIES"},
        {UM_REDRAWGRAPH, "UM_REDRAWGRAPH"},   {UM_SELECTCURVE, "UM_SELECTCURVE"},
        {UM_UPDATEREPORT, "UM_UPDATEREPORT"}, {UM_RESETSHAPETABLE, "UM_RESETSHAPETABLE"},
        {UM_SAVESTATE, "UM_SAVESTATE"},       {UM_LOADSTATE, "UM_LOADSTATE"},
        {UM_PRINTREPORT, "UM_PRINTREPORT"},   {UM_EXPORTREPORT, "UM_EXPORTREPORT"},
        {UM_COPYREPORT, "UM_COPYREPORT"},     {UM_SHOWDEFAULTDIAGRAM, "UM_SHOWDEFAULTDIAGRAM"},
        {UM_CHECKSECTION, "UM_CHECKSECTION"}, {UM_CHANGESHAPETABLE, "UM_CHANGESHAPETABLE"},
    };
    int expected = 1124;
    // Each message must be exactly one above the one before it, in table order.
    for (const auto& [number, name] : table) {
        EXPECT_EQ(number, expected) << name;
        EXPECT_EQ(messageName(number), QString::fromLatin1(name));
        ++expected;
    }
    EXPECT_EQ(messageName(1123), QStringLiteral("1123"));
    EXPECT_EQ(messageName(1138), QStringLiteral("1138"));
}

// The log shows the graph's redraw finishing inside the filter handler, before the first
// `sendMessage` returns to its caller.
TEST(MessageDispatch, DeliversSynchronouslyAndNested) {
    QStringList log;
    MessageTarget sections(QStringLiteral("Sections"));
    MessageTarget graph(QStringLiteral("Graph"));
    sections.setHandler(UM_APPLYFILTER, [&] {
        log << QStringLiteral("filter begins");
        sendMessage(&graph, UM_REDRAWGRAPH);
        log << QStringLiteral("filter ends");
    });
    graph.setHandler(UM_REDRAWGRAPH, [&] { log << QStringLiteral("redraw"); });
    graph.setHandler(UM_SELECTCURVE, [&] { log << QStringLiteral("select"); });

    sendMessage(&sections, UM_APPLYFILTER);
    log << QStringLiteral("sender goes on");
    sendMessage(&graph, UM_SELECTCURVE);

    EXPECT_EQ(log, (QStringList{"filter begins", "redraw", "filter ends", "sender goes on", "select"}));
}

TEST(MessageDispatch, TargetWithoutHandlerOrNoTargetIgnoresTheMessage) {
    MessageTarget check(QStringLiteral("Check"));
    int updates = 0;
    check.setHandler(UM_UPDATEREPORT, [&] { ++updates; });
    EXPECT_TRUE(check.handles(UM_UPDATEREPORT));
    EXPECT_FALSE(check.handles(UM_CHECKSECTION));

    // Neither the unhandled message nor the send to a null target reaches the handler, and neither
    // fails.
    sendMessage(&check, UM_CHECKSECTION);
    sendMessage(nullptr, UM_UPDATEREPORT);
    EXPECT_EQ(updates, 0);
    sendMessage(&check, UM_UPDATEREPORT);
    EXPECT_EQ(updates, 1);
}

TEST(MessageDispatch, ObserverSeesEverySendInOrderIncludingIgnoredOnes) {
    MessageTarget sections(QStringLiteral("Sections"));
    MessageTarget graph(QStringLiteral("Graph"));
    sections.setHandler(UM_APPLYFILTER, [&] { sendMessage(&graph, UM_REDRAWGRAPH); });
    graph.setHandler(UM_REDRAWGRAPH, [] {});

    QStringList seen;
    {
        // The observer gets the target, the message and whether a handler ran. The outer send is
        // reported before the nested send it causes, and an ignored send is reported with
        // `handled` false.
        ScopedMessageObserver observer([&](const MessageTarget& target, int message, bool handled) {
            seen << target.targetName() + QLatin1Char(':') + messageName(message) +
                        (handled ? QString() : QStringLiteral(" (ignored)"));
        });
        sendMessage(&sections, UM_APPLYFILTER);
        sendMessage(&graph, UM_SELECTCURVE);
    }
    // The observer has been destroyed by now, so this send adds nothing to `seen`.
    sendMessage(&sections, UM_APPLYFILTER);  // no observer any more

    EXPECT_EQ(seen, (QStringList{"Sections:UM_APPLYFILTER", "Graph:UM_REDRAWGRAPH", "Graph:UM_SELECTCURVE (ignored)"}));
}

TEST(MessageDispatch, HandlerMayReplaceItselfWhileRunning) {
    MessageTarget target(QStringLiteral("Input"));
    QStringList log;
    // The new handler is installed while the old one is still running. The old one finishes its
    // own body (`first`), and only the next send reaches the new one.
    target.setHandler(UM_LOADSTATE, [&] {
        target.setHandler(UM_LOADSTATE, [&] { log << QStringLiteral("second"); });
        log << QStringLiteral("first");
    });
    sendMessage(&target, UM_LOADSTATE);
    sendMessage(&target, UM_LOADSTATE);
    EXPECT_EQ(log, (QStringList{"first", "second"}));
}
