/*
 * Writes a whole project for a filled board model: the project file, a settings file with device
 * and pin assignments, a top-level Verilog module, any board module files, a timing-constraints
 * file and an HTML pin report. Generate sorts the connectors, then runs three checks that refuse
 * the project before any file is touched: pin names, shared pin locations, and a project name that
 * would collide with a module file. The writers then run in a fixed order and stop at the first
 * failure. Board-specific parts come from the board's optional TBoardText; without one they stay
 * empty.
 */
#include "Pinwright.h"

#include "HtmlGenerator.h"
#include "ModulePorts.h"
#include "platform/DateText.h"
#include "platform/FileWrite.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

// The banners end in CRLF, as do the lines the writers below build.
const char* const kQsfBanner = "#============================================================\r\n";
const char* const kVBanner = "//=======================================================\r\n";
const char* const kStars = "#**************************************************************\r\n";

// Places the heading between two star lines; callers pass it with its own "# " and line end, so
// StarSection("# Set Load\r\n") yields three whole lines.
std::string StarSection(const char* heading) {
    return std::string(kStars) + heading + kStars;
}

// Names only the file, not its folder, in the error box.
void FailedToCreate(const std::string& path) {
    platform::ShowMessage(
        platform::Format("Failed to create file %s", platform::ExtractFileName(path).c_str()), "Error",
        platform::Icon::Error);
}

// The number a frequency text starts with ("125.00 MHz"); 0 when there is none. A
// clock of frequency 0 ("Not Use") gets no constraint.
double FrequencyOf(const std::string& text) {
    // from_chars leaves value untouched when the text does not start with a number, so it stays 0;
    // "125.00 MHz" parses as 125.00 and stops at the space, while text with leading blanks gives
    // 0.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Pin slots of the whole board: the writers size their buffers by them.
std::size_t SlotsOf(const TMainBoard* board) {
    // Counts every slot, empty ones too; the sum only sizes reserve() calls, so a wrong count
    // costs speed, not output.
    std::size_t slots = 0;
    for (int i = 0; i < board->GetConnectorCount(); ++i)
        slots += static_cast<std::size_t>(board->GetConnector(i)->PinCount());
    return slots;
}

// Whether the Verilog text declares a module of that name: a line whose first word is
// "module", followed by the name.
bool DeclaresModule(std::string_view verilog, std::string_view name) {
    static constexpr std::string_view kBlank = " \t";
    std::size_t start = 0;
    // Splits on '\n'; a CRLF line keeps its carriage return, which the identifier scan below stops
    // at.
    while (start < verilog.size()) {
        std::size_t end = verilog.find('\n', start);
        if (end == std::string_view::npos)
            end = verilog.size();
        std::string_view line = verilog.substr(start, end - start);
        start = end + 1;
        // Strips leading blanks; a line of blanks only becomes empty because npos is clamped to
        // the size.
        line.remove_prefix(std::min(line.find_first_not_of(kBlank), line.size()));
        // Needs "module" followed by a space or tab, so "modules" and "module(" do not count; the
        // size check keeps line[6] in range.
        if (!line.starts_with("module") || line.size() < 7 || kBlank.find(line[6]) == std::string_view::npos)
            continue;
        line.remove_prefix(6);
        line.remove_prefix(std::min(line.find_first_not_of(kBlank), line.size()));
        // The name runs over identifier characters; when it reaches the line end, npos makes
        // substr take the rest. For "  module clk_top (a);" the name read is "clk_top", compared
        // with its case kept.
        const std::size_t after =
            line.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_$");
        if (line.substr(0, after) == name)
            return true;
    }
    return false;
}

std::string FileClash(const std::string& name, const std::string& file) {
    return platform::Format("The project cannot be named %s: its top-level Verilog file would "
                            "replace the module file %s.",
                            name.c_str(), file.c_str());
}

} // namespace

