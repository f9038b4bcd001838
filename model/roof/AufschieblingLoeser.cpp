// The geometry and the value solver of a sprocket plane. In the section across the side (x from the
// wall plane into the building, y the height) the main plane is the line through its eaves point
// (-u_m, h_m) at its pitch, the sprocket the line through (-u, h) at its own; where they meet lies
// the kink. A figure that would not be finite (a level plane, lines that do not cross, a wall plate
// right under the kink) leaves every value as it was.
#include "model/roof/Aufschiebling.h"

#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/SchnittRechnung.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <optional>

namespace
{
// What the values are completed from: the first quantity, and the pair of wall plate and eaves
// values beside it.
enum class Erste
{
    kKeine,
    kNeigung,
    kKnickMass,
    kKnickHoehe
};
enum class Paar
{
    kKeines,
    kPfette,
    kAbstandTraufe,
    kHoeheTraufe
};

// The sprocket's values in the section, and the main plane's eaves point and pitch.
struct Schnitt
{
    double u, h, g1, h1, xk, hk, o, a;
    double um, hm, am;
};

// The values a case computes; the others stay.
struct Ergebnis
{
    std::optional<double> h, g1, h1, xk, hk, a;
};

// Process-wide: the refresh after a solve changes values, which must not start another one.
bool s_bLoeserLaeuft = false;

class CLoeserSperre
{
public:
    CLoeserSperre() { s_bLoeserLaeuft = true; }
    ~CLoeserSperre() { s_bLoeserLaeuft = false; }
    CLoeserSperre(const CLoeserSperre&) = delete;
    CLoeserSperre& operator=(const CLoeserSperre&) = delete;
};

// The kink where the sprocket through (-u, h) at a meets the main plane; empty when parallel.
void KnickAusNeigung(const Schnitt& s, double h, Ergebnis& e)
{
    double x = 0.0, y = 0.0;
    if (SchnittpunktImSchnitt(-s.u, h, s.a, -s.um, s.hm, s.am, x, y))
    {
        e.xk = x;
        e.hk = y;
    }
}

// The case with the pitch given; false when a figure would not be finite.
bool MitNeigung(const Schnitt& s, Paar paar, Ergebnis& e)
{
    const double v = CAufschiebling::ObholzMasse(s.o, s.a).dVertikal;
    const double t = std::tan(s.a);
    double h = s.h;
    switch (paar)
    {
    case Paar::kPfette:
        h = s.h1 + v - t * (s.u + s.g1);
        e.h = h;
        break;
    case Paar::kAbstandTraufe:
        e.h1 = t * (s.g1 + s.u) + s.h - v;
        break;
    case Paar::kHoeheTraufe:
        if (IsZero(t))
            return false;
        e.g1 = (s.h1 + v - s.h) / t - s.u;
        break;
    case Paar::kKeines:
        return false;
    }
    KnickAusNeigung(s, h, e);
    return true;
}

// The cases with the kink given: its other coordinate on the main plane, then the pitch through it.
bool MitKnick(const Schnitt& s, Erste erste, Paar paar, Ergebnis& e)
{
    const double tm = std::tan(s.am);
    double xk = s.xk, hk = s.hk;
    if (erste == Erste::kKnickMass)
        e.hk = hk = tm * (s.um + xk) + s.hm;
    else
    {
        if (IsZero(tm))
            return false;
        e.xk = xk = (hk - s.hm) / tm - s.um;
    }
    if (paar == Paar::kPfette)
    {
        // The pitch that keeps the rafter o square above the wall plate's outer top edge.
        const double dx = xk - s.g1;
        const double l = std::hypot(dx, hk - s.h1);
        if (IsZero(dx) || s.o > l)
            return false;
        const double a = std::atan((hk - s.h1) / dx) - std::asin(s.o / l);
        e.a = a;
        e.h = s.h1 + CAufschiebling::ObholzMasse(s.o, a).dVertikal - (s.u + s.g1) * std::tan(a);
        return true;
    }
    if (IsZero(xk + s.u))
        return false;
    const double a = std::atan((hk - s.h) / (xk + s.u));
    const double v = CAufschiebling::ObholzMasse(s.o, a).dVertikal;
    e.a = a;
    if (paar == Paar::kAbstandTraufe)
        e.h1 = std::tan(a) * (s.g1 + s.u) + s.h - v;
    else
    {
        if (IsZero(std::tan(a)))
            return false;
        e.g1 = (s.h1 + v - s.h) / std::tan(a) - s.u;
    }
    return true;
}

bool AllesEndlich(const Ergebnis& e)
{
    for (const std::optional<double>& wert : {e.h, e.g1, e.h1, e.xk, e.hk, e.a})
        if (wert && !Endlich({*wert}))
            return false;
    return true;
}

void Uebernimm(Double& wert, const std::optional<double>& ergebnis)
{
    if (ergebnis)
        SetzeBerechnet(wert, *ergebnis);
}

// A point of the section at the side's start s with its inward normal n, as a point in space.
CPunkt ImRaum(const CPunkt& s, const CPunkt& n, double x, double y)
{
    return CPunkt(s.x + x * n.x, s.y + x * n.y, y);
}
} // namespace

