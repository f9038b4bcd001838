/*
 * Turns the page's choices into the floor and wall bodies of the list and sets the header around
 * either one. For each floor or wall, the members of the wanted kinds are gathered into one array,
 * which is then run through a constant table of blocks. Gathering decides which members are listed
 * and the table decides their order, so a new kind needs a place in both. One heading object per
 * floor or wall is handed down to every writer, so that whichever block has output first writes
 * it.
 */
#include "dialogs/lists/HrbListeInhalt.h"

#include "core/ProgramExceptions.h"
#include "dialogs/lists/HrbListeBloecke.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/members/HoelzerSammeln.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SettingsIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <span>

namespace
{
// A block of the floors or walls: the member test's value, the writer and the block's title.
enum class EBlock
{
    Art,
    Schwelle,
    KantenSchwelle
};
// The test named by block reads nWert as a member kind or as a sill kind. The title is kept apart
// because it can differ: the joist row tests IDS_KIND_JOIST but is headed IDS_HRBLISTE_BALKEN.
struct SBlock
{
    EBlock block;
    int nWert;
    UINT nTitelId;
};

constexpr SBlock kBodenBloecke[] = {
    {EBlock::Art, IDS_KIND_JOIST, IDS_HRBLISTE_BALKEN},
    {EBlock::Art, IDS_KIND_WALL_TRIMMER, IDS_KIND_WALL_TRIMMER},
    {EBlock::Art, IDS_KIND_FILLING, IDS_KIND_FILLING},
    {EBlock::Art, IDS_KIND_EDGE_JOIST, IDS_HM_PAGE_EDGE_JOISTS},
    {EBlock::Art, IDS_KIND_FREE_JOIST, IDS_HRBLISTE_STICHE},
};

// The order of the rows is the order of the output. Sills need several rows because they are all
// gathered under IDS_KIND_SILL and are told apart only here, by the block tests.
constexpr SBlock kWandBloecke[] = {
    {EBlock::Art, IDS_KIND_STUD, IDS_KIND_STUD},
    {EBlock::Art, IDS_KIND_CORNER_STUD, IDS_KIND_CORNER_STUD},
    {EBlock::Art, IDS_KIND_WINDOW_FILLING, IDS_KIND_WINDOW_FILLING},
    {EBlock::Art, IDS_KIND_DOOR_FILLING, IDS_KIND_DOOR_FILLING},
    {EBlock::Art, IDS_KIND_DOOR_BOTTOM_PLATE, IDS_KIND_DOOR_BOTTOM_PLATE},
    {EBlock::Art, IDS_KIND_DOOR_LINTEL, IDS_KIND_DOOR_LINTEL},
    {EBlock::Art, IDS_KIND_WINDOW_TRIMMER, IDS_KIND_WINDOW_TRIMMER},
    {EBlock::Schwelle, IDS_SCHWELLE_UNTEN_1, IDS_SCHWELLE_UNTEN_1},
    {EBlock::Schwelle, IDS_SCHWELLE_UNTEN_2, IDS_SCHWELLE_UNTEN_2},
    {EBlock::Schwelle, IDS_RAEHM_1, IDS_RAEHM_1},
    {EBlock::Schwelle, IDS_RAEHM_2, IDS_RAEHM_2},
    {EBlock::KantenSchwelle, IDS_KIND_SILL, IDS_HRBLISTE_SCHRAEGE_SCHWELLEN},
    {EBlock::Schwelle, IDS_KIND_UNKNOWN, IDS_KIND_SILL},
    {EBlock::Art, IDS_KIND_STRUT, IDS_KIND_STRUT},
    {EBlock::Art, IDS_KIND_NOG, IDS_KIND_NOG},
    {EBlock::Art, IDS_KIND_WALL_BRACE, IDS_KIND_WALL_BRACE},
    {EBlock::Art, IDS_KIND_INSTALLATION_LAYER, IDS_KIND_INSTALLATION_LAYER},
    {EBlock::Art, IDS_KIND_WALL_LATHING, IDS_HRBLISTE_LATTUNG},
    {EBlock::Art, IDS_KIND_LOG, IDS_KIND_LOG},
    {EBlock::Art, IDS_KIND_BOARDING, IDS_HRBLISTE_SCHALBRETTER},
    {EBlock::Art, IDS_KIND_FACADE, IDS_KIND_FACADE},
};

// Every block is given the whole collection, so a member taken by one row is still there for the
// tests of the next. A row that no member passes writes no title.
void SchreibeBloecke(CHrbListText& datei, const CRefObjectArray<CHolz>& hoelzer,
                     std::span<const SBlock> bloecke, CHrbUeberschrift& ueberschrift, bool bLaufendeMeter)
{
    for (const SBlock& b : bloecke)
    {
        const HrbPasst passt = b.block == EBlock::Art        ? HrbVonArt(b.nWert)
                               : b.block == EBlock::Schwelle ? HrbSchwelleVonArt(b.nWert)
                                                             : HrbKantenSchwelleVonArt(b.nWert);
        SchreibeHoelzer(datei, hoelzer, passt, b.nTitelId, ueberschrift, bLaufendeMeter);
    }
}

// The text must take a string and then a long, in that order. The cast is needed because a
// variadic call does not convert a CString to a character pointer.
CString Format(UINT nTextId, const CString& name, long nNummer)
{
    CString text;
    text.Format(LoadLanguageString(nTextId), static_cast<LPCTSTR>(name), nNummer);
    return text;
}

template <class T> CString GeschossName(const T& teil)
{
    const CGeschoss* pGeschoss = teil.GetGeschoss();
    return pGeschoss ? pGeschoss->GetName() : CString();
}

// The lower wall height of the wall's storey, by which the walls are ordered.
double UntereHoehe(const CWand& wand)
{
    const CGeschoss* pGeschoss = wand.GetGeschoss();
    const CWandhoehe* pHoehen = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    // A missing storey and a storey without heights both leave pHoehen null, so this one test
    // covers them.
    if (!pHoehen)
        ThrowLanguageText(IDS_HRBLISTE_KEINE_WANDHOEHEN);
    return pHoehen->GetUntereHoehe();
}
} // namespace

