/*
 * Passes each writer query on to the form's settings object: the .qsf and structural text require
 * it, while module export and module files treat a missing object as nothing to add.
 */
#include "ClockChipText.h"

#include "platform/Assert.h"

std::string ClockChipText::QsfGlobalAssignments(const TMainBoard&) const {
    PW_ASSERT(m_Settings, "m_pConfigBoard", "MainBoard", 400);
    return m_Settings->GetQsfAssignments();
}

std::string ClockChipText::StructuralCode(const TMainBoard&) const {
    PW_ASSERT(m_Settings, "m_pConfigBoard", "MainBoard", 700);
    return m_Settings->GetStructuralCode();
}

// Without a settings object there is nothing to export, so this counts as success.
bool ClockChipText::ExportModules(const std::string& folder) const {
    return m_Settings == nullptr || m_Settings->ExportVerilogModules(folder);
}

std::vector<TModuleFile> ClockChipText::ModuleFiles() const {
    return m_Settings == nullptr ? std::vector<TModuleFile>() : m_Settings->ModuleFiles();
}
