/*
 * Makes a cursor current and restores the one before it on destruction, so nested objects must end
 * in reverse order.
 */
#include "dialogs/general/Cursor.h"

#include "platform/res/Resource.h"

CCursor::CCursor(UINT nId, BOOL bSystem) : CCursor(MAKEINTRESOURCE(nId), bSystem) {}

// m_hCursor must stay declared before m_hPrevious, whose initialiser already uses it.
CCursor::CCursor(LPCTSTR lpszName, BOOL bSystem)
    : m_hCursor(bSystem ? LoadStandardCursor(lpszName) : LoadCursor(nullptr, lpszName)),
      m_hPrevious(SetCursor(m_hCursor))
{
}

CCursor::~CCursor()
{
    SetCursor(m_hPrevious);
}

BOOL CCursor::SetCursorId(UINT nId)
{
    m_hCursor = LoadCursor(nullptr, MAKEINTRESOURCE(nId));
    SetCursor(m_hCursor);
    return TRUE;
}
