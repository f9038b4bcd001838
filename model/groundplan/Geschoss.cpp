/*
 * Builds and copies storeys and answers questions about their ground plans, walls, carrier planes
 * and CAD objects. The wall queries all start from the list of ground plans: collecting walks run
 * from the last to the first, while side numbers count from the first, so a place in a collected
 * array need not be the side's number. Places count from 1, and 0 or null means not found.
 * Collected items are appended to the caller's array, which is not emptied first. Carrier planes
 * are not held here but picked out of the building's carrier body.
 */
#include "model/groundplan/Geschoss.h"

#include "core/iter/FeldSchleifen.h"
#include "geometry/ObjKante.h"
#include "model/cad/CadObjekte.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/trusses/TreppenMultiPlane.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CGeschoss, CDataBaseObject, VERSIONABLE_SCHEMA | 16)

namespace
{
constexpr int kArtWand = 5;
constexpr int kArtBalkenlage = 6;
} // namespace

CString DachgrundName()
{
    return LoadLanguageString(IDS_DACHGRUND);
}

// The heights object exists from construction on, so the other code can set and read heights
// without making it first.
CGeschoss::CGeschoss() : m_pWandhoehe(new CWandhoehe) {}

CGeschoss::CGeschoss(const CString& name, double dUntereHoehe, double dDeckenstaerke, double dWandhoehe,
                     double dInnenwandhoehe)
    : CGeschoss()
{
    m_Name = name;
    // The roof ground is recognised by comparing with the name in the current language, so the
    // same name under another language can give an ordinary storey.
    m_bDachgrund = name == DachgrundName();
    m_pWandhoehe->SetUntereHoehe(dUntereHoehe);
    m_pWandhoehe->SetDeckenstaerke(dDeckenstaerke);
    m_pWandhoehe->SetWandhoehe(dWandhoehe);
    m_pWandhoehe->SetInnenwandhoehe(dInnenwandhoehe);
}

// The base class starts afresh instead of being copied. The heights are copied into an object of
// the new storey, so changing them in one leaves the other alone. CAD objects, stair bodies and
// computed wall faces are not taken along.
CGeschoss::CGeschoss(const CGeschoss& quelle) : CDataBaseObject(), m_pWandhoehe(new CWandhoehe)
{
    m_Name = quelle.m_Name;
    m_bDachgrund = quelle.m_bDachgrund;
    m_AussenwandTyp = quelle.m_AussenwandTyp;
    m_InnenwandTyp = quelle.m_InnenwandTyp;
    if (quelle.m_pWandhoehe)
        m_pWandhoehe->Kopieren(*quelle.m_pWandhoehe);
    m_bBearbeiten = quelle.m_bBearbeiten;
    m_bAnzeigen = quelle.m_bAnzeigen;
    VomErsten(quelle.m_HausGruende,
              [this](CHausGrund& hausGrund) { m_HausGruende.Add(new CHausGrund(hausGrund, this, FALSE, FALSE)); });
    KopiereBoeden(quelle);
    m_Kanten.Append(quelle.m_Kanten);
}

CGeschoss::~CGeschoss()
{
    // The services hear of the deletion first, while the storey still has its contents.
    CGesamtBerechnungsDienste::Get().MeldeGeschoss(this, CGesamtBerechnungsDienste::kGeloescht);
    m_CadObjekte.RemoveAll();
    EntferneBoeden();
}

// ----- Queries

int CGeschoss::GetHausGruende(CRefObjectArray<CHausGrund>& hausGruende) const
{
    // The answer is the number of ground plans in the storey, whatever the array held before.
    hausGruende.Append(m_HausGruende);
    return GetAnzahlHausGruende();
}

CHausGrund* CGeschoss::GetHausGrund(int n) const
{
    // The range check lets callers pass 0 for "not found" and get null.
    return n >= 1 && n <= GetAnzahlHausGruende() ? m_HausGruende.GetAt(n) : nullptr;
}

