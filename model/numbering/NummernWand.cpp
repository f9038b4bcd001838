// The wall and storey passes of the numbering run, each limited to the wall plane or storey it
// numbers.
#include "model/numbering/Nummern.h"

#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/keys/KeyFunctions.h"
#include "model/members/Holz.h"
#include "model/numbering/HRBNummerierung.h"
#include "model/numbering/NummernDurchgang.h"
#include "model/numbering/NummernFolge.h"
#include "model/numbering/NummernSchema.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/UnterzugGeschossPosition.h"
#include "model/walls/Gefach.h"
#include "sprache/common/ids/MemberKindIds.h"

namespace
{
// The positions of class T that pass the test, by where their first members begin.
template <class T, class Test> std::vector<CBasePosition*> PositionenIm(BOOL bGenau, Test&& test)
{
    // The vector holds base pointers although the iterator is typed, so that position lists of
    // different classes go through the same numbering call. Positions that begin at the same place
    // keep the order in which the iterator met them.
    std::vector<CBasePosition*> positionen;
    CTypIter<T> iter(bGenau);
    for (T* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (test(*pPosition))
            positionen.push_back(pPosition);
    return InNummernFolge(positionen, {KeyAchsAnfang});
}

// The positions of the kind and class T whose carrier plane passes the test.
template <class T, class Test> std::vector<CBasePosition*> PositionenDerArt(UINT nArt, Test&& flaecheTest)
{
    // The kind is tested first, so the plane test runs only for positions of that kind. The plane
    // handed to it may be null, and a test passed in here must cope with that: aufWand only
    // compares pointers, imGeschoss checks for null.
    return PositionenIm<T>(
        FALSE, [&](const CBasePosition& position)
        { return position.GetNameID() == nArt && flaecheTest(position.GetTraegerFlaeche()); });
}

// The members of the kinds that pass the test, by where they begin.
template <class Test>
std::vector<CHolz*> HoelzerMit(std::initializer_list<UINT> arten, BOOL bGenau, Test&& test)
{
    std::vector<CHolz*> hoelzer = HoelzerDerArten(arten, bGenau);
    // Filtering comes before sorting, so the sort key is read only for members that stay. The
    // erase keeps the remaining order, which leaves store order to decide between members that
    // begin at the same place.
    std::erase_if(hoelzer, [&](const CHolz* pHolz) { return !test(*pHolz); });
    return InNummernFolge(hoelzer, {KeyAchsAnfang});
}

// The positions of a division in list order.
std::vector<CBasePosition*> PositionenDerTeilung(const CTeilung* pTeilung)
{
    std::vector<CBasePosition*> positionen;
    // No division gives an empty list, so callers can pass on the result of a search or a failed
    // cast untested.
    if (!pTeilung)
        return positionen;
    const CTeilungsListe& liste = pTeilung->GetPositionen();
    // GetNext also moves the list position on, so an empty entry is skipped without stalling the
    // loop.
    for (POSITION knoten = liste.GetHeadPosition(); knoten;)
        if (CTeilungsPosition* pPosition = liste.GetNext(knoten))
            positionen.push_back(pPosition);
    return positionen;
}

// The carrier body's planes of the kind, in index order.
std::vector<CTraegerFlaeche*> TraegerFlaechenDerArt(int nArt)
{
    std::vector<CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    // Planes are counted from 1. Without a carrier body the condition fails at once and the list
    // stays empty.
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche && pFlaeche->GetArt() == nArt)
            flaechen.push_back(pFlaeche);
    return flaechen;
}
} // namespace

void CNummern::NummeriereWaendeUndDecken()
{
    // The mode is read once for all walls and picks one of two wall passes. The storey loops below
    // run in either mode, but NummeriereGeschoss returns at once while this numbering is active.
    const BOOL bHRB = IstHRBNummerierungAktiv();
    for (CTraegerFlaeche* pWand : TraegerFlaechenDerArt(CTraegerFlaeche::kArtWand))
    {
        if (bHRB)
            NummeriereHRB(pWand);
        else
            NummeriereWandMitPlatten(pWand);
    }
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    // Without a project the walls are already named by now, and only the storeys are left out.
    if (!pProjekt)
        return;
    CRefObjectArray<CGeschoss> geschosse(1);
    pProjekt->GetGeschosse(geschosse, FALSE);
    for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
        NummeriereGeschoss(geschosse.GetAt(i));
    // The array is reused for the second group of storeys; emptying it keeps the storeys of the
    // first query out of the second loop.
    geschosse.RemoveAll();
    pProjekt->GetHoehenschnittGeschosse(geschosse);
    for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
        NummeriereGeschoss(geschosse.GetAt(i));
}

