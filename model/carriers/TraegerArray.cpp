/*
 * Takes over, measures, sorts and recombines carrier planes held in an array. For the planar
 * booleans the planes go into plain lists, and the resulting areas become new planes in a separate
 * array before the old ones are dropped, so that the target may be an operand as well. A boolean
 * that fails is noted and leaves the target as it stood. Null entries are skipped in measuring and
 * listing, but sorting needs a plane in every place.
 */
#include "model/carriers/TraegerArray.h"

#include "core/ProgramExceptions.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include <algorithm>
#include <cmath>

void CTraegerArray::Uebernehme(const CRefObjectArray<CTraegerFlaeche>& quelle, BOOL bKopie)
{
    for (int i = quelle.m_nBase; i <= quelle.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pQuelle = quelle.GetAt(i);
        // A null entry is appended as null even when copies are wanted, so that the planes keep
        // their places relative to each other.
        if (!bKopie || !pQuelle)
        {
            Add(pQuelle);
            continue;
        }
        CRefPointer<CTraegerFlaeche> pKopie(new CTraegerFlaeche);
        pKopie->Kopieren(*pQuelle);
        Add(pKopie);
    }
}

double CTraegerArray::GetInhalt() const
{
    double dSumme = 0.0;
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
        if (CTraegerFlaeche* pFlaeche = GetAt(i))
            dSumme += pFlaeche->BerechneInhalt();
    return dSumme;
}

// The outer curve is recognised by its pointer and its signed area taken as an amount, so that the
// sense of rotation does not matter. An outline of 10 by 8 with a hole of 2 by 3 gives 80 here and
// 74 in GetInhalt.
double CTraegerArray::GetAussenInhalt() const
{
    double dSumme = 0.0;
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = GetAt(i))
            for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
                if (pFlaeche->GetKurve(k) == pFlaeche->GetAussenKurve())
                    dSumme += std::fabs(pFlaeche->KurvenInhalt(k));
    return dSumme;
}

namespace
{
// Widens [dMin, dMax] by [dVon, dBis]; the first range sets it.
void Erweitere(bool bErster, double& dMin, double& dMax, double dVon, double dBis)
{
    // The first range replaces whatever the caller's variables held. With 0 in both, the ranges 3
    // to 5 and 2 to 4 give 2 to 5; without the flag the 0 would stay as the minimum.
    dMin = bErster ? dVon : std::min(dMin, dVon);
    dMax = bErster ? dBis : std::max(dMax, dBis);
}
} // namespace

BOOL CTraegerArray::GetAbstandsBereich(double& dMin, double& dMax, const CEbene& e) const
{
    bool bGefunden = false;
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
    {
        double dVon = 0.0, dBis = 0.0;
        if (const CTraegerFlaeche* pFlaeche = GetAt(i);
            pFlaeche && pFlaeche->GetAbstandsBereich(e, dVon, dBis))
        {
            Erweitere(!bGefunden, dMin, dMax, dVon, dBis);
            bGefunden = true;
        }
    }
    return bGefunden ? TRUE : FALSE;
}

BOOL CTraegerArray::GetAusdehnung(double& dXMin, double& dXMax, double& dYMin, double& dYMax) const
{
    const CPunkt ursprung = m_pBezugsFlaeche ? m_pBezugsFlaeche->GetBezugspunkt() : CPunkt(0.0, 0.0, 0.0);
    dXMin = dXMax = dYMin = dYMax = 0.0;
    bool bGefunden = false;
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
    {
        double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
        if (const CTraegerFlaeche* pFlaeche = GetAt(i);
            pFlaeche && pFlaeche->GetAusdehnung(x0, x1, y0, y1, &ursprung))
        {
            Erweitere(!bGefunden, dXMin, dXMax, x0, x1);
            Erweitere(!bGefunden, dYMin, dYMax, y0, y1);
            // Set only after both axes are widened, since both calls must still see that this is
            // the first range.
            bGefunden = true;
        }
    }
    return bGefunden ? TRUE : FALSE;
}

void CTraegerArray::SortiereNachRichtung(const CPunkt& richtung)
{
    // Computes the centroid anew at each call, because a swap changes which plane stands at i.
    const auto produkt = [&](int i)
    {
        CPunkt schwerpunkt;
        GetAt(i)->GetSchwerpunkt(schwerpunkt);
        return schwerpunkt.Skalarprodukt(richtung);
    };
    // After each inner loop position i holds the smallest product of the rest: 3, 1, 2 becomes 1,
    // 3, 2 and then 1, 2, 3. An empty array or a single plane passes without a comparison.
    for (int i = m_nBase; i < GetUpperBound(); ++i)
        for (int j = i + 1; j <= GetUpperBound(); ++j)
            if (produkt(j) < produkt(i))
                Swap(i, j);
}

// ---- Rebuilding from the planar booleans

