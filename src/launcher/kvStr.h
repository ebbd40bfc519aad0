#pragma once
// Small text, path and host helpers shared by the launcher and the alias
// utility: fields of a delimited line, path clean-up, message boxes, starting
// programs through the shell, finding a file on mounted optical media and
// keeping a program to one running instance.
//
// Paths: data files may use '\' or '/' as separator; the helpers that give a
// path back (CleanPath) give it with the host's separator.
#include <QChar>
#include <QString>
#include <QStringList>

namespace kv {

// True for a character that Trim-style clean-up removes: blanks and control
// characters (code 32 and below).
bool isBlankOrControl(QChar c);
// S without blanks and control characters at both ends.
QString TrimControl(const QString& s);
// S without spaces and tabs at both ends; a text of one character is returned unchanged.
QString TrimBlanks(const QString& s);
// 0 when S is empty after TrimControl; otherwise the number of Delim characters in that text plus one.
int CountTokens(const QString& s, QChar delim);
// The N-th field (from 1) of TrimBlanks(S) separated by Delim; empty when there
// is no such field or it is empty.
QString GetToken(const QString& s, int n, QChar delim);

// Message box with the information icon, whatever the caption says.
void ShowInfoBox(const QString& caption, const QString& text);

// Asks the host's shell to open a program, document or web address; the
// outcome is not examined. Params are split like a command line and passed to
// a program; Folder is the working folder (empty: the program's own folder).
// There is no window-state choice on the host, so showCmd is accepted and ignored.
void RunProgram(const QString& fileName, const QString& params, const QString& folder, int showCmd);

// True for '\' and '/'.
bool isSeparator(QChar c);
// S trimmed (TrimControl), every run of separators shortened to one host
// separator; a text that begins with two separators keeps two. Fewer than two
// characters after trimming gives the empty text.
QString CleanPath(const QString& s);
// The text before the last separator of S; empty when there is none.
QString ExtractDir(const QString& s);

// The mount points of mounted optical media, in path order.
QStringList GetCDDrives();
// The first mount point + Path, over GetCDDrives, that names an existing file;
// empty when none. Path begins with a separator, either kind.
QString FindOnCD(const QString& path);

// True when another instance registered under `name` runs. With `activate`,
// that instance restores and raises its window. Without `closeMapping` this
// process stays registered under the name until it ends. Failures raise
// std::runtime_error with the reason.
bool CheckAppAlreadyRunning(const QString& name, bool activate, bool closeMapping);

}  // namespace kv
