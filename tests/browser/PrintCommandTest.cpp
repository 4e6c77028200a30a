#include "browser/BrowserTest.h"

#include <QTextEdit>

namespace {

class PrintCommandTest : public BrowserTest {
protected:
    QString preview() const { return child<QTextEdit>(*browser, "txtP").toPlainText(); }
};

TEST_F(PrintCommandTest, FirstPreviewsTheTabAndThenSavesThePreview)
{
    addCatch(addTrip("05.06.2000 06:30", "05.06.2000 11:30"), {{"Paino", 2450}});
    open();
    browser->TulostaValittu();
    EXPECT_EQ(toolBar.curTab(), Valilehti::Tulostus);
    EXPECT_EQ(status()[0], "14 riviä / 1 sivua  ");

    // Refreshing takes the edits back, but does not read the logbook again.
    const QString atFirst = preview();
    type("Oma");
    EXPECT_EQ(preview(), "Oma" + atFirst);
    db.execute("UPDATE Tietueet SET Paino = 1");
    press(Qt::Key_F5);
    EXPECT_EQ(preview(), atFirst);

    click(child(*browser, "OptKohde1"));
    dialogs.files = {path("reissu.txt")};
    browser->TulostaValittu();
    EXPECT_EQ(dialogs.fileRequests.at(0).name, "Reissu050600.txt");
    EXPECT_TRUE(contentsOf(path("reissu.txt")).contains("2450 g\r\n"));
}

} // namespace
