#include "model/rooflayers/HSAdjuster.h"

#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "model/carriers/TraegerKante.h"
#include "model/groundplan/Geschoss.h"
#include "model/roof/Aufschiebling.h"
#include "model/roof/Dach.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/roof/EinzelDach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/rooflayers/SchichtDach.h"

#include <algorithm>
#include <cmath>

namespace
{
bool IstWaagrecht(const CKante& kante)
{
    return std::abs(kante.GetAnfangsPunkt()->z - kante.GetEndPunkt()->z) < GeoEps();
}

bool IstTraufFlaeche(const CDachFlaeche& flaeche)
{
    return flaeche.GetKennung().IstSenkrecht() || flaeche.IstWaagrechteFlaeche();
}

// The definitions that made the face, each once, in the identity's order.
std::vector<CDachflaechenDialogTyp*> Definitionen(const CDachFlaeche& flaeche)
{
    std::vector<CDachflaechenDialogTyp*> definitionen;
    const CDachKennung& kennung = flaeche.GetKennung();
    for (int i = 0; i < kennung.GetCount(); ++i)
        if (auto* pDefinition = dynamic_cast<CDachflaechenDialogTyp*>(
                kennung.GetAt(i) ? kennung.GetAt(i)->GetBezugsObjekt() : nullptr);
            pDefinition &&
            std::find(definitionen.begin(), definitionen.end(), pDefinition) == definitionen.end())
            definitionen.push_back(pDefinition);
    return definitionen;
}

// Whether a definition of the kind moves with the eaves: a house side's or a dormer's own plane
// at a wall (no target), its first sprocket plane in its place when it has one; a following plane
// only at the horizontal eaves face that it made too. Null when it does not.
CDachflaechenDialogTyp* Verschiebbar(CDachflaechenDialogTyp* pDefinition, const CDachFlaeche* pZiel)
{
    switch (pDefinition->GetArt())
    {
    case CDachflaechenDialogTyp::kHausseite:
    case CDachflaechenDialogTyp::kGaupenFlaeche:
        if (pZiel)
            return nullptr;
        if (auto* pKonstruktion = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pDefinition))
            if (CAufschiebling* pAufschiebling = pKonstruktion->GetAufschiebling(1))
                return pAufschiebling;
        return pDefinition;
    case CDachflaechenDialogTyp::kFolgeflaeche:
    {
        if (!pZiel)
            return nullptr;
        const std::vector<CDachflaechenDialogTyp*> amZiel = Definitionen(*pZiel);
        return std::find(amZiel.begin(), amZiel.end(), pDefinition) != amZiel.end() ? pDefinition : nullptr;
    }
    default:
        return nullptr;
    }
}

template <class T> void Vereinige(std::vector<T*>& ziel, const std::vector<T*>& quelle)
{
    for (T* p : quelle)
        if (std::find(ziel.begin(), ziel.end(), p) == ziel.end())
            ziel.push_back(p);
}

// One plane of a roof's input: its normal and its distance from the origin.
struct SEingabeEbene
{
    CPunkt normale;
    double dAbstand;
};

// The planes the roofs of ground plans and dormers were given, every roof's profiles round their
// ring, each profile's planes from the newest down. The solve follows its input: a shift that moves
// the roof moves one of these (a side's eaves wall stands its overhang out), and reading them costs
// nothing beside a solve.
std::vector<SEingabeEbene> EingabeEbenen()
{
    std::vector<SEingabeEbene> ebenen;
    CDach* pDach = GetDachObjekt();
    if (!pDach)
        return ebenen;
    for (const CDach::CDachFolge* pFolge : {&pDach->m_EinzelDaecher, &pDach->m_GaupenDaecher})
        for (const CEinzelDach* pEinzel = pFolge->m_pErstes; pEinzel; pEinzel = pEinzel->GetNaechstes())
            pEinzel->SucheProfil(
                [&](const CEbenenProfil& profil)
                {
                    for (const CEbenenKnoten* pKnoten = profil.GetNeuestes(); pKnoten;
                         pKnoten = pKnoten->GetNaechstes())
                        if (const CMittlungsEbene* pEbene = pKnoten->GetEbene())
                            ebenen.push_back({pEbene->GetNormale(), pEbene->GetD()});
                    return false;
                });
    return ebenen;
}

