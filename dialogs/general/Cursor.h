// CCursor: a mouse cursor for the duration of an operation; the cursor that was current before
// comes back when the object goes, also when the operation ends by an exception.
#pragma once

#include "platform/ui/Cursor.h"

class CCursor
{
public:
    // The cursor of the language library (or, with bSystem, the system's standard cursor) becomes
    // the current one.
    CCursor(UINT nId, BOOL bSystem);
    CCursor(LPCTSTR lpszName, BOOL bSystem);
    virtual ~CCursor();
    CCursor(const CCursor&) = delete;
    CCursor& operator=(const CCursor&) = delete;

    // Another cursor of the language library; the one to come back stays. Answers TRUE.
    BOOL SetCursorId(UINT nId);

private:
    HCURSOR m_hCursor = nullptr;
    HCURSOR m_hPrevious = nullptr;
};
