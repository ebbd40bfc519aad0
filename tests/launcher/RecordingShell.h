#pragma once
// A shell service for the launcher's tests: records what would have been
// started or opened.
#include "platform/shell/ShellService.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ShellCall {
    QString kind;  // "document", "url" or "program"
    QString target;
    QStringList arguments;
    QString workDir;
};

class RecordingShell final : public shell::ShellService {
public:
    RecordingShell() { shell::setService(this); }
    ~RecordingShell() override { shell::setService(nullptr); }
    bool openDocument(const QString& path) override {
        calls.append({QStringLiteral("document"), path, {}, {}});
        return true;
    }
    bool openUrl(const QString& url) override {
        calls.append({QStringLiteral("url"), url, {}, {}});
        return true;
    }
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workDir) override {
        calls.append({QStringLiteral("program"), program, arguments, workDir});
        return true;
    }
    QList<ShellCall> calls;
};
