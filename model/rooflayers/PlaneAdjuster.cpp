#include "model/rooflayers/PlaneAdjuster.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/rooflayers/HSAdjuster.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/PfannenFlaeche.h"
#include "model/rooflayers/PfannenKante.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include <cmath>
#include <utility>
#include <vector>

CPlaneAdjuster::~CPlaneAdjuster()
{
    Anwenden(nullptr, TRUE);
}

CPlaneAdjuster::AnpassungsKnoten* CPlaneAdjuster::Finde(const CTraegerKante* pKante) const
{
    for (AnpassungsKnoten* pKnoten = m_pKnoten.get(); pKnoten; pKnoten = pKnoten->pNaechster.get())
        if (pKnoten->pKante == pKante)
            return pKnoten;
    return nullptr;
}

void CPlaneAdjuster::Entferne(const AnpassungsKnoten* pWeg)
{
    for (std::unique_ptr<AnpassungsKnoten>* ppKnoten = &m_pKnoten; *ppKnoten;
         ppKnoten = &(*ppKnoten)->pNaechster)
        if (ppKnoten->get() == pWeg)
        {
            *ppKnoten = std::move((*ppKnoten)->pNaechster);
            return;
        }
}

void CPlaneAdjuster::Verwerfen()
{
    while (m_pKnoten)
        m_pKnoten = std::move(m_pKnoten->pNaechster);
}

int CPlaneAdjuster::GetAnzahl() const
{
    int n = 0;
    for (const AnpassungsKnoten* pKnoten = m_pKnoten.get(); pKnoten; pKnoten = pKnoten->pNaechster.get())
        if (std::abs(pKnoten->s) > GeoEps())
            ++n;
    return n;
}

int CPlaneAdjuster::AddVerschiebung(CTraegerKante* pKante, double s, double p, CPfannenLage* pLage)
{
    const auto neu = [&](CTraegerKante* pTraeger, double dS, double dP)
    {
        auto pKnoten = std::make_unique<AnpassungsKnoten>();
        pKnoten->pKante = pTraeger;
        pKnoten->s = dS;
        pKnoten->p = dP;
        pKnoten->pNaechster = std::move(m_pKnoten);
        m_pKnoten = std::move(pKnoten);
    };
    if (pLage && !m_pKnoten)
    {
        const CRefObjectArray<CPfannenFlaeche>& flaechen = pLage->GetFlaechen();
        for (int f = flaechen.m_nBase; f <= flaechen.GetUpperBound(); ++f)
        {
            const CKurve* pAussen = flaechen.GetAt(f) ? flaechen.GetAt(f)->GetAussenKurve() : nullptr;
            for (int i = 1; pAussen && i <= pAussen->GetAnzahlKanten(); ++i)
                if (auto* pPfannenKante = dynamic_cast<CPfannenKante*>(pAussen->GetKante(i)))
                    if (CTraegerKante* pTraeger = pPfannenKante->GetTraegerKante();
                        pTraeger && pLage->IstKantenKandidat(*pPfannenKante) && !Finde(pTraeger))
                        neu(pTraeger, 0.0, 0.0);
        }
    }
    if (!pKante || std::abs(s) <= GeoEps())
        return 0;
    if (AnpassungsKnoten* pKnoten = Finde(pKante))
    {
        pKnoten->s += s;
        pKnoten->p += p;
        if (std::abs(pKnoten->s) >= GeoEps())
            return 1;
        Entferne(pKnoten);
        return 0;
    }
    neu(pKante, s, p);
    return 1;
}

BOOL CPlaneAdjuster::Traufen(CHSAdjuster& hsAdjuster)
{
    for (const AnpassungsKnoten* pKnoten = m_pKnoten.get(); pKnoten; pKnoten = pKnoten->pNaechster.get())
        hsAdjuster.AddKante(pKnoten->pKante, pKnoten->s);
    const BOOL bGeaendert = hsAdjuster.Anwenden();
    for (std::unique_ptr<AnpassungsKnoten>* ppKnoten = &m_pKnoten; *ppKnoten;)
        if ((*ppKnoten)->s == 0.0 || hsAdjuster.HatKante((*ppKnoten)->pKante))
            *ppKnoten = std::move((*ppKnoten)->pNaechster);
        else
            ppKnoten = &(*ppKnoten)->pNaechster;
    return bGeaendert;
}

CPunkt CPlaneAdjuster::GetLagenVersatz(const CTraegerFlaeche& flaeche, const CPfannenLage& lage) const
{
    double dLevel = 0.0;
    CPunkt versatz;
    const CPfannenSchicht* pSchicht = lage.GetSchicht();
    if (pSchicht && flaeche.GetNormale())
        pSchicht->GetEbenen().Summe(DachflaechenSchluessel(&flaeche), *flaeche.GetNormale(), dLevel, versatz);
    return versatz;
}

