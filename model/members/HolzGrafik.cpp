// How a member shows in drawings: its body and the bodies around it, its marker edges and
// machining graphics, the arrows that show its heads and axis, its label texts, its pick and its
// 3D display values.
#include "core/GraphObjArray.h"
#include "core/SwallowExceptions.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/OGLDaten.h"
#include "graphics/objects/GOBohrMultiPlane.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/GOText.h"
#include "graphics/pens/PenTable.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/members/HolzDarstellung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/PositionsHolzGrafik.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/BeschriftungsBereich.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/ZeichnungsEinstellungen.h"
#include "model/trusses/BlechMultiPlane.h"
#include "model/walls/Gefach.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace
{
// SammleHobelKoerper stamps this pen and layer on the stored bodies themselves whenever it
// collects them, so a pen or layer set on them elsewhere does not last.
constexpr WORD kStiftHobel = 64;
constexpr WORD kLayerHobel = 69;
constexpr WORD kStiftAnfangsKopf = 19;
constexpr WORD kStiftEndKopf = 20;
constexpr WORD kStiftAchse = 21;
constexpr WORD kStiftAchseKurz = 19;
// A fixed length in model units; the axis arrows scale with the member's length instead.
constexpr double kKopfPfeilLaenge = 0.1;
// The text pen of member labels.
constexpr int kBeschriftungsSchrift = 1;
// Face kinds that BuildGOArray compares with GetFlaechenArt to find the faces of the two heads.
constexpr int kArtAnfangsKopf = 5;
constexpr int kArtEndKopf = 6;

// An arrow of the length from the start along the unit direction: its shaft and two strokes from
// the tip back to a quarter of the length before it, a quarter of the length to either side. The
// side is the longer of the direction's cross products with two fixed vectors, so that no
// direction leaves it without one.
void Pfeil(CGraphObjArray& ziel, CGraphObj* pOwner, WORD wStift, const CPunkt& anfang, const CPunkt& richtung,
           double dLaenge)
{
    // The direction must have length 1, because shaft and strokes are scaled from it. The two
    // fixed vectors are not parallel, so at most one product vanishes for it. For (1, 0, 0) the
    // products are (0, -2, 3) and (0, -1, 2); the first is longer and stays.
    CPunkt seite = richtung.Kreuzprodukt(CPunkt(1.0, 3.0, 2.0));
    const CPunkt seite2 = richtung.Kreuzprodukt(CPunkt(0.0, 2.0, 1.0));
    if (seite2.Betrag() > seite.Betrag())
        seite = seite2;
    seite.Normiere();
    const CPunkt spitze = anfang + dLaenge * richtung;
    // With a length of 0.1 the strokes start 0.075 along the shaft and 0.025 to either side, so
    // they meet the tip at 45 degrees.
    const CPunkt wurzel = anfang + (0.75 * dLaenge) * richtung;
    const CPunkt quer = (0.25 * dLaenge) * seite;
    for (const auto& [a, b] :
         {std::pair{anfang, spitze}, std::pair{wurzel + quer, spitze}, std::pair{wurzel - quer, spitze}})
    {
        auto* pKante = new CGOKante(wStift, CGraphObjDaten::kVomOwner, a, b, CGraphObjDaten::GO_SICHTBAR);
        pKante->SetOwner(pOwner);
        ziel.Add(pKante);
    }
}

// A value of a label: "*" when it was not found, "0" below the tolerance, else with the decimals.
CString Kopfwert(double dWert, int nNachkomma)
{
    // The exact comparison works because the marker is assigned, not calculated. It has to come
    // first, or the marker would be printed as if it were a measure.
    if (dWert == CHolz::kNichtGefunden)
        return "*";
    if (std::fabs(dWert) < GeoEps())
        return "0";
    return DoubleToText(dWert, nNachkomma);
}

// The measures of part g that its label shows beside width, height and length: the length of its
// top face and the head-cut runs of both ends.
struct SKopfMasse
{
    double dOberseite = CHolz::kNichtGefunden;
    double dAnfang = CHolz::kNichtGefunden;
    double dEnde = CHolz::kNichtGefunden;
};

// Only the top length depends on g. The head cuts are read for the whole member, so the labels of
// all its parts show the same two values, the first of the three in each array.
SKopfMasse KopfMasse(const CHolz& holz, int g)
{
    SKopfMasse masse;
    masse.dOberseite = holz.GetTeilOberseitenLaenge(g);
    std::array<Double, 3> anfang, ende;
    holz.GetKopfSchnittWerte(anfang, ende);
    masse.dAnfang = anfang[0];
    masse.dEnde = ende[0];
    return masse;
}

// Braces on side 1 and floor braces on side 2 of their bay, like bottom plates, are labelled
// against their direction.
BOOL WirdGewendetBeschriftet(const CHolz& holz)
{
    // The kind alone decides here, so such a member needs no bay position. The braces below do,
    // and without a CGefachPosition they keep their normal angle.
    if (holz.GetBezeichnungsId() == IDS_KIND_SILL)
        return TRUE;
    const auto* pPosition = KindCast<const CGefachPosition>(holz.GetPosition());
    if (!pPosition)
        return FALSE;
    const UINT nArt = pPosition->GetHolzArtId();
    // Side and kind count only as a pair: a floor brace on side 1 or a plain brace on side 2 is
    // not turned.
    return (pPosition->GetSeite() == 1 && nArt == IDS_KIND_BRACE) ||
           (pPosition->GetSeite() == 2 && nArt == IDS_KIND_FLOOR_BRACE);
}

const CBeschriftungsBereich* AlsBeschriftungsBereich(const CZeichenBereich* pBereich)
{
    // Gives null for a null area as well as for one of another type; BuildGOArray and
    // BeschrifteObjekt both take that as a sign to write no labels.
    return dynamic_cast<const CBeschriftungsBereich*>(pBereich);
}
} // namespace

