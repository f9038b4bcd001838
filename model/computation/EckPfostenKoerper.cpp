// The contour and the body finishing of a corner post.
//
// The contour moves by the stud's distance. At a T-corner the post on the through wall moves along
// the corner's direction instead: across the wall's layers (less what the stud leaves of them) when
// its faces look against that direction, so that it stands at the far face, and then by the distance.
//
// After the member core built the body:
//   a. a cross stud turns a quarter turn about its vertical centre line and moves across the corner
//      until its face towards the corner lies in the corner plane (the corner's reference point,
//      the corner's direction for this wall as normal, moved by the stud's distance and by half the
//      wall's layers, to the inner or the outer face); a head sloped more than 0.1 degree is cut
//      again by its old planes, which the turn left behind;
//   b. with AnKanteAusrichten the two heads move along the member to the ends of the carrier plane's
//      nearest edge parallel to it;
//   c. the wall end treats its posts;
//   d. a mitred stud at an oblique corner is cut by the macro's plane of this wall, and where the
//      stud keeps its cross-section by a second plane the post's width from its side;
//   e. with KappeNiedrigereWand the member is cut at the top of the lower of the corner's walls.
// A cut takes effect only when it leaves exactly one piece.
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/Matrix.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/KoerperTeilen.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/EckPfosten.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "model/timberframe/WandEnde.h"

#include <cmath>
#include <optional>
#include <vector>

namespace
{
// Edges this far from the member or farther are not taken for the stretch.
constexpr double kKantenSuchweite = 10000.0;
// A head tilted more than this off the level is cut again after the turn.
constexpr double kSchraegerKopfGrad = 0.1;
// How far the turned cross stud's heads move out before the re-cut, and the cut's snap factor.
constexpr double kKopfUeberstand = 5.0;
constexpr double kFangFaktor = 10.0;
// The width of a kept cross-section at an oblique corner without settings.
constexpr double kQuerschnittBreite = 0.06;

// The position's wall, else its carrier plane's.
CWand* WandDerPosition(const CBasePosition& position)
{
    if (CWand* pWand = position.GetWand())
        return pWand;
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    return pTF ? pTF->GetWand() : nullptr;
}

double WandStaerke(CWand& wand)
{
    const CSchichten* pSchichten = wand.GetSchichten();
    return pSchichten ? pSchichten->GetGesamtStaerke() : 0.0;
}

// The body cut by the planes, each a member face of the kind; the body only when exactly one piece
// is left.
void SchneideKoerper(CHolz& holz, const std::vector<CEbene>& ebenen, int nArt, BOOL bUmkehren)
{
    CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper || ebenen.empty())
        return;
    CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen(ebenen, nArt);
    CMehrEbenenSchnitt schnitt(flaechen, bUmkehren);
    if (!schnitt.IsGueltig())
        return;
    CPunkt x;
    holz.GetRichtungX(x);
    CRefObjectArray<CHolzMultiPlane> teile;
    if (SchneideMehrEbenen(*pKoerper, schnitt, x, teile) && teile.GetSize() == 1)
        holz.SetKoerper(teile.GetAt(teile.m_nBase));
}

// The planes of the body's faces of the kind, in their order.
std::vector<CEbene> EbenenDerArt(const CHolz& holz, int nArt)
{
    CRefObjectArray<CFlaeche> flaechen;
    holz.GetFlaechenNachArt(flaechen, nArt);
    std::vector<CEbene> ebenen;
    for (int i = flaechen.m_nBase; i < flaechen.m_nBase + flaechen.GetSize(); ++i)
        if (const CEbene* pEbene = flaechen.GetAt(i)->GetEbene())
            ebenen.push_back(*pEbene);
    return ebenen;
}

// The heads of the kind moved along the member until the first one's plane passes through the
// point; a head whose plane stands along the member (no height component) stays.
void RichteKopfAus(CHolz& holz, int nArt, const CPunkt& punkt, double dVorzeichen)
{
    const std::vector<CEbene> ebenen = EbenenDerArt(holz, nArt);
    CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (ebenen.empty() || !pKoerper)
        return;
    const double nz = ebenen.front().GetNormale().z;
    if (std::fabs(nz) < GeoEps())
        return;
    CPunkt x;
    holz.GetRichtungX(x);
    const double s = ebenen.front().Abstand(punkt);
    pKoerper->VerschiebeFlaechen(nArt, dVorzeichen * s / nz, dVorzeichen * x, FALSE);
}

// The kept cross-section's width at an oblique corner: the outer or the inner walls' setting.
double QuerschnittBreite(const CWand& wand)
{
    const CHolzmakroEinstellungen* pEinstellungen = GetEinstellungen<CHolzmakroEinstellungen>();
    if (!pEinstellungen)
        return kQuerschnittBreite;
    return wand.IsInnenWand() ? pEinstellungen->GetPfostenInnen6(true)
                              : pEinstellungen->GetPfostenAussen6(true);
}
} // namespace

