// CBeisparren: the pattern of a shim rafter, an extra rafter the user puts into a rafter division
// between its regular rafters. It is a rafter pattern bounded by two edges that its position keeps
// (CBeisparrenTeilungsPosition): the member's start is cut off UeberstandUnten beyond the lower edge
// and its end AbstandOben short of the upper one, both square to the member's axis. It runs neither
// the rafter's eaves sections nor its cleat steps. Every change in its dialog rebuilds it at once
// through its position.
#pragma once

#include "core/RefPointer.h"
#include "model/positions/HolzMuster.h"
#include "values/Double.h"

class CBeisparrenTeilungsPosition;

class CBeisparren : public CSparren
{
    DECLARE_SERIAL(CBeisparren)
public:
    // A rafter pattern, both distances 0 and unset, no position; with the store flag it enters the
    // store.
    explicit CBeisparren(BOOL bSpeichern = FALSE);

    // The rafter's part, then version 1: AbstandOben, UeberstandUnten and the position as an object
    // reference, which must be a shim-rafter position. Other versions are refused (bad schema).
    void Serialize(CArchive& ar) override;
    int GetTyp() const override { return CSparren::GetTyp() + 1; }
    int GetBenutzerBezeichnungId() const override;
    // The rafter's value map (which registers the rafter's values through the rafter's own
    // RegisterWerte), then this pattern's two distances.
    void CreateValueMap() override;
    // The two distances only.
    void RegisterWerte() override;
    // Handed on to the position, whose answer it is; nothing without a position.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The two cut-offs at the bounding edges, made anew each time; the automatic cut-offs made
    // before go. Nothing without a position or its edges.
    void KoerperNachbearbeiten(CBasePosition& position, CHolz& holz) override;

    CBeisparrenTeilungsPosition* GetBeisparrenPosition() const { return m_pBeisparrenPosition; }
    void SetBeisparrenPosition(CBeisparrenTeilungsPosition* pPosition);

    // How far the end cut lies below the upper bounding edge, along the member's axis (40536).
    Double m_AbstandOben;
    // How far the start cut lies beyond the lower bounding edge, along the member's axis (40535).
    Double m_UeberstandUnten;

private:
    CPtr<CBeisparrenTeilungsPosition> m_pBeisparrenPosition;
};
DECLARE_RUNTIME_CLASS_OF(CBeisparren)
