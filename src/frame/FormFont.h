#pragma once
// The small sans-serif font the frame's forms are laid out for: their fixed
// positions leave room for 11-pixel text.
#include <QApplication>
#include <QFont>

namespace frame {

inline QFont formFont(int pixelSize = 11) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace frame