namespace
{
// Between unit normals 0.09 is the cosine of about 84.8 degrees, so that a part standing square to
// the base plane, with product 0, is turned over too.
constexpr double kGleichSinnig = 0.09;

using Operation = int (*)(KantenFlaechenArray&, CFlaechenListe*, CFlaechenListe*, CFlaechenListe*,
                          CFlaechenListe*, const CEbene*, const CPunkt*);

// Runs the boolean on set 0 and set 2 and rebuilds the target from its result; a failure leaves
// the target and is noted under the operation's name.
void Ausfuehren(Operation operation, CFlaechenListe& set0, CFlaechenListe* pSet2, CTraegerArray& ziel,
                LPCTSTR pszName)
{
    // The result has an array of its own, because the sets may hold the target's own planes.
    KantenFlaechenArray ergebnis;
    if (operation(ergebnis, &set0, nullptr, pSet2, nullptr, nullptr, nullptr))
        ziel.SetzeAusErgebnis(ergebnis);
    else
        CGesamtBerechnungsDienste::Get().VermerkeFehler(pszName);
}
} // namespace

void CTraegerArray::AlsFlaechenListe(CFlaechenListe& liste) const
{
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
        if (CTraegerFlaeche* pFlaeche = GetAt(i))
            liste.Add(pFlaeche);
}

int CTraegerArray::SetzeAusErgebnis(const KantenFlaechenArray& ergebnis)
{
    // The new array needs the base plane before the first part is added, as AddAusTeil turns the
    // parts by it. An exception in this loop leaves the present planes in place.
    CTraegerArray neu;
    neu.SetBezugsFlaeche(GetBezugsFlaeche());
    for (int i = 0; i < ergebnis.GetSize(); ++i)
    {
        const KantenFlaeche* pTeil = ergebnis.GetAt(i);
        if (!pTeil)
            ThrowNullPointer();
        neu.AddAusTeil(*pTeil);
    }
    // From here the old planes go. The new ones are shared with neu until it ends, so that they
    // live through the change of arrays.
    RemoveAll();
    for (int i = neu.m_nBase; i <= neu.GetUpperBound(); ++i)
        Add(neu.GetAt(i));
    return static_cast<int>(GetSize());
}

BOOL CTraegerArray::AddAusTeil(const KantenFlaeche& teil)
{
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    pFlaeche->SetAusFlaeche(teil, 0);
    // Tested before the normal is asked for; the counted pointer releases the empty plane.
    if (pFlaeche->IsLeer())
        return FALSE;
    const CTraegerFlaeche* pBezug = GetBezugsFlaeche();
    if (pBezug && pBezug->GetNormale()->Skalarprodukt(*pFlaeche->GetNormale()) < kGleichSinnig)
        pFlaeche->Umdrehen();
    // The sub-kind comes first in SetArt, then the kind.
    pFlaeche->SetArt(0, CTraegerFlaeche::kArtErgebnis);
    Add(pFlaeche);
    return TRUE;
}

void CTraegerArray::SchneideMitFlaeche(CTraegerFlaeche* pFlaeche, CTraegerArray& ziel) const
{
    if (!pFlaeche || GetSize() == 0)
        return;
    CFlaechenListe set0, set2;
    set0.Add(pFlaeche);
    AlsFlaechenListe(set2);
    // A boolean that succeeds without any parts empties ziel; only a failure keeps its old planes.
    Ausfuehren(FlaechenSchnitt, set0, &set2, ziel, "CTraegerArray::SchneideMitFlaeche");
}

int VereinigeFlaechen(CTraegerArray& a, const CTraegerArray& b)
{
    if (b.GetSize() == 0)
        return static_cast<int>(a.GetSize());
    if (a.GetSize() == 0)
    {
        // The planes are shared, so a later change to one shows in both arrays. They also keep
        // their kind and their facing, unlike planes that come from a boolean.
        a.Uebernehme(b, FALSE);
        return static_cast<int>(a.GetSize());
    }
    CFlaechenListe alle;
    a.AlsFlaechenListe(alle);
    b.AlsFlaechenListe(alle);
    // The union is a difference with nothing to take off: all planes stand in set 0 and set 2 is
    // missing. After a failure the count returned is simply that of the unchanged array.
    Ausfuehren(FlaechenDifferenz, alle, nullptr, a, "VereinigeFlaechen");
    return static_cast<int>(a.GetSize());
}

int BehalteGemeinsames(CTraegerArray& a, const CTraegerArray& b)
{
    if (a.GetSize() == 0)
        return 0;
    if (b.GetSize() == 0)
    {
        // Nothing can be common with an empty array, so a is emptied without running the boolean.
        a.RemoveAll();
        return 0;
    }
    CFlaechenListe set0, set2;
    a.AlsFlaechenListe(set0);
    b.AlsFlaechenListe(set2);
    Ausfuehren(FlaechenSchnitt, set0, &set2, a, "BehalteGemeinsames");
    return static_cast<int>(a.GetSize());
}