// Without a settings record the defaults of SHolzBeschriftung hold: the label shows only the name
// or number, beside the start.
SHolzBeschriftung CHolzDarstellung::GetBeschriftung(BOOL bNummern) const
{
    SHolzBeschriftung satz;
    const CZeichnungsEinstellungen* pEinstellungen = GetEinstellungen<CZeichnungsEinstellungen>();
    if (!pEinstellungen)
        return satz;
    const CZeichnungsEinstellungen& e = *pEinstellungen;
    // Index i holds setting i + 1 of the chosen set, so the assignments below depend on this
    // order.
    const int werte[8] = {
        bNummern ? e.m_Maschinenbeschriftung_1 : e.m_Sparrenbeschriftung_1,
        bNummern ? e.m_Maschinenbeschriftung_2 : e.m_Sparrenbeschriftung_2,
        bNummern ? e.m_Maschinenbeschriftung_3 : e.m_Sparrenbeschriftung_3,
        bNummern ? e.m_Maschinenbeschriftung_4 : e.m_Sparrenbeschriftung_4,
        bNummern ? e.m_Maschinenbeschriftung_5 : e.m_Sparrenbeschriftung_5,
        bNummern ? e.m_Maschinenbeschriftung_6 : e.m_Sparrenbeschriftung_6,
        bNummern ? e.m_Maschinenbeschriftung_7 : e.m_Sparrenbeschriftung_7,
        bNummern ? e.m_Maschinenbeschriftung_8 : e.m_Sparrenbeschriftung_8,
    };
    // The settings' order: number, width, strength, top length, setting-out at the bottom and at
    // the top, position, rough length.
    satz.bKennung = werte[0] != 0;
    satz.bBreite = werte[1] != 0;
    satz.bHoehe = werte[2] != 0;
    satz.bOberseite = werte[3] != 0;
    satz.bKopfAnfang = werte[4] != 0;
    satz.bKopfEnde = werte[5] != 0;
    // The number is taken over unchecked. A value outside 0 to 3 matches none of the tests in
    // BeschrifteObjekt, and the label then stands as with kAufAnfang.
    satz.nPosition = werte[6];
    satz.bTeilLaenge = werte[7] != 0;
    return satz;
}

int CHolzDarstellung::GetLaengenNachkomma() const
{
    return CValueSettings::Get().GetZahlNachkomma();
}

