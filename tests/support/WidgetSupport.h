#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Recorders.h"

class QWidget;

namespace zef::test {

inline const RecordedMessage kInputError{"ОШИБКА!!!", "Проверьте правильность исходных данных!"};
inline const RecordedMessage kNoPowerUnit{"ОШИБКА!!!", "Выберите единицы мощности котельной."};

// Makes `folder` the current directory for its lifetime and restores the previous one after,
// also when a failed check leaves the test early.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const QString& folder) : previous_(QDir::currentPath())
    {
        entered_ = QDir::setCurrent(folder);
    }
    ~ScopedCurrentFolder() { QDir::setCurrent(previous_); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;
    bool Entered() const { return entered_; }

private:
    QString previous_;
    bool entered_ = false;
};

// Saves a grab of `widget` as <name>.png when ZEF_SCREENSHOT_DIR names a folder.
void SaveScreenshot(QWidget& widget, const QString& name);

}  // namespace zef::test