bool GleicheEbenen(const std::vector<SEingabeEbene>& a, const std::vector<SEingabeEbene>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SEingabeEbene& p, const SEingabeEbene& q) {
                          return (p.normale - q.normale).Betrag() < GeoEps() &&
                                 std::abs(p.dAbstand - q.dAbstand) < GeoEps();
                      });
}

} // namespace

bool UeberlapptLaengs(const CKante& strecke, const CKante& kante)
{
    const CObjPunkt* R = strecke.GetAnfangsPunkt();
    const CObjPunkt* A = kante.GetAnfangsPunkt();
    const CObjPunkt* B = kante.GetEndPunkt();
    if (!R || !A || !B || !strecke.IsStrecke())
        return false;
    const CPunkt d = strecke.GetRichtung();
    const double L = strecke.GetLaenge();
    const double a = (*A - *R).Skalarprodukt(d);
    const double b = (*B - *R).Skalarprodukt(d);
    return std::max(a, b) >= GeoEps() && std::min(a, b) <= L - GeoEps();
}

CHSAdjuster::CHSAdjuster(CSchichtDach* pSchicht)
    : m_pDach(pSchicht ? pSchicht->GetGeloestenDachKoerper() : nullptr)
{
}

CHSAdjuster::~CHSAdjuster()
{
    // A long chain goes node by node rather than by recursion.
    while (m_pKnoten)
        m_pKnoten = std::move(m_pKnoten->pNaechster);
}

BOOL CHSAdjuster::AddKante(CTraegerKante* pKante, double dVerschiebung)
{
    if (!m_pDach || !pKante)
        return FALSE;
    for (CObjKante* pDachKante : SetElemente(m_pDach->GetKantenSet()))
    {
        if (!pDachKante->IsKollinear(*pKante) || !UeberlapptLaengs(*pDachKante, *pKante))
            continue;
        auto* pErste = dynamic_cast<CDachFlaeche*>(pDachKante->GetFlaecheVorwaerts(FALSE));
        auto* pZweite = dynamic_cast<CDachFlaeche*>(pDachKante->GetFlaecheRueckwaerts(FALSE));
        if (!pErste)
            std::swap(pErste, pZweite);
        if (!pErste)
            continue;
        // A roof at a layer's level is cleaned of its walls: a level edge that only its roof face
        // holds is that face's eaves.
        if (!pZweite)
        {
            if (!pErste->IstDachFlaeche() || !IstWaagrecht(*pDachKante))
                continue;
            return AddKnoten(pKante, dVerschiebung, *pErste, nullptr);
        }
        if (!IstTraufFlaeche(*pErste))
            std::swap(pErste, pZweite);
        if (!IstTraufFlaeche(*pErste) || !pZweite->IstDachFlaeche())
            continue;
        // A horizontal eaves face belongs to the roof plane above it; a wall to its house side.
        return pErste->IstWaagrechteFlaeche() ? AddKnoten(pKante, dVerschiebung, *pZweite, pErste)
                                              : AddKnoten(pKante, dVerschiebung, *pErste, nullptr);
    }
    return FALSE;
}

