// Every caption of every form fits the widget that shows it at the forms' font,
// clear of its neighbours, as the forms' fixed layout expects. The checks walk
// the widget tree, so a form is covered by one row of the table at the end.
//
// With FORM_LAYOUT_PICTURES set to a folder, each form is also written there
// as a PNG, to look at.
#include "MainFormFixture.h"
#include "bending/KurvatProgram.h"
#include "controls/LScroll.h"
#include "controls/RScroll.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/Pictures.h"
#include "frame/Splash.h"
#include "frame/StatusBar.h"
#include "platform/db/StorageWriter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

QString pathOf(const QWidget* widget, const QWidget* top) {
    QStringList names;
    for (const QWidget* w = widget; w && w != top; w = w->parentWidget()) names.prepend(w->objectName());
    return top->objectName() + QLatin1Char('/') + names.join(QLatin1Char('/'));
}

// What a button shows: its text without the mnemonic marks.
QString shownText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown;
}

// A caption a widget shows: where the text is drawn (in the parent's
// coordinates), the room the widget gives it there, and its width in the
// widget's font.
struct Caption {
    QString text;
    QRect room;
    QRect ink;
};

std::optional<Caption> labelCaption(const QLabel& label) {
    if (label.text().isEmpty() || label.wordWrap() || label.textFormat() == Qt::RichText) return std::nullopt;
    const QFontMetrics metrics(label.font());
    const int margin = label.margin() + qMax(0, label.indent());
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QSize need(metrics.horizontalAdvance(label.text()), metrics.height());
    const QRect ink = QStyle::alignedRect(
        label.layoutDirection(), QStyle::visualAlignment(label.layoutDirection(), label.alignment()), need, room);
    return Caption{label.text(), room.translated(label.pos()), ink.translated(label.pos())};
}

std::optional<Caption> buttonCaption(const QAbstractButton& button) {
    const QString text = shownText(button.text());
    if (text.isEmpty()) return std::nullopt;
    QStyle::SubElement contents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QPushButton*>(&button))
        contents = QStyle::SE_PushButtonContents;
    else
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QFontMetrics metrics(button.font());
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    const QSize need(metrics.horizontalAdvance(text), metrics.height());
    const Qt::Alignment align =
        contents == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    const QRect ink = QStyle::alignedRect(button.layoutDirection(), align, need, room);
    return Caption{text, room.translated(button.pos()), ink.translated(button.pos())};
}

// Where a group box draws its frame's lines and its caption. Every form
// builds its group boxes with frame::makeGroup; another group box counts as
// the style draws it.
struct GroupPlaces {
    QRect frame;
    QRect caption;
};

GroupPlaces groupPlaces(const QGroupBox& box) {
    if (const auto* formBox = qobject_cast<const frame::TFormGroupBox*>(&box))
        return {formBox->frameRect(), formBox->captionRect()};
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle* style = box.style();
    return {style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box),
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box)};
}

std::optional<Caption> groupCaption(const QGroupBox& box) {
    if (box.title().isEmpty()) return std::nullopt;
    const GroupPlaces places = groupPlaces(box);
    const QFontMetrics metrics(box.font());
    const QSize need(metrics.horizontalAdvance(shownText(box.title())), metrics.height());
    const QRect ink = QStyle::alignedRect(box.layoutDirection(), Qt::AlignCenter, need, places.caption);
    // The caption stays within the frame's width.
    const QRect room = places.caption.intersected(places.frame.adjusted(0, -places.frame.top(), 0, 0));
    return Caption{box.title(), room.translated(box.pos()), ink.translated(box.pos())};
}

std::optional<Caption> captionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return labelCaption(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return buttonCaption(*button);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return groupCaption(*box);
    return std::nullopt;
}

