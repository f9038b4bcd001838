// The finishing of a rafter's body, and the edge a machine transfer aligns a rafter to.
//
// Where a cleat carries the rafter (a cleat division on the same house side), the rafter gets:
//   a. the seat cut at the purlin that carries the cleat (or, where no purlin member carries it, at
//      the purlin of the rafter's roof-plane definition): a face along the plane and one square to
//      its slope through the point the rafter sits on, and with a cut distance (40579) a second
//      face square to the slope that far further down it, cut from the body by one multi-plane cut;
//   b. the notch for the cleat's own body: its start head, its top and its end head reversed;
//   c. the bolt drillings through rafter and cleat, made anew each time.
#include "core/ProgramExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/KnaggenBohrung.h"
#include "model/machining/KoerperTeilen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/members/HolzUeberlappung.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/Knagge.h"
#include "model/positions/Pfette.h"
#include "model/services/LoeschDienste.h"

#include <optional>
#include <vector>

namespace
{
// How close the rafter must come to a purlin's member for the purlin to carry it.
constexpr double kPfettenBeruehrung = 0.001;
// The face kind of the cuts the cleat steps make.
constexpr int kKnaggenSchnittFlaeche = 27;
// The multi-plane cut of one member as the seat cut calls it.
constexpr BOOL kErsterDurchgang = TRUE;
constexpr double kFangFaktor = 10.0;
// The face kind of a rafter's side that a machine transfer also aligns to, beside the top (1).
constexpr int kHolzKantenSeite = 12;
// A cleat value larger than this counts.
constexpr double kKnaggenMindestwert = 0.0001;

const CWand* WandVon(const CTraegerFlaeche* pFlaeche)
{
    return pFlaeche ? pFlaeche->GetWand() : nullptr;
}

// The purlin position that carries the cleat: the cleat division's own purlin when the rafter
// touches it, else the first purlin of the store on the rafter's house side that the rafter touches.
const CBasePosition* TragendePfette(const CKnaggenTeilung& knaggen, const CHolz& sparren, const CWand* pSeite)
{
    if (const CHolz* pPfette = knaggen.GetPfette();
        pPfette && KoerperUeberschneidenSich(pPfette, &sparren, nullptr, nullptr, kPfettenBeruehrung))
        return pPfette->GetPosition();
    CTypIter<CFlaechenPosition> iter;
    while (const CFlaechenPosition* p = iter.GetNext())
    {
        const auto* pPfette = dynamic_cast<const CPfette*>(p->GetMuster());
        if (!pPfette || !pPfette->IstQuerschnittGueltig() || WandVon(p->GetTraegerFlaeche()) != pSeite)
            continue;
        for (int i = 1; i <= p->GetHolzAnzahl(); ++i)
            if (KoerperUeberschneidenSich(p->GetHolzNr(i), &sparren, nullptr, nullptr, kPfettenBeruehrung))
                return p;
    }
    return nullptr;
}

// The cleat the cleat division keeps for the rafter position, with its first member; null without.
CHolz* KnaggenHolz(const CTeilungsPosition& position, const CKnaggenTeilung& knaggen, const CKnagge*& pKnagge)
{
    const CTeilungsPosition* pKnaggenPosition = position.FindeKnaggenPosition(knaggen);
    pKnagge = pKnaggenPosition ? dynamic_cast<const CKnagge*>(pKnaggenPosition->GetMuster()) : nullptr;
    return pKnagge && pKnaggenPosition->GetHolzAnzahl() > 0 ? pKnaggenPosition->GetHolzNr(1) : nullptr;
}

void LoescheKnaggenBohrungen(CHolz& holz)
{
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (pBearbeitung->IsKindOf(RUNTIME_CLASS(CKnaggenBohrung)))
            CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung);
}

// The face's plane turned round; none without a plane.
std::optional<CEbene> Umgekehrt(const CFlaeche& flaeche)
{
    const CEbene* pEbene = flaeche.GetEbene();
    if (!pEbene)
        return std::nullopt;
    return CEbene(-1.0 * pEbene->GetNormale(), -pEbene->GetD());
}

