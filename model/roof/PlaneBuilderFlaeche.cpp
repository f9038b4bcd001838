// Tracing the boundaries of the plane builder's faces and handing them to the body.
#include "model/roof/PlaneBuilder.h"

#include "core/RefObjectArray.h"
#include "geometry/Parameter.h"
#include "geometry/solids/MultiPlane.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/KettenBilder.h"

#include <algorithm>
#include <cmath>

// The chain builder of one face: the pieces it is given become closed chains, whose start points
// and planes make the face.
class CPlaneBuilder::CBuildHelper : public CKettenBilder
{
public:
    CBuildHelper(CRefObjectArray<CObjPunkt>& punkte, CObArray& ebenen, const CPunkt& normale)
        : CKettenBilder(&normale), m_punkte(punkte), m_ebenen(ebenen)
    {
    }
    ~CBuildHelper() override { Leeren(); }

    void Leeren() override
    {
        CKettenBilder::Leeren();
        m_eigene.clear();
    }
    void KanteGefunden(CKante* pKante, BOOL bOffen) override
    {
        if (bOffen)
            return;
        m_punkte.Add(pKante->GetAnfangsPunkt());
        const CEbenenKnoten* pKnoten = static_cast<CMittlungsKante*>(pKante)->GetEbenenKnoten();
        CObject* pEbene = pKnoten && pKnoten->GetEbene() ? static_cast<CKennungsObject*>(pKnoten->GetEbene()) : nullptr;
        if (pEbene == nullptr)
            return;
        for (INT_PTR i = 0; i < m_ebenen.GetSize(); ++i)
            if (m_ebenen.GetAt(i) == pEbene)
                return;
        m_ebenen.Add(pEbene);
    }
    // The points of the roof graph are shared: a corner is one object.
    BOOL IstGleicherPunkt(const CPunkt& a, const CPunkt& b) const override { return &a == &b; }

    // A piece of the boundary made for this face; none between one point object and itself.
    int NeueKante(CObjPunkt* pVon, CObjPunkt* pBis, CEbenenKnoten* pEbene)
    {
        if (pVon == pBis)
            return 0;
        m_eigene.push_back(std::make_unique<CMittlungsKante>(pVon, pBis, pEbene));
        return AddKante(m_eigene.back().get());
    }

private:
    CRefObjectArray<CObjPunkt>& m_punkte;
    CObArray& m_ebenen;
    std::vector<std::unique_ptr<CMittlungsKante>> m_eigene;
};

// One piece of a traced boundary: an edge or a part of one, or a gap from the end before it to the
// start after it.
struct CPlaneBuilder::CStueck
{
    CObjPunkt* pVon;
    CObjPunkt* pBis;
    CMittlungsKante* pKante;
    // A gap whose straight connection also bounds the face on its other side.
    BOOL bVerbinden;

    BOOL IstGanzeKante() const
    {
        return pKante && pVon == pKante->GetAnfangsPunkt() && pBis == pKante->GetEndPunkt();
    }
};