CAufschiebling::SObholzMasse CAufschiebling::ObholzMasse(double o, double a)
{
    SObholzMasse masse;
    if (a == 0.0)
        return masse;
    masse.dVertikal = o / std::cos(a);
    masse.dHorizontal = o / std::sin(a);
    masse.dDurchTangens = o / std::tan(a);
    masse.dMalTangens = o * std::tan(a);
    return masse;
}

void CAufschiebling::AktualisiereKette()
{
    CDachflaechenDialogTyp* pUnten = m_pVorgaenger;
    const CKonstruktionsDachflaechenDialogTyp* pHaupt = GetHauptflaeche();
    if (!pUnten || pUnten == this || !pHaupt)
        return;
    CPunkt erster, ursprung, q;
    double dUnten = 0.0;
    pUnten->GetEbenenPunkte(erster, ursprung, q, dUnten);
    const double dPhi = GetAbsolutenWinkel();
    const CPunkt s = const_cast<CKonstruktionsDachflaechenDialogTyp*>(pHaupt)->GetC();
    const CPunkt n = Richtung(dPhi + kPi / 2, 0.0);
    const CPunkt traufe(s.x + m_Ueberstand.m_Value * std::sin(dPhi), s.y - m_Ueberstand.m_Value * std::cos(dPhi),
                        s.z + m_Traufhoehe.m_Value);
    CPunkt knick = q;
    double x = 0.0, y = 0.0;
    if (SchnittpunktImSchnitt((traufe - s).Skalarprodukt(n), traufe.z, m_Neigung.m_Value, (q - s).Skalarprodukt(n), q.z,
                              dUnten, x, y))
        knick = ImRaum(s, n, x, y);
    m_Punkt1 = traufe;
    m_Punkt2 = traufe;
    m_Punkt3 = knick;
    if (HatSparrenUndPfette())
        AktualisiereTraegerFlaeche();
    else
        ErzeugeSparrenUndPfette();
}

