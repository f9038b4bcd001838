// The member's kind as the lists and the user see it, its default pen and layer, its storey.
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzArtVorgaben.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/positions/Schwelle.h"
#include "model/positions/UnterzugGeschossPosition.h"
#include "model/positions/Wechsel.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Jack kind -> the kind shown: valley jack, jack, hip/valley jack, beam jack rafter.
constexpr struct
{
    // A sum of the flags GetSchiftArt sets: 1 and 2 for a skewed start and end head, 4 and 8 when
    // that head's normal also points down. So 5 is 1 + 4, a start head that is skewed and faces
    // down.
    int nSchiftArt;
    UINT nArt;
} kSchiftArten[] = {{1, IDS_KIND_VALLEY_JACK_RAFTER},
                    {2, IDS_KIND_JACK_RAFTER},
                    {3, IDS_KIND_HIP_VALLEY_JACK_RAFTER},
                    {5, IDS_KIND_BEAM_JACK_RAFTER}};
// These pens and the layer are chosen in code and replace what the tables by kind give.
constexpr WORD kStiftAuswechslungsStaender = 15;
constexpr WORD kStiftStaender = 37;
constexpr WORD kStiftWerkstoff2 = 52;
constexpr WORD kLayerWerkstoff2 = 44;
// Compared with the z component of a face normal in world axes. For a unit normal, -0.1 means
// tilted roughly six degrees or more below the horizontal, so nearly upright faces do not count as
// facing down.
constexpr double kNachUnten = -0.1;
} // namespace

UINT CHolz::GetBezeichnungsId() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition ? pPosition->GetNameID() : IDS_KIND_UNKNOWN;
}

// Only a rafter is refined further, by the shape of its heads; other kinds are returned as the
// position names them.
UINT CHolz::GetBenutzerBezeichnung() const
{
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        return IDS_KIND_UNKNOWN;
    const UINT nArt = pPosition->GetHolzArtId();
    if (nArt != IDS_KIND_RAFTER)
        return nArt;
    const int nSchiftArt = GetSchiftArt();
    // Only an exact match counts. A sum that is not in the table, such as 7, is shown as a plain
    // rafter.
    for (const auto& eintrag : kSchiftArten)
        if (eintrag.nSchiftArt == nSchiftArt)
            return eintrag.nArt;
    return IDS_KIND_RAFTER;
}

// The result is read from the finished body, so it can change with each update, and a member
// without a body gives 0. The class is compared exactly: a pattern derived from CSparren also
// gives 0.
int CHolz::GetSchiftArt() const
{
    const CHolzMuster* pMuster = GetMuster();
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pMuster || pMuster->GetRuntimeClass() != RUNTIME_CLASS(CSparren) || !pKoerper)
        return 0;
    CPunkt x;
    CPunkt y;
    CPunkt z;
    GetRichtungen(x, y, z);
    const double dEps = GeoEps();
    int nSchiftArt = 0;
    const struct
    {
        int nFlaechenArt;
        int nSchief;
        int nNachUnten;
    } koepfe[] = {{CHolzFlaeche::kAnfangsKopf, 1, 4}, {CHolzFlaeche::kEndKopf, 2, 8}};
    // A head cut square to the member has its normal along x, so both products are 0 and no flag
    // is set. A cut inclined only in the height of the section has a z part but no y part and is
    // not skewed either. With both parts at the end head the sum gains 2, and 8 more if the normal
    // faces down.
    for (const auto& kopf : koepfe)
    {
        CRefObjectArray<CFlaeche> flaechen(1);
        // An end counts only if exactly one face carries its head kind; with none or several there
        // is no single normal to judge, and the end adds nothing.
        if (pKoerper->SammleUnterobjekteNachArt(flaechen, kopf.nFlaechenArt, kopf.nFlaechenArt) != 1)
            continue;
        const CPunkt* pNormale = flaechen.GetAt(1)->GetNormale();
        if (!pNormale)
            continue;
        // The normal in the member frame: skewed when it leans both across and up the section.
        if (std::fabs(pNormale->Skalarprodukt(y)) > dEps && std::fabs(pNormale->Skalarprodukt(z)) > dEps)
        {
            nSchiftArt |= kopf.nSchief;
            if (pNormale->z < kNachUnten)
                nSchiftArt |= kopf.nNachUnten;
        }
    }
    return nSchiftArt;
}

WORD CHolz::GetDefaultStift() const
{
    // The member's own pen comes first and beats even the second material's pen, which in turn
    // beats whatever the kind gives.
    if (m_EigenerStift != kKeinEigenerWert)
        return static_cast<WORD>(static_cast<int>(m_EigenerStift));
    const UINT nArt = GetBezeichnungsId();
    WORD wStift = StandardStiftNachArt(nArt);
    const CBasePosition* pPosition = GetPosition();
    // A sill asks its pattern for the pen; without a position or pattern the table value stands.
    if (nArt == IDS_KIND_SILL && pPosition && pPosition->GetMuster())
        wStift = pPosition->GetMuster()->GetDefaultStift();
    else if (nArt == IDS_KIND_STUD)
    {
        wStift =
            pPosition && pPosition->IstAuswechslungsPosition() ? kStiftAuswechslungsStaender : kStiftStaender;
    }
    return IstWerkstoff2() ? kStiftWerkstoff2 : wStift;
}

