#include "model/computation/dormers/GaupenWaende.h"

#include "core/ProgramExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/ObjKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GaupenProfil.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
// What every kind reads of the dormer and of the main roof under it.
struct SMasse
{
    double x0;     // 40168, the front's left edge
    double dFront; // 40171
    double B;      // 40173
    double e;      // the front eaves height
    double r0;     // the main roof's height at the front
    int s0;        // the main roof's section there
};

std::vector<CPunkt> Umgekehrt(std::vector<CPunkt> punkte)
{
    std::reverse(punkte.begin(), punkte.end());
    return punkte;
}

SGaupenWand Front(std::vector<CPunkt> punkte)
{
    return {1, CTraegerFlaeche::kArtGaupenFront, Umgekehrt(std::move(punkte))};
}

// The cheeks from the left one's points: the main roof's section corners between the front and
// section nBis follow them, each at the across position xVon gives for its distance. The left face
// runs the list reversed; the right one is the list mirrored at the centre plane x0 + B / 2.
void Wangen(std::vector<SGaupenWand>& waende, std::vector<CPunkt> links, const CGaupenProfil& profil,
            const SMasse& m, int nBis, const std::function<double(double)>& xVon)
{
    for (int s = m.s0 + 1; s <= nBis && s < profil.GetAnzahlAbschnitte(); ++s)
    {
        const CGaupenProfil::SEcke& ecke = profil.GetAnfang(s);
        links.emplace_back(xVon(ecke.dAbstand), ecke.dAbstand, ecke.dHoehe);
    }
    const double xm = m.x0 + m.B / 2;
    std::vector<CPunkt> rechts;
    for (const CPunkt& p : links)
        rechts.emplace_back(2 * xm - p.x, p.y, p.z);
    waende.push_back({4, CTraegerFlaeche::kArtGaupenWand4, Umgekehrt(std::move(links))});
    waende.push_back({2, CTraegerFlaeche::kArtGaupenWand2, std::move(rechts)});
}

// Kind 0: the cheeks reach up to where the main roof meets the height and lean in as far as the
// top width asks.
void Schleppgaupe(std::vector<SGaupenWand>& waende, const CGaupe& gaupe, const CGaupenProfil& profil,
                  const SMasse& m)
{
    double d1 = 0.0;
    int s1 = m.s0;
    if (!profil.HoeheZuAbstand(gaupe.m_Hoehe, d1, &s1))
        return;
    const double dEinzug = (m.B - gaupe.m_Breite2) / 2;
    const double dTiefe = d1 - m.dFront;
    waende.push_back(Front({{m.x0, m.dFront, m.r0},
                            {m.x0, m.dFront, m.e},
                            {m.x0 + m.B, m.dFront, m.e},
                            {m.x0 + m.B, m.dFront, m.r0}}));
    Wangen(waende, {{m.x0 + dEinzug, d1, gaupe.m_Hoehe}, {m.x0, m.dFront, m.e}, {m.x0, m.dFront, m.r0}},
           profil, m, s1,
           [&](double y) { return m.x0 + (dTiefe != 0.0 ? (y - m.dFront) / dTiefe : 0.0) * dEinzug; });
}

// Kinds 1 and 2: vertical cheeks up to the eaves height, the front up to the ridge, or for a hip
// that reaches the front up to the hip's foot.
void Giebelgaupe(std::vector<SGaupenWand>& waende, const CGaupe& gaupe, const CGaupenProfil& profil,
                 const SMasse& m)
{
    double de = 0.0;
    int se = m.s0;
    if (!profil.HoeheZuAbstand(m.e, de, &se))
        return;
    const bool bWalm = gaupe.m_Art.m_Value == CGaupe::kWalm;
    const double dSeite = gaupe.m_SeitenMass[0];
    const double tWalm = std::tan(gaupe.m_Walmwinkel);
    const double hb = gaupe.m_WalmFussHoehe + dSeite * tWalm;

    std::vector<CPunkt> front{{m.x0, m.dFront, m.r0}, {m.x0, m.dFront, m.e}};
    if (!bWalm || gaupe.m_WalmLaenge <= dSeite)
        front.emplace_back(m.x0 + m.B / 2, m.dFront, gaupe.m_dBasishoehe);
    else if (hb > m.e)
    {
        const double t = std::tan(gaupe.m_Neigung);
        const double q = t != 0.0 ? (hb - m.e) / t : 0.0;
        front.emplace_back(m.x0 + q, m.dFront, hb);
        front.emplace_back(m.x0 + m.B - q, m.dFront, hb);
    }
    front.emplace_back(m.x0 + m.B, m.dFront, m.e);
    front.emplace_back(m.x0 + m.B, m.dFront, m.r0);
    waende.push_back(Front(std::move(front)));

    std::vector<CPunkt> links{{m.x0, de, m.e}};
    if (bWalm && gaupe.m_WalmLaenge > dSeite && hb <= m.e && tWalm != 0.0)
        links.emplace_back(m.x0, m.dFront + (m.e - gaupe.m_WalmFussHoehe) / tWalm - dSeite, m.e);
    links.emplace_back(m.x0, m.dFront, m.e);
    links.emplace_back(m.x0, m.dFront, m.r0);
    Wangen(waende, std::move(links), profil, m, se, [&](double) { return m.x0; });
}
} // namespace

