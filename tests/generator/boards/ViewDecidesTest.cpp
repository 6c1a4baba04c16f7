// A board form's view decides all it shows: for every board, a form brought to a view by
// a user's actions (ticks, card and list choices, loaded records, the other FPGA, the
// GPIO dialog, Default Setting) and a new form bound to that same view draw the same
// pixels. A widget that keeps state the view lacks makes the two differ.
#include "BoardParams.h"
#include "SessionSupport.h"
#include "boards/BoardForms.h"
#include "boards/BoardTable.h"
#include "boards/second/UI_GPIO.h"
#include "boards/second/lomar/UI_Lomar.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Resources.h"
#include "platform/testing/ScriptedPlatform.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace {

using platform::testing::ScriptedPlatform;

// Base of the random seed. The test adds the board id to it, so each board replays its own fixed
// run of actions, and the trace prints the seed that was used.
constexpr uint32_t kSeed = 20261211;
// Actions per board. The views are compared after every eighth action (steps 7, 15, 23, 31 and
// 39), so 40 steps give five comparisons.
constexpr int kSteps = 40;

class ViewDecides : public ::testing::TestWithParam<uint8_t> {
protected:
    ViewDecides() {
        // The program folder and path lie in the temporary folder, so every record the forms save
        // or load stays there.
        seam.SetProgramFolder(dir.Folder());
        seam.SetProgramPath(dir.File("pinwright"));
        // Every question box a form raises is answered Yes, so Load or Default Setting never waits
        // on a user.
        seam.AnswerQuestionsWith(platform::Button::Yes);
        // Resources the script does not supply are read from the real bundled resources, so the
        // pictures drawn and compared are the real ones.
        seam.SetResourceFallback([](const std::string& name) { return platform::ReadResourceBytes(name); });
    }

    // Each call builds a separate form of the parameter board, with no parent, owned by the
    // caller.
    std::unique_ptr<BoardForm> NewForm() {
        return std::unique_ptr<BoardForm>(
            dynamic_cast<BoardForm*>(CreateBoardForm(*FindBoardForm(GetParam()), nullptr)));
    }

    // A record the user saved: the start with boxes and cards picked at random (now and
    // then a card its list lacks), in every part of the board.
    std::string SavedRecord(std::mt19937& rng, int n) {
        // The record starts from StartRecord and, in every part, gets each flag and each
        // connector's card and prefix overwritten.
        const kit::BoardLogic& board = *FindBoardLogic(GetParam());
        SettingsRecord r = StartRecord(board);
        for (int part = 0; part < board.Parts(); ++part) {
            const kit::PartLogic& logic = board.Part(part);
            const kit::BoardSpec& spec = logic.Spec();
            for (const kit::FlagBinding& f : spec.flags)
                r.SetU8(f.offset, static_cast<uint8_t>(rng() % 2));
            for (int k = 0; k < static_cast<int>(spec.connectors.size()); ++k) {
                // The list is looked up with the record as filled so far, so a list that follows
                // earlier choices offers its current cards.
                const std::span<const uint8_t> cards = logic.Cards(logic.ListOf(k, r));
                // When the list is empty, or one time in five, a card id below 90 is drawn
                // whatever the list holds, so loading must cope with cards no list offers.
                const uint8_t card = cards.empty() || rng() % 5 == 0
                                         ? static_cast<uint8_t>(rng() % 90)
                                         : cards[rng() % static_cast<uint32_t>(cards.size())];
                logic.StoreCard(r, k, card);
                r.SetText(spec.connectors[static_cast<std::size_t>(k)].prefixOffset, rng() % 2 ? "P_" : "");
            }
        }
        // The step number in the file name gives each saved record its own file.
        const std::string path = dir.File("saved" + std::to_string(n) + ".cfg");
        testsupport::WriteFile(path, std::string(reinterpret_cast<const char*>(r.data()), r.size()));
        return path;
    }

