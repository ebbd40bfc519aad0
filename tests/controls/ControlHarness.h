#pragma once
// A window holding one control and a second edit to move the focus to, so a
// test can type, press keys, click and drag as a user would.
#include "controls/SpeedButton.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <initializer_list>

namespace controlstest {

template <typename Control>
class Hosted {
public:
    Hosted() {
        window.resize(320, 120);
        control = new Control(&window);
        control->move(8, 8);
        other = new QLineEdit(&window);
        other->setObjectName(QStringLiteral("Other"));
        other->setGeometry(8, 70, 100, 20);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        control->SetOnScrollChange([this](QObject* sender) {
            ++events;
            EXPECT_EQ(sender, control);
        });
        // Ticks come only from the test, one RepeatTimer() call at a time.
        clock()->setInterval(3600 * 1000);
    }

    template <typename Part = QWidget>
    Part* part(const char* name) const {
        auto* found = control->template findChild<Part*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    controls::SpeedButton* button(const char* name) const { return part<controls::SpeedButton>(name); }
    QLineEdit* edit(const char* name) const { return part<QLineEdit>(name); }
    QTimer* clock() const { return control->template findChild<QTimer*>(QStringLiteral("RepeatClock")); }

    // Replaces the edit's text by typing, key by key.
    void type(const char* editName, const QString& text) {
        QLineEdit* target = edit(editName);
        target->setFocus();
        EXPECT_TRUE(target->hasFocus());
        target->clear();
        QTest::keyClicks(target, text);
    }
    void key(const char* editName, Qt::Key k) { QTest::keyClick(edit(editName), k); }
    // Tab away from the edit to the window's other edit.
    void leave(const char* editName) {
        QLineEdit* from = edit(editName);
        EXPECT_TRUE(from->hasFocus()) << editName;
        QTest::keyClick(from, Qt::Key_Tab);
        EXPECT_FALSE(from->hasFocus());
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) control->RepeatTimer();
    }

    // Drags a thumb, grabbed 6 pixels from its left edge, so that its left edge
    // is asked to go to each strip x in turn, then releases it.
    void drag(const char* thumbName, std::initializer_list<int> lefts, bool release = true) {
        controls::SpeedButton* thumb = button(thumbName);
        QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(6, 6));
        for (int left : lefts) QTest::mouseMove(thumb, QPoint(left + 6 - thumb->x(), 6));
        if (release) QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(6, 6));
    }

    dialogs::RecordingDialogs boxes;
    QWidget window;
    Control* control = nullptr;
    QLineEdit* other = nullptr;
    int events = 0;
};

}  // namespace controlstest
