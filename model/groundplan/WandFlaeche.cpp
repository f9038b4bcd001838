#include "model/groundplan/WandFlaeche.h"

#include "core/GraphObjArray.h"
#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/GeoSetIndex.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/TMultiPlane.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/InnenWand.h"
#include "sprache/common/ids/ConstructionIds.h"

#include <algorithm>
#include <vector>

TAM_IMPLEMENT_KOERPER(CWandFlaeche, CTFlaeche<CWandKante>, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kWandFlaecheVersion = 2;
constexpr WORD kStift = 6;
constexpr WORD kLayer = 9;

// An edge of a face as its curve reads it: its points, its direction and its corner thickness.
struct Seite
{
    CPunkt anfang;
    CPunkt ende;
    double dStaerke = 0.0;

    CPunkt Richtung() const
    {
        CPunkt d = ende - anfang;
        d.Normiere();
        return d;
    }
    CPunkt Versatz() const
    {
        const CPunkt d = Richtung();
        return dStaerke * CPunkt(-d.y, d.x, 0.0);
    }
};

Seite SeiteVon(const CWandKante& kante, const CKurve* pKurve)
{
    return {*kante.GetAnfangsPunkt(pKurve), *kante.GetEndPunkt(pKurve), EckVersatzStaerke(kante)};
}

// Where the line through a along da crosses the line through b along db, at a's height.
bool Schnitt(const CPunkt& a, const CPunkt& da, const CPunkt& b, const CPunkt& db, CPunkt& out)
{
    double x = 0.0;
    double y = 0.0;
    if (!SchnittpunktGeradenXY(a.x, a.y, a.x + da.x, a.y + da.y, b.x, b.y, b.x + db.x, b.y + db.y, x, y))
        return false;
    out = CPunkt(x, y, a.z);
    return true;
}

// The corner between the two sides moved left by their thicknesses: their crossing, else q's
// moved start.
CPunkt VersatzEcke(const Seite& p, const Seite& q)
{
    CPunkt ecke;
    if (!Schnitt(p.anfang + p.Versatz(), p.Richtung(), q.anfang + q.Versatz(), q.Richtung(), ecke))
        ecke = q.anfang + q.Versatz();
    return ecke;
}

// The corner as one point, or as two where the outline turns back sharply and the moved lines
// would cross far beyond it: the corner is then cut square to the bisector.
void VersatzEckeGefast(const Seite& p, const Seite& q, std::vector<CPunkt>& punkte)
{
    const CPunkt dp = p.Richtung();
    const CPunkt dq = q.Richtung();
    if (dp.Skalarprodukt(dq) >= -0.5 || q.Versatz().Skalarprodukt(dp) <= 0.0)
    {
        punkte.push_back(VersatzEcke(p, q));
        return;
    }
    CPunkt l = dp - dq;
    l.Normiere();
    const CPunkt schnittPunkt = p.ende + (0.5 * (p.dStaerke + q.dStaerke)) * l;
    const CPunkt schnittRichtung = dp + dq;
    CPunkt erster;
    if (!Schnitt(p.anfang + p.Versatz(), dp, schnittPunkt, schnittRichtung, erster))
        erster = p.ende + p.Versatz();
    CPunkt zweiter;
    if (!Schnitt(q.anfang + q.Versatz(), dq, schnittPunkt, schnittRichtung, zweiter))
        zweiter = q.anfang + q.Versatz();
    punkte.push_back(erster);
    punkte.push_back(zweiter);
}
} // namespace

CWandFlaeche::CWandFlaeche()
{
    SetzeDarstellung();
}

CWandFlaeche::CWandFlaeche(CGraphObj* pOwner)
{
    SetzeDarstellung();
    SetOwner(pOwner);
}

CWandFlaeche::CWandFlaeche(CGeoSet* pSet) : CTFlaeche<CWandKante>(pSet)
{
    SetzeDarstellung();
}

CWandFlaeche::CWandFlaeche(const CRefObjectArray<CWandKante>& kette, KettenModus eModus)
{
    SetzeDarstellung();
    GeteiltesSet();
    try
    {
        if (eModus == kOffen)
            BaueOffeneKette(kette);
        else
            BaueGeschlosseneKette(kette);
    }
    catch (...)
    {
        // A chain whose edges cannot be shared leaves the face with what it received; the wall
        // faces are a drawing aid that the storey builds afresh on the next change.
        DropCaughtException("Fehler in CWandFlaeche::CWandFlaeche ");
    }
}