int HrbBoedenDesGeschosses(const CGeschoss& geschoss, bool bMassiv, bool bHolz,
                           CRefObjectArray<CBoden>& boeden)
{
    // GetBoeden takes bHolz before bMassiv, the reverse of the parameters here; swapped flags
    // would still compile.
    return geschoss.GetBoeden(boeden, bHolz, FALSE, bMassiv);
}

int HrbWaendeDesGeschosses(const CGeschoss& geschoss, bool bInnenwaende, bool bHausseiten,
                           CRefObjectArray<CWand>& waende)
{
    if (bInnenwaende && bHausseiten)
        return geschoss.GetAlleWaende(waende, FALSE, FALSE);
    return bInnenwaende ? geschoss.GetInnenwaende(waende) : geschoss.GetHausseiten(waende, FALSE, FALSE);
}

// Finds the carrier planes with the floor's own address as the key and gathers from all of them
// before writing, so that equal cross-sections on different planes fall into one group. A floor
// without an entry writes nothing, not even its heading.
void SchreibeBoden(CHrbListText& datei, const CBoden& boden, CHrbUeberschrift& ueberschrift,
                   const SHrbBodenWahl& wahl)
{
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    const CTraegerPtrArray* pFlaechen = pKoerper ? pKoerper->FindKennungsListe(&boden) : nullptr;
    if (!pFlaechen)
        return;
    CRefObjectArray<CHolz> hoelzer;
    for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i);
        if (wahl.bAlleHoelzer || wahl.bBalken)
            for (const int nArt : {IDS_KIND_JOIST, IDS_KIND_WALL_TRIMMER, IDS_KIND_FILLING})
                SammleHoelzerDerFlaeche(pFlaeche, nArt, hoelzer);
        if (wahl.bAlleHoelzer || wahl.bRandbalken)
            SammleHoelzerDerFlaeche(pFlaeche, IDS_KIND_EDGE_JOIST, hoelzer);
        if (wahl.bAlleHoelzer || wahl.bStiche)
            SammleHoelzerDerFlaeche(pFlaeche, IDS_KIND_FREE_JOIST, hoelzer);
    }
    SchreibeBloecke(datei, hoelzer, kBodenBloecke, ueberschrift, wahl.bLaufendeMeter);
}