namespace
{
const CMittlungsEbene* EbeneVon(const CMittlungsKante* pKante)
{
    const CEbenenKnoten* pKnoten = pKante ? pKante->GetEbenenKnoten() : nullptr;
    return pKnoten ? pKnoten->GetEbene() : nullptr;
}

BOOL Gleich(const CObjPunkt* pA, const CObjPunkt* pB)
{
    return pA == pB || static_cast<const CPunkt&>(*pA) == static_cast<const CPunkt&>(*pB);
}

// Where the pieces from a to b and from c to d cross, inside both and away from their ends by more
// than the tolerance; false where they are parallel, only touch or pass each other.
BOOL Kreuzung(const CPunkt& a, const CPunkt& b, const CPunkt& c, const CPunkt& d, CPunkt& rKreuzung)
{
    const double eps = GeoEps();
    const CPunkt u = b - a;
    const CPunkt v = d - c;
    const CPunkt w = c - a;
    const CPunkt n = u.Kreuzprodukt(v);
    const double dN2 = n.BetragQuadrat();
    const double dU = u.Betrag();
    const double dV = v.Betrag();
    if (dN2 <= eps * eps * dU * dU * dV * dV || std::fabs(w.Skalarprodukt(n)) >= eps * std::sqrt(dN2))
        return FALSE;
    const double s = w.Kreuzprodukt(v).Skalarprodukt(n) / dN2;
    const double t = w.Kreuzprodukt(u).Skalarprodukt(n) / dN2;
    rKreuzung = a + s * u;
    return s * dU > eps && (1.0 - s) * dU > eps && t * dV > eps && (1.0 - t) * dV > eps;
}

// The part of v at right angles to the unit direction u.
CPunkt Quer(const CPunkt& v, const CPunkt& u)
{
    return v - v.Skalarprodukt(u) * u;
}

// Whether the gap lies in a sloped plane next to the plane of the edge, one up or one down its
// profile.
BOOL InNachbarebene(const CMittlungsKante* pKante, const CPunkt& a, const CPunkt& b)
{
    const CEbenenKnoten* pKnoten = pKante ? pKante->GetEbenenKnoten() : nullptr;
    if (pKnoten == nullptr)
        return FALSE;
    for (const CEbenenKnoten* pNachbar : {pKnoten->GetVorheriges(), pKnoten->GetNaechstes()})
    {
        const CMittlungsEbene* pEbene = pNachbar ? pNachbar->GetEbene() : nullptr;
        if (pEbene && std::fabs(pEbene->GetNormale().z) >= GeoEps2() &&
            std::fabs(pEbene->Abstand(a)) < GeoEps() && std::fabs(pEbene->Abstand(b)) < GeoEps())
            return TRUE;
    }
    return FALSE;
}

// Whether the planes of the two edges face opposite ways.
BOOL Gegenlaeufig(const CMittlungsKante& a, const CMittlungsKante& b)
{
    const CEbenenKnoten* pA = a.GetEbenenKnoten();
    const CEbenenKnoten* pB = b.GetEbenenKnoten();
    return pA && pB && pA->GetNormale().Skalarprodukt(pB->GetNormale()) < 0.0;
}

// A wall step inside a profile: a vertical plane above the profile's lowest one.
BOOL IstStufenwand(const CEbenenKnoten* pKnoten)
{
    return pKnoten && std::fabs(pKnoten->GetNormale().z) < GeoEps2() && pKnoten->GetProfil() &&
           pKnoten != pKnoten->GetProfil()->GetAeltestes();
}
// Where the boundary ending at f goes on, bridged along the level lines of the node's plane: the
// candidate starting nearest ahead, else the nearest behind; null where none starts level with f.
CMittlungsKante* UeberHoehenlinie(const CEbenenKnoten& knoten, const CPunkt& f,
                                  const std::vector<CMittlungsKante*>& kandidaten)
{
    const double eps = GeoEps();
    const double dWinkel = knoten.GetEbene()->GetHorizontalWinkel();
    CPunkt d(std::cos(dWinkel), std::sin(dWinkel), 0.0);
    // At the top of the plane's range the boundary runs back along the level lines.
    const double dOben = knoten.GetObereHoehe();
    if (std::fabs(f.z - kHoeheUnten) >= eps && (dOben == kHoeheUnten || std::fabs(f.z - dOben) < eps))
        d = -d;
    CMittlungsKante* pVor = nullptr;
    CMittlungsKante* pZurueck = nullptr;
    double dVor = 0.0;
    double dZurueck = 0.0;
    for (CMittlungsKante* pK : kandidaten)
    {
        const CPunkt v = *pK->GetAnfangsPunkt() - f;
        const double dAbstand = v.Betrag();
        if (dAbstand < eps || std::fabs(v.z) >= eps * dAbstand)
            continue;
        const double dRichtung = v.Skalarprodukt(d);
        if (dRichtung > 0.0 && (pVor == nullptr || dAbstand < dVor))
        {
            pVor = pK;
            dVor = dAbstand;
        }
        else if (dRichtung < 0.0 && (pZurueck == nullptr || dAbstand < dZurueck))
        {
            pZurueck = pK;
            dZurueck = dAbstand;
        }
    }
    return pVor ? pVor : pZurueck;
}
} // namespace

CPunkt CPlaneBuilder::VektorFlaeche(const std::vector<CStueck>& rand)
{
    const size_t m = rand.size();
    CPunkt normale(0.0, 0.0, 0.0);
    normale.SetPosition(FALSE);
    for (size_t i = 0; i < m; ++i)
    {
        const CPunkt& p = *rand[i].pVon;
        const CPunkt& vor = *rand[(i + m - 1) % m].pVon;
        const CPunkt& nach = *rand[(i + 1) % m].pVon;
        normale.x += p.y * (nach.z - vor.z);
        normale.y += p.z * (nach.x - vor.x);
        normale.z += p.x * (nach.y - vor.y);
    }
    return normale;
}

