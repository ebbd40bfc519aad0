#pragma once
// The compression program's main window in a private install tree (the
// beam-column fixture's tree, with this program's description) on a copy of
// the section database the build ships, whose index rows carry the centroid
// and shear-centre map columns this program reads.
#include "../beam_column/MainFormFixture.h"
#include "../compression/ReportTesting.h"
#include "compression/PresmoProgram.h"
#include "platform/db/StorageWriter.h"

#include <QDir>
#include <QFile>

namespace compressiontest {

class PresmoFixture : public testsupport::ShippedDatabaseFixture {
protected:
    void SetUp() override {
        ShippedDatabaseFixture::SetUp();
        dialogs::setApplicationTitle(QStringLiteral("Presmoly"));
        stage = qEnvironmentVariable("SUITE_STAGE");
    }
    frame::TMainForm& start(bool show = true, const QStringList& arguments = {}) {
        return make(show, arguments, compression::presmoProgram());
    }
    template <typename Form>
    Form& tab(int index) {
        return *static_cast<Form*>(form->ChildForms[index]);
    }
    QString stage;
};

}  // namespace compressiontest
