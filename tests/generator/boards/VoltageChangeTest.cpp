// Boards whose HSMC card list follows a voltage choice: another voltage empties the choice,
// and the card's picture stays until the next card change.
#include "BoardFormFixture.h"

#include <QImage>

namespace {

class VoltageChange : public BoardFormFixture {};

} // namespace

TEST_F(VoltageChange, TheListShowsNoneAndTheCardsPictureStays) {
    struct Case {
        const char* board;
        uint8_t id;
        const char* cards;
    };
    const Case cases[] = {
        {"Forvik", 32, "ComboBoxHsmc"}, {"Selvik", 19, "ComboBoxHSMC"}, {"Elbrin", 5, "ComboBoxHSMC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        OpenBoard(c.id);
        ChooseText(c.cards, "HSMC Default");
        ASSERT_TRUE(Shown("ImageHSMC"));
        const QImage picture = Get<QWidget>("ImageHSMC")->grab().toImage();
        Choose("ComboBoxHsmcVol", 0);
        EXPECT_EQ(Get<QComboBox>(c.cards)->currentText(), "None");
        EXPECT_TRUE(Shown("ImageHSMC"));
        EXPECT_EQ(Get<QWidget>("ImageHSMC")->grab().toImage(), picture);
        // The next card change shows that card's picture: none.
        Choose(c.cards, 0);
        EXPECT_FALSE(Shown("ImageHSMC"));
    }
}
