#pragma once
// The picture references of an exported report: where they are in the HTML,
// which file each one names, and the text that points them into the
// "Images" folder beside the export.
#include <QList>
#include <QString>

namespace frame {

// One picture reference: the value of an "<IMG" tag's "SRC" attribute, as
// positions in the report text (from 0).
struct PictureReference {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const PictureReference&) const = default;
};

// The references of `text`, in order. Tag and attribute are matched in
// capitals only ("<IMG", "SRC"). The value may be in double or single quotes,
// have spaces around "=", or be bare (ending at a space or ">"). An "<IMG"
// without a "SRC" after it, or a value that runs to the end of the text, ends
// the search; the references found before it count.
QList<PictureReference> findPictureReferences(const QString& text);

// The file name part of a reference: the text after its last "/", "\" or ":".
QString pictureFileName(const QString& reference);

// The name a picture gets in the export: "Images/" + its file name.
QString exportedPictureReference(const QString& reference);

// `text` with every reference's value replaced by its exported name.
QString exportedReportText(const QString& text, const QList<PictureReference>& references);

// The file a picture reference names inside the program's folder, or empty
// when the reference leaves that folder (a rooted path, a drive, a web
// address or a climb out with ".."): such pictures are not copied.
QString pictureSourcePath(const QString& programFolder, const QString& reference);

// Where the picture goes: the "Images" folder beside the export file; empty
// when the reference has no usable file name.
QString pictureTargetPath(const QString& exportFile, const QString& reference);

}  // namespace frame
