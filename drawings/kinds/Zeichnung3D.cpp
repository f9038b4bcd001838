/*
 * Builds the 3D drawings from the model and answers their extents. A build resets the build status
 * and then appends model objects to the build list; the editing variant runs the base build and
 * adds lines for open body edges, while the member view takes its members from the subject list.
 * Extents are united in a CRechteckSammler. The base class unites objects of the model, but the
 * member view reads its build list, so it has to be built before GetRect can answer its members.
 */
#include "drawings/kinds/Zeichnung3D.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "drawings/kinds/RechteckSammler.h"
#include "drawings/kinds/Zeichnung3DDraufIcon.h"
#include "geometry/GeoSet.h"
#include "geometry/SetElemente.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "sprache/common/ids/DrawingIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CZeichnung3D, CArbeitsZeichnung_mit_Serialize, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZeichnung3DHolzEdit, CZeichnung3D, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZeichnung3DHolz, CArbeitsZeichnung_mit_Serialize, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kZeichnung3DVersion = 1;
constexpr WORD kVersionHolz = 2;
// The share of width and height by which the member view's extent grows.
constexpr double kHolzRand = 0.05;
} // namespace

void CZeichnung3D::Serialize(CArchive& ar)
{
    // The order of base part and version word is the stored format; swapping them would make
    // existing files unreadable.
    CArbeitsZeichnung_mit_Serialize::Serialize(ar);
    SerializeVersion(ar, kZeichnung3DVersion, kZeichnung3DVersion);
}

CArbeitsZeichnung* CZeichnung3D::Clone() const
{
    return KopieMitBezuegen<CZeichnung3D>();
}

BOOL CZeichnung3D::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    AddAlles(pBereich);
    return 1;
}

BOOL CZeichnung3D::GetTitelID(CString& sTitel)
{
    LoadStr(&sTitel, IDS_ZEICHNUNG_3D);
    return TRUE;
}

BOOL CZeichnung3D::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    CRechteckSammler sammler(pBereich, rect);
    sammler.Vereinige(CZeichnungsUmgebung::Get().GetBlattProjekt());
    CTypIter<CTraegerMultiPlane> koerper;
    // Faces count from 1, so the upper bound is included.
    for (CTraegerMultiPlane* pKoerper = koerper.GetNext(); pKoerper; pKoerper = koerper.GetNext())
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            sammler.Vereinige(pKoerper->GetFlaeche(i));
    CTypIter<CHolz> hoelzer;
    for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
        sammler.Vereinige(pHolz);
    sammler.StandardWennLeer();
    return 1;
}

void CZeichnung3DHolzEdit::Serialize(CArchive& ar)
{
    CZeichnung3D::Serialize(ar);
    SerializeVersion(ar, kZeichnung3DVersion, kZeichnung3DVersion);
}

CArbeitsZeichnung* CZeichnung3DHolzEdit::Clone() const
{
    auto* pKopie = KopieMitBezuegen<CZeichnung3DHolzEdit>();
    // The edited member is no part of the subject lists and is carried over by hand; without it
    // the copy's GetRect would answer the whole building.
    pKopie->m_pHolz = m_pHolz;
    return pKopie;
}

BOOL CZeichnung3DHolzEdit::BuildGOArray(const CArbeitsBereich* pBereich)
{
    // The base build has to come first, since the loop below finds the members in the list it
    // fills.
    CZeichnung3D::BuildGOArray(pBereich);
    // The open edges only mark the members shown: a member whose edges cannot be found ends the marking, the
    // drawing stands.
    SwallowExceptions(
        [&]
        {
            // Entries appended here are visited too; they are no members.
            for (int i = 0; i < GetGOListe().GetSize(); ++i)
                if (auto* pHolz = dynamic_cast<CHolz*>(GetGOListe().GetAt(i)->GetRootObjekt()))
                    AddOffeneKanten(*pHolz);
        });
    return 1;
}

