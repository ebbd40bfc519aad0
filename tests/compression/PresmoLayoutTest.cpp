// The compression program's tabs at the forms' font: every group caption and
// label fits its widget, and the value-entry rows stay inside their groups.
// With FORM_LAYOUT_PICTURES set to a folder, each tab is written there as a
// PNG, to look at.
#include "PresmoFixture.h"
#include "frame/FormBuilder.h"
#include "frame/Global.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTabWidget>

using namespace frame;

namespace {

class PresmoLayout : public compressiontest::PresmoFixture, public ::testing::WithParamInterface<int> {};

QStringList defects(QWidget& top) {
    QStringList found;
    for (TFormGroupBox* box : top.findChildren<TFormGroupBox*>()) {
        if (!box->isVisibleTo(&top)) continue;
        const QRect frameRect = box->frameRect();
        if (box->captionRect().right() > frameRect.right() - 2)
            found << box->objectName() + QStringLiteral(": caption cut off");
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(&top) && !box->rect().contains(child->geometry()))
                found << box->objectName() + QLatin1Char('/') + child->objectName() + QStringLiteral(": outside");
    }
    for (QLabel* label : top.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&top) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->width() + 1)
            found << label->objectName() + QStringLiteral(": \"") + label->text() + QStringLiteral("\" cut off");
    }
    return found;
}

TEST_P(PresmoLayout, CaptionsFit) {
    // The installed pictures, so that the tab shows what a user sees.
    const QDir installed(stage + QStringLiteral("/suite/presmo"));
    for (const QString& name : installed.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.HTM")}, QDir::Files))
        QFile::copy(installed.filePath(name), exeDir + name);
    start();
    switchTo(GetParam());
    QApplication::processEvents();
    const QString folder = qEnvironmentVariable("FORM_LAYOUT_PICTURES");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        form->grab().save(folder + QStringLiteral("/presmo_tab%1.png").arg(GetParam()));
    }
    EXPECT_EQ(defects(*form->ChildForms[GetParam()]), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Tabs, PresmoLayout, ::testing::Values(0, 1, 2, 3));

}  // namespace