void CAufschiebling::LoeseAufschiebling()
{
    if (s_bLoeserLaeuft)
        return;
    CLoeserSperre sperre;
    const CKonstruktionsDachflaechenDialogTyp* pHaupt = GetHauptflaeche();
    if (!pHaupt || pHaupt == static_cast<const CDachflaechenDialogTyp*>(this))
        return;

    const Erste erste = Eingegeben(m_Neigung)     ? Erste::kNeigung
                        : Eingegeben(m_KnickMass)  ? Erste::kKnickMass
                        : Eingegeben(m_KnickHoehe) ? Erste::kKnickHoehe
                                                   : Erste::kKeine;
    Paar paar = Paar::kKeines;
    if (Eingegeben(m_PfetteAbstand))
        paar = Eingegeben(m_PfetteHoehe) ? Paar::kPfette : Eingegeben(m_Traufhoehe) ? Paar::kAbstandTraufe : Paar::kKeines;
    else if (Eingegeben(m_PfetteHoehe) && Eingegeben(m_Traufhoehe))
        paar = Paar::kHoeheTraufe;
    if (erste == Erste::kKeine || paar == Paar::kKeines)
        return;

    // The pitch from the eaves comes first, so that the wall plate follows from it.
    if (erste == Erste::kNeigung && paar == Paar::kAbstandTraufe)
        BerechneNeigungOderKnick();
    const Schnitt schnitt{m_Ueberstand.m_Value,     m_Traufhoehe.m_Value, m_PfetteAbstand.m_Value,
                          m_PfetteHoehe.m_Value,    m_KnickMass.m_Value,  m_KnickHoehe.m_Value,
                          m_Obholz.m_Value,         m_Neigung.m_Value,    pHaupt->m_Ueberstand.m_Value,
                          pHaupt->m_Traufhoehe.m_Value, pHaupt->GetNeigung()};
    Ergebnis ergebnis;
    const bool bGeloest =
        erste == Erste::kNeigung ? MitNeigung(schnitt, paar, ergebnis) : MitKnick(schnitt, erste, paar, ergebnis);
    if (!bGeloest || !AllesEndlich(ergebnis))
        return;
    Uebernimm(m_Traufhoehe, ergebnis.h);
    Uebernimm(m_PfetteAbstand, ergebnis.g1);
    Uebernimm(m_PfetteHoehe, ergebnis.h1);
    Uebernimm(m_KnickMass, ergebnis.xk);
    Uebernimm(m_KnickHoehe, ergebnis.hk);
    if (ergebnis.a)
        m_Neigung.SetBogenmass(*ergebnis.a);
    AktualisiereKette();
    Refresh();
}

void CAufschiebling::BerechneNeigungOderKnick()
{
    CKonstruktionsDachflaechenDialogTyp* pHaupt = GetHauptflaeche();
    if (!Eingegeben(m_Ueberstand) || !Eingegeben(m_Traufhoehe) || !pHaupt ||
        pHaupt == static_cast<CDachflaechenDialogTyp*>(this))
        return;
    CPunkt p1, p2, p3, p4;
    pHaupt->GetProfilPunkte(p1, p2, p3, p4);
    AktualisiereKette();
    const CPunkt s = pHaupt->GetC();
    const CPunkt n = Richtung(GetAbsolutenWinkel() + kPi / 2, 0.0);
    const auto x = [&](const CPunkt& p) { return (p - s).Skalarprodukt(n); };
    const double x3 = x(p3), x4 = x(p4);
    double xs = 0.0, ys = 0.0;
    if (Eingegeben(m_Neigung))
    {
        const double a = m_Neigung.m_Value, xk = x(m_Punkt3);
        if (SchnittpunktGeradenXY(xk, m_Punkt3.z, xk + 10.0 * std::cos(a), m_Punkt3.z + 10.0 * std::sin(a), x3, p3.z, x4,
                                  p4.z, xs, ys) &&
            Endlich({ys}))
        {
            SetzeBerechnet(m_KnickHoehe, ys);
            return;
        }
        m_KnickHoehe.m_Status = CBasisWert::kUnset;
    }
    else
    {
        const double hk = m_KnickHoehe.m_Value;
        if (SchnittpunktGeradenXY(0.0, hk, 10.0, hk, x3, p3.z, x4, p4.z, xs, ys) && Endlich({xs, ys}))
        {
            m_Neigung.SetBogenmass(CKante(m_Punkt1, ImRaum(s, n, xs, ys)).GetNeigungswinkel());
            return;
        }
        m_Neigung.m_Status = CBasisWert::kUnset;
    }
    CGrundrissUmgebung::Get().ZeigeFehler(IDS_DACHKNICK_KEIN_SCHNITT,
                                          LoadLanguageString(IDS_DACHKNICK_KEIN_SCHNITT));
}

BOOL CAufschiebling::IsGeaendert()
{
    const CBasisWert* werte[] = {&m_Ueberstand,     &m_Traufhoehe,  &m_Neigung,     &m_Obholz,     &m_Pfettenbreite,
                                 &m_Pfettenstaerke, &m_PfetteHoehe, &m_PfetteAbstand, &m_KnickHoehe, &m_KnickMass};
    return MerkeAenderung(werte);
}