int CGeschoss::GetHausseiten(CRefObjectArray<CWand>& waende, BOOL bGaupen, BOOL bBoeden) const
{
    VomLetzten(m_HausGruende,
               [&](CHausGrund& hausGrund)
               {
                   hausGrund.GetHausseiten(waende);
                   // This leaves only the step for this ground plan; the walk goes on with the
                   // next one.
                   if (!m_bDachgrund || !bGaupen)
                       return;
                   for (int i = 1; i <= hausGrund.GetAnzahlHausseiten(); ++i)
                       if (const CWand* pSeite = hausGrund.GetHausseite(i))
                           for (int d = 1; d <= pSeite->GetGaupenAnzahl(); ++d)
                               if (const CHausGrund* pGaupe = pSeite->GetGaupenGrundriss(d))
                                   pGaupe->GetHausseiten(waende);
               });
    if (bBoeden)
        SammleBodenHausseiten(waende);
    // Walls already in the array when the call began are counted too.
    return static_cast<int>(waende.GetSize());
}

int CGeschoss::GetInnenwaende(CRefObjectArray<CWand>& waende) const
{
    VomLetzten(m_HausGruende, [&](CHausGrund& hausGrund) { hausGrund.GetInnenwaende(waende); });
    return static_cast<int>(waende.GetSize());
}

void CGeschoss::GetHausseitenUndInnenwaende(CRefObjectArray<CWand>& hausseiten,
                                            CRefObjectArray<CWand>& innenwaende) const
{
    GetHausseiten(hausseiten, FALSE, FALSE);
    GetInnenwaende(innenwaende);
}

// Sides come first and inner walls after them; the answer of the second call is the size of the
// whole array and so covers both.
int CGeschoss::GetAlleWaende(CRefObjectArray<CWand>& waende, BOOL bGaupen, BOOL bBoeden) const
{
    GetHausseiten(waende, bGaupen, bBoeden);
    return GetInnenwaende(waende);
}

void CGeschoss::GetInnenwaendeSortiert(CRefObjectArray<CWand>& waende) const
{
    // Sorting happens apart from the caller's array, so walls already in it keep their places. The
    // local array also holds the walls while plain pointers are sorted.
    CRefObjectArray<CWand> innenwaende;
    GetInnenwaende(innenwaende);
    std::vector<CWand*> sortiert;
    VomErsten(innenwaende, [&](CWand& wand) { sortiert.push_back(&wand); });
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const CWand* a, const CWand* b) { return a->m_nNummer < b->m_nNummer; });
    for (CWand* pWand : sortiert)
        waende.Add(pWand);
}

int CGeschoss::GetAnzahlHausseiten() const
{
    int nAnzahl = 0;
    VomErsten(m_HausGruende, [&](CHausGrund& hausGrund) { nAnzahl += hausGrund.GetAnzahlHausseiten(); });
    return nAnzahl;
}

BOOL CGeschoss::HatHausseiten() const
{
    BOOL bHat = FALSE;
    VomLetzten(m_HausGruende, [&](CHausGrund& hausGrund) { bHat = bHat || hausGrund.GetAnzahlHausseiten() > 0; });
    return bHat;
}

BOOL CGeschoss::HatGueltigenHausGrund() const
{
    BOOL bHat = FALSE;
    VomLetzten(m_HausGruende, [&](CHausGrund& hausGrund) { bHat = bHat || !hausGrund.IsUngueltig(); });
    return bHat;
}

// With ground plans of 4 and 6 sides, number 7 is past the first, becomes 3, and names side 3 of
// the second.
CWand* CGeschoss::GetHausseite(int n) const
{
    // Without this check 0 or a negative number would pass the comparison with the first ground
    // plan's count.
    if (n < 1)
        return nullptr;
    for (int g = 1; g <= GetAnzahlHausGruende(); ++g)
    {
        const CHausGrund* pHausGrund = GetHausGrund(g);
        const int nAnzahl = pHausGrund ? pHausGrund->GetAnzahlHausseiten() : 0;
        if (n <= nAnzahl)
            return pHausGrund->GetHausseite(n);
        n -= nAnzahl;
    }
    return nullptr;
}