// Replaces the file whole. On CannotCreate the user sees the reason and then the common failure
// box; any other failure shows only the latter.
bool TPinwright::WriteText(const std::string& path, const std::string& text) {
    int error = 0;
    platform::ReplaceResult r = platform::ReplaceFile(path, text, error);
    if (r == platform::ReplaceResult::CannotCreate)
        platform::ShowMessage(platform::Format("Cannot create file \"%s\". %s", path.c_str(),
                                               platform::ReasonText(error).c_str()),
                              "Pinwright", platform::Icon::Error);
    if (r != platform::ReplaceResult::Ok) {
        FailedToCreate(path);
        return false;
    }
    return true;
}

// Sorting first gives the checks and every writer the same connector order. The && chain stops at
// the first writer that fails, so the files after it are left untouched.
bool TPinwright::Generate(TMainBoard* board, const std::string& qpfPath) {
    board->SortAllConnectors();
    if (!CheckPinNames(board) || !CheckLocations(board) || !CheckProjectName(board, qpfPath))
        return false;
    using platform::ChangeFileExt;
    // Every path comes from qpfPath by changing its extension, and module files go to its folder,
    // so a project x writes x.qpf, x.qsf, x.v, x.sdc and x.htm side by side.
    return WriteQpf(ChangeFileExt(qpfPath, ".qpf")) && WriteQsf(board, ChangeFileExt(qpfPath, ".qsf")) &&
           WriteVerilog(board, ChangeFileExt(qpfPath, ".v")) &&
           ExportVerilogModules(board, platform::ExtractFilePath(qpfPath)) &&
           WriteSdc(board, ChangeFileExt(qpfPath, ".sdc")) &&
           WritePinReport(board, ChangeFileExt(qpfPath, ".htm"));
}

// The project's base name becomes both the top-level module and its .v file, so no board module
// file may share either. A board without a TBoardText has no module files and passes.
bool TPinwright::CheckProjectName(TMainBoard* board, const std::string& qpfPath) {
    const TBoardText* text = board->GetBoardText();
    if (text == nullptr)
        return true;
    const std::string name = platform::ExtractFileBaseName(qpfPath);
    const std::string folder = platform::ExtractFilePath(qpfPath);
    const std::string top = platform::ChangeFileExt(qpfPath, ".v");
    // ModuleFiles lists what ExportModules would write if every file succeeds, so this covers each
    // file the export may create.
    for (const TModuleFile& file : text->ModuleFiles()) {
        const std::string path = folder + file.path;
        // A resource that cannot be read skips only the module-name test; both path tests still
        // run.
        const std::optional<std::string> verilog = platform::Current().ReadResource(file.resource);
        // What clashes on every file system is named first. Then the top level is still the
        // module file where the file system ignores letter case (FAT, exFAT, SMB, casefold
        // folders), or where the user's link or hard link makes them one file, or a dangling
        // link would make the one the other.
        std::string clash;
        if (path == top)
            clash = FileClash(name, file.path);
        else if (verilog && DeclaresModule(*verilog, name))
            clash = platform::Format(
                "The project cannot be named %s: the module file %s holds a module of that name.",
                name.c_str(), file.path.c_str());
        else if (platform::EqualsNoCase(path, top) || platform::OneFile(path, top))
            clash = FileClash(name, file.path);
        if (!clash.empty()) {
            platform::ShowMessage(clash, "Error", platform::Icon::Error);
            return false;
        }
    }
    return true;
}

// TryParse fills message with the clash it found; a clash inside one connector also beeps before
// the box.
bool TPinwright::CheckPinNames(TMainBoard* board) {
    TModulePorts ports;
    std::string message;
    const TModulePorts::Clash clash = ports.TryParse(*board, message);
    if (clash == TModulePorts::Clash::None)
        return true;
    if (clash == TModulePorts::Clash::InConnector)
        platform::Beep();
    platform::ShowMessage(message, "Error", platform::Icon::Error);
    return false;
}

