// Drawing a dimension chain: the dimension line with a mark at every shown point, the value texts
// (distances stacked away from the line where they crowd, or positions on leaders), the labels of
// linked objects, the collectors of edges and texts, and the pick against the line. Everything is
// computed afresh in the area's drawing coordinates for each paint.
#include "model/annotations/GOMass.h"

#include "geometry/Kante2D.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/layers/Layer.h"
#include "graphics/objects/GOText.h"
#include "graphics/pens/PenTable.h"
#include "graphics/pens/Stift.h"
#include "platform/gdi/DC.h"

#include <cmath>
#include <limits>

namespace
{
// A chain whose display data carries this tag returns 0 from Paint and FALSE from GetAbstand, so
// it is neither drawn, collected nor picked.
constexpr int kArtUnsichtbar = 221064;
// Pen records: marks on a printer with the profile's switch, the picked point, a hidden chain.
constexpr int kStiftDruckMarke = 17;
constexpr int kStiftGewaehlt = 58;
constexpr int kStiftVerborgen = 61;
// Collecting modes.
constexpr int kZeichnen = 0;
// One paint serves drawing and both collectors: in this mode Strecke stores its strokes as edges
// and Text drops the texts; in kTexte it is the other way round.
constexpr int kKanten = 1;
constexpr int kTexte = 2;
// Text flags of value texts and labels.
constexpr DWORD kAbstandsText = TextFlags::kMitteH | TextFlags::kMitteV;
constexpr DWORD kPositionsText = TextFlags::kLinks | TextFlags::kMitteV;
constexpr DWORD kBeschriftung = TextFlags::kMitteH | TextFlags::kUnten | 0x80;
const char* const kUngueltig = "**.****";

// Turns line coordinates, t along and s across, into a drawing vector. Positive s lies a quarter
// turn ahead of the direction: at angle 0, (0, 1) stays (0, 1); at kPi / 2, (1, 0) becomes (0, 1).
CPunkt2D Gedreht(double t, double s, double dWinkel)
{
    const double c = std::cos(dWinkel), sn = std::sin(dWinkel);
    return CPunkt2D(t * c - s * sn, t * sn + s * c);
}
} // namespace

// Paint fills the leading members by position, so their order here must match its initialiser. The
// angle is set only once the paint is certain to draw.
struct CGOMass::SZeichnung
{
    const CZeichenBereich* pBereich;
    CDC* pDC;
    BOOL bStift;
    BOOL bDruck;
    BOOL bVerborgen;
    double dTheta = 0.0;
    // The points the paint shows, in list order.
    std::vector<int> gezeigt;
};

double CGOMass::GetRichtungsWinkel(const CZeichenBereich* pBereich) const
{
    const CPunkt ziel = m_Basis + m_Richtung;
    CPunkt2D a, b;
    pBereich->Projiziere(a, &m_Basis);
    pBereich->Projiziere(b, &ziel);
    return b.GetRichtungZu(a);
}

// The projected length has no sign, so the sign of the distance is put back. Points before the
// base point thus keep negative coordinates along the line.
double CGOMass::GetLinienLaenge(const CZeichenBereich* pBereich, double dAbstand) const
{
    const CPunkt ziel = m_Basis + dAbstand * m_Richtung;
    CPunkt2D a, b;
    pBereich->Projiziere(a, &m_Basis);
    pBereich->Projiziere(b, &ziel);
    const double dLaenge = (b - a).Betrag();
    return dAbstand < 0 ? -dLaenge : dLaenge;
}

// Adds m_LinienVersatz, which BerechneLinie computes for one area. A caller must have run it for
// the same area, or the point lies on the line offset of an earlier call.
CPunkt2D CGOMass::GetLinienPunkt(const CZeichenBereich* pBereich, double t, double s) const
{
    CPunkt2D basis;
    pBereich->Projiziere(basis, &m_Basis);
    return basis + m_LinienVersatz + Gedreht(t, s, GetRichtungsWinkel(pBereich));
}

