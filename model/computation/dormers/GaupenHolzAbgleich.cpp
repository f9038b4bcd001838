// A dormer's member values and its members kept in step: the values into the side definitions,
// divisions and valley boards, and the members' cross-sections back into the values.
#include "model/openings/Gaupe.h"

#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Wand.h"
#include "model/openings/WandFenster.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KehlBohle.h"
#include "model/positions/Pfette.h"
#include "model/positions/Schwelle.h"
#include "model/positions/Wechsel.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <algorithm>
#include <cmath>

namespace
{
// The division kind (40056) of the curved sides' rafter divisions but the round dormer's.
constexpr int kSparrenArtBogen = 5;

// The cheek sides carry the purlins of these kinds, the front those of the shed family.
BOOL IstFirstGaupe(int nArt)
{
    // The triangular and ox-eye kinds belong here although ErzeugeWandflaechen builds no cheek
    // walls for them: their side definitions 4 and 2 still take purlin values.
    return nArt == CGaupe::kGiebel || nArt == CGaupe::kWalm || nArt == CGaupe::kDreieck ||
           nArt == CGaupe::kRund || nArt == CGaupe::kOchsenauge;
}

// The definition's purlin position takes the measures and, as a purlin, the offsets 0 and the roof
// thickness on its plane; the definition's purlin values the same measures. FALSE without one.
BOOL SetzeSeitenPfette(CKonstruktionsDachflaechenDialogTyp& seite, const Double& breite, const Double& hoehe,
                       double dObholz)
{
    CFlaechenPosition* pPosition = seite.GetPfettenPosition();
    CHolzMuster* pMuster = pPosition ? pPosition->GetMuster() : nullptr;
    // The check comes before the first write, so a FALSE result leaves the definition's own purlin
    // values untouched as well.
    if (!pMuster)
        return FALSE;
    pMuster->SetBreite(breite);
    pMuster->SetStaerke(hoehe);
    // Other member patterns take the measures only, because the offsets exist just on CPfette.
    if (auto* pPfette = dynamic_cast<CPfette*>(pMuster))
        pPfette->SetzeYObholz(0.0, dObholz, pPosition->GetTraegerFlaeche());
    seite.m_Pfettenbreite = breite;
    seite.m_Pfettenstaerke = hoehe;
    return TRUE;
}

// A member's width and thickness taken into the two values where they differ beyond the tolerance.
void Uebernimm(Double& wert, double d)
{
    // Within the tolerance neither value nor status changes, so rounding in a member's dimension
    // does not turn a value into an entered one.
    if (std::fabs(wert - d) > GeoEps())
    {
        wert.m_Value = d;
        wert.m_Status = CBasisWert::kEntered;
    }
}
// Each measure is compared on its own: if only the width differs, the height keeps its status. A
// null pattern or one without a dimension leaves both values as they are, so callers can pass
// MusterVon's result on unchecked.
void UebernimmQuerschnitt(const CHolzMuster* pMuster, Double& breite, Double& hoehe)
{
    if (!pMuster || !pMuster->GetDimension())
        return;
    Uebernimm(breite, pMuster->GetBreite()->GetWert());
    Uebernimm(hoehe, pMuster->GetStaerke()->GetWert());
}
const CHolzMuster* MusterVon(const CBasePosition* pPosition)
{
    return pPosition ? pPosition->GetMuster() : nullptr;
}
} // namespace

// The three steps share one VersucheSchritt, and the side definitions get their measures before
// SetzeGaupenpfette and the wall update run. An early return inside UebertrageHolzwerte ends that
// method only; the two steps after it still run.
void CGaupe::Update_Hoelzer()
{
    VersucheSchritt(_T("CGaupe::Update_Hoelzer"),
                    [&]
                    {
                        UebertrageHolzwerte();
                        SetzeGaupenpfette();
                        AktualisiereWandflaechen();
                    });
}

