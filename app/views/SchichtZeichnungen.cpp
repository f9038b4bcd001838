/*
 * Builds the graphic objects of the sheet's overview, lath drawing, legend and course icon. Each
 * drawing finds its sheet through the area it is built for and reads the current course from it,
 * so nothing about the course is stored here and a rebuild picks up the latest state. The course
 * geometry comes from iterators over its lath sections and tile rows, which must be started before
 * they are read. Drawing and section of a lath field are also offered as free functions that take
 * the course directly and need no layer edit sheet.
 */
#include "app/views/SchichtZeichnungen.h"

#include "app/views/SchichtEdit.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "geometry/Parameter.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/rooflayers/LagenIterator.h"
#include "model/rooflayers/LagenResult.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/TeilungFolge.h"
#include "sprache/common/ids/SchichtEditIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>

namespace
{
// The layer every graphic object of the lath drawing lies on, and the layer of the bodies and
// outlines the sheet shows over the roof.
constexpr WORD kLattenLayer = 1;
constexpr WORD kIconLayer = 10;
constexpr WORD kKoerperStift = 5;

// Drops the height, so that lengths and distances are measured in plan.
CPunkt ImGrundriss(const CPunkt& p)
{
    return CPunkt(p.x, p.y, 0.0);
}

// The entry's tile rows: its outline, and for an entry that is no verge entry the joints between
// its tiles (whole and half), the first half a tile in when the entry starts with a half tile.
void ZeichneZeile(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, const CPfannenIterator& it)
{
    // The iterator must already stand on an entry; the callers make sure of it with Start.
    const CPfannenZeile& zeile = *it.GetAktuell();
    CPunkt a, b, c, d;
    if (!it.GetEckpunkte(a, b, c, d))
        return;
    const bool bRand = (zeile.m_nFlags & CPfannenZeile::Randpfanne) != 0;
    const WORD wStift = bRand ? CLattenZeichnung::kStiftRand : CLattenZeichnung::kStiftZeilen;
    const auto linie = [&](const CPunkt& p, const CPunkt& q, WORD w)
    { zeichnung.AddGO(pBereich, new CGOKante(w, kLattenLayer, p, q, CGraphObjDaten::GO_SICHTBAR)); };
    // The corners come as two parallel sides, a to b and c to d, so the ring runs a, b, d, c.
    // Drawing them in alphabetical order would cross the row.
    linie(a, b, wStift);
    linie(b, d, wStift);
    linie(c, a, wStift);
    linie(d, c, (zeile.m_nFlags & CPfannenZeile::ErsteLatteGrenze) ? CLattenZeichnung::kStiftGrenze : wStift);
    if (bRand)
        return;
    // One joint fewer than there are tiles: three whole and one half tile need three joints.
    const int n = zeile.m_nAnzahl + zeile.GetHalbeAnzahl() - 1;
    const double dLaenge = (b - a).Betrag();
    // A single tile has no joint, and a side of no length would be divided by below.
    if (n <= 0 || dLaenge <= GeoEps())
        return;
    // One tile width along the row, taken from the corners in space, so the joints keep to the
    // slope.
    const CPunkt v = (it.GetPfannenBreite() / dLaenge) * (b - a);
    if (zeile.m_nFlags & CPfannenZeile::HalbeAnfang)
    {
        // Stepping back half a tile makes the first joint fall behind the half tile. With width
        // 300, one half and three whole tiles, the joints lie at 150, 450 and 750 of a row 1050
        // long.
        a = a - 0.5 * v;
        c = c - 0.5 * v;
    }
    for (int i = 0; i < n; ++i)
    {
        a = a + v;
        c = c + v;
        linie(a, c, wStift);
    }
}

void ZeichneLatten(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CPfannenLage& lage)
{
    CLattenIterator it(&lage);
    if (!it.Start())
        return;
    // Start already stands on the first section, hence the test at the end; calling Naechstes
    // first would lose that section.
    do
    {
        CPunkt a, b;
        if (it.GetEndpunkte(a, b))
            zeichnung.AddGO(pBereich,
                            new CGOKante((it.GetAktuell()->m_nFlags & CLattenAbschnitt::Abschnittsgrenze)
                                             ? CLattenZeichnung::kStiftGrenze
                                             : CLattenZeichnung::kStiftLatten,
                                         kLattenLayer, a, b, CGraphObjDaten::GO_SICHTBAR));
    } while (it.Naechstes());
}

void ZeichneFlaechen(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich,
                     const CRefObjectArray<CPfannenFlaeche>& flaechen, WORD wStift)
{
    for (int i = flaechen.GetUpperBound(); i >= flaechen.m_nBase; --i)
        if (CPfannenFlaeche* pFlaeche = flaechen.GetAt(i))
            zeichnung.AddGO(pBereich, new CGOFlaeche(wStift, kLattenLayer, pFlaeche));
}

// The circle of the tile at P: 0.4 of the smaller of tile width and row height, in the middle of
// the cell of the row entry that holds P; at P with radius 0 without one.
CKreis KreisDesZiegels(const CPunkt& position, CPfannenLage& lage)
{
    // The answer for every case without a usable cell: radius 0 at the given point.
    CKreis kreis(position, 0.0);
    // The course finds the entry, but corners and tile width are known to the iterator only, so it
    // is advanced until it stands on the same entry.
    const CPfannenZeile* pZiel = lage.FindePfannenZeile(position);
    CPfannenIterator it(&lage);
    if (!pZiel || !it.Start())
        return kreis;
    do
    {
        CPunkt a, b, c, d;
        // In a do loop, continue jumps to the condition, so the iterator still moves on.
        if (it.GetAktuell() != pZiel || !it.GetEckpunkte(a, b, c, d))
            continue;
        a = ImGrundriss(a), b = ImGrundriss(b), c = ImGrundriss(c);
        const double w = it.GetPfannenBreite();
        const double dLaenge = (b - a).Betrag();
        if (w <= GeoEps() || dLaenge <= GeoEps())
            return kreis;
        const CPunkt s = (w / dLaenge) * (b - a);
        const CPunkt p = ImGrundriss(position);
        // The distance of P from the line through A and C.
        const CPunkt ac = c - a;
        // The length of the side a to c is the row height in plan. If it vanishes there is no line
        // to measure from, and the distance to a itself is used.
        const double dAc = ac.Betrag();
        const double dAbstand =
            dAc > GeoEps() ? std::abs(ac.x * (p.y - a.y) - ac.y * (p.x - a.x)) / dAc : (p - a).Betrag();
        // Counts the full tiles before the point and adds half a tile to reach the middle. In a
        // row that starts with a whole tile of width 300, a distance of 700 gives 2.5, a centre
        // 750 from the side a to c.
        double k = std::floor(dAbstand / w) + 0.5;
        if (pZiel->m_nFlags & CPfannenZeile::HalbeAnfang)
            k += 0.5;
        // Starts from the middle of the side a to c, so the circle is centred in the row height as
        // well. A tile 300 wide in a row 340 high gets the radius 0.4 * 300 = 120.
        kreis.SetzeKreis(0.5 * (a + c) + k * s, CDunstrohrziegel::kRadiusAnteil * std::min(w, dAc));
        return kreis;
    } while (it.Naechstes());
    return kreis;
}
// Forced: the area lets no user turn it (no angle flag), yet it always looks along the eaves.
void SchaueLaengsTraufe(const CArbeitsBereich* pBereich, const CPfannenLage& lage)
{
    // The drawing receives the area as const, yet the view angle has to follow the course. Only
    // the first angle changes; angles 2 and 3 are handed back as they are.
    const_cast<CArbeitsBereich*>(pBereich)->SetAnsichtWinkel(
        lage.GetTraufWinkel(), pBereich->GetAnsichtWinkel(2), pBereich->GetAnsichtWinkel(3), TRUE);
}
} // namespace