CWandFlaeche::CWandFlaeche(const KantenFlaeche& ergebnis)
{
    SetzeDarstellung();
    GeteiltesSet();
    SetAusFlaeche(ergebnis, 0);
}

CWandFlaeche::CWandFlaeche(const CWandKante& kante)
{
    SetzeDarstellung();
    GeteiltesSet();
    CWand* pWand = kante.GetErsteWand();
    std::vector<CPunkt> punkte;
    if (auto* pInnen = dynamic_cast<CInnenWand*>(pWand))
    {
        const CPunkt h = 10.0 * GeoEps() * kante.GetRichtung();
        const bool bAmAnfangFrei = pInnen->GetFortgesetzteWand() == nullptr;
        const bool bAmEndeFrei = pInnen->GetFortsetzung() == nullptr;
        punkte = {bAmAnfangFrei ? pInnen->GetC() - h : pInnen->GetC(),
                  bAmEndeFrei ? pInnen->GetD() + h : pInnen->GetD(),
                  bAmEndeFrei ? pInnen->GetB() + h : pInnen->GetB(),
                  bAmAnfangFrei ? pInnen->GetA() - h : pInnen->GetA()};
    }
    else
        punkte = {*kante.GetAnfangsPunkt(), *kante.GetEndPunkt(), kante.GetVersatzEnde(),
                  kante.GetVersatzAnfang()};
    CObjKanteArray kanten;
    for (std::size_t i = 0; i < punkte.size(); ++i)
    {
        CWandKante* pKante = KanteZwischen(punkte[i], punkte[(i + 1) % punkte.size()]);
        pKante->AddWand(pWand);
        kanten.Add(pKante);
    }
    SetKanten(kanten, true, 0);
}

CWandFlaeche::~CWandFlaeche() = default;

CFlaeche* CWandFlaeche::CreateFlaeche(CGeoSet* pSet)
{
    return new CWandFlaeche(pSet ? pSet : GetGeoSet());
}

void CWandFlaeche::SetzeDarstellung()
{
    SetStift(kStift);
    SetLayer(kLayer);
}

CGeoSet& CWandFlaeche::GeteiltesSet() const
{
    CGeoSet* pSet = GetGeoSet();
    if (!pSet)
        ThrowNullPointer();
    return *pSet;
}

CWandKante* CWandFlaeche::KanteZwischen(const CPunkt& a, const CPunkt& b) const
{
    auto* pKante = dynamic_cast<CWandKante*>(GeteiltesSet().ShareStrecke(a, b));
    if (!pKante)
        ThrowConstructionFailed(IDS_KONSTRUKTION_WANDFLAECHENKANTE);
    return pKante;
}

void CWandFlaeche::BaueGeschlosseneKette(const CRefObjectArray<CWandKante>& kette)
{
    CObjKanteArray kanten;
    {
        // The outline of a storey's walls asks the face's set for each of its corners and sides.
        const CGeoSetIndex index(GeteiltesSet(), static_cast<int>(kette.GetSize()));
        CPunkt letztesEnde;
        for (int i = kette.m_nBase; i <= kette.GetUpperBound(); ++i)
        {
            const CWandKante& glied = *kette.GetAt(i);
            const CPunkt anfang = *glied.GetAnfangsPunkt();
            const CPunkt ende = *glied.GetEndPunkt();
            if (anfang.AbstandQuadrat(ende) < GeoEps2())
                continue;
            // A gap between two links is closed by an edge that belongs to no wall.
            if (kanten.GetSize() > 0 && letztesEnde != anfang)
                kanten.Add(KanteZwischen(letztesEnde, anfang));
            CWandKante* pKante = KanteZwischen(anfang, ende);
            pKante->UebernimmWaende(glied);
            kanten.Add(pKante);
            letztesEnde = ende;
        }
        if (kanten.GetSize() > 0)
        {
            const CPunkt erster = *kanten.GetAt(kanten.m_nBase)->GetAnfangsPunkt();
            if (erster != letztesEnde)
                kanten.Add(KanteZwischen(letztesEnde, erster));
        }
    }
    if (kanten.GetSize() > 2)
        SetKanten(kanten, true, 0);
}

