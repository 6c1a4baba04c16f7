#pragma once
// A new form's road without widgets, as the tests take it: a kit::FormSession started
// with the board's defaults, which loads, stores and generates records.

#include "boards/kit/FormSession.h"

#include <string>

// The record a new form stores at once (its start, then a save).
inline SettingsRecord StartRecord(const kit::BoardLogic& logic) {
    kit::FormSession session(logic);
    session.Start(nullptr);
    session.Store();
    return session.Stored();
}

// A new form started with the defaults that loaded the record (Load Setting).
inline kit::FormSession LoadedSession(const kit::BoardLogic& logic, const SettingsRecord& r) {
    kit::FormSession session(logic);
    session.Start(nullptr);
    session.Load(r);
    return session;
}

// What a new form makes of a record it loads, as its next Save stores it.
inline void Normalise(const kit::BoardLogic& logic, SettingsRecord& r) {
    kit::FormSession session = LoadedSession(logic, r);
    session.Store();
    r = session.Stored();
}

// A new form that loads the record and generates it into qpfPath.
inline bool GenerateLoaded(const kit::BoardLogic& logic, const SettingsRecord& r,
                           const std::string& qpfPath) {
    return LoadedSession(logic, r).Generate(
        [&qpfPath](const std::string&, const std::string&) { return qpfPath; });
}