// The plain form of the lath drawing: this course's faces and laths, without the other courses,
// windows or tiles.
void ZeichneLattenfeld(CArbeitsZeichnung& zeichnung, const CArbeitsBereich* pBereich, CPfannenLage& lage)
{
    SchaueLaengsTraufe(pBereich, lage);
    ZeichneFlaechen(zeichnung, pBereich, lage.GetFlaechen(), CLattenZeichnung::kStiftFlaechen);
    ZeichneLatten(zeichnung, pBereich, lage);
}

// The box around the projected corners of all face outlines. The start point of each edge is
// enough, because in a closed outline every corner starts one edge. Without a course or faces the
// default section is returned.
CRect2D LattenfeldAusschnitt(const CArbeitsBereich* pBereich, const CPfannenLage* pLage)
{
    CRect2D rect = CLattenZeichnung::LeererAusschnitt();
    bool bLeer = true;
    const CRefObjectArray<CPfannenFlaeche>* pFlaechen = pLage ? &pLage->GetFlaechen() : nullptr;
    for (int i = pFlaechen ? pFlaechen->m_nBase : 0; pFlaechen && i <= pFlaechen->GetUpperBound(); ++i)
        for (int k = 1; pFlaechen->GetAt(i) && k <= pFlaechen->GetAt(i)->GetAnzahlKurven(); ++k)
        {
            const CKurve& kurve = *pFlaechen->GetAt(i)->GetKurve(k);
            for (int e = 1; e <= kurve.GetAnzahlKanten(); ++e)
            {
                CPunkt2D w;
                pBereich->Projiziere(w, kurve.GetKante(e)->GetAnfangsPunkt(&kurve));
                // The first point replaces the default section instead of extending it; otherwise
                // the default would always remain part of the result.
                if (bLeer)
                    rect.Set(w, w);
                else
                    rect.Erweitere(w);
                bLeer = false;
            }
        }
    return rect;
}

