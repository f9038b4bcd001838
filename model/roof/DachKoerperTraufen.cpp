// The eaves pass of a roof body: eaves chains, gable holes and faces rebuilt from their edges.
#include "model/roof/DachKoerper.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/PositiverRest.h"
#include "geometry/TGeoSet.h"
#include "geometry/curves/TKurve.h"
#include "model/roof/GiebelLoch.h"
#include "model/roof/LocalEngine.h"
#include "model/roof/TraufenBilder.h"

#include <cmath>
#include <set>
#include <vector>

namespace
{
// The entries of an array in order, whatever its base index.
template <class T> std::vector<T*> Liste(const CRefObjectArray<T>& array)
{
    std::vector<T*> liste;
    for (int i = 0; i < array.GetSize(); ++i)
        liste.push_back(array.GetAt(array.GetUpperBound() - array.GetSize() + 1 + i));
    return liste;
}

CDachFlaeche* Vorn(const CObjKante& kante)
{
    return dynamic_cast<CDachFlaeche*>(kante.GetFlaecheVorwaerts(TRUE));
}
CDachFlaeche* Hinten(const CObjKante& kante)
{
    return dynamic_cast<CDachFlaeche*>(kante.GetFlaecheRueckwaerts(TRUE));
}

// Whether the eaves edge counts for a gable hole: the roof face behind it rises away from the
// vertical face in front, and either slopes upwards or meets that face at an angle in plan.
bool ZaehltAlsTraufe(const CObjKante& kante)
{
    const CDachFlaeche* pDach = Hinten(kante);
    const CDachFlaeche* pWand = Vorn(kante);
    if (pDach == nullptr || pWand == nullptr || pDach->GetEbene() == nullptr || pWand->GetEbene() == nullptr)
        return false;
    const CPunkt d = kante.GetRichtung();
    if (pDach->GetNormale()->Kreuzprodukt(d).Skalarprodukt(*pWand->GetNormale()) >= 0.0)
        return false;
    return std::cos(pDach->GetNeigungswinkel()) > 0.0 ||
           std::fabs(std::sin(0.5 * (pDach->GetHorizontalWinkel() - pWand->GetHorizontalWinkel()))) >
               GeoEps();
}

// The faces of the list cut by the gable hole's reference planes, then rebuilt with the outline
// the cut made.
void SchneideMitGiebelLoch(CDachKoerper& koerper, CGiebelLoch& loch, CRefObjectArray<CDachFlaeche>& flaechen)
{
    for (CDachFlaeche* pFlaeche : Liste(flaechen))
    {
        if (pFlaeche->IstSenkrechteFlaeche())
            loch.SchneideSenkrechteFlaeche(*pFlaeche);
        else
            loch.SchneideGeneigteFlaeche(*pFlaeche);
    }
    koerper.BaueFlaechenNeu(flaechen, loch.GetUmriss(), 1);
}

// The chain in reverse order with each edge turned round, for as long as it lives.
struct Umgekehrt
{
    explicit Umgekehrt(const std::vector<CObjKante*>& kanten)
    {
        for (auto it = kanten.rbegin(); it != kanten.rend(); ++it)
        {
            (*it)->Umdrehen();
            kette.Add(*it);
        }
    }
    Umgekehrt(const Umgekehrt&) = delete;
    Umgekehrt& operator=(const Umgekehrt&) = delete;
    ~Umgekehrt()
    {
        for (int i = 0; i < kette.GetSize(); ++i)
            kette.GetAt(kette.GetUpperBound() - i)->Umdrehen();
    }
    CObjKanteArray kette;
};

// The curve of the face that holds the edge; null when none does.
CKurve* KurveMitKante(const CFlaeche& flaeche, const CObjKante& kante)
{
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        if (flaeche.GetKurve(k)->FindKante(&kante, 1) > 0)
            return flaeche.GetKurve(k);
    return nullptr;
}
} // namespace