std::vector<std::vector<CPlaneBuilder::CStueck>> CPlaneBuilder::Schleifen(std::vector<CStueck> rand) const
{
    std::vector<std::vector<CStueck>> schleifen;
    std::vector<std::vector<CStueck>> offen{std::move(rand)};
    while (!offen.empty())
    {
        std::vector<CStueck> schleife = std::move(offen.back());
        offen.pop_back();
        const size_t m = schleife.size();
        BOOL bGeteilt = FALSE;
        for (size_t i = 0; i < m && !bGeteilt; ++i)
            for (size_t j = i + 2; j < m && !bGeteilt && !(i == 0 && j + 1 == m); ++j)
            {
                // Pieces that pass through a corner of the boundary are split there as it is.
                CPunkt kreuzung;
                if (!Kreuzung(*schleife[i].pVon, *schleife[i].pBis, *schleife[j].pVon, *schleife[j].pBis,
                              kreuzung) ||
                    std::any_of(schleife.begin(), schleife.end(),
                                [&](const CStueck& stueck)
                                { return stueck.pVon->Abstand(kreuzung) <= GeoEps(); }))
                    continue;
                CObjPunkt* pX = m_pAusmittlung->GetPunktObjekt(kreuzung);
                CStueck bisX = schleife[i];
                bisX.pBis = pX;
                CStueck abX = schleife[j];
                abX.pVon = pX;
                std::vector<CStueck> aussen(schleife.begin(),
                                            schleife.begin() + static_cast<std::ptrdiff_t>(i));
                aussen.push_back(bisX);
                aussen.push_back(abX);
                aussen.insert(aussen.end(), schleife.begin() + static_cast<std::ptrdiff_t>(j + 1),
                              schleife.end());
                CStueck restI = schleife[i];
                restI.pVon = pX;
                CStueck anfangJ = schleife[j];
                anfangJ.pBis = pX;
                std::vector<CStueck> innen{restI};
                innen.insert(innen.end(), schleife.begin() + static_cast<std::ptrdiff_t>(i + 1),
                             schleife.begin() + static_cast<std::ptrdiff_t>(j));
                innen.push_back(anfangJ);
                offen.push_back(std::move(aussen));
                offen.push_back(std::move(innen));
                bGeteilt = TRUE;
            }
        if (!bGeteilt)
            schleifen.push_back(std::move(schleife));
    }
    return schleifen;
}

void CPlaneBuilder::BaueFlaechen(CKantenListe* pUebrig)
{
    while (!m_kanten.empty())
    {
        std::unique_ptr<CMittlungsKante> pE = std::move(m_kanten.back());
        m_kanten.pop_back();
        if (VerfolgeKette(pE.get()) && ErzeugeFlaeche())
        {
            // The edges the face took go, and their copies with them: they would give the face again.
            std::set<CKantenSchluessel> genommen;
            for (const CMittlungsKante* pKante : m_kette)
                if (pKante)
                    genommen.insert(Schluessel(*pKante));
            if (m_bWiederholt)
                m_gebaut.insert(genommen.begin(), genommen.end());
            std::erase_if(m_kanten, [&genommen](const auto& pEigene)
                          { return genommen.count(Schluessel(*pEigene)) != 0; });
            ++m_nFlaechen;
        }
        else if (const CMittlungsEbene* pEbene = EbeneVon(pE.get()))
        {
            // The rest of its face may come with the walk of another profile.
            if (pUebrig)
                pUebrig->push_back(std::move(pE));
            else
                m_pAusmittlung->Abbruch(CAusmittlung::WarnungFlaecheOffen, pEbene->GetBesitzer());
        }
        m_kette.clear();
    }
}