void CEckPfosten::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position)
{
    if (!m_pStaender || konturFlaechen.GetSize() == 0)
        return;
    const Double& abstand = m_pStaender->GetAbstand();
    const double dist = abstand.m_Status == CBasisWert::kEntered ? abstand.m_Value : 0.0;
    CEckeWandWand* pEcke = position.GetEcke();
    CWand* pWand = WandDerPosition(position);
    if (pEcke && pWand && pEcke->IsTEcke() && pEcke->GetErsteWand() == pWand)
    {
        const CPunkt v = pEcke->GetWandRichtung(*pWand);
        CPunkt n(0.0, 0.0, 0.0, FALSE, FALSE);
        const CEbene* pEbene = konturFlaechen.GetAt(1)->GetEbene();
        if (pEbene && v.Skalarprodukt(pEbene->GetNormale()) < 0.0)
            n = (WandStaerke(*pWand) - m_pStaender->GetSchichtAbzug()) * v;
        n = n + dist * v;
        if (n.Betrag() > GeoEps())
            VerschiebeKonturFlaechen(konturFlaechen, n);
        return;
    }
    if (dist == 0.0)
        return;
    for (int i = 1; i <= konturFlaechen.GetSize(); ++i)
    {
        CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i);
        const CEbene* pEbene = pFlaeche->GetEbene();
        if (!pEbene)
            continue;
        CPunkt normale = pEbene->GetNormale();
        normale.SetPosition(FALSE);
        if (normale.Normiere())
            pFlaeche->Verschiebe(dist * normale);
    }
}

BOOL CEckPfosten::IstInnenStaender(CBasePosition& position) const
{
    if (WandDerPosition(position) && position.GetEcke() && m_pStaender)
        return m_pStaender->IsInnen();
    return (m_nStaenderArt & kInnenStaender) != 0;
}

const CTraegerKante* CEckPfosten::NaechsteParalleleKante(const CTraegerFlaeche& tf, const CHolz& holz) const
{
    CPunkt minimum;
    CPunkt maximum;
    holz.HuellKoerper(minimum, maximum);
    CPunkt x;
    holz.GetRichtungX(x);
    const CTraegerKante* pNaechste = nullptr;
    double dNaechste = kKantenSuchweite;
    for (const CTraegerKante* pKante : tf.GetTraegerKanten())
    {
        if (!pKante->IsStrecke() || !pKante->GetRichtung().IsParallel(x))
            continue;
        const double d = pKante->Abstand(minimum);
        if (d < dNaechste)
        {
            dNaechste = d;
            pNaechste = pKante;
        }
    }
    return pNaechste;
}

void CEckPfosten::DreheQuerstaender(CBasePosition& position, CHolz& holz) const
{
    CWand* pWand = WandDerPosition(position);
    CEckeWandWand* pEcke = position.GetEcke();
    CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!(m_nStaenderArt & kQuerStaender) || !pWand || !pEcke || !pKoerper)
        return;
    const std::vector<CEbene> koepfe = EbenenDerArt(holz, CHolzFlaeche::kEndKopf);
    const CPunkt senkrecht(0.0, 0.0, 1.0, FALSE, FALSE);
    bool bSchraeg = false;
    for (const CEbene& kopf : koepfe)
        bSchraeg = bSchraeg || !kopf.GetNormale().IsParallelWinkel(senkrecht, kSchraegerKopfGrad) ||
                   kopf.GetNormale().z < 0.0;

    CPunkt minimum;
    CPunkt maximum;
    holz.HuellKoerper(minimum, maximum);
    const CPunkt mitte = 0.5 * (minimum + maximum);
    const CMatrix drehung(kPi / 2, 0.0);
    const CPunkt verschiebung = mitte - drehung.Multipliziere(mitte);
    CAffineAbbildung viertelDrehung(drehung, &verschiebung);
    pKoerper->Transformiere(&viertelDrehung);

    CPunkt bezug;
    pEcke->GetBezugsPunkt(bezug);
    CEbene ecke(bezug, pEcke->GetWandRichtung(*pWand));
    if (m_pStaender && m_pStaender->GetAbstand().m_Status == CBasisWert::kEntered)
        ecke.VerschiebeNormal(m_pStaender->GetAbstand().m_Value);
    const double t = WandStaerke(*pWand);
    if (IstInnenStaender(position))
        ecke.VerschiebeNormal(-0.5 * t);
    else
    {
        ecke.VerschiebeNormal(0.5 * t);
        ecke = CEbene(-1.0 * ecke.GetNormale(), -ecke.GetUrsprungsAbstand());
    }
    const double dToleranz = GeoEps() * GeoEps();
    std::optional<double> h;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        const CEbene* pEbene = pFlaeche ? pFlaeche->GetEbene() : nullptr;
        if (!pEbene || (pEbene->GetNormale() + ecke.GetNormale()).BetragQuadrat() > dToleranz)
            continue;
        CPunkt aufpunkt;
        pEbene->GetAufpunkt(aufpunkt);
        const double d = ecke.Abstand(aufpunkt);
        if (!h || d < *h)
            h = d;
    }
    if (h)
    {
        const CPunkt weg = -*h * ecke.GetNormale();
        CAffineAbbildung schiebung(CMatrix(), &weg);
        pKoerper->Transformiere(&schiebung);
    }
    if (!bSchraeg)
        return;
    CPunkt x;
    holz.GetRichtungX(x);
    pKoerper->VerschiebeFlaechen(CHolzFlaeche::kEndKopf, kKopfUeberstand, x, FALSE);
    CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen(koepfe, CHolzFlaeche::kEndKopf);
    MehrEbenenSchnittHolz(flaechen, &holz, TRUE, TRUE, kFangFaktor);
}

