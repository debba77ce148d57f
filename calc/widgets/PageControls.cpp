/*
 * Helpers that give page controls their colours, labels, fonts and texts; a result field is
 * read-only and light blue, and it shows "0" until its page fills it.
 */
#include "calc/widgets/PageControls.h"
#include "calc/widgets/Palette.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRect>

namespace zef {

void FillBackground(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    // Without auto-fill, the Window colour set above would not be painted behind the widget.
    widget.setAutoFillBackground(true);
}

void SetFieldColour(QLineEdit& field, const QColor& colour)
{
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    field.setPalette(palette);
}

QLabel* AddPageLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    FillBackground(*label, palette::kWhite);
    return label;
}

void TieLabel(QLabel& label, QWidget& field)
{
    label.setBuddy(&field);
    // The accessible name is the label's trimmed text, so a screen reader names the field by its
    // caption.
    field.setAccessibleName(label.text().trimmed());
}

void MakeResultField(QLineEdit& field, const QRect& geometry)
{
    field.setReadOnly(true);
    field.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field.setFrame(true);
    SetFieldColour(field, palette::kLightBlue);
    field.setGeometry(geometry);
    ShowFieldText(field, "0");
}

void MakeBold(QWidget& widget)
{
    QFont bold;
    bold.setBold(true);
    // Marks only the weight as set, so the rest of the inherited font stays.
    bold.setResolveMask(QFont::WeightResolved);
    widget.setFont(bold);
}

void ShowFieldText(QLineEdit& field, const std::string& text)
{
    field.setText(QString::fromStdString(text));
    // The caret goes to the start, so that a text longer than the field shows its beginning.
    field.setCursorPosition(0);
}

}  // namespace zef