bool TPinwright::CheckLocations(TMainBoard* board) {
    // A project whose two pins share a ball would not compile: refuse it before any file.
    std::unordered_map<std::string, const TPin*> used; // upper-case location -> its pin
    // Locations are compared upper-cased, so "a1" and "A1" on two pins collide; null, inactive and
    // unplaced pins are skipped.
    for (int i = 0; i < board->GetConnectorCount(); ++i) {
        TConnector* c = board->GetConnector(i);
        for (int k = 0; k < c->PinCount(); ++k) {
            const TPin* p = c->GetPin(k);
            if (p == nullptr || !p->IsActive() || p->LocationView().empty())
                continue;
            auto [it, fresh] = used.emplace(platform::ToUpper(p->LocationView()), p);
            // Stops at the first repeat, naming the pin that took the location first and then the
            // current one; the location is shown as the current pin spells it.
            if (!fresh) {
                platform::ShowMessage(platform::Format("Location PIN_%s is used by both %s and %s.",
                                                       p->GetLocation().c_str(),
                                                       it->second->GetName().c_str(), p->GetName().c_str()),
                                      "Error", platform::Icon::Error);
                return false;
            }
        }
    }
    return true;
}

bool TPinwright::WriteQpf(const std::string& path) {
    std::string text =
        platform::Format("DATE = \"%s\"\r\n", platform::FormatProjectDate(platform::LocalNow()).c_str());
    text += platform::Format("QUARTUS_VERSION = %s\r\n", "\"16.0.0\"");
    text += "\r\n";
    text += "# Revisions\r\n";
    text += "\r\n";
    // The revision is the file's base name, the same name the .qsf gives TOP_LEVEL_ENTITY and the
    // .v gives its module.
    text += platform::Format("PROJECT_REVISION = \"%s\"", platform::ExtractFileBaseName(path).c_str());
    text += "\r\n";
    return WriteText(path, text);
}

bool TPinwright::WriteQsf(TMainBoard* board, const std::string& path) {
    const char* g = "set_global_assignment -name";
    std::string text;
    // This is only a capacity hint: a board of 200 slots reserves 4096 + 160 × 200 = 36096 bytes.
    text.reserve(4096 + 160 * SlotsOf(board)); // two lines per pin
    text += kQsfBanner;
    text += "# Build by Veltrax Pinwright\r\n";
    text += kQsfBanner;
    text += "\r\n";
    text += platform::Format("%s FAMILY \"%s\"\r\n", g, board->GetFamily().c_str());
    text += platform::Format("%s DEVICE %s\r\n", g, board->GetDevice().c_str());
    text +=
        platform::Format("%s TOP_LEVEL_ENTITY \"%s\"\r\n", g, platform::ExtractFileBaseName(path).c_str());
    text += platform::Format("%s ORIGINAL_QUARTUS_VERSION %s\r\n", g, "\"16.0.0\"");
    text += platform::Format("%s LAST_QUARTUS_VERSION %s\r\n", g, "\"16.0.0\"");
    text += platform::Format("%s PROJECT_CREATION_TIME_DATE \"%s\"\r\n", g,
                             platform::FormatCreationDate(platform::LocalNow()).c_str());
    // The package and pin-count filters appear only when the board sets them.
    if (!board->GetDevicePackage().empty())
        text += platform::Format("%s DEVICE_FILTER_PACKAGE %s\r\n", g, board->GetDevicePackage().c_str());
    if (board->GetDevicePinCount() > 0)
        text += platform::Format("%s DEVICE_FILTER_PIN_COUNT %d\r\n", g, board->GetDevicePinCount());
    // A speed-grade text wins over the number; with neither, no speed-grade line is written.
    if (!board->GetSpeedGradeText().empty())
        text +=
            platform::Format("%s DEVICE_FILTER_SPEED_GRADE %s\r\n", g, board->GetSpeedGradeText().c_str());
    else if (board->GetSpeedGrade() > 0)
        text += platform::Format("%s DEVICE_FILTER_SPEED_GRADE %d\r\n", g, board->GetSpeedGrade());
    // The .sdc is written in lower case: name it so on a case-sensitive file system.
    text += platform::Format("%s SDC_FILE %s\r\n", g,
                             platform::ExtractFileName(platform::ChangeFileExt(path, ".sdc")).c_str());
    // The board's own global lines come after the device lines and before every pin assignment.
    text += board->GetQsfGlobalAssignments();
    for (int i = 0; i < board->GetConnectorCount(); ++i) {
        TConnector* c = board->GetConnector(i);
        // The connector heading appears only when the connector has active pins, but the pin lines
        // below depend on direction alone.
        if (c->ActivePinCount() > 0) {
            text += "\r\n";
            text += kQsfBanner;
            text += "# ";
            text += c->GetName();
            if (!c->GetCaption().empty()) {
                text += ", ";
                text += c->GetCaption();
            }
            text += "\r\n";
            text += kQsfBanner;
        }
        // Only inout, input and output pins are written; null slots and other directions are left
        // out.
        auto written = [](const TPin* p) {
            return p && (p->GetDirection() == DIRECTION_INOUT || p->GetDirection() == DIRECTION_INPUT ||
                         p->GetDirection() == DIRECTION_OUTPUT);
        };
        // Each connector gets two passes: all I/O-standard lines first, then the locations. A
        // written pin without a location gets a standard but no location line.
        for (int k = 0; k < c->PinCount(); ++k) {
            const TPin* p = c->GetPin(k);
            if (!written(p))
                continue;
            text += "set_instance_assignment -name IO_STANDARD \"";
            text += p->GetIoStandardText();
            text += "\" -to ";
            text += p->NameView();
            text += "\r\n";
        }
        for (int k = 0; k < c->PinCount(); ++k) {
            const TPin* p = c->GetPin(k);
            if (!written(p) || p->LocationView().empty())
                continue;
            text += "set_location_assignment PIN_";
            text += p->LocationView();
            text += " -to ";
            text += p->NameView();
            text += "\r\n";
        }
    }
    text += "\r\n";
    text += kQsfBanner;
    text += "# End of pin assignments by Veltrax Pinwright\r\n";
    text += kQsfBanner;
    text += "\r\n";
    return WriteText(path, text);
}