void CGOMass::BerechneLinie(const CZeichenBereich* pBereich) const
{
    const CRefPointer<CGOText> pProbe(
        new CGOText(nullptr, CString(), CPunkt(), 0.0, CMassDienste::Get().GetMassTextStift(), 0));
    m_dTextHoehe = pProbe->GetStiftHoehe(pBereich);
    m_LinienVersatz = Gedreht(0.0, m_dLinienAbstand * m_dTextHoehe, GetRichtungsWinkel(pBereich));
}

// Relies on the m_nGezeigt flags the last Paint left. With a single shown point among several,
// both ends coincide and the outline shrinks to a stroke across the line.
BOOL CGOMass::GetUmriss(const CZeichenBereich* pBereich, CPunkt2D ecken[4]) const
{
    int nErster = -1, nLetzter = -1;
    for (int i = 0; i < static_cast<int>(m_Punkte.size()); ++i)
        if (m_Punkte[i]->m_nGezeigt)
        {
            nErster = nErster < 0 ? i : nErster;
            nLetzter = i;
        }
    if (m_Punkte.size() < 2 || nErster < 0)
        return FALSE;
    BerechneLinie(pBereich);
    const double h = m_dTextHoehe;
    const double t1 = GetLinienLaenge(pBereich, m_Punkte[nErster]->m_dAbstand);
    const double t2 = GetLinienLaenge(pBereich, m_Punkte[nLetzter]->m_dAbstand);
    // The corners run round the rectangle, so 0 and 3 belong to the first point and 1 and 2 to the
    // last. GetAbstand averages these pairs to get back to the line.
    ecken[0] = GetLinienPunkt(pBereich, t1, -h);
    ecken[1] = GetLinienPunkt(pBereich, t2, -h);
    ecken[2] = GetLinienPunkt(pBereich, t2, h);
    ecken[3] = GetLinienPunkt(pBereich, t1, h);
    return TRUE;
}

// Only the dimension line variant uses the stored line offset; a point on the measured line is
// projected directly from the model and needs no BerechneLinie. The index is not checked here.
CPunkt2D CGOMass::Punkt(const CZeichenBereich* pBereich, int nIndex, BOOL bBasisLinie) const
{
    const double dAbstand = m_Punkte[static_cast<std::size_t>(nIndex)]->m_dAbstand;
    if (!bBasisLinie)
        return GetLinienPunkt(pBereich, GetLinienLaenge(pBereich, dAbstand), 0.0);
    const CPunkt ziel = m_Basis + dAbstand * m_Richtung;
    CPunkt2D p;
    return pBereich->Projiziere(p, &ziel);
}

