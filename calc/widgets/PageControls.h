#pragma once

#include <QColor>
#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QRect;
class QWidget;

namespace zef {

// Fills `widget`'s background with `colour`.
void FillBackground(QWidget& widget, const QColor& colour);

// Gives an edit box the background `colour`, whatever its state (a read-only box keeps it too).
void SetFieldColour(QLineEdit& field, const QColor& colour);

// A caption label: plain text shown as it is (no accelerator or markup processing), wrapped at
// word boundaries within its box, left and top aligned, on white.
QLabel* AddPageLabel(QWidget* parent, const QString& text, const QRect& geometry);

// Ties a caption label to the field it names: the label becomes the field's buddy, and the field's
// accessible name is the caption without the blanks it is padded with. A screen reader then names
// the field by its own caption, not by the title of the frame around it.
void TieLabel(QLabel& label, QWidget& field);

// Makes `field` a result field: read-only (its text can still be selected and copied), left
// aligned, sunken frame, light blue, placed at `geometry`, showing "0".
void MakeResultField(QLineEdit& field, const QRect& geometry);

// Shows `widget`'s text in the bold form of the font it would otherwise have.
void MakeBold(QWidget& widget);

// Replaces a field's whole text and shows it from its first character.
void ShowFieldText(QLineEdit& field, const std::string& text);

}  // namespace zef