// FALSE means that nothing was added: no array, no body or an excluded member. Though const, the
// method sets owner and status on bodies that the member keeps, hence the const_cast.
BOOL CHolz::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pArray || !pKoerper || (GetStatus() & kAusgeschlossen))
        return FALSE;
    auto* pSelbst = const_cast<CHolz*>(this);
    // The mortises of the head joints that end in the member show in its body.
    const CRefPointer<CHolzMultiPlane> pGezeigt = GetKoerperMitKopfloechern();
    // The shown body may be a different one from the stored body. It then takes over the stored
    // body's status, so that the flags kept there hold in the picture too.
    pGezeigt->SetOwner(pSelbst);
    if (pGezeigt != pKoerper)
        pGezeigt->SetStatus(pKoerper->GetStatus());
    pArray->Add(pGezeigt);
    SammleBlechKoerper(*pArray);
    SammleKopfKoerper(*pArray);
    SammleBohrungsObjekte(*pArray);
    SammleHobelKoerper(*pArray);
    SammleZusatzObjekte(pBereich, *pArray);
    if (const CBeschriftungsBereich* pBeschriftung = AlsBeschriftungsBereich(pBereich))
        if (pBeschriftung->GetFlags() &
            (CBeschriftungsBereich::kNamenBeschriftung | CBeschriftungsBereich::kNummernBeschriftung))
            BeschrifteObjekt(pBereich, *pArray);

    // The checking displays below measure the stored body, not the one with the mortises.
    const CHolzDarstellung& darstellung = CHolzDarstellung::Get();
    if (darstellung.ZeigeKopfPfeile())
        for (const auto& [nArt, wStift] :
             {std::pair{kArtAnfangsKopf, kStiftAnfangsKopf}, std::pair{kArtEndKopf, kStiftEndKopf}})
            for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            {
                const CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
                // The arrow starts at a corner of the head face, the start of its first edge, not
                // at its centre, and points along the face's normal. Faces without such an edge or
                // point get no arrow.
                const CObjKante* pKante = pFlaeche->GetKante(1, FALSE);
                if (pFlaeche->GetFlaechenArt() == nArt && pKante && pKante->GetAnfangsPunkt())
                    Pfeil(*pArray, pSelbst, wStift, *pKante->GetAnfangsPunkt(), *pFlaeche->GetNormale(),
                          kKopfPfeilLaenge);
            }
    if (darstellung.ZeigeAchsen())
    {
        // The box is taken along the member's own axes, so the midpoint of its two corners is the
        // middle of the member even when it lies askew in the model.
        CPunkt x, y, z, minimum, maximum;
        GetRichtungen(x, y, z);
        pKoerper->HuellKoerper(minimum, maximum, x, y, z);
        CPunkt mitte = 0.5 * (minimum + maximum);
        // A member of a division whose box has shrunk to a point stands at its place on the axis.
        const CBasePosition* pPosition = GetPosition();
        if (minimum == maximum && pPosition && pPosition->GetTeilung())
            mitte = pPosition->GetBezugspunkt();
        const double dLaenge = GetLaenge();
        // Both arrows start at the same point. For a member 4 long they reach 1.0 and 0.8, so the
        // short one's tip lies on the long one's shaft and the axis shows a double head.
        Pfeil(*pArray, pSelbst, kStiftAchse, mitte, x, 0.25 * dLaenge);
        Pfeil(*pArray, pSelbst, kStiftAchseKurz, mitte, x, 0.2 * dLaenge);
    }
    return TRUE;
}

BOOL CHolz::SammleBlechKoerper(CGraphObjArray& ziel) const
{
    POSITION position = m_pBearbeitungen->GetHeadPosition();
    while (position)
    {
        // GetNext moves the position on before the entry is looked at, so a null entry or a
        // failing one cannot stall the loop.
        const CBaseBearbeitung* pBearbeitung = *m_pBearbeitungen->GetNext(position);
        if (pBearbeitung)
            // Dropped: a metal part that cannot give its body is left out of the picture, not the member.
            SwallowExceptions([&] { pBearbeitung->SammleBlechKoerper(ziel); }, "CHolz::SammleBlechKoerper");
    }
    return TRUE;
}

// Returns TRUE when at least one of the two heads has a body of its own; BuildGOArray does not use
// the result.
BOOL CHolz::SammleKopfKoerper(CGraphObjArray& ziel) const
{
    BOOL bGefunden = FALSE;
    for (CHolzMultiPlane* pKopf : {GetKopfKoerper(FALSE), GetKopfKoerper(TRUE)})
    {
        if (!pKopf)
            continue;
        pKopf->SetOwner(const_cast<CHolz*>(this));
        // The bit is cleared as well as set, because the body may still carry it from an earlier
        // picture in which the member was hidden.
        if (IstVerborgen())
            pKopf->SetStatusBit(kVerborgen);
        else
            pKopf->ClearStatusBit(kVerborgen);
        ziel.Add(pKopf);
        bGefunden = TRUE;
    }
    return bGefunden;
}