int CDachKoerper::BearbeiteTraufketten()
{
    CObjKanteArray kette;
    // Holds the chained edges while faces are rebuilt under the builder.
    CObjKanteArray gehalten;
    CTraufenBilder bilder(&kette);
    int bGeaendert = 0;
    // Nestling the eaves refines a finished body: a chain the kernel cannot rebuild leaves the
    // body as the solver made it.
    SwallowExceptions(
        [&]
        {
            for (int i = GetAnzahlFlaechen(); i >= 1; --i)
            {
                const auto* pFlaeche = dynamic_cast<const CDachFlaeche*>(GetFlaeche(i));
                if (pFlaeche == nullptr || pFlaeche->GetTraufMarke() == 0)
                    continue;
                for (int k = pFlaeche->GetAnzahlKurven(); k >= 1; --k)
                {
                    const CKurve& kurve = *pFlaeche->GetKurve(k);
                    for (int j = kurve.GetAnzahlKanten(); j >= 1; --j)
                    {
                        // Read along the marked face, the face behind is its neighbour.
                        CObjKante* pKante = kurve.GetKante(j);
                        const CDachFlaeche* pHinten = pKante ? Hinten(*pKante) : nullptr;
                        if (pHinten && pHinten->GetTraufMarke() == 0 && !pHinten->IstBodenFlaeche() &&
                            bilder.AddKante(pKante))
                            gehalten.Add(pKante);
                    }
                }
            }
            for (;;)
            {
                kette.RemoveAll();
                while (kette.GetSize() == 0 && bilder.BildeKette())
                    ;
                if (kette.GetSize() == 0)
                    break;
                bGeaendert |= BearbeiteTraufkette(kette);
            }
        },
        "CDachKoerper::BearbeiteTraufketten");
    bilder.Leeren();
    return bGeaendert;
}

std::vector<std::pair<int, int>> CDachKoerper::GiebelLaeufe(const std::vector<int>& marken)
{
    const int n = static_cast<int>(marken.size());
    const auto marke = [&](int i) { return marken[static_cast<size_t>(PositiverRest(i, n))]; };
    // The walk starts at the first counted edge after an uncounted one, so no run is cut in two.
    int s = -1;
    for (int i = 1; i < n && s < 0; ++i)
        if (marke(i) != 0 && marke(i - 1) == 0)
            s = i - 1;
    std::vector<std::pair<int, int>> laeufe;
    for (int j = 0; j < n;)
    {
        while (j < n && marke(s + 1 + j) == 0)
            ++j;
        const int nStart = PositiverRest(s + 1 + j, n);
        int nLaenge = 0;
        bool bGiebel = false;
        for (; j < n && marke(s + 1 + j) != 0; ++j, ++nLaenge)
            bGiebel = bGiebel || marke(s + 1 + j) == 2;
        if (bGiebel)
            laeufe.emplace_back(nStart, nLaenge);
    }
    return laeufe;
}

int CDachKoerper::BearbeiteTraufkette(const CObjKanteArray& kette)
{
    const std::vector<CObjKante*> K = Liste(kette);
    std::vector<int> marken(K.size(), 0);
    for (size_t i = 0; i < K.size(); ++i)
        if (ZaehltAlsTraufe(*K[i]))
            marken[i] = Vorn(*K[i])->GetGiebelwert() > 0.0 ? 2 : 1;
    const std::vector<std::pair<int, int>> laeufe = GiebelLaeufe(marken);
    if (laeufe.empty())
        return 0;
    int bGeaendert = 0;
    CRefObjectArray<CDachFlaeche> flaechen;
    CObjKanteArray kanten;
    // Closing gable holes refines a finished body: holes the kernel cannot close stay open.
    SwallowExceptions(
        [&]
        {
            for (const auto& [nStart, nLaenge] : laeufe)
                bGeaendert |= SchliesseGiebelLoch(nStart, nLaenge, kette, flaechen, kanten);
            if (flaechen.GetSize() > 0)
                BaueFlaechenNeu(flaechen, kanten, 0);
        },
        "CDachKoerper::BearbeiteTraufkette");
    return bGeaendert;
}

