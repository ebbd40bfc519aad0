/*
 * Builds a fixed-size, modeless about box from a ProgramDescription. It holds a white framed panel
 * with the drawn logo, the program's title and version in bold, the owner's notice, a read-only
 * scrolling disclaimer and an OK button. Every child is placed at fixed pixel positions on the
 * form's font. OK only hides the form, so the same instance can be shown again.
 */
#include "frame/About.h"

#include "frame/FormBuilder.h"
#include "frame/FormFont.h"
#include "frame/Pictures.h"
#include "frame/ProgramDescription.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace frame {

QString ownerNotice() { return QStringLiteral("Copyright \u00a9 Quorndale Development Corporation"); }

QString disclaimerText() {
    return QStringLiteral(
        "This program has been written and tested with care, but errors in it remain possible.\n\n"
        "It follows current design practice, which may change. It does not replace a working "
        "knowledge of the applicable design codes, which every user is expected to have.\n\n"
        "Check its results by independent calculations before you rely on them. The user, not "
        "Quorndale Development Corporation, is responsible for the use of this program and of "
        "its results.");
}

TAboutForm::TAboutForm(const ProgramDescription& program, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    setFont(formFont());
    setModal(false);
    // Setting the geometry and then a fixed size of the same 401 by 276 keeps the user from
    // resizing the box.
    setGeometry(315, 237, 401, 276);
    setFixedSize(401, 276);

    Panel1 = makePanel(this, "Panel1", {8, 13, 81, 62}, QFrame::Box | QFrame::Plain);
    // Without auto-fill, the white Window colour set in the palette would not be painted, and the
    // panel would show the form's background.
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    Image1 = makeLabel(Panel1, "Image1", QString(), QRect(2, 5, 75, 52));
    Image1->setPixmap(QPixmap::fromImage(drawLogo()));

    // The title is set 10/8 the size of the form's font, in bold.
    Label1 = makeLabel(this, "Label1", program.aboutTitle, QPoint(94, 13));
    // Integer arithmetic: a form size of 12 pixels would give 15, and 13 would give 16, since
    // 130/8 truncates.
    QFont titleFont = formFont(kFormFontPixelSize * 10 / 8);
    titleFont.setBold(true);
    Label1->setFont(titleFont);
    // adjustSize after the font change lets the label grow to fit the larger bold text.
    Label1->adjustSize();

    Label3 = makeLabel(this, "Label3", program.versionText, QPoint(95, 46));
    // The version stays at the form's size, only bolded, unlike the title.
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    Label3->adjustSize();

    Label2 = makeLabel(this, "Label2", ownerNotice(), QPoint(95, 61));

    Memo1 = new QPlainTextEdit(disclaimerText(), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 84, 377, 113);
    Memo1->setReadOnly(true);
    // Lines wrap at the widget width, so only a vertical bar is ever needed.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    Button1 = makeButton(this, "Button1", QStringLiteral("&OK"), {156, 208, 81, 33});
    // As the default button, OK is pressed by Enter.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { CloseAbout(); });
}

// hide, not close or delete: the form and its children survive for the next showing.
void TAboutForm::CloseAbout() { hide(); }

}  // namespace frame

#include "moc_About.cpp"
