#pragma once
// The about box of a design program, shown modeless from Help, About.
#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace frame {

struct ProgramDescription;

// The owner's notice and the disclaimer every design program shows.
QString ownerNotice();
QString disclaimerText();

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(const ProgramDescription& program, QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;

    // OK: hides the box; it can be shown again at any time.
    void CloseAbout();
};

}  // namespace frame