// Walks the list from the wanted end and takes the first point that qualifies. The line offset is
// refreshed first, as Punkt needs it for the dimension line.
BOOL CGOMass::RandPunkt(const CZeichenBereich* pBereich, CPunkt2D& punkt, BOOL bNurGezeigte, BOOL bBasisLinie,
                        BOOL bLetzter) const
{
    BerechneLinie(pBereich);
    const int n = static_cast<int>(m_Punkte.size());
    for (int k = 0; k < n; ++k)
    {
        const int i = bLetzter ? n - 1 - k : k;
        if (!bNurGezeigte || m_Punkte[i]->m_nGezeigt)
        {
            punkt = Punkt(pBereich, i, bBasisLinie);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CGOMass::GetErsterPunkt(const CZeichenBereich* pBereich, CPunkt2D& punkt, BOOL bNurGezeigte,
                             BOOL bBasisLinie) const
{
    return RandPunkt(pBereich, punkt, bNurGezeigte, bBasisLinie, FALSE);
}

BOOL CGOMass::GetLetzterPunkt(const CZeichenBereich* pBereich, CPunkt2D& punkt, BOOL bNurGezeigte,
                              BOOL bBasisLinie) const
{
    return RandPunkt(pBereich, punkt, bNurGezeigte, bBasisLinie, TRUE);
}

BOOL CGOMass::GetMassPunkt(const CZeichenBereich* pBereich, int nIndex, BOOL bAufMassLinie,
                           CPunkt2D& punkt) const
{
    BerechneLinie(pBereich);
    if (nIndex < 0 || nIndex >= static_cast<int>(m_Punkte.size()) || !m_Punkte[nIndex]->m_nGezeigt)
        return FALSE;
    punkt = Punkt(pBereich, nIndex, !bAufMassLinie);
    return TRUE;
}

// Every path ends with the old pick cleared. When the picked point becomes the reference, it stops
// being picked; with nothing picked the old reference stays.
void CGOMass::WaehleMass(const CZeichenBereich* pBereich, const CKante2D* pPickLinie, BOOL bReferenz)
{
    if (bReferenz)
    {
        if (m_nGewaehlt != -1)
            m_nReferenz = m_nGewaehlt;
        m_nGewaehlt = -1;
        return;
    }
    m_nGewaehlt = -1;
    if (!pPickLinie || m_Punkte.empty())
        return;
    // The line offset of the last paint stays.
    const int n = static_cast<int>(m_Punkte.size());
    // The line spans the first to the last point of the list, and the search below also runs over
    // all of them, hidden points included.
    const CKante2D linie(Punkt(pBereich, 0, FALSE), Punkt(pBereich, n - 1, FALSE));
    CPunkt2D kreuzung;
    if (!linie.Schnittpunkt(kreuzung, *pPickLinie, TRUE))
        return;
    double dBester = std::numeric_limits<double>::max();
    for (int i = 0; i < n; ++i)
    {
        // Distances are compared in the drawing. Of points equally near, the one earlier in the
        // list wins, as only a smaller distance replaces the best.
        const double d = (Punkt(pBereich, i, FALSE) - kreuzung).Betrag();
        if (d < dBester)
        {
            dBester = d;
            m_nGewaehlt = i;
        }
    }
}

// Returns 0 when there is nothing to show and 1 when the chain was drawn, but also 1 for a hidden
// chain that the settings keep off the screen. The early exits before the point loop leave the
// m_nGezeigt flags as they were; the later ones come after the flags are renewed.
int CGOMass::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich || GetGraphObjDaten()->m_Tag == kArtUnsichtbar || GetLayer() == 0)
        return 0;
    const CPunkt ziel = m_Basis + m_Richtung;
    CPunkt2D a, b;
    pBereich->Projiziere(a, &m_Basis);
    pBereich->Projiziere(b, &ziel);
    // A chain shows only where its direction keeps its length in the projection. A unit direction
    // that projects to length 0.5 gives 0.5 here, and the chain is skipped, as its values would
    // not match the drawn lengths.
    const double dVerkuerzung = m_Richtung.Betrag() - (b - a).Betrag();
    if (dVerkuerzung > 0 && !IsZero(dVerkuerzung))
        return 0;
    SZeichnung z{
        pBereich, pDC, bStift, pDC && pDC->IsPrinting(), GetGesamtStatus(CGraphObjDaten::GO_GESPERRT),
        0.0,      {}};
    CString vorher;
    for (int i = 0; i < static_cast<int>(m_Punkte.size()); ++i)
    {
        CMassItem& punkt = *m_Punkte[i];
        const CString text = CMassDienste::Get().FormatLaenge(punkt.m_dAbstand);
        // A point shows when it is visible, its layer is on for drawing and dimensions, and its
        // formatted distance differs from that of the point before it. Two points that differ by
        // less than the format resolves thus show once.
        punkt.m_nGezeigt = punkt.m_nSichtbar &&
                           pBereich->IsLayerGesetzt(punkt.m_wLayer, CLayer::ZEICHNEN | CLayer::BEMASSEN) &&
                           text != vorher;
        // Moves on for points that are not shown too, so a run of equal texts shows at most its
        // first point.
        vorher = text;
        if (punkt.m_nGezeigt)
            z.gezeigt.push_back(i);
    }
    // The drawing methods take the front and back of this list as line ends, so they must not be
    // reached with an empty one.
    if (z.gezeigt.size() < 2)
        return 0;
    if (z.bVerborgen && z.bDruck)
        return 0;
    if (z.bVerborgen && !CMassDienste::Get().ZeigeGraueMasse())
        return 1;
    // Must come before any drawing: marks, texts and leaders all take the text height and line
    // offset set here.
    BerechneLinie(pBereich);
    z.dTheta = GetRichtungsWinkel(pBereich);
    Zeichne(z);
    return 1;
}

void CGOMass::Zeichne(SZeichnung& z) const
{
    ZeichneLinieUndMarken(z);
    // Transparent background keeps the texts from blanking the line and marks already drawn
    // beneath them. The previous mode is put back at the end; without a device context nothing is
    // switched.
    const int nModus = z.pDC ? z.pDC->SetBkMode(TRANSPARENT) : 0;
    if (m_wMassArt == kPositionen)
        ZeichnePositionen(z, FALSE);
    else
        ZeichneAbstandsTexte(z);
    ZeichneBeschriftungen(z);
    if (z.pDC)
        z.pDC->SetBkMode(nModus);
}

// All straight strokes pass through here, so drawing and edge collecting give the same geometry.
// Points are projected back to the model first, because both targets take model points.
void CGOMass::Strecke(SZeichnung& z, const CPunkt2D& a, const CPunkt2D& b) const
{
    if (m_nSammelModus == kTexte)
        return;
    const CPunkt pa = z.pBereich->RueckProjektion(a, 0.0);
    const CPunkt pb = z.pBereich->RueckProjektion(b, 0.0);
    if (m_nSammelModus == kKanten)
    {
        // The collected edges leave with their visible bit cleared.
        if (CObjKante* pKante = m_Gesammelt.AddKante(const_cast<CGOMass*>(this), pa, pb))
            pKante->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
        return;
    }
    const_cast<CZeichenBereich*>(z.pBereich)
        ->ZeichneLinie(pa, pb, z.pDC, CZeichenBereich::kKeinStift, FALSE, CZeichenBereich::kStiftfarbe);
}

void CGOMass::ZeichneLinieUndMarken(SZeichnung& z) const
{
    const BOOL bGewaehlt = z.pDC && SelectStift(z.pDC, TRUE);
    const double tErster = GetLinienLaenge(z.pBereich, m_Punkte[z.gezeigt.front()]->m_dAbstand);
    const double tLetzter = GetLinienLaenge(z.pBereich, m_Punkte[z.gezeigt.back()]->m_dAbstand);
    Strecke(z, GetLinienPunkt(z.pBereich, tErster, 0.0), GetLinienPunkt(z.pBereich, tLetzter, 0.0));
    double b = m_dTextHoehe;
    if (z.bDruck)
    {
        // On paper the marks are a whole number of pixels.
        const double dPixel = std::floor(z.pBereich->GetPixelLaenge(z.pDC, m_dTextHoehe));
        // Despite its name this is pixels per drawing unit. With height 0.25 and 43 pixels per
        // unit, 10.75 is cut to 10 pixels, and 10 / 43 gives a mark of about 0.233. Without a
        // usable scale the full text height stays.
        const double dJePixel = z.pBereich->GetPixelLaenge(z.pDC, 1.0);
        b = dJePixel > 0 ? dPixel / dJePixel : m_dTextHoehe;
    }
    for (int i : z.gezeigt)
    {
        std::unique_ptr<CStift> pStift;
        if (z.pDC)
        {
            const BOOL bDruckStift = z.bDruck && CMassDienste::Get().DruckeMarkenMitStift17();
            // The pen object stays alive until the mark is drawn. The switched print pen replaces
            // the point's own pen, and the colour of a picked point then overrides either.
            pStift = std::make_unique<CStift>(z.pDC, bDruckStift ? kStiftDruckMarke : m_Punkte[i]->m_wStift);
            if (i == m_nGewaehlt)
                pStift->SetColor(CStiftTabelle::Get().GetPenColor(kStiftGewaehlt));
        }
        ZeichneMarke(z, GetLinienPunkt(z.pBereich, GetLinienLaenge(z.pBereich, m_Punkte[i]->m_dAbstand), 0.0),
                     b);
    }
    if (bGewaehlt)
        ResetStift(z.pDC);
}

// b is the full size of the mark, so each stroke runs b / 2 to both sides of p. Kind 0 is one
// stroke across the line, kind 1 a star of three strokes, kind 2 a circle with a stroke across.
void CGOMass::ZeichneMarke(SZeichnung& z, const CPunkt2D& p, double b) const
{
    const double d = b / 2;
    const auto strich = [&](double dWinkel)
    {
        const CPunkt2D v = Gedreht(d, 0.0, dWinkel);
        Strecke(z, p - v, p + v);
    };
    switch (m_wMarkenArt)
    {
    case 0:
        strich(z.dTheta + kPi / 2);
        break;
    case 1:
        for (double dWinkel : {z.dTheta, z.dTheta + kPi / 4, z.dTheta + kPi / 2})
            strich(dWinkel);
        break;
    case 2:
        // Marks of this kind exist only in a real drawing; the edge collector gets neither the
        // circle nor its stroke.
        if (m_nSammelModus != kZeichnen)
            break;
        if (z.pDC)
        {
            // The two points are opposite corners of the circle's bounding box, taken on fixed
            // diagonals whatever the line's angle. For b = 1 they lie 0.5 from the centre, so the
            // circle is about 0.71 wide.
            const POINT a = z.pBereich->ModellZuGeraet(
                z.pBereich->RueckProjektion(p + Gedreht(d, 0.0, 3 * kPi / 4), 0.0));
            const POINT e = z.pBereich->ModellZuGeraet(
                z.pBereich->RueckProjektion(p + Gedreht(d, 0.0, 7 * kPi / 4), 0.0));
            CGdiObject* pVorher = z.pDC->SelectStockObject(NULL_BRUSH);
            // Sorting the coordinates makes the box independent of which way the device axes run.
            // The null brush leaves the inside of the circle unfilled.
            z.pDC->Ellipse(std::min(a.x, e.x), std::min(a.y, e.y), std::max(a.x, e.x), std::max(a.y, e.y));
            z.pDC->SelectObject(pVorher);
        }
        strich(z.dTheta + kPi / 2);
        break;
    default:
        // Kind 3 is kept and stored, but has no shape of its own.
        break;
    }
}

void CGOMass::Text(SZeichnung& z, CGOText* pText) const
{
    // Holds a reference during the call, so callers can pass a new text straight in. A text that
    // is only painted or dropped goes with its last holder; a collected one lives on in
    // m_Gesammelt.
    const CRefPointer<CGOText> pHalter(pText);
    pText->SetLesbarkeit(m_nLesbarkeit);
    if (m_nSammelModus == kTexte)
        m_Gesammelt.Add(pText);
    else if (m_nSammelModus == kZeichnen && z.pDC)
        pText->Paint(z.pBereich, z.pDC, TRUE);
}

// Writes one value between each pair of neighbouring shown points, so n points give n - 1 texts. A
// hidden point in between is bridged by the distance across it.
void CGOMass::ZeichneAbstandsTexte(SZeichnung& z) const
{
    const double h = m_dTextHoehe;
    const double dSeite = m_dTextSeite < 0 ? -1.0 : 1.0;
    const double s0 = m_dTextSeite * h / 2;
    double e = std::numeric_limits<double>::lowest();
    double k = h;
    for (std::size_t n = 0; n + 1 < z.gezeigt.size(); ++n)
    {
        const CMassItem& a = *m_Punkte[z.gezeigt[n]];
        const CMassItem& b = *m_Punkte[z.gezeigt[n + 1]];
        const CPunkt pa = z.pBereich->RueckProjektion(
            GetLinienPunkt(z.pBereich, GetLinienLaenge(z.pBereich, a.m_dAbstand), s0), 0.0);
        const CPunkt pb = z.pBereich->RueckProjektion(
            GetLinienPunkt(z.pBereich, GetLinienLaenge(z.pBereich, b.m_dAbstand), s0), 0.0);
        const double dWinkel = z.dTheta + (m_dTextSeite < 0 ? kPi : 0.0);
        auto* pText = new CGOText(z.pBereich, 0, b.m_wStift, GetLayer(),
                                  CMassDienste::Get().FormatLaenge(b.m_dAbstand - a.m_dAbstand), pa, pb,
                                  dWinkel, CMassDienste::Get().GetMassTextStift(), kAbstandsText, 0);
        const CRefPointer<CGOText> pHalter(pText);
        const double w = pText->GetTextBreite(z.pBereich, z.pDC);
        const double m = (a.m_dAbstand + b.m_dAbstand) / 2;
        // e is the end of the last text left in place, with a gap of 0.2 widths. For points 0, 1,
        // 1.1, 1.2, width 0.6 and height 0.2, the first text sets e to 0.92; the next two would
        // start at 0.75 and 0.85, so they move out by 0.2 and 0.4.
        if (m - w / 2 > e)
        {
            e = m + 0.7 * w;
            k = h;
        }
        else
        {
            // Crowded values climb away from the line one text height at a time.
            const CPunkt2D anker =
                pText->GetWeltPunkt(z.pBereich) + Gedreht(k, 0.0, z.dTheta + dSeite * kPi / 2);
            pText->SetPosition(z.pBereich->RueckProjektion(anker, 0.0), pText->GetWinkel(), 0);
            // Only the height grows; e stays, so later texts are still tested against the last one
            // on the line. The next text that fits resets the height.
            k += h;
        }
        Text(z, pText);
    }
}

void CGOMass::ZeichnePositionen(SZeichnung& z, BOOL bNurMarken) const
{
    const double dSigma = m_dTextSeite < 0 ? -1.0 : 1.0;
    const double h = m_dTextHoehe;
    const double F = dSigma * h;
    double u = std::numeric_limits<double>::lowest();
    const int nAnzahl = static_cast<int>(m_Punkte.size());
    for (int j : z.gezeigt)
    {
        const CMassItem& punkt = *m_Punkte[j];
        const double t = GetLinienLaenge(z.pBereich, punkt.m_dAbstand);
        // Leader ends keep at least one text height apart and are pushed only forwards, which
        // needs the points in ascending order. With h = 0.2, points at 0, 0.1 and 0.5 get ends at
        // 0, 0.2 and 0.5.
        u = t > u + h ? t : u + h;
        {
            std::unique_ptr<CStift> pStift;
            if (z.pDC)
            {
                const BOOL bDruckStift = z.bDruck && CMassDienste::Get().DruckeMarkenMitStift17();
                pStift = std::make_unique<CStift>(z.pDC, bDruckStift ? kStiftDruckMarke : punkt.m_wStift);
                if (z.bVerborgen)
                    pStift->SetColor(CStiftTabelle::Get().GetPenColor(kStiftVerborgen));
                else if (j == m_nGewaehlt)
                    pStift->SetColor(CStiftTabelle::Get().GetPenColor(kStiftGewaehlt));
            }
            // Each leader crosses the line straight, slants from its point t to its end u, then
            // runs straight to the text at 1.2 F. F carries the sign of the text side, so the
            // whole leader flips with it.
            Strecke(z, GetLinienPunkt(z.pBereich, t, -F / 4), GetLinienPunkt(z.pBereich, t, F / 2));
            Strecke(z, GetLinienPunkt(z.pBereich, t, F / 2), GetLinienPunkt(z.pBereich, u, F));
            Strecke(z, GetLinienPunkt(z.pBereich, u, F), GetLinienPunkt(z.pBereich, u, 1.2 * F));
        }
        if (bNurMarken)
            continue;
        CString text;
        // Without a reference the distance from the base point is written. With the reference at
        // 2, a point at 5 reads 3 and one at 1 reads -1.
        if (m_nReferenz == -1)
            text = CMassDienste::Get().FormatLaenge(punkt.m_dAbstand);
        else if (m_nReferenz >= 0 && m_nReferenz < nAnzahl)
            text = CMassDienste::Get().FormatLaenge(punkt.m_dAbstand - m_Punkte[m_nReferenz]->m_dAbstand);
        else
        {
            // An index outside the list marks this text as invalid and falls back to point 0, so
            // the following texts of the same paint already count from there.
            text = kUngueltig;
            m_nReferenz = 0;
        }
        auto* pText = new CGOText(z.pBereich, 0, punkt.m_wStift, GetLayer(), text,
                                  z.pBereich->RueckProjektion(GetLinienPunkt(z.pBereich, u, 1.2 * F), 0.0),
                                  z.dTheta + dSigma * kPi / 2, CMassDienste::Get().GetMassTextStift(),
                                  kPositionsText, 0);
        if (z.bVerborgen)
            pText->SetStatusBit(CGraphObjDaten::GO_GESPERRT);
        Text(z, pText);
    }
}

void CGOMass::ZeichneBeschriftungen(SZeichnung& z) const
{
    // Labels sit across the line from the value texts: with side 1 and height 0.2 they are placed
    // at -0.3. Side 0 puts them on the line.
    const double s = m_dTextSeite == 0 ? 0.0 : (m_dTextSeite < 0 ? 1.5 : -1.5) * m_dTextHoehe;
    auto& verknuepfungen = const_cast<Feld_Ptr<CDataBaseObject>&>(m_Verknuepfungen);
    // Runs backwards because null entries are removed on the way; going forwards, a removal would
    // shift the next entry past the index.
    for (int i = verknuepfungen.GetUpperBound(); i >= verknuepfungen.m_nBase; --i)
    {
        CDataBaseObject* pObjekt = verknuepfungen.GetAt(i);
        if (!pObjekt)
        {
            verknuepfungen.RemoveAt(i);
            continue;
        }
        CString text;
        CPunkt punkt;
        if (!CMassDienste::Get().GetBeschriftung(*pObjekt, text, punkt))
            continue;
        // The labelled point need not lie on the chain; the foot of its perpendicular decides
        // where the label goes.
        const double t = GetLinienLaenge(z.pBereich, GetMassWert(punkt));
        Text(z, new CGOText(z.pBereich, 0, kStiftDruckMarke, 1, text,
                            z.pBereich->RueckProjektion(GetLinienPunkt(z.pBereich, t, s), 0.0),
                            z.dTheta + (m_dTextSeite < 0 ? kPi : 0.0), CMassDienste::Get().GetMassTextStift(),
                            kBeschriftung, 0));
    }
}

// Runs a complete paint without a device context, so the collected parts obey the same visibility
// rules as the drawing, and the m_nGezeigt flags are renewed as well.
WORD CGOMass::Sammle(const CZeichenBereich* pBereich, CGraphObjArray* pArray, int nModus)
{
    m_nSammelModus = nModus;
    m_Gesammelt.RemoveAll();
    Paint(pBereich, nullptr, FALSE);
    // The mode must go back before returning, or the next ordinary Paint would collect instead of
    // draw.
    m_nSammelModus = kZeichnen;
    const WORD wAnzahl = static_cast<WORD>(m_Gesammelt.GetSize());
    for (int i = 0; i < static_cast<int>(m_Gesammelt.GetSize()); ++i)
        pArray->Add(m_Gesammelt.GetAt(i));
    // Drops the chain's own hold on the objects, which now belong to the caller's array.
    m_Gesammelt.RemoveAll();
    return wAnzahl;
}

WORD CGOMass::SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    return Sammle(pBereich, pArray, kKanten);
}

WORD CGOMass::SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    return Sammle(pBereich, pArray, kTexte);
}

// The distance is preset to the largest value, so a caller comparing distances is not misled when
// the chain drops out early. The shown points are those of the last paint.
BOOL CGOMass::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    if (!pBereich || m_Punkte.size() < 2 || GetGraphObjDaten()->m_Tag == kArtUnsichtbar)
        return FALSE;
    CPunkt2D ecken[4];
    if (!GetUmriss(pBereich, ecken))
        return FALSE;
    // The line between the first and the last shown point, on the sheet.
    const CPunkt a = pBereich->RueckProjektion((ecken[0] + ecken[3]) * 0.5, 0.0);
    const CPunkt b = pBereich->RueckProjektion((ecken[1] + ecken[2]) * 0.5, 0.0);
    return pBereich->PicktStrecke(a, b, *pPunkt, *pAbstand);
}
