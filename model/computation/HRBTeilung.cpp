/*
 * Lays out and builds the studs of a frame wall along an axis taken from the wall's line, and
 * turns a wall's division from the plain post variant into this one or back. Distribution places
 * division points at the two wall ends; the computation then builds the members in stages, those
 * at purlin supports first, those at openings next and the rest last. Corner posts stand in the
 * same position list but belong to the wall corners, so both steps run with them taken out and put
 * them back at the end. Stud values are distances from the axis origin, so the axis has to be set
 * before anything is placed.
 */
#include "model/computation/HRBTeilung.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "model/computation/PfettenAuflager.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/groundplan/HRBWandLinie.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/positions/EckPfosten.h"
#include "model/positions/HolzMuster.h"

#include <functional>
#include <set>

IMPLEMENT_SERIAL(CHRBTeilung, CPfostenTeilung, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kHRBTeilungVersion = 1;
constexpr WORD kHoechsteVersion = 2;
// The type of a new frame-wall division: fixed bays starting one bay after the point.
constexpr int kNeueArt = 3;

// Sets the division's corner posts aside for as long as it lives and puts them back on every way
// out: they belong to the wall corners, and no redistribution may lose them.
class CEckPfostenBeiseite
{
public:
    explicit CEckPfostenBeiseite(CHRBTeilung& teilung) : m_Teilung(teilung)
    {
        // TRUE takes the posts out of the division's list; FALSE would only gather them and leave
        // them exposed to the redistribution.
        teilung.EntnimmEckPfosten(m_EckPfosten, TRUE);
    }
    ~CEckPfostenBeiseite() { ZurueckLegen(); }
    // A copy would put the same posts back a second time.
    CEckPfostenBeiseite(const CEckPfostenBeiseite&) = delete;
    CEckPfostenBeiseite& operator=(const CEckPfostenBeiseite&) = delete;

    void ZurueckLegen() noexcept
    {
        // Dropped: called from the destructor, which must not throw; the posts not put back are lost.
        SwallowExceptions([this] { m_Teilung.FuegePositionenWiederEin(m_EckPfosten); },
                          _T("Exception in CHRBTeilung: corner posts put back"));
    }

private:
    CHRBTeilung& m_Teilung;
    CTeilungsListe m_EckPfosten;
};

// The wall's division becomes a new one of the other variant, made from it; the old one goes.
CPfostenTeilung* Wandle(CWand& wand, const std::function<CPfostenTeilung*(CPfostenTeilung&)>& erzeuge)
{
    CPfostenTeilung* pAlt = wand.GetPfostenTeilung();
    if (!pAlt)
        return nullptr;
    // Keeps the old division alive after the wall lets go of it, since it is still used below.
    const CRefPointer<CPfostenTeilung> pHalter(pAlt);
    // Made while the wall still has its old division: if this throws, the wall is unchanged.
    const CRefPointer<CPfostenTeilung> pNeu(erzeuge(*pAlt));
    wand.SetPfostenTeilung(nullptr);
    wand.SetPfostenTeilung(pNeu);
    // The new division shares the pattern: the old one must not take it out of the store.
    pAlt->SetMuster(nullptr);
    pAlt->RemoveFromDataBase();
    return pNeu;
}
} // namespace

CHRBTeilung::CHRBTeilung() = default;

CHRBTeilung::CHRBTeilung(CWand* pWand) : CPfostenTeilung(pWand, FALSE)
{
    SetAnfangsPfosten(0);
    SetEndPfosten(0);
    // With this type Verteilen puts the end points right on the wall's ends; only type 0 is inset.
    SetArt(kNeueArt);
    AddToDataBase(FALSE);
}

// Unlike the constructor for a wall, this sets neither type nor end posts, so a converted division
// keeps what the base takes over from the other.
CHRBTeilung::CHRBTeilung(CPfostenTeilung& andere) : CPfostenTeilung(andere, FALSE)
{
    AddToDataBase(FALSE);
}

CHRBTeilung& CHRBTeilung::operator=(const CHRBTeilung& andere)
{
    CPfostenTeilung::operator=(andere);
    return *this;
}

CHRBTeilung::~CHRBTeilung() = default;

void CHRBTeilung::Serialize(CArchive& ar)
{
    // The base's data comes before this class's version word. Saved files depend on that order.
    CPfostenTeilung::Serialize(ar);
    SerializeVersion(ar, kHRBTeilungVersion, kHoechsteVersion, 1);
}

// ----- Conversion

CPfostenTeilung* CHRBTeilung::WandleInHRBTeilung(CWand& wand)
{
    // A division already of this variant is returned untouched, so calling again does no harm. A
    // wall without a division gets null from Wandle.
    if (dynamic_cast<CHRBTeilung*>(wand.GetPfostenTeilung()))
        return wand.GetPfostenTeilung();
    return Wandle(wand, [](CPfostenTeilung& alt) -> CPfostenTeilung* { return new CHRBTeilung(alt); });
}

