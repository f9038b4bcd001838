/*
 * Cuts a member's body along a drawn polyline. ModifyKoerper makes sure an extrusion direction
 * exists and then branches: an open polyline becomes a row of cutting planes, one per usable
 * segment, and a closed one becomes a prism subtracted through SchneideMitKoerper. The open cut
 * uses the kept direction, while the prism stands along the normal of the polyline's own outline.
 * Both ways drop segments not longer than kKleinsteStrecke.
 */
#include "model/machining/AbschneidenLinienzug.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/cad/CadLinien.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/BearbeitetesHolz.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <vector>

IMPLEMENT_SERIAL(CAbschneiden_an_Linienzug, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)

namespace
{
// The polyline's segments as they are placed in the model, each from its start to its end.
std::vector<CKante> Strecken(const CGOCadPolyline& linienzug)
{
    std::vector<CKante> strecken;
    const CAffineAbbildung& abbildung = *linienzug.GetAbbildung();
    const CRefObjectArray<CObjKante>& kanten = linienzug.GetKanten();
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        // The end points pass through the polyline's own map, so the planes built from them are in
        // model coordinates; the stored edges stay unchanged.
        const CObjKante& kante = *kanten.GetAt(i);
        strecken.emplace_back(abbildung.GetBild(*kante.GetAnfangsPunkt()),
                              abbildung.GetBild(*kante.GetEndPunkt()));
    }
    return strecken;
}
} // namespace

CAbschneiden_an_Linienzug::CAbschneiden_an_Linienzug(CBearbeitetesHolz& holz, CGOCadPolyline* pLinienzug,
                                                     int nSeite, BOOL bInDatenbank, const CPunkt& richtung)
    : m_pLinienzug(pLinienzug), m_pRichtung(new CObjPunkt(richtung))
{
    if (bInDatenbank)
        AddToDataBase(FALSE);
    SetUserBearbeitung(1);
    AddHolz(&holz);
    SetzeGesetzt(m_Seite, nSeite);
}

BOOL CAbschneiden_an_Linienzug::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    BOOL bErgebnis = FALSE;
    // A failed cut answers "not applied"; the member keeps the body the cut had reached.
    SwallowExceptions(
        [&]
        {
            if (!m_pRichtung)
            {
                if (!m_pLinienzug)
                    ThrowNullPointer();
                CPunkt richtung = m_pLinienzug->GetDrehachse();
                richtung.SetPosition(FALSE);
                m_pRichtung = new CObjPunkt(richtung);
            }
            if (!pHolz || !m_pLinienzug || !m_pRichtung)
                return;
            bErgebnis =
                m_pLinienzug->IstGeschlossen() ? SchneidePrisma(*pHolz) : SchneideOffen(*pHolz, *m_pRichtung);
        });
    return bErgebnis;
}

BOOL CAbschneiden_an_Linienzug::SchneideOffen(CBearbeitetesHolz& holz, const CPunkt& richtung) const
{
    const std::vector<CKante> strecken = Strecken(*m_pLinienzug);
    CRefObjectArray<CFlaeche> flaechen(1);
    for (const CKante& strecke : strecken)
    {
        if (!(strecke.GetLaenge() > kKleinsteStrecke))
            continue;
        // The plane holds the segment and the extrusion direction. Its normal depends on which way
        // the segment runs, so drawing order and side together decide which half goes.
        CEbene ebene(*strecke.GetAnfangsPunkt(), strecke.GetRichtung(), richtung);
        if (m_Seite.m_Value == 0)
            ebene.Umdrehen();
        const CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
        pFlaeche->SetFlaechenArt(CAbschneiden::kSchnittFlaeche);
        pFlaeche->SetEbene(ebene, 0);
        flaechen.Add(pFlaeche);
    }
    // The sign tells to which side of the first plane, already turned for the chosen side, the
    // chain bends. With the normal (0, 1, 0), a second segment running (0.6, −0.8, 0) gives −0.8
    // and TRUE, one running (0.6, 0.8, 0) gives FALSE. The face array counts from 1, the vector
    // from 0.
    BOOL bKnick = FALSE;
    if (flaechen.GetSize() >= 2 && strecken.size() >= 2)
        bKnick = strecken[1].GetRichtung().Skalarprodukt(*flaechen.GetAt(1)->GetNormale()) < 0.0;
    if (flaechen.GetSize() > 0)
        MehrEbenenSchnittHolz(flaechen, &holz, bKnick, TRUE, 10.0);
    return TRUE;
}

BOOL CAbschneiden_an_Linienzug::SchneidePrisma(CBearbeitetesHolz& holz) const
{
    const CRefPointer<CTraegerFlaeche> pFlaeche(m_pLinienzug->CreateUmriss());
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pFlaeche || !pKoerper)
        return FALSE;
    const CPunkt n = *pFlaeche->GetNormale();
    double dMin = 0.0, dMax = 0.0;
    if (!GetKoerperAusdehnung(*pKoerper, n, dMin, dMax))
        return FALSE;
    // The prism overshoots the body by 1 at both ends, so neither of its end faces coincides with
    // a face of the body. For an extent from 2 to 5, dOben is 6 and dTiefe 5: it runs from 1 to 6.
    const double dOben = dMax + 1.0;
    const double dTiefe = dOben - (dMin - 1.0);
    CRefObjectArray<CObjPunkt> oben(1), unten(1);
    for (int i = 1; i <= pFlaeche->GetAnzahlKanten(); ++i)
    {
        const CRefPointer<CObjKante> pKante(pFlaeche->GetKante(i, FALSE));
        if (!(pKante->GetLaenge() > kKleinsteStrecke))
            continue;
        const CPunkt& p = *pKante->GetAnfangsPunkt();
        // Moves the corner along n onto the upper plane, whatever its own height; n must have
        // length 1 for this. With n = (0, 0, 1) and dOben 6, (3, 4, 2) becomes (3, 4, 6).
        const CPunkt aufOben = p + (dOben - n.Skalarprodukt(p)) * n;
        oben.Add(new CObjPunkt(aufOben));
        unten.Add(new CObjPunkt(aufOben - dTiefe * n));
    }
    const CRefPointer<CHolzMultiPlane> pPrisma(new CHolzMultiPlane);
    // Fewer than three corners enclose no area; the member then keeps its body.
    if (oben.GetSize() < 3 || !pPrisma->CreateAusPolygonen(oben, unten))
        return FALSE;
    SchneideMitKoerper(&holz, pPrisma, CAbschneiden::kSchnittFlaeche);
    return TRUE;
}

void CAbschneiden_an_Linienzug::Transformiere(const CAffineAbbildung* pAbbildung)
{
    if (pAbbildung && m_pLinienzug && !m_pLinienzug->IsInDataBase())
        m_pLinienzug->Transformiere(pAbbildung);
}

BOOL CAbschneiden_an_Linienzug::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_ABSCHNEIDEN_LINIENZUG);
    return TRUE;
}

void CAbschneiden_an_Linienzug::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    SerializeItems(ar, m_Seite, m_pLinienzug);
}
