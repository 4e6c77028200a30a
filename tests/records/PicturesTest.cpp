/*
 * Checks a trip's pictures from the stored bytes up to the windows that add, edit and show them.
 * Test pictures are written as real files, then stored either directly through Valokuvat or by
 * pushing CmdValokuva with the file waiting in dialogs.files. inDialog takes two steps: the first
 * opens a window, and the second runs while that window is open. Thumbnails are named Img0 to Img7
 * by their place, and the picture rows carry the key of their trip. The outcome is read from the
 * table Kuvat, the tool tips and the collected messages.
 */
#include "records/TripDialogFixture.h"
#include "records/picture/frmKuvat.h"

#include <QImageWriter>
#include <QtEndian>

using namespace testing;

namespace {

class PicturesTest : public TripDialogFixture {
protected:
    QString makePicture(const QString& name, QSize size = {40, 30},
                        QImageIOHandler::Transformation turn = QImageIOHandler::TransformationNone)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // QImageWriter picks the format from the file suffix, so the name given decides between
        // JPEG and BMP.
        QImageWriter writer(path(name));
        // The pixels are written as they are and the turn is noted beside them, as cameras do, so
        // a reader has to apply it.
        writer.setTransformation(turn);
        EXPECT_TRUE(writer.write(image));
        return path(name);
    }

    void store(const QString& name) { EXPECT_TRUE(pictures.Lisaa(makePicture(name), name)); }

    void addByDialog(const QString& name)
    {
        dialogs.files << makePicture(name);
        // The name is typed as the description, Tab moves to cmd1 and Enter presses it, which
        // stores the picture.
        inDialog([&] { push("CmdValokuva"); }, [&](QDialog&) { type(name + "\t\n"); });
    }

    void openThumbnail(const QString& name, const std::function<void(QDialog&)>& use)
    {
        inDialog([&] { QTest::mouseDClick(&child(dialog, name), Qt::LeftButton); }, use);
    }

    Valokuvat pictures{db, shared.tyohakemisto, trip};
};

TEST_F(PicturesTest, AFileIsStoredAndReadBackByteForByte)
{
    // The sizes lie on both sides of 16384 and well beyond it, so data handled in pieces is tried
    // with one byte, a full piece, one byte over and several pieces.
    for (const int size : {1, 16384, 16385, 50000}) {
        QByteArray bytes;
        for (int i = 0; i < size; ++i)
            bytes += char(i % 251);
        makeFile(path("Ville's.jpg"), bytes);
        // The bytes are no real picture: Lisaa stores a file's content without decoding it. The
        // blanks around the description are trimmed.
        ASSERT_TRUE(pictures.Lisaa(path("Ville's.jpg"), " iso "));
        EXPECT_EQ(db.scalar("SELECT Kuva FROM Kuvat").toBlob(), bytes);
        EXPECT_THAT(rows("SELECT Avain, Tiedostonimi, Kuvaus FROM Kuvat"), ElementsAre("1|Ville's.jpg|iso"));

        const qint64 id = pictures.Hae().first().id;
        // Called for the working file it leaves behind, which must hold the same bytes; the image
        // it returns is of no use here.
        pictures.LueKuva(id, 100);
        EXPECT_EQ(contentsOf(path("pictmp.tmp")), bytes);
        // Leaves the table empty, so the next round's queries again see a single row.
        pictures.Poista(id);
    }
}

TEST_F(PicturesTest, ACameraPictureIsDecodedUprightAndReduced)
{
    ASSERT_TRUE(
        pictures.Lisaa(makePicture("a.jpg", {800, 600}, QImageIOHandler::TransformationRotate90), ""));
    const qint64 id = pictures.Hae().first().id;
    // The 800x600 picture turned by 90 degrees stands upright as 600x800. Reduced to a height of
    // 100 its width is 600 * 100 / 800 = 75. A limit of 2000 is above its size, and it must not be
    // enlarged.
    EXPECT_EQ(pictures.LueKuva(id, 100).size(), QSize(75, 100));
    EXPECT_EQ(pictures.LueKuva(id, 2000).size(), QSize(600, 800));
}

