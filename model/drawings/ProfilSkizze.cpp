// The eaves section of the four roof types of the profile input.
#include "model/drawings/ProfilSkizze.h"

#include "core/GraphObjArray.h"
#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOPunkt.h"
#include "model/roof/ProfilflaechenDialogTyp.h"

#include <cmath>

namespace
{
// The wall is drawn this far below the ceiling; a wall top below that starts half as far below it.
constexpr double kWandUnten = -1.0;
constexpr double kWandUnterOberkante = 0.5;
// The length of the rafter's stub while the ridge is not known.
constexpr double kSparrenStummel = 3.0;
// The kind of the point markers.
constexpr WORD kMarkenArt = 1;

// Drops a line with an end that is not finite. The callers divide by the pitch's sine or cosine
// without testing for zero and rely on this to leave out the edges that result.
void Linie(CGraphObjArray& array, WORD wStift, WORD wLayer, const CPunkt& a, const CPunkt& b)
{
    if (IstEndlich(a) && IstEndlich(b))
        array.AddLinie(wStift, wLayer, a, b);
}

void Marke(CGraphObjArray& array, WORD wStift, WORD wLayer, const CPunkt& p)
{
    array.Add(new CGOPunkt(wStift, wLayer, new CObjPunkt(p), kMarkenArt));
}

// Takes pointers so that the values are not copied into the list.
bool AlleGesetzt(std::initializer_list<const SProfilWert*> werte)
{
    for (const SProfilWert* pWert : werte)
        if (!pWert->IstGesetzt())
            return false;
    return true;
}
} // namespace

// Keeps a reference to the values, which must outlive the sketch, but takes cosine and sine once:
// a pitch changed afterwards would no longer fit them.
CProfilSkizze::CProfilSkizze(const SProfilWerte& werte)
    : m_W(werte), m_c(std::cos(werte.m_Neigung.Zahl())), m_s(std::sin(werte.m_Neigung.Zahl()))
{
}

// The legend is added before the type is looked at, so a result of 0 can still leave texts in the
// array.
int CProfilSkizze::Zeichne(const CZeichenBereich* pBereich, CGraphObjArray& array) const
{
    ZeichneLegende(array, pBereich);
    switch (m_W.m_nDachart)
    {
    case 0:
        return ZeichnePfettendachUeberstand(array);
    case 1:
        return ZeichnePfettendachTraufe0(array);
    case 2:
        return ZeichneSparrendachUeberstand(array);
    case 3:
        return ZeichneSparrendachOhneUeberstand(array);
    default:
        return 0;
    }
}

void CProfilSkizze::ZeichneAussenwand(CGraphObjArray& array) const
{
    Linie(array, kWandStift, kWandLayer, ProfilPunkt(0.0, kWandUnten), ProfilPunkt(0.0, 0.0));
}

void CProfilSkizze::ZeichneDecke(CGraphObjArray& array, double y) const
{
    Linie(array, kWandStift, kWandLayer, ProfilPunkt(y, 0.0), ProfilPunkt(m_W.m_Firstmass.Zahl(), 0.0));
}

void CProfilSkizze::ZeichneSparren(CGraphObjArray& array, const CPunkt& fuss, const CPunkt& fussUnten,
                                   const CPunkt& first) const
{
    // The thickness is measured square to the rafter, so the plumb cut at the ridge is longer by
    // 1/cosine: 0.16 at 60 degrees gives 0.32.
    const CPunkt firstUnten = first - ProfilPunkt(0.0, m_W.m_Sparrenstaerke.Zahl() / m_c);
    Linie(array, kSparrenStift, kSparrenLayer, fuss, first);
    Linie(array, kSparrenStift, kSparrenLayer, fuss, fussUnten);
    Linie(array, kSparrenStift, kSparrenLayer, first, firstUnten);
    Linie(array, kSparrenStift, kSparrenLayer, fussUnten, firstUnten);
}

