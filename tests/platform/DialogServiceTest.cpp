/*
 * Drives the dialogs free functions while a RecordingDialogs object is in scope. Its boxes list
 * collects each box's caption, text, icon and, for questions, the answer. The tests also check the
 * error text built for an exception that escapes a Qt slot.
 */
#include "platform/dialogs/DialogService.h"

#include "platform/dialogs/RecordingDialogs.h"
#include "platform/dialogs/SuiteApplication.h"
#include "platform/text/NumberParse.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

TEST(DialogService, RecordsBoxesAndAnswers) {
    dialogs::RecordingDialogs record;
    dialogs::showError("Cannot open file");
    dialogs::showInformation("Information", "Value out of range");
    // answerNext queues one answer, and only the first askYesNo consumes it. The second question
    // therefore gets No, and four boxes are recorded in call order.
    record.answerNext(true);
    EXPECT_TRUE(dialogs::askYesNo("Confirm", "Extend limit?"));
    EXPECT_FALSE(dialogs::askYesNo("Confirm", "Again?"));  // empty queue answers No
    ASSERT_EQ(record.boxes.size(), 4);
    EXPECT_EQ(record.boxes[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(record.boxes[0].icon, dialogs::Icon::Error);
    EXPECT_EQ(record.boxes[1].icon, dialogs::Icon::Information);
    EXPECT_TRUE(record.boxes[2].question);
    EXPECT_TRUE(record.boxes[2].answer);
    EXPECT_FALSE(record.boxes[3].answer);
}

TEST(DialogService, DefaultErrorAddsAFullStop) {
    EXPECT_EQ(dialogs::defaultErrorText("'abc' is not a valid floating point value"),
              QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(dialogs::defaultErrorText("Done."), QStringLiteral("Done."));
    // Empty input gives an empty string, not a lone full stop.
    EXPECT_EQ(dialogs::defaultErrorText(""), QString());
}

TEST(DialogService, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
    dialogs::RecordingDialogs record;
    dialogs::setApplicationTitle("Tarvoxen");
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        text::toDouble(QStringLiteral("abc"));
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(record.boxes.size(), 2);
    EXPECT_EQ(record.boxes[0].caption, QStringLiteral("Tarvoxen"));
    EXPECT_EQ(record.boxes[0].text, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(record.boxes[0].icon, dialogs::Icon::Error);
    // The title set above would carry into later tests, so it is reset.
    dialogs::setApplicationTitle(QString());
}
