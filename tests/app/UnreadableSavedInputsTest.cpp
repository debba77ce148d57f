// A zef.ft whose encoding the window cannot read faithfully: one message at start-up names it,
// the fields show the defaults, and closing keeps the file as it is, with no second message.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "calc/widgets/NumberField.h"
#include "encoding/Cp1251.h"
#include "tests/app/ProgramRig.h"
#include "tests/support/TempFolder.h"

namespace zef {
namespace {

class UnreadableSavedInputs : public testing::Test, protected test::ProgramRig {};

TEST_F(UnreadableSavedInputs, AreNamedOnceAndTheFileIsKept)
{
    // UTF-8 with a stray byte, and UTF-8 with a longer section of Windows-1251 notes added: read
    // as Windows-1251 they would give defaults in silence, and saving would add a second key set
    // in Windows-1251.
    std::string notes = "[заметки]\r\n";
    for (int i = 0; i < 10; ++i)
        notes += "котельная встроенная, проверить вентиляцию\r\n";
    for (const std::string& bytes : {std::string("[save]\r\nКПД=85\xFF\r\nмощность котельной=120\r\n"),
                                     "[save]\r\nКПД=85\r\nмощность котельной=12\r\n" + EncodeCp1251(notes)}) {
        SCOPED_TRACE(bytes);
        messages.shown.clear();
        test::WriteBytes(savedInputs, bytes);
        const std::unique_ptr<MainWindow> window = Start();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].caption, "Внимание");
        EXPECT_EQ(messages.shown[0].text, "Файл исходных данных " + savedInputs.string() +
                                              " не прочитан: в тексте UTF-8 есть байты, которые не являются UTF-8.\n"
                                              "Расчет начат со значений по умолчанию. Файл оставлен как есть: "
                                              "исходные данные в него не сохраняются.");
        EXPECT_EQ(static_cast<NumberField*>(Part(*window, "efficiency"))->text(), QStringLiteral("92"));

        ASSERT_TRUE(window->close());
        EXPECT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(test::ReadBytes(savedInputs), bytes);
    }
}

}  // namespace
}  // namespace zef