    // One action of the user on an enabled control, picked at random.
    void Act(BoardForm& form, std::mt19937& rng, int step) {
        const kit::BoardSpec& spec = form.ShownPart().Spec();
        // The pick helper sets a random index on an enabled, non-empty combo and emits activated,
        // the signal a user's choice raises; setCurrentIndex alone does not raise it.
        auto pick = [&rng](QComboBox* combo) {
            if (combo->isEnabled() && combo->count() > 0) {
                const int index = static_cast<int>(rng() % static_cast<uint32_t>(combo->count()));
                combo->setCurrentIndex(index);
                emit combo->activated(index);
            }
        };
        auto find = [&form](const char* name) { return form.findChild<QWidget*>(QString::fromLatin1(name)); };
        // Of eight outcomes, boxes, cards and lists take two each and Load takes one. The last
        // outcome goes to the first that applies of the part list, the GPIO dialog and Default
        // Setting.
        switch (rng() % 8) {
        case 0:
        case 1:
            if (!spec.flags.empty()) {
                auto* box = static_cast<QCheckBox*>(find(spec.flags[rng() % spec.flags.size()].box));
                if (box->isEnabled())
                    box->click();
            }
            break;
        case 2:
        case 3:
            if (!spec.connectors.empty()) {
                const kit::ConnectorBinding& c = spec.connectors[rng() % spec.connectors.size()];
                // Connectors with no combo, whose card a dialog chooses, and connectors whose
                // combo is hidden, are left alone.
                if (c.combo != nullptr && !find(c.combo)->isHidden())
                    pick(static_cast<QComboBox*>(find(c.combo)));
            }
            break;
        case 4:
        case 5:
            if (!spec.choiceLists.empty())
                pick(static_cast<QComboBox*>(find(spec.choiceLists[rng() % spec.choiceLists.size()].combo)));
            break;
        case 6:
            // The scripted file dialog answers with a freshly saved random record, and then Load
            // is pressed.
            seam.AnswerFile(SavedRecord(rng, step));
            form.ButtonLoadClick();
            break;
        default:
            if (spec.partList != nullptr)
                pick(static_cast<QComboBox*>(find(spec.partList)));
            else if (auto* lomar = dynamic_cast<TFormLomar*>(&form);
                     lomar != nullptr && !find("ButtonGpio")->isHidden())
                EditGpioHeaders(*lomar, rng);
            else if (auto* defaults = form.findChild<QPushButton*>("ButtonDefaultSetting"))
                defaults->click();
            break;
        }
    }

    // The GPIO dialog with a card picked on either header, confirmed.
    static void EditGpioHeaders(TFormLomar& form, std::mt19937& rng) {
        const int header = static_cast<int>(rng() % 2);
        const uint32_t roll = rng();
        // The runner stands in for the dialog's own run: it shows the dialog, makes the pick,
        // presses OK, and returns the dialog's result to ButtonGpioClick.
        form.SetGpioRunner([header, roll](TFormGPIO& dialog) {
            dialog.FormShow();
            auto* combo = dialog.findChild<QComboBox*>(header == 0 ? "ComboBoxGpio0" : "ComboBoxGpio1");
            if (combo->isEnabled()) {
                const int index = static_cast<int>(roll % static_cast<uint32_t>(combo->count()));
                combo->setCurrentIndex(index);
                emit combo->activated(index);
            }
            dialog.ButtonOkClick();
            return dialog.result();
        });
        form.ButtonGpioClick();
    }

    // The dir field is declared before seam, so it is built first and destroyed last.
    testsupport::TempDir dir;
    ScriptedPlatform seam;
};

TEST_P(ViewDecides, ANewFormBoundToTheViewDrawsTheSamePixels) {
    const uint32_t seed = kSeed + GetParam();
    std::mt19937 rng(seed);
    const std::unique_ptr<BoardForm> used = NewForm();
    // The loop stops at the first failure, so one divergence is reported once with its seed and
    // step.
    for (int step = 0; step < kSteps && !HasFailure(); ++step) {
        Act(*used, rng, step);
        if (step % 8 != 7)
            continue;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
        // The view is taken from the used form and then passed to that form's Read. The fresh form
        // is bound to the view as it is after Read.
        kit::FormView shown = used->View();
        used->Read(shown);
        const std::unique_ptr<BoardForm> fresh = NewForm();
        fresh->Bind(shown);
        // The two forms can differ only in widget state the view does not hold, because the fresh
        // form has seen nothing but Bind.
        const QImage expected = used->grab().toImage();
        const QImage drawn = fresh->grab().toImage();
        // Sizes are asserted first, so a size mismatch ends the step before the pixel comparison.
        ASSERT_EQ(drawn.size(), expected.size());
        EXPECT_TRUE(drawn == expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, ViewDecides, ::testing::ValuesIn(BoardsWithPins()), BoardParamName);

} // namespace
