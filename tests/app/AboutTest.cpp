/*
 * Tabs through the links of the about window and checks that the focused one is drawn with a
 * highlighted edge.
 */
#include "app/frmAbout.h"
#include "support/FakeDialogs.h"
#include "support/Widgets.h"

namespace {

TEST(AboutTest, EachTabStopOfTheLinksShowsTheFocus)
{
    FakeDialogs dialogs;
    frmAbout about(dialogs, nullptr);
    showActive(about);
    // Tab reaches a label before its link.
    for (const QString name : {"lblEmail", "lblEmail", "lblURL", "lblURL"}) {
        type("\t");
        QWidget& link = *QApplication::focusWidget();
        // Stops at a wrong stop, where the picture would tell nothing.
        ASSERT_EQ(link.objectName(), name);
        EXPECT_TRUE(edgedInHighlight(link.grab().toImage(), link)) << name.toStdString();
    }
}

} // namespace
