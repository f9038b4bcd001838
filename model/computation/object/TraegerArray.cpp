/*
 * Fills an array of carrier planes from another one, sums their areas and sorts them by centroid
 * along a direction. The sums skip null entries, while sorting needs every entry to be set.
 */
#include "model/computation/object/TraegerArray.h"

#include <cmath>

void CTraegerArray::Uebernehme(const CRefObjectArray<CTraegerFlaeche>& quelle, BOOL bKopie)
{
    for (int i = quelle.m_nBase; i <= quelle.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pQuelle = quelle.GetAt(i);
        // Null entries are added too, so the count and order of the source are kept; without
        // bKopie both arrays refer to the same planes.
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

void CTraegerArray::SortiereNachRichtung(const CPunkt& richtung)
{
    const auto produkt = [&](int i)
    {
        CPunkt schwerpunkt;
        GetAt(i)->GetSchwerpunkt(schwerpunkt);
        return schwerpunkt.Skalarprodukt(richtung);
    };
    // Exchange sort, ascending: products 5, 2, 3 become 2, 5, 3 and then 2, 3, 5.
    for (int i = m_nBase; i < GetUpperBound(); ++i)
        for (int j = i + 1; j <= GetUpperBound(); ++j)
            if (produkt(j) < produkt(i))
                Swap(i, j);
}