void CGaupe::GibHolzwerteAn(CGaupe& ziel) const
{
    // std::copy must not write into its own source range from the start, hence the test for the
    // same object. Only m_Holzwerte is handed over; m_EbenenMass, m_FluegelGruppe and
    // m_FluegelMass of the target stay its own.
    if (&ziel != this)
        std::copy(std::begin(m_Holzwerte), std::end(m_Holzwerte), std::begin(ziel.m_Holzwerte));
}

// Which values describe the side purlin depends on the kind: the cheeks of the ridge kinds take
// the kRaehm pair, the front of the shed family takes m_EbenenMass. UebernehmeHolzwerte reads the
// kRaehm pair of the shed family from the left cheek rail instead, so the two pairs are not
// interchangeable.
void CGaupe::UebertrageHolzwerte()
{
    const int nArt = m_Art.m_Value;
    if (IstFirstGaupe(nArt))
        for (const int nSeite : {4, 2})
        {
            // Side 4 is written before side 2 is looked at, so the left may already hold the new
            // measures when the right one ends the method. For a round or ox-eye dormer that
            // return also skips the rafters below.
            CKonstruktionsDachflaechenDialogTyp* pSeite = GetDachflaechenTyp(nSeite);
            // A cheek without its purlin stops the values here.
            if (!pSeite || !SetzeSeitenPfette(*pSeite, m_Holzwerte[kRaehmBreite], m_Holzwerte[kRaehmHoehe],
                                              m_Dachstaerke))
                return;
        }
    // The result is ignored here, unlike for the cheeks: a front without its purlin does not keep
    // a bat dormer from getting its rafter values.
    if (IsSchleppFamilie(nArt))
        if (CKonstruktionsDachflaechenDialogTyp* pFront = GetDachflaechenTyp(1))
            SetzeSeitenPfette(*pFront, m_EbenenMass[0], m_EbenenMass[1], m_Dachstaerke);
    if (!IsBogenGaupe())
        return;
    for (const int nSeite : {4, 2})
    {
        CKonstruktionsDachflaechenDialogTyp* pSeite = GetDachflaechenTyp(nSeite);
        CTeilung* pTeilung = pSeite ? pSeite->GetSparrenTeilung() : nullptr;
        CHolzMuster* pSparren = pTeilung ? pTeilung->GetMuster() : nullptr;
        // A missing definition, division or pattern skips this side alone; the other side still
        // gets its rafters.
        if (!pSparren)
            continue;
        // Without the switch the right curved side gets no rafters, but a bat dormer's always do.
        const BOOL bOhne = nSeite == 2 && m_FluegelSchalter.m_Value == 0 && nArt != kFledermaus;
        // No rafters means width, thickness and spacing 0 while the division itself stays, so
        // turning the switch on again refills the same objects. With the switch at 0, a round
        // dormer's side 4 takes the three group values and side 2 takes 0, 0, 0.
        pSparren->SetBreite(bOhne ? 0.0 : m_FluegelGruppe[2].m_Value);
        pSparren->SetStaerke(bOhne ? 0.0 : m_FluegelGruppe[3].m_Value);
        pTeilung->SetAbstand(bOhne ? 0.0 : m_FluegelGruppe[4].m_Value);
        if (nArt != kRund)
            pTeilung->SetArt(kSparrenArtBogen);
    }
}

