// Shifting one edge of a closed curve: the edge moves, its neighbours are rebuilt so that the
// outline stays closed, and the replacements carry the attributes of the edges they replace.
#include "geometry/curves/Kurve.h"

#include "core/SwallowExceptions.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/areas/Flaeche.h"

#include <algorithm>

namespace
{
// Distance of p from the line through a with unit direction d.
double LinienAbstand(const CPunkt& p, const CPunkt& a, const CPunkt& d)
{
    CPunkt v = p - a;
    v.SetPosition(FALSE);
    return v.Kreuzprodukt(d).Betrag();
}

// A neighbour whose far end p lies on the edge's line through s with direction d runs on in it.
bool LaeuftInLinie(const CPunkt& p, const CPunkt& s, const CPunkt& d)
{
    return IsZero(0.1 * LinienAbstand(p, s, d));
}

CPunkt Punkt(const CPunkt& p)
{
    CPunkt q = p;
    q.SetPosition(TRUE);
    return q;
}

// The edge a move starts from: its place in the curve, the edge, the normal of the curve's plane,
// its ends as positions and its direction.
struct SKantenLage
{
    int i;
    CObjKante* e;
    CPunkt normale, s, t, d;
};
} // namespace

CPunkt CKurve::GetEbenenNormale() const
{
    if (const CFlaeche* pFlaeche = GetFlaeche())
        return *pFlaeche->GetNormale();
    CPunkt normale;
    double dFlaeche = 0.0;
    GetNormale(normale, dFlaeche);
    return normale;
}

CObjKante* CKurve::ErsatzKante(CObjKante* pAlt, const CPunkt& p1, const CPunkt& p2)
{
    if (*pAlt->GetAnfangsPunkt() == p1 && *pAlt->GetEndPunkt() == p2)
        return pAlt;
    if (p1 == p2)
        return nullptr;
    CObjKante* pNeu = CreateKante(p1, p2);
    if (pNeu != nullptr)
        pAlt->GibAttributeWeiter(pNeu);
    return pNeu;
}

void CKurve::ErsetzeKanten(CObjKante* const* ppAlt, const CRefPointer<CObjKante>* pNeu, int n,
                           const CObjKanteArray& weg)
{
    for (int j = 0; j < n; ++j)
    {
        if (pNeu[j] == ppAlt[j])
            continue;
        const int nPos = m_kanten.Find(ppAlt[j]);
        DetachKante(ppAlt[j]);
        SetKante(nPos, pNeu[j]);
    }
    EntferneKanten(weg);
}

void CKurve::EntferneKanten(const CObjKanteArray& kanten)
{
    for (int j = kanten.m_nBase; j <= kanten.GetUpperBound(); ++j)
        RemoveKante(kanten.GetAt(j));
}

BOOL CKurve::FuegeVerbindungEin(int nStelle, const CPunkt& von, const CPunkt& nach,
                                CObjKanteArray& eingefuegt)
{
    CObjKante* pVerbindung = CreateKante(von, nach);
    if (!pVerbindung || !InsertKante(nStelle, pVerbindung))
        return FALSE;
    eingefuegt.Add(pVerbindung);
    return TRUE;
}

BOOL CKurve::LasseKanteFallen(CObjKante* k, CObjKante* b, CObjKante* c, const CPunkt& normale,
                              const CObjKanteArray& weg, CObjKante** ppNeu)
{
    CPunkt ecke;
    if (GetVersatzEckpunkt(normale, b, 0.0, c, 0.0, ecke) != 1)
        return FALSE;
    ecke = Punkt(ecke);
    const CRefPointer<CObjKante> neu[] = {ErsatzKante(b, Punkt(*b->GetAnfangsPunkt()), ecke),
                                          ErsatzKante(c, ecke, Punkt(*c->GetEndPunkt()))};
    if (neu[0] == nullptr || neu[1] == nullptr)
        return FALSE;
    const CRefPointer<CObjKante> halten(k);
    CObjKante* const alt[] = {b, c};
    ErsetzeKanten(alt, neu, 2, weg);
    RemoveKante(k);
    if (ppNeu != nullptr)
        *ppNeu = nullptr;
    return TRUE;
}

