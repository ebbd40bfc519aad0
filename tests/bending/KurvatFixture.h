#pragma once
// A bending-member main window started in a private install tree on a copy
// of the section database the build ships (its index carries the 21 map
// columns the program reads), with its message boxes and file dialogs
// recorded.
#include "../beam_column/MainFormFixture.h"
#include "bending/Design.h"
#include "bending/KurvatProgram.h"
#include "bending/Option.h"
#include "controls/LScroll.h"
#include "controls/SpeedButton.h"
#include "frame/Select.h"
#include "platform/db/StorageWriter.h"

#include <QFile>
#include <QTest>

namespace kurvattest {

class KurvatFixture : public testsupport::ShippedDatabaseFixture {
protected:
    void SetUp() override {
        ShippedDatabaseFixture::SetUp();
        dialogs::setApplicationTitle(QStringLiteral("Kurvatly"));
    }

    frame::TMainForm& start(bool show = true) { return make(show, {}, bending::kurvatProgram()); }

    bending::TDesignForm& input() { return *static_cast<bending::TDesignForm*>(form->ChildForms[bending::InputTab]); }
    bending::TOptionForm& options() {
        return *static_cast<bending::TOptionForm*>(form->ChildForms[bending::OptionsTab]);
    }
    frame::TSelectForm& select() { return *static_cast<frame::TSelectForm*>(form->ChildForms[bending::SelectTab]); }

    // A user's change of a strip: its value typed in and confirmed.
    static void enter(TLimitScroll* scroll, double value) {
        QLineEdit* edit = scroll->findChild<QLineEdit*>(QStringLiteral("ValueEdit"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

}  // namespace kurvattest
