#include "windowfixture.h"

#include "window/colourthemes.h"
#include "window/fontmenus.h"

#include "app/fontsubstitutes.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Returns whatever next holds and ignores the spec passed in, so an empty next acts as a cancelled
// dialog.
class FakeChooser final : public FontChooser
{
public:
    std::optional<fontbook::FontSpec> next;
    std::optional<fontbook::FontSpec> choose(const fontbook::FontSpec &) override { return next; }
};

} // namespace

TEST(Themes, PresetRepaintsThePagesAndSurvivesARestart)
{
    WindowFixture f;
    // Item 2 is the preset whose background the following checks expect to be (199, 237, 204) on
    // every page.
    f.sub->themes().BackColorSet_Click(2);
    const QColor green(199, 237, 204);
    EXPECT_EQ(backColor(f.controls().find(u"SenNoteText")), green);
    EXPECT_EQ(backColor(f.controls().find(u"TextPicture")), green);
    EXPECT_EQ(backColor(f.controls().find(u"AllWordTextPicture")), green);
    EXPECT_EQ(f.sub->themes().checkedItem(), 2);
    // Choosing a preset asks for exactly one reload, counted by the fixture's route for LoadData.
    EXPECT_EQ(f.reloads, 1);
    // Slots pack a colour as red + 256 * green + 65536 * blue, so the equal channels of 220 give a
    // grey cover.
    EXPECT_EQ(f.state.EnglishCoverColour, 220 + 256 * 220 + 65536 * 220);
    EXPECT_EQ(f.state.ChineseCoverColour, 215 + 256 * 215 + 65536 * 215);

    // The next start reads the saved colours back into a fresh state.
    WindowFixture next;
    // Only the three colour slots are carried over, so applySettings has to work out the checked
    // item from them alone.
    next.state.PageBackColour = f.state.PageBackColour;
    next.state.EnglishCoverColour = f.state.EnglishCoverColour;
    next.state.ChineseCoverColour = f.state.ChineseCoverColour;
    next.sub->applySettings();
    EXPECT_EQ(next.sub->themes().checkedItem(), 2);
    EXPECT_EQ(backColor(next.controls().find(u"SenNoteText")), green);
    EXPECT_EQ(backColor(next.controls().find(u"MainPicture")), green);
}

TEST(Themes, CustomColourAndCancel)
{
    WindowFixture f;
    std::optional<QColor> answer;
    // A standalone ColourThemes whose colour picker returns answer, so while answer is empty the
    // picker counts as cancelled.
    ColourThemes themes(f.state, f.controls(), [&] { return answer; }, f.rec.ports);
    themes.BackColorSet_Click(1);
    // The header shade set by preset 1, kept to show later that a custom colour leaves it as it
    // is.
    const qint64 shade = f.state.HeaderGreyColour;
    themes.BackColorSet_Click(4);  // cancelled
    EXPECT_EQ(themes.checkedItem(), 1);
    // The cancelled pick left item 1's background (241, 245, 251) in place.
    EXPECT_EQ(f.state.PageBackColour, 241 + 256 * 245 + 65536 * 251);
    answer = QColor(255, 255, 255);  // equal to a preset, still custom until a restart
    themes.BackColorSet_Click(4);
    // A custom choice clears the check, even for a colour that matches preset 0.
    EXPECT_EQ(themes.checkedItem(), std::nullopt);
    EXPECT_EQ(f.state.HeaderGreyColour, shade);
    // A custom background still sets the English cover, here to grey 230.
    EXPECT_EQ(f.state.EnglishCoverColour, 230 + 256 * 230 + 65536 * 230);
    // restoreAtStartup matches the saved background against the presets, so white now checks item
    // 0.
    themes.restoreAtStartup();
    EXPECT_EQ(themes.checkedItem(), 0);
}