// Draws what the values entered so far allow: first wall and ceiling, then the rafter, then plate
// and laths. The numbers are read in advance, but the branches below decide by IstGesetzt which
// parts are drawn.
int CProfilSkizze::ZeichnePfettendachUeberstand(CGraphObjArray& array) const
{
    const double GF = m_W.m_Firstmass.Zahl(), MBR = m_W.m_Wandbreite.Zahl();
    const auto wand = [&array](double y1, double z1, double y2, double z2)
    { Linie(array, kWandStift, kWandLayer, ProfilPunkt(y1, z1), ProfilPunkt(y2, z2)); };
    // With the plate's height and thickness known, the wall can end at the plate's underside;
    // otherwise it ends at the ceiling level.
    if (AlleGesetzt({&m_W.m_PfetteHoehe, &m_W.m_Pfettenstaerke}))
    {
        if (m_W.m_Wandbreite.IstGesetzt())
        {
            // The wall stands under the wall plate.
            const double w = m_W.m_PfetteHoehe.Zahl() - m_W.m_Pfettenstaerke.Zahl();
            // A top at 0.2 gives a wall from -1.0 to 0.2; a top at -1.2 lies below the usual lower
            // end, so the wall starts at -1.7 and keeps a visible length.
            wand(0.0, w > kWandUnten ? kWandUnten : w - kWandUnterOberkante, 0.0, w);
            wand(0.0, w, MBR, w);
            // The inner face runs from the wall's top back to the ceiling level, where the ceiling
            // line then begins.
            wand(MBR, w, MBR, 0.0);
            if (m_W.m_Firstmass.IstGesetzt())
                ZeichneDecke(array, MBR);
        }
        else
        {
            ZeichneAussenwand(array);
            ZeichneDecke(array, 0.0);
        }
    }
    else if (m_W.m_Firstmass.IstGesetzt())
    {
        ZeichneAussenwand(array);
        ZeichneDecke(array, 0.0);
        if (m_W.m_Wandbreite.IstGesetzt())
            wand(MBR, kWandUnten, MBR, 0.0);
    }

    if (m_W.m_Neigung.IstGesetzt())
    {
        // The overhang lies outside the wall face, hence the negative y. The stub below starts
        // from this point too.
        const CPunkt traufe = ProfilPunkt(-m_W.m_Ueberstand.Zahl(), m_W.m_Traufhoehe.Zahl());
        // With these four values the rafter reaches from eaves to ridge. If one is missing, a stub
        // in the unfinished pen shows the pitch alone.
        if (AlleGesetzt({&m_W.m_Firstmass, &m_W.m_Firsthoehe, &m_W.m_Ueberstand, &m_W.m_Traufhoehe}))
        {
            const CPunkt first = ProfilPunkt(GF, m_W.m_Firsthoehe.Zahl());
            if (m_W.m_Sparrenstaerke.IstGesetzt())
            {
                const double SS = m_W.m_Sparrenstaerke.Zahl();
                // (sine, -cosine) is the direction square to the rafter and downwards, so the foot
                // is cut at a right angle: a thickness of 0.2 at 30 degrees moves the lower corner
                // by 0.1 inwards and 0.173 down.
                ZeichneSparren(array, traufe, traufe + ProfilPunkt(m_s * SS, -m_c * SS), first);
            }
            else
                Linie(array, kUnfertigStift, kUnfertigLayer, traufe, first);
        }
        else
            Linie(array, kUnfertigStift, kUnfertigLayer, traufe,
                  traufe + ProfilPunkt(kSparrenStummel * m_c, kSparrenStummel * m_s));
    }
    // Plate and laths test their own values, so they can appear while the rafter is still
    // unfinished.
    ZeichneFusspfette(array);
    ZeichneLatten(array);
    return 1;
}

int CProfilSkizze::ZeichnePfettendachTraufe0(CGraphObjArray& array) const
{
    const double GF = m_W.m_Firstmass.Zahl(), FH = m_W.m_Firsthoehe.Zahl();
    if (m_W.m_Neigung.IstGesetzt() && AlleGesetzt({&m_W.m_Firstmass, &m_W.m_Firsthoehe}))
    {
        // The rafter rises from the wall's outer edge at the ceiling level; it reaches the ridge
        // where its line crosses the ridge's plumb line between the ceiling and the ridge height
        // (never for an upright pitch, whose crossing is not finite).
        const double z = GF * m_s / m_c;
        // Absorbs rounding in the quotient, so that a rafter meeting the ridge height exactly is
        // not lost.
        constexpr double kToleranz = 1e-9;
        // The minimum and maximum let the ridge height lie on either side of the ceiling level.
        if (z >= std::min(0.0, FH) - kToleranz && z <= std::max(0.0, FH) + kToleranz)
        {
            const CPunkt fuss = ProfilPunkt(0.0, 0.0), first = ProfilPunkt(GF, z);
            // The foot is cut level with the ceiling, so its length is the thickness over the
            // sine: 0.2 at 30 degrees gives 0.4. At a pitch of zero that is infinite, and Linie
            // leaves out the two edges touching that corner.
            if (m_W.m_Sparrenstaerke.IstGesetzt())
                ZeichneSparren(array, fuss, ProfilPunkt(m_W.m_Sparrenstaerke.Zahl() / m_s, 0.0), first);
            else
                Linie(array, kUnfertigStift, kUnfertigLayer, fuss, first);
        }
    }
    ZeichneAussenwand(array);
    if (m_W.m_Firstmass.IstGesetzt())
    {
        if (m_W.m_Wandbreite.IstGesetzt())
            Linie(array, kWandStift, kWandLayer, ProfilPunkt(m_W.m_Wandbreite.Zahl(), kWandUnten),
                  ProfilPunkt(m_W.m_Wandbreite.Zahl(), 0.0));
        ZeichneDecke(array, 0.0);
    }
    ZeichneFusspfette(array);
    ZeichneLatten(array);
    return 1;
}

