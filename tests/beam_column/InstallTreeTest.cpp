#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace {

QString programFolder() { return QDir(qEnvironmentVariable("SUITE_STAGE")).filePath(QStringLiteral("suite/tarvox")); }

}  // namespace

TEST(InstallTree, SplashPictureBesideTheProgram) {
    QImageReader reader(QDir(programFolder()).filePath(QStringLiteral("splash1.bmp")));
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage picture = reader.read();
    EXPECT_EQ(picture.size(), QSize(400, 160)) << reader.errorString().toStdString();
}

TEST(InstallTree, HelpPagesAndEveryLinkTheyHold) {
    const QDir folder(programFolder());
    const QString entry = folder.filePath(QStringLiteral("bcdhelpv0.html"));
    QStringList pages{entry};
    QStringList visited;
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]+)\""));
    while (!pages.isEmpty()) {
        const QString page = QFileInfo(pages.takeFirst()).canonicalFilePath();
        if (page.isEmpty() || visited.contains(page)) continue;
        visited << page;
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const QString target = QFileInfo(page).dir().filePath(match.next().captured(1));
            EXPECT_TRUE(QFileInfo::exists(target)) << page.toStdString() << " -> " << target.toStdString();
            if (target.endsWith(QStringLiteral(".html"))) pages << target;
        }
    }
    EXPECT_GE(visited.size(), 5);
}
