#include "core/Sijoittelu.h"
#include "platform/Twips.h"
#include "support/LogbookTest.h"

#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using testing::ElementsAre;

namespace {

using SettingsTest = LogbookTest;

TEST_F(SettingsTest, ComeBackFromTheFileAsTheyWere)
{
    const Asetukset changed{.Oletuskala = "@Säyne, iso",
                            .EdellinenKanta = "/kalat ä/loki.mdb",
                            .VapojenMukaan = false,
                            .Sarakevali = 0,
                            .RaporttiFontti = 7.5,
                            .NappienTekstit = false,
                            .VieheenNimeen = {"Savy", "", "Pituus"},
                            .Valimerkki = ", ",
                            .TekstiVarit = {1, 2, WindowTextColor, 4},
                            .ViimeisinHakemisto = "/kalat ä/",
                            .NaytettavatKentat = "010101010101010101"};
    {
        Registry written(path("written.ini"));
        TallennaAsetukset(written, changed);
    }
    QFile::copy(path("written.ini"), path("read.ini"));
    EXPECT_EQ(LueAsetukset(Registry(path("read.ini"))), changed);
    EXPECT_THAT(QString(contentsOf(path("read.ini"))), HasText("Color2=-2147483640"));
}

TEST_F(SettingsTest, UnusableValuesTakeTheirDefaults)
{
    makeFile(path("bad.ini"),
             "Sarakevali=99999\nRaporttiFontti=nan\nColor0=punainen\nColor1=99999999999\n"
             "VapojenMukaan=false\nVieheenNimeen1=1 FROM Kalat --\nVieheenNimeen2=Malli\n\1[\xff");
    EXPECT_EQ(LueAsetukset(Registry(path("bad.ini"))), Asetukset());
}

TEST_F(SettingsTest, AWindowReturnsToItsPlaceOrElseOntoTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto restored = [&] {
        auto window = std::make_unique<QWidget>();
        window->setObjectName("frmMain");
        PalautaIkkunanPaikka(registry, *window, Paikka::SijaintiJaKoko);
        window->show();
        return window;
    };
    EXPECT_EQ(restored()->size(), screen.size() * 0.7);

    QWidget window;
    window.setObjectName("frmMain");
    window.setGeometry(31, 47, 500, 400);
    window.show();
    TallennaIkkunanPaikka(registry, window, Paikka::SijaintiJaKoko);
    EXPECT_EQ(restored()->geometry(), window.geometry());

    window.move(4000, 100);
    TallennaIkkunanPaikka(registry, window, Paikka::SijaintiJaKoko);
    EXPECT_GT(registry.LueRekisteriArvo("frmMain", "XPos").toInt(), 32767);
    EXPECT_TRUE(screen.contains(restored()->frameGeometry()));
    EXPECT_EQ(restored()->size(), window.size());

    // The place is the frame's, so that the title bar stays on the screen however near its top the place is.
    registry.KirjoitaRekisteriArvo("frmMain", "XPos", "15");
    registry.KirjoitaRekisteriArvo("frmMain", "YPos", "15");
    EXPECT_EQ(restored()->frameGeometry().topLeft(), screen.topLeft() + QPoint(1, 1));

    // A maximised window comes back maximised over its normal place; a minimised one comes back normal.
    window.move(31, 47);
    const QRect normal = window.geometry();
    window.showMaximized();
    TallennaIkkunanPaikka(registry, window, Paikka::SijaintiJaKoko);
    const auto again = restored();
    EXPECT_TRUE(again->windowState() & Qt::WindowMaximized);
    again->showNormal();
    EXPECT_EQ(again->geometry(), normal);
    window.showMinimized();
    TallennaIkkunanPaikka(registry, window, Paikka::SijaintiJaKoko);
    EXPECT_EQ(registry.LueRekisteriArvo("frmMain", "WindowState"), "0");
}

// As the main window does when a logbook opens at start-up: its contents grow before it is first shown, and
// it is kept on the screen. Each start, closed normal or maximised, must find its frame where the last one
// left it.
TEST_F(SettingsTest, AWindowComesBackToTheSameFrameAtEveryStart)
{
    registry.KirjoitaRekisteriArvo("frmMain", "XPos", QString::number(toTwips(100)));
    registry.KirjoitaRekisteriArvo("frmMain", "YPos", QString::number(toTwips(80)));
    const auto start = [&](bool maximise) {
        QWidget window;
        window.setObjectName("frmMain");
        auto* contents = new QWidget;
        contents->setMinimumSize(300, 200);
        (new QVBoxLayout(&window))->addWidget(contents);
        PalautaIkkunanPaikka(registry, window, Paikka::SijaintiJaKoko);
        PidaRuudulla(window, window.geometry());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto change = [&](Qt::WindowState state) {
            const QRect before = window.frameGeometry();
            window.setWindowState(state);
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() != before; }));
        };
        if (window.isMaximized())
            change(Qt::WindowNoState);
        const QRect frame = window.frameGeometry();
        if (maximise)
            change(Qt::WindowMaximized);
        TallennaIkkunanPaikka(registry, window, Paikka::SijaintiJaKoko);
        return frame;
    };
    const QRect first = start(false);
    EXPECT_EQ(first.topLeft(), QPoint(100, 80));
    for (const bool maximise : {false, true, true, false})
        EXPECT_EQ(start(maximise), first) << maximise;
}