int CProfilSkizze::ZeichneSparrendachUeberstand(CGraphObjArray& array) const
{
    // The transom's offset from the outer wall face; it shifts the transom, the rafter's foot and
    // the gap in the ceiling together.
    const double X = m_W.m_dSchwellenVersatz;
    ZeichneSchwellenbereich(array);
    ZeichneAussenwand(array);
    if (m_W.m_Firstmass.IstGesetzt())
    {
        // A transom on a raised bottom leaves the ceiling whole; else the ceiling stops at it.
        if (m_W.m_SchwellenFuss.IstEingegeben())
            ZeichneDecke(array, 0.0);
        else
        {
            // The ceiling is drawn in two pieces, up to the transom's outer face and again from
            // the wall's width beyond it.
            Linie(array, kWandStift, kWandLayer, ProfilPunkt(0.0, 0.0), ProfilPunkt(X, 0.0));
            ZeichneDecke(array, m_W.m_Wandbreite.Zahl() + X);
        }
    }
    if (AlleGesetzt({&m_W.m_MassSchwelle, &m_W.m_SchwelleOben, &m_W.m_Obholz, &m_W.m_Ueberstand,
                     &m_W.m_Traufhoehe, &m_W.m_Firstmass, &m_W.m_Firsthoehe, &m_W.m_Sparrenstaerke}))
    {
        const double PFB = m_W.m_Pfettenbreite.Zahl(), V69 = m_W.m_Schwellenzugabe.Zahl();
        const double SS = m_W.m_Sparrenstaerke.Zahl(), DTH = m_W.m_Obholz.Zahl();
        const double UE = m_W.m_Ueberstand.Zahl(), HUE = m_W.m_Traufhoehe.Zahl();
        const double GF = m_W.m_Firstmass.Zahl(), FH = m_W.m_Firsthoehe.Zahl();
        // The rafter sits on the transom: its foot beyond the transom's width, its seat below by
        // what the obholz leaves of the rafter.
        const CPunkt fuss = ProfilPunkt(X + m_W.m_MassSchwelle.Zahl() + m_c * (V69 + PFB),
                                        m_W.m_SchwelleOben.Zahl() + m_s * (PFB + V69));
        // The rafter keeps its full thickness SS inside and DTH over the overhang. The step
        // between them is SS - DTH, square to the rafter: 0.2 and 0.14 leave 0.06.
        const CPunkt sitz = fuss + ProfilPunkt(m_s * (SS - DTH), -m_c * (SS - DTH));
        // The overhanging end is only DTH thick, so the lower eaves corner is offset by DTH and
        // not by SS.
        const CPunkt traufe = ProfilPunkt(-UE, HUE),
                     traufeUnten = ProfilPunkt(-UE + m_s * DTH, HUE - m_c * DTH);
        const CPunkt first = ProfilPunkt(GF, FH), firstUnten = ProfilPunkt(GF, FH - SS / m_c);
        // The closed outline in order: eaves cut, top edge, plumb ridge cut, underside to the
        // seat, the step up to the foot, and back along the overhang's underside. ZeichneSparren
        // cannot draw it, since it knows one thickness and four edges.
        for (const auto& [a, b] : {std::pair{traufeUnten, traufe},
                                   {traufe, first},
                                   {first, firstUnten},
                                   {firstUnten, sitz},
                                   {sitz, fuss},
                                   {fuss, traufeUnten}})
            Linie(array, kSparrenStift, kSparrenLayer, a, b);
    }
    ZeichneFusspfette(array);
    ZeichneLatten(array);
    return 1;
}