void CGaupe::AktualisiereKehlbohlen()
{
    // With either measure below the tolerance the method leaves at once, and boards that already
    // exist keep their measures.
    if (!IsBogenGaupe() || m_FluegelMass[0] < GeoEps() || m_FluegelMass[1] < GeoEps())
        return;
    std::vector<CTraegerFlaeche*> gaupenFlaechen;
    SammleGaupenTraegerflaechen(gaupenFlaechen);
    const CKonstruktionsDachflaechenDialogTyp* pRechts = GetDachflaechenTyp(2);
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    std::vector<CTraegerKante*> erledigt;
    for (CTraegerFlaeche* pFlaeche : gaupenFlaechen)
        for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
        {
            // Two neighbouring faces can share an edge. The list of finished edges lets it through
            // once, so the first face in the collection decides whether the board counts as lying
            // on the right side.
            if (!pKante || !pKante->IsArt2() ||
                std::find(erledigt.begin(), erledigt.end(), pKante) != erledigt.end())
                continue;
            erledigt.push_back(pKante);
            // An existing board position on the edge is looked up first, so a repeated run changes
            // its measures and does not add a second board. The search accepts only positions
            // whose pattern is a CKehlBohle, which is what the static_cast below relies on.
            CKantenPosition* pPosition = nullptr;
            CTypIter<CKantenPosition> iter(FALSE);
            for (CKantenPosition* p = iter.GetNext(); p && !pPosition; p = iter.GetNext())
                if (p->GetTraegerKante() == pKante && dynamic_cast<CKehlBohle*>(p->GetMuster()))
                    pPosition = p;
            CKehlBohle* pBohle = nullptr;
            if (pPosition)
                pBohle = static_cast<CKehlBohle*>(pPosition->GetMuster());
            else
            {
                const CRefPointer<CKehlBohle> pNeu(new CKehlBohle(*pKante, TRUE));
                const CRefPointer<CKantenPosition> pNeuePosition(
                    new CKantenPosition(pNeu, pKante, TRUE, pFlaeche));
                pNeuePosition->SetBesitzer(this);
                pPosition = pNeuePosition;
                pBohle = pNeu;
            }
            // Without the switch the right curved side of a round or ox-eye dormer has no board.
            const BOOL bOhne = (m_Art.m_Value == kRund || m_Art.m_Value == kOchsenauge) &&
                               m_FluegelSchalter.m_Value == 0 && pRechts &&
                               pFlaeche->GetKonstruktionsDachflaechenDialogTyp() == pRechts;
            // As with the rafters, an unwanted board keeps its position and gets measures of 0. It
            // is reported as changed in either case.
            pBohle->SetBreite(bOhne ? 0.0 : m_FluegelMass[0].m_Value);
            pBohle->SetStaerke(bOhne ? 0.0 : m_FluegelMass[1].m_Value);
            if (pBerechnung)
                pBerechnung->SetGeaendert(pPosition, 1);
        }
}