void CWandFlaeche::BaueOffeneKette(const CRefObjectArray<CWandKante>& kette)
{
    const int n = static_cast<int>(kette.GetSize());
    if (n == 0)
        return;
    auto glied = [&](int i) -> const CWandKante& { return *kette.GetAt(kette.m_nBase + i); };
    // Forward along the chain, then back along its moved left side; each point names the link whose
    // wall the edge from it belongs to.
    std::vector<CPunkt> punkte;
    std::vector<int> glieder;
    for (int i = 0; i < n; ++i)
    {
        punkte.push_back(*glied(i).GetAnfangsPunkt());
        glieder.push_back(i);
    }
    punkte.push_back(*glied(n - 1).GetEndPunkt());
    glieder.push_back(n - 1);
    punkte.push_back(glied(n - 1).GetVersatzEnde());
    glieder.push_back(n - 1);
    for (int i = n - 1; i >= 1; --i)
    {
        punkte.push_back(VersatzEcke(SeiteVon(glied(i - 1), nullptr), SeiteVon(glied(i), nullptr)));
        glieder.push_back(i - 1);
    }
    punkte.push_back(glied(0).GetVersatzAnfang());
    glieder.push_back(0);

    CObjKanteArray kanten;
    for (std::size_t j = 0; j < punkte.size(); ++j)
    {
        CWandKante* pKante = KanteZwischen(punkte[j], punkte[(j + 1) % punkte.size()]);
        pKante->AddWand(glied(glieder[j]).GetErsteWand());
        kanten.Add(pKante);
    }
    SetKanten(kanten, true, 0);
}

BOOL CWandFlaeche::VersetzeUmWandstaerke()
{
    GeteiltesSet();
    try
    {
        const CKurve* pAussen = GetAussenKurve();
        const int n = pAussen ? pAussen->GetAnzahlKanten() : 0;
        if (n < 3)
            return FALSE;
        CRefObjectArray<CWandKante> alteKanten;
        std::vector<Seite> seiten;
        for (int j = 1; j <= n; ++j)
        {
            auto* pKante = dynamic_cast<CWandKante*>(pAussen->GetKante(j));
            if (!pKante)
                return FALSE;
            alteKanten.Add(pKante);
            seiten.push_back(SeiteVon(*pKante, pAussen));
        }
        std::vector<CPunkt> punkte;
        std::vector<int> herkunft;
        for (int j = 0; j < n; ++j)
        {
            VersatzEckeGefast(seiten[j], seiten[(j + 1) % n], punkte);
            herkunft.resize(punkte.size(), j);
        }
        std::reverse(punkte.begin(), punkte.end());
        std::reverse(herkunft.begin(), herkunft.end());

        CObjKanteArray kanten;
        {
            // The moved outline asks the face's set for each of its corners and sides.
            const CGeoSetIndex index(GeteiltesSet(), static_cast<int>(punkte.size()));
            for (std::size_t k = 0; k < punkte.size(); ++k)
            {
                const CPunkt& b = punkte[(k + 1) % punkte.size()];
                if (punkte[k].AbstandQuadrat(b) < GeoEps2())
                    continue;
                CWandKante* pKante = KanteZwischen(punkte[k], b);
                pKante->UebernimmWaende(*alteKanten.GetAt(alteKanten.m_nBase + herkunft[k]));
                kanten.Add(pKante);
            }
        }
        Leeren();
        return SetKanten(kanten, true, 0) ? TRUE : FALSE;
    }
    catch (...)
    {
        // An outline that cannot be moved by the wall thickness answers "not possible"; the caller
        // keeps the face as it was.
        DropCaughtException();
        return FALSE;
    }
}

CGeschoss* CWandFlaeche::GetGeschoss() const
{
    return m_pGeschoss;
}

void CWandFlaeche::SetGeschoss(CGeschoss* pGeschoss)
{
    m_pGeschoss = pGeschoss;
}

BOOL CWandFlaeche::GehoertZuGeschoss(const CGeschoss* pGeschoss) const
{
    if (!pGeschoss)
        return FALSE;
    return pGeschoss == static_cast<CGeschoss*>(m_pGeschoss) || pGeschoss->IsDachgrund();
}

void CWandFlaeche::SammleGrafik(CGraphObjArray& objekte)
{
    CRefPointer<CGOFlaeche> pGrafik(new CGOFlaeche(GetStift(), GetLayer(), this));
    objekte.Add(pGrafik);
}

void CWandFlaeche::Serialize(CArchive& ar)
{
    CTFlaeche<CWandKante>::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kWandFlaecheVersion, 1);
    if (ar.IsStoring())
        ar << m_pGeschoss;
    else if (wVersion >= 2)
        ar >> m_pGeschoss;
}