BOOL CHSAdjuster::AddKnoten(CTraegerKante* pKante, double dVerschiebung, const CDachFlaeche& flaeche,
                            const CDachFlaeche* pZiel)
{
    auto pNeu = std::make_unique<AnpassungsKnoten>();
    pNeu->kanten.push_back(pKante);
    pNeu->dVerschiebung = dVerschiebung;
    const std::vector<CDachflaechenDialogTyp*> definitionen = Definitionen(flaeche);
    for (auto it = definitionen.rbegin(); it != definitionen.rend(); ++it)
        if (CDachflaechenDialogTyp* pDefinition = Verschiebbar(*it, pZiel))
            Vereinige(pNeu->definitionen, {pDefinition});
    // Every earlier node that moves one of these definitions joins the new one.
    for (std::unique_ptr<AnpassungsKnoten>* ppKnoten = &m_pKnoten; *ppKnoten;)
    {
        AnpassungsKnoten& alt = **ppKnoten;
        const bool bGemeinsam =
            std::any_of(alt.definitionen.begin(), alt.definitionen.end(),
                        [&](CDachflaechenDialogTyp* p) {
                            return std::find(pNeu->definitionen.begin(), pNeu->definitionen.end(), p) !=
                                   pNeu->definitionen.end();
                        });
        if (!bGemeinsam)
        {
            ppKnoten = &alt.pNaechster;
            continue;
        }
        Vereinige(pNeu->definitionen, alt.definitionen);
        Vereinige(pNeu->kanten, alt.kanten);
        if (std::abs(alt.dVerschiebung - pNeu->dVerschiebung) >= GeoEps())
            pNeu->dVerschiebung = 0.0;
        *ppKnoten = std::move(alt.pNaechster);
    }
    const BOOL bVerschiebung = pNeu->dVerschiebung != 0.0 && !pNeu->definitionen.empty();
    pNeu->pNaechster = std::move(m_pKnoten);
    m_pKnoten = std::move(pNeu);
    return bVerschiebung;
}

BOOL CHSAdjuster::VerschiebeKnoten(AnpassungsKnoten& knoten)
{
    for (std::size_t i = 0; i < knoten.definitionen.size(); ++i)
        if (!knoten.definitionen[i]->HoeheVerschieben(-knoten.dVerschiebung))
        {
            while (i-- > 0)
                knoten.definitionen[i]->HoeheVerschieben(knoten.dVerschiebung);
            return FALSE;
        }
    return TRUE;
}

std::vector<CGeschoss*> CHSAdjuster::Geschosse() const
{
    std::vector<CGeschoss*> geschosse;
    for (const AnpassungsKnoten* pKnoten = m_pKnoten.get(); pKnoten; pKnoten = pKnoten->pNaechster.get())
        for (const CDachflaechenDialogTyp* pDefinition : pKnoten->definitionen)
            if (CGeschoss* pGeschoss = pDefinition->GetGeschoss())
                Vereinige(geschosse, {pGeschoss});
    return geschosse;
}

BOOL CHSAdjuster::LoeseDaecher(const std::vector<CGeschoss*>& geschosse)
{
    BOOL bGeloest = TRUE;
    for (CGeschoss* pGeschoss : geschosse)
        bGeloest = pGeschoss->BerechneDaecher() && bGeloest;
    return bGeloest;
}

BOOL CHSAdjuster::Anwenden()
{
    const std::vector<CGeschoss*> geschosse = Geschosse();
    if (geschosse.empty())
        return FALSE;
    const std::vector<SEingabeEbene> vorher = EingabeEbenen();
    for (AnpassungsKnoten* pKnoten = m_pKnoten.get(); pKnoten; pKnoten = pKnoten->pNaechster.get())
    {
        if (pKnoten->dVerschiebung == 0.0 || pKnoten->definitionen.empty() || !VerschiebeKnoten(*pKnoten))
        {
            pKnoten->dVerschiebung = 0.0;
            continue;
        }
        // Negated, a second application undoes it.
        pKnoten->dVerschiebung = -pKnoten->dVerschiebung;
        Vereinige(m_Bearbeitet, pKnoten->kanten);
    }
    if (m_Bearbeitet.empty())
        return FALSE;
    if (LoeseDaecher(geschosse) && !GleicheEbenen(EingabeEbenen(), vorher))
        return TRUE;
    for (AnpassungsKnoten* pKnoten = m_pKnoten.get(); pKnoten; pKnoten = pKnoten->pNaechster.get())
        if (pKnoten->dVerschiebung != 0.0)
            VerschiebeKnoten(*pKnoten);
    m_Bearbeitet.clear();
    LoeseDaecher(geschosse);
    return FALSE;
}

BOOL CHSAdjuster::HatKante(const CTraegerKante* pKante) const
{
    return std::find(m_Bearbeitet.begin(), m_Bearbeitet.end(), pKante) != m_Bearbeitet.end();
}