TEST_F(PicturesTest, FilesThatCannotBeTakenStoreNothing)
{
    store("a.jpg");
    makeFile(path("text.jpg"), "no picture");
    // Starts from a proper small BMP and overwrites its width and height, little-endian numbers at
    // offsets 18 and 22, so the header promises 12000x12000 pixels that the file does not hold.
    QByteArray huge = contentsOf(makePicture("huge.bmp"));
    for (const int side : {18, 22})
        qToLittleEndian<qint32>(12000, huge.data() + side);
    makeFile(path("huge.bmp"), huge);

    openStored();
    // A.JPG differs from the stored a.jpg just in case, which is enough for the name to be taken.
    dialogs.files = {makePicture("A.JPG"), path("missing.jpg"), path("text.jpg"), path("huge.bmp")};
    for (int attempt = 0; attempt < 3; ++attempt)
        push("CmdValokuva");
    dialogs.files << makePicture("gone.jpg");
    inDialog([&] { push("CmdValokuva"); },
             [&](QDialog& window) {
                 // The file vanishes after it was chosen and shown, so its absence comes to light
                 // when cmd1 tries to store it.
                 QFile::remove(path("gone.jpg"));
                 child<QPushButton>(window, "cmd1").click();
             });

    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre(HasText("jo samanniminen"), HasText("missing.jpg ei löytynyt"),
                            "Kuvaa ei jostain syystä löydykään!"));
    // The picture stored at the start is the one row left, so none of the offered files got in.
    EXPECT_EQ(count("Kuvat"), 1);
}

TEST_F(PicturesTest, EscClosesOnlyAWindowThatHasNothingToStore)
{
    store("a.jpg");
    store("b.jpg");
    openStored();
    using Use = std::function<void(QDialog&)>;
    const auto add = [&](const Use& use) {
        dialogs.files << makePicture("c.jpg");
        inDialog([&] { push("CmdValokuva"); }, use);
    };
    const auto edit = [&](const Use& use) { openThumbnail("Img0", use); };
    const auto view = [&](const Use& use) {
        inDialog([&] { frmKuvat::LataaKuvat(shared, trip, nullptr); }, use);
    };
    // Pairs a way to open a window with the text typed before Esc and whether Esc may then close
    // it. A new picture or a changed description holds Esc back; an unchanged edit and the viewer
    // do not.
    const struct {
        const char* mode;
        std::function<void(const Use&)> open;
        QString typed;
        bool closes;
    } cases[] = {
        {"add", add, "uusi ", false},
        {"unchanged edit", edit, "", true},
        {"changed edit", edit, "muutettu ", false},
        {"view", view, "", true},
    };
    for (const auto& [mode, open, typed, closes] : cases) {
        open([&](QDialog& window) {
            type(typed + "\033");
            EXPECT_EQ(!window.isVisible(), closes) << mode;
            if (window.isVisible()) {
                // The cursor starts ahead of the old description, so the typed text becomes its
                // beginning, and Esc must not have wiped it.
                EXPECT_TRUE(child<NotesEdit>(window, "txtKuvaus").notes().startsWith(typed)) << mode;
                // Storing closes the window that Esc left open, so the next case starts from the
                // trip dialog again.
                child<QPushButton>(window, "cmd1").click();
            }
        });
    }
    EXPECT_THAT(rows("SELECT Tiedostonimi, Kuvaus FROM Kuvat ORDER BY rowid"),
                ElementsAre("a.jpg|muutettu a.jpg", "b.jpg|b.jpg", "c.jpg|uusi"));
}

TEST_F(PicturesTest, TheCloseBoxClosesANewPictureUnstored)
{
    openStored();
    dialogs.files << makePicture("a.jpg");
    inDialog([&] { push("CmdValokuva"); },
             [](QDialog& window) {
                 type("kuvaus");
                 // Unlike Esc, the close box gives up a typed description.
                 window.close();
                 EXPECT_FALSE(window.isVisible());
             });
    EXPECT_EQ(count("Kuvat"), 0);
    // The place was not used up, so another picture can still be added.
    EXPECT_TRUE(child(dialog, "CmdValokuva").isEnabled());
}