CPunkt Normale(const CTraegerFlaeche& flaeche)
{
    CEbene ebene;
    flaeche.GetEbene(ebene);
    return ebene.GetNormale();
}

// The seat cut at the purlin that carries the cleat.
void KnaggenAuflager(const CTeilungsPosition& position, CKnaggenTeilung& knaggen, CHolz& holz)
{
    const CTeilung* pTeilung = position.GetTeilung();
    const CTraegerFlaeche* pTF = pTeilung ? pTeilung->GetTraegerFlaeche() : nullptr;
    const CTraegerFlaeche* pKnaggenTraeger = knaggen.GetBezugsTraegerFlaeche();
    if (!holz.GetKoerper() || !pTF)
        return;
    if (!pKnaggenTraeger)
        ThrowNullPointer();
    const CWand* pSeite = WandVon(pTF);
    if (!pSeite || WandVon(pKnaggenTraeger) != pSeite || position.GetHolzAnzahl() == 0)
        return;
    // The seat on the purlin that carries the cleat, else on the purlin of the rafter's roof-plane
    // definition.
    CPunkt p, n, s;
    const CBasePosition* pPfettenPosition = TragendePfette(knaggen, holz, pSeite);
    const auto* pPfette =
        pPfettenPosition ? dynamic_cast<const CPfette*>(pPfettenPosition->GetMuster()) : nullptr;
    const CTraegerFlaeche* pPfettenTraeger =
        pPfettenPosition ? pPfettenPosition->GetTraegerFlaeche() : nullptr;
    if (pPfette && pPfettenTraeger)
    {
        p = CTeilungsPosition::PfettenAuflagerpunkt(*pPfette, *pPfettenTraeger);
        n = Normale(*pPfettenTraeger);
        s = pPfettenTraeger->GetSteigungsvektor();
    }
    else if (position.GetPfettenAuflagerpunkt(p))
    {
        n = Normale(*pTF);
        s = pTF->GetSteigungsvektor();
    }
    else
        return;

    std::vector<CEbene> ebenen = {CEbene(p, -1.0 * s), CEbene(p, -1.0 * n)};
    auto* pKnagge = dynamic_cast<CKnagge*>(knaggen.GetMuster());
    if (pKnagge && !pKnagge->m_SchnittAbstand.IsUnset() && IsZero(pKnagge->m_SchnittAbstand.m_Value))
        pKnagge->m_SchnittAbstand.m_Status = CBasisWert::kUnset;
    if (pKnagge && !pKnagge->m_SchnittAbstand.IsUnset())
        ebenen.emplace_back(p - pKnagge->m_SchnittAbstand.m_Value * s, s);
    CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen(ebenen, kKnaggenSchnittFlaeche);
    MehrEbenenSchnittHolz(flaechen, &holz, FALSE, kErsterDurchgang, kFangFaktor);
}

// The notch for the cleat's body.
void KnaggenAusschnitt(const CTeilungsPosition& position, const CKnaggenTeilung& knaggen, CHolz& holz)
{
    const CKnagge* pKnagge = nullptr;
    const CHolz* pKnaggenHolz = KnaggenHolz(position, knaggen, pKnagge);
    CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKnaggenHolz || !pKoerper)
        return;
    CRefObjectArray<CFlaeche> flaechen;
    for (const int nArt : {CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kOben, CHolzFlaeche::kEndKopf})
    {
        CRefObjectArray<CFlaeche> derArt;
        if (pKnaggenHolz->GetFlaechenNachArt(derArt, nArt) == 0)
            return;
        flaechen.Add(derArt.GetAt(derArt.m_nBase));
    }
    const bool bMitKerbe = !pKnagge->m_SchnittAbstand.IsUnset() ||
                           pKnagge->m_OberAbstand.m_Value > kKnaggenMindestwert ||
                           pKnagge->m_UnterAbstand.m_Value > kKnaggenMindestwert;
    if (!bMitKerbe)
        return;
    std::vector<CEbene> ebenen;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        const std::optional<CEbene> ebene = Umgekehrt(*flaechen.GetAt(i));
        if (!ebene)
            return;
        ebenen.push_back(*ebene);
    }
    CRefObjectArray<CFlaeche> kette = FlaechenAufEbenen(ebenen, kKnaggenSchnittFlaeche);
    CMehrEbenenSchnitt schnitt(kette, FALSE);
    CRefObjectArray<CHolzMultiPlane> teile;
    CPunkt x;
    holz.GetRichtungX(x);
    if (SchneideMehrEbenen(*pKoerper, schnitt, x, teile) && teile.GetSize() == 1)
        holz.SetKoerper(teile.GetAt(teile.m_nBase));
}