int CProfilSkizze::ZeichneSparrendachOhneUeberstand(CGraphObjArray& array) const
{
    ZeichneSchwellenbereich(array);
    ZeichneAussenwand(array);
    if (m_W.m_Firstmass.IstGesetzt())
        ZeichneDecke(array, m_W.m_Wandbreite.Zahl());
    if (AlleGesetzt({&m_W.m_Firsthoehe, &m_W.m_Firstmass, &m_W.m_SchwelleOben, &m_W.m_MassSchwelle,
                     &m_W.m_Sparrenstaerke}))
    {
        const double PFB = m_W.m_Pfettenbreite.Zahl(), SS = m_W.m_Sparrenstaerke.Zahl();
        // The foot lies the transom's width up the slope from the transom's upper corner. With a
        // zero offset it coincides with corner b in ZeichneFusspfette, so rafter and transom meet.
        const CPunkt fuss =
            ProfilPunkt(m_W.m_MassSchwelle.Zahl() + m_c * PFB, m_W.m_SchwelleOben.Zahl() + m_s * PFB);
        // The foot cut is square to the rafter and runs along the transom's far side.
        ZeichneSparren(array, fuss, fuss + ProfilPunkt(m_s * SS, -m_c * SS),
                       ProfilPunkt(m_W.m_Firstmass.Zahl(), m_W.m_Firsthoehe.Zahl()));
    }
    ZeichneFusspfette(array);
    ZeichneLatten(array);
    return 1;
}

void CProfilSkizze::ZeichneSchwellenbereich(CGraphObjArray& array) const
{
    const double X = m_W.m_dSchwellenVersatz, HT = m_W.m_SchwelleOben.Zahl(), MT = m_W.m_MassSchwelle.Zahl();
    const double HS = m_W.m_SchwelleAussen.Zahl(), ABK = m_W.m_Auflagerbreite.Zahl();
    // An entered bottom height raises the transom's lower edge from the ceiling level to O67. The
    // overhang variant uses the same test to choose its ceiling line, so the two must agree.
    const bool bFuss = m_W.m_SchwellenFuss.IstEingegeben();
    const double O67 = m_W.m_SchwellenFuss.Zahl();
    const auto wand = [&array](const CPunkt& a, const CPunkt& b)
    { Linie(array, kWandStift, kWandLayer, a, b); };
    if (m_W.m_SchwelleAussen.IstGesetzt())
        wand(ProfilPunkt(X, bFuss ? O67 : 0.0), ProfilPunkt(X, HS));
    // The sloping or level top from the outer face to the transom's upper corner, MT further in.
    if (AlleGesetzt({&m_W.m_SchwelleAussen, &m_W.m_SchwelleOben, &m_W.m_MassSchwelle}))
        wand(ProfilPunkt(X, HS), ProfilPunkt(X + MT, HT));
    if (AlleGesetzt({&m_W.m_Auflagerbreite, &m_W.m_SchwelleOben, &m_W.m_MassSchwelle}))
    {
        // The support face square to the rafter, then down to the transom's bottom.
        const CPunkt innen = ProfilPunkt(X + MT + m_s * ABK, HT - m_c * ABK);
        wand(ProfilPunkt(X + MT, HT), innen);
        if (bFuss)
        {
            // A raised bottom needs its own lower edge back to the outer face; otherwise the inner
            // face just runs down to the ceiling level.
            wand(innen, ProfilPunkt(innen.y, O67));
            wand(ProfilPunkt(innen.y, O67), ProfilPunkt(X, O67));
        }
        else
            wand(innen, ProfilPunkt(innen.y, 0.0));
    }
}

