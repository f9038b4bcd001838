// Cleaning a roof face: the eaves of roofs that were intersected one by one are moved onto the line
// where they meet the neighbouring roof of the same azimuth, and the upper edge of a face below a
// sprocket to the eaves height of the roof plane above it.
#include "model/roof/DachFlaeche.h"

#include "model/roof/Bereinigung.h"
#include "model/roof/Dach.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "geometry/Parameter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>

namespace
{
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

// The single roofs whose profiles hold the planes the face was made from; none for a face of no
// roof.
std::set<const CAusmittlung*> EinzelDaecher(const CDachFlaeche& flaeche, const CEbenenVerzeichnis& ebenen)
{
    std::set<const CAusmittlung*> daecher;
    const CDachKennung& kennung = flaeche.GetKennung();
    for (int i = 0; i < kennung.GetCount(); ++i)
    {
        const CEbenenKnoten* pKnoten = ebenen.Finde(dynamic_cast<const CMittlungsEbene*>(kennung.GetAt(i)));
        if (const CEbenenProfil* pProfil = pKnoten ? pKnoten->GetProfil() : nullptr)
            if (const CAusmittlung* pDach = pProfil->GetAusmittlung())
                daecher.insert(pDach);
    }
    return daecher;
}

// The faces of one single roof are as its intersection built them: only a face of another roof
// is a neighbour whose eaves may take ours.
int IstNachbarDach(const CDachFlaeche& flaeche, const CDachFlaeche& andere, const CEbenenVerzeichnis& ebenen)
{
    const CKurve* pAussen = andere.GetAussenKurve();
    if (!pAussen || pAussen->GetAnzahlKanten() == 0 || andere.IstSenkrechteFlaeche())
        return 0;
    if (std::fabs(std::sin(0.5 * (flaeche.GetHorizontalWinkel() - andere.GetHorizontalWinkel()))) >= GeoEps())
        return 0;
    if (flaeche.GetKennung().GetGaupe() || andere.GetKennung().GetGaupe())
        return 0;
    const std::set<const CAusmittlung*> eigene = EinzelDaecher(flaeche, ebenen);
    return std::ranges::none_of(EinzelDaecher(andere, ebenen),
                                [&](const CAusmittlung* pDach) { return eigene.count(pDach) != 0; });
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
// Option bit 0: the shift into the face (positive) that puts a free eaves onto the line where it
// meets the nearest neighbour roof alongside; none without one.
std::optional<double> TraufVerschiebung(const CDachFlaeche& flaeche, const CObjKante& traufe, const CPunkt& d,
                                        const CPunkt& innen, SBereinigung& bereinigung)
{
    if (!IstFreieTraufe(flaeche, traufe))
        return std::nullopt;
    const CPunkt S = *traufe.GetAnfangsPunkt();
    const double l = traufe.GetLaenge();
    std::optional<double> s;
    bereinigung.waagrechte.FuerDaneben(
        flaeche.GetKantenSet(), S, d, l,
        [&](const CObjKante& andere)
        {
            if (&andere == &traufe)
                return;
            const CDachFlaeche* pZiel = FlaecheAnKante(andere, flaeche, traufe);
            CPunkt L;
            if (!pZiel || !IstNachbarDach(flaeche, *pZiel, bereinigung.ebenen) ||
                !SchnittLinienPunkt(flaeche, *pZiel, d, L))
                return;
            // Both lines run along d in this plane: their distance is measured across it.
            const double dKandidat = (L - S).Skalarprodukt(innen);
            if (!s || std::fabs(dKandidat) < std::fabs(*s))
                s = dKandidat;
        });
    return s;
}

// The eaves height of the roof plane that a sprocket plane of the identity lies under: the plane
// next above it in its profile, when a roof-plane definition owns that one.
std::optional<double> TraufhoeheUeberAufschiebling(const CDachKennung& kennung,
                                                   const CEbenenVerzeichnis& ebenen)
{
    for (int i = 0; i < kennung.GetCount(); ++i)
    {
        const auto* pEbene = dynamic_cast<const CMittlungsEbene*>(kennung.GetAt(i));
        if (!pEbene || pEbene->GetKennungsTyp() != CKennungsObject::kAufschiebling)
            continue;
        const CEbenenKnoten* pKnoten = ebenen.Finde(pEbene);
        const CEbenenKnoten* pDarueber = pKnoten ? pKnoten->GetVorheriges() : nullptr;
        if (!pDarueber)
            continue;
        auto* pDefinition = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(
            pDarueber->GetEbene() ? pDarueber->GetEbene()->GetBesitzer() : nullptr);
        // The feeding puts a plane's eaves at its eaves point; storey heights are in it.
        return pDefinition ? std::optional<double>(pDefinition->GetTraufpunkt().z) : std::nullopt;
    }
    return std::nullopt;
}

// Option bit 1: an upper edge below a flatter sprocket face goes to the eaves height of the roof
// plane above the sprocket; the shift into the face (positive).
std::optional<double> AufschieblingsVerschiebung(const CDachFlaeche& flaeche, const CObjKante& kante,
                                                 const CPunkt& d, const CEbenenVerzeichnis& ebenen)
{
    const auto* pJenseits = dynamic_cast<const CDachFlaeche*>(kante.GetNachbarFlaeche(&flaeche, TRUE));
    if (!pJenseits || pJenseits->GetKennung().GetCount() == 0 || pJenseits->IstOhneKanten())
        return std::nullopt;
    // The outline runs against the fold's turn: the face beyond lies flatter above the edge.
    if (d.Skalarprodukt(flaeche.GetNormale()->Kreuzprodukt(*pJenseits->GetNormale())) <= 0.0)
        return std::nullopt;
    const std::optional<double> dZiel = TraufhoeheUeberAufschiebling(pJenseits->GetKennung(), ebenen);
    if (!dZiel)
        return std::nullopt;
    // Inwards the upper edge runs down the slope.
    return (kante.GetAnfangsPunkt()->z - *dZiel) / std::sin(flaeche.GetNeigungswinkel());
}
} // namespace

int CDachFlaeche::Bereinigen(int nOptionen, SBereinigung& bereinigung)
{
    if (!(nOptionen & 3) || !IstDachFlaeche())
        return 0;
    CKurve* pAussen = GetAussenKurve();
    const CPunkt n = *GetNormale();
    int bVerschoben = 0;
    // A moved edge may take connecting edges after it: walking backwards keeps the indices ahead.
    for (int i = pAussen->GetAnzahlKanten(); i >= 1; --i)
    {
        CObjKante* pKante = pAussen->GetKante(i);
        if (!CWaagrechteKanten::IstWaagrecht(*pKante))
            continue;
        CPunkt d = pKante->GetRichtung();
        if (!d.Normiere())
            continue;
        // The face lies to the left of its outline: above an eaves, below an upper edge.
        const CPunkt innen = n.Kreuzprodukt(d);
        std::optional<double> s;
        if ((nOptionen & 1) && innen.z > 0.0)
            s = TraufVerschiebung(*this, *pKante, d, innen, bereinigung);
        else if ((nOptionen & 2) && innen.z < 0.0)
            s = AufschieblingsVerschiebung(*this, *pKante, d, bereinigung.ebenen);
        if (!s || std::fabs(*s) <= GeoEps())
            continue;
        bereinigung.waagrechte.Veraltet();
        if (VerschiebeKante(pKante, *s))
            bVerschoben = 1;
    }
    return bVerschoben;
}
