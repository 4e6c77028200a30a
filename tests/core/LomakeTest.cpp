#include "core/Lomake.h"
#include "support/LogbookTest.h"
#include "support/Widgets.h"

#include <QBoxLayout>
#include <QLineEdit>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A field that refuses any text, and a button whose handler fails.
struct Form : Lomake {
    explicit Form(Yhteiset& shared) : Lomake(shared, "Form", nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(button);
        EnterSiirtaa({field});
        const auto check = [this] { return field->text().isEmpty() ? QStringList() : QStringList("Väärin"); };
        TarkastaPoistuessa(field, check, 3);
    }

    void fail() { throw Error(Error::Overflow, "Liikaa"); }

    QLineEdit* field = control<QLineEdit>("field");
    QPushButton* button = Nappi(this, "button", "Nappi", {}, &Form::fail);
};

struct LomakeTest : LogbookTest {
    LomakeTest() { showActive(form); }
    Form form{shared};
};

TEST_F(LomakeTest, EachAttemptToLeaveChecksOnceAndTheThirdPasses)
{
    type("x\n");
    click(*form.button);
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
    showActive(form);
    type("\033");
    QApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
}

TEST_F(LomakeTest, EnterPressesOnlyTheFocusedButtonWhoseFailureIsShown)
{
    type("\n");
    EXPECT_THAT(dialogs.takeTexts(), IsEmpty());
    type("\n");
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Virhe:6 Liikaa"));
}

} // namespace