int CDachKoerper::SchliesseGiebelLoch(int nStart, int nLaenge, const CObjKanteArray& kette,
                                      CRefObjectArray<CDachFlaeche>& flaechen, CObjKanteArray& kanten)
{
    const std::vector<CObjKante*> K = Liste(kette);
    const int n = static_cast<int>(K.size());
    if (n == 0 || nLaenge <= 0 || nLaenge > n)
        return 0;
    nStart = PositiverRest(nStart, n);
    CGiebelLoch loch;
    int nGroesse = flaechen.GetSize();
    if (nLaenge == n)
    {
        CDachFlaeche* pFlaeche = Hinten(*K[nStart]);
        loch.BaueBezugsEbenen(kette);
        bool bEineFlaeche = pFlaeche != nullptr;
        for (int i = 1; i <= n && bEineFlaeche; ++i)
            bEineFlaeche = Hinten(*K[PositiverRest(nStart + i, n)]) == pFlaeche;
        if (bEineFlaeche)
        {
            // The chain encloses a hole of the face behind it: the hole goes, the gable hole is cut.
            flaechen.Add(pFlaeche);
            if (CKurve* pKurve = KurveMitKante(*pFlaeche, *K[nStart]);
                pKurve && pKurve != pFlaeche->GetAussenKurve())
                pFlaeche->EntferneLoch(pKurve);
            SchneideMitGiebelLoch(*this, loch, flaechen);
            flaechen.RemoveAll();
            loch.Leere();
            return 1;
        }
    }
    {
        // The local engine reads the chain with the roof on its left: it gets the chain reversed.
        const Umgekehrt umgekehrt(K);
        CLocalEngine engine(PositiverRest(n - nStart - nLaenge, n), nLaenge, umgekehrt.kette);
        engine.Run(flaechen, kanten, TRUE);
    }
    if (nLaenge == n)
    {
        nGroesse = flaechen.GetSize();
        BaueFlaechenNeu(flaechen, kanten, 0);
        SchneideMitGiebelLoch(*this, loch, flaechen);
        flaechen.RemoveAll();
        kanten.RemoveAll();
    }
    loch.Leere();
    return nGroesse != flaechen.GetSize();
}

void CDachKoerper::BaueFlaechenNeu(CRefObjectArray<CDachFlaeche>& flaechen, const CObjKanteArray& kanten,
                                   int bRichtung)
{
    std::vector<CRefPointer<CDachFlaeche>> rest;
    for (CDachFlaeche* pFlaeche : Liste(flaechen))
        if (pFlaeche->GetMultiPlane() == static_cast<CRefObject*>(this) && pFlaeche->GetEbene())
            rest.emplace_back(pFlaeche);
    flaechen.RemoveAll();
    const std::vector<CObjKante*> gegeben = Liste(kanten);
    while (!rest.empty())
    {
        const CEbene ebene = *rest.front()->GetEbene();
        const CPunkt u = *rest.front()->GetNormale();
        std::vector<CRefPointer<CDachFlaeche>> gruppe;
        for (auto it = rest.begin(); it != rest.end();)
        {
            if ((*it)->GetEbene()->IsIdentisch(ebene) && (*it)->GetNormale()->Skalarprodukt(u) > 0.0)
            {
                gruppe.push_back(*it);
                it = rest.erase(it);
            }
            else
                ++it;
        }
        CPlaneRebuilder bilder(bRichtung ? u : -1.0 * u);
        std::set<const CObjKante*> eingefuegt;
        for (auto itKante = gegeben.rbegin(); itKante != gegeben.rend(); ++itKante)
        {
            CObjKante* pKante = *itKante;
            CDachFlaeche* pVorn = Vorn(*pKante);
            CDachFlaeche* pHinten = Hinten(*pKante);
            CDachFlaeche* pTreffer = nullptr;
            for (auto it = gruppe.rbegin(); it != gruppe.rend() && !pTreffer; ++it)
                if (*it == pVorn || *it == pHinten)
                    pTreffer = *it;
            if (pTreffer == nullptr)
                continue;
            // The group's face comes to lie in front of the edge.
            if (pTreffer == pHinten)
                pKante->Umdrehen();
            bilder.MerkeFlaeche(pKante, pTreffer);
            if (bilder.AddMitTeilung(pKante))
                eingefuegt.insert(pKante);
        }
        if (bilder.GetAnzahlKanten() > 0)
        {
            // The group's edges read along their faces, all detached before any is put in: an
            // edge between two faces of the group then bounds no curve and drops out.
            std::vector<CRefPointer<CObjKante>> eigene;
            for (auto it = gruppe.rbegin(); it != gruppe.rend(); ++it)
                for (int k = (*it)->GetAnzahlKurven(); k >= 1; --k)
                {
                    CKurve& kurve = *(*it)->GetKurve(k);
                    for (int j = kurve.GetAnzahlKanten(); j >= 1; --j)
                    {
                        CObjKante* pKante = kurve.GetKante(j);
                        if (pKante == nullptr)
                            continue;
                        const CRefPointer<CObjKante> halter(pKante);
                        kurve.DetachKante(pKante);
                        // An edge already given keeps the face it was given for.
                        if (eingefuegt.count(pKante))
                            continue;
                        eigene.push_back(halter);
                        bilder.MerkeFlaeche(pKante, *it);
                    }
                }
            for (CRefPointer<CObjKante>& pKante : eigene)
                bilder.AddMitTeilung(pKante);
            ErzeugeFlaechen(u, bilder, flaechen);
            for (CRefPointer<CDachFlaeche>& pAlt : gruppe)
                RemoveFlaeche(pAlt);
        }
        else
            for (CRefPointer<CDachFlaeche>& pAlt : gruppe)
                flaechen.Add(pAlt);
        bilder.Leeren();
    }
}