BOOL CPlaneBuilder::VerfolgeKette(CMittlungsKante* pE)
{
    const double eps = GeoEps();
    const CMittlungsEbene* pEbeneE = EbeneVon(pE);
    const double dMitte = (pE->GetAnfangsPunkt()->z + pE->GetEndPunkt()->z) / 2.0;
    std::vector<CMittlungsKante*> kandidaten;
    for (const auto& pKante : m_kanten)
    {
        const BOOL bPasst = pEbeneE ? pEbeneE->EnthaeltKante(*pKante)
                                    : std::fabs(pKante->GetAnfangsPunkt()->z - dMitte) < eps &&
                                          std::fabs(pKante->GetEndPunkt()->z - dMitte) < eps;
        if (bPasst)
            kandidaten.push_back(pKante.get());
    }
    kandidaten.push_back(pE);

    m_kette.assign(1, pE);
    while (!m_kette.empty())
    {
        const CMittlungsKante* pT = m_kette.back();
        const CObjPunkt* f = pT->GetEndPunkt();
        const CObjPunkt* g = pT->GetAnfangsPunkt();
        // Where walls of one plane facing opposite ways meet, the boundary keeps to the wall it runs
        // in: it goes on in that wall, else along the level lines, before it turns into the other.
        // No edge runs straight back, but for the first where the boundary came back to its start
        // round nothing: past it the boundary would run on round the faces beside it.
        const auto weiter = [&](const CMittlungsKante* pK)
        {
            return Gleich(pK->GetAnfangsPunkt(), f) &&
                   (!Gleich(pK->GetEndPunkt(), g) ||
                    (pK == pE && m_kette.size() > 2 && OhneInhalt(Stuecke())));
        };
        const auto gleichGerichtet = [&](const CMittlungsKante* pK)
        { return weiter(pK) && !Gegenlaeufig(*pK, *pT); };
        auto it = std::find_if(kandidaten.rbegin(), kandidaten.rend(), gleichGerichtet);
        CMittlungsKante* pC = it != kandidaten.rend() ? *it : nullptr;
        if (pC == nullptr)
        {
            const CMittlungsKante* pMitEbene = EbeneVon(pT) ? pT : pE;
            const CEbenenKnoten* pKnoten = pMitEbene->GetEbenenKnoten();
            if (pKnoten && pKnoten->GetEbene())
                pC = UeberHoehenlinie(*pKnoten, *f, kandidaten);
        }
        if (pC == nullptr)
        {
            it = std::find_if(kandidaten.rbegin(), kandidaten.rend(), weiter);
            pC = it != kandidaten.rend() ? *it : nullptr;
        }
        if (pC == nullptr)
        {
            // A dead end: the last edge leaves the boundary, and the gap before it.
            m_kette.pop_back();
            if (!m_kette.empty() && m_kette.back() == nullptr)
                m_kette.pop_back();
            continue;
        }
        if (!Gleich(pC->GetAnfangsPunkt(), f))
            m_kette.push_back(nullptr);
        // A copy of the first edge closes the boundary as that edge does: past it the boundary would
        // run round its face again.
        if (pC == pE || Schluessel(*pC) == Schluessel(*pE))
            return m_kette.size() > 2;
        std::erase(kandidaten, pC);
        m_kette.push_back(pC);
    }
    return FALSE;
}

std::vector<CPlaneBuilder::CStueck> CPlaneBuilder::Stuecke() const
{
    const size_t n = m_kette.size();
    std::vector<CStueck> stuecke;
    for (size_t i = 0; i < n; ++i)
    {
        CMittlungsKante* pKante = m_kette[i];
        if (pKante)
        {
            stuecke.push_back({pKante->GetAnfangsPunkt(), pKante->GetEndPunkt(), pKante, FALSE});
            continue;
        }
        const CMittlungsKante* pVorher = m_kette[(i + n - 1) % n];
        const CMittlungsKante* pNachher = m_kette[(i + 1) % n];
        CObjPunkt* pVon = pVorher->GetEndPunkt();
        CObjPunkt* pBis = pNachher->GetAnfangsPunkt();
        const BOOL bVerbinden = m_nModus == Geschlossen || InNachbarebene(pNachher, *pVon, *pBis) ||
                                InNachbarebene(pVorher, *pVon, *pBis);
        stuecke.push_back({pVon, pBis, nullptr, bVerbinden});
    }
    return stuecke;
}

BOOL CPlaneBuilder::OhneInhalt(const std::vector<CStueck>& rand)
{
    double dUmfang = 0.0;
    for (const CStueck& stueck : rand)
        dUmfang += stueck.pVon->Abstand(*stueck.pBis);
    return VektorFlaeche(rand).Betrag() <= GeoEps() * dUmfang;
}

BOOL CPlaneBuilder::ErzeugeFlaeche()
{
    if (m_kette.size() < 3)
        return FALSE;
    std::vector<CStueck> stuecke = Stuecke();

    // A boundary running against its plane's facing encloses nothing of that plane: it is where
    // faces of the plane meet from outside. In a wall step it is a piece of the wall facing the
    // other way on the same line, a gable above the step's foot, which the closed body needs.
    const CMittlungsEbene* pEbene = EbeneVon(m_kette.front());
    if (pEbene && VektorFlaeche(stuecke).Skalarprodukt(pEbene->GetNormale()) < 0.0 &&
        !(m_nModus == Geschlossen && IstStufenwand(m_kette.front()->GetEbenenKnoten())))
        return FALSE;

    // Where walls of one plane facing opposite ways meet at a point, the boundary round both crosses
    // itself there: each of its loops is a face of its own facing.
    std::vector<std::vector<CStueck>> schleifen;
    if (pEbene && std::fabs(pEbene->GetNormale().z) < GeoEps2())
        schleifen = Schleifen(std::move(stuecke));
    else
        schleifen.push_back(std::move(stuecke));
    BOOL bAngenommen = FALSE;
    for (const std::vector<CStueck>& schleife : schleifen)
        bAngenommen = ErzeugeSchleife(schleife) || bAngenommen;
    return bAngenommen;
}