TEST(Fonts, StepUpThenDownReturnsToTheSameSizes)
{
    WindowFixture f;
    f.sub->applySettings();
    // Point size of the named control as it stands when called.
    auto sizeOf = [&](QStringView n) { return f.controls().find(n)->font().pointSizeF(); };
    const double english = sizeOf(u"SenWordLabel(1)");
    const double chinese = sizeOf(u"SenChineseLabel");
    const double note = sizeOf(u"SenNoteText");
    const double hint = sizeOf(u"Label1(114)");
    // One step up in the sentence view; the ASSERT stops the test if the step is refused, because
    // every later comparison depends on it.
    ASSERT_TRUE(f.sub->fonts().stepFonts(fontbook::View::Sentence, 1));
    EXPECT_GT(sizeOf(u"SenWordLabel(1)"), english);
    EXPECT_GT(sizeOf(u"SenChineseLabel"), chinese);
    ASSERT_TRUE(f.sub->fonts().stepFonts(fontbook::View::Sentence, -1));
    EXPECT_DOUBLE_EQ(sizeOf(u"SenWordLabel(1)"), english);
    EXPECT_DOUBLE_EQ(sizeOf(u"SenChineseLabel"), chinese);
    // The hint label returns to its starting size as well.
    EXPECT_DOUBLE_EQ(sizeOf(u"Label1(114)"), hint);
    // The note size is derived from the Chinese size through noteSize rather than restored from
    // its own earlier value.
    EXPECT_NEAR(sizeOf(u"SenNoteText"), fontbook::noteSize(chinese), 1e-6);
    (void)note;
    // One reload for each step.
    EXPECT_EQ(f.reloads, 2);
}

TEST(Fonts, EnglishChoiceKeepsTheFirstWordAtTheAnchor)
{
    WindowFixture f;
    FakeChooser chooser;
    FontMenus menus(f.state, f.controls(), chooser, f.rec.ports);
    // The fake dialog will answer Times New Roman at 12 points on the next click.
    chooser.next = fontbook::FontSpec{QStringLiteral("Times New Roman"), 12};
    menus.SenSize_Click(0);
    EXPECT_EQ(f.state.SenWordFontName, QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(f.state.SenWordFontSize, 12);
    EXPECT_DOUBLE_EQ(f.controls().find(u"SenWordLabel(2)")->font().pointSizeF(), 12);
    // Label 0 is the empty anchor; after the words take the new font its right edge must still be
    // at the design column, 390 / 15 = 26 pixels.
    QWidget *anchor = f.controls().find(u"SenWordLabel(0)");
    EXPECT_EQ(anchor->x() + anchor->width(), 26);  // 390 twips
    EXPECT_EQ(f.reloads, 1);
    // A cancelled dialog changes nothing and reloads nothing.
    chooser.next.reset();
    // Item 1 with an empty answer stands for a cancelled dialog.
    menus.SenSize_Click(1);
    EXPECT_EQ(f.reloads, 1);
    // The defaults.
    menus.SenSize_Click(3);
    // Item 3 puts English back to Arial 18 and Chinese back to 10.5 without opening the chooser.
    EXPECT_EQ(f.state.SenWordFontName, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(f.state.SenWordFontSize, 18);
    EXPECT_DOUBLE_EQ(f.state.SenChineseFontSize, 10.5);
    // The note size follows from the default Chinese size through noteSize, so it is checked only
    // to within 0.01.
    EXPECT_NEAR(f.controls().find(u"SenNoteText")->font().pointSizeF(), 8.9985, 0.01);
    // The hidden reference label Label1(57) takes the same family as the Chinese line.
    EXPECT_EQ(f.controls().find(u"Label1(57)")->font().family(), f.controls().find(u"SenChineseLabel")->font().family());
}

TEST(FontDialog, OpensAtTheDrawnFaceOffersNoEffectsAndKeepsTheProgramsNameOnASizeChange)
{
    // Substitutes are installed first, so the family drawn for the program's face name can differ
    // from that name.
    fonts::installSubstitutes();
    const QString programFace = QStringLiteral("新宋体");
    // The family actually drawn for the face; the dialog is expected to open on this family and
    // not on the requested name.
    const QString drawn = QFontInfo(QFont(programFace)).family();
    QtFontChooser chooser(nullptr);
    QString openedAt;
    bool effectsShown = true;
    // choose does not return until the dialog closes, so the checks and the answer run from a
    // timer that fires 200 ms into the dialog's event loop.
    QTimer::singleShot(200, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFontDialog *>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            openedAt = dialog->currentFont().family();
            // Effects count as shown if any check box in the dialog is visible relative to it.
            effectsShown = false;
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
                effectsShown = effectsShown || box->isVisibleTo(dialog);
            QFont bigger = dialog->currentFont();
            bigger.setPointSize(20);
            // Only the size changes before accepting, so the result must keep the program's face
            // name and not the drawn family.
            dialog->setCurrentFont(bigger);
            dialog->accept();
        }
    });
    const auto chosen = chooser.choose({programFace, 12});
    EXPECT_EQ(openedAt, drawn);
    EXPECT_FALSE(effectsShown);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, programFace); // only the size changed
    EXPECT_DOUBLE_EQ(chosen->size, 20);
}