// An exception from here passes to BuildGOArray, which then leaves out the remaining members but
// keeps the lines already added.
void CZeichnung3DHolzEdit::AddOffeneKanten(CHolz& holz)
{
    // A hidden member gives no body; it is shown for this step and hidden again afterwards.
    const bool bVerborgen = holz.GetGesamtStatus(CHolz::kVerborgen) != 0;
    // The whole status word is saved, so writing it back restores each bit and not just the hidden
    // one.
    const DWORD dwStatus = holz.GetStatus();
    if (bVerborgen)
        holz.SetStatus(dwStatus & ~CHolz::kVerborgen);
    // Hides the member again on the early return and on an exception as well.
    struct SWiederVerbergen
    {
        CHolz& holz;
        DWORD dwStatus;
        bool bVerborgen;
        ~SWiederVerbergen()
        {
            if (bVerborgen)
                holz.SetStatus(dwStatus);
        }
    } wiederVerbergen{holz, dwStatus, bVerborgen};

    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper || pKoerper->IsLeer() || !pKoerper->GetGeoSet())
        return;
    for (CObjKante* pKante : SetElemente(pKoerper->GetGeoSet()->GetKantenSet()))
    {
        // An edge with a face both ways is closed and skipped. On a cuboid body that lacks one
        // face, the four edges around the gap become lines and the other eight do not.
        if (pKante->GetFlaecheVorwaerts(TRUE) && pKante->GetFlaecheRueckwaerts(TRUE))
            continue;
        // A new edge from the two end points: pen and layer are set on it, and the body's own edge
        // stays unchanged.
        auto* pLinie = new CObjKante(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
        pLinie->SetStift(kKantenStift);
        pLinie->SetLayer(holz.GetLayer());
        GetGOListe().Add(pLinie);
    }
}

BOOL CZeichnung3DHolzEdit::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    if (!m_pHolz)
        return CZeichnung3D::GetRect(pBereich, rect);
    CRechteckSammler sammler(pBereich, rect);
    sammler.Vereinige(m_pHolz);
    return 1;
}

void CZeichnung3DHolz::Serialize(CArchive& ar)
{
    CArbeitsZeichnung_mit_Serialize::Serialize(ar);
    // The branch reads from the archive and so relies on version 1 turning up only while loading;
    // writing uses version 2.
    if (SerializeVersion(ar, kVersionHolz, kVersionHolz, 1) == 1)
    {
        // The old form's own member list replaces the subject list.
        Feld_Ptr<CHolz>& hoelzer = GetBezuegeZumLesen().m_Hoelzer;
        hoelzer.RemoveAll();
        for (DWORD_PTR n = ar.ReadCount(); n > 0; --n)
            hoelzer.Add(ReadObjectOf<CHolz>(ar));
    }
}

CArbeitsZeichnung* CZeichnung3DHolz::Clone() const
{
    return KopieMitBezuegen<CZeichnung3DHolz>();
}

BOOL CZeichnung3DHolz::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    AddDachflaechen(pBereich);
    AddSonstigeFlaechen(pBereich);
    const Feld_Ptr<CHolz>& hoelzer = GetBezuege().m_Hoelzer;
    // The list's own base and upper bound limit the loop, and null entries are skipped.
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        if (CHolz* pHolz = hoelzer.GetAt(i))
            AddGO(pBereich, pHolz);
    return 1;
}

BOOL CZeichnung3DHolz::GetTitelID(CString& sTitel)
{
    LoadStr(&sTitel, IDS_ZEICHNUNG_3D_HOLZ);
    return TRUE;
}

BOOL CZeichnung3DHolz::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    CRechteckSammler sammler(pBereich, rect);
    for (int i = 0; i < GetGOListe().GetSize(); ++i)
        if (auto* pHolz = dynamic_cast<CHolz*>(GetGOListe().GetAt(i)->GetRootObjekt()))
            sammler.Vereinige(pHolz);
    // Only a real extent grows: a width of 8 and a height of 4 pass 0.4 and 0.2 on. The fallback
    // rectangle keeps its fixed size.
    if (sammler.IsLeer())
        sammler.StandardWennLeer();
    else
        rect.Vergroessere(rect.GetBreite() * kHolzRand, rect.GetHoehe() * kHolzRand);
    return 1;
}

BOOL CZeichnung3DHolz::GetZeichnungsObjekte(CZeichnung3DDraufIcon* pZiel) const
{
    if (!pZiel)
        return FALSE;
    CRefObjectArray<CHolz>& ziel = pZiel->GetHoelzer();
    // Emptied first, so that a second call replaces the icon's members instead of doubling them.
    ziel.RemoveAll();
    const Feld_Ptr<CHolz>& hoelzer = GetBezuege().m_Hoelzer;
    for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        if (CHolz* pHolz = hoelzer.GetAt(i))
            ziel.Add(pHolz);
    return TRUE;
}
