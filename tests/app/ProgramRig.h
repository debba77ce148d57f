#pragma once

// The window program as its tests start it: a temporary folder whose zef.ft holds the saved
// inputs, a store, and recorders in place of message boxes and the desktop's shell; with the
// helpers that find a named part of a window and press or choose in it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "app/MainWindow.h"
#include "app/ProgramStart.h"
#include "params/NamedValueStore.h"
#include "tests/support/Recorders.h"

namespace zef::test {

class ProgramRig {
public:
    ProgramRig()
        : savedInputs(std::filesystem::path(folder.path().toStdString()) / "zef.ft"),
          services{store, messages, shell, [this] {
                       ++locationRequests;
                       return savedInputs;
                   }}
    {
    }
    ProgramRig(const ProgramRig&) = delete;
    ProgramRig& operator=(const ProgramRig&) = delete;

    // Starts the program as main() does, with `argument` (if any) after the program name.
    std::unique_ptr<MainWindow> Start(const char* argument = nullptr)
    {
        QStringList arguments{QStringLiteral("zef")};
        if (argument)
            arguments << QString::fromUtf8(argument);
        return StartProgram(arguments, services);
    }

    // The part of `window` of that object name; a missing one fails the test.
    template <typename Widget = QWidget>
    static Widget* Part(QWidget& window, const char* name)
    {
        auto* part = window.findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
    static void Click(QWidget& window, const char* button) { QTest::mouseClick(Part(window, button), Qt::LeftButton); }
    static void Choose(QWidget& window, const char* list, int index)
    {
        Part<QComboBox>(window, list)->setCurrentIndex(index);
    }

    QTemporaryDir folder;
    std::filesystem::path savedInputs;
    NamedValueStore store;
    RecordingMessages messages;
    RecordingShell shell;
    int locationRequests = 0;  // how often the program asked where its saved inputs are
    ProgramServices services;
};

}  // namespace zef::test