void CDachKoerper::ErzeugeFlaechen(const CPunkt& u, CPlaneRebuilder& bilder,
                                   CRefObjectArray<CDachFlaeche>& flaechen)
{
    // The chains' own edges bound the new faces and their holes, so that they stay shared with
    // the faces beyond them.
    CRefObjectArray<CKurve> loecher;
    std::vector<CDachFlaeche*> neu;
    CObjKanteArray kette;
    bilder.SetErgebnis(&kette);
    for (;;)
    {
        kette.RemoveAll();
        while (kette.GetSize() == 0 && bilder.BildeKette())
            ;
        if (kette.GetSize() == 0)
            break;
        const std::vector<CObjKante*> K = Liste(kette);
        CPunkt normale(0.0, 0.0, 0.0);
        for (const CObjKante* pKante : K)
            normale = normale + pKante->GetAnfangsPunkt()->Kreuzprodukt(*pKante->GetEndPunkt());
        if (normale.Skalarprodukt(u) < 0.0)
        {
            const CRefPointer<CKurve> pLoch(
                new CTKurve<CObjKante>(dynamic_cast<CTGeoSet<CObjKante>*>(GetGeoSet())));
            if (pLoch->UebernehmeKanten(kette, nullptr, nullptr))
                loecher.Add(pLoch);
            continue;
        }
        const CRefPointer<CFlaeche> pNeu(CreateFlaeche());
        auto* pFlaeche = dynamic_cast<CDachFlaeche*>(static_cast<CFlaeche*>(pNeu));
        if (pFlaeche == nullptr || !pFlaeche->SetKanten(kette, true, 0) || !pFlaeche->IsBegrenzt() ||
            !AddObjFlaeche(*pFlaeche))
            continue;
        std::set<const CDachFlaeche*> gesehen;
        for (CObjKante* pKante : K)
        {
            const CDachFlaeche* pAlt = bilder.GetFlaeche(pKante);
            if (pAlt && gesehen.insert(pAlt).second)
                pFlaeche->GetKennung().UnionWith(pAlt->GetKennung());
        }
        flaechen.Add(pFlaeche);
        neu.push_back(pFlaeche);
    }
    bilder.SetErgebnis(nullptr);
    // Each hole goes to the new face around it; one inside none lets go of its edges.
    for (CDachFlaeche* pFlaeche : neu)
        pFlaeche->UebernimmLoecher(loecher, loecher.m_nBase);
    for (CKurve* pLoch : Liste(loecher))
        pLoch->RemoveAllKanten(TRUE);
}
