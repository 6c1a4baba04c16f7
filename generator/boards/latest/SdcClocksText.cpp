/*
 * Builds four sections of a project's timing-constraint text: board clocks, input delays, output
 * delays and a JTAG clock block. A section is empty when its switch in m_Parts is off. Within a
 * section, the lines depend on which devices Flags() reports (video in, SDRAM, audio, VGA). Each
 * call reads the flags afresh, so the calls need no order. Lines end in a carriage return and line
 * feed, and every non-empty section ends with a blank line.
 */
#include "SdcClocksText.h"

// The clock names made here (tv_27m, clk_dram, clk_vga) are the ones the delay sections pass to
// -clock, so renaming one here means renaming it there as well.
std::string SdcClocksText::SdcBoardClocks() const {
    if (!m_Parts.clocks)
        return std::string();
    const SdcFlags f = Flags();
    std::string text;
    if (f.videoIn)
        text += "create_clock -period \"27 MHz\"  -name tv_27m [get_ports TD_CLK27]\r\n";
    if (f.sdram)
        text += "create_clock -period \"100 MHz\" -name clk_dram [get_ports DRAM_CLK]\r\n";
    if (f.audio)
        text += "# AUDIO : 48kHz 384fs 32-bit data\r\n"
                "create_clock -period \"18.432 MHz\" -name clk_audxck [get_ports AUD_XCK]\r\n"
                "create_clock -period \"1.536 MHz\" -name clk_audbck [get_ports AUD_BCLK]\r\n";
    // Four VGA resolutions are written, but only the 1280x1024 clock is active; the other three go
    // out behind a '#', so choosing another resolution means moving the '#'.
    if (f.vga)
        text += "# VGA : 640x480@60Hz\r\n"
                "#create_clock -period \"25.18 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
                "# VGA : 800x600@60Hz\r\n"
                "#create_clock -period \"40.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
                "# VGA : 1024x768@60Hz\r\n"
                "#create_clock -period \"65.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n"
                "# VGA : 1280x1024@60Hz\r\n"
                "create_clock -period \"108.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n";
    // The closing blank line is added only when some clock was written, so with none of the four
    // devices the section is empty rather than a lone line break.
    if (!text.empty())
        text += "\r\n";
    return text;
}

std::string SdcClocksText::SdcInputDelays() const {
    if (!m_Parts.delays)
        return std::string();
    const SdcFlags f = Flags();
    std::string text;
    // One heading covers both devices; audio and VGA add no input delays, so with only those in
    // use this section is empty.
    if (f.sdram || f.videoIn)
        text += "# Board Delay (Data) + Propagation Delay - Board Delay (Clock)\r\n";
    // Each device block ends with its own blank line: with SDRAM and video in both on, the text is
    // the heading, two SDRAM lines, a blank line, six video lines and a blank line.
    if (f.sdram)
        text += "set_input_delay -max -clock clk_dram -0.048 [get_ports DRAM_DQ*]\r\n"
                "set_input_delay -min -clock clk_dram -0.057 [get_ports DRAM_DQ*]\r\n"
                "\r\n";
    if (f.videoIn)
        text += "set_input_delay -max -clock tv_27m 3.508 -clock_fall [get_ports TD_DATA*]\r\n"
                "set_input_delay -min -clock tv_27m -2.539 -clock_fall [get_ports TD_DATA*]\r\n"
                "set_input_delay -max -clock tv_27m 3.654 -clock_fall [get_ports TD_HS]\r\n"
                "set_input_delay -min -clock tv_27m -2.454 -clock_fall [get_ports TD_HS]\r\n"
                "set_input_delay -max -clock tv_27m 3.652 -clock_fall [get_ports TD_VS]\r\n"
                "set_input_delay -min -clock tv_27m -2.456 -clock_fall [get_ports TD_VS]\r\n"
                "\r\n";
    return text;
}

std::string SdcClocksText::SdcOutputDelays() const {
    if (!m_Parts.delays)
        return std::string();
    const SdcFlags f = Flags();
    std::string text;
    // Only SDRAM and VGA have output delays, and the two-line heading is written once for either
    // of them.
    if (f.sdram || f.vga)
        text += "# max : Board Delay (Data) - Board Delay (Clock) + tsu (External Device)\r\n"
                "# min : Board Delay (Data) - Board Delay (Clock) - th (External Device)\r\n";
    // Each of the nine SDRAM signal groups gets a max and a min line against clk_dram, eighteen
    // lines in all.
    if (f.sdram)
        text += "set_output_delay -max -clock clk_dram 1.452  [get_ports DRAM_DQ*]\r\n"
                "set_output_delay -min -clock clk_dram -0.857 [get_ports DRAM_DQ*]\r\n"
                "set_output_delay -max -clock clk_dram 1.531 [get_ports DRAM_ADDR*]\r\n"
                "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_ADDR*]\r\n"
                "set_output_delay -max -clock clk_dram 1.533  [get_ports DRAM_*DQM]\r\n"
                "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_*DQM]\r\n"
                "set_output_delay -max -clock clk_dram 1.510  [get_ports DRAM_BA*]\r\n"
                "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_BA*]\r\n"
                "set_output_delay -max -clock clk_dram 1.520  [get_ports DRAM_RAS_N]\r\n"
                "set_output_delay -min -clock clk_dram -0.780 [get_ports DRAM_RAS_N]\r\n"
                "set_output_delay -max -clock clk_dram 1.5000  [get_ports DRAM_CAS_N]\r\n"
                "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_CAS_N]\r\n"
                "set_output_delay -max -clock clk_dram 1.545 [get_ports DRAM_WE_N]\r\n"
                "set_output_delay -min -clock clk_dram -0.755 [get_ports DRAM_WE_N]\r\n"
                "set_output_delay -max -clock clk_dram 1.496  [get_ports DRAM_CKE]\r\n"
                "set_output_delay -min -clock clk_dram -0.804 [get_ports DRAM_CKE]\r\n"
                "set_output_delay -max -clock clk_dram 1.508  [get_ports DRAM_CS_N]\r\n"
                "set_output_delay -min -clock clk_dram -0.792 [get_ports DRAM_CS_N]\r\n"
                "\r\n";
    // The four VGA groups (red, green, blue, blank) each get a max and a min line against clk_vga.
    if (f.vga)
        text += "set_output_delay -max -clock clk_vga 0.220 [get_ports VGA_R*]\r\n"
                "set_output_delay -min -clock clk_vga -1.506 [get_ports VGA_R*]\r\n"
                "set_output_delay -max -clock clk_vga 0.212 [get_ports VGA_G*]\r\n"
                "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_G*]\r\n"
                "set_output_delay -max -clock clk_vga 0.264 [get_ports VGA_B*]\r\n"
                "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_B*]\r\n"
                "set_output_delay -max -clock clk_vga 0.215 [get_ports VGA_BLANK]\r\n"
                "set_output_delay -min -clock clk_vga -1.485 [get_ports VGA_BLANK]\r\n"
                "\r\n";
    return text;
}

// This block does not depend on Flags(): it is the same fixed text for every board, written
// whenever m_Parts.jtag is set.
std::string SdcClocksText::SdcJtagClock() const {
    if (!m_Parts.jtag)
        return std::string();
    return "# for enhancing USB BlasterII to be reliable, 25MHz\r\n"
           "create_clock -name {altera_reserved_tck} -period 40 {altera_reserved_tck}\r\n"
           "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tdi]\r\n"
           "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tms]\r\n"
           "set_output_delay -clock altera_reserved_tck 3 [get_ports altera_reserved_tdo]\r\n"
           "\r\n";
}