// The drillings through rafter and cleat.
void KnaggenBohrungen(const CTeilungsPosition& position, const CKnaggenTeilung& knaggen, CHolz& holz)
{
    const CTeilung* pTeilung = position.GetTeilung();
    const CWand* pSeite = WandVon(pTeilung ? pTeilung->GetTraegerFlaeche() : nullptr);
    if (!pSeite || WandVon(knaggen.GetBezugsTraegerFlaeche()) != pSeite)
        return;
    LoescheKnaggenBohrungen(holz);
    const CKnagge* pKnagge = nullptr;
    CHolz* pKnaggenHolz = KnaggenHolz(position, knaggen, pKnagge);
    if (!pKnaggenHolz)
        return;
    LoescheKnaggenBohrungen(*pKnaggenHolz);
    CKnaggenBohrung::BohreKnagge(holz, *pKnaggenHolz);
}
} // namespace

void CSparren::KoerperNachbearbeiten(CBasePosition& position, CHolz& holz)
{
    const CTeilungsPosition* pPosition = position.AlsTeilungsPosition();
    if (!pPosition || pPosition->GetHolzAnzahl() == 0)
        return;
    std::vector<CRefPointer<CKnaggenTeilung>> knaggenTeilungen;
    CTypIter<CKnaggenTeilung> iter;
    while (CKnaggenTeilung* pKnaggen = iter.GetNext())
        knaggenTeilungen.emplace_back(pKnaggen);
    for (const CRefPointer<CKnaggenTeilung>& pKnaggen : knaggenTeilungen)
    {
        KnaggenAuflager(*pPosition, *pKnaggen, holz);
        KnaggenAusschnitt(*pPosition, *pKnaggen, holz);
        KnaggenBohrungen(*pPosition, *pKnaggen, holz);
    }
}

CObjKante* CSparren::GetHolzKante(const CHolz* pHolz, const CBasePosition* pPosition) const
{
    if (!pHolz || !((pHolz->GetKoerper() && pPosition && pHolz->GetBezeichnungsId() == IDS_KIND_RAFTER) ||
                    pHolz->GetBezeichnungsId() == IDS_KIND_EDGE_RAFTER))
        return nullptr;
    const CHolzMultiPlane* pKoerper = pHolz->GetKoerper();
    CRefObjectArray<CFlaeche> seiten;
    if (!pKoerper || pKoerper->SammleUnterobjekteNachArt(seiten, CHolzFlaeche::kOben, kHolzKantenSeite) == 0)
        return nullptr;
    const CFlaeche* pSeite = seiten.GetAt(seiten.m_nBase);
    const CKurve* pUmriss = pSeite ? pSeite->GetAussenKurve() : nullptr;
    CPunkt x;
    pHolz->GetRichtungX(x);
    const double eps = GeoEps();
    for (int i = 1; pUmriss && i <= pUmriss->GetAnzahlKanten(); ++i)
    {
        const CObjKante* pKante = pUmriss->GetKante(i);
        if (!pKante)
            continue;
        CPunkt richtung = *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt();
        if (richtung.Normiere() && richtung.AbstandQuadrat(x) < eps * eps)
            return new CObjKante(*pKante);
    }
    return nullptr;
}