// The module takes the file's base name, matching TOP_LEVEL_ENTITY. Its ports come from the board,
// the REG/WIRE section stays empty, and the board's structural code fills the body.
bool TPinwright::WriteVerilog(TMainBoard* board, const std::string& path) {
    std::string text = "\r\n";
    text += kVBanner;
    text += "//  This code is generated by Veltrax Pinwright\r\n";
    text += kVBanner;
    text += "\r\n";
    text += platform::Format("module %s(\r\n", platform::ExtractFileBaseName(path).c_str());
    text += board->GetPortList();
    text += ");\r\n\r\n";
    text += "\r\n\r\n";
    text += kVBanner;
    text += "//  REG/WIRE declarations\r\n";
    text += kVBanner;
    text += "\r\n\r\n";
    text += "\r\n\r\n";
    text += kVBanner;
    text += "//  Structural coding\r\n";
    text += kVBanner;
    text += "\r\n\r\n";
    text += board->GetStructuralCode();
    text += "\r\nendmodule\r\n";
    return WriteText(path, text);
}

// A board without a TBoardText has nothing to export and succeeds; a failed export shows one
// generic box.
bool TPinwright::ExportVerilogModules(TMainBoard* board, const std::string& folder) {
    const TBoardText* text = board->GetBoardText();
    if (text != nullptr && !text->ExportModules(folder)) {
        platform::ShowMessage("Failed to export verilog IP", "Error", platform::Icon::Error);
        return false;
    }
    return true;
}

bool TPinwright::ExportResource(const std::string& fileName, const std::string& resourceName) {
    // The file already there is replaced only by a whole new one, never removed first.
    std::optional<std::string> bytes = platform::Current().ReadResource(resourceName);
    // A resource that cannot be read fails without a message.
    if (!bytes)
        return false;
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    if (!folder.empty() && !platform::FolderExists(folder.string()))
        platform::CreateFolder(folder.string(), ec);
    int error = 0;
    return platform::ReplaceFile(fileName, *bytes, error) == platform::ReplaceResult::Ok;
}