// The lists of bores, planing bodies and marker edges count from 1 and are walked from the end, so
// the objects enter the array in reverse order. Bores on layer 0 are left out.
BOOL CHolz::SammleBohrungsObjekte(CGraphObjArray& ziel) const
{
    for (int i = m_bohrungen.GetUpperBound(); i >= 1; --i)
    {
        CBohrMultiPlane* pBohrung = m_bohrungen.GetAt(i);
        if (!pBohrung || pBohrung->GetLayer() == 0)
            continue;
        // Each call makes a new object around the bore, so the hidden bit only needs setting,
        // never clearing.
        auto* pObjekt = new CGOBohrMultiPlane(const_cast<CHolz*>(this), pBohrung, FALSE);
        ziel.Add(pObjekt);
        if (IstVerborgen())
            pObjekt->SetStatusBit(kVerborgen);
    }
    return TRUE;
}

BOOL CHolz::SammleHobelKoerper(CGraphObjArray& ziel) const
{
    for (int i = m_hobel.GetUpperBound(); i >= 1; --i)
        if (CHobelMultiPlane* pHobel = m_hobel.GetAt(i))
        {
            // The stored body itself goes into the array, not an object made around it as for the
            // bores.
            pHobel->SetOwner(const_cast<CHolz*>(this));
            pHobel->SetStift(kStiftHobel);
            pHobel->SetLayer(kLayerHobel);
            ziel.Add(pHobel);
        }
    return TRUE;
}

BOOL CHolz::SammleZusatzObjekte(const CZeichenBereich* pBereich, CGraphObjArray& ziel) const
{
    auto* pSelbst = const_cast<CHolz*>(this);
    if (CHolzDarstellung::Get().ZeigeBezugspunkt())
        if (const CHolzMultiPlane* pKoerper = GetKoerper())
        {
            // The reference point shown is the corner of the box with the smallest values along
            // the member's own axes.
            CPunkt x, y, z, minimum, maximum;
            GetRichtungen(x, y, z);
            pKoerper->HuellKoerper(minimum, maximum, x, y, z);
            ziel.AddPunkt(pSelbst, minimum, CGOPunkt::kArtGesammelt);
        }
    // Entries of edges that have died read as null until AddMarkierung next clears them out, so
    // they are skipped here.
    for (int i = m_markerKanten.GetUpperBound(); i >= 1; --i)
        if (CObjKante* pKante = m_markerKanten.GetAt(i))
            ziel.Add(new CGOKante(pSelbst, pKante, FALSE, CGraphObjDaten::GO_SICHTBAR));
    POSITION position = m_pBearbeitungen->GetHeadPosition();
    while (position)
        if (const CBaseBearbeitung* pBearbeitung = *m_pBearbeitungen->GetNext(position))
            pBearbeitung->BuildGOArray(pBereich, &ziel);
    return TRUE;
}

// The cleanup runs from the end, so that RemoveAt does not shift entries still to be checked.
// Duplicates are not filtered: an edge added twice is drawn twice.
void CHolz::AddMarkierung(CObjKante* pKante)
{
    // The entries of edges that died go first, so that the list keeps the live markings only.
    for (int i = m_markerKanten.GetUpperBound(); i >= 1; --i)
        if (!m_markerKanten.GetAt(i))
            m_markerKanten.RemoveAt(i);
    m_markerKanten.Add(pKante);
}

