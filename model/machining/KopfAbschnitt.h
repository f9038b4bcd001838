// CKopfAbschnitt: the head section, a profile of one or two plane cuts that gives single rafters
// their own end sections in place of their pattern's: an eaves section at the start head, a ridge
// section at the end head. The base's face kind chooses the end it cuts (5 eaves, 6 ridge, 0 none);
// one head section serves that end of all its members.
//
// The profile lies in the vertical plane across the member's edge at that end, x horizontal and y
// up from the edge. A section code (0 to 18; 19 none) fixes the angles of the two segments from the
// roof pitch α (−π/2 plumb, 0 level, α − π/2 square to the slope) or lets the user give a segment by
// its angle or by its horizontal extent, the other computed (the active one of the pair is the one
// entered). The second segment runs from the first one's end to the rafter's top line.
#pragma once

#include "geometry/Ebene.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <vector>

class CKopfAbschnitt : public CBaseBearbeitung
{
    DECLARE_SERIAL(CKopfAbschnitt)
public:
    // The code of an end without section.
    static constexpr int kOhneAbschnitt = 19;
    // The ends of BerechneAbschnitt.
    static constexpr int kTraufe = 1;
    static constexpr int kFirst = 2;

    // Both codes 19 (set), every value 0: the form a project load makes.
    CKopfAbschnitt();
    // The head section of the members, entered into the project store; the members are attached from
    // the last to the first.
    explicit CKopfAbschnitt(const std::vector<CBearbeitetesHolz*>& hoelzer);
    // The copy for the other end (face kind nFlaechenArt): the members, both codes and every value of
    // the other one, entered into the project store.
    CKopfAbschnitt(const CKopfAbschnitt& vorlage, int nFlaechenArt);

    Int& GetTraufAbschnitt() { return m_TraufAbschnitt; }
    Int& GetFirstAbschnitt() { return m_FirstAbschnitt; }
    // Index 0 and 1 the eaves end's first and second segment, 2 and 3 the ridge end's.
    Double& GetAbschnittslaenge(int i) { return m_Abschnittslaenge[i]; }
    Winkel& GetAbschnittswinkel(int i) { return m_Abschnittswinkel[i]; }
    Double& GetAusladung(int i) { return m_Ausladung[i]; }

    // The angles and extents of the end's segments (kTraufe, kFirst) from its code, for the roof
    // pitch α, the neighbouring plane's pitch β and the member's height. FALSE, with nothing
    // changed, when an entered extent has no angle: the first segment's length is 0 or shorter than
    // the extent.
    BOOL BerechneAbschnitt(int nEnde, double dAlpha, double dBeta, double dHoehe);
    // The same with the pitches and the height of the first member.
    BOOL BerechneAbschnitt(int nEnde);
    // The cutting planes of the machining's end through the edge's first point: the first segment's
    // plane, and the second's when the first has a length. The plan angle is the carrier plane's
    // direction.
    std::vector<CEbene> BerechneAbschnittsEbenen(double dRichtung, const CKante& kante) const;

    // Cuts the end's profile into the member's head; FALSE without a body, without an end or without
    // the edge of the top face at that head.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    // "Head section".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    BOOL SchneidetKontur() const override { return TRUE; }
    void CreateValueMap() override;
    void RegisterWerte() override;
    // The eleven pages: the two codes, then five pages of each end, of which the end's code shows
    // one. The dialog opens on the sheet.
    virtual void DoDialog(BOOL bModal, UINT nCBID, void* uData);
    // An entered value recomputes its end and shows the end's page of its code; an extent that no
    // angle has is refused with a message, and the end keeps its previous values.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // Shows the one section page of the end's code (kTraufe, kFirst) with its page parameter.
    void ZeigeAbschnittsSeiten(int nEnde);
    // The confirmed sections: none deletes the machining; one gives its end; both split it into an
    // eaves and a ridge section. Every member is computed anew, and the sheet's pick starts again.
    int EndData(UINT nCBID, void* uData) override;
    // The cancelled dialog leaves the sheet's picks and rebuilds its drawings.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    // The machining's part, version 2 (1 read): both codes, then the lengths, angles, extents and
    // extra measures, four each; version 1 holds nothing of its own.
    void Serialize(CArchive& ar) override;

private:
    Int m_TraufAbschnitt;
    Int m_FirstAbschnitt;
    Double m_Abschnittslaenge[4];
    Winkel m_Abschnittswinkel[4];
    Double m_Ausladung[4];
    Double m_Zusatzmass[4];
    // The dialog's page of each section page entry, eaves first; not stored.
    Int m_Seiten[14];
    // The values of the last computation that went through, which a refused entry goes back to.
    Double m_AlteLaenge[4];
    Winkel m_AlterWinkel[4];
    Double m_AlteAusladung[4];
};
DECLARE_RUNTIME_CLASS_OF(CKopfAbschnitt)
