/*
 * Builds the step joint at a strut's head as an extra body standing on the bevelled head face. The
 * constructors take the kind and, if wanted, the depths from the connection settings; the dialog
 * edits these values and EndData recomputes the strut. ErzeugeKopfKoerper has PruefeVersatzFlaeche
 * check the face and measure its frame, sets up a side polygon in that frame and extrudes it
 * across the member. The two end points of the frame are kept and stored with the values.
 */
#include "model/machining/Versatz.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CVersatz, CKopfBearbeitung, VERSIONABLE_SCHEMA | CVersatz::kVersion)

namespace
{
// A depth at or below this is taken from the settings, or, when they hold none either, the default.
constexpr double kKeineTiefe = 0.001;
constexpr double kStandardTiefe = 0.02;

// The prism over the polygon along w, its faces outwards whichever way the polygon runs.
CRefPointer<CHolzMultiPlane> Prisma(std::vector<CPunkt> punkte, const CPunkt& w)
{
    std::vector<const CPunkt*> zeiger;
    for (const CPunkt& p : punkte)
        zeiger.push_back(&p);
    CPunkt normale;
    double dInhalt = 0.0;
    if (!GetNormaleUndInhalt(zeiger.data(), static_cast<int>(zeiger.size()), normale, dInhalt))
        return nullptr;
    // The reversal touches this function's own copy of the points; ErzeugeKopfKoerper still reads
    // its list by index after the call.
    if (normale.Skalarprodukt(w) > 0.0)
        std::reverse(punkte.begin(), punkte.end());
    CRefPointer<CHolzMultiPlane> pPrisma(new CHolzMultiPlane);
    if (!pPrisma->Extrudiere(punkte.data(), static_cast<int>(punkte.size()), w, 0) || pPrisma->IsLeer())
        return nullptr;
    return pPrisma;
}

// A depth that is too small takes the settings' value, then the default; it is kept set.
void SetzeTiefe(Double& tiefe, double dEinstellung)
{
    // A depth of 0.0005 becomes 0.03 when the settings say 0.03, and 0.02 when they say 0.
    if (tiefe.m_Value <= kKeineTiefe)
        tiefe.m_Value = dEinstellung > kKeineTiefe ? dEinstellung : kStandardTiefe;
    tiefe.m_Status = CBasisWert::kSet;
}
} // namespace

// ---- construction

CVersatz::CVersatz() : CKopfBearbeitung(0, 0) {}

// The soft timber serves here to find the end of the hard one that gets the joint; the hard timber
// is the one attached. The dialog comes last, when values and member are in place.
CVersatz::CVersatz(CBearbeitetesHolz* pWeichHolz, CBearbeitetesHolz* pHartHolz, bool bMitStandardwerten)
    : CKopfBearbeitung(LiegtAmAnfang(pHartHolz, pWeichHolz) ? 0 : 1, 1)
{
    UebernehmeEinstellungen(-1, bMitStandardwerten);
    AddHolz(pHartHolz);
    AddToDataBase(FALSE);
    DoDialog(FALSE, 0, nullptr);
}

CVersatz::CVersatz(int nAmEnde, BOOL bInDatenbank, bool bMitStandardwerten)
    : CVersatz(nAmEnde, -1, bInDatenbank, bMitStandardwerten)
{
}

// Attaches no member itself and opens no dialog; without bInDatenbank the joint also stays out of
// the project store.
CVersatz::CVersatz(int nAmEnde, int nArt, BOOL bInDatenbank, bool bMitStandardwerten)
    : CKopfBearbeitung(nAmEnde, 1)
{
    UebernehmeEinstellungen(nArt, bMitStandardwerten);
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

void CVersatz::UebernehmeEinstellungen(int nArt, bool bMitStandardwerten)
{
    const CVerbindungsEinstellungen& settings = Verbindungsmasse();
    // A negative kind asks for the one in the settings, of which the heel and the double joint are
    // accepted; any other setting gives the plain front joint. A kind passed in is taken as it is.
    if (nArt < 0)
        nArt = settings.m_Zapfen_7 == kFersenversatz || settings.m_Zapfen_7 == kDoppelterVersatz
                   ? settings.m_Zapfen_7
                   : kStirnversatz;
    SetzeGesetzt(m_VersatzArt, nArt);
    // Depths left out here are filled in by SetzeTiefe when the body is built, if they are still
    // too small.
    if (bMitStandardwerten)
    {
        SetzeGesetzt(m_Stirntiefe, settings.m_Zapfen_5);
        SetzeGesetzt(m_Fersentiefe, settings.m_Zapfen_6);
    }
}

// ---- values and dialog

void CVersatz::CreateValueMap()
{
    CKopfBearbeitung::CreateValueMap();
    RegisterWerte();
}

void CVersatz::RegisterWerte()
{
    // DoDialog adds its inputs under these same ids, so a new value has to be entered in both
    // places.
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_VERSATZ_ART, &m_VersatzArt},
                                                  {IDS_VERSATZ_STIRNTIEFE, &m_Stirntiefe},
                                                  {IDS_VERSATZ_FERSENTIEFE, &m_Fersentiefe}};
    AddWerte(werte);
}

