#include "geometry/booleans/FlaecheSchnitt.h"

#include "geometry/areas/Flaeche.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"

namespace
{
CRefObjectArray<CObjPunkt> Eckpunkte(const KantenArray& kurve)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (int k = 0; k < kurve.GetSize(); ++k)
        if (const CSchnittKante* pKante = kurve.GetAt(k);
            pKante != nullptr && pKante->GetAnfangsPunkt() != nullptr)
            punkte.Add(new CObjPunkt(static_cast<const CPunkt&>(*pKante->GetAnfangsPunkt())));
    return punkte;
}

// With bMitQuellen each result edge takes the attributes of the edges of a and b it lies on, and
// every result area a's user info.
// The area built from the face's cut edges, whose edges take the attributes of their sources, turned
// to the normal's side; whether it has a positive size.
bool MitQuellen(CFlaeche& flaeche, const KantenFlaeche& f, const CPunkt& normale)
{
    if (!flaeche.SetAusFlaeche(f, 0))
        return false;
    if (flaeche.GetNormale()->Skalarprodukt(normale) < 0.0 && !flaeche.Umdrehen())
        return false;
    return flaeche.GetInhalt() > 0.0;
}

int Boolesch(bool bDifferenz, CFlaeche& a, CFlaeche& b, CRefObjectArray<CFlaeche>& ergebnis,
             bool bMitQuellen = false)
{
    if (a.IsLeer() || b.IsLeer() || !a.IsBegrenzt() || !b.IsBegrenzt())
        return 0;
    CFlaechenListe setA, setB;
    setA.Add(&a);
    setB.Add(&b);
    KantenFlaechenArray flaechen;
    const int nErgebnis = bDifferenz
                              ? FlaechenDifferenz(flaechen, &setA, nullptr, &setB, nullptr, nullptr, nullptr)
                              : FlaechenSchnitt(flaechen, &setA, nullptr, &setB, nullptr, nullptr, nullptr);
    if (nErgebnis != 1)
        return nErgebnis;
    for (int i = 0; i < flaechen.GetSize(); ++i)
    {
        const CRefPointer<CFlaeche> neu(a.CreateFlaeche(a.CreateGeoSet()));
        if (bMitQuellen ? !MitQuellen(*neu, *flaechen.GetAt(i), *a.GetNormale())
                        : !SetAusKantenFlaeche(*neu, *flaechen.GetAt(i), *a.GetNormale()))
            continue;
        if (bDifferenz || bMitQuellen)
            static_cast<CUserInfo&>(*neu) = static_cast<const CUserInfo&>(a);
        ergebnis.Add(neu);
    }
    return nErgebnis;
}
} // namespace

int SetAusKantenFlaeche(CFlaeche& flaeche, const KantenFlaeche& f, const CPunkt& normale)
{
    if (f.GetSize() == 0 || f.GetAt(0) == nullptr)
        return 0;
    CRefObjectArray<CObjPunkt> aussen = Eckpunkte(*f.GetAt(0));
    int nOk = flaeche.SetPunkteBereinigt(aussen, TRUE);
    if (nOk && flaeche.GetNormale()->Skalarprodukt(normale) < 0.0)
    {
        // The points lost their repeats already; reading them backwards turns the curve round.
        nOk = flaeche.SetPunkteBereinigt(aussen, FALSE);
    }
    for (int l = 1; nOk && l < f.GetSize(); ++l)
    {
        CRefObjectArray<CObjPunkt> loch = Eckpunkte(*f.GetAt(l));
        flaeche.AddLochAusPunkten(loch);
    }
    return nOk && flaeche.GetInhalt() > 0.0 ? 1 : 0;
}

int FlaecheSchnittmenge(CFlaeche& a, CFlaeche& b, CRefObjectArray<CFlaeche>& ergebnis)
{
    return Boolesch(false, a, b, ergebnis);
}

int FlaecheDifferenz(CFlaeche& a, CFlaeche& b, CRefObjectArray<CFlaeche>& ergebnis)
{
    return Boolesch(true, a, b, ergebnis);
}

int FlaecheSchnittmengeMitQuellen(CFlaeche& a, CFlaeche& b, CRefObjectArray<CFlaeche>& ergebnis)
{
    return Boolesch(false, a, b, ergebnis, true);
}