// Side 3 of the second ground plan, behind one with 4 sides, gives 4 + 3 = 7, which GetHausseite
// turns back into the same side. A null side or one without a ground plan gives 0.
int CGeschoss::GetHausseitenNummer(const CWand* pSeite) const
{
    const CHausGrund* pHausGrund = pSeite ? pSeite->GetHausGrund() : nullptr;
    if (!pHausGrund)
        return 0;
    int nNummer = 0;
    for (int g = 1; g < pHausGrund->GetNummer(); ++g)
        if (const CHausGrund* pDavor = GetHausGrund(g))
            nNummer += pDavor->GetAnzahlHausseiten();
    return nNummer + pHausGrund->FindeHausseite(pSeite);
}

CHausGrund* CGeschoss::GetHausGrundVonSeite(const CWand* pSeite) const
{
    const CSeitenFund fund = FindeHausseite(pSeite);
    // A dormer's side is found together with the ground plan that carries the dormer, but does not
    // belong to it, hence null. For a wall not found the index is 0, which also gives null.
    return fund.pGaupe ? nullptr : GetHausGrund(fund.nHausGrund);
}

int CGeschoss::FindeHausGrund(const CHausGrund* pHausGrund) const
{
    for (int g = GetAnzahlHausGruende(); g >= 1; --g)
        if (GetHausGrund(g) == pHausGrund)
            return g;
    return 0;
}

// The search runs backwards and looks into a side's dormers right after the side itself. A null
// side counts as having no dormers.
CGeschoss::CSeitenFund CGeschoss::FindeHausseite(const CWand* pWand) const
{
    for (int g = GetAnzahlHausGruende(); g >= 1; --g)
    {
        const CHausGrund* pHausGrund = GetHausGrund(g);
        if (!pHausGrund)
            continue;
        for (int s = pHausGrund->GetAnzahlHausseiten(); s >= 1; --s)
        {
            const CWand* pSeite = pHausGrund->GetHausseite(s);
            if (pSeite == pWand)
                return {g, s, nullptr};
            for (int d = pSeite ? pSeite->GetGaupenAnzahl() : 0; d >= 1; --d)
                if (CHausGrund* pGaupe = pSeite->GetGaupenGrundriss(d))
                    if (const int nSeite = pGaupe->FindeHausseite(pWand))
                        return {g, nSeite, pGaupe};
        }
    }
    return {};
}

int CGeschoss::GetWandIndex(const CWand* pWand) const
{
    int nDavor = 0;
    for (int g = 1; g <= GetAnzahlHausGruende(); ++g)
        if (const CHausGrund* pHausGrund = GetHausGrund(g))
        {
            if (const int nSeite = pHausGrund->FindeHausseite(pWand))
                return nDavor + nSeite;
            nDavor += pHausGrund->GetAnzahlHausseiten();
        }
    // By now nDavor counts all house sides. With 10 sides and inner walls numbered 15 and 12, wall
    // 12 is at 11 and wall 15 at 12.
    CRefObjectArray<CWand> innenwaende;
    GetInnenwaendeSortiert(innenwaende);
    const int nInnen = innenwaende.Find(pWand);
    return nInnen >= 1 ? nDavor + nInnen : 0;
}

// House sides are looked at before inner walls, so a side wins if both have the number. Walls of
// dormers and floors are not searched.
CWand* CGeschoss::GetWandMitNummer(int nNummer) const
{
    CRefObjectArray<CWand> waende;
    GetAlleWaende(waende, FALSE, FALSE);
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
        if (waende.GetAt(i)->m_nNummer == nNummer)
            return waende.GetAt(i);
    return nullptr;
}