// Null for a missing area as well as for an area on another kind of sheet, so callers must test
// the answer.
CSchichtEdit* SchichtBlattVon(const CArbeitsBereich* pBereich)
{
    return pBereich ? dynamic_cast<CSchichtEdit*>(pBereich->GetBereichsBlatt()) : nullptr;
}

BOOL CSchichtZeichnung::BuildGOArray(const CArbeitsBereich* pBereich)
{
    CArbeitsZeichnung::BuildGOArray(pBereich);
    CSchichtEdit* pBlatt = SchichtBlattVon(pBereich);
    if (!pBlatt)
        return FALSE;
    AddGeschoss(pBereich);
    AddKamine(pBereich);
    AddFenster(pBereich);
    // Face by face the same condition that IstWaehlbar puts to the first face of a group.
    if (const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane())
        for (int i = pTraeger->GetAnzahlFlaechen() - 1; i >= 0; --i)
            if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
                pFlaeche && pFlaeche->IsDachflaeche() && !pFlaeche->IsBogenGaupenSeitenflaeche())
                AddGO(pBereich, pFlaeche);
    // Pen and layer are set on the bodies themselves, not on copies, so they stay on them after
    // the build.
    const std::vector<CSchichtDach*>& daecher = pBlatt->GetDaecher();
    for (auto it = daecher.rbegin(); it != daecher.rend(); ++it)
    {
        (*it)->SetStift(kKoerperStift);
        (*it)->SetLayer(kIconLayer);
        AddGO(pBereich, *it);
    }
    return GetGOListe().GetSize() > 0;
}

BOOL CLattenZeichnung::BuildGOArray(const CArbeitsBereich* pBereich)
{
    CArbeitsZeichnung::BuildGOArray(pBereich);
    CSchichtEdit* pBlatt = SchichtBlattVon(pBereich);
    CPfannenLage* pLage = pBlatt ? pBlatt->GetAktuelleLage() : nullptr;
    if (!pLage)
        return FALSE;
    SchaueLaengsTraufe(pBereich, *pLage);
    if (CPfannenSchicht* pSchicht = pLage->GetSchicht())
    {
        // The current course is not left out of this loop. Its parts are added afterwards with a
        // pen of their own, which sets it off from the others.
        for (CPfannenLage* pAndere = pSchicht->GetLage(nullptr, FALSE); pAndere;
             pAndere = pAndere->GetNaechsteLage(FALSE))
            ZeichneFlaechen(*this, pBereich, pAndere->GetFlaechen(), kStiftFlaechen);
        CRefObjectArray<CPfannenFlaeche> teile;
        if (pLage->GetPfannenFlaechen(teile))
            ZeichneFlaechen(*this, pBereich, teile, kStiftLage);
        CRefObjectArray<CFlaeche> fenster;
        if (pSchicht->GetFensterKonturen(fenster))
            for (int i = fenster.GetUpperBound(); i >= fenster.m_nBase; --i)
                if (CFlaeche* pKontur = fenster.GetAt(i))
                    AddGO(pBereich, new CGOFlaeche(kStiftFlaechen, kLattenLayer, pKontur));
    }
    // Laths and tiles are alternatives: in the lath display the build ends here, without rows or
    // ventilation tiles.
    if (!pBlatt->IsPfannenZeigen())
    {
        ZeichneLatten(*this, pBereich, *pLage);
        return TRUE;
    }
    CPfannenIterator it(pLage);
    if (it.Start())
        do
            ZeichneZeile(*this, pBereich, it);
        while (it.Naechstes());
    // Only the points are stored with the course. Each circle is worked out anew from the rows, so
    // it follows when the rows are divided differently.
    const CRefObjectArray<CObjPunkt>& ziegel = pLage->GetLueftungsziegel();
    for (int i = ziegel.m_nBase; i <= ziegel.GetUpperBound(); ++i)
        if (const CObjPunkt* pPunkt = ziegel.GetAt(i))
            AddGO(pBereich, new CDunstrohrziegel(*pPunkt, *pLage));
    return TRUE;
}

// Succeeds without a course too, with the default section as the answer.
BOOL CLattenZeichnung::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    const CSchichtEdit* pBlatt = SchichtBlattVon(pBereich);
    rect = LattenfeldAusschnitt(pBereich, pBlatt ? pBlatt->GetAktuelleLage() : nullptr);
    return TRUE;
}

