// The source data panel's two lists under the program's own style (the area's environment).
#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QImage>

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/widgets/SourceDataPanel.h"
#include "params/NamedValueStore.h"
#include "tests/support/WidgetSupport.h"

namespace zef {
namespace {

// The two lists are drawn flat: light green from edge to edge, no frame and no gradient. Their
// left half holds only the (empty) text area; the arrow sits at the right.
TEST(SourceListsLook, ListsAreFlatLightGreen)
{
    NamedValueStore store;
    test::RecordingMessages messages;
    BoilerRoomCalculation calculation(store, messages);
    SourceDataPanel panel(calculation);
    panel.show();
    test::SaveScreenshot(panel, QStringLiteral("source-data-panel"));
    const QRgb green = QColor(192, 220, 192).rgb();
    for (const char* name : {"boilerType", "powerUnit"}) {
        SCOPED_TRACE(name);
        auto* list = panel.findChild<QComboBox*>(QString::fromUtf8(name));
        EXPECT_NE(list, nullptr);
        if (list == nullptr)
            continue;
        const QImage image = list->grab().toImage();
        EXPECT_FALSE(image.isNull());
        int others = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool edge = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
                if ((edge || x < image.width() / 2) && image.pixel(x, y) != green)
                    ++others;
            }
        }
        EXPECT_EQ(others, 0) << "pixels of the edges and the left half that are not light green";
    }
}

}  // namespace
}  // namespace zef
