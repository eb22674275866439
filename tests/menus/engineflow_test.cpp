// The assembled program on fake devices: the tool item "选择发音引擎" opens the engine
// panel, its options switch the engine both ways, the menus follow and the choice
// survives a restart; "设置电子语音" opens the English voice's settings.
#include "app/form1.h"
#include "app/form1wiring.h"
#include "audio/soundsystem.h"
#include "lesson/lessonpages.h"
#include "menus/form2.h"
#include "programrig.h"
#include "speech/speechdialog.h"

#include <QAbstractButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class EngineFlow : public ::testing::Test
{
protected:
    EngineFlow()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        EXPECT_TRUE(testenv::setStartMode(m_folder, 2));
    }

    std::unique_ptr<Form1> start()
    {
        return testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log));
    }

    template <typename T>
    static T *control(Form1 &form, const char *name)
    {
        return form.findChild<T *>(QString::fromLatin1(name));
    }

    static void click(QAbstractButton *button)
    {
        ASSERT_NE(button, nullptr);
        // On the option's circle: the rest of a stretched option button takes no click.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
};

} // namespace

TEST_F(EngineFlow, TheEngineItemSwitchesBothWaysAndTheMenusFollow)
{
    auto form = start();
    form->show();
    Form2 *menus = form->form2();
    ASSERT_NE(menus, nullptr);
    QWidget *panel = form->wiring()->enginePanel();
    ASSERT_NE(panel, nullptr);
    auto *option3 = control<QAbstractButton>(*form, "Option3");
    auto *option4 = control<QAbstractButton>(*form, "Option4");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(form->sound()->backupEngine());

    menus->choose(QStringLiteral("ytg"), 2);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(option4->isChecked());
    // A completed switch starts the lesson again at its first sentence.
    form->lessonPages()->SenNextCommand_Click();
    form->lessonPages()->SenNextCommand_Click();
    ASSERT_EQ(form->state().f.toInt(), 3);
    click(option3);
    EXPECT_TRUE(form->sound()->backupEngine());
    EXPECT_TRUE(form->state().Option3 == true);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(menus->isItemVisible(QStringLiteral("PlayRate")));
    EXPECT_EQ(form->state().f.toInt(), 1);

    // The choice is saved at once: a restart keeps the backup engine.
    form.reset();
    form = start();
    form->show();
    menus = form->form2();
    panel = form->wiring()->enginePanel();
    option3 = control<QAbstractButton>(*form, "Option3");
    option4 = control<QAbstractButton>(*form, "Option4");
    EXPECT_TRUE(form->sound()->backupEngine());
    menus->choose(QStringLiteral("ytg"), 2);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(option3->isChecked());
    click(option4);
    EXPECT_FALSE(form->sound()->backupEngine());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(menus->isItemVisible(QStringLiteral("PlayRate")));
    EXPECT_EQ(form->state().PlayEngine.toNumber(), 2);

    form.reset();
    form = start();
    EXPECT_FALSE(form->sound()->backupEngine());
}

TEST_F(EngineFlow, ThePanelClosesWithoutChangingTheEngine)
{
    auto form = start();
    form->show();
    form->form2()->choose(QStringLiteral("ytg"), 2);
    QWidget *panel = form->wiring()->enginePanel();
    ASSERT_TRUE(panel->isVisible());
    click(control<QAbstractButton>(*form, "Command12(4)"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(form->sound()->backupEngine());
}

TEST_F(EngineFlow, SpeechSettingsOpenInTheMiddleOfTheScreen)
{
    auto form = start();
    form->show();
    form->form2()->choose(QStringLiteral("ytg"), 7);
    Form7 *settings = form->wiring()->form7();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    const QRect screen = form->screen()->geometry();
    EXPECT_LE(std::abs(settings->frameGeometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(settings->frameGeometry().center().y() - screen.center().y()), 2);
    // Moved away and opened again: the middle again.
    settings->hide();
    settings->move(0, 0);
    form->form2()->choose(QStringLiteral("ytg"), 7);
    EXPECT_LE(std::abs(settings->frameGeometry().center().x() - screen.center().x()), 2);
}
