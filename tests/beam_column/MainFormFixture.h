#pragma once
// A beam-column main window started in a private install tree, with the
// messages between its forms, its message boxes, its file dialogs and the
// shell recorded.
#include "../frame/ShapeDatabaseFixture.h"
#include "beam_column/TarvoxProgram.h"
#include "frame/About.h"
#include "frame/ConfigRecord.h"
#include "frame/FileDialog.h"
#include "frame/Main.h"
#include "frame/MessageDispatch.h"
#include "frame/Messages.h"
#include "frame/Setup.h"
#include "frame/StatusBar.h"
#include "platform/dialogs/RecordingDialogs.h"
#include "platform/shell/ShellService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <stdexcept>

namespace testsupport {

// "Sections:UM_APPLYFILTER" for each send, in order, while it lives.
class MessageLog {
public:
    MessageLog()
        : observer([this](const frame::MessageTarget& target, int message, bool) {
              sends << target.targetName() + QLatin1Char(':') + frame::messageName(message);
          }) {}
    QStringList sends;

private:
    frame::ScopedMessageObserver observer;
};

class FakeShell final : public shell::ShellService {
public:
    FakeShell() { shell::setService(this); }
    ~FakeShell() override { shell::setService(nullptr); }
    bool openDocument(const QString& path) override {
        calls << QStringLiteral("document ") + path;
        if (raise) throw std::runtime_error("no shell");
        return result;
    }
    bool openUrl(const QString& url) override {
        calls << QStringLiteral("url ") + url;
        return result;
    }
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workDir) override {
        calls << QStringLiteral("program ") + program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                     QStringLiteral("in ") + workDir;
        if (raise) throw std::runtime_error("no shell");
        return result;
    }
    QStringList calls;
    bool result = true;
    bool raise = false;
};

// Answers file dialogs as a user who picks `path`, or cancels when it is empty.
inline frame::FileDialogRunner choosing(const QString& path) {
    return [path](frame::TFileDialog& dialog) {
        if (path.isEmpty()) return false;
        dialog.FileName = path;
        return true;
    };
}

class MainFormFixture : public ::testing::Test {
protected:
    // A folder name long enough that every path and message built from it
    // runs past 100 characters.
    static QString longFolder() {
        return QStringLiteral(
            "install_tree_of_the_steel_member_design_suite_with_a_rather_long_name_"
            "that_runs_well_past_one_hundred_characters");
    }

    void SetUp() override {
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(tree.isValid());
        root = tree.path() + QLatin1Char('/') + longFolder() + QLatin1Char('/');
        exeDir = root + QStringLiteral("suite/tarvox/");
        ASSERT_TRUE(QDir().mkpath(exeDir));
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("work")));
        // The section database of the install tree, and no engine configuration.
        sectionstest::writeSectionDatabase(root + QStringLiteral("database"));
        shapeAlias.emplace(root + QStringLiteral("database"));
        QFile ini(root + QStringLiteral("cd_vesk.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[general]\nworking=work\n");
        ini.close();
        QImage splash(400, 160, QImage::Format_RGB32);
        splash.fill(Qt::darkBlue);
        ASSERT_TRUE(splash.save(exeDir + QStringLiteral("splash1.bmp"), "BMP"));
        dialogs::setApplicationTitle(QStringLiteral("Tarvoxen"));
    }

    void TearDown() override {
        form.reset();
        QDir::setCurrent(previousFolder);
        dialogs::setApplicationTitle(QString());
    }

    // Creates the main window, the about box and the set-up form as the
    // program entry does; `start` also shows the window (FormShow).
    frame::TMainForm& make(bool start = true, const QStringList& arguments = {},
                           frame::ProgramDescription program = beam_column::tarvoxProgram()) {
        form = std::make_unique<frame::TMainForm>(program, QSize(1024, 768), exeDir);
        form->TerminateApplication = [this] { ++terminations; };
        form->Arguments = arguments;
        form->AboutForm = new frame::TAboutForm(program, form.get());
        form->SetupForm = new frame::TSetupForm(form->State, form.get(), form.get());
        if (start) form->show();
        return *form;
    }

    // Switches tabs the way a click on a tab does.
    void switchTo(int tab) { form->PageControl1->setCurrentIndex(tab); }

    QString writeConfig(const QString& name, const frame::TConfigRecord& record) {
        const QString path = root + QStringLiteral("work/") + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(frame::toBytes(record));
        return path;
    }

    // Points the "SHAPE" alias at a copy of the staged section database;
    // false when the build has none.
    bool useShippedDatabase() {
        const QString folder = root + QStringLiteral("shipped");
        if (!sectionstest::copyShippedDatabase(folder)) return false;
        shapeAlias.reset();
        shapeAlias.emplace(folder);
        return true;
    }

    QTemporaryDir tree;
    std::optional<sectionstest::ShapeAlias> shapeAlias;
    QString root;
    QString exeDir;
    QString previousFolder;
    dialogs::RecordingDialogs boxes;
    FakeShell shellCalls;
    std::unique_ptr<frame::TMainForm> form;
    int terminations = 0;
};

// The main window's install tree on a copy of the section database the build
// ships; every test skips when the build has none.
class ShippedDatabaseFixture : public MainFormFixture {
protected:
    void SetUp() override {
        MainFormFixture::SetUp();
        if (HasFatalFailure()) return;
        if (!useShippedDatabase())
            GTEST_SKIP() << "no shipped database at " << sectionstest::shippedDatabasePath().toStdString();
    }
};

}  // namespace testsupport
