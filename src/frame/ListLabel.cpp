/*
 * Creates a top-left aligned list label as a child of the form, which owns it through Qt
 * parenting.
 */
#include "frame/ListLabel.h"

#include <QLabel>

namespace frame {

QLabel* createListLabel(QWidget* form, const char* objectName, int height) {
    auto* label = new QLabel(form);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(16, 16, 580, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace frame
