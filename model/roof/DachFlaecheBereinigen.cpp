// Cleaning a roof face: the eaves of roofs that were intersected one by one are moved onto the line
// where they meet the neighbouring roof of the same azimuth.
#include "model/roof/DachFlaeche.h"

#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace
{
int IstWaagrecht(const CKante& kante)
{
    return std::fabs(kante.GetNeigungswinkel()) < GeoEps();
}

// The face beyond the eaves must be missing or horizontal (the floor of a roof body).
int IstFreieTraufe(const CDachFlaeche& flaeche, const CObjKante& traufe)
{
    const CFlaeche* pNachbar = traufe.GetNachbarFlaeche(&flaeche, TRUE);
    if (!pNachbar)
        return 1;
    const auto* pDach = dynamic_cast<const CDachFlaeche*>(pNachbar);
    return pDach && pDach->IstWaagrechteFlaeche();
}

// The roof face the other eaves belongs to: beyond the face that lies beyond our eaves, else the
// face it bounds.
const CDachFlaeche* FlaecheAnKante(const CObjKante& kante, const CDachFlaeche& flaeche,
                                   const CObjKante& traufe)
{
    const CFlaeche* pJenseits = traufe.GetNachbarFlaeche(&flaeche, TRUE);
    const CFlaeche* pFlaeche = pJenseits ? kante.GetNachbarFlaeche(pJenseits, TRUE) : nullptr;
    if (!pFlaeche)
        pFlaeche = kante.GetFlaecheVorwaerts(TRUE);
    if (!pFlaeche || pFlaeche == &flaeche)
        pFlaeche = kante.GetFlaecheRueckwaerts(TRUE);
    return pFlaeche == &flaeche ? nullptr : dynamic_cast<const CDachFlaeche*>(pFlaeche);
}

int IstNachbarDach(const CDachFlaeche& flaeche, const CDachFlaeche& andere)
{
    const CKurve* pAussen = andere.GetAussenKurve();
    if (!pAussen || pAussen->GetAnzahlKanten() == 0 || andere.IstSenkrechteFlaeche())
        return 0;
    if (std::fabs(std::sin(0.5 * (flaeche.GetHorizontalWinkel() - andere.GetHorizontalWinkel()))) >= GeoEps())
        return 0;
    return !flaeche.GetKennung().GetGaupe() && !andere.GetKennung().GetGaupe();
}

// The other eaves starts at the height of S and overlaps the eaves (from S along d, of length l).
int LiegtDaneben(const CKante& kante, const CPunkt& S, const CPunkt& d, double l)
{
    if (!IstWaagrecht(kante) || std::fabs(kante.GetAnfangsPunkt()->z - S.z) >= GeoEps())
        return 0;
    const double p1 = (*kante.GetAnfangsPunkt() - S).Skalarprodukt(d);
    const double p2 = (*kante.GetEndPunkt() - S).Skalarprodukt(d);
    return std::max(p1, p2) > 0.0 && std::min(p1, p2) < l;
}

// A point of the line where the two planes meet, when the line runs through the other face; with
// equal azimuths the line runs along d.
int SchnittLinienPunkt(const CDachFlaeche& flaeche, const CDachFlaeche& andere, const CPunkt& d, CPunkt& L)
{
    CKante* pRoh = nullptr;
    if (!flaeche.GetEbene()->SchneideEbene(pRoh, *andere.GetEbene()))
        return 0;
    const std::unique_ptr<CKante> pLinie(pRoh);
    L = *pLinie->GetAnfangsPunkt();
    double q = L.Skalarprodukt(d);
    const CKurve& aussen = *andere.GetAussenKurve();
    for (int i = 1; i <= aussen.GetAnzahlKanten(); ++i)
        q = std::min(q, aussen.GetKante(i)->GetAnfangsPunkt()->Skalarprodukt(d));
    // From before the face's start along the line, the ray must enter the face.
    const CPunkt test = L - (L.Skalarprodukt(d) + 1.0 - q) * d;
    return andere.SchneideGerade(test, d, nullptr) > 0;
}
} // namespace

int CDachFlaeche::Bereinigen(int nOptionen)
{
    if (!(nOptionen & 1) || !IstDachFlaeche())
        return 0;
    CKurve* pAussen = GetAussenKurve();
    const CPunkt n = *GetNormale();
    int bVerschoben = 0;
    // A moved edge may take connecting edges after it: walking backwards keeps the indices ahead.
    for (int i = pAussen->GetAnzahlKanten(); i >= 1; --i)
    {
        CObjKante* pTraufe = pAussen->GetKante(i);
        if (!IstWaagrecht(*pTraufe))
            continue;
        CPunkt d = pTraufe->GetRichtung();
        if (!d.Normiere())
            continue;
        // The face lies to the left of its outline: above an eaves, its lower edge.
        const CPunkt innen = n.Kreuzprodukt(d);
        if (innen.z <= 0.0 || !IstFreieTraufe(*this, *pTraufe))
            continue;
        const CPunkt S = *pTraufe->GetAnfangsPunkt();
        const double l = pTraufe->GetLaenge();
        std::optional<double> s;
        for (CObjKante* pAndere : SetElemente(GetKantenSet()))
        {
            if (pAndere == pTraufe || !LiegtDaneben(*pAndere, S, d, l))
                continue;
            const CDachFlaeche* pZiel = FlaecheAnKante(*pAndere, *this, *pTraufe);
            CPunkt L;
            if (!pZiel || !IstNachbarDach(*this, *pZiel) || !SchnittLinienPunkt(*this, *pZiel, d, L))
                continue;
            // Both lines run along d in this plane: their distance is measured across it, into the
            // face positive.
            const double dKandidat = (L - S).Skalarprodukt(innen);
            if (!s || std::fabs(dKandidat) < std::fabs(*s))
                s = dKandidat;
        }
        if (s && std::fabs(*s) > GeoEps() && VerschiebeKante(pTraufe, *s))
            bVerschoben = 1;
    }
    return bVerschoben;
}