TEST_F(PicturesTest, AFailedWriteLeavesNoRowAndKeepsTheWindow)
{
    // Storing a picture needs an UPDATE after its row is inserted. Refusing that UPDATE makes it
    // fail halfway, and the row already inserted has to go too.
    refuseWrites("UPDATE", "Kuvat");
    openStored();
    dialogs.files << makePicture("a.jpg");
    inDialog([&] { push("CmdValokuva"); },
             [](QDialog& window) {
                 type("\t\n");
                 EXPECT_TRUE(window.isVisible());
             });
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre(HasText("Virhe:")));
    EXPECT_EQ(count("Kuvat"), 0);
}

TEST_F(PicturesTest, ThereAreEightPlacesAndANewPictureTakesTheFirstEmptyOne)
{
    for (int number = 0; number < 7; ++number)
        store(QString("%1.bmp").arg(number));
    openStored();
    const QWidget& button = child(dialog, "CmdValokuva");
    // The eighth picture fills the last place, so the button is disabled until one is deleted.
    addByDialog("last.jpg");
    EXPECT_FALSE(button.isEnabled());

    openThumbnail("Img1", [](QDialog& window) { child<QPushButton>(window, "cmd2").click(); });
    EXPECT_TRUE(button.isEnabled());
    addByDialog("new.jpg");
    // Deleting the picture in Img1 leaves a gap and the others keep their places: the new picture
    // goes to Img1 while last.jpg stays in Img7.
    EXPECT_THAT(child(dialog, "Img1").toolTip(), HasText("new.jpg"));
    EXPECT_THAT(child(dialog, "Img7").toolTip(), HasText("last.jpg"));
    EXPECT_EQ(count("Kuvat"), 8);
}

TEST_F(PicturesTest, ANewDescriptionLeavesTheBytesAlone)
{
    store("a.jpg");
    const auto bytes = db.scalar("SELECT Kuva FROM Kuvat");
    // With the file gone, the bytes can't be read from disk again, so saving a description must
    // leave the stored ones as they are.
    QFile::remove(path("a.jpg"));
    openStored();
    openThumbnail("Img0", [](QDialog& window) {
        type("hylätty");
        window.close();
        EXPECT_FALSE(window.isVisible());
    });
    openThumbnail("Img0", [](QDialog& window) {
        auto& button = child<QPushButton>(window, "cmd1");
        // The same button closes while nothing has changed and saves once the text differs, and
        // its caption follows.
        EXPECT_EQ(button.text(), "&Sulje");
        type("<b>");
        EXPECT_EQ(button.text(), "&Tallenna");
        button.click();
    });
    EXPECT_THAT(rows("SELECT Kuvaus FROM Kuvat"), ElementsAre("<b>a.jpg"));
    // Qt shows a tool tip that looks like markup as rich text, so the description has to be
    // escaped there, though it is stored as typed.
    EXPECT_THAT(child(dialog, "Img0").toolTip(), HasText("&lt;b&gt;a.jpg"));
    EXPECT_EQ(db.scalar("SELECT Kuva FROM Kuvat"), bytes);
}

TEST_F(PicturesTest, ADamagedPictureCanStillBeDeleted)
{
    // The row has no picture data at all, yet its place must open so that cmd2 can delete it.
    db.execute("INSERT INTO Kuvat VALUES (?, 'a.jpg', '', NULL)", {trip});
    openStored();
    openThumbnail("Img0", [](QDialog& window) { child<QPushButton>(window, "cmd2").click(); });
    EXPECT_EQ(count("Kuvat"), 0);
}

TEST_F(PicturesTest, ANewTripsPicturesLastOnlyIfItIsSaved)
{
    store("kept.jpg");
    // The stored trip has key 1, so the next new trip gets key 2 and would inherit this row unless
    // it is cleared away first.
    db.execute("INSERT INTO Kuvat (Avain, Tiedostonimi) VALUES (2, 'left over.jpg')");
    const auto names = [&] { return rows("SELECT Tiedostonimi FROM Kuvat ORDER BY rowid"); };

    openNew();
    typeTrip();
    addByDialog("a.jpg");
    // Cancel keeps the new trip open after the first Esc, and No closes it unsaved after the
    // second.
    dialogs.answers = {Answer::Cancel, Answer::No};
    type("\033");
    // An added picture is in the table at once, before its trip is saved; closing the trip unsaved
    // has to delete it again.
    EXPECT_THAT(names(), ElementsAre("kept.jpg", "a.jpg"));
    type("\033");
    EXPECT_THAT(names(), ElementsAre("kept.jpg"));

    openNew();
    typeTrip();
    addByDialog("b.jpg");
    push("CmdTallenna");
    EXPECT_THAT(names(), ElementsAre("kept.jpg", "b.jpg"));
}