// A window shown maximised has never stood in its normal frame, and a window manager may work out where that
// goes from the maximised frame, which can lack the side edges: it restores the frame a few pixels up and to
// the left of where it was put. The window still comes back to its own place, start after start; but not
// from where the user drags it out of its maximised state.
TEST_F(SettingsTest, AWindowShownMaximisedIsRestoredToItsOwnPlaceWhereverTheWindowManagerPutsIt)
{
    registry.KirjoitaRekisteriArvo("frmMain", "XPos", QString::number(toTwips(100)));
    registry.KirjoitaRekisteriArvo("frmMain", "YPos", QString::number(toTwips(80)));
    registry.KirjoitaRekisteriArvo("frmMain", "WindowState", "2");
    for (const int round : {1, 2, 3}) {
        QWidget window;
        window.setObjectName("frmMain");
        PalautaIkkunanPaikka(registry, window, Paikka::SijaintiJaKoko);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(window.isMaximized());
        const QSize size = window.normalGeometry().size();
        window.showNormal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == size; })) << round;
        const int edge = window.geometry().left() - window.frameGeometry().left();
        window.move(window.pos() - QPoint(edge, edge)); // as the window manager restores it
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == QPoint(100, 80); }))
            << round << ": " << window.frameGeometry().x() << "," << window.frameGeometry().y();
        window.showMaximized();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() != size; })) << round;
        TallennaIkkunanPaikka(registry, window, Paikka::SijaintiJaKoko);
    }
    EXPECT_EQ(registry.LueRekisteriArvo("frmMain", "XPos").toInt(), toTwips(100));
    EXPECT_EQ(registry.LueRekisteriArvo("frmMain", "YPos").toInt(), toTwips(80));

    QWidget window;
    window.setObjectName("frmMain");
    PalautaIkkunanPaikka(registry, window, Paikka::SijaintiJaKoko);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.normalGeometry().size();
    window.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == size; }));
    window.move(220, 170); // as the user drags it out of its maximised state
    QTest::qWait(1000);    // far longer than a window takes to settle
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(220, 170));
}

// A window with no stored place, and one that places itself in the middle of the screen, centre their frames,
// which they take to be as their owner's until they have their own.
TEST_F(SettingsTest, AWindowIsCentredByItsFrame)
{
    QWidget owner;
    owner.show();
    ASSERT_NE(owner.frameGeometry(), owner.geometry());
    const auto centreOf = [&](const std::function<void(QWidget&)>& place) {
        QDialog dialog(&owner);
        dialog.setObjectName("frmEtsiReissu");
        dialog.resize(300, 200);
        place(dialog);
        dialog.show();
        return dialog.frameGeometry().center();
    };
    EXPECT_EQ(centreOf([&](QWidget& dialog) { PalautaIkkunanPaikka(registry, dialog, Paikka::Sijainti); }),
              QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(centreOf(KeskitaRuudulle), QGuiApplication::primaryScreen()->availableGeometry().center());
}

TEST_F(SettingsTest, AWindowThatItsContentsEnlargeStaysOnTheScreen)
{
    // As on a small or enlarged screen: the stored place leaves too little room for what the window holds.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    auto* contents = new QWidget;
    contents->setMinimumSize(screen.width() / 2, screen.height() / 2);
    (new QVBoxLayout(&window))->addWidget(contents);
    window.setGeometry(screen.right() - 300, screen.bottom() - 200, 200, 100);
    window.show();

    PidaRuudulla(window);
    EXPECT_GE(window.width(), screen.width() / 2);
    EXPECT_TRUE(screen.contains(window.geometry())) << window.geometry().x() << "," << window.geometry().y();
}

TEST_F(SettingsTest, ColumnWidthsGoByCaption)
{
    settings.VieheenNimeen = {"VieheenNimi", "Savy", "Pituus"};
    TallennaSarakeLeveydet(registry, "frmTab/GHaku", {"KalaID", "Klo", "Lohi/taimen"}, {10, 50, 40000});
    EXPECT_THAT(PalautaSarakeLeveydet(registry, settings, "frmTab/GHaku",
                                      {"KalaID", "Klo", "Lohi/taimen", "Viehe", "Aloitusaika"}),
                ElementsAre(750, 50, 40000, 2700, 1400));
}

} // namespace