std::vector<SGaupenWand> GaupenWandUmrisse(const CGaupe& gaupe, const CGaupenProfil& profil)
{
    std::vector<SGaupenWand> waende;
    SMasse m{gaupe.m_Abstand, gaupe.m_Versatz, gaupe.m_Breite, 0.0, 0.0, -1};
    const double c = std::cos(gaupe.m_Neigung);
    m.e = (c != 0.0 ? gaupe.m_Dachstaerke / c : 0.0) + gaupe.m_Hoehenversatz;
    if (!profil.AbstandZuHoehe(m.dFront, m.r0, &m.s0))
        return waende;
    switch (gaupe.m_Art.m_Value)
    {
    case CGaupe::kSchlepp:
        Schleppgaupe(waende, gaupe, profil, m);
        break;
    case CGaupe::kGiebel:
    case CGaupe::kWalm:
        Giebelgaupe(waende, gaupe, profil, m);
        break;
    case CGaupe::kDreieck:
    {
        const double x0 = m.x0 - m.B / 2;
        waende.push_back(
            Front({{x0, m.dFront, m.r0}, {m.x0, m.dFront, gaupe.m_dBasishoehe}, {x0 + m.B, m.dFront, m.r0}}));
        break;
    }
    case CGaupe::kTrapez:
        waende.push_back(Front({{m.x0 - gaupe.m_TrapezLaenge, m.dFront, m.r0},
                                {m.x0, m.dFront, m.e},
                                {m.x0 + m.B, m.dFront, m.e},
                                {m.x0 + m.B + gaupe.m_TrapezLaenge, m.dFront, m.r0}}));
        break;
    default:
        break;
    }
    return waende;
}

std::optional<CAffineAbbildung> GaupenWandRahmen(const CGaupe& gaupe)
{
    CDachflaechenDialogTyp* pSeite = gaupe.GetDachflaechenPtr();
    const CRefPointer<CObjKante> pKante = pSeite ? pSeite->GetKante() : nullptr;
    if (!pKante || !pKante->GetAnfangsPunkt())
        return std::nullopt;
    const double a = pSeite->GetAbsolutenWinkel();
    CPunkt ursprung = *pKante->GetAnfangsPunkt();
    ursprung.z = 0.0;
    return CAffineAbbildung(CPunkt(std::cos(a), std::sin(a), 0), CPunkt(-std::sin(a), std::cos(a), 0), &ursprung);
}

void BerechneGaupenWaende(CGaupe& gaupe)
{
    if (!gaupe.m_pTraegerKoerper || !gaupe.m_pDachKoerper)
        ThrowNullPointer();
    CTraegerMultiPlane& koerper = *gaupe.m_pTraegerKoerper;
    koerper.RemoveAll();
    if (gaupe.m_pDachKoerper->IsLeer())
        return;
    if (gaupe.IsBogenGaupe())
    {
        gaupe.KonstruiereBogenWaende(koerper);
        return;
    }
    const std::optional<CGaupenProfil> profil = gaupe.GetHauptProfil();
    const std::optional<CAffineAbbildung> pRahmen = GaupenWandRahmen(gaupe);
    if (!profil || !pRahmen)
        return;
    const CAffineAbbildung& rahmen = *pRahmen;
    const double dGeschoss = gaupe.GetDachUnterGaupe().dGeschossHoehe;
    for (const SGaupenWand& wand : GaupenWandUmrisse(gaupe, *profil))
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : wand.punkte)
        {
            CPunkt q = rahmen.GetBild(CPunkt(p.x, p.y, 0.0));
            q.z = p.z + dGeschoss;
            punkte.Add(new CObjPunkt(q));
        }
        // An outline the body cannot make a face of stays unbound.
        CTraegerFlaeche* pFlaeche = koerper.AddFlaeche(punkte, TRUE);
        if (!pFlaeche)
            continue;
        pFlaeche->SetKennungsObjekt(gaupe.GetHausseite(wand.nSeite));
        pFlaeche->SetArt(0, wand.nArt);
    }
}