void SchreibeBodenInhalt(CHrbListText& datei, const CBauvorhaben& projekt, const SHrbBodenWahl& wahl)
{
    // Each floor needs a new heading object, since it remembers having been written; a shared one
    // would stand only above the first floor with output. A floor without a storey gets an empty
    // name and the number 0.
    const auto schreibeMitKopf = [&](const CRefObjectArray<CBoden>& boeden)
    {
        for (int i = boeden.m_nBase; i <= boeden.GetUpperBound(); ++i)
        {
            const CBoden& boden = *boeden.GetAt(i);
            const CGeschoss* pGeschoss = boden.GetGeschoss();
            CHrbUeberschrift kopf(Format(IDS_HRBLISTE_BODEN_KOPF, GeschossName(boden),
                                         pGeschoss ? pGeschoss->GetBodenIndex(&boden) : 0));
            SchreibeBoden(datei, boden, kopf, wahl);
        }
    };
    switch (wahl.umfang)
    {
    case EHrbUmfang::Projekt:
    {
        CRefObjectArray<CBoden> boeden;
        projekt.GetBoeden(boeden, TRUE, wahl.bHolz, FALSE, wahl.bMassiv);
        schreibeMitKopf(boeden);
        break;
    }
    case EHrbUmfang::Geschosse:
        for (const CGeschoss* pGeschoss : wahl.geschosse)
        {
            CRefObjectArray<CBoden> boeden;
            HrbBoedenDesGeschosses(*pGeschoss, wahl.bMassiv, wahl.bHolz, boeden);
            schreibeMitKopf(boeden);
        }
        break;
    case EHrbUmfang::Auswahl:
        for (const CBoden* pBoden : wahl.boeden)
        {
            CHrbUeberschrift ohneKopf;
            SchreibeBoden(datei, *pBoden, ohneKopf, wahl);
        }
        break;
    }
}

// Writes the members first and the layers after them, so a wall without layers still has its
// timber listed. bAlleHoelzer overrides the single choices and adds struts, nogs and wall braces,
// which have no choice of their own.
void SchreibeWand(CHrbListText& datei, CWand& wand, CHrbUeberschrift& ueberschrift, const SHrbWandWahl& wahl)
{
    const bool bAlle = wahl.bAlleHoelzer;
    CRefObjectArray<CHolz> hoelzer;
    const auto sammle = [&](std::initializer_list<int> arten)
    {
        for (const int nArt : arten)
            SammleWandHoelzer(&wand, nArt, hoelzer);
    };
    if (bAlle || wahl.bPfosten)
        sammle({IDS_KIND_STUD, IDS_KIND_CORNER_STUD, IDS_KIND_WINDOW_FILLING, IDS_KIND_DOOR_FILLING,
                IDS_KIND_DOOR_BOTTOM_PLATE, IDS_KIND_DOOR_LINTEL, IDS_KIND_WINDOW_TRIMMER});
    if (bAlle)
        sammle({IDS_KIND_STRUT, IDS_KIND_NOG, IDS_KIND_WALL_BRACE});
    // Skipped when a wider choice already gathers all sills, since the first lower sill would then
    // be in the array twice and be counted twice. Gathering knows only IDS_KIND_SILL, so the sills
    // go into an array of their own and the matching ones are carried over.
    if (wahl.bErsteSchwelle && !bAlle && !wahl.bSchwellenRaehm)
    {
        CRefObjectArray<CHolz> schwellen;
        SammleWandHoelzer(&wand, IDS_KIND_SILL, schwellen);
        const HrbPasst ersteSchwelle = HrbSchwelleVonArt(IDS_SCHWELLE_UNTEN_1);
        for (int i = schwellen.m_nBase; i <= schwellen.GetUpperBound(); ++i)
            if (ersteSchwelle(*schwellen.GetAt(i)))
                hoelzer.Add(schwellen.GetAt(i));
    }
    if (bAlle || wahl.bSchwellenRaehm)
        sammle({IDS_KIND_SILL});
    if (bAlle || wahl.bInstEbene)
        sammle({IDS_KIND_INSTALLATION_LAYER});
    if (bAlle || wahl.bLattung)
        sammle({IDS_KIND_WALL_LATHING});
    if (bAlle || wahl.bBohlen)
        sammle({IDS_KIND_LOG});
    if (bAlle || wahl.bFassade)
        sammle({IDS_KIND_FACADE});
    if (bAlle || wahl.bSchalung)
        sammle({IDS_KIND_BOARDING});
    SchreibeBloecke(datei, hoelzer, kWandBloecke, ueberschrift, wahl.bLaufendeMeter);

    CSchichten* pSchichten = wand.GetSchichten();
    if (!pSchichten)
        return;
    if (bAlle || wahl.bPlatten)
        SchreibePlatten(datei, *pSchichten, ueberschrift, wahl.bLaufendeMeter);
    // Insulation and boarding layers are written as areas, so they appear only in the
    // running-metre form.
    if (!wahl.bLaufendeMeter)
        return;
    if (bAlle || wahl.bDaemmung)
        SchreibeDaemmung(datei, *pSchichten, ueberschrift);
    if (bAlle || wahl.bSchalung)
        SchreibeSchalung(datei, *pSchichten, ueberschrift);
}

