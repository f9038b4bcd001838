// CPfosten: the pattern of posts and wall studs, the upright members a wall's stud division places.
// This is its values, its two constructors and its stored form; the member frame and contour faces
// of a post belong to the member-kinds subsystem, which fills them in.
#pragma once

#include "model/positions/HolzMuster.h"

class CTeilungsPunkt;

class CPfosten : public CHolzMuster
{
    DECLARE_SERIAL(CPfosten)
public:
    // A new post stands at right angles to its carrier plane's horizontal direction; with
    // bSpeichern it enters the project store.
    explicit CPfosten(BOOL bSpeichern = FALSE);
    // The other's values with a cross-section and head patterns of its own.
    CPfosten(const CPfosten& muster, BOOL bSpeichern);
    CPfosten& operator=(const CPfosten&) = delete;

    // Version 5 written; versions 1 to 5 read. Versions 2 to 4 hold the pattern's further kind,
    // whose positive values moved up by one after version 3.
    void Serialize(CArchive& ar) override;

    int GetFestpunkt() const { return m_Festpunkt.m_Value; }
    // 1 when the post stands at a division point, else 0.
    void SetFestpunkt(const CTeilungsPunkt* pPunkt);
    int GetFestpunktArt() const { return m_FestpunktArt.m_Value; }
    void SetFestpunktArt(int nArt) { m_FestpunktArt.m_Value = nArt; }

    // The offset of the post out of the wall's plane, along the plane's normal.
    Double m_Versatz;

private:
    // Not stored: loading leaves the constructor's values.
    Int m_Festpunkt;
    Int m_FestpunktArt;
};
DECLARE_RUNTIME_CLASS_OF(CPfosten)