bool TPinwright::WriteSdc(TMainBoard* board, const std::string& path) {
    std::string text = kStars;
    text += "# This .sdc file is created by Veltrax Tool.\r\n";
    text += "# Users are recommended to modify this file to match users logic.\r\n";
    text += kStars;
    text += "\r\n";
    text += StarSection("# Create Clock\r\n");
    for (int i = 0; i < board->GetConnectorCount(); ++i) {
        TConnector* c = board->GetConnector(i);
        for (int k = 0; k < c->PinCount(); ++k) {
            const TPin* p = c->GetPin(k);
            // Only pins whose GetIsClock() is 1 get a create_clock line.
            if (p == nullptr || p->GetIsClock() != 1)
                continue;
            const std::string frequency = p->GetFrequencyText();
            // A frequency text with a positive leading number is copied, quoted, as the period:
            // "125.00 MHz" gives -period "125.00 MHz". A text that parses to 0, such as "Not Use",
            // writes nothing even when a period is set, because the period is used only when there
            // is no text; there a period of 8 gives -period 8.000ns.
            if (!frequency.empty() && FrequencyOf(frequency) > 0) {
                text += "create_clock -period \"";
                text += frequency;
                text += "\" [get_ports ";
                text += p->NameView();
                text += "]\r\n";
            } else if (frequency.empty() && p->GetPeriod() > 0)
                text += platform::Format("create_clock -period %.3fns [get_ports %s]\r\n",
                                         static_cast<double>(p->GetPeriod()), p->GetName().c_str());
        }
    }
    text += "\r\n";
    // The board clocks, the JTAG clock and the input and output delays come from the board text;
    // the other sections are fixed.
    text += GetSdcBoardClocks(board);
    text += GetSdcJtagClock(board);
    text += StarSection("# Create Generated Clock\r\n") + "derive_pll_clocks\r\n" + "\r\n\r\n\r\n";
    text += StarSection("# Set Clock Latency\r\n") + "\r\n\r\n\r\n";
    text += StarSection("# Set Clock Uncertainty\r\n") + "derive_clock_uncertainty\r\n" + "\r\n\r\n\r\n";
    text += StarSection("# Set Input Delay\r\n") + GetSdcInputDelays(board) + "\r\n\r\n\r\n";
    text += StarSection("# Set Output Delay\r\n") + GetSdcOutputDelays(board) + "\r\n\r\n\r\n";
    for (const char* heading : {"# Set Clock Groups\r\n", "# Set False Path\r\n", "# Set Multicycle Path\r\n",
                                "# Set Maximum Delay\r\n", "# Set Minimum Delay\r\n",
                                "# Set Input Transition\r\n", "# Set Load\r\n"})
        text += StarSection(heading) + "\r\n\r\n\r\n";
    return WriteText(path, text);
}

// Each Sdc getter returns empty text for a board without a TBoardText.
std::string TPinwright::GetSdcBoardClocks(TMainBoard* board) {
    const TBoardText* text = board->GetBoardText();
    return text != nullptr ? text->SdcBoardClocks() : std::string();
}

std::string TPinwright::GetSdcInputDelays(TMainBoard* board) {
    const TBoardText* text = board->GetBoardText();
    return text != nullptr ? text->SdcInputDelays() : std::string();
}

std::string TPinwright::GetSdcOutputDelays(TMainBoard* board) {
    const TBoardText* text = board->GetBoardText();
    return text != nullptr ? text->SdcOutputDelays() : std::string();
}

std::string TPinwright::GetSdcJtagClock(TMainBoard* board) {
    const TBoardText* text = board->GetBoardText();
    return text != nullptr ? text->SdcJtagClock() : std::string();
}

