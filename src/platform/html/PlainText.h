#pragma once
// The plain text of a selection in a report, as it is put on the clipboard:
// pictures are left out, and a table row stays on one line with its cells
// separated by tabs, so that it pastes into a spreadsheet row.
#include <QString>

class QTextCursor;

namespace html {

QString plainTextOf(const QTextCursor& selection);

}  // namespace html
