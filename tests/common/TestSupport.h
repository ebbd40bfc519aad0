#pragma once
// Small helpers shared by the test programs.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace testsupport {

// The folder of the checked-in test fixtures.
QString fixturePath(const QString& name);

// A path inside the staged install tree the build lays out.
QString stagedPath(const QString& relative);

// Writes bytes to a file, creating folders; returns the path.
QString writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Polls `done` until it holds (true) or `milliseconds` have passed (false):
// for a state that another process reaches.
bool waitUntil(const std::function<bool()>& done, int milliseconds = 60000);

}  // namespace testsupport