// The defects of one form as it is shown: cut captions, captions on or under
// a neighbour, captions across a group box's frame, group boxes whose frame
// runs out of sight, and hints shown as their raw "Short | Long" text.
QStringList layoutDefects(const QWidget& top) {
    QStringList defects;
    const auto report = [&](const QWidget* widget, const QString& what) {
        defects << pathOf(widget, &top) + QStringLiteral(": ") + what;
    };
    const auto rectText = [](const QRect& r) {
        return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QList<const QWidget*> widgets{&top};
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&top)) widgets << widget;
    }
    for (const QWidget* widget : widgets) {
        for (const QString& hint : {widget->toolTip(), widget->statusTip()}) {
            if (hint.contains(QLatin1Char('|'))) report(widget, QStringLiteral("raw hint \"%1\"").arg(hint));
        }
        const QWidget* parent = widget->parentWidget();
        if (widget == &top || !parent) continue;

        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            const QRect frame = groupPlaces(*box).frame.translated(box->pos());
            if (!parent->rect().contains(frame))
                report(widget, QStringLiteral("frame %1 runs out of its parent %2")
                                   .arg(rectText(frame), rectText(parent->rect())));
        }

        const std::optional<Caption> caption = captionOf(*widget);
        if (!caption) continue;
        if (caption->ink.width() > caption->room.width() || caption->ink.height() > caption->room.height())
            report(widget, QStringLiteral("\"%1\" needs %2 x %3, has %4 x %5")
                               .arg(caption->text)
                               .arg(caption->ink.width())
                               .arg(caption->ink.height())
                               .arg(caption->room.width())
                               .arg(caption->room.height()));

        // Clear of every neighbour by a pixel at least on either side.
        const QRect clearance = caption->ink.adjusted(-1, 0, 1, 0);
        for (const QObject* object : parent->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            if (!sibling || sibling == widget || !sibling->isVisibleTo(&top) || sibling->isWindow()) continue;
            const std::optional<Caption> other = captionOf(*sibling);
            const QRect occupied = other ? other->ink : sibling->geometry();
            if (clearance.intersects(occupied))
                report(widget,
                       QStringLiteral("\"%1\" at %2 touches %3 at %4")
                           .arg(caption->text, rectText(caption->ink), sibling->objectName(), rectText(occupied)));
        }

        // Inside the frame of the group box it stands in, not on its lines.
        if (const auto* box = qobject_cast<const QGroupBox*>(parent)) {
            const QRect frame = groupPlaces(*box).frame;
            // Within the etched lines, two pixels wide on each side.
            const QRect inside = frame.adjusted(2, 2, -2, -2);
            if (!inside.contains(caption->ink))
                report(widget, QStringLiteral("\"%1\" at %2 crosses the frame %3 of %4")
                                   .arg(caption->text, rectText(caption->ink), rectText(frame), box->objectName()));
        }
    }
    return defects;
}

void keepPicture(QWidget& form, const QString& name) {
    const QString folder = qEnvironmentVariable("FORM_LAYOUT_PICTURES");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    form.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class EveryForm;

struct FormRow {
    const char* name;
    std::function<QWidget*(EveryForm&)> show;
};

class EveryForm : public testsupport::MainFormFixture, public ::testing::WithParamInterface<FormRow> {
public:
    // The main window showing `index`.
    QWidget* tab(int index) {
        if (!form) make();
        switchTo(index);
        return form.get();
    }
    // The bending program's main window showing `index`, on the shipped
    // section database (its index has the columns that program reads);
    // null when the build has none.
    QWidget* kurvatTab(int index) {
        if (!form) {
            if (!useShippedDatabase()) return nullptr;
            make(true, {}, bending::kurvatProgram());
        }
        switchTo(index);
        return form.get();
    }
    QWidget* setupForm() {
        tab(beam_column::InputTab);
        form->SetupForm->show();
        return form->SetupForm;
    }
    QWidget* aboutForm() {
        tab(beam_column::InputTab);
        form->AboutForm->show();
        return form->AboutForm;
    }
    // A form the test builds on its own and keeps until its end.
    QWidget* keep(QWidget* widget) {
        owned.emplace_back(widget);
        widget->show();
        return widget;
    }

private:
    std::vector<std::unique_ptr<QWidget>> owned;
};

// The value-entry controls on their own, with the longest titles they carry.
QWidget* valueEntryControls() {
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("ValueEntryControls"));
    host->setFont(frame::formFont());
    host->resize(460, 60);
    frame::makeLimitScroll(
        host, frame::LimitScrollRow("LimitScroll", {4, 8}, QStringLiteral("Omega2"), QStringLiteral("kN m"))
                  .hint(QStringLiteral("Omega2 | Factor for the moment gradient")));
    frame::makeRangeScroll(host, frame::RangeScrollRow("RangeScroll", {236, 8}, QStringLiteral("[kg/m]")));
    return host;
}