void CEckPfosten::KoerperNachbearbeiten(CBasePosition& position, CHolz& holz)
{
    VersucheSchritt("CEckPfosten::KoerperNachbearbeiten",
                    [&]
                    {
                        DreheQuerstaender(position, holz);
                        CEckeWandWand* pEcke = position.GetEcke();
                        CWand* pWand = WandDerPosition(position);
                        const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
                        if (pEcke && m_AnKanteAusrichten.m_Value != 0 && pTF)
                            if (const CTraegerKante* pKante = NaechsteParalleleKante(*pTF, holz))
                            {
                                CPunkt x;
                                holz.GetRichtungX(x);
                                CPunkt a = *pKante->GetAnfangsPunkt();
                                CPunkt b = *pKante->GetEndPunkt();
                                if (a.Skalarprodukt(x) > b.Skalarprodukt(x))
                                    std::swap(a, b);
                                RichteKopfAus(holz, CHolzFlaeche::kAnfangsKopf, a, -1.0);
                                RichteKopfAus(holz, CHolzFlaeche::kEndKopf, b, 1.0);
                            }
                        if (pWand)
                            for (CWandEnde* pEnde : {pWand->GetWandEndeAnfang(), pWand->GetWandEndeEnde()})
                                if (pEnde)
                                    pEnde->BearbeiteEckPfosten(position, holz);
                        if ((m_nStaenderArt & kAusEckMakro) && holz.GetKoerper() && pWand && pEcke &&
                            pEcke->IsSchraeg())
                            SchneideSchraegeEcke(*pEcke, *pWand, holz);
                        if (pEcke && pWand && m_nKappeNiedrigereWand != 0)
                            KappeNiedrigereWand(*pEcke, holz);
                    });
}

void CEckPfosten::SchneideSchraegeEcke(CEckeWandWand& ecke, CWand& wand, CHolz& holz) const
{
    CEbene ebene;
    if (!ecke.MakroWandTest(ebene, wand))
        return;
    std::vector<CEbene> ebenen;
    if (ebene.GetNormale().Betrag() > GeoEps())
        ebenen.push_back(ebene);
    Int behalten;
    if (const CHolzmakroEinstellungen* pEinstellungen = GetEinstellungen<CHolzmakroEinstellungen>())
        pEinstellungen->GetQuerschnittErhalten(behalten);
    if (m_pStaender)
        behalten = m_pStaender->GetQuerschnittBehalten();
    if (behalten.m_Value != 0)
    {
        const double w = QuerschnittBreite(wand);
        CPunkt minimum;
        CPunkt maximum;
        holz.HuellKoerper(minimum, maximum);
        CPunkt y;
        holz.GetRichtungY(y);
        if (ecke.BeginntAnEcke(wand))
            ebenen.emplace_back(minimum + w * y, y);
        else if (ecke.EndetAnEcke(wand))
            ebenen.emplace_back(maximum - w * y, -1.0 * y);
    }
    const int nArt = ecke.GetErsteWand() == &wand ? CHolzFlaeche::kMinusY : CHolzFlaeche::kPlusY;
    SchneideKoerper(holz, ebenen, nArt, TRUE);
}

void CEckPfosten::KappeNiedrigereWand(CEckeWandWand& ecke, CHolz& holz) const
{
    CWand* pErste = ecke.GetErsteWand();
    CWand* pZweite = pErste ? ecke.GetAndereWand(pErste) : nullptr;
    if (!pZweite || !holz.GetKoerper())
        return;
    const double h1 = pErste->GetHoehe();
    const double h2 = pZweite->GetHoehe();
    if (std::fabs(h1 - h2) <= GeoEps())
        return;
    const double dHoehe = std::min(h1, h2) + pErste->GetUntereHoehe();
    SchneideKoerper(holz, {CEbene(CPunkt(0.0, 0.0, dHoehe), CPunkt(0.0, 0.0, 1.0, FALSE, FALSE))},
                    CHolzFlaeche::kEndKopf, FALSE);
}