void CVersatz::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog handler; the step joint keeps its values and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            CreateMapper(0, IDS_VERSATZ);
            AddPage(0, IDS_VERSATZ, IDD_STANDARD_PAGE);
            for (const UINT nWert : {IDS_VERSATZ_ART, IDS_VERSATZ_STIRNTIEFE, IDS_VERSATZ_FERSENTIEFE})
            {
                AddEingabe(nWert, 0);
                SetItemLabel(nWert, 0, nWert);
            }
            UpdatePage(0);
            ShowDialog(bModal, nCBID, uData);
            SetPageParam(0, IDH_VERSATZ_SEITE);
        },
        "Fehler in CVersatz::DoDialog");
}

int CVersatz::EndData(UINT, void*)
{
    // Dropped: a dialog handler; the strut keeps its body, the dialog closes.
    SwallowExceptions(
        [&]
        {
            // Recomputes the strut with the edited values before the selection is closed.
            if (CBearbeitetesHolz* pHolz = GetErstesHolz())
                pHolz->Aktualisieren(1);
            CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({IDS_HE_VERSATZ_WAHL, IDS_HE_VERSATZ_HART},
                                                                ID_HE_VERSATZ);
        },
        "Fehler in CVersatz::EndData");
    return 0;
}

BOOL CVersatz::DOnRollBack(UINT, void*)
{
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions(
        [] {
            // Unlike EndData, the cancel recomputes nothing and passes 0 in place of the command
            // id.
            CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({IDS_HE_VERSATZ_WAHL, IDS_HE_VERSATZ_HART},
                                                                0);
        },
        "Fehler in CVersatz::DOnRollBack");
    return 0;
}

BOOL CVersatz::GetText(CString& text, const CBearbeitetesHolz*) const
{
    switch (m_VersatzArt.m_Value)
    {
    case kFersenversatz:
        text = LoadLanguageString(IDS_BEARB_FERSENVERSATZ);
        break;
    case kDoppelterVersatz:
        text = LoadLanguageString(IDS_BEARB_DOPPELTER_VERSATZ);
        break;
    case kStirnversatzMitZapfen:
        text = LoadLanguageString(IDS_BEARB_STIRNVERSATZ_ZAPFEN);
        break;
    // Covers the plain front joint and any kind not named above.
    default:
        text = LoadLanguageString(IDS_BEARB_STIRNVERSATZ);
        break;
    }
    return !text.IsEmpty();
}

// ---- the notch

CHolzFlaeche* CVersatz::GetKopfFlaeche(const CBearbeitetesHolz* pHolz) const
{
    // Without a frame to fill this is the bare check: null means that the head cannot carry the
    // joint.
    return PruefeVersatzFlaeche(pHolz, nullptr);
}