BOOL CLattenZeichnung::FillLegende(CZeichnungLegende* pLegende, BOOL bLeeren)
{
    if (!pLegende)
        return FALSE;
    // Emptied before the course is looked up, so the legend of a course that was left does not
    // stay behind when FALSE is returned.
    if (bLeeren)
        pLegende->Leeren();
    const CSchichtEdit* pBlatt = SchichtBlattVon(GetBereich());
    return FuelleLegende(pBlatt ? pBlatt->GetAktuelleLage() : nullptr, *pLegende);
}

// Needs only the course, no sheet. Without a computed result no line is added and the answer is
// FALSE.
BOOL CLattenZeichnung::FuelleLegende(const CPfannenLage* pLage, CZeichnungLegende& legende)
{
    const CLagenResult* pErgebnis = pLage ? pLage->GetErgebnis() : nullptr;
    if (!pErgebnis)
        return FALSE;
    // Lines with the same group number belong together: 1 for tolerance, area and lath length, 2
    // for the tile counts, 3 for verge and ventilation tiles.
    const auto zeile = [&](int nGruppe, WORD wStift, const CString& text)
    {
        Legende_Text eintrag;
        eintrag.Text = text;
        eintrag.Stift = wStift;
        eintrag.Gruppe = nGruppe;
        legende.AddText(eintrag);
    };
    // The value goes unchecked into Format, so its type must match the placeholder of the text;
    // that is why the bare m_Value is passed for area and length.
    const auto text = [](UINT nId, auto wert)
    {
        CString s;
        s.Format(LoadLanguageString(nId), wert);
        return s;
    };
    zeile(1, kStiftLatten,
          LoadLanguageString(pLage->HatTeilungsflag() ? IDS_LEGENDE_TOLERANZ_OK
                                                      : IDS_LEGENDE_TOLERANZ_NICHT_OK));
    zeile(1, kStiftLatten, text(IDS_LEGENDE_GESAMTFLAECHE, pErgebnis->m_Flaeche.m_Value));
    zeile(1, kStiftLatten, text(IDS_LEGENDE_LATTENLAENGE, pErgebnis->m_Latten.m_Value));
    zeile(2, kStiftZeilen, text(IDS_LEGENDE_GANZE_PFANNEN, pErgebnis->m_nGanze));
    zeile(2, kStiftZeilen, text(IDS_LEGENDE_HALBE_PFANNEN, pErgebnis->m_nHalbe));
    zeile(3, kStiftRand, text(IDS_LEGENDE_RANDPFANNEN_LINKS, pErgebnis->m_nRandLinks));
    zeile(3, kStiftRand, text(IDS_LEGENDE_RANDPFANNEN_RECHTS, pErgebnis->m_nRandRechts));
    zeile(3, kStiftZeilen, text(IDS_LEGENDE_LUEFTUNGSZIEGEL, pErgebnis->m_nLueftung));
    return TRUE;
}

BOOL CPfannenIcon::BuildGOArray(const CArbeitsBereich* pBereich)
{
    // Without a course or carrier faces the icon is just the plain top view, and the base class's
    // answer is passed on.
    const BOOL bBasis = CZeichnung3DDraufIcon::BuildGOArray(pBereich);
    const CSchichtEdit* pBlatt = SchichtBlattVon(pBereich);
    const CPfannenLage* pLage = pBlatt ? pBlatt->GetAktuelleLage() : nullptr;
    CObArray flaechen;
    if (!pLage || !pLage->GetTraegerFlaechen(flaechen) || flaechen.GetSize() == 0)
        return bBasis;
    for (int i = static_cast<int>(flaechen.GetSize()) - 1; i >= 0; --i)
    {
        // An entry that is no face gives null, and the loop condition below then skips it.
        const auto* pFlaeche = dynamic_cast<const CFlaeche*>(flaechen.GetAt(i));
        for (int k = 1; pFlaeche && k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            const CKurve& kurve = *pFlaeche->GetKurve(k);
            for (int e = 1; e <= kurve.GetAnzahlKanten(); ++e)
            {
                const CObjKante* pKante = kurve.GetKante(e);
                auto* pLinie = new CGOKante(kStiftKanten, kIconLayer, *pKante->GetAnfangsPunkt(&kurve),
                                            *pKante->GetEndPunkt(&kurve), CGraphObjDaten::GO_SICHTBAR);
                AddGO(pBereich, pLinie);
            }
        }
    }
    return TRUE;
}

// The circle is worked out once, here; a later change of the rows needs a new object. The given
// point is kept beside it, since the centre of the circle usually lies elsewhere in the tile.
CDunstrohrziegel::CDunstrohrziegel(const CPunkt& position, CPfannenLage& lage)
    : CGOKreis(0, kStift, kLattenLayer, KreisDesZiegels(position, lage)), m_Position(position)
{
}
