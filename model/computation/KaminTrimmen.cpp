// The chimney's part in the trimming of a division: the sizes its trimming members take (a tie or
// joist division's own trimmer settings before the chimney's), and the clearance it keeps from the
// stack all round, along the division's axis as it is and along the members as the pitch
// stretches it.
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/openings/Kamin.h"

#include <cmath>

namespace
{
// k / cos p, and 0 on a plane standing upright.
double EntlangDerHoelzer(double dAbstand, double dNeigung)
{
    // The clearance is measured level but laid out along sloping members, so it grows with the
    // pitch: 10 at a pitch of 60 degrees becomes 10 / 0.5 = 20. The test for a cosine near zero
    // comes first, as the quotient would grow without bound there.
    const double c = std::cos(dNeigung);
    return std::fabs(c) < GeoEps() ? 0.0 : dAbstand / c;
}

double Neigung(const CTeilung& teilung)
{
    // A division without a plane counts as level, so its clearance passes through
    // EntlangDerHoelzer unchanged.
    const CTraegerFlaeche* pFlaeche = teilung.GetTraegerFlaeche();
    return pFlaeche ? pFlaeche->GetNeigung() : 0.0;
}
} // namespace

const CAuswechslung* CKamin::EinstellungenFuer(const CTeilung* pTeilung) const
{
    // The division's template is not changed by being asked.
    return pTeilung ? const_cast<CTeilung*>(pTeilung)->GetWechselVorlage() : nullptr;
}

// The division's own trimmer settings win; without a division or a template the chimney's
// inherited values answer. The base class must be named in the second call, otherwise the method
// would call itself without end.
#define TAM_KAMIN_MASS(Abfrage)                                                                              \
    double CKamin::Abfrage(const CTeilung* pTeilung) const                                                   \
    {                                                                                                        \
        const CAuswechslung* pEigene = EinstellungenFuer(pTeilung);                                          \
        return pEigene ? pEigene->Abfrage(pTeilung) : CAuswechslung::Abfrage(pTeilung);                      \
    }
TAM_KAMIN_MASS(GetBreiteWechselUnten)
TAM_KAMIN_MASS(GetBreiteWechselOben)
TAM_KAMIN_MASS(GetStaerkeWechselUnten)
TAM_KAMIN_MASS(GetStaerkeWechselOben)
TAM_KAMIN_MASS(GetBreiteFuellholzRechts)
TAM_KAMIN_MASS(GetBreiteFuellholzLinks)
TAM_KAMIN_MASS(GetStaerkeFuellholzRechts)
TAM_KAMIN_MASS(GetStaerkeFuellholzLinks)
#undef TAM_KAMIN_MASS

double CKamin::GetFuellholzAbstandLinks(const CTeilung* pTeilung) const
{
    const CAuswechslung* pEigene = EinstellungenFuer(pTeilung);
    // The clearance is added outside the choice, so it counts once whichever settings give the
    // distance.
    return (pEigene ? pEigene->GetFuellholzAbstandLinks(pTeilung)
                    : CAuswechslung::GetFuellholzAbstandLinks(pTeilung)) +
           m_Kaminabstand.m_Value;
}

double CKamin::GetFuellholzAbstandRechts(const CTeilung* pTeilung) const
{
    const CAuswechslung* pEigene = EinstellungenFuer(pTeilung);
    return (pEigene ? pEigene->GetFuellholzAbstandRechts(pTeilung)
                    : CAuswechslung::GetFuellholzAbstandRechts(pTeilung)) +
           m_Kaminabstand.m_Value;
}

BOOL CKamin::MitFuellholzLinks(const CTeilung* pTeilung) const
{
    const CAuswechslung* pEigene = EinstellungenFuer(pTeilung);
    return pEigene ? pEigene->MitFuellholzLinks(pTeilung) : CAuswechslung::MitFuellholzLinks(pTeilung);
}

BOOL CKamin::MitFuellholzRechts(const CTeilung* pTeilung) const
{
    const CAuswechslung* pEigene = EinstellungenFuer(pTeilung);
    return pEigene ? pEigene->MitFuellholzRechts(pTeilung) : CAuswechslung::MitFuellholzRechts(pTeilung);
}

void CKamin::VersetzeHolzEnden(CPunkt& start, CPunkt& ende, const CTeilung& teilung) const
{
    // The start also gives way by the lower trimmer's thickness times the tangent of the pitch.
    // With clearance 5, pitch 45 degrees, trimmer widths 8 and a lower thickness of 10, the start
    // moves back 8 + 7.07 + 10 = 25.07 and the end moves on 8 + 7.07 = 15.07.
    const double p = Neigung(teilung);
    const double k = EntlangDerHoelzer(m_Kaminabstand.m_Value, p);
    const double dTan = std::fabs(std::cos(p)) < GeoEps() ? 0.0 : std::tan(p);
    const CPunkt m = teilung.GetQuerRichtung();
    start = start - (GetBreiteWechselUnten(&teilung) + k + GetStaerkeWechselUnten(&teilung) * dTan) * m;
    ende = ende + (GetBreiteWechselOben(&teilung) + k) * m;
}

void CKamin::ErweitereUmSeitenabstand(CPunkt& start, CPunkt& ende, const CTeilung& teilung) const
{
    // Along the axis the pitch plays no part, so the clearance goes in at its plain value at both
    // ends.
    const CPunkt& a = teilung.GetRichtung();
    start = start - m_Kaminabstand.m_Value * a;
    ende = ende + m_Kaminabstand.m_Value * a;
}

void CKamin::SchneideTeilung(CRefPointer<CTraegerFlaeche>& bereich, CTeilung& teilung) const
{
    // Cleared first, so that each early return leaves the caller with null and not with the area
    // of an earlier call.
    bereich = nullptr;
    CPunkt start;
    CPunkt ende;
    if (!HatLoch() || !teilung.GetTraegerFlaeche() ||
        !teilung.GetUmgebungsRechteck(GetStoerung()->GetLochKontur(teilung.GetTraegerFlaeche()), start, ende))
        return;
    const CPunkt a = m_Kaminabstand.m_Value * teilung.GetRichtung();
    const CPunkt m = EntlangDerHoelzer(m_Kaminabstand.m_Value, Neigung(teilung)) * teilung.GetQuerRichtung();
    // Both corners move diagonally, so one step widens the rectangle on all four sides: clearance
    // 5 at a pitch of 60 degrees makes it 10 longer along the axis and 20 longer along the
    // members.
    start = start - a - m;
    ende = ende + a + m;
    bereich = new CTraegerFlaeche;
    teilung.BildeRechteck(*bereich, start, ende);
}