// Returns the head face if the joint fits on it, otherwise null. The face must be bevelled about
// exactly one cross-section axis and border on nothing but the member's long sides. The frame is
// written after all checks, so a refusal leaves it as it was.
CHolzFlaeche* CVersatz::PruefeVersatzFlaeche(const CBearbeitetesHolz* pHolz, SVersatzRahmen* pRahmen) const
{
    CHolzFlaeche* pKopf = CKopfBearbeitung::GetKopfFlaeche(pHolz);
    if (!pKopf || pKopf->IsLeer() || !pKopf->GetNormale() || pKopf->GetAnzahlKanten() == 0)
        return nullptr;
    const CPunkt n = Einheit(*pKopf->GetNormale());
    CPunkt x, y, z;
    pHolz->GetRichtungen(x, y, z);
    const double eps = GeoEps();
    // Bevelled about exactly one cross-section axis.
    CPunkt achse;
    double b = 0.0;
    // A square cut has no share in y or z and a compound bevel has both; either ends in the
    // refusal below.
    if (std::fabs(n.Skalarprodukt(y)) > eps && std::fabs(n.Skalarprodukt(z)) < eps)
        achse = z, b = n.Skalarprodukt(y);
    else if (std::fabs(n.Skalarprodukt(z)) > eps && std::fabs(n.Skalarprodukt(y)) < eps)
        achse = y, b = -n.Skalarprodukt(z);
    else
        return nullptr;
    // Lies in the face along its slope. The sign is then chosen so that v leads from the tip of
    // the bevel back along the member: at the start v·x is positive, at the end negative. With n =
    // (−0.8, 0.6, 0) at the start, achse is z, b is 0.6 and v = (0.6, 0.8, 0) stays as it is.
    CPunkt v = n.Kreuzprodukt(achse);
    const double s = n.Skalarprodukt(x) < 0.0 ? 1.0 : -1.0;
    if (s * b < 0.0)
        v = -v;
    v.Normiere();

    const CPunkt o = *pKopf->GetKante(1, FALSE)->GetAnfangsPunkt();
    // Offsets are measured from the corner o, which counts as 0 itself, so the ranges may start at
    // 0.
    double dMinV = 0.0, dMaxV = 0.0, dMinA = 0.0, dMaxA = 0.0;
    for (int i = 1; i <= pKopf->GetAnzahlKanten(); ++i)
    {
        const CObjKante* pKante = pKopf->GetKante(i, FALSE);
        const auto* pNachbar = dynamic_cast<const CHolzFlaeche*>(pKante->GetNachbarFlaeche(pKopf, TRUE));
        // A neighbour outside the range kOben to kPlusY, or none, means the head is bounded by
        // something other than a long side.
        if (!pNachbar || pNachbar->GetFlaechenArt() < CHolzFlaeche::kOben ||
            pNachbar->GetFlaechenArt() > CHolzFlaeche::kPlusY)
            return nullptr;
        const CPunkt d = *pKante->GetAnfangsPunkt() - o;
        dMinV = std::min(dMinV, d.Skalarprodukt(v)), dMaxV = std::max(dMaxV, d.Skalarprodukt(v));
        dMinA = std::min(dMinA, d.Skalarprodukt(achse)), dMaxA = std::max(dMaxA, d.Skalarprodukt(achse));
    }
    if (pRahmen)
    {
        // Tells whether v was turned above. Choosing the starting side and sigma by it keeps s
        // pointing against v × n in both cases, so the polygon is extruded from one side of the
        // face across its full width.
        const bool bUnten = achse.Skalarprodukt(v.Kreuzprodukt(n)) < 0.0;
        const double q = bUnten ? dMinA : dMaxA;
        const double sigma = bUnten ? 1.0 : -1.0;
        // a is the tip of the bevel and b the opposite end of the slope; offsets from −0.05 to
        // 0.15 place them 0.20 apart.
        pRahmen->a = o + dMinV * v + q * achse;
        pRahmen->b = pRahmen->a + (dMaxV - dMinV) * v;
        pRahmen->s = sigma * (dMaxA - dMinA) * achse;
        // The angle between face and length axis: v = (0.6, 0.8, 0) gives about 53.1°. The clamp
        // keeps a rounding excess over 1 from making acos return NaN.
        pRahmen->dAlpha = std::acos(std::clamp(std::fabs(v.Skalarprodukt(x)), 0.0, 1.0));
    }
    return pKopf;
}