// Sorts by repeated selection: pAktuell is the storey being worked off, and each pass writes and
// removes its lowest-numbered wall. Given walls 2 and 1 of a storey at 0.0 and wall 1 of one at
// 2.8, it writes 1 and 2 of the lower storey, finds no further match, clears pAktuell, and the
// next scan picks the storey at 2.8.
void SchreibeWaende(CHrbListText& datei, CRefObjectArray<CWand>& waende, const SHrbWandWahl& wahl)
{
    const CGeschoss* pAktuell = nullptr;
    while (waende.GetSize() > 0)
    {
        // The scan reads the height of every remaining wall, so a wall without heights raises its
        // exception before any wall of the array is written. At equal heights the storey met first
        // stays, as only a strictly lower one replaces it.
        if (!pAktuell)
        {
            double dTiefste = 0.0;
            for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
            {
                const CWand& wand = *waende.GetAt(i);
                const double dHoehe = UntereHoehe(wand);
                if (!pAktuell || dHoehe < dTiefste)
                {
                    pAktuell = wand.GetGeschoss();
                    dTiefste = dHoehe;
                }
            }
        }
        // One below the base means that no wall is found yet, whatever index the array starts at.
        int nNaechste = waende.m_nBase - 1;
        for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
            if (waende.GetAt(i)->GetGeschoss() == pAktuell &&
                (nNaechste < waende.m_nBase ||
                 waende.GetAt(i)->GetNummer() < waende.GetAt(nNaechste)->GetNummer()))
                nNaechste = i;
        if (nNaechste < waende.m_nBase)
        {
            pAktuell = nullptr;
            continue;
        }
        CWand& wand = *waende.GetAt(nNaechste);
        CHrbUeberschrift kopf(Format(IDS_HRBLISTE_WAND_KOPF, pAktuell->GetName(), wand.GetNummer()));
        SchreibeWand(datei, wand, kopf, wahl);
        waende.RemoveAt(nNaechste);
    }
}

void SchreibeWandInhalt(CHrbListText& datei, const CBauvorhaben& projekt, const SHrbWandWahl& wahl)
{
    switch (wahl.umfang)
    {
    case EHrbUmfang::Projekt:
    {
        CRefObjectArray<CWand> waende;
        if (wahl.bInnenwaende && wahl.bHausseiten)
            projekt.GetAlleWaende(waende, FALSE, FALSE);
        else if (wahl.bInnenwaende)
            projekt.GetInnenwaende(waende);
        else
            projekt.GetHausseiten(waende, FALSE, FALSE);
        SchreibeWaende(datei, waende, wahl);
        break;
    }
    case EHrbUmfang::Geschosse:
        for (const CGeschoss* pGeschoss : wahl.geschosse)
        {
            CRefObjectArray<CWand> waende;
            HrbWaendeDesGeschosses(*pGeschoss, wahl.bInnenwaende, wahl.bHausseiten, waende);
            SchreibeWaende(datei, waende, wahl);
        }
        break;
    case EHrbUmfang::Auswahl:
        // Chosen walls bypass SchreibeWaende: they keep the order of the choice and need no wall
        // heights.
        for (CWand* pWand : wahl.waende)
        {
            CHrbUeberschrift kopf(
                Format(IDS_HRBLISTE_GEWAEHLTE_WAND_KOPF, GeschossName(*pWand), pWand->GetNummer()));
            SchreibeWand(datei, *pWand, kopf, wahl);
        }
        break;
    }
}

void SchreibeListe(CHrbListText& datei, const CString& strPfad, const CString& strUmfang,
                   const std::function<void(CHrbListText&)>& schreibeInhalt)
{
    // Centres the path in 70 columns, counting two characters more than it has: 28 characters give
    // (70 - 30) / 2 = 20 blanks. A path of 80 gives -6, which is raised to 0 because a repeat
    // count must not be negative.
    const int nEinzug = (70 - (strPfad.GetLength() + 2)) / 2;
    datei.Schreibe(CString(' ', std::max(nEinzug, 0)) + strPfad + "\n\n");
    datei.Schreibe(LoadLanguageString(IDS_HRBLISTE_UEBERSCHRIFT) + " / " + strUmfang + "\n");
    datei.Schreibe(CString('-', 62) + "\n\n");
    schreibeInhalt(datei);
}