CPfostenTeilung* CHRBTeilung::WandleInPfostenTeilung(CWand& wand)
{
    if (!dynamic_cast<CHRBTeilung*>(wand.GetPfostenTeilung()))
        return wand.GetPfostenTeilung();
    return Wandle(wand, [](CPfostenTeilung& alt) { return new CPfostenTeilung(alt, TRUE); });
}

// ----- Axis and positions

void CHRBTeilung::SetAchseVonWand(CWand& wand)
{
    CPunkt anfang;
    CPunkt ende;
    GetHRBWandLinie(wand, anfang, ende);
    const CWandhoehe* pHoehe = wand.GetWandhoehe();
    // Both ends take the same height, which keeps the axis level even if the wall line's ends
    // differ in z.
    const double z = pHoehe ? pHoehe->GetUntereHoehe() : anfang.z;
    anfang.z = z;
    ende.z = z;
    CPunkt richtung = ende - anfang;
    richtung.SetPosition(FALSE);
    richtung.Normiere();
    SetUrsprung(anfang);
    SetRichtung(richtung);
}

// Does not look whether a stud already stands at v; callers check that first, as the joint search
// does with FindePos.
CTeilungsPosition* CHRBTeilung::FuegePositionEin(double v, const double* pBreite)
{
    (void)pBreite;
    CRefPointer<CHolzMuster> pMuster;
    KopiereMuster(pMuster);
    const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(v, this, TRUE));
    pPosition->SetMuster(pMuster);
    HaengePositionAn(pPosition);
    pPosition->SetPosition(v);
    return pPosition;
}

// With bEntfernen the posts leave the division, and the caller has to put them back; without it
// they are only listed and stay where they are. The listing appends to what eckPfosten already
// holds.
void CHRBTeilung::EntnimmEckPfosten(CTeilungsListe& eckPfosten, BOOL bEntfernen)
{
    const auto istEckPfosten = [](const CTeilungsPosition& position) { return position.IstEckPfosten(); };
    if (bEntfernen)
    {
        NimmPositionenHeraus(eckPfosten, istEckPfosten);
        return;
    }
    const CTeilungsListe& positionen = GetPositionen();
    for (POSITION pos = positionen.GetHeadPosition(); pos;)
        if (CTeilungsPosition* pPosition = positionen.GetNext(pos); istEckPfosten(*pPosition))
            eckPfosten.AddTail(pPosition);
}

CTeilungsPosition* CHRBTeilung::FindeEckPfostenPosition(const CEckPfosten& pfosten) const
{
    const CTeilungsListe& positionen = GetPositionen();
    for (POSITION pos = positionen.GetHeadPosition(); pos;)
    {
        CTeilungsPosition* pPosition = positionen.GetNext(pos);
        // Compared by content through IstGleicherPfosten, not by address, so another object for
        // the same post still finds its position. The first match wins.
        const auto* pEigener = dynamic_cast<const CEckPfosten*>(pPosition->GetMuster());
        if (pEigener && pEigener->IstGleicherPfosten(pfosten))
            return pPosition;
    }
    return nullptr;
}

// Reuses the post's position if there is one, so that repeated calls do not pile up studs in the
// corner. It must not be called while CEckPfostenBeiseite holds the posts: the search would miss
// them and a second position would be made.
CTeilungsPosition* CHRBTeilung::GetEckPfostenPosition(double v, CEckPfosten& pfosten)
{
    CTeilungsPosition* pPosition = FindeEckPfostenPosition(pfosten);
    if (!pPosition)
    {
        const CRefPointer<CTeilungsPosition> pNeu(new CTeilungsPosition(v, this, TRUE));
        GetPositionen().AddHead(pNeu);
        pNeu->SetTeilung(this);
        pPosition = pNeu;
    }
    pPosition->SetLage(0);
    // Set on a found position too, as the post passed in may be another object than the one it
    // had.
    pPosition->SetMuster(&pfosten);
    pPosition->SetPosition(v);
    return pPosition;
}

// ----- Distribution

BOOL CHRBTeilung::Verteilen(CGesbeFla& set)
{
    (void)set;
    if (GetModus() != 0)
        return FALSE;
    CWand* pWand = GetWand();
    if (!pWand)
        return TRUE;
    // Goes out of scope after the step's result is known, so the posts return whether the step
    // succeeds or not.
    CEckPfostenBeiseite eckPfosten(*this);
    return VersucheSchritt(
        _T("CHRBTeilung::Verteilen"),
        [&]
        {
            // A type-0 division keeps its end studs inside the wall's line.
            const double dEinzug = GetArt() == 0 ? GetHalbeBreite() : 0.0;
            // For an axis from 0 to 5.00 and studs 0.06 wide, type 0 gives points at 0.03 and
            // 4.97, the other types at 0 and 5.00.
            for (const double v : {GetAchsposition(pWand->GetStartPunkt()) + dEinzug,
                                   GetAchsposition(pWand->GetEndPunkt()) - dEinzug})
                if (CTeilungsPosition* pPosition = FuegeTeilungsPunktEin(v, FALSE))
                    pPosition->GetTeilungsPunkt()->SetFeldAbstand(GetAbstand());
            SetzeWandEndStiel();
        });
}