BOOL CKurve::VerlegeKante(CObjKante* k, CObjKante* b, CObjKante* c, const CPunkt& ecke1, const CPunkt& ecke2,
                          const CObjKanteArray& weg, CObjKante** ppNeu)
{
    const CRefPointer<CObjKante> neu[] = {ErsatzKante(b, Punkt(*b->GetAnfangsPunkt()), ecke1),
                                          ErsatzKante(k, ecke1, ecke2),
                                          ErsatzKante(c, ecke2, Punkt(*c->GetEndPunkt()))};
    if (neu[0] == nullptr || neu[1] == nullptr || neu[2] == nullptr)
        return FALSE;
    CObjKante* const alt[] = {b, k, c};
    const CRefPointer<CObjKante> halten(k);
    ErsetzeKanten(alt, neu, 3, weg);
    if (ppNeu != nullptr)
        *ppNeu = neu[1];
    return TRUE;
}

template <class Verschiebe>
BOOL CKurve::VerschiebeMitVerbindungen(const CKante* k, LPCTSTR lpszMethode, Verschiebe verschiebe)
{
    if (IsOffen())
        return TRUE;
    const int i = FindKante(k, 255);
    if (i == 0)
        return FALSE;
    CObjKanteArray eingefuegt;
    try
    {
        const CPunkt normale = GetEbenenNormale();
        CObjKante* e = GetKante(i);
        if (verschiebe(SKantenLage{i, e, normale, Punkt(*e->GetAnfangsPunkt()), Punkt(*e->GetEndPunkt()),
                                   e->GetRichtung()},
                       eingefuegt))
            return TRUE;
    }
    catch (...)
    {
        // A move that fails answers "not done" with the curve as it was: the caller tries another way.
        DropCaughtException(lpszMethode);
    }
    EntferneKanten(eingefuegt);
    return FALSE;
}

BOOL CKurve::VerschiebeKante(const CKante* k, CPunkt vektor, CObjKante** ppNeu)
{
    vektor.SetPosition(FALSE);
    return VerschiebeMitVerbindungen(
        k, _T("CKurve::VerschiebeKante"),
        [&](SKantenLage lage, CObjKanteArray& eingefuegt)
        {
            auto& [i, e, normale, s, t, d] = lage;
            // A neighbour running on in the edge's line would be bent; a connecting edge takes the step.
            if (!IsZero(vektor.Betrag()))
            {
                if (LaeuftInLinie(*GetKante(i - 1)->GetAnfangsPunkt(), s, d) &&
                    FuegeVerbindungEin(i, s, s + vektor, eingefuegt))
                    ++i;
                if (LaeuftInLinie(*GetKante(i + 1)->GetEndPunkt(), s, d))
                    FuegeVerbindungEin(i + 1, t + vektor, t, eingefuegt);
            }
            if (GetAnzahlKanten() < 3)
                return FALSE;
            CObjKante* b = GetKante(i - 1);
            CObjKante* c = GetKante(i + 1);
            if (IsZero(e->GetLaenge()))
                return LasseKanteFallen(e, b, c, normale, CObjKanteArray(), ppNeu);
            return VerlegeKante(e, b, c, s + vektor, t + vektor, CObjKanteArray(), ppNeu);
        });
}

