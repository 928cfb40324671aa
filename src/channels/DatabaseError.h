#pragma once

#include "common/KivError.h"

namespace kiv {

// A failing channel-table statement or file: its text says what was being done
// and what the operator can do about it.
class DatabaseError : public KivError {
public:
    using KivError::KivError;
};

// The table file in the folder is a Paradox table of an older installation;
// it can be imported, not opened.
class LegacyTableFound : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

} // namespace kiv