void CNummern::NummeriereWand(CTraegerFlaeche* pWandFlaeche)
{
    if (!pWandFlaeche)
        return;
    const CString strLabel = EbenenLabel(pWandFlaeche);
    // Three tests decide what belongs to the wall. Positions must have exactly this plane as their
    // carrier. Opening members must lie in a wall and have this plane among their carrier planes.
    // User members and logs are matched by the plane's number alone.
    const auto aufWand = [pWandFlaeche](const CTraegerFlaeche* pFlaeche) { return pFlaeche == pWandFlaeche; };
    const auto wandHolz = [pWandFlaeche](const CHolz& holz)
    {
        return holz.IstInWand() && holz.HatTraegerFlaeche([pWandFlaeche](const CTraegerFlaeche& f)
                                                          { return &f == pWandFlaeche; });
    };
    const int nNummer = pWandFlaeche->GetNummer();
    const auto gleicheNummer = [nNummer](const CHolz& holz) { return holz.GetTraegerNummer() == nNummer; };

    NummerierePositionen(PositionenDerTeilung(FindePfostenTeilung(*pWandFlaeche)), strLabel, "PF", 2, 0);
    // The value returned by the sill pass is handed on to the "W" pass, and that one's to the "F"
    // pass. Their order therefore matters: moving one of the three changes the numbers of those
    // after it. The other passes of the wall start from 0.
    int nWand =
        NummerierePositionen(PositionenDerArt<CBasePosition>(IDS_KIND_SILL, aufWand), strLabel, "SR", 2, 0);
    nWand = NummeriereHoelzer(
        HoelzerMit({IDS_KIND_DOOR_LINTEL, IDS_KIND_DOOR_BOTTOM_PLATE, IDS_KIND_WINDOW_TRIMMER}, FALSE,
                   wandHolz),
        strLabel, "W", 3, nWand);
    NummeriereHoelzer(HoelzerMit({IDS_KIND_WINDOW_FILLING}, FALSE, wandHolz), strLabel, "F", 3, nWand);
    NummerierePositionen(PositionenDerArt<CGefachPosition>(IDS_KIND_WALL_BRACE, aufWand), strLabel, "KB", 2,
                         0);
    NummerierePositionen(PositionenDerArt<CGefachPosition>(IDS_KIND_STRUT, aufWand), strLabel, "ST", 2, 0);
    NummerierePositionen(PositionenDerArt<CGefachPosition>(IDS_KIND_NOG, aufWand), strLabel, "R", 2, 0);
    // Exact class only: members of a class derived from CHolz are left out, even if their kind
    // matches.
    NummeriereHoelzer(HoelzerMit({IDS_KIND_USER}, TRUE, gleicheNummer), strLabel, "FH", 3, 0);
    NummeriereHoelzer(HoelzerMit({IDS_KIND_LOG}, TRUE, gleicheNummer), strLabel, "BB", 3, 0);
}

void CNummern::NummeriereGeschoss(CGeschoss* pGeschoss)
{
    // This guard covers both storey loops of NummeriereWaendeUndDecken.
    if (!pGeschoss || IstHRBNummerierungAktiv())
        return;
    // All names of the storey share this label, with "00" in place of a plane part: a storey "EG"
    // gives "EG  /00/".
    const CString strLabel = GeschossTeil(pGeschoss->GetName()) + "/00/";
    const auto imGeschoss = [pGeschoss](const CTraegerFlaeche* pFlaeche)
    { return pFlaeche && pFlaeche->GetGeschoss() == pGeschoss; };

    // The joist counter lives outside the loop and runs on through all joist layers of the storey.
    // Since the label doesn't tell the layers apart, restarting it per layer would give the same
    // name twice.
    int nBalken = 0;
    int nBalkenlage = 0;
    for (CTraegerFlaeche* pFlaeche : TraegerFlaechenDerArt(CTraegerFlaeche::kArtBalkenlage))
    {
        if (!imGeschoss(pFlaeche))
            continue;
        nBalkenlage = pFlaeche->GetNummer();
        // A division of another class becomes null here and so contributes no positions.
        const auto* pTeilung = dynamic_cast<const CBalkenTeilung*>(FindeTeilungZuKennung(pFlaeche));
        nBalken = NummerierePositionen(PositionenDerTeilung(pTeilung), strLabel, "BA", 3, nBalken);
    }
    NummerierePositionen(PositionenDerArt<CKantenPosition>(IDS_KIND_EDGE_JOIST, imGeschoss), strLabel, "RB",
                         2, 0);
    NummerierePositionen(PositionenDerArt<CGefachPosition>(IDS_KIND_FREE_JOIST, imGeschoss), strLabel, "STI",
                         2, 0);
    // Both conditions are needed: a member of the storey that is in no joist layer, such as one in
    // a wall, must not get a ceiling name.
    const auto deckenHolz = [pGeschoss](const CHolz& holz)
    { return holz.IstInBalkenlage() && holz.GehoertZuGeschoss(pGeschoss); };
    NummeriereHoelzer(HoelzerMit({IDS_KIND_CHIMNEY_TRIMMER}, FALSE, deckenHolz), strLabel, "W", 3, 0);
    NummeriereHoelzer(HoelzerMit({IDS_KIND_CHIMNEY_FILLING}, FALSE, deckenHolz), strLabel, "F", 3, 0);
    NummeriereHoelzer(HoelzerMit({IDS_KIND_USER}, TRUE,
                                 [nBalkenlage](const CHolz& holz)
                                 { return holz.GetTraegerNummer() == nBalkenlage; }),
                      strLabel, "FH", 3, 0);
    // These positions are tested by their own storey, not by that of a carrier plane, so
    // PositionenIm is called directly and no kind is compared.
    NummerierePositionen(PositionenIm<CUnterzug_Geschoss_Position>(
                             FALSE, [pGeschoss](const CUnterzug_Geschoss_Position& position)
                             { return position.GetGeschoss() == pGeschoss; }),
                         strLabel, "UZ", 2, 0);
}
