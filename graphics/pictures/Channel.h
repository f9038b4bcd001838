// CChannel: one plane of a raster picture, one byte per pixel row by row from the top: the palette
// indices or one of red, green and blue.
#pragma once

#include "core/BaseObj.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CChannel : public CRefObj
{
public:
    enum : int
    {
        kIndex = 0,
        kRot = 1,
        kGruen = 2,
        kBlau = 3,
    };
    // A zero-filled, enabled channel; without a name it is named by its kind.
    CChannel(int nArt, int nBreite, int nHoehe, LPCTSTR pszName = nullptr);
    // A copy has its own use counter.
    CChannel(const CChannel& quelle);
    CChannel& operator=(const CChannel&) = delete;

    int GetArt() const { return m_nArt; }
    int GetBreite() const { return m_nBreite; }
    int GetHoehe() const { return m_nHoehe; }
    const CString& GetName() const { return m_strName; }
    BOOL IsAktiv() const { return m_bAktiv; }
    void SetAktiv(BOOL bAktiv) { m_bAktiv = bAktiv; }

    // 0 while the channel is disabled.
    BYTE Get(int x, int y) const { return m_bAktiv ? m_daten[Stelle(x, y)] : 0; }
    // Ignored while the channel is disabled.
    void Set(int x, int y, BYTE v)
    {
        if (m_bAktiv)
            m_daten[Stelle(x, y)] = v;
    }

private:
    size_t Stelle(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(m_nBreite) + x; }

    int m_nArt;
    int m_nBreite;
    int m_nHoehe;
    CString m_strName;
    BOOL m_bAktiv = TRUE;
    std::vector<BYTE> m_daten;
};
