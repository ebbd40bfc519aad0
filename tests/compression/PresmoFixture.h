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

class PresmoFixture : public testsupport::MainFormFixture {
protected:
    void SetUp() override {
        MainFormFixture::SetUp();
        dialogs::setApplicationTitle(QStringLiteral("Presmoly"));
        stage = qEnvironmentVariable("SUITE_STAGE");
        const QString shipped = stage + QStringLiteral("/database/") + db::databaseFileName();
        if (!QFile::exists(shipped)) GTEST_SKIP() << "no shipped database at " << shipped.toStdString();
        const QString folder = root + QStringLiteral("shipped");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(shipped, folder + QLatin1Char('/') + db::databaseFileName()));
        shapeAlias.reset();
        shapeAlias.emplace(folder);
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