int CGeschoss::GetTraegerFlaechen(CRefObjectArray<CTraegerFlaeche>& flaechen, BOOL bDach, BOOL bWand,
                                  BOOL bBalkenlage) const
{
    // The body covers more than this storey, so planes of other storeys are passed over. Without a
    // body nothing is appended.
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        {
            CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
            if (!pFlaeche || pFlaeche->GetGeschoss() != this)
                continue;
            const int nArt = pFlaeche->GetArt();
            if ((bDach && pFlaeche->IsDachflaeche()) || (bWand && nArt == kArtWand) ||
                (bBalkenlage && nArt == kArtBalkenlage))
                flaechen.Add(pFlaeche);
        }
    return static_cast<int>(flaechen.GetSize());
}

BOOL CGeschoss::HatWandTraeger() const
{
    // The array must start empty, because the answer counts everything in it.
    CRefObjectArray<CTraegerFlaeche> flaechen;
    return GetTraegerFlaechen(flaechen, FALSE, TRUE, FALSE) > 0;
}

BOOL CGeschoss::HatBalkenlage() const
{
    CRefObjectArray<CTraegerFlaeche> flaechen;
    return GetTraegerFlaechen(flaechen, FALSE, FALSE, TRUE) > 0;
}

int CGeschoss::GetCadObjekte(CRefObjectArray<CGOCadObj>& objekte) const
{
    objekte.Append(m_CadObjekte);
    return static_cast<int>(m_CadObjekte.GetSize());
}

// The search runs from the end and stops at the first match, so an object entered twice loses only
// its last entry.
BOOL CGeschoss::RemoveCadObjekt(CGOCadObj* pObjekt)
{
    for (int i = m_CadObjekte.GetUpperBound(); i >= m_CadObjekte.m_nBase; --i)
        if (m_CadObjekte.GetAt(i) == pObjekt)
        {
            m_CadObjekte.RemoveAt(i);
            return TRUE;
        }
    return FALSE;
}

int CGeschoss::GetKanten(CObjKanteArray& kanten) const
{
    kanten.Append(m_Kanten);
    return static_cast<int>(m_Kanten.GetSize());
}

void CGeschoss::AddKanten(const CObjKanteArray& kanten)
{
    m_Kanten.Append(kanten);
}

CWandhoehe* CGeschoss::GetWandhoehe() const
{
    return m_pWandhoehe;
}

// Storeys are compared by name, not by identity, and the project is that of the active sheet,
// which GetGeschosseImBereich does not use for its own list.
BOOL CGeschoss::IstHoehenschnitt() const
{
    const CBauvorhaben* pProjekt = CGrundrissUmgebung::Get().GetBlattBauvorhaben();
    if (!pProjekt)
        return FALSE;
    CRefObjectArray<CGeschoss> schnitte;
    pProjekt->GetHoehenschnittGeschosse(schnitte);
    for (int i = schnitte.m_nBase; i <= schnitte.GetUpperBound(); ++i)
        if (schnitte.GetAt(i)->GetName() == m_Name)
            return TRUE;
    return FALSE;
}

void CGeschoss::GetGeschosseImBereich(CRefObjectArray<CGeschoss>& geschosse) const
{
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    if (!pProjekt)
        return;
    const double dUnten = m_pWandhoehe->GetUntereHoehe();
    // With a lower height of 0 and a wall height of 2.5 the upper limit is 3.5, so a storey that
    // begins slightly above the walls still counts.
    const double dOben = dUnten + m_pWandhoehe->GetWandhoehe() + 1.0;
    const BOOL bHoehenschnitt = IstHoehenschnitt();
    CRefObjectArray<CGeschoss> alle;
    pProjekt->GetGeschosse(alle, TRUE);
    VomErsten(alle,
              [&](CGeschoss& geschoss)
              {
                  if (&geschoss == this || geschoss.IsDachgrund())
                      return;
                  const double h = geschoss.GetWandhoehe()->GetUntereHoehe();
                  // The margin of 0.1 keeps out storeys that begin at the same height. A height
                  // section has no upper limit and takes every storey above it except the roof
                  // ground.
                  if (h > dUnten + 0.1 && (bHoehenschnitt || h < dOben))
                      geschosse.Add(&geschoss);
              });
}