// Writes one text for each part of the member. The components are joined in a fixed order and the
// settings only switch them on or off.
void CHolz::BeschrifteObjekt(const CZeichenBereich* pBereich, CGraphObjArray& ziel) const
{
    const CBeschriftungsBereich* pBeschriftung = AlsBeschriftungsBereich(pBereich);
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pBeschriftung || !pKoerper)
        return;
    // If the area asks for both names and numbers, the numbers win and no name label is written.
    const BOOL bNummern = (pBeschriftung->GetFlags() & CBeschriftungsBereich::kNummernBeschriftung) != 0;
    const CHolzDarstellung& darstellung = CHolzDarstellung::Get();
    const SHolzBeschriftung satz = darstellung.GetBeschriftung(bNummern);
    const int nNachkomma = darstellung.GetLaengenNachkomma();
    const BOOL bVerborgen = darstellung.IstLaengeVerborgen();
    // When lengths are hidden the argument is ignored, which is why the calls below can pass 0.0
    // just to get the mask.
    auto Laenge = [&](double dWert)
    { return bVerborgen ? CString("*.***") : DoubleToText(dWert, nNachkomma); };

    std::vector<CPunkt> anfaenge, mitten;
    const int nTeile = GetBeschriftungsPunkte(anfaenge, mitten);
    std::vector<double> teilLaengen;
    GetTeilLaengen(&teilLaengen);
    CPunkt x, y, z;
    GetRichtungen(x, y, z);

    // In a wall the slope counts against the view's angle 2, elsewhere the plan angle against its
    // angle 1.
    double dWinkel = IstInWand() ? GetNeigungsWinkel() - pBeschriftung->GetAnsichtWinkel(2)
                                 : GetGrundrissWinkel() - pBeschriftung->GetAnsichtWinkel(1);
    // This replaces the angle from above instead of adding to it: a plan angle of 0 gives pi, half
    // a turn.
    if (WirdGewendetBeschriftet(*this))
        dWinkel = GetGrundrissWinkel() + std::numbers::pi;
    // The position splits into two independent choices: 0 and 1 stand beside the part, 2 and 3 on
    // it; 0 and 2 at the start, 1 and 3 at the middle.
    const BOOL bNeben =
        satz.nPosition == SHolzBeschriftung::kNebenAnfang || satz.nPosition == SHolzBeschriftung::kNebenMitte;
    const BOOL bMitte =
        satz.nPosition == SHolzBeschriftung::kNebenMitte || satz.nPosition == SHolzBeschriftung::kAufMitte;

    for (int g = 1; g <= nTeile; ++g)
    {
        const SKopfMasse kopf = KopfMasse(*this, g);
        CString text;
        // Each component brings its own slash. Number 12, width 0.08 and height 0.2 give
        // "12/8/20/", and the last slash is cut off below.
        auto Teil = [&text](const CString& komponente) { text += komponente + "/"; };
        if (satz.bKennung)
            Teil(bNummern ? CString(std::to_string(GetPositionsNummer(g)).c_str())
                          : GetBezeichnung().Left(8));
        // Number labels already tell the parts apart through GetPositionsNummer(g). Name labels
        // need the part number added, and no setting switches it off.
        if (!bNummern && nTeile > 1)
        {
            CString teil;
            teil.Format("%ld", static_cast<long>(g));
            Teil(teil);
        }
        if (satz.bBreite)
            Teil(DoubleToText(GetQuerschnittsBreite() * 100.0, 0));
        if (satz.bHoehe)
            Teil(DoubleToText(GetQuerschnittsHoehe() * 100.0, 0));
        // The test for hidden lengths comes before Kopfwert, so a value that was not found is
        // masked like any other. Width and height stay readable.
        if (satz.bOberseite)
            Teil(bVerborgen ? Laenge(0.0) : Kopfwert(kopf.dOberseite, nNachkomma));
        // The list of part lengths is filled separately from the label points and may be shorter;
        // a part without an entry shows a length of 0.
        if (satz.bTeilLaenge)
            Teil(Laenge(g <= static_cast<int>(teilLaengen.size()) ? teilLaengen[g - 1] : 0.0));
        if (satz.bKopfAnfang)
            Teil(bVerborgen ? Laenge(0.0) : Kopfwert(kopf.dAnfang, nNachkomma));
        if (satz.bKopfEnde)
            Teil(bVerborgen ? Laenge(0.0) : Kopfwert(kopf.dEnde, nNachkomma));
        // With no component there is no text object, and the cut below never gets a length of -1.
        if (text.IsEmpty())
            continue;
        text = text.Left(text.GetLength() - 1);

        // Parts count from 1, the vectors from 0.
        CPunkt punkt = bMitte ? mitten[g - 1] : anfaenge[g - 1];
        auto* pText =
            new CGOText(pBereich, 0, const_cast<CHolz*>(this), text, punkt, dWinkel, kBeschriftungsSchrift,
                        (bMitte ? TextFlags::kMitteH : TextFlags::kLinks) |
                            (bNeben ? TextFlags::kUnten : TextFlags::kMitteV),
                        0);
        // The offset needs the pen height of the finished text, so the text is made first and
        // moved afterwards. A width of 0.08 and a pen height of 0.2 shift it by 0.08 + 0.05 = 0.13
        // along y.
        if (bNeben)
        {
            punkt = punkt + (GetQuerschnittsBreite() + 0.25 * pText->GetStiftHoehe(pBereich)) * y;
            pText->SetPosition(punkt, dWinkel, 0);
        }
        ziel.Add(pText);
    }
}

