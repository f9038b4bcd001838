// What the user-defined trimmer reads of the division it lies across and of the active storey: its
// ends from the two members it is made from, its frame, the coupling of its point's values and its
// contour cut at the division's nearest members.
#include "model/positions/FreierWechsel.h"

#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenDienste.h"
#include "model/members/Holz.h"
#include "model/positions/WechselBlattAuswahl.h"
#include "sprache/common/ids/OpeningIds.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

namespace
{
// The place along its division and half the width of a member on a division position.
struct SWechselAuflager
{
    double a;
    double h;
};

std::optional<SWechselAuflager> AuflagerVon(const CHolz* pHolz)
{
    CBasePosition* pPosition = pHolz ? pHolz->GetPosition() : nullptr;
    const CTeilungsPosition* pTeilungsPosition = pPosition ? pPosition->AlsTeilungsPosition() : nullptr;
    if (!pTeilungsPosition)
        return std::nullopt;
    return SWechselAuflager{pTeilungsPosition->GetPosition(), 0.5 * pPosition->GetBreite()};
}

// The carrier plane's unit normal as a direction; straight up for a plane without a geometric plane.
CPunkt WechselNormale(const CTraegerFlaeche& tf)
{
    const CPunkt* pNormale = tf.GetNormale();
    return pNormale ? CPunkt(pNormale->x, pNormale->y, pNormale->z, FALSE, FALSE)
                    : CPunkt(0, 0, 1, FALSE, FALSE);
}
} // namespace

CFreierWechsel::CFreierWechsel(const CHolz* pErstes, const CHolz* pZweites, BOOL bSpeichern)
    : CFreierWechsel(bSpeichern)
{
    std::optional<SWechselAuflager> unten = AuflagerVon(pErstes);
    std::optional<SWechselAuflager> oben = AuflagerVon(pZweites);
    if (!unten || !oben)
    {
        // Without both members the trimmer has no length of its own: its end is its start, and
        // neither end is cut.
        m_dPunktXEnde = m_PunktX.m_Value;
        return;
    }
    if (unten->a > oben->a)
        std::swap(unten, oben);
    m_PunktX.m_Value = unten->a + unten->h;
    m_PunktX.m_Status = CBasisWert::kSet;
    m_dPunktXEnde = oben->a - oben->h;
}

BOOL CFreierWechsel::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                     const CBasePosition& position)
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pTF)
        return FALSE;
    const CPunkt n = WechselNormale(*pTF);
    const double dRichtung = pTF->GetBezugsRichtung();
    x = CPunkt(std::cos(dRichtung), std::sin(dRichtung), 0.0, FALSE, FALSE);
    y = n.Kreuzprodukt(x);
    y.Normiere();
    z = n;
    bezug = CPunkt(m_PunktX.m_Value, m_PunktY.m_Value,
                   m_PunktZ.m_Value + CZangenDienste::Get().GetAktivesGeschossHoehe());
    TransformiereZwischenObjekten(bezug, pTF, nullptr);
    bezug = bezug + m_Obholz.m_Value * n;
    return TRUE;
}

bool CFreierWechsel::OnUpdateDataItemEx(UINT nValueId, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    nResult = 1;
    const CTraegerFlaeche* pTF = CWechselBlattAuswahl::Get().GetAktiveWechselFlaeche();
    // On a level or a plumb plane the point's height and its place across do not fix each other.
    if (!pTF || !pTF->GetNormale() || pTF->IsWaagerecht() || pTF->IsSenkrecht())
        return true;
    const double s = pTF->GetNeigung();
    const double o = m_Obholz.m_Value;
    const double h = pTF->GetBezugspunkt().z - CZangenDienste::Get().GetAktivesGeschossHoehe();
    const auto zAusY = [&]
    {
        m_PunktZ.m_Value = PunktZAusY(m_PunktY.m_Value, s, o, h);
        m_PunktZ.m_Status = CBasisWert::kSet;
    };
    const auto yAusZ = [&]
    {
        m_PunktY.m_Value = PunktYAusZ(m_PunktZ.m_Value, s, o, h);
        m_PunktY.m_Status = CBasisWert::kSet;
    };
    const bool bYEingegeben = m_PunktY.m_Status == CBasisWert::kEntered;
    const bool bZEingegeben = m_PunktZ.m_Status == CBasisWert::kEntered;
    switch (nValueId)
    {
    case IDV_FREIER_WECHSEL_PUNKT_Y:
        if (bYEingegeben)
            zAusY();
        break;
    case IDV_FREIER_WECHSEL_PUNKT_Z:
        if (bZEingegeben)
            yAusZ();
        break;
    case IDV_FREIER_WECHSEL_OBHOLZ:
        if (bYEingegeben)
            zAusY();
        else if (bZEingegeben)
            yAusZ();
        break;
    default:
        break;
    }
    return true;
}