BOOL CKurve::VerschiebeKanteParallel(const CKante* k, double dAbstand, CObjKante** ppNeu, BOOL bWeiter)
{
    return VerschiebeMitVerbindungen(
        k, _T("CKurve::VerschiebeKanteParallel"),
        [&](SKantenLage lage, CObjKanteArray& eingefuegt)
        {
            auto& [i, e, normale, s, t, d] = lage;
            CPunkt w = normale.Kreuzprodukt(d);
            // Without a plane or an edge direction there is no side to shift to.
            if (!w.Normiere())
                return FALSE;
            const CPunkt versatz = dAbstand * w;
            // A neighbour running on in the edge's line keeps its place; a connecting edge takes the step.
            BOOL bVorVerbunden = FALSE, bNachVerbunden = FALSE;
            if (const CObjKante* pVor = GetKante(i - 1); LaeuftInLinie(*pVor->GetAnfangsPunkt(), s, d) &&
                                                         !IsZero(0.1 * pVor->GetLaenge()) &&
                                                         FuegeVerbindungEin(i, s, s + versatz, eingefuegt))
            {
                ++i;
                bVorVerbunden = TRUE;
            }
            if (const CObjKante* pNach = GetKante(i + 1);
                LaeuftInLinie(*pNach->GetEndPunkt(), s, d) && !IsZero(0.1 * pNach->GetLaenge()))
                bNachVerbunden = FuegeVerbindungEin(i + 1, t + versatz, t, eingefuegt);
            const int m = GetAnzahlKanten();
            if (m < 3)
                return FALSE;
            // Edges whose far end the shifted line passes over are swallowed; k, b and c stay distinct.
            const double dUnten = std::min(0.0, dAbstand) - GeoEps();
            const double dOben = std::max(0.0, dAbstand) + GeoEps();
            const auto ueberfahren = [&](const CPunkt& p)
            {
                const double dSeite = (p - s).Skalarprodukt(w);
                return dSeite >= dUnten && dSeite <= dOben;
            };
            int nVor = 0, nNach = 0;
            if (bWeiter && !bVorVerbunden)
                while (nVor + nNach + 3 < m && ueberfahren(*GetKante(i - 1 - nVor)->GetAnfangsPunkt()))
                    ++nVor;
            if (bWeiter && !bNachVerbunden)
                while (nVor + nNach + 3 < m && ueberfahren(*GetKante(i + 1 + nNach)->GetEndPunkt()))
                    ++nNach;
            CObjKanteArray weg;
            for (int j = 1; j <= nVor; ++j)
                weg.Add(GetKante(i - j));
            for (int j = 1; j <= nNach; ++j)
                weg.Add(GetKante(i + j));
            CObjKante* b = GetKante(i - 1 - nVor);
            CObjKante* c = GetKante(i + 1 + nNach);
            CPunkt ecke1, ecke2;
            if (GetVersatzEckpunkt(normale, e, dAbstand, b, 0.0, ecke1) != 1 ||
                GetVersatzEckpunkt(normale, e, dAbstand, c, 0.0, ecke2) != 1)
                return FALSE;
            ecke1 = Punkt(ecke1);
            ecke2 = Punkt(ecke2);
            if ((ecke2 - ecke1).Skalarprodukt(d) <= GeoEps())
                return LasseKanteFallen(e, b, c, normale, weg, ppNeu);
            return VerlegeKante(e, b, c, ecke1, ecke2, weg, ppNeu);
        });
}

BOOL CKurve::VerschiebeKanteParallel(const CKante* k, double dAbstand, BOOL bWeiter)
{
    return VerschiebeKanteParallel(k, dAbstand, nullptr, bWeiter);
}

BOOL CKurve::VerschiebeKanteUm(const CKante* k, CPunkt vektor, BOOL bWeiter)
{
    try
    {
        const int i = FindKante(k, 255);
        const CPunkt d = i ? GetKante(i)->GetRichtung() : k->GetRichtung();
        const CPunkt normale = GetEbenenNormale();
        const CPunkt w = normale.Kreuzprodukt(d);
        vektor.SetPosition(FALSE);
        if (normale.Betrag() <= 0.99 || w.Betrag() <= 0.99)
            return FALSE;
        const double dQuer = w.Skalarprodukt(vektor);
        if (IsZero(dQuer))
            return FALSE;
        return VerschiebeKanteParallel(k, vektor.BetragQuadrat() / dQuer, bWeiter);
    }
    catch (...)
    {
        // A parallel move that fails answers 0: the caller tries another way.
        DropCaughtException();
        return FALSE;
    }
}
