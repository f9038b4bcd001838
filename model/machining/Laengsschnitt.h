// CLaengsschnitt: the longitudinal cut of a member along an edge the user picks in a view: what lies
// in front of the plane through the edge and the viewing direction goes. The kind along two edges
// takes out the wedge in front of both planes.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjEbene.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Int.h"

class CLaengsschnitt : public CBaseBearbeitung
{
    DECLARE_SERIAL(CLaengsschnitt)
public:
    // The face kind of the cut faces.
    static constexpr int kSchnittFlaeche = 29;

    // For reading: no planes, mode 0.
    CLaengsschnitt() = default;
    // The cut along one edge; it enters the store and the member.
    CLaengsschnitt(CBearbeitetesHolz& holz, CObjEbene* pEbene);
    // The cut along two edges (mode 1).
    CLaengsschnitt(CBearbeitetesHolz& holz, CObjEbene* pEbene1, CObjEbene* pEbene2, int nModus);

    CObjEbene* GetEbene1() const { return m_pEbene1; }
    CObjEbene* GetEbene2() const { return m_pEbene2; }
    const Int& GetModus() const { return m_Modus; }

    // "Long. cut along two edges - mould" with two planes or a mode, else "Long. cut along edge".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Two planes in mode 1: the region in front of both goes; else the part in front of the first
    // plane. Without a first plane nothing changes. Always TRUE.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL SchneidetKontur() const override { return TRUE; }

    // The machining's part, version 1, the two planes as objects (null when absent), the mode.
    void Serialize(CArchive& ar) override;

private:
    CRefPointer<CObjEbene> m_pEbene1;
    CRefPointer<CObjEbene> m_pEbene2;
    Int m_Modus{0};
};
DECLARE_RUNTIME_CLASS_OF(CLaengsschnitt)

// The plane of a longitudinal cut along an edge from the start point along the direction, seen
// along the viewing direction: it holds the edge and the viewing direction, its normal pointing to
// the side that goes (reversed with nSeite 1).
CRefPointer<CObjEbene> LaengsschnittEbene(const CPunkt& anfang, const CPunkt& richtung, const CPunkt& blick,
                                          int nSeite);
