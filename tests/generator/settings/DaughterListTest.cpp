/*
 * Checks BuildDaughterList, which fills a DaughterIdList with the ids offered for a connector
 * type, transceiver flag and voltage, and returns how many it wrote. One test pins whole lists
 * case by case. One sweeps every type, both flags and voltages 0 to 4, and expects a list that
 * starts at 0, rises strictly and stays under 74. One shows that, when the array is reused, each
 * rebuild's count decides what is read from it.
 */
#include "settings/DaughterList.h"

#include "model/ConnectorType.h"
#include "platform/testing/ScriptedPlatform.h"

#include <gtest/gtest.h>
#include <vector>

using platform::testing::ScriptedPlatform;

namespace {

// Copies only the first count entries; whatever lies past them in the array is not part of the
// result.
std::vector<int> List(uint8_t type, bool xcvr, uint8_t voltage) {
    DaughterIdList ids{};
    int32_t count = BuildDaughterList(type, xcvr, voltage, ids);
    return std::vector<int>(ids.begin(), ids.begin() + count);
}

struct ListCase {
    uint8_t type;
    bool xcvr;
    uint8_t voltage;
    std::vector<int> ids;
};

} // namespace

TEST(DaughterList, ListsPerConnector) {
    ScriptedPlatform seam;
    const ListCase cases[] = {
        {CONNECTOR_HSMC, true, 2, {0,  2,  3,  6,  7,  8,  10, 14, 17, 18, 19, 21, 22,
                                   23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37, 59}},
        {CONNECTOR_HSMC, false, 2, {0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36, 59}},
        {CONNECTOR_HSMC, true, 4, {0, 17, 55, 56, 57}},
        {CONNECTOR_HSMC, false, 4, {0, 17, 55, 56, 57}},
        {CONNECTOR_HSMC, true, 1, {0, 17}},
        {CONNECTOR_HSMC, false, 0, {0, 17}},
        {CONNECTOR_KAPPEL, false, 2, {0, 5, 6, 7, 8, 15, 20}},
        {CONNECTOR_KAPPEL, false, 4, {0, 5, 6, 7, 8, 15, 20}},
        {CONNECTOR_GPIO40, false, 2, {0, 1, 12, 13, 53, 60, 61, 64, 71}},
        {CONNECTOR_GPIO80, false, 2, {0, 1, 11, 12, 13, 53, 60, 61, 64, 71}},
        {CONNECTOR_FMC_HPC, true, 2, {0, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 73}},
        {CONNECTOR_FMC_HPC, false, 2, {0, 41, 43, 45, 49, 52, 73}},
        {CONNECTOR_FMC_LPC, true, 2, {0, 40, 45, 46, 47, 49, 52, 73}},
        {CONNECTOR_MOXEN_2x6, false, 2, {0, 69, 70}},
    };
    for (const ListCase& c : cases)
        EXPECT_EQ(List(c.type, c.xcvr, c.voltage), c.ids)
            << "type " << int(c.type) << " xcvr " << c.xcvr << " voltage " << int(c.voltage);
}

TEST(DaughterList, NeverOffersTheVoltageVariants) {
    ScriptedPlatform seam;
    // Treats the connector constants as one contiguous range from CONNECTOR_HSMC to
    // CONNECTOR_MOXEN_2x6.
    for (uint8_t type = CONNECTOR_HSMC; type <= CONNECTOR_MOXEN_2x6; ++type)
        for (bool xcvr : {false, true})
            for (uint8_t voltage = 0; voltage <= 4; ++voltage) {
                std::vector<int> ids = List(type, xcvr, voltage);
                ASSERT_FALSE(ids.empty());
                EXPECT_EQ(ids[0], 0);
                // Strictly increasing also means that no id repeats.
                for (std::size_t k = 1; k < ids.size(); ++k) {
                    EXPECT_LT(ids[k - 1], ids[k]);
                    EXPECT_LT(ids[k], 74) << "type " << int(type);
                }
            }
}

// The array is reused without being cleared. After the 15-entry FMC HPC list, the GPIO40 build
// returns 9, and exactly those 9 leading entries must match, whatever stays behind them.
TEST(DaughterList, BuildingAgainReplacesTheList) {
    DaughterIdList ids{};
    EXPECT_EQ(BuildDaughterList(CONNECTOR_FMC_HPC, true, 2, ids), 15);
    ASSERT_EQ(BuildDaughterList(CONNECTOR_GPIO40, false, 2, ids), 9);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 9),
              (std::vector<int>{0, 1, 12, 13, 53, 60, 61, 64, 71}));
    ASSERT_EQ(BuildDaughterList(CONNECTOR_MOXEN_2x6, false, 2, ids), 3);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 3), (std::vector<int>{0, 69, 70}));
}