int CHRBTeilung::VorbereitenVerteilung()
{
    CEckPfostenBeiseite eckPfosten(*this);
    return CPfostenTeilung::VorbereitenVerteilung();
}

void CHRBTeilung::Berechnen(CGesbeFla& set)
{
    {
        CEckPfostenBeiseite eckPfosten(*this);
        Feld_Ptr<CBasePosition> gebaut;
        std::set<const CBasePosition*> erledigt;
        // A position listed by two supports is handed to the field building each time but enters
        // gebaut only once.
        const auto bilde = [&](std::vector<CTeilungsPosition*> positionen)
        {
            BildeFelderFuerPositionen(positionen, set);
            for (CTeilungsPosition* pPosition : positionen)
                if (erledigt.insert(pPosition).second)
                    gebaut.Add(pPosition);
        };
        if (const CWand* pWand = GetWand())
        {
            const std::vector<CPfettenAuflager*> auflager = CPfettenAuflager::FindeAuflagerAnWand(*pWand);
            for (auto it = auflager.rbegin(); it != auflager.rend(); ++it)
            {
                std::vector<CTeilungsPosition*> positionen;
                (*it)->SammlePfosten(positionen);
                bilde(positionen);
            }
            // A second pass, so that the edge posts are computed after the studs of all supports,
            // not just of their own.
            for (auto it = auflager.rbegin(); it != auflager.rend(); ++it)
            {
                std::vector<CTeilungsPosition*> randpfosten;
                (*it)->SammleRandpfosten(randpfosten);
                for (CTeilungsPosition* pRand : randpfosten)
                {
                    pRand->BerechneHoelzer(set);
                    if (erledigt.insert(pRand).second)
                        gebaut.Add(pRand);
                }
            }
            if (!auflager.empty())
                set.VerschneideMitPositionen(gebaut);
        }
        std::vector<CTeilungsPosition*> oeffnungen;
        std::vector<CTeilungsPosition*> uebrige;
        const CTeilungsListe& positionen = GetPositionen();
        for (POSITION pos = positionen.GetHeadPosition(); pos;)
        {
            CTeilungsPosition* pPosition = positionen.GetNext(pos);
            // A stud of a support is built already.
            if (erledigt.count(pPosition))
                continue;
            (pPosition->IstAuswechslungsPosition() ? oeffnungen : uebrige).push_back(pPosition);
        }
        // By now gebaut holds the support studs as well as the opening ones, so both take part in
        // this intersection. The remaining studs are built afterwards and never enter it.
        if (!oeffnungen.empty())
        {
            bilde(oeffnungen);
            set.VerschneideMitPositionen(gebaut);
        }
        BildeFelderFuerPositionen(uebrige, set);
    }
    // Outside the block, so that the corner posts are back in the list before the division reports
    // itself computed.
    MeldeBerechnet();
}

void CHRBTeilung::BearbeiteWandOeffnungen()
{
    CWand* pWand = GetWand();
    if (!pWand)
        return;
    const CSchichten* pSchichten = pWand->GetVorhandeneSchichten();
    // Layer 0 is the bearing layer. If it is solid or made of log planks, the base's work on the
    // openings is skipped along with the supports.
    const CSchicht* pTragschicht = pSchichten && pSchichten->HatSchicht(0) ? pSchichten->GetAt(0) : nullptr;
    if (pTragschicht && (pTragschicht->IsMassivschicht() || pTragschicht->IsBlockbohlenschicht()))
        return;
    // Each support finds its bearing zone again (or goes) before it places its studs.
    const std::vector<CPfettenAuflager*> auflager = CPfettenAuflager::FindeAuflagerAnWand(*pWand);
    // Berechnen may take a support out of the database; these references keep it alive for the
    // IsInDataBase query that follows.
    const std::vector<CRefPointer<CPfettenAuflager>> halten(auflager.begin(), auflager.end());
    for (auto it = auflager.rbegin(); it != auflager.rend(); ++it)
    {
        (*it)->Berechnen();
        if ((*it)->IsInDataBase())
            (*it)->ErzeugePfosten(*this);
    }
    // Runs last, when the supports have placed their studs in the division.
    CPfostenTeilung::BearbeiteWandOeffnungen();
}