int CProfilSkizze::ZeichneFusspfette(CGraphObjArray& array) const
{
    const double PFB = m_W.m_Pfettenbreite.Zahl(), PFS = m_W.m_Pfettenstaerke.Zahl();
    const auto viereck = [&array](const CPunkt& a, const CPunkt& b, const CPunkt& c, const CPunkt& d)
    {
        // Joins the corners in the order given and closes the figure, so they must be passed going
        // round it.
        for (const auto& [p, q] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}})
            Linie(array, kPfettenStift, kPfettenLayer, p, q);
    };
    switch (m_W.m_nDachart)
    {
    case 0:
    case 1:
        if (AlleGesetzt({&m_W.m_PfetteAbstand, &m_W.m_PfetteHoehe}))
        {
            const double G1 = m_W.m_PfetteAbstand.Zahl(), H1 = m_W.m_PfetteHoehe.Zahl();
            // G1 and H1 are the plate's upper corner on the outer side; the section extends
            // towards the ridge and downwards. Without both dimensions a point marks that corner.
            if (AlleGesetzt({&m_W.m_Pfettenbreite, &m_W.m_Pfettenstaerke}))
                viereck(ProfilPunkt(G1, H1), ProfilPunkt(G1 + PFB, H1), ProfilPunkt(G1 + PFB, H1 - PFS),
                        ProfilPunkt(G1, H1 - PFS));
            else
                Marke(array, kPfettenStift, kPfettenLayer, ProfilPunkt(G1, H1));
        }
        // Reports that the roof type is known, even if no value was set and nothing was drawn.
        return 1;
    case 2:
    case 3:
        if (AlleGesetzt(
                {&m_W.m_MassSchwelle, &m_W.m_SchwelleOben, &m_W.m_Pfettenbreite, &m_W.m_Pfettenstaerke}))
        {
            // The transom lies square on the rafter's seat.
            const CPunkt a =
                ProfilPunkt(m_W.m_dSchwellenVersatz + m_W.m_MassSchwelle.Zahl(), m_W.m_SchwelleOben.Zahl());
            const CPunkt b = a + ProfilPunkt(PFB * m_c, PFB * m_s);
            // Square to the edge from a to b, pointing down, so the section is a rectangle turned
            // by the pitch.
            const CPunkt quer = ProfilPunkt(PFS * m_s, -PFS * m_c);
            viereck(a, b, b + quer, a + quer);
        }
        return 1;
    default:
        return 0;
    }
}

void CProfilSkizze::ZeichneLatten(CGraphObjArray& array) const
{
    if (!m_W.m_Lattung)
        return;
    const SProfilLattung& l = *m_W.m_Lattung;
    const double T = l.m_FirstAbstand.Zahl(), W = l.m_Breite.Zahl(), H = l.m_Hoehe.Zahl();
    // Unit vectors along the slope towards the ridge and square to it upwards. Positions and sizes
    // of the laths are built from these two.
    const CPunkt laengs = ProfilPunkt(m_c, m_s), hoch = ProfilPunkt(-m_s, m_c);
    // The section needs both dimensions as entered values; otherwise a point stands for each lath.
    const bool bSchnitt = l.m_Breite.IstEingegeben() && l.m_Hoehe.IstEingegeben();
    // T runs down the slope from the ridge, while the offset is square to the rafter and so
    // becomes offset/cosine plumb. At 60 degrees with the ridge at (4.0, 5.0), T 0.2 and an offset
    // of 0.03, the first lath lies at (3.9, 4.887).
    CPunkt p = ProfilPunkt(m_W.m_Firstmass.Zahl() - m_c * T,
                           m_W.m_Firsthoehe.Zahl() - m_s * T + l.m_Versatz.Zahl() / m_c);
    for (int i = 1; i <= l.m_nAnzahl; ++i)
    {
        if (bSchnitt)
        {
            const CPunkt oben = p + H * hoch;
            // The edge resting on the slope has its own pen. The width is subtracted, so p is the
            // lath's corner nearest the ridge.
            Linie(array, kLattenBasisStift, kLattenLayer, p, p - W * laengs);
            Linie(array, kLattenStift, kLattenLayer, p, oben);
            Linie(array, kLattenStift, kLattenLayer, oben, oben - W * laengs);
            Linie(array, kLattenStift, kLattenLayer, oben - W * laengs, p - W * laengs);
        }
        else
            Marke(array, kLattenStift, kLattenLayer, p);
        // Moves down the slope towards the eaves. A count of zero leaves the loop unentered.
        p -= l.m_dAbstand * laengs;
    }
}

BOOL CProfilflaechenDialogTyp::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    // The sketch lives only within this statement, so its reference to the values need not last
    // longer, and cosine and sine are computed anew at each call. The area may be null; the legend
    // then shrinks to the side's number.
    return pArray ? CProfilSkizze(GetSkizzenWerte()).Zeichne(pBereich, *pArray) : FALSE;
}
