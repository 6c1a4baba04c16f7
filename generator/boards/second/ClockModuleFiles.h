#pragma once
// The module files of the external-PLL and oscillator boards, in the order they are written,
// with the resources they are written from.

#include <cstdint>

enum class ClockModuleSet : uint8_t { ExtPll, Si570, Cdcm61004 };

struct ClockModuleFileRow {
    ClockModuleSet set;
    const char* file;
    const char* resource;
};

// clang-format off
inline constexpr ClockModuleFileRow kClockModuleFiles[] = {
    {ClockModuleSet::ExtPll,    "EXT_PLL_CTRL.v",       "EXT_PLL_CTRL_VERILOG"},
    {ClockModuleSet::Si570,     "si570_controller.v",   "si570_controller_verilog"},
    {ClockModuleSet::Si570,     "clock_divider.v",      "clock_divider_verilog"},
    {ClockModuleSet::Si570,     "edge_detector.v",      "edge_detector_verilog"},
    {ClockModuleSet::Si570,     "i2c_bus_controller.v", "i2c_bus_controller_verilog"},
    {ClockModuleSet::Si570,     "i2c_controller.v",     "i2c_controller_verilog"},
    {ClockModuleSet::Si570,     "i2c_reg_controller.v", "i2c_reg_controller_verilog"},
    {ClockModuleSet::Si570,     "initial_config.v",     "initial_config_verilog"},
    {ClockModuleSet::Cdcm61004, "CDCM6100x_Config.v",   "cdcm6100x_config_verilog"},
};
// clang-format on
