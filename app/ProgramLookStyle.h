#pragma once

#include <QProxyStyle>

namespace zef {

// The program's look on top of the platform style. The menu bar is drawn by the program: items
// on a button-face ground with black captions; the item under the pointer or being pressed gets
// a dark blue frame, a gradient between light blue and the inactive caption text colour
// (reversed while pressed) and a light shadow under its caption. Tabs are as narrow as the
// classic tab control's, so that the four result tabs fit their strip. A drop-down list without
// a frame is flat: its background colour edge to edge, the arrow and the text on it. Buttons of
// message boxes carry no icon, as the boxes themselves carry none. A flat button shows a focus
// rectangle while the keyboard has brought the focus to it. The menu bar's extension button
// shows two chevrons drawn by the program.
class ProgramLookStyle : public QProxyStyle {
    Q_OBJECT

public:
    // On top of `platformStyle`, or of the platform's default style when none is given.
    explicit ProgramLookStyle(QStyle* platformStyle = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    void DrawKeyboardFocusOfAFlatButton(const QStyleOption& option, QPainter& painter, const QWidget* widget) const;
};

}  // namespace zef
