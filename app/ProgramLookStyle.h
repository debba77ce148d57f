#pragma once

#include <QProxyStyle>

namespace zef {

// The program's look on top of the platform style. The menu bar is drawn by the program: items
// on a button-face ground with black captions; the item under the pointer or being pressed gets
// a dark blue frame, a gradient between light blue and the inactive caption text colour
// (reversed while pressed) and a light shadow under its caption. Tabs are as narrow as the
// classic tab control's, so that the four result tabs fit their strip.
class ProgramLookStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramLookStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace zef
