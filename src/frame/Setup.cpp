/*
 * Builds the report setup dialog: header text edits and four page-margin edits, each with a small
 * up/down control, and copies their values to and from the shared design state. Typed margins live
 * in working copies (the EditMargin fields), which are checked on Return, on leaving the edit or
 * before a step. They are written to the state only when OK is pressed, and Cancel reloads every
 * field from the state. The dialog's variant sets the first caption, whether author and checker
 * edits exist, the layout heights, and whether OK runs a callback or asks a showing Check tab to
 * update its report. Saving the state copies the state's texts, cut to length, and its margins
 * into the configuration record.
 */
#include "frame/Setup.h"

#include "controls/EntryEdit.h"
#include "frame/DesignState.h"
#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/FormHost.h"
#include "frame/Global.h"
#include "frame/Messages.h"
#include "frame/Pictures.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/SuiteApplication.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace frame {

// Two stacked arrow buttons that never take the focus, so a click leaves the focus in the margin
// edit. Each click moves Position by one, held between Min and Max, and then reports which button
// was pressed.
TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    upButton = new QToolButton(this);
    upButton->setArrowType(Qt::UpArrow);
    downButton = new QToolButton(this);
    downButton->setArrowType(Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(upButton);
    layout->addWidget(downButton);
    for (QToolButton* button : {upButton, downButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    connect(upButton, &QToolButton::clicked, this, [this] {
        Position = qMin(Max, Position + 1);
        emit clicked(UpDownButton::Up);
    });
    connect(downButton, &QToolButton::clicked, this, [this] {
        Position = qMax(Min, Position - 1);
        emit clicked(UpDownButton::Down);
    });
}

// Steps a margin by one tenth from its whole tenths, so a value between tenths first loses its
// remainder. For 3.85 the tenths are 38.5, which rounds to 39 but lies 0.5 away, so they truncate
// to 38 and the step gives 3.9 up or 3.7 down. Up is capped at kMarginLimits.max. A step down that
// leaves less than 0.000001, as 0.1 does, returns kMarginLimits.min.
double steppedMargin(double margin, UpDownButton button) {
    // Whole tenths; a margin that is a whole number of tenths (3.8) counts as
    // exactly that many, whatever rounding its binary value carries.
    const double tenths = margin * 10;
    const double nearest = std::round(tenths);
    const double whole = std::abs(tenths - nearest) < 1e-9 ? nearest : std::trunc(tenths);
    if (button == UpDownButton::Up) {
        const double up = (whole + 1) / 10;
        return up > kMarginLimits.max ? kMarginLimits.max : up;
    }
    const double down = (whole - 1) / 10;
    return down < 0.000001 ? kMarginLimits.min : down;
}

// Builds every control at fixed positions in a fixed-size, modeless window, then fills the fields
// and working margins from the state.
TSetupForm::TSetupForm(DesignState& state, FormHost* mainForm, QWidget* parent, SetupVariant variant)
    : QDialog(parent),
      MessageTarget(QStringLiteral("Setup")),
      State(state),
      MainForm(mainForm),
      Variant(std::move(variant)) {
    setObjectName(QStringLiteral("SetupForm"));
    setWindowTitle(QStringLiteral("Report Setup"));
    setFont(formFont());
    setModal(false);
    setGeometry(289, 184, 416, Variant.height);
    setFixedSize(416, Variant.height);

    Label9 = makeLabel(this, "Label9", Variant.firstCaption, QPoint(10, 10));
    CompanyEdit = makeEdit(this, Variant.firstEditName.toLatin1().constData(), {90, 8, 307, 21}, 100);
    Label1 = makeLabel(this, "Label1", QStringLiteral("Project Name:"), QPoint(10, 36));
    PNameEdit = makeEdit(this, "PNameEdit", {88, 34, 307, 21}, 100);
    Label2 = makeLabel(this, "Label2", QStringLiteral("Project Area:"), QPoint(10, 62));
    PAreaEdit = makeEdit(this, "PAreaEdit", {88, 60, 307, 21}, 100);
    // The author and checker edits exist only in this variant; everywhere else their pointers are
    // tested before each use.
    if (Variant.authorAndChecker) {
        Label3 = makeLabel(this, "Label3", QStringLiteral("Author:"), QPoint(10, 88));
        PAuthEdit = makeEdit(this, "PAuthEdit", {88, 86, 113, 21}, 80);
        Label4 = makeLabel(this, "Label4", QStringLiteral("Checked By:"), QPoint(230, 88));
        PChkEdit = makeEdit(this, "PChkEdit", {302, 86, 93, 21}, 80);
    }

    Margins = makeGroup(this, "Margins", QStringLiteral("Margins"), {10, Variant.marginsTop, 295, 191});
    Image1 = new QLabel(Margins);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(90, 42, 111, 115);
    Image1->setPixmap(QPixmap::fromImage(drawPageSketch()));
    Label5 = makeLabel(Margins, "Label5", QStringLiteral("Left:"), QPoint(36, 66));
    Label6 = makeLabel(Margins, "Label6", QStringLiteral("Top:"), QPoint(100, 16));
    Label7 = makeLabel(Margins, "Label7", QStringLiteral("Right:"), QPoint(222, 66));
    Label8 = makeLabel(Margins, "Label8", QStringLiteral("Bottom:"), QPoint(96, 166));
    LMargEdit = makeEdit(Margins, "LMargEdit", {24, 84, 37, 21});
    TMargEdit = makeEdit(Margins, "TMargEdit", {132, 14, 37, 21});
    RMargEdit = makeEdit(Margins, "RMargEdit", {212, 84, 37, 21});
    BMargEdit = makeEdit(Margins, "BMargEdit", {138, 164, 37, 21});

    // Each up/down control runs its margin handler inside dialogs::guarded, as the OK and Cancel
    // buttons do.
    const auto upDown = [this](const char* name, QRect geometry, void (TSetupForm::*handler)(UpDownButton)) {
        auto* result = new TUpDown(Margins);
        result->setObjectName(QString::fromLatin1(name));
        result->setGeometry(geometry);
        connect(result, &TUpDown::clicked, this,
                [this, handler](UpDownButton button) { dialogs::guarded([&] { (this->*handler)(button); }); });
        return result;
    };
    UpDown4 = upDown("UpDown4", {62, 84, 16, 21}, &TSetupForm::LMargClick);
    UpDown2 = upDown("UpDown2", {170, 14, 16, 21}, &TSetupForm::TMargClick);
    UpDown1 = upDown("UpDown1", {249, 84, 16, 21}, &TSetupForm::RMargClick);
    UpDown3 = upDown("UpDown3", {176, 164, 16, 21}, &TSetupForm::BMargClick);
    UpDown2->Position = 140;

    OKButton = makeButton(this, "OKButton", QStringLiteral("&OK"), {316, Variant.okTop, 83, 25});
    // Neither button turns into the default when it has the focus, so Return is left to the margin
    // edits' own handling.
    OKButton->setAutoDefault(false);
    CancelButton = makeButton(this, "CancelButton", QStringLiteral("&Cancel"), {316, Variant.cancelTop, 83, 25});
    CancelButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, [this] { dialogs::guarded([this] { OnOKClick(); }); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { dialogs::guarded([this] { OnCancelClick(); }); });

    setTabOrder(CompanyEdit, PNameEdit);
    setTabOrder(PNameEdit, PAreaEdit);
    // The tab order skips the author and checker edits when this variant has none.
    if (Variant.authorAndChecker) {
        setTabOrder(PAreaEdit, PAuthEdit);
        setTabOrder(PAuthEdit, PChkEdit);
        setTabOrder(PChkEdit, LMargEdit);
    } else {
        setTabOrder(PAreaEdit, LMargEdit);
    }
    setTabOrder(LMargEdit, TMargEdit);
    setTabOrder(TMargEdit, RMargEdit);
    setTabOrder(RMargEdit, BMargEdit);
    setTabOrder(BMargEdit, OKButton);
    setTabOrder(OKButton, CancelButton);

    // Pairs each margin edit with its working margin, which the event filter finds through
    // controlsOf. The filter is installed on these four edits only.
    marginControls = {{{LMargEdit, &EditMarginLeft},
                       {TMargEdit, &EditMarginTop},
                       {RMargEdit, &EditMarginRight},
                       {BMargEdit, &EditMarginBottom}}};
    for (const MarginControls& controls : marginControls) controls.edit->installEventFilter(this);

    // Saving and loading the state are reached only through these messages.
    setHandler(UM_SAVESTATE, [this] { SaveState(); });
    setHandler(UM_LOADSTATE, [this] { LoadState(); });

    LoadFields();
}

// Puts the state's texts and margins into the edits and resets the working margins to the same
// values, so any unconfirmed typing is dropped.
void TSetupForm::LoadFields() {
    CompanyEdit->setText(State.ReportCompany);
    PNameEdit->setText(State.ReportProjectName);
    PAreaEdit->setText(State.ReportProjectArea);
    if (PAuthEdit) PAuthEdit->setText(State.ReportAuthor);
    if (PChkEdit) PChkEdit->setText(State.ReportChecker);
    LMargEdit->setText(text::marginText(State.MarginLeft));
    TMargEdit->setText(text::marginText(State.MarginTop));
    RMargEdit->setText(text::marginText(State.MarginRight));
    BMargEdit->setText(text::marginText(State.MarginBottom));
    EditMarginLeft = State.MarginLeft;
    EditMarginTop = State.MarginTop;
    EditMarginRight = State.MarginRight;
    EditMarginBottom = State.MarginBottom;
}

// A text that parses and that kMarginLimits admits becomes the working margin. Otherwise the
// message is shown, the edit gets back the text of the margin it last held, the focus returns to
// it, and the margin keeps its old value.
void TSetupForm::ValidateMargin(const QString& text, double& margin, QLineEdit* edit) {
    const std::optional<double> value = text::tryToDouble(text);
    if (value && kMarginLimits.admits(*value)) {
        margin = *value;
        return;
    }
    // The box takes the focus from the edit; that exit must not check again.
    validating = true;
    dialogs::showInformation(QStringLiteral("Information"), QStringLiteral("The margins must be between 0 and 10 cm"));
    edit->setText(text::marginText(margin));
    edit->setFocus(Qt::OtherFocusReason);
    validating = false;
}

// Checks the edit's text first, so a typed but unconfirmed value is the one stepped, while a
// rejected text leaves the previous margin as the base. For example, typing 2.5 and pressing up
// gives 2.6.
void TSetupForm::MargUpDown(double& margin, QLineEdit* edit, UpDownButton button) {
    ValidateMargin(edit->text(), margin, edit);
    margin = steppedMargin(margin, button);
    edit->setText(text::marginText(margin));
}

void TSetupForm::LMargClick(UpDownButton button) { MargUpDown(EditMarginLeft, LMargEdit, button); }
void TSetupForm::TMargClick(UpDownButton button) { MargUpDown(EditMarginTop, TMargEdit, button); }
void TSetupForm::RMargClick(UpDownButton button) { MargUpDown(EditMarginRight, RMargEdit, button); }
void TSetupForm::BMargClick(UpDownButton button) { MargUpDown(EditMarginBottom, BMargEdit, button); }

void TSetupForm::LMargExit() { ValidateMargin(LMargEdit->text(), EditMarginLeft, LMargEdit); }
void TSetupForm::TMargExit() { ValidateMargin(TMargEdit->text(), EditMarginTop, TMargEdit); }
void TSetupForm::RMargExit() { ValidateMargin(RMargEdit->text(), EditMarginRight, RMargEdit); }
void TSetupForm::BMargExit() { ValidateMargin(BMargEdit->text(), EditMarginBottom, BMargEdit); }

// Only keys that isEntryKey accepts check the margin; a true result tells the filter that a check
// ran.
bool TSetupForm::keyDown(int key, double& margin, QLineEdit* edit) {
    if (!controls::isEntryKey(key)) return false;
    ValidateMargin(edit->text(), margin, edit);
    return true;
}

TSetupForm::MarginControls* TSetupForm::controlsOf(QObject* watched) {
    for (MarginControls& controls : marginControls)
        if (controls.edit == watched) return &controls;
    return nullptr;
}

// Serves the four margin edits only, and every other object goes straight to the base class. Apart
// from a handled Return or Enter, each event still reaches the edit after the check.
bool TSetupForm::eventFilter(QObject* watched, QEvent* event) {
    MarginControls* controls = controlsOf(watched);
    if (!controls) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        bool checked = false;
        dialogs::guarded([&] { checked = keyDown(key, *controls->margin, controls->edit); });
        // Return checks the margin and goes no further (no default button).
        if (checked && (key == Qt::Key_Return || key == Qt::Key_Enter)) return true;
    } else if (event->type() == QEvent::FocusOut && !validating) {
        // Only a move of the focus inside the window counts as leaving the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            dialogs::guarded([&] { ValidateMargin(controls->edit->text(), *controls->margin, controls->edit); });
    }
    return QDialog::eventFilter(watched, event);
}

// Runs after every close by OK or Cancel and puts each up/down control back at the same Position.
void TSetupForm::resetUpDowns() {
    for (TUpDown* upDown : {UpDown4, UpDown2, UpDown1, UpDown3}) upDown->Position = 5000;
}

// ReportHeaderChanged is set only when a header text differs from the state, and this method never
// clears it. Margin changes alone do not set it. After copying the values and hiding, either the
// variant's callback runs in place of the report update, or a Check tab the main form is showing
// is sent UM_UPDATEREPORT.
void TSetupForm::OnOKClick() {
    if (CompanyEdit->text() != State.ReportCompany || PNameEdit->text() != State.ReportProjectName ||
        PAreaEdit->text() != State.ReportProjectArea || (PAuthEdit && PAuthEdit->text() != State.ReportAuthor) ||
        (PChkEdit && PChkEdit->text() != State.ReportChecker))
        State.ReportHeaderChanged = true;
    State.ReportCompany = CompanyEdit->text();
    State.ReportProjectName = PNameEdit->text();
    State.ReportProjectArea = PAreaEdit->text();
    if (PAuthEdit) State.ReportAuthor = PAuthEdit->text();
    if (PChkEdit) State.ReportChecker = PChkEdit->text();
    State.MarginLeft = EditMarginLeft;
    State.MarginTop = EditMarginTop;
    State.MarginRight = EditMarginRight;
    State.MarginBottom = EditMarginBottom;
    hide();
    resetUpDowns();
    if (Variant.headerChanged) {
        Variant.headerChanged();
        return;
    }
    if (MainForm && MainForm->showing(TabRole::Check) && State.ReportHeaderChanged)
        sendMessage(MainForm->form(TabRole::Check), UM_UPDATEREPORT);
}

// Discards every edit by reloading the fields from the state, which stays as it was.
void TSetupForm::OnCancelClick() {
    hide();
    LoadFields();
    resetUpDowns();
}

// Texts are cut to 100 or 80 characters, the same counts the edits are built with. The margins
// come from the state, not from the working copies, so only values confirmed with OK are saved.
void TSetupForm::SaveState() {
    TConfigRecord& config = State.Config;
    config.Company = State.ReportCompany.left(100);
    config.ProjectName = State.ReportProjectName.left(100);
    config.ProjectArea = State.ReportProjectArea.left(100);
    config.Author = State.ReportAuthor.left(80);
    config.Checker = State.ReportChecker.left(80);
    config.PrintMargins = {State.MarginLeft, State.MarginTop, State.MarginRight, State.MarginBottom};
}

// Refreshes the fields from the state alone; the configuration record is not read here.
void TSetupForm::LoadState() { LoadFields(); }

}  // namespace frame

#include "moc_Setup.cpp"