BOOL CPlaneBuilder::ErzeugeSchleife(const std::vector<CStueck>& schleife)
{
    const size_t m = schleife.size();
    // Only the normal's sense ranks the chain's turns.
    const CPunkt normale = VektorFlaeche(schleife);
    CRefObjectArray<CObjPunkt> punkte;
    CObArray ebenen;
    CBuildHelper helfer(punkte, ebenen, normale);
    const double eps = GeoEps();
    // The parts of the pieces between the corners that split them; a part that goes keeps no piece.
    struct STeil
    {
        CObjPunkt* pVon;
        CObjPunkt* pBis;
        const CStueck* pStueck;
        // The piece's whole edge, which the face takes as it is.
        BOOL bGanz;
    };
    std::vector<STeil> teile;
    for (const CStueck& stueck : schleife)
    {
        // Corners of the boundary that touch the piece split it; where the boundary only crosses
        // the piece's line there, it goes on.
        const CKante segment(*stueck.pVon, *stueck.pBis);
        CPunkt u = *stueck.pBis - *stueck.pVon;
        u.Normiere();
        std::vector<CObjPunkt*> teilung;
        for (size_t j = 0; j < m; ++j)
        {
            CObjPunkt* pEcke = schleife[j].pVon;
            if (Gleich(pEcke, stueck.pVon) || Gleich(pEcke, stueck.pBis) || !segment.EnthaeltPunkt(*pEcke, 1))
                continue;
            const CPunkt weiter = Quer(*schleife[(j + 1) % m].pVon - *pEcke, u);
            const CPunkt zurueck = Quer(*schleife[(j + m - 1) % m].pVon - *pEcke, u);
            if (weiter.Betrag() >= eps && weiter.Skalarprodukt(zurueck) < 0.0)
                continue;
            teilung.push_back(pEcke);
        }
        std::sort(teilung.begin(), teilung.end(),
                  [&](const CObjPunkt* a, const CObjPunkt* b)
                  { return (*a - *stueck.pVon).Betrag() < (*b - *stueck.pVon).Betrag(); });
        teilung.insert(teilung.begin(), stueck.pVon);
        teilung.push_back(stueck.pBis);
        for (size_t j = 0; j + 1 < teilung.size(); ++j)
            teile.push_back(
                {teilung[j], teilung[j + 1], &stueck, stueck.IstGanzeKante() && teilung.size() == 2});
    }
    // Parts that run back over each other bound nothing, and the face would keep them as edges of
    // its own: both go.
    for (size_t a = 0; a < teile.size(); ++a)
        for (size_t b = a + 1; b < teile.size() && teile[a].pStueck; ++b)
            if (teile[b].pStueck && Gleich(teile[a].pVon, teile[b].pBis) &&
                Gleich(teile[a].pBis, teile[b].pVon))
                teile[a].pStueck = teile[b].pStueck = nullptr;
    for (const STeil& teil : teile)
    {
        if (teil.pStueck == nullptr)
            continue;
        const CStueck& stueck = *teil.pStueck;
        CEbenenKnoten* pEbene = stueck.pKante ? stueck.pKante->GetEbenenKnoten() : nullptr;
        if (teil.bGanz)
            helfer.AddKante(stueck.pKante);
        else
            helfer.NeueKante(teil.pVon, teil.pBis, pEbene);
        if (stueck.bVerbinden && teil.pVon != teil.pBis)
        {
            // The connection bounds the neighbouring face the other way round; on the floor
            // level it waits for the floor.
            auto pZurueck = std::make_unique<CMittlungsKante>(teil.pBis, teil.pVon, nullptr);
            if (teil.pBis->z > kHoeheUnten)
                m_kanten.insert(m_kanten.begin(), std::move(pZurueck));
            else
                m_reserve.push_back(std::move(pZurueck));
        }
    }

    if (OhneInhalt(schleife) || m_pZiel == nullptr)
        return FALSE;
    BOOL bAngenommen = FALSE;
    for (;;)
    {
        punkte.RemoveAll();
        ebenen.RemoveAll();
        if (!helfer.BildeKette())
            break;
        // An open chain delivers no corners.
        if (punkte.GetSize() > 0)
            bAngenommen = m_pZiel->FuegeFlaecheEin(punkte, ebenen) || bAngenommen;
    }
    return bAngenommen;
}