void CFreierWechsel::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position)
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    CWechsel::ModifyKontur(konturFlaechen, position);
    if (!pTF)
        return;
    VerschiebeKonturFlaechen(konturFlaechen, -m_Obholz.m_Value * WechselNormale(*pTF));
    // Without a division there are no neighbours to end at.
    const CTeilung* pTeilung = CTeilung::FindeTeilung(pTF);
    if (!pTeilung)
        return;
    CBasePosition* pAnfang = nullptr;
    CBasePosition* pEnde = nullptr;
    FindeNachbarn(position, *pTeilung, pAnfang, pEnde);
    if (pAnfang)
    {
        const CPunkt y = pAnfang->GetRahmen()[1];
        BeschneideTraegerFlaechen(
            konturFlaechen, CEbene(pAnfang->GetBezugspunkt() - (pAnfang->GetBreite() / 2) * y, y), nullptr);
    }
    if (pEnde)
    {
        const CPunkt y = pEnde->GetRahmen()[1];
        BeschneideTraegerFlaechen(konturFlaechen,
                                  CEbene(pEnde->GetBezugspunkt() + (pEnde->GetBreite() / 2) * y, -1.0 * y),
                                  nullptr);
    }
}

BOOL CFreierWechsel::FindeNachbarn(CBasePosition& position, const CTeilung& teilung, CBasePosition*& pAnfang,
                                   CBasePosition*& pEnde) const
{
    const CPunkt y = position.GetRahmen()[1];
    const CEbene seite(position.GetBezugspunkt() + (GetBreiteMass() / 2) * y, y);
    pAnfang = nullptr;
    pEnde = nullptr;
    double b1 = DBL_MAX;
    // A trimmer made without its two members ends where it starts: its end is not cut.
    double b2 = m_dPunktXEnde > m_PunktX.m_Value + GeoEps() ? DBL_MAX : 0.0;
    // Where the line through the neighbour's side, offset by half its width along the trimmer's
    // across direction, meets the trimmer's upper side face: its place along the division.
    const auto platzAnSeite = [&](const CBasePosition& q, double dSeite) -> std::optional<double>
    {
        const CPunkt xq = q.GetRahmen()[0];
        const CPunkt p = q.GetBezugspunkt() + (dSeite * q.GetBreite() / 2) * y;
        CPunkt schnitt;
        if (!seite.Durchstosspunkt(p, schnitt, &xq))
            return std::nullopt;
        return teilung.GetAchsposition(schnitt);
    };
    const CTeilungsListe& positionen = teilung.GetPositionen();
    for (POSITION pos = positionen.GetHeadPosition(); pos;)
    {
        if (b1 <= GeoEps() && b2 <= GeoEps())
            break;
        CTeilungsPosition* pQ = positionen.GetNext(pos);
        if (!pQ || !pQ->HatKontur())
            continue;
        pQ->BerechneRahmen();
        if (b1 > GeoEps())
            if (const std::optional<double> v = platzAnSeite(*pQ, 1.0);
                v && std::fabs(*v - m_PunktX.m_Value) < b1)
            {
                pAnfang = pQ;
                b1 = std::fabs(*v - m_PunktX.m_Value);
            }
        if (b2 > GeoEps())
            if (const std::optional<double> v = platzAnSeite(*pQ, -1.0);
                v && std::fabs(*v - m_dPunktXEnde) < b2)
            {
                pEnde = pQ;
                b2 = std::fabs(*v - m_dPunktXEnde);
            }
    }
    return pAnfang && pEnde;
}
