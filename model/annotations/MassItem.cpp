/*
 * Stores and loads a dimension point in one fixed field order, with storing and loading as mirror
 * images and older streams converted on the way in.
 */
#include "model/annotations/MassItem.h"

#include "core/VersionWord.h"

void CMassItem::Serialize(CArchive& ar)
{
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<DWORD>(m_nSichtbar) << m_dAbstand << m_dwArt << m_wStift << m_wLayer;
        return;
    }
    // Version 1 holds no flag, so its points load as visible.
    DWORD dwSichtbar = 1;
    if (wVersion >= 2)
        ar >> dwSichtbar;
    m_nSichtbar = static_cast<int>(dwSichtbar);
    ar >> m_dAbstand >> m_dwArt >> m_wStift >> m_wLayer;
    // Layers 0 and 1 changed their meaning with version 3.
    if (wVersion < 3 && m_wLayer <= 1)
        m_wLayer = static_cast<WORD>(1 - m_wLayer);
}