namespace
{
// An eaves of the layer, or a kink of it with no plane beyond that faces as the plane does: the
// layer's edges that lie raised over the plane's own boundary.
bool LiegtUeberDerFlaeche(const CTraegerKante& kante, const CTraegerFlaeche& flaeche)
{
    if (kante.IsArt8())
        return true;
    if (!kante.IsArt9() || kante.GetFlaecheQ())
        return false;
    const CTraegerFlaeche* pLagenFlaeche = kante.GetFlaecheP();
    return pLagenFlaeche && pLagenFlaeche->GetNormale() && flaeche.GetNormale() &&
           pLagenFlaeche->GetNormale()->Skalarprodukt(*flaeche.GetNormale()) > 0.0;
}
} // namespace

CRefPointer<CTraegerFlaeche> CPlaneAdjuster::VerschobeneKopie(const CTraegerFlaeche& flaeche,
                                                              const CPfannenLage& lage)
{
    CRefPointer<CTraegerFlaeche> pKopie(new CTraegerFlaeche);
    if (!pKopie->Kopieren(flaeche) || !pKopie->GetAussenKurve())
        return nullptr;
    std::vector<std::pair<CObjKante*, double>> verschiebungen;
    const bool bAbgeglichen = SwallowExceptions(
        [&]
        {
            const CPunkt versatz = GetLagenVersatz(flaeche, lage);
            const CKurve& aussen = *pKopie->GetAussenKurve();
            for (int i = aussen.GetAnzahlKanten(); i >= 1; --i)
            {
                CObjKante* pRand = aussen.GetKante(i);
                for (const AnpassungsKnoten* pKnoten = m_pKnoten.get(); pRand && pKnoten;
                     pKnoten = pKnoten->pNaechster.get())
                {
                    const CTraegerKante& kante = *pKnoten->pKante;
                    if (std::abs(pKnoten->p) < GeoEps())
                        continue;
                    const CKante rand =
                        LiegtUeberDerFlaeche(kante, flaeche)
                            ? CKante(*pRand->GetAnfangsPunkt() + versatz, *pRand->GetEndPunkt() + versatz)
                            : CKante(*pRand);
                    if (!kante.IsKollinear(rand) ||
                        kante.GetRichtung().Skalarprodukt(rand.GetRichtung()) <= 0.0 ||
                        !UeberlapptLaengs(kante, rand))
                        continue;
                    verschiebungen.emplace_back(pRand, pKnoten->p);
                    Entferne(pKnoten);
                    break;
                }
            }
        },
        "CPlaneAdjuster::VerschobeneKopie");
    if (!bAbgeglichen || verschiebungen.empty())
        return nullptr;
    for (const auto& [pRand, d] : verschiebungen)
        if (!pKopie->VerschiebeKante(pRand, d))
            return nullptr;
    return pKopie;
}

BOOL CPlaneAdjuster::Anwenden(CPfannenLage* pLage, BOOL bAbschliessen)
{
    BOOL bDach = FALSE, bFlaeche = FALSE;
    if (pLage && m_pKnoten)
    {
        CPfannenSchicht* pSchicht = pLage->GetSchicht();
        CHSAdjuster hsAdjuster(pSchicht);
        bDach = Traufen(hsAdjuster);
        if (m_pKnoten)
        {
            CObArray flaechen;
            pLage->GetTraegerFlaechen(flaechen);
            for (int i = static_cast<int>(flaechen.GetSize()) - 1; i >= 0 && m_pKnoten; --i)
                if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(flaechen.GetAt(i)))
                    if (const CRefPointer<CTraegerFlaeche> pKopie = VerschobeneKopie(*pFlaeche, *pLage))
                    {
                        Undo().Sichere(*pFlaeche);
                        bFlaeche = pFlaeche->ManuellAendern(*pKopie) != 0 || bFlaeche;
                    }
            if (!bDach && !bFlaeche && flaechen.GetSize() > 0 && pSchicht)
                pSchicht->TraegerFlaecheGeaendert(dynamic_cast<CTraegerFlaeche*>(flaechen.GetAt(0)));
        }
        if (bDach)
            CGesamtBerechnungsDienste::Get().BerechneDachGeometrie();
        m_nFlags |= (bDach ? kDachGeaendert : 0) | (bFlaeche ? kFlaecheVerschoben : 0);
    }
    Verwerfen();
    if (bAbschliessen)
        Abschliessen();
    return bDach || bFlaeche;
}

int CPlaneAdjuster::Abschliessen()
{
    if (!m_nFlags)
        return 0;
    m_nFlags = 0;
    if (!GetTraegerMultiPlane())
        return 0;
    m_pUndo = nullptr;
    CGesamtBerechnungsDienste::Get().BerechneHoelzer();
    return 1;
}

CFlaechenEditUndo& CPlaneAdjuster::Undo()
{
    if (!m_pUndo)
        m_pUndo = std::make_unique<CFlaechenEditUndo>();
    return *m_pUndo;
}

int CPlaneAdjuster::Rueckgaengig(CPfannenSchicht* pSchicht)
{
    if (!m_pUndo)
        return 0;
    const std::vector<CTraegerFlaeche*> flaechen = m_pUndo->Rueckgaengig();
    for (CTraegerFlaeche* pFlaeche : pSchicht ? flaechen : std::vector<CTraegerFlaeche*>())
        pSchicht->TraegerFlaecheGeaendert(pFlaeche);
    return static_cast<int>(flaechen.size());
}