// The way back from the members. The side definitions are bound and read first, the members
// afterwards, so where a definition and its member disagree the member's cross-section wins.
void CGaupe::UebernehmeHolzwerte()
{
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->BindeGaupenSeiten(*this);
    UebernehmeSeitenwerte();
    const int nArt = m_Art.m_Value;
    // Sill, plate, post and window values are read only while a front wall plane is filed;
    // otherwise they keep what the user or an earlier run left in them.
    const BOOL bFront = GetWandTraegerFlaeche(1) != nullptr;
    if (bFront)
        if (const auto* pSchwelle = dynamic_cast<const CSchwelle*>(MusterVon(m_pPositionSchwelle)))
        {
            UebernimmQuerschnitt(pSchwelle, m_Holzwerte[kSchwelleBreite], m_Holzwerte[kSchwelleHoehe]);
            Uebernimm(m_Holzwerte[kSchwelleLage], pSchwelle->m_Lage);
        }
    if (IstFirstGaupe(nArt) && bFront)
    {
        UebernimmQuerschnitt(MusterVon(m_pPositionRaehm), m_EbenenMass[0], m_EbenenMass[1]);
        // For gable, hip and ox-eye UebernehmeSeitenwerte has just set this same offset, so the
        // comparison finds no difference. The triangular kind has no case there and gets its
        // offset here.
        if (nArt != kRund)
            if (const CKonstruktionsDachflaechenDialogTyp* pLinks = GetDachflaechenTyp(4))
                Uebernimm(m_Hoehenversatz, pLinks->m_PfetteHoehe);
    }
    if (bFront)
        if (const CWand* pSeite = GetHausseite(1))
            if (const CPfostenTeilung* pPfosten = pSeite->GetPfostenTeilung())
                UebernimmQuerschnitt(pPfosten->GetMuster(), m_Holzwerte[kPfostenBreite],
                                     m_Holzwerte[kPfostenHoehe]);
    if (const CWandFenster* pFenster = GetWandFenster(); pFenster && bFront)
    {
        UebernimmQuerschnitt(pFenster->GetMuster(CWandFenster::kSturz), m_Holzwerte[kSturzBreite],
                             m_Holzwerte[kSturzHoehe]);
        UebernimmQuerschnitt(pFenster->GetMuster(CWandFenster::kBruestung), m_Holzwerte[kBruestungBreite],
                             m_Holzwerte[kBruestungHoehe]);
    }
    if (IsSchleppFamilie(nArt) && GetWandTraegerFlaeche(4))
        UebernimmQuerschnitt(MusterVon(m_pPositionBackenriegelLinks), m_Holzwerte[kRaehmBreite],
                             m_Holzwerte[kRaehmHoehe]);
    // The first left member stands for the whole list; m_nBase is the array's lower bound, which
    // need not be 0.
    if (m_OrtgangriegelLinks.GetSize() > 0)
        UebernimmQuerschnitt(MusterVon(m_OrtgangriegelLinks.GetAt(m_OrtgangriegelLinks.m_nBase)),
                             m_Holzwerte[kOrtgangBreite], m_Holzwerte[kOrtgangHoehe]);
    if (const auto* pPfette = dynamic_cast<const CPfette*>(MusterVon(m_pPositionPfette)))
    {
        UebernimmQuerschnitt(pPfette, m_Holzwerte[kPfetteBreite], m_Holzwerte[kPfetteHoehe]);
        Uebernimm(m_Holzwerte[kPfetteLage], pPfette->m_PunktY);
    }
}

// Assigns the definitions' values directly, without the tolerance test of Uebernimm.
void CGaupe::UebernehmeSeitenwerte()
{
    const auto vonSeite = [&](int nSeite, BOOL bPlatte, BOOL bOberkante)
    {
        const CKonstruktionsDachflaechenDialogTyp* pSeite = GetDachflaechenTyp(nSeite);
        if (!pSeite)
            return;
        m_Dachstaerke = pSeite->m_Obholz;
        if (bPlatte)
        {
            m_EbenenMass[0] = pSeite->m_Pfettenbreite;
            m_EbenenMass[1] = pSeite->m_Pfettenstaerke;
        }
        if (bOberkante)
            m_Hoehenversatz = pSeite->m_PfetteHoehe;
    };
    // The ridge kinds read the left cheek, the shed family its front. The triangular kind falls to
    // the default and takes nothing, not even the roof thickness.
    switch (m_Art.m_Value)
    {
    case kGiebel:
    case kWalm:
        vonSeite(4, FALSE, TRUE);
        if (const CKonstruktionsDachflaechenDialogTyp* pLinks = GetDachflaechenTyp(4))
        {
            m_Holzwerte[kRaehmBreite] = pLinks->m_Pfettenbreite;
            m_Holzwerte[kRaehmHoehe] = pLinks->m_Pfettenstaerke;
        }
        break;
    case kRund:
        vonSeite(4, FALSE, FALSE);
        // The round dormer's plate measures come from the plate member itself, not from side 4,
        // and stay unchanged while that member has no dimension.
        if (const CHolzMuster* pRaehm = MusterVon(m_pPositionRaehm); pRaehm && pRaehm->GetDimension())
        {
            SetzeGesetzt(m_EbenenMass[0], pRaehm->GetBreite()->GetWert());
            SetzeGesetzt(m_EbenenMass[1], pRaehm->GetStaerke()->GetWert());
        }
        break;
    case kOchsenauge:
        vonSeite(4, TRUE, TRUE);
        break;
    case kSchlepp:
    case kTrapez:
    case kFledermaus:
        vonSeite(1, TRUE, TRUE);
        break;
    default:
        break;
    }
}
