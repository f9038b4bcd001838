// CHolzbeschriftung: a user text written on one face of a member at a distance from one of its heads,
// for the joinery machines that write or scribe text ("Timber Text K1/K2"). It never changes the
// body: every application rebuilds a reference edge across the chosen face, which the member draws
// with the text at its middle and the machine transfer hands on with the marker values. The text is
// kept and drawn as it stands; it is never read as a format.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjKante.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"

class CHolzbeschriftung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CHolzbeschriftung)
public:
    static constexpr WORD kVersion = 2;
    // The faces Seite names (any other value acts as the top face).
    enum ESeite
    {
        kMinusY = 0,
        kOben = 1,
        kPlusY = 2,
        kUnten = 3
    };
    // The text kind of the drawn text.
    static constexpr int kTextArt = 2;

    // The form a project load makes: no edge, an empty text, all values 0.
    CHolzbeschriftung();
    // The text on the member's top face, measured from the head (face kind 5 or 6); it joins the
    // member and the project store and opens its dialog without waiting.
    CHolzbeschriftung(CBearbeitetesHolz& holz, int nKopf, const CString& text, int nUserBearbeitung);

    // The machining's part, then version 2 (1 and 2 read): Markerwert3 (version 2 only), the
    // reference edge, the text, the face, the head, Markerwert2, Markerwert1, the alignment, the
    // distance, the marker switch and the marker length.
    void Serialize(CArchive& ar) override;

    // The reference edge and the text at its middle along the member's length, owned by the member;
    // nothing without an edge.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;
    void CreateValueMap() override;
    void RegisterWerte() override;
    // Every change in the dialog shows at once: the edge is rebuilt and the member highlighted.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The dialog closes: the highlight goes.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the highlight goes; a new inscription leaves its member and the project store, an
    // edited one shows its edge as it had it again.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // "Timber text", two blanks and the text.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Rebuilds the reference edge; the body stays as it is. FALSE.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    bool IstKoerperBearbeitung(const CHolzMultiPlane*, const CBearbeitetesHolz*) const override
    {
        return false;
    }
    // "User text": face, text, marker switch and length, Markerwert1, alignment, distance,
    // Markerwert2, Markerwert3.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;

    // The alignment code of the drawn text: at the start head 1416, 1440, 1424 for alignment 0, 1 and
    // any other; at the end head 1416, 1424, 1440; 0 without a head.
    static int Ausrichtungscode(int nKopf, int nAusrichtung);
    CObjKante* GetBezugskante() const { return m_pBezugskante; }

    String m_Text;
    // The edge's distance from the head along the member (metres).
    Double m_Abstand;
    Int m_Seite;
    // The head the distance is measured from: 5 the start, 6 the end.
    Int m_Kopf;
    // Handed to the machine marker record as they stand.
    Double m_Markerwert2;
    Int m_Markerwert1;
    Int m_Markerwert3;
    Int m_Ausrichtung;
    Int m_Markerschalter;
    Double m_Markerlaenge;

private:
    CRefPointer<CObjKante> m_pBezugskante;
};
DECLARE_RUNTIME_CLASS_OF(CHolzbeschriftung)