// Same precedence as for the pen: own layer, then the second material, then the pattern or carrier
// plane, then the table by kind.
WORD CHolz::GetDefaultLayer() const
{
    if (m_EigenerLayer != kKeinEigenerWert)
        return static_cast<WORD>(static_cast<int>(m_EigenerLayer));
    WORD wLayer = StandardLayerNachArt(GetBezeichnungsId());
    if (const CBasePosition* pPosition = GetPosition())
    {
        const CHolzMuster* pMuster = pPosition->GetMuster();
        const CTraegerFlaeche* pTraeger = pPosition->GetTraegerFlaeche();
        if (KindCast<const CSchwelle>(pMuster))
            wLayer = pMuster->GetDefaultLayer();
        else if ((KindCast<const CWechsel>(pMuster) || KindCast<const CFuellHolz>(pMuster)) && pTraeger)
        {
            // The roof test goes first, so the kind of plane is looked at only for planes that are
            // not roof planes. Without a carrier plane the layer from the table remains.
            if (pTraeger->IsDachflaeche())
                wLayer = 5;
            else
                switch (pTraeger->GetArt())
                {
                case CTraegerFlaeche::kArtWand:
                    wLayer = 20;
                    break;
                case CTraegerFlaeche::kArtBalkenlage:
                    wLayer = 28;
                    break;
                case CTraegerFlaeche::kArtZangen:
                    wLayer = 7;
                    break;
                default:
                    wLayer = 1;
                }
        }
    }
    return IstWerkstoff2() ? kLayerWerkstoff2 : wLayer;
}

// Passing null removes the fixed storey, and GetGeschoss goes back to deriving it.
void CHolz::SetGeschoss(CGeschoss* pGeschoss)
{
    m_pGeschoss = pGeschoss;
}

// A derived storey is not stored, so it follows later changes of the position or its planes.
CGeschoss* CHolz::GetGeschoss() const
{
    return m_pGeschoss ? static_cast<CGeschoss*>(m_pGeschoss) : BerechneGeschoss();
}

namespace
{
// Where a member's storey comes from: a storey its position or the project fixes, else its
// position's carrier planes.
struct SGeschossQuelle
{
    // When set, pGeschoss is the final answer even if it is null, and the planes are not
    // consulted.
    BOOL bFest = FALSE;
    CGeschoss* pGeschoss = nullptr;
    // Filled from the front; unused entries stay null, so readers must test each one.
    std::array<const CTraegerFlaeche*, 2> flaechen{};
};

// Shared by BerechneGeschoss and GehoertZuGeschoss so that both start from the same source. It
// does not look at a storey set on the member itself; both callers' paths deal with that
// beforehand.
SGeschossQuelle GeschossQuelle(const CHolz& holz, const CBasePosition& position)
{
    SGeschossQuelle quelle;
    const CHolzMuster* pMuster = position.GetMuster();
    // A bearer on a storey position knows its storey.
    const auto* pUnterzug = KindCast<const CUnterzug_Geschoss_Position>(&position);
    if (pMuster && pMuster->IstGeschossPosition() && pUnterzug)
        return {TRUE, pUnterzug->GetGeschoss(), {}};
    // Special purlins and lathing carriers of kind 32803 belong to the storey being worked on.
    const auto* pPfette = KindCast<const CPfette>(pMuster);
    if ((pPfette && (pPfette->GetLageArt() == 1 || pPfette->GetLageArt() == 2)) ||
        holz.GetBezeichnungsId() == IDS_KIND_BATTEN)
        return {TRUE, CTraegerFlaechenDienste::Get().GetAktuellesGeschoss(), {}};
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    position.GetTraegerFlaechen(pErste, pZweite);
    // An edge sill takes its storey from the wall, not from a roof plane it ends at.
    const BOOL bOhneDach =
        KindCast<const CKantenPosition>(&position) && KindCast<const CKantenSchwelle>(pMuster);
    // The index moves only for a plane that is kept: with a roof plane first and a wall second, an
    // edge sill has the wall in entry 0.
    int n = 0;
    for (const CTraegerFlaeche* pFlaeche : {pErste, pZweite})
        if (pFlaeche && !(bOhneDach && pFlaeche->IsDachflaeche()))
            quelle.flaechen[n++] = pFlaeche;
    return quelle;
}
} // namespace

CGeschoss* CHolz::BerechneGeschoss() const
{
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        return nullptr;
    const SGeschossQuelle quelle = GeschossQuelle(*this, *pPosition);
    if (quelle.bFest)
        return quelle.pGeschoss;
    // The order of the planes decides: the first one that names a storey wins, and the second
    // matters only if the first names none.
    for (const CTraegerFlaeche* pFlaeche : quelle.flaechen)
        if (pFlaeche && pFlaeche->GetGeschoss())
            return pFlaeche->GetGeschoss();
    return nullptr;
}

// This is wider than comparing with GetGeschoss: a member whose two planes lie in different
// storeys belongs to both, while GetGeschoss returns only the first plane's storey.
BOOL CHolz::GehoertZuGeschoss(const CGeschoss* pGeschoss) const
{
    if (!pGeschoss)
        return FALSE;
    // A storey set on the member decides alone, even where its planes belong to the storey asked
    // for.
    if (m_pGeschoss)
        return m_pGeschoss == pGeschoss;
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        return FALSE;
    const SGeschossQuelle quelle = GeschossQuelle(*this, *pPosition);
    if (quelle.bFest)
        return quelle.pGeschoss == pGeschoss;
    // A plane belongs to its own storey, and a roof plane, say, to the storey being worked on
    // though it names none.
    return std::any_of(quelle.flaechen.begin(), quelle.flaechen.end(),
                       [pGeschoss](const CTraegerFlaeche* pFlaeche)
                       {
                           return pFlaeche &&
                                  (pFlaeche->GetGeschoss() == pGeschoss || pFlaeche->GehoertZuGeschoss(pGeschoss));
                       });
}