BOOL CVersatz::ErzeugeKopfKoerper(CBearbeitetesHolz* pHolz, CRefPointer<CHolzMultiPlane>& koerper)
{
    // Cleared first, so every return of FALSE leaves the caller without a body.
    koerper = nullptr;
    SVersatzRahmen rahmen;
    const CHolzFlaeche* pKopf = PruefeVersatzFlaeche(pHolz, &rahmen);
    if (!pKopf)
        return FALSE;
    const double eps = GeoEps();
    // Runs from b to a, opposite to the v used inside PruefeVersatzFlaeche.
    const CPunkt v = Einheit(rahmen.a - rahmen.b);
    const CPunkt n = Einheit(*pKopf->GetNormale());
    const double dAlpha = rahmen.dAlpha;
    const CVerbindungsEinstellungen& settings = Verbindungsmasse();
    // Both depths are corrected in the members themselves, so the dialog and the record show the
    // values used for building.
    SetzeTiefe(m_Fersentiefe, settings.m_Zapfen_6);
    SetzeTiefe(m_Stirntiefe, settings.m_Zapfen_5);
    const int nArt = m_VersatzArt.m_Value;

    std::vector<CPunkt> punkte{rahmen.b};
    bool bFerse = false;
    const double t1 = m_Fersentiefe.m_Value;
    if ((nArt == kFersenversatz || nArt == kDoppelterVersatz) && t1 > 10.0 * eps)
    {
        // The first flank leaves b in the strut's length direction, and the second meets it at a
        // right angle. With a depth of 0.02 and 45°, g is 0.02, the heel's point lies 0.02 out
        // from the face and the second flank returns to it 0.04 from b.
        const double g = t1 / std::tan(dAlpha);
        punkte.push_back(rahmen.b + g * v + t1 * n);
        // In the double joint the valley stays slightly above the face; exactly on it, the polygon
        // would touch its own closing side from b to a.
        const double h = nArt == kDoppelterVersatz ? 10.0 * eps : 0.0;
        punkte.push_back(rahmen.b + (g + t1 * std::tan(dAlpha)) * v + h * n);
        bFerse = true;
    }
    bool bStirn = false;
    const double t2 = m_Stirntiefe.m_Value;
    // The double joint gets its front part only on top of a built heel.
    const bool bMitStirn =
        nArt == kStirnversatz || nArt == kStirnversatzMitZapfen || (nArt == kDoppelterVersatz && bFerse);
    if (bMitStirn && t2 > 10.0 * eps)
    {
        // The front flank leans by half of dAlpha from the face normal, which halves the obtuse
        // angle between the strut's side and the line of the face. At 60° and a depth of 0.03 the
        // offset is about 0.0173.
        const double x = t2 * std::tan(dAlpha / 2.0);
        punkte.push_back(rahmen.a - x * v + t2 * n);
        punkte.push_back(rahmen.a);
        bStirn = true;
    }
    // The heel decides for the two kinds that have one, the front for the others; an unknown kind
    // builds neither and fails.
    const bool bGebaut = nArt == kFersenversatz || nArt == kDoppelterVersatz ? bFerse : bStirn;
    if (!bGebaut)
        return FALSE;
    koerper = Prisma(punkte, rahmen.s);
    if (!koerper)
        return FALSE;
    // Kept once the prism exists, so a failed attempt leaves the earlier points standing.
    m_StirnPunkt = rahmen.a;
    m_FersenPunkt = rahmen.b;
    if (nArt != kStirnversatzMitZapfen)
        return TRUE;

    // The tenon below the front notch, centred across the member: it reaches the tenon length beyond
    // the notch's bottom line B-F', bounded by the strut direction through B and the front face.
    const double d = settings.m_Zapfen_1;
    const double l = settings.m_Zapfen_2;
    const CPunkt& a = rahmen.a;
    const CPunkt& b = rahmen.b;
    // For this kind the polygon is b, front point, a, so index 1 is the bottom corner of the
    // notch.
    const CPunkt f = punkte[1];
    // Perpendicular to the line from b to f within the side view and pointing away from the face,
    // so lengths along nz measure how far the tenon sticks out.
    const CPunkt nz = Einheit(v.Kreuzprodukt(n).Kreuzprodukt(f - b));
    const CPunkt richtung = (l / std::tan(dAlpha)) * v + l * n;
    const CPunkt sEinheit = Einheit(rahmen.s);
    // Shifts the tenon to the middle: a width of 0.10 and a thickness of 0.04 leave 0.03 on either
    // side.
    const CPunkt mitte = ((rahmen.s.Betrag() - d) / 2.0) * sEinheit;
    CRefPointer<CHolzMultiPlane> pZapfen;
    const double dNd = nz.Skalarprodukt(richtung);
    const double dNf = nz.Skalarprodukt(f - a);
    // Both serve as divisors that stretch the tenon's sides until they reach l along nz; near zero
    // a side runs parallel to the bottom line and never gets there.
    if (std::fabs(dNd) > eps && std::fabs(dNf) > eps)
        pZapfen = Prisma({b + mitte, b + (l / dNd) * richtung + mitte,
                          a + ((l - nz.Skalarprodukt(a - b)) / dNf) * (f - a) + mitte, f + mitte},
                         d * sEinheit);
    if (pZapfen)
        koerper->UebernehmeKopien(pZapfen);
    else
        // The notch stands without its tenon, rather than the strut losing its whole head body.
        ReportCaughtFailure("Fehler in CVersatz::ErzeugeKopfKoerper: kein Zapfen");
    return TRUE;
}

// ---- the record

void CVersatz::Serialize(CArchive& ar)
{
    CKopfBearbeitung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    // A version 1 record has no points; they keep their present values until the next body is
    // built.
    if (ar.IsStoring() || wVersion >= 2)
    {
        m_StirnPunkt.Serialize(ar);
        m_FersenPunkt.Serialize(ar);
    }
    SerializeItems(ar, m_VersatzArt, m_Stirntiefe, m_Fersentiefe);
}
