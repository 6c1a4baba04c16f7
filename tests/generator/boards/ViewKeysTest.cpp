// The names a board's logic draws under (outlines, rows and controls shown, captions,
// pictures) are the names of its form's controls. The logic writes them as text, so a
// wrong one would show only when that board draws it: each board's session is walked
// through every box, card, list item and part, then through random actions and loaded
// records, and every name it drew must name a control of the board's form.
#include "BoardParams.h"
#include "boards/BoardForms.h"
#include "boards/kit/FormSession.h"
#include "platform/qt/Resources.h"
#include "platform/testing/ScriptedPlatform.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QWidget>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace {

using platform::testing::ScriptedPlatform;

constexpr uint32_t kSeed = 20261212;
constexpr int kRandomSteps = 1500;

class ViewKeys : public ::testing::TestWithParam<uint8_t> {
protected:
    ViewKeys() {
        seam.SetProgramFolder(dir.Folder());
        seam.SetProgramPath(dir.File("pinwright"));
        seam.AnswerQuestionsWith(platform::Button::Yes);
        seam.SetResourceFallback([](const std::string& name) { return platform::ReadResourceBytes(name); });
    }

    // The names the session's view has drawn under so far.
    void Collect(const kit::FormSession& session) {
        const kit::FormView& view = session.View();
        for (const auto& [name, shown] : view.shown)
            drawn.insert(name);
        for (const auto& [name, caption] : view.captions)
            drawn.insert(name);
        for (const auto& [name, picture] : view.pictures)
            drawn.insert(name);
    }

    testsupport::TempDir dir;
    ScriptedPlatform seam;
    std::set<std::string> drawn;
};

// The number of items of one of the board's own lists, as its combo box holds them.
int ItemsOf(const QWidget& form, const char* combo) {
    const auto* box = form.findChild<QComboBox*>(QString::fromLatin1(combo));
    return box != nullptr ? box->count() : 0;
}

// Every box both ways, every card of every list, every item of every list of the board's
// own, in the part shown.
void EveryChoice(kit::FormSession& session, const QWidget& form, const std::function<void()>& after) {
    const kit::PartLogic& part = session.ShownPart();
    const kit::BoardSpec& spec = part.Spec();
    for (int flag = 0; flag < static_cast<int>(spec.flags.size()); ++flag)
        for (bool ticked : {true, false, true}) {
            session.ClickBox(flag, ticked);
            after();
        }
    for (const kit::ChoiceBinding& c : spec.choiceLists)
        for (int item = 0; item < ItemsOf(form, c.combo); ++item) {
            session.ChooseItem(c.offset, item);
            after();
        }
    for (int k = 0; k < static_cast<int>(spec.connectors.size()); ++k) {
        const std::size_t count = part.Cards(session.View().lists[static_cast<std::size_t>(k)]).size();
        for (int item = 0; item < static_cast<int>(count); ++item) {
            if (spec.connectors[static_cast<std::size_t>(k)].combo != nullptr)
                session.ChooseCard(k, item);
            else // a header whose card a dialog of the board's own chooses
                session.Apply([&part, k, item](kit::FormView& view) {
                    part.StoreCard(view.record, k, part.CardAt(view, k, item));
                });
            after();
        }
    }
}

TEST_P(ViewKeys, EveryNameTheLogicDrawsNamesAControlOfItsForm) {
    const kit::BoardLogic& board = *FindBoardLogic(GetParam());
    const std::unique_ptr<QWidget> form(CreateBoardForm(*FindBoardForm(GetParam()), nullptr));
    std::set<std::string> controls;
    for (const QWidget* w : form->findChildren<QWidget*>())
        controls.insert(w->objectName().toStdString());

    kit::FormSession session(board);
    session.Start(nullptr);
    const auto collect = [&] { Collect(session); };
    collect();
    for (int part = 0; part < board.Parts(); ++part) {
        session.ChoosePart(part);
        EveryChoice(session, *form, collect);
        session.SelectAll();
        collect();
        EveryChoice(session, *form, collect);
        session.Defaults();
        collect();
    }

    std::mt19937 rng(kSeed + GetParam());
    const auto below = [&rng](std::size_t n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    for (int step = 0; step < kRandomSteps; ++step) {
        const kit::PartLogic& part = session.ShownPart();
        const kit::BoardSpec& spec = part.Spec();
        switch (below(8)) {
        case 0:
        case 1:
            if (!spec.flags.empty())
                session.ClickBox(below(spec.flags.size()), rng() % 2 == 0);
            break;
        case 2:
        case 3: {
            if (spec.connectors.empty())
                break;
            const int k = below(spec.connectors.size());
            const std::size_t count = part.Cards(session.View().lists[static_cast<std::size_t>(k)]).size();
            if (count > 0 && spec.connectors[static_cast<std::size_t>(k)].combo != nullptr)
                session.ChooseCard(k, below(count));
            break;
        }
        case 4:
        case 5:
            if (!spec.choiceLists.empty()) {
                const kit::ChoiceBinding& c =
                    spec.choiceLists[static_cast<std::size_t>(below(spec.choiceLists.size()))];
                if (const int items = ItemsOf(*form, c.combo); items > 0)
                    session.ChooseItem(c.offset, below(static_cast<std::size_t>(items)));
            }
            break;
        case 6:
            session.ChoosePart(below(static_cast<std::size_t>(board.Parts())));
            break;
        default: {
            // A saved record with a few bytes changed, past its head.
            session.Store();
            SettingsRecord r = session.Stored();
            for (int i = 0; i < 6; ++i)
                r.data()[8 + below(r.size() - 8)] = static_cast<uint8_t>(rng());
            session.Load(r);
            break;
        }
        }
        collect();
    }

    for (const std::string& name : drawn)
        EXPECT_TRUE(controls.count(name) != 0) << name << " is no control of the form";
}

INSTANTIATE_TEST_SUITE_P(Boards, ViewKeys, ::testing::ValuesIn(BoardsWithPins()), BoardParamName);

} // namespace