TEST_F(PicturesTest, APictureStoredAfterItsNewTripClosedUnsavedGoesWithIt)
{
    openNew();
    typeTrip();
    dialogs.files << makePicture("late.jpg");
    inDialog([&] { push("CmdValokuva"); },
             [&](QDialog&) {
                 // The trip dialog ends while the picture window is still open, so its own
                 // clean-up comes too early for the picture stored next.
                 dialog.done(QDialog::Rejected);
                 type("\t\n");
             });
    EXPECT_EQ(count("Kuvat"), 0);
}

TEST_F(PicturesTest, TheViewerShowsThePictureThatIsClicked)
{
    store("a.jpg");
    store("b.jpg");
    store("c.jpg");
    inDialog([&] { frmKuvat::LataaKuvat(shared, trip, nullptr); },
             [&](QDialog& window) {
                 const auto& description = child<NotesEdit>(window, "txtKuvaus");
                 EXPECT_EQ(description.notes(), "a.jpg");
                 // The row disappears behind the open viewer, whose thumbnail for it remains.
                 db.execute("DELETE FROM Kuvat WHERE Tiedostonimi = 'c.jpg'");
                 // Img1 shows b.jpg, Img2 fails with the one expected message and leaves b.jpg in
                 // view, and Img3 is an empty place where a click does nothing.
                 for (const char* place : {"Img1", "Img2", "Img3"})
                     click(child(window, place));
                 EXPECT_EQ(description.notes(), "b.jpg");
                 type("\033");
                 EXPECT_FALSE(window.isVisible());
             });
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Virhe ladattaessa kuvaa tietokannasta!"));
}

TEST_F(PicturesTest, EveryTabStopShowsItsFocusAndTakesKeys)
{
    store("a.jpg");
    store("b.jpg");
    openStored();
    // Tabs on until the focus is back where it began and returns the names passed on the way. The
    // limit of 10 ends the walk if the focus never returns.
    const auto stops = [](QDialog& window) {
        QStringList names;
        QWidgetList controls;
        for (QWidget* first = window.focusWidget(); controls.size() < 10;) {
            controls << window.focusWidget();
            names << focusName();
            press(Qt::Key_Tab);
            if (window.focusWidget() == first)
                break;
        }
        for (QWidget* control : controls)
            EXPECT_TRUE(marksItsFocus(*control)) << control->objectName().toStdString();
        return names;
    };
    const auto edits = [&](QDialog& window) {
        EXPECT_THAT(stops(window), ElementsAre("txtKuvaus", "cmd1", "cmd2"));
    };
    dialogs.files << makePicture("c.jpg");
    inDialog([&] { push("CmdValokuva"); }, edits);
    openThumbnail("Img0", edits);

    inDialog([&] { frmKuvat::LataaKuvat(shared, trip, nullptr); },
             [&](QDialog& window) {
                 auto& close = child(window, "cmdSulje");
                 ASSERT_TRUE(close.hasFocus());
                 // Compares the button's looks with and without focus, as it must be marked from
                 // the moment the window opens and not just after the first Tab.
                 const QImage opened = close.grab().toImage();
                 close.clearFocus();
                 EXPECT_TRUE(close.grab().toImage() != opened) << "no focus shows at the start";
                 close.setFocus();
                 // Empty places are no tab stops: with two pictures stored, the round ends at
                 // Img1.
                 EXPECT_THAT(stops(window), ElementsAre("cmdSulje", "txtKuvaus", "Img0", "Img1"));
                 auto& description = child<NotesEdit>(window, "txtKuvaus");
                 description.setFocus();
                 // The viewer's description can be selected from the keyboard, so its text can be
                 // copied without a mouse.
                 press(Qt::Key_End, Qt::ShiftModifier);
                 EXPECT_EQ(description.textCursor().selectedText(), "a.jpg");
                 child(window, "Img1").setFocus();
                 // Space on a focused thumbnail does what a click does.
                 press(Qt::Key_Space);
                 EXPECT_EQ(description.notes(), "b.jpg");
             });
}

} // namespace
