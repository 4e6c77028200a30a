/*
 * Drives two small forms built on Lomake with simulated keys and clicks, then looks at the focus,
 * the messages shown and the geometry. The first form covers checks made on leaving a field, Enter
 * and failing handlers; the second covers scrolling and tab order. Messages gather in dialogs
 * until takeTexts empties it, so each expectation covers only what has happened since the previous
 * call.
 */
#include "core/Lomake.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A field that refuses any text, and a button whose handler fails.
struct Form : Lomake {
    // The field and the button are made by their member initialisers, after the Lomake base and
    // before this body, so the body can already lay them out.
    explicit Form(Yhteiset& shared) : Lomake(shared, "Form", nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(button);
        EnterSiirtaa({field});
        // An empty list means that the field may be left; otherwise its texts are shown as
        // messages.
        const auto check = [this] { return field->text().isEmpty() ? QStringList() : QStringList("Väärin"); };
        // With 3, two attempts to leave are refused with a message and the third goes through.
        TarkastaPoistuessa(field, check, 3);
    }

    void fail() { throw Error(Error::Overflow, "Liikaa"); }

    QLineEdit* field = control<QLineEdit>("field");
    QPushButton* button = Nappi(this, "button", "Nappi", {}, &Form::fail);
};

struct LomakeTest : LogbookTest {
    // The form is complete by the time this body runs, and shared, which it needs, belongs to the
    // base class and so exists before it.
    LomakeTest() { showActive(form); }
    Form form{shared};
};

TEST_F(LomakeTest, EachAttemptToLeaveChecksOnceAndTheThirdPasses)
{
    // Enter is the first attempt and the click the second. The button's handler would add "Virhe:6
    // Liikaa", so the two texts below also show that the click never reached it.
    type("x\n");
    click(*form.button);
    // Lets queued events run first, so that a check made twice for one attempt would be counted.
    QApplication::processEvents();
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Väärin", "Väärin"));
    EXPECT_EQ(focusName(), "field");

    type("\t");
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    EXPECT_EQ(focusName(), "button");
}

TEST_F(LomakeTest, AnotherWindowAndEscRunNoCheck)
{
    type("x");
    QLineEdit other;
    showActive(other);
    // Going to another window and back does not count as leaving the field, although "x" would
    // fail the check.
    showActive(form);
    type("\033");
    QApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(LomakeTest, EnterPressesOnlyTheFocusedButtonWhoseFailureIsShown)
{
    // The field is empty and passes its check, so the first Enter only moves the focus to the
    // button. The second one presses it.
    type("\n");
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    type("\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Virhe:6 Liikaa"));
}

/// Three fields, the last far below the others, with a tab order from the bottom up, and two buttons.
struct TallForm : Lomake {
    explicit TallForm(Yhteiset& shared) : Lomake(shared, "TallForm", nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        auto* gap = new QWidget;
        // Twice the screen's height cannot fit, whatever screen the tests run on.
        gap->setMinimumHeight(2 * QGuiApplication::primaryScreen()->availableGeometry().height());
        for (QWidget* widget : QWidgetList{first, second, gap, last})
            layout->addWidget(widget);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(saveButton);
        buttons->addWidget(closeButton);
        NapitAlle(buttons);
        // The order differs from that of the layout, so the default tab order would not pass.
        AsetaSarkainjarjestys({last, second, first, saveButton, closeButton});
    }

    QLineEdit* first = control<QLineEdit>("first");
    QLineEdit* second = control<QLineEdit>("second");
    QLineEdit* last = control<QLineEdit>("last");
    QPushButton* saveButton = control<QPushButton>("save", {}, "Tallenna");
    QPushButton* closeButton = control<QPushButton>("close", {}, "Sulje");
};

TEST_F(LomakeTest, AFormTallerThanTheScreenScrollsItsFieldsAndKeepsItsFocusButtonsAndTabOrder)
{
    TallForm tall(shared);
    // This field comes first neither in the layout nor in the tab order, so it cannot have the
    // focus by default.
    tall.second->setFocus();
    showActive(tall);
    EXPECT_EQ(focusName(), "second");
    EXPECT_LE(tall.frameGeometry().height(), QGuiApplication::primaryScreen()->availableGeometry().height());
    auto* area = tall.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->widget()->isAncestorOf(tall.last));
    EXPECT_GE(area->widget()->width(), tall.saveButton->width() + tall.closeButton->width())
        << "the fields keep the width";

    const auto buttonsInSight = [&] {
        for (const QPushButton* button : {tall.saveButton, tall.closeButton}) {
            EXPECT_FALSE(area->isAncestorOf(button)) << button->text().toStdString();
            // The position is mapped to the form's coordinates, since a button's own geometry is
            // relative to its direct parent.
            const QRect place(button->mapTo(&tall, QPoint()), button->size());
            EXPECT_TRUE(tall.rect().contains(place)) << button->text().toStdString();
            EXPECT_GE(place.top(), area->geometry().bottom()) << button->text().toStdString();
        }
    };
    buttonsInSight();

    tall.last->setFocus();
    type("\t");
    EXPECT_EQ(focusName(), "second");
    type("\t");
    EXPECT_EQ(focusName(), "first");
    type("\t");
    EXPECT_EQ(focusName(), "save");
    type("\t");
    EXPECT_EQ(focusName(), "close");

    // The field lies below the gap, so it can only be in sight once the bar has left 0. The
    // buttons are checked again because they must not scroll with the fields.
    tall.last->setFocus();
    EXPECT_GT(area->verticalScrollBar()->value(), 0) << "the focused field is scrolled into sight";
    buttonsInSight();
}

} // namespace
