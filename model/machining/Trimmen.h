// CTrimmen: the user's trim of one member head. The head faces move along the member's length until
// the outermost point of the head touches the trim plane, so the member grows or shrinks and its
// head keeps its shape and angle. A member keeps one trim per head: a new one replaces the older.
#pragma once

#include "geometry/Ebene.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"

class CTrimmen : public CBaseBearbeitung
{
    DECLARE_SERIAL(CTrimmen)
public:
    static constexpr WORD kVersion = 2;

    // For reading: an empty plane, head 0.
    CTrimmen();
    // The trim of the member's head (5 the start, 6 the end, 0 found at the first application) at
    // the plane; it replaces the member's older trim of that head and enters the project store.
    CTrimmen(const CEbene& ebene, CBearbeitetesHolz& holz, int nKopfSeite);

    const CEbene& GetTrimmebene() const { return m_Trimmebene; }
    const Int& GetKopfArt() const { return m_KopfSeite; }

    // "Shorten/Lengthen, user defined".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Moves the head faces by the head's distance to the plane; FALSE without a body.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL SchneidetKontur() const override { return TRUE; }
    void Transformiere(const CAffineAbbildung* pAbbildung) override;
    // A trim has no dialog.
    void DoDialog(BOOL, UINT, void*) override {}

    // The machining's part, version 2 (1 read): the plane, the head and a reserved value (0);
    // version 1 holds none of them. An empty plane becomes the plane x = −100 after a load or store.
    void Serialize(CArchive& ar) override;

private:
    // Deletes the first other trim of the member's list at the same head.
    void ErsetzeTrimmenAmKopf(CBearbeitetesHolz& holz);

    CEbene m_Trimmebene;
    Int m_KopfSeite{0};
    Double m_Reserve{0.0};
};
DECLARE_RUNTIME_CLASS_OF(CTrimmen)