// Builds an index with one link per connector, then one table per connector under the anchor its
// link targets.
bool TPinwright::WritePinReport(TMainBoard* board, const std::string& path) {
    THtmlGenerator html;
    html.Reserve(4096 + 256 * SlotsOf(board)); // a row per pin
    html.BeginHtml();
    html.AddHeading(platform::Format("%s Configuration", board->GetDisplayName().c_str()), 1, "center");
    html.AddBreak(2);
    html.AddHeading("Pin Assignments:", 2, "left");
    html.BeginList(false);
    for (int i = 0; i < board->GetConnectorCount(); ++i) {
        TConnector* c = board->GetConnector(i);
        html.AddLink(c->GetName(), html.ListItem(c->GetName()));
        html.AddBreak(1);
    }
    html.EndList(false);
    html.AddBreak(3);
    html.AddHeading("Pin Assignment Table:", 2, "left");
    for (int i = 0; i < board->GetConnectorCount(); ++i) {
        TConnector* c = board->GetConnector(i);
        // A connector with a type gets a pin-index column; when the card's type differs, a second
        // column gives the card's index.
        const bool typed = c->GetType() != CONNECTOR_NONE;
        const bool twoIndexes = typed && c->GetDaughterType() != c->GetType();
        html.AddAnchor(c->GetName(), "");
        html.BeginTable(3, typed ? c->GetCaption() : c->GetName(), "left");
        html.AddBreak(2);
        html.BeginRow();
        for (const char* head : {"Name", "Location", "Direction", "Standard"})
            html.AddCell(head, "left", true, "Khaki");
        if (typed)
            html.AddCell(platform::Format("%s Pin Index", ConnectorTypeName(c->GetType()).c_str()), "left",
                         true, "Khaki");
        if (twoIndexes)
            html.AddCell(
                platform::Format("Daughter %s Pin Index", ConnectorTypeName(c->GetDaughterType()).c_str()),
                "left", true, "Khaki");
        html.EndRow();
        const bool fmc = c->GetType() == CONNECTOR_FMC_HPC || c->GetType() == CONNECTOR_FMC_LPC;
        const bool daughterFmc =
            c->GetDaughterType() == CONNECTOR_FMC_HPC || c->GetDaughterType() == CONNECTOR_FMC_LPC;
        for (int k = 0; k < c->PinCount(); ++k) {
            const TPin* p = c->GetPin(k);
            // Pins with no direction get no row, and null slots are skipped.
            if (p == nullptr || p->GetDirection() == DIRECTION_NONE)
                continue;
            html.BeginRow();
            const std::string_view name = p->NameView();
            html.AddCell(name, "left", false, "");
            // On a typed connector, a name starting with '$' shows "-" for location, direction and
            // standard.
            if (typed && !name.empty() && name[0] == '$') {
                for (int n = 0; n < 3; ++n)
                    html.AddCell("-", "left", false, "");
            } else {
                html.AddCell(p->LocationView(), "left", false, "");
                html.AddCell(p->GetDirectionText(), "left", false, "");
                html.AddCell(p->GetIoStandardText(), "left", false, "");
            }
            if (typed) {
                // With a card of another type the first column is the board connector's own
                // position, the second the card's.
                const int index = twoIndexes ? c->GetPosition(k) : p->GetIndex();
                // FMC connectors label positions through FmcPinLabel, so 41 shows as "B1"; other
                // types print the number.
                html.AddCell(fmc ? FmcPinLabel(index) : std::to_string(index), "left", false, "");
            }
            if (twoIndexes)
                html.AddCell(daughterFmc ? FmcPinLabel(p->GetIndex()) : std::to_string(p->GetIndex()), "left",
                             false, "");
            html.EndRow();
        }
        html.EndTable();
    }
    html.EndHtml();
    // The extension is forced to .htm; Generate already passes an .htm path, so there it changes
    // nothing.
    return html.SaveToFile(platform::ChangeFileExt(path, ".htm"));
}

// Maps 1..400 to ten rows of 40 named by kRows, which has no I: 1 is "A1", 40 is "A40", 41 is "B1"
// and 400 is "K40". Anything outside that range, 0 and negatives included, comes back as the plain
// number.
std::string FmcPinLabel(int position) {
    static constexpr char kRows[] = "ABCDEFGHJK";
    if (position < 1 || position > 400)
        return std::to_string(position);
    return kRows[(position - 1) / 40] + std::to_string((position - 1) % 40 + 1);
}
