// CMassItem: one point of a dimension chain: its signed distance from the chain's base point, its
// pen and layer, whether the user hid it and whether the last paint showed it.
#pragma once

#include "platform/base/Object.h"

class CMassItem : public CObject
{
public:
    static constexpr WORD kVersion = 3;
    // Kind bits: the point takes part in re-identification; the caller named a first or a second
    // anchor object.
    static constexpr DWORD kVergleich = 1;
    static constexpr DWORD kAnker1 = 2;
    static constexpr DWORD kAnker2 = 4;

    CMassItem() = default;
    CMassItem(DWORD dwArt, double dAbstand, WORD wStift, WORD wLayer)
        : m_dwArt(dwArt), m_dAbstand(dAbstand), m_wStift(wStift), m_wLayer(wLayer)
    {
    }

    // Version 3: the visible flag, distance, kind bits, pen, layer; reads versions 1 to 3, where
    // layers 0 and 1 exchange their meaning.
    void Serialize(CArchive& ar) override;

    DWORD m_dwArt = 0;
    double m_dAbstand = 0.0;
    WORD m_wStift = 0;
    WORD m_wLayer = 1;
    int m_nSichtbar = 1;
    // Transient: set by the paint when it drew the point.
    int m_nGezeigt = 0;
};