TEST_P(EveryForm, CaptionsFitAndStayClearOfTheirNeighbours) {
    ASSERT_EQ(QFontInfo(frame::formFont()).family(), QString::fromLatin1(frame::kFormFontFamily))
        << "the forms' font is missing: install fonts-dejavu-core";
    QWidget* shown = GetParam().show(*this);
    if (!shown && QString::fromLatin1(GetParam().name).startsWith(QStringLiteral("Kurvat")))
        GTEST_SKIP() << "no shipped section database";
    ASSERT_NE(shown, nullptr);
    QApplication::processEvents();
    keepPicture(*shown, QString::fromLatin1(GetParam().name));
    EXPECT_EQ(layoutDefects(*shown), QStringList());
}

// One row a form; the other programs' forms join with a row each.
const FormRow kForms[] = {
    {"InputTab", [](EveryForm& t) { return t.tab(beam_column::InputTab); }},
    {"FactorsTab", [](EveryForm& t) { return t.tab(beam_column::FactorsTab); }},
    {"SectionsTab", [](EveryForm& t) { return t.tab(beam_column::SectionsTab); }},
    {"GraphTab", [](EveryForm& t) { return t.tab(beam_column::GraphTab); }},
    {"CheckTab", [](EveryForm& t) { return t.tab(beam_column::CheckTab); }},
    {"ReportSetup", [](EveryForm& t) { return t.setupForm(); }},
    {"About", [](EveryForm& t) { return t.aboutForm(); }},
    {"Splash",
     [](EveryForm& t) {
         return t.keep(new frame::TSplashForm(QSize(1024, 768), QStringLiteral("Tarvoxen"),
                                              frame::drawSplashPicture(QStringLiteral("Beam-Column Design"))));
     }},
    {"ValueEntryControls", [](EveryForm& t) { return t.keep(valueEntryControls()); }},
    {"KurvatInputTab", [](EveryForm& t) { return t.kurvatTab(bending::InputTab); }},
    {"KurvatOptionsTab", [](EveryForm& t) { return t.kurvatTab(bending::OptionsTab); }},
    {"KurvatSelectTab", [](EveryForm& t) { return t.kurvatTab(bending::SelectTab); }},
    {"KurvatGraphTab", [](EveryForm& t) { return t.kurvatTab(bending::GraphTab); }},
    {"KurvatCheckTab", [](EveryForm& t) { return t.kurvatTab(bending::CheckTab); }},
};

INSTANTIATE_TEST_SUITE_P(Forms, EveryForm, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormRow>& info) { return std::string(info.param.name); });

// The status bar shows the selected section's whole name, the longest the
// tables hold included.
class StatusBarLayout : public testsupport::MainFormFixture {};

TEST_F(StatusBarLayout, ShowsTheWholeSectionName) {
    frame::TMainForm& main = make();
    for (const QString& name :
         {QStringLiteral("HSS28.000X1.000"), QStringLiteral("2L3-1/2X2-1/2X5/16X3/8LLBB"), QStringLiteral("W310x97")}) {
        main.SetShapeName(name);
        const QRect panel = main.AStatusBar->panelRect(1).adjusted(1, 1, -2, -1);
        const frame::SectionPanelLayout layout = frame::sectionPanelLayout(panel, name, true);
        const int need = main.AStatusBar->fontMetrics().horizontalAdvance(layout.shapeText);
        EXPECT_LE(need, layout.shapeRect.width()) << name.toStdString();
        // The table panel keeps room for its own text.
        EXPECT_GE(main.AStatusBar->panelRect(0).width(), 300) << name.toStdString();
        keepPicture(*main.AStatusBar, QStringLiteral("StatusBar-") + QString(name).replace(QLatin1Char('/'), '_'));
    }
    // A short name leaves the panels as designed.
    EXPECT_EQ(main.AStatusBar->panelRect(0).width(), 375);
}

}  // namespace