// The distance is set to the largest double before any test, so the caller has a defined value on
// FALSE too; pAbstand must not be null. An excluded member cannot be picked, just as BuildGOArray
// does not draw it.
BOOL CHolz::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper || (GetStatus() & kAusgeschlossen))
        return FALSE;
    return pKoerper->GetAbstand(pBereich, pPunkt, pAbstand);
}

COGLDaten* CHolz::GetOGLDaten()
{
    if (!GetOGLDatenOhneAnlegen())
    {
        // The record starts from the member's pen. This local one ends with the block, so the
        // returned pointer is fetched from the member again.
        const COGLDaten daten(GetStift());
        SetOGLDaten(&daten);
    }
    return GetOGLDatenOhneAnlegen();
}

int CHolz::GetTransparenz() const
{
    // The record holds a fraction, the pen table a percentage. Rounding matters: 0.35 as a float
    // times 100 lies just below 35, and a plain cast would give 34.
    if (const COGLDaten* pDaten = GetOGLDatenOhneAnlegen())
        return static_cast<int>(std::lround(pDaten->m_Transparenz * 100.0));
    return CStiftTabelle::Get().GetStiftDaten(GetStift()).Transparenz;
}

void CHolz::SetTransparenz(int nProzent)
{
    // GetOGLDaten creates the record if there is none. From then on GetTransparenz and also
    // GetTexturFaktor read the record, and later changes to the pen no longer reach them.
    GetOGLDaten()->m_Transparenz = static_cast<float>(nProzent * 0.01);
}

Zahl CHolz::GetTexturFaktor() const
{
    if (const COGLDaten* pDaten = GetOGLDatenOhneAnlegen())
        return pDaten->m_SkalierungA;
    return Zahl(CStiftTabelle::Get().GetStiftDaten(GetStift()).Faktor);
}

// The conversion to the base needs the full class; callers that know CHolz only by its declaration
// can use this function.
CGraphObj& AlsGrafik(CHolz& holz)
{
    return holz;
}

void AktualisiereAnzeige(CHolz& holz)
{
    // Nothing is drawn here; the change is only noted for the members of this one's storey.
    VermerkeAenderung(SAenderungsVermerk::kHoelzer, holz.GetGeschoss());
}

CString CHolz::GetTexturName() const
{
    // Unlike transparency and texture factor, the name has no fallback in the pen table: without a
    // record it is empty.
    const COGLDaten* pDaten = GetOGLDatenOhneAnlegen();
    return pDaten ? pDaten->m_Texturpfad : CString();
}

// Builds the complete graphics and joins their rectangles, so labels and displays that are
// switched on count too. Metal parts and bores do not.
BOOL CHolz::GetBereichsRechteck(const CZeichenBereich* pBereich, CRect2D& rechteck) const
{
    CGraphObjArray objekte;
    if (!BuildGOArray(pBereich, &objekte))
        return FALSE;
    BOOL bErstes = TRUE;
    for (int i = 0; i < objekte.GetSize(); ++i)
    {
        CGraphObj* pObjekt = objekte.GetAt(i);
        if (dynamic_cast<const CBlechMultiPlane*>(pObjekt) || dynamic_cast<const CGOBohrMultiPlane*>(pObjekt))
            continue;
        // Until one object has delivered a rectangle, the next one starts afresh; extending
        // earlier would join with values that were never set. If none delivers, the result is
        // FALSE.
        if (bErstes)
            bErstes = !pObjekt->GetRect(pBereich, &rechteck);
        else
            pObjekt->ErweitereRect(pBereich, &rechteck);
    }
    return !bErstes;
}

void CHolz::GetBeschriftungsUrsprung(CPunkt& ursprung, const CHolzMultiPlane& koerper) const
{
    CPunkt x, y, z, maximum;
    GetRichtungen(x, y, z);
    koerper.HuellKoerper(ursprung, maximum, x, y, z);
    // Moves from the box corner to the middle of the member's width, still at the low end along x
    // and z.
    ursprung = ursprung + (0.5 * GetBreite()) * y;
}

// Without a body it returns 0 and leaves both vectors as they were. Otherwise each must hold at
// least as many points as the returned count, because BeschrifteObjekt indexes them by part.
int CHolz::GetBeschriftungsPunkte(std::vector<CPunkt>& anfaenge, std::vector<CPunkt>& mitten) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return 0;
    CPunkt ursprung, x;
    GetBeschriftungsUrsprung(ursprung, *pKoerper);
    GetRichtungX(x);
    return pKoerper->GetBeschriftungsPunkte(ursprung, x, anfaenge, mitten);
}
