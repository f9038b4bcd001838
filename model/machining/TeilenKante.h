// CTeilen_Kante: the split of a member at a plane, the plane through a picked drawing edge and the
// viewing axis. A plane that leaves all of the member on one side changes nothing.
#pragma once

#include "geometry/Ebene.h"
#include "model/machining/Teilen.h"

class CTeilen_Kante : public CTeilen
{
    DECLARE_SERIAL(CTeilen_Kante)
public:
    // For reading: an empty plane.
    CTeilen_Kante() = default;
    // The split of the member at a copy of the plane; it enters the project store.
    CTeilen_Kante(CBearbeitetesHolz& holz, const CEbene& ebene);

    const CEbene& GetEbene() const { return m_Ebene; }
    void SetEbene(const CEbene& ebene) { m_Ebene = ebene; }

    // Whether the plane crosses a member of the length direction x: a plane along the member would
    // cut it lengthwise into pieces that no row along the member can order, so it splits nothing.
    BOOL KreuztAchse(const CPunkt& x) const;

    // "Divide at edge".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Divides the split's first member at a plane across it when pieces lie on both sides; TRUE
    // unless the division failed.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The split's part, then version 1 and the plane.
    void Serialize(CArchive& ar) override;

private:
    CEbene m_Ebene;
};
DECLARE_RUNTIME_CLASS_OF(CTeilen_Kante)
